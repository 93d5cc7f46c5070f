// The top panel: its place and width, the clock text under the regional
// formats, the company name and the six buttons.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "movements/frm_islem.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "shell/acicilar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/ui/pencere.h"
#include "shell/frm_panel_ust.h"
#include "support/test_ortami.h"

#include <QLabel>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {
void bicimleri_yaz(const QString& dosya, const QString& uzun_tarih, const QString& saat)
{
    {
        QSettings s(dosya, QSettings::IniFormat);
        if (!uzun_tarih.isEmpty())
            s.setValue(QLatin1String(bolgesel_anahtar_uzun_tarih), uzun_tarih);
        if (!saat.isEmpty())
            s.setValue(QLatin1String(bolgesel_anahtar_saat), saat);
    }
    bolgesel_yeniden_oku();
}

// Whether `ust` lies above `alt` in the MDI area's stacking order.
bool ustunde(QMdiArea* alan, alt_pencere* ust, alt_pencere* alt)
{
    const QList<QMdiSubWindow*> sira = alan->subWindowList(QMdiArea::StackingOrder);
    return sira.indexOf(ust->cerceve()) > sira.indexOf(alt->cerceve());
}
} // namespace

class test_ust_panel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saat_metni_data()
    {
        QTest::addColumn<QString>("uzun_tarih");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QDateTime>("an");
        QTest::addColumn<QString>("beklenen");
        const QDateTime an(QDate(2024, 3, 7), QTime(14, 5, 7));
        QTest::newRow("Venumor biçimleri") << "" << "" << an << "07 Mart 2024 Perşembe 14:05";
        QTest::newRow("gece yarısı") << "" << "" << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 59))
                                     << "01 Ocak 2025 Çarşamba 00:00";
        QTest::newRow("ağustos cumartesi") << "" << "" << QDateTime(QDate(2024, 8, 31), QTime(23, 59, 0))
                                           << "31 Ağustos 2024 Cumartesi 23:59";
        // The time to the minute in the regional format, whatever its width.
        QTest::newRow("saat sıfırsız") << "" << "H:mm:ss" << QDateTime(QDate(2024, 3, 7), QTime(9, 5, 7))
                                       << "07 Mart 2024 Perşembe 9:05";
        QTest::newRow("12 saatlik") << "" << "h:mm:ss tt" << QDateTime(QDate(2024, 3, 7), QTime(20, 4, 7))
                                    << "07 Mart 2024 Perşembe 8:04 ÖS";
        // The date keeps its own pattern whatever the regional long date holds.
        QTest::newRow("başka uzun tarih") << "d MMMM yyyy" << "" << an << "07 Mart 2024 Perşembe 14:05";
        QTest::newRow("gün adı başta") << "dddd, d.M.yy" << "" << an << "07 Mart 2024 Perşembe 14:05";
    }
    void saat_metni()
    {
        QFETCH(QString, uzun_tarih);
        QFETCH(QString, saat);
        QFETCH(QDateTime, an);
        QFETCH(QString, beklenen);
        test_ortami o;
        bicimleri_yaz(o.klasor() + QStringLiteral("/bolgesel.ini"), uzun_tarih, saat);
        saat_sabitle(an);
        QCOMPARE(frm_panel_ust::saat_metni_yap(an), beklenen);
        frm_panel_ust* p = frm_panel_ust::ornek();
        QCOMPARE(p->lbl_datetime->text(), beklenen);
    }

    // The clock follows the time every 30 s and the regional settings at once.
    void saat_yenilenir()
    {
        test_ortami o;
        saat_sabitle(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 7)));
        frm_panel_ust* p = frm_panel_ust::ornek();
        QVERIFY(p->Timer1->isActive());
        QCOMPARE(p->Timer1->interval(), 30000);
        QVERIFY(!p->Timer1->isSingleShot());

        saat_sabitle(QDateTime(QDate(2024, 3, 7), QTime(14, 6, 0)));
        QCOMPARE(p->lbl_datetime->text(), QStringLiteral("07 Mart 2024 Perşembe 14:05"));
        Q_EMIT p->Timer1->timeout({});
        QCOMPARE(p->lbl_datetime->text(), QStringLiteral("07 Mart 2024 Perşembe 14:06"));

        // A new time format shows at once; the long date has no say.
        bicimleri_yaz(o.klasor() + QStringLiteral("/bolgesel.ini"), QStringLiteral("dd.MM.yyyy"),
                      QStringLiteral("hh:mm:ss tt"));
        Q_EMIT bolgesel_izleyici::ornek()->degisti();
        QCOMPARE(p->lbl_datetime->text(), QStringLiteral("07 Mart 2024 Perşembe 02:06 ÖS"));
    }

    // At the top left of the client area, as wide as it, without a title strip.
    void yerlesim()
    {
        test_ortami o;
        frm_panel_ust* p = frm_panel_ust::ornek();
        goster(p);
        QMdiSubWindow* c = p->cerceve();
        QVERIFY(c);
        QCOMPARE(c->pos(), QPoint(0, 0));
        QVERIFY(!p->Picture4->isVisible());
        QCOMPARE(p->height(), twip(1245));
        QCOMPARE(p->width(), o.mdi()->viewport()->width());
        o.mdi()->resize(1500, 800);
        QTRY_COMPARE(p->width(), o.mdi()->viewport()->width());
        QCOMPARE(c->pos(), QPoint(0, 0));
        QVERIFY(p->lbl_firmainfo->text().isEmpty());
        p->firma_adi_yaz(QStringLiteral("AKIN TİCARET LTD. ŞTİ."));
        saat_sabitle(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 7)));
        p->saat_guncelle();
        goruntu_kaydet(o.mdi(), QStringLiteral("ust_panel"));
    }

    // The company name: left as it is without a row, the stored name
    // otherwise, and the reports' company line is the name the panel shows.
    // A read that fails is told and leaves the name; a panel loaded afresh
    // shows none, and neither do the reports.
    void firma_adi()
    {
        test_ortami o;
        frm_panel_ust::firma_adi_oku();
        QVERIFY(frm_panel_ust::ornek()->lbl_firmainfo->text().isEmpty());
        QVERIFY(firma_satiri().isEmpty());
        o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values (?)"), {QStringLiteral("AKIN TİCARET")});
        frm_panel_ust::firma_adi_oku();
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QStringLiteral("AKIN TİCARET"));
        QCOMPARE(firma_satiri(), QStringLiteral("AKIN TİCARET"));

        o.sql(QStringLiteral("update firmabilgileri set firmaadi = ?"), {QStringLiteral("YENİ AD")});
        o.okuma_engelle(QStringLiteral("firmabilgileri"));
        frm_panel_ust::firma_adi_oku();
        o.okuma_serbest();
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(o.mesajlar[0].metin.startsWith(QStringLiteral("Şirket adı okunamadı.")));
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QStringLiteral("AKIN TİCARET"));
        QCOMPARE(firma_satiri(), QStringLiteral("AKIN TİCARET"));

        // Unloaded: the next panel, loaded before the old one is deleted,
        // starts empty; a name set on it outlives the old one's deletion.
        frm_panel_ust::ornek()->kapat();
        QVERIFY(firma_satiri().isEmpty());
        frm_panel_ust* yeni = frm_panel_ust::ornek();
        QVERIFY(yeni->lbl_firmainfo->text().isEmpty());
        yeni->firma_adi_yaz(QStringLiteral("ÜÇÜNCÜ"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(firma_satiri(), QStringLiteral("ÜÇÜNCÜ"));
    }

    // A window that disabled itself for its child (an entry window, the
    // filter dialog, the delete confirmation; the statement's customer
    // finder): its top panel button brings the child to the front, with the
    // typed text, instead of burying it under the disabled window; so does a
    // click on the disabled window. Once the child is closed the button
    // brings the window itself again.
    void cocuk_pencere_one_gelir_data()
    {
        QTest::addColumn<QString>("acilis");
        QTest::newRow("ALIŞ penceresi") << "alis";
        QTest::newRow("hareket filtresi") << "filtre";
        QTest::newRow("silme onayı") << "sil";
        QTest::newRow("müşteri bul") << "bul";
    }
    void cocuk_pencere_one_gelir()
    {
        QFETCH(QString, acilis);
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"));
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), 1000000, QVariant());
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        QToolButton* dugme = u->ZemkoXPButton5;
        alt_pencere* acan = nullptr;
        alt_pencere* cocuk = nullptr;
        QLineEdit* yazilan = nullptr;
        if (acilis == QLatin1String("bul")) {
            dugme = u->ZemkoXPButton4;
            dugme->click();
            auto* e = frm_musteriekstresi::ornek();
            e->button_islem_filtre->click();
            acan = e;
            cocuk = frm_musteribul::ornek();
            yazilan = frm_musteribul::ornek()->txt_aranan;
        } else {
            dugme->click();
            auto* p = frm_prgpanel::ornek();
            QVERIFY(bekle([&] { return p->musterino() == m; }));
            acan = p;
            if (acilis == QLatin1String("alis")) {
                p->kart->button_islem_alis->click();
                cocuk = frm_islem::ornek(islem_turu::alis);
                yazilan = frm_islem::ornek(islem_turu::alis)->txt_belgeno;
            } else if (acilis == QLatin1String("filtre")) {
                p->hareketler->button_islem_filtre->click();
                cocuk = frm_hareketsorgu::ornek();
                yazilan = frm_hareketsorgu::ornek()->txt_belgeno;
            } else {
                p->kart->button_sil->click();
                cocuk = frm_musterisil::ornek();
                yazilan = frm_musterisil::ornek()->txt_guvenlikkodu;
            }
        }
        QVERIFY(!acan->isEnabled());
        QVERIFY(cocuk->isVisible());
        yazilan->setEnabled(true);
        yazilan->setText(QStringLiteral("A-2026/1"));

        for (int kez = 0; kez < 2; ++kez) {
            dugme->click();
            QApplication::processEvents();
            QVERIFY(acan->isVisible());
            QVERIFY(!acan->isEnabled());
            QVERIFY(cocuk->isVisible());
            QCOMPARE(o.mdi()->activeSubWindow(), cocuk->cerceve());
            QVERIFY(ustunde(o.mdi(), cocuk, acan));
        }
        QCOMPARE(yazilan->text(), QStringLiteral("A-2026/1"));
        goruntu_kaydet(o.mdi(), QStringLiteral("cocuk_pencere_onde_") + acilis);

        // A click on the disabled window: the child comes back on top.
        QTest::mouseClick(acan->cerceve(), Qt::LeftButton, {}, QPoint(8, acan->cerceve()->height() - 8));
        QVERIFY(bekle([&] { return o.mdi()->activeSubWindow() == cocuk->cerceve(); }));
        QVERIFY(ustunde(o.mdi(), cocuk, acan));

        cocuk->kapat();
        QApplication::processEvents();
        QVERIFY(acan->isEnabled());
        dugme->click();
        QApplication::processEvents();
        QCOMPARE(o.mdi()->activeSubWindow(), acan->cerceve());
        o.pencereleri_kapat();
    }

    // With an entry window open (the panel waiting for it), a report that a
    // button opens comes to the front, the first time and every time; so
    // does the menu's opener.
    void pencere_sirasi_islem_acikken_data()
    {
        QTest::addColumn<int>("dugme");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("Müşteri Ekstresi") << 1 << "frm_musteriekstresi";
        QTest::newRow("Hareket Raporu") << 2 << "frm_musteri_hareket_raporu";
        QTest::newRow("B/A Raporu") << 3 << "frm_musteridurumlari";
        QTest::newRow("Borçlu Müşteriler") << 4 << "frm_borclular";
    }
    void pencere_sirasi_islem_acikken()
    {
        QFETCH(int, dugme);
        QFETCH(QString, pencere);
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"));
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        const QList<QToolButton*> dugmeler = {u->ZemkoXPButton5, u->ZemkoXPButton4, u->ZemkoXPButton6,
                                              u->ZemkoXPButton3, u->ZemkoXPButton1, u->ZemkoXPButton2};
        u->ZemkoXPButton5->click();
        frm_prgpanel* p = frm_prgpanel::ornek();
        QVERIFY(bekle([&] { return p->musterino() == m; }));
        p->kart->button_islem_alis->click();
        frm_islem* w = frm_islem::ornek(islem_turu::alis);
        QApplication::processEvents();
        for (int kez = 0; kez < 2; ++kez) {
            dugmeler[dugme]->click();
            // What runs after the click (the activation of the waiting
            // window among it) has run too.
            QVERIFY(kuyruk_islensin());
            alt_pencere* acilan = yuklu_pencere(pencere);
            QVERIFY(acilan && acilan->isVisible());
            QCOMPARE(o.mdi()->activeSubWindow(), acilan->cerceve());
            QVERIFY2(ustunde(o.mdi(), acilan, p), qPrintable(QString::number(kez)));
            QVERIFY(ustunde(o.mdi(), acilan, w));
            // The entry window comes back on top with its panel's button.
            u->ZemkoXPButton5->click();
            QVERIFY(kuyruk_islensin());
            QCOMPARE(o.mdi()->activeSubWindow(), w->cerceve());
            QVERIFY(ustunde(o.mdi(), w, acilan));
        }
        o.pencereleri_kapat();
    }

    // The client area of a maximised main window: at 1024x768, at 1280x800
    // with 2x scaling (640x400 in the program's pixels) and at 1280x1024.
    // Every window lies below the top panel, centred in the room left under
    // it; the panel's six buttons stay whole and uncovered, and nothing lies
    // outside the client area (which has no scroll bars of its own): a
    // window larger than the room scrolls inside its frame, and only in the
    // direction it must.
    void pencereler_ust_panelin_altinda_data()
    {
        QTest::addColumn<QSize>("alan");
        QTest::newRow("1024x768") << QSize(1024, 716);
        QTest::newRow("1280x800 2x") << QSize(640, 348);
        QTest::newRow("1280x1024") << QSize(1280, 972);
    }
    void pencereler_ust_panelin_altinda()
    {
        QFETCH(QSize, alan);
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"),
                                        QStringLiteral("YILMAZ GIDA SANAYİ VE TİCARET ANONİM ŞİRKETİ"));
        o.mdi()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        o.mdi()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The top panel loads before the main window has its size, as at
        // start-up.
        o.mdi()->resize(200, 60);
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        o.mdi()->resize(alan);
        QTRY_COMPARE(o.mdi()->viewport()->size(), alan);
        QMdiSubWindow* serit = u->cerceve();
        QCOMPARE(serit->geometry(), QRect(0, 0, alan.width(), twip(1245)));
        for (const QScrollBar* b : serit->findChildren<QScrollBar*>())
            QVERIFY(!b->isVisible());
        const QRect oda(0, twip(1245), alan.width(), alan.height() - twip(1245));
        QCOMPARE(pencere_alani(o.mdi()), oda);
        const QList<QToolButton*> dugmeler = {u->ZemkoXPButton5, u->ZemkoXPButton4, u->ZemkoXPButton6,
                                              u->ZemkoXPButton3, u->ZemkoXPButton1, u->ZemkoXPButton2};
        for (QToolButton* d : dugmeler) {
            QVERIFY2(QRect(QPoint(0, 0), alan).contains(d->geometry()), qPrintable(d->text()));
            // The caption fits on at most two lines of the button.
            const QFontMetrics fm(d->font());
            QVERIFY2(fm.boundingRect(QRect(0, 0, d->width() - 6, 100), Qt::TextWordWrap, d->text()).width()
                         <= d->width() - 6,
                     qPrintable(d->text()));
        }

        auto denetle = [&](alt_pencere* p) {
            QMdiSubWindow* c = p->cerceve();
            QVERIFY(c && c->isVisible());
            const QRect g = c->geometry();
            QVERIFY2(oda.contains(g), qPrintable(p->kayit_adi()));
            const auto* kaydirma = qobject_cast<QAbstractScrollArea*>(c->widget());
            QVERIFY(kaydirma);
            const bool yatay = p->width() > oda.width(), dikey = p->height() > oda.height();
            QCOMPARE(kaydirma->horizontalScrollBar()->isVisible(),
                     yatay || (dikey && p->width() + kaydirma->verticalScrollBar()->width() > oda.width()));
            QCOMPARE(kaydirma->verticalScrollBar()->isVisible(),
                     dikey || (yatay && p->height() + kaydirma->horizontalScrollBar()->height() > oda.height()));
            // Centred in the room where it fits, from its top left where not.
            QCOMPARE(g.left(), oda.left() + std::max(0, int(oda.width() / 2.0f - g.width() / 2.0f)));
            QCOMPARE(g.top(), oda.top() + std::max(0, int(oda.height() / 2.0f - g.height() / 2.0f)));
        };
        u->ZemkoXPButton5->click();
        frm_prgpanel* p = frm_prgpanel::ornek();
        QVERIFY(bekle([&] { return p->musterino() == m; }));
        denetle(p);
        goruntu_kaydet(o.mdi(), QStringLiteral("yerlesim_%1x%2_panel").arg(alan.width()).arg(alan.height()));
        p->kart->button_islem_alis->click();
        denetle(frm_islem::ornek(islem_turu::alis));
        goruntu_kaydet(o.mdi(), QStringLiteral("yerlesim_%1x%2_alis").arg(alan.width()).arg(alan.height()));
        frm_islem::ornek(islem_turu::alis)->kapat();
        for (QToolButton* d : {u->ZemkoXPButton4, u->ZemkoXPButton6, u->ZemkoXPButton3}) {
            d->click();
            QVERIFY(kuyruk_islensin());
            auto* c = o.mdi()->activeSubWindow();
            QVERIFY(c);
            denetle(cercevedeki_pencere(c));
            goruntu_kaydet(o.mdi(), QStringLiteral("yerlesim_%1x%2_%3")
                                        .arg(alan.width())
                                        .arg(alan.height())
                                        .arg(cercevedeki_pencere(c)->kayit_adi()));
        }
        for (QMdiSubWindow* c : o.mdi()->subWindowList())
            if (c != serit && c->isVisible())
                QVERIFY(!c->geometry().intersects(serit->geometry()));

        // A smaller area moves and shrinks every window into the room left;
        // a larger one lets them take their size again.
        o.mdi()->resize(alan / 2);
        QTRY_COMPARE(o.mdi()->viewport()->size(), alan / 2);
        for (QMdiSubWindow* c : o.mdi()->subWindowList())
            if (c != serit)
                QVERIFY2(pencere_alani(o.mdi()).contains(c->geometry()), qPrintable(cercevedeki_pencere(c)->kayit_adi()));
        o.mdi()->resize(alan);
        QTRY_COMPARE(o.mdi()->viewport()->size(), alan);
        for (QMdiSubWindow* c : o.mdi()->subWindowList())
            if (c != serit) {
                const alt_pencere* w = cercevedeki_pencere(c);
                QVERIFY(oda.contains(c->geometry()));
                if (w->width() <= oda.width() && w->height() <= oda.height())
                    QCOMPARE(c->size(), w->size());
            }
        o.pencereleri_kapat();
    }

    // Dragged by its title strip, a window stops at the top panel's lower
    // edge and at the client area's sides.
    void surukleme_ust_panelde_durur()
    {
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        u->ZemkoXPButton5->click();
        frm_prgpanel* p = frm_prgpanel::ornek();
        p->kart->button_islem_alis->click();
        frm_islem* w = frm_islem::ornek(islem_turu::alis);
        QApplication::processEvents();
        QMdiSubWindow* c = w->cerceve();
        const QRect oda = pencere_alani(o.mdi());
        const QPoint tut(40, w->Picture4->height() / 2);
        QTest::mousePress(w->Picture4, Qt::LeftButton, {}, tut);
        for (int adim = 1; adim <= 10; ++adim)
            QTest::mouseMove(w->Picture4, tut + QPoint(-80 * adim, -60 * adim));
        QTest::mouseRelease(w->Picture4, Qt::LeftButton, {}, tut + QPoint(-800, -600));
        QCOMPARE(c->pos(), oda.topLeft());
        QVERIFY(!c->geometry().intersects(u->cerceve()->geometry()));
        o.pencereleri_kapat();
    }

    // The six buttons in their order, each opening its window (those that
    // exist in this build); pressing again keeps the one instance.
    void dugmeler_data()
    {
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("pencere");
        QTest::newRow("5") << 0 << "Müşteri Hesapları" << "frm_prgpanel";
        QTest::newRow("4") << 1 << "Müşteri Ekstresi" << "frm_musteriekstresi";
        QTest::newRow("6") << 2 << "Hareket Raporu" << "frm_musteri_hareket_raporu";
        QTest::newRow("3") << 3 << "B/A Raporu" << "frm_musteridurumlari";
        QTest::newRow("1") << 4 << "Borçlu Müşteriler" << "frm_borclular";
        QTest::newRow("2") << 5 << "Alacaklı Müşteriler" << "frm_alacaklilar";
    }
    void dugmeler()
    {
        QFETCH(int, sira);
        QFETCH(QString, baslik);
        QFETCH(QString, pencere);
        test_ortami o;
        frm_panel_ust* p = frm_panel_ust::ornek();
        goster(p);
        const QList<QToolButton*> sirali = {p->ZemkoXPButton5, p->ZemkoXPButton4, p->ZemkoXPButton6,
                                            p->ZemkoXPButton3, p->ZemkoXPButton1, p->ZemkoXPButton2};
        for (int i = 1; i < sirali.size(); ++i)
            QVERIFY(sirali[i - 1]->geometry().right() < sirali[i]->geometry().left());
        QToolButton* d = sirali[sira];
        QCOMPARE(d->text(), baslik);
        d->click();
        QApplication::processEvents();
        // A window of this build opens (its instance comes to the front on a
        // second press); a name without an opener does nothing.
        alt_pencere* acilan = yuklu_pencere(pencere);
        if (pencere_var(pencere) && pencere != QLatin1String("frm_musteri_hareket_raporu"))
            QVERIFY(acilan);
        if (acilan) {
            QVERIFY(acilan->isVisible());
            d->click();
            QCOMPARE(yuklu_pencere(pencere), acilan);
        }
        o.pencereleri_kapat();
    }
};

QTEST_MAIN(test_ust_panel)
#include "test_ust_panel.moc"
