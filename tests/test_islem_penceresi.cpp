// The movement entry window: the four kinds, saving through the panel,
// refused amounts and refused writes, reopening, deleting, closing and the
// receipt values.
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "movements/core/hareket.h"
#include "movements/frm_islem.h"
#include "movements/frm_makbuz_onizleme.h"
#include "movements/makbuz_blogu.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/tema.h"

// Drives the movement entry window through the customer panel under a pinned clock, then checks
// each result in the database, the panel and the window's own state. Every test builds an ortam.
// It adds one customer, shows the panel with that customer on its card, and opens a window with
// ac, either by kind or by a stored movement number. The helpers read columns of hareketler back
// as whole-number QVariants, so they compare with tl. Refused writes come from SQLite triggers,
// and answers to question boxes are queued in yanitlar before the click that asks. Registering
// islem_turu lets the QTest data columns carry it.
Q_DECLARE_METATYPE(islem_turu)

namespace {
// The pinned now. A new window's picker shows it, a save stores it as 20240305162031, and a
// receipt whose time is midnight takes 16:20:31 from it.
const QDateTime saat_simdi(QDate(2024, 3, 5), QTime(16, 20, 31));
// Amounts are compared in ten-thousandths of a lira: tl(400) is 4000000, the value alan reads from
// borc or alacak after 400,00 is saved.
QVariant tl(qlonglong lira) { return QVariant(lira * 10000); }

// The panel with a customer on its card, as a user leaves it before pressing
// a movement button.
struct ortam {
    // Gives the database helpers (deger, sql, hareket_ekle, musteri_ekle) and the recorded
    // messages and queued answers the tests inspect.
    test_ortami o;
    // The customer's number from musteri_ekle, which hareket_ekle needs to attach stored movements
    // to this customer.
    qint64 m = 0;
    frm_prgpanel* panel = nullptr;

    ortam()
    {
        // Pinned before the customer and the panel exist, so every date they and the entry windows
        // take as now is saat_simdi.
        saat_sabitle(saat_simdi);
        m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"), QStringLiteral("YILMAZ TİCARET"));
        panel = frm_prgpanel::ornek();
        goster(panel);
        panel->kart->musterino_yaz(m);
        // Card slot 3 holds the telephone that makbuz_verileri expects on the receipt.
        panel->kart->txt_bilgi[3]->setText(QStringLiteral("0532 111 22 33"));
        // Makes the main window active so the focus checks through QApplication::focusWidget see
        // the focus the entry window sets.
        QApplication::setActiveWindow(o.mdi());
    }

    // Opens the kind's window through the panel: a new movement by its
    // button's procedure, a stored one by "Göster" on its grid row.
    frm_islem* ac(islem_turu tur, qint64 hareketno = 0)
    {
        // For a stored movement the grid is reloaded first, so the row hareket_ekle just inserted
        // is in it. Each row with that number is selected before islem_goster. With no match, the
        // selection stays as it was.
        if (hareketno) {
            panel->hareketler->hareketleri_yenile();
            for (int i = 0; i < panel->hareketler->Data2->rowCount(); ++i)
                if (panel->hareketler->Data2->deger(i, QStringLiteral("hareketno")).toLongLong() == hareketno)
                    satira_git(panel->hareketler->TDBGrid2, i);
            panel->islem_goster();
        } else {
            panel->yeni_islem_ac(tur);
        }
        // Null when the show left no window of that kind loaded.
        return frm_islem::yuklu(tur) ? frm_islem::ornek(tur) : nullptr;
    }

    // Counts every row in the table, whichever customer owns it.
    qlonglong satirlar() { return o.deger(QStringLiteral("select count(*) from hareketler")).toLongLong(); }
    QVariant alan(const char* sutun, qint64 n)
    {
        const QVariant v =
            o.deger(QStringLiteral("select %1 from hareketler where hareketno=?").arg(QLatin1String(sutun)), {n});
        // A null column and a missing row both give an invalid QVariant. A deleted movement
        // therefore reads as !isValid(), and a stored amount compares equal to tl().
        return v.isNull() || !v.isValid() ? QVariant() : QVariant(v.toLongLong());
    }
    // The highest stored number; with a single row it is that row's number.
    qint64 son_hareket() { return o.deger(QStringLiteral("select max(hareketno) from hareketler")).toLongLong(); }
    QString bakiye()
    {
        // The panel's balance figure and its (A)/(B) mark joined by a space, as in 600,00 (A).
        return panel->hareketler->lbl_alt_bakiye->text() + u' ' + panel->hareketler->lbl_alt_bakiyedurum->text();
    }

    // Passes an empty QDateTime to undo the constructor's saat_sabitle, so the pinned time does
    // not carry past this test's ortam.
    ~ortam() { saat_sabitle({}); }
};

// Closed means no longer loaded; the next ac then builds the window again with its defaults, as
// kapat_dugmesi checks.
bool kapali(islem_turu t) { return !frm_islem::yuklu(t); }

QStringList liste(const makbuz_degerleri& d)
{
    // Same order as the expected list in makbuz_verileri, so a single QCOMPARE checks all eight
    // receipt fields.
    return {d.tarih, d.saat, d.firmaadi, d.adisoyadi, d.telefon, d.bakiye, d.tutar, d.aciklama};
}
} // namespace

// Each private slot is one QTest case. A slot with a matching _data slot runs once per row, and
// QFETCH and QTEST read that row's columns.
class test_islem_penceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Applies the theme once, before any test, so every window and screenshot uses it.
    void initTestCase() { tema_uygula(*qApp); }

    void yeni_pencere_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("odeme");
        // True for the kinds with a second amount and a receiver box; for the other two kinds
        // those pointers are null.
        QTest::addColumn<bool>("iki_tutar");
        QTest::newRow("ALIŞ") << islem_turu::alis << "ALIŞ İŞLEMİ" << "Açık Hesap" << true;
        QTest::newRow("SATIŞ") << islem_turu::satis << "SATIŞ İŞLEMİ" << "Açık Hesap" << true;
        QTest::newRow("ÖDEME") << islem_turu::odeme << "ÖDEME İŞLEMİ" << "Nakit" << false;
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat << "TAHSİLAT İŞLEMİ" << "Nakit" << false;
    }
    void yeni_pencere()
    {
        QFETCH(islem_turu, tur);
        QFETCH(bool, iki_tutar);
        ortam t;
        frm_islem* w = t.ac(tur);
        QTEST(w->Label22->text(), "baslik");
        QTEST(w->cm_odemesekli->currentText(), "odeme");
        // Every kind offers the same six payment choices.
        QCOMPARE(w->cm_odemesekli->count(), 6);
        QCOMPARE(w->cm_odemesekli->itemText(4), QStringLiteral("Havale/Eft"));
        QCOMPARE(w->txt_odedigitutar != nullptr, iki_tutar);
        QCOMPARE(w->txt_teslimalan != nullptr, iki_tutar);
        QCOMPARE(w->DTPicker1->dateTime(), saat_simdi);
        QCOMPARE(w->DTPicker1->displayFormat(), QStringLiteral("dd.MM.yyyy HH:mm"));
        // A new movement has nothing to delete or print yet, and its number label reads 0.
        QVERIFY(!w->button_sil->isVisible());
        QVERIFY(!w->button_yazdir->isVisible());
        QCOMPARE(gorunen_metin(w->ZemkoXPButton1->text()), QStringLiteral("Kaydet"));
        QCOMPARE(w->lbl_hareketno->text(), QStringLiteral("0"));
        // Without the focus, the second box shows the formatted 0,00, unlike the focused first
        // box.
        if (iki_tutar)
            QCOMPARE(w->txt_odedigitutar->text(), QStringLiteral("0,00"));
        // The first amount has the focus, showing a plain 0, selected.
        QVERIFY(bekle([&] { return QApplication::focusWidget() == w->txt_toplamtutar; }));
        QVERIFY(bekle([&] { return w->txt_toplamtutar->selectedText() == QStringLiteral("0"); }));
        QCOMPARE(w->txt_toplamtutar->text(), QStringLiteral("0"));
        // The panel stays disabled while an entry window is open.
        QVERIFY(!t.panel->isEnabled());
        // Saves a screenshot named after the data row, for example frm_islem_SATIŞ.
        goruntu_kaydet(w, QStringLiteral("frm_islem_") + QString(QTest::currentDataTag()));
    }

    // A long company name (100 characters, the most a card takes) and a long
    // contact name are shown whole, on more lines (the window grows taller
    // where it must); short ones leave the window at its size. Every input
    // keeps its full height.
    void uzun_adlar_sigar_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("ad");
        const QString uzun_firma = QStringLiteral("KARADENİZ YAPI MALZEMELERİ İNŞAAT TAAHHÜT NAKLİYAT GIDA TEKSTİL "
                                                  "SANAYİ VE DIŞ TİCARET LTD ŞTİ")
                                       .left(100);
        const QString uzun_ad = QStringLiteral("MEHMET ALİ KARAKAYALIOĞLU ABDURRAHMANGİLLER ÖZTÜRK");
        QTest::newRow("ALIŞ, kısa") << islem_turu::alis << QStringLiteral("YILMAZ TİCARET") << QStringLiteral("AYŞE YILMAZ");
        QTest::newRow("ALIŞ, uzun") << islem_turu::alis << uzun_firma << uzun_ad;
        QTest::newRow("TAHSİLAT, uzun") << islem_turu::tahsilat << uzun_firma << uzun_ad;
    }
    void uzun_adlar_sigar()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, firma);
        QFETCH(QString, ad);
        ortam t;
        t.panel->kart->txt_bilgi[1]->setText(firma);
        t.panel->kart->txt_bilgi[2]->setText(ad);
        frm_islem* w = t.ac(tur);
        QApplication::processEvents();
        QCOMPARE(w->lbl_firmaadi->text(), firma);
        // Only the company's length decides: 14 characters stays under 20, the 100-character name
        // is over it.
        const bool uzun = firma.size() > 20;
        QCOMPARE(w->lbl_adisoyadi->text(), ad);
        // Design sizes are in twips and converted by twip; the expected height adds Picture4's
        // height to the design height.
        const QSize tasarim = tur == islem_turu::alis ? QSize(6600, 6630) : QSize(6840, 5295);
        QCOMPARE(w->width(), twip(tasarim.width()));
        if (uzun)
            QVERIFY(w->height() >= twip(tasarim.height()) + w->Picture4->height());
        else
            QCOMPARE(w->height(), twip(tasarim.height()) + w->Picture4->height());
        for (QLabel* l : {w->lbl_adisoyadi, w->lbl_firmaadi}) {
            const QRect yer(l->mapTo(w, QPoint(0, 0)), l->size());
            QVERIFY(w->rect().contains(yer));
            // heightForWidth gives the height the wrapped text needs at the label's width; a
            // shorter label would cut off lines.
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
        }
        for (QWidget* k : std::initializer_list<QWidget*>{w->DTPicker1, w->txt_belgeno, w->txt_aciklama, w->ZemkoXPButton1}) {
            // No input may be squeezed below its preferred height or pushed outside the window.
            QVERIFY(k->height() >= k->sizeHint().height());
            QVERIFY(w->rect().contains(QRect(k->mapTo(w, QPoint(0, 0)), k->size())));
        }
        goruntu_kaydet(w, QStringLiteral("frm_islem_adlar_") + QString(QTest::currentDataTag()));
    }

    // Enter walks the inputs in tab order; the amount box formats on the way.
    void enter_ilerler_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QStringList>("sira");
        // ALIŞ reaches txt_teslimyeri before txt_teslimalan; SATIŞ goes the other way round.
        QTest::newRow("ALIŞ") << islem_turu::alis
                              << QStringList{"txt_belgeno", "cm_odemesekli", "txt_toplamtutar", "txt_odedigitutar",
                                             "txt_teslimyeri", "txt_teslimalan", "txt_aciklama"};
        QTest::newRow("SATIŞ") << islem_turu::satis
                               << QStringList{"txt_belgeno", "cm_odemesekli", "txt_toplamtutar", "txt_odedigitutar",
                                              "txt_teslimalan", "txt_teslimyeri", "txt_aciklama"};
        // Collections have no second amount and no delivery boxes, so Enter goes from the amount
        // straight to the note.
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat
                                  << QStringList{"txt_belgeno", "cm_odemesekli", "txt_toplamtutar", "txt_aciklama"};
    }
    void enter_ilerler()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QStringList, sira);
        ortam t;
        frm_islem* w = t.ac(tur);
        w->txt_belgeno->setFocus();
        QVERIFY(bekle([&] { return QApplication::focusWidget() == w->txt_belgeno; }));
        for (int i = 0; i < sira.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            QCOMPARE(f->objectName(), sira[i]);
            if (f == w->txt_toplamtutar) {
                // Cleared first so the box's initial 0 does not join the typed text; the letter
                // and the minus sign are dropped as they are typed.
                w->txt_toplamtutar->clear();
                QTest::keyClicks(f, QStringLiteral("1234,5a-"));
                QCOMPARE(w->txt_toplamtutar->text(), QStringLiteral("1234,5")); // no letters, no minus
            }
            // The last input gets no Enter; the loop only checks that it holds the focus.
            if (i + 1 < sira.size())
                QTest::keyClick(f, Qt::Key_Return);
        }
        // By now the amount box has lost the focus, so 1234,5 shows grouped and with two decimals.
        QCOMPARE(w->txt_toplamtutar->text(), QStringLiteral("1.234,50"));
        // The picker comes last and Enter there goes round to the first input.
        w->DTPicker1->setFocus();
        QVERIFY(bekle([&] { return QApplication::focusWidget() == w->DTPicker1; }));
        QTest::keyClick(w->DTPicker1, Qt::Key_Return);
        QVERIFY2(bekle([&] { return QApplication::focusWidget() == w->txt_belgeno; }),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
        QVERIFY(kapali(tur) == false);
        // Walking the inputs with Enter never saves.
        QCOMPARE(t.satirlar(), 0);
    }

    // A new movement of each kind: what is stored, the balance, the window afterwards.
    void kaydet_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QVariant>("borc");
        QTest::addColumn<QVariant>("alacak");
        QTest::addColumn<QString>("bakiye");
        // ALIŞ puts the total in alacak and the paid amount in borc, so 1000 minus 400 leaves
        // 600,00 (A).
        QTest::newRow("ALIŞ") << islem_turu::alis << "1.000,00" << "400,00" << tl(400) << tl(1000) << "600,00 (A)";
        // A payment alone: borc 150 against an alacak of 0 turns the balance to 150,00 (B).
        QTest::newRow("ALIŞ yalnız ödenen") << islem_turu::alis << "0,00" << "150,00" << tl(150) << tl(0)
                                            << "150,00 (B)";
        // SATIŞ puts the total in borc and the paid amount in alacak, the reverse of ALIŞ.
        QTest::newRow("SATIŞ") << islem_turu::satis << "1.000,00" << "0,00" << tl(1000) << tl(0) << "1.000,00 (B)";
        // Single-amount kinds leave the other column null, which alan turns into an invalid
        // QVariant.
        QTest::newRow("ÖDEME") << islem_turu::odeme << "250,00" << "" << tl(250) << QVariant() << "250,00 (B)";
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat << "250,00" << "" << QVariant() << tl(250) << "250,00 (A)";
    }
    void kaydet()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        ortam t;
        frm_islem* w = t.ac(tur);
        w->txt_belgeno->setText(QStringLiteral("B-1"));
        w->cm_odemesekli->setCurrentText(QStringLiteral("Çek"));
        w->txt_aciklama->setText(QStringLiteral("not"));
        w->txt_toplamtutar->setText(ilk);
        if (w->txt_odedigitutar)
            w->txt_odedigitutar->setText(ikinci);
        // The values are set without typing, so the save must take them as they stand.
        w->ZemkoXPButton1->click();
        QCOMPARE(t.o.mesajlar.size(), 0);
        QCOMPARE(t.satirlar(), 1);
        const qint64 n = t.son_hareket();
        QTEST(t.alan("borc", n), "borc");
        QTEST(t.alan("alacak", n), "alacak");
        // tarihsaat is the pinned now as yyyyMMddHHmmss, and islemtipi is the kind's stored text
        // from islem_turu_metni.
        QCOMPARE(t.o.deger(QStringLiteral("select belgeno || '|' || odemesekli || '|' || aciklama || '|' || "
                                          "tarihsaat || '|' || islemtipi from hareketler")).toString(),
                 QStringLiteral("B-1|Çek|not|20240305162031|") + islem_turu_metni(tur));
        QTEST(t.bakiye(), "bakiye");
        QCOMPARE(t.panel->hareketler->Data2->rowCount(), 1); // the panel's grid was refreshed
        // The two-amount kinds close after a save and give the panel back.
        if (iki_tutarli(tur)) {
            QVERIFY(kapali(tur));
            QVERIFY(t.panel->isEnabled());
            return;
        }
        // Payments and collections stay open, locked, with the receipt button.
        QVERIFY(w->tamam_durumunda());
        QCOMPARE(gorunen_metin(w->ZemkoXPButton1->text()), QStringLiteral("TAMAM"));
        QVERIFY(w->button_yazdir->isVisible());
        for (QWidget* k : std::initializer_list<QWidget*>{w->txt_toplamtutar, w->DTPicker1, w->txt_aciklama,
                                                          w->txt_belgeno, w->cm_odemesekli})
            QVERIFY2(!k->isEnabled(), qPrintable(k->objectName()));
        QVERIFY(!t.panel->isEnabled());
        goruntu_kaydet(w, QStringLiteral("frm_islem_tamam_") + QString(QTest::currentDataTag()));
        // In TAMAM the same button only closes the window: the row count stays at one.
        w->ZemkoXPButton1->click();
        QVERIFY(kapali(tur));
        QVERIFY(t.panel->isEnabled());
        QCOMPARE(t.satirlar(), 1);
    }

    // Amounts that do not let the save go on: nothing stored, the window open
    // with what was typed, the focus in the box at fault.
    void tutar_reddi_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("ALIŞ sıfır") << islem_turu::alis << "0,00" << "0,00"
                                    << "Lütfen 'Alış Tutarı' alanını doldurunuz." << "txt_toplamtutar";
        QTest::newRow("SATIŞ sıfır") << islem_turu::satis << "0,00" << "0,00"
                                     << "Lütfen 'Satış Tutarı' alanını doldurunuz." << "txt_toplamtutar";
        QTest::newRow("ÖDEME sıfır") << islem_turu::odeme << "0,00" << ""
                                     << "Lütfen 'Ödeme Tutarı' alanını doldurunuz." << "txt_toplamtutar";
        QTest::newRow("TAHSİLAT sıfır") << islem_turu::tahsilat << "0,00" << ""
                                        << "Lütfen 'Tahsilat Tutarı' alanını doldurunuz." << "txt_toplamtutar";
        // Text the amount parser does not accept is refused with a warning that names the field.
        QTest::newRow("TAHSİLAT okunmaz") << islem_turu::tahsilat << "1,2,3" << "" << "'Tahsilat Tutarı'"
                                          << "txt_toplamtutar";
        QTest::newRow("ÖDEME okunmaz") << islem_turu::odeme << "12.34" << "" << "'Ödeme Tutarı'" << "txt_toplamtutar";
        // With a valid total and an unreadable second amount, the focus goes to the second box.
        QTest::newRow("SATIŞ ikinci okunmaz") << islem_turu::satis << "100,00" << "1,2,3" << "'Ödediği Tutar'"
                                              << "txt_odedigitutar";
    }
    void tutar_reddi()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        ortam t;
        frm_islem* w = t.ac(tur);
        w->txt_toplamtutar->setText(ilk);
        if (w->txt_odedigitutar)
            w->txt_odedigitutar->setText(ikinci);
        // The focus is moved away first, so the later check proves the save itself put it in the
        // faulty box.
        w->txt_belgeno->setFocus();
        w->ZemkoXPButton1->click();
        QCOMPARE(t.o.mesajlar.size(), 1);
        QVERIFY2(t.o.son_mesaj().contains(mesaj), qPrintable(t.o.son_mesaj()));
        // Refused amounts give a warning icon, unlike the critical icon for database errors.
        QCOMPARE(t.o.mesajlar[0].simge, mesaj_simgesi::uyari);
        QCOMPARE(t.satirlar(), 0);
        QVERIFY(!kapali(tur));
        QVERIFY(!w->tamam_durumunda());
        QVERIFY(w->txt_toplamtutar->isEnabled());
        // After a refused save the window stays modal over the panel.
        QVERIFY(!t.panel->isEnabled());
        QVERIFY(bekle([&] { return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == odak; }));
        // What was typed is still there (a box with the focus shows 0,00 as 0).
        if (ilk != QLatin1String("0,00"))
            QCOMPARE(w->txt_toplamtutar->text(), ilk);
        if (w->txt_odedigitutar && ikinci != QLatin1String("0,00"))
            QCOMPARE(w->txt_odedigitutar->text(), ikinci);
    }

    // A write that the database refuses is reported; nothing is stored and
    // the window stays editable (also for payments and collections).
    void veritabani_reddi_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::newRow("SATIŞ") << islem_turu::satis;
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat;
    }
    void veritabani_reddi()
    {
        QFETCH(islem_turu, tur);
        ortam t;
        // An SQLite trigger aborts every insert with the text disk dolu, so the database refuses
        // the save.
        t.o.sql(QStringLiteral("create trigger dur before insert on hareketler begin select raise(abort, 'disk dolu'); end"));
        frm_islem* w = t.ac(tur);
        w->txt_toplamtutar->setText(QStringLiteral("75,00"));
        w->ZemkoXPButton1->click();
        QCOMPARE(t.o.mesajlar.size(), 1);
        // The database error is shown with a critical icon and its own message text.
        QCOMPARE(t.o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(t.o.son_mesaj().contains(QStringLiteral("disk dolu")));
        QCOMPARE(t.satirlar(), 0);
        QVERIFY(!kapali(tur));
        QVERIFY(!w->tamam_durumunda());
        // A collection that was not stored does not reach TAMAM, so there is no receipt to print.
        QVERIFY(!w->button_yazdir->isVisible());
        QCOMPARE(w->txt_toplamtutar->text(), QStringLiteral("75,00"));
        QVERIFY(!t.panel->isEnabled());
        // Once the database takes it again, the same window saves.
        t.o.sql(QStringLiteral("drop trigger dur"));
        // The same window and the same typed 75,00 are saved again, this time without the trigger.
        w->ZemkoXPButton1->click();
        QCOMPARE(t.satirlar(), 1);
    }

    // A stored movement opened again keeps its number and kind.
    void acilan_hareket_data()
    {
        QTest::addColumn<QString>("islemtipi");
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::newRow("SATIŞ") << "SATIŞ" << islem_turu::satis << "1.000,00" << "400,00";
        // The row's ALIS is spelled without Turkish letters. It still opens as ALIŞ and is saved
        // back as islem_turu_metni spells it. For ALIŞ the total box shows alacak and the paid box
        // borc, so 400,00 and 1.000,00 trade places.
        QTest::newRow("ALIS") << "ALIS" << islem_turu::alis << "400,00" << "1.000,00";
        QTest::newRow("ODEME") << "ODEME" << islem_turu::odeme << "1.000,00" << "";
    }
    void acilan_hareket()
    {
        QFETCH(QString, islemtipi);
        QFETCH(islem_turu, tur);
        ortam t;
        // Stored with borc 1000 and alacak 400, on 2008-03-05 at 14:07:09, with document B-9 and
        // paid by Senet.
        const qint64 n = t.o.hareket_ekle(t.m, islemtipi, tl(1000), tl(400), QStringLiteral("2008-03-05"),
                                          QStringLiteral("14:07:09"), QStringLiteral("B-9"), QStringLiteral("Senet"));
        frm_islem* w = t.ac(tur, n);
        QCOMPARE(w->lbl_hareketno->text(), QString::number(n));
        QVERIFY(w->button_sil->isVisible());
        // The picker drops the seconds: 14:07:09 shows as 14:07.
        QCOMPARE(w->DTPicker1->dateTime(), QDateTime(QDate(2008, 3, 5), QTime(14, 7, 0)));
        QCOMPARE(w->cm_odemesekli->currentText(), QStringLiteral("Senet"));
        QCOMPARE(w->txt_belgeno->text(), QStringLiteral("B-9"));
        QTEST(w->txt_toplamtutar->text(), "ilk");
        if (w->txt_odedigitutar)
            QTEST(w->txt_odedigitutar->text(), "ikinci");
        // A stored movement puts the focus on the document number, not on the amount.
        QVERIFY(bekle([&] { return QApplication::focusWidget() == w->txt_belgeno; }));
        goruntu_kaydet(w, QStringLiteral("frm_islem_acilan_") + QString(QTest::currentDataTag()));
        w->txt_aciklama->setText(QStringLiteral("düzeltildi"));
        w->ZemkoXPButton1->click();
        QCOMPARE(t.o.mesajlar.size(), 0);
        QCOMPARE(t.satirlar(), 1);
        // Saving an opened movement updates its row in place: still one row, with the same number.
        QCOMPARE(t.son_hareket(), n);
        QCOMPARE(t.o.deger(QStringLiteral("select islemtipi || '|' || saat || '|' || aciklama from hareketler")).toString(),
                 islem_turu_metni(tur) + QStringLiteral("|14:07:00|düzeltildi"));
    }

    void sil_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("Hayır") << false;
        QTest::newRow("Evet") << true;
    }
    void sil()
    {
        QFETCH(bool, evet);
        ortam t;
        // A second movement for the same customer. It is checked to survive, showing that the
        // delete hits only the opened row.
        const qint64 kalan = t.o.hareket_ekle(t.m, QStringLiteral("SATIŞ"), tl(5), tl(0));
        const qint64 n = t.o.hareket_ekle(t.m, QStringLiteral("TAHSİLAT"), QVariant(), tl(30));
        frm_islem* w = t.ac(islem_turu::tahsilat, n);
        // The answer is queued before the click, because the question box takes it from yanitlar.
        t.o.yanitlar.push_back(evet ? QMessageBox::Yes : QMessageBox::No);
        w->button_sil->click();
        QCOMPARE(t.o.mesajlar.size(), 1);
        QCOMPARE(t.o.son_mesaj(), QStringLiteral("Bu hareketi silmek istediğinize eminmisiniz."));
        QCOMPARE(t.o.mesajlar[0].simge, mesaj_simgesi::soru);
        // The question's default button is No.
        QCOMPARE(t.o.mesajlar[0].varsayilan, QMessageBox::No);
        QCOMPARE(t.satirlar(), evet ? 1 : 2);
        QVERIFY(t.alan("borc", kalan).isValid());
        if (evet) { // the panel reloaded its customer: grid and balance
            QCOMPARE(t.panel->hareketler->Data2->rowCount(), 1);
            // Only the SATIŞ borc of 5 remains, hence 5,00 (B).
            QCOMPARE(t.bakiye(), QStringLiteral("5,00 (B)"));
        }
        // Declining leaves the window open and the panel disabled; accepting closes the window and
        // enables the panel.
        QCOMPARE(kapali(islem_turu::tahsilat), evet);
        QCOMPARE(t.panel->isEnabled(), evet);
    }

    // Saved, then deleted from the TAMAM state: the opened movement goes.
    void tamamdan_sonra_sil()
    {
        ortam t;
        const qint64 diger = t.o.hareket_ekle(t.m, QStringLiteral("SATIŞ"), tl(5), tl(0));
        const qint64 n = t.o.hareket_ekle(t.m, QStringLiteral("ÖDEME"), tl(100), QVariant());
        frm_islem* w = t.ac(islem_turu::odeme, n);
        // Changes the stored 100 to 120; the save rewrites row n and reaches TAMAM.
        w->txt_toplamtutar->setText(QStringLiteral("120,00"));
        w->ZemkoXPButton1->click();
        QVERIFY(w->tamam_durumunda());
        QCOMPARE(t.alan("borc", n), tl(120));
        t.o.yanitlar.push_back(QMessageBox::Yes);
        // The delete still targets n, the movement the window opened, and leaves diger in place.
        w->button_sil->click();
        QVERIFY(!t.alan("borc", n).isValid());
        QVERIFY(t.alan("borc", diger).isValid());
        QVERIFY(kapali(islem_turu::odeme));
    }

    void sil_reddedilirse()
    {
        ortam t;
        const qint64 n = t.o.hareket_ekle(t.m, QStringLiteral("SATIŞ"), tl(5), tl(0));
        // A trigger aborts every delete with the text kilitli.
        t.o.sql(QStringLiteral("create trigger dur before delete on hareketler begin select raise(abort, 'kilitli'); end"));
        frm_islem* w = t.ac(islem_turu::satis, n);
        t.o.yanitlar.push_back(QMessageBox::Yes);
        w->button_sil->click();
        // Two messages: first the question, then the critical report of the refused delete.
        QCOMPARE(t.o.mesajlar.size(), 2);
        QCOMPARE(t.o.mesajlar[1].simge, mesaj_simgesi::kritik);
        QVERIFY(t.o.son_mesaj().contains(QStringLiteral("kilitli")));
        QCOMPARE(t.satirlar(), 1);
        QVERIFY(!kapali(islem_turu::satis));
        // A refused delete leaves both the row and the window as they were.
        QVERIFY(!t.panel->isEnabled());
    }

    void kapat_dugmesi()
    {
        ortam t;
        frm_islem* w = t.ac(islem_turu::satis);
        w->txt_toplamtutar->setText(QStringLiteral("10,00"));
        // ZemkoXPButton3 closes without saving and without asking, even with an amount typed.
        w->ZemkoXPButton3->click();
        QVERIFY(kapali(islem_turu::satis));
        QVERIFY(t.panel->isEnabled());
        QCOMPARE(t.satirlar(), 0);
        QCOMPARE(t.o.mesajlar.size(), 0);
        // The next show is a fresh window with the defaults.
        frm_islem* y = t.ac(islem_turu::satis);
        QCOMPARE(y->txt_toplamtutar->text(), QStringLiteral("0"));
        QCOMPARE(y->cm_odemesekli->currentText(), QStringLiteral("Açık Hesap"));
    }

    // The receipt values: date and time (midnight takes the time of the
    // press), the customer, the panel's telephone and balance, amount, note.
    void makbuz_verileri_data()
    {
        QTest::addColumn<QTime>("saat");
        QTest::addColumn<QString>("beklenen_saat");
        QTest::newRow("saatli") << QTime(9, 5, 7) << "09:05:07";
        // At midnight the receipt takes the pinned now's 16:20:31 instead of 00:00:00.
        QTest::newRow("gece yarısı") << QTime(0, 0, 0) << "16:20:31";
    }
    void makbuz_verileri()
    {
        QFETCH(QTime, saat);
        QFETCH(QString, beklenen_saat);
        ortam t;
        frm_islem* w = t.ac(islem_turu::tahsilat);
        // 29 February 2024 is a valid date, so the receipt shows it unchanged as 29.02.2024.
        w->DTPicker1->setDateTime(QDateTime(QDate(2024, 2, 29), saat));
        w->txt_toplamtutar->setText(QStringLiteral("1.250,00"));
        w->txt_aciklama->setText(QStringLiteral("peşinat"));
        w->ZemkoXPButton1->click();
        QVERIFY(w->tamam_durumunda());
        // This collection is the customer's only movement, so the balance is its own 1.250,00 (A).
        // The telephone comes from the panel's card.
        const QStringList beklenen = {QStringLiteral("29.02.2024"), beklenen_saat, QStringLiteral("YILMAZ TİCARET"),
                                      QStringLiteral("AYŞE YILMAZ"), QStringLiteral("0532 111 22 33"),
                                      QStringLiteral("1.250,00 (A)"), QStringLiteral("1.250,00"),
                                      QStringLiteral("peşinat")};
        QCOMPARE(liste(w->makbuz_verileri()), beklenen);
        // After two presses the collection preview is loaded and the payment preview is not.
        w->button_yazdir->click();
        w->button_yazdir->click();
        QVERIFY(frm_makbuz_onizleme::yuklu(islem_turu::tahsilat));
        QVERIFY(!frm_makbuz_onizleme::yuklu(islem_turu::odeme));
        QVERIFY(!kapali(islem_turu::tahsilat)); // the entry window stays open
    }

    // A change of the regional formats while the window is in TAMAM: the
    // receipt's balance follows it as the panel's and the amount do, in a
    // preview made afterwards and in one that is open.
    void makbuz_bolgesel_degisince()
    {
        ortam t;
        frm_islem* w = t.ac(islem_turu::tahsilat);
        w->txt_toplamtutar->setText(QStringLiteral("1.485,00"));
        w->ZemkoXPButton1->click();
        QVERIFY(w->tamam_durumunda());
        w->button_yazdir->click();
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::frm_tahsilat_onizleme();
        // Before the change, the open preview shows the balance with the comma as decimal
        // separator.
        QCOMPARE(p->Picture1->icerik().lbl_bakiye, QStringLiteral("1.485,00 (A)"));
        {
            // The inner block ends the QSettings before the re-read, so its destructor writes the
            // new separators to the file first.
            QSettings ayar(bolgesel_dosya_yolu(), QSettings::IniFormat);
            ayar.setValue(QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral("."));
            ayar.setValue(QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(","));
        }
        bolgesel_yeniden_oku();
        // Emits degisti after the re-read, so the panel and the open preview redraw with the new
        // separators.
        Q_EMIT bolgesel_izleyici::ornek()->degisti();
        QCOMPARE(t.bakiye(), QStringLiteral("1,485.00 (A)"));
        QCOMPARE(p->Picture1->icerik().lbl_bakiye, QStringLiteral("1,485.00 (A)"));
        // The preview's amount carries a TL suffix; the receipt value itself does not.
        QCOMPARE(p->Picture1->icerik().lbl_tutar, QStringLiteral("1,485.00 TL"));
        p->kapat();
        // After the preview closes, the window's own receipt values also come out in the new
        // format: 1.485,00 becomes 1,485.00.
        QCOMPARE(w->makbuz_verileri().bakiye, QStringLiteral("1,485.00 (A)"));
        QCOMPARE(w->makbuz_verileri().tutar, QStringLiteral("1,485.00"));
    }
};

// Builds the QApplication the widgets need and runs each slot in order, once per data row.
QTEST_MAIN(test_islem_penceresi)
#include "test_islem_penceresi.moc"
