#include "platform/tek_kopya.h"

#include "platform/dosya.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

tek_kopya_kilidi::tek_kopya_kilidi(const QString& program, const QString& veri_klasoru)
    : dosya_(QDir::cleanPath(veri_klasoru) + QStringLiteral("/.%1.lock").arg(program))
{
}

tek_kopya_kilidi::~tek_kopya_kilidi() { birak(); }

tek_kopya_kilidi::sonuc tek_kopya_kilidi::al()
{
    if (fd_ >= 0)
        return sonuc::alindi;
    hata_.clear();
    const QByteArray yol = QFile::encodeName(dosya_);
    // A copy that ends lets go of the file and removes it; one that opened the
    // old file just before may then lock a name that no longer exists. The
    // lock counts only when the name still leads to the locked file.
    for (int deneme = 0; deneme < 10; ++deneme) {
        const int fd = ::open(yol.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            hata_ = dosya_hatasi_metni(errno);
            return sonuc::hata;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK)
                return sonuc::baska_kopya;
            hata_ = dosya_hatasi_metni(e);
            return sonuc::hata;
        }
        struct stat acik {}, adda {};
        if (::fstat(fd, &acik) == 0 && ::stat(yol.constData(), &adda) == 0 && acik.st_dev == adda.st_dev
            && acik.st_ino == adda.st_ino) {
            // The content is for people only; nothing reads it.
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0)
                (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
            fd_ = fd;
            return sonuc::alindi;
        }
        ::close(fd);
    }
    hata_ = QStringLiteral("kilit dosyası sürekli değişiyor");
    return sonuc::hata;
}

void tek_kopya_kilidi::birak()
{
    if (fd_ < 0)
        return;
    ::unlink(QFile::encodeName(dosya_).constData());
    ::close(fd_);
    fd_ = -1;
}
