// The movement report over all customers: its criteria, orders, totals and
// header-sort translation, and its window with the page and the print.
#include "reports/core/hareket_raporu.h"
#include "shell/common/veritabani.h"
#include "support/test_ortami.h"

#include <QTest>

Q_DECLARE_METATYPE(hareket_raporu_kriterleri)

namespace {
using K = hareket_raporu_kriterleri;

K mart() // 01.03.2024 - 31.03.2024
{
    K k;
    k.tarih = K::tarih_araligi{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    return k;
}

// The values of `alan` over the rows of a source, in its order.
QString sutun(const kayit_kaynagi& s, const QString& alan)
{
    QSqlQuery q = sorgu_calistir(s.sql(), s.degerler);
    QStringList l;
    while (q.next())
        l << q.value(alan).toString();
    return l.join(u',');
}
} // namespace

class test_hareket_raporu : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;

    // Two customers' movements, one per line, and a movement whose customer
    // row is gone: it counts in the totals but is not listed.
    void fikstur_kur()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"), QStringLiteral("A LTD"));
        const qint64 b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"), QStringLiteral("B AŞ"));
        const auto ekle = [this](qint64 m, const char* tip, QVariant borc, QVariant alacak, const char* tarih,
                                 const char* belge, const char* odeme, const char* aciklama) {
            const qint64 no = ortam->hareket_ekle(m, QString::fromUtf8(tip), borc, alacak, QString::fromUtf8(tarih),
                                                  QStringLiteral("10:00:00"), QString::fromUtf8(belge),
                                                  QString::fromUtf8(odeme));
            ortam->sql(QStringLiteral("update hareketler set aciklama=? where hareketno=?"),
                       {QString::fromUtf8(aciklama), no});
        };
        ekle(a, "SATIŞ", 1000000, {}, "2024-02-29", "B3", "Nakit", "c");        // 1
        ekle(a, "TAHSİLAT", {}, 500000, "2024-03-01", "A1", "Havale/Eft", "e"); // 2
        ekle(b, "ALIŞ", {}, 2000000, "2024-03-15", "D9", "Çek", "a");          // 3
        ekle(b, "ÖDEME", 300000, {}, "2024-03-31", "C2", "Nakit", "d");         // 4
        ekle(a, "SATIŞ", 100000, {}, "2024-04-01", "A2", "Kredi Kartı", "b");   // 5
        ekle(999, "SATIŞ", 70000, {}, "2024-03-10", "Z", "Nakit", "z");          // 6, no customer row
    }

private Q_SLOTS:
    void init()
    {
        ortam = std::make_unique<test_ortami>();
        fikstur_kur();
    }
    void cleanup() { ortam.reset(); }

    void kriterler_data()
    {
        QTest::addColumn<K>("k");
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("alacak");
        QTest::addColumn<QString>("metin");

        const QString mart_metni = QStringLiteral(" Tarih Aralığı 01.03.2024 - 31.03.2024, ");
        K k;
        QTest::newRow("kriter yok") << k << "1,2,3,4,5" << "147,00 TL" << "250,00 TL"
                                    << "RAPOR KRİTERLERİ: Tüm hesap hareketleri,";
        QTest::newRow("tarih aralığı, iki uç dahil") << mart() << "2,3,4" << "37,00 TL" << "250,00 TL"
                                                    << "RAPOR KRİTERLERİ: " + mart_metni;
        k = K{};
        k.islemtipi = QStringLiteral("SATIŞ");
        QTest::newRow("işlem tipi") << k << "1,5" << "117,00 TL" << "0,00 TL"
                                    << "RAPOR KRİTERLERİ: İşlem Tipi=SATIŞ, ";
        k = K{};
        k.odemesekli = QStringLiteral("Havale/Eft");
        QTest::newRow("ödeme şekli") << k << "2" << "0,00 TL" << "50,00 TL"
                                     << "RAPOR KRİTERLERİ: Ödeme Şekli=Havale/Eft, ";
        k = mart();
        k.odemesekli = QStringLiteral("Nakit");
        QTest::newRow("tarih ve ödeme şekli") << k << "4" << "37,00 TL" << "0,00 TL"
                                              << "RAPOR KRİTERLERİ: " + mart_metni + "Ödeme Şekli=Nakit, ";
        k.islemtipi = QStringLiteral("ÖDEME");
        QTest::newRow("üçü birden") << k << "4" << "30,00 TL" << "0,00 TL"
                                    << "RAPOR KRİTERLERİ: " + mart_metni + "İşlem Tipi=ÖDEME, Ödeme Şekli=Nakit, ";
        k = K{};
        k.tarih = K::tarih_araligi{QDate(2024, 3, 31), QDate(2024, 3, 1)};
        QTest::newRow("başlangıç bitişten sonra") << k << "" << "0,00 TL" << "0,00 TL"
                                                  << "RAPOR KRİTERLERİ:  Tarih Aralığı 31.03.2024 - 01.03.2024, ";
        k = K{};
        k.odemesekli = QStringLiteral("x' or '1'='1");
        QTest::newRow("değer yalnızca değer") << k << "" << "0,00 TL" << "0,00 TL"
                                              << "RAPOR KRİTERLERİ: Ödeme Şekli=x' or '1'='1, ";
    }
    void kriterler()
    {
        QFETCH(K, k);
        QFETCH(QString, hareketler);
        QFETCH(QString, borc);
        QFETCH(QString, alacak);
        QFETCH(QString, metin);

        QCOMPARE(sutun(hareket_raporu_kaynagi(k), QStringLiteral("hareketno")), hareketler);
        const hareket_raporu_toplamlari t = hareket_raporu_toplamlari_oku(k);
        QCOMPARE(t.borc.bicimle_tl(), borc);
        QCOMPARE(t.alacak.bicimle_tl(), alacak);
        QCOMPARE(hareket_raporu_kriter_metni(k), metin);
    }

    // The joined customer fields under their own names.
    void musteri_alanlari()
    {
        const kayit_kaynagi s = hareket_raporu_kaynagi(K{});
        QCOMPARE(sutun(s, QStringLiteral("musteri_kodu")), QStringLiteral("M00001,M00001,M00002,M00002,M00001"));
        QCOMPARE(sutun(s, QStringLiteral("musteri_adisoyadi")), QStringLiteral("AHMET,AHMET,BERK,BERK,AHMET"));
        QCOMPARE(sutun(s, QStringLiteral("musteri_firmaadi")), QStringLiteral("A LTD,A LTD,B AŞ,B AŞ,A LTD"));
        QCOMPARE(sutun(s, QStringLiteral("aciklama")), QStringLiteral("c,e,a,d,b"));
    }

    void siralamalar_data()
    {
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("degerler");
        QTest::newRow("işlem sırası") << 0 << "hareketno" << "1,2,3,4,5";
        QTest::newRow("tarih büyükten") << 1 << "tarih" << "2024-04-01,2024-03-31,2024-03-15,2024-03-01,2024-02-29";
        QTest::newRow("tarih küçükten") << 2 << "tarih" << "2024-02-29,2024-03-01,2024-03-15,2024-03-31,2024-04-01";
        QTest::newRow("işlem tipi") << 3 << "islemtipi" << "ALIŞ,SATIŞ,SATIŞ,TAHSİLAT,ÖDEME";
        QTest::newRow("ödeme şekli") << 4 << "odemesekli" << "Havale/Eft,Kredi Kartı,Nakit,Nakit,Çek";
        QTest::newRow("belge no") << 5 << "belgeno" << "A1,A2,B3,C2,D9";
    }
    void siralamalar()
    {
        QFETCH(int, sira);
        QFETCH(QString, alan);
        QFETCH(QString, degerler);
        QCOMPARE(hareket_raporu_siralamalari().size(), 6);
        K k;
        k.siralama = hareket_raporu_siralamalari().at(sira);
        QCOMPARE(sutun(hareket_raporu_kaynagi(k), alan), degerler);
    }

    // Every grid column sorts; the customer columns by the customer's fields
    // and the note by the movement's own note.
    void baslik_siralamasi_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QString>("ilk");
        QTest::newRow("müşteri kodu") << "musteri_kodu" << "musterikart.musterikodu" << "M00002";
        QTest::newRow("adı soyadı") << "musteri_adisoyadi" << "musterikart.adisoyadi" << "BERK";
        QTest::newRow("firma") << "musteri_firmaadi" << "musterikart.firmaadi" << "B AŞ";
        QTest::newRow("açıklama") << "aciklama" << "hareketler.aciklama" << "e";
        QTest::newRow("tarih") << "tarih" << "tarih" << "2024-04-01";
        QTest::newRow("borç") << "borc" << "borc" << "1000000";
        QTest::newRow("belge no") << "belgeno" << "belgeno" << "D9";
    }
    void baslik_siralamasi()
    {
        QFETCH(QString, alan);
        QFETCH(QString, ifade);
        QFETCH(QString, ilk);
        QCOMPARE(hareket_raporu_siralama_alani(alan), ifade);
        kayit_kaynagi s = hareket_raporu_kaynagi(K{});
        s.sirala(hareket_raporu_siralama_alani(alan), QStringLiteral("DESC"));
        QCOMPARE(sutun(s, alan).section(u',', 0, 0), ilk);
    }
};

QTEST_MAIN(test_hareket_raporu)
#include "test_hareket_raporu.moc"
