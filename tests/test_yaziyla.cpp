// Amounts in Turkish words.
#include "movements/core/yaziyla.h"

#include <QTest>
#include <limits>

// Drives tutar_yaziyla and sayi_yaziyla through table-driven QtTest cases. Each *_data slot fills
// rows that QtTest feeds, one at a time, to the slot of the same name without the suffix.
// sayi_para_ile checks sayi_yaziyla on para values directly.
class test_yaziyla : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tutar_data()
    {
        QTest::addColumn<qlonglong>("ham"); // ten-thousandths
        QTest::addColumn<QString>("beklenen");
        // Zero gives a bare "sıfır" with no unit. A zero lira part with kuruş gives only the YKR
        // part: 500 ten-thousandths is 0,05, written "beş YKR".
        QTest::newRow("0,00") << 0LL << "sıfır";
        QTest::newRow("0,05") << 500LL << "beş YKR";
        QTest::newRow("0,50") << 5000LL << "elli YKR";
        QTest::newRow("1,00") << 10000LL << "bir TL";
        QTest::newRow("1,01") << 10100LL << "bir TL, bir YKR";
        QTest::newRow("15,75") << 157500LL << "onbeş TL, yetmişbeş YKR";
        QTest::newRow("100,00") << 1000000LL << "yüz TL";
        // One thousand is written "bin", not "birbin", and the words run together. Larger counts
        // of thousands keep their multiplier: 110000000 is 11.000,00, written "onbirbin".
        QTest::newRow("1.000,00") << 10000000LL << "bin TL";
        QTest::newRow("1.100,00") << 11000000LL << "binyüz TL";
        QTest::newRow("1.250,00") << 12500000LL << "binikiyüzelli TL";
        QTest::newRow("1.234,56") << 12345600LL << "binikiyüzotuzdört TL, ellialtı YKR";
        QTest::newRow("2.001,00") << 20010000LL << "ikibinbir TL";
        QTest::newRow("11.000,00") << 110000000LL << "onbirbin TL";
        QTest::newRow("101.000,00") << 1010000000LL << "yüzbirbin TL";
        QTest::newRow("1.001.000,00") << 10010000000LL << "birmilyonbin TL";
        QTest::newRow("1.000.001,00") << 10000010000LL << "birmilyonbir TL";
        QTest::newRow("2.500.000,10") << 25000001000LL << "ikimilyonbeşyüzbin TL, on YKR";
        QTest::newRow("birmilyar") << 10000000000000LL << "birmilyar TL";
        QTest::newRow("birtrilyon") << 10000000000000000LL << "birtrilyon TL";
        // A negative amount gets "eksi" joined to its first word: -200000 is -20,00, written
        // "eksiyirmi TL".
        QTest::newRow("-20,00") << -200000LL << "eksiyirmi TL";
        QTest::newRow("-0,75") << -7500LL << "eksiyetmişbeş YKR";
        // Rounding to two places, a half away from zero.
        QTest::newRow("0,004 sıfıra iner") << 40LL << "sıfır";
        // 50 ten-thousandths is exactly half a kuruş, so it rounds up to one, while 40 rounds down
        // to zero.
        QTest::newRow("0,005 yukarı") << 50LL << "bir YKR";
        // Rounding can carry into the lira part. 999,995 becomes 1.000,00, the kuruş part
        // disappears, and only "bin TL" is written.
        QTest::newRow("999,995 bine çıkar") << 9999950LL << "bin TL";
        QTest::newRow("-0,005 sıfırdan uzağa") << -50LL << "eksibir YKR";
        // The sign is remembered before the rounding: "eksi" stays.
        QTest::newRow("-0,004") << -40LL << "eksisıfır";
        QTest::newRow("-0,0001") << -1LL << "eksisıfır";
        // 9223372036854775700 is 922.337.203.685.477,57 lira exactly, the largest value here with
        // nothing beyond the kuruş digits.
        QTest::newRow("en büyük iki ondalıklı")
            << 9223372036854775700LL
            << "dokuzyüzyirmiikitrilyonüçyüzotuzyedimilyarikiyüzüçmilyonaltıyüzseksenbeşbindörtyüzyetmişyedi TL, "
               "elliyedi YKR";
        // The qlonglong maximum is ...477,5807, which rounds up to ,58.
        QTest::newRow("en büyük") << std::numeric_limits<qlonglong>::max()
                                  << "dokuzyüzyirmiikitrilyonüçyüzotuzyedimilyarikiyüzüçmilyonaltıyüzseksenbeşbin"
                                     "dörtyüzyetmişyedi TL, ellisekiz YKR";
        // The qlonglong minimum is ...477,5808 and has no positive counterpart, yet it is expected
        // as the same magnitude with "eksi", rounded to ,58.
        QTest::newRow("en küçük") << std::numeric_limits<qlonglong>::min()
                                  << "eksidokuzyüzyirmiikitrilyonüçyüzotuzyedimilyarikiyüzüçmilyonaltıyüzseksenbeşbin"
                                     "dörtyüzyetmişyedi TL, ellisekiz YKR";
    }
    void tutar()
    {
        QFETCH(qlonglong, ham);
        QFETCH(QString, beklenen);
        QCOMPARE(tutar_yaziyla(para::ham(ham)), beklenen);
    }

    void sayi_data()
    {
        QTest::addColumn<qlonglong>("sayi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("sıfır") << 0LL << "sıfır";
        QTest::newRow("111") << 111LL << "yüzonbir";
        QTest::newRow("25") << 25LL << "yirmibeş";
        QTest::newRow("900") << 900LL << "dokuzyüz";
        QTest::newRow("200.000") << 200000LL << "ikiyüzbin";
        QTest::newRow("birmilyon") << 1000000LL << "birmilyon";
        QTest::newRow("birmilyar") << 1000000000LL << "birmilyar";
        QTest::newRow("eksi") << -1000LL << "eksibin";
        QTest::newRow("15 basamak") << 999999999999999LL
                                    << "dokuzyüzdoksandokuztrilyondokuzyüzdoksandokuzmilyardokuzyüzdoksandokuzmilyon"
                                       "dokuzyüzdoksandokuzbindokuzyüzdoksandokuz";
        // Sixteen digits are out of range and give "HATA", for the positive and negative value
        // alike. The qlonglong minimum, with nineteen digits, also gives "HATA".
        QTest::newRow("16 basamak") << 1000000000000000LL << "HATA";
        QTest::newRow("eksi 16 basamak") << -1000000000000000LL << "HATA";
        QTest::newRow("en küçük tamsayı") << std::numeric_limits<qlonglong>::min() << "HATA";
    }
    void sayi()
    {
        QFETCH(qlonglong, sayi);
        QFETCH(QString, beklenen);
        QCOMPARE(sayi_yaziyla(static_cast<std::int64_t>(sayi)), beklenen);
    }

    void sayi_para_ile()
    {
        // para::lira takes whole lira, so these values have no fraction and are written as plain
        // numbers without a unit.
        QCOMPARE(sayi_yaziyla(para::lira(1000)), QStringLiteral("bin"));
        QCOMPARE(sayi_yaziyla(para::lira(0)), QStringLiteral("sıfır"));
        QCOMPARE(sayi_yaziyla(para::lira(-7)), QStringLiteral("eksiyedi"));
        // A fractional part is outside the domain.
        QCOMPARE(sayi_yaziyla(para::ham(15000)), QStringLiteral("HATA"));
        QCOMPARE(sayi_yaziyla(para::ham(-1)), QStringLiteral("HATA"));
    }
};

QTEST_GUILESS_MAIN(test_yaziyla)
#include "test_yaziyla.moc"
