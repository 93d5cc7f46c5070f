// Scrolling the movement report from its first row to its last, and the
// program's memory after it. Both are measured in a child process that does
// nothing else: it opens the book as the program does, shows the customer
// panel and the movement report, runs the report and scrolls it a model page
// at a time, as a held-down Page Down would. So the memory is the program's
// alone, not that of the bench, which made the book and holds a raw
// connection of its own.
#include "tezgah.h"

#include "customers/frm_prgpanel.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sqlite3.h>

namespace {
// The figures the child prints, in this order, on one line after this word.
constexpr const char* bellek_satiri = "BELLEK";
} // namespace

int bellek_cocugu(const secenekler& s)
{
    auto mdi = std::make_unique<QMdiArea>();
    mdi->resize(1280, 860);
    mdi->show();
    mdi_alani_ayarla(mdi.get());
    if (auto h = veritabani_ac()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(*h));
        return 1;
    }
    const double bos_mb = rss_mb();
    goster(frm_prgpanel::ornek());
    frm_musteri_hareket_raporu* rapor = frm_musteri_hareket_raporu::ornek();
    goster(rapor);
    QCoreApplication::processEvents();
    rapor->button_raporla->click();
    bekle([&] { return rapor->Data1->sayim_hazir(); });
    rapor->TDBGrid1->setFocus();
    QCoreApplication::processEvents();
    rapor->TDBGrid1->viewport()->repaint();
    const double once_mb = rss_mb();

    QScrollBar* b = rapor->TDBGrid1->verticalScrollBar();
    std::vector<double> adimlar;
    QElapsedTimer t;
    for (int v = 0; v <= b->maximum(); v += ilk_ekran_satiri) {
        t.start();
        b->setValue(v);
        rapor->TDBGrid1->viewport()->repaint();
        adimlar.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double sonra_mb = rss_mb(), tepe_mb = tepe_rss_mb();
    const double toplam = std::accumulate(adimlar.begin(), adimlar.end(), 0.0);
    std::vector<double> sirali = adimlar;
    std::sort(sirali.begin(), sirali.end());
    const double en_uzun = sirali.empty() ? 0 : sirali.back();
    const double yuzde99 = sirali.empty() ? 0 : sirali[std::size_t(double(sirali.size() - 1) * 0.99)];
    std::printf("%s %zu %.3f %.3f %.3f %d %.1f %.1f %.1f %.1f %.1f\n", bellek_satiri, adimlar.size(), toplam, en_uzun,
                yuzde99, rapor->Data1->bellekteki_satir_sayisi(), bos_mb, once_mb, sonra_mb, tepe_mb,
                double(sqlite3_memory_used()) / 1048576.0);
    std::fflush(stdout);
    mdi_alani_ayarla(nullptr);
    mdi.reset();
    veritabani_kapat();
    Q_UNUSED(s);
    return 0;
}

void kaydirma_olc(tezgah& t)
{
    // The parent lets go of the book meanwhile, so that the child reads it
    // as the program alone would.
    t.kapat_hepsini();
    t.ham.kapat();
    QProcess cocuk;
    cocuk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cocuk.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bellek-cocugu"), t.klasor});
    cocuk.waitForFinished(-1);
    t.ham.ac(t.vt_yolu);
    const QList<QByteArray> cikti = cocuk.readAllStandardOutput().split('\n');
    QList<QByteArray> f;
    for (const QByteArray& satir : cikti)
        if (satir.startsWith(bellek_satiri))
            f = satir.split(' ');
    if (cocuk.exitCode() != 0 || f.size() != 11) {
        std::fprintf(stderr, "warning: the memory child failed (exit %d)\n", cocuk.exitCode());
        return;
    }
    const auto d = [&](int i) { return f[i].toDouble(); };
    t.satir(QStringLiteral("movement report: scroll end to end, longest of %1 steps").arg(f[1].toInt()), d(3), 100,
            QStringLiteral("99% of steps under %1 ms; %2 s in all").arg(d(4), 0, 'f', 1).arg(d(2) / 1000, 0, 'f', 1));
    std::printf("scroll end to end (a child process): %d steps, %.1f s, longest step %.1f ms, 99th percentile %.1f ms; "
                "rows in memory %d; RSS with the database open %.0f MB, after the report's first screen %.0f MB, after "
                "the scroll %.0f MB, peak %.0f MB; SQLite's memory %.0f MB\n",
                f[1].toInt(), d(2) / 1000, d(3), d(4), f[5].toInt(), d(6), d(7), d(8), d(9), d(10));
    // Target: 200 MB resident after the scroll.
    const QString bellek = QStringLiteral("Memory (a child process that opens the book, the customer panel and the "
                                          "movement report, runs the report and scrolls it end to end): %1 MB resident "
                                          "after the scroll, %2 MB at its peak; target 200 MB: %3.\n")
                               .arg(d(8), 0, 'f', 0)
                               .arg(d(9), 0, 'f', 0)
                               .arg(d(8) <= 200 ? QStringLiteral("met") : QStringLiteral("MISSED"));
    std::printf("%s", qPrintable(bellek));
    t.ek_markdown += u'\n' + bellek;
}
