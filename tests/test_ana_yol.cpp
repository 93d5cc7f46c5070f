// The main road through the real windows, as a user walks it: a customer is
// added on the panel, a collection is saved and its receipt printed, then the
// statement and the creditor list show it.
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "movements/frm_islem.h"
#include "movements/frm_makbuz_onizleme.h"
#include "movements/frm_yazdir_makbuz.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "shell/acicilar.h"
#include "common/ui/kutular.h"
#include "support/test_ortami.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

// One slot walks the whole path on one test_ortami, so each step sees what the step before it
// saved.
class test_ana_yol : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tahsilattan_rapora()
    {
        test_ortami o;
        o.sql("insert into firmabilgileri (firmaadi, adres, il, ilce) values ('ÖRNEK GIDA', 'ÇARŞI CAD. 5', "
              "'İZMİR', 'KONAK')");

        // The panel from the menu; a new customer on the card.
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* panel = frm_prgpanel::ornek();
        QVERIFY(panel->cerceve()->isVisible());
        panel->kart->button_yeni->click();
        // On an empty database, a new card proposes the first code, M00001.
        QCOMPARE(panel->kart->txt_bilgi[0]->text(), QStringLiteral("M00001"));
        QTest::keyClicks(panel->kart->txt_bilgi[2], QStringLiteral("ali veli"));
        // Typed text is upper-cased by Turkish rules: i becomes İ, so "ali veli" reads "ALİ VELİ".
        QCOMPARE(panel->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ VELİ"));
        panel->kart->txt_bilgi[1]->setText(QStringLiteral("yılmaz ticaret"));
        panel->kart->txt_bilgi[3]->setText(QStringLiteral("0312 555 12 12"));
        panel->kart->button_kaydet->click();
        QCOMPARE(o.deger("select count(*) from musterikart").toInt(), 1);
        // After the first save, son_musterino holds 1.
        QCOMPARE(o.deger("select musterino from son_musterino").toInt(), 1);
        QVERIFY(panel->musterino() >= 1);
        QVERIFY(panel->kart->button_islem_tahsilat->isEnabled());

        // A collection of 1.250,00.
        panel->kart->button_islem_tahsilat->click();
        frm_islem* w = frm_islem::frm_tahsilat();
        // The panel stays disabled while the entry window is open; it is enabled again once that
        // window closes.
        QVERIFY(!panel->isEnabled());
        QCOMPARE(w->lbl_adisoyadi->text(), QStringLiteral("ALİ VELİ"));
        // The amount uses the Turkish format: a dot for thousands and a comma for decimals.
        w->txt_toplamtutar->setText(QStringLiteral("1.250,00"));
        w->txt_belgeno->setText(QStringLiteral("B-1"));
        // The first click saves and relabels the button "TAMAM"; a second click, further down,
        // closes the window.
        w->ZemkoXPButton1->click();
        QCOMPARE(gorunen_metin(w->ZemkoXPButton1->text()), QStringLiteral("TAMAM"));
        QVERIFY(w->button_yazdir->isVisible());
        // Amounts are stored in ten-thousandths: 1.250,00 × 10000 = 12500000.
        QCOMPARE(o.deger("select alacak from hareketler").toLongLong(), 12500000LL);
        QCOMPARE(panel->hareketler->lbl_alt_bakiye->text(), QStringLiteral("1.250,00"));
        // A collection is written as alacak, so the balance shows on the alacak side, marked
        // "(A)".
        QCOMPARE(panel->hareketler->lbl_alt_bakiyedurum->text(), QStringLiteral("(A)"));
        QCOMPARE(panel->hareketler->Data2->rowCount(), 1);

        // Its receipt, two copies on one page.
        const QString pdf = o.klasor() + QStringLiteral("/makbuz.pdf");
        // The receipt goes to a PDF in the test folder; the target is cleared again right after
        // printing.
        makbuz_pdf_hedefi_ayarla(pdf);
        w->button_yazdir->click();
        frm_makbuz_onizleme* onizleme = frm_makbuz_onizleme::frm_tahsilat_onizleme();
        onizleme->ZemkoXPButton1->click();
        makbuz_pdf_hedefi_ayarla({});
        QVERIFY(QFile(pdf).size() > 0);
        // Printing unloads the preview, while the entry window stays loaded.
        QVERIFY(!frm_makbuz_onizleme::yuklu(islem_turu::tahsilat));
        QVERIFY(frm_islem::yuklu(islem_turu::tahsilat));
        w->ZemkoXPButton1->click(); // "TAMAM" closes the entry window
        QVERIFY(!frm_islem::yuklu(islem_turu::tahsilat));
        QVERIFY(panel->isEnabled());

        // The statement through the customer finder.
        pencere_ac(QStringLiteral("frm_musteriekstresi"));
        frm_musteriekstresi* ekstre = frm_musteriekstresi::ornek();
        ekstre->button_islem_filtre->click();
        frm_musteribul* bul = frm_musteribul::ornek();
        QTest::keyClicks(bul->txt_aranan, QStringLiteral("ali"));
        // Return takes the single match and closes the finder, which enables the statement with
        // the customer's code filled in.
        QTest::keyClick(bul->txt_aranan, Qt::Key_Return);
        QVERIFY(!frm_musteribul::yuklu());
        QVERIFY(ekstre->isEnabled());
        QCOMPARE(ekstre->txt_musterikodu->text(), QStringLiteral("M00001"));
        QVERIFY(ekstre->button_raporla->isEnabled());
        ekstre->button_raporla->click();
        // The report labels carry " TL", unlike the panel's balance label.
        QCOMPARE(ekstre->lbl_alt_toplamalacak->text(), QStringLiteral("1.250,00 TL"));
        QCOMPARE(ekstre->lbl_alt_bakiye->text(), QStringLiteral("1.250,00 TL"));
        QCOMPARE(ekstre->lbl_alt_bakiyedurum->text(), QStringLiteral("(A)"));

        // The creditor list.
        pencere_ac(QStringLiteral("frm_alacaklilar"));
        frm_hesap_durum* alacaklilar = frm_alacaklilar();
        alacaklilar->button_raporla->click();
        // The list fills on a timer, so the test waits until the timer has stopped and the one
        // creditor customer is shown.
        QVERIFY(bekle([&] { return !alacaklilar->Timer1->isActive() && alacaklilar->TDBGrid1->model()->rowCount() == 1; }));
        QCOMPARE(alacaklilar->lbl_alt_toplamalacak->text(), QStringLiteral("1.250,00 TL"));
        // No message box appeared anywhere along the path.
        QVERIFY(o.mesajlar.isEmpty());
    }
};

// With widgets in use, QTEST_MAIN builds a QApplication, so test_ortami gets its MDI area.
QTEST_MAIN(test_ana_yol)
#include "test_ana_yol.moc"
