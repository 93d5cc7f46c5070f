#include "common/veritabani.h"

#include "common/ayarlar.h"
#include "common/satir_okuyucu.h"
#include "common/turkce_siralama.h"
#include "common/vt_semasi.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* baglanti_adi = "tarsolin";
indeks_ilerlemesi g_indeks_ilerlemesi;
// Why the open book is read-only by the program's decision (a damaged book).
QString g_salt_okunur_nedeni;

// The table of the open book whose row numbers have reached the largest
// number there is: every new row of it is refused, with the same code as a
// full disk. Empty when none has.
QString sayaci_dolan_tablo(sqlite3* db)
{
    if (!db)
        return {};
    sqlite3_stmt* s = nullptr;
    QString ad;
    if (sqlite3_prepare_v2(db,
                           "select name from main.sqlite_sequence where seq >= 9223372036854775807"
                           " union all select 'hareketler' where (select max(hareketno) from main.hareketler)"
                           "   = 9223372036854775807"
                           " union all select 'musterikart' where (select max(musterino) from main.musterikart)"
                           "   = 9223372036854775807",
                           -1, &s, nullptr)
            == SQLITE_OK
        && sqlite3_step(s) == SQLITE_ROW)
        ad = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return ad;
}

// The engine's error in Turkish; a write refused on a book that the program
// keeps read-only says why, and so does a row counter at its end.
QString turkce_hata(int kod, const QString& motor_metni)
{
    if (((kod & 0xff) == SQLITE_READONLY || (kod & 0xff) == SQLITE_AUTH) && !g_salt_okunur_nedeni.isEmpty())
        return QStringLiteral("Değişiklik kaydedilemedi: veritabanı salt okunur açık.\n\n") + g_salt_okunur_nedeni;
    if ((kod & 0xff) == SQLITE_FULL) {
        const QString tablo = sayaci_dolan_tablo(vt_tutamaci());
        if (!tablo.isEmpty())
            return QStringLiteral("Kayıt eklenemedi: '%1' tablosunun kayıt numaraları sonuna ulaşmış, bu tabloya yeni "
                                  "kayıt eklenemez. Diskte yer sorunu yok; veritabanı dışarıdan değiştirilmiş olabilir. "
                                  "En yeni sağlam yedeği geri yükleyin.\n(Ayrıntı: %2)")
                .arg(tablo, motor_metni);
    }
    return motor_hatasi_metni(kod, motor_metni);
}
QString turkce_hata(sqlite3* db)
{
    return turkce_hata(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

int hata_kodu(const QSqlError& e) { return e.nativeErrorCode().toInt(); }

QString hata_metni(const QSqlError& e)
{
    QString s = e.databaseText();
    if (s.isEmpty())
        s = e.text();
    return turkce_hata(hata_kodu(e), s);
}

sqlite3* tutamac(const QSqlDatabase& db)
{
    if (!db.isOpen())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// The first column of every row of a statement; nullopt when the statement
// did not run to its end (its error is then the connection's last one), so
// that a failure to run is never read as an answer.
std::optional<QStringList> satirlar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    QStringList l;
    int kod = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    while (kod == SQLITE_OK && (kod = sqlite3_step(s)) == SQLITE_ROW) {
        l << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        kod = SQLITE_OK;
    }
    sqlite3_finalize(s);
    if (kod != SQLITE_DONE)
        return std::nullopt;
    return l;
}

// A pragma's one value as text (empty when it gives none); nullopt when it
// did not run.
std::optional<QString> pragma(sqlite3* db, const char* sql)
{
    const auto l = satirlar(db, sql);
    return l ? std::optional<QString>(l->value(0)) : std::nullopt;
}

// Sets a pragma and reads it back: a setting the engine did not take is an
// error, never a silent default.
std::optional<QString> pragma_ayarla(sqlite3* db, const char* ayar, const char* okuma, const QString& beklenen)
{
    if (sqlite3_exec(db, ayar, nullptr, nullptr, nullptr) != SQLITE_OK)
        return QStringLiteral("Veritabanı bağlantısı ayarlanamadı (%1). ").arg(QLatin1String(ayar)) + motor_hatasi_metni(db);
    const auto okunan = pragma(db, okuma);
    if (!okunan)
        return QStringLiteral("Veritabanı bağlantısı ayarlanamadı (%1). ").arg(QLatin1String(okuma))
            + motor_hatasi_metni(db);
    if (okunan->compare(beklenen, Qt::CaseInsensitive) != 0)
        return QStringLiteral("Veritabanı bağlantısı ayarlanamadı: %1 istendi, motor '%2' bildirdi.")
            .arg(QLatin1String(ayar), *okunan);
    return std::nullopt;
}

// The schema of the open book against the program's own; indexes that an
// earlier build did not make are created now. A book that cannot be written,
// or that the program keeps read-only, goes on without them.
std::optional<QString> semayi_denetle(sqlite3* db, bool yazilabilir)
{
    QString hata;
    const auto fark = sema_karsilastir(db, &hata);
    if (!fark)
        return hata;
    if (!fark->uygun())
        return sema_sorunlari_metni(*fark);
    if (!yazilabilir)
        return std::nullopt;
    int kod = SQLITE_OK;
    if (!indeksleri_tamamla(db, *fark, &hata, &kod, g_indeks_ilerlemesi) && (kod & 0xff) != SQLITE_READONLY)
        return QStringLiteral("Veritabanının dizinleri oluşturulamadı. ") + motor_hatasi_metni(kod, hata);
    return std::nullopt;
}

// The first 100 bytes of a database file: through the connection's own file
// when the program has that file open (a second descriptor closed here would
// drop the connection's locks on it), otherwise from the file.
bool baslik_oku(const QString& yol, unsigned char* b)
{
    if (sqlite3* db = vt_tutamaci()) {
        const char* ad = sqlite3_db_filename(db, "main");
        sqlite3_file* f = nullptr;
        if (ad && QFileInfo(QFile::decodeName(ad)) == QFileInfo(yol)
            && sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) == SQLITE_OK && f && f->pMethods)
            return f->pMethods->xRead(f, b, 100, 0) == SQLITE_OK;
    }
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) && f.read(reinterpret_cast<char*>(b), 100) == 100;
}

quint32 be32(const unsigned char* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

// The file change counter of the header, which every transaction that
// reaches the file moves on.
std::optional<quint32> degisim_sayaci(sqlite3* db)
{
    sqlite3_file* f = nullptr;
    unsigned char b[4];
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods
        || f->pMethods->xRead(f, b, 4, 24) != SQLITE_OK)
        return std::nullopt;
    return be32(b);
}


// Opens a file that must not be written, checks that it holds the program's
// schema and, with `butunluk`, that its pages are sound. The file is read as
// it lies (immutable): nothing beside it is read, nothing is locked or
// written; what lies beside it that the file would need is said first.
bool dosyayi_denetle(const QString& yol, bool butunluk, QString* hata)
{
    const auto hata_yaz = [hata](const QString& m) {
        if (hata)
            *hata = m;
        return false;
    };
    if (!QFileInfo(yol).isFile())
        return hata_yaz(QStringLiteral("Dosya bulunamadı."));
    if (auto engel = yan_dosya_engeli(yol))
        return hata_yaz(*engel);
    sqlite3* db = nullptr;
    bool sonuc = false;
    const QByteArray adres = QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath()).toEncoded() + "?immutable=1";
    if (sqlite3_open_v2(adres.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        hata_yaz(motor_hatasi_metni(db));
    } else {
        QString m;
        if (!program_semasi_uygun(db, &m)) {
            hata_yaz(m);
        } else if (!butunluk) {
            sonuc = true;
        } else {
            // Findings come only from a check that ran to its end, or that
            // damage stopped; any other failure is no finding.
            auto bulunan = satirlar(db, "PRAGMA quick_check(3)");
            const int kod = sqlite3_errcode(db) & 0xff;
            if (!bulunan && (kod == SQLITE_CORRUPT || kod == SQLITE_NOTADB))
                bulunan = QStringList{QString::fromUtf8(sqlite3_errmsg(db))};
            if (!bulunan)
                hata_yaz(QStringLiteral("Veritabanı dosyası denetlenemedi. ") + motor_hatasi_metni(db));
            else if (const int okuma = denetim_okuyamadi(*bulunan))
                hata_yaz(QStringLiteral("Veritabanı dosyası denetlenemedi. ")
                         + motor_hatasi_metni(okuma, bulunan->join(QStringLiteral("; "))));
            else if (*bulunan == QStringList{QStringLiteral("ok")})
                sonuc = true;
            else
                hata_yaz(QStringLiteral("Veritabanı dosyası bozuk.\n(Ayrıntı: %1)")
                             .arg(bulunan->join(QStringLiteral("; "))));
        }
    }
    sqlite3_close(db);
    return sonuc;
}

// What beside the book the opening does not read: the start-up looks at it
// first (kitap_yanlarini_duzenle).
std::optional<QString> acilis_engeli(const QString& yol)
{
    const QString ad = QFileInfo(yol).fileName();
    const QString sonra = QStringLiteral(" Programı kapatıp yeniden başlatın: açılışta bu dosyaya bakılır.");
    if (sicak_gunluk_var_mi(yol))
        return QStringLiteral("Veritabanının yanında yarım kalmış bir işlemin günlüğü (%1-journal) var; program onu "
                              "denetlemeden uygulamaz.")
                   .arg(ad)
            + sonra;
    const int kip = dosya_gunluk_kipi(yol);
    if (kip == 2)
        return QStringLiteral("Veritabanı başka bir programla WAL kipine alınmış; program onu bu kipte açmaz.") + sonra;
    for (const char* ek : {"-wal", "-shm"})
        if (kip == 1 && QFileInfo::exists(yol + QLatin1String(ek)))
            return QStringLiteral("Veritabanının yanında ona ait olmayan %1%2 dosyası var; program bu dosyayı okumaz.")
                       .arg(ad, QLatin1String(ek))
                + sonra;
    return std::nullopt;
}

// A book kept read-only: every change of the book's file is refused, and
// the balance reports' scratch table is one of the connection's own in
// memory (it shadows the book's), so that those reports still run.
int salt_okunur_yetkisi(void*, int islem, const char*, const char* deger, const char* vt_adi, const char*)
{
    switch (islem) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return vt_adi && qstrcmp(vt_adi, "temp") == 0 ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_READ:
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        // Pragmas that only read: a value given would set one.
        return deger ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

std::optional<QString> salt_okunur_ac(sqlite3* db)
{
    const QString sql = pragma(db, "select sql from main.sqlite_master where name = 'hesapdurumlari'").value_or(QString());
    if (!sql.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)
        || sqlite3_exec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1").arg(sql.mid(13)).toUtf8().constData(),
                        nullptr, nullptr, nullptr)
            != SQLITE_OK)
        return QStringLiteral("Veritabanı salt okunur açılamadı. ") + motor_hatasi_metni(db);
    sqlite3_set_authorizer(db, salt_okunur_yetkisi, nullptr);
    return std::nullopt;
}

// The file that holds the record about the book.
QString kayit_dosyasi() { return QFileInfo(veritabani_yolu()).absolutePath() + QStringLiteral("/.Tarsolin.bozuk"); }

// The identity of the book file: the record is about this file as it is.
QString kitap_kimligi()
{
    const QString yol = veritabani_yolu();
    struct stat b {};
    unsigned char baslik[100];
    if (::stat(QFile::encodeName(yol).constData(), &b) != 0 || !baslik_oku(yol, baslik))
        return {};
    return QStringLiteral("%1:%2:%3:%4").arg(b.st_dev).arg(b.st_ino).arg(b.st_size).arg(be32(baslik + 24));
}
} // namespace

veritabani_hatasi::veritabani_hatasi(const QSqlError& hata) : veritabani_hatasi(hata_metni(hata), hata_kodu(hata)) {}

const QStringList& program_tablolari()
{
    static const QStringList t = {QStringLiteral("sifreleme"), QStringLiteral("firmabilgileri"),
                                  QStringLiteral("musterikart"), QStringLiteral("son_musterino"),
                                  QStringLiteral("hareketler"), QStringLiteral("hesapdurumlari")};
    return t;
}

std::optional<QString> veritabani_ac()
{
    veritabani_kapat();
    g_salt_okunur_nedeni.clear();
    const QString yol = veritabani_yolu();
    if (!QFileInfo(yol).isFile())
        return QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(yol);
    if (auto engel = acilis_engeli(yol))
        return engel;
    const auto kayit = bozukluk_kaydi_oku();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(baglanti_adi));
    db.setDatabaseName(yol);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return hata_metni(db.lastError());
    sqlite3* h = tutamac(db);
    // Errors carry their exact cause (a read-only folder, a journal that
    // cannot be rolled back) for the Turkish explanation.
    sqlite3_extended_result_codes(h, 1);
    if (auto hata = semayi_denetle(h, !kayit))
        return hata;
    // The whole database stays in its one file: rollback journal, never WAL.
    // EXTRA syncs the folder too once the journal is gone, so a save that was
    // confirmed survives a power cut.
    if (auto hata = pragma_ayarla(h, "PRAGMA journal_mode=DELETE", "PRAGMA journal_mode", QStringLiteral("delete")))
        return hata;
    if (auto hata = pragma_ayarla(h, "PRAGMA synchronous=EXTRA", "PRAGMA synchronous", QStringLiteral("3")))
        return hata;
    if (auto hata = pragma_ayarla(h, "PRAGMA cache_size=-65536", "PRAGMA cache_size", QStringLiteral("-65536")))
        return hata;
    // A book found damaged is kept from every write until it is replaced or
    // repaired.
    if (kayit) {
        if (auto hata = salt_okunur_ac(h))
            return hata;
        g_salt_okunur_nedeni = bozukluk_metni(*kayit);
    }
    // Text sorts without an index of their own compare in Turkish order.
    if (!turkce_siralama_kaydet(h))
        return QStringLiteral("Türkçe sıralama veritabanı bağlantısına eklenemedi.");
    return std::nullopt;
}

void indeks_ilerlemesi_ayarla(std::function<void(int yapilan, int toplam)> f) { g_indeks_ilerlemesi = std::move(f); }

void veritabani_kapat()
{
    if (QSqlDatabase::contains(QLatin1String(baglanti_adi))) {
        {
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(baglanti_adi), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(baglanti_adi));
    }
}

QSqlDatabase vt() { return QSqlDatabase::database(QLatin1String(baglanti_adi), false); }

sqlite3* vt_tutamaci() { return tutamac(vt()); }

std::optional<QString> veritabani_yazilamiyor()
{
    sqlite3* db = vt_tutamaci();
    if (!db)
        return motor_hatasi_metni(SQLITE_CANTOPEN, QString());
    if (!g_salt_okunur_nedeni.isEmpty())
        return g_salt_okunur_nedeni;
    // A save's own beginning takes the write lock and creates the journal
    // beside the file; the rollback leaves the file as it was.
    QString metin;
    if (const int kod = kanitli_islem_baslat(db, &metin); kod != SQLITE_OK)
        return turkce_hata(kod, metin);
    if (sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        return turkce_hata(db);
    return std::nullopt;
}

bool program_veritabani_mi(const QString& yol, QString* hata) { return dosyayi_denetle(yol, true, hata); }

bool program_semasi_mi(const QString& yol, QString* hata) { return dosyayi_denetle(yol, false, hata); }

// ------------------------------------------------------------ the files beside a book

int dosya_gunluk_kipi(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.read(20);
    if (b.size() < 20 || !b.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return 0;
    // The write and read versions: 1 and 1 for the rollback journal, 2 and 2 for WAL.
    return b[18] == 2 || b[19] == 2 ? 2 : 1;
}

bool gunluk_basligi_var(const QString& gunluk)
{
    static const unsigned char imza[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    QFile f(gunluk);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bas = f.read(8);
    return bas.size() == 8 && std::equal(bas.cbegin(), bas.cend(), reinterpret_cast<const char*>(imza));
}

bool sicak_gunluk_var_mi(const QString& yol)
{
    const QString gunluk = yol + QStringLiteral("-journal");
    if (QFileInfo(gunluk).size() <= 0 || QFileInfo(yol).size() <= 0)
        return false;
    {
        QFile f(gunluk);
        char ilk = 0;
        if (f.open(QIODevice::ReadOnly) && (!f.getChar(&ilk) || ilk == 0))
            return false;
    }
    // A process in the middle of a write holds the database's reserved lock:
    // its journal is not hot.
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct flock k {};
    k.l_type = F_WRLCK;
    k.l_whence = SEEK_SET;
    k.l_start = 0x40000001; // the engine's reserved byte
    k.l_len = 1;
    const bool yaziyor = ::fcntl(fd, F_GETLK, &k) == 0 && k.l_type != F_UNLCK;
    ::close(fd);
    return !yaziyor;
}

std::optional<QString> yan_dosya_engeli(const QString& yol)
{
    const QString ad = QFileInfo(yol).fileName();
    if (sicak_gunluk_var_mi(yol))
        return QStringLiteral("Dosyanın yanında yarım kalmış bir değişikliğin günlüğü var (%1-journal): dosyayı açan "
                              "bir program değişiklik yaparken kapanmış, dosya bu hâliyle tutarlı değil. Dosyayı o "
                              "programla bir kez açıp kapatın ya da başka bir dosya seçin.")
            .arg(ad);
    if (dosya_gunluk_kipi(yol) == 2 && QFileInfo(yol + QStringLiteral("-wal")).size() > 0)
        return QStringLiteral("Dosya WAL kipinde ve yanındaki %1-wal dosyasında ona henüz yazılmamış değişiklikler "
                              "var. Dosyayı kaydeden programla kapatıp yeniden deneyin ya da başka bir dosya seçin.")
            .arg(ad);
    return std::nullopt;
}

// ------------------------------------------------------------ a damaged book

std::optional<bozukluk_kaydi> bozukluk_kaydi_oku()
{
    const QString dosya = kayit_dosyasi();
    if (!QFileInfo::exists(dosya))
        return std::nullopt;
    const QSettings s(dosya, QSettings::IniFormat);
    const QString kimlik = kitap_kimligi();
    if (kimlik.isEmpty() || s.value(QStringLiteral("kimlik")).toString() != kimlik) {
        QFile::remove(dosya);
        return std::nullopt;
    }
    bozukluk_kaydi k;
    const QString tur = s.value(QStringLiteral("tur")).toString();
    k.t = tur == QLatin1String("dizin")     ? bozukluk_kaydi::tur::dizin
        : tur == QLatin1String("celiski") ? bozukluk_kaydi::tur::celiski
                                          : bozukluk_kaydi::tur::diger;
    k.satirlar = s.value(QStringLiteral("satirlar")).toString();
    k.dosya = s.value(QStringLiteral("dosya")).toString();
    k.ayrinti = s.value(QStringLiteral("ayrinti")).toString();
    k.yedek = s.value(QStringLiteral("yedek")).toString();
    k.onarildi = s.value(QStringLiteral("onarildi")).toBool();
    return k;
}

bool bozukluk_kaydi_yaz(const bozukluk_kaydi& k, QString* hata)
{
    const QString kimlik = kitap_kimligi();
    if (kimlik.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("veritabanı dosyası okunamadı");
        return false;
    }
    QSettings s(kayit_dosyasi(), QSettings::IniFormat);
    s.clear();
    s.setValue(QStringLiteral("kimlik"), kimlik);
    s.setValue(QStringLiteral("tur"), k.t == bozukluk_kaydi::tur::dizin     ? QStringLiteral("dizin")
                                      : k.t == bozukluk_kaydi::tur::celiski ? QStringLiteral("celiski")
                                                                            : QStringLiteral("diger"));
    s.setValue(QStringLiteral("satirlar"), k.satirlar);
    s.setValue(QStringLiteral("dosya"), k.dosya);
    s.setValue(QStringLiteral("ayrinti"), k.ayrinti);
    s.setValue(QStringLiteral("yedek"), k.yedek);
    s.setValue(QStringLiteral("onarildi"), k.onarildi);
    s.sync();
    if (s.status() == QSettings::NoError && QFileInfo::exists(kayit_dosyasi()))
        return true;
    if (hata)
        *hata = QStringLiteral("%1 yazılamadı").arg(kayit_dosyasi());
    return false;
}

void bozukluk_kaydi_sil() { QFile::remove(kayit_dosyasi()); }

namespace {
QString yedek_metni(const bozukluk_kaydi& k)
{
    return k.yedek.isEmpty() ? QStringLiteral("Sağlam bir otomatik yedek bulunamadı; elinizdeki en yeni yedeği geri yükleyin.")
                             : QStringLiteral("En yeni sağlam otomatik yedek: %1").arg(k.yedek);
}
} // namespace

QString celiski_metni(const bozukluk_kaydi& k, const QString& secenekler)
{
    return QStringLiteral("Veritabanının dizinleri ile tabloları bazı kayıtlarda birbirini tutmuyor; hangi değerin doğru "
                          "olduğu bilinemez:\n")
        + k.satirlar + u'\n'
        + (k.dosya.isEmpty() ? QString() : QStringLiteral("Kayıtların tam listesi: %1\n").arg(k.dosya)) + secenekler
        + yedek_metni(k);
}

QString bozukluk_metni(const bozukluk_kaydi& k, bool bulunanla)
{
    const QString bulunan = k.ayrinti.isEmpty() || !bulunanla ? QString() : QStringLiteral("\n(Denetimin bulduğu: %1)").arg(k.ayrinti);
    if (k.t == bozukluk_kaydi::tur::dizin)
        return QStringLiteral("Veritabanının dizinlerinde ya da boş sayfalarında bozulma bulundu; tabloları sağlam "
                              "okunuyor. Veritabanı, program yeniden açıldığında tablolarından yeniden kurulacak ve "
                              "bozuk dosya Kurtarma klasöründe saklanacak; denetimin adını verdiği kayıtları (varsa) "
                              "sonra gözden geçirin. O zamana kadar kayıtlar görüntülenebilir ve yazdırılabilir, ancak "
                              "değişiklik kaydedilemez: lütfen programı kapatıp yeniden açın.")
            + bulunan;
    // Neither side is taken for true: the rows are named, and the user
    // chooses at the next start.
    if (k.t == bozukluk_kaydi::tur::celiski)
        return celiski_metni(k, QStringLiteral("Veritabanı salt okunur açılıyor: kayıtlar görüntülenebilir ve "
                                               "yazdırılabilir, ancak değişiklik kaydedilemez. Program yeniden "
                                               "açıldığında, veritabanını tablolarındaki değerlerle yeniden kurmak ile "
                                               "en yeni sağlam yedeği Ayarlar > Yedekleme > \"Yedekten Geri Yükle\" "
                                               "(Pirvaska) ile geri yüklemek arasında seçim yapabilirsiniz.\n"))
            + bulunan;
    return QStringLiteral("Veritabanı dosyası bozuk; bu yüzden salt okunur açılıyor. Kayıtlar görüntülenebilir ve "
                          "yazdırılabilir, ancak hiçbir değişiklik kaydedilemez. Verilerinizi kurtarmak için Ayarlar > "
                          "Yedekleme > \"Yedekten Geri Yükle\" (Pirvaska) ile en yeni sağlam yedeği geri yükleyin.\n")
        + yedek_metni(k) + bulunan;
}

QString denetim_ayrintisi(const QString& mesaj)
{
    const qsizetype i = mesaj.indexOf(QStringLiteral("(Ayrıntı: "));
    return i < 0 ? mesaj : mesaj.mid(i + 10).chopped(mesaj.endsWith(u')') ? 1 : 0);
}

int denetim_okuyamadi(const QStringList& bulunan)
{
    static const QRegularExpression okunamayan(QStringLiteral("unable to get the page\\. error code=(\\d+)"));
    for (const QString& b : bulunan)
        for (auto it = okunamayan.globalMatch(b); it.hasNext();) {
            const int kod = it.next().captured(1).toInt();
            if ((kod & 0xff) != SQLITE_CORRUPT && (kod & 0xff) != SQLITE_NOTADB)
                return kod;
        }
    return 0;
}

namespace {
QString denetim_isareti(const QString& yol) { return QFileInfo(yol).absolutePath() + QStringLiteral("/.Tarsolin.denetlenecek"); }
} // namespace

bool tam_denetim_iste(const QString& yol, QString* hata)
{
    QFile f(denetim_isareti(yol));
    if (f.open(QIODevice::WriteOnly)) {
        f.close();
        if (f.error() == QFileDevice::NoError)
            return true;
    }
    if (hata)
        *hata = QStringLiteral("%1 yazılamadı: %2").arg(f.fileName(), f.errorString());
    return false;
}

bool tam_denetim_istendi() { return QFileInfo::exists(denetim_isareti(veritabani_yolu())); }

void tam_denetim_yapildi() { QFile::remove(denetim_isareti(veritabani_yolu())); }

void salt_okunur_yap(const QString& neden)
{
    g_salt_okunur_nedeni = neden;
    if (sqlite3* db = vt_tutamaci())
        salt_okunur_ac(db);
}

// ------------------------------------------------------------ statements

QSqlQuery sorgu_calistir(const QString& sql, const QVariantList& degerler)
{
    QSqlQuery q(vt());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw veritabani_hatasi(q.lastError());
    for (const QVariant& d : degerler)
        q.addBindValue(d);
    if (!q.exec())
        throw veritabani_hatasi(q.lastError());
    return q;
}

QVariant tek_deger(const QString& sql, const QVariantList& degerler)
{
    satir_okuyucu o(sql, degerler);
    if (!o.denetli_sonraki())
        return {};
    // A row whose value is NULL is not "no row": a null but valid value.
    return o.bos_mu(0) ? QVariant(QMetaType::fromType<QString>()) : o.deger(0);
}

void tek_satiri_yaz(const QString& tablo, const QStringList& alanlar, const QVariantList& degerler)
{
    // A text without a value goes in as the empty text: the driver would
    // bind it as NULL, which these columns refuse.
    QVariantList baglanan = degerler;
    for (QVariant& d : baglanan)
        if (d.typeId() == QMetaType::QString && d.toString().isNull())
            d = QStringLiteral("");
    vt_islemi islem;
    const QVariant satir = tek_deger(QStringLiteral("select rowid from %1 limit 1").arg(tablo));
    if (satir.isValid()) {
        QStringList atamalar;
        for (const QString& ad : alanlar)
            atamalar << ad + QStringLiteral(" = ?");
        sorgu_calistir(QStringLiteral("update %1 set %2 where rowid = ?").arg(tablo, atamalar.join(QStringLiteral(", "))),
                       baglanan + QVariantList{satir});
    } else {
        const QStringList yerler(alanlar.size(), QStringLiteral("?"));
        sorgu_calistir(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(tablo, alanlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                       baglanan);
    }
    islem.tamamla();
}

// ------------------------------------------------------------ transactions

int kanitli_islem_baslat(sqlite3* db, QString* motor_metni)
{
    // The write lock first: a busy book is waited for here, and the value
    // read below is the one the transaction writes over.
    int kod = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (kod == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        qint64 surum = 0;
        kod = sqlite3_prepare_v2(db, "PRAGMA main.user_version", -1, &s, nullptr);
        if (kod == SQLITE_OK && (kod = sqlite3_step(s)) == SQLITE_ROW) {
            surum = sqlite3_column_int64(s, 0);
            kod = sqlite3_step(s);
        }
        sqlite3_finalize(s);
        if (kod == SQLITE_DONE) {
            const QByteArray yaz = "PRAGMA main.user_version = " + QByteArray::number(surum);
            kod = sqlite3_exec(db, yaz.constData(), nullptr, nullptr, nullptr);
        }
    }
    if (kod == SQLITE_OK)
        return SQLITE_OK;
    kod = sqlite3_extended_errcode(db);
    if (motor_metni)
        *motor_metni = QString::fromUtf8(sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return kod;
}

vt_islemi::vt_islemi()
{
    sqlite3* db = vt_tutamaci();
    if (!db)
        throw veritabani_hatasi(motor_hatasi_metni(SQLITE_CANTOPEN, QStringLiteral("no database connection")),
                                SQLITE_CANTOPEN);
    sayac_ = degisim_sayaci(db);
    QString metin;
    const int kod = kanitli_islem_baslat(db, &metin);
    if (kod != SQLITE_OK) {
        // Nothing of a book that cannot be written reaches it, so nothing
        // needs a journal: the transaction is the connection's own (the
        // balance reports' scratch table of a book kept read-only), and a
        // write into the book is refused with the reason.
        const int ana = kod & 0xff;
        if ((ana != SQLITE_READONLY && ana != SQLITE_AUTH)
            || sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw veritabani_hatasi(turkce_hata(kod, metin), kod);
    }
    acik_ = true;
}

vt_islemi::~vt_islemi()
{
    sqlite3* db = vt_tutamaci();
    if (acik_ && db && !sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void vt_islemi::tamamla()
{
    sqlite3* db = vt_tutamaci();
    if (!db)
        throw veritabani_hatasi(motor_hatasi_metni(SQLITE_CANTOPEN, QStringLiteral("no database connection")),
                                SQLITE_CANTOPEN);
    acik_ = false;
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    const int kod = sqlite3_extended_errcode(db);
    const veritabani_hatasi hata(turkce_hata(db), kod);
    // Still open (the file was busy): nothing reached the file.
    if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw hata;
    }
    // The transaction has ended, stored or rolled back. It is stored when
    // the file's change counter has moved on and no journal waits beside the
    // file to undo it.
    const char* ad = sqlite3_db_filename(db, "main");
    const auto simdi = degisim_sayaci(db);
    const bool saklandi = sayac_ && simdi && *simdi != *sayac_ && ad
        && !gunluk_basligi_var(QFile::decodeName(ad) + QStringLiteral("-journal"));
    if (!saklandi)
        throw hata;
}
