/*
 * Turns the filter dialog's criteria into a record source over `hareketler`. Every query starts
 * from the customer's own movements, and each ticked criterion appends one more condition. Prefix
 * texts go through turkce_onek_kosulu, the two list choices become bound equalities, and the date
 * range goes through tarih_araligi.
 */
#include "customers/core/hareket_filtresi.h"

#include "common/turkce_kosul.h"

bool hareket_kriterleri::bos_mu() const
{
    // Only whether a box is ticked counts here: a ticked text left empty is still an engaged
    // optional, so the filter is not empty.
    return !tarih && !belgeno && !odemesekli && !teslimalan && !teslimyeri && !aciklama && !islemtipi;
}

kayit_kaynagi musteri_tum_hareketleri(qint64 musterino)
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from hareketler");
    k.kosul(QStringLiteral("musterino=?"), {musterino});
    return k;
}

namespace {
// A typed text as a bound value: an empty text stays a text (a null QString
// would bind as NULL and match nothing).
QString metin_degeri(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
} // namespace

kayit_kaynagi hareket_filtresi(qint64 musterino, const hareket_kriterleri& k)
{
    kayit_kaynagi s = musteri_tum_hareketleri(musterino);
    // Shared by the four prefix fields: an unticked field adds nothing, a ticked one adds the SQL
    // and bound values that turkce_onek_kosulu builds from the typed text.
    const auto onek = [&s](const QString& alan, const std::optional<QString>& metin) {
        if (metin) {
            const turkce_kosul t = turkce_onek_kosulu(alan, *metin);
            s.kosul(t.sql, t.degerler);
        }
    };
    if (k.tarih)
        s.tarih_arasinda(QStringLiteral("tarih"), *k.tarih);
    onek(QStringLiteral("belgeno"), k.belgeno);
    // The exact fields go through metin_degeri, so a list with no current text binds an empty text
    // rather than NULL.
    if (k.odemesekli)
        s.kosul(QStringLiteral("odemesekli=?"), {metin_degeri(*k.odemesekli)});
    onek(QStringLiteral("teslimalan"), k.teslimalan);
    onek(QStringLiteral("teslimyeri"), k.teslimyeri);
    onek(QStringLiteral("aciklama"), k.aciklama);
    if (k.islemtipi)
        s.kosul(QStringLiteral("islemtipi=?"), {metin_degeri(*k.islemtipi)});
    return s;
}
