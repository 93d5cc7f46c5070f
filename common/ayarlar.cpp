/*
 * Keeps the program folder and the book's path in file-local globals, and checks that a settings
 * file is a regular file before it is read. While no folder is set, the executable's folder
 * counts. While no path is set, veri_klasoru uses the default path under that folder.
 * duzenli_dosya_ac opens without blocking, checks the descriptor it opened, and only then hands it
 * to QFile.
 */
#include "common/ayarlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString g_program_klasoru;
QString g_veritabani_yolu;
}

QString program_klasoru()
{
    // A folder set by program_klasoru_ayarla wins; while it is empty, the executable's folder is
    // used.
    if (!g_program_klasoru.isEmpty())
        return g_program_klasoru;
    return QCoreApplication::applicationDirPath();
}

void program_klasoru_ayarla(const QString& klasor) { g_program_klasoru = QDir::cleanPath(klasor); }

QString varsayilan_veritabani_yolu() { return program_klasoru() + QStringLiteral("/Data/Tarsolin.ksd"); }

QString veritabani_yolu() { return g_veritabani_yolu; }

void veritabani_yolu_ayarla(const QString& yol) { g_veritabani_yolu = yol; }

QString veri_klasoru()
{
    // An empty path means none has been set yet, so the default <program folder>/Data path stands
    // in for it.
    const QString yol = veritabani_yolu().isEmpty() ? varsayilan_veritabani_yolu() : veritabani_yolu();
    return QFileInfo(yol).absolutePath();
}

bool duzenli_dosya_mi(const QString& yol)
{
    struct stat bilgi;
    return ::stat(QFile::encodeName(yol).constData(), &bilgi) == 0 && S_ISREG(bilgi.st_mode);
}

bool duzenli_dosya_ac(QFile& f, const QString& yol)
{
    // Without O_NONBLOCK opening a FIFO waits for a writer; the check runs
    // on what was opened, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat bilgi;
    if (::fstat(fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle, QFile closes the descriptor when it closes. When the open fails, it is
    // closed here.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
