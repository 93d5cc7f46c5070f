#include "common/sifre_kaydi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

std::optional<sifre_kaydi> sifre_kaydi_oku()
{
    satir_okuyucu o(QStringLiteral("select sifresor, sifre from sifreleme limit 1"));
    if (!o.denetli_sonraki())
        return std::nullopt;
    return sifre_kaydi{o.metin(0).trimmed() == QLatin1String("1"), o.metin(1)};
}

void sifre_kaydi_yaz(const sifre_kaydi& k)
{
    tek_satiri_yaz(QStringLiteral("sifreleme"), {QStringLiteral("sifresor"), QStringLiteral("sifre")},
                   {k.sifresor ? 1 : 0, k.sifre});
}
