// The movement filter: its conditions and what they match, and the filter
// dialog driven through the customer panel.
#include "customers/core/hareket_filtresi.h"
#include "shell/common/veritabani.h"
#include "support/test_ortami.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(hareket_kriterleri)

namespace {
using K = hareket_kriterleri;

K tarih(const QString& bas, const QString& bit)
{
    K k;
    k.tarih = K::tarih_araligi{QDate::fromString(bas, Qt::ISODate), QDate::fromString(bit, Qt::ISODate)};
    return k;
}

// The field each condition tests, in order ("musterino tarih belgeno ...").
QString alanlar(const kayit_kaynagi& s)
{
    QStringList a;
    static const QRegularExpression ilk(QStringLiteral("^\\(?([a-z]+)"));
    for (const QString& k : s.kosullar)
        a << ilk.match(k).captured(1);
    return a.join(u' ');
}

// The document numbers of the rows a source returns, sorted.
QStringList belgeler(const kayit_kaynagi& s)
{
    QSqlQuery q = sorgu_calistir(s.sql(), s.degerler);
    QStringList b;
    while (q.next())
        b << q.value(QStringLiteral("belgeno")).toString();
    b.sort();
    return b;
}

// Customer A's movements (document number, date, kind, way of payment,
// receiver, place, note); customer B has one that matches nearly everything.
struct hareket {
    const char *belgeno, *tarih, *islemtipi, *odemesekli, *teslimalan, *teslimyeri, *aciklama;
};
const hareket fikstur[] = {
    {"A1", "2024-03-05", "SATIŞ", "Nakit", "Ali", "Depo", "ilk"},
    {"A10", "2024-03-06", "TAHSİLAT", "Kredi Kartı", "", "", "O'Brien ödemesi"},
    {"A1-5", "2024-03-07", "ALIŞ", "Çek", "Ali Rıza", "Depo 2", "ikinci"},
    {"BA1", "2024-03-04", "TAHSILAT", "Nakit", "Veli", "", ""},
    {"X'9", "2024-04-01", "ÖDEME", "Havale/Eft", "", "Şube", "%_"},
};
} // namespace

class test_hareket_filtresi : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;
    qint64 a = 0, b = 0;

    void fikstur_kur()
    {
        a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"));
        b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"));
        for (const hareket& h : fikstur) {
            const qint64 no = ortam->hareket_ekle(a, QString::fromUtf8(h.islemtipi), 10000, QVariant(),
                                                  QString::fromUtf8(h.tarih), QStringLiteral("10:00:00"),
                                                  QString::fromUtf8(h.belgeno), QString::fromUtf8(h.odemesekli));
            ortam->sql(QStringLiteral("update hareketler set teslimalan=?, teslimyeri=?, aciklama=? where hareketno=?"),
                       {QString::fromUtf8(h.teslimalan), QString::fromUtf8(h.teslimyeri),
                        QString::fromUtf8(h.aciklama), no});
        }
        ortam->hareket_ekle(b, QStringLiteral("SATIŞ"), 10000, QVariant(), QStringLiteral("2024-03-05"),
                            QStringLiteral("10:00:00"), QStringLiteral("A1"), QStringLiteral("Nakit"));
    }

private Q_SLOTS:
    void init()
    {
        ortam = std::make_unique<test_ortami>();
        fikstur_kur();
    }
    void cleanup() { ortam.reset(); }

    void kosullar_data()
    {
        QTest::addColumn<K>("k");
        QTest::addColumn<QString>("sira");
        QTest::addColumn<QStringList>("beklenen");

        const QString tumu = QStringLiteral("A1 A1-5 A10 BA1 X'9");
        const auto liste = [](const QString& s) { return s.isEmpty() ? QStringList() : s.split(u' '); };
        K k;

        QTest::newRow("tek gün") << tarih("2024-03-05", "2024-03-05") << "musterino tarih" << liste("A1");
        QTest::newRow("iki uç dahil") << tarih("2024-03-05", "2024-03-07") << "musterino tarih"
                                      << liste("A1 A1-5 A10");
        QTest::newRow("başlangıç bitişten sonra") << tarih("2024-03-07", "2024-03-05") << "musterino tarih"
                                                  << QStringList();

        k = {};
        k.belgeno = QStringLiteral("A1");
        QTest::newRow("belge no öneki") << k << "musterino belgeno" << liste("A1 A1-5 A10");
        k.belgeno = QString();
        QTest::newRow("boş belge no hepsi") << k << "musterino belgeno" << liste(tumu);
        k.belgeno = QStringLiteral("X'");
        QTest::newRow("kesme işareti") << k << "musterino belgeno" << liste("X'9");
        k.belgeno = QStringLiteral("1");
        QTest::newRow("içinde geçen değil") << k << "musterino belgeno" << QStringList();

        k = {};
        k.odemesekli = QStringLiteral("Nakit");
        QTest::newRow("ödeme şekli") << k << "musterino odemesekli" << liste("A1 BA1");
        k.odemesekli = QStringLiteral("Nak");
        QTest::newRow("ödeme şekli tam eşleşir") << k << "musterino odemesekli" << QStringList();

        k = {};
        k.teslimalan = QStringLiteral("Ali");
        QTest::newRow("teslim alan") << k << "musterino teslimalan" << liste("A1 A1-5");
        k = {};
        k.teslimyeri = QStringLiteral("Depo ");
        QTest::newRow("teslim yeri boşluk sayılır") << k << "musterino teslimyeri" << liste("A1-5");
        k.teslimyeri = QString();
        QTest::newRow("boş teslim yeri") << k << "musterino teslimyeri" << liste(tumu);
        k = {};
        k.aciklama = QStringLiteral("O'B");
        QTest::newRow("açıklamada kesme") << k << "musterino aciklama" << liste("A10");
        k.aciklama = QStringLiteral("%");
        QTest::newRow("joker karakter yok") << k << "musterino aciklama" << liste("X'9");

        k = {};
        k.islemtipi = QStringLiteral("TAHSİLAT");
        QTest::newRow("işlem tipi türkçe harfle") << k << "musterino islemtipi" << liste("A10");
        k.islemtipi = QStringLiteral("TAHSILAT");
        QTest::newRow("işlem tipi harfsiz") << k << "musterino islemtipi" << liste("BA1");

        k = {};
        k.belgeno = QStringLiteral("A1");
        k.islemtipi = QStringLiteral("SATIŞ");
        QTest::newRow("belge no ve işlem tipi") << k << "musterino belgeno islemtipi" << liste("A1");

        k = tarih("2024-03-01", "2024-03-31");
        k.belgeno = QStringLiteral("A");
        k.odemesekli = QStringLiteral("Nakit");
        k.teslimalan = QStringLiteral("A");
        k.teslimyeri = QStringLiteral("D");
        k.aciklama = QStringLiteral("i");
        k.islemtipi = QStringLiteral("SATIŞ");
        QTest::newRow("yedisi birden") << k
                                       << "musterino tarih belgeno odemesekli teslimalan teslimyeri aciklama islemtipi"
                                       << liste("A1");
    }
    void kosullar()
    {
        QFETCH(K, k);
        QFETCH(QString, sira);
        QFETCH(QStringList, beklenen);
        const kayit_kaynagi s = hareket_filtresi(a, k);
        QCOMPARE(alanlar(s), sira);
        QCOMPARE(s.sql().count(u'?'), s.degerler.size());
        QVERIFY(s.siralama.isEmpty());
        QCOMPARE(s.sinir, 0);
        QCOMPARE(belgeler(s), beklenen);
        QVERIFY(!k.bos_mu());
    }

    void tum_hareketler()
    {
        QVERIFY(K{}.bos_mu());
        const kayit_kaynagi s = musteri_tum_hareketleri(a);
        QCOMPARE(alanlar(s), QStringLiteral("musterino"));
        QCOMPARE(belgeler(s).size(), 5);
        QCOMPARE(belgeler(musteri_tum_hareketleri(b)), QStringList{QStringLiteral("A1")});
    }
};

QTEST_MAIN(test_hareket_filtresi)
#include "test_hareket_filtresi.moc"
