/*
 * Generates a reproducible benchmark book from one seeded zar, which drives every random choice in
 * a fixed order. Customers come first and are written one by one through musteri_kaydet. Next come
 * the number of movements each customer owns, and then the fields of each movement. The girdi
 * lambda builds movement i from a shuffled owner list, with a day that advances with i. The first
 * islem_payi movements go through islem_kaydet and the rest through one prepared INSERT fed by
 * satir_degerleri. Both paths consume the same draws, so a movement's values do not depend on
 * where the split falls.
 */
#include "uretim.h"

#include "customers/core/musteri_karti.h"
#include "movements/core/hareket.h"
#include "common/veritabani.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
// Draws from a fixed generator with our own arithmetic, so the book is the
// same on every standard library.
class zar {
public:
    explicit zar(std::uint64_t tohum) : g_(tohum) {}
    std::uint64_t ham() { return g_(); }
    // 0 .. n-1
    std::int64_t sayi(std::int64_t n) { return n <= 1 ? 0 : std::int64_t(g_() % std::uint64_t(n)); }
    // [0, 1)
    double oran() { return double(g_() >> 11) * (1.0 / 9007199254740992.0); }
    // Returns a reference to the element at index sayi(size). For a list of one element no draw is
    // consumed, because sayi returns 0 for n <= 1 without calling the generator.
    template <class L> const auto& sec(const L& l) { return l[sayi(l.size())]; }

private:
    // The one generator that every draw shares, so the order of calls to ham, sayi, oran and sec
    // fixes every later value.
    std::mt19937_64 g_;
};

// First names are used for customer names and also for the teslimalan of two-amount movements.
const QStringList adlar = {
    QStringLiteral("AHMET"), QStringLiteral("MEHMET"), QStringLiteral("AYŞE"),  QStringLiteral("FATMA"),
    QStringLiteral("MUSTAFA"), QStringLiteral("EMİNE"), QStringLiteral("ALİ"),  QStringLiteral("HATİCE"),
    QStringLiteral("HÜSEYİN"), QStringLiteral("ZEYNEP"), QStringLiteral("HASAN"), QStringLiteral("ELİF"),
    QStringLiteral("İBRAHİM"), QStringLiteral("MERVE"), QStringLiteral("İSMAİL"), QStringLiteral("ŞÜKRAN"),
    QStringLiteral("OSMAN"),  QStringLiteral("GÜLSÜM"), QStringLiteral("YUSUF"), QStringLiteral("ÖZLEM"),
    QStringLiteral("MURAT"),  QStringLiteral("SEVGİ"),  QStringLiteral("KEMAL"), QStringLiteral("DİLEK"),
    QStringLiteral("ÇAĞLAR"), QStringLiteral("BURCU"),  QStringLiteral("SERKAN"), QStringLiteral("TUĞBA"),
    QStringLiteral("UĞUR"),   QStringLiteral("NURAY"),  QStringLiteral("VOLKAN"), QStringLiteral("YASEMİN")};
const QStringList soyadlar = {
    QStringLiteral("YILMAZ"), QStringLiteral("KAYA"),   QStringLiteral("DEMİR"),  QStringLiteral("ŞAHİN"),
    QStringLiteral("ÇELİK"),  QStringLiteral("YILDIZ"), QStringLiteral("YILDIRIM"), QStringLiteral("ÖZTÜRK"),
    QStringLiteral("AYDIN"),  QStringLiteral("ÖZDEMİR"), QStringLiteral("ARSLAN"), QStringLiteral("DOĞAN"),
    QStringLiteral("KILIÇ"),  QStringLiteral("ASLAN"),  QStringLiteral("ÇETİN"),  QStringLiteral("KARA"),
    QStringLiteral("KOÇ"),    QStringLiteral("KURT"),   QStringLiteral("ÖZKAN"),  QStringLiteral("ŞİMŞEK"),
    QStringLiteral("POLAT"),  QStringLiteral("ÖZCAN"),  QStringLiteral("KORKMAZ"), QStringLiteral("ERDOĞAN"),
    QStringLiteral("GÜNEŞ"),  QStringLiteral("AKTAŞ"),  QStringLiteral("TEKİN"),  QStringLiteral("BULUT"),
    QStringLiteral("ERDEM"),  QStringLiteral("GÜLER"),  QStringLiteral("UYSAL"),  QStringLiteral("KAPLAN")};
// The empty first suffix leaves a company name as the bare surname.
const QStringList firma_ekleri = {QString(),                    QStringLiteral(" TİCARET"),
                                  QStringLiteral(" LTD. ŞTİ."), QStringLiteral(" GIDA SAN."),
                                  QStringLiteral(" İNŞAAT A.Ş."), QStringLiteral(" & ORTAKLARI")};
const QStringList sehirler = {QStringLiteral("İSTANBUL"), QStringLiteral("ANKARA"), QStringLiteral("İZMİR"),
                              QStringLiteral("BURSA"), QStringLiteral("KONYA"), QStringLiteral("TRABZON")};
// The two null entries give an empty aciklama in about two draws of seven; on the bulk path
// satir_degerleri writes them as the empty text.
const QStringList aciklamalar = {QString(), QString(), QStringLiteral("Fatura karşılığı"),
                                 QStringLiteral("Aylık taksit"), QStringLiteral("Mal teslimi"),
                                 QStringLiteral("İade düşüldü"), QStringLiteral("Peşin ödeme")};

QString telefon(zar& z)
{
    // Builds a number such as 0312 456 78 90: 200..599, then 100..999 and two parts of 10..99, so
    // no part loses a leading digit; a draw of 112 from sayi(400) gives 312.
    return QStringLiteral("0%1 %2 %3 %4")
        .arg(200 + z.sayi(400))
        .arg(100 + z.sayi(900))
        .arg(10 + z.sayi(90))
        .arg(10 + z.sayi(90));
}

// Movements per customer: a few large customers with a tenth of the book
// each, the rest spread by a heavily skewed weight (many customers with a
// handful of rows, some with none).
std::vector<std::int64_t> hareket_sayilari(zar& z, int musteri, std::int64_t hareket)
{
    // Indexed by customer number 1..musteri; slot 0 stays 0 and the caller starts reading at 1.
    std::vector<std::int64_t> sayi(std::size_t(musteri) + 1, 0);
    // With fewer than 20 customers there are no large customers and every movement goes through
    // the weights.
    const int buyuk_adet = musteri >= 20 ? 3 : 0;
    // For 10000 customers these are 1429, 5001 and 8334, each given hareket/10 movements; for any
    // musteri of 20 or more the three are distinct and no larger than musteri.
    const int buyukler[3] = {musteri / 7 + 1, musteri / 2 + 1, musteri * 5 / 6 + 1};
    std::int64_t kalan = hareket;
    for (int i = 0; i < buyuk_adet; ++i) {
        sayi[std::size_t(buyukler[i])] = hareket / 10;
        kalan -= hareket / 10;
    }
    std::vector<double> agirlik(sayi.size(), 0.0);
    double toplam = 0;
    for (int m = 1; m <= musteri; ++m) {
        // Large customers get no weight, so they keep exactly hareket/10.
        if (sayi[std::size_t(m)] > 0)
            continue;
        const double u = z.oran();
        // The fourth power pushes most weights towards 0: u = 0.5 gives 0.0625 and u = 0.9 gives
        // 0.6561, so a few customers take most of the remainder.
        agirlik[std::size_t(m)] = u * u * u * u;
        toplam += agirlik[std::size_t(m)];
    }
    // Largest remainder: the counts add up to the book's size exactly.
    std::vector<std::pair<double, int>> artik;
    std::int64_t dagitilan = 0;
    for (int m = 1; m <= musteri; ++m) {
        // A weight of exactly 0 (u drawn as 0) leaves that customer with no movements and out of
        // the remainder list.
        if (agirlik[std::size_t(m)] <= 0)
            continue;
        // Worked case: kalan 10 with shares 3.6, 3.3 and 3.1 gives floors 3+3+3 = 9; the one
        // missing movement goes to the largest remainder 0.6, ending at 4, 3, 3.
        const double pay = double(kalan) * agirlik[std::size_t(m)] / toplam;
        const auto tam = std::int64_t(pay);
        sayi[std::size_t(m)] = tam;
        dagitilan += tam;
        artik.push_back({pay - double(tam), m});
    }
    // The sort is stable, so equal remainders stay in customer order and the result depends only
    // on the draws.
    std::stable_sort(artik.begin(), artik.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Hands out the shortfall one movement each in remainder order, wrapping round if needed; with
    // an empty list the loop does not run.
    for (std::size_t i = 0; dagitilan < kalan && !artik.empty(); i = (i + 1) % artik.size(), ++dagitilan)
        ++sayi[std::size_t(artik[i].second)];
    return sayi;
}

// What islem_kaydet writes for a movement, as one row of every column (the
// columns a kind does not write stay NULL or the empty text, as on a new row).
QVariantList satir_degerleri(const islem_girdisi& g)
{
    const zaman_kesitleri z = zaman_kes(islem_zaman_metni(g.an));
    const para ilk = *para::oku(g.ilk_tutar);
    // One-amount kinds leave ikinci as para(), and none of their cases below reads it.
    const para ikinci = iki_tutarli(g.tur) ? *para::oku(g.ikinci_tutar) : para();
    const QVariant bos;
    QVariant borc = bos, alacak = bos, toplam = bos, odenen = bos;
    // Only alis and satis write both amounts, mirrored: alis puts the first amount in alacak and
    // satis puts it in borc. odeme fills borc and toplam, and tahsilat fills alacak and odenen
    // with a zero toplam. Columns a kind skips stay a null QVariant.
    switch (g.tur) {
    case islem_turu::alis:
        alacak = ilk.veritabanina(), borc = ikinci.veritabanina(), toplam = ilk.veritabanina(),
        odenen = ikinci.veritabanina();
        break;
    case islem_turu::satis:
        borc = ilk.veritabanina(), alacak = ikinci.veritabanina(), toplam = ilk.veritabanina(),
        odenen = ikinci.veritabanina();
        break;
    case islem_turu::odeme:
        borc = ilk.veritabanina(), toplam = ilk.veritabanina();
        break;
    case islem_turu::tahsilat:
        alacak = ilk.veritabanina(), odenen = ilk.veritabanina(), toplam = para().veritabanina();
        break;
    }
    const bool iki = iki_tutarli(g.tur);
    // Null strings become the empty text, so these text columns are never NULL; teslimalan and
    // teslimyeri are the empty text for one-amount kinds whatever g holds.
    auto m = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    // The order must match the column list of the INSERT in kitap_uret: fifteen values for fifteen
    // placeholders.
    return {g.musterino.toLongLong(), z.tarih, z.saat, z.zaman, m(g.belgeno), z.tarihsaat,
            islem_turu_metni(g.tur), m(g.odemesekli), iki ? m(g.teslimalan) : QString(""),
            iki ? m(g.teslimyeri) : QString(""), m(g.aciklama), borc, alacak, toplam, odenen};
}
} // namespace

uretim_sonucu kitap_uret(const uretim_ayarlari& a, bool ilerleme)
{
    uretim_sonucu s;
    // Drawing in this exact order (customers, counts, shuffle, movements) is what makes one seed
    // give the same book.
    zar z(a.tohum);
    sorgu_calistir(QStringLiteral("PRAGMA synchronous=OFF"));
    sorgu_calistir(QStringLiteral("PRAGMA journal_mode=MEMORY"));
    // A cache that holds the growing indexes (bench only, like the two above).
    sorgu_calistir(QStringLiteral("PRAGMA cache_size=-2000000"));

    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= a.musteri; ++i) {
        musteri_bilgisi m;
        m.musterikodu = musteri_kodu_onerisi(sonraki_musteri_numarasi());
        const QString soyad = z.sec(soyadlar);
        m.adisoyadi = z.sec(adlar) + u' ' + soyad;
        // One customer in three has no company name; the rest reuse the surname with a suffix.
        m.firmaadi = z.sayi(3) == 0 ? QString("") : soyad + z.sec(firma_ekleri);
        m.telefon1 = telefon(z);
        // About one customer in four gets a second phone; its draws happen only then, so they
        // shift every later value.
        m.telefon2 = z.sayi(4) == 0 ? telefon(z) : QString("");
        m.faks = QString("");
        m.adres = z.sec(sehirler);
        m.aciklama = QString("");
        m.odemegunu = z.sec(odeme_gunleri());
        musteri_kaydet(m, 0);
    }
    // Timed over the customer loop alone; t is restarted before the movements.
    s.musteri_sn = double(t.nsecsElapsed()) / 1e9;

    // The customer of every movement, in time order.
    const std::vector<std::int64_t> sayilar = hareket_sayilari(z, a.musteri, a.hareket);
    std::vector<std::int32_t> sahip;
    sahip.reserve(std::size_t(a.hareket));
    // Expands the counts into one owner id per movement, in customer order; counts 2, 0, 1 for
    // customers 1 to 3 give 1, 1, 3.
    for (std::size_t m = 1; m < sayilar.size(); ++m)
        sahip.insert(sahip.end(), std::size_t(sayilar[m]), std::int32_t(m));
    // A backward swap shuffle on zar, where each of the last i slots swaps with one of the first
    // i. Owners end up in random time order while each customer's count is kept.
    for (std::size_t i = sahip.size(); i > 1; --i)
        std::swap(sahip[i - 1], sahip[std::size_t(z.sayi(std::int64_t(i)))]);

    // Six years of working hours, spread evenly over the movements.
    const QDateTime bas(QDate(2019, 1, 2), QTime(8, 0, 0));
    // The span in seconds between the two dates. Movement i gets the fraction i/hareket of it, so
    // days rise with i and the last movement falls just short of the end date.
    const std::int64_t sure_sn = std::int64_t(QDate(2019, 1, 2).daysTo(QDate(2024, 12, 28))) * 86400;
    // A negative value means all movements; a value above hareket is cut to hareket.
    const std::int64_t islem_payi = a.islem_payi < 0 ? a.hareket : std::min(a.islem_payi, a.hareket);

    auto girdi = [&](std::int64_t i) {
        islem_girdisi g;
        // Draws 0..3 and casts it to islem_turu.
        g.tur = static_cast<islem_turu>(z.sayi(4));
        g.musterino = QString::number(sahip[std::size_t(i)]);
        // Multiplying before dividing in 64 bits keeps the fraction exact to the second; a hareket
        // of 0 avoids the division.
        const std::int64_t ofset = a.hareket > 0 ? sure_sn * i / a.hareket : 0;
        QDateTime an = bas.addSecs(ofset);
        // Working hours only, never midnight (that would take the clock).
        an.setTime(QTime(8 + int(z.sayi(12)), int(z.sayi(60)), int(z.sayi(60))));
        g.an = an;
        // One in five is empty; otherwise B and six zero-padded digits, so 4217 gives B004217.
        g.belgeno = z.sayi(5) == 0 ? QString("") : QStringLiteral("B%1").arg(z.sayi(1000000), 6, 10, QChar('0'));
        const bool iki = iki_tutarli(g.tur);
        // One-amount kinds draw only from the first five payment methods.
        g.odemesekli = iki ? z.sec(odeme_sekilleri()) : odeme_sekilleri()[z.sayi(5)];
        if (iki && z.sayi(3) == 0) {
            g.teslimalan = z.sec(adlar);
            g.teslimyeri = z.sec(sehirler);
        }
        g.aciklama = z.sec(aciklamalar);
        // Amounts are whole multiples of 100 raw units, from 100 to 250000000.
        const para ilk = para::ham((1 + z.sayi(2500000)) * 100);
        g.ilk_tutar = ilk.bicimle();
        if (iki)
            g.ikinci_tutar = z.sayi(2) == 0 ? para().bicimle() : para::ham(z.sayi(ilk.ham_deger() / 100 + 1) * 100).bicimle();
        return g;
    };

    t.restart();
    std::int64_t i = 0;
    for (; i < islem_payi; ++i) {
        islem_kaydet(girdi(i));
        // When ilerleme is set, prints progress to stderr every 50000 saves.
        if (ilerleme && (i + 1) % 50000 == 0) {
            std::fprintf(stderr, "  islem_kaydet: %lld / %lld\n", static_cast<long long>(i + 1), static_cast<long long>(islem_payi));
        }
    }
    s.islem_sn = double(t.nsecsElapsed()) / 1e9;
    s.islem_adedi = islem_payi;

    // Runs only when islem_payi stopped short of hareket; i carries on from where the loop above
    // ended, so girdi sees every index once and in order.
    if (i < a.hareket) {
        t.restart();
        // The transaction spans every bulk row; a failed exec throws before tamamla is reached.
        vt_islemi islem;
        QSqlQuery q(vt());
        q.prepare(QStringLiteral(
            "insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, odemesekli, "
            "teslimalan, teslimyeri, aciklama, borc, alacak, toplamtutar, odenentutar) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (; i < a.hareket; ++i) {
            const QVariantList d = satir_degerleri(girdi(i));
            // Values are bound by position, so satir_degerleri's order is the column order of the
            // statement.
            for (int k = 0; k < d.size(); ++k)
                q.bindValue(k, d[k]);
            if (!q.exec())
                throw veritabani_hatasi(q.lastError().text());
        }
        islem.tamamla();
        s.toplu_sn = double(t.nsecsElapsed()) / 1e9;
        s.toplu_adet = a.hareket - islem_payi;
    }
    return s;
}
