// The movement record: date-time texts and key, the amount fields of the four
// kinds, storing, rewriting, refusing bad input, deleting and opening again.
#include "movements/core/hareket.h"
#include "common/saat.h"
#include "common/veritabani.h"
#include "support/cekirdek_ortami.h"

#include <QTest>
#include <limits>

// Lets the movement kind be a QTest data column and be fetched.
Q_DECLARE_METATYPE(islem_turu)

namespace {
// An invalid QVariant. alan() also returns one for a NULL column, so an expected NULL compares
// equal to it.
const QVariant bos; // an unwritten money field (NULL)
// Money is kept in ten-thousandths of a lira: tl(400) is 4,000,000.
QVariant tl(qlonglong lira) { return QVariant(lira * 10000); }

// Parses "dd.MM.yyyy HH:mm:ss"; any other shape gives an invalid QDateTime.
QDateTime an(const QString& metin) { return QDateTime::fromString(metin, QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

// Every input gets the same moment, 05.03.2008 14:07:09, and Nakit. Amounts are Turkish-formatted
// texts, the second defaulting to "0,00". The customer number is given as text.
islem_girdisi girdi(islem_turu tur, qint64 musterino, const QString& ilk, const QString& ikinci = QStringLiteral("0,00"))
{
    islem_girdisi g;
    g.tur = tur;
    g.musterino = QString::number(musterino);
    g.an = an(QStringLiteral("05.03.2008 14:07:09"));
    g.odemesekli = QStringLiteral("Nakit");
    g.ilk_tutar = ilk;
    g.ikinci_tutar = ikinci;
    return g;
}

// A money column as the test compares it: NULL stays an invalid QVariant.
QVariant alan(const char* sutun, qint64 hareketno)
{
    // The column name goes into the SQL text, while the movement number is bound.
    QSqlQuery q = sorgu_calistir(QStringLiteral("select %1 from hareketler where hareketno=?").arg(QLatin1String(sutun)),
                                 {hareketno});
    // A missing row or a NULL value gives an invalid QVariant. Any other value is read as
    // qlonglong, so it compares equal to tl() and to the qlonglong literals.
    if (!q.next() || q.value(0).isNull())
        return {};
    return QVariant(q.value(0).toLongLong());
}

qlonglong satir_sayisi(cekirdek_ortami& o) { return o.deger(QStringLiteral("select count(*) from hareketler")).toLongLong(); }

// A row stored before the save: of the customer (0) or of another (1), its
// kind and its money fields (ten-thousandths, null for none).
struct kayitli_satir {
    // Index into the test's two customers: 0 is the customer being saved for, 1 is the other.
    int musteri;
    QString islemtipi;
    QVariant borc, alacak;
};
using kayitli_satirlar = QList<kayitli_satir>;

// 10^12 lira times 10^4 gives 10^16 ten-thousandths. 800 of these, 8e18, still fit in qint64.
constexpr qint64 trilyon = 1'000'000'000'000LL * 10000; // a trillion lira in ten-thousandths
} // namespace

Q_DECLARE_METATYPE(kayitli_satirlar)

class test_hareket_kaydi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tarih_saat_kesitleri_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("saat_sabit"); // the clock at the save
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("zaman");
        QTest::addColumn<QString>("tarihsaat");
        QTest::newRow("saniyeli") << "05.03.2008 14:07:09" << "01.01.2030 09:09:09" << "2008-03-05" << "14:07:09"
                                  << "05.03.2008 14:07" << "20080305140709";
        // An input of exactly midnight takes the clock's time at the save, 16:20:31, and keeps its
        // own date.
        QTest::newRow("gece yarısı: kaydın saati") << "05.03.2008 00:00:00" << "31.12.2030 16:20:31" << "2008-03-05"
                                                   << "16:20:31" << "05.03.2008 16:20" << "20080305162031";
        // One second after midnight is kept as given; only exactly 00:00:00 is replaced.
        QTest::newRow("gece yarısından bir saniye sonra") << "31.12.2024 00:00:01" << "01.01.2030 16:20:31"
                                                          << "2024-12-31" << "00:00:01" << "31.12.2024 00:00"
                                                          << "20241231000001";
        QTest::newRow("günün son saniyesi") << "29.02.2024 23:59:59" << "01.01.2030 16:20:31" << "2024-02-29"
                                            << "23:59:59" << "29.02.2024 23:59" << "20240229235959";
    }
    void tarih_saat_kesitleri()
    {
        QFETCH(QString, deger);
        QFETCH(QString, saat_sabit);
        // The clock is pinned only around the call and then released, so later tests run on the
        // normal clock.
        saat_sabitle(an(saat_sabit));
        const QString metin = islem_zaman_metni(an(deger));
        saat_sabitle({});
        // Nineteen characters, the "dd.MM.yyyy HH:mm:ss" shape.
        QCOMPARE(metin.size(), 19);
        // Splits the text into an ISO date, a time, a display form cut to the minute, and the
        // 14-digit key.
        const zaman_kesitleri k = zaman_kes(metin);
        QTEST(k.tarih, "tarih");
        QTEST(k.saat, "saat");
        QTEST(k.zaman, "zaman");
        QTEST(k.tarihsaat, "tarihsaat");
        // The key built alone must equal the one zaman_kes gives.
        QTEST(zaman_kodu(metin), "tarihsaat");
    }

    void zaman_kodu_siralar()
    {
        // Text order of the keys is date-and-time order across days, months and years.
        const QStringList sirali = {"31.12.2007 23:59:59", "01.01.2008 00:00:01", "05.03.2008 09:07:09",
                                    "05.03.2008 14:07:09", "06.03.2008 00:00:01", "01.11.2008 08:00:00"};
        // Each key must sort strictly after the one before it. For example, 20071231235959 is less
        // than 20080101000001 as text.
        for (int i = 1; i < sirali.size(); ++i)
            QVERIFY2(zaman_kodu(sirali[i - 1]) < zaman_kodu(sirali[i]), qPrintable(sirali[i]));
    }

    void zaman_oku_dakikaya()
    {
        // Minute-precision text is accepted, with seconds set to zero. Unparsable text gives an
        // invalid value.
        QCOMPARE(zaman_oku(QStringLiteral("05.03.2008 14:07")), an(QStringLiteral("05.03.2008 14:07:00")));
        QVERIFY(!zaman_oku(QStringLiteral("bozuk")).isValid());
    }

    // The amount fields of a new row by kind; the unwritten ones stay NULL.
    void tutar_eslemesi_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QVariant>("borc");
        QTest::addColumn<QVariant>("alacak");
        QTest::addColumn<QVariant>("toplamtutar");
        QTest::addColumn<QVariant>("odenentutar");
        QTest::addColumn<QString>("islemtipi");
        // For ALIŞ, the first amount (total) goes to alacak and toplamtutar, and the second (paid)
        // goes to borc and odenentutar.
        QTest::newRow("ALIŞ kısmen ödenmiş") << islem_turu::alis << "1.000,00" << "400,00" << tl(400) << tl(1000)
                                            << tl(1000) << tl(400) << "ALIŞ";
        // SATIŞ mirrors ALIŞ: the total goes to borc and toplamtutar, and the paid amount to
        // alacak and odenentutar.
        QTest::newRow("SATIŞ ödemesiz") << islem_turu::satis << "1.000,00" << "0,00" << tl(1000) << tl(0) << tl(1000)
                                        << tl(0) << "SATIŞ";
        // A zero total is stored, and the paid amount is still written.
        QTest::newRow("ALIŞ yalnız ödenen") << islem_turu::alis << "0,00" << "150,00" << tl(150) << tl(0) << tl(0)
                                            << tl(150) << "ALIŞ";
        // ÖDEME writes only borc and toplamtutar. alacak and odenentutar stay NULL, and the empty
        // second text is not read.
        QTest::newRow("ÖDEME") << islem_turu::odeme << "250,00" << "" << tl(250) << bos << tl(250) << bos << "ÖDEME";
        // TAHSİLAT writes alacak and odenentutar, sets toplamtutar to 0, and leaves borc NULL.
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat << "250,00" << "" << bos << tl(250) << tl(0) << tl(250)
                                  << "TAHSİLAT";
        // Four decimals are kept exactly: "1234,5678" becomes 12345678 and "0,0001" becomes 1. A
        // text without thousands dots is accepted.
        QTest::newRow("kuruşlar kesin") << islem_turu::satis << "1234,5678" << "0,0001" << QVariant(12345678LL)
                                        << QVariant(1LL) << QVariant(12345678LL) << QVariant(1LL) << "SATIŞ";
    }
    void tutar_eslemesi()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ VELİ"));
        // A new save returns the new row's positive number.
        const qint64 n = islem_kaydet(girdi(tur, m, ilk, ikinci));
        QVERIFY(n > 0);
        QTEST(alan("borc", n), "borc");
        QTEST(alan("alacak", n), "alacak");
        QTEST(alan("toplamtutar", n), "toplamtutar");
        QTEST(alan("odenentutar", n), "odenentutar");
        QTEST(o.deger(QStringLiteral("select islemtipi from hareketler where hareketno=?"), {n}).toString(),
              "islemtipi");
        QCOMPARE(o.deger(QStringLiteral("select musterino from hareketler where hareketno=?"), {n}).toLongLong(), m);
    }

    void metinler_oldugu_gibi()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        islem_girdisi g = girdi(islem_turu::satis, m, QStringLiteral("10,00"));
        // Leading and trailing spaces and apostrophes are stored verbatim, without trimming.
        g.belgeno = QStringLiteral("  a-1 'x' ");
        g.odemesekli = QStringLiteral("Kredi Kartı");
        g.teslimalan = QStringLiteral("ayşe");
        // A null text is stored as empty text, not NULL. The place, never set, is stored the same
        // way.
        g.aciklama = QString(); // an empty box
        const qint64 n = islem_kaydet(g);
        QSqlQuery q = sorgu_calistir(QStringLiteral("select belgeno, odemesekli, teslimalan, teslimyeri, aciklama, "
                                                    "tarih, saat, zaman, tarihsaat from hareketler where hareketno=?"),
                                     {n});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("  a-1 'x' "));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Kredi Kartı"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("ayşe"));
        QVERIFY(!q.value(3).isNull() && q.value(3).toString().isEmpty());
        QVERIFY(!q.value(4).isNull() && q.value(4).toString().isEmpty());
        // The date, time, display and key columns are all derived from the input moment 05.03.2008
        // 14:07:09.
        QCOMPARE(q.value(5).toString(), QStringLiteral("2008-03-05"));
        QCOMPARE(q.value(6).toString(), QStringLiteral("14:07:09"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("05.03.2008 14:07"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("20080305140709"));
    }

    void yeni_her_kayitta_ekler()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const islem_girdisi g = girdi(islem_turu::odeme, m, QStringLiteral("5,00"));
        // An input without a movement number inserts each time it is saved. The second save gets a
        // larger number and a second row.
        const qint64 a = islem_kaydet(g);
        const qint64 b = islem_kaydet(g);
        QVERIFY(b > a);
        QCOMPARE(satir_sayisi(o), 2);
    }

    // Rewriting keeps the number, writes the kind's fields and leaves the rest.
    void acilan_yerinde_yazilir()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        // A neighbouring row that must come through the rewrite untouched.
        const qint64 diger = o.hareket_ekle(m, QStringLiteral("SATIŞ"), tl(7), tl(0));
        // Stored as "ODEME" without the Turkish letter; the rewrite below writes "ÖDEME".
        const qint64 n = o.hareket_ekle(m, QStringLiteral("ODEME"), tl(100), tl(33));
        // Gives the fields the rewrite should keep, or overwrite, known values beforehand.
        o.sql(QStringLiteral("update hareketler set toplamtutar=?, odenentutar=?, teslimalan='eski', teslimyeri='yer' "
                             "where hareketno=?"),
              {tl(100), tl(44), n});
        islem_girdisi g = girdi(islem_turu::odeme, m, QStringLiteral("250,00"));
        // Setting the number turns the save into a rewrite of that row.
        g.hareketno = QString::number(n);
        g.an = zaman_oku(QStringLiteral("05.03.2008 14:07")); // an opened movement: minutes only
        g.aciklama = QStringLiteral("yeni not");
        // The rewrite returns the same number and adds no row.
        QCOMPARE(islem_kaydet(g), n);
        QCOMPARE(satir_sayisi(o), 2);
        QCOMPARE(alan("borc", n), tl(250));
        QCOMPARE(alan("toplamtutar", n), tl(250));
        QCOMPARE(alan("alacak", n), tl(33));      // not written by ÖDEME
        QCOMPARE(alan("odenentutar", n), tl(44)); // not written by ÖDEME
        QSqlQuery q = sorgu_calistir(QStringLiteral("select islemtipi, teslimalan, teslimyeri, aciklama, saat, tarihsaat "
                                                    "from hareketler where hareketno=?"),
                                     {n});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ÖDEME"));
        // Receiver and place keep 'eski' and 'yer', though the input left them unset.
        QCOMPARE(q.value(1).toString(), QStringLiteral("eski"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("yer"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("yeni not"));
        // A minute-precision moment stores seconds 00 in both the time and the key.
        QCOMPARE(q.value(4).toString(), QStringLiteral("14:07:00"));
        QCOMPARE(q.value(5).toString(), QStringLiteral("20080305140700"));
        QCOMPARE(alan("borc", diger), tl(7));
    }

    void hatali_girdi_saklanmaz_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("musterino");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<int>("alan");
        QTest::addColumn<QString>("mesajda");
        // The error-field enum is cast to int so it can be a data column.
        const int ilk = int(hareket_hatasi::alan_turu::ilk_tutar);
        const int ikinci = int(hareket_hatasi::alan_turu::ikinci_tutar);
        const int musteri = int(hareket_hatasi::alan_turu::musteri);
        // A text with more than one comma is refused, and the message names the Tahsilat amount
        // field.
        QTest::newRow("çok virgül") << islem_turu::tahsilat << "" << "1,2,3" << "" << ilk << "Tahsilat Tutarı";
        QTest::newRow("boş tutar") << islem_turu::odeme << "" << "" << "" << ilk << "Ödeme Tutarı";
        // Negative amounts are refused.
        QTest::newRow("eksi tutar") << islem_turu::satis << "" << "-5,00" << "0,00" << ilk << "Satış Tutarı";
        QTest::newRow("ikinci bozuk") << islem_turu::alis << "" << "10,00" << "1.2.3" << ikinci << "Ödenen Tutar";
        // Customer number 0 is refused, with the error on the customer field.
        QTest::newRow("müşterisiz") << islem_turu::satis << "0" << "10,00" << "0,00" << musteri << "müşteri";
    }
    void hatali_girdi_saklanmaz()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, musterino);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        QFETCH(int, alan);
        QFETCH(QString, mesajda);
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        islem_girdisi g = girdi(tur, m, ilk, ikinci);
        // An empty column keeps girdi's real customer; otherwise the row's text replaces it.
        if (!musterino.isEmpty())
            g.musterino = musterino;
        try {
            islem_kaydet(g);
            // Reached only if the save did not throw.
            QFAIL("kabul edildi");
        } catch (const hareket_hatasi& h) {
            QCOMPARE(int(h.alan()), alan);
            QVERIFY2(h.mesaj().contains(mesajda), qPrintable(h.mesaj()));
        }
        // A refused save leaves the table empty.
        QCOMPARE(satir_sayisi(o), 0);
    }

    // A movement that would take the sum of its customer's amounts, or of
    // all amounts, beyond what every total can hold is refused before
    // anything is written, with a message that says which; up to the ceiling
    // it is stored. A rewritten row is counted once, with what it keeps.
    void toplam_tasmasi_data()
    {
        QTest::addColumn<kayitli_satirlar>("once");
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<int>("yeniden"); // the stored row rewritten, -1: a new one
        QTest::addColumn<QString>("mesajda"); // empty: stored
        QTest::addColumn<int>("alan");
        const int ilk = int(hareket_hatasi::alan_turu::ilk_tutar);
        const int ikinci = int(hareket_hatasi::alan_turu::ikinci_tutar);
        const QString musteri = QStringLiteral("müşterinin hareketlerinin");
        const QString hepsi = QStringLiteral("bütün hareketlerin");
        const kayitli_satir bir_lira_borc{0, QStringLiteral("SATIŞ"), QVariant(10000LL), bos};
        // In ten-thousandths this is 9,223,372,036,854,775,800, just under the qint64 maximum.
        // Adding the stored 10,000 would no longer fit, and the save is refused for the customer.
        QTest::newRow("1,00 borçluya en büyük satış")
            << kayitli_satirlar{bir_lira_borc} << islem_turu::satis << "922.337.203.685.477,58" << "0,00" << -1
            << musteri << ilk;
        // 1,00 plus 899.999.999.999.999,00 is exactly the 900 trillion ceiling, so it is stored.
        QTest::newRow("tavana tam") << kayitli_satirlar{bir_lira_borc} << islem_turu::satis
                                    << "899.999.999.999.999,00" << "0,00" << -1 << "" << ilk;
        // One kuruş over the ceiling is refused.
        QTest::newRow("tavanı bir kuruş aşan") << kayitli_satirlar{bir_lira_borc} << islem_turu::satis
                                               << "899.999.999.999.999,01" << "0,00" << -1 << musteri << ilk;
        // borç and alacak count together: 800 plus 50 plus 60 trillion passes 900 trillion, and
        // the error points at the second amount.
        QTest::newRow("alacak ve borç birlikte")
            << kayitli_satirlar{{0, QStringLiteral("TAHSİLAT"), bos, QVariant(800 * trilyon)}} << islem_turu::alis
            << "50.000.000.000.000,00" << "60.000.000.000.000,00" << -1 << musteri << ikinci;
        // The saving customer's own sum stays low, but 600 trillion on the other customer plus
        // this amount passes the ceiling across all movements.
        QTest::newRow("bütün hareketler") << kayitli_satirlar{{1, QStringLiteral("SATIŞ"), QVariant(600 * trilyon), bos}}
                                          << islem_turu::tahsilat << "300.000.000.000.001,00" << "" << -1 << hepsi
                                          << ilk;
        // Amounts count by size: 500 plus 450 trillion is 950 and is refused, where a signed sum
        // would be -50.
        QTest::newRow("eksi tutar da sayılır")
            << kayitli_satirlar{{1, QStringLiteral("SATIŞ"), QVariant(-500 * trilyon), bos}} << islem_turu::satis
            << "450.000.000.000.000,00" << "0,00" << -1 << hepsi << ilk;
        // The two stored rows together already exceed 64 bits. Even adding 1,00 must be refused
        // rather than wrap around.
        QTest::newRow("toplamı 64 bite sığmayan kitap")
            << kayitli_satirlar{{1, QStringLiteral("SATIŞ"), QVariant(std::numeric_limits<qint64>::max()), bos},
                                {1, QStringLiteral("SATIŞ"), QVariant(std::numeric_limits<qint64>::max()), bos}}
            << islem_turu::satis << "1,00" << "0,00" << -1 << hepsi << ilk;
        // Rewriting the 800-trillion row as 850 counts only 850, which is under the ceiling.
        // Counting the old and new values together would give 1650.
        QTest::newRow("yeniden yazılan kendini saymaz")
            << kayitli_satirlar{{0, QStringLiteral("SATIŞ"), QVariant(800 * trilyon), bos}} << islem_turu::satis
            << "850.000.000.000.000,00" << "0,00" << 0 << "" << ilk;
        // ÖDEME leaves alacak as stored, so the kept 850 trillion plus the new 100 trillion gives
        // 950, which is refused.
        QTest::newRow("ödemenin koruduğu alacak sayılır")
            << kayitli_satirlar{{0, QStringLiteral("ÖDEME"), QVariant(10000LL), QVariant(850 * trilyon)}}
            << islem_turu::odeme << "100.000.000.000.000,00" << "" << 0 << musteri << ilk;
    }
    void toplam_tasmasi()
    {
        QFETCH(kayitli_satirlar, once);
        QFETCH(islem_turu, tur);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        QFETCH(int, yeniden);
        QFETCH(QString, mesajda);
        QFETCH(int, alan);
        cekirdek_ortami o;
        // Customer 0 receives the save; customer 1 holds rows that count only toward the total
        // over all movements.
        const qint64 musteriler[] = {o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ")),
                                     o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("VELİ"))};
        QList<qint64> satirlar;
        for (const kayitli_satir& k : once)
            satirlar << o.hareket_ekle(musteriler[k.musteri], k.islemtipi, k.borc, k.alacak);
        islem_girdisi g = girdi(tur, musteriler[0], ilk, ikinci);
        if (yeniden >= 0)
            g.hareketno = QString::number(satirlar[yeniden]);
        // A digest of the database file. On refusal the file must be unchanged, showing nothing
        // was written.
        const QByteArray once_ozet = dosya_ozeti(o.vt_yolu());
        try {
            const qint64 n = islem_kaydet(g);
            QVERIFY2(mesajda.isEmpty(), "kaydedildi");
            QCOMPARE(satir_sayisi(o), once.size() + (yeniden < 0 ? 1 : 0));
            // The stored first amount must read back exactly as the parsed input text.
            QCOMPARE(hareket_oku(n)->tutarlar.ilk, *para::oku(ilk));
        } catch (const hareket_hatasi& h) {
            QVERIFY2(!mesajda.isEmpty(), qPrintable(h.mesaj()));
            QVERIFY2(h.mesaj().contains(mesajda), qPrintable(h.mesaj()));
            // Every refusal message states the ceiling.
            QVERIFY2(h.mesaj().contains(QStringLiteral("900.000.000.000.000,00 TL")), qPrintable(h.mesaj()));
            QCOMPARE(int(h.alan()), alan);
            QCOMPARE(dosya_ozeti(o.vt_yolu()), once_ozet);
        }
    }

    // The guard costs index lookups only, a stray huge amount in the book
    // too: no statement of a save passes over all movements.
    void toplam_denetimi_tum_hareketleri_okumaz()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        for (int i = 0; i < 50; ++i)
            o.hareket_ekle(m, QStringLiteral("SATIŞ"), tl(1000 + i), tl(i));
        // One huge amount among ordinary rows, so the guard runs with a large value already in the
        // book.
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), QVariant(100 * trilyon), bos);
        // Records every statement the save runs.
        const QStringList sorgular = calisan_sorgular([&] { islem_kaydet(girdi(islem_turu::satis, m, QStringLiteral("12.345,67"))); });
        // Confirms that statements were captured at all, by finding the insert.
        QVERIFY(!sorgular.filter(QStringLiteral("insert into hareketler")).isEmpty());
        for (const QString& q : sorgular) {
            // Each statement's query-plan steps are checked. A step starting "SCAN hareketler"
            // would mean reading the whole table rather than an index lookup.
            for (const QString& adim : sorgu_plani(q))
                QVERIFY2(!adim.startsWith(QStringLiteral("SCAN hareketler")), qPrintable(q + u'\n' + adim));
        }
    }

    void veritabani_reddederse_hic_bir_sey_yazilmaz()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 n = o.hareket_ekle(m, QStringLiteral("SATIŞ"), tl(10), tl(0));
        // SQLite triggers that abort every update ('kilitli') and every insert ('dolu') on the
        // table.
        o.sql(QStringLiteral("create trigger dur after update on hareketler begin select raise(abort, 'kilitli'); end"));
        o.sql(QStringLiteral("create trigger dur2 after insert on hareketler begin select raise(abort, 'dolu'); end"));
        islem_girdisi g = girdi(islem_turu::satis, m, QStringLiteral("99,00"));
        // A new save hits the insert trigger and throws veritabani_hatasi.
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, islem_kaydet(g));
        // With the number set, the save is a rewrite and hits the update trigger, whose text the
        // error carries.
        g.hareketno = QString::number(n);
        try {
            islem_kaydet(g);
            QFAIL("kabul edildi");
        } catch (const veritabani_hatasi& h) {
            QVERIFY(h.aciklama().contains(QStringLiteral("kilitli")));
        }
        // After both failures the table still has one row, with its old amount.
        QCOMPARE(satir_sayisi(o), 1);
        QCOMPARE(alan("borc", n), tl(10));
        // The failed saves left no transaction open behind them.
        o.sql(QStringLiteral("drop trigger dur"));
        // With the update trigger dropped, the same rewrite succeeds and stores 99.
        QCOMPARE(islem_kaydet(g), n);
        QCOMPARE(alan("borc", n), tl(99));
    }

    void sil()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 a = o.hareket_ekle(m, QStringLiteral("SATIŞ"), tl(10), tl(0));
        const qint64 b = o.hareket_ekle(m, QStringLiteral("TAHSİLAT"), bos, tl(4));
        // The first delete reports success; a second delete of the same row reports false. The
        // other row remains.
        QVERIFY(hareket_sil(a));
        QVERIFY(!hareket_sil(a));
        QCOMPARE(satir_sayisi(o), 1);
        QVERIFY(o.deger(QStringLiteral("select hareketno from hareketler where hareketno=?"), {b}).isValid());
    }

    // Opening a stored movement: the reverse mapping and the accepted kind texts.
    void acma_data()
    {
        QTest::addColumn<QString>("islemtipi");
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        // SATIŞ opens with borc (1000) as the first amount and alacak (400) as the second. ALIŞ
        // opens them the other way round.
        QTest::newRow("SATIŞ") << "SATIŞ" << true << islem_turu::satis << "1.000,00" << "400,00";
        QTest::newRow("ALIŞ") << "ALIŞ" << true << islem_turu::alis << "400,00" << "1.000,00";
        // Kind texts without Turkish letters open too. ODEME and TAHSILAT show a second amount of
        // 0,00.
        QTest::newRow("ODEME") << "ODEME" << true << islem_turu::odeme << "1.000,00" << "0,00";
        QTest::newRow("TAHSILAT") << "TAHSILAT" << true << islem_turu::tahsilat << "400,00" << "0,00";
        // A kind in mixed case is not recognised, and nothing is opened.
        QTest::newRow("karışık harf") << "Ödeme" << false << islem_turu::odeme << "" << "";
    }
    void acma()
    {
        QFETCH(QString, islemtipi);
        QFETCH(bool, acilir);
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        // Stored with borc 1000 and alacak 400, a date and time, a document number and a payment.
        const qint64 n = o.hareket_ekle(m, islemtipi, tl(1000), tl(400), QStringLiteral("2008-03-05"),
                                        QStringLiteral("14:07:09"), QStringLiteral("B-7"), QStringLiteral("Çek"));
        const auto h = hareket_oku(n);
        QCOMPARE(h.has_value(), acilir);
        if (!acilir)
            return;
        QTEST(h->tur, "tur");
        QCOMPARE(h->hareketno, n);
        QCOMPARE(h->musterino, m);
        // The moment is read to the minute, so the stored seconds, 09, are dropped.
        QCOMPARE(h->an, an(QStringLiteral("05.03.2008 14:07:00")));
        QCOMPARE(h->belgeno, QStringLiteral("B-7"));
        QCOMPARE(h->odemesekli, QStringLiteral("Çek"));
        // Amounts are formatted back in the Turkish style, with thousands dots and a decimal
        // comma.
        QTEST(h->tutarlar.ilk.bicimle(), "ilk");
        QTEST(h->tutarlar.ikinci.bicimle(), "ikinci");
        // A number with no row opens nothing.
        QVERIFY(!hareket_oku(n + 100).has_value());
    }
};

// No widgets are used, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(test_hareket_kaydi)
#include "test_hareket_kaydi.moc"
