/*
 * Maps the eleven fields of firma_kaydi to the columns of firmabilgileri by position. alanlar
 * holds member pointers in the same order as alan_adlari, so alan(i) and column name i always
 * refer to the same field. Reading selects those columns from one row and fills the fields by
 * index. Writing gathers the values in that order for tek_satiri_yaz. The displayed name is
 * separate: a function-local string that is set and read through two functions.
 */
#include "common/firma_kaydi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

#include <QStringList>

namespace {
using alan_gostergesi = QString firma_kaydi::*;
// This order must match alan_adlari entry for entry; swapping two entries would read and write
// fields in the wrong columns.
constexpr std::array<alan_gostergesi, firma_kaydi::alan_sayisi> alanlar = {
    &firma_kaydi::firmaadi, &firma_kaydi::yetkilikisi, &firma_kaydi::adres, &firma_kaydi::il,
    &firma_kaydi::ilce,     &firma_kaydi::telefon,     &firma_kaydi::fax,   &firma_kaydi::email,
    &firma_kaydi::web,      &firma_kaydi::vergid,      &firma_kaydi::vergino};

QStringList alan_listesi()
{
    QStringList adlar;
    for (const char* ad : firma_kaydi::alan_adlari())
        adlar << QLatin1String(ad);
    return adlar;
}

QString& gosterilen()
{
    // Constructed on first use; it stays empty until gosterilen_firma_adi_ayarla sets it.
    static QString ad;
    return ad;
}
} // namespace

// at() throws std::out_of_range for a position outside 0 to 10.
QString& firma_kaydi::alan(int konum) { return this->*alanlar.at(size_t(konum)); }

const QString& firma_kaydi::alan(int konum) const { return this->*alanlar.at(size_t(konum)); }

const std::array<const char*, firma_kaydi::alan_sayisi>& firma_kaydi::alan_adlari()
{
    static const std::array<const char*, alan_sayisi> a = {"firmaadi", "yetkilikisi", "adres", "il",    "ilce",  "telefon",
                                                           "fax",      "email",       "web",   "vergid", "vergino"};
    return a;
}

std::optional<firma_kaydi> firma_kaydi_oku()
{
    // Only the first row is read, even if the table holds more.
    satir_okuyucu o(QStringLiteral("select %1 from firmabilgileri limit 1").arg(alan_listesi().join(QStringLiteral(", "))));
    if (!o.denetli_sonraki())
        return std::nullopt;
    firma_kaydi k;
    for (int i = 0; i < firma_kaydi::alan_sayisi; ++i)
        k.alan(i) = o.metin(i);
    return k;
}

void firma_kaydi_yaz(const firma_kaydi& k)
{
    QVariantList degerler;
    for (int i = 0; i < firma_kaydi::alan_sayisi; ++i)
        degerler << k.alan(i);
    tek_satiri_yaz(QStringLiteral("firmabilgileri"), alan_listesi(), degerler);
}

std::optional<QString> kayitli_firma_adi()
{
    satir_okuyucu o(QStringLiteral("select firmaadi from firmabilgileri limit 1"));
    // A firmaadi with no value counts the same as a missing row.
    if (!o.denetli_sonraki() || o.bos_mu(0))
        return std::nullopt;
    return o.metin(0);
}

const QString& gosterilen_firma_adi() { return gosterilen(); }

void gosterilen_firma_adi_ayarla(const QString& ad) { gosterilen() = ad; }
