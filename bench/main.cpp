// tarsolin_bench: makes a synthetic book in a temporary program folder (or
// reuses one) and times what one click of a user costs in the program's own
// windows against the minimal raw SQLite queries that do the same work on the
// same file. The lines come in groups, one function each (tezgah.h).
#include "baski_olcumu.h"
#include "girdi_olcumu.h"
#include "tezgah.h"
#include "vt_olcumu.h"

#include "customers/core/musteri_karti.h"
#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/ui/mesaj.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "platform/dosya.h"
#include "reports/rapor_penceresi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The groups of lines in the order they run, by the names --yalniz takes.
using grup = std::pair<QString, void (*)(tezgah&)>;
// Declared ahead of its definition because grup_adlari and secenekleri_oku need the group names
// before the table itself is written out further down.
const std::vector<grup>& grup_sirasi();

// Collects the group names in run order; the usage text lists them, and the --yalniz check matches
// each requested name against them.
QStringList grup_adlari()
{
    QStringList l;
    for (const grup& g : grup_sirasi())
        l << g.first;
    return l;
}

void kullanim()
{
    std::fprintf(stderr,
                 "usage: tarsolin_bench [--musteri N] [--hareket N] [--tekrar N] [--islem-payi N]\n"
                 "                      [--vt FILE] [--markdown FILE] [--yalniz GROUP,...]\n"
                 "  --musteri N     customers (default 10000)\n"
                 "  --hareket N     movements (default 1000000)\n"
                 "  --tekrar N      timed runs per operation; the median counts (default 7)\n"
                 "  --islem-payi N  movements stored through islem_kaydet; the rest by one\n"
                 "                  prepared INSERT with the same values (default: all)\n"
                 "  --vt FILE       reuse the book in FILE when it exists, else keep the new one there\n"
                 "  --markdown FILE write the result tables as Markdown too (the README's form)\n"
                 "  --yalniz LIST   run only these groups of lines: %s\n",
                 qPrintable(grup_adlari().join(u',')));
}

// a[0] is the program's path, so parsing starts at 1. Every option takes exactly one value, read
// by advancing i past it. Help, an unknown option or a value that does not parse returns false,
// which main turns into the usage text and exit code 2. For example, "--tekrar 0" parses but fails
// the final range check.
bool secenekleri_oku(const QStringList& a, secenekler& s)
{
    for (int i = 1; i < a.size(); ++i) {
        const QString& ad = a[i];
        if (ad == QLatin1String("-h") || ad == QLatin1String("--help"))
            return false;
        // An option given as the last argument has no value, so the whole command line is
        // rejected.
        if (i + 1 >= a.size())
            return false;
        const QString d = a[++i];
        bool tamam = true;
        if (ad == QLatin1String("--musteri"))
            s.uretim.musteri = d.toInt(&tamam);
        else if (ad == QLatin1String("--hareket"))
            s.uretim.hareket = d.toLongLong(&tamam);
        else if (ad == QLatin1String("--tekrar"))
            s.tekrar = d.toInt(&tamam);
        else if (ad == QLatin1String("--islem-payi"))
            s.uretim.islem_payi = d.toLongLong(&tamam);
        else if (ad == QLatin1String("--vt"))
            s.vt = QFileInfo(d).absoluteFilePath();
        else if (ad == QLatin1String("--markdown"))
            s.markdown = QFileInfo(d).absoluteFilePath();
        else if (ad == QLatin1String("--yalniz")) {
            // SkipEmptyParts lets "panel,,ekstre" yield two names. Once any name is unknown, tamam
            // stays false for the rest of the loop.
            s.yalniz = d.split(u',', Qt::SkipEmptyParts);
            for (const QString& g : s.yalniz)
                tamam = tamam && grup_adlari().contains(g);
        } else if (ad == QLatin1String("--bellek-cocugu"))
            s.bellek_klasoru = d;
        else
            return false;
        if (!tamam)
            return false;
    }
    // Ranges checked after all options are read: at least one customer, no negative movement
    // count, and at least one timed run.
    return s.uretim.musteri >= 1 && s.uretim.hareket >= 0 && s.tekrar >= 1;
}

// Copies only the plain files directly inside kaynak; subfolders are not descended into.
void kopyala_klasor(const QString& kaynak, const QString& hedef)
{
    QDir().mkpath(hedef);
    for (const QString& ad : QDir(kaynak).entryList(QDir::Files))
        QFile::copy(kaynak + u'/' + ad, hedef + u'/' + ad);
}

// The program's paths, the fixed clock, and no message box that waits:
// each is counted and answered with its default button.
void program_ortami_kur(const QString& klasor, QStringList* mesajlar)
{
    // Every path the program uses points into the given folder, whether that is the temporary one
    // or the memory child's.
    program_klasoru_ayarla(klasor);
    veritabani_yolu_ayarla(klasor + QStringLiteral("/Data/Tarsolin.ksd"));
    surucu_koku_ayarla(klasor + QStringLiteral("/kok"));
    bolgesel_dosya_yolu_ayarla(klasor + QStringLiteral("/bolgesel.ini"));
    // A fixed clock keeps date-dependent output the same on every run.
    saat_sabitle(QDateTime(QDate(2024, 12, 31), QTime(10, 30, 0)));
    // The answerer records each message text only when a list was given (the memory child passes
    // nullptr). It returns the box's default button, or Ok when the box has none.
    mesaj_yanitlayici_ayarla([mesajlar](const mesaj_kaydi& m) {
        if (mesajlar)
            *mesajlar << m.metin;
        return m.varsayilan != QMessageBox::NoButton ? m.varsayilan : QMessageBox::Ok;
    });
    // The installed finisher only prints the exit code, so a call to it shows up in the output.
    program_bitirici_ayarla([](int kod) { std::fprintf(stderr, "program_bitir(%d) was called\n", kod); });
}

// The machine's load average over the last minute (/proc/loadavg).
QString yuk_ortalamasi()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    // The first space-separated field of /proc/loadavg is the one-minute average. "?" is returned
    // where the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().split(' ').value(0)) : QStringLiteral("?");
}

// Generates the book into the open database, or says which book is reused.
bool kitabi_hazirla(tezgah& t, bool yeniden, double acilis_sn)
{
    const secenekler& sec = t.sec;
    // A reused book has already been opened once in main; acilis_sn is how long that opening took,
    // including the schema and index updates.
    if (yeniden) {
        std::printf("reusing the book in %s; its first opening (schema check, indexes brought up to date): %.1f s\n",
                    qPrintable(sec.vt), acilis_sn);
        return true;
    }
    std::fprintf(stderr, "generating %d customers and %lld movements (seed %llu)...\n", sec.uretim.musteri,
                 static_cast<long long>(sec.uretim.hareket), static_cast<unsigned long long>(sec.uretim.tohum));
    try {
        const uretim_sonucu u = kitap_uret(sec.uretim, true);
        std::printf("generation (bench-only pragmas synchronous=OFF, journal_mode=MEMORY; the program's own "
                    "settings restored before timing):\n");
        std::printf("  %d customers through musteri_kaydet: %.1f s\n", sec.uretim.musteri, u.musteri_sn);
        // Guarded against a zero count. For example, 1,000,000 movements in 50 s prints 50.0 us
        // each.
        std::printf("  %lld movements through islem_kaydet: %.1f s (%.1f us each)\n", static_cast<long long>(u.islem_adedi),
                    u.islem_sn, u.islem_adedi ? u.islem_sn * 1e6 / double(u.islem_adedi) : 0.0);
        if (u.toplu_adet)
            std::printf("  %lld movements with the same field values by one prepared INSERT in one "
                        "transaction: %.1f s\n",
                        static_cast<long long>(u.toplu_adet), u.toplu_sn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generation failed: %s\n", e.what());
        return false;
    }
    // Reopening restores the program's connection settings.
    veritabani_kapat();
    if (!sec.vt.isEmpty()) {
        // QFile::copy does not overwrite, so any old file is removed first. The copy is taken
        // while the connection is closed, so the kept book is complete and a later --vt run can
        // reuse it.
        QFile::remove(sec.vt);
        QFile::copy(t.vt_yolu, sec.vt);
    }
    // A failure to reopen is reported by the returned text, as in main, and stops the bench.
    if (auto h = veritabani_ac()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(*h));
        return false;
    }
    return true;
}

// The largest customer, a small one, and the sizes.
void kitabi_tani(tezgah& t)
{
    ham_vt& ham = t.ham;
    // iki_sayi returns two numbers, which std::tie assigns to the two fields. For the largest
    // customer, ties on the count go to the lowest musterino.
    std::tie(t.musteri_adedi, t.hareket_adedi) =
        ham.iki_sayi("select (select count(*) from musterikart), (select count(*) from hareketler)");
    std::tie(t.buyuk, t.buyuk_adet) =
        ham.iki_sayi("select musterino, count(*) c from hareketler group by musterino order by c desc, musterino limit 1");
    // The small customer: the first with 10 to 30 movements (else the first with any).
    std::tie(t.kucuk, t.kucuk_adet) = ham.iki_sayi(
        "select musterino, c from (select musterino, count(*) c from hareketler group by musterino) "
        "where c between 10 and 30 order by musterino limit 1");
    // A zero number is taken as "none had 10 to 30 movements"; the lowest-numbered customer with
    // any movements is used instead.
    if (t.kucuk == 0)
        std::tie(t.kucuk, t.kucuk_adet) =
            ham.iki_sayi("select musterino, count(*) from hareketler group by musterino order by musterino limit 1");
    std::printf("book: %lld customers, %lld movements, %.0f MB; largest customer %lld (%lld movements), "
                "small customer %lld (%lld movements)\n",
                static_cast<long long>(t.musteri_adedi), static_cast<long long>(t.hareket_adedi),
                double(QFileInfo(t.vt_yolu).size()) / 1048576.0, static_cast<long long>(t.buyuk),
                static_cast<long long>(t.buyuk_adet), static_cast<long long>(t.kucuk), static_cast<long long>(t.kucuk_adet));
    std::printf("first screen of a grid: %d rows (the model's first page)\n", ilk_ekran_satiri);
    // States how the figures below were taken, so the printed table can be read on its own.
    std::printf("median of %d runs after one first run; cold = that first run right after the database was opened "
                "(SQLite's cache empty, the file in the system's cache); raw SQLite: sqlite3 C API on the same file, "
                "same cache_size, each query prepared, stepped and finalized\n\n",
                t.sec.tekrar);
    std::fflush(stdout);
}

// ------------------------------------------------------------ the book's file
// Backups, restore, the first start of the day, index jobs, checks, a save's sync.
void dosya_grubu(tezgah& t)
{
    // Every window is closed before the file-level jobs (backups, restore and so on) work on the
    // book.
    t.kapat_hepsini();
    vt_olcumu({t.klasor, t.vt_yolu, t.sec.tekrar, &t.sonuc});
}

// The movement save's sum guard.
void kayit_denetimi_grubu(tezgah& t)
{
    // The lambda adapts tezgah::olc to a plain callable, so kayit_denetimi_olc gets the timing
    // step, the raw connection, the path and the small customer without taking the whole tezgah.
    kayit_denetimi_olc([&t](const QString& a, const std::function<void()>& p, const std::function<void()>& h,
                            const std::function<void()>& z, double o, double s) { return t.olc(a, p, h, z, o, s); },
                       t.ham, t.vt_yolu, t.kucuk);
}

// The printed reports: preview, PDF files, a large HTML export.
void baski_grubu(tezgah& t) { baski_olcumu(t.sonuc, t.sec.tekrar); }

const std::vector<grup>& grup_sirasi()
{
    // Built once on first use. The order here is the run order, whatever order --yalniz lists the
    // names in.
    static const std::vector<grup> s = {
        {QStringLiteral("acilis"), veritabani_acilisi_olc},
        {QStringLiteral("panel"), musteri_paneli_olc},
        {QStringLiteral("ekstre"), ekstre_olc},
        {QStringLiteral("hesap_durum"), hesap_durumu_olc},
        {QStringLiteral("hareket_raporu"), hareket_raporu_olc},
        {QStringLiteral("kaydirma"), kaydirma_olc},
        {QStringLiteral("filtre"), hareket_filtresi_olc},
        {QStringLiteral("turkce_sira"), turkce_siralama_olc},
        {QStringLiteral("dosya"), dosya_grubu},
        {QStringLiteral("kayit"), kayit_denetimi_grubu},
        {QStringLiteral("baski"), baski_grubu},
        // Last: it drops indexes from the temporary copy.
        {QStringLiteral("dizinler"), dizinler_olc},
    };
    return s;
}

void sonuclari_yaz(tezgah& t)
{
    // md starts with the book's sizes and both load averages; tablo_yaz receives it only when
    // --markdown was given.
    std::printf("\n");
    // The book and how busy the machine was, then the tables.
    QString md = QStringLiteral("%1 customers, %2 movements, %3 MB (largest customer %4 movements); %5 timed runs "
                                "per line; load average %6 at the start, %7 at the end.\n\n")
                     .arg(t.musteri_adedi)
                     .arg(t.hareket_adedi)
                     .arg(double(QFileInfo(t.vt_yolu).size()) / 1048576.0, 0, 'f', 0)
                     .arg(t.buyuk_adet)
                     .arg(t.sec.tekrar)
                     .arg(t.yuk_baslangic, yuk_ortalamasi());
    tablo_yaz(t.sonuc, t.sec.markdown.isEmpty() ? nullptr : &md);
    if (!t.sec.markdown.isEmpty()) {
        md += t.ek_markdown;
        QFile f(t.sec.markdown);
        // The file counts as written only if the open, the write and the flush all succeed;
        // otherwise a warning is printed and the run still ends normally.
        if (!f.open(QIODevice::WriteOnly) || f.write(md.toUtf8()) < 0 || !f.flush())
            std::fprintf(stderr, "warning: %s could not be written\n", qPrintable(t.sec.markdown));
    }
    if (!t.mesajlar.isEmpty()) {
        QStringList farkli = t.mesajlar;
        farkli.removeDuplicates();
        // The count includes repeats. Each distinct text is cut to 160 characters with its line
        // breaks turned into spaces, so it prints on one line.
        std::printf("%lld message boxes answered; distinct texts:\n", static_cast<long long>(t.mesajlar.size()));
        for (const QString& m : farkli)
            std::printf("  %s\n", qPrintable(m.left(160).replace(u'\n', u' ')));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication is built, which is when Qt reads it, so the bench runs without a
    // display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Tarsolin"));
    turkce_yukle(uygulama);
    tema_uygula(uygulama);

    secenekler sec;
    if (!secenekleri_oku(uygulama.arguments(), sec)) {
        kullanim();
        return 2;
    }
    // The memory child started by kaydirma_olc: it sets up the program's environment on the given
    // folder, runs only bellek_cocugu, and clears the handlers before the process returns.
    if (!sec.bellek_klasoru.isEmpty()) {
        program_ortami_kur(sec.bellek_klasoru, nullptr);
        const int kod = bellek_cocugu(sec);
        mesaj_yanitlayici_ayarla({});
        program_bitirici_ayarla({});
        return kod;
    }

    // ------------------------------------------------------------ program folder
    QTemporaryDir dizin;
    if (!dizin.isValid()) {
        std::fprintf(stderr, "temporary folder could not be made\n");
        return 1;
    }
    tezgah t(sec);
    t.klasor = dizin.path();
    // TARSOLIN_PROGRAM_DIR comes from the build; its Reports files and its empty book seed the
    // temporary folder.
    const QString kaynak = QStringLiteral(TARSOLIN_PROGRAM_DIR);
    t.vt_yolu = t.klasor + QStringLiteral("/Data/Tarsolin.ksd");
    for (const char* alt : {"/Data", "/Tools", "/kok"})
        QDir().mkpath(t.klasor + QLatin1String(alt));
    kopyala_klasor(kaynak + QStringLiteral("/Reports"), t.klasor + QStringLiteral("/Reports"));
    // Reuse happens only when --vt names an existing file; otherwise the shipped book is copied
    // and kitabi_hazirla generates into it.
    const bool yeniden = !sec.vt.isEmpty() && QFileInfo::exists(sec.vt);
    if (!QFile::copy(yeniden ? sec.vt : kaynak + QStringLiteral("/Data/Tarsolin.ksd"), t.vt_yolu)) {
        std::fprintf(stderr, "database could not be copied from %s\n", qPrintable(yeniden ? sec.vt : kaynak));
        return 1;
    }
    // Sets owner read and write on the copied book, whatever permissions its source had.
    QFile(t.vt_yolu).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    program_ortami_kur(t.klasor, &t.mesajlar);
    t.disa_aktarma_yolu = t.klasor + QStringLiteral("/ekstre.doc");
    // Every save dialog is answered with the same path, so exports never wait for a user.
    kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi&) { return t.disa_aktarma_yolu; });

    auto mdi = std::make_unique<QMdiArea>();
    mdi->resize(1280, 860);
    mdi->show();
    mdi_alani_ayarla(mdi.get());
    t.mdi = mdi.get();

    // Opening an older book makes the indexes that the program has since
    // gained (and drops the ones it no longer has): timed here.
    QElapsedTimer acilis;
    // Timing starts just before the opening, so the figure passed to kitabi_hazirla covers only
    // veritabani_ac.
    acilis.start();
    if (auto h = veritabani_ac()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(*h));
        return 1;
    }
    if (!kitabi_hazirla(t, yeniden, double(acilis.nsecsElapsed()) / 1e9))
        return 1;
    // The raw connection opens only after the book is generated and reopened, so both sides read
    // the same finished file.
    t.ham.ac(t.vt_yolu);
    kitabi_tani(t);
    t.yuk_baslangic = yuk_ortalamasi();

    // calisir decides per group, which is how --yalniz takes effect.
    for (const auto& [ad, olc] : grup_sirasi())
        if (t.calisir(ad))
            olc(t);

    sonuclari_yaz(t);
    // Torn down in reverse: the program stops using the MDI area before it is destroyed, and the
    // handlers, which capture t by reference, are cleared before t goes out of scope.
    mdi_alani_ayarla(nullptr);
    t.mdi = nullptr;
    mdi.reset();
    veritabani_kapat();
    mesaj_yanitlayici_ayarla({});
    kayit_diyalogu_ayarla({});
    program_bitirici_ayarla({});
    return 0;
}
