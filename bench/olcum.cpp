/*
 * Times benchmark work, reads the process's memory from /proc, and prints the result table.
 * olc_sureler times work that finishes before it returns, and settles pending events before each
 * run. olc_arka times work that goes on across turns of the event loop, and uses en_uzun_durma_ms
 * to find the longest stall. In both, the first run is kept out of the median. tablo_yaz prints
 * olcum_satiri rows to stdout, and also to Markdown when asked, then names the row with the
 * largest ratio among those judged by ratio.
 */
#include "olcum.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
double sure_ms(const std::function<void()>& is)
{
    // Whatever the previous run left queued (repaints, deferred deletes) is
    // done before the clock starts.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QElapsedTimer t;
    t.start();
    is();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's copy alone. Empty gives 0, and an even
// count averages the middle pair: {3,1,4,2} sorts to {1,2,3,4}, giving (2+3)/2 = 2.5, while
// {5,1,3} gives 3.
double medyan(std::vector<double> l)
{
    std::sort(l.begin(), l.end());
    const std::size_t n = l.size();
    return n == 0 ? 0.0 : n % 2 ? l[n / 2] : (l[n / 2 - 1] + l[n / 2]) / 2;
}

// Uses the first line of /proc/self/status that starts with `alan` and reads the first word after
// it as kB: "VmRSS:   20480 kB" gives 20480/1024 = 20 MB. An unreadable file or a missing field
// gives 0.
double durum_mb(const char* alan)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith(alan))
            return satir.mid(int(qstrlen(alan))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}
} // namespace

sureler olc_sureler(int tekrar, const std::function<void()>& is, const std::function<void()>& hazirla,
                    const std::function<void()>& ilk_hazirla)
{
    sureler s;
    std::vector<double> l;
    // Runs tekrar+1 times; run 0 goes to ilk_ms only, so with tekrar 7 the median is taken over 7
    // runs.
    for (int i = 0; i <= tekrar; ++i) {
        // ilk_hazirla replaces hazirla on run 0 only; when it is empty, hazirla runs before run 0
        // as well.
        if (i == 0 && ilk_hazirla)
            ilk_hazirla();
        else if (hazirla)
            hazirla();
        const double ms = sure_ms(is);
        if (i == 0)
            s.ilk_ms = ms;
        else
            l.push_back(ms);
    }
    s.medyan_ms = medyan(std::move(l));
    return s;
}

// Ticks of the 1 ms timer are delivered only when the event loop turns, so the largest gap between
// ticks is the longest time the loop was blocked.
double en_uzun_durma_ms(const std::function<void()>& baslat, const std::function<bool()>& bitti, double* toplam_ms)
{
    QElapsedTimer saat;
    saat.start();
    qint64 son = 0, en_uzun = 0;
    QTimer kalp;
    kalp.setInterval(1);
    kalp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&kalp, &QTimer::timeout, [&] {
        const qint64 simdi = saat.nsecsElapsed();
        en_uzun = std::max(en_uzun, simdi - son);
        son = simdi;
    });
    kalp.start();
    // The operation itself counts from its start: a call that does all its
    // work before returning stalls for all of it.
    son = saat.nsecsElapsed();
    baslat();
    while (!bitti())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const qint64 simdi = saat.nsecsElapsed();
    // Closes the last gap, so a stall that runs to the very end still counts.
    en_uzun = std::max(en_uzun, simdi - son);
    kalp.stop();
    if (toplam_ms)
        *toplam_ms = double(simdi) / 1e6;
    return double(en_uzun) / 1e6;
}

arka_sureler olc_arka(int tekrar, const std::function<void()>& baslat, const std::function<bool()>& bitti,
                      const std::function<void()>& hazirla)
{
    std::vector<double> toplamlar, durmalar;
    for (int i = 0; i <= tekrar; ++i) {
        if (hazirla)
            hazirla();
        // Settles here, after hazirla, so events left by the preparation fall outside the timed
        // part.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        double toplam = 0;
        const double durma = en_uzun_durma_ms(baslat, bitti, &toplam);
        // The first run is only a warm-up: neither its total nor its stall is kept.
        if (i == 0)
            continue;
        toplamlar.push_back(toplam);
        durmalar.push_back(durma);
    }
    return {medyan(std::move(toplamlar)), medyan(std::move(durmalar))};
}

double rss_mb() { return durum_mb("VmRSS:"); }
double tepe_rss_mb() { return durum_mb("VmHWM:"); }

void tablo_yaz(const std::vector<olcum_satiri>& satirlar, QString* md)
{
    // The header and the rows share one format, so the columns line up; names are padded to 62
    // characters.
    const char* bicim = "%-62s %10s %10s %10s %7s %12s  %s\n";
    std::printf(bicim, "operation", "program ms", "cold ms", "sqlite ms", "ratio", "target", "result");
    if (md)
        *md += QStringLiteral("| operation | program ms | cold ms | raw SQLite ms | ratio | target | result |\n"
                              "|---|---:|---:|---:|---:|---|---|\n");
    const olcum_satiri* en = nullptr;
    for (const olcum_satiri& s : satirlar) {
        QStringList sonuc;
        if (!s.oran_tamam())
            sonuc << QStringLiteral("ratio over %1").arg(s.oran_hedefi);
        if (!s.sure_tamam())
            sonuc << QStringLiteral("over %1 ms").arg(s.sinir_ms);
        // "met" only when both checks pass; otherwise each missed target is listed.
        const QString durum = sonuc.isEmpty() ? QStringLiteral("met") : QStringLiteral("MISSED: ") + sonuc.join(", ");
        QStringList hedef;
        if (s.oran_hedefi > 0)
            hedef << QStringLiteral("%1x").arg(s.oran_hedefi);
        if (s.sinir_ms > 0)
            hedef << QStringLiteral("%1 ms").arg(s.sinir_ms);
        // Cold time shows only when it was measured (>= 0); raw time and ratio only when ham_ms >
        // 0; otherwise "-".
        const QString p = QString::number(s.program_ms, 'f', 2),
                      c = s.soguk_ms >= 0 ? QString::number(s.soguk_ms, 'f', 2) : QStringLiteral("-"),
                      h = s.ham_ms > 0 ? QString::number(s.ham_ms, 'f', 2) : QStringLiteral("-"),
                      o = s.ham_ms > 0 ? QString::number(s.oran(), 'f', 2) : QStringLiteral("-"),
                      hd = hedef.join(QStringLiteral(", "));
        std::printf(bicim, qPrintable(s.ad), qPrintable(p), qPrintable(c), qPrintable(h), qPrintable(o), qPrintable(hd),
                    qPrintable(durum + (s.not_.isEmpty() ? QString() : QStringLiteral(" (") + s.not_ + u')')));
        if (md)
            *md += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |\n")
                       .arg(s.ad, p, c, h, o, hd, durum + (s.not_.isEmpty() ? QString() : QStringLiteral(" (") + s.not_ + u')'));
        // Only rows judged by ratio compete. On a tie the earlier row stays, because the
        // comparison is strict.
        if (s.oran_hedefi > 0 && (!en || s.oran() > en->oran()))
            en = &s;
    }
    if (en) {
        std::printf("largest ratio: %.2f (%s)\n", en->oran(), qPrintable(en->ad));
        if (md)
            *md += QStringLiteral("\nLargest ratio: %1 (%2)\n").arg(QString::number(en->oran(), 'f', 2), en->ad);
    }
}
