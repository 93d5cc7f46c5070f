#include "reports/core/hareket_raporu.h"

#include "reports/core/rapor_siralama.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

namespace {
// The criteria as conditions on `hareketler`, in the fixed order of the boxes.
void kosullari_ekle(kayit_kaynagi& s, const hareket_raporu_kriterleri& k)
{
    if (k.tarih)
        s.tarih_arasinda(QStringLiteral("hareketler.tarih"), *k.tarih);
    if (k.islemtipi)
        s.kosul(QStringLiteral("hareketler.islemtipi=?"), {*k.islemtipi});
    if (k.odemesekli)
        s.kosul(QStringLiteral("hareketler.odemesekli=?"), {*k.odemesekli});
}
} // namespace

const QStringList& hareket_raporu_siralamalari() { return hareket_siralamalari(); }

QString hareket_raporu_siralama_ifadesi(const QString& metin) { return hareket_siralama_ifadesi(metin, QStringLiteral("hareketler.")); }

kayit_kaynagi hareket_raporu_kaynagi(const hareket_raporu_kriterleri& k)
{
    kayit_kaynagi s;
    s.secim = QStringLiteral(
        "select musterikart.adisoyadi as musteri_adisoyadi, musterikart.musterikodu as musteri_kodu,"
        " musterikart.firmaadi as musteri_firmaadi, hareketler.*"
        " from musterikart inner join hareketler on musterikart.musterino = hareketler.musterino");
    kosullari_ekle(s, k);
    s.siralama = hareket_raporu_siralama_ifadesi(k.siralama);
    return s;
}

QString hareket_raporu_kriter_metni(const hareket_raporu_kriterleri& k)
{
    QString metin;
    if (k.tarih)
        metin += QStringLiteral(" Tarih Aralığı ") + k.tarih->metin() + QStringLiteral(", ");
    if (k.islemtipi)
        metin += QStringLiteral("İşlem Tipi=") + *k.islemtipi + QStringLiteral(", ");
    if (k.odemesekli)
        metin += QStringLiteral("Ödeme Şekli=") + *k.odemesekli + QStringLiteral(", ");
    if (metin.isEmpty())
        metin = QStringLiteral("Tüm hesap hareketleri,");
    return QStringLiteral("RAPOR KRİTERLERİ: ") + metin;
}

kayit_kaynagi hareket_raporu_toplam_kaynagi(const hareket_raporu_kriterleri& k)
{
    kayit_kaynagi s;
    s.secim = QStringLiteral("select sum(borc), sum(alacak) from hareketler");
    kosullari_ekle(s, k);
    return s;
}

hareket_raporu_toplamlari hareket_raporu_toplamlari_satirdan(const QVariantList& satir)
{
    return {para::ham(satir.value(0).toLongLong()), para::ham(satir.value(1).toLongLong())};
}

hareket_raporu_toplamlari hareket_raporu_toplamlari_oku(const hareket_raporu_kriterleri& k)
{
    satir_okuyucu o(hareket_raporu_toplam_kaynagi(k));
    if (!o.denetli_sonraki())
        return {};
    return hareket_raporu_toplamlari_satirdan({o.deger(0), o.deger(1)});
}

const QHash<QString, QString>& hareket_raporu_siralama_cevirisi()
{
    static const QHash<QString, QString> ceviri = {
        {QStringLiteral("musteri_adisoyadi"), QStringLiteral("musterikart.adisoyadi")},
        {QStringLiteral("musteri_kodu"), QStringLiteral("musterikart.musterikodu")},
        {QStringLiteral("musteri_firmaadi"), QStringLiteral("musterikart.firmaadi")},
        {QStringLiteral("aciklama"), QStringLiteral("hareketler.aciklama")},
    };
    return ceviri;
}

QString hareket_raporu_siralama_alani(const QString& alan)
{
    return hareket_raporu_siralama_cevirisi().value(alan, alan);
}
