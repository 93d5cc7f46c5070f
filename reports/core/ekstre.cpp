/*
 * Builds the customer statement's record sources: the movement list, the criteria line, the totals
 * statement and the customer finder's search. One local kriter_kurucu, filled from the ticked
 * criteria in the window's order, supplies both the SQL conditions and the criteria text, so the
 * list and the line describe the same filter. The totals statement sets the criteria-narrowed sums
 * beside the customer's unnarrowed sums in one row, and ekstre_toplamlari_satirdan derives the
 * carried-forward and current balances from that row.
 */
#include "reports/core/ekstre.h"

#include "reports/core/kriter_kurucu.h"
#include "reports/core/rapor_siralama.h"
#include "common/metin.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

namespace {
// The ticked boxes in the order of the window.
kriter_kurucu kriterler(const ekstre_kriterleri& k)
{
    kriter_kurucu c;
    c.tarih(k.tarih)
        .deger(QStringLiteral("Belge No"), QStringLiteral("belgeno"), k.belgeno, kriter_eslesmesi::turkce_tam)
        .deger(QStringLiteral("İşlem Tipi"), QStringLiteral("islemtipi"), k.islemtipi, kriter_eslesmesi::tam)
        .deger(QStringLiteral("Ödeme Şekli"), QStringLiteral("odemesekli"), k.odemesekli, kriter_eslesmesi::tam)
        .deger(QStringLiteral("Teslim Alan"), QStringLiteral("teslimalan"), k.teslimalan, kriter_eslesmesi::turkce_onek)
        .deger(QStringLiteral("Teslim Yeri"), QStringLiteral("teslimyeri"), k.teslimyeri, kriter_eslesmesi::turkce_onek)
        .deger(QStringLiteral("Açıklama"), QStringLiteral("aciklama"), k.aciklama, kriter_eslesmesi::turkce_tam);
    return c;
}

// The customer, then the ticked boxes.
void kosullari_ekle(kayit_kaynagi& s, const ekstre_kriterleri& k)
{
    // The customer's condition goes in before the criteria's, so its bound value comes first among
    // the statement's "?" placeholders, which bind in the order they appear.
    s.kosul(QStringLiteral("musterino=?"), {k.musterino});
    kriterler(k).kosullari_ekle(s);
}
} // namespace

const QStringList& ekstre_siralamalari() { return hareket_siralamalari(); }

QString ekstre_siralama_ifadesi(const QString& metin) { return hareket_siralama_ifadesi(metin); }

kayit_kaynagi ekstre_kaynagi(const ekstre_kriterleri& k)
{
    kayit_kaynagi s;
    s.secim = QStringLiteral("select * from hareketler");
    kosullari_ekle(s, k);
    s.siralama = ekstre_siralama_ifadesi(k.siralama);
    return s;
}

QString ekstre_kriter_metni(const ekstre_kriterleri& k)
{
    return kriterler(k).metin(QStringLiteral("Müşterinin tüm hesap hareketleri,"));
}

kayit_kaynagi ekstre_toplam_kaynagi(const ekstre_kriterleri& k)
{
    kayit_kaynagi secili;
    secili.secim = QStringLiteral("select sum(borc) b, sum(alacak) a from hareketler");
    kosullari_ekle(secili, k);
    // Two sums of one row each, side by side: each pass is made once.
    kayit_kaynagi s;
    // The inner query carries the customer's and the criteria's placeholders; the outer `t` part
    // adds one more "?" after them, for the customer again.
    s.secim = QStringLiteral("select s.b, s.a, t.b, t.a from (%1) s, (select sum(borc) b, sum(alacak) a from "
                             "hareketler where musterino=?) t")
                  .arg(secili.kosullu_secim());
    s.degerler = secili.degerler;
    // Appended last because the `t` subquery's placeholder follows all of the inner query's in the
    // text.
    s.degerler << k.musterino;
    return s;
}

ekstre_toplamlari ekstre_toplamlari_satirdan(const QVariantList& satir)
{
    // A missing column or a NULL sum (no matching rows) reads as 0, since both give a null
    // QVariant.
    const auto tutar = [&](int i) { return para::ham(satir.value(i).toLongLong()); };
    ekstre_toplamlari t;
    t.borc_secili = tutar(0);
    t.alacak_secili = tutar(1);
    t.borc_tum = tutar(2);
    t.alacak_tum = tutar(3);
    // The carried-forward balance covers the movements the criteria leave out: all 1000 debit and
    // 400 credit with 300 and 100 selected gives 700 debit and 300 credit. The current balance
    // then adds that balance to the selected debit.
    t.devreden = bakiye_hesapla(t.borc_tum - t.borc_secili, t.alacak_tum - t.alacak_secili);
    t.mevcut = bakiye_hesapla(t.borc_secili + t.devreden.bakiye, t.alacak_secili);
    return t;
}

const QStringList& musteri_bul_alanlari()
{
    static const QStringList l = {QStringLiteral("Müşteri Kodu"), QStringLiteral("Firma Adı"),
                                  QStringLiteral("Adı,Soyadı")};
    return l;
}

kayit_kaynagi musteri_bul_kaynagi(const QString& alan_metni, const QString& aranan)
{
    kayit_kaynagi s;
    s.secim = QStringLiteral("select * from musterikart");
    QString alan = QStringLiteral("adisoyadi");
    // Any text other than the first two, including "Adı,Soyadı" and unknown ones, searches
    // `adisoyadi`.
    if (alan_metni == musteri_bul_alanlari()[0])
        alan = QStringLiteral("musterikodu");
    else if (alan_metni == musteri_bul_alanlari()[1])
        alan = QStringLiteral("firmaadi");
    // Apostrophes are dropped before Turkish upper-casing, so "d'ali" is searched as "DALİ".
    const QString metin = buyuk_harf(QString(aranan).remove(u'\''));
    s.onek_ara(alan, metin);
    return s;
}
