/*
 * Converts the four movement kinds to and from their stored texts, and supplies the fixed lists of
 * kind texts and payment ways. islem_turu_oku accepts both the Turkish-letter form that
 * islem_turu_metni writes and the plain ASCII form, so either spelling reads back as the same
 * kind.
 */
#include "movements/core/islem_turu.h"

QString islem_turu_metni(islem_turu t)
{
    switch (t) {
    case islem_turu::alis: return QStringLiteral("ALIŞ");
    case islem_turu::satis: return QStringLiteral("SATIŞ");
    case islem_turu::odeme: return QStringLiteral("ÖDEME");
    case islem_turu::tahsilat: return QStringLiteral("TAHSİLAT");
    }
    return {};
}

std::optional<islem_turu> islem_turu_oku(const QString& m)
{
    if (m == QLatin1String("ALIS") || m == QStringLiteral("ALIŞ"))
        return islem_turu::alis;
    if (m == QLatin1String("SATIS") || m == QStringLiteral("SATIŞ"))
        return islem_turu::satis;
    if (m == QLatin1String("ODEME") || m == QStringLiteral("ÖDEME"))
        return islem_turu::odeme;
    if (m == QLatin1String("TAHSILAT") || m == QStringLiteral("TAHSİLAT"))
        return islem_turu::tahsilat;
    return std::nullopt;
}

const QStringList& islem_tipleri()
{
    // Built once, on the first call, from islem_turu_metni, so the listed texts are exactly the
    // ones that get stored.
    static const QStringList t = {islem_turu_metni(islem_turu::alis), islem_turu_metni(islem_turu::satis),
                                  islem_turu_metni(islem_turu::odeme), islem_turu_metni(islem_turu::tahsilat)};
    return t;
}

const QStringList& odeme_sekilleri()
{
    static const QStringList s = {QStringLiteral("Nakit"), QStringLiteral("Kredi Kartı"), QStringLiteral("Çek"),
                                  QStringLiteral("Senet"), QStringLiteral("Havale/Eft"), QStringLiteral("Açık Hesap")};
    return s;
}
