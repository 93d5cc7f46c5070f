#include "common/ayarlar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_program_klasoru;
QString g_veritabani_yolu;
}

QString program_klasoru()
{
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
    const QString yol = veritabani_yolu().isEmpty() ? varsayilan_veritabani_yolu() : veritabani_yolu();
    return QFileInfo(yol).absolutePath();
}
