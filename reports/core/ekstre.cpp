#include "reports/core/ekstre.h"

#include "reports/core/rapor_siralama.h"
#include "common/metin.h"
#include "common/satir_okuyucu.h"
#include "common/turkce_kosul.h"
#include "common/veritabani.h"

namespace {
void kosul_ekle(kayit_kaynagi& s, const turkce_kosul& k) { s.kosul(k.sql, k.degerler); }

void kosullari_ekle(kayit_kaynagi& s, const ekstre_kriterleri& k)
{
    s.kosul(QStringLiteral("musterino=?"), {k.musterino});
    if (k.tarih)
        s.tarih_arasinda(QStringLiteral("tarih"), *k.tarih);
    if (k.belgeno)
        kosul_ekle(s, turkce_esit_kosulu(QStringLiteral("belgeno"), *k.belgeno));
    if (k.islemtipi)
        s.kosul(QStringLiteral("islemtipi=?"), {*k.islemtipi});
    if (k.odemesekli)
        s.kosul(QStringLiteral("odemesekli=?"), {*k.odemesekli});
    if (k.teslimalan)
        kosul_ekle(s, turkce_onek_kosulu(QStringLiteral("teslimalan"), *k.teslimalan));
    if (k.teslimyeri)
        kosul_ekle(s, turkce_onek_kosulu(QStringLiteral("teslimyeri"), *k.teslimyeri));
    if (k.aciklama)
        kosul_ekle(s, turkce_esit_kosulu(QStringLiteral("aciklama"), *k.aciklama));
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
    const QString ayrac = QStringLiteral(", ");
    QString m;
    if (k.tarih)
        m += QStringLiteral(" Tarih Aralığı ") + k.tarih->metin() + ayrac;
    if (k.belgeno)
        m += QStringLiteral("Belge No=") + *k.belgeno + ayrac;
    if (k.islemtipi)
        m += QStringLiteral("İşlem Tipi=") + *k.islemtipi + ayrac;
    if (k.odemesekli)
        m += QStringLiteral("Ödeme Şekli=") + *k.odemesekli + ayrac;
    if (k.teslimalan)
        m += QStringLiteral("Teslim Alan=") + *k.teslimalan + ayrac;
    if (k.teslimyeri)
        m += QStringLiteral("Teslim Yeri=") + *k.teslimyeri + ayrac;
    if (k.aciklama)
        m += QStringLiteral("Açıklama=") + *k.aciklama + ayrac;
    if (m.isEmpty())
        m = QStringLiteral("Müşterinin tüm hesap hareketleri,");
    return QStringLiteral("RAPOR KRİTERLERİ: ") + m;
}

kayit_kaynagi ekstre_toplam_kaynagi(const ekstre_kriterleri& k)
{
    kayit_kaynagi secili;
    secili.secim = QStringLiteral("select sum(borc) b, sum(alacak) a from hareketler");
    kosullari_ekle(secili, k);
    // Two sums of one row each, side by side: each pass is made once.
    kayit_kaynagi s;
    s.secim = QStringLiteral("select s.b, s.a, t.b, t.a from (%1) s, (select sum(borc) b, sum(alacak) a from "
                             "hareketler where musterino=?) t")
                  .arg(secili.kosullu_secim());
    s.degerler = secili.degerler;
    s.degerler << k.musterino;
    return s;
}

ekstre_toplamlari ekstre_toplamlari_satirdan(const QVariantList& satir)
{
    const auto tutar = [&](int i) { return para::ham(satir.value(i).toLongLong()); };
    ekstre_toplamlari t;
    t.borc_secili = tutar(0);
    t.alacak_secili = tutar(1);
    t.borc_tum = tutar(2);
    t.alacak_tum = tutar(3);
    t.devreden = bakiye_hesapla(t.borc_tum - t.borc_secili, t.alacak_tum - t.alacak_secili);
    t.mevcut = bakiye_hesapla(t.borc_secili + t.devreden.bakiye, t.alacak_secili);
    return t;
}

ekstre_toplamlari ekstre_toplamlari_oku(const ekstre_kriterleri& k)
{
    satir_okuyucu o(ekstre_toplam_kaynagi(k));
    if (!o.denetli_sonraki())
        return ekstre_toplamlari_satirdan({});
    return ekstre_toplamlari_satirdan({o.deger(0), o.deger(1), o.deger(2), o.deger(3)});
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
    if (alan_metni == musteri_bul_alanlari()[0])
        alan = QStringLiteral("musterikodu");
    else if (alan_metni == musteri_bul_alanlari()[1])
        alan = QStringLiteral("firmaadi");
    const QString metin = buyuk_harf(QString(aranan).remove(u'\''));
    s.onek_ara(alan, metin);
    return s;
}
