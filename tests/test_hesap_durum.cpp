// The balance reports: the run over the scratch table (balance rule, keep
// rules, payment day, one transaction), the totals, and the three windows.
#include "reports/core/hesap_durum.h"
#include "shell/common/veritabani.h"
#include "support/test_ortami.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
// The rows of the table: "code:bakiye:type", in table order.
QStringList tablo()
{
    QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, bakiye, bakiyetipi from hesapdurumlari"));
    QStringList s;
    while (q.next())
        s << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return s;
}

// A movement list "b:a;b:a" in ten-thousandths, "-" for an unwritten field.
QList<QPair<QVariant, QVariant>> hareketler(const QString& metin)
{
    QList<QPair<QVariant, QVariant>> l;
    const auto oku = [](const QString& s) { return s == u'-' ? QVariant() : QVariant(s.toLongLong()); };
    for (const QString& h : metin.split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = h.split(u':');
        l.append({oku(p[0]), oku(p[1])});
    }
    return l;
}
} // namespace

class test_hesap_durum : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;

private Q_SLOTS:
    void init() { ortam = std::make_unique<test_ortami>(); }
    void cleanup() { ortam.reset(); }

    // One customer's movements against the three variants.
    void bakiye_kurali_data()
    {
        QTest::addColumn<QString>("hareket");
        QTest::addColumn<qlonglong>("bakiye");   // ten-thousandths
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("listeler");   // G overview, A creditors, B debtors

        QTest::newRow("alacaklı") << "1000000:-;-:2505000" << 1505000LL << "ALACAKLI" << "GA";
        QTest::newRow("borçlu, alacak yazılmamış") << "800000:-" << 800000LL << "BORÇLU" << "GB";
        QTest::newRow("hareketsiz") << "" << 0LL << "BORÇLU" << "G";
        QTest::newRow("birbirini götüren") << "500000:-;-:500000;-:-" << 0LL << "BORÇLU" << "G";
        QTest::newRow("0,125 aşağı (çift)") << "1250:-" << 1200LL << "BORÇLU" << "GB";
        QTest::newRow("0,135 yukarı (çift)") << "1350:-" << 1400LL << "BORÇLU" << "GB";
        QTest::newRow("-0,125") << "-:1250" << 1200LL << "ALACAKLI" << "GA";
        QTest::newRow("-0,005 sıfıra iner") << "-:50" << 0LL << "BORÇLU" << "G";
        QTest::newRow("-0,015 -0,02 olur") << "-:150" << 200LL << "ALACAKLI" << "GA";
        QTest::newRow("0,0049 sıfıra iner") << "49:-" << 0LL << "BORÇLU" << "G";
        QTest::newRow("0,0051 0,01 olur") << "51:-" << 100LL << "BORÇLU" << "GB";
        QTest::newRow("parçaların toplamı yuvarlanır") << "25:-;25:-;-:1" << 0LL << "BORÇLU" << "G";
        QTest::newRow("büyük tutar") << "12345678901234:-;-:4" << 12345678901200LL << "BORÇLU" << "GB";
    }
    void bakiye_kurali()
    {
        QFETCH(QString, hareket);
        QFETCH(qlonglong, bakiye);
        QFETCH(QString, tip);
        QFETCH(QString, listeler);

        const qint64 no = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"));
        para b, a;
        for (const auto& [borc, alacak] : hareketler(hareket)) {
            ortam->hareket_ekle(no, QStringLiteral("SATIŞ"), borc, alacak);
            b += para::veritabanindan(borc);
            a += para::veritabanindan(alacak);
        }
        // The run follows the one balance rule of the program.
        const bakiye_sonucu beklenen = bakiye_hesapla(b, a);
        QCOMPARE(beklenen.mutlak().ham_deger(), bakiye);
        QCOMPARE(beklenen.tip(), tip);

        const QString satir = QStringLiteral("M00001:%1:%2").arg(bakiye).arg(tip);
        const QList<QPair<hesap_durum_turu, QChar>> turler = {
            {hesap_durum_turu::genel, u'G'}, {hesap_durum_turu::alacaklilar, u'A'}, {hesap_durum_turu::borclular, u'B'}};
        for (const auto& [tur, harf] : turler) {
            const bool tutulur = listeler.contains(harf);
            QCOMPARE(hesap_durum_calistir(tur, odeme_gunu_tumu), tutulur ? 1 : 0);
            QCOMPARE(tablo(), tutulur ? QStringList{satir} : QStringList{});
        }
    }

    // Many customers with random amounts around the rounding edges: every row
    // equals bakiye_hesapla over the customer's movements.
    void bakiye_kurali_herkes_icin_ayni()
    {
        QRandomGenerator r(20240305);
        QHash<QString, bakiye_sonucu> beklenen;
        vt_islemi islem;
        for (int i = 1; i <= 300; ++i) {
            const QString kod = QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'));
            const qint64 no = ortam->musteri_ekle(kod, QStringLiteral("X"));
            para b, a;
            for (int j = int(r.bounded(5)); j > 0; --j) {
                // Whole hundredths, halves and odd ten-thousandths.
                const qint64 taban = r.bounded(2000) * 100;
                const qint64 kesir = QList<qint64>{0, 50, -50, 1, 49, 51}[r.bounded(6)];
                const bool borc = r.bounded(2) == 0;
                const QVariant v = QVariant::fromValue<qlonglong>(taban + kesir);
                ortam->hareket_ekle(no, QStringLiteral("SATIŞ"), borc ? v : QVariant(), borc ? QVariant() : v);
                (borc ? b : a) += para::ham(taban + kesir);
            }
            beklenen.insert(kod, bakiye_hesapla(b, a));
        }
        islem.tamamla();

        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu), 300);
        QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, bakiye, bakiyetipi from hesapdurumlari"));
        int n = 0;
        while (q.next()) {
            const bakiye_sonucu& e = beklenen[q.value(0).toString()];
            QCOMPARE(q.value(1).toLongLong(), e.mutlak().ham_deger());
            QCOMPARE(q.value(2).toString(), e.tip());
            ++n;
        }
        QCOMPARE(n, 300);
    }

    // The walk: all customers or one payment day, in ascending customer number,
    // the customer's fields copied.
    void odeme_gunu_ve_sira()
    {
        const qint64 m1 = ortam->musteri_ekle(QStringLiteral("M1"), QStringLiteral("AHMET"), QStringLiteral("A LTD"),
                                              QStringLiteral("SALI"));
        ortam->musteri_ekle(QStringLiteral("M2"), QStringLiteral("BERK"), {}, QStringLiteral("PAZARTESİ"));
        ortam->sql(QStringLiteral("insert into musterikart (musterikodu, adisoyadi) values ('M3', 'CEM')"));
        ortam->musteri_ekle(QStringLiteral("M4"), QStringLiteral("DENİZ"), {}, QStringLiteral("SALI"));
        ortam->sql(QStringLiteral("update musterikart set telefon1='1', telefon2='2', faks='3' where musterino=?"), {m1});
        ortam->hareket_ekle(m1, QStringLiteral("SATIŞ"), 100000, QVariant());

        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu), 4);
        QCOMPARE(tablo(), (QStringList{"M1:100000:BORÇLU", "M2:0:BORÇLU", "M3:0:BORÇLU", "M4:0:BORÇLU"}));
        QCOMPARE(ortam->deger(QStringLiteral("select group_concat(musterino) from hesapdurumlari")).toString(),
                 QStringLiteral("1,2,3,4"));

        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, QStringLiteral("SALI")), 2);
        QCOMPARE(tablo(), (QStringList{"M1:100000:BORÇLU", "M4:0:BORÇLU"}));
        QCOMPARE(ortam->deger(QStringLiteral("select musterino||adisoyadi||firmaadi||telefon1||telefon2||faks "
                                             "from hesapdurumlari where musterikodu='M1'"))
                     .toString(),
                 QStringLiteral("1AHMETA LTD123"));
        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::borclular, QStringLiteral("SALI")), 1);

        // No customer on that day: the table is emptied, the totals are zero.
        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, QStringLiteral("PAZAR")), 0);
        QCOMPARE(tablo(), QStringList{});
        QCOMPARE(hesap_durum_toplamlari_oku().borclu.bicimle_tl(), QStringLiteral("0,00 TL"));
        QCOMPARE(hesap_durum_toplamlari_oku().alacakli.bicimle_tl(), QStringLiteral("0,00 TL"));
    }

    void toplamlar()
    {
        const qint64 a1 = ortam->musteri_ekle(QStringLiteral("A1"), QStringLiteral("X"));
        const qint64 a2 = ortam->musteri_ekle(QStringLiteral("A2"), QStringLiteral("X"));
        const qint64 b1 = ortam->musteri_ekle(QStringLiteral("B1"), QStringLiteral("X"));
        ortam->hareket_ekle(a1, QStringLiteral("TAHSİLAT"), QVariant(), 1500000);
        ortam->hareket_ekle(a2, QStringLiteral("TAHSİLAT"), QVariant(), 205000);
        ortam->hareket_ekle(b1, QStringLiteral("SATIŞ"), 12345000, QVariant());

        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        hesap_durum_toplamlari t = hesap_durum_toplamlari_oku();
        QCOMPARE(t.alacakli.bicimle_tl(), QStringLiteral("170,50 TL"));
        QCOMPARE(t.borclu.bicimle_tl(), QStringLiteral("1.234,50 TL"));

        // The totals cover the rows the last run kept.
        hesap_durum_calistir(hesap_durum_turu::alacaklilar, odeme_gunu_tumu);
        t = hesap_durum_toplamlari_oku();
        QCOMPARE(t.alacakli.bicimle_tl(), QStringLiteral("170,50 TL"));
        QCOMPARE(t.borclu.bicimle_tl(), QStringLiteral("0,00 TL"));
    }

    // The table is shared: a run of one report replaces another's rows, and
    // each report reads back only its own type.
    void bir_calisma_digerinin_yerini_alir()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        const qint64 b = ortam->musteri_ekle(QStringLiteral("B"), QStringLiteral("X"));
        ortam->musteri_ekle(QStringLiteral("S"), QStringLiteral("X"));
        ortam->hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 10000);
        ortam->hareket_ekle(b, QStringLiteral("SATIŞ"), 20000, QVariant());

        const auto kodlar = [](hesap_durum_turu tur) {
            const kayit_kaynagi k = hesap_durum_kaynagi(tur);
            QSqlQuery q = sorgu_calistir(k.sql(), k.degerler);
            QStringList s;
            while (q.next())
                s << q.value(QStringLiteral("musterikodu")).toString();
            return s.join(u',');
        };

        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        QCOMPARE(kodlar(hesap_durum_turu::genel), QStringLiteral("A,B,S"));
        // After the overview the debtor source also lists the zero balance.
        QCOMPARE(kodlar(hesap_durum_turu::borclular), QStringLiteral("B,S"));
        QCOMPARE(kodlar(hesap_durum_turu::alacaklilar), QStringLiteral("A"));

        hesap_durum_calistir(hesap_durum_turu::alacaklilar, odeme_gunu_tumu);
        QCOMPARE(tablo(), QStringList{"A:10000:ALACAKLI"});
        QCOMPARE(kodlar(hesap_durum_turu::genel), QStringLiteral("A"));

        hesap_durum_calistir(hesap_durum_turu::borclular, odeme_gunu_tumu);
        QCOMPARE(tablo(), QStringList{"B:20000:BORÇLU"});
    }

    // A run that fails part-way leaves the table as the previous run left it.
    void yarida_kalan_calisma_hicbir_sey_yazmaz()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        ortam->musteri_ekle(QStringLiteral("B"), QStringLiteral("X"));
        ortam->hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 10000);
        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        const QStringList onceki = tablo();
        QCOMPARE(onceki.size(), 2);

        // The database refuses the third customer's row.
        ortam->musteri_ekle(QStringLiteral("BOZUK"), QStringLiteral("X"));
        ortam->sql(QStringLiteral("create trigger bozuk before insert on hesapdurumlari when new.musterikodu='BOZUK' "
                                  "begin select raise(abort, 'yazılamadı'); end"));
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu));
        QCOMPARE(tablo(), onceki);
        // No transaction is left open behind the failure.
        QVERIFY(vt().transaction());
        vt().rollback();
    }
};

QTEST_MAIN(test_hesap_durum)
#include "test_hesap_durum.moc"
