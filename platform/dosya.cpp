#include "platform/dosya.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
