/*
 * Builds the all-customers movement report's grid source, criteria line and debit and credit
 * totals. The criteria are built with the "hareketler." prefix because the grid joins two tables
 * that share column names such as `musterino` and `aciklama`. The same criteria feed the totals,
 * read from the movements alone. hareket_raporu_siralama_cevirisi maps the grid's customer column
 * aliases and `aciklama` to qualified columns for header sorting.
 */
#include "reports/core/hareket_raporu.h"

#include "reports/core/kriter_kurucu.h"
#include "reports/core/rapor_siralama.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

namespace {
// The ticked boxes in the order of the window, as conditions on `hareketler`.
kriter_kurucu kriterler(const hareket_raporu_kriterleri& k)
{
    kriter_kurucu c(QStringLiteral("hareketler."));
    c.tarih(k.tarih)
        .deger(QStringLiteral("İşlem Tipi"), QStringLiteral("islemtipi"), k.islemtipi, kriter_eslesmesi::tam)
        .deger(QStringLiteral("Ödeme Şekli"), QStringLiteral("odemesekli"), k.odemesekli, kriter_eslesmesi::tam);
    return c;
}
} // namespace

const QStringList& hareket_raporu_siralamalari() { return hareket_siralamalari(); }

// The prefix makes the order clause name the movement's columns, e.g. "hareketler.tarih desc",
// which is not ambiguous in the join.
QString hareket_raporu_siralama_ifadesi(const QString& metin) { return hareket_siralama_ifadesi(metin, QStringLiteral("hareketler.")); }

kayit_kaynagi hareket_raporu_kaynagi(const hareket_raporu_kriterleri& k)
{
    kayit_kaynagi s;
    // The inner join drops any movement with no customer row from the grid.
    s.secim = QStringLiteral(
        "select musterikart.adisoyadi as musteri_adisoyadi, musterikart.musterikodu as musteri_kodu,"
        " musterikart.firmaadi as musteri_firmaadi, hareketler.*"
        " from musterikart inner join hareketler on musterikart.musterino = hareketler.musterino");
    kriterler(k).kosullari_ekle(s);
    s.siralama = hareket_raporu_siralama_ifadesi(k.siralama);
    return s;
}

QString hareket_raporu_kriter_metni(const hareket_raporu_kriterleri& k)
{
    return kriterler(k).metin(QStringLiteral("Tüm hesap hareketleri,"));
}

kayit_kaynagi hareket_raporu_toplam_kaynagi(const hareket_raporu_kriterleri& k)
{
    kayit_kaynagi s;
    // No join here, so a movement without a customer row is counted in the sums even though the
    // grid does not list it.
    s.secim = QStringLiteral("select sum(borc), sum(alacak) from hareketler");
    kriterler(k).kosullari_ekle(s);
    return s;
}

hareket_raporu_toplamlari hareket_raporu_toplamlari_satirdan(const QVariantList& satir)
{
    return {para::ham(satir.value(0).toLongLong()), para::ham(satir.value(1).toLongLong())};
}

hareket_raporu_toplamlari hareket_raporu_toplamlari_oku(const hareket_raporu_kriterleri& k)
{
    satir_okuyucu o(hareket_raporu_toplam_kaynagi(k));
    // With no row, the totals are value-initialized instead of read.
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
    // Names outside the table pass through, so "musteri_kodu" becomes "musterikart.musterikodu"
    // while "tarih" stays "tarih".
    return hareket_raporu_siralama_cevirisi().value(alan, alan);
}
