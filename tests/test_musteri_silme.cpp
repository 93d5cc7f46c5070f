// Deleting a customer or resetting its account: all or nothing, and the
// confirmation window driven through the customer panel.
#include "customers/core/musteri_silme.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "movements/frm_islem.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "common/ui/izgara.h"
#include "common/ui/tema.h"
#include "support/test_ortami.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Registers the mode enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// store it in data rows and read it back.
Q_DECLARE_METATYPE(silme_modu)

class test_musteri_silme : public QObject {
    Q_OBJECT
    std::unique_ptr<test_ortami> ortam;
    // Customer numbers that init gives out: a has three sales movements and b has one purchase, so
    // every test can check that b is left alone.
    qint64 a = 0, b = 0;

    // Counts the stored movement rows of one customer, so a test can tell whether a delete or
    // reset removed anything.
    qlonglong hareket_sayisi(qint64 m)
    {
        return ortam->deger(QStringLiteral("select count(*) from hareketler where musterino=?"), {m}).toLongLong();
    }
    // True only when exactly one card row carries this number; after a reset the card must still
    // be there, and after a delete it must be gone.
    bool musteri_var(qint64 m)
    {
        return ortam->deger(QStringLiteral("select count(*) from musterikart where musterino=?"), {m}).toLongLong() == 1;
    }

    // The panel with customer A (the list's first) on the card.
    frm_prgpanel* panel_ac()
    {
        frm_prgpanel* p = frm_prgpanel::ornek();
        goster(p);
        satira_git(p->liste->TDBGrid1, 0);
        // musteri_sec loads the selected row into the card and the movement half, so
        // p->musterino() is a and the balance label shows A's total.
        p->musteri_sec();
        return p;
    }
    frm_musterisil* ac(QPushButton* dugme)
    {
        dugme->click();
        // The click may decline to open the window (zero balance, empty list); a null result is
        // how acma_kosullari, bos_listede_sil and sifirla_bolgesel_bicim_degisince see that.
        return frm_musterisil::yuklu() ? frm_musterisil::ornek() : nullptr;
    }
    // Types the code, confirms with Enter and lets the 1.5 s wait pass on
    // the test's clock: nothing is deleted a millisecond before its end, the
    // window goes at its end.
    void onayla_ve_bekle(frm_musterisil* w, qint64 musterino)
    {
        // Types exactly the text shown on the code label, so the confirmation always matches.
        QTest::keyClicks(w->txt_guvenlikkodu, w->lbl_guvenlikkodu->text());
        QTest::keyClick(w->txt_guvenlikkodu, Qt::Key_Return);
        // After a correct code the waiting panel shows, the timer runs and ZemkoXPButton3 is
        // disabled, so during the wait only ZemkoXPButton2 can cancel (see vazgec).
        QVERIFY(w->panel_sil->isVisible());
        QVERIFY(w->Timer1->isActive());
        QVERIFY(!w->ZemkoXPButton3->isEnabled());
        // The count taken here is the baseline that 1499 ms later must still hold.
        const qlonglong hareketler = hareket_sayisi(musterino);
        saat_ilerlet(1499);
        QVERIFY(frm_musterisil::yuklu());
        QCOMPARE(hareket_sayisi(musterino), hareketler);
        // The last millisecond completes the 1500 ms wait; the delete runs and the window unloads
        // on that tick.
        saat_ilerlet(1);
        QVERIFY(!frm_musterisil::yuklu());
    }

private Q_SLOTS:
    // The theme is applied once for the whole run, before any window is built.
    void initTestCase() { tema_uygula(*qApp); }
    void init()
    {
        // A new environment for every test, so each starts from the same two customers and their
        // movements.
        ortam = std::make_unique<test_ortami>();
        // The clock is fixed, so dates stored with the movements do not depend on when the test
        // runs.
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        a = ortam->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET"), QStringLiteral("A LTD"));
        b = ortam->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BERK"), QStringLiteral("B LTD"));
        // Each sale is a debit of 1000000 raw, which is 100,00 at four decimals (10000 raw per
        // unit), so A's balance is 3 × 100,00 = 300,00, the figure the panel tests expect.
        for (int i = 0; i < 3; ++i)
            ortam->hareket_ekle(a, QStringLiteral("SATIŞ"), 1000000, QVariant());
        // B's single purchase is a credit of 500000 raw (50,00); this is the row that must survive
        // every operation on A.
        ortam->hareket_ekle(b, QStringLiteral("ALIŞ"), QVariant(), 500000);
    }
    // Dropping the environment after each test discards its database and state before the next
    // init.
    void cleanup() { ortam.reset(); }

    void silme_data()
    {
        QTest::addColumn<silme_modu>("mod");
        QTest::addColumn<bool>("musteri_kalir");
        // sil removes the card together with the movements; sifirla keeps the card and removes
        // only the movements.
        QTest::newRow("sil") << silme_modu::sil << false;
        QTest::newRow("sıfırla") << silme_modu::sifirla << true;
    }
    void silme()
    {
        QFETCH(silme_modu, mod);
        QFETCH(bool, musteri_kalir);
        // The return value is the number of movements removed: A's three.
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
        // The trigger aborts every card delete, so in sil mode the failure comes at the card step
        // and any movement delete already done must be undone with it.
        QTest::newRow("müşteri silinemez") << silme_modu::sil
                                           << "create trigger t before delete on musterikart "
                                              "begin select raise(abort, 'kilitli kayıt'); end";
        // This trigger aborts only on the movement numbered 2, so a reset fails in the middle of
        // the movement deletes rather than at the start.
        QTest::newRow("ikinci hareket silinemez")
            << silme_modu::sifirla
            << "create trigger t before delete on hareketler when old.hareketno = 2 "
               "begin select raise(abort, 'kilitli kayıt'); end";
    }
    void yarida_hata()
    {
        QFETCH(silme_modu, mod);
        QFETCH(QString, tetik);
        // The trigger is installed on the same database the delete uses, so its abort reaches
        // musteri_hesabini_sil.
        ortam->sql(tetik);
        try {
            musteri_hesabini_sil(a, mod);
            // Reached only when no exception came out, which would mean the failure was swallowed.
            QFAIL("hata bildirilmedi");
        } catch (const veritabani_hatasi& h) {
            // The error's description carries the trigger's raise message, so the user sees the
            // engine's reason.
            QVERIFY2(h.aciklama().contains(QStringLiteral("kilitli kayıt")), qPrintable(h.aciklama()));
        }
        QCOMPARE(hareket_sayisi(a), 3);
        QVERIFY(musteri_var(a));
        // No transaction is left open: the next write works.
        ortam->sql(QStringLiteral("drop trigger t"));
        // With the trigger dropped, the same call on the same customer deletes all three
        // movements.
        QCOMPARE(musteri_hesabini_sil(a, mod), 3);
    }

    // Through the panel: delete and reset after the code and the pause.
    void pencereden_data()
    {
        QTest::addColumn<bool>("sifirla");
        QTest::addColumn<bool>("tek_musteri");
        QTest::newRow("sil") << false << false;
        // Here B is deleted first, so deleting A empties the list and the panel has no customer
        // left to move to.
        QTest::newRow("son müşteriyi sil") << false << true;
        QTest::newRow("sıfırla") << true << false;
    }
    void pencereden()
    {
        QFETCH(bool, sifirla);
        QFETCH(bool, tek_musteri);
        if (tek_musteri)
            musteri_hesabini_sil(b, silme_modu::sil);
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->musterino(), a);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("300,00"));
        // ZemkoXPButton1 on the card opens the window in reset mode and button_sil opens it in
        // delete mode; the same window only changes its texts.
        frm_musterisil* w = ac(sifirla ? p->kart->ZemkoXPButton1 : p->kart->button_sil);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The panel stays disabled while the window is open and must be enabled again once it
        // closes.
        QVERIFY(!p->isEnabled());
        QCOMPARE(w->lbl_musterino->text(), QString::number(a));
        QCOMPARE(w->lbl_musterikodu->text(), QStringLiteral("M00001"));
        QCOMPARE(w->lbl_firmaadi->text(), QStringLiteral("A LTD"));
        QCOMPARE(w->lbl_adisoyadi->text(), QStringLiteral("AHMET"));
        QCOMPARE(w->lbl_mode->text(), sifirla ? QStringLiteral("Sıfırla") : QStringLiteral("Sil"));
        QCOMPARE(w->lbl_caption->text(), sifirla ? frm_musterisil::sifirla_basligi : frm_musterisil::sil_basligi);
        QCOMPARE(w->lbl_info->text(), sifirla ? frm_musterisil::sifirla_bilgisi : frm_musterisil::sil_bilgisi);
        // The security code shown is one to five digits with nothing else around it.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,5}$")).match(w->lbl_guvenlikkodu->text()).hasMatch());
        QVERIFY(w->txt_guvenlikkodu->text().isEmpty());
        QVERIFY(!w->panel_sil->isVisible());
        goruntu_kaydet(w, sifirla ? QStringLiteral("frm_musterisil_sifirla") : QStringLiteral("frm_musterisil"));
        if (!sifirla && !tek_musteri)
            goruntu_kaydet(ortam->mdi(), QStringLiteral("frm_musterisil_panelde"));

        onayla_ve_bekle(w, a);
        // A delete or reset that succeeds shows no message at all.
        QVERIFY(ortam->mesajlar.isEmpty());
        QVERIFY(p->isEnabled());
        QCOMPARE(hareket_sayisi(a), 0);
        QCOMPARE(musteri_var(a), sifirla);
        // After a reset the card stays on A with an empty movement grid and a zero balance.
        if (sifirla) {
            QCOMPARE(p->musterino(), a);
            QCOMPARE(p->kart->txt_bilgi[0]->text(), QStringLiteral("M00001"));
            QCOMPARE(p->hareketler->Data2->rowCount(), 0);
            QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("0,00"));
        } else if (tek_musteri) {
            QCOMPARE(p->liste->Data1->rowCount(), 0);
            QCOMPARE(p->musterino(), 0);
            QVERIFY(p->kart->txt_bilgi[0]->text().isEmpty());
            QVERIFY(p->kart->lbl_ust_musteri_info->text().isEmpty());
            // Nothing of the deleted customer stays in the movement half.
            QCOMPARE(p->hareketler->Data2->rowCount(), 0);
            QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("0,00"));
            QVERIFY(!p->hareketler->button_islem_filtre->isEnabled());
        } else {
            // Otherwise the list holds B alone and the card moves to it.
            QCOMPARE(p->liste->Data1->rowCount(), 1);
            QCOMPARE(p->musterino(), b);
            QCOMPARE(p->kart->txt_bilgi[0]->text(), QStringLiteral("M00002"));
        }
        // B exists in every row except the one that deleted it before the panel opened.
        QVERIFY(musteri_var(b) != tek_musteri);
    }

    void yanlis_kod_data()
    {
        QTest::addColumn<int>("tur");
        QTest::newRow("başta boşluk") << 0;
        QTest::newRow("sonda boşluk") << 1;
        QTest::newRow("son rakam eksik") << 2;
        QTest::newRow("boş") << 3;
    }
    void yanlis_kod()
    {
        QFETCH(int, tur);
        frm_prgpanel* p = panel_ac();
        frm_musterisil* w = ac(p->kart->button_sil);
        const QString kod = w->lbl_guvenlikkodu->text();
        // Index tur picks leading space, trailing space, last digit dropped or empty, matching the
        // data rows 0 to 3; for a one-digit code such as "7", chopped(1) also gives the empty
        // string.
        const QString yazilan = QStringList{u' ' + kod, kod + u' ', kod.chopped(1), QString()}[tur];
        // setText sends no key events, so only the ZemkoXPButton1 click triggers the check.
        w->txt_guvenlikkodu->setText(yazilan);
        w->ZemkoXPButton1->click();
        // A wrong code gives one warning and leaves the window open with the typed text: no wait
        // starts, nothing is deleted and the panel stays disabled.
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->son_mesaj(), QStringLiteral("Güvenlik Kodunu yanlış girdiniz."));
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::uyari);
        QCOMPARE(w->txt_guvenlikkodu->text(), yazilan);
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->panel_sil->isVisible());
        QVERIFY(frm_musterisil::yuklu());
        QVERIFY(!p->isEnabled());

        // A double click copies the code; Enter confirms it.
        QTest::mouseDClick(w->lbl_guvenlikkodu, Qt::LeftButton);
        QCOMPARE(w->txt_guvenlikkodu->text(), kod);
        // Key_Enter (the keypad key) confirms as well as the Key_Return used in onayla_ve_bekle.
        QTest::keyClick(w->txt_guvenlikkodu, Qt::Key_Enter);
        QVERIFY(w->Timer1->isActive());
        // The whole 1500 ms wait in one step: the window unloads and the card row of A is gone.
        saat_ilerlet(1500);
        QVERIFY(!frm_musterisil::yuklu());
        QVERIFY(!musteri_var(a));
    }

    // Cancelling in either state deletes nothing and enables the panel.
    void vazgec_data()
    {
        QTest::addColumn<bool>("bekliyor");
        QTest::addColumn<bool>("kapatma_dugmesi");
        QTest::newRow("kod sorulurken Vazgeç") << false << false;
        QTest::newRow("kod sorulurken kapat") << false << true;
        QTest::newRow("beklerken Vazgeç") << true << false;
    }
    void vazgec()
    {
        QFETCH(bool, bekliyor);
        QFETCH(bool, kapatma_dugmesi);
        frm_prgpanel* p = panel_ac();
        frm_musterisil* w = ac(p->kart->button_sil);
        if (bekliyor) {
            // Entering the right code and clicking ZemkoXPButton1 starts the wait, the state in
            // which only ZemkoXPButton2 is enabled.
            w->txt_guvenlikkodu->setText(w->lbl_guvenlikkodu->text());
            w->ZemkoXPButton1->click();
            QVERIFY(w->Timer1->isActive());
            QVERIFY(w->ZemkoXPButton2->isEnabled());
            goruntu_kaydet(w, QStringLiteral("frm_musterisil_bekle"));
            // A third of the 1500 ms wait has passed when the cancel comes.
            saat_ilerlet(500);
        }
        (kapatma_dugmesi ? static_cast<QAbstractButton*>(w->ZemkoXPButton3) : w->ZemkoXPButton2)->click();
        QVERIFY(!frm_musterisil::yuklu());
        QVERIFY(p->isEnabled());
        // 1800 ms is well past the 1000 ms left of the wait, so a timer still running after the
        // cancel would have deleted by now.
        saat_ilerlet(1800);
        QCOMPARE(hareket_sayisi(a), 3);
        QVERIFY(musteri_var(a));
        QVERIFY(ortam->mesajlar.isEmpty());
    }

    void acma_kosullari_data()
    {
        QTest::addColumn<QVariant>("borc");
        QTest::addColumn<QVariant>("alacak");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("bakiye sıfır, hareket yok") << QVariant() << QVariant() << false;
        // A debit and a credit of 10000 raw each (1,00) make a zero balance even though a movement
        // exists, so the reset still does not open.
        QTest::newRow("bakiye sıfır, hareket var") << QVariant(10000) << QVariant(10000) << false;
        // 5000 raw is 0,50: any non-zero balance, debit or credit, opens the reset.
        QTest::newRow("yarım lira borç") << QVariant(5000) << QVariant() << true;
        QTest::newRow("alacaklı") << QVariant() << QVariant(5000) << true;
    }
    void acma_kosullari()
    {
        QFETCH(QVariant, borc);
        QFETCH(QVariant, alacak);
        QFETCH(bool, acilir);
        // A's three movements go first, so the balance comes only from the movement added next, or
        // is zero when both amounts are null.
        musteri_hesabini_sil(a, silme_modu::sifirla);
        if (!borc.isNull() || !alacak.isNull())
            ortam->hareket_ekle(a, QStringLiteral("SATIŞ"), borc, alacak);
        frm_prgpanel* p = panel_ac();
        // The reset window opens exactly when the balance is not zero, and the panel is disabled
        // exactly when it opens.
        QCOMPARE(ac(p->kart->ZemkoXPButton1) != nullptr, acilir);
        QCOMPARE(p->isEnabled(), !acilir);
        if (acilir) {
            QCOMPARE(frm_musterisil::ornek()->lbl_mode->text(), QStringLiteral("Sıfırla"));
            const QString ilk = frm_musterisil::ornek()->lbl_guvenlikkodu->text();
            // ZemkoXPButton2 cancels and unloads the window, so the next click builds it afresh.
            frm_musterisil::ornek()->ZemkoXPButton2->click();
            // The next opening starts afresh: delete texts, a new code.
            frm_musterisil* w = ac(p->kart->button_sil);
            QVERIFY(w);
            QCOMPARE(w->lbl_mode->text(), QStringLiteral("Sil"));
            QCOMPARE(w->lbl_caption->text(), frm_musterisil::sil_basligi);
            QCOMPARE(w->lbl_info->text(), frm_musterisil::sil_bilgisi);
            QVERIFY(w->lbl_guvenlikkodu->text() != ilk); // a repeat is one chance in about 98,000
            // The delete window is closed directly so the checks below see no window loaded.
            w->kapat();
        }
        QVERIFY(!frm_musterisil::yuklu());
        QVERIFY(p->isEnabled());
    }

    // A search that finds nobody keeps the customer on the card. A reset of
    // it, or a movement deleted from its entry window, must leave the panel
    // showing what is stored, so that saving a movement opened from the grid
    // can't bring a deleted one back.
    void bulunamayan_aramada_data()
    {
        QTest::addColumn<bool>("sifirla"); // else: the newest movement deleted in its entry window
        QTest::addColumn<int>("kalan");
        QTest::addColumn<QString>("bakiye");
        QTest::newRow("hesabı sıfırla") << true << 0 << "0,00";
        QTest::newRow("hareketi sil") << false << 2 << "200,00";
    }
    void bulunamayan_aramada()
    {
        QFETCH(bool, sifirla);
        QFETCH(int, kalan);
        QFETCH(QString, bakiye);
        frm_prgpanel* p = panel_ac();
        // "XYZ" matches no customer, so the list is empty while the card keeps A and its three
        // movements.
        p->liste->txt_aranan->setText(QStringLiteral("XYZ"));
        QCOMPARE(p->liste->Data1->rowCount(), 0);
        QCOMPARE(p->musterino(), a);
        QCOMPARE(p->hareketler->Data2->rowCount(), 3);
        if (sifirla) {
            onayla_ve_bekle(ac(p->kart->ZemkoXPButton1), a);
        } else {
            // Double-clicking the grid's first row opens that movement in the sales entry window.
            Q_EMIT p->hareketler->TDBGrid2->doubleClicked(p->hareketler->Data2->index(0, 0));
            QVERIFY(frm_islem::yuklu(islem_turu::satis));
            // The queued Yes answers the question button_sil asks before deleting the movement.
            ortam->yanitlar.push_back(QMessageBox::Yes);
            frm_islem::ornek(islem_turu::satis)->button_sil->click();
            QVERIFY(!frm_islem::yuklu(islem_turu::satis));
        }
        QVERIFY(p->isEnabled());
        QCOMPARE(hareket_sayisi(a), kalan);

        // Whatever the grid still offers is opened and saved as it stands.
        if (p->hareketler->Data2->rowCount() > 0) {
            Q_EMIT p->hareketler->TDBGrid2->doubleClicked(p->hareketler->Data2->index(0, 0));
            QVERIFY(frm_islem::yuklu(islem_turu::satis));
            // ZemkoXPButton1 saves the movement as it was opened; if the grid still showed a
            // removed row, this save would write it back and the count below would grow.
            frm_islem::ornek(islem_turu::satis)->ZemkoXPButton1->click();
            QVERIFY(!frm_islem::yuklu(islem_turu::satis));
        }
        QCOMPARE(hareket_sayisi(a), kalan);
        // Only question messages may have been shown: a warning or error here fails with its own
        // text.
        for (const mesaj_kaydi& m : std::as_const(ortam->mesajlar))
            QVERIFY2(m.simge == mesaj_simgesi::soru, qPrintable(m.metin));

        QCOMPARE(p->musterino(), a);
        QCOMPARE(p->kart->txt_bilgi[0]->text(), QStringLiteral("M00001"));
        QCOMPARE(p->hareketler->Data2->rowCount(), kalan);
        // Two sales of 100,00 remain after the movement delete, giving 200,00; after the reset it
        // is 0,00, and either way the state is (B), as for a zero balance.
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), bakiye);
        QCOMPARE(p->hareketler->lbl_alt_bakiyedurum->text(), QStringLiteral("(B)"));
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ %1 TL BORÇLUDUR.").arg(bakiye));
    }

    // The list can't be read again after a delete: that is reported, and the
    // deleted customer does not come back onto the card from the old rows.
    void silinince_liste_okunamaz()
    {
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->liste->Data1->rowCount(), 2);
        // Reads of musterikart's adisoyadi column are blocked, so the list refresh that follows
        // the delete fails while the delete itself goes through.
        ortam->okuma_engelle(QStringLiteral("musterikart"), QStringLiteral("adisoyadi"));
        onayla_ve_bekle(ac(p->kart->button_sil), a);
        QVERIFY(!musteri_var(a));
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::kritik);
        // The message opens with the fixed sentence and names the blocked column, so the cause can
        // be seen.
        QVERIFY(ortam->son_mesaj().startsWith(QStringLiteral("Müşteri listesi okunamadı.")));
        QVERIFY2(ortam->son_mesaj().contains(QStringLiteral("adisoyadi")), qPrintable(ortam->son_mesaj()));
        QVERIFY(p->isEnabled());
        // With no list to read, the panel empties itself instead of keeping old rows, and the
        // purchase entry button is disabled so no movement can be written for a deleted customer.
        QCOMPARE(p->liste->Data1->rowCount(), 0);
        QCOMPARE(p->musterino(), 0);
        QVERIFY(p->kart->txt_bilgi[0]->text().isEmpty());
        QCOMPARE(p->hareketler->Data2->rowCount(), 0);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("0,00"));
        QVERIFY(!p->kart->button_islem_alis->isEnabled());

        // Once it reads again, the list holds the customer that is left.
        ortam->okuma_serbest();
        // Refreshing the list and then selecting, in this order, puts the first row the list now
        // holds onto the card.
        p->liste->musteri_listesi_yenile();
        p->musteri_sec();
        QCOMPARE(p->liste->Data1->rowCount(), 1);
        QCOMPARE(p->musterino(), b);
    }

    // The reset decides from the balance, not from its label: after the
    // regional formats change, the shown 300,00 no longer reads as an amount,
    // yet the reset opens; a zero balance still opens nothing.
    void sifirla_bolgesel_bicim_degisince()
    {
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("300,00"));
        {
            // The regional file switches to "." for decimals and "," for thousands; the label
            // keeps the 300,00 written under the old format until it is redrawn.
            QSettings s(bolgesel_dosya_yolu(), QSettings::IniFormat);
            s.setValue(QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral("."));
            s.setValue(QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(","));
        }
        bolgesel_yeniden_oku();
        frm_musterisil* w = ac(p->kart->ZemkoXPButton1);
        QVERIFY(w);
        QCOMPARE(w->lbl_mode->text(), QStringLiteral("Sıfırla"));
        w->ZemkoXPButton2->click();

        // The reset is done directly; musteri_sec then redraws the label, which now reads 0.00 in
        // the new format.
        musteri_hesabini_sil(a, silme_modu::sifirla);
        p->musteri_sec();
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("0.00"));
        // With a zero balance the reset button opens nothing, whatever the format.
        QVERIFY(!ac(p->kart->ZemkoXPButton1));
        QVERIFY(p->isEnabled());
    }

    void bos_listede_sil()
    {
        // Both customers are deleted, so the panel opens on an empty list with no customer on the
        // card.
        musteri_hesabini_sil(a, silme_modu::sil);
        musteri_hesabini_sil(b, silme_modu::sil);
        frm_prgpanel* p = panel_ac();
        QVERIFY(!ac(p->kart->button_sil));
        QVERIFY(p->isEnabled());
    }

    // A database failure while deleting: reported, nothing half deleted,
    // the panel enabled and showing the customer as it is.
    void pencerede_hata()
    {
        frm_prgpanel* p = panel_ac();
        // The trigger is installed after the panel has loaded A, so only the delete itself fails.
        ortam->sql(QStringLiteral("create trigger t before delete on musterikart "
                                  "begin select raise(abort, 'kilitli kayıt'); end"));
        frm_musterisil* w = ac(p->kart->button_sil);
        // The window still closes at the end of the wait even though the delete fails.
        onayla_ve_bekle(w, a);
        // One critical message carrying both the fixed "silinemedi" text and the engine's reason.
        QCOMPARE(ortam->mesajlar.size(), 1);
        QCOMPARE(ortam->mesajlar.last().simge, mesaj_simgesi::kritik);
        QVERIFY(ortam->son_mesaj().contains(QStringLiteral("silinemedi")));
        QVERIFY(ortam->son_mesaj().contains(QStringLiteral("kilitli kayıt")));
        QCOMPARE(hareket_sayisi(a), 3);
        QVERIFY(musteri_var(a));
        QVERIFY(p->isEnabled());
        // The card and balance still show A as stored, since nothing was removed.
        QCOMPARE(p->musterino(), a);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("300,00"));
    }

    void guvenlik_kodu_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("kod");
        QTest::newRow("sıfır") << 0.0 << "0";
        // Codes are written without leading zeros: a tiny r gives the single digit 9, and r of 0
        // gives "0".
        QTest::newRow("yarım") << 0.5 << "49326";
        QTest::newRow("kısa") << 0.0000001 << "9";
        QTest::newRow("bire yakın") << 0.999999999 << "98652";
    }
    void guvenlik_kodu()
    {
        QFETCH(double, r);
        QFETCH(QString, kod);
        // The global-scope qualifier reaches the free function, which the test slot of the same
        // name would otherwise hide.
        QCOMPARE(::guvenlik_kodu(r), kod);
    }
    void guvenlik_kodu_bes_rakam()
    {
        const QRegularExpression bicim(QStringLiteral("^[0-9]{1,5}$"));
        QSet<QString> gorulen;
        // Fifty codes, each one to five digits; more than 40 distinct values show that the codes
        // really vary from call to call.
        for (int i = 0; i < 50; ++i) {
            const QString k = guvenlik_kodu_uret();
            QVERIFY2(bicim.match(k).hasMatch(), qPrintable(k));
            gorulen << k;
        }
        QVERIFY(gorulen.size() > 40);
    }
};

// QTEST_MAIN creates a full QApplication, which the windows shown by these tests need.
QTEST_MAIN(test_musteri_silme)
#include "test_musteri_silme.moc"
