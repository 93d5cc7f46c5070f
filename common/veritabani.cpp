#include "common/veritabani.h"

#include "common/ayarlar.h"
#include "common/satir_okuyucu.h"
#include "common/turkce_siralama.h"
#include "common/vt_semasi.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QFile>
#include <sqlite3.h>

namespace {
const char* baglanti_adi = "tarsolin";
indeks_ilerlemesi g_indeks_ilerlemesi;

int hata_kodu(const QSqlError& e) { return e.nativeErrorCode().toInt(); }

QString hata_metni(const QSqlError& e)
{
    QString s = e.databaseText();
    if (s.isEmpty())
        s = e.text();
    return motor_hatasi_metni(hata_kodu(e), s);
}

// The connection's last error in Turkish.

sqlite3* tutamac(const QSqlDatabase& db)
{
    if (!db.isOpen())
        return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// The schema of the open book against the program's own; indexes that an
// earlier build did not make are created now. A book that cannot be written
// keeps working for reading without them.
std::optional<QString> semayi_denetle(sqlite3* db)
{
    QString hata;
    const auto fark = sema_karsilastir(db, &hata);
    if (!fark)
        return hata;
    if (!fark->uygun())
        return sema_sorunlari_metni(*fark);
    int kod = SQLITE_OK;
    if (!indeksleri_tamamla(db, *fark, &hata, &kod, g_indeks_ilerlemesi) && (kod & 0xff) != SQLITE_READONLY)
        return QStringLiteral("Veritabanının dizinleri oluşturulamadı. ") + motor_hatasi_metni(kod, hata);
    return std::nullopt;
}

// Opens a file that must not be written, checks that it holds the program's
// schema and, with `butunluk`, that its pages are sound.
bool dosyayi_denetle(const QString& yol, bool butunluk, QString* hata)
{
    const auto hata_yaz = [hata](const QString& m) {
        if (hata)
            *hata = m;
        return false;
    };
    if (!QFileInfo(yol).isFile())
        return hata_yaz(QStringLiteral("Dosya bulunamadı."));
    sqlite3* db = nullptr;
    bool sonuc = false;
    if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        hata_yaz(motor_hatasi_metni(db));
    } else {
        QString m;
        if (!program_semasi_uygun(db, &m)) {
            hata_yaz(m);
        } else if (!butunluk) {
            sonuc = true;
        } else {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK
                && sqlite3_step(s) == SQLITE_ROW
                && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") == 0)
                sonuc = true;
            else
                hata_yaz(QStringLiteral("Veritabanı dosyası bozuk."));
            sqlite3_finalize(s);
        }
    }
    sqlite3_close(db);
    return sonuc;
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
    const QString yol = veritabani_yolu();
    if (!QFileInfo(yol).isFile())
        return QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(yol);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(baglanti_adi));
    db.setDatabaseName(yol);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return hata_metni(db.lastError());
    // Errors carry their exact cause (a read-only folder, a journal that
    // cannot be rolled back) for the Turkish explanation.
    sqlite3_extended_result_codes(tutamac(db), 1);
    if (auto hata = semayi_denetle(tutamac(db)))
        return hata;
    QSqlQuery q(db);
    // The whole database stays in its one file: rollback journal, never WAL.
    q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    // Text sorts without an index of their own compare in Turkish order.
    if (!turkce_siralama_kaydet(vt_tutamaci()))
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
    // Writing the header's user version (with the value it has) makes the
    // engine take the write lock and create the journal beside the file, as
    // every save does; the rollback leaves the file as it was.
    sqlite3_stmt* s = nullptr;
    int surum = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        surum = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    const QByteArray yaz = "BEGIN IMMEDIATE; PRAGMA user_version = " + QByteArray::number(surum) + ";";
    if (sqlite3_exec(db, yaz.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString neden = motor_hatasi_metni(db);
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return neden;
    }
    if (sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        return motor_hatasi_metni(db);
    return std::nullopt;
}

bool program_veritabani_mi(const QString& yol, QString* hata) { return dosyayi_denetle(yol, true, hata); }

bool program_semasi_mi(const QString& yol, QString* hata) { return dosyayi_denetle(yol, false, hata); }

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

vt_islemi::vt_islemi()
{
    QSqlDatabase db = vt();
    if (!db.transaction())
        throw veritabani_hatasi(db.lastError());
    acik_ = true;
}

vt_islemi::~vt_islemi()
{
    if (acik_)
        vt().rollback();
}

void vt_islemi::tamamla()
{
    QSqlDatabase db = vt();
    if (!db.commit()) {
        const veritabani_hatasi h(db.lastError());
        db.rollback();
        acik_ = false;
        throw h;
    }
    acik_ = false;
}
