// The balance reports: the run over the scratch table (balance rule, keep
// rules, payment day, one transaction), the totals, and the three windows.
#include "platform/ui/rapor_motoru.h"
#include "reports/core/hesap_durum.h"
#include "reports/frm_hesap_durum.h"
#include "reports/rapor_penceresi.h"
#include "shell/acicilar.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"
#include "support/test_ortami.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTableView>
#include <QTest>
#include <QTimer>

// Checks the balance reports, which fill the shared hesapdurumlari table with one row per customer
// through hesap_durum_calistir and then list its rows. The core tests hold the table to
// bakiye_hesapla's rule, including rounding a half to the even hundredth. They also cover the rows
// each variant (overview, creditors, debtors) keeps, the payment-day filter,
// hesap_durum_toplamlari_oku's totals, and that a failing run writes nothing. The window tests
// open frm_hesap_durum per variant and run it through Raporla and its 100 ms timer. They then
// check the grid, the totals, the Word and Excel pages, the PDF print, and how failures leave the
// window.
Q_DECLARE_METATYPE(hesap_durum_turu)

namespace {
// The rows of the table: "code:bakiye:type", in table order.
QStringList tablo()
{
    // Reads the scratch table directly, so it shows what the last run left, in the table's own row
    // order.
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
    // "-" gives a null field, a side left unwritten; anything else is read as whole
    // ten-thousandths.
    const auto oku = [](const QString& s) { return s == u'-' ? QVariant() : QVariant(s.toLongLong()); };
    // Empty parts are skipped, so an empty text gives no movements; each part needs a colon, since
    // p[1] is read.
    for (const QString& h : metin.split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = h.split(u':');
        l.append({oku(p[0]), oku(p[1])});
    }
    return l;
}

QString cp1254_oku(const QString& yol)
{
    QFile f(yol);
    // A file that can't be opened gives an empty string, which fails every later contains check.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder d("windows-1254");
    return d.decode(f.readAll());
}


QStringList basliklar(const sorgu_modeli* m)
{
    QStringList l;
    for (int i = 0; i < m->columnCount(); ++i)
        l << m->headerData(i, Qt::Horizontal).toString();
    return l;
}

// "Raporla", then the 100 ms timer runs the report.
void raporla(frm_hesap_durum* p, const QString& goruntu = {})
{
    // The click only shows the wait picture and starts the timer; the run happens when the timer
    // fires.
    p->button_raporla->click();
    QVERIFY(p->picture_wait->isVisible());
    // An optional picture is taken while the wait picture is still up.
    if (!goruntu.isEmpty())
        goruntu_kaydet(p, goruntu);
    QVERIFY(p->Timer1->isActive());
    QCOMPARE(p->Timer1->interval(), 100);
    // The run is over once the timer has stopped and the wait picture is hidden again; bekle polls
    // until both hold.
    QVERIFY(bekle([p] { return !p->Timer1->isActive() && !p->picture_wait->isVisible(); }));
}
} // namespace

class test_hesap_durum : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;

private Q_SLOTS:
    void init()
    {
        ortam = std::make_unique<test_ortami>();
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    void cleanup()
    {
        // Clears the save-dialog hook and the PDF target so they do not carry into the next test.
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
        ortam.reset();
    }

    // One customer's movements against the three variants.
    void bakiye_kurali_data()
    {
        QTest::addColumn<QString>("hareket");
        QTest::addColumn<qlonglong>("bakiye");   // ten-thousandths
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("listeler");   // G overview, A creditors, B debtors

        // Debit 100,00 and credit 250,50 net to 150,50 TL owed to the customer, so ALACAKLI, kept
        // by the overview and the creditor list.
        QTest::newRow("alacaklı") << "1000000:-;-:2505000" << 1505000LL << "ALACAKLI" << "GA";
        QTest::newRow("borçlu, alacak yazılmamış") << "800000:-" << 800000LL << "BORÇLU" << "GB";
        // No movements: a zero balance, typed BORÇLU and kept only by the overview; the debtor
        // list drops a zero balance.
        QTest::newRow("hareketsiz") << "" << 0LL << "BORÇLU" << "G";
        // A movement with both sides null adds nothing.
        QTest::newRow("birbirini götüren") << "500000:-;-:500000;-:-" << 0LL << "BORÇLU" << "G";
        // Balances keep hundredths, rounding a half to the even neighbour: 0,125 goes to 0,12 and
        // 0,135 to 0,14.
        QTest::newRow("0,125 aşağı (çift)") << "1250:-" << 1200LL << "BORÇLU" << "GB";
        QTest::newRow("0,135 yukarı (çift)") << "1350:-" << 1400LL << "BORÇLU" << "GB";
        // The credit side rounds the same way by its size: 0,125 owed to the customer is 0,12
        // ALACAKLI.
        QTest::newRow("-0,125") << "-:1250" << 1200LL << "ALACAKLI" << "GA";
        // 0,005 on the credit side rounds to 0,00, and a zero balance is BORÇLU, not ALACAKLI.
        QTest::newRow("-0,005 sıfıra iner") << "-:50" << 0LL << "BORÇLU" << "G";
        // 0,015 rounds up to the even 0,02, so the customer stays ALACAKLI.
        QTest::newRow("-0,015 -0,02 olur") << "-:150" << 200LL << "ALACAKLI" << "GA";
        // Under the half: 0,0049 goes to zero, 0,0051 to 0,01.
        QTest::newRow("0,0049 sıfıra iner") << "49:-" << 0LL << "BORÇLU" << "G";
        QTest::newRow("0,0051 0,01 olur") << "51:-" << 100LL << "BORÇLU" << "GB";
        // The net 25 + 25 − 1 = 49 ten-thousandths is rounded once, to zero.
        QTest::newRow("parçaların toplamı yuvarlanır") << "25:-;25:-;-:1" << 0LL << "BORÇLU" << "G";
        // 12345678901234 − 4 = 12345678901230; the last 30 are under half a hundredth, so the
        // balance is 12345678901200.
        QTest::newRow("büyük tutar") << "12345678901234:-;-:4" << 12345678901200LL << "BORÇLU" << "GB";
    }
    void bakiye_kurali()
    {
        QFETCH(QString, hareket);
        QFETCH(qlonglong, bakiye);
        QFETCH(QString, tip);
        QFETCH(QString, listeler);

        // One customer, M00001, so each variant's table holds its row or nothing.
        const qint64 no = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"));
        para b, a;
        // The expected sides are summed from the same values given to hareket_ekle, read back
        // through para::veritabanindan.
        for (const auto& [borc, alacak] : hareketler(hareket)) {
            ortam->hareket_ekle(no, QStringLiteral("SATIŞ"), borc, alacak);
            b += para::veritabanindan(borc);
            a += para::veritabanindan(alacak);
        }
        // The run follows the one balance rule of the program.
        const bakiye_sonucu beklenen = bakiye_hesapla(b, a);
        // mutlak gives the size of the balance; the side is in tip.
        QCOMPARE(beklenen.mutlak().ham_deger(), bakiye);
        QCOMPARE(beklenen.tip(), tip);

        const QString satir = QStringLiteral("M00001:%1:%2").arg(bakiye).arg(tip);
        const QList<QPair<hesap_durum_turu, QChar>> turler = {
            {hesap_durum_turu::genel, u'G'}, {hesap_durum_turu::alacaklilar, u'A'}, {hesap_durum_turu::borclular, u'B'}};
        for (const auto& [tur, harf] : turler) {
            const bool tutulur = listeler.contains(harf);
            // Each variant's run returns the rows it wrote: 1 when it keeps this customer, else 0.
            QCOMPARE(hesap_durum_calistir(tur, odeme_gunu_tumu), tutulur ? 1 : 0);
            // The table then holds only that run's row, so each run replaces the previous one's.
            QCOMPARE(tablo(), tutulur ? QStringList{satir} : QStringList{});
        }
    }

    // Many customers with random amounts around the rounding edges: every row
    // equals bakiye_hesapla over the customer's movements.
    void bakiye_kurali_herkes_icin_ayni()
    {
        // A fixed seed gives the same customers and amounts on every run.
        QRandomGenerator r(20240305);
        QHash<QString, bakiye_sonucu> beklenen;
        // The 300 customers' inserts go in one transaction, finished with tamamla before the run
        // reads them.
        vt_islemi islem;
        for (int i = 1; i <= 300; ++i) {
            const QString kod = QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'));
            const qint64 no = ortam->musteri_ekle(kod, QStringLiteral("X"));
            para b, a;
            // Each customer gets 0 to 4 movements, so customers without movements are in the mix.
            for (int j = int(r.bounded(5)); j > 0; --j) {
                // Whole hundredths, halves and odd ten-thousandths.
                const qint64 taban = r.bounded(2000) * 100;
                // Fractions around the rounding edge: 50 and -50 are exact halves of a hundredth,
                // 49 and 51 just under and over, 1 a stray ten-thousandth.
                const qint64 kesir = QList<qint64>{0, 50, -50, 1, 49, 51}[r.bounded(6)];
                const bool borc = r.bounded(2) == 0;
                // Debit or credit at random, the other side left null.
                const QVariant v = QVariant::fromValue<qlonglong>(taban + kesir);
                ortam->hareket_ekle(no, QStringLiteral("SATIŞ"), borc ? v : QVariant(), borc ? QVariant() : v);
                (borc ? b : a) += para::ham(taban + kesir);
            }
            beklenen.insert(kod, bakiye_hesapla(b, a));
        }
        islem.tamamla();

        // odeme_gunu_tumu takes every customer, so 300 rows are written.
        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu), 300);
        QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, bakiye, bakiyetipi from hesapdurumlari"));
        int n = 0;
        while (q.next()) {
            // Rows are looked up by code, so the table's order does not matter here.
            const bakiye_sonucu& e = beklenen[q.value(0).toString()];
            QCOMPARE(q.value(1).toLongLong(), e.mutlak().ham_deger());
            QCOMPARE(q.value(2).toString(), e.tip());
            ++n;
        }
        // No row was skipped or added.
        QCOMPARE(n, 300);
    }

    // The walk: all customers or one payment day, in ascending customer number,
    // the customer's fields copied.
    void odeme_gunu_ve_sira()
    {
        // M1 and M4 pay on SALI and M2 on PAZARTESİ; M3 is written by plain SQL with no payment
        // day at all.
        const qint64 m1 = ortam->musteri_ekle(QStringLiteral("M1"), QStringLiteral("AHMET"), QStringLiteral("A LTD"),
                                              QStringLiteral("SALI"));
        ortam->musteri_ekle(QStringLiteral("M2"), QStringLiteral("BERK"), {}, QStringLiteral("PAZARTESİ"));
        ortam->sql(QStringLiteral("insert into musterikart (musterikodu, adisoyadi) values ('M3', 'CEM')"));
        ortam->musteri_ekle(QStringLiteral("M4"), QStringLiteral("DENİZ"), {}, QStringLiteral("SALI"));
        // Phones and fax are filled for M1 only, to see that they are copied.
        ortam->sql(QStringLiteral("update musterikart set telefon1='1', telefon2='2', faks='3' where musterino=?"), {m1});
        ortam->hareket_ekle(m1, QStringLiteral("SATIŞ"), 100000, QVariant());

        // All four customers in customer-number order; only M1 has a balance, 10,00 TL.
        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu), 4);
        QCOMPARE(tablo(), (QStringList{"M1:100000:BORÇLU", "M2:0:BORÇLU", "M3:0:BORÇLU", "M4:0:BORÇLU"}));
        QCOMPARE(ortam->deger(QStringLiteral("select group_concat(musterino) from hesapdurumlari")).toString(),
                 QStringLiteral("1,2,3,4"));

        // SALI keeps M1 and M4 only.
        QCOMPARE(hesap_durum_calistir(hesap_durum_turu::genel, QStringLiteral("SALI")), 2);
        QCOMPARE(tablo(), (QStringList{"M1:100000:BORÇLU", "M4:0:BORÇLU"}));
        // Number, name, firm, both phones and fax run together: 1, AHMET, A LTD, 1, 2, 3.
        QCOMPARE(ortam->deger(QStringLiteral("select musterino||adisoyadi||firmaadi||telefon1||telefon2||faks "
                                             "from hesapdurumlari where musterikodu='M1'"))
                     .toString(),
                 QStringLiteral("1AHMETA LTD123"));
        // M4's zero balance drops out of the debtors, leaving 1 row.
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
        // A1 and A2 are owed 150,00 and 20,50 TL; B1 owes 1.234,50 TL.
        ortam->hareket_ekle(a1, QStringLiteral("TAHSİLAT"), QVariant(), 1500000);
        ortam->hareket_ekle(a2, QStringLiteral("TAHSİLAT"), QVariant(), 205000);
        ortam->hareket_ekle(b1, QStringLiteral("SATIŞ"), 12345000, QVariant());

        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        hesap_durum_toplamlari t = hesap_durum_toplamlari_oku();
        // Creditor total 150,00 + 20,50 = 170,50 TL; thousands are grouped with a dot.
        QCOMPARE(t.alacakli.bicimle_tl(), QStringLiteral("170,50 TL"));
        QCOMPARE(t.borclu.bicimle_tl(), QStringLiteral("1.234,50 TL"));

        // The totals cover the rows the last run kept.
        hesap_durum_calistir(hesap_durum_turu::alacaklilar, odeme_gunu_tumu);
        t = hesap_durum_toplamlari_oku();
        QCOMPARE(t.alacakli.bicimle_tl(), QStringLiteral("170,50 TL"));
        // The creditor run left no debtor rows, so the debtor total is zero.
        QCOMPARE(t.borclu.bicimle_tl(), QStringLiteral("0,00 TL"));
    }

    // Totals too large to add up are a failure, never "0,00 TL".
    void toplam_tasmasi()
    {
        // Two customers, each with one debit just under the 64-bit maximum: each balance fits in
        // its own row, but the two cannot be added.
        for (const char* kod : {"B1", "B2"}) {
            const qint64 m = ortam->musteri_ekle(QString::fromLatin1(kod), QStringLiteral("X"));
            ortam->hareket_ekle(m, QStringLiteral("SATIŞ"), qint64(9223372036854770000LL), QVariant());
        }
        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, hesap_durum_toplamlari_oku());
    }

    // The table is shared: a run of one report replaces another's rows, and
    // each report reads back only its own type.
    void bir_calisma_digerinin_yerini_alir()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        const qint64 b = ortam->musteri_ekle(QStringLiteral("B"), QStringLiteral("X"));
        // S has no movements, so its balance is zero.
        ortam->musteri_ekle(QStringLiteral("S"), QStringLiteral("X"));
        ortam->hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 10000);
        ortam->hareket_ekle(b, QStringLiteral("SATIŞ"), 20000, QVariant());

        // Reads through each variant's source rather than the table, to see which rows that
        // variant lists.
        const auto kodlar = [](hesap_durum_turu tur) {
            const kayit_kaynagi k = hesap_durum_kaynagi(tur);
            QSqlQuery q = sorgu_calistir(k.sql(), k.degerler);
            QStringList s;
            while (q.next())
                s << q.value(QStringLiteral("musterikodu")).toString();
            return s.join(u',');
        };

        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        // The overview lists all three customers.
        QCOMPARE(kodlar(hesap_durum_turu::genel), QStringLiteral("A,B,S"));
        // After the overview the debtor source also lists the zero balance.
        QCOMPARE(kodlar(hesap_durum_turu::borclular), QStringLiteral("B,S"));
        // The creditor source lists only A.
        QCOMPARE(kodlar(hesap_durum_turu::alacaklilar), QStringLiteral("A"));

        // The creditor run rewrites the table with A alone, so the overview source now shows only
        // A too.
        hesap_durum_calistir(hesap_durum_turu::alacaklilar, odeme_gunu_tumu);
        QCOMPARE(tablo(), QStringList{"A:10000:ALACAKLI"});
        QCOMPARE(kodlar(hesap_durum_turu::genel), QStringLiteral("A"));

        // The debtor run drops A and S's zero balance.
        hesap_durum_calistir(hesap_durum_turu::borclular, odeme_gunu_tumu);
        QCOMPARE(tablo(), QStringList{"B:20000:BORÇLU"});
    }

    // A run that fails part-way leaves the table as the previous run left it.
    void yarida_kalan_calisma_hicbir_sey_yazmaz()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        ortam->musteri_ekle(QStringLiteral("B"), QStringLiteral("X"));
        ortam->hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 10000);
        // A good run first: A and B, two rows.
        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);
        const QStringList onceki = tablo();
        QCOMPARE(onceki.size(), 2);

        // The database refuses the third customer's row.
        ortam->musteri_ekle(QStringLiteral("BOZUK"), QStringLiteral("X"));
        // As the third customer by number, BOZUK is written after A and B, so the trigger makes
        // the run fail part-way.
        ortam->sql(QStringLiteral("create trigger bozuk before insert on hesapdurumlari when new.musterikodu='BOZUK' "
                                  "begin select raise(abort, 'yazılamadı'); end"));
        // The run throws veritabani_hatasi, and the rows it had written go with it.
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu));
        QCOMPARE(tablo(), onceki);
        // No transaction is left open behind the failure.
        QVERIFY(vt().transaction());
        vt().rollback();
    }

    // ------------------------------------------------------------ the windows

    // Each variant: its title, columns, totals, page, print and export name.
    void pencereler_data()
    {
        QTest::addColumn<hesap_durum_turu>("tur");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("bakiye_sutunu");
        QTest::addColumn<QString>("satirlar");   // musterikodu of the grid's rows
        QTest::addColumn<QString>("borc_toplami"); // "-": no such label
        QTest::addColumn<QString>("alacak_toplami");
        QTest::addColumn<QString>("sablon");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("toplam_basliklari");
        QTest::addColumn<QString>("basari");
        // Formula texts by index; an empty text marks the index a variant does not set.
        QTest::addColumn<QStringList>("formuller");

        // A1 has debit 100,00 and credit 250,50 in one movement, net 150,50 owed to it; B1 owes
        // 1.234,50; S1 is zero and appears only in the overview.
        QTest::newRow("genel") << hesap_durum_turu::genel << "frm_musteridurumlari" << "MÜŞTERİ B/A RAPORU"
                               << "Bakiye" << "A1,B1,S1" << "1.234,50 TL" << "150,50 TL" << "mhd.ksr"
                               << "Musteri_BA_Raporu" << "BORÇLU BAKİYELERİN TOPLAMI|ALACAKLI BAKİYELERİN TOPLAMI"
                               << "Müşteri Hesap Durumları '"
                               << QStringList{"f_firmainfo='ŞEN & OĞUL'", "f_toplamborc='1.234,50 TL'",
                                              "f_toplamalacak='150,50 TL'", "f_odemegunu='TÜMÜ...'"};
        QTest::newRow("alacaklılar") << hesap_durum_turu::alacaklilar << "frm_alacaklilar"
                                     << "ALACAKLI MÜŞTERİLER RAPORU" << "Alacak Tutarı" << "A1" << "-" << "150,50 TL"
                                     << "amr.ksr" << "Alacakli_Musteriler_Raporu" << "ALACAK TUTARLAR TOPLAMI"
                                     << "Alacaklı Müşteriler Raporu '"
                                     << QStringList{"f_firmainfo='ŞEN & OĞUL'", "", "f_toplamalacak='150,50 TL'",
                                                    "f_odemegunu='TÜMÜ...'"};
        QTest::newRow("borçlular") << hesap_durum_turu::borclular << "frm_borclular" << "BORÇLU MÜŞTERİLER RAPORU"
                                   << "Borç Tutarı" << "B1" << "1.234,50 TL" << "-" << "bmr.ksr"
                                   << "Borclu_Musteriler_Raporu" << "BORÇ TUTARLAR TOPLAMI"
                                   << "Borçlu Müşteriler Raporu '"
                                   << QStringList{"f_firmainfo='ŞEN & OĞUL'", "f_toplamborc='1.234,50 TL'", "",
                                                  "f_odemegunu='TÜMÜ...'"};
    }
    void pencereler()
    {
        QFETCH(hesap_durum_turu, tur);
        QFETCH(QString, ad);
        QFETCH(QString, baslik);
        QFETCH(QString, bakiye_sutunu);
        QFETCH(QString, satirlar);
        QFETCH(QString, borc_toplami);
        QFETCH(QString, alacak_toplami);
        QFETCH(QString, sablon);
        QFETCH(QString, dosya);
        QFETCH(QString, toplam_basliklari);
        QFETCH(QString, basari);
        QFETCH(QStringList, formuller);

        // The firm name goes into formula 0 as written, ampersand included.
        frm_panel_ust::ornek()->firma_adi_yaz(QStringLiteral("ŞEN & OĞUL"));
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A1"), QStringLiteral("AHMET"), QStringLiteral("A LTD"));
        // B1 pays on SALI; TÜMÜ... still lists it.
        const qint64 b = ortam->musteri_ekle(QStringLiteral("B1"), QStringLiteral("BERK <B>"), {}, QStringLiteral("SALI"));
        ortam->musteri_ekle(QStringLiteral("S1"), QStringLiteral("SIFIR"));
        ortam->hareket_ekle(a, QStringLiteral("ALIŞ"), 1000000, 2505000);
        ortam->hareket_ekle(b, QStringLiteral("SATIŞ"), 12345000, QVariant());

        // Opens the window by its opener name; ornek(tur) returns that variant's instance.
        pencere_ac(ad);
        frm_hesap_durum* p = frm_hesap_durum::ornek(tur);
        QVERIFY(frm_hesap_durum::yuklu(tur));
        QVERIFY(p->isVisible());
        QCOMPARE(p->Label22->text(), baslik);
        QCOMPARE(p->cm_odemegunu->currentText(), QStringLiteral("TÜMÜ..."));
        // TÜMÜ... plus seven more entries.
        QCOMPARE(p->cm_odemegunu->count(), 8);
        // Before a run the progress bar stands full and the wait picture is hidden.
        QCOMPARE(p->ProgressBar1->value(), 100);
        QVERIFY(!p->picture_wait->isVisible());
        // No outputs are offered before a run.
        QVERIFY(!p->button_word->isVisible() && !p->button_excel->isVisible() && !p->button_yazdir->isVisible());
        QCOMPARE(p->Data1->rowCount(), 0);
        QCOMPARE(p->CrystalReport1->sablon(), ortam->klasor() + QStringLiteral("/Reports/") + sablon);
        // Seven columns in every variant, the last titled by the variant's amount; the overview
        // adds Bakiye Tipi.
        QStringList sutunlar = {"Müşteri Kodu", "Adı, Soyadı", "Firma Adı", "Telefon (1)", "Telefon (2)", "Faks",
                                bakiye_sutunu};
        if (tur == hesap_durum_turu::genel)
            sutunlar << QStringLiteral("Bakiye Tipi");
        QCOMPARE(basliklar(p->Data1), sutunlar);
        // A variant without a total has a null label pointer rather than a hidden label.
        QCOMPARE(p->lbl_alt_toplamborc != nullptr, borc_toplami != u'-');
        QCOMPARE(p->lbl_alt_toplamalacak != nullptr, alacak_toplami != u'-');

        raporla(p);
        QStringList kodlar;
        for (int i = 0; i < p->Data1->rowCount(); ++i)
            kodlar << p->Data1->deger(i, QStringLiteral("musterikodu")).toString();
        QCOMPARE(kodlar.join(u','), satirlar);
        // The cursor sits on the first row after the run.
        QCOMPARE(p->TDBGrid1->currentIndex().row(), 0);
        QVERIFY(p->button_word->isVisible() && p->button_excel->isVisible() && p->button_yazdir->isVisible());
        if (p->lbl_alt_toplamborc)
            QCOMPARE(p->lbl_alt_toplamborc->text(), borc_toplami);
        if (p->lbl_alt_toplamalacak)
            QCOMPARE(p->lbl_alt_toplamalacak->text(), alacak_toplami);
        goruntu_kaydet(p, QStringLiteral("hesap_durum_") + ad);

        // The page: the export's default name carries no date.
        QString onerilen;
        const QString yol = ortam->klasor() + QStringLiteral("/sayfa");
        kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi& i) {
            onerilen = i.varsayilan_ad;
            return yol;
        });
        // Word and Excel write to the same path, so the Excel page, written last, is the one read
        // back.
        p->button_word->click();
        QCOMPARE(onerilen, dosya + QStringLiteral(".doc"));
        p->button_excel->click();
        QCOMPARE(onerilen, dosya + QStringLiteral(".xls"));
        QCOMPARE(ortam->son_mesaj(), basari + yol + QStringLiteral("' dosyasına başarıyla aktarıldı."));
        const QString sayfa = ofis_niteliksiz(cp1254_oku(yol));
        // The overview's page name is spelled Müşteri B/A Raporu; the others are the success text
        // without its trailing space and quote, e.g. Alacaklı Müşteriler Raporu.
        const QString rapor_adi = baslik == QStringLiteral("MÜŞTERİ B/A RAPORU") ? QStringLiteral("Müşteri B/A Raporu")
                                                                                : basari.chopped(2);
        QVERIFY(sayfa.contains(QStringLiteral("<title>") + rapor_adi + QStringLiteral("</title>")));
        QVERIFY(sayfa.contains(QStringLiteral("<td width='100%' colspan='2'><b><font face='Verdana' size='4'>")));
        QVERIFY(sayfa.contains(QStringLiteral("<td width='50%'><b><font face='Verdana' size='2'>") + rapor_adi));
        QVERIFY(sayfa.contains(QStringLiteral("<td width='57%' height='1'><font face='Verdana' size='2'>TÜMÜ...</font>")));
        // The column headers and the payment-day caption of the information table.
        QCOMPARE(sayfa.count(QStringLiteral("bgcolor='#F3F3F3' height='16'")), sutunlar.size() + 1);
        QVERIFY(sayfa.contains(QStringLiteral("<td width='7%' bgcolor='#F3F3F3' height='16' align='left'><b>"
                                              "<font face='Verdana' size='2'>") + bakiye_sutunu));
        // Bakiye Tipi appears on the overview's page alone.
        QCOMPARE(sayfa.contains(QStringLiteral("Bakiye Tipi")), tur == hesap_durum_turu::genel);
        for (const QString& t : toplam_basliklari.split(u'|'))
            QVERIFY2(sayfa.contains(QStringLiteral("<td width='33%' bgcolor='#F3F3F3' height='23' align='right'><b>"
                                                   "<font face='Verdana' size='2'>") + t),
                     qPrintable(t));
        // One total caption per "|" part: two for the overview, one for each list.
        QCOMPARE(sayfa.count(QStringLiteral("<td width='33%' bgcolor='#F3F3F3'")), toplam_basliklari.count(u'|') + 1);
        // Money cells without " TL", totals as the labels read.
        if (satirlar.contains(QStringLiteral("B1")))
            QVERIFY(sayfa.contains(QStringLiteral("<td width='7%' height='16' align='left'><font face='Verdana' "
                                                  "size='2'>1.234,50</font></td>")));
        // The total cell shows the debtor total when the variant has one, else the creditor total,
        // e.g. 1.234,50 TL on the overview.
        QVERIFY(sayfa.contains(QStringLiteral("<td width='33%' height='18' align='right'><font face='Verdana' size='2'>") +
                               (borc_toplami != u'-' ? borc_toplami : alacak_toplami) + QStringLiteral("</font></td>")));

        // The print: the variant's formulas at their indexes.
        const QString pdf = ortam->klasor() + QStringLiteral("/rapor.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // The print gets a non-empty window title and sets the variant's formulas at fixed
        // indexes, the unused one left empty.
        p->button_yazdir->click();
        QCOMPARE(p->CrystalReport1->pencere_basligi().isEmpty(), false);
        for (int i = 0; i < formuller.size(); ++i)
            QCOMPARE(p->CrystalReport1->formul(i), formuller[i]);
        // When TARSOLIN_GORUNTU names a folder, the PDF is copied there.
        if (const QString k = qEnvironmentVariable("TARSOLIN_GORUNTU"); !k.isEmpty())
            QFile::copy(pdf, k + QStringLiteral("/hesap_durum_") + ad + QStringLiteral(".pdf"));
        // pdf_metni reads the printed text; it must hold the title and one total, the creditor
        // total where the variant has one.
        const QString metin = pdf_metni(pdf);
        QVERIFY2(metin.contains(baslik), qPrintable(metin));
        QVERIFY(metin.contains(alacak_toplami != u'-' ? alacak_toplami : borc_toplami));
    }

    // A payment day no customer has: the wait panel comes and goes, nothing is
    // listed, the buttons of a fresh window stay hidden, the totals read zero.
    void bos_calisma()
    {
        // frm_musteridurumlari gives the overview window.
        frm_hesap_durum* p = frm_musteridurumlari();
        goster(p);
        // Before a run the labels read 0,00 without the currency.
        QCOMPARE(p->lbl_alt_toplamborc->text(), QStringLiteral("0,00"));
        QCOMPARE(p->lbl_alt_toplamalacak->text(), QStringLiteral("0,00"));
        // No customers are added in this test, so the run writes nothing whatever the day.
        p->cm_odemegunu->setCurrentText(QStringLiteral("PAZAR"));
        raporla(p, QStringLiteral("hesap_durum_bekleme"));
        QCOMPARE(p->Data1->rowCount(), 0);
        QVERIFY(!p->button_word->isVisible() && !p->button_excel->isVisible() && !p->button_yazdir->isVisible());
        // After the run the labels carry TL: 0,00 TL.
        QCOMPARE(p->lbl_alt_toplamborc->text(), QStringLiteral("0,00 TL"));
        QCOMPARE(p->lbl_alt_toplamalacak->text(), QStringLiteral("0,00 TL"));
        // The creditor window's total label reads 0,00 TL as well.
        QCOMPARE(frm_alacaklilar()->lbl_alt_toplamalacak->text(), QStringLiteral("0,00 TL"));
    }

    // The header sort in the debtor list: by the amount, descending first,
    // the list's condition kept.
    void baslik_siralamasi()
    {
        for (int i = 1; i <= 3; ++i) {
            const qint64 m = ortam->musteri_ekle(QStringLiteral("M%1").arg(i), QStringLiteral("X"));
            // Debts: M1 1,00, M2 90,00 and M3 3,00 TL; A is owed 500,00 and drops out of the
            // debtor list.
            ortam->hareket_ekle(m, QStringLiteral("SATIŞ"), QVariant::fromValue<qlonglong>(i == 2 ? 900000 : i * 10000),
                                QVariant());
        }
        const qint64 a = ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        ortam->hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 5000000);
        // An overview run first fills the table; the debtor window's own run below replaces it.
        hesap_durum_calistir(hesap_durum_turu::genel, odeme_gunu_tumu);

        frm_hesap_durum* p = frm_borclular();
        goster(p);
        // Column 6 is the debt amount; clicking it before a run finds no rows to sort.
        QTest::mouseClick(p->TDBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(p->TDBGrid1->horizontalHeader()->sectionViewportPosition(6) + 10, 5));
        QCOMPARE(p->sort_direction, QString()); // an empty grid: nothing happens
        raporla(p);
        const auto kodlar = [p] {
            QStringList l;
            for (int i = 0; i < p->Data1->rowCount(); ++i)
                l << p->Data1->deger(i, QStringLiteral("musterikodu")).toString();
            return l.join(u',');
        };
        // After the run, rows are in customer-number order: M1, M2, M3.
        QCOMPARE(kodlar(), QStringLiteral("M1,M2,M3"));
        QTest::mouseClick(p->TDBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(p->TDBGrid1->horizontalHeader()->sectionViewportPosition(6) + 10, 5));
        // The first click sorts descending by amount, 90, 3, 1, which gives M2, M3, M1.
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
        QCOMPARE(kodlar(), QStringLiteral("M2,M3,M1"));
        QTest::mouseClick(p->TDBGrid1->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(p->TDBGrid1->horizontalHeader()->sectionViewportPosition(6) + 10, 5));
        // The second click sorts ascending, M1, M3, M2, and A stays out both times.
        QCOMPARE(kodlar(), QStringLiteral("M1,M3,M2"));
    }

    // A run the database refuses: a message, the previous rows stay listed,
    // the window stays usable.
    void pencerede_basarisiz_calisma()
    {
        ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        frm_hesap_durum* p = frm_musteridurumlari();
        goster(p);
        // One customer, so one row is listed.
        raporla(p);
        QCOMPARE(p->Data1->rowCount(), 1);
        ortam->musteri_ekle(QStringLiteral("BOZUK"), QStringLiteral("X"));
        // The trigger makes the next run fail on BOZUK.
        ortam->sql(QStringLiteral("create trigger bozuk before insert on hesapdurumlari when new.musterikodu='BOZUK' "
                                  "begin select raise(abort, 'yazılamadı'); end"));
        raporla(p);
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::kritik);
        // The failed run leaves the earlier single row listed and Raporla usable.
        QCOMPARE(p->Data1->rowCount(), 1);
        QVERIFY(p->button_raporla->isEnabled());

        // The run succeeds but its rows can't be listed: said, and no rows of
        // an earlier run stay in the grid.
        ortam->sql(QStringLiteral("drop trigger bozuk"));
        ortam->mesajlar.clear();
        // okuma_engelle blocks reading bakiyetipi, so the run writes its rows but the list can't
        // read them back.
        ortam->okuma_engelle(QStringLiteral("hesapdurumlari"), QStringLiteral("bakiyetipi"));
        raporla(p);
        // Reading is freed right after the run, so the checks and the next run can read.
        ortam->okuma_serbest();
        QVERIFY(!ortam->mesajlar.isEmpty());
        QVERIFY2(ortam->mesajlar.first().metin.startsWith(QStringLiteral("Hesap durumları listelenemedi.")),
                 qPrintable(ortam->mesajlar.first().metin));
        // The grid is emptied rather than left with the earlier run's row.
        QCOMPARE(p->Data1->rowCount(), 0);
        // Nor are the outputs of the earlier run still offered: a page now
        // would hold no rows.
        QVERIFY(!p->button_word->isVisible() && !p->button_excel->isVisible() && !p->button_yazdir->isVisible());

        // Rows come back with the next run.
        ortam->mesajlar.clear();
        // With reading free again, the run lists its rows and offers its outputs, with no message.
        raporla(p);
        QVERIFY(ortam->mesajlar.isEmpty());
        QVERIFY(p->button_word->isVisible() && p->button_excel->isVisible() && p->button_yazdir->isVisible());
    }

    // Totals too large to add up, in the window: said, no figure stays, and
    // the rows are not put out without their totals.
    void pencerede_toplam_tasmasi()
    {
        ortam->musteri_ekle(QStringLiteral("A"), QStringLiteral("X"));
        frm_hesap_durum* p = frm_musteridurumlari();
        goster(p);
        // A good run first, so there are outputs for the failing run to hide.
        raporla(p);
        QVERIFY(p->button_word->isVisible());
        for (const char* kod : {"B1", "B2"}) {
            // Two near-maximum debits whose sum can't be formed.
            const qint64 m = ortam->musteri_ekle(QString::fromLatin1(kod), QStringLiteral("X"));
            ortam->hareket_ekle(m, QStringLiteral("SATIŞ"), qint64(9223372036854770000LL), QVariant());
        }
        raporla(p);
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(ortam->mesajlar[0].metin.startsWith(QStringLiteral("Bakiye toplamları okunamadı.\n")),
                 qPrintable(ortam->mesajlar[0].metin));
        // A, B1 and B2 are still listed; only the totals read failed.
        QCOMPARE(p->Data1->rowCount(), 3);
        // The labels are blank, not a figure from the earlier run.
        QCOMPARE(p->lbl_alt_toplamborc->text(), QString());
        QCOMPARE(p->lbl_alt_toplamalacak->text(), QString());
        QVERIFY(!p->button_word->isVisible() && !p->button_excel->isVisible() && !p->button_yazdir->isVisible());
    }
};

QTEST_MAIN(test_hesap_durum)
#include "test_hesap_durum.moc"
