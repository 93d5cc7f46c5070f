#include "platform/vt_kopyasi.h"

#include "platform/dosya.h"
#include "common/satir_okuyucu.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
qint64 simdi_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QByteArray ad(const QString& yol) { return QFile::encodeName(yol); }

// At most 8 MB of 4 KB pages in one step: a disk that stalls now and then
// (the system writing other programs' data) cannot stretch a step far.
constexpr int en_fazla_sayfa = 2048;

// The engine's last error on `db`, or the error `kod`, explained in Turkish.
QString motor(int kod) { return motor_hatasi_metni(kod, QString::fromUtf8(sqlite3_errstr(kod))); }

// Errors of a copy step that come from reading the source rather than from
// writing the copy.
bool kaynak_hatasi_mi(int kod)
{
    const int birincil = kod & 0xff;
    return birincil == SQLITE_NOTADB || birincil == SQLITE_CORRUPT || kod == SQLITE_IOERR_READ
        || kod == SQLITE_IOERR_SHORT_READ || kod == SQLITE_READONLY_ROLLBACK || kod == SQLITE_READONLY_RECOVERY;
}

// A journal that still holds pages to roll back starts with this header.
bool gunluk_sicak_mi(const QString& gunluk)
{
    static const unsigned char imza[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    QFile f(gunluk);
    if (!f.open(QIODevice::ReadOnly))
        return f.exists();
    const QByteArray bas = f.read(8);
    return bas.size() == 8 && std::equal(bas.cbegin(), bas.cend(), reinterpret_cast<const char*>(imza));
}

// Another process holds a lock on the file (an engine connection in a copy
// still running). Locks of this process are not seen, and closing the probe
// would drop them: the probe is used only before this process copies.
bool baska_surec_kilitli_mi(const QString& yol)
{
    const int fd = ::open(ad(yol).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock k {};
    k.l_type = F_WRLCK;
    k.l_whence = SEEK_SET;
    const bool kilitli = ::fcntl(fd, F_GETLK, &k) == 0 && k.l_type != F_UNLCK;
    ::close(fd);
    return kilitli;
}

// Links `gecici` in as `hedef` only if that name is free. Hard links are
// atomic; file systems without them (memory sticks) rename without replacing.
int yerine_koy_uzerine_yazmadan(const QString& gecici, const QString& hedef)
{
    if (::link(ad(gecici).constData(), ad(hedef).constData()) == 0)
        return 0;
    const int e = errno;
    if (e != EPERM && e != ENOTSUP && e != EOPNOTSUPP && e != ENOSYS)
        return e;
    if (::renameat2(AT_FDCWD, ad(gecici).constData(), AT_FDCWD, ad(hedef).constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (QFileInfo::exists(hedef))
        return EEXIST;
    return ::rename(ad(gecici).constData(), ad(hedef).constData()) == 0 ? 0 : errno;
}
// The bytes that the page check of this thread has read: a thin layer over
// the engine's own file layer counts them, so that the bar follows a check
// that the engine runs as one indivisible statement.
thread_local std::atomic<qint64>* t_okunan = nullptr;

struct sayac_dosyasi {
    sqlite3_file taban;
    sqlite3_file* asil;
};
sqlite3_file* asil(sqlite3_file* f) { return reinterpret_cast<sayac_dosyasi*>(f)->asil; }

const sqlite3_io_methods sayac_yontemleri = {
    1,
    [](sqlite3_file* f) { return asil(f)->pMethods->xClose(asil(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        if (t_okunan)
            *t_okunan += n;
        return asil(f)->pMethods->xRead(asil(f), b, n, o);
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return asil(f)->pMethods->xWrite(asil(f), b, n, o); },
    [](sqlite3_file* f, sqlite3_int64 n) { return asil(f)->pMethods->xTruncate(asil(f), n); },
    [](sqlite3_file* f, int b) { return asil(f)->pMethods->xSync(asil(f), b); },
    [](sqlite3_file* f, sqlite3_int64* n) { return asil(f)->pMethods->xFileSize(asil(f), n); },
    [](sqlite3_file* f, int k) { return asil(f)->pMethods->xLock(asil(f), k); },
    [](sqlite3_file* f, int k) { return asil(f)->pMethods->xUnlock(asil(f), k); },
    [](sqlite3_file* f, int* k) { return asil(f)->pMethods->xCheckReservedLock(asil(f), k); },
    [](sqlite3_file* f, int i, void* a) { return asil(f)->pMethods->xFileControl(asil(f), i, a); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xSectorSize(asil(f)); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xDeviceCharacteristics(asil(f)); },
    // Version 1: no shared memory, no memory-mapped pages.
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

const char* sayac_katmani()
{
    static sqlite3_vfs katman = [] {
        sqlite3_vfs* alt = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v = *alt;
        v.szOsFile = int(sizeof(sayac_dosyasi)) + alt->szOsFile;
        v.zName = "tarsolin_sayac";
        v.pNext = nullptr;
        v.pAppData = alt;
        v.xOpen = [](sqlite3_vfs* kendi, sqlite3_filename ad, sqlite3_file* f, int bayrak, int* cikan) {
            auto* taban = static_cast<sqlite3_vfs*>(kendi->pAppData);
            auto* d = reinterpret_cast<sayac_dosyasi*>(f);
            d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
            d->taban.pMethods = nullptr;
            const int kod = taban->xOpen(taban, ad, d->asil, bayrak, cikan);
            if (d->asil->pMethods)
                d->taban.pMethods = &sayac_yontemleri;
            return kod;
        };
        return v;
    }();
    static const bool kayitli = sqlite3_vfs_register(&katman, 0) == SQLITE_OK;
    return kayitli ? katman.zName : nullptr;
}
} // namespace

// The engine's page check of a finished copy, run beside the steps.
struct sayfa_denetimi {
    std::mutex m;
    std::condition_variable cv;
    bool bitti = false;
    QString neden;         // empty: the pages are sound
    sqlite3* db = nullptr; // while it runs, for an interruption
    std::atomic<bool> durduruldu{false};
    std::atomic<qint64> okunan{0};

    void calistir(const QByteArray& yol)
    {
        t_okunan = &okunan;
        sqlite3* v = nullptr;
        QString sonuc;
        if (sqlite3_open_v2(yol.constData(), &v, SQLITE_OPEN_READONLY, sayac_katmani()) == SQLITE_OK) {
            sqlite3_extended_result_codes(v, 1);
            // sqlite3_interrupt() reaches only a statement already running;
            // a stop asked before the check starts (while the file opens) is
            // seen by the engine's progress calls instead.
            sqlite3_progress_handler(
                v, 1000, [](void* d) { return int(static_cast<sayfa_denetimi*>(d)->durduruldu.load()); }, this);
            {
                std::lock_guard k(m);
                db = v;
            }
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(v, "PRAGMA quick_check", -1, &s, nullptr) == SQLITE_OK
                && sqlite3_step(s) == SQLITE_ROW) {
                const QString ilk = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
                if (ilk != QLatin1String("ok"))
                    sonuc = QStringLiteral("Veritabanının sayfaları bozuk.\n(Ayrıntı: %1)").arg(ilk);
            } else {
                sonuc = motor_hatasi_metni(v);
            }
            sqlite3_finalize(s);
            std::lock_guard k(m);
            db = nullptr;
        } else {
            sonuc = motor_hatasi_metni(v);
        }
        sqlite3_close(v);
        t_okunan = nullptr;
        std::lock_guard k(m);
        neden = sonuc;
        bitti = true;
        cv.notify_all();
    }
    void durdur()
    {
        durduruldu = true;
        std::lock_guard k(m);
        if (db)
            sqlite3_interrupt(db);
    }
};

vt_kopyasi::vt_kopyasi(const QString& kaynak, const QString& hedef, kip k) : kaynak_(kaynak), hedef_(hedef), kip_(k) {}

vt_kopyasi::~vt_kopyasi()
{
    kapat_hepsi();
    if (!gecici_.isEmpty()) {
        QFile::remove(gecici_);
        QFile::remove(gecici_ + QStringLiteral("-journal"));
    }
}

void vt_kopyasi::kapat_hepsi()
{
    if (yedek_) {
        sqlite3_backup_finish(yedek_);
        yedek_ = nullptr;
    }
    sqlite3_close(hedef_vt_);
    hedef_vt_ = nullptr;
    sqlite3_close(kaynak_vt_);
    kaynak_vt_ = nullptr;
    if (denetci_.joinable()) {
        denetim_->durdur();
        denetci_.join();
    }
    // Last: closing a file drops the engine's locks on it in this process.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

vt_kopyasi::durum vt_kopyasi::basarisiz(sorun s, const QString& metin)
{
    sorun_ = s;
    hata_ = metin;
    kapat_hepsi();
    if (!gecici_.isEmpty()) {
        QFile::remove(gecici_);
        QFile::remove(gecici_ + QStringLiteral("-journal"));
        gecici_.clear();
    }
    asama_ = asama::son;
    return durum::hata;
}

vt_kopyasi::durum vt_kopyasi::adim()
{
    if (asama_ == asama::son)
        return sorun_ == sorun::yok ? durum::bitti : durum::hata;
    if (iptal_)
        return basarisiz(sorun::iptal, QStringLiteral("Kopyalama durduruldu."));
    ++adim_sayisi_;
    switch (asama_) {
    case asama::baslangic:
        return hazirla();
    case asama::kopya:
        return kopyala();
    case asama::denetim:
        return denetle();
    case asama::yerlestirme:
        return yerlestir();
    case asama::bosaltma:
        return bosalt();
    case asama::son:
        break;
    }
    return durum::hata;
}

vt_kopyasi::durum vt_kopyasi::tamamla()
{
    durum d;
    while ((d = adim()) == durum::suruyor) {
    }
    return d;
}

int vt_kopyasi::yuzde() const
{
    // Copying and checking each read every page once: half the bar each.
    switch (asama_) {
    case asama::baslangic:
        return 0;
    case asama::kopya:
        return sayfa_adedi_ > 0 ? 50 * (sayfa_adedi_ - kalan_sayfa_) / sayfa_adedi_ : 0;
    case asama::denetim: {
        const qint64 okunan = denetim_ ? denetim_->okunan.load() : 0;
        return 50 + (kopya_boyu_ > 0 ? int(49 * std::min(okunan, kopya_boyu_) / kopya_boyu_) : 0);
    }
    case asama::yerlestirme:
    case asama::bosaltma:
        return 99;
    case asama::son:
        break;
    }
    return sorun_ == sorun::yok ? 100 : 0;
}

vt_kopyasi::durum vt_kopyasi::hazirla()
{
    const QFileInfo kaynak(kaynak_);
    if (!kaynak.isFile())
        return basarisiz(sorun::kaynak_yok, QStringLiteral("Kaynak dosya bulunamadı."));
    if (kip_ == kip::yeni && QFileInfo::exists(hedef_))
        return basarisiz(sorun::hedef_var, QStringLiteral("Hedef dosya zaten var."));

    // The copy keeps the permissions of the database it stands for.
    struct stat bilgi {};
    const QString izin_kaynagi = kip_ == kip::degistir && QFileInfo::exists(hedef_) ? hedef_ : kaynak_;
    izin_ = ::stat(ad(izin_kaynagi).constData(), &bilgi) == 0 ? (bilgi.st_mode & 07777) : 0644;

    QByteArray sablon = ad(QFileInfo(hedef_).absolutePath() + QStringLiteral("/.tarsolin-XXXXXX.tmp"));
    fd_ = ::mkostemps(sablon.data(), 4, O_CLOEXEC);
    if (fd_ < 0)
        return basarisiz(sorun::yazilamadi, QStringLiteral("Hedef klasöre yazılamıyor: ") + dosya_hatasi_metni(errno));
    gecici_ = QFile::decodeName(sablon);

    const int kaynak_kipi = salt_okunur_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(ad(kaynak_).constData(), &kaynak_vt_, kaynak_kipi, nullptr) != SQLITE_OK)
        return basarisiz(sorun::kaynak_okunamadi, motor_hatasi_metni(kaynak_vt_));
    sqlite3_extended_result_codes(kaynak_vt_, 1);
    if (sqlite3_open_v2(ad(gecici_).constData(), &hedef_vt_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return basarisiz(sorun::yazilamadi, motor_hatasi_metni(hedef_vt_));
    sqlite3_extended_result_codes(hedef_vt_, 1);
    // The copy only counts once it is renamed into place, after the check
    // and one sync of the whole file: a journal of its own would only cost.
    if (sqlite3_exec(hedef_vt_, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return basarisiz(sorun::yazilamadi, motor_hatasi_metni(hedef_vt_));
    yedek_ = sqlite3_backup_init(hedef_vt_, "main", kaynak_vt_, "main");
    if (!yedek_)
        return basarisiz(sorun::yazilamadi, motor_hatasi_metni(hedef_vt_));
    asama_ = asama::kopya;
    return durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::kopyala()
{
    const qint64 bas = simdi_ms();
    const int kod = sqlite3_backup_step(yedek_, adimdaki_sayfa_);
    const qint64 sure = simdi_ms() - bas;
    sayfa_adedi_ = sqlite3_backup_pagecount(yedek_);
    kalan_sayfa_ = sqlite3_backup_remaining(yedek_);
    if (kod == SQLITE_OK) {
        mesgul_baslangici_ = -1;
        // The pages written so far go to the disk in the background, so
        // that neither the system's limit on unwritten pages nor the sync at
        // the end holds a step up.
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
        // Next step sized to about adim_ms_ of work, within the cap.
        if (sure * 2 < adim_ms_)
            adimdaki_sayfa_ = std::min(adimdaki_sayfa_ * 3 / 2, en_fazla_sayfa);
        else if (sure > adim_ms_)
            adimdaki_sayfa_ = std::max(16, int(qint64(adimdaki_sayfa_) * adim_ms_ / sure));
        return durum::suruyor;
    }
    if ((kod & 0xff) == SQLITE_BUSY || (kod & 0xff) == SQLITE_LOCKED) {
        // Another connection is writing: try again at the next step.
        if (mesgul_baslangici_ < 0)
            mesgul_baslangici_ = simdi_ms();
        else if (simdi_ms() - mesgul_baslangici_ > 10000)
            return basarisiz(sorun::kaynak_okunamadi, motor(kod));
        return durum::suruyor;
    }
    sqlite3_backup_finish(yedek_);
    yedek_ = nullptr;
    if (kod != SQLITE_DONE)
        return basarisiz(kaynak_hatasi_mi(kod) ? sorun::kaynak_okunamadi : sorun::yazilamadi, motor(kod));
    if (sayfa_adedi_ == 0)
        return basarisiz(sorun::kaynak_okunamadi, QStringLiteral("Kaynak dosya boş: içinde veritabanı yok."));
    sqlite3_close(kaynak_vt_);
    kaynak_vt_ = nullptr;
    asama_ = asama::denetim;
    return durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::denetle()
{
    if (!denetim_) {
        if (sqlite3_close(hedef_vt_) != SQLITE_OK)
            return basarisiz(sorun::yazilamadi, motor_hatasi_metni(hedef_vt_));
        hedef_vt_ = nullptr;
        kopya_boyu_ = QFileInfo(gecici_).size();
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
        denetim_ = std::make_shared<sayfa_denetimi>();
        denetci_ = std::thread([d = denetim_, yol = ad(gecici_)] { d->calistir(yol); });
    }
    {
        std::unique_lock k(denetim_->m);
        if (!denetim_->cv.wait_for(k, std::chrono::milliseconds(adim_ms_), [this] { return denetim_->bitti; }))
            return durum::suruyor;
    }
    denetci_.join();
    QString neden = denetim_->neden;
    if (neden.isEmpty() && denetleyici_) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(ad(gecici_).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            neden = motor_hatasi_metni(db);
        else if (!denetleyici_(db, &neden) && neden.isEmpty())
            neden = motor_hatasi_metni(db);
        sqlite3_close(db);
    }
    if (!neden.isEmpty())
        return basarisiz(sorun::denetim, neden);
    asama_ = asama::yerlestirme;
    return durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::yerlestir()
{
    // The copy was written without syncs. Before its name can point at it
    // the whole file must be on the disk: waited for a slice per step, then
    // one sync that has little left to do.
    if (esitlenen_ < kopya_boyu_) {
        const qint64 bas = simdi_ms();
        if (::sync_file_range(fd_, esitlenen_, esitleme_parcasi_,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
            != 0)
            return basarisiz(sorun::yazilamadi, dosya_hatasi_metni(errno));
        esitlenen_ += esitleme_parcasi_;
        const qint64 sure = simdi_ms() - bas;
        if (sure * 2 < adim_ms_)
            esitleme_parcasi_ = std::min<qint64>(esitleme_parcasi_ * 3 / 2, 64 << 20);
        else if (sure > adim_ms_)
            esitleme_parcasi_ = std::max<qint64>(1 << 20, esitleme_parcasi_ * adim_ms_ / sure);
        return durum::suruyor;
    }
    if (::fsync(fd_) != 0)
        return basarisiz(sorun::yazilamadi, dosya_hatasi_metni(errno));
    ::fchmod(fd_, izin_);
    ::close(fd_);
    fd_ = -1;

    if (kip_ == kip::yeni) {
        const int e = yerine_koy_uzerine_yazmadan(gecici_, hedef_);
        if (e != 0)
            return basarisiz(e == EEXIST ? sorun::hedef_var : sorun::yazilamadi,
                             e == EEXIST ? QStringLiteral("Hedef dosya zaten var.") : dosya_hatasi_metni(e));
        QFile::remove(gecici_); // the name stays with the linked file
    } else {
        // A journal that the old database left must be rolled back into the
        // old file before the new one takes its name: applied to the new
        // file it would corrupt it.
        QString neden;
        if (!sicak_gunlugu_geri_al(hedef_, &neden))
            return basarisiz(sorun::gunluk, neden);
        // The old file keeps a second, hidden name for a moment: dropping
        // the last name of a large file frees all its space at once, which
        // takes long; it is freed in steps below instead. (A file system
        // without such names frees it at once.) Only a file that no other
        // name leads to: shortening it must never cut the file that a
        // symbolic link in its place or a second hard link still names.
        QString eski = gecici_;
        eski.insert(eski.size() - 4, QLatin1String("-eski"));
        struct stat eski_bilgi {};
        if (::lstat(ad(hedef_).constData(), &eski_bilgi) == 0 && S_ISREG(eski_bilgi.st_mode) && eski_bilgi.st_nlink == 1
            && ::link(ad(hedef_).constData(), ad(eski).constData()) == 0)
            eski_ = eski;
        if (::rename(ad(gecici_).constData(), ad(hedef_).constData()) != 0) {
            const int e = errno;
            if (!eski_.isEmpty())
                QFile::remove(eski_);
            eski_.clear();
            return basarisiz(sorun::yazilamadi, dosya_hatasi_metni(e));
        }
    }
    gecici_.clear();
    klasoru_esitle(QFileInfo(hedef_).absolutePath());
    asama_ = eski_.isEmpty() ? asama::son : asama::bosaltma;
    return asama_ == asama::son ? durum::bitti : durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::bosalt()
{
    // 64 MB less per step; the new database is in place already, so a
    // failure here only leaves a hidden file that the next start removes.
    const QFileInfo f(eski_);
    const qint64 kalan = f.exists() ? f.size() : 0;
    if (kalan > (64 << 20) && ::truncate(ad(eski_).constData(), kalan - (64 << 20)) == 0)
        return durum::suruyor;
    QFile::remove(eski_);
    eski_.clear();
    asama_ = asama::son;
    return durum::bitti;
}

bool veritabani_yedekle(const QString& kaynak_vt, const QString& hedef, QString* hata)
{
    vt_kopyasi k(kaynak_vt, hedef);
    if (k.tamamla() == vt_kopyasi::durum::bitti)
        return true;
    if (hata)
        *hata = k.hata();
    return false;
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
    if (gunluk_sicak_mi(gunluk)) {
        if (hata)
            *hata = QStringLiteral("Veritabanının yarım kalmış bir işlemi geri alınamadı.")
                + (neden.isEmpty() ? QString() : u'\n' + neden);
        return false;
    }
    QFile::remove(gunluk);
    return true;
}

int yarim_kopyalari_temizle(const QString& klasor, bool alt_klasorler)
{
    QStringList kopyalar, gunlukler;
    QDirIterator it(klasor, {QStringLiteral(".tarsolin-*.tmp"), QStringLiteral(".tarsolin-*.tmp-journal")},
                    QDir::Files | QDir::Hidden | QDir::System,
                    alt_klasorler ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString yol = it.next();
        (yol.endsWith(QLatin1String("-journal")) ? gunlukler : kopyalar) << yol;
    }
    int silinen = 0;
    QSet<QString> suren;
    for (const QString& k : kopyalar) {
        if (baska_surec_kilitli_mi(k)) {
            suren.insert(k);
            continue;
        }
        if (QFile::remove(k))
            ++silinen;
    }
    for (const QString& g : gunlukler) {
        if (suren.contains(g.chopped(8)))
            continue;
        if (QFile::remove(g))
            ++silinen;
    }
    return silinen;
}
