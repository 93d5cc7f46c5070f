#include "tools/regional/venumor.h"

#include "common/bolgesel.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

void ApplyRegionalFormats(const QString& kisa_tarih, const QString& uzun_tarih, const QString& ondalik,
                          const QString& binlik, const QString& saat)
{
    const QString dosya = bolgesel_dosya_yolu();
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    const std::pair<const char*, QString> ayarlar[] = {
        {bolgesel_anahtar_kisa_tarih, kisa_tarih}, {bolgesel_anahtar_uzun_tarih, uzun_tarih},
        {bolgesel_anahtar_ondalik, ondalik},       {bolgesel_anahtar_binlik, binlik},
        {bolgesel_anahtar_saat, saat},
    };
    for (const auto& [anahtar, deger] : ayarlar) {
        // Each value is written (and the file saved) by itself; other values
        // already in the file stay as they are.
        QSettings s(dosya, QSettings::IniFormat);
        s.setValue(QLatin1String(anahtar), deger);
        s.sync();
    }
}
