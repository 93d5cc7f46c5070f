#include "reports/core/rapor_siralama.h"

#include <QList>

namespace {
struct siralama {
    QString metin, alan, yon;
};
const QList<siralama>& siralamalar()
{
    static const QList<siralama> s = {
        {QStringLiteral("İşlem Sırasına Göre"), QStringLiteral("hareketno"), QStringLiteral("asc")},
        {QStringLiteral("Tarihe Göre : [Büyükten Küçüğe]"), QStringLiteral("tarih"), QStringLiteral("desc")},
        {QStringLiteral("Tarihe Göre : [Küçükten Büyüğe]"), QStringLiteral("tarih"), QStringLiteral("asc")},
        {QStringLiteral("İşlem Tipine Göre"), QStringLiteral("islemtipi"), QStringLiteral("asc")},
        {QStringLiteral("Ödeme Şeklini Göre"), QStringLiteral("odemesekli"), QStringLiteral("asc")},
        {QStringLiteral("Belge Numarasına Göre"), QStringLiteral("belgeno"), QStringLiteral("asc")},
    };
    return s;
}
} // namespace

const QStringList& hareket_siralamalari()
{
    static const QStringList l = [] {
        QStringList m;
        for (const siralama& s : siralamalar())
            m << s.metin;
        return m;
    }();
    return l;
}

QString hareket_siralama_ifadesi(const QString& metin, const QString& tablo)
{
    const siralama* secilen = &siralamalar().first();
    for (const siralama& s : siralamalar())
        if (s.metin == metin)
            secilen = &s;
    return tablo + secilen->alan + u' ' + secilen->yon;
}
