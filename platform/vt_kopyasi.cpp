#include "platform/vt_kopyasi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "platform/dosya.h"
#include "platform/kitap_yanlari.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <chrono>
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

// Slices of a step: at least so much that the work is not all overhead, at
// most so much that a disk which stalls now and then cannot stretch a step far.
constexpr qint64 en_az_parca = 256 << 10;
constexpr qint64 en_fazla_parca = 64 << 20;

// The next slice, sized to about `hedef_ms` of work.
qint64 parca_uyarla(qint64 parca, qint64 sure_ms, int hedef_ms)
{
    if (sure_ms * 2 < hedef_ms)
        return std::min(parca * 3 / 2, en_fazla_parca);
    if (sure_ms > hedef_ms)
        return std::max(en_az_parca, parca * hedef_ms / std::max<qint64>(sure_ms, 1));
    return parca;
}

// Errors of writing the copy, as opposed to reading the source.
bool yazma_hatasi_mi(int e) { return e == ENOSPC || e == EDQUOT || e == EROFS || e == EFBIG || e == EACCES || e == EPERM; }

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
} // namespace

vt_kopyasi::vt_kopyasi(const QString& kaynak, const QString& hedef, kip k) : kaynak_(kaynak), hedef_(hedef), kip_(k) {}

vt_kopyasi::~vt_kopyasi()
{
    kapat_hepsi();
    if (!gecici_.isEmpty()) {
        QFile::remove(gecici_);
        QFile::remove(gecici_ + QStringLiteral("-journal"));
    }
}

void vt_kopyasi::iptal() { iptal_ = true; }

void vt_kopyasi::kilidi_birak()
{
    if (kilit_vt_) {
        sqlite3_exec(kilit_vt_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(kilit_vt_);
        kilit_vt_ = nullptr;
    }
    // After the engine's connection: closing a descriptor of a file drops
    // every lock this process holds on it.
    if (kaynak_fd_ >= 0) {
        ::close(kaynak_fd_);
        kaynak_fd_ = -1;
    }
}

void vt_kopyasi::kapat_hepsi()
{
    kilidi_birak();
    if (denetim_bekleniyor_) {
        denetim_isi_->durdur();
        denetim_isi_->bekle(60000);
        denetim_bekleniyor_ = false;
    }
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

namespace {
std::function<void(const vt_kopyasi&)> g_adim_kancasi;
}

void vt_kopyasi::adim_kancasi_ayarla(std::function<void(const vt_kopyasi&)> k) { g_adim_kancasi = std::move(k); }

vt_kopyasi::durum vt_kopyasi::adim()
{
    if (g_adim_kancasi)
        g_adim_kancasi(*this);
    if (asama_ == asama::son)
        return sorun_ == sorun::yok ? durum::bitti : durum::hata;
    if (iptal_ && !yerlesti_)
        return basarisiz(sorun::iptal, QStringLiteral("Kopyalama durduruldu."));
    ++adim_sayisi_;
    switch (asama_.load()) {
    case asama::baslangic:
        return hazirla();
    case asama::kopya:
        return kopyala();
    case asama::esitleme:
        return esitle();
    case asama::yerlestirme:
        return yerlestir();
    case asama::sonra_denetim:
        return sonra_denetle();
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

int vt_kopyasi::kopya_yuzdesi() const
{
    const qint64 boy = boy_;
    if (kopyalandi_ || asama_ == asama::son)
        return kopyalandi_ ? 100 : 0;
    return boy > 0 ? int(100 * kopyalanan_ / boy) : 0;
}

int vt_kopyasi::yuzde() const
{
    if (asama_ == asama::son)
        return sorun_ == sorun::yok ? 100 : 0;
    // Copying, syncing and checking each go over every byte once: equal
    // shares of the bar.
    const qint64 boy = boy_;
    if (boy <= 0)
        return 0;
    qint64 yapilan = kopyalanan_, toplam = boy;
    if (kip_ != kip::yalniz_denetim) {
        yapilan += esitlenen_;
        toplam += boy;
    }
    if (denetim_ != denetim::yok || onceden_) {
        const dosya_denetimi* d = calisan_denetim_;
        yapilan += d ? std::min<qint64>(d->okunan(), boy) : 0;
        toplam += boy;
    }
    return int(std::min<qint64>(99, 100 * yapilan / toplam));
}

vt_kopyasi::durum vt_kopyasi::hazirla()
{
    const QFileInfo kaynak(kaynak_);
    if (!kaynak.isFile())
        return basarisiz(sorun::kaynak_yok, QStringLiteral("Kaynak dosya bulunamadı."));
    if (kip_ == kip::yeni && QFileInfo::exists(hedef_))
        return basarisiz(sorun::hedef_var, QStringLiteral("Hedef dosya zaten var."));

    // The source as it lies: a file that is no database, or one in the
    // middle of a change, is said as such.
    if (kaynak.size() == 0)
        return basarisiz(sorun::kaynak_okunamadi, QStringLiteral("Kaynak dosya boş: içinde veritabanı yok."));
    const int kaynak_kipi = dosya_gunluk_kipi(kaynak_);
    if (kaynak_kipi == 0)
        return basarisiz(sorun::kaynak_okunamadi, motor_hatasi_metni(SQLITE_NOTADB, QStringLiteral("file is not a database")));
    if (auto engel = yan_dosya_engeli(kaynak_))
        return basarisiz(sorun::kaynak_okunamadi, *engel);
    wal_kaynak_ = kaynak_kipi == 2;

    // The copy keeps the permissions of the database it stands for.
    struct stat bilgi {};
    const QString izin_kaynagi = kip_ == kip::degistir && QFileInfo::exists(hedef_) ? hedef_ : kaynak_;
    izin_ = ::stat(ad(izin_kaynagi).constData(), &bilgi) == 0 ? (bilgi.st_mode & 07777) : 0644;

    QByteArray sablon = ad(QFileInfo(hedef_).absolutePath() + QStringLiteral("/.tarsolin-XXXXXX.tmp"));
    fd_ = ::mkostemps(sablon.data(), 4, O_CLOEXEC);
    if (fd_ < 0)
        return basarisiz(sorun::yazilamadi, QStringLiteral("Hedef klasöre yazılamıyor: ") + dosya_hatasi_metni(errno));
    gecici_ = QFile::decodeName(sablon);
    // A lock on the copy while it is written: the clean-up of another
    // process (yarim_kopyalari_temizle) leaves a locked copy alone. Where the
    // file system has no locks, the copy is written without one.
    struct flock yazma {};
    yazma.l_type = F_WRLCK;
    yazma.l_whence = SEEK_SET;
    ::fcntl(fd_, F_SETLK, &yazma);

    // The shared lock: no connection can write the file while it is held.
    // A source in WAL mode without changes waiting beside it, or one that
    // has another file's -wal beside it, is copied without it: the engine
    // would read those files, and nobody writes such a file.
    const bool wal_yaninda = QFileInfo::exists(kaynak_ + QStringLiteral("-wal"))
        || QFileInfo::exists(kaynak_ + QStringLiteral("-shm"));
    if (!wal_kaynak_ && !wal_yaninda) {
        if (sqlite3_open_v2(ad(kaynak_).constData(), &kilit_vt_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return basarisiz(sorun::kaynak_okunamadi, motor_hatasi_metni(kilit_vt_));
        sqlite3_extended_result_codes(kilit_vt_, 1);
        sqlite3_busy_timeout(kilit_vt_, 10000);
        if (sqlite3_exec(kilit_vt_, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return basarisiz(sorun::kaynak_okunamadi, motor_hatasi_metni(kilit_vt_));
    }
    kaynak_fd_ = ::open(ad(kaynak_).constData(), O_RDONLY | O_CLOEXEC);
    struct stat kb {};
    if (kaynak_fd_ < 0 || ::fstat(kaynak_fd_, &kb) != 0)
        return basarisiz(sorun::kaynak_okunamadi, dosya_hatasi_metni(errno));
    boy_ = kb.st_size;
    asama_ = asama::kopya;
    return durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::kopyala()
{
    const qint64 bas = simdi_ms();
    const qint64 ofs = kopyalanan_;
    const qint64 n = dosya_parcasi_kopyala(kaynak_fd_, fd_, ofs, std::min<qint64>(kopya_parcasi_, boy_ - ofs));
    if (n < 0)
        return basarisiz(yazma_hatasi_mi(errno) ? sorun::yazilamadi : sorun::kaynak_okunamadi, dosya_hatasi_metni(errno));
    if (n == 0 && ofs < boy_)
        return basarisiz(sorun::kaynak_okunamadi, QStringLiteral("Kaynak dosya kopyalanırken kısaldı."));
    kopyalanan_ = ofs + n;
    kopya_parcasi_ = parca_uyarla(kopya_parcasi_, simdi_ms() - bas, adim_ms_);
    // What is written goes to the disk in the background meanwhile, so that
    // the sync at the end has little left to do.
    if (kip_ != kip::yalniz_denetim && yazdirarak_kopyala_)
        ::sync_file_range(fd_, ofs, n, SYNC_FILE_RANGE_WRITE);
    if (kopyalanan_ < boy_)
        return durum::suruyor;

    kilidi_birak();
    // A backup that another tool left in WAL mode is put back into the
    // program's mode on the copy, which is the program's own file.
    if (wal_kaynak_) {
        sqlite3* db = nullptr;
        QString neden;
        if (sqlite3_open_v2(ad(gecici_).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
            neden = motor_hatasi_metni(db);
        sqlite3_close(db);
        if (neden.isEmpty() && dosya_gunluk_kipi(gecici_) != 1)
            neden = QStringLiteral("Dosyanın kipi değiştirilemedi.");
        if (!neden.isEmpty())
            return basarisiz(sorun::kaynak_okunamadi, neden);
        struct stat b {};
        boy_ = ::fstat(fd_, &b) == 0 ? b.st_size : boy_.load();
        kopyalanan_ = boy_.load();
    }
    kopyalandi_ = true;
    if (onceden_) {
        denetim_isi_ = onceden_;
        calisan_denetim_ = onceden_.get();
        denetim_bekleniyor_ = true;
    } else if (denetim_ != denetim::yok && !sonra_denetle_) {
        denetimi_baslat(gecici_);
    }
    asama_ = asama::esitleme;
    return durum::suruyor;
}

void vt_kopyasi::denetimi_baslat(const QString& yol)
{
    denetim_isi_ = std::make_shared<dosya_denetimi>(yol, denetim_, denetleyici_, siniflandir_, false);
    calisan_denetim_ = denetim_isi_.get();
    denetim_bekleniyor_ = true;
}

int vt_kopyasi::denetim_sonucu(int bekleme_ms)
{
    if (!denetim_isi_->bekle(bekleme_ms))
        return 0;
    denetim_bekleniyor_ = false;
    bozukluk_ = denetim_isi_->bozukluk();
    uyusmazliklar_ = denetim_isi_->uyusmazliklar();
    hata_ = denetim_isi_->neden();
    denetim_sorunu_ = denetim_isi_->denetlenemedi() ? sorun::denetlenemedi : sorun::denetim;
    return hata_.isEmpty() ? 1 : -1;
}

vt_kopyasi::durum vt_kopyasi::esitle()
{
    // A copy that has failed its check already needs no more syncing.
    if (denetim_bekleniyor_ && denetim_sonucu(0) < 0)
        return basarisiz(denetim_sorunu_, hata_);
    if (kip_ != kip::yalniz_denetim && !esitlendi_) {
        // The copy was written without syncs. Before its name can point at it
        // the whole file must be on the disk: waited for a slice per step,
        // then one sync that has little left to do.
        if (esitlenen_ < boy_) {
            const qint64 bas = simdi_ms();
            if (::sync_file_range(fd_, esitlenen_, esitleme_parcasi_,
                                  SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER)
                != 0)
                return basarisiz(sorun::yazilamadi, dosya_hatasi_metni(errno));
            esitlenen_ = std::min<qint64>(boy_, esitlenen_ + esitleme_parcasi_);
            esitleme_parcasi_ = parca_uyarla(esitleme_parcasi_, simdi_ms() - bas, adim_ms_);
            return durum::suruyor;
        }
        if (::fsync(fd_) != 0)
            return basarisiz(sorun::yazilamadi, dosya_hatasi_metni(errno));
        if (::fchmod(fd_, izin_) != 0)
            return basarisiz(sorun::yazilamadi, QStringLiteral("Kopyanın izinleri ayarlanamadı: ") + dosya_hatasi_metni(errno));
        esitlendi_ = true;
    }
    if (denetim_bekleniyor_) {
        const int s = denetim_sonucu(adim_ms_);
        if (s == 0)
            return durum::suruyor;
        if (s < 0)
            return basarisiz(denetim_sorunu_, hata_);
    }
    if (kip_ == kip::yalniz_denetim) {
        kapat_hepsi();
        QFile::remove(gecici_);
        gecici_.clear();
        asama_ = asama::son;
        return durum::bitti;
    }
    asama_ = asama::yerlestirme;
    return durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::yerlestir()
{
    ::close(fd_);
    fd_ = -1;
    if (kip_ == kip::yeni) {
        const int e = yerine_koy_uzerine_yazmadan(gecici_, hedef_);
        if (e != 0)
            return basarisiz(e == EEXIST ? sorun::hedef_var : sorun::yazilamadi,
                             e == EEXIST ? QStringLiteral("Hedef dosya zaten var.") : dosya_hatasi_metni(e));
        QFile::remove(gecici_); // the name stays with the linked file
    } else {
        // What the old database left beside it must not outlive it: another
        // file's -wal is set aside unread, and a journal is rolled back into
        // the old file before the new one takes its name (applied to the new
        // file it would corrupt it).
        QStringList tasinan;
        QString klasor, neden;
        if (!wal_dosyalarini_kaldir(hedef_, &tasinan, &klasor, &neden))
            return basarisiz(sorun::gunluk, neden);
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
    yerlesti_ = true;
    if (denetim_ != denetim::yok && sonra_denetle_ && kip_ == kip::yeni) {
        denetimi_baslat(hedef_);
        asama_ = asama::sonra_denetim;
        return durum::suruyor;
    }
    asama_ = eski_.isEmpty() ? asama::son : asama::bosaltma;
    return asama_ == asama::son ? durum::bitti : durum::suruyor;
}

vt_kopyasi::durum vt_kopyasi::sonra_denetle()
{
    const int s = iptal_ ? -1 : denetim_sonucu(adim_ms_);
    if (s == 0)
        return durum::suruyor;
    if (s < 0 && !iptal_) {
        // A copy found damaged, or one that could not be read back, does
        // not stay a backup.
        QFile::remove(hedef_);
        klasoru_esitle(QFileInfo(hedef_).absolutePath());
        sorun_ = denetim_sorunu_;
    }
    // Stopped (the program ends): the copy stays as made, unchecked.
    if (iptal_)
        denetim_isi_->durdur();
    asama_ = asama::son;
    return sorun_ == sorun::yok ? durum::bitti : durum::hata;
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
    k.denetleyici_ayarla(program_semasi_uygun);
    if (k.tamamla() == vt_kopyasi::durum::bitti)
        return true;
    if (hata)
        *hata = k.hata();
    return false;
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
