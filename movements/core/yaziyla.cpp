#include "movements/core/yaziyla.h"

#include <array>

namespace {
const QString hata_metni = QStringLiteral("HATA");
const QString sifir_metni = QStringLiteral("sıfır");
const QString eksi_metni = QStringLiteral("eksi");

// The words of a magnitude given as its decimal digits (no sign).
QString rakamlar_yaziyla(const QString& rakamlar)
{
    if (rakamlar.isEmpty() || rakamlar.size() > 15)
        return hata_metni;
    for (QChar c : rakamlar)
        if (c < u'0' || c > u'9')
            return hata_metni;

    const std::array<QString, 10> birler{QString(), QStringLiteral("bir"), QStringLiteral("iki"),
                                         QStringLiteral("üç"), QStringLiteral("dört"), QStringLiteral("beş"),
                                         QStringLiteral("altı"), QStringLiteral("yedi"), QStringLiteral("sekiz"),
                                         QStringLiteral("dokuz")};
    const std::array<QString, 10> onlar{QString(), QStringLiteral("on"), QStringLiteral("yirmi"),
                                        QStringLiteral("otuz"), QStringLiteral("kırk"), QStringLiteral("elli"),
                                        QStringLiteral("altmış"), QStringLiteral("yetmiş"), QStringLiteral("seksen"),
                                        QStringLiteral("doksan")};
    const std::array<QString, 5> gruplar{QStringLiteral("trilyon"), QStringLiteral("milyar"),
                                         QStringLiteral("milyon"), QStringLiteral("bin"), QString()};
    const QString yuz = QStringLiteral("yüz");

    const QString on_bes = rakamlar.rightJustified(15, u'0');
    QString sonuc;
    for (int g = 0; g < 5; ++g) {
        const int y = on_bes[g * 3].digitValue();
        const int o = on_bes[g * 3 + 1].digitValue();
        const int b = on_bes[g * 3 + 2].digitValue();
        QString metin;
        if (y == 1)
            metin = yuz;
        else if (y > 1)
            metin = birler[y] + yuz;
        metin += onlar[o] + birler[b];
        if (!metin.isEmpty())
            metin += gruplar[g];
        // One thousand is "bin", never "birbin" (only in the thousands group).
        if (g == 3 && metin == QLatin1String("birbin"))
            metin = gruplar[3];
        sonuc += metin;
    }
    return sonuc.isEmpty() ? sifir_metni : sonuc;
}

// The magnitude of v, without overflow for the smallest value.
std::uint64_t buyukluk(std::int64_t v)
{
    return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}
} // namespace

QString sayi_yaziyla(std::int64_t sayi)
{
    const QString metin = rakamlar_yaziyla(QString::number(buyukluk(sayi)));
    if (metin == hata_metni)
        return metin;
    return sayi < 0 ? eksi_metni + metin : metin;
}

QString sayi_yaziyla(para sayi)
{
    if (sayi.kesir_onbinde() != 0)
        return hata_metni;
    return sayi_yaziyla(sayi.tam_kisim());
}

QString tutar_yaziyla(para tutar)
{
    const bool eksi = tutar.negatif_mi();
    // Rounding is symmetric, so rounding the signed amount rounds its
    // magnitude; the magnitude is then taken without overflow.
    const std::uint64_t m = buyukluk(tutar.yuvarla_yukari(2).ham_deger());
    const auto lira = static_cast<std::int64_t>(m / para::olcek);
    const auto kurus = static_cast<std::int64_t>((m % para::olcek) / 100);

    QString metin;
    if (lira != 0)
        metin = sayi_yaziyla(lira) + QStringLiteral(" TL");
    if (kurus != 0) {
        if (!metin.isEmpty())
            metin += QStringLiteral(", ");
        metin += sayi_yaziyla(kurus) + QStringLiteral(" YKR");
    }
    // An amount that rounds to zero is "sıfır"; a negative one keeps its sign
    // word in front, as every negative amount does ("eksisıfır").
    if (metin.isEmpty())
        metin = sifir_metni;
    return eksi ? eksi_metni + metin : metin;
}
