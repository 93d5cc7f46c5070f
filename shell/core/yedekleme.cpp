#include "shell/core/yedekleme.h"

#include "platform/dosya.h"
#include "shell/common/bolgesel.h"
#include "shell/common/metin.h"
#include "shell/common/vt_semasi.h"

#include <QDir>

QString yedek_tarih_etiketi(const QDate& gun) { return tarih_etiketi_yap(tarih_metni(gun)); }

namespace {
// Joins a folder and a name with one "/" (a folder may end in "/", as "/" does).
QString birlestir(const QString& klasor, const QString& ad)
{
    return klasor.endsWith(u'/') ? klasor + ad : klasor + u'/' + ad;
}
} // namespace

QString varsayilan_yedek_klasoru(const QString& program_klasoru, const QDate& gun)
{
    return birlestir(surucu_koku(program_klasoru), QStringLiteral("Tarsolin_Yedek_") + yedek_tarih_etiketi(gun));
}

QString yedek_dosyasi(const QString& klasor, const QDate& gun)
{
    return birlestir(klasor, QStringLiteral("Tarsolin_") + yedek_tarih_etiketi(gun) + QStringLiteral(".ydk"));
}

std::unique_ptr<vt_kopyasi> elle_yedek_isi(const QString& veritabani, const QString& klasor, const QString& yedek)
{
    // Best effort: the copy tells whether the folder is usable.
    QDir().mkdir(klasor);
    auto is = std::make_unique<vt_kopyasi>(veritabani, yedek);
    is->denetleyici_ayarla(program_semasi_uygun);
    return is;
}
