#include "movements/core/hareket.h"

#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/veritabani.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <cmath>

namespace {
const QString tarih_saat_deseni = QStringLiteral("dd.MM.yyyy HH:mm:ss");

qint64 sayi_oku(const QString& metin, bool* tamam)
{
    return metin.trimmed().toLongLong(tamam);
}

__extension__ typedef __int128 genis;

genis mutlak(genis x) { return x < 0 ? -x : x; }

// A sum or bound as SQLite gives it: exact for a whole number; a real number
// (only a value no save writes brings one) by its size.
genis genis_deger(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    const double d = v.toDouble();
    return std::abs(d) >= 1e19 ? genis(toplam_tavani) * 2 : genis(d);
}

// Two sums of absolute amounts read in one statement; a sum that does not
// fit in 64 bits ends the statement with SQLite's "integer overflow": that
// is a sum beyond any ceiling.
genis mutlak_toplam(const QString& sql, const QVariantList& degerler)
{
    satir_okuyucu o(sql, degerler);
    if (!o.sonraki()) {
        if (o.basarisiz() && o.motor_metni().contains(QLatin1String("integer overflow")))
            return genis(toplam_tavani) * 2;
        o.denetle();
        return 0;
    }
    return genis_deger(o.deger(0)) + genis_deger(o.deger(1));
}

// True when a bound that costs a few index lookups keeps every sum within
// the ceiling; then no sum has to be made. There are at most max(hareketno) -
// min(hareketno) + 1 stored rows, and the new one. The amounts of up to
// `esik` (a quarter of the ceiling divided by the rows) add at most a quarter
// of the ceiling per column, however many there are; the larger ones are
// summed exactly through the amount indexes, a short range in any real book
// (with 1,000,000 movements: those above 225.000.000 TL). Only a book whose
// large amounts alone pass half the ceiling pays for the exact sums.
bool kaba_sinir_yeter(para borc, para alacak)
{
    satir_okuyucu a(QStringLiteral("select (select min(hareketno) from hareketler), (select max(hareketno) from hareketler)"));
    if (!a.denetli_sonraki())
        return false;
    const genis satir = a.bos_mu(0) ? 1 : genis(a.tamsayi(1)) - a.tamsayi(0) + 2;
    const qint64 esik = qint64(genis(toplam_tavani) / (4 * satir));
    satir_okuyucu b(QStringLiteral("select (select sum(borc) from hareketler where borc > ?1),"
                                   " (select sum(borc) from hareketler where borc < -?1),"
                                   " (select sum(alacak) from hareketler where alacak > ?1),"
                                   " (select sum(alacak) from hareketler where alacak < -?1)"),
                    {esik});
    if (!b.sonraki()) {
        // A sum beyond 64 bits is no bound: the exact sums decide.
        if (!b.motor_metni().contains(QLatin1String("integer overflow")))
            b.denetle();
        return false;
    }
    genis buyukler = 0;
    for (int i = 0; i < 4; ++i) {
        const QVariant v = b.deger(i);
        // A text or a real number in an amount column: no bound from here.
        if (!v.isNull() && v.typeId() != QMetaType::LongLong)
            return false;
        buyukler += mutlak(v.toLongLong());
    }
    return 2 * satir * esik + buyukler + mutlak(borc.ham_deger()) + mutlak(alacak.ham_deger()) <= toplam_tavani;
}

// Refuses, before anything is written, a movement that would take the sum of
// its customer's amounts or that of all movements beyond toplam_tavani.
// `hareketno` is the row it replaces (0: none).
void toplamlari_denetle(qint64 musterino, qint64 hareketno, para borc, para alacak,
                        hareket_hatasi::alan_turu alan)
{
    if (kaba_sinir_yeter(borc, alacak))
        return;
    const genis yeni = mutlak(borc.ham_deger()) + mutlak(alacak.ham_deger());
    const QString tavan = para::ham(toplam_tavani).bicimle_tl();
    const genis musteri = mutlak_toplam(QStringLiteral("select sum(abs(borc)), sum(abs(alacak)) from hareketler "
                                                       "where musterino=? and hareketno<>?"),
                                        {musterino, hareketno});
    if (musteri + yeni > toplam_tavani)
        throw hareket_hatasi(alan, QStringLiteral("Bu tutarla müşterinin hareketlerinin borç ve alacak toplamı, "
                                                  "programın hesaplayabileceği en büyük tutarı (%1) aşar. Hareket "
                                                  "kaydedilmedi; lütfen tutarı denetleyiniz.")
                                       .arg(tavan));
    const genis hepsi =
        mutlak_toplam(QStringLiteral("select sum(abs(borc)), sum(abs(alacak)) from hareketler where hareketno<>?"),
                      {hareketno});
    if (hepsi + yeni > toplam_tavani)
        throw hareket_hatasi(alan, QStringLiteral("Bu tutarla bütün hareketlerin borç ve alacak toplamı, raporlarda "
                                                  "hesaplanabilecek en büyük tutarı (%1) aşar. Hareket kaydedilmedi; "
                                                  "lütfen tutarı denetleyiniz.")
                                       .arg(tavan));
}
} // namespace

QString zaman_kodu(const QString& t)
{
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2) + t.mid(11, 2) + t.mid(14, 2) + t.mid(17, 2);
}

QString islem_zaman_metni(const QDateTime& deger)
{
    const QTime s = deger.time();
    const bool gece_yarisi = s.hour() == 0 && s.minute() == 0 && s.second() == 0;
    const QString gun = deger.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QTime saat = gece_yarisi ? simdi().time() : s;
    return gun + u' ' + saat.toString(QStringLiteral("HH:mm:ss"));
}

zaman_kesitleri zaman_kes(const QString& t)
{
    zaman_kesitleri k;
    k.tarih = iso_tarih(QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy")));
    k.saat = t.right(8);
    k.zaman = t.left(16);
    k.tarihsaat = zaman_kodu(t);
    return k;
}

QDateTime zaman_oku(const QString& zaman)
{
    return QDateTime::fromString(zaman + QStringLiteral(":00"), tarih_saat_deseni);
}

QString ilk_tutar_adi(islem_turu tur)
{
    switch (tur) {
    case islem_turu::alis: return QStringLiteral("Alış Tutarı");
    case islem_turu::satis: return QStringLiteral("Satış Tutarı");
    case islem_turu::odeme: return QStringLiteral("Ödeme Tutarı");
    case islem_turu::tahsilat: return QStringLiteral("Tahsilat Tutarı");
    }
    return {};
}

QString ikinci_tutar_adi(islem_turu tur)
{
    switch (tur) {
    case islem_turu::alis: return QStringLiteral("Ödenen Tutar");
    case islem_turu::satis: return QStringLiteral("Ödediği Tutar");
    default: return {};
    }
}

bool iki_tutarli(islem_turu tur) { return tur == islem_turu::alis || tur == islem_turu::satis; }

para tutar_oku(const QString& metin, islem_turu tur, bool ikinci)
{
    const QString ad = ikinci ? ikinci_tutar_adi(tur) : ilk_tutar_adi(tur);
    const auto alan = ikinci ? hareket_hatasi::alan_turu::ikinci_tutar : hareket_hatasi::alan_turu::ilk_tutar;
    const auto p = para::oku(metin);
    if (!p)
        throw hareket_hatasi(alan, QStringLiteral("'%1' alanındaki \"%2\" bir tutar olarak okunamadı. "
                                                  "Lütfen tutarı 1.234,50 biçiminde giriniz.")
                                       .arg(ad, metin));
    if (p->negatif_mi())
        throw hareket_hatasi(alan, QStringLiteral("'%1' alanına sıfırdan küçük bir tutar girilemez.").arg(ad));
    return *p;
}

qint64 islem_kaydet(const islem_girdisi& g)
{
    using alan = hareket_hatasi::alan_turu;
    // Everything the row needs is read before the database is touched.
    bool tamam = false;
    const qint64 musterino = sayi_oku(g.musterino, &tamam);
    if (!tamam || musterino < 1)
        throw hareket_hatasi(alan::musteri, QStringLiteral("Hareketin müşterisi belli değil. Lütfen müşteriyi "
                                                           "panelden seçip işlemi yeniden başlatınız."));
    const qint64 hareketno = sayi_oku(g.hareketno, &tamam);
    if (!tamam || hareketno < 0)
        throw hareket_hatasi(alan::hareket, QStringLiteral("Hareket numarası okunamadı: \"%1\".").arg(g.hareketno));
    if (!g.an.isValid())
        throw hareket_hatasi(alan::hareket, QStringLiteral("İşlem tarihi geçersiz."));
    const para ilk = tutar_oku(g.ilk_tutar, g.tur, false);
    const para ikinci = iki_tutarli(g.tur) ? tutar_oku(g.ikinci_tutar, g.tur, true) : para();

    const zaman_kesitleri z = zaman_kes(islem_zaman_metni(g.an));

    // The fields in the order the kind writes them; the others stay as they are.
    QStringList alanlar = {QStringLiteral("musterino"), QStringLiteral("tarih"),     QStringLiteral("saat"),
                           QStringLiteral("zaman"),     QStringLiteral("belgeno"),   QStringLiteral("tarihsaat"),
                           QStringLiteral("islemtipi"), QStringLiteral("odemesekli")};
    QVariantList degerler = {musterino, z.tarih, z.saat, z.zaman, g.belgeno, z.tarihsaat,
                             islem_turu_metni(g.tur), g.odemesekli};
    auto ekle = [&](const char* ad, const QVariant& d) {
        alanlar << QLatin1String(ad);
        degerler << d;
    };
    // A null QString would bind as NULL; the columns hold the empty text.
    auto metin = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    for (QVariant& d : degerler)
        if (d.typeId() == QMetaType::QString)
            d = metin(d.toString());
    if (iki_tutarli(g.tur)) {
        ekle("teslimalan", metin(g.teslimalan));
        ekle("teslimyeri", metin(g.teslimyeri));
    }
    ekle("aciklama", metin(g.aciklama));
    switch (g.tur) {
    case islem_turu::alis:
        ekle("alacak", ilk.veritabanina());
        ekle("borc", ikinci.veritabanina());
        ekle("toplamtutar", ilk.veritabanina());
        ekle("odenentutar", ikinci.veritabanina());
        break;
    case islem_turu::satis:
        ekle("borc", ilk.veritabanina());
        ekle("alacak", ikinci.veritabanina());
        ekle("toplamtutar", ilk.veritabanina());
        ekle("odenentutar", ikinci.veritabanina());
        break;
    case islem_turu::odeme:
        ekle("borc", ilk.veritabanina());
        ekle("toplamtutar", ilk.veritabanina());
        break;
    case islem_turu::tahsilat:
        ekle("alacak", ilk.veritabanina());
        ekle("odenentutar", ilk.veritabanina());
        ekle("toplamtutar", para().veritabanina());
        break;
    }

    vt_islemi islem;
    const bool var = hareketno > 0
        && tek_deger(QStringLiteral("select hareketno from hareketler where hareketno=?"), {hareketno}).isValid();
    {
        // What the row will hold: the kind's own amounts, and what a
        // rewritten row keeps of the fields the kind does not write.
        para borc, alacak;
        if (var && (g.tur == islem_turu::odeme || g.tur == islem_turu::tahsilat)) {
            satir_okuyucu o(QStringLiteral("select borc, alacak from hareketler where hareketno=?"), {hareketno});
            if (o.denetli_sonraki()) {
                borc = para::ham(o.tamsayi(0));
                alacak = para::ham(o.tamsayi(1));
            }
        }
        switch (g.tur) {
        case islem_turu::alis: borc = ikinci; alacak = ilk; break;
        case islem_turu::satis: borc = ilk; alacak = ikinci; break;
        case islem_turu::odeme: borc = ilk; break;
        case islem_turu::tahsilat: alacak = ilk; break;
        }
        const bool ikinci_buyuk = iki_tutarli(g.tur) && ikinci > ilk;
        toplamlari_denetle(musterino, var ? hareketno : 0, borc, alacak,
                           ikinci_buyuk ? alan::ikinci_tutar : alan::ilk_tutar);
    }
    qint64 sonuc = hareketno;
    if (var) {
        QStringList atamalar;
        for (const QString& a : alanlar)
            atamalar << a + QStringLiteral("=?");
        degerler << hareketno;
        sorgu_calistir(QStringLiteral("update hareketler set %1 where hareketno=?").arg(atamalar.join(u',')),
                       degerler);
    } else {
        const QString yerler = QStringList(alanlar.size(), QStringLiteral("?")).join(u',');
        QSqlQuery q = sorgu_calistir(
            QStringLiteral("insert into hareketler (%1) values (%2)").arg(alanlar.join(u','), yerler), degerler);
        sonuc = q.lastInsertId().toLongLong();
    }
    islem.tamamla();
    return sonuc;
}

bool hareket_sil(qint64 hareketno)
{
    vt_islemi islem;
    QSqlQuery q = sorgu_calistir(QStringLiteral("delete from hareketler where hareketno=?"), {hareketno});
    const bool silindi = q.numRowsAffected() > 0;
    islem.tamamla();
    return silindi;
}

kutu_tutarlari ters_esleme(islem_turu tur, para borc, para alacak)
{
    switch (tur) {
    case islem_turu::alis: return {alacak, borc};
    case islem_turu::satis: return {borc, alacak};
    case islem_turu::odeme: return {borc, para()};
    case islem_turu::tahsilat: return {alacak, para()};
    }
    return {};
}

std::optional<acilan_hareket> hareket_oku(qint64 hareketno)
{
    satir_okuyucu o(
        QStringLiteral("select hareketno, musterino, islemtipi, zaman, belgeno, odemesekli, teslimalan, teslimyeri, "
                       "aciklama, borc, alacak from hareketler where hareketno=?"),
        {hareketno});
    if (!o.denetli_sonraki())
        return std::nullopt;
    const auto tur = islem_turu_oku(o.metin(2));
    if (!tur)
        return std::nullopt;
    acilan_hareket h;
    h.hareketno = o.tamsayi(0);
    h.musterino = o.tamsayi(1);
    h.tur = *tur;
    h.an = zaman_oku(o.metin(3));
    h.belgeno = o.metin(4);
    h.odemesekli = o.metin(5);
    h.teslimalan = o.metin(6);
    h.teslimyeri = o.metin(7);
    h.aciklama = o.metin(8);
    h.tutarlar = ters_esleme(*tur, para::ham(o.tamsayi(9)), para::ham(o.tamsayi(10)));
    return h;
}
