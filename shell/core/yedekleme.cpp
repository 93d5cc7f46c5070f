#include "shell/core/yedekleme.h"

#include "platform/dosya.h"
#include "common/bolgesel.h"
#include "common/metin.h"
#include "common/vt_semasi.h"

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
    // What a backup killed half-way left in this folder goes now.
    yarim_kopyalari_temizle(klasor);
    auto is = std::make_unique<vt_kopyasi>(veritabani, yedek);
    // The backup counts once it is synced and in place; the full check of
    // the copy follows while the program goes on, and a copy found damaged
    // is removed again.
    is->denetim_ayarla(vt_kopyasi::denetim::butunluk, true);
    is->siniflandir(true);
    is->denetleyici_ayarla(program_semasi_uygun);
    return is;
}
