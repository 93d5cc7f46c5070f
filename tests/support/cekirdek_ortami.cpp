/*
 * Builds a throwaway program folder for tests and reaches under the program's database connection.
 * The constructor copies the database and reports into a temporary folder, points the program's
 * paths and background reads there, and can open the database; the destructor undoes this. The
 * SQLite helpers deny reads, trace statements and fail a chosen call of an SQL function. Raw
 * connections of their own damage files by page, bytes or schema. A VFS layered over the process
 * default forwards every file call; under file-scope globals it fails reads past an offset, fails
 * one write or unlock when a hata_katmani arms it, or kills the process at a chosen write or sync.
 */
#include "cekirdek_ortami.h"

#include "common/arka_okuma.h"
#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"
#include "platform/dosya.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <sqlite3.h>
#include <memory>
#include <limits>
#include <stdexcept>

#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Copies only the plain files at the top of the folder, not subfolders; QFile::copy does not
// overwrite, so a file already at the target stays.
void kopyala_klasor(const QString& kaynak, const QString& hedef)
{
    QDir().mkpath(hedef);
    const QDir d(kaynak);
    for (const QString& ad : d.entryList(QDir::Files))
        QFile::copy(kaynak + u'/' + ad, hedef + u'/' + ad);
}
} // namespace

// Throws std::runtime_error when the temporary folder or the database copy fails; with vt_ac false
// the database is set up but not opened.
cekirdek_ortami::cekirdek_ortami(bool vt_ac)
{
    if (!dizin_.isValid())
        throw std::runtime_error("geçici klasör açılamadı");
    const QString kaynak = QStringLiteral(TARSOLIN_PROGRAM_DIR);
    QDir().mkpath(klasor() + QStringLiteral("/Data"));
    if (!QFile::copy(kaynak + QStringLiteral("/Data/Tarsolin.ksd"), vt_yolu()))
        throw std::runtime_error("veritabanı kopyalanamadı");
    // The copy takes the source's permissions; this makes it writable by the owner whatever the
    // source allowed.
    QFile(vt_yolu()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    kopyala_klasor(kaynak + QStringLiteral("/Reports"), klasor() + QStringLiteral("/Reports"));
    QDir().mkpath(klasor() + QStringLiteral("/Tools"));
    QDir().mkpath(klasor() + QStringLiteral("/kok"));

    // All four paths point into the temporary folder, so code under test reads and writes there.
    program_klasoru_ayarla(klasor());
    veritabani_yolu_ayarla(vt_yolu());
    surucu_koku_ayarla(klasor() + QStringLiteral("/kok"));
    bolgesel_dosya_yolu_ayarla(klasor() + QStringLiteral("/bolgesel.ini"));
    saat_sabitle({});
    // Every count and sum is read at once on the program's connection,
    // however loaded the machine: only the tests of the background read
    // choose the worker.
    arka_okuma::sure_siniri_ayarla(std::numeric_limits<int>::max());
    if (vt_ac) {
        // A returned error is turned into an exception, so a constructed object always has an open
        // database when vt_ac is true.
        if (auto hata = veritabani_ac())
            throw std::runtime_error(hata->toStdString());
    }
}

cekirdek_ortami::~cekirdek_ortami()
{
    // The authorizer is removed first, while vt_tutamaci still returns the open connection.
    okuma_serbest();
    veritabani_kapat();
    surucu_koku_ayarla({});
    saat_sabitle({});
}

QString cekirdek_ortami::vt_yolu() const { return klasor() + QStringLiteral("/Data/Tarsolin.ksd"); }

void cekirdek_ortami::sql(const QString& metin, const QVariantList& degerler) { sorgu_calistir(metin, degerler); }

QVariant cekirdek_ortami::deger(const QString& metin, const QVariantList& degerler) { return tek_deger(metin, degerler); }

qint64 cekirdek_ortami::musteri_ekle(const QString& kod, const QString& adisoyadi, const QString& firmaadi,
                                 const QString& odemegunu)
{
    // A null firmaadi is stored as an empty string; the new row's id comes from lastInsertId.
    QSqlQuery q = sorgu_calistir(
        QStringLiteral("insert into musterikart (musterikodu, firmaadi, adisoyadi, odemegunu) values (?,?,?,?)"),
        {kod, firmaadi.isNull() ? QStringLiteral("") : firmaadi, adisoyadi, odemegunu});
    return q.lastInsertId().toLongLong();
}

qint64 cekirdek_ortami::hareket_ekle(qint64 musterino, const QString& islemtipi, const QVariant& borc,
                                 const QVariant& alacak, const QString& tarih_iso, const QString& saat,
                                 const QString& belgeno, const QString& odemesekli)
{
    const QDate d = QDate::fromString(tarih_iso, QStringLiteral("yyyy-MM-dd"));
    // zaman is dd.MM.yyyy plus the first five characters of saat, so seconds are dropped;
    // tarihsaat keeps them, as in "09:05" giving …0905 and "09:05:30" giving …090530; an
    // unparsable tarih_iso leaves both date parts empty.
    const QString zaman = d.toString(QStringLiteral("dd.MM.yyyy")) + u' ' + saat.left(5);
    const QString tarihsaat = d.toString(QStringLiteral("yyyyMMdd")) + QString(saat).remove(u':');
    QSqlQuery q = sorgu_calistir(
        QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, "
                       "odemesekli, borc, alacak) values (?,?,?,?,?,?,?,?,?,?)"),
        {musterino, tarih_iso, saat, zaman, belgeno.isNull() ? QStringLiteral("") : belgeno, tarihsaat, islemtipi,
         odemesekli, borc, alacak});
    return q.lastInsertId().toLongLong();
}

void cekirdek_ortami::okuma_engelle(const QString& tablo, const QString& alan, bool eklemeden_sonra)
{
    // UTF-8 copies are kept because the callback compares them with the C strings SQLite passes.
    engelli_tablo_ = tablo.toUtf8();
    engelli_alan_ = alan.toUtf8();
    eklenene_dek_serbest_ = eklemeden_sonra;
    // Captureless, so it converts to the C callback; the object arrives through v and must stay
    // alive until okuma_serbest or the destructor.
    auto yetki = [](void* v, int islem, const char* tablo_adi, const char* alan_adi, const char*, const char*) {
        auto* o = static_cast<cekirdek_ortami*>(v);
        // SQLite consults the authorizer when a statement is compiled, so the release ends when an
        // insert into the table is prepared, not when it runs.
        if (islem == SQLITE_INSERT && tablo_adi && o->engelli_tablo_ == tablo_adi)
            o->eklenene_dek_serbest_ = false;
        // An empty alan denies every column of the table; otherwise only that column, and only for
        // reads.
        const bool engelli = islem == SQLITE_READ && !o->eklenene_dek_serbest_ && tablo_adi
                             && o->engelli_tablo_ == tablo_adi
                             && (o->engelli_alan_.isEmpty() || (alan_adi && o->engelli_alan_ == alan_adi));
        return engelli ? SQLITE_DENY : SQLITE_OK;
    };
    // One authorizer per connection: a second call replaces the first.
    sqlite3_set_authorizer(vt_tutamaci(), yetki, this);
}

void cekirdek_ortami::okuma_serbest()
{
    // Does nothing when no connection is open.
    if (sqlite3* h = vt_tutamaci())
        sqlite3_set_authorizer(h, nullptr, nullptr);
}

// Polls kosul, running events for up to 20 ms and then waiting 5 ms each round; false once ms pass
// with kosul still false, true at once if it already holds.
bool bekle(const std::function<bool()>& kosul, int ms)
{
    QDeadlineTimer son(ms);
    while (!kosul()) {
        if (son.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// Each round posts a queued call to the application object and spins until it runs, so work queued
// by earlier rounds gets its turn; false when one round takes over 5 s.
bool kuyruk_islensin(int tur)
{
    for (int i = 0; i < tur; ++i) {
        // Shared with the mark, which may come through after a failed wait.
        const auto geldi = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [geldi] { *geldi = true; }, Qt::QueuedConnection);
        const QDeadlineTimer son(5000);
        while (!*geldi) {
            if (son.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            // Objects given to deleteLater are deleted here too, since processEvents called
            // outside a loop level may leave them pending.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    return true;
}

QString pdf_metni(const QString& yol, const QStringList& secenekler)
{
    const QString arac = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the checks on the text, never skips them: the
    // test command installs it (poppler-utils).
    if (arac.isEmpty())
        return QStringLiteral("<pdftotext yok: poppler-utils kurulmalı>");
    QProcess p;
    // The "-" output argument sends the text to standard output, which is read back.
    p.start(arac, secenekler + QStringList{yol, QStringLiteral("-")});
    // A run over 30 s, a crash or a non-zero exit yields a marker in angle brackets instead of
    // text.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<pdftotext başarısız>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Only as root: drops the effective DAC_OVERRIDE, DAC_READ_SEARCH and FOWNER capabilities so file
// permissions bind the process; otherwise, or if capget fails, nothing changes.
izin_kisiti::izin_kisiti()
{
    if (::geteuid() != 0)
        return;
    __user_cap_header_struct baslik{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct veri[2]{};
    if (::syscall(SYS_capget, &baslik, veri) != 0)
        return;
    // Saved so the destructor restores exactly these effective sets.
    onceki_[0] = veri[0].effective;
    onceki_[1] = veri[1].effective;
    for (const int yetki : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        veri[yetki / 32].effective &= ~(1u << (yetki % 32));
    // Only a successful capset marks the change, so the destructor restores nothing it did not
    // alter.
    kisildi_ = ::syscall(SYS_capset, &baslik, veri) == 0;
}

// Reads the current sets anew and puts back only the saved effective words.
izin_kisiti::~izin_kisiti()
{
    if (!kisildi_)
        return;
    __user_cap_header_struct baslik{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct veri[2]{};
    ::syscall(SYS_capget, &baslik, veri);
    veri[0].effective = onceki_[0];
    veri[1].effective = onceki_[1];
    ::syscall(SYS_capset, &baslik, veri);
}

QByteArray dosya_ozeti(const QString& yol)
{
    QFile f(yol);
    // An unopenable file yields an empty result.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

namespace {
// A connection separate from the program's, opened read-write and created if missing; any failure
// throws with SQLite's message.
struct ham_baglanti {
    sqlite3* db = nullptr;
    explicit ham_baglanti(const QString& vt)
    {
        if (sqlite3_open_v2(QFile::encodeName(vt).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr)
            != SQLITE_OK)
            hata();
    }
    ~ham_baglanti() { sqlite3_close(db); }
    [[noreturn]] void hata() { throw std::runtime_error(sqlite3_errmsg(db)); }
    void calistir(const QString& sql)
    {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            hata();
    }
};
} // namespace

// sqlite3_exec runs every statement in the string, on a connection closed right after.
void dosyada_calistir(const QString& vt, const QString& sql) { ham_baglanti(vt).calistir(sql); }

qint64 dosyadan_sayi(const QString& vt, const QString& sql)
{
    ham_baglanti b(vt);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(b.db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        b.hata();
    // The first column of the first row; -1 when there is no row or stepping fails.
    const qint64 n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
}

bool butun_mu(const QString& vt)
{
    // integrity_check gives one 'ok' row for a sound file, so zero other rows means intact.
    return dosyadan_sayi(vt, QStringLiteral("select count(*) from pragma_integrity_check where integrity_check <> 'ok'"))
        == 0;
}

// Leaves at hedef a database and its rollback journal captured mid-transaction: changed pages in
// the file, old ones in the journal. The working copy is rolled back and removed.
void yarim_islem_birak(const QString& vt, const QString& hedef, int satir)
{
    const QString calisma = hedef + QStringLiteral(".calisma");
    QFile::remove(calisma);
    if (!QFile::copy(vt, calisma))
        throw std::runtime_error("the database could not be copied");
    {
        ham_baglanti b(calisma);
        // journal_mode=DELETE gives a journal file beside the database; satir=3 adds codes Y1 to
        // Y3 named YARIM 1 to YARIM 3.
        b.calistir(QStringLiteral("PRAGMA journal_mode=DELETE; BEGIN; "
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO musterikart (musterikodu, adisoyadi) SELECT 'Y' || i, 'YARIM ' || i FROM n; "
                                  "COMMIT")
                       .arg(satir));
        // A small cache makes the engine write changed pages over the old
        // ones in the file before the commit, after saving them in the journal.
        b.calistir(QStringLiteral("PRAGMA cache_size=8"));
        if (kanitli_islem_baslat(b.db) != SQLITE_OK)
            b.hata();
        // Every row grows by 300 characters of hex, so its pages change.
        b.calistir(QStringLiteral("UPDATE musterikart SET aciklama = hex(zeroblob(150)), adisoyadi = 'DEĞİŞTİ'"));
        // Removed first because QFile::copy will not overwrite.
        QFile::remove(hedef);
        QFile::remove(hedef + QStringLiteral("-journal"));
        const bool kopyalandi = QFile::copy(calisma, hedef)
            && QFile::copy(calisma + QStringLiteral("-journal"), hedef + QStringLiteral("-journal"));
        // Rolled back before any throw, so the working copy's transaction is always ended.
        b.calistir(QStringLiteral("ROLLBACK"));
        if (!kopyalandi)
            throw std::runtime_error("the half-done state could not be copied");
    }
    // Runs after the block has closed its connection.
    QFile::remove(calisma);
}

// Makes ix_hareketler_bakiye disagree with hareketler on one row. A WHERE 0 clause briefly makes
// the index cover nothing, the row's borc is raised while the index is not kept up, then the
// clause is cut off.
void dizin_bozuklugu_yap(const QString& vt, qint64 hareketno)
{
    // An index that covers no row is not touched by a write.
    const auto tanim = [&](const char* yeni) {
        // Each call opens a fresh connection, which reads the altered schema, so the update below
        // sees the partial index.
        dosyada_calistir(vt, QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = %1 WHERE name = "
                                            "'ix_hareketler_bakiye'; PRAGMA writable_schema=OFF")
                                 .arg(QLatin1String(yeni)));
    };
    tanim("sql || ' WHERE 0'");
    dosyada_calistir(vt, QStringLiteral("UPDATE hareketler SET borc = coalesce(borc, 0) + 16777200 WHERE hareketno = %1")
                             .arg(hareketno));
    // " WHERE 0" is eight characters, hence length(sql) - 8.
    tanim("substr(sql, 1, length(sql) - 8)");
}

void son_sayfayi_boz(const QString& vt)
{
    QFile f(vt);
    // Offsets here count pages as 4096 bytes; a file smaller than one page fails the seek and
    // throws.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(f.size() - 4096) || f.write(QByteArray(4096, '\x55')) != 4096)
        throw std::runtime_error("the page could not be overwritten");
}

void tablo_sayfasini_boz(const QString& vt, const QString& tablo)
{
    // dbstat lists pages by object; page numbers start at 1, so page n starts at (n - 1) * 4096,
    // and -1 for no leaf throws below.
    const qint64 sayfa = dosyadan_sayi(
        vt, QStringLiteral("select pageno from dbstat where name = '%1' and pagetype = 'leaf' order by pageno limit 1").arg(tablo));
    QFile f(vt);
    if (sayfa < 1 || !f.open(QIODevice::ReadWrite) || !f.seek((sayfa - 1) * 4096)
        || f.write(QByteArray(4096, '\x55')) != 4096)
        throw std::runtime_error("the page could not be overwritten");
}

// Changes the first occurrence of eski on the lowest-numbered page of nesne holding it; equal
// lengths keep every other byte in place; bytes split across two pages are not found and throw.
void sayfada_degistir(const QString& vt, const QString& nesne, const QByteArray& eski, const QByteArray& yeni)
{
    if (eski.size() != yeni.size())
        throw std::runtime_error("the bytes must keep their length");
    QList<qint64> sayfalar;
    {
        // Pages are listed and this connection closed before the file is opened for writing.
        ham_baglanti b(vt);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(b.db, "select pageno from dbstat where name = ? order by pageno", -1, &s, nullptr) != SQLITE_OK)
            b.hata();
        const QByteArray ad = nesne.toUtf8();
        sqlite3_bind_text(s, 1, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW)
            sayfalar << sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    QFile f(vt);
    if (!f.open(QIODevice::ReadWrite))
        throw std::runtime_error("the database could not be opened");
    for (const qint64 no : sayfalar) {
        f.seek((no - 1) * 4096);
        QByteArray sayfa = f.read(4096);
        const qsizetype i = sayfa.indexOf(eski);
        if (i < 0)
            continue;
        sayfa.replace(i, eski.size(), yeni);
        if (!f.seek((no - 1) * 4096) || f.write(sayfa) != sayfa.size())
            throw std::runtime_error("the page could not be written");
        return;
    }
    throw std::runtime_error("the bytes are on no page of " + nesne.toStdString());
}

void hata_islevi_kur(const char* ad, hata_islevi* islev)
{
    // The function returns its argument unchanged, except on call number kacinci, which fails with
    // metin and kod.
    const int rc = sqlite3_create_function(
        vt_tutamaci(), ad, 1, SQLITE_UTF8, islev,
        [](sqlite3_context* c, int, sqlite3_value** a) {
            auto* h = static_cast<hata_islevi*>(sqlite3_user_data(c));
            // The count lives in the hata_islevi, so it runs across statements: with cagri at 0
            // and kacinci 3, the third call fails and later ones pass again.
            if (++h->cagri == h->kacinci) {
                sqlite3_result_error(c, h->metin.constData(), int(h->metin.size()));
                sqlite3_result_error_code(c, h->kod);
            } else {
                sqlite3_result_value(c, a[0]);
            }
        },
        nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error("hata işlevi kurulamadı");
}

// Collects each statement as it starts, with bound values written in; tracing stops on return or
// exception and replaces any earlier trace.
QStringList calisan_sorgular(const std::function<void()>& is)
{
    QStringList sorgular;
    const auto iz = [](unsigned, void* liste, void* deyim, void* metin) -> int {
        // Statements of triggers come as comments: only the program's own count.
        if (QByteArray(static_cast<const char*>(metin)).startsWith("--"))
            return 0;
        char* s = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(deyim));
        static_cast<QStringList*>(liste)->append(QString::fromUtf8(s));
        sqlite3_free(s);
        return 0;
    };
    sqlite3_trace_v2(vt_tutamaci(), SQLITE_TRACE_STMT, iz, &sorgular);
    try {
        is();
    } catch (...) {
        sqlite3_trace_v2(vt_tutamaci(), 0, nullptr, nullptr);
        throw;
    }
    sqlite3_trace_v2(vt_tutamaci(), 0, nullptr, nullptr);
    return sorgular;
}

QStringList sorgu_plani(const QString& sql)
{
    // Returns the detail text of each plan row for the statement.
    satir_okuyucu o(QStringLiteral("explain query plan ") + sql);
    const int ayrinti = o.sutun(QStringLiteral("detail"));
    QStringList plan;
    while (o.denetli_sonraki())
        plan << o.metin(ayrinti);
    return plan;
}

QString ofis_niteliksiz(const QString& sayfa)
{
    static const QRegularExpression metin(
        QRegularExpression::escape(QStringLiteral(" style='mso-number-format:\"\\@\"' sdnum='1033;0;@'")));
    // Strips the number-format attributes of text and money cells, e.g. sdval='-12.50' with the
    // #,##0.00 format, with or without " TL".
    static const QRegularExpression para(QStringLiteral(" sdval='-?[0-9]+(\\.[0-9]+)?' sdnum='1033;0;#,##0\\.00( \"TL\")?'"));
    return QString(sayfa).remove(metin).remove(para);
}

QByteArray ofis_niteliksiz(const QByteArray& sayfa)
{
    // The attributes are ASCII: Latin-1 carries the other bytes through unchanged.
    return ofis_niteliksiz(QString::fromLatin1(sayfa)).toLatin1();
}

namespace {
// The armed fault object, null when none; read by the write, unlock and delete hooks.
hata_katmani* g_katman = nullptr;
// What the layer does beside hata_katmani's faults (see test_katmanini_kur).
olum_ani g_olum = olum_ani::yok;
// The event number to die at, and the count of matching events so far.
int g_olum_kacinci = 0, g_olum_sayac = 0;
// Set by the commit hook, it divides main-file writes spilled before a commit from those made
// during it.
bool g_kayit_basladi = false;
QByteArray g_bozuk_ad; // reads of the file whose name ends so fail
// Reads at or past this offset fail.
qint64 g_bozuk_ofs = 0;

// The layer's header; the underlying VFS's file follows it in the same allocation, and taban comes
// first so the sqlite3_file pointer casts to it.
struct katman_dosyasi {
    sqlite3_file taban;
    sqlite3_file* asil;
    int bayrak;   // the flags it was opened with: which file of a database it is
    char ad[256]; // the end of its name
};
katman_dosyasi* kd(sqlite3_file* f) { return reinterpret_cast<katman_dosyasi*>(f); }
sqlite3_file* asil(sqlite3_file* f) { return kd(f)->asil; }
// True for the main database file, false for journals and temporary files.
bool ana(sqlite3_file* f) { return kd(f)->bayrak & SQLITE_OPEN_MAIN_DB; }

void olmeli_mi(bool olay)
{
    // SIGKILL runs no destructor, flush or rollback, so the files stay as the last write left
    // them; kacinci 2 lets one matching event pass and dies on the second.
    if (olay && ++g_olum_sayac >= g_olum_kacinci)
        ::kill(::getpid(), SIGKILL);
}

bool bozuk_okuma(sqlite3_file* f, sqlite3_int64 o)
{
    // Only the starting offset is checked, so a read beginning before g_bozuk_ofs passes.
    return !g_bozuk_ad.isEmpty() && o >= g_bozuk_ofs && QByteArray(kd(f)->ad).endsWith(g_bozuk_ad);
}

// Version 3 supplies every method through xFetch and xUnfetch; each forwards to the underlying
// file after the checks below.
const sqlite3_io_methods katman_yontemleri = {
    3,
    [](sqlite3_file* f) { return asil(f)->pMethods->xClose(asil(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        if (bozuk_okuma(f, o))
            return SQLITE_IOERR_READ;
        return asil(f)->pMethods->xRead(asil(f), b, n, o);
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        // tasma dies on a main-file write before commit, kayit on one after it began, gunluk on a
        // journal write before commit.
        olmeli_mi((ana(f) && g_olum == olum_ani::tasma && !g_kayit_basladi)
                  || (ana(f) && g_olum == olum_ani::kayit && g_kayit_basladi)
                  || ((kd(f)->bayrak & SQLITE_OPEN_MAIN_JOURNAL) && g_olum == olum_ani::gunluk && !g_kayit_basladi));
        // The fault check comes after the death check; tetikle disarms it, so only one write gets
        // SQLITE_FULL.
        if (ana(f) && g_katman && g_katman->tetikle(hata_katmani::ariza::yazma_dolu))
            return SQLITE_FULL;
        return asil(f)->pMethods->xWrite(asil(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 n) { return asil(f)->pMethods->xTruncate(asil(f), n); },
    [](sqlite3_file* f, int b) {
        olmeli_mi(ana(f) && g_olum == olum_ani::esitleme);
        return asil(f)->pMethods->xSync(asil(f), b);
    },
    [](sqlite3_file* f, sqlite3_int64* n) { return asil(f)->pMethods->xFileSize(asil(f), n); },
    [](sqlite3_file* f, int k) { return asil(f)->pMethods->xLock(asil(f), k); },
    [](sqlite3_file* f, int k) {
        const int rc = asil(f)->pMethods->xUnlock(asil(f), k);
        // Only a successful unlock down to SHARED on the main file reports the error, after the
        // lock was already released.
        if (rc == SQLITE_OK && ana(f) && k == SQLITE_LOCK_SHARED && g_katman
            && g_katman->tetikle(hata_katmani::ariza::kilit_birakma))
            return SQLITE_IOERR_UNLOCK;
        return rc;
    },
    [](sqlite3_file* f, int* k) { return asil(f)->pMethods->xCheckReservedLock(asil(f), k); },
    [](sqlite3_file* f, int i, void* a) { return asil(f)->pMethods->xFileControl(asil(f), i, a); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xSectorSize(asil(f)); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xDeviceCharacteristics(asil(f)); },
    [](sqlite3_file* f, int b, int n, int k, void volatile** p) { return asil(f)->pMethods->xShmMap(asil(f), b, n, k, p); },
    [](sqlite3_file* f, int o, int n, int k) { return asil(f)->pMethods->xShmLock(asil(f), o, n, k); },
    [](sqlite3_file* f) { asil(f)->pMethods->xShmBarrier(asil(f)); },
    [](sqlite3_file* f, int s) { return asil(f)->pMethods->xShmUnmap(asil(f), s); },
    // A file whose reads fail is not mapped: its pages come through xRead.
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        if (bozuk_okuma(f, o)) {
            *p = nullptr;
            return SQLITE_OK;
        }
        return asil(f)->pMethods->xFetch(asil(f), o, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return asil(f)->pMethods->xUnfetch(asil(f), o, p); },
};

sqlite3_vfs& katman_vfs()
{
    // Over the default layer of the process at its first use.
    static sqlite3_vfs v = [] {
        sqlite3_vfs* alt = sqlite3_vfs_find(nullptr);
        sqlite3_vfs k = *alt;
        // Room for the header plus the underlying file.
        k.szOsFile = int(sizeof(katman_dosyasi)) + alt->szOsFile;
        k.zName = "tarsolin_hata";
        k.pNext = nullptr;
        // Kept for forwarding and for restoring it as default in ~hata_katmani.
        k.pAppData = alt;
        k.xOpen = [](sqlite3_vfs* kendi, sqlite3_filename ad, sqlite3_file* f, int bayrak, int* cikan) {
            auto* taban = static_cast<sqlite3_vfs*>(kendi->pAppData);
            auto* d = kd(f);
            d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
            d->bayrak = bayrak;
            const char* a = ad ? ad : "";
            const size_t n = std::strlen(a);
            // Keeps at most the last 255 bytes of the name, enough for the ending bozuk_okuma
            // compares.
            std::strncpy(d->ad, a + (n > 255 ? n - 255 : 0), 255);
            d->ad[255] = 0;
            // pMethods stays null when the underlying open set none, so SQLite does not call
            // xClose on it.
            d->taban.pMethods = nullptr;
            const int kod = taban->xOpen(taban, ad, d->asil, bayrak, cikan);
            if (d->asil->pMethods)
                d->taban.pMethods = &katman_yontemleri;
            return kod;
        };
        k.xDelete = [](sqlite3_vfs* kendi, const char* ad, int klasor_esitle) {
            if (g_katman && QByteArray(ad).endsWith("-journal"))
                g_katman->gunluk_silmeleri << (klasor_esitle != 0);
            auto* taban = static_cast<sqlite3_vfs*>(kendi->pAppData);
            return taban->xDelete(taban, ad, klasor_esitle);
        };
        return k;
    }();
    return v;
}

int kayit_basladi(void*)
{
    // Returning 0 lets the commit go on.
    g_kayit_basladi = true;
    return 0;
}
} // namespace

// Registered as default, so connections opened later without naming a VFS go through it; open ones
// keep theirs.
void test_katmanini_kur() { sqlite3_vfs_register(&katman_vfs(), 1); }

void olum_anini_kur(sqlite3* db, olum_ani an, int kacinci)
{
    // Replaces any earlier commit hook on db; deaths happen only for files opened through the
    // layer.
    sqlite3_commit_hook(db, kayit_basladi, nullptr);
    g_olum = an;
    g_olum_kacinci = kacinci;
}

okuma_arizasi::okuma_arizasi(const QString& ad, qint64 ofs)
{
    // File-system bytes, to match the names SQLite passes; one fault at a time, as it is global.
    g_bozuk_ad = QFile::encodeName(ad);
    g_bozuk_ofs = ofs;
}

okuma_arizasi::~okuma_arizasi() { g_bozuk_ad.clear(); }

hata_katmani::hata_katmani()
{
    // Registers the layer as default and becomes the object the hooks consult.
    g_katman = this;
    sqlite3_vfs_register(&katman_vfs(), 1);
}

hata_katmani::~hata_katmani()
{
    sqlite3_vfs_unregister(&katman_vfs());
    // Makes the underlying VFS default again.
    sqlite3_vfs_register(static_cast<sqlite3_vfs*>(katman_vfs().pAppData), 1);
    g_katman = nullptr;
}

bool hata_katmani::tetikle(ariza a)
{
    // One-shot: only the armed fault fires, it is then disarmed, and tetiklendi_ records that it
    // fired.
    if (ariza_ != a)
        return false;
    ariza_ = ariza::yok;
    tetiklendi_ = true;
    return true;
}
