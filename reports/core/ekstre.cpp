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

std::pair<para, para> toplamlar(const kayit_kaynagi& s)
{
    satir_okuyucu o(s);
    if (!o.denetli_sonraki())
        return {};
    return {para::ham(o.tamsayi(0)), para::ham(o.tamsayi(1))};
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

ekstre_toplamlari ekstre_toplamlari_oku(const ekstre_kriterleri& k)
{
    kayit_kaynagi secili;
    secili.secim = QStringLiteral("select sum(borc), sum(alacak) from hareketler");
    kosullari_ekle(secili, k);
    kayit_kaynagi tum;
    tum.secim = secili.secim;
    tum.kosul(QStringLiteral("musterino=?"), {k.musterino});

    ekstre_toplamlari t;
    std::tie(t.borc_secili, t.alacak_secili) = toplamlar(secili);
    std::tie(t.borc_tum, t.alacak_tum) = toplamlar(tum);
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
    if (alan_metni == musteri_bul_alanlari()[0])
        alan = QStringLiteral("musterikodu");
    else if (alan_metni == musteri_bul_alanlari()[1])
        alan = QStringLiteral("firmaadi");
    const QString metin = buyuk_harf(QString(aranan).remove(u'\''));
    s.onek_ara(alan, metin);
    return s;
}
