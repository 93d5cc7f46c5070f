/*
 * Times the program's file work on a generated book and records each result as an olcum_satiri in
 * o.sonuc. The measured work covers the splash's daily backup, a manual backup, checks of a
 * backup, a restore, one save under two sync settings, index builds and the whole start. Each
 * measurement drives the real windows or functions and waits on a condition. Where it fits, a raw
 * cp and sync floor is timed beside it. Most loops run one untimed pass (i == 0) and report
 * medians. The manual backup must precede the checks and the restore, which read its file.
 */
#include "vt_olcumu.h"

#include "common/ayarlar.h"
#include "common/saat.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "movements/core/hareket.h"
#include "platform/kitap_yanlari.h"
#include "platform/kopya_surucusu.h"
#include "platform/tek_kopya.h"
#include "platform/vt_kopyasi.h"
#include "shell/core/gunluk_yedek.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_starterbox.h"
#include "shell/frm_yedekleme.h"
#include "tools/restore/frm_geriyukleme.h"
#include "tools/restore/geri_yukleme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {
// Converts t's elapsed nanoseconds to milliseconds.
double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Takes the list by value so sorting leaves the caller's copy alone. An even count averages the
// middle two, so 1, 3, 4, 10 gives 3.5; an empty list gives 0.
double medyan(std::vector<double> l)
{
    if (l.empty())
        return 0;
    std::sort(l.begin(), l.end());
    const std::size_t n = l.size();
    return n % 2 ? l[n / 2] : (l[n / 2 - 1] + l[n / 2]) / 2;
}

// The physical floor of a copy: cp and then sync of the same file, as two
// processes, as a user would run them; without the sync where the program
// does not wait for it either. Run before the program's own copy, in the
// same state of the file cache.
double cp_sync_ms(const QString& kaynak, const QString& hedef, bool esitle = true)
{
    // The target is removed before and after, so every run copies to a fresh file and leaves none
    // behind.
    QFile::remove(hedef);
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("cp"), {kaynak, hedef});
    if (esitle)
        QProcess::execute(QStringLiteral("sync"), {hedef});
    const double sure = ms(t);
    QFile::remove(hedef);
    // Without esitle, a sync of everything runs after the clock stops, so the copy's dirty pages
    // do not weigh on the program's run that follows.
    if (!esitle)
        QProcess::execute(QStringLiteral("sync"));
    return sure;
}

// Copies that run on after their window (the checks) are stopped: the
// measurements time what the user waits for, and the check's own cost is a
// line of its own.
void arka_plan_islerini_durdur()
{
    // Only direct children of the application object are found and deleted.
    for (kopya_surucusu* k : QCoreApplication::instance()->findChildren<kopya_surucusu*>(Qt::FindDirectChildrenOnly))
        delete k;
}

// Prints the name with the program and raw times to stderr and appends the row to the shared
// o.sonuc list.
void satir(const vt_olcumu_ortami& o, const QString& ad, double program_ms, double ham_ms, double oran, double sinir,
           const QString& not_ = {})
{
    olcum_satiri s;
    s.ad = ad;
    s.program_ms = program_ms;
    s.ham_ms = ham_ms;
    s.oran_hedefi = oran;
    s.sinir_ms = sinir;
    s.not_ = not_;
    std::fprintf(stderr, "  %-62s %9.2f ms %9.2f ms\n", qPrintable(ad), program_ms, ham_ms);
    o.sonuc->push_back(s);
}

// ------------------------------------------------------------ daily backup

// The first start of the day as the splash makes its backup: from its daily
// step (the fixed waits before it are the start's line below) until it
// hands over to the main window, which is when the bytes are copied; the
// check of the copy then goes on in the background.
void gunluk_yedek_olc(const vt_olcumu_ortami& o)
{
    std::vector<double> kopya, durma, kabuk;
    double arka_plan = -1;
    for (int i = 0; i <= o.tekrar; ++i) {
        // Closing first lets the splash open the book as a start would; removing today's daily
        // backup makes every pass a first start of the day.
        veritabani_kapat();
        QFile::remove(gunluk_yedek_dosyasi(program_klasoru(), bugun()));
        if (i > 0)
            kabuk.push_back(cp_sync_ms(o.vt_yolu, o.klasor + QStringLiteral("/kabuk.ydk"), false));
        auto* s = new frm_starterbox(&frm_anamenu::ac);
        // If the splash cannot start, the function returns with the database still closed and no
        // rows written.
        if (!s->yukle()) {
            std::fprintf(stderr, "warning: the splash did not start\n");
            delete s;
            return;
        }
        // Zero intervals remove the splash's fixed waits, which the start-up line measures
        // instead.
        s->Timer3->setInterval(0);
        s->Timer2->setInterval(0);
        double toplam = 0;
        QElapsedTimer t;
        // t starts right after baslat returns, so k counts from there until en_uzun_durma_ms stops
        // waiting on Timer1; d is the stall value it returns.
        const double d = en_uzun_durma_ms([&] { s->baslat(); t.start(); }, [&] { return s->Timer1->isActive(); }, &toplam);
        const double k = ms(t);
        s->Timer1->stop();
        delete s;
        // Once, the whole: copied, checked in full, in place.
        if (i == 1) {
            // Waits in turns of up to 50 ms while any background copy is unfinished; arka_plan
            // reads the same t, so it includes the hand-over time k.
            const auto suruyor = [] {
                const auto l = QCoreApplication::instance()->findChildren<kopya_surucusu*>(Qt::FindDirectChildrenOnly);
                return std::any_of(l.cbegin(), l.cend(), [](kopya_surucusu* x) { return !x->bitti_mi(); });
            };
            while (suruyor())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
            arka_plan = ms(t);
            if (!QFileInfo::exists(gunluk_yedek_dosyasi(program_klasoru(), bugun())))
                std::fprintf(stderr, "warning: the daily backup was not kept\n");
        }
        // Copies left running are stopped and deferred deletes are flushed. The running-copy lock
        // is then released so the next splash can take it.
        arka_plan_islerini_durdur();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calisan_kopya_kilidi()->birak();
        // Pass 0 warms the file cache and is left out of the medians.
        if (i == 0)
            continue;
        kopya.push_back(k);
        durma.push_back(d);
    }
    satir(o, QStringLiteral("daily backup: the splash's copy until the main window may come"), medyan(kopya),
          medyan(kabuk), 1.5, 0, QStringLiteral("against cp of the book; the sync and the check follow in the background"));
    // The stall line reports the worst pass, not the median.
    satir(o, QStringLiteral("daily backup: longest stall"), *std::max_element(durma.begin(), durma.end()), 0, 0, 100);
    satir(o, QStringLiteral("daily backup: copied, checked in full, in place (background)"), arka_plan, 0, 0, 0,
          QStringLiteral("the program goes on meanwhile"));
    if (auto h = veritabani_ac())
        throw std::runtime_error(h->toStdString());
}

// ------------------------------------------------------------ manual backup

void elle_yedek_olc(const vt_olcumu_ortami& o, const QString& klasor)
{
    std::vector<double> tum, kopya, durma, kabuk;
    for (int i = 0; i <= o.tekrar; ++i) {
        // The target folder is emptied each pass so every backup writes a new file; the last one
        // stays for the checks and the restore.
        QDir(klasor).removeRecursively();
        // The floor here is cp with sync, as the row's note states.
        if (i > 0)
            kabuk.push_back(cp_sync_ms(o.vt_yolu, o.klasor + QStringLiteral("/kabuk.ydk")));
        frm_yedekleme* f = frm_yedekleme::ornek();
        goster(f);
        f->txt_konum->setText(klasor);
        QElapsedTimer t, besinci;
        // besinci starts when the progress frame emits calis, the step the row's note calls the
        // fifth, so kopyasi leaves out the bar's first four steps.
        QObject::connect(f->frame_yedekle, &ilerleme_cercevesi::calis, [&] { besinci.start(); });
        double toplam = 0;
        // Clicks the backup button, and the pass ends once the form is no longer loaded.
        const double d = en_uzun_durma_ms([&] { t.start(); f->ZemkoXPButton5->click(); },
                                          [] { return !frm_yedekleme::yuklu(); }, &toplam);
        const double hepsi = ms(t), kopyasi = ms(besinci);
        arka_plan_islerini_durdur();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (i == 0)
            continue;
        tum.push_back(hepsi);
        kopya.push_back(kopyasi);
        durma.push_back(d);
    }
    satir(o, QStringLiteral("manual backup: click to message"), medyan(tum), medyan(kabuk), 0, 0,
          QStringLiteral("four 100 ms steps of the bar, then the copy"));
    satir(o, QStringLiteral("manual backup: the copy, fifth step to message"), medyan(kopya), medyan(kabuk), 1.5, 0,
          QStringLiteral("against cp + sync of the book"));
    satir(o, QStringLiteral("manual backup: longest stall"), *std::max_element(durma.begin(), durma.end()), 0, 0, 100);
}

// ------------------------------------------------------------ restore

void geri_yukleme_olc(const vt_olcumu_ortami& o, const QString& yedek)
{
    veritabani_kapat();
    int bitisler = 0;
    // The counter stands in for the program's exit, so a finished restore shows as bitisler rising
    // instead of ending the process.
    program_bitirici_ayarla([&](int) { ++bitisler; });
    // Starting the main program after a restore is turned into a no-op.
    ana_program_baslaticisi_ayarla([](const QString&) {});
    const pirvaska_yollari yollar{o.klasor, o.vt_yolu, o.klasor + QStringLiteral("/Tarsolin")};
    std::vector<double> tum, kopya, durma, kabuk, hemen;
    // `hemen`: "Evet" at once after "Geri Yükle", so that the copy waits for
    // the check of the backup; otherwise "Evet" once the check has ended, as
    // for a user who has read the confirmation.
    const auto calistir = [&](bool hemen_evet, double* hepsi, double* kopyasi, double* durmasi) {
        // A new window for each pass, destroyed when the lambda returns.
        frm_geriyukleme w(yollar);
        w.show();
        w.txt_konum->setText(yedek);
        QElapsedTimer t, besinci;
        QObject::connect(w.frame_geriyukle, &ilerleme_cercevesi::calis, [&] { besinci.start(); });
        const int once = bitisler;
        // Clicks Geri Yükle first, then waits in 5 ms turns until the backup's check is done, so
        // the timed part starts at Evet.
        if (!hemen_evet) {
            w.ZemkoXPButton5->click();
            while (!w.dosya_denetlendi())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        double toplam = 0;
        // The timed part ends when the exit counter has moved past its value at the start of this
        // pass.
        const double d = en_uzun_durma_ms(
            [&] {
                t.start();
                if (hemen_evet)
                    w.ZemkoXPButton5->click();
                w.ZemkoXPButton7->click();
            },
            [&] { return bitisler > once; }, &toplam);
        *hepsi = ms(t);
        // Quick-Evet passes pass null pointers for the outputs they do not report.
        if (kopyasi)
            *kopyasi = ms(besinci);
        if (durmasi)
            *durmasi = d;
    };
    for (int i = 0; i <= o.tekrar; ++i) {
        if (i > 0)
            kabuk.push_back(cp_sync_ms(yedek, o.klasor + QStringLiteral("/Data/kabuk.ksd")));
        double hepsi = 0, kopyasi = 0, d = 0;
        calistir(false, &hepsi, &kopyasi, &d);
        if (i == 0)
            continue;
        tum.push_back(hepsi);
        kopya.push_back(kopyasi);
        durma.push_back(d);
    }
    // At least three quick-Evet passes, or tekrar/2 if that is more, all kept with no warm-up.
    for (int i = 0; i < std::max(3, o.tekrar / 2); ++i) {
        double hepsi = 0;
        calistir(true, &hepsi, nullptr, nullptr);
        hemen.push_back(hepsi);
    }
    // Afterwards the exit handler only prints, and the launcher is cleared.
    program_bitirici_ayarla([](int kod) { std::fprintf(stderr, "program_bitir(%d) was called\n", kod); });
    ana_program_baslaticisi_ayarla({});
    satir(o, QStringLiteral("restore: Evet to message, the backup checked while the user read"), medyan(tum),
          medyan(kabuk), 0, 0, QStringLiteral("four 100 ms steps of the bar, then the copy"));
    satir(o, QStringLiteral("restore: the copy, fifth step to message"), medyan(kopya), medyan(kabuk), 1.5, 0,
          QStringLiteral("against cp + sync of the backup"));
    satir(o, QStringLiteral("restore: Geri Yükle and Evet at once, to message"), medyan(hemen), medyan(kabuk), 0, 0,
          QStringLiteral("the copy waits for the check of the backup's pages and values"));
    satir(o, QStringLiteral("restore: longest stall"), *std::max_element(durma.begin(), durma.end()), 0, 0, 100);
    if (auto h = veritabani_ac())
        throw std::runtime_error(h->toStdString());
}

// ------------------------------------------------------------ the start

// The built program started on the book, as a user starts it: until it says
// that the customer panel is shown and the event loop free again
// (TARSOLIN_HAZIR), the process start, the splash's fixed waits and its
// daily backup included; then it is stopped.
void baslangic_olc(const vt_olcumu_ortami& o)
{
    const QString program = o.klasor + QStringLiteral("/Tarsolin");
    QFile::remove(program);
    // Without a copy of the program the function returns with no rows and the database still open.
    if (!QFile::copy(QStringLiteral(TARSOLIN_PROGRAM_DIR "/Tarsolin"), program)) {
        std::fprintf(stderr, "warning: the program could not be copied; no start-up line\n");
        return;
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // The company details a user has: without them the start opens that
    // window instead of the customer panel.
    tek_satiri_yaz(QStringLiteral("firmabilgileri"), {QStringLiteral("firmaadi")}, {QStringLiteral("ÖRNEK TİCARET")});
    // Closed so the started process works on the book alone.
    veritabani_kapat();
    const QString ev = o.klasor + QStringLiteral("/ev");
    QDir().mkpath(ev);
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // The home and config folders sit inside the bench folder, where the path of the day's backup
    // gunun is also built.
    ortam.insert(QStringLiteral("HOME"), ev);
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ev + QStringLiteral("/.config"));
    // No display is needed; TARSOLIN_HAZIR makes the program print once it is ready.
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ortam.insert(QStringLiteral("TARSOLIN_HAZIR"), QStringLiteral("1"));
    const QDate d = QDate::currentDate();
    // Year, month and day come from arg on integers, so they have no zero padding.
    const QString gunun = ev + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2/%3.ydk").arg(d.year()).arg(d.month()).arg(d.day());
    const auto calistir = [&]() -> double {
        QProcess p;
        p.setProcessEnvironment(ortam);
        QElapsedTimer t;
        t.start();
        p.start(program, {});
        double sure = -1;
        // Reads output until a read contains hazir. A 30 s silence or the end of output leaves -1,
        // and the process is killed either way.
        while (p.waitForReadyRead(30000))
            if (p.readAllStandardOutput().contains("hazir")) {
                sure = ms(t);
                break;
            }
        p.kill();
        p.waitForFinished();
        return sure;
    };
    std::vector<double> ilk, sonraki;
    for (int i = 0; i <= o.tekrar; ++i) {
        // Removing the day's backup makes each pass a first start; pass 0 is dropped.
        QFile::remove(gunun);
        const double s = calistir();
        if (i > 0)
            ilk.push_back(s);
    }
    // A later start the same day: the day's backup exists.
    QDir().mkpath(QFileInfo(gunun).absolutePath());
    // A copy of the book stands as the day's backup for the later starts.
    QFile::copy(o.vt_yolu, gunun);
    // At least three later starts, all kept.
    for (int i = 0; i < std::max(3, o.tekrar / 2); ++i)
        sonraki.push_back(calistir());
    // The home folder and the program copy are removed before the book is reopened.
    QDir(ev).removeRecursively();
    QFile::remove(program);
    if (auto h = veritabani_ac())
        throw std::runtime_error(h->toStdString());
    satir(o, QStringLiteral("first start of the day to a usable customer panel"), medyan(ilk), 0, 0, 3000,
          QStringLiteral("process start, the splash's 500 + 1500 ms (its 250 ms runs beside them), the main window's 100 + 100 ms, the daily copy"));
    satir(o, QStringLiteral("a later start the same day to a usable customer panel"), medyan(sonraki), 0, 0, 3000);
}

// ------------------------------------------------------------ indexes

// The longest time between two reports of an index job: each report is a
// turn of the event loop for the notice over the window.
struct bosluklar {
    // en_uzun is the longest gap, toplam the whole job and rapor the count of reports.
    double en_uzun = 0, toplam = 0;
    int rapor = 0;
};

// Runs is with a reporter that records the gap since the previous report. The first gap counts
// from the start and the last from the final report to the end. Reports at 30, 90 and 100 ms with
// the job ending at 180 give gaps 30, 60, 10 and 80: en_uzun 80, rapor 3, toplam 180.
bosluklar dizin_isi_olc(const std::function<void(const std::function<void(int, int)>&)>& is)
{
    QElapsedTimer t;
    double son = 0;
    bosluklar b;
    t.start();
    is([&](int, int) {
        const double simdi = ms(t);
        b.en_uzun = std::max(b.en_uzun, simdi - son);
        son = simdi;
        ++b.rapor;
    });
    b.toplam = ms(t);
    b.en_uzun = std::max(b.en_uzun, b.toplam - son);
    return b;
}

void dizinler_olc(const vt_olcumu_ortami& o)
{
    // Works on a copy so the benchmark book keeps its indexes.
    const QString kopya = o.klasor + QStringLiteral("/Data/dizin_olcumu.ksd");
    veritabani_kapat();
    QFile::remove(kopya);
    QFile::copy(o.vt_yolu, kopya);
    // An older book: made before the Turkish key indexes.
    {
        sqlite3* db = nullptr;
        // A raw sqlite3 connection, separate from the program's, strips the copy.
        sqlite3_open(QFile::encodeName(kopya).constData(), &db);
        sqlite3_stmt* s = nullptr;
        QStringList adlar;
        // The LIKE has an escape so the underscore is literal, matching only names that end in
        // _tr.
        sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'index' and name like '%\\_tr' escape '\\'",
                           -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            adlar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        // The select is finalized before any DROP, so the schema is not changed while it is still
        // being read.
        sqlite3_finalize(s);
        for (const QString& ad : adlar)
            sqlite3_exec(db, ("DROP INDEX " + ad.toUtf8()).constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::fprintf(stderr, "  an older book: %lld indexes to make\n", static_cast<long long>(adlar.size()));
    }
    // The program's path now points at the copy; opening it runs with rapor as the progress
    // callback, which is cleared right after.
    veritabani_yolu_ayarla(kopya);
    const bosluklar yapim = dizin_isi_olc([](const std::function<void(int, int)>& rapor) {
        indeks_ilerlemesi_ayarla(rapor);
        if (auto h = veritabani_ac())
            std::fprintf(stderr, "warning: %s\n", qPrintable(*h));
        indeks_ilerlemesi_ayarla({});
    });
    // Closed again so kitabi_yeniden_kur can rebuild the same copy, filling kurtarma with a folder
    // it kept aside.
    veritabani_kapat();
    QString kurtarma;
    const bosluklar onarim = dizin_isi_olc([&](const std::function<void(int, int)>& rapor) {
        QString h;
        if (!kitabi_yeniden_kur(kopya, &h, &kurtarma, rapor))
            std::fprintf(stderr, "warning: %s\n", qPrintable(h));
    });
    // The damaged file kept aside goes after the measurement: the program
    // leaves it to the user.
    if (!kurtarma.isEmpty())
        QDir(kurtarma).removeRecursively();
    // The path goes back to the benchmark book before it is reopened.
    veritabani_yolu_ayarla(o.vt_yolu);
    QFile::remove(kopya);
    if (auto h = veritabani_ac())
        throw std::runtime_error(h->toStdString());
    satir(o, QStringLiteral("older book's one-time index build: longest gap"), yapim.en_uzun, 0, 0, 100,
          QStringLiteral("%1 ms in all, %2 reports").arg(yapim.toplam, 0, 'f', 0).arg(yapim.rapor));
    satir(o, QStringLiteral("a damaged book built afresh from its tables: longest gap"), onarim.en_uzun, 0, 0, 100,
          QStringLiteral("%1 ms in all, %2 reports").arg(onarim.toplam, 0, 'f', 0).arg(onarim.rapor));
}

// ------------------------------------------------------------ checks

void denetimler_olc(const vt_olcumu_ortami& o, const QString& yedek)
{
    // Times one dosya_denetimi of the given kind on the backup, polling bekle each second until it
    // reports done; a found reason is printed but the time still counts.
    const auto sure = [&](denetim_turu tur, kopya_denetleyici ek) {
        QElapsedTimer t;
        t.start();
        dosya_denetimi d(yedek, tur, std::move(ek), false, true);
        while (!d.bekle(1000)) {
        }
        if (!d.neden().isEmpty())
            std::fprintf(stderr, "warning: the check found: %s\n", qPrintable(d.neden()));
        return ms(t);
    };
    satir(o, QStringLiteral("full integrity check of a copy (daily and manual backups)"), sure(denetim_turu::butunluk, {}),
          0, 0, 0, QStringLiteral("on a thread of its own; never on the live book"));
    satir(o, QStringLiteral("quick check of the pages (a later start, the restore)"), sure(denetim_turu::sayfalar, {}), 0,
          0, 0);
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    // A read-only open of the same backup for program_degerleri_uygun; the timer includes the open
    // and the close.
    sqlite3_open_v2(QFile::encodeName(yedek).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QString neden;
    if (!program_degerleri_uygun(db, &neden))
        std::fprintf(stderr, "warning: %s\n", qPrintable(neden));
    sqlite3_close(db);
    satir(o, QStringLiteral("check of the values of a backup to restore"), ms(t), 0, 0, 0,
          QStringLiteral("beside the quick check"));
}

// ------------------------------------------------------------ a save's sync

// One movement stored through islem_kaydet, the program's save, with the
// folder synced after the journal goes (EXTRA, the program's setting) and
// without (FULL), in alternating blocks.
void kayit_esitlemesi_olc(const vt_olcumu_ortami& o)
{
    // The lowest customer number receives the test saves; hareketno values above once mark the
    // rows they add, and once is 0 on an empty table.
    const qint64 musteri = tek_deger(QStringLiteral("select min(musterino) from musterikart")).toLongLong();
    const qint64 once = tek_deger(QStringLiteral("select coalesce(max(hareketno), 0) from hareketler")).toLongLong();
    std::vector<double> extra, full;
    // Six blocks of 20 alternate EXTRA and FULL, 60 saves each, so slow drift in the disk falls on
    // both settings alike.
    const int blok = 20;
    for (int tur = 0; tur < 6; ++tur) {
        const bool ekstra = tur % 2 == 0;
        sorgu_calistir(ekstra ? QStringLiteral("PRAGMA synchronous=EXTRA") : QStringLiteral("PRAGMA synchronous=FULL"));
        for (int i = 0; i < blok; ++i) {
            islem_girdisi g;
            g.tur = islem_turu::tahsilat;
            g.musterino = QString::number(musteri);
            // Every save is the same tahsilat of 1,00, so only the sync setting differs between
            // blocks.
            g.an = QDateTime(QDate(2024, 12, 31), QTime(10, 30, 0));
            g.odemesekli = QStringLiteral("Nakit");
            g.aciklama = QStringLiteral("ölçüm");
            g.ilk_tutar = QStringLiteral("1,00");
            QElapsedTimer t;
            t.start();
            islem_kaydet(g);
            (ekstra ? extra : full).push_back(ms(t));
        }
    }
    // EXTRA is set back on the connection, then the added rows are deleted in one transaction.
    sorgu_calistir(QStringLiteral("PRAGMA synchronous=EXTRA"));
    vt_islemi is;
    sorgu_calistir(QStringLiteral("delete from hareketler where hareketno > ?"), {once});
    is.tamamla();
    satir(o, QStringLiteral("one save, the folder synced too (synchronous=EXTRA)"), medyan(extra), medyan(full), 0, 0,
          QStringLiteral("raw side: the same save with synchronous=FULL"));
}
} // namespace

void vt_olcumu(const vt_olcumu_ortami& o)
{
    const QString elle_klasoru = o.klasor + QStringLiteral("/elle");
    std::printf("\nthe book's file: %.0f MB\n", double(QFileInfo(o.vt_yolu).size()) / 1048576.0);
    std::fflush(stdout);
    // The daily backup runs first; the manual backup made next leaves the file that the checks and
    // the restore use.
    gunluk_yedek_olc(o);
    elle_yedek_olc(o, elle_klasoru);
    const QStringList yedekler = QDir(elle_klasoru).entryList({QStringLiteral("*.ydk")}, QDir::Files);
    // Without a backup file the remaining measurements are skipped.
    if (yedekler.isEmpty()) {
        std::fprintf(stderr, "warning: no manual backup to restore\n");
        return;
    }
    const QString yedek = elle_klasoru + u'/' + yedekler.first();
    denetimler_olc(o, yedek);
    geri_yukleme_olc(o, yedek);
    kayit_esitlemesi_olc(o);
    // The start comes last; it copies the program and writes the company row into the book.
    dizinler_olc(o);
    baslangic_olc(o);
    QDir(elle_klasoru).removeRecursively();
}
