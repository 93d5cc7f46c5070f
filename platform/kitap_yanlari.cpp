#include "platform/kitap_yanlari.h"

#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "platform/dosya.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace {
QByteArray ad(const QString& yol) { return QFile::encodeName(yol); }

quint32 be32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

// The page size a header records (1 stands for 65536).
quint32 sayfa_boyu(const char* baslik)
{
    const quint32 b = quint32(static_cast<unsigned char>(baslik[16])) << 8 | static_cast<unsigned char>(baslik[17]);
    return b == 1 ? 65536 : b;
}

// WAL mode back to the rollback journal: the engine writes what waits in
// the -wal into the book and removes the -wal and -shm.
bool rollback_kipine_dondur(const QString& vt, QString* hata)
{
    sqlite3* db = nullptr;
    QString neden;
    if (sqlite3_open_v2(ad(vt).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=DELETE", -1, &s, nullptr) != SQLITE_OK
            || sqlite3_step(s) != SQLITE_ROW)
            neden = motor_hatasi_metni(db);
        else if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "delete") != 0)
            neden = QStringLiteral("Veritabanı başka bir bağlantı tarafından kullanılıyor.");
        sqlite3_finalize(s);
    } else {
        neden = motor_hatasi_metni(db);
    }
    if (sqlite3_close(db) != SQLITE_OK && neden.isEmpty())
        neden = motor_hatasi_metni(db);
    if (neden.isEmpty() && dosya_gunluk_kipi(vt) != 1)
        neden = QStringLiteral("Veritabanının kipi değiştirilemedi.");
    if (hata)
        *hata = neden;
    return neden.isEmpty();
}

// Replaces `vt` with a copy of `kaynak`: copied beside it, then renamed over it.
bool geri_koy(const QString& kaynak, const QString& vt, QString* hata)
{
    const QString gecici = QFileInfo(vt).absolutePath() + QStringLiteral("/.tarsolin-geri.tmp");
    QFile::remove(gecici);
    if (!dosya_kopyala(kaynak, gecici, hata))
        return false;
    QFile::setPermissions(gecici, QFile::permissions(vt));
    if (::rename(ad(gecici).constData(), ad(vt).constData()) != 0) {
        if (hata)
            *hata = dosya_hatasi_metni(errno);
        QFile::remove(gecici);
        return false;
    }
    klasoru_esitle(QFileInfo(vt).absolutePath());
    return true;
}

QString yedek_cumlesi(const QString& en_yeni_yedek)
{
    if (en_yeni_yedek.isEmpty())
        return QStringLiteral("Sağlam bir otomatik yedek bulunamadı; elinizdeki en yeni yedeği geri yükleyin.");
    return QStringLiteral("En yeni otomatik yedek: %1\nBu dosyayı Data klasörüne Tarsolin.ksd adıyla kopyalayarak "
                          "geri yükleyebilirsiniz.")
        .arg(en_yeni_yedek);
}

// The hot journal: kept, rolled back, checked; put back when the result fails.
yan_dosya_sonucu sicak_gunlugu_ele_al(const QString& vt, const QString& en_yeni_yedek, QString& klasor)
{
    const QString gunluk = vt + QStringLiteral("-journal");
    const QString vt_adi = QFileInfo(vt).fileName();
    const auto ret = [](const QString& m) { return yan_dosya_sonucu{yan_dosya_sonucu::tur::ret, m}; };
    QString hata;
    if (klasor.isEmpty())
        klasor = kurtarma_klasoru_ac(vt, &hata);
    const QString sakli_vt = klasor + u'/' + vt_adi;
    const QString sakli_gunluk = sakli_vt + QStringLiteral("-journal");
    if (klasor.isEmpty() || !dosya_kopyala(vt, sakli_vt, &hata) || !dosya_kopyala(gunluk, sakli_gunluk, &hata))
        return ret(QStringLiteral("Veritabanının yanında yarım kalmış bir işlemin günlüğü var. Günlük geri alınmadan "
                                  "önce veritabanı ve günlük bir kenara kopyalanamadı (%1); hiçbir şey "
                                  "değiştirilmedi.\nDiskte yer açıp programı yeniden başlatın.")
                       .arg(hata));
    const bool bizim = gunluk_bu_kitabin_mi(vt);
    if (!sicak_gunlugu_geri_al(vt, &hata))
        return ret(hata + QStringLiteral("\n\nVeritabanının ve günlüğün birer kopyası şu klasörde: %1").arg(klasor));
    QString denetim;
    if (program_veritabani_mi(vt, &denetim)) {
        if (bizim) {
            // A save of this program that a crash cut short: rolled back as
            // the engine would, nothing to keep or tell.
            QFile::remove(sakli_vt);
            QFile::remove(sakli_gunluk);
            QDir().rmdir(klasor);
            QDir().rmdir(kurtarma_koku(vt)); // only when nothing else was ever kept there
            klasor.clear();
            return {};
        }
        return {yan_dosya_sonucu::tur::bildirim,
                QStringLiteral("Veritabanının yanında yarım kalmış bir işlemin günlüğü bulundu ve geri alındı. "
                               "Günlük bu veritabanına ait görünmüyor: kayıtlarınızda eksik ya da yanlış bir şey "
                               "görürseniz, geri almadan önceki veritabanı ve günlük şu klasörde saklanıyor:\n%1")
                    .arg(klasor)};
    }
    // The rollback damaged the book: the journal was not its own.
    if (!geri_koy(sakli_vt, vt, &hata))
        return ret(QStringLiteral("Veritabanının yanındaki yarım işlem günlüğü geri alındığında veritabanı bozuldu, "
                                  "ve günlükten önceki hâli yerine konamadı (%1).\nGünlükten önceki veritabanı ve günlük "
                                  "şu klasörde: %2\n")
                       .arg(hata, klasor)
                   + yedek_cumlesi(en_yeni_yedek));
    QString ikinci;
    if (program_veritabani_mi(vt, &ikinci))
        return {yan_dosya_sonucu::tur::bildirim,
                QStringLiteral("Veritabanının yanında ona ait olmayan yarım bir işlem günlüğü bulundu: geri alındığında "
                               "veritabanını bozuyordu. Veritabanı günlük uygulanmadan, olduğu gibi açılıyor; günlük ve "
                               "veritabanının o anki kopyası şu klasöre kaldırıldı:\n%1\n(Denetimin bulduğu: %2)")
                    .arg(klasor, denetim)};
    return ret(QStringLiteral("Veritabanı dosyası kullanılamıyor: yanında bulunan yarım işlem günlüğü geri alındığında "
                              "da, alınmadığında da veritabanı denetimden geçmedi.\n(Denetimin bulduğu: %1)\n"
                              "Veritabanı ve günlük şu klasörde saklanıyor: %2\n")
                   .arg(ikinci, klasor)
               + yedek_cumlesi(en_yeni_yedek));
}

// Runs `is` on a thread of its own and calls `bildir` about every 30 ms
// until it ends: for work that gives no turn to a notice over the window
// (the engine's checks read a whole file at once).
bool calisirken_bildir(const std::function<bool()>& is, const std::function<void()>& bildir)
{
    std::atomic<bool> bitti{false};
    bool sonuc = false;
    std::thread t([&] {
        sonuc = is();
        bitti = true;
    });
    while (!bitti) {
        bildir();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    t.join();
    return sonuc;
}

} // namespace

QString kurtarma_koku(const QString& vt)
{
    return QFileInfo(QFileInfo(vt).absolutePath()).absolutePath() + QStringLiteral("/Kurtarma");
}

QString kurtarma_klasoru_ac(const QString& vt, QString* hata)
{
    const QString kok = kurtarma_koku(vt);
    if (!QDir().mkpath(kok)) {
        if (hata)
            *hata = QStringLiteral("%1 klasörü oluşturulamadı").arg(kok);
        return {};
    }
    const QString taban = kok + u'/' + simdi().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString klasor = taban;
    for (int i = 2; QFileInfo::exists(klasor); ++i)
        klasor = taban + QStringLiteral("_%1").arg(i);
    if (!QDir().mkdir(klasor)) {
        if (hata)
            *hata = QStringLiteral("%1 klasörü oluşturulamadı").arg(klasor);
        return {};
    }
    return klasor;
}

bool wal_dosyalarini_kaldir(const QString& vt, QStringList* tasinan, QString* klasor, QString* hata)
{
    for (const char* ek : {"-wal", "-shm"}) {
        const QString yol = vt + QLatin1String(ek);
        if (!QFileInfo::exists(yol))
            continue;
        if (klasor->isEmpty())
            *klasor = kurtarma_klasoru_ac(vt, hata);
        if (klasor->isEmpty() || !dosya_tasi(yol, *klasor + u'/' + QFileInfo(yol).fileName(), hata))
            return false;
        *tasinan << QFileInfo(yol).fileName();
    }
    return true;
}

yan_dosya_sonucu kitap_yanlarini_duzenle(const QString& vt, const QString& en_yeni_yedek)
{
    const int kip = dosya_gunluk_kipi(vt);
    if (kip == 0)
        return {}; // no database file: the opening says so
    QStringList bildirimler;
    QString klasor, hata;
    const auto ret = [](const QString& m) { return yan_dosya_sonucu{yan_dosya_sonucu::tur::ret, m}; };
    if (kip == 2) {
        if (!rollback_kipine_dondur(vt, &hata))
            return ret(QStringLiteral("Veritabanı başka bir programla açılıp WAL kipine alınmış; program onu kullandığı "
                                      "kipe döndüremedi:\n%1")
                           .arg(hata));
        bildirimler << QStringLiteral("Veritabanı başka bir programla açılıp WAL kipine alınmıştı. Bekleyen değişiklikler "
                                      "veritabanına yazıldı ve veritabanı programın kullandığı kipe döndürüldü; "
                                      "kayıtlarınız yerinde.");
    } else {
        QStringList tasinan;
        if (!wal_dosyalarini_kaldir(vt, &tasinan, &klasor, &hata))
            return ret(QStringLiteral("Veritabanının yanında ona ait olmayan bir WAL dosyası var ve bir kenara "
                                      "kaldırılamadı (%1). Program bu dosyayı okumaz; dosyayı Data klasöründen kendiniz "
                                      "kaldırıp programı yeniden başlatın.")
                           .arg(hata));
        if (!tasinan.isEmpty())
            bildirimler << QStringLiteral("Veritabanının yanında ona ait olmayan dosyalar bulundu (%1). Program bu "
                                          "dosyaları kullanmaz; okunmadan şu klasöre kaldırıldılar:\n%2\nVeritabanınız "
                                          "değiştirilmedi.")
                               .arg(tasinan.join(QStringLiteral(", ")), klasor);
    }
    const QString gunluk = vt + QStringLiteral("-journal");
    if (sicak_gunluk_var_mi(vt) && !gunluk_basligi_var(gunluk)) {
        // Nothing in it to put back: set aside unread, as another file's -wal.
        if (klasor.isEmpty())
            klasor = kurtarma_klasoru_ac(vt, &hata);
        if (klasor.isEmpty() || !dosya_tasi(gunluk, klasor + u'/' + QFileInfo(gunluk).fileName(), &hata))
            return ret(QStringLiteral("Veritabanının yanında tanınmayan bir günlük dosyası var ve bir kenara kaldırılamadı "
                                      "(%1). Dosyayı Data klasöründen kendiniz kaldırıp programı yeniden başlatın.")
                           .arg(hata));
        bildirimler << QStringLiteral("Veritabanının yanında tanınmayan bir günlük dosyası (%1) bulundu; içinde geri "
                                      "alınacak bir şey yok. Program onu okumadan şu klasöre kaldırdı:\n%2\nVeritabanınız "
                                      "değiştirilmedi.")
                           .arg(QFileInfo(gunluk).fileName(), klasor);
    } else if (sicak_gunluk_var_mi(vt)) {
        const yan_dosya_sonucu g = sicak_gunlugu_ele_al(vt, en_yeni_yedek, klasor);
        if (g.t == yan_dosya_sonucu::tur::ret)
            return g;
        if (g.t == yan_dosya_sonucu::tur::bildirim)
            bildirimler << g.metin;
    }
    if (bildirimler.isEmpty())
        return {};
    return {yan_dosya_sonucu::tur::bildirim, bildirimler.join(QStringLiteral("\n\n"))};
}

bool sicak_gunlugu_geri_al(const QString& vt, QString* hata)
{
    const QString gunluk = vt + QStringLiteral("-journal");
    if (!QFileInfo::exists(gunluk))
        return true;
    // A journal whose database is gone has nothing to roll back into.
    if (!QFileInfo::exists(vt))
        return QFile::remove(gunluk) || !QFileInfo::exists(gunluk);
    sqlite3* db = nullptr;
    QString neden;
    if (sqlite3_open_v2(ad(vt).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // The first read of a database rolls its hot journal back.
        if (sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            neden = motor_hatasi_metni(db);
    } else {
        neden = motor_hatasi_metni(db);
    }
    sqlite3_close(db);
    if (sicak_gunluk_var_mi(vt)) {
        if (hata)
            *hata = QStringLiteral("Veritabanının yarım kalmış bir işlemi geri alınamadı.")
                + (neden.isEmpty() ? QString() : u'\n' + neden);
        return false;
    }
    QFile::remove(gunluk);
    return true;
}

bool gunluk_bu_kitabin_mi(const QString& vt)
{
    QFile kitap(vt), gunluk(vt + QStringLiteral("-journal"));
    if (!kitap.open(QIODevice::ReadOnly) || !gunluk.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = kitap.read(100);
    // The journal's header: magic, record count, checksum seed, the
    // database's size before, sector size, page size; records follow at the
    // first sector boundary: page number, the page, checksum.
    const QByteArray g = gunluk.read(28);
    if (b.size() < 100 || g.size() < 28)
        return false;
    const quint32 sayfa = be32(g.constData() + 24);
    const quint32 sektor = be32(g.constData() + 20);
    if (sayfa != sayfa_boyu(b.constData()) || sektor < 28 || sektor > (1u << 16))
        return false;
    const qint64 kayit = 4 + qint64(sayfa) + 4;
    for (qint64 ofs = sektor; ofs + kayit <= gunluk.size(); ofs += kayit) {
        if (!gunluk.seek(ofs))
            return false;
        const QByteArray k = gunluk.read(4 + 28);
        if (k.size() < 32)
            return false;
        if (be32(k.constData()) != 1)
            continue;
        // Page 1 as it was before the transaction: the book's counter is the
        // same, or one more once the transaction wrote the first page.
        const quint32 once = be32(k.constData() + 4 + 24);
        const quint32 simdi = be32(b.constData() + 24);
        return simdi == once || simdi == once + 1;
    }
    return false;
}

bool kitabi_yeniden_kur(const QString& vt, QString* hata, QString* kaldirildigi,
                        const std::function<void(int yapilan, int toplam)>& ilerleme)
{
    const QString yeni = QFileInfo(vt).absolutePath() + QStringLiteral("/.tarsolin-kurulum.tmp");
    const auto basarisiz = [&](const QString& m) {
        QFile::remove(yeni);
        if (hata)
            *hata = m;
        return false;
    };
    QString neden;
    int kod = SQLITE_OK;
    int yapilan = 0, toplam = 0;
    const auto bildir = [&](int y, int t) {
        yapilan = y;
        toplam = t;
        if (ilerleme)
            ilerleme(y, t);
    };
    if (!tablolardan_kur(vt, yeni, &neden, &kod, bildir))
        return basarisiz(motor_hatasi_metni(kod, neden));
    if (!calisirken_bildir([&] { return program_veritabani_mi(yeni, &neden); }, [&] { bildir(yapilan, toplam); }))
        return basarisiz(neden);
    // The new file on the disk before its name points at it.
    if (const int e = dosyayi_dilim_dilim_esitle(yeni, [&] { bildir(yapilan, toplam); }))
        return basarisiz(dosya_hatasi_metni(e));
    QFile::setPermissions(yeni, QFile::permissions(vt));
    const QString klasor = kurtarma_klasoru_ac(vt, &neden);
    if (klasor.isEmpty())
        return basarisiz(neden);
    // The damaged file keeps a second name in the recovery folder; the new
    // one then takes the book's name in one rename.
    const QString eski = klasor + u'/' + QFileInfo(vt).fileName();
    if (::link(ad(vt).constData(), ad(eski).constData()) != 0 && !dosya_kopyala(vt, eski, &neden))
        return basarisiz(neden);
    if (::rename(ad(yeni).constData(), ad(vt).constData()) != 0)
        return basarisiz(dosya_hatasi_metni(errno));
    klasoru_esitle(QFileInfo(vt).absolutePath());
    if (kaldirildigi)
        *kaldirildigi = klasor;
    return true;
}
