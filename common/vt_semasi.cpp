#include "common/vt_semasi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QMap>
#include <atomic>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct nesne {
    QString ad;       // as stored
    QString tablo;    // lower case
    QString sql;      // as stored
    QString normal;   // sql_normallestir(sql)
};

struct sema_tanimi {
    QMap<QString, nesne> tablolar;  // by lower-case name
    QMap<QString, nesne> indeksler; // by lower-case name
    QStringList tetikleyiciler, gorunumler;
};

// Index names that earlier builds made and this build no longer has; a book
// that still holds one gets it dropped at opening. Add a name here when an
// index leaves data/schema.sql.
const QStringList& emekli_indeksler()
{
    // Sorts of these fields now go by their Turkish key (the *_tr indexes).
    static const QStringList l = {QStringLiteral("ix_hareketler_belgeno"), QStringLiteral("ix_hareketler_odemesekli"),
                                  QStringLiteral("ix_hareketler_tum_islemtipi"),
                                  QStringLiteral("ix_hareketler_tum_odemesekli"),
                                  QStringLiteral("ix_hareketler_tum_belgeno")};
    return l;
}


std::optional<sema_tanimi> sema_oku(sqlite3* db, QString* hata)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "select type, name, tbl_name, sql from main.sqlite_master", -1, &s, nullptr)
        != SQLITE_OK) {
        if (hata)
            *hata = motor_hatasi_metni(db);
        return std::nullopt;
    }
    sema_tanimi t;
    int rc;
    const auto metin = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const QString tur = metin(0);
        nesne n{metin(1), metin(2).toLower(), metin(3), {}};
        // Names beginning with "sqlite_" belong to the engine (sequence
        // counters, statistics, automatic indexes of constraints).
        if (n.ad.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        n.normal = sql_normallestir(n.sql);
        const QString anahtar = n.ad.toLower();
        if (tur == QLatin1String("table"))
            t.tablolar.insert(anahtar, n);
        else if (tur == QLatin1String("index"))
            t.indeksler.insert(anahtar, n);
        else if (tur == QLatin1String("trigger"))
            t.tetikleyiciler << n.ad;
        else if (tur == QLatin1String("view"))
            t.gorunumler << n.ad;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        if (hata)
            *hata = motor_hatasi_metni(db);
        return std::nullopt;
    }
    return t;
}

// The program's schema, read once from an in-memory database built from the
// embedded schema.sql; null (with the reason) when it cannot be built, which
// only a broken build can cause.
const sema_tanimi* program_tanimi(QString* neden)
{
    static QString hata;
    static const std::optional<sema_tanimi> t = []() -> std::optional<sema_tanimi> {
        sqlite3* db = nullptr;
        std::optional<sema_tanimi> sonuc;
        if (sqlite3_open(":memory:", &db) == SQLITE_OK
            && sqlite3_exec(db, program_semasi_sql().toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
            sonuc = sema_oku(db, &hata);
        else
            hata = motor_hatasi_metni(db);
        sqlite3_close(db);
        if (sonuc && sonuc->tablolar.isEmpty())
            sonuc.reset();
        return sonuc;
    }();
    if (!t && neden)
        *neden = QStringLiteral("Programın kendi veritabanı yapısı kurulamadı; program bozuk kurulmuş olabilir. "
                                "Programı yeniden kurun.\n") + hata;
    return t ? &*t : nullptr;
}

bool calistir(sqlite3* db, const QString& sql, QString* hata, int* kod)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (hata)
        *hata = motor_hatasi_metni(db);
    if (kod)
        *kod = sqlite3_extended_errcode(db);
    return false;
}

// Begins a write transaction that the start-up can prove to be the file's
// own (kanitli_islem_baslat), with the error as calistir() gives it.
bool islem_baslat(sqlite3* db, QString* hata, int* kod)
{
    QString metin;
    const int k = kanitli_islem_baslat(db, &metin);
    if (k == SQLITE_OK)
        return true;
    if (hata)
        *hata = motor_hatasi_metni(k, metin);
    if (kod)
        *kod = k;
    return false;
}

// A pragma's one integer (0 when it gives none).
qint64 dosyadan_deger(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    qint64 d = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        d = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return d;
}

QString tirnakla(const QString& ad) { return u'"' + QString(ad).replace(u'"', QLatin1String("\"\"")) + u'"'; }
} // namespace

const QString& program_semasi_sql()
{
    static const QString sql = [] {
        // Empty when the build lacks it: the check then reports a broken build.
        QFile f(QStringLiteral(":/data/schema.sql"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    return sql;
}

QString sql_normallestir(const QString& sql)
{
    QStringList parcalar;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const auto kelime_harfi = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 127; };
    while (i < n) {
        const QChar c = sql[i];
        const QChar sonraki = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && sonraki == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && sonraki == u'*') {
            const qsizetype son = sql.indexOf(QLatin1String("*/"), i + 2);
            i = son < 0 ? n : son + 2;
        } else if (c == u'\'') {
            // A string literal stays as written, its doubled quotes included.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == u'\'') {
                    if (j + 1 < n && sql[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            parcalar << sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'"' || c == u'`' || c == u'[') {
            // A quoted name means the same as the bare one.
            const QChar kapanis = c == u'[' ? QChar(u']') : c;
            QString ad;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == kapanis) {
                    if (kapanis != u']' && j + 1 < n && sql[j + 1] == kapanis) {
                        ad += kapanis;
                        j += 2;
                        continue;
                    }
                    break;
                }
                ad += sql[j++];
            }
            parcalar << ad.toLower();
            i = j + 1;
        } else if (kelime_harfi(c)) {
            qsizetype j = i;
            while (j < n && kelime_harfi(sql[j]))
                ++j;
            parcalar << sql.mid(i, j - i).toLower();
            i = j;
        } else {
            parcalar << QString(c);
            ++i;
        }
    }
    return parcalar.join(u' ');
}

std::optional<sema_farki> sema_karsilastir(sqlite3* db, QString* hata)
{
    const sema_tanimi* program = program_tanimi(hata);
    if (!program)
        return std::nullopt;
    const auto okunan = sema_oku(db, hata);
    if (!okunan)
        return std::nullopt;
    const sema_tanimi& p = *program;
    const sema_tanimi& d = *okunan;
    sema_farki f;
    for (auto it = p.tablolar.cbegin(); it != p.tablolar.cend(); ++it) {
        const auto bu = d.tablolar.constFind(it.key());
        if (bu == d.tablolar.cend())
            f.yabanci << QStringLiteral("'%1' tablosu yok").arg(it->ad);
        else if (bu->normal != it->normal)
            f.yabanci << QStringLiteral("'%1' tablosunun yapısı programınkinden farklı").arg(it->ad);
    }
    for (const nesne& t : d.tablolar)
        if (!p.tablolar.contains(t.ad.toLower()))
            f.yabanci << QStringLiteral("programa ait olmayan '%1' tablosu var").arg(t.ad);
    for (const QString& ad : d.tetikleyiciler)
        f.yabanci << QStringLiteral("'%1' tetikleyicisi (trigger) var").arg(ad);
    for (const QString& ad : d.gorunumler)
        f.yabanci << QStringLiteral("'%1' görünümü (view) var").arg(ad);
    for (const nesne& x : d.indeksler) {
        const QString anahtar = x.ad.toLower();
        const auto bizim = p.indeksler.constFind(anahtar);
        if (bizim != p.indeksler.cend()) {
            if (bizim->normal != x.normal)
                f.eski_indeksler << x.ad;
        } else if (emekli_indeksler().contains(anahtar, Qt::CaseInsensitive)) {
            f.eski_indeksler << x.ad;
        } else {
            f.yabanci << QStringLiteral("programa ait olmayan '%1' dizini (index) var").arg(x.ad);
        }
    }
    for (auto it = p.indeksler.cbegin(); it != p.indeksler.cend(); ++it)
        if (!d.indeksler.contains(it.key()))
            f.eksik_indeksler << it->ad;
    return f;
}

namespace {
// Runs `once` and then `adimlar` (index statements), telling `ilerleme`
// before each of `adimlar` and, while one runs, every few thousand steps of
// the engine (making an index over a large book takes seconds). In one
// transaction, or with `her_biri_ayri` each statement in a transaction of
// its own: the sync at a commit then has one index's pages to write, not
// all of them at once, so the reports never stop for long.
bool dizin_islemi(sqlite3* db, const QStringList& adimlar, QString* hata, int* hata_kodu,
                  const indeks_ilerlemesi& ilerleme, const QStringList& once = {}, bool her_biri_ayri = false,
                  const std::atomic<bool>* durdur = nullptr)
{
    struct durum {
        const indeks_ilerlemesi* ilerleme;
        const std::atomic<bool>* durdur;
        int yapilan, toplam;
    } d{&ilerleme, durdur, 0, int(adimlar.size())};
    if (ilerleme || durdur)
        sqlite3_progress_handler(
            db, 20000,
            [](void* v) {
                const auto* s = static_cast<durum*>(v);
                if (*s->ilerleme)
                    (*s->ilerleme)(s->yapilan, s->toplam);
                return int(s->durdur && s->durdur->load());
            },
            &d);
    // The file's pages go to the disk in slices before each commit, the
    // notice told after each: the commit's own sync would write a whole
    // index's pages in one go (half a second over five million movements).
    // An error there comes back from the commit's sync. The file is opened
    // once, outside every transaction: closing a descriptor of the file
    // drops the locks this process holds on it, the engine's too.
    const char* dosya = sqlite3_db_filename(db, "main");
    const int fd = ilerleme && dosya && *dosya ? ::open(dosya, O_RDONLY | O_CLOEXEC) : -1;
    const auto commit_oncesi = [&] {
        if (fd >= 0)
            dosyayi_dilim_dilim_esitle(fd, [&] { ilerleme(d.yapilan, d.toplam); });
    };
    const QStringList hepsi = once + adimlar;
    bool tamam = true, acik = false;
    for (qsizetype i = 0; tamam && i < hepsi.size(); ++i) {
        if (!acik)
            acik = tamam = islem_baslat(db, hata, hata_kodu);
        d.yapilan = int(std::max<qsizetype>(0, i - once.size()));
        if (tamam && ilerleme && i >= once.size())
            ilerleme(d.yapilan, d.toplam);
        tamam = tamam && calistir(db, hepsi[i], hata, hata_kodu);
        if (tamam && (her_biri_ayri || i + 1 == hepsi.size())) {
            commit_oncesi();
            tamam = calistir(db, QStringLiteral("COMMIT"), hata, hata_kodu);
            acik = false;
        }
    }
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    if (!tamam && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (fd >= 0)
        ::close(fd);
    return tamam;
}
} // namespace

bool indeksleri_tamamla(sqlite3* db, const sema_farki& fark, QString* hata, int* hata_kodu,
                        const indeks_ilerlemesi& ilerleme)
{
    if (!fark.indeks_isi_var())
        return true;
    const sema_tanimi* program = program_tanimi(hata);
    if (!program)
        return false;
    const sema_tanimi& p = *program;
    QStringList silinecek;
    for (const QString& ad : fark.eski_indeksler)
        silinecek << QStringLiteral("DROP INDEX ") + tirnakla(ad);
    QStringList yapilacak;
    for (const QString& ad : fark.eksik_indeksler)
        yapilacak << p.indeksler.value(ad.toLower()).sql;
    for (const QString& ad : fark.eski_indeksler)
        if (p.indeksler.contains(ad.toLower()))
            yapilacak << p.indeksler.value(ad.toLower()).sql;
    // A small cache while the indexes are made: the engine sorts an index in
    // runs the size of its cache, each without a turn for the notice (a
    // large cache held it still for most of a second). Set back afterwards.
    const qint64 onbellek = dosyadan_deger(db, "PRAGMA cache_size");
    const bool kucultuldu = calistir(db, QStringLiteral("PRAGMA cache_size=-2000"), hata, hata_kodu);
    const bool tamam = kucultuldu && dizin_islemi(db, yapilacak, hata, hata_kodu, ilerleme, silinecek, true);
    const bool geri = calistir(db, QStringLiteral("PRAGMA cache_size=%1").arg(onbellek), tamam ? hata : nullptr,
                               tamam ? hata_kodu : nullptr);
    return tamam && geri;
}

bool tablolardan_kur(const QString& kaynak, const QString& hedef, QString* hata, int* hata_kodu,
                     const indeks_ilerlemesi& ilerleme, const std::atomic<bool>* durdur)
{
    const sema_tanimi* program = program_tanimi(hata);
    if (!program)
        return false;
    QFile::remove(hedef);
    sqlite3* db = nullptr;
    bool tamam = sqlite3_open_v2(QFile::encodeName(hedef).constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr)
        == SQLITE_OK;
    sqlite3_extended_result_codes(db, 1);
    // The new file counts only once it is checked and synced by its caller.
    // The engine's small default cache keeps each sort of an index in short
    // runs: with a large one, an index over a million rows is sorted in one
    // piece, and the reports stop for most of a second.
    tamam = tamam
        && calistir(db, QStringLiteral("PRAGMA page_size=4096; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"), hata,
                    hata_kodu);
    sqlite3_stmt* s = nullptr;
    // The source is only read: attached read-only, it takes no lock that
    // could stand in another reader's way.
    if (tamam && sqlite3_prepare_v2(db, "ATTACH ? AS kaynak", -1, &s, nullptr) == SQLITE_OK) {
        const QByteArray ad = QUrl::fromLocalFile(QFileInfo(kaynak).absoluteFilePath()).toEncoded() + "?mode=ro";
        sqlite3_bind_text(s, 1, ad.constData(), int(ad.size()), SQLITE_TRANSIENT);
        tamam = sqlite3_step(s) == SQLITE_DONE;
    } else {
        tamam = false;
    }
    sqlite3_finalize(s);
    if (!tamam && hata && hata->isEmpty())
        *hata = motor_hatasi_metni(db);
    QStringList tablolar, adimlar;
    for (const nesne& t : program->tablolar) {
        tablolar << t.sql;
        adimlar << QStringLiteral("INSERT INTO main.%1 SELECT * FROM kaynak.%1").arg(tirnakla(t.ad));
    }
    // The row counters, and the header's own values.
    adimlar << QStringLiteral("DELETE FROM main.sqlite_sequence")
             << QStringLiteral("INSERT INTO main.sqlite_sequence SELECT * FROM kaynak.sqlite_sequence");
    for (const nesne& x : program->indeksler)
        adimlar << x.sql;
    tamam = tamam && islem_baslat(db, hata, hata_kodu)
        && calistir(db, tablolar.join(QStringLiteral("; ")), hata, hata_kodu);
    if (tamam) {
        tamam = calistir(db, QStringLiteral("COMMIT"), hata, hata_kodu)
            && dizin_islemi(db, adimlar, hata, hata_kodu, ilerleme, {}, false, durdur);
    }
    if (tamam) {
        const QString surum = QString::number(dosyadan_deger(db, "PRAGMA kaynak.user_version"));
        tamam = calistir(db, QStringLiteral("PRAGMA main.user_version = ") + surum, hata, hata_kodu);
    }
    sqlite3_exec(db, "DETACH kaynak", nullptr, nullptr, nullptr);
    if (sqlite3_close(db) != SQLITE_OK)
        tamam = false;
    if (!tamam)
        QFile::remove(hedef);
    return tamam;
}

int dosyayi_dilim_dilim_esitle(const QString& yol, const std::function<void()>& bildir)
{
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int e = dosyayi_dilim_dilim_esitle(fd, bildir);
    ::close(fd);
    return e;
}

int dosyayi_dilim_dilim_esitle(int fd, const std::function<void()>& bildir)
{
    int e = 0;
    struct stat bilgi {};
    if (::fstat(fd, &bilgi) != 0)
        e = errno;
    constexpr off_t dilim = 4 << 20;
    for (off_t ofs = 0; !e && ofs < bilgi.st_size; ofs += dilim) {
        if (::sync_file_range(fd, ofs, dilim,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
            != 0)
            e = errno;
        else if (bildir)
            bildir();
    }
    if (!e && ::fsync(fd) != 0)
        e = errno;
    return e;
}

QString sema_sorunlari_metni(const sema_farki& fark)
{
    return QStringLiteral("Veritabanı dosyasının yapısı bu programınkine uymuyor: ") + fark.yabanci.join(QStringLiteral("; "))
        + u'.';
}

bool program_semasi_uygun(sqlite3* db, QString* neden)
{
    const auto fark = sema_karsilastir(db, neden);
    if (!fark)
        return false;
    if (!fark->uygun() && neden)
        *neden = sema_sorunlari_metni(*fark);
    return fark->uygun();
}

namespace {
// The largest gap between a table's largest key and its row counter that a
// book of this program can have (rows deleted after they were added).
constexpr qint64 sayac_payi = 1000000000;

// The counts of one statement's first row; empty when it cannot be read.
QList<qint64> sayilar(sqlite3* db, const char* sql)
{
    QList<qint64> l;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            l << sqlite3_column_int64(s, i);
    sqlite3_finalize(s);
    return l;
}
} // namespace

bool program_degerleri_uygun(sqlite3* db, QString* neden)
{
    const auto yaz = [neden](const QString& m) {
        if (neden)
            *neden = m;
        return false;
    };
    const auto okunamadi = [&] { return yaz(motor_hatasi_metni(db)); };
    // One pass over the movements: each field that must hold an integer,
    // and the date.
    const QList<qint64> h = sayilar(db,
        "select count(*),"
        " coalesce(sum(typeof(musterino) <> 'integer'), 0),"
        " coalesce(sum(typeof(borc) not in ('integer', 'null')), 0),"
        " coalesce(sum(typeof(alacak) not in ('integer', 'null')), 0),"
        " coalesce(sum(typeof(toplamtutar) not in ('integer', 'null')), 0),"
        " coalesce(sum(typeof(odenentutar) not in ('integer', 'null')), 0),"
        " coalesce(sum(typeof(tarih) <> 'text' or date(tarih, '+0 days') is not tarih), 0)"
        " from hareketler");
    if (h.size() != 7)
        return okunamadi();
    const char* alanlar[] = {"musterino", "borc", "alacak", "toplamtutar", "odenentutar"};
    for (int i = 0; i < 5; ++i)
        if (h[i + 1] > 0)
            return yaz(QStringLiteral("'hareketler' tablosunun '%1' alanında sayı olmayan %2 değer var (tutarlar ve "
                                      "numaralar tam sayı olmalı).")
                           .arg(QLatin1String(alanlar[i]))
                           .arg(h[i + 1]));
    if (h[6] > 0)
        return yaz(QStringLiteral("'hareketler' tablosunun 'tarih' alanında geçerli bir tarih olmayan %1 değer var.")
                       .arg(h[6]));
    const QList<qint64> d = sayilar(db,
        "select coalesce(sum(typeof(musterino) not in ('integer', 'null')), 0),"
        " coalesce(sum(typeof(bakiye) not in ('integer', 'null')), 0) from hesapdurumlari");
    if (d.size() != 2)
        return okunamadi();
    if (d[0] + d[1] > 0)
        return yaz(QStringLiteral("'hesapdurumlari' tablosunda sayı olmayan %1 değer var.").arg(d[0] + d[1]));
    // The counters: the customer code counter and the engine's row counters.
    const QByteArray sayac_sql = "select"
        " (select count(*) from son_musterino where typeof(musterino) <> 'integer' or musterino < 0"
        "   or musterino > (select coalesce(max(musterino), 0) from musterikart) + " + QByteArray::number(sayac_payi) + "),"
        " (select count(*) from sqlite_sequence where name = 'hareketler' and (typeof(seq) <> 'integer'"
        "   or seq > (select coalesce(max(hareketno), 0) from hareketler) + " + QByteArray::number(sayac_payi) + ")),"
        " (select count(*) from sqlite_sequence where name = 'musterikart' and (typeof(seq) <> 'integer'"
        "   or seq > (select coalesce(max(musterino), 0) from musterikart) + " + QByteArray::number(sayac_payi) + "))";
    const QList<qint64> c = sayilar(db, sayac_sql.constData());
    if (c.size() != 3)
        return okunamadi();
    if (c[0] > 0)
        return yaz(QStringLiteral("'son_musterino' tablosundaki müşteri sayacı geçersiz."));
    for (int i = 1; i < 3; ++i)
        if (c[i] > 0)
            return yaz(QStringLiteral("'%1' tablosunun kayıt sayacı en büyük kayıt numarasının çok üstünde; bu "
                                      "hâliyle yeni kayıt eklenemez.")
                           .arg(i == 1 ? QStringLiteral("hareketler") : QStringLiteral("musterikart")));
    return true;
}
