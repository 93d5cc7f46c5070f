#include "platform/dosya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {
QString g_kok;
}

void surucu_koku_ayarla(const QString& kok) { g_kok = kok; }

QString surucu_koku(const QString& yol)
{
    if (!g_kok.isEmpty())
        return g_kok;
    QStorageInfo bilgi(yol);
    QString kok = bilgi.isValid() ? bilgi.rootPath() : QStringLiteral("/");
    if (kok == QLatin1String("/") || kok.isEmpty())
        kok = QDir::homePath();
    while (kok.size() > 1 && kok.endsWith(u'/'))
        kok.chop(1);
    return kok;
}

namespace {
bool hata_yaz(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
    return false;
}

// A temporary name in the folder of `hedef`, created empty and closed.
QString gecici_ad(const QString& hedef)
{
    QTemporaryFile t(QFileInfo(hedef).absolutePath() + QStringLiteral("/.tarsolin-XXXXXX.tmp"));
    t.setAutoRemove(false);
    if (!t.open())
        return {};
    return t.fileName();
}
} // namespace

bool veritabani_yedekle(const QString& kaynak_vt, const QString& hedef, QString* hata)
{
    if (!QFileInfo(kaynak_vt).isFile())
        return hata_yaz(hata, QStringLiteral("Kaynak dosya bulunamadı."));
    if (QFileInfo::exists(hedef))
        return hata_yaz(hata, QStringLiteral("Hedef dosya zaten var."));
    const QString gecici = gecici_ad(hedef);
    if (gecici.isEmpty())
        return hata_yaz(hata, QStringLiteral("Hedef klasöre yazılamıyor."));

    sqlite3* kaynak = nullptr;
    sqlite3* hedef_db = nullptr;
    bool tamam = false;
    QString mesaj;
    if (sqlite3_open_v2(QFile::encodeName(kaynak_vt).constData(), &kaynak, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        mesaj = QString::fromUtf8(sqlite3_errmsg(kaynak));
    } else if (sqlite3_open_v2(QFile::encodeName(gecici).constData(), &hedef_db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        mesaj = QString::fromUtf8(sqlite3_errmsg(hedef_db));
    } else {
        sqlite3_busy_timeout(kaynak, 5000);
        sqlite3_backup* b = sqlite3_backup_init(hedef_db, "main", kaynak, "main");
        if (!b) {
            mesaj = QString::fromUtf8(sqlite3_errmsg(hedef_db));
        } else {
            int rc;
            do {
                rc = sqlite3_backup_step(b, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE && sqlite3_errcode(hedef_db) == SQLITE_OK) {
                // A backup is a whole database in its one file.
                sqlite3_exec(hedef_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
                tamam = true;
            } else {
                mesaj = QString::fromUtf8(sqlite3_errstr(rc));
            }
        }
    }
    sqlite3_close(hedef_db);
    sqlite3_close(kaynak);
    if (tamam) {
        // link() refuses an existing name atomically: never overwrite.
        if (::link(QFile::encodeName(gecici).constData(), QFile::encodeName(hedef).constData()) != 0) {
            mesaj = QString::fromLocal8Bit(std::strerror(errno));
            tamam = false;
        }
    }
    QFile::remove(gecici);
    if (!tamam)
        return hata_yaz(hata, mesaj);
    return true;
}

bool dosya_degistir(const QString& kaynak, const QString& hedef, QString* hata)
{
    QFile giris(kaynak);
    if (!giris.open(QIODevice::ReadOnly))
        return hata_yaz(hata, giris.errorString());
    const QString gecici = gecici_ad(hedef);
    if (gecici.isEmpty())
        return hata_yaz(hata, QStringLiteral("Hedef klasöre yazılamıyor."));
    QFile cikis(gecici);
    bool tamam = cikis.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (tamam && !giris.atEnd()) {
        const QByteArray parca = giris.read(1 << 20);
        if (parca.isEmpty() && giris.error() != QFileDevice::NoError)
            tamam = false;
        else if (cikis.write(parca) != parca.size())
            tamam = false;
    }
    if (tamam)
        tamam = cikis.flush() && ::fsync(cikis.handle()) == 0;
    const QString mesaj = !tamam ? (cikis.error() != QFileDevice::NoError ? cikis.errorString() : giris.errorString())
                                 : QString();
    cikis.close();
    if (tamam && ::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(hedef).constData()) != 0) {
        QFile::remove(gecici);
        return hata_yaz(hata, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!tamam) {
        QFile::remove(gecici);
        return hata_yaz(hata, mesaj);
    }
    return true;
}
