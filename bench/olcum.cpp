#include "olcum.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

double medyan_ms(int tekrar, const std::function<void()>& is, const std::function<void()>& hazirla)
{
    std::vector<double> sureler;
    for (int i = 0; i <= tekrar; ++i) {
        if (hazirla)
            hazirla();
        // Whatever the previous run left queued (repaints, deferred
        // deletes) is done before the clock starts.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer t;
        t.start();
        is();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i > 0)
            sureler.push_back(ms);
    }
    std::sort(sureler.begin(), sureler.end());
    const std::size_t n = sureler.size();
    if (n == 0)
        return 0;
    return n % 2 ? sureler[n / 2] : (sureler[n / 2 - 1] + sureler[n / 2]) / 2;
}

void tablo_yaz(const std::vector<olcum_satiri>& satirlar, QString* md)
{
    const char* bicim = "%-52s %11s %11s %7s %7s  %s\n";
    std::printf(bicim, "operation", "program ms", "sqlite ms", "ratio", "target", "result");
    if (md)
        *md += QStringLiteral("| operation | program ms | raw SQLite ms | ratio | target | result |\n"
                              "|---|---:|---:|---:|---:|---|\n");
    const olcum_satiri* en = nullptr;
    for (const olcum_satiri& s : satirlar) {
        QStringList sonuc;
        if (!s.oran_tamam())
            sonuc << QStringLiteral("ratio over %1").arg(s.oran_hedefi);
        if (!s.sure_tamam())
            sonuc << QStringLiteral("over 100 ms");
        const QString durum = sonuc.isEmpty() ? QStringLiteral("met") : QStringLiteral("MISSED: ") + sonuc.join(", ");
        const QString p = QString::number(s.program_ms, 'f', 2), h = QString::number(s.ham_ms, 'f', 2),
                      o = QString::number(s.oran(), 'f', 2), hd = QStringLiteral("%1x").arg(s.oran_hedefi);
        std::printf(bicim, qPrintable(s.ad), qPrintable(p), qPrintable(h), qPrintable(o), qPrintable(hd),
                    qPrintable(durum + (s.not_.isEmpty() ? QString() : QStringLiteral(" (") + s.not_ + u')')));
        if (md)
            *md += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n").arg(s.ad, p, h, o, hd, durum);
        if (!en || s.oran() > en->oran())
            en = &s;
    }
    if (en) {
        std::printf("largest ratio: %.2f (%s)\n", en->oran(), qPrintable(en->ad));
        if (md)
            *md += QStringLiteral("\nLargest ratio: %1 (%2)\n").arg(QString::number(en->oran(), 'f', 2), en->ad);
    }
}
