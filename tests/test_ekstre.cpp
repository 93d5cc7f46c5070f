// The customer finder and the customer statement: search and picks, the
// statement's criteria, totals and carried-forward balance, its page, its
// printed report and its speed over a long account.
#include "platform/ui/rapor_motoru.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "common/arka_okuma.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"
#include "support/test_ortami.h"
#include "common/bolgesel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
// Reads a whole file for byte comparison. A file that cannot be opened gives an empty array rather
// than an error, so a missing export shows up as a mismatch in the comparison.
QByteArray dosya_oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the code of every row in the finder's list. The list is sorted so the search cases
// compare sets of customers, whatever order the finder shows.
QStringList kodlar(frm_musteribul* b)
{
    QStringList s;
    for (int i = 0; i < b->Data1->rowCount(); ++i)
        s << b->Data1->deger(i, QStringLiteral("musterikodu")).toString();
    s.sort();
    return s;
}

// Ticks a criterion box as a user does.
void isaretle(QCheckBox* c)
{
    // Clicks only an unticked box, so calling this twice never unticks it. It uses click() rather
    // than setChecked() so that the form reacts through the same clicked signal a user's click
    // sends, which enables the criterion's input.
    if (!c->isChecked())
        c->click();
}
} // namespace

// Each test gets a fresh environment and the same three customers from init(); m1, m2 and m3 keep
// their numbers for building movements and checking picks.
class test_ekstre : public QObject {
    Q_OBJECT

    std::unique_ptr<test_ortami> t;
    // Customer numbers as musteri_ekle returns them. They are filled anew by musteriler() before
    // every test, so they are never shared between tests.
    qint64 m1 = 0, m2 = 0, m3 = 0;

    // The names carry what the search and the page must cope with: Turkish İ/ı/Ş/Ğ, an ampersand
    // and angle brackets to be escaped in HTML (m1's company), and an apostrophe (m3's company).
    void musteriler()
    {
        m1 = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ VELİ"), QStringLiteral("ŞEN & OĞUL <LTD>"));
        m2 = t->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE IŞIK"), QStringLiteral("ONE LTD"));
        m3 = t->musteri_ekle(QStringLiteral("M10003"), QStringLiteral("ALİCAN"), QStringLiteral("O'NEIL"));
    }

    // The finder open over a statement, as the statement's button opens it.
    frm_musteribul* bulucu_ac()
    {
        // The statement is opened first so that the finder has a statement to fill. The button is
        // expected to open the finder's single instance, which ornek() then returns rather than
        // creating another.
        frm_musteriekstresi* e = frm_musteriekstresi::ornek();
        e->button_islem_filtre->click();
        return frm_musteribul::ornek();
    }

    // "Raporla" and, when the sums come from the background, first nothing
    // in the six labels and no output panel, then the sums; false when they
    // do not come or a figure showed before them.
    bool raporla(frm_musteriekstresi* e)
    {
        // When the sums were read at once, the labels are already final and nothing more is
        // checked.
        e->button_raporla->click();
        if (e->toplamlar_hazir())
            return true;
        // Still waiting on the background read: any figure already in a label would be stale, from
        // an earlier run or customer, so it fails the check.
        for (QLabel* l : {e->lbl_alt_toplamborc, e->lbl_alt_toplamalacak, e->lbl_devreden_bakiye, e->lbl_alt_bakiye,
                          e->lbl_devreden_bakiye_durumu, e->lbl_alt_bakiyedurum})
            if (!l->text().isEmpty())
                return false;
        // Returns true on a recorded message as well as on ready sums. The overflow test uses this
        // to reach its error, then checks the message itself.
        return e->panel_yazdir->isHidden() && bekle([&] { return e->toplamlar_hazir() || !t->mesajlar.isEmpty(); });
    }

    // Picks a customer through the finder (by code).
    frm_musteriekstresi* musteri_sec(const QString& kod)
    {
        // Enter in the search box picks the highlighted row, which is the only match for a full
        // code.
        frm_musteribul* b = bulucu_ac();
        b->cm_aramakriter->setCurrentText(QStringLiteral("Müşteri Kodu"));
        b->txt_aranan->setText(kod);
        QTest::keyClick(b->txt_aranan, Qt::Key_Return);
        // The finder deletes itself later. Running the deferred deletes here makes the next
        // bulucu_ac() build a new finder instead of reusing one that is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return frm_musteriekstresi::ornek();
    }

private Q_SLOTS:
    // The clock is fixed at 5 March 2024, 10:00. That is where the "05.03.2024" report date and
    // the "_05_03_2024" default file names below come from.
    void init()
    {
        t = std::make_unique<test_ortami>();
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        // Clears any save-dialog and PDF hook an earlier test left, so real dialogs or stale
        // targets are never used.
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
        musteriler();
    }
    // The hooks are cleared before the environment goes. The save-dialog hook set in sayfa()
    // captures locals of that test by reference, and it must not outlive them.
    void cleanup()
    {
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
        t.reset();
    }

    // ------------------------------------------------------------- finder

    void bulucu_arama_data()
    {
        // Each row gives the search field as shown in the criterion box, the text typed, and the
        // codes expected.
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("kod A: hiçbiri") << "Müşteri Kodu" << "A" << QStringList{};
        // "M0" matches M00001 and M00002 but not M10003, whose code has no "M0" in it.
        QTest::newRow("kod M0") << "Müşteri Kodu" << "M0" << QStringList{"M00001", "M00002"};
        QTest::newRow("boş: hepsi") << "Müşteri Kodu" << "" << QStringList{"M00001", "M00002", "M10003"};
        QTest::newRow("ad AL") << "Adı,Soyadı" << "AL" << QStringList{"M00001", "M10003"};
        // The lowercase "ali" matches ALİ VELİ and ALİCAN only if i is folded to İ by Turkish
        // rules, not to I.
        QTest::newRow("küçük harf ali") << "Adı,Soyadı" << "ali" << QStringList{"M00001", "M10003"};
        QTest::newRow("küçük ı/i ayşe ı") << "Adı,Soyadı" << "ayşe ı" << QStringList{"M00002"};
        // The apostrophe is dropped from the typed text, not from the stored names. "O'NE"
        // therefore finds "ONE LTD" but not "O'NEIL".
        QTest::newRow("kesme kalkar O'NE") << "Firma Adı" << "O'NE" << QStringList{"M00002"};
        // A percent sign is matched as itself and not as an SQL wildcard, so it finds nothing.
        QTest::newRow("joker yok %") << "Firma Adı" << "%" << QStringList{};
        QTest::newRow("firma ŞEN &") << "Firma Adı" << "ŞEN &" << QStringList{"M00001"};
    }
    void bulucu_arama()
    {
        QFETCH(QString, alan);
        QFETCH(QString, aranan);
        QFETCH(QStringList, beklenen);
        frm_musteribul* b = bulucu_ac();
        // The finder opens on the name field and lists all three customers before anything is
        // typed.
        QCOMPARE(b->cm_aramakriter->currentText(), QStringLiteral("Adı,Soyadı"));
        QCOMPARE(kodlar(b).size(), 3);
        b->cm_aramakriter->setCurrentText(alan);
        // The text is first set to something else so that setting it back always emits a change.
        // Even the empty string then triggers a search, since the box starts empty.
        b->txt_aranan->setText(aranan + u'x');
        b->txt_aranan->setText(aranan);
        QCOMPARE(kodlar(b), beklenen);
        QVERIFY(t->mesajlar.isEmpty());
    }

    // Enter, arrows and double-click pick; the statement is disabled while
    // the finder is open and enabled on every close; the number comes first.
    void bulucu_secimleri()
    {
        frm_musteriekstresi* e = frm_musteriekstresi::ornek();
        // Raporla stays disabled until a customer is picked.
        QVERIFY(!e->button_raporla->isEnabled());
        QStringList gorulen;
        connect(e, &frm_musteriekstresi::musterino_degisti, this,
                [&] { gorulen << e->lbl_musterino->text() + u'/' + e->txt_musterikodu->text(); });

        // Empty list: Enter does nothing, the finder stays.
        frm_musteribul* b = bulucu_ac();
        // While the finder is open, the statement itself is disabled.
        QVERIFY(!e->isEnabled());
        goruntu_kaydet(b, QStringLiteral("frm_musteribul"));
        b->txt_aranan->setText(QStringLiteral("YOK"));
        QTest::keyClick(b->txt_aranan, Qt::Key_Return);
        QVERIFY(frm_musteribul::yuklu());
        // The placeholder number stays, so Enter on an empty list picked nothing.
        QCOMPARE(e->lbl_musterino->text(), QStringLiteral("XXXXXXXX"));

        // Down moves to the second row, Up at the first row stays.
        b->cm_aramakriter->setCurrentText(QStringLiteral("Müşteri Kodu"));
        b->txt_aranan->setText(QStringLiteral("M0"));
        // Up on the first row stays on row 0. With two matches, the second Down cannot pass row 1.
        QTest::keyClick(b->txt_aranan, Qt::Key_Up);
        QCOMPARE(gecerli_satir(b->TDBGrid1), 0);
        QTest::keyClick(b->txt_aranan, Qt::Key_Down);
        QTest::keyClick(b->txt_aranan, Qt::Key_Down);
        QCOMPARE(gecerli_satir(b->TDBGrid1), 1);
        // The arrows move the grid, not the text: the cursor stays at the end of "M0".
        QCOMPARE(b->txt_aranan->cursorPosition(), 2);
        // The second row's number is read before the pick, to compare with what the statement
        // receives.
        const QString ikinci = b->Data1->deger(1, QStringLiteral("musterino")).toString();
        QTest::keyClick(b->txt_aranan, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_musteribul::yuklu());
        QVERIFY(e->isEnabled());
        QCOMPARE(e->lbl_musterino->text(), ikinci);
        QVERIFY(e->button_raporla->isEnabled());
        // The statement saw the number while the code box was still empty.
        QCOMPARE(gorulen, QStringList{ikinci + u'/'});

        // Double-click picks the clicked row.
        b = bulucu_ac();
        b->txt_aranan->setText(QStringLiteral("ALİCAN"));
        QCOMPARE(b->Data1->rowCount(), 1);
        // Column 1 of the only row. The clicks go to the viewport, since that widget receives the
        // grid's mouse events, at the centre of the cell's rectangle.
        const QModelIndex i = b->Data1->index(0, 1);
        const QPoint nokta = b->TDBGrid1->visualRect(i).center();
        QTest::mouseClick(b->TDBGrid1->viewport(), Qt::LeftButton, {}, nokta);
        QTest::mouseDClick(b->TDBGrid1->viewport(), Qt::LeftButton, {}, nokta);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_musteribul::yuklu());
        // The double-clicked row fills all four fields: number, code, company and name.
        QCOMPARE(e->lbl_musterino->text(), QString::number(m3));
        QCOMPARE(e->txt_musterikodu->text(), QStringLiteral("M10003"));
        QCOMPARE(e->txt_firmaadi->text(), QStringLiteral("O'NEIL"));
        QCOMPARE(e->txt_adisoyadi->text(), QStringLiteral("ALİCAN"));

        // The close button: statement enabled, customer unchanged.
        b = bulucu_ac();
        QVERIFY(!e->isEnabled());
        // The finder's close button. It must re-enable the statement without changing the customer
        // picked before.
        b->ZemkoXPButton3->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frm_musteribul::yuklu());
        QVERIFY(e->isEnabled());
        QCOMPARE(e->txt_musterikodu->text(), QStringLiteral("M10003"));
        QVERIFY(t->mesajlar.isEmpty());
    }

    // ---------------------------------------------------------- statement

    void toplamlar_data()
    {
        QTest::addColumn<bool>("arkada"); // the sums read in the background, as over a large account
        QTest::addColumn<QString>("kriter");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QStringList>("belgeler");
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("alacak");
        QTest::addColumn<QString>("devreden");
        QTest::addColumn<QString>("mevcut");
        QTest::addColumn<QString>("kriter_metni");
        // The current balance is the whole account's whatever the criteria. ALİ VELİ has 1.000 +
        // 200 = 1.200 debit and 300 + 2.000 = 2.300 credit, so 1.100 in credit, marked "(A)".
        const QString tum = QStringLiteral("1.100,00 TL (A)");
        QTest::newRow("kriter yok") << false << "" << "" << QStringList{"12", "123", "O'NE", "B4"} << "1.200,00 TL" << "2.300,00 TL"
                                    << "0,00 TL (B)" << tum << "RAPOR KRİTERLERİ: Müşterinin tüm hesap hareketleri,";
        // The carried-forward balance is everything outside the listed rows. Here that is "12"
        // (1.000 debit) and "B4" (2.000 credit), giving 1.000 (A). Adding the listed 200 − 300
        // gives −1.100, the current balance.
        QTest::newRow("mart") << false << "tarih" << "01.03.2024-31.03.2024" << QStringList{"123", "O'NE"} << "200,00 TL"
                              << "300,00 TL" << "1.000,00 TL (A)" << tum
                              << "RAPOR KRİTERLERİ:  Tarih Aralığı 01.03.2024 - 31.03.2024, ";
        // A reversed range lists nothing, so every movement is carried forward and the carried
        // figure equals the current balance.
        QTest::newRow("ters aralık") << false << "tarih" << "31.03.2024-01.03.2024" << QStringList{} << "0,00 TL" << "0,00 TL"
                                     << tum << tum << "RAPOR KRİTERLERİ:  Tarih Aralığı 31.03.2024 - 01.03.2024, ";
        QTest::newRow("belge 12 tam") << false << "belgeno" << "12" << QStringList{"12"} << "1.000,00 TL" << "0,00 TL"
                                      << "2.100,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Belge No=12, ";
        QTest::newRow("belge kesmeli") << false << "belgeno" << "O'NE" << QStringList{"O'NE"} << "200,00 TL" << "0,00 TL"
                                       << "1.300,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Belge No=O'NE, ";
        QTest::newRow("teslim alan önek") << false << "teslimalan" << "AL" << QStringList{"12"} << "1.000,00 TL" << "0,00 TL"
                                          << "2.100,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Teslim Alan=AL, ";
        // Letter case does not count, by the Turkish rules (i/İ, ı/I).
        QTest::newRow("belge küçük harfle") << false << "belgeno" << "o'ne" << QStringList{"O'NE"} << "200,00 TL" << "0,00 TL"
                                            << "1.300,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Belge No=o'ne, ";
        // "ali" matches the delivery name ALİ by Turkish case folding, and "alı" does not, since ı
        // folds to I.
        QTest::newRow("teslim alan i ile") << false << "teslimalan" << "ali" << QStringList{"12"} << "1.000,00 TL" << "0,00 TL"
                                           << "2.100,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Teslim Alan=ali, ";
        QTest::newRow("teslim alan ı ile değil") << false << "teslimalan" << "alı" << QStringList{} << "0,00 TL" << "0,00 TL"
                                                 << tum << tum << "RAPOR KRİTERLERİ: Teslim Alan=alı, ";
        QTest::newRow("açıklama büyük harfle") << false << "aciklama" << "NOT" << QStringList{"O'NE"} << "200,00 TL" << "0,00 TL"
                                               << "1.300,00 TL (A)" << tum << "RAPOR KRİTERLERİ: Açıklama=NOT, ";
        // Only "B4" is paid by cheque. Outside it, 1.200 debit − 300 credit = 900 debit, marked
        // "(B)".
        QTest::newRow("ödeme çek") << false << "odemesekli" << "Çek" << QStringList{"B4"} << "0,00 TL" << "2.000,00 TL"
                                   << "900,00 TL (B)" << tum << "RAPOR KRİTERLERİ: Ödeme Şekli=Çek, ";
        // Both boxes must match: TAHSİLAT with Belge No 123 leaves only "123". The rest is 1.200
        // debit − 2.000 credit = 800 (A).
        QTest::newRow("tip ve belge") << false << "islemtipi+belgeno" << "TAHSİLAT" << QStringList{"123"} << "0,00 TL"
                                      << "300,00 TL" << "800,00 TL (A)" << tum
                                      << "RAPOR KRİTERLERİ: Belge No=123, İşlem Tipi=TAHSİLAT, ";
        QTest::newRow("mart, in the background")
            << true << "tarih" << "01.03.2024-31.03.2024" << QStringList{"123", "O'NE"} << "200,00 TL" << "300,00 TL"
            << "1.000,00 TL (A)" << tum << "RAPOR KRİTERLERİ:  Tarih Aralığı 01.03.2024 - 31.03.2024, ";
        QTest::newRow("belge küçük harfle, in the background")
            << true << "belgeno" << "o'ne" << QStringList{"O'NE"} << "200,00 TL" << "0,00 TL" << "1.300,00 TL (A)" << tum
            << "RAPOR KRİTERLERİ: Belge No=o'ne, ";
        // An empty description ticked lists the rows with no description, not all rows. Only
        // "O'NE" (200 debit, "not") is carried forward.
        QTest::newRow("boş açıklama") << false << "aciklama" << "" << QStringList{"12", "123", "B4"} << "1.000,00 TL"
                                      << "2.300,00 TL" << "200,00 TL (B)" << tum << "RAPOR KRİTERLERİ: Açıklama=, ";
    }
    void toplamlar()
    {
        QFETCH(bool, arkada);
        QFETCH(QString, kriter);
        QFETCH(QString, deger);
        QFETCH(QStringList, belgeler);
        QFETCH(QString, borc);
        QFETCH(QString, alacak);
        QFETCH(QString, devreden);
        QFETCH(QString, mevcut);
        QFETCH(QString, kriter_metni);
        // ALİ VELİ: 1.200 debit, 2.300 credit in all; another customer's
        // movements must not count.
        const qint64 h1 = t->hareket_ekle(m1, QStringLiteral("SATIŞ"), 10000000, QVariant(), QStringLiteral("2024-02-10"),
                                          QStringLiteral("10:00:00"), QStringLiteral("12"));
        // The movements are stored in ten-thousandths of a lira: 10.000.000 is 1.000,00 TL.
        t->hareket_ekle(m1, QStringLiteral("TAHSİLAT"), QVariant(), 3000000, QStringLiteral("2024-03-05"),
                        QStringLiteral("11:00:00"), QStringLiteral("123"));
        const qint64 h3 = t->hareket_ekle(m1, QStringLiteral("ÖDEME"), 2000000, QVariant(), QStringLiteral("2024-03-31"),
                                          QStringLiteral("12:00:00"), QStringLiteral("O'NE"));
        t->hareket_ekle(m1, QStringLiteral("ALIŞ"), QVariant(), 20000000, QStringLiteral("2024-04-02"),
                        QStringLiteral("13:00:00"), QStringLiteral("B4"), QStringLiteral("Çek"));
        // A movement of another customer with a document number, "12", that one of ALİ VELİ's
        // movements also has. A filter that loses the customer condition would list it.
        t->hareket_ekle(m2, QStringLiteral("SATIŞ"), 99990000, QVariant(), QStringLiteral("2024-03-10"),
                        QStringLiteral("10:00:00"), QStringLiteral("12"));
        // The delivery name and description are set by direct update, since hareket_ekle is given
        // neither.
        t->sql(QStringLiteral("update hareketler set teslimalan='ALİ' where hareketno=?"), {h1});
        t->sql(QStringLiteral("update hareketler set aciklama='not' where hareketno=?"), {h3});

        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        QCOMPARE(e->lbl_musterino->text(), QString::number(m1));
        if (kriter == QLatin1String("tarih")) {
            const QStringList d = deger.split(u'-');
            isaretle(e->Check1);
            e->DTPicker1->setDate(QDate::fromString(d[0], QStringLiteral("dd.MM.yyyy")));
            e->DTPicker2->setDate(QDate::fromString(d[1], QStringLiteral("dd.MM.yyyy")));
        } else if (kriter == QLatin1String("belgeno")) {
            isaretle(e->Check2);
            e->txt_belgeno->setText(deger);
        } else if (kriter == QLatin1String("teslimalan")) {
            isaretle(e->Check4);
            e->txt_teslimalan->setText(deger);
        } else if (kriter == QLatin1String("odemesekli")) {
            isaretle(e->Check3);
            e->cm_odemesekli->setCurrentText(deger);
        } else if (kriter == QLatin1String("aciklama")) {
            isaretle(e->Check6);
            e->txt_aciklama->setText(deger);
        } else if (kriter == QLatin1String("islemtipi+belgeno")) {
            // Ticked in the other order: the line still names Belge No first.
            isaretle(e->Check7);
            e->cm_islemtipi->setCurrentText(deger);
            isaretle(e->Check2);
            e->txt_belgeno->setText(QStringLiteral("123"));
            QVERIFY(e->cm_islemtipi->isEnabled());
        }
        // Sends the sums to the background read, as the "in the background" rows ask. raporla()
        // then checks that no figure shows before they arrive.
        if (arkada)
            arka_okuma::sure_siniri_ayarla(-1);
        QVERIFY(raporla(e));
        QVERIFY(t->mesajlar.isEmpty());

        QStringList gorulen;
        for (int i = 0; i < e->Data1->rowCount(); ++i)
            gorulen << e->Data1->deger(i, QStringLiteral("belgeno")).toString();
        QCOMPARE(gorulen, belgeler);
        QCOMPARE(e->lbl_alt_toplamborc->text(), borc);
        QCOMPARE(e->lbl_alt_toplamalacak->text(), alacak);
        QCOMPARE(e->lbl_devreden_bakiye->text() + u' ' + e->lbl_devreden_bakiye_durumu->text(), devreden);
        QCOMPARE(e->lbl_alt_bakiye->text() + u' ' + e->lbl_alt_bakiyedurum->text(), mevcut);
        QCOMPARE(e->txt_sorgu->text(), kriter_metni);
        // The output panel appears only when the statement lists rows.
        QCOMPARE(!e->panel_yazdir->isHidden(), !belgeler.isEmpty());
    }

    // The six orders, whether or not "Sıralama" is ticked; a zero balance is
    // "(B)"; a header sort re-orders without touching the totals.
    void siralamalar()
    {
        // The three movements of AYŞE IŞIK are 500 debit, 500 credit and a zero credit, so the
        // balance is exactly zero.
        t->hareket_ekle(m2, QStringLiteral("SATIŞ"), 5000000, QVariant(), QStringLiteral("2024-03-02"),
                        QStringLiteral("10:00:00"), QStringLiteral("B"), QStringLiteral("Senet"));
        t->hareket_ekle(m2, QStringLiteral("TAHSİLAT"), QVariant(), 5000000, QStringLiteral("2024-03-01"),
                        QStringLiteral("10:00:00"), QStringLiteral("C"), QStringLiteral("Nakit"));
        t->hareket_ekle(m2, QStringLiteral("ALIŞ"), QVariant(), 0, QStringLiteral("2024-03-03"), QStringLiteral("10:00:00"),
                        QStringLiteral("A"), QStringLiteral("Çek"));
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00002"));
        auto sira = [&] {
            QString s;
            for (int i = 0; i < e->Data1->rowCount(); ++i)
                s += e->Data1->deger(i, QStringLiteral("belgeno")).toString();
            return s;
        };
        // Ways of payment in Turkish order: Çek, Nakit, Senet.
        const QStringList beklenen = {"BCA", "ABC", "CBA", "ABC", "ACB", "ABC"};
        // "CBA" is date order (1, 2, 3 March). "ACB" is payment order in Turkish, Çek, Nakit,
        // Senet.
        for (int i = 0; i < 6; ++i) {
            e->cm_siralama->setCurrentIndex(i);
            e->button_raporla->click();
            QCOMPARE(sira(), beklenen[i]);
        }
        // A zero balance carries the debit mark "(B)".
        QCOMPARE(e->lbl_alt_bakiye->text() + u' ' + e->lbl_alt_bakiyedurum->text(), QStringLiteral("0,00 TL (B)"));

        const QString once = e->lbl_alt_toplamborc->text();
        // sectionClicked is emitted directly, as a header click would. On Belge No it sorts
        // descending, A, B, C reversed.
        e->TDBGrid1->horizontalHeader()->sectionClicked(2); // Belge No
        QCOMPARE(e->sort_direction, QStringLiteral("DESC"));
        QCOMPARE(sira(), QStringLiteral("CBA"));
        // Clicking another column turns the direction back to ascending. Date order and reversed
        // document order agree on these rows, both giving CBA.
        e->TDBGrid1->horizontalHeader()->sectionClicked(0); // Tarih
        QCOMPARE(e->sort_direction, QStringLiteral("ASC"));
        QCOMPARE(sira(), QStringLiteral("CBA"));
        QCOMPARE(e->lbl_alt_toplamborc->text(), once);
        // A new run keeps the direction.
        e->button_raporla->click();
        QCOMPARE(e->sort_direction, QStringLiteral("ASC"));
        goruntu_kaydet(e, QStringLiteral("frm_musteriekstresi"));
    }

    // A query the database refuses: the message, the rest of the run skipped.
    void hatali_sorgu()
    {
        // 10.000 is 1,00 TL, the figure that must survive the failed second run.
        t->hareket_ekle(m1, QStringLiteral("SATIŞ"), 10000, QVariant());
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        e->button_raporla->click();
        QCOMPARE(e->lbl_alt_toplamborc->text(), QStringLiteral("1,00 TL"));
        // The table is renamed after the first run, so the second run's query fails on a missing
        // table.
        t->sql(QStringLiteral("alter table hareketler rename to hareketler_eski"));
        // Ticking a criterion changes the query and its criteria text, so the unchanged text
        // afterwards shows that the failing run replaced nothing.
        isaretle(e->Check2);
        e->button_raporla->click();
        QCOMPARE(t->mesajlar.size(), 1);
        QVERIFY2(t->mesajlar[0].metin.startsWith(QStringLiteral("Hatalı sorgulama : ")), qPrintable(t->mesajlar[0].metin));
        // The prefix is followed by the database's own reason, so the message is longer than the
        // prefix alone.
        QVERIFY(t->mesajlar[0].metin.size() > 20);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::uyari);
        QCOMPARE(e->lbl_alt_toplamborc->text(), QStringLiteral("1,00 TL"));
        QCOMPARE(e->txt_sorgu->text(), QStringLiteral("RAPOR KRİTERLERİ: Müşterinin tüm hesap hareketleri,"));
        QVERIFY(!e->panel_yazdir->isHidden());
        // The table is put back under its own name.
        t->sql(QStringLiteral("alter table hareketler_eski rename to hareketler"));
    }

    // Fractions of a kuruş: the carried-forward balance is rounded on its
    // own (half to even), and the current balance is the listed difference
    // plus that rounded figure, rounded again. Neither round(all debits -
    // all credits) nor an unrounded carried-forward balance gives these.
    void kesirli_bakiyeler_data()
    {
        // 50 here is half a kuruş, since 100 units make 0,01 TL.
        QTest::addColumn<qlonglong>("disarida"); // ten-thousandths outside the range, debit > 0, credit < 0
        QTest::addColumn<qlonglong>("iceride");  // the same inside the range
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("devreden");
        QTest::addColumn<QString>("mevcut");
        // The carried 50 rounds to even, 0. The current balance is then 50 + 0 = 50, which rounds
        // to 0,00. Rounding everything, 100, would give 0,01.
        QTest::newRow("iki yarım") << 50LL << 50LL << "0,01 TL" << "0,00 TL (B)" << "0,00 TL (B)";
        // The carried 149 rounds to 100 (0,01 TL). The current balance is 49 + 100 = 149, which
        // gives 0,01. Rounding the whole 198 would give 0,02.
        QTest::newRow("kesir taşınmaz") << 149LL << 49LL << "0,00 TL" << "0,01 TL (B)" << "0,01 TL (B)";
        // The carried credit of 250 rounds to even, 200 (0,02 (A)). Then 60 − 200 = −140 gives
        // 0,01 (A), where the whole −190 would give 0,02.
        QTest::newRow("alacaklı yarım") << -250LL << 60LL << "0,01 TL" << "0,02 TL (A)" << "0,01 TL (A)";
    }
    void kesirli_bakiyeler()
    {
        QFETCH(qlonglong, disarida);
        QFETCH(qlonglong, iceride);
        QFETCH(QString, borc);
        QFETCH(QString, devreden);
        QFETCH(QString, mevcut);
        // A positive amount is a sale (debit), a negative one a collection (credit) of its size.
        const auto ekle = [this](qlonglong tutar, const char* tarih) {
            if (tutar > 0)
                t->hareket_ekle(m1, QStringLiteral("SATIŞ"), tutar, QVariant(), QString::fromLatin1(tarih));
            else
                t->hareket_ekle(m1, QStringLiteral("TAHSİLAT"), QVariant(), -tutar, QString::fromLatin1(tarih));
        };
        ekle(disarida, "2024-02-10");
        ekle(iceride, "2024-03-10");
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        isaretle(e->Check1);
        e->DTPicker1->setDate(QDate(2024, 3, 1));
        e->DTPicker2->setDate(QDate(2024, 3, 31));
        e->button_raporla->click();
        QVERIFY(t->mesajlar.isEmpty());
        QCOMPARE(e->lbl_alt_toplamborc->text(), borc);
        QCOMPARE(e->lbl_devreden_bakiye->text() + u' ' + e->lbl_devreden_bakiye_durumu->text(), devreden);
        QCOMPARE(e->lbl_alt_bakiye->text() + u' ' + e->lbl_alt_bakiyedurum->text(), mevcut);
    }

    // Sums too large to add up (two sales of 922.337.203.685.477 TL), or
    // ones that add up but whose balance does not fit in 64 bits (a sale of
    // 500.000.000.000.000 TL against a collection of minus as much, values
    // no save writes): the failure is said in Turkish and no figure is
    // shown, neither a zero nor the previous customer's; a change of the
    // regional formats later writes none either.
    void toplam_tasmasi_data()
    {
        QTest::addColumn<bool>("arkada");
        QTest::addColumn<QVariantList>("tutarlar"); // borc, alacak of each movement
        QTest::addColumn<QString>("mesaj");
        // Each amount fits in 64 bits, but their sum passes the largest 64-bit value.
        const QVariantList iki = {QVariantList{9223372036854770000LL, QVariant()},
                                  QVariantList{9223372036854770000LL, QVariant()}};
        // Debit and credit sums each fit. The balance, debit minus credit, is 10^19, past the
        // 64-bit limit.
        const QVariantList bakiye = {QVariantList{5000000000000000000LL, QVariant()},
                                     QVariantList{QVariant(), -5000000000000000000LL}};
        const QString toplam = QStringLiteral("Hesap toplamları okunamadı: Tutarların toplamı hesaplanamayacak kadar büyük.");
        const QString hesap = QStringLiteral("Hesap toplamları okunamadı: Toplamlar, programın hesaplayabileceği en "
                                             "büyük tutarı aşıyor.");
        QTest::newRow("at once") << false << iki << toplam;
        QTest::newRow("in the background") << true << iki << toplam;
        QTest::newRow("balance past 64 bits, at once") << false << bakiye << hesap;
        QTest::newRow("balance past 64 bits, in the background") << true << bakiye << hesap;
    }
    void toplam_tasmasi()
    {
        QFETCH(bool, arkada);
        QFETCH(QVariantList, tutarlar);
        QFETCH(QString, mesaj);
        if (arkada)
            arka_okuma::sure_siniri_ayarla(-1);
        // A first customer with a 1,00 TL balance gives the labels a figure that must not linger
        // beside the second customer.
        t->hareket_ekle(m1, QStringLiteral("SATIŞ"), 10000, QVariant());
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        QVERIFY(raporla(e));
        QCOMPARE(e->lbl_alt_bakiye->text(), QStringLiteral("1,00 TL"));
        for (const QVariant& h : tutarlar)
            t->hareket_ekle(m2, QStringLiteral("SATIŞ"), h.toList().value(0), h.toList().value(1));
        e = musteri_sec(QStringLiteral("M00002"));
        QVERIFY(raporla(e));
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(t->mesajlar[0].metin.startsWith(mesaj), qPrintable(t->mesajlar[0].metin));
        const QList<QLabel*> etiketler = {e->lbl_alt_toplamborc, e->lbl_alt_toplamalacak, e->lbl_devreden_bakiye,
                                          e->lbl_alt_bakiye, e->lbl_devreden_bakiye_durumu, e->lbl_alt_bakiyedurum};
        for (QLabel* l : etiketler)
            QCOMPARE(l->text(), QString());
        // The rows are there, but a statement without its totals is not put out.
        QCOMPARE(e->Data1->rowCount(), int(tutarlar.size()));
        QVERIFY(e->panel_yazdir->isHidden());
        goruntu_kaydet(e, QStringLiteral("frm_musteriekstresi_toplamsiz"));
        // A change of regional formats re-renders the figures. With no sums read, it must still
        // leave the labels empty.
        Q_EMIT bolgesel_izleyici::ornek()->degisti();
        for (QLabel* l : etiketler)
            QCOMPARE(l->text(), QString());
    }

    // Another customer picked while the sums of the first are still on their
    // way: they never show beside the other customer.
    void baska_musteri_secilince()
    {
        t->hareket_ekle(m1, QStringLiteral("SATIŞ"), 10000, QVariant());
        t->hareket_ekle(m2, QStringLiteral("SATIŞ"), 20000, QVariant());
        // Forces the background read, so the first customer's sums are still pending when the
        // second customer is picked.
        arka_okuma::sure_siniri_ayarla(-1);
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        e->button_raporla->click();
        QVERIFY(!e->toplamlar_hazir());
        e = musteri_sec(QStringLiteral("M00002"));
        // Lets any result of the first read be delivered, which must not land in the second
        // customer's labels.
        QCoreApplication::processEvents();
        QVERIFY(!e->toplamlar_hazir());
        QCOMPARE(e->lbl_alt_toplamborc->text(), QString());
        // A new run for the second customer then gives that customer's own 2,00 TL.
        QVERIFY(raporla(e));
        QCOMPARE(e->lbl_alt_toplamborc->text(), QStringLiteral("2,00 TL"));
    }

    // The statement's page, byte for byte, through the "Ms Word" button; the
    // "Ms Excel" export writes the same bytes.
    void sayfa()
    {
        // A company name with characters that must be escaped in the page header.
        frm_panel_ust::ornek()->firma_adi_yaz(QStringLiteral("ŞEN & OĞUL <LTD>"));
        const qint64 h = t->hareket_ekle(m1, QStringLiteral("SATIŞ"), 12345000, QVariant(), QStringLiteral("2024-03-01"),
                                         QStringLiteral("10:00:00"), QStringLiteral("B<1>"));
        t->sql(QStringLiteral("update hareketler set teslimalan='ığ', teslimyeri='İş', aciklama=? where hareketno=?"),
               {QStringLiteral("a&b Ω"), h});
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        e->button_raporla->click();
        QVERIFY(!e->panel_yazdir->isHidden());

        QList<kayit_diyalogu_istegi> istekler;
        QString secilen;
        // Every save request is recorded; returning the current `secilen` as the chosen path
        // answers it. An empty path is taken as a cancel.
        kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi& i) {
            istekler << i;
            return secilen;
        });
        // The first request is answered with the empty path, so nothing is written and no message
        // comes.
        e->ZemkoXPButton4->click(); // cancelled
        QVERIFY(t->mesajlar.isEmpty());
        QCOMPARE(istekler[0].varsayilan_ad, QStringLiteral("Musteri_Ekstre_M00001_05_03_2024.doc"));
        secilen = t->klasor() + QStringLiteral("/ekstre.doc");
        e->ZemkoXPButton4->click();
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].metin, QStringLiteral("Müşteri Hesap Ekstresi '") + secilen +
                                           QStringLiteral("' dosyasına başarıyla aktarıldı."));
        const QByteArray word = dosya_oku(secilen);
        secilen = t->klasor() + QStringLiteral("/ekstre.xls");
        // The third recorded request, after the cancelled one and the Word one, is the Excel
        // export's.
        e->ZemkoXPButton6->click();
        QCOMPARE(istekler[2].varsayilan_ad, QStringLiteral("Musteri_Ekstre_M00001_05_03_2024.xls"));
        QCOMPARE(dosya_oku(secilen), word);

        // Header and data cell templates: %1 the width percent, %2 an optional alignment
        // attribute, %3 the escaped text.
        const QString th = QStringLiteral("<td width='%1%' bgcolor='#F3F3F3' height='15'%2><b><font face='Verdana' size='2'>%3</font></b></td>");
        const QString td = QStringLiteral("<td width='%1%' height='16'%2><font face='Verdana' size='2'>%3</font></td>");
        const QString sag = QStringLiteral(" align='right'");
        QString b = QStringLiteral(
            "<html><head><meta http-equiv='Content-Language' content='tr'><meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>"
            "<title>Müşteri Ekstre Dökümü</title></head><body> "
            "<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#111111' width='100%' id='AutoNumber1'>"
            "<tr><td width='100%' colspan='2'><b><font face='Verdana' size='3'>ŞEN &amp; OĞUL &lt;LTD&gt;</font></b></td></tr>"
            "<tr><td width='100%' colspan='2'>&nbsp;</td></tr>"
            "<tr><td width='50%'><b><font face='Verdana' size='2'>Hesap Ekstre Dökümü</font></b></td><td width='50%'>"
            "<p align='right'><b><font face='Verdana' size='2'>Rapor Tarihi : 05.03.2024</font></b></td></tr>"
            "<tr><td width='50%'>&nbsp;</td><td width='50%'>&nbsp;</td></tr></table>"
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#C0C0C0' width='38%' id='AutoNumber2' height='56'>"
            "<tr><td width='50%' bgcolor='#F3F3F3' height='17'><b><font face='Verdana' size='2'>Müşteri Kodu</font></b></td><td width='50%' height='17'><font face='Verdana' size='2'>M00001</font></td></tr>"
            "<tr><td width='50%' bgcolor='#F3F3F3' height='17'><b><font face='Verdana' size='2'>Firma Adı</font></b></td><td width='50%' height='17'><font face='Verdana' size='2'>ŞEN &amp; OĞUL &lt;LTD&gt;</font></td></tr>"
            "<tr><td width='50%' bgcolor='#F3F3F3' height='20'><b><font face='Verdana' size='2'>Adı, Soyadı</font></b></td><td width='50%' height='20'><font face='Verdana' size='2'>ALİ VELİ</font></td></tr>"
            "</table>"
            "<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#111111' width='100%' id='AutoNumber5'>"
            "<tr><td width='100%'>&nbsp;</td></tr></table>"
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#C0C0C0' width='160%' id='AutoNumber3' height='69'>"
            "<tr><td width='100%' colspan='10' height='16' bgcolor='#F3F3F3'><b><font face='Verdana' size='2'>RAPOR KRİTERLERİ: Müşterinin tüm hesap hareketleri,</font></b></td></tr>"
            "<tr>");
        b += th.arg("6", "", "Tarih") + th.arg("6", "", "Saat") + th.arg("8", "", "İşlem Tipi") + th.arg("8", "", "Ödeme Şekli") +
             th.arg("8", "", "Belge No") + th.arg("7", sag, "Borç") + th.arg("9", sag, "Alacak") + th.arg("10", "", "Teslim Alan") +
             th.arg("12", "", "Teslim Yeri") + th.arg("26", "", "Açıklama");
        b += QStringLiteral("</tr><tr>");
        // 12.345.000 ten-thousandths is 1.234,50. The empty credit shows as an empty cell, and &,
        // < and > are escaped.
        b += td.arg("6", "", "01.03.2024") + td.arg("6", "", "10:00:00") + td.arg("8", "", "SATIŞ") + td.arg("8", "", "Nakit") +
             td.arg("8", "", "B&lt;1&gt;") + td.arg("7", sag, "1.234,50") + td.arg("9", sag, "") + td.arg("10", "", "ığ") +
             td.arg("12", "", "İş") + td.arg("26", "", "a&amp;b Ω");
        b += QStringLiteral(
            "</tr></table><p>&nbsp;</p>"
            "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#C0C0C0' width='47%' id='AutoNumber4' align='left' height='38'><tr>"
            "<td width='25%' bgcolor='#F3F3F3' height='21' align='right'><b><font face='Verdana' size='2'>DEVREDEN BAKİYE</font></b></td>"
            "<td width='25%' bgcolor='#F3F3F3' height='21' align='right'><b><font face='Verdana' size='2'>TOPLAM BORÇ</font></b></td>"
            "<td width='25%' bgcolor='#F3F3F3' height='21' align='right'><b><font face='Verdana' size='2'>TOPLAM ALACAK</font></b></td>"
            "<td width='25%' bgcolor='#F3F3F3' height='21' align='right'><b><font face='Verdana' size='2'>MEVCUT BAKİYE</font></b></td>"
            "</tr><tr>"
            "<td width='25%' height='16' align='right'><font face='Verdana' size='2'>0,00 TL (B)</font></td>"
            "<td width='25%' height='16' align='right'><font face='Verdana' size='2'>1.234,50 TL</font></td>"
            "<td width='25%' height='16' align='right'><font face='Verdana' size='2'>0,00 TL</font></td>"
            "<td width='25%' height='16' align='right'><font face='Verdana' size='2'>1.234,50 TL (B)</font></td>"
            "</tr></table></body></html>");
        QByteArray beklenen = b.toUtf8();
        // The page declares windows-1254, so the expected text swaps each UTF-8 letter for the
        // byte the table gives. Ω has no such byte and is written as a character reference.
        const QList<std::pair<QByteArray, QByteArray>> cp = {
            {"ş", "\xFE"}, {"ğ", "\xF0"}, {"İ", "\xDD"}, {"ı", "\xFD"}, {"Ş", "\xDE"}, {"Ğ", "\xD0"}, {"Ü", "\xDC"},
            {"ü", "\xFC"}, {"Ö", "\xD6"}, {"ö", "\xF6"}, {"Ç", "\xC7"}, {"ç", "\xE7"}, {"Ω", "&#937;"}};
        for (const auto& [u, c] : cp)
            beklenen.replace(u, c);
        // The export is compared through ofis_niteliksiz and ends in a CRLF. The office attributes
        // are then counted in the raw bytes below.
        QCOMPARE(ofis_niteliksiz(word), beklenen + "\r\n");
        // For office programs: the company cell, the three customer values,
        // the criteria line, the seven text columns of the row and the two
        // balances with their side are text cells; the one written money
        // cell and the two money totals carry their value.
        QCOMPARE(word.count("sdnum='1033;0;@'"), 14);
        QCOMPARE(word.count("sdval="), 3);
        QVERIFY(word.contains("<td width='7%' height='16' align='right' sdval='1234.5' sdnum='1033;0;#,##0.00'>"));
        QVERIFY(word.contains("<td width='25%' height='16' align='right' sdval='1234.5' sdnum='1033;0;#,##0.00 \"TL\"'>"));
    }

    // The printed report: the nine formulas (values with apostrophes) and
    // the template rendered to a PDF.
    void yazdir()
    {
        // Formula values are quoted with apostrophes, and an apostrophe inside a value stays as it
        // is, as the expected list shows.
        frm_panel_ust::ornek()->firma_adi_yaz(QStringLiteral("KAYA'NIN TİCARET"));
        t->hareket_ekle(m3, QStringLiteral("SATIŞ"), 12345000, QVariant(), QStringLiteral("2024-03-01"),
                        QStringLiteral("10:00:00"), QStringLiteral("BLG-7"));
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M10003"));
        e->button_raporla->click();
        const QString pdf = t->klasor() + QStringLiteral("/ekstre.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        e->ZemkoXPButton8->click();
        QVERIFY(t->mesajlar.isEmpty());
        // The template is looked up under the test folder's Reports.
        QCOMPARE(e->CrystalReport1->sablon(), t->klasor() + QStringLiteral("/Reports/med.ksr"));
        QCOMPARE(e->CrystalReport1->pencere_basligi(), QStringLiteral("Müşteri Hesap Ekstresi Yazdır"));
        // A PDF is proposed under the export's name: the customer's code and the date.
        QCOMPARE(e->CrystalReport1->belge_adi(), QStringLiteral("Musteri_Ekstre_M10003_05_03_2024"));
        const QStringList beklenen = {
            "f_firmainfo='KAYA'NIN TİCARET'", "f_musterikodu='M10003'", "f_firmaadi='O'NEIL'", "f_adisoyadi='ALİCAN'",
            "f_sorgumetni='RAPOR KRİTERLERİ: Müşterinin tüm hesap hareketleri,'", "f_toplamborc='1.234,50 TL'",
            "f_toplamalacak='0,00 TL'", "f_bakiye='1.234,50 TL (B)'", "f_devredenbakiye='0,00 TL (B)'"};
        for (int i = 0; i < beklenen.size(); ++i)
            QCOMPARE(e->CrystalReport1->formul(i), beklenen[i]);
        // The PDF target set above makes the print write this file rather than go to a printer.
        QVERIFY(QFile::exists(pdf));
        // Without pdftotext the text says so, and the checks fail with it.
        const QString metin = pdf_metni(pdf, {});
        for (const char* s : {"KAYA'NIN TİCARET", "O'NEIL", "BLG-7", "1.234,50", "Sayfa 1 / 1"})
            QVERIFY2(metin.contains(QString::fromUtf8(s)), qPrintable(QString::fromUtf8(s) + QStringLiteral(" | ") + metin.left(200)));

        // A missing template: the printer message, the window usable.
        QFile::remove(t->klasor() + QStringLiteral("/Reports/med.ksr"));
        // Without the template, printing reports the printer message as a critical error, and no
        // exception ends the test.
        e->ZemkoXPButton8->click();
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(t->mesajlar[0].metin.startsWith(QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı.")));
    }

    // 100,000 movements of one customer. Without criteria the rows stream in
    // their order from the customer's index and the grid holds only its first
    // window; with a date range the range is sought in an index, not
    // filtered out of all the customer's rows; the sums come from indexes
    // too. (How fast, is the benchmark's business.)
    void buyuk_hesap()
    {
        {
            vt_islemi islem;
            QSqlQuery q(vt());
            q.prepare(QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, "
                                     "borc, alacak) values (?, ?, '10:00:00', '', ?, '', 'SATIŞ', ?, ?)"));
            for (int i = 0; i < 100000; ++i) {
                // Every tenth movement goes to M00002, leaving 90.000 for ALİ VELİ.
                q.addBindValue(i % 10 == 0 ? m2 : m1);
                // Fifty movements a day from 1 January 2020, so the 100.000 cover 2.000 days and
                // 2021 is fully inside.
                q.addBindValue(QDate(2020, 1, 1).addDays(i / 50).toString(Qt::ISODate));
                q.addBindValue(QString::number(i));
                q.addBindValue(qint64(10000));
                // Every third movement also has a 0,50 TL credit. Of M00001's rows that is 33.334
                // − 3.334 = 30.000, so its balance is 90.000 − 15.000 = 75.000,00 TL (B).
                q.addBindValue(i % 3 == 0 ? QVariant(qint64(5000)) : QVariant());
                QVERIFY(q.exec());
            }
            islem.tamamla();
        }
        frm_musteriekstresi* e = musteri_sec(QStringLiteral("M00001"));
        e->show();
        // What is wrong with the plans of `sorgular`, empty when nothing is:
        // every read of the movements seeks them through an index by
        // one of `kosullar` (or is the whole account's sum through the
        // balance index), at least `en_az` of them; with `siralamasiz`,
        // nothing is sorted apart.
        const auto plan_hatasi = [](const QStringList& sorgular, const QStringList& kosullar, int en_az,
                                    bool siralamasiz) {
            // The one read allowed to cover the whole account: the sum over the balance index by
            // customer alone.
            const QString hesap_toplami = QStringLiteral("USING COVERING INDEX ix_hareketler_bakiye (musterino=?)");
            int okumalar = 0;
            for (const QString& s : sorgular) {
                for (const QString& adim : sorgu_plani(s)) {
                    // A temporary B-tree in the plan is a separate sort, which fails the check as
                    // soon as it is seen.
                    if (siralamasiz && adim.contains(QLatin1String("TEMP B-TREE")))
                        return s + u'\n' + adim;
                    if (!adim.contains(QLatin1String("hareketler")))
                        continue;
                    ++okumalar;
                    if (adim.endsWith(hesap_toplami))
                        continue;
                    // Any other read of the movements must be an index search ending in one of the
                    // accepted conditions; a scan or another condition fails.
                    if (!adim.startsWith(QLatin1String("SEARCH hareketler USING "))
                        || std::none_of(kosullar.cbegin(), kosullar.cend(), [&](const QString& k) { return adim.endsWith(k); }))
                        return s + u'\n' + adim;
                }
            }
            // Fewer reads than expected means the queries were not all caught, and they are
            // returned whole for the failure text.
            return okumalar >= en_az ? QString() : sorgular.join(u'\n');
        };
        // The listing, the selected sums and the whole account's sums.
        const QStringList tumu = calisan_sorgular([&] { e->button_raporla->click(); });
        // At least three reads: the listing, the selected sums and the whole account's sums, each
        // by customer.
        const QString h1 = plan_hatasi(tumu, {QStringLiteral("(musterino=?)")}, 3, true);
        QVERIFY2(h1.isEmpty(), qPrintable(h1));
        // The grid keeps a window of rows, not all 90.000 of the customer.
        QVERIFY(e->Data1->rowCount() < 100000);
        QVERIFY(t->mesajlar.isEmpty());

        isaretle(e->Check1);
        e->DTPicker1->setDate(QDate(2021, 1, 1));
        e->DTPicker2->setDate(QDate(2021, 12, 31));
        // The selected sums seek the date range; the listing reads the
        // numbers of the range's first and last movements (a few seeks a
        // day) and then the rows between them in their order, nothing
        // sorted apart.
        QStringList aralikli;
        // Only the queries bound to the range are checked. The whole account's sum, which has no
        // date, was checked in the first run.
        for (const QString& s : calisan_sorgular([&] { e->button_raporla->click(); }))
            if (s.contains(QLatin1String("tarih>=")) || s.contains(QLatin1String("tarih >=")))
                aralikli << s;
        const QString h2 =
            plan_hatasi(aralikli,
                        {QStringLiteral("(musterino=? AND tarih>? AND tarih<?)"), QStringLiteral("(musterino=? AND tarih=?)"),
                         QStringLiteral("(musterino=? AND rowid>? AND rowid<?)")},
                        3, true);
        QVERIFY2(h2.isEmpty(), qPrintable(h2));
        // The expected balance comes from the raw sums passed through the same balance function.
        const para b = para::veritabanindan(t->deger(QStringLiteral("select sum(borc) from hareketler where musterino=?"), {m1}));
        const para a = para::veritabanindan(t->deger(QStringLiteral("select sum(alacak) from hareketler where musterino=?"), {m1}));
        QCOMPARE(e->lbl_alt_bakiye->text() + u' ' + e->lbl_alt_bakiyedurum->text(),
                 bakiye_hesapla(b, a).mutlak().bicimle_tl() + u' ' + bakiye_hesapla(b, a).durum());
    }
};

QTEST_MAIN(test_ekstre)
#include "test_ekstre.moc"
