// The keyboard: Esc does what each window's close button does, access keys
// reach every menu item and the buttons, Alt with a letter types nothing,
// Tab passes over locked boxes, and the focus comes back to the window that
// opened a dialog or printed a receipt.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "movements/frm_islem.h"
#include "movements/frm_makbuz_onizleme.h"
#include "movements/frm_yazdir_makbuz.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "shell/acicilar.h"
#include "common/sorgu_modeli.h"
#include "common/ui/kutular.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_dizingozat.h"
#include "shell/frm_firmabilgileri.h"
#include "shell/frm_panel_ust.h"
#include "shell/frm_programsifrele.h"
#include "shell/frm_sifregiris.h"
#include "shell/frm_yedekleme.h"
#include "shell/core/kripto.h"
#include "support/test_ortami.h"
#include "tools/restore/frm_geriyukleme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// What a way of closing leaves behind: the windows still loaded (shown or
// not, enabled or not), the panel's sort panel, the messages shown, the rows
// stored.
QStringList durum(test_ortami& o)
{
    QStringList d;
    for (QMdiSubWindow* c : o.mdi()->subWindowList(QMdiArea::CreationOrder))
        if (alt_pencere* p = cercevedeki_pencere(c); p && !p->kapaniyor())
            d << QStringLiteral("%1 %2 %3")
                     .arg(p->kayit_adi(), c->isHidden() ? "gizli" : "gorunur", p->isEnabled() ? "etkin" : "kapali");
    if (frm_prgpanel::yuklu())
        d << QStringLiteral("sıralama paneli ") +
                 (frm_prgpanel::ornek()->hareketler->panel_sirala->isVisible() ? "açık" : "kapalı");
    for (const mesaj_kaydi& m : o.mesajlar)
        d << QStringLiteral("mesaj: ") + m.metin;
    d << QStringLiteral("hareket: ") + o.deger(QStringLiteral("select count(*) from hareketler")).toString();
    d << QStringLiteral("müşteri: ") + o.deger(QStringLiteral("select count(*) from musterikart")).toString();
    d << QStringLiteral("şirket: ") + o.deger(QStringLiteral("select count(*) from firmabilgileri")).toString();
    d << QStringLiteral("şifre: ") + o.deger(QStringLiteral("select count(*) from sifreleme")).toString();
    return d;
}

frm_prgpanel* panel_ac(test_ortami& o)
{
    o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"), QStringLiteral("YILMAZ GIDA"));
    pencere_ac(QStringLiteral("frm_prgpanel"));
    frm_prgpanel* p = frm_prgpanel::ornek();
    if (!bekle([p] { return p->musterino() > 0 && !p->liste->Timer1->isActive(); }))
        QTest::qFail("panel müşterisini yüklemedi", __FILE__, __LINE__);
    return p;
}

frm_islem* tahsilat_tamam(test_ortami& o)
{
    frm_prgpanel* p = panel_ac(o);
    p->kart->button_islem_tahsilat->click();
    frm_islem* w = frm_islem::frm_tahsilat();
    w->txt_toplamtutar->setText(QStringLiteral("250"));
    w->ZemkoXPButton1->click();
    return w;
}

// A window of each kind, opened as the user opens it and holding typed
// input where it has any; with the close button it offers (null: none).
struct acilan {
    alt_pencere* pencere = nullptr;
    QAbstractButton* kapat = nullptr;
};

acilan pencere_hazirla(const QString& tur, test_ortami& o)
{
    if (tur == QStringLiteral("panel")) {
        frm_prgpanel* p = panel_ac(o);
        p->liste->txt_aranan->setText(QStringLiteral("AY"));
        return {p, p->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("sıralama paneli")) {
        frm_prgpanel* p = panel_ac(o);
        p->hareketler->button_sirala->click();
        return {p, p->hareketler->ZemkoXPButton8};
    }
    if (tur == QStringLiteral("ALIŞ")) {
        panel_ac(o)->kart->button_islem_alis->click();
        frm_islem* w = frm_islem::frm_alis();
        w->txt_toplamtutar->setText(QStringLiteral("150"));
        w->txt_belgeno->setText(QStringLiteral("A-1"));
        return {w, w->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("TAHSİLAT, TAMAM")) {
        frm_islem* w = tahsilat_tamam(o);
        return {w, w->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("makbuz")) {
        frm_islem* w = tahsilat_tamam(o);
        w->button_yazdir->click();
        frm_makbuz_onizleme* m = frm_makbuz_onizleme::frm_tahsilat_onizleme();
        return {m, m->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("hareket bul")) {
        panel_ac(o)->hareketler->button_islem_filtre->click();
        frm_hareketsorgu* h = frm_hareketsorgu::ornek();
        h->Check2->click();
        h->txt_belgeno->setText(QStringLiteral("A"));
        return {h, h->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("silme onayı") || tur == QStringLiteral("silme onayı, bekliyor")) {
        panel_ac(o)->kart->button_sil->click();
        frm_musterisil* s = frm_musterisil::ornek();
        if (tur.endsWith(QLatin1String("bekliyor"))) {
            s->txt_guvenlikkodu->setText(s->lbl_guvenlikkodu->text());
            s->ZemkoXPButton1->click();
        } else {
            s->txt_guvenlikkodu->setText(QStringLiteral("12"));
        }
        return {s, s->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("şirket bilgileri")) {
        pencere_ac(QStringLiteral("frm_firmabilgileri"));
        frm_firmabilgileri* f = frm_firmabilgileri::ornek();
        f->txt_bilgi[0]->setText(QStringLiteral("YENİ ŞİRKET"));
        return {f, f->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("program şifreleme")) {
        pencere_ac(QStringLiteral("frm_programsifrele"));
        frm_programsifrele* s = frm_programsifrele::ornek();
        s->Check1->setChecked(true);
        s->txt_sifre->setText(QStringLiteral("abc"));
        return {s, s->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("şifre girişi")) {
        pencere_ac(QStringLiteral("frm_sifregiris"));
        frm_sifregiris* g = frm_sifregiris::ornek();
        g->txt_sifre->setText(QStringLiteral("abc"));
        return {g, nullptr};
    }
    if (tur.startsWith(QStringLiteral("yedekleme"))) {
        pencere_ac(QStringLiteral("frm_yedekleme"));
        frm_yedekleme* y = frm_yedekleme::ornek();
        // The bar runs: closing now writes no file.
        if (tur.endsWith(QStringLiteral("ilerlerken")))
            QTest::mouseClick(y->ZemkoXPButton5, Qt::LeftButton);
        return {y, y->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("klasöre gözat")) {
        pencere_ac(QStringLiteral("frm_yedekleme"));
        frm_yedekleme::ornek()->ZemkoXPButton1->click();
        return {frm_dizingozat::ornek(), frm_dizingozat::ornek()->ZemkoXPButton9};
    }
    if (tur == QStringLiteral("program hakkında")) {
        pencere_ac(QStringLiteral("frm_programhakkinda"));
        alt_pencere* p = yuklu_pencere(QStringLiteral("frm_programhakkinda"));
        return {p, p->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("müşteri bul")) {
        pencere_ac(QStringLiteral("frm_musteriekstresi"));
        frm_musteriekstresi::ornek()->button_islem_filtre->click();
        frm_musteribul* b = frm_musteribul::ornek();
        b->txt_aranan->setText(QStringLiteral("M"));
        return {b, b->ZemkoXPButton3};
    }
    if (tur == QStringLiteral("üst panel")) {
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        return {u, nullptr};
    }
    // The report windows, by name.
    pencere_ac(tur);
    alt_pencere* p = yuklu_pencere(tur);
    return {p, p ? p->ZemkoXPButton3 : nullptr};
}

// The access key of a caption, upper case ("" without one).
QString erisim_harfi(const QString& metin)
{
    for (qsizetype i = metin.indexOf(u'&'); i >= 0 && i + 1 < metin.size(); i = metin.indexOf(u'&', i + 2))
        if (metin[i + 1] != u'&')
            return metin.mid(i + 1, 1).toUpper();
    return {};
}

// The control that has the focus in the window, else its first one that
// takes the focus.
QWidget* odaktaki(alt_pencere* p)
{
    if (QWidget* f = QApplication::focusWidget(); f && p->isAncestorOf(f))
        return f;
    for (QWidget* w : p->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return p;
}

// A box that a message sends the focus back into: the window's button whose
// click leads to the message, the box, and what the box shows while it has
// the focus.
struct mesajli_kutu {
    QAbstractButton* dugme = nullptr;
    QLineEdit* kutu = nullptr;
    QString odaktaki_metin;
    bool secer = true; // the box selects its text on getting the focus
};

mesajli_kutu mesajli_kutu_hazirla(const QString& tur, test_ortami& o)
{
    if (tur.startsWith(QStringLiteral("ÖDEME")) || tur.startsWith(QStringLiteral("ALIŞ"))) {
        frm_prgpanel* p = panel_ac(o);
        const bool alis = tur.startsWith(QStringLiteral("ALIŞ"));
        (alis ? p->kart->button_islem_alis : p->kart->button_islem_odeme)->click();
        frm_islem* w = alis ? frm_islem::frm_alis() : frm_islem::frm_odeme();
        if (tur.endsWith(QStringLiteral("1.234,56"))) {
            // Typed as a number, left, then refused for the paid amount.
            w->txt_toplamtutar->setFocus();
            w->txt_toplamtutar->setText(QStringLiteral("1234,56"));
            w->txt_odedigitutar->setFocus();
            w->txt_odedigitutar->setText(QStringLiteral("1,2,3"));
            return {w->ZemkoXPButton1, w->txt_odedigitutar, QStringLiteral("1,2,3")};
        }
        return {w->ZemkoXPButton1, w->txt_toplamtutar, QStringLiteral("0")};
    }
    if (tur == QStringLiteral("kart")) {
        frm_prgpanel* p = panel_ac(o);
        p->kart->button_yeni->click();
        return {p->kart->button_kaydet, p->kart->txt_bilgi[2], QString()};
    }
    if (tur == QStringLiteral("program şifreleme")) {
        pencere_ac(QStringLiteral("frm_programsifrele"));
        frm_programsifrele* s = frm_programsifrele::ornek();
        s->Check1->setChecked(true);
        s->txt_sifre->setText(QStringLiteral("ab"));
        s->txt_sifretekrar->setText(QStringLiteral("ab"));
        return {s->ZemkoXPButton1, s->txt_sifre, QStringLiteral("ab")};
    }
    if (tur == QStringLiteral("şifre girişi")) {
        o.sql(QStringLiteral("insert into sifreleme (sifresor, sifre) values (1, ?)"), {kripto_sifrele("gizli")});
        pencere_ac(QStringLiteral("frm_sifregiris"));
        frm_sifregiris* g = frm_sifregiris::ornek();
        g->txt_sifre->setText(QStringLiteral("yanlis"));
        return {g->ZemkoXPButton3, g->txt_sifre, QStringLiteral("yanlis")};
    }
    // The delete confirmation's security code.
    panel_ac(o)->kart->button_sil->click();
    frm_musterisil* s = frm_musterisil::ornek();
    s->txt_guvenlikkodu->setText(QStringLiteral("12"));
    // It only turns yellow: the code typed stays as it is.
    return {s->ZemkoXPButton1, s->txt_guvenlikkodu, QStringLiteral("12"), false};
}

} // namespace

class test_klavye : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        turkce_yukle(*qApp);
        tema_uygula(*qApp);
    }
    void cleanup() { makbuz_pdf_hedefi_ayarla({}); }

    // Esc on a window leaves exactly what its close button leaves: the same
    // windows loaded, shown and enabled (the opener enabled again), the same
    // messages, nothing stored. Where the close button is disabled (the
    // delete confirmation while it waits) or there is none, Esc does nothing.
    void esc_kapatma_dugmesi_gibi_data()
    {
        QTest::addColumn<QString>("tur");
        for (const char* t : {"panel", "sıralama paneli", "ALIŞ", "TAHSİLAT, TAMAM", "makbuz", "hareket bul",
                              "silme onayı", "silme onayı, bekliyor", "şirket bilgileri", "program şifreleme",
                              "şifre girişi", "yedekleme", "yedekleme, çubuk ilerlerken", "klasöre gözat", "program hakkında", "müşteri bul",
                              "üst panel", "frm_musteriekstresi", "frm_musteri_hareket_raporu", "frm_musteridurumlari",
                              "frm_borclular", "frm_alacaklilar"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void esc_kapatma_dugmesi_gibi()
    {
        QFETCH(QString, tur);
        QStringList dugmeyle, esc_ile, oncesi;
        for (const bool esc : {false, true}) {
            test_ortami o;
            QApplication::setActiveWindow(o.mdi());
            const acilan a = pencere_hazirla(tur, o);
            QVERIFY(a.pencere && a.pencere->isVisible());
            QApplication::processEvents();
            if (esc)
                oncesi = durum(o);
            if (!esc) {
                if (a.kapat)
                    a.kapat->click();
            } else {
                // Where the keyboard is: in the window (on itself where none
                // of its controls takes the focus), never on its frame.
                QWidget* odak = QApplication::focusWidget();
                QVERIFY2(odak && (odak == a.pencere || a.pencere->isAncestorOf(odak)),
                         odak ? qPrintable(odak->objectName()) : "odak yok");
                QTest::keyClick(odak, Qt::Key_Escape);
            }
            QApplication::processEvents();
            (esc ? esc_ile : dugmeyle) = durum(o);
            o.pencereleri_kapat();
        }
        QCOMPARE(esc_ile, dugmeyle);
        // Only where there is a working close button does anything change.
        const bool degisti = tur != QStringLiteral("şifre girişi") && tur != QStringLiteral("üst panel")
                             && tur != QStringLiteral("silme onayı, bekliyor");
        QCOMPARE(esc_ile != oncesi, degisti);
    }

    // Esc reaches the window from every kind of control in it; an open
    // drop-down list takes the first Esc for itself.
    void esc_her_denetimden()
    {
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        frm_prgpanel* p = panel_ac(o);
        // The filter dialog with two more criteria ticked: check boxes, date
        // boxes, text boxes, drop-down lists and buttons to take the focus.
        auto ac = [p] {
            p->hareketler->button_islem_filtre->click();
            frm_hareketsorgu* h = frm_hareketsorgu::ornek();
            for (QCheckBox* c : {h->Check2, h->Check3})
                c->click();
            return h;
        };
        auto denetimler = [](alt_pencere* w) {
            QList<QWidget*> l;
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    l << c;
            return l;
        };
        const int adet = int(denetimler(ac()).size());
        QVERIFY(adet >= 8);
        for (int i = 0; i < adet; ++i) {
            frm_hareketsorgu* h = frm_hareketsorgu::yuklu() ? frm_hareketsorgu::ornek() : ac();
            QWidget* hedef = denetimler(h).at(i);
            hedef->setFocus(Qt::TabFocusReason);
            QTest::keyClick(hedef, Qt::Key_Escape);
            QApplication::processEvents();
            QVERIFY2(!frm_hareketsorgu::yuklu(), hedef->metaObject()->className());
            QVERIFY(p->isEnabled());
        }
        // The open list first, then the window.
        frm_hareketsorgu* h = ac();
        h->cm_odemesekli->setFocus();
        h->cm_odemesekli->showPopup();
        QVERIFY(bekle([h] { return h->cm_odemesekli->view()->isVisible(); }));
        QTest::keyClick(h->cm_odemesekli->view(), Qt::Key_Escape);
        QVERIFY(bekle([h] { return !h->cm_odemesekli->view()->isVisible(); }));
        QVERIFY(frm_hareketsorgu::yuklu());
        QTest::keyClick(h->cm_odemesekli, Qt::Key_Escape);
        QVERIFY(!frm_hareketsorgu::yuklu());
    }

    // Every menu and item has an access key, unique within its menu, the
    // menu bar's being those that no window takes; typed as the user types
    // them (Alt and the menu's letter, then each item's letter) they reach
    // every item. F1 still opens the support page.
    void erisim_tuslari_menuler()
    {
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        QVERIFY(ana->yukle());
        ana->Timer1->stop();
        ana->show();
        ana->unlock_program();
        ana->Timer2->stop();
        QApplication::setActiveWindow(ana);
        QString cubuk;
        for (QAction* a : ana->menuBar()->actions())
            cubuk += erisim_harfi(a->text());
        QCOMPARE(cubuk, ana_menu_harfleri);

        // Each item with its path of letters, its handlers taken away (the
        // restore would end the test, the web pages would open).
        struct oge {
            QAction* eylem;
            QString yol;
        };
        QList<oge> ogeler;
        std::function<void(QMenu*, const QString&)> topla = [&](QMenu* m, const QString& yol) {
            QString harfler;
            for (QAction* a : m->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QString h = erisim_harfi(a->text());
                QVERIFY2(!h.isEmpty() && !harfler.contains(h), qPrintable(a->text()));
                harfler += h;
                if (a->menu()) {
                    topla(a->menu(), yol + h);
                } else {
                    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
                    ogeler.append({a, yol + h});
                }
            }
        };
        for (QAction* a : ana->menuBar()->actions())
            topla(a->menu(), erisim_harfi(a->text()));
        QCOMPARE(ogeler.size(), 14);
        for (const oge& g : ogeler) {
            QSignalSpy tetiklendi(g.eylem, &QAction::triggered);
            QTest::keyClick(ana, Qt::Key(g.yol[0].unicode()), Qt::AltModifier);
            for (qsizetype i = 1; i < g.yol.size(); ++i) {
                QWidget* acik = QApplication::activePopupWidget();
                QVERIFY2(acik, qPrintable(g.eylem->text()));
                QTest::keyClick(acik, Qt::Key(g.yol[i].unicode()));
            }
            QVERIFY2(tetiklendi.count() == 1, qPrintable(g.eylem->text()));
            while (QWidget* acik = QApplication::activePopupWidget())
                acik->close();
        }
        QSignalSpy yardim(ana->mnu_uzktnyrdm, &QAction::triggered);
        QTest::keyClick(ana, Qt::Key_F1);
        QCOMPARE(yardim.count(), 1);
        delete ana;
    }

    // In every window each push button and check box has an access key of
    // its own that no menu takes, and Alt with it presses the button.
    void erisim_tuslari_dugmeler_data() { esc_kapatma_dugmesi_gibi_data(); }
    void erisim_tuslari_dugmeler()
    {
        QFETCH(QString, tur);
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        const acilan a = pencere_hazirla(tur, o);
        QApplication::processEvents();
        QString harfler = ana_menu_harfleri;
        QList<QAbstractButton*> dugmeler;
        for (QAbstractButton* d : a.pencere->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QPushButton*>(d) && !qobject_cast<QCheckBox*>(d))
                continue;
            const QString h = erisim_harfi(d->text());
            QVERIFY2(!h.isEmpty() && !harfler.contains(h), qPrintable(d->text()));
            QVERIFY2(h[0].unicode() < 0x80, qPrintable(d->text()));
            harfler += h;
            if (d->isVisible() && d->isEnabled())
                dugmeler << d;
        }
        for (QAbstractButton* d : dugmeler) {
            QObject::disconnect(d, nullptr, nullptr, nullptr);
            QSignalSpy basildi(d, &QAbstractButton::clicked);
            QWidget* odak = odaktaki(a.pencere);
            odak->setFocus();
            QVERIFY(bekle([odak] { return odak->hasFocus(); }));
            QTest::keyClick(odak, Qt::Key(erisim_harfi(d->text())[0].unicode()), Qt::AltModifier);
            QVERIFY2(bekle([&] { return basildi.count() == 1; }), qPrintable(d->text()));
        }
        o.pencereleri_kapat();
    }

    // A button has the same access key in every report window.
    void rapor_pencerelerinde_ayni_tuslar()
    {
        QHash<QString, QString> tuslar; // caption as it reads -> its key
        for (const char* ad : {"frm_musteriekstresi", "frm_musteri_hareket_raporu", "frm_musteridurumlari",
                               "frm_borclular", "frm_alacaklilar"}) {
            test_ortami o;
            pencere_ac(QString::fromLatin1(ad));
            alt_pencere* p = yuklu_pencere(QString::fromLatin1(ad));
            QVERIFY(p);
            for (QPushButton* d : p->findChildren<QPushButton*>()) {
                const QString metin = gorunen_metin(d->text());
                const QString harf = erisim_harfi(d->text());
                QVERIFY2(tuslar.value(metin, harf) == harf, qPrintable(QString::fromLatin1(ad) + u' ' + metin));
                tuslar.insert(metin, harf);
            }
            o.pencereleri_kapat();
        }
        QCOMPARE(tuslar.value(QStringLiteral("Ms Word")), QStringLiteral("W"));
        QCOMPARE(tuslar.value(QStringLiteral("Ms Excel")), QStringLiteral("X"));
        QCOMPARE(tuslar.value(QStringLiteral("Yazdır")), QStringLiteral("Y"));
        QCOMPARE(tuslar.value(QStringLiteral("Raporla")), QStringLiteral("R"));
    }

    // A customer picked in the finder with Enter: the statement has the
    // focus on "Raporla", its next step.
    void bulucudan_sonra_raporla()
    {
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"));
        pencere_ac(QStringLiteral("frm_musteriekstresi"));
        frm_musteriekstresi* e = frm_musteriekstresi::ornek();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(bekle([] { return frm_musteribul::yuklu(); }));
        frm_musteribul* b = frm_musteribul::ornek();
        QVERIFY(bekle([b] { return b->txt_aranan->hasFocus(); }));
        QTest::keyClicks(b->txt_aranan, QStringLiteral("AY"));
        QTest::keyClick(b->txt_aranan, Qt::Key_Return);
        QVERIFY(kuyruk_islensin());
        QVERIFY(!frm_musteribul::yuklu());
        QCOMPARE(e->txt_musterikodu->text(), QStringLiteral("M00012"));
        QCOMPARE(QApplication::focusWidget(), e->button_raporla);
    }

    // The entry window's date box entered by the keyboard starts at the day:
    // a date typed in fills the date and leaves the time as it was.
    void tarih_kutusu_gunden_baslar_data()
    {
        QTest::addColumn<QString>("giris");
        QTest::newRow("Shift+Tab") << QStringLiteral("Shift+Tab");
        QTest::newRow("Tab") << QStringLiteral("Tab");
        QTest::newRow("Ctrl+A") << QStringLiteral("Ctrl+A");
    }
    void tarih_kutusu_gunden_baslar()
    {
        QFETCH(QString, giris);
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        panel_ac(o)->kart->button_islem_alis->click();
        frm_islem* w = frm_islem::frm_alis();
        w->DTPicker1->setDateTime(QDateTime(QDate(2026, 6, 10), QTime(4, 54)));
        if (giris == QStringLiteral("Shift+Tab")) {
            w->txt_belgeno->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->txt_belgeno, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (giris == QStringLiteral("Tab")) {
            w->ZemkoXPButton1->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->ZemkoXPButton1, Qt::Key_Tab);
        } else {
            w->DTPicker1->setFocus(Qt::MouseFocusReason);
            w->DTPicker1->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClick(w->DTPicker1, Qt::Key_A, Qt::ControlModifier);
        }
        QVERIFY(kuyruk_islensin());
        QCOMPARE(QApplication::focusWidget(), w->DTPicker1);
        QCOMPARE(w->DTPicker1->currentSection(), QDateTimeEdit::DaySection);
        QTest::keyClicks(w->DTPicker1, QStringLiteral("15032025"));
        QCOMPARE(w->DTPicker1->dateTime(), QDateTime(QDate(2025, 3, 15), QTime(4, 54)));
    }

    // Alt+A in the panel's search box opens the "Ayarlar" menu and types
    // nothing; Alt with a letter that is nobody's access key types nothing
    // either, neither into a box nor into a grid's search.
    void alt_ile_harf_yazmaz()
    {
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        QVERIFY(ana->yukle());
        // The grid's own search would go to the code that begins with Q.
        o.musteri_ekle(QStringLiteral("K1"), QStringLiteral("ALİ"));
        o.musteri_ekle(QStringLiteral("Q1"), QStringLiteral("QUTLU"));
        ana->Timer1->stop();
        ana->show();
        ana->unlock_program();
        QApplication::setActiveWindow(ana);
        pencere_ac(QStringLiteral("frm_prgpanel"));
        QVERIFY(bekle([] { return frm_prgpanel::yuklu() && frm_prgpanel::ornek()->musterino() > 0; }));
        frm_prgpanel* p = frm_prgpanel::ornek();
        p->liste->txt_aranan->setFocus();
        QVERIFY(bekle([p] { return p->liste->txt_aranan->hasFocus(); }));
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), ana->mnu_m02);
        QCOMPARE(p->liste->txt_aranan->text(), QString());
        ana->mnu_m02->close();
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(p->liste->txt_aranan->text(), QString());
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Q);
        QCOMPARE(p->liste->txt_aranan->text(), QStringLiteral("Q"));
        p->liste->txt_aranan->clear();
        QVERIFY(bekle([p] { return p->liste->Data1->rowCount() == 2 && !p->liste->Timer1->isActive(); }));
        const qint64 musteri = p->musterino();
        p->liste->TDBGrid1->setFocus();
        QTest::keyClick(p->liste->TDBGrid1, Qt::Key_Q, Qt::AltModifier);
        // Whatever the key set off through the event queue has run, and no
        // delayed customer load waits.
        QVERIFY(kuyruk_islensin());
        QVERIFY(!p->liste->Timer1->isActive());
        QCOMPARE(p->liste->TDBGrid1->currentIndex().row(), 0);
        QCOMPARE(p->musterino(), musteri);
        delete ana;
    }

    // Tab from the customer list passes over the locked card (its eight
    // boxes and the payment day) to the first button; while the card is
    // edited Tab goes through its boxes. Locked boxes still take a click.
    void tab_kilitli_kutulari_atlar()
    {
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        frm_prgpanel* p = panel_ac(o);
        p->liste->TDBGrid1->setFocus(Qt::TabFocusReason);
        QVERIFY(bekle([p] { return p->liste->TDBGrid1->hasFocus(); }));
        QTest::keyClick(p->liste->TDBGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->kart->button_yeni);
        QTest::keyClick(p->kart->button_yeni, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), p->liste->TDBGrid1);
        QTest::mouseClick(p->kart->txt_bilgi[3], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), p->kart->txt_bilgi[3]);

        p->kart->button_degistir->click();
        QCOMPARE(QApplication::focusWidget(), p->kart->txt_bilgi[2]);
        QList<QWidget*> sira{p->kart->txt_bilgi[2]};
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            sira << QApplication::focusWidget();
        }
        const QList<QWidget*> beklenen = {p->kart->txt_bilgi[2], p->kart->txt_bilgi[1], p->kart->txt_bilgi[3],
                                          p->kart->txt_bilgi[4], p->kart->txt_bilgi[5], p->kart->txt_bilgi[6],
                                          p->kart->txt_bilgi[7], p->kart->cm_odemegunu, p->kart->button_kaydet};
        QCOMPARE(sira, beklenen);
        p->kart->button_iptal->click();
        p->liste->TDBGrid1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p->liste->TDBGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p->kart->button_yeni);
    }

    // Where a message sends the focus back into a box, the box gets what Tab
    // or a click gives it: the focus colour, its whole text selected (where
    // it selects), an amount as a plain number. The message is a real box, answered with
    // Enter as the user does: it takes the activation while it is shown.
    void odak_mesajdan_sonra_data()
    {
        QTest::addColumn<QString>("tur");
        for (const char* t : {"ÖDEME, 0,00", "ALIŞ, 0,00", "ALIŞ, ödenen 1,2,3 ve 1.234,56", "kart",
                              "program şifreleme", "şifre girişi", "güvenlik kodu"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void odak_mesajdan_sonra()
    {
        QFETCH(QString, tur);
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        const mesajli_kutu m = mesajli_kutu_hazirla(tur, o);
        QVERIFY(m.dugme && m.kutu && m.dugme->isVisible());
        QVERIFY(kuyruk_islensin());
        mesaj_yanitlayici_ayarla({});
        QString gosterilen;
        QTimer yanitla;
        yanitla.setInterval(5);
        QObject::connect(&yanitla, &QTimer::timeout, [&] {
            auto* k = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!k || !k->isVisible() || QApplication::activeWindow() != k)
                return;
            gosterilen = k->text();
            yanitla.stop();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : k, Qt::Key_Return);
        });
        yanitla.start();
        QTest::mouseClick(m.dugme, Qt::LeftButton);
        QVERIFY(!gosterilen.isEmpty());
        QVERIFY(kuyruk_islensin());
        QCOMPARE(QApplication::focusWidget(), m.kutu);
        QCOMPARE(m.kutu->property("arka_plan").value<QColor>(), renk::odak_zemini);
        QCOMPARE(m.kutu->text(), m.odaktaki_metin);
        QCOMPARE(m.kutu->selectedText(), m.secer ? m.odaktaki_metin : QString());
        // What is typed now replaces the whole text (or follows it).
        QTest::keyClicks(m.kutu, QStringLiteral("5"));
        QCOMPARE(m.kutu->text(), m.secer ? QStringLiteral("5") : m.odaktaki_metin + u'5');
    }

    // Pirvaska's confirmation opens with the focus on "Hayır": Enter there
    // keeps the data and gives the focus back to "Geri Yükle"; "Evet" is
    // one Shift+Tab away.
    void geri_yukleme_onayi_hayirda()
    {
        test_ortami o;
        const QString yedek = o.klasor() + QStringLiteral("/Tarsolin_01_01_2026.ydk");
        QVERIFY(QFile::copy(o.vt_yolu(), yedek));
        frm_geriyukleme w(pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools")));
        w.show();
        QApplication::setActiveWindow(&w);
        w.txt_konum->setText(yedek);
        w.ZemkoXPButton5->setFocus();
        QTest::keyClick(w.ZemkoXPButton5, Qt::Key_Return);
        QVERIFY(w.Frame2->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.ZemkoXPButton8);
        QTest::keyClick(w.ZemkoXPButton8, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.ZemkoXPButton7);
        QTest::keyClick(w.ZemkoXPButton7, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.ZemkoXPButton8);
        // Tab goes round the confirmation: "Gözat" under it is out of reach,
        // so the file confirmed is the file restored.
        QTest::keyClick(w.ZemkoXPButton8, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != w.ZemkoXPButton1);
        QVERIFY(!w.ZemkoXPButton1->isEnabled() || !w.Frame1->isEnabled());
        w.ZemkoXPButton8->setFocus();
        QTest::keyClick(w.ZemkoXPButton8, Qt::Key_Return);
        QVERIFY(!w.Frame2->isVisible());
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(QApplication::focusWidget(), w.ZemkoXPButton5);
        QVERIFY(w.Frame1->isEnabled());
        goruntu_kaydet(&w, QStringLiteral("geri_yukleme_hayir_odakta"));
    }

    // Pirvaska: each button has an access key of its own, and a restore can
    // be asked for and confirmed with them; Esc does what the title bar's
    // close box does: before the fifth tick it restores nothing and starts
    // the main program once.
    void geri_yukleme_klavyeyle()
    {
        test_ortami o;
        QStringList baslatilan;
        ana_program_baslaticisi_ayarla([&](const QString& p) { baslatilan << p; });
        const QString yedek = o.klasor() + QStringLiteral("/Tarsolin_01_01_2026.ydk");
        QVERIFY(QFile::copy(o.vt_yolu(), yedek));
        o.musteri_ekle(QStringLiteral("M00009"), QStringLiteral("SON"));
        const qint64 musteriler = o.deger(QStringLiteral("select count(*) from musterikart")).toLongLong();
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        {
            frm_geriyukleme w(yollar);
            w.show();
            QApplication::setActiveWindow(&w);
            QString harfler;
            for (QPushButton* d : w.findChildren<QPushButton*>()) {
                const QString h = erisim_harfi(d->text());
                QVERIFY2(!h.isEmpty() && !harfler.contains(h), qPrintable(d->text()));
                harfler += h;
            }
            w.txt_konum->setText(yedek);
            const auto bas = [&](QAbstractButton* d) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(erisim_harfi(d->text())[0].unicode()),
                                Qt::AltModifier);
            };
            bas(w.ZemkoXPButton5);
            QVERIFY(bekle([&] { return w.Frame2->isVisible(); }));
            bas(w.ZemkoXPButton7);
            QVERIFY(bekle([&] { return w.Timer1->isActive(); }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!w.isVisible());
            QVERIFY(!w.Timer1->isActive());
            QVERIFY(kuyruk_islensin());
            QCOMPARE(baslatilan, QStringList{yollar.ana_program});
        }
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toLongLong(), musteriler);
        QVERIFY(o.mesajlar.isEmpty());
        ana_program_baslaticisi_ayarla({});
    }

    // "Makbuz" (Alt+B) opens the preview with the focus on it. After "3 Nüsha
    // Yazdır" (Alt+3) the entry window, in its TAMAM state, has the focus
    // again: Tab moves on inside it and Esc closes it. The same after Esc in
    // the preview.
    void makbuz_sonrasi_odak_data()
    {
        QTest::addColumn<bool>("yazdir");
        QTest::newRow("Alt+3") << true;
        QTest::newRow("Esc") << false;
    }
    void makbuz_sonrasi_odak()
    {
        QFETCH(bool, yazdir);
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        makbuz_pdf_hedefi_ayarla(o.klasor() + QStringLiteral("/makbuz.pdf"));
        frm_islem* w = tahsilat_tamam(o);
        QVERIFY(w->tamam_durumunda());
        // (An access key presses its button a moment later, as a click looks.)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(bekle([] { return frm_makbuz_onizleme::yuklu(islem_turu::tahsilat); }));
        frm_makbuz_onizleme* m = frm_makbuz_onizleme::frm_tahsilat_onizleme();
        QVERIFY(m->isVisible());
        // The preview has the focus at once, on its first copy button, and
        // its keys work: Alt+3, Esc.
        QCOMPARE(QApplication::focusWidget(), m->button_yazdir);
        if (yazdir)
            QTest::keyClick(m->button_yazdir, Qt::Key_3, Qt::AltModifier);
        else
            QTest::keyClick(m->button_yazdir, Qt::Key_Escape);
        QVERIFY(bekle([] { return !frm_makbuz_onizleme::yuklu(islem_turu::tahsilat); }));
        QApplication::processEvents();
        QCOMPARE(QFileInfo::exists(o.klasor() + QStringLiteral("/makbuz.pdf")), yazdir);
        QCOMPARE(o.mdi()->activeSubWindow(), w->cerceve());
        QWidget* odak = QApplication::focusWidget();
        QVERIFY2(odak && w->isAncestorOf(odak), odak ? odak->metaObject()->className() : "odak yok");
        QTest::keyClick(odak, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != odak && w->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!frm_islem::yuklu(islem_turu::tahsilat));
        QVERIFY(frm_prgpanel::ornek()->isEnabled());
        // The panel takes the focus back in its turn.
        QVERIFY(frm_prgpanel::ornek()->isAncestorOf(QApplication::focusWidget()));
    }
};

QTEST_MAIN(test_klavye)
#include "test_klavye.moc"
