// The look and the keyboard of the windows: the same colours under a dark
// desktop theme, disabled boxes that look disabled, grid columns wide enough
// for typical values (measured with the font), Enter on a focused button,
// Tab out of a grid, visible focus, the program's icon, names shown as plain
// text, text boxes without broken characters, and Qt's own file dialog in
// Turkish.
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "movements/frm_islem.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "shell/acicilar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_firmabilgileri.h"
#include "shell/frm_panel_ust.h"
#include "shell/frm_programsifrele.h"
#include "shell/frm_sifregiris.h"
#include "support/rapor_ac.h"
#include "support/test_ortami.h"

#include <QAbstractItemView>
#include <cmath>
#include <QScopeGuard>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {
const QDateTime sabit_an(QDate(2026, 12, 29), QTime(10, 15));

// A book with the longest values a shop typically has.
qint64 tipik_musteri(test_ortami& o)
{
    const qint64 m = o.musteri_ekle(QStringLiteral("M000321"), QStringLiteral("MEHMET ALİ KARABACAKOĞLU"),
                                    QStringLiteral("ÖZDEMİR GIDA SANAYİ VE TİC. AŞ"));
    o.sql(QStringLiteral("update musterikart set telefon1 = '0216 444 55 66', telefon2 = '0532 987 65 43', "
                         "faks = '0216 444 55 67' where musterino = ?"),
          {m});
    o.hareket_ekle(m, QStringLiteral("TAHSİLAT"), QVariant(), qint64(98765432100), QStringLiteral("2026-12-28"),
                   QStringLiteral("23:45:12"), QStringLiteral("A-2026/000123"), QStringLiteral("Kredi Kartı"));
    o.hareket_ekle(m, QStringLiteral("SATIŞ"), qint64(99876543200), QVariant(), QStringLiteral("2026-12-27"),
                   QStringLiteral("09:05:00"), QStringLiteral("A-2026/000124"), QStringLiteral("Havale/Eft"));
    o.sql(QStringLiteral("update hareketler set aciklama = 'EYLÜL SİPARİŞİ, 2. TESLİMAT'"));
    // A creditor too, for the creditor list.
    const qint64 a = o.musteri_ekle(QStringLiteral("M000322"), QStringLiteral("AYŞE NUR ÇAĞLAYAN"));
    o.hareket_ekle(a, QStringLiteral("ALIŞ"), QVariant(), qint64(12345678900), QStringLiteral("2026-12-20"));
    return m;
}

// The grid of a window, opened on the typical book and run where it must be.
QTableView* izgara_ac(const QString& ad)
{
    if (ad.startsWith(QLatin1String("panel"))) {
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        if (!bekle([p] { return p->musterino() > 0 && !p->liste->Timer1->isActive(); }))
            return nullptr;
        return ad.endsWith(QLatin1String("hareketler")) ? p->hareketler->TDBGrid2 : p->liste->TDBGrid1;
    }
    if (ad == QLatin1String("musteribul"))
        return musteri_bulucu_ac(QStringLiteral("M"))->TDBGrid1;
    alt_pencere* p = rapor_calistir(ad, QStringLiteral("M000321"));
    if (auto* e = qobject_cast<frm_musteriekstresi*>(p))
        return e->TDBGrid1;
    if (auto* h = qobject_cast<frm_musteri_hareket_raporu*>(p))
        return h->TDBGrid1;
    return p ? static_cast<frm_hesap_durum*>(p)->TDBGrid1 : nullptr;
}

// A palette as a dark desktop theme hands it to the program.
QPalette koyu_palet()
{
    QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7A, 0xED));
    return p;
}

// The main window with the top panel, the customer panel on the typical
// customer and its purchase window: every kind of control the program has.
QImage ana_pencere_resmi(const QString& ad)
{
    test_ortami o(false);
    saat_sabitle(sabit_an);
    frm_anamenu* ana = frm_anamenu::ornek();
    if (!ana->yukle())
        return {};
    ana->Timer1->stop();
    tipik_musteri(o);
    o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('AKIN TİCARET LTD. ŞTİ.')"));
    ana->firma_bilgisi();
    ana->resize(1600, 1000);
    ana->show();
    ana->unlock_program();
    // A picture taken before the panel has its customer is no picture.
    if (!bekle([] { return frm_prgpanel::yuklu() && frm_prgpanel::ornek()->musterino() > 0; })
        || !bekle([] { return !frm_prgpanel::ornek()->liste->Timer1->isActive(); })) {
        delete ana;
        return {};
    }
    frm_prgpanel* p = frm_prgpanel::ornek();
    p->kart->button_islem_alis->click();
    frm_islem* w = frm_islem::ornek(islem_turu::alis);
    w->txt_belgeno->setText(QStringLiteral("A-2026/000125"));
    w->ZemkoXPButton1->setFocus();
    QApplication::processEvents();
    const QImage resim = ana->grab().toImage();
    goruntu_kaydet(ana, ad);
    delete ana;
    return resim;
}

// The program's font at another size, for as long as it lives.
class yazi_boyu {
public:
    explicit yazi_boyu(int punto) : eski_(QApplication::font())
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), punto));
    }
    ~yazi_boyu() { QApplication::setFont(eski_); }
    yazi_boyu(const yazi_boyu&) = delete;
    yazi_boyu& operator=(const yazi_boyu&) = delete;

private:
    QFont eski_;
};

// Whether a picture holds a bluish pixel (blue well above red and green).
bool mavi_var(const QImage& resim)
{
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (c.blue() - std::max(c.red(), c.green()) > 60)
                return true;
        }
    return false;
}
} // namespace

class test_gorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        turkce_yukle(*qApp);
        tema_uygula(*qApp);
        QApplication::setCursorFlashTime(0); // the caret never blinks in a picture
    }
    void cleanup()
    {
        saat_sabitle({});
        kayit_diyalogu_ayarla({});
    }

    // Under a dark desktop palette every colour of every group is the
    // program's own, and the windows look exactly as under a light one.
    void koyu_temada_ayni_renkler()
    {
        QApplication::setPalette(koyu_palet());
        tema_uygula(*qApp);
        const QPalette p = QApplication::palette();
        const QPalette beklenen = tema_paleti();
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto grup = QPalette::ColorGroup(g);
                const auto rol = QPalette::ColorRole(r);
                QVERIFY2(p.color(grup, rol) == beklenen.color(grup, rol),
                         qPrintable(QStringLiteral("grup %1, rol %2").arg(g).arg(r)));
            }
        QVERIFY(p.color(QPalette::WindowText).lightness() < 80);
        QVERIFY(p.color(QPalette::ButtonText).lightness() < 80);
        QVERIFY(p.color(QPalette::Text).lightness() < 80);
        const QImage koyu = ana_pencere_resmi(QStringLiteral("ana_pencere_koyu_tema"));
        QVERIFY(!koyu.isNull());

        QApplication::setPalette(QPalette(Qt::white));
        tema_uygula(*qApp);
        const QImage acik = ana_pencere_resmi(QStringLiteral("ana_pencere"));
        QVERIFY(!acik.isNull());
        QCOMPARE(koyu, acik);
    }

    // A disabled text box is grey with grey text, whatever colour it has
    // when enabled (white, light cyan, blue text).
    void kapali_kutu_gri()
    {
        test_ortami o;
        frm_programsifrele* s = frm_programsifrele::ornek();
        goster(s);
        QVERIFY(!s->txt_sifre->isEnabled());
        s->txt_sifre->setEchoMode(QLineEdit::Normal);
        s->txt_sifre->setText(QStringLiteral("WWWWWW"));
        const QImage kapali = s->txt_sifre->grab().toImage();
        const QColor zemin = kapali.pixelColor(4, kapali.height() / 2);
        QVERIFY2(zemin != QColor(Qt::white) && zemin.saturation() < 40, qPrintable(zemin.name()));
        QVERIFY(!mavi_var(kapali));
        goruntu_kaydet(s, QStringLiteral("programsifrele_kapali"));

        s->Check1->setChecked(true);
        QVERIFY(s->txt_sifre->isEnabled());
        const QImage acik = s->txt_sifre->grab().toImage();
        QVERIFY(mavi_var(acik)); // the blue text of the enabled box
        QVERIFY(acik.pixelColor(4, acik.height() / 2) != zemin);
    }

    // Every password box shows each character as "*".
    void sifre_kutulari_yildiz()
    {
        test_ortami o;
        frm_sifregiris* g = frm_sifregiris::ornek();
        goster(g);
        frm_programsifrele* s = frm_programsifrele::ornek();
        goster(s);
        s->Check1->setChecked(true);
        for (QLineEdit* k : {g->txt_sifre, s->txt_sifre, s->txt_sifretekrar}) {
            k->setText(QStringLiteral("abçİ5"));
            QCOMPARE(k->displayText(), QStringLiteral("*****"));
        }
        goruntu_kaydet(g, QStringLiteral("sifregiris_yildiz"));
    }

    // Every column of every grid is as wide as its header and as the
    // typical value it shows (the row's own size hint, measured by the grid
    // from the font), with the program's font and larger ones (10, 16 pt).
    void sutun_genislikleri_data()
    {
        QTest::addColumn<int>("punto");
        QTest::addColumn<QString>("izgara");
        for (int punto : {9, 10, 16})
            for (const char* ad : {"panel_musteriler", "panel_hareketler", "hareket_raporu", "ekstre", "musteribul",
                                   "musteridurumlari", "borclular", "alacaklilar"})
                QTest::addRow("%d pt %s", punto, ad) << punto << QString::fromLatin1(ad);
    }
    void sutun_genislikleri()
    {
        QFETCH(int, punto);
        QFETCH(QString, izgara);
        const yazi_boyu yazi(punto);
        test_ortami o;
        o.mdi()->resize(1600, 1000);
        saat_sabitle(sabit_an);
        tipik_musteri(o);
        QTableView* g = izgara_ac(izgara);
        QVERIFY(g && g->model()->rowCount() > 0);
        QCOMPARE(g->font().pointSize(), punto);
        QAbstractItemView* v = g;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            const QString baslik = g->model()->headerData(c, Qt::Horizontal).toString();
            const int genislik = g->columnWidth(c);
            QVERIFY2(genislik >= g->horizontalHeader()->sectionSizeHint(c),
                     qPrintable(QStringLiteral("başlık %1: %2").arg(baslik).arg(genislik)));
            QVERIFY2(genislik >= v->sizeHintForColumn(c),
                     qPrintable(QStringLiteral("sütun %1: %2 < %3").arg(baslik).arg(genislik).arg(v->sizeHintForColumn(c))));
        }
        goruntu_kaydet(g->window(), QStringLiteral("izgara_%1pt_").arg(punto) + izgara);
        o.pencereleri_kapat();
    }

    // A header click shows Qt's sort indicator on its column once the grid
    // has taken the order: descending first, then ascending, then on the
    // next column clicked. Where the grid gets another order (the panel
    // lists another customer in its stored order) it goes away.
    void siralama_gostergesi_data()
    {
        QTest::addColumn<QString>("izgara");
        for (const char* ad : {"panel_musteriler", "panel_hareketler", "hareket_raporu", "ekstre", "musteribul",
                               "musteridurumlari"})
            QTest::newRow(ad) << QString::fromLatin1(ad);
    }
    void siralama_gostergesi()
    {
        QFETCH(QString, izgara);
        test_ortami o;
        o.mdi()->resize(1600, 1000);
        saat_sabitle(sabit_an);
        tipik_musteri(o);
        QTableView* g = izgara_ac(izgara);
        QVERIFY(g && g->model()->rowCount() > 0);
        QHeaderView* b = g->horizontalHeader();
        QVERIFY(!b->isSortIndicatorShown());
        auto tikla = [&](int sutun) {
            QTest::mouseClick(b->viewport(), Qt::LeftButton, {},
                              QPoint(b->sectionViewportPosition(sutun) + b->sectionSize(sutun) / 2, b->height() / 2));
            return kuyruk_islensin();
        };
        QVERIFY(tikla(1));
        QVERIFY(b->isSortIndicatorShown());
        QCOMPARE(b->sortIndicatorSection(), 1);
        QCOMPARE(b->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(tikla(1));
        QCOMPARE(b->sortIndicatorSection(), 1);
        QCOMPARE(b->sortIndicatorOrder(), Qt::AscendingOrder);
        QVERIFY(tikla(2));
        QVERIFY(b->isSortIndicatorShown());
        QCOMPARE(b->sortIndicatorSection(), 2);
        QCOMPARE(b->sortIndicatorOrder(), Qt::DescendingOrder);
        goruntu_kaydet(g->window(), QStringLiteral("siralama_gostergesi_") + izgara);
        if (izgara == QLatin1String("panel_hareketler")) {
            frm_prgpanel* p = frm_prgpanel::ornek();
            p->hareketler->musteri_hareket_listele(p->musterino());
            QVERIFY(!b->isSortIndicatorShown());
        }
        o.pencereleri_kapat();
    }

    // The confirmation after a save reads as information: the information
    // icon, blue text in a blue frame, nothing red.
    void basari_bilgi_gibi_data()
    {
        QTest::addColumn<QString>("pencere");
        QTest::newRow("şirket bilgileri") << "frm_firmabilgileri";
        QTest::newRow("program şifreleme") << "frm_programsifrele";
    }
    void basari_bilgi_gibi()
    {
        QFETCH(QString, pencere);
        test_ortami o;
        QWidget* panel = nullptr;
        QWidget* w = nullptr;
        if (pencere == QLatin1String("frm_firmabilgileri")) {
            frm_firmabilgileri* f = frm_firmabilgileri::ornek();
            goster(f);
            f->txt_bilgi[0]->setText(QStringLiteral("AKIN TİCARET"));
            QVERIFY(f->kaydet());
            panel = f->Picture1;
            w = f;
        } else {
            frm_programsifrele* f = frm_programsifrele::ornek();
            goster(f);
            f->ZemkoXPButton1->click();
            panel = f->panel_info;
            w = f;
        }
        QVERIFY(panel->isVisible());
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("bilgi_simgesi")));
        const QImage resim = panel->grab().toImage();
        int mavi = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                QVERIFY2(!(c.red() > 150 && c.green() < 90 && c.blue() < 90), qPrintable(c.name()));
                mavi += c.blue() - c.red() > 60 ? 1 : 0;
            }
        QVERIFY(mavi > 50);
        goruntu_kaydet(w, QStringLiteral("basari_") + pencere);
        o.pencereleri_kapat();
    }

    // The about window's copyright line stands out from the light area it
    // lies on (a contrast of at least 4.5 to 1, as for ordinary text).
    void hakkinda_telif_okunur()
    {
        test_ortami o;
        pencere_ac(QStringLiteral("frm_programhakkinda"));
        alt_pencere* w = yuklu_pencere(QStringLiteral("frm_programhakkinda"));
        QVERIFY(w && w->isVisible());
        QWidget* govde = w->findChild<QWidget*>(QStringLiteral("Picture1"));
        QVERIFY(govde);
        const QImage resim = govde->grab().toImage();
        const auto parlaklik = [](const QColor& c) {
            const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
        };
        // The line's strip: its background and its darkest stroke.
        const int ust = resim.height() - 26;
        const double zemin = parlaklik(resim.pixelColor(4, ust + 10));
        double en_koyu = zemin;
        for (int y = ust; y < ust + 20; ++y)
            for (int x = 0; x < resim.width(); ++x)
                en_koyu = std::min(en_koyu, parlaklik(resim.pixelColor(x, y)));
        const double oran = (zemin + 0.05) / (en_koyu + 0.05);
        QVERIFY2(oran >= 4.5, qPrintable(QString::number(oran)));
        goruntu_kaydet(w, QStringLiteral("program_hakkinda"));
    }

    // Under the program's font and a large one (16 pt) no control of a
    // window is cut: every caption, button, list, date and amount box is at
    // least as large as it needs, and lies inside its window.
    void denetimler_kirpilmaz_data()
    {
        QTest::addColumn<int>("punto");
        QTest::addColumn<QString>("pencere");
        for (int punto : {9, 16})
            for (const char* ad : {"frm_prgpanel", "frm_alis", "frm_satis", "frm_tahsilat", "frm_hareketsorgu",
                                   "frm_musteriekstresi", "frm_musteri_hareket_raporu", "frm_musteridurumlari",
                                   "frm_firmabilgileri", "frm_programsifrele", "frm_musterisil"})
                QTest::addRow("%d pt %s", punto, ad) << punto << QString::fromLatin1(ad);
    }
    void denetimler_kirpilmaz()
    {
        QFETCH(int, punto);
        QFETCH(QString, pencere);
        const yazi_boyu yazi(punto);
        test_ortami o;
        o.mdi()->resize(2400, 1600);
        saat_sabitle(sabit_an);
        tipik_musteri(o);
        alt_pencere* w = nullptr;
        if (pencere.startsWith(QLatin1String("frm_alis")) || pencere == QLatin1String("frm_satis")
            || pencere == QLatin1String("frm_tahsilat") || pencere == QLatin1String("frm_hareketsorgu")
            || pencere == QLatin1String("frm_musterisil")) {
            pencere_ac(QStringLiteral("frm_prgpanel"));
            frm_prgpanel* p = frm_prgpanel::ornek();
            QVERIFY(bekle([p] { return p->musterino() > 0 && !p->liste->Timer1->isActive(); }));
            QPushButton* d = pencere == QLatin1String("frm_alis")       ? p->kart->button_islem_alis
                             : pencere == QLatin1String("frm_satis")    ? p->kart->button_islem_satis
                             : pencere == QLatin1String("frm_tahsilat") ? p->kart->button_islem_tahsilat
                             : pencere == QLatin1String("frm_musterisil") ? p->kart->button_sil
                                                                            : p->hareketler->button_islem_filtre;
            d->click();
        } else {
            pencere_ac(pencere);
        }
        w = yuklu_pencere(pencere);
        QVERIFY(w && w->isVisible());
        // The window lays itself out again once it has been shown.
        QVERIFY(kuyruk_islensin(6));
        QStringList kirpik;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible() || qobject_cast<QAbstractItemView*>(c->parentWidget()))
                continue;
            auto* l = qobject_cast<QLabel*>(c);
            const bool olculur = (l && !l->wordWrap() && !l->text().isEmpty()) || qobject_cast<QAbstractButton*>(c)
                                 || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c);
            if (!olculur || qobject_cast<QToolButton*>(c))
                continue;
            const QSize gereken = c->minimumSizeHint();
            const QRect yer(c->mapTo(w, QPoint(0, 0)), c->size());
            if (c->width() < gereken.width() || c->height() < gereken.height() || !w->rect().contains(yer))
                kirpik << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                              .arg(QLatin1String(c->metaObject()->className()), c->objectName() + (l ? l->text() : QString()))
                              .arg(c->width())
                              .arg(c->height())
                              .arg(gereken.width())
                              .arg(gereken.height());
        }
        goruntu_kaydet(w, QStringLiteral("kirpilmaz_%1pt_").arg(punto) + pencere);
        QVERIFY2(kirpik.isEmpty(), qPrintable(kirpik.join(QStringLiteral("\n"))));
        o.pencereleri_kapat();
    }

    // Enter and the keypad's Enter press the focused button in every window;
    // a disabled button stays unpressed.
    void enter_dugmeye_basar_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::newRow("silme onayı: Onayla") << "frm_musterisil";
        QTest::newRow("şirket bilgileri: Kaydet") << "frm_firmabilgileri";
        QTest::newRow("müşteri kartı: Müşteri Ekle") << "frm_prgpanel";
    }
    void enter_dugmeye_basar()
    {
        QFETCH(QString, dugme);
        test_ortami o;
        tipik_musteri(o);
        QApplication::setActiveWindow(o.mdi());
        QPushButton* b = nullptr;
        if (dugme == QLatin1String("frm_firmabilgileri")) {
            pencere_ac(dugme);
            b = frm_firmabilgileri::ornek()->ZemkoXPButton5;
        } else {
            pencere_ac(QStringLiteral("frm_prgpanel"));
            frm_prgpanel* p = frm_prgpanel::ornek();
            QVERIFY(bekle([p] { return p->musterino() > 0; }));
            if (dugme == QLatin1String("frm_musterisil")) {
                p->kart->button_sil->click();
                b = frm_musterisil::ornek()->ZemkoXPButton1;
            } else {
                b = p->kart->button_yeni;
            }
        }
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QSignalSpy basildi(b, &QPushButton::clicked);
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(bekle([b] { return b->hasFocus(); }));
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(basildi.count(), 1);
        if (b->isVisible() && b->isEnabled()) {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(basildi.count(), 2);
            b->setEnabled(false);
            QTest::keyClick(b, Qt::Key_Return);
            QCOMPARE(basildi.count(), 2);
        }
        o.pencereleri_kapat();
    }

    // Tab leaves the customer list at once and never changes the customer;
    // Shift+Tab comes back.
    void tab_izgaradan_cikar()
    {
        test_ortami o;
        for (const char* ad : {"ALİ", "AYŞE", "VELİ"})
            o.musteri_ekle(QStringLiteral("M1"), QString::fromUtf8(ad));
        QApplication::setActiveWindow(o.mdi());
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        QVERIFY(bekle([p] { return p->musterino() > 0 && !p->liste->Timer1->isActive(); }));
        const qint64 musteri = p->musterino();
        const int satir = p->liste->TDBGrid1->currentIndex().row();
        p->liste->TDBGrid1->setFocus(Qt::TabFocusReason);
        QVERIFY(bekle([p] { return p->liste->TDBGrid1->hasFocus(); }));
        QTest::keyClick(p->liste->TDBGrid1, Qt::Key_Tab);
        QVERIFY(!p->liste->TDBGrid1->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(p->liste->TDBGrid1->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(bekle([p] { return !p->liste->Timer1->isActive(); })); // the panel's reload after a row change
        QCOMPARE(p->liste->TDBGrid1->currentIndex().row(), satir);
        QCOMPARE(p->musterino(), musteri);
    }

    // A focused button, drop-down list and customer list look different
    // from unfocused ones.
    void odak_gorunur()
    {
        test_ortami o;
        tipik_musteri(o);
        QApplication::setActiveWindow(o.mdi());
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        QVERIFY(bekle([p] { return p->musterino() > 0; }));
        for (QWidget* w :
             {static_cast<QWidget*>(p->kart->button_islem_alis), static_cast<QWidget*>(p->liste->cm_aramakriter),
              static_cast<QWidget*>(p->liste->TDBGrid1)}) {
            QWidget* once_odak =
                w == p->liste->TDBGrid1 ? static_cast<QWidget*>(p->liste->txt_aranan) : p->liste->TDBGrid1;
            once_odak->setFocus(Qt::TabFocusReason);
            QVERIFY(bekle([once_odak] { return once_odak->hasFocus(); }));
            const QImage once = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            QVERIFY(bekle([w] { return w->hasFocus(); }));
            QVERIFY2(w->grab().toImage() != once, qPrintable(w->objectName()));
        }
        goruntu_kaydet(p, QStringLiteral("panel_odak_listede"));
    }

    // The program's icon, in every size a desktop asks for, on every window.
    void program_simgesi()
    {
        const QIcon simge = QApplication::windowIcon();
        QVERIFY(!simge.isNull());
        for (int boyut : {16, 32, 48, 256})
            QVERIFY2(simge.availableSizes().contains(QSize(boyut, boyut)), qPrintable(QString::number(boyut)));
        QCOMPARE(simge.pixmap(32).toImage(), ::program_simgesi().pixmap(32).toImage());
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        QCOMPARE(ana->windowIcon().pixmap(32).toImage(), simge.pixmap(32).toImage());
        delete ana;
    }

    // The main window's normal size (where nothing maximises it) is never
    // larger than the available area of its screen: 1280 x 860 where there is
    // room, less on a small screen (the test's screen is smaller).
    void ana_pencere_ekrana_sigar()
    {
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        const QRect alan = ana->screen()->availableGeometry();
        QVERIFY(alan.width() < 1280 || alan.height() < 860);
        QCOMPARE(ana->size(), QSize(1280, 860).boundedTo(alan.size()));
        ana->show();
        // Its frame counts too once it is shown.
        QVERIFY(bekle([&] { return alan.contains(ana->frameGeometry()); }));
        delete ana;
    }

    // Names typed with markup show as typed, tags and all.
    void adlar_duz_metin()
    {
        test_ortami o;
        const QString ad = QStringLiteral("<H1>BIG</H1>");
        const qint64 m = o.musteri_ekle(QStringLiteral("M1"), ad, QStringLiteral("<b>KALIN</b> & <i>EĞİK</i>"));
        frm_panel_ust* u = frm_panel_ust::ornek();
        goster(u);
        u->firma_adi_yaz(ad);
        QApplication::processEvents();
        QCOMPARE(u->lbl_firmainfo->textFormat(), Qt::PlainText);
        QVERIFY(u->lbl_firmainfo->sizeHint().width() >= u->lbl_firmainfo->fontMetrics().horizontalAdvance(ad));

        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        QVERIFY(bekle([p, m] { return p->musterino() == m; }));
        p->kart->button_islem_alis->click();
        frm_islem* w = frm_islem::ornek(islem_turu::alis);
        QApplication::processEvents();
        QCOMPARE(w->lbl_adisoyadi->text(), ad);
        for (QLabel* l : {w->lbl_adisoyadi, w->lbl_firmaadi}) {
            QCOMPARE(l->textFormat(), Qt::PlainText);
            // Measured as plain text, wrapped at the label's width.
            const QRect metin = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap,
                                                              l->text());
            QVERIFY(l->height() >= metin.height());
        }
        goruntu_kaydet(o.mdi(), QStringLiteral("adlar_duz_metin"));
    }

    // What an input method or a paste brings: the characters no text may
    // hold are dropped, everything else stays, and the next character is
    // typed normally.
    void bozuk_karakterler_atilir_data()
    {
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("gelen");
        QTest::addColumn<QString>("sonra");
        // The tenth character is the whole emoji: the settings window's
        // check refuses it then, instead of storing the nine before it.
        QTest::newRow("sınırdaki emoji bütün kalır") << "ABCDEFGHI" << QStringLiteral("😀") << QStringLiteral("ABCDEFGHI😀");
        QTest::newRow("sınırı aşan") << "ABCDEFGHIJ" << QStringLiteral("😀") << "ABCDEFGHIJ";
        QTest::newRow("denetim karakterleri") << "05" << QStringLiteral("\x01\x07\x1b" "32") << "0532";
        QTest::newRow("yön değiştiriciler") << "RTL" << QStringLiteral("\u202E abc\u2066\u2069") << "RTL abc";
        QTest::newRow("eşsiz yüksek yarım") << "AB" << QString(QChar(0xD83D)) << "AB";
        QTest::newRow("eşsiz alçak yarım") << "AB" << QString(QChar(0xDE00)) << "AB";
        QTest::newRow("U+FFFF") << "AB" << QString(QChar(0xFFFF)) << "AB";
        QTest::newRow("U+FDD0") << "AB" << QString(QChar(0xFDD0)) << "AB";
        QTest::newRow("sığan emoji") << "AB" << QStringLiteral("😀") << QStringLiteral("AB😀");
        QTest::newRow("Türkçe") << "AB" << QStringLiteral("ğüşİıö") << QStringLiteral("ABğüşİıö");
    }
    void bozuk_karakterler_atilir()
    {
        QFETCH(QString, once);
        QFETCH(QString, gelen);
        QFETCH(QString, sonra);
        test_ortami o;
        QApplication::setActiveWindow(o.mdi());
        frm_programsifrele* s = frm_programsifrele::ornek();
        goster(s);
        s->Check1->setChecked(true);
        QLineEdit* k = s->txt_sifre;
        k->setFocus();
        QVERIFY(bekle([k] { return k->hasFocus(); }));
        QTest::keyClicks(k, once);
        QInputMethodEvent e;
        e.setCommitString(gelen);
        QCoreApplication::sendEvent(k, &e);
        QCOMPARE(k->text(), sonra);
        QCOMPARE(k->cursorPosition(), int(sonra.size()));
        QTest::keyClicks(k, QStringLiteral("x"));
        // Ten characters at most, an emoji counting once.
        const QList<uint> harfler = (sonra + u'x').toUcs4();
        QCOMPARE(k->text().toUcs4(), harfler.mid(0, 10));
    }

    // A message fits the screen, "Tamam" within reach: the engine's and a
    // check's own words go into the details; a text still taller than the
    // screen keeps its first paragraphs and gives itself whole in the
    // details.
    void mesaj_ekrana_sigar_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QStringList>("ayrintida");
        QStringList satirlar;
        for (int i = 1; i <= 300; ++i)
            satirlar << QStringLiteral("Page %1: btreeInitPage() returns error code 11").arg(i * 7);
        const QString denetim = satirlar.join(u'\n');
        QTest::newRow("denetimin bütün çıktısı")
            << QStringLiteral("Veritabanı dosyası bozuk; bu yüzden salt okunur açılıyor.\n(Denetimin bulduğu: *** in "
                              "database main ***\n%1)")
                   .arg(denetim)
            << QStringLiteral("Veritabanı dosyası bozuk; bu yüzden salt okunur açılıyor.")
            << QStringList{QStringLiteral("Denetimin bulduğu: *** in database main ***\nPage 7:"), QStringLiteral("Page 2100:")};
        QTest::newRow("motorun İngilizce metni")
            << QStringLiteral("Veritabanı dosyası bozuk ya da bu programın veritabanı değil. Son yedeği geri yükleyin.\n"
                              "(Ayrıntı: file is not a database (code (26)))")
            << QStringLiteral("Veritabanı dosyası bozuk ya da bu programın veritabanı değil. Son yedeği geri yükleyin.")
            << QStringList{QStringLiteral("Ayrıntı: file is not a database (code (26))")};
        QStringList paragraflar;
        for (int i = 1; i <= 40; ++i)
            paragraflar << QStringLiteral("%1. paragraf: kayıtlarınız yerinde; bu satır yalnız uzunluk içindir.").arg(i);
        QTest::newRow("uzun metin") << paragraflar.join(QStringLiteral("\n\n")) << QStringLiteral("1. paragraf")
                                    << QStringList{QStringLiteral("40. paragraf")};
    }
    void mesaj_ekrana_sigar()
    {
        QFETCH(QString, metin);
        QFETCH(QString, kutuda);
        QFETCH(QStringList, ayrintida);
        const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
        const auto kutu = mesaj_kutusu(metin, mesaj_simgesi::kritik, QMessageBox::Ok, QMessageBox::NoButton, nullptr, ekran);
        QVERIFY2(kutu->text().startsWith(kutuda), qPrintable(kutu->text()));
        QVERIFY(!kutu->text().contains(QStringLiteral("Ayrıntı:")) && !kutu->text().contains(QStringLiteral("Page ")));
        for (const QString& a : ayrintida)
            QVERIFY2(kutu->detailedText().contains(a), qPrintable(a));
        kutu->show();
        QVERIFY(QTest::qWaitForWindowExposed(kutu.get()));
        // Its details opened too.
        for (QAbstractButton* d : kutu->buttons())
            if (kutu->buttonRole(d) == QMessageBox::ActionRole)
                d->click();
        QCoreApplication::processEvents();
        const QRect cerceve = kutu->frameGeometry();
        QVERIFY2(cerceve.height() <= ekran.height() && cerceve.width() <= ekran.width(),
                 qPrintable(QStringLiteral("%1x%2 / %3x%4").arg(cerceve.width()).arg(cerceve.height()).arg(ekran.width()).arg(ekran.height())));
        QAbstractButton* tamam = kutu->button(QMessageBox::Ok);
        QVERIFY(tamam->isVisible() && tamam->geometry().bottom() < kutu->height());
        if (!qEnvironmentVariableIsEmpty("TARSOLIN_RESIM"))
            kutu->grab().save(qEnvironmentVariable("TARSOLIN_RESIM") + u'/' + QTest::currentDataTag() + QStringLiteral(".png"));
    }

    // The export's save dialog: Qt's own, in the user's home folder with the
    // proposed name, a folder's type and every date in Turkish.
    void dosya_diyalogu_turkce()
    {
        test_ortami o;
        saat_sabitle(sabit_an);
        tipik_musteri(o);
        QDir(o.klasor()).mkpath(QStringLiteral("ev/Belgeler"));
        const QByteArray ev = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(o.klasor() + QStringLiteral("/ev")));
        const auto geri_al = qScopeGuard([ev] { qputenv("HOME", ev); });
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        p->button_raporla->click();
        QString klasor, ad;
        QStringList turler, tarihler;
        bool bitti = false, liste_doldu = false;
        QTimer::singleShot(0, [&] {
            // No dialog: `bitti` stays false.
            if (!bekle([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }))
                return;
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* liste = d->findChild<QTreeView*>(QStringLiteral("treeView"));
            liste_doldu = bekle([liste] { return liste && liste->model()->rowCount(liste->rootIndex()) > 0; });
            klasor = d->directory().absolutePath();
            ad = d->selectedFiles().value(0);
            if (liste) {
                QAbstractItemModel* m = liste->model();
                for (int r = 0; r < m->rowCount(liste->rootIndex()); ++r) {
                    turler << m->index(r, 2, liste->rootIndex()).data().toString();
                    tarihler << m->index(r, 3, liste->rootIndex()).data().toString();
                }
            }
            d->resize(760, 440);
            goruntu_kaydet(d, QStringLiteral("dosya_diyalogu"));
            d->reject();
            bitti = true;
        });
        p->ZemkoXPButton4->click();
        QVERIFY(bitti);
        QVERIFY(liste_doldu);
        QCOMPARE(klasor, o.klasor() + QStringLiteral("/ev"));
        QCOMPARE(QFileInfo(ad).fileName(), QStringLiteral("Musteri_Hareket_Raporu_29_12_2026.doc"));
        QCOMPARE(turler, QStringList{QStringLiteral("Klasör")});
        const QString bugun = tarih_metni(QDate::currentDate());
        QCOMPARE(tarihler.size(), 1);
        QVERIFY2(tarihler[0].startsWith(bugun), qPrintable(tarihler[0]));
        QVERIFY(o.mesajlar.isEmpty());
    }
};

QTEST_MAIN(test_gorunum)
#include "test_gorunum.moc"
