/*
 * Keeps the six orders of the movement lists in one static table of list text, field and
 * direction, and turns a list text into an order expression. For a source ordered by movement
 * number over a date range, it first reads the first and last movement number in that range, then
 * adds them to the source as a bound condition.
 */
#include "reports/core/rapor_siralama.h"

#include "common/bolgesel.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

#include <QList>

namespace {
struct siralama {
    QString metin, alan, yon;
};
const QList<siralama>& siralamalar()
{
    // The first entry is both the fallback for an unknown text and the order
    // islem_sirasina_yonlendir looks for.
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
    // E.g. "Tarihe Göre : [Büyükten Küçüğe]" with tablo "hareketler." gives "hareketler.tarih
    // desc".
    return tablo + secilen->alan + u' ' + secilen->yon;
}

void islem_sirasina_yonlendir(kayit_kaynagi& s, const QString& tablo, const std::optional<tarih_araligi>& tarih,
                              std::optional<qint64> musterino)
{
    // The whole expression is compared, so the source's order must have been built with the same
    // tablo.
    if (!tarih || s.siralama != hareket_siralama_ifadesi(hareket_siralamalari().first(), tablo))
        return;
    satir_okuyucu o(islem_sirasi_araligi_sorgusu(*tarih, musterino));
    // NULL bounds mean the range holds no movement, and the source is then left as it was.
    if (!o.denetli_sonraki() || o.bos_mu(0) || o.bos_mu(1))
        return;
    s.yonlendir(QStringLiteral("%1hareketno >= ? and %1hareketno <= ?").arg(tablo), {o.tamsayi(0), o.tamsayi(1)},
                false);
}

kayit_kaynagi islem_sirasi_araligi_sorgusu(const tarih_araligi& tarih, std::optional<qint64> musterino)
{
    // Day by day through the date index: the first and the last number of
    // each day with movements, a few seeks a day.
    const QString musteri = musterino ? QStringLiteral("musterino = ?3 and ") : QString();
    kayit_kaynagi k;
    // The recursive part walks from each day with movements to the next such day up to ?2. The
    // final select keeps the smallest first number and the largest last number, e.g. days numbered
    // 10..14 and 20..25 give (10, 25). The customer test goes into every subquery, and ?3 is bound
    // only when a customer is given.
    k.secim = QStringLiteral("with recursive gun(t) as ("
                             "select min(tarih) from hareketler where %1tarih >= ?1 and tarih <= ?2 "
                             "union all select (select min(tarih) from hareketler where %1tarih > gun.t and tarih <= ?2) "
                             "from gun where gun.t is not null) "
                             "select min((select min(hareketno) from hareketler where %1tarih = gun.t)), "
                             "max((select max(hareketno) from hareketler where %1tarih = gun.t)) "
                             "from gun where gun.t is not null")
                  .arg(musteri);
    k.degerler = {iso_tarih(tarih.baslangic), iso_tarih(tarih.bitis)};
    if (musterino)
        k.degerler << *musterino;
    return k;
}
