#include "shell/core/gunluk_yedek.h"

#include "platform/dosya.h"
#include "shell/common/ayarlar.h"
#include "shell/common/saat.h"
#include "shell/common/vt_semasi.h"

#include <QDir>

namespace {
QString gunluk_kok() { return surucu_koku(program_klasoru()) + QStringLiteral("/Dolvaren_YEDEK/Tarsolin"); }
} // namespace

QString gunluk_yedek_dosyasi(const QString& klasor, const QDate& tarih)
{
    return surucu_koku(klasor)
        + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2/%3.ydk").arg(tarih.year()).arg(tarih.month()).arg(tarih.day());
}

std::unique_ptr<vt_kopyasi> gunun_yedegi_isi()
{
    // Recover first: a crash may have left a transaction half-written.
    sicak_gunlugu_geri_al(veritabani_yolu());
    const QString kok = surucu_koku(program_klasoru());
    // Each folder is made on its own; one that exists already is no failure.
    const QDate d = bugun();
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1").arg(d.year()));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2").arg(d.year()).arg(d.month()));
    auto is = std::make_unique<vt_kopyasi>(veritabani_yolu(), gunluk_yedek_dosyasi(program_klasoru(), d));
    is->denetleyici_ayarla(program_semasi_uygun);
    return is;
}

QString gunluk_yedek_bildirimi(const vt_kopyasi& is)
{
    if (is.hata_turu() != vt_kopyasi::sorun::denetim && is.hata_turu() != vt_kopyasi::sorun::kaynak_okunamadi)
        return {};
    return QStringLiteral("Bugünün otomatik yedeği alınamadı: veritabanı dosyası okunamıyor ya da bozuk.\n"
                          "Bozuk bir kopya yedek olarak saklanmadı; yedek, program bir sonraki açılışta yeniden "
                          "denenecek.\n\n")
        + is.hata();
}

bool gunun_yedegini_al(QString* bildirim)
{
    const auto is = gunun_yedegi_isi();
    const bool tamam = is->tamamla() == vt_kopyasi::durum::bitti;
    if (bildirim)
        *bildirim = gunluk_yedek_bildirimi(*is);
    return tamam;
}

int yarim_kopyalari_temizle_baslangicta()
{
    return yarim_kopyalari_temizle(veri_klasoru()) + yarim_kopyalari_temizle(gunluk_kok(), true);
}
