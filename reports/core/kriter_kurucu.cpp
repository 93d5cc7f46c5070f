/*
 * Collects report criteria: each tarih or deger call with a value appends one bound condition to
 * kosullar_ and one part to metin_, in call order, and returns the builder for chaining;
 * kosullari_ekle then copies the conditions into a record source, and metin gives the criteria
 * line.
 */
#include "reports/core/kriter_kurucu.h"

#include "common/turkce_kosul.h"

namespace {
const QString ayrac = QStringLiteral(", ");
}

kriter_kurucu::kriter_kurucu(QString tablo) : tablo_(std::move(tablo)) {}

kriter_kurucu& kriter_kurucu::tarih(const std::optional<tarih_araligi>& a)
{
    if (!a)
        return *this;
    kosullar_.tarih_arasinda(tablo_ + QStringLiteral("tarih"), *a);
    metin_ += QStringLiteral(" Tarih Aralığı ") + a->metin() + ayrac;
    return *this;
}

kriter_kurucu& kriter_kurucu::deger(const QString& etiket, const QString& alan, const std::optional<QString>& d,
                                    kriter_eslesmesi e)
{
    if (!d)
        return *this;
    const QString a = tablo_ + alan;
    if (e == kriter_eslesmesi::tam) {
        kosullar_.kosul(a + QStringLiteral("=?"), {*d});
    } else {
        // The Turkish letter-case condition's SQL and its values are added together, so each
        // placeholder stays paired with its value.
        const turkce_kosul t = e == kriter_eslesmesi::turkce_tam ? turkce_esit_kosulu(a, *d) : turkce_onek_kosulu(a, *d);
        kosullar_.kosul(t.sql, t.degerler);
    }
    metin_ += etiket + u'=' + *d + ayrac;
    return *this;
}

void kriter_kurucu::kosullari_ekle(kayit_kaynagi& s) const
{
    s.kosullar << kosullar_.kosullar;
    s.degerler << kosullar_.degerler;
}

QString kriter_kurucu::metin(const QString& hicbiri) const
{
    return QStringLiteral("RAPOR KRİTERLERİ: ") + (metin_.isEmpty() ? hicbiri : metin_);
}
