// Text criteria that ignore letter case by the Turkish rules: the database
// side folds exactly as the typed text is folded, and the conditions match
// what they promise (prefix or whole field, wildcards taken literally).
#include "shell/common/turkce_kosul.h"
#include "shell/common/veritabani.h"
#include "support/test_ortami.h"

#include <QTest>

// A new test_ortami is built before each test function and each data row and dropped after it, so
// every run of eslesme and yazilan_sorguya_girmez works in its own environment.
class test_turkce_kosul : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;

private Q_SLOTS:
    void init() { ortam = std::make_unique<test_ortami>(); }
    // reset destroys the environment here, at the end of the row, rather than leaving it until the
    // next init replaces it.
    void cleanup() { ortam.reset(); }

    // The SQL expression and the C++ fold give the same text for every input.
    void katlama_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("katli");
        QTest::newRow("noktalı i") << "istanbul" << "İSTANBUL";
        QTest::newRow("noktasız ı") << "ışık" << "IŞIK";
        QTest::newRow("türkçe harfler") << "çağrı öğün şüşü" << "ÇAĞRI ÖĞÜN ŞÜŞÜ";
        QTest::newRow("şapkalı") << "kâğıt hâlâ îmân ûlû" << "KÂĞIT HÂLÂ ÎMÂN ÛLÛ";
        QTest::newRow("büyükler kalır") << "İSTANBUL ISTANBUL IŞIK" << "İSTANBUL ISTANBUL IŞIK";
        // Only lowercase ASCII and Turkish letters are raised: é, ß and ä stay as typed, so "café"
        // gives "CAFé".
        QTest::newRow("başka harfler kalır") << "café ß ä É" << "CAFé ß ä É";
        QTest::newRow("işaretler") << "a%_\\'* 1" << "A%_\\'* 1";
        // The emoji is two UTF-16 units in QString. The row checks that the fold neither splits it
        // nor loses its place, so the i after it still becomes İ.
        QTest::newRow("bmp dışı") << QString::fromUtf8("x😀i") << QString::fromUtf8("X😀İ");
        QTest::newRow("boş") << "" << "";
    }
    void katlama()
    {
        QFETCH(QString, metin);
        QFETCH(QString, katli);
        // The same text goes through the C++ fold and, bound to the single ?, through the SQL
        // expression built around it; both must give katli.
        QCOMPARE(turkce_katla(metin), katli);
        QCOMPARE(ortam->deger(QStringLiteral("select ") + turkce_katla_sql(QStringLiteral("?")), {metin}).toString(),
                 katli);
    }

    // One stored value against one typed text.
    void eslesme_data()
    {
        QTest::addColumn<QVariant>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("onek");
        QTest::addColumn<bool>("eslesir");
        const auto satir = [](const char* ad, const QVariant& alan, const QString& yazilan, bool onek, bool eslesir) {
            QTest::newRow(ad) << alan << yazilan << onek << eslesir;
        };
        satir("önek, küçük harf", "Fatura no", "fatura", true, true);
        satir("önek, büyük alan", "FATURA", "fatura", true, true);
        satir("önek, büyük yazılan", "fatura", "FATURA", true, true);
        // Prefix means the field starts with the typed text. A field shorter than the text fails,
        // and so does a match that only appears later in the field, as in the next row.
        satir("önek, alan kısa", "fatur", "fatura", true, false);
        satir("önek, ortada değil", "Ön fatura", "fatura", true, false);
        satir("ışık", "IŞIK", "ışık", true, true);
        satir("istanbul İSTANBUL", "İSTANBUL", "istanbul", true, true);
        satir("istanbul İstanbul", "İstanbul", "istanbul", true, true);
        satir("istanbul ISTANBUL değil", "ISTANBUL", "istanbul", true, false);
        satir("ISTANBUL ıstanbul", "ıstanbul", "ISTANBUL", true, true);
        satir("ISTANBUL istanbul değil", "istanbul", "ISTANBUL", true, false);
        satir("aylık", "AYLIK taksit", "aylık", true, true);
        satir("aylik değil", "AYLIK taksit", "aylik", true, false);
        satir("kâğıt", "KÂĞIT", "kâğıt", true, true);
        // % and _ are matched literally: "a%" finds "A%B" but not "abc".
        satir("yüzde harfiyen", "A%B", "a%", true, true);
        satir("yüzde joker değil", "abc", "a%", true, false);
        satir("alt çizgi harfiyen", "a_x", "a_", true, true);
        satir("alt çizgi joker değil", "ab", "a_", true, false);
        satir("ters bölü", "\\x", "\\", true, true);
        satir("kesme", "O'Brien", "o'b", true, true);
        satir("boş önek, dolu alan", "x", "", true, true);
        satir("boş önek, boş alan", "", "", true, true);
        // A NULL field fails even the empty prefix, which every non-NULL value passes.
        satir("boş önek, NULL alan", QVariant(QMetaType::fromType<QString>()), "", true, false);
        satir("tam, fazlası var", "Fatura no", "fatura", false, false);
        satir("tam, harf farkı", "FATURA", "fatura", false, true);
        satir("tam, ı ile", "Işık", "IŞIK", false, true);
        satir("tam, i ile değil", "Işık", "İŞİK", false, false);
        satir("tam, boş", "", "", false, true);
        satir("tam, boş dolu değil", "x", "", false, false);
        satir("tam, alt çizgi", "ş_", "Ş_", false, true);
        satir("tam, alt çizgi joker değil", "şx", "Ş_", false, false);
        // A character beyond 16 bits is one place, as SQLite counts.
        satir("bmp dışı önce", QString::fromUtf8("😀ışık"), QString::fromUtf8("😀IŞIK"), true, true);
        satir("bmp dışı önce, i değil", QString::fromUtf8("😀işık"), QString::fromUtf8("😀IŞIK"), true, false);
        // More Turkish letters than are checked place by place.
        satir("çok türkçe harf", QString(20, u'ş') + u'ı', QString(20, u'Ş') + u'I', false, true);
        satir("çok türkçe harf, biri farklı", QString(20, u'ş') + u'i', QString(20, u'Ş') + u'I', false, false);
        // Longer than SQLite takes as a LIKE pattern.
        satir("uzun, türkçe", QString(30000, u'ş'), QString(30000, u'Ş'), true, true);
        satir("uzun, türkçe, eksik", QString(29999, u'ş'), QString(30000, u'Ş'), true, false);
        satir("uzun, ascii", QString(60000, u'a'), QString(60000, u'A'), false, true);
    }
    void eslesme()
    {
        QFETCH(QVariant, alan);
        QFETCH(QString, yazilan);
        QFETCH(bool, onek);
        QFETCH(bool, eslesir);
        ortam->sql(QStringLiteral("create temp table d (x text)"));
        ortam->sql(QStringLiteral("insert into d values (?)"), {alan});
        const turkce_kosul k = onek ? turkce_onek_kosulu(QStringLiteral("x"), yazilan)
                                    : turkce_esit_kosulu(QStringLiteral("x"), yazilan);
        // Each ? in the condition needs exactly one value in degerler, or the binding would shift.
        QCOMPARE(k.sql.count(u'?'), k.degerler.size());
        // With one row in d, count(*) is 1 when the condition holds and 0 when it does not.
        QCOMPARE(ortam->deger(QStringLiteral("select count(*) from d where ") + k.sql, k.degerler).toInt(),
                 eslesir ? 1 : 0);
    }

    // The typed text is a value, never SQL.
    void yazilan_sorguya_girmez()
    {
        ortam->sql(QStringLiteral("create temp table d (x text)"));
        // The text holds a quote, a semicolon and a comment marker, which would end the literal if
        // pasted into SQL.
        const QString kotu = QStringLiteral("ş') or 1=1; drop table d; --");
        ortam->sql(QStringLiteral("insert into d values ('başka'), (?)"), {kotu});
        for (const turkce_kosul& k : {turkce_onek_kosulu(QStringLiteral("x"), kotu),
                                      turkce_esit_kosulu(QStringLiteral("x"), kotu)}) {
            QVERIFY(!k.sql.contains(QStringLiteral("drop")));
            // Only the inserted text itself matches, so the count is 1. If "or 1=1" took effect,
            // 'başka' would match too, and if the drop ran, the query could not read d.
            QCOMPARE(ortam->deger(QStringLiteral("select count(*) from d where ") + k.sql, k.degerler).toInt(), 1);
        }
    }
};

QTEST_MAIN(test_turkce_kosul)
#include "test_turkce_kosul.moc"
