#include "reports/core/hesap_durum.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

namespace {
const QString alacakli = QStringLiteral("ALACAKLI");
const QString borclu = QStringLiteral("BORÇLU");

// One statement does the whole computation. Over every customer the
// movements are summed once per customer (the covering index musterino,
// borc, alacak answers it) and joined to the customers; over the customers of
// one payment day only their own movements are summed, one indexed sum per
// customer. A customer without movements has the difference 0.
// The difference d (ten-thousandths) is rounded to hundredths half to even
// on its absolute value in integer arithmetic: with q = |d| / 100 and
// r = |d| % 100, the rounded absolute value is q, plus one when r > 50 or
// r = 50 and q is odd. Half to even is symmetric, so the sign of d is the
// sign of the rounded balance unless it rounds to zero.
QString hesap_sorgusu(hesap_durum_turu tur, bool gune_gore)
{
    const QString farklar =
        gune_gore ? QStringLiteral(
                        "select m.musterino, m.musterikodu, m.firmaadi, m.adisoyadi, m.telefon1, m.telefon2, m.faks,"
                        " (select coalesce(sum(h.borc),0) - coalesce(sum(h.alacak),0) from hareketler h"
                        " where h.musterino = m.musterino) as fark"
                        " from musterikart m where m.odemegunu = ?")
                  : QStringLiteral(
                        "select m.musterino, m.musterikodu, m.firmaadi, m.adisoyadi, m.telefon1, m.telefon2, m.faks,"
                        " coalesce(t.fark,0) as fark from musterikart m left join"
                        " (select musterino, coalesce(sum(borc),0) - coalesce(sum(alacak),0) as fark"
                        " from hareketler group by musterino) t on t.musterino = m.musterino");
    // The day's sums are made once each: without "materialized" SQLite
    // would copy the subquery into every use of the difference below.
    QString sql = QStringLiteral(
        "with farklar as %1(%2),"
        " kalanlar as (select *, abs(fark) / 100 as q, abs(fark) % 100 as r from farklar),"
        " bakiyeler as (select *, (q + (r > 50 or (r = 50 and q % 2 = 1))) * 100 as mutlak from kalanlar)"
        " insert into hesapdurumlari"
        " (musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, bakiye, bakiyetipi)"
        " select musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, mutlak,"
        " case when fark < 0 and mutlak > 0 then ? else ? end"
        " from bakiyeler%3 order by musterino asc");
    QString tut;
    switch (tur) {
    case hesap_durum_turu::genel:
        break;
    case hesap_durum_turu::alacaklilar:
        tut = QStringLiteral(" where fark < 0 and mutlak > 0");
        break;
    case hesap_durum_turu::borclular:
        tut = QStringLiteral(" where fark > 0 and mutlak > 0");
        break;
    }
    return sql.arg(gune_gore ? QStringLiteral("materialized ") : QString(), farklar, tut);
}
} // namespace

const QStringList& odeme_gunu_listesi()
{
    static const QStringList l = {odeme_gunu_tumu,           QStringLiteral("PAZARTESİ"), QStringLiteral("SALI"),
                                  QStringLiteral("ÇARŞAMBA"), QStringLiteral("PERŞEMBE"),  QStringLiteral("CUMA"),
                                  QStringLiteral("CUMARTESİ"), QStringLiteral("PAZAR")};
    return l;
}

int hesap_durum_calistir(hesap_durum_turu tur, const QString& odemegunu)
{
    const bool gune_gore = odemegunu != odeme_gunu_tumu;
    QVariantList degerler;
    if (gune_gore)
        degerler << odemegunu;
    degerler << alacakli << borclu;

    vt_islemi islem;
    sorgu_calistir(QStringLiteral("delete from hesapdurumlari"));
    QSqlQuery q = sorgu_calistir(hesap_sorgusu(tur, gune_gore), degerler);
    const int satir = q.numRowsAffected();
    islem.tamamla();
    return satir;
}

hesap_durum_toplamlari hesap_durum_toplamlari_oku()
{
    satir_okuyucu o(QStringLiteral("select sum(case when bakiyetipi=? then bakiye end),"
                                   " sum(case when bakiyetipi=? then bakiye end) from hesapdurumlari"),
                    {borclu, alacakli});
    hesap_durum_toplamlari t;
    if (o.denetli_sonraki()) {
        t.borclu = para::ham(o.tamsayi(0)).yuvarla_cift(2);
        t.alacakli = para::ham(o.tamsayi(1)).yuvarla_cift(2);
    }
    return t;
}

kayit_kaynagi hesap_durum_kaynagi(hesap_durum_turu tur)
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from hesapdurumlari");
    if (tur == hesap_durum_turu::alacaklilar)
        k.kosul(QStringLiteral("bakiyetipi=?"), {alacakli});
    else if (tur == hesap_durum_turu::borclular)
        k.kosul(QStringLiteral("bakiyetipi=?"), {borclu});
    return k;
}
