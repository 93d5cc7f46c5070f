#include "common/sifre_kaydi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

#include <QUtf8StringView>

namespace {
// A value that neither the program nor the settings window could have
// written: a blob, or a text that is not UTF-8 (what damage leaves behind).
bool okunamaz(const satir_okuyucu& o, int i)
{
    const QVariant d = o.deger(i);
    if (d.typeId() == QMetaType::QByteArray)
        return true;
    return d.typeId() == QMetaType::QString && !QUtf8StringView(o.utf8(i)).isValidUtf8();
}
} // namespace

std::optional<sifre_kaydi> sifre_kaydi_oku()
{
    satir_okuyucu o(QStringLiteral("select sifresor, sifre from sifreleme limit 1"));
    if (!o.denetli_sonraki())
        return std::nullopt;
    for (int i : {0, 1})
        if (okunamaz(o, i))
            throw veritabani_hatasi(QStringLiteral("Şifre ayarlarının kaydındaki '%1' alanı okunamıyor; kayıt bozulmuş "
                                                   "olabilir.")
                                        .arg(o.sutun_adi(i)));
    // The number 1 (stored as a whole or a real number) or the text "1".
    const QVariant sor = o.deger(0);
    const bool sifresor = sor.typeId() == QMetaType::QString ? sor.toString().trimmed() == QLatin1String("1")
                                                             : !sor.isNull() && sor.toDouble() == 1.0;
    return sifre_kaydi{sifresor, o.metin(1)};
}

void sifre_kaydi_yaz(const sifre_kaydi& k)
{
    tek_satiri_yaz(QStringLiteral("sifreleme"), {QStringLiteral("sifresor"), QStringLiteral("sifre")},
                   {k.sifresor ? 1 : 0, k.sifre});
}
