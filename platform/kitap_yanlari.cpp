#include "platform/kitap_yanlari.h"

#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "platform/dizin_uyusmazligi.h"
#include "platform/dosya.h"
#include "platform/vt_kopyasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <cstring>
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

QString yedek_cumlesi(const QString& en_yeni_yedek)
{
    if (en_yeni_yedek.isEmpty())
        return QStringLiteral("Sağlam bir otomatik yedek bulunamadı; elinizdeki en yeni yedeği geri yükleyin.");
    return QStringLiteral("En yeni otomatik yedek: %1\nBu dosyayı Data klasörüne Tarsolin.ksd adıyla kopyalayarak "
                          "geri yükleyebilirsiniz.")
        .arg(en_yeni_yedek);
}

const unsigned char gunluk_imzasi[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
bool imzali(const QByteArray& b) { return b.size() >= 8 && std::memcmp(b.constData(), gunluk_imzasi, 8) == 0; }

// What a hot journal would put back, read as the engine rolls one back:
// header after header (each at a sector boundary, with its own count of
// records and checksum seed), the records of each; a record cut short or
// with a wrong checksum, or page number 0, ends the rollback. Only the
// first header's page and sector size count, and no page beyond the
// database's size before the transaction is written back.
struct gunluk_okumasi {
    bool baslik = false;     // the file begins with a journal header
    quint32 sayfa_boyu = 0;  // 0: a header the engine refuses
    quint32 ilk_boy = 0;     // the database's size in pages when the transaction began
    int kayit = 0;           // records the rollback would write
    QByteArray ilk_sayfa;    // page 1 among them; empty: none
    bool ust_gunluk = false; // it names a journal of a transaction over several files
};

gunluk_okumasi gunlugu_oku(const QString& gunluk)
{
    gunluk_okumasi o;
    QFile f(gunluk);
    if (!f.open(QIODevice::ReadOnly))
        return o;
    const qint64 boy = f.size();
    const auto oku = [&f](qint64 ofs, qint64 n) { return f.seek(ofs) ? f.read(n) : QByteArray(); };
    const QByteArray bas = oku(0, 28);
    if (bas.size() < 28 || !imzali(bas))
        return o;
    o.baslik = true;
    const auto iki_kuvveti = [](quint32 x, quint32 en_az) { return x >= en_az && x <= 65536 && (x & (x - 1)) == 0; };
    o.ilk_boy = be32(bas.constData() + 16);
    const quint32 sektor = be32(bas.constData() + 20);
    const quint32 sayfa_boyu = be32(bas.constData() + 24);
    if (!iki_kuvveti(sayfa_boyu, 512) || !iki_kuvveti(sektor, 32))
        return o;
    o.sayfa_boyu = sayfa_boyu;
    // The name of such a journal ends the file, followed by the signature.
    o.ust_gunluk = boy >= qint64(sektor) + 8 && imzali(oku(boy - 8, 8));
    const qint64 kayit_boyu = qint64(sayfa_boyu) + 8;
    const quint32 kilit_sayfasi = 0x40000000u / sayfa_boyu + 1; // the page of the engine's lock bytes
    qint64 ofs = 0;
    for (bool ilk = true;; ilk = false) {
        const QByteArray b = oku(ofs, 16);
        if (b.size() < 16 || !imzali(b))
            break;
        quint32 adet = be32(b.constData() + 8);
        const quint32 tohum = be32(b.constData() + 12);
        qint64 k = ofs + sektor;
        // Written without syncs: the records run to the end of the file.
        if (adet == 0xffffffffu)
            adet = ilk ? quint32((boy - sektor) / kayit_boyu) : 0;
        for (quint32 i = 0; i < adet; ++i, k += kayit_boyu) {
            const QByteArray r = oku(k, kayit_boyu);
            if (r.size() < kayit_boyu)
                return o;
            const quint32 sayfa = be32(r.constData());
            if (sayfa == 0 || sayfa == kilit_sayfasi)
                return o;
            quint32 toplam = tohum;
            for (qint64 j = qint64(sayfa_boyu) - 200; j > 0; j -= 200)
                toplam += static_cast<unsigned char>(r[4 + j]);
            if (toplam != be32(r.constData() + 4 + sayfa_boyu))
                return o;
            if (sayfa > o.ilk_boy)
                continue;
            ++o.kayit;
            if (sayfa == 1 && o.ilk_sayfa.isEmpty())
                o.ilk_sayfa = r.mid(4, sayfa_boyu);
        }
        ofs = (k + sektor - 1) / sektor * sektor;
    }
    return o;
}

// The book checked as it lies, every index against its table; the damage
// classified as kitabi_yeniden_kur can mend it or not.
struct kitap_denetimi {
    enum class sonuc { saglam, bozuk, yapilamadi };
    sonuc s = sonuc::saglam;
    bozukluk_turu tur = bozukluk_turu::yok;
    uyusmazlik_sonucu uyusmazliklar; // with bozukluk_turu::celiski
    QString metin; // bozuk: what was found; yapilamadi: why
};

kitap_denetimi kitabi_denetle(const QString& vt, const std::function<void(int yapilan, int toplam)>& ilerleme)
{
    // The bar turns without a share: the bytes read say little of how far
    // the comparison of indexes with tables has come.
    dosya_denetimi d(vt, denetim_turu::butunluk, {}, true, false);
    while (!d.bekle(30))
        if (ilerleme)
            ilerleme(0, 0);
    kitap_denetimi k;
    k.metin = d.neden();
    if (k.metin.isEmpty())
        return k;
    k.s = d.denetlenemedi() ? kitap_denetimi::sonuc::yapilamadi : kitap_denetimi::sonuc::bozuk;
    k.tur = d.bozukluk();
    k.uyusmazliklar = d.uyusmazliklar();
    return k;
}

// After a check of the book: what it means, told after `bas`. Damage is
// recorded beside the book (the opening keeps it read-only, or the start
// builds it afresh from its tables); a check that could not run is asked
// for in full at the next start.
yan_dosya_sonucu denetimden_sonra(const QString& vt, const QString& bas, const kitap_denetimi& d,
                                  const QString& en_yeni_yedek, const QString& klasor = {})
{
    using s = kitap_denetimi::sonuc;
    if (d.s == s::saglam)
        return {yan_dosya_sonucu::tur::bildirim,
                bas + QStringLiteral("\n\nVeritabanı baştan sona denetlendi ve sağlam bulundu; olduğu gibi açılıyor.")};
    if (d.s == s::yapilamadi) {
        QString m = bas + QStringLiteral("\n\nVeritabanı olduğu gibi açılıyor, ancak denetlenemedi: ") + d.metin;
        QString neden;
        m += tam_denetim_iste(vt, &neden)
            ? QStringLiteral("\nProgram onu bir sonraki açılışta yeniden baştan sona denetleyecek.")
            : QStringLiteral("\nBir sonraki açılışta yeniden denetlenmesi de istenemedi (%1); kayıt yapmadan önce "
                             "programı yeniden başlatın.")
                  .arg(neden);
        return {yan_dosya_sonucu::tur::bildirim, m};
    }
    const bozukluk_kaydi k = bozukluk_kaydi_kur(vt, d.tur, d.uyusmazliklar, d.metin, en_yeni_yedek, false, klasor);
    QString neden;
    if (!bozukluk_kaydi_yaz(k, &neden))
        return {yan_dosya_sonucu::tur::ret,
                bas + QStringLiteral("\n\nVeritabanı denetimde bozuk bulundu, ancak bu bulgu veritabanının yanına "
                                     "kaydedilemedi (%1); program veritabanını bu hâliyle yazılabilir açmamak için "
                                     "başlamıyor. Data klasörünün yazma iznini ve diskteki boş yeri denetleyin.\n")
                          .arg(neden)
                    + yedek_cumlesi(en_yeni_yedek) + QStringLiteral("\n(Denetimin bulduğu: %1)").arg(k.ayrinti)};
    return {yan_dosya_sonucu::tur::bildirim,
            bas + QStringLiteral("\n\nVeritabanı ardından baştan sona denetlendi ve bozuk bulundu.\n") + bozukluk_metni(k)};
}

// A journal that the book's own transaction left is rolled back as the
// engine would, without a word: a save that a crash cut short is undone as
// if it never began. The full check that compares every index with its
// table (over a large book it takes long) is asked of the start-up, which
// runs it on a copy while the program is used and records what it finds;
// only when the request cannot be written does the check run here.
yan_dosya_sonucu kendi_gunlugunu_geri_al(const QString& vt, const QString& en_yeni_yedek,
                                         const std::function<void(int, int)>& ilerleme)
{
    QString hata;
    if (!sicak_gunlugu_geri_al(vt, &hata))
        return {yan_dosya_sonucu::tur::ret, hata};
    if (tam_denetim_iste(vt, &hata))
        return {};
    const kitap_denetimi d = kitabi_denetle(vt, ilerleme);
    if (d.s == kitap_denetimi::sonuc::saglam)
        return {};
    return denetimden_sonra(vt, QStringLiteral("Program bir kaydı yarıda kalmışken kapanmıştı; yarım kalan kayıt geri "
                                               "alındı."),
                            d, en_yeni_yedek);
}

// A journal that is not shown to be the book's own is never applied: it
// goes aside unread (with a copy of the book as it lay, when it may be the
// book's own journal written by another program), and the book is checked
// in full as it lies.
yan_dosya_sonucu gunlugu_kenara_al(const QString& vt, gunluk_sahibi sahip, const QString& en_yeni_yedek,
                                   QString& klasor, const std::function<void(int, int)>& ilerleme)
{
    const QString gunluk = vt + QStringLiteral("-journal");
    const QString vt_adi = QFileInfo(vt).fileName();
    const bool kitapla = sahip == gunluk_sahibi::belirsiz;
    QString hata;
    if (klasor.isEmpty())
        klasor = kurtarma_klasoru_ac(vt, &hata);
    if (klasor.isEmpty() || (kitapla && !dosya_kopyala(vt, klasor + u'/' + vt_adi, &hata))
        || !dosya_tasi(gunluk, klasor + u'/' + QFileInfo(gunluk).fileName(), &hata))
        return {yan_dosya_sonucu::tur::ret,
                QStringLiteral("Veritabanının yanında ona ait olduğu gösterilemeyen yarım bir işlem günlüğü (%1-journal) "
                               "var. Program onu uygulamaz, ama bir kenara da kaldıramadı (%2); hiçbir şey "
                               "değiştirilmedi. Diskte yer açıp programı yeniden başlatın ya da günlüğü Data "
                               "klasöründen kendiniz kaldırın.")
                    .arg(vt_adi, hata)};
    const QString bas = kitapla
        ? QStringLiteral("Veritabanının yanında yarım kalmış bir işlemin günlüğü (%1-journal) bulundu, ama bu "
                         "veritabanına ait olduğu gösterilemiyor: başka bir program bırakmış olabilir. Program onu "
                         "uygulamadı. Günlük ve veritabanının o anki kopyası (%1-journal, %1) şu klasörde "
                         "saklanıyor:\n%2")
              .arg(vt_adi, klasor)
        : QStringLiteral("Veritabanının yanında başka bir veritabanı dosyasına ait yarım bir işlem günlüğü (%1-journal) "
                         "bulundu. Program onu uygulamadı; günlük okunmadan şu klasöre kaldırıldı:\n%2\nVeritabanınız "
                         "değiştirilmedi.")
              .arg(vt_adi, klasor);
    // Another file's journal tells nothing of the book: the book opens,
    // and the start-up checks it in full meanwhile. A journal that may be
    // the book's own left the book as that program had written it so far:
    // the check decides before the book opens.
    if (!kitapla && tam_denetim_iste(vt))
        return {yan_dosya_sonucu::tur::bildirim,
                bas + QStringLiteral("\n\nVeritabanı olduğu gibi açılıyor; program onu şimdi baştan sona denetleyecek.")};
    return denetimden_sonra(vt, bas, kitabi_denetle(vt, ilerleme), en_yeni_yedek, klasor);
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

yan_dosya_sonucu kitap_yanlarini_duzenle(const QString& vt, const QString& en_yeni_yedek,
                                        const std::function<void(int yapilan, int toplam)>& ilerleme)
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
        const gunluk_sahibi sahip = gunlugun_sahibi(vt);
        const yan_dosya_sonucu g = sahip == gunluk_sahibi::kitabin
            ? kendi_gunlugunu_geri_al(vt, en_yeni_yedek, ilerleme)
            : gunlugu_kenara_al(vt, sahip, en_yeni_yedek, klasor, ilerleme);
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

gunluk_sahibi gunlugun_sahibi(const QString& vt)
{
    const gunluk_okumasi g = gunlugu_oku(vt + QStringLiteral("-journal"));
    if (!g.baslik)
        return gunluk_sahibi::bos;
    QFile f(vt);
    const QByteArray kitap = f.open(QIODevice::ReadOnly) ? f.read(65536) : QByteArray();
    if (kitap.size() < 100 || !kitap.startsWith(QByteArrayLiteral("SQLite format 3\0"))
        || (g.sayfa_boyu && g.sayfa_boyu != sayfa_boyu(kitap.constData())))
        return gunluk_sahibi::yabanci;
    const quint32 simdi = be32(kitap.constData() + 24);
    if (g.ilk_sayfa.isEmpty() || g.ust_gunluk) {
        // Without page 1: the book's page 1 is still as the transaction
        // found it, and its size (where the header keeps it) is the one the
        // journal says the database had then. Another size is another file.
        const bool boy_gecerli = be32(kitap.constData() + 92) == simdi;
        if (boy_gecerli && !g.ust_gunluk && be32(kitap.constData() + 28) != g.ilk_boy)
            return gunluk_sahibi::yabanci;
        return gunluk_sahibi::belirsiz;
    }
    // Page 1 as it was when the transaction began. The book has not been
    // committed to since: its counter is the same and, as the engine never
    // writes page 1 before the commit (it holds the page for the whole
    // transaction), so is the whole page. Or the commit had begun and written
    // page 1 first, the counter one more; the file then is no shorter than
    // the database was (a book without auto-vacuum never shrinks).
    const quint32 once = be32(g.ilk_sayfa.constData() + 24);
    if (simdi == once && kitap.left(g.ilk_sayfa.size()) == g.ilk_sayfa)
        return gunluk_sahibi::kitabin;
    if (simdi == once + 1 && be32(kitap.constData() + 92) == simdi
        && f.size() >= qint64(g.ilk_boy) * g.sayfa_boyu)
        return gunluk_sahibi::kitabin;
    return gunluk_sahibi::yabanci;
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

bozukluk_kaydi bozukluk_kaydi_kur(const QString& vt, bozukluk_turu tur, const uyusmazlik_sonucu& u,
                                  const QString& bulunan, const QString& yedek, bool onarimdan_sonra,
                                  const QString& klasor)
{
    bozukluk_kaydi k;
    k.t = tur == bozukluk_turu::dizin && !onarimdan_sonra ? bozukluk_kaydi::tur::dizin : bozukluk_kaydi::tur::diger;
    if (tur == bozukluk_turu::celiski && !onarimdan_sonra) {
        k.t = bozukluk_kaydi::tur::celiski;
        k.satirlar = QStringLiteral("• ") + uyusmazlik_ozeti(u).join(QStringLiteral("\n• "));
        QString neden;
        const QString yer = klasor.isEmpty() ? kurtarma_klasoru_ac(vt, &neden) : klasor;
        const QString dosya = yer + QStringLiteral("/uyusmayan_kayitlar.txt");
        if (!yer.isEmpty() && uyusmazliklari_yaz(u, vt, dosya, &neden))
            k.dosya = dosya;
        else
            k.satirlar += QStringLiteral("\n(Kayıtların tam listesi Kurtarma klasörüne yazılamadı: %1)").arg(neden);
    }
    k.onarildi = onarimdan_sonra;
    k.ayrinti = denetim_ayrintisi(bulunan);
    k.yedek = yedek;
    return k;
}
