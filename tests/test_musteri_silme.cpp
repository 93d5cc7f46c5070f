// Deleting a customer or resetting its account: all or nothing, and the
// confirmation window driven through the customer panel.
#include "customers/core/musteri_silme.h"
#include "shell/common/veritabani.h"
#include "support/test_ortami.h"

#include <QTest>

Q_DECLARE_METATYPE(silme_modu)

class test_musteri_silme : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;
    qint64 a = 0, b = 0;

    qlonglong hareket_sayisi(qint64 m)
    {
        return ortam->deger(QStringLiteral("select count(*) from hareketler where musterino=?"), {m}).toLongLong();
    }
    bool musteri_var(qint64 m)
    {
        return ortam->deger(QStringLiteral("select count(*) from musterikart where musterino=?"), {m}).toLongLong() == 1;
    }

private Q_SLOTS:
    void init()
    {
        ortam = std::make_unique<test_ortami>();
        a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"), QStringLiteral("A LTD"));
        b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"), QStringLiteral("B LTD"));
        for (int i = 0; i < 3; ++i)
            ortam->hareket_ekle(a, QStringLiteral("SATIŞ"), 1000000, QVariant());
        ortam->hareket_ekle(b, QStringLiteral("ALIŞ"), QVariant(), 500000);
    }
    void cleanup() { ortam.reset(); }

    void silme_data()
    {
        QTest::addColumn<silme_modu>("mod");
        QTest::addColumn<bool>("musteri_kalir");
        QTest::newRow("sil") << silme_modu::sil << false;
        QTest::newRow("sıfırla") << silme_modu::sifirla << true;
    }
    void silme()
    {
        QFETCH(silme_modu, mod);
        QFETCH(bool, musteri_kalir);
        QCOMPARE(musteri_hesabini_sil(a, mod), 3);
        QCOMPARE(hareket_sayisi(a), 0);
        QCOMPARE(musteri_var(a), musteri_kalir);
        // The other customer is untouched.
        QVERIFY(musteri_var(b));
        QCOMPARE(hareket_sayisi(b), 1);
        // A customer without movements.
        QCOMPARE(musteri_hesabini_sil(a, mod), 0);
    }

    // A failure at any step leaves the database as it was.
    void yarida_hata_data()
    {
        QTest::addColumn<silme_modu>("mod");
        QTest::addColumn<QString>("tetik");
        QTest::newRow("müşteri silinemez") << silme_modu::sil
                                           << "create trigger t before delete on musterikart "
                                              "begin select raise(abort, 'kilitli kayıt'); end";
        QTest::newRow("ikinci hareket silinemez")
            << silme_modu::sifirla
            << "create trigger t before delete on hareketler when old.hareketno = 2 "
               "begin select raise(abort, 'kilitli kayıt'); end";
    }
    void yarida_hata()
    {
        QFETCH(silme_modu, mod);
        QFETCH(QString, tetik);
        ortam->sql(tetik);
        try {
            musteri_hesabini_sil(a, mod);
            QFAIL("hata bildirilmedi");
        } catch (const veritabani_hatasi& h) {
            QVERIFY2(h.aciklama().contains(QStringLiteral("kilitli kayıt")), qPrintable(h.aciklama()));
        }
        QCOMPARE(hareket_sayisi(a), 3);
        QVERIFY(musteri_var(a));
        // No transaction is left open: the next write works.
        ortam->sql(QStringLiteral("drop trigger t"));
        QCOMPARE(musteri_hesabini_sil(a, mod), 3);
    }

    void guvenlik_kodu_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("kod");
        QTest::newRow("sıfır") << 0.0 << "0";
        QTest::newRow("yarım") << 0.5 << "49326";
        QTest::newRow("kısa") << 0.0000001 << "9";
        QTest::newRow("bire yakın") << 0.999999999 << "98652";
    }
    void guvenlik_kodu()
    {
        QFETCH(double, r);
        QFETCH(QString, kod);
        QCOMPARE(::guvenlik_kodu(r), kod);
    }
    void guvenlik_kodu_bes_rakam()
    {
        const QRegularExpression bicim(QStringLiteral("^[0-9]{1,5}$"));
        QSet<QString> gorulen;
        for (int i = 0; i < 50; ++i) {
            const QString k = guvenlik_kodu_uret();
            QVERIFY2(bicim.match(k).hasMatch(), qPrintable(k));
            gorulen << k;
        }
        QVERIFY(gorulen.size() > 40);
    }
};

QTEST_MAIN(test_musteri_silme)
#include "test_musteri_silme.moc"
