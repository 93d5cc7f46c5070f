/*
 * Finds a path's drive root, turns errno values into Turkish messages, syncs a folder, and copies
 * or moves files with POSIX calls. dosya_kopyala walks the source in 64 MiB pieces through
 * dosya_parcasi_kopyala, which tries copy_file_range and falls back to pread and pwrite through a
 * buffer. dosya_tasi renames, and only on EXDEV copies and then removes the source.
 */
#include "platform/dosya.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// When not empty, surucu_koku returns this for every path, unchanged.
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
    // Only trailing slashes go: "/media/usb/" becomes "/media/usb".
    while (kok.size() > 1 && kok.endsWith(u'/'))
        kok.chop(1);
    return kok;
}

QString dosya_hatasi_metni(int hata_no)
{
    QString metin;
    switch (hata_no) {
    case EACCES:
    case EPERM:
        metin = QStringLiteral("erişim izni yok");
        break;
    case EROFS:
        metin = QStringLiteral("disk ya da klasör salt okunur");
        break;
    case ENOSPC:
    case EDQUOT:
        metin = QStringLiteral("diskte yer kalmadı");
        break;
    case ENOENT:
    case ENOTDIR:
        metin = QStringLiteral("klasör ya da dosya bulunamadı");
        break;
    case EEXIST:
        metin = QStringLiteral("dosya zaten var");
        break;
    case EIO:
        metin = QStringLiteral("disk okunurken ya da yazılırken hata oluştu");
        break;
    default:
        metin = QStringLiteral("sistem hatası");
        break;
    }
    return metin + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(hata_no)));
}

void klasoru_esitle(const QString& klasor)
{
    const int fd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

qint64 dosya_parcasi_kopyala(int kaynak_fd, int hedef_fd, qint64 ofs, qint64 n)
{
    // copy_file_range advances k and h, not the descriptors' offsets, so ofs stays the start for
    // the buffered path.
    loff_t k = ofs, h = ofs;
    const ssize_t r = ::copy_file_range(kaynak_fd, &k, hedef_fd, &h, size_t(n), 0);
    if (r >= 0)
        return r;
    // These codes mean the kernel cannot copy between these files; any other error returns -1 with
    // errno as the call left it.
    if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL)
        return -1;
    // File systems that cannot copy inside the kernel.
    static thread_local QByteArray tampon(1 << 20, Qt::Uninitialized);
    qint64 toplam = 0;
    while (toplam < n) {
        const ssize_t okunan = ::pread(kaynak_fd, tampon.data(), size_t(std::min<qint64>(n - toplam, tampon.size())),
                                       off_t(ofs + toplam));
        if (okunan < 0)
            return -1;
        // The source ended early: the bytes copied so far are returned.
        if (okunan == 0)
            break;
        // pwrite may write only part, so the loop writes until the whole read chunk is on the
        // target.
        for (ssize_t yazilan = 0; yazilan < okunan;) {
            const ssize_t w = ::pwrite(hedef_fd, tampon.constData() + yazilan, size_t(okunan - yazilan),
                                       off_t(ofs + toplam + yazilan));
            if (w < 0)
                return -1;
            yazilan += w;
        }
        toplam += okunan;
    }
    return toplam;
}

bool dosya_kopyala(const QString& kaynak, const QString& hedef, QString* hata)
{
    const int k = ::open(QFile::encodeName(kaynak).constData(), O_RDONLY | O_CLOEXEC);
    if (k < 0) {
        if (hata)
            *hata = dosya_hatasi_metni(errno);
        return false;
    }
    // O_EXCL makes an existing target fail with EEXIST instead of being overwritten.
    const int h = ::open(QFile::encodeName(hedef).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // e keeps the first errno. If the target did not open, b stays zeroed, so the loop below never
    // runs.
    int e = h < 0 ? errno : 0;
    struct stat b {};
    if (h >= 0 && ::fstat(k, &b) != 0)
        e = errno;
    bool kisaldi = false;
    // A 150 MiB source goes as 64, 64 and 22 MiB.
    for (qint64 ofs = 0; e == 0 && !kisaldi && ofs < b.st_size;) {
        const qint64 n = dosya_parcasi_kopyala(k, h, ofs, std::min<qint64>(b.st_size - ofs, 64 << 20));
        if (n < 0)
            e = errno;
        else if (n == 0)
            kisaldi = true;
        else
            ofs += n;
    }
    if (e == 0 && ::fsync(h) != 0)
        e = errno;
    if (h >= 0)
        ::close(h);
    ::close(k);
    if (e != 0 || kisaldi) {
        // Removed only when this call created it, so a file that already existed under hedef is
        // left alone.
        if (h >= 0)
            QFile::remove(hedef);
        if (hata)
            *hata = kisaldi ? QStringLiteral("Kaynak dosya kopyalanırken kısaldı.") : dosya_hatasi_metni(e);
        return false;
    }
    return true;
}

bool dosya_tasi(const QString& kaynak, const QString& hedef, QString* hata)
{
    if (::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0)
        return true;
    if (errno != EXDEV) {
        if (hata)
            *hata = dosya_hatasi_metni(errno);
        return false;
    }
    // Unlike rename, the copy refuses an existing target.
    if (!dosya_kopyala(kaynak, hedef, hata))
        return false;
    // If the source cannot be removed, both files remain and false is returned.
    if (!QFile::remove(kaynak)) {
        if (hata)
            *hata = QStringLiteral("dosya taşındı ama eski yerinden silinemedi");
        return false;
    }
    return true;
}
