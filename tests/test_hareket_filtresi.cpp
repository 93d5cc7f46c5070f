// The movement filter: its conditions and what they match, and the filter
// dialog driven through the customer panel.
#include "customers/core/hareket_filtresi.h"
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "common/ui/izgara.h"
#include "common/ui/tema.h"
#include "support/test_ortami.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Lets the criteria struct be a QTest data column and be read back with QFETCH in kosullar.
Q_DECLARE_METATYPE(hareket_kriterleri)

namespace {
using K = hareket_kriterleri;

// Builds criteria with only the date range set, both ends parsed as ISO dates; every other field
// is left at its default.
K tarih(const QString& bas, const QString& bit)
{
    K k;
    k.tarih = tarih_araligi{QDate::fromString(bas, Qt::ISODate), QDate::fromString(bit, Qt::ISODate)};
    return k;
}

// The field each condition tests, in order ("musterino tarih belgeno ...").
QString alanlar(const kayit_kaynagi& s)
{
    QStringList a;
    // Captures the leading run of lowercase letters of each condition, after one optional opening
    // parenthesis. For example, a condition starting "(tarih" yields "tarih". The expression is
    // static, so it is compiled once for all calls.
    static const QRegularExpression ilk(QStringLiteral("^\\(?([a-z]+)"));
    for (const QString& k : s.kosullar)
        a << ilk.match(k).captured(1);
    return a.join(u' ');
}

// The document numbers of the rows a source returns, sorted.
QStringList belgeler(const kayit_kaynagi& s)
{
    // Runs the source's SQL with its bound values. Rows are read by the column name belgeno, so
    // the source's select must return that column.
    QSqlQuery q = sorgu_calistir(s.sql(), s.degerler);
    QStringList b;
    while (q.next())
        b << q.value(QStringLiteral("belgeno")).toString();
    // Sorting makes the comparison independent of row order; kosullar checks that the filter sets
    // no ordering of its own.
    b.sort();
    return b;
}

// The document numbers the panel's movement grid shows, sorted.
QStringList izgaradaki_belgeler(frm_prgpanel* p)
{
    QStringList b;
    // Walks the grid's model row by row and takes each row's belgeno, so the result reflects what
    // the panel actually loaded, not the SQL.
    for (int i = 0; i < p->hareketler->Data2->rowCount(); ++i)
        b << p->hareketler->Data2->deger(i, QStringLiteral("belgeno")).toString();
    b.sort();
    return b;
}

// Customer A's movements (document number, date, kind, way of payment,
// receiver, place, note); customer B has one that matches nearly everything.
struct hareket {
    // UTF-8 C strings, turned into QString with fromUtf8 when the fixture is stored.
    const char *belgeno, *tarih, *islemtipi, *odemesekli, *teslimalan, *teslimyeri, *aciklama;
};
// The rows probe edge cases. "A1" is a prefix of "A10" and "A1-5" and sits inside "BA1". "X'9" and
// "O'Brien" hold apostrophes. The note "%_" holds LIKE wildcards. "TAHSİLAT" and "TAHSILAT" differ
// only in dotted and dotless I. Two rows have an empty receiver or place.
const hareket fikstur[] = {
    {"A1", "2024-03-05", "SATIŞ", "Nakit", "Ali", "Depo", "ilk"},
    {"A10", "2024-03-06", "TAHSİLAT", "Kredi Kartı", "", "", "O'Brien ödemesi"},
    {"A1-5", "2024-03-07", "ALIŞ", "Çek", "Ali Rıza", "Depo 2", "ikinci"},
    {"BA1", "2024-03-04", "TAHSILAT", "Nakit", "Veli", "", ""},
    {"X'9", "2024-04-01", "ÖDEME", "Havale/Eft", "", "Şube", "%_"},
};
} // namespace

// Each test slot runs against a fresh environment built in init and destroyed in cleanup, so no
// test sees another's changes.
class test_hareket_filtresi : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;
    // Row numbers of customers A and B, set by fikstur_kur before every test.
    qint64 a = 0, b = 0;

    void fikstur_kur()
    {
        // A is added before B. panel_ac selects list row 0 and relies on that row being A, which
        // acilis checks.
        a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"));
        b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"));
        for (const hareket& h : fikstur) {
            // The returned movement number is used by the update below to fill the text fields
            // this call does not take.
            const qint64 no = ortam->hareket_ekle(a, QString::fromUtf8(h.islemtipi), 10000, QVariant(),
                                                  QString::fromUtf8(h.tarih), QStringLiteral("10:00:00"),
                                                  QString::fromUtf8(h.belgeno), QString::fromUtf8(h.odemesekli));
            ortam->sql(QStringLiteral("update hareketler set teslimalan=?, teslimyeri=?, aciklama=? where hareketno=?"),
                       {QString::fromUtf8(h.teslimalan), QString::fromUtf8(h.teslimyeri),
                        QString::fromUtf8(h.aciklama), no});
        }
        // B's only movement copies A1's document number, date, kind and payment. Every expected
        // list contains A's rows only, so each filter must also restrict by customer.
        ortam->hareket_ekle(b, QStringLiteral("SATIŞ"), 10000, QVariant(), QStringLiteral("2024-03-05"),
                            QStringLiteral("10:00:00"), QStringLiteral("A1"), QStringLiteral("Nakit"));
    }

private Q_SLOTS:
    // The theme is applied once for the whole run, before any screenshot is taken.
    void initTestCase() { tema_uygula(*qApp); }
    void init()
    {
        // A new environment per test, so the data rows of a data-driven slot each start from the
        // same five movements.
        ortam = std::make_unique<test_ortami>();
        fikstur_kur();
    }
    void cleanup() { ortam.reset(); }

    // The panel with customer A on the card, and the dialog opened from it.
    frm_prgpanel* panel_ac()
    {
        // Shows the panel, selects the first list row and loads it onto the card. The dialog
        // filters the movements of the customer on the card.
        frm_prgpanel* p = frm_prgpanel::ornek();
        goster(p);
        satira_git(p->liste->TDBGrid1, 0);
        p->musteri_sec();
        return p;
    }
    frm_hareketsorgu* diyalog_ac(frm_prgpanel* p)
    {
        // The filter button may open nothing, for example with no customer on the card. In that
        // case this returns nullptr instead of a dialog.
        p->hareketler->button_islem_filtre->click();
        return frm_hareketsorgu::yuklu() ? frm_hareketsorgu::ornek() : nullptr;
    }

    void kosullar_data()
    {
        // Columns: the criteria, the expected fields of the conditions in order, and the expected
        // sorted document numbers.
        QTest::addColumn<K>("k");
        QTest::addColumn<QString>("sira");
        QTest::addColumn<QStringList>("beklenen");

        // All five of A's document numbers in QStringList sort order. '-' sorts before '0', so
        // "A1-5" comes before "A10".
        const QString tumu = QStringLiteral("A1 A1-5 A10 BA1 X'9");
        // An empty text gives an empty list, not a list holding one empty string.
        const auto liste = [](const QString& s) { return s.isEmpty() ? QStringList() : s.split(u' '); };
        // Reused across rows. It is reset with k = {} before each group so that a field set for an
        // earlier row does not leak into later ones.
        K k;

        // Both ends are included: only A1 is dated 03-05. BA1 is on 03-04, and B's A1 is excluded
        // by the customer condition.
        QTest::newRow("tek gün") << tarih("2024-03-05", "2024-03-05") << "musterino tarih" << liste("A1");
        QTest::newRow("iki uç dahil") << tarih("2024-03-05", "2024-03-07") << "musterino tarih"
                                      << liste("A1 A1-5 A10");
        // A reversed range is not swapped. The date condition is still built and matches nothing.
        QTest::newRow("başlangıç bitişten sonra") << tarih("2024-03-07", "2024-03-05") << "musterino tarih"
                                                  << QStringList();

        k = {};
        k.belgeno = QStringLiteral("A1");
        // Document number is a prefix match: "A1" gives A1, A1-5 and A10, but not BA1, where "A1"
        // is not at the start.
        QTest::newRow("belge no öneki") << k << "musterino belgeno" << liste("A1 A1-5 A10");
        k.belgeno = QString();
        // A field set to an empty text still adds its condition, which then matches every row; the
        // criteria are also not reported empty.
        QTest::newRow("boş belge no hepsi") << k << "musterino belgeno" << liste(tumu);
        k.belgeno = QStringLiteral("X'");
        // The apostrophe reaches the database as a bound value and matches only X'9.
        QTest::newRow("kesme işareti") << k << "musterino belgeno" << liste("X'9");
        k.belgeno = QStringLiteral("1");
        // "1" occurs inside A1, A10 and A1-5 but starts none of them, so nothing matches.
        QTest::newRow("içinde geçen değil") << k << "musterino belgeno" << QStringList();

        k = {};
        k.odemesekli = QStringLiteral("Nakit");
        // Payment is compared whole: "Nakit" gives A1 and BA1.
        QTest::newRow("ödeme şekli") << k << "musterino odemesekli" << liste("A1 BA1");
        k.odemesekli = QStringLiteral("Nak");
        QTest::newRow("ödeme şekli tam eşleşir") << k << "musterino odemesekli" << QStringList();

        k = {};
        k.teslimalan = QStringLiteral("Ali");
        // "Ali" gives Ali and Ali Rıza, but not Veli or the empty receivers.
        QTest::newRow("teslim alan") << k << "musterino teslimalan" << liste("A1 A1-5");
        k = {};
        // The trailing space is kept: "Depo " matches "Depo 2" but not the bare "Depo".
        k.teslimyeri = QStringLiteral("Depo ");
        QTest::newRow("teslim yeri boşluk sayılır") << k << "musterino teslimyeri" << liste("A1-5");
        k.teslimyeri = QString();
        // An empty place matches every row, including those whose place is empty.
        QTest::newRow("boş teslim yeri") << k << "musterino teslimyeri" << liste(tumu);
        k = {};
        k.aciklama = QStringLiteral("O'B");
        QTest::newRow("açıklamada kesme") << k << "musterino aciklama" << liste("A10");
        k.aciklama = QStringLiteral("%");
        // "%" is taken literally: only X'9, whose note holds a % sign, is returned.
        QTest::newRow("joker karakter yok") << k << "musterino aciklama" << liste("X'9");

        // Letter case does not count, by the Turkish rules (i/İ, ı/I).
        k = {};
        // Lowercase "a1" finds the same three rows as "A1".
        k.belgeno = QStringLiteral("a1");
        QTest::newRow("belge no küçük harfle") << k << "musterino belgeno" << liste("A1 A1-5 A10");
        k = {};
        k.teslimalan = QStringLiteral("ALİ");
        // Dotted capital İ folds to i, so "ALİ" matches "Ali".
        QTest::newRow("teslim alan İ ile") << k << "musterino teslimalan" << liste("A1 A1-5");
        k.teslimalan = QStringLiteral("ALI");
        QTest::newRow("teslim alan I ile değil") << k << "musterino teslimalan" << QStringList();
        k = {};
        k.teslimyeri = QStringLiteral("şube");
        // "şube" matches "Şube" under ş/Ş folding.
        QTest::newRow("teslim yeri ş ile") << k << "musterino teslimyeri" << liste("X'9");
        k = {};
        k.aciklama = QStringLiteral("O'BRİEN Ö");
        // i/İ and ö/Ö fold together, so "O'BRİEN Ö" matches the note "O'Brien ödemesi".
        QTest::newRow("açıklama büyük harfle") << k << "musterino aciklama" << liste("A10");

        k = {};
        k.islemtipi = QStringLiteral("TAHSİLAT");
        // The kinds differ in the letter itself, not in case: TAHSİLAT finds A10 only. The next
        // row checks the reverse.
        QTest::newRow("işlem tipi türkçe harfle") << k << "musterino islemtipi" << liste("A10");
        k.islemtipi = QStringLiteral("TAHSILAT");
        QTest::newRow("işlem tipi harfsiz") << k << "musterino islemtipi" << liste("BA1");

        k = {};
        k.belgeno = QStringLiteral("A1");
        k.islemtipi = QStringLiteral("SATIŞ");
        // Conditions combine with AND: the prefix "A1" gives three rows, and SATIŞ narrows them to
        // A1.
        QTest::newRow("belge no ve işlem tipi") << k << "musterino belgeno islemtipi" << liste("A1");

        k = tarih("2024-03-01", "2024-03-31");
        k.belgeno = QStringLiteral("A");
        k.odemesekli = QStringLiteral("Nakit");
        k.teslimalan = QStringLiteral("A");
        k.teslimyeri = QStringLiteral("D");
        k.aciklama = QStringLiteral("i");
        k.islemtipi = QStringLiteral("SATIŞ");
        // With all seven fields set, the expected text fixes the condition order after musterino.
        // Only A1 passes: it is in March, starts with A, is Nakit, "Ali", "Depo", its note "ilk"
        // holds an i, and it is SATIŞ.
        QTest::newRow("yedisi birden") << k
                                       << "musterino tarih belgeno odemesekli teslimalan teslimyeri aciklama islemtipi"
                                       << liste("A1");
    }
    void kosullar()
    {
        QFETCH(K, k);
        QFETCH(QString, sira);
        QFETCH(QStringList, beklenen);
        // Builds the filtered source for customer A from the row's criteria.
        const kayit_kaynagi s = hareket_filtresi(a, k);
        QCOMPARE(alanlar(s), sira);
        // Every value is bound, never pasted into the SQL: the count of '?' marks equals the
        // number of bound values.
        QCOMPARE(s.sql().count(u'?'), s.degerler.size());
        // The filter sets neither an ordering nor a row limit.
        QVERIFY(s.siralama.isEmpty());
        QCOMPARE(s.sinir, 0);
        QCOMPARE(belgeler(s), beklenen);
        // Every data row sets at least one field, even if only to an empty text, so the criteria
        // are never reported empty.
        QVERIFY(!k.bos_mu());
    }

    void tum_hareketler()
    {
        // Default-built criteria are empty.
        QVERIFY(K{}.bos_mu());
        // The unfiltered source has only the customer condition. It returns A's five rows, and B's
        // source returns only B's A1.
        const kayit_kaynagi s = musteri_tum_hareketleri(a);
        QCOMPARE(alanlar(s), QStringLiteral("musterino"));
        QCOMPARE(belgeler(s).size(), 5);
        QCOMPARE(belgeler(musteri_tum_hareketleri(b)), QStringList{QStringLiteral("A1")});
    }

    void acilis()
    {
        // The clock is pinned so the dialog's default dates are known: 2024-03-05.
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->musterino(), a);
        frm_hareketsorgu* d = diyalog_ac(p);
        QVERIFY(d);
        // While the dialog is open, the panel is disabled.
        QVERIFY(!p->isEnabled());
        QVERIFY(d->isVisible());
        QCOMPARE(d->Label22->text(), QStringLiteral("HAREKET BUL"));
        // Only the date-range box starts ticked, with both pickers set to today.
        QVERIFY(d->Check1->isChecked());
        QCOMPARE(d->DTPicker1->date(), QDate(2024, 3, 5));
        QCOMPARE(d->DTPicker2->date(), QDate(2024, 3, 5));
        QVERIFY(d->DTPicker1->isEnabled() && d->Label1->isEnabled() && d->DTPicker2->isEnabled());
        for (QCheckBox* c : {d->Check2, d->Check3, d->Check4, d->Check5, d->Check6, d->Check7})
            QVERIFY(!c->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{d->txt_belgeno, d->cm_odemesekli, d->txt_teslimalan,
                                                          d->txt_teslimyeri, d->txt_aciklama, d->cm_islemtipi})
            QVERIFY(!w->isEnabled());
        // The kind list has four entries and starts on ALIŞ; the payment list has six and starts
        // on Nakit.
        QCOMPARE(d->cm_islemtipi->currentText(), QStringLiteral("ALIŞ"));
        QCOMPARE(d->cm_islemtipi->count(), 4);
        QCOMPARE(d->cm_odemesekli->currentText(), QStringLiteral("Nakit"));
        QCOMPARE(d->cm_odemesekli->count(), 6);
        // Fills a few boxes only so the saved screenshots show a used dialog, both alone and
        // inside the MDI area.
        d->Check2->setChecked(true);
        d->Check7->setChecked(true);
        d->txt_belgeno->setText(QStringLiteral("A1"));
        goruntu_kaydet(d, QStringLiteral("frm_hareketsorgu"));
        goruntu_kaydet(ortam->mdi(), QStringLiteral("frm_hareketsorgu_panelde"));

        // "Bul" at once: today's movements of the customer on the card.
        d->Check2->setChecked(false);
        // Unticks again so the search below runs on the date range alone.
        d->Check7->setChecked(false);
        // Bul with only today's range: A's single 03-05 movement, A1, fills the grid. The dialog
        // closes and the panel is enabled again.
        d->ZemkoXPButton1->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
        QCOMPARE(izgaradaki_belgeler(p), QStringList{QStringLiteral("A1")});
        QVERIFY(ortam->mesajlar.isEmpty());
    }

    // The dialog's boxes in any order of ticking give the fixed order.
    void bul_data()
    {
        // Each number is clicked once, and std::abs maps "-1" to box 1. The minus only marks that
        // this click unticks the date range, which starts ticked.
        QTest::addColumn<QString>("tikler"); // box numbers in ticking order, "-1" unticks the date range
        QTest::addColumn<QString>("belgeno");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("islemtipi");
        QTest::addColumn<QString>("sira");
        QTest::addColumn<QStringList>("beklenen");
        // Kind is ticked before document number, yet the conditions keep the fixed order belgeno,
        // then islemtipi.
        QTest::newRow("işlem tipi önce tiklendi") << "-1 7 2" << "A1" << "" << "SATIŞ" << "musterino belgeno islemtipi"
                                                  << QStringList{QStringLiteral("A1")};
        QTest::newRow("belge no önce tiklendi") << "-1 2 7" << "A1" << "" << "SATIŞ" << "musterino belgeno islemtipi"
                                                << QStringList{QStringLiteral("A1")};
        QTest::newRow("kesme işareti") << "-1 6" << "" << "O'B" << "" << "musterino aciklama"
                                       << QStringList{QStringLiteral("A10")};
        // Box 6 alone keeps today's range: of the notes holding an i, only A1's "ilk" is dated
        // 03-05. A10 is dated 03-06.
        QTest::newRow("tarih ve açıklama") << "6" << "" << "i" << "" << "musterino tarih aciklama"
                                           << QStringList{QStringLiteral("A1")};
    }
    void bul()
    {
        QFETCH(QString, tikler);
        QFETCH(QString, belgeno);
        QFETCH(QString, aciklama);
        QFETCH(QString, islemtipi);
        QFETCH(QString, sira);
        QFETCH(QStringList, beklenen);
        // Pinned so that rows keeping the date range search 2024-03-05.
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        frm_prgpanel* p = panel_ac();
        frm_hareketsorgu* d = diyalog_ac(p);
        QVERIFY(d);
        const QList<QCheckBox*> kutular = {d->Check1, d->Check2, d->Check3, d->Check4, d->Check5, d->Check6, d->Check7};
        // Real mouse clicks, so the boxes' click handlers run as they would for a user.
        for (const QString& t : tikler.split(u' '))
            QTest::mouseClick(kutular[std::abs(t.toInt()) - 1], Qt::LeftButton);
        // The texts are set whether or not their boxes are ticked.
        d->txt_belgeno->setText(belgeno);
        d->txt_aciklama->setText(aciklama);
        // An empty value leaves the kind list on its default entry.
        if (!islemtipi.isEmpty())
            d->cm_islemtipi->setCurrentText(islemtipi);
        d->ZemkoXPButton1->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
        QVERIFY(ortam->mesajlar.isEmpty());
        // Checks the condition order of the source the grid was actually loaded from.
        QCOMPARE(alanlar(p->hareketler->Data2->kaynak()), sira);
        QCOMPARE(izgaradaki_belgeler(p), beklenen);
    }

    void kriter_yok_ve_ters_aralik()
    {
        frm_prgpanel* p = panel_ac();
        // The grid as loaded, kept to show that a refused search leaves it unchanged.
        const QStringList once = izgaradaki_belgeler(p);
        frm_hareketsorgu* d = diyalog_ac(p);
        // Unticking the date range disables its picker, leaving no criterion ticked.
        QTest::mouseClick(d->Check1, Qt::LeftButton);
        QVERIFY(!d->DTPicker1->isEnabled());
        d->ZemkoXPButton1->click();
        // With no criterion, Bul shows a warning, and the dialog stays open over the disabled
        // panel.
        QCOMPARE(ortam->son_mesaj(), QStringLiteral("Lütfen arama kriterlerini seçiniz."));
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::uyari);
        QVERIFY(frm_hareketsorgu::yuklu());
        QVERIFY(!p->isEnabled());
        QCOMPARE(izgaradaki_belgeler(p), once);

        // A start after the end: an empty grid, no message.
        ortam->mesajlar.clear();
        // Reticks the range with start after end. Bul then closes the dialog and empties the grid
        // without any message.
        d->Check1->setChecked(true);
        d->DTPicker1->setDate(QDate(2024, 3, 7));
        d->DTPicker2->setDate(QDate(2024, 3, 5));
        d->ZemkoXPButton1->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(ortam->mesajlar.isEmpty());
        QCOMPARE(p->hareketler->Data2->rowCount(), 0);
        QVERIFY(p->isEnabled());
    }

    void tumunu_goster_ve_kapat()
    {
        // With the fixture's five rows, A now has 120 movements.
        for (int i = 0; i < 115; ++i)
            ortam->hareket_ekle(a, QStringLiteral("SATIŞ"), 10000, QVariant());
        frm_prgpanel* p = panel_ac();
        // The footer balance and the grid's source are kept so the later steps can be compared
        // against them.
        const QString bakiye = p->hareketler->lbl_alt_bakiye->text();
        const kayit_kaynagi liste = p->hareketler->Data2->kaynak();

        // Closing leaves the grid as it was.
        diyalog_ac(p)->ZemkoXPButton3->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
        QCOMPARE(p->hareketler->Data2->kaynak().sql(), liste.sql());

        // ZemkoXPButton2, "Tümünü Göster", reloads all 120 movements and leaves the balance text
        // as it was.
        diyalog_ac(p)->ZemkoXPButton2->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
        QCOMPARE(izgaradaki_belgeler(p).size(), 120);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), bakiye);
    }

    // A query the database still refuses is reported; the dialog closes.
    void sorgu_hatasi_data()
    {
        // Chooses which button runs the failing query: Bul or Tümünü Göster.
        QTest::addColumn<bool>("tumu");
        QTest::newRow("Bul") << false;
        QTest::newRow("Tümünü Göster") << true;
    }
    void sorgu_hatasi()
    {
        QFETCH(bool, tumu);
        frm_prgpanel* p = panel_ac();
        frm_hareketsorgu* d = diyalog_ac(p);
        // The rename happens after the dialog is open, so the failure comes only from the button's
        // own query.
        ortam->sql(QStringLiteral("alter table hareketler rename to hareketler_eski"));
        (tumu ? d->ZemkoXPButton2 : d->ZemkoXPButton1)->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
        QCOMPARE(ortam->mesajlar.size(), 1);
        // Exactly one warning, with the fixed prefix. It names the missing table, carried over
        // from the database's error text.
        QVERIFY2(ortam->son_mesaj().startsWith(QStringLiteral("Hatalı sorgulama : ")), qPrintable(ortam->son_mesaj()));
        QVERIFY(ortam->son_mesaj().contains(QStringLiteral("hareketler")));
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::uyari);
    }

    void odak_ve_bekci()
    {
        frm_prgpanel* p = panel_ac();
        frm_hareketsorgu* d = diyalog_ac(p);
        // Waits until the dialog becomes the active window before checking focus.
        QVERIFY(bekle([&] { return d->isActiveWindow(); }));
        // Ticking a box enables its field and moves focus into it.
        QTest::mouseClick(d->Check2, Qt::LeftButton);
        QVERIFY(d->txt_belgeno->isEnabled());
        QVERIFY(bekle([&] { return d->txt_belgeno->hasFocus(); }));
        // Space on the focused box toggles it as a click does. The first press moves focus to the
        // receiver field; the second disables the field and leaves focus on the box.
        d->Check4->setFocus();
        QTest::keyClick(d->Check4, Qt::Key_Space);
        QVERIFY(bekle([&] { return d->txt_teslimalan->hasFocus(); }));
        d->Check4->setFocus();
        QTest::keyClick(d->Check4, Qt::Key_Space);
        QVERIFY(!d->txt_teslimalan->isEnabled());
        QVERIFY(d->Check4->hasFocus());
        // Closes the dialog directly, without any of its buttons.
        d->kapat();

        // No customer on the card: "Hareket Bul" does nothing.
        p->kart->clear_textboxs();
        p->kart->musterino_yaz(0);
        p->hareketler->button_islem_filtre->click();
        QVERIFY(!frm_hareketsorgu::yuklu());
        QVERIFY(p->isEnabled());
    }
};

// A full application main, since the tests show widgets.
QTEST_MAIN(test_hareket_filtresi)
#include "test_hareket_filtresi.moc"
