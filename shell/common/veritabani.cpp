#include "shell/common/veritabani.h"

#include "shell/common/ayarlar.h"
#include "shell/common/satir_okuyucu.h"
#include "shell/common/turkce_siralama.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QUuid>
#include <sqlite3.h>

namespace {
const char* baglanti_adi = "tarsolin";

QString hata_metni(const QSqlError& e)
{
    // The driver's own text is preferred; Qt's text is the fallback.
    QString s = e.databaseText();
    if (s.isEmpty())
        s = e.text();
    return s;
}

std::optional<QString> tablolari_denetle(QSqlDatabase& db)
{
    for (const QString& tablo : program_tablolari()) {
        QSqlQuery q(db);
        // limit 0 fetches no rows but fails when the table is missing. The first failing table
        // ends the check.
        if (!q.exec(QStringLiteral("select * from %1 limit 0").arg(tablo)))
            return hata_metni(q.lastError());
    }
    return std::nullopt;
}
} // namespace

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
    // Checked first, because the SQLite driver creates a missing file when it opens.
    if (!QFileInfo(yol).isFile())
        return QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(yol);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(baglanti_adi));
    db.setDatabaseName(yol);
    // A locked file is waited on for up to 5000 ms before an error is returned.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return hata_metni(db.lastError());
    if (auto hata = tablolari_denetle(db))
        return hata;
    QSqlQuery q(db);
    // The whole database stays in its one file: rollback journal, never WAL.
    q.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // A negative cache_size is counted in KiB, so -65536 means 64 MiB.
    q.exec(QStringLiteral("PRAGMA cache_size=-65536"));
    // Text sorts without an index of their own compare in Turkish order.
    if (!turkce_siralama_kaydet(vt_tutamaci()))
        return QStringLiteral("Türkçe sıralama veritabanı bağlantısına eklenemedi.");
    return std::nullopt;
}

void veritabani_kapat()
{
    if (QSqlDatabase::contains(QLatin1String(baglanti_adi))) {
        {
            // The scoped copy is destroyed before removeDatabase, since Qt warns when a connection
            // still in use is removed.
            QSqlDatabase db = QSqlDatabase::database(QLatin1String(baglanti_adi), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(baglanti_adi));
    }
}

QSqlDatabase vt() { return QSqlDatabase::database(QLatin1String(baglanti_adi), false); }

sqlite3* vt_tutamaci()
{
    QSqlDatabase db = vt();
    if (!db.isOpen())
        return nullptr;
    const QVariant h = db.driver()->handle();
    // The handle's type name is checked before the cast, so any other driver gives null.
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

bool program_veritabani_mi(const QString& yol, QString* hata)
{
    if (!QFileInfo(yol).isFile()) {
        if (hata)
            *hata = QStringLiteral("Dosya bulunamadı.");
        return false;
    }
    // A unique name, so the check never touches the program's own connection.
    const QString ad = QStringLiteral("denetim_") + QUuid::createUuid().toString(QUuid::Id128);
    bool sonuc = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        db.setDatabaseName(yol);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            if (hata)
                *hata = hata_metni(db.lastError());
        } else {
            auto h = tablolari_denetle(db);
            if (!h) {
                QSqlQuery q(db);
                // quick_check returns a single row "ok" only when it finds no problem; anything
                // else counts as corrupt.
                if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()
                    && q.value(0).toString() == QLatin1String("ok"))
                    sonuc = true;
                else if (hata)
                    *hata = QStringLiteral("Veritabanı dosyası bozuk.");
            } else if (hata) {
                *hata = *h;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(ad);
    return sonuc;
}

QSqlQuery sorgu_calistir(const QString& sql, const QVariantList& degerler)
{
    QSqlQuery q(vt());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw veritabani_hatasi(hata_metni(q.lastError()));
    // Values are bound by position, in list order.
    for (const QVariant& d : degerler)
        q.addBindValue(d);
    if (!q.exec())
        throw veritabani_hatasi(hata_metni(q.lastError()));
    return q;
}

QVariant tek_deger(const QString& sql, const QVariantList& degerler)
{
    satir_okuyucu o(sql, degerler);
    // Without a row the result is an invalid QVariant.
    if (!o.denetli_sonraki())
        return {};
    // A row whose value is NULL is not "no row": a null but valid value.
    return o.bos_mu(0) ? QVariant(QMetaType::fromType<QString>()) : o.deger(0);
}

vt_islemi::vt_islemi()
{
    QSqlDatabase db = vt();
    // A failed begin throws from the constructor, so the destructor never runs and acik_ is never
    // set.
    if (!db.transaction())
        throw veritabani_hatasi(hata_metni(db.lastError()));
    acik_ = true;
}

vt_islemi::~vt_islemi()
{
    // Rolls back any transaction not completed, including while an exception unwinds.
    if (acik_)
        vt().rollback();
}

void vt_islemi::tamamla()
{
    QSqlDatabase db = vt();
    if (!db.commit()) {
        const QString h = hata_metni(db.lastError());
        // After a failed commit the transaction is rolled back and marked closed before the throw,
        // so the destructor does not roll back a second time.
        db.rollback();
        acik_ = false;
        throw veritabani_hatasi(h);
    }
    acik_ = false;
}
