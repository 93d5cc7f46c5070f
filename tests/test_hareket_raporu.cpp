// The movement report over all customers: its criteria, orders, totals and
// header-sort translation, and its window with the page and the print.
#include "platform/ui/rapor_motoru.h"
#include "reports/core/ekstre.h"
#include "reports/core/hareket_raporu.h"
#include "reports/core/rapor_siralama.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/rapor_penceresi.h"
#include "shell/acicilar.h"
#include "common/arka_okuma.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"
#include "support/test_ortami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTest>

// Checks the movement report over all customers, first through its core functions and then through
// its window. The core tests give criteria (date range, transaction type, payment type, order) to
// hareket_raporu_kaynagi and read the rows back with sutun. They compare
// hareket_raporu_toplamlari_oku's totals and the criteria text, and check how
// islem_sirasina_yonlendir and header sorts rewrite a kayit_kaynagi. The window tests drive
// frm_musteri_hareket_raporu's instance through tick boxes, Raporla, header clicks, the exported
// page and the PDF print. Every test starts from a fresh test_ortami, the clock fixed at
// 05.03.2024 10:00 and the six movements of fikstur_kur.
Q_DECLARE_METATYPE(hareket_raporu_kriterleri)

namespace {
using K = hareket_raporu_kriterleri;

// Criteria with only the date range set; every other field keeps its default, so only the date
// part shows in the criteria text.
K mart() // 01.03.2024 - 31.03.2024
{
    K k;
    k.tarih = tarih_araligi{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    return k;
}

// The values of `alan` over the rows of a source, in its order.
QString sutun(const kayit_kaynagi& s, const QString& alan)
{
    // Runs the source's own SQL text with its bound values and reads `alan` by column name. An
    // aliased field such as musteri_kodu must be spelled as the source names it, and no rows give
    // an empty string.
    QSqlQuery q = sorgu_calistir(s.sql(), s.degerler);
    QStringList l;
    while (q.next())
        l << q.value(alan).toString();
    return l.join(u',');
}

// The values of `alan` over the grid's rows, in its order.
QString izgara(const sorgu_modeli* m, const QString& alan)
{
    QStringList l;
    // Reads through the model's deger rather than the database, so a header sort already applied
    // to the grid shows in the order.
    for (int i = 0; i < m->rowCount(); ++i)
        l << m->deger(i, alan).toString();
    return l.join(u',');
}

// Reads an exported page as Windows-1254, the Turkish code page, so letters such as Ş and İ
// compare with the expected text. A file that can't be opened gives an empty string, which makes
// every later contains check fail.
QString cp1254_oku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder d("windows-1254");
    return d.decode(f.readAll());
}

// "Raporla" and, when the totals come from the background, first nothing in
// their labels and no output panel, then the totals; false when they do not
// come or a figure showed before them.
bool raporla(frm_musteri_hareket_raporu* p, const test_ortami& o)
{
    p->button_raporla->click();
    // When toplamlar_hazir is already true right after the click, the totals were read on the spot
    // and there is nothing to wait for.
    if (p->toplamlar_hazir())
        return true;
    // While the background read is pending, the labels must be blank and the output panel hidden,
    // so no figure from a previous run shows beside the new rows.
    if (!p->lbl_alt_toplamtutar->text().isEmpty() || !p->lbl_alt_odenentutar->text().isEmpty()
        || p->panel_yazdir->isVisible())
        return false;
    // Waits until the totals arrive or a message is shown; a message also ends the wait with true,
    // so a failing read is judged by the caller through ortam.mesajlar.
    return bekle([&] { return p->toplamlar_hazir() || !o.mesajlar.isEmpty(); });
}

void baslik_tikla(QTableView* g, int sutun)
{
    QHeaderView* h = g->horizontalHeader();
    // Clicks 8 pixels into the section and 5 down, a point inside the header whatever the
    // section's width; sectionViewportPosition follows any horizontal scroll.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(sutun) + 8, 5));
}
} // namespace

// Qt Test calls init before and cleanup after every slot, so each test function sees a new
// test_ortami with the fixture and the fixed clock.
class test_hareket_raporu : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;

    // Two customers' movements, one per line, and a movement whose customer
    // row is gone: it counts in the totals but is not listed.
    void fikstur_kur()
    {
        const qint64 a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"), QStringLiteral("A LTD"));
        const qint64 b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"), QStringLiteral("B AŞ"));
        // Adds one movement at a fixed 10:00:00, then writes its note with a second update keyed
        // by the returned hareketno, so each note lands on its own movement.
        const auto ekle = [this](qint64 m, const char* tip, QVariant borc, QVariant alacak, const char* tarih,
                                 const char* belge, const char* odeme, const char* aciklama) {
            const qint64 no = ortam->hareket_ekle(m, QString::fromUtf8(tip), borc, alacak, QString::fromUtf8(tarih),
                                                  QStringLiteral("10:00:00"), QString::fromUtf8(belge),
                                                  QString::fromUtf8(odeme));
            ortam->sql(QStringLiteral("update hareketler set aciklama=? where hareketno=?"),
                       {QString::fromUtf8(aciklama), no});
        };
        // Amounts are in ten-thousandths, so 1000000 is 100,00 TL. Movement 1 falls the day before
        // March and movement 5 the day after, leaving 2, 3 and 4 on or inside the March bounds.
        ekle(a, "SATIŞ", 1000000, {}, "2024-02-29", "B3", "Nakit", "c");        // 1
        ekle(a, "TAHSİLAT", {}, 500000, "2024-03-01", "A1", "Havale/Eft", "e"); // 2
        // Notes (c,e,a,d,b) and document numbers (B3,A1,D9,C2,A2) run out of step with the
        // movement numbers, so sorting on either gives an order unlike the numbers.
        ekle(b, "ALIŞ", {}, 2000000, "2024-03-15", "D9", "Çek", "a");          // 3
        ekle(b, "ÖDEME", 300000, {}, "2024-03-31", "C2", "Nakit", "d");         // 4
        ekle(a, "SATIŞ", 100000, {}, "2024-04-01", "A2", "Kredi Kartı", "b");   // 5
        // Its 7,00 TL debit enters every total whose date, type and payment it matches; with no
        // criteria the debit total is 100 + 30 + 10 + 7 = 147,00 TL.
        ekle(999, "SATIŞ", 70000, {}, "2024-03-10", "Z", "Nakit", "z");          // 6, no customer row
    }

private Q_SLOTS:
    void init()
    {
        // A fresh environment per test; the expectations below rely on the customers taking
        // numbers 1 and 2 and the movements 1 to 6.
        ortam = std::make_unique<test_ortami>();
        // The fixed clock sets the date pickers' default and the date in the export's suggested
        // file name and page header.
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        fikstur_kur();
    }
    void cleanup()
    {
        // Clears the save-dialog hook and the PDF target set by the page tests, so they do not
        // carry into the next test.
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
        ortam.reset();
    }

    void kriterler_data()
    {
        QTest::addColumn<K>("k");
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("alacak");
        QTest::addColumn<QString>("metin");

        // The date part opens with a space, so when the range comes first the text after the colon
        // holds two spaces.
        const QString mart_metni = QStringLiteral(" Tarih Aralığı 01.03.2024 - 31.03.2024, ");
        K k;
        // No criteria: the five movements with a customer are listed; debit 147,00 TL includes
        // movement 6, credit 50 + 200 = 250,00 TL.
        QTest::newRow("kriter yok") << k << "1,2,3,4,5" << "147,00 TL" << "250,00 TL"
                                    << "RAPOR KRİTERLERİ: Tüm hesap hareketleri,";
        // March 1 and March 31 both count: 2, 3 and 4 listed; debit 30 + 7 (movement 6, March 10)
        // = 37,00 TL, credit 50 + 200.
        QTest::newRow("tarih aralığı, iki uç dahil") << mart() << "2,3,4" << "37,00 TL" << "250,00 TL"
                                                    << "RAPOR KRİTERLERİ: " + mart_metni;
        k = K{};
        k.islemtipi = QStringLiteral("SATIŞ");
        // SATIŞ: 1 and 5 listed; debit 100 + 10 + 7 = 117,00 TL, no credit.
        QTest::newRow("işlem tipi") << k << "1,5" << "117,00 TL" << "0,00 TL"
                                    << "RAPOR KRİTERLERİ: İşlem Tipi=SATIŞ, ";
        k = K{};
        k.odemesekli = QStringLiteral("Havale/Eft");
        QTest::newRow("ödeme şekli") << k << "2" << "0,00 TL" << "50,00 TL"
                                     << "RAPOR KRİTERLERİ: Ödeme Şekli=Havale/Eft, ";
        k = mart();
        k.odemesekli = QStringLiteral("Nakit");
        // k keeps its March range here; only movement 4 is Nakit and listed, and movement 6 adds
        // its 7 to movement 4's 30 for 37,00 TL.
        QTest::newRow("tarih ve ödeme şekli") << k << "4" << "37,00 TL" << "0,00 TL"
                                              << "RAPOR KRİTERLERİ: " + mart_metni + "Ödeme Şekli=Nakit, ";
        // The type is set after the payment, yet the text names İşlem Tipi first, so the text
        // follows a fixed order rather than the order of setting. The total is movement 4's 30,00
        // TL alone.
        k.islemtipi = QStringLiteral("ÖDEME");
        QTest::newRow("üçü birden") << k << "4" << "30,00 TL" << "0,00 TL"
                                    << "RAPOR KRİTERLERİ: " + mart_metni + "İşlem Tipi=ÖDEME, Ödeme Şekli=Nakit, ";
        k = K{};
        k.tarih = tarih_araligi{QDate(2024, 3, 31), QDate(2024, 3, 1)};
        // A start after the end matches nothing and is not swapped; the text shows the range as
        // given.
        QTest::newRow("başlangıç bitişten sonra") << k << "" << "0,00 TL" << "0,00 TL"
                                                  << "RAPOR KRİTERLERİ:  Tarih Aralığı 31.03.2024 - 01.03.2024, ";
        k = K{};
        // The value carries quotes and an always-true comparison; it is matched as a plain value,
        // so no row matches and the text repeats it verbatim.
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

        // The listed numbers come from the source's rows and the totals from their own read, so
        // movement 6 can be in the totals and not in the list.
        QCOMPARE(sutun(hareket_raporu_kaynagi(k), QStringLiteral("hareketno")), hareketler);
        const hareket_raporu_toplamlari t = hareket_raporu_toplamlari_oku(k);
        QCOMPARE(t.borc.bicimle_tl(), borc);
        QCOMPARE(t.alacak.bicimle_tl(), alacak);
        QCOMPARE(hareket_raporu_kriter_metni(k), metin);
    }

    // A date range in the order of the movements' numbers reads the numbers
    // of the range's first and last movements and then only the rows between
    // them, in their order, nothing sorted apart: the same rows, the same
    // count, over the report and over one customer's statement, also when
    // later numbers carry earlier dates. Another order, or a range without
    // movements, adds nothing; a header sort drops the condition.
    void islem_sirasina_yonlendirme_data()
    {
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<int>("sira");
        QTest::addColumn<qint64>("musterino"); // 0: the report over all customers
        QTest::addColumn<QString>("hareketler");
        QTest::addColumn<bool>("yonlenir");
        // Movement 7 (March 10) is numbered after 3 and 4 yet dated before them, and number order
        // keeps 2,3,4,7. Between the bounds 2 and 7 lie 5 (April) and 6 (no customer), which the
        // date condition and the join still leave out.
        QTest::newRow("report, March") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << qint64(0) << "2,3,4,7" << true;
        // Only movement 7 on March 10; movement 6 of the same day has no customer row.
        QTest::newRow("report, one day") << QDate(2024, 3, 10) << QDate(2024, 3, 10) << 0 << qint64(0) << "7" << true;
        // Customer 1's March movements are 2 and 7; the statement path passes the customer number
        // as well.
        QTest::newRow("statement, March") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 0 << qint64(1) << "2,7" << true;
        // Order index 2 is date ascending: 2 (01.03), 7 (10.03), 3 (15.03), 4 (31.03). This is not
        // number order, so no conditions are added.
        QTest::newRow("report, by date") << QDate(2024, 3, 1) << QDate(2024, 3, 31) << 2 << qint64(0) << "2,7,3,4" << false;
        // No movement in 2025, so there are no first and last numbers to bound by.
        QTest::newRow("report, no movements") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << 0 << qint64(0) << "" << false;
    }
    void islem_sirasina_yonlendirme()
    {
        QFETCH(QDate, bas);
        QFETCH(QDate, son);
        QFETCH(int, sira);
        QFETCH(qint64, musterino);
        QFETCH(QString, hareketler);
        QFETCH(bool, yonlenir);
        // Entered last: a movement of March 10th, then one of May.
        ortam->hareket_ekle(1, QStringLiteral("SATIŞ"), 10000, QVariant(), QStringLiteral("2024-03-10"));
        // Movement 8, customer 2 in May, lies outside every range in the data.
        ortam->hareket_ekle(2, QStringLiteral("SATIŞ"), 10000, QVariant(), QStringLiteral("2024-05-01"));
        // duz is the source as the report or statement builds it; yonlu is a copy after
        // redirection, so the two can be compared row by row.
        kayit_kaynagi duz;
        if (musterino) {
            ekstre_kriterleri e;
            e.musterino = musterino;
            e.tarih = tarih_araligi{bas, son};
            // Both sources take their order from the same list; index 0 is the movement-number
            // order.
            e.siralama = hareket_raporu_siralamalari().at(sira);
            duz = ekstre_kaynagi(e);
        } else {
            K k;
            k.tarih = tarih_araligi{bas, son};
            k.siralama = hareket_raporu_siralamalari().at(sira);
            duz = hareket_raporu_kaynagi(k);
        }
        kayit_kaynagi yonlu = duz;
        // The report's fields are qualified with the hareketler table name; the statement passes
        // an empty prefix and its customer number.
        islem_sirasina_yonlendir(yonlu, musterino ? QString() : QStringLiteral("hareketler."), tarih_araligi{bas, son},
                                 musterino ? std::optional<qint64>(musterino) : std::nullopt);
        // Redirection shows only as extra conditions, so a non-redirected case must keep the
        // condition count unchanged.
        QCOMPARE(yonlu.kosullar.size() > duz.kosullar.size(), yonlenir);
        QCOMPARE(sutun(yonlu, QStringLiteral("hareketno")), hareketler);
        QCOMPARE(sutun(duz, QStringLiteral("hareketno")), hareketler);
        sorgu_modeli m;
        m.kaynak_ayarla(yonlu);
        // The model over the redirected source holds as many rows as listed: commas plus one, or
        // zero for an empty list.
        QCOMPARE(m.rowCount(), hareketler.isEmpty() ? 0 : int(hareketler.count(u',')) + 1);
        // The counting select is built the same for both sources.
        QCOMPARE(yonlu.sayim_secimi(), duz.sayim_secimi());
        if (yonlenir) {
            // The first page as the grid reads it.
            const QStringList plan = sorgu_plani(yonlu.sql() + QStringLiteral(" limit ?"));
            QVERIFY2(!plan.join(u';').contains(QLatin1String("TEMP B-TREE")), qPrintable(plan.join(u';')));
        }
        kayit_kaynagi sirali = yonlu;
        // A header sort on borc replaces the number order, so the added bounds no longer hold; the
        // conditions and bound values must return to the plain source's.
        sirali.sirala(QStringLiteral("borc"), QStringLiteral("DESC"));
        QCOMPARE(sirali.kosullar, duz.kosullar);
        QCOMPARE(sirali.degerler, duz.degerler);
    }

    // Totals too large to add up are a failure, never "0,00 TL".
    void toplam_tasmasi()
    {
        // Each amount alone fits in a signed 64-bit integer (under 9223372036854775807), but the
        // two together exceed it.
        for (int i = 0; i < 2; ++i)
            ortam->hareket_ekle(1, QStringLiteral("SATIŞ"), qint64(9223372036854770000LL), QVariant());
        // Default criteria, so both movements are in the sum being read.
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, hareket_raporu_toplamlari_oku({}));
    }

    // The joined customer fields under their own names.
    void musteri_alanlari()
    {
        // Movement 6 has no customer, so there are five rows: customers a,a,b,b,a in number order.
        const kayit_kaynagi s = hareket_raporu_kaynagi(K{});
        QCOMPARE(sutun(s, QStringLiteral("musteri_kodu")), QStringLiteral("M00001,M00001,M00002,M00002,M00001"));
        QCOMPARE(sutun(s, QStringLiteral("musteri_adisoyadi")), QStringLiteral("AHMET,AHMET,BERK,BERK,AHMET"));
        QCOMPARE(sutun(s, QStringLiteral("musteri_firmaadi")), QStringLiteral("A LTD,A LTD,B AŞ,B AŞ,A LTD"));
        // aciklama is the movement's own note (c,e,a,d,b by number), read under its plain name
        // beside the aliased customer fields.
        QCOMPARE(sutun(s, QStringLiteral("aciklama")), QStringLiteral("c,e,a,d,b"));
    }

    void siralamalar_data()
    {
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("degerler");
        QTest::newRow("işlem sırası") << 0 << "hareketno" << "1,2,3,4,5";
        // Index 1 is date descending: 01.04 first, 29.02 last.
        QTest::newRow("tarih büyükten") << 1 << "tarih" << "2024-04-01,2024-03-31,2024-03-15,2024-03-01,2024-02-29";
        QTest::newRow("tarih küçükten") << 2 << "tarih" << "2024-02-29,2024-03-01,2024-03-15,2024-03-31,2024-04-01";
        // The expected lists put Ö and Ç beside O and C (ÖDEME before SATIŞ, Çek before
        // Havale/Eft), not after every plain letter as byte order would.
        QTest::newRow("işlem tipi") << 3 << "islemtipi" << "ALIŞ,ÖDEME,SATIŞ,SATIŞ,TAHSİLAT";
        QTest::newRow("ödeme şekli") << 4 << "odemesekli" << "Çek,Havale/Eft,Kredi Kartı,Nakit,Nakit";
        // Document numbers A1,A2,B3,C2,D9 belong to movements 2,5,1,4,3.
        QTest::newRow("belge no") << 5 << "belgeno" << "A1,A2,B3,C2,D9";
    }
    void siralamalar()
    {
        QFETCH(int, sira);
        QFETCH(QString, alan);
        QFETCH(QString, degerler);
        // Indexes 0 to 5 match the six entries that the window's order list shows.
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
        // Descending on the customer fields puts customer b's rows (M00002, BERK, B AŞ) first.
        QTest::newRow("müşteri kodu") << "musteri_kodu" << "musterikart.musterikodu" << "M00002";
        QTest::newRow("adı soyadı") << "musteri_adisoyadi" << "musterikart.adisoyadi" << "BERK";
        QTest::newRow("firma") << "musteri_firmaadi" << "musterikart.firmaadi" << "B AŞ";
        // The note maps to the movement table's column; its highest value is e, movement 2's.
        QTest::newRow("açıklama") << "aciklama" << "hareketler.aciklama" << "e";
        // Date and amount fields pass through unqualified.
        QTest::newRow("tarih") << "tarih" << "tarih" << "2024-04-01";
        // borc compares the stored ten-thousandths, so 1000000 (movement 1) is the highest.
        QTest::newRow("borç") << "borc" << "borc" << "1000000";
        QTest::newRow("belge no") << "belgeno" << "belgeno" << "D9";
    }
    void baslik_siralamasi()
    {
        QFETCH(QString, alan);
        QFETCH(QString, ifade);
        QFETCH(QString, ilk);
        // The translated expression, not the grid's field name, is what goes into the order
        // clause.
        QCOMPARE(hareket_raporu_siralama_alani(alan), ifade);
        kayit_kaynagi s = hareket_raporu_kaynagi(K{});
        s.sirala(hareket_raporu_siralama_alani(alan), QStringLiteral("DESC"));
        // section keeps only the first value of the joined list.
        QCOMPARE(sutun(s, alan).section(u',', 0, 0), ilk);
    }

    // ------------------------------------------------------------ the window

    // Shown by both openers without a hide; loads with everything unticked.
    void pencere_yuklenir()
    {
        // Opening by name goes through the shell's openers; both names below must lead to the same
        // window instance.
        pencere_ac(QStringLiteral("frm_musteri_hareket_raporu_goster"));
        QVERIFY(frm_musteri_hareket_raporu::yuklu());
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        QVERIFY(p->isVisible());
        // Opening again by the other name must keep that instance visible.
        pencere_ac(QStringLiteral("frm_musteri_hareket_raporu"));
        QVERIFY(p->isVisible());
        QCOMPARE(p->Label22->text(), QStringLiteral("MÜŞTERİ HAREKET RAPORU"));
        // All four boxes start unticked, so their inputs start disabled.
        for (QCheckBox* k : {p->Check1, p->Check7, p->Check3, p->Check8})
            QVERIFY(!k->isChecked());
        for (QWidget* w : QList<QWidget*>{p->DTPicker1, p->Label1, p->DTPicker2, p->cm_islemtipi, p->cm_odemesekli,
                                          p->cm_siralama})
            QVERIFY(!w->isEnabled());
        // Both pickers default to the fixed clock's date.
        QCOMPARE(p->DTPicker1->date(), QDate(2024, 3, 5));
        QCOMPARE(p->DTPicker2->date(), QDate(2024, 3, 5));
        QCOMPARE(p->cm_siralama->currentText(), QStringLiteral("İşlem Sırasına Göre"));
        QCOMPARE(p->cm_siralama->count(), 6);
        // The type combo starts on ALIŞ and the payment combo on Nakit, both lists loaded while
        // disabled.
        QCOMPARE(p->cm_islemtipi->currentText(), QStringLiteral("ALIŞ"));
        QCOMPARE(p->cm_odemesekli->currentText(), QStringLiteral("Nakit"));
        QCOMPARE(p->cm_odemesekli->count(), 6);
        QVERIFY(p->txt_sorgu->text().isEmpty());
        // Before any run the totals read 0,00 TL and no rows are listed.
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QStringLiteral("0,00 TL"));
        QCOMPARE(p->lbl_alt_odenentutar->text(), QStringLiteral("0,00 TL"));
        QVERIFY(!p->panel_yazdir->isVisible());
        QCOMPARE(p->Data1->rowCount(), 0);
        // The template path is built from the environment's folder, under Reports.
        QCOMPARE(p->CrystalReport1->sablon(), ortam->klasor() + QStringLiteral("/Reports/mhesrap.ksr"));
        QCOMPARE(p->CrystalReport1->pencere_basligi(), QStringLiteral("Müşteri Hareket Raporu Yazdır"));

        // A tick enables the box's inputs and takes the focus there.
        p->activateWindow();
        p->Check1->click();
        QVERIFY(p->DTPicker1->isEnabled() && p->Label1->isEnabled() && p->DTPicker2->isEnabled());
        // Focus is waited for rather than read at once, so a deferred focus change still passes.
        QVERIFY(bekle([p] { return p->DTPicker1->hasFocus(); }));
        p->Check1->click();
        QVERIFY(!p->DTPicker1->isEnabled());
    }

    // Runs through the window: criteria in the boxes' order, whatever the
    // order of ticking; the order list counts also unticked.
    // The totals read at once, and read in the background (as over a large
    // book): the same figures.
    void pencerede_raporlama_data()
    {
        QTest::addColumn<bool>("arkada");
        QTest::newRow("at once") << false;
        QTest::newRow("in the background") << true;
    }
    void pencerede_raporlama()
    {
        QFETCH(bool, arkada);
        if (arkada)
            arka_okuma::sure_siniri_ayarla(-1);
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        // Unfiltered: movements 1 to 5 are listed, with totals of 147,00 and 250,00 TL from
        // fikstur_kur's six movements.
        QVERIFY(raporla(p, *ortam));
        QCOMPARE(izgara(p->Data1, QStringLiteral("hareketno")), QStringLiteral("1,2,3,4,5"));
        QCOMPARE(p->txt_sorgu->text(), QStringLiteral("RAPOR KRİTERLERİ: Tüm hesap hareketleri,"));
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QStringLiteral("147,00 TL"));
        QCOMPARE(p->lbl_alt_odenentutar->text(), QStringLiteral("250,00 TL"));
        QVERIFY(p->panel_yazdir->isVisible());
        // The grid's cursor sits on the first row after a run.
        QCOMPARE(p->TDBGrid1->currentIndex().row(), 0);
        goruntu_kaydet(p, QStringLiteral("hareket_raporu"));

        p->Check3->click();
        p->cm_odemesekli->setCurrentText(QStringLiteral("Havale/Eft"));
        p->Check7->click();
        p->cm_islemtipi->setCurrentText(QStringLiteral("TAHSİLAT"));
        p->cm_siralama->setCurrentText(QStringLiteral("Belge Numarasına Göre"));
        // TAHSİLAT paid by Havale/Eft is movement 2 only: debit 0, credit 50,00 TL.
        QVERIFY(raporla(p, *ortam));
        QCOMPARE(izgara(p->Data1, QStringLiteral("hareketno")), QStringLiteral("2"));
        QCOMPARE(p->txt_sorgu->text(),
                 QStringLiteral("RAPOR KRİTERLERİ: İşlem Tipi=TAHSİLAT, Ödeme Şekli=Havale/Eft, "));
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QStringLiteral("0,00 TL"));
        QCOMPARE(p->lbl_alt_odenentutar->text(), QStringLiteral("50,00 TL"));

        // Both filters go off again while the order combo still reads Belge Numarasına Göre, so
        // all five rows come back by document number.
        p->Check7->click();
        p->Check3->click();
        QVERIFY(raporla(p, *ortam));
        QCOMPARE(izgara(p->Data1, QStringLiteral("belgeno")), QStringLiteral("A1,A2,B3,C2,D9"));

        // Nothing found: empty grid, zero totals, the panel hidden, the
        // criteria still shown.
        p->Check1->click();
        p->DTPicker1->setDate(QDate(2025, 1, 1));
        p->DTPicker2->setDate(QDate(2025, 1, 31));
        QVERIFY(raporla(p, *ortam));
        QCOMPARE(p->Data1->rowCount(), 0);
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QStringLiteral("0,00 TL"));
        QVERIFY(!p->panel_yazdir->isVisible());
        // The double space comes from the date part's leading space after the colon.
        QCOMPARE(p->txt_sorgu->text(), QStringLiteral("RAPOR KRİTERLERİ:  Tarih Aralığı 01.01.2025 - 31.01.2025, "));
    }

    // Totals too large to add up, in the window: said in Turkish, no figure
    // stays (not the previous run's), and the rows are not put out without
    // their totals.
    void pencerede_toplam_tasmasi_data() { pencerede_raporlama_data(); }
    void pencerede_toplam_tasmasi()
    {
        QFETCH(bool, arkada);
        if (arkada)
            arka_okuma::sure_siniri_ayarla(-1);
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        // A good run first, so there are figures and a visible panel for the failing run to clear.
        QVERIFY(raporla(p, *ortam));
        QVERIFY(p->panel_yazdir->isVisible());
        for (int i = 0; i < 2; ++i)
            ortam->hareket_ekle(1, QStringLiteral("SATIŞ"), qint64(9223372036854770000LL), QVariant());
        QVERIFY(raporla(p, *ortam));
        // Exactly one message, critical, opening with the Turkish text; the rest of its text is
        // not fixed here.
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(ortam->mesajlar[0].metin.startsWith(QStringLiteral("Hareket toplamları hesaplanamadı.\n")),
                 qPrintable(ortam->mesajlar[0].metin));
        // The labels are blank, neither 0,00 TL nor the previous 147,00 TL.
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QString());
        QCOMPARE(p->lbl_alt_odenentutar->text(), QString());
        // The grid still lists 7 rows, the five plus the two new ones; only the totals failed.
        QCOMPARE(p->Data1->rowCount(), 7);
        QVERIFY(!p->panel_yazdir->isVisible());
    }

    // Header clicks sort by the translated fields and leave the totals.
    void pencerede_baslik_siralamasi()
    {
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        p->button_raporla->click();
        // Column 0 is the customer code; a first click sorts it descending through the translated
        // expression.
        baslik_tikla(p->TDBGrid1, 0);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
        QCOMPARE(p->Data1->kaynak().siralama, QStringLiteral("musterikart.musterikodu DESC"));
        // Customer b's two movements come first.
        QCOMPARE(izgara(p->Data1, QStringLiteral("musteri_kodu")).left(13), QStringLiteral("M00002,M00002"));
        // The second click, on the note column, sorts ascending; the third, on the date column,
        // sorts descending, so a,b,c,d,e and then 2024-04-01 first.
        baslik_tikla(p->TDBGrid1, 10);
        QCOMPARE(p->Data1->kaynak().siralama, QStringLiteral("hareketler.aciklama ASC"));
        QCOMPARE(izgara(p->Data1, QStringLiteral("aciklama")), QStringLiteral("a,b,c,d,e"));
        baslik_tikla(p->TDBGrid1, 3);
        QCOMPARE(izgara(p->Data1, QStringLiteral("tarih")).left(10), QStringLiteral("2024-04-01"));
        // Sorting only re-reads the rows; the totals keep the run's 147,00 TL.
        QCOMPARE(p->lbl_alt_toplamtutar->text(), QStringLiteral("147,00 TL"));
    }

    // The page: the movement report layout, the grid's order, ten columns
    // (no document number), the totals as the labels read; and the print.
    void sayfa_ve_yazdirma()
    {
        // The company name set here appears in the page's first heading cell and as print formula
        // 0.
        frm_panel_ust::ornek()->firma_adi_yaz(QStringLiteral("ŞEN TİCARET"));
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        // Nakit keeps movements 1 (29.02, 100,00) and 4 (31.03, 30,00); the debit total adds
        // movement 6's 7,00 for 137,00 TL.
        p->Check3->click();
        p->cm_odemesekli->setCurrentText(QStringLiteral("Nakit"));
        p->button_raporla->click();
        baslik_tikla(p->TDBGrid1, 3); // date, descending

        QString onerilen;
        const QString yol = ortam->klasor() + QStringLiteral("/hareketler");
        // The save-dialog hook records the suggested name and answers with a fixed path, so the
        // export writes there without a real dialog.
        kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi& i) {
            onerilen = i.varsayilan_ad;
            return yol;
        });
        // Button 6 exports the page; the suggested name carries the fixed clock's date as
        // 05_03_2024.
        p->ZemkoXPButton6->click();
        QCOMPARE(onerilen, QStringLiteral("Musteri_Hareket_Raporu_05_03_2024.xls"));
        QCOMPARE(ortam->son_mesaj(), QStringLiteral("Müşteri Hareket Raporu '") + yol +
                                         QStringLiteral("' dosyasına başarıyla aktarıldı."));
        // The page is read as Windows-1254 and passed through ofis_niteliksiz before the text
        // checks.
        const QString sayfa = ofis_niteliksiz(cp1254_oku(yol));
        // Parts are matched anywhere in the page. The last two literals have no comma between
        // them, so they join into one part and both totals must stand back to back.
        const QStringList parcalar = {
            "<title>Müşteri Hareket Raporu</title>",
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#E9E9E9' "
            "width='142%' id='AutoNumber1' height='99'>",
            "    <td width='100%' colspan='2' height='19'><b><font face='Verdana'>ŞEN TİCARET</font></b></td>",
            "    <td width='50%' height='19'><u><b><font face='Verdana' size='2'>MÜŞTERİ    HAREKET RAPORU</font></b></u></td>",
            "Rapor Tarihi :</b></u>    05.03.2024</font></td>",
            "    <td width='100%' colspan='2' bgcolor='#E9E9E9' height='19'>RAPOR KRİTERLERİ: Ödeme Şekli=Nakit, </td>",
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#C0C0C0' "
            "width='142%' id='AutoNumber2' height='36'>",
            "  <tr>    <td width='10%' bgcolor='#E9E9E9' height='19'><b>    <font face='Verdana' size='2'>Müşteri Kodu</font></b></td>",
            "    <td width='10%' bgcolor='#E9E9E9' height='19'><b>    <font face='Verdana' size='2'>Açıklama</font></b></td>  </tr>",
            "    <td width='10%' height='16'><font face='Verdana' size='2'>31.03.2024</font></td>",
            "    <td width='10%' height='16'><font face='Verdana' size='2'>30,00</font></td>",
            "    <td width='10%' height='16'><font face='Verdana' size='2'></font></td>",
            "    <p align='right'><b><font face='Verdana' size='2'>BORÇLARIN TOPLAMI</font></b></td>",
            "    <td width='50%' align='right' height='17'><font face='Verdana' size='2'>137,00 TL</font></td>"
            "    <td width='50%' align='right' height='17'><font face='Verdana' size='2'>0,00 TL</font></td>  </tr></table>",
        };
        for (const QString& parca : parcalar)
            QVERIFY2(sayfa.contains(parca), qPrintable(parca));
        // Ten column headers share this cell style.
        QCOMPARE(sayfa.count(QStringLiteral("bgcolor='#E9E9E9' height='19'><b>")), 10);
        QVERIFY(!sayfa.contains(QStringLiteral("Belge No")));
        // Rows in the grid's order: 2024-03-31 (4) before 2024-02-29 (1).
        QVERIFY(sayfa.indexOf(QStringLiteral("31.03.2024")) < sayfa.indexOf(QStringLiteral("29.02.2024")));
        // Exporting leaves the grid's cursor on the first row.
        QCOMPARE(p->TDBGrid1->currentIndex().row(), 0);

        const QString pdf = ortam->klasor() + QStringLiteral("/rapor.pdf");
        // With a PDF target set, the print writes a file at this path.
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // Button 8 prints; formulas 0 to 3 carry the company, the criteria text and the two totals
        // as the labels read them, each in quotes.
        p->ZemkoXPButton8->click();
        QCOMPARE(p->CrystalReport1->formul(0), QStringLiteral("f_firmainfo='ŞEN TİCARET'"));
        QCOMPARE(p->CrystalReport1->formul(1), QStringLiteral("f_sorgu='RAPOR KRİTERLERİ: Ödeme Şekli=Nakit, '"));
        QCOMPARE(p->CrystalReport1->formul(2), QStringLiteral("f_toplamtutar='137,00 TL'"));
        QCOMPARE(p->CrystalReport1->formul(3), QStringLiteral("f_odenentutar='0,00 TL'"));
        QVERIFY(QFile::exists(pdf));
        // When TARSOLIN_GORUNTU names a folder, the PDF is copied there as hareket_raporu.pdf.
        if (const QString k = qEnvironmentVariable("TARSOLIN_GORUNTU"); !k.isEmpty())
            QFile::copy(pdf, k + QStringLiteral("/hareket_raporu.pdf"));
        // Only the export's success message is recorded; the print adds none.
        QCOMPARE(ortam->mesajlar.size(), 1);
    }
};

QTEST_MAIN(test_hareket_raporu)
#include "test_hareket_raporu.moc"
