// The start-up password: the shift encoding, the gate's outcomes, the prompt
// and the settings window.
#include "shell/acicilar.h"
#include "common/ui/davranis.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"
#include "shell/core/kripto.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_firmabilgileri.h"
#include "shell/frm_panel_ust.h"
#include "shell/frm_programsifrele.h"
#include "shell/frm_sifregiris.h"
#include "support/test_ortami.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMenuBar>
#include <QUrl>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Types the text key by key, as the user would (any character).
void yaz(QWidget* w, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}
// The main window for the gate, removed with its child windows at the end.
struct ana_pencere {
    frm_anamenu* a;
    ana_pencere() : a(frm_anamenu::ornek()) { a->show(); }
    ~ana_pencere() { delete a; }
    bool menuler_gorunur() const
    {
        return a->mnu_m01->menuAction()->isVisible() && a->mnu_m02->menuAction()->isVisible()
            && a->mnu_m03->menuAction()->isVisible();
    }
    bool menuler_gizli() const
    {
        return !a->mnu_m01->menuAction()->isVisible() && !a->mnu_m02->menuAction()->isVisible()
            && !a->mnu_m03->menuAction()->isVisible();
    }
};

// Every action of the menu bar, the menus' own at every level included.
QList<QAction*> tum_eylemler(QMenuBar* cubuk)
{
    QList<QAction*> l;
    std::function<void(const QList<QAction*>&)> topla = [&](const QList<QAction*>& eylemler) {
        for (QAction* a : eylemler) {
            if (a->isSeparator())
                continue;
            l << a;
            if (a->menu())
                topla(a->menu()->actions());
        }
    };
    topla(cubuk->actions());
    return l;
}

// The windows shown in the main window's client area, by name.
QStringList acik_pencereler(frm_anamenu* ana)
{
    QStringList l;
    for (QMdiSubWindow* c : ana->mdi()->subWindowList())
        if (c->isVisible())
            if (auto* p = cercevedeki_pencere(c))
                l << p->kayit_adi();
    return l;
}

// Records the web pages that the program asks the desktop to open.
class acilan_sayfalar : public QObject {
    Q_OBJECT
public:
    acilan_sayfalar() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac"); }
    ~acilan_sayfalar() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl& u) { adresler << u; }
};

bool ust_panel_gorunur()
{
    return frm_panel_ust::yuklu() && frm_panel_ust::ornek()->cerceve()->isVisible();
}

void sifre_kaydet(test_ortami& o, int sor, const QString& sifre)
{
    o.sql(QStringLiteral("insert into sifreleme (sifresor, sifre) values (?, ?)"), {sor, kripto_sifrele(sifre)});
}

// The prompt as the start-up gate opens it: the question on with `sifre`,
// a company name stored.
frm_sifregiris* istemi_ac(test_ortami& o, ana_pencere& ana, const QString& sifre)
{
    sifre_kaydet(o, 1, sifre);
    o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('AKIN')"));
    ana.a->firma_bilgisi();
    ana.a->sifre_sor_kontrol();
    return frm_sifregiris::ornek();
}
} // namespace

class test_sifre : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text boxes behave as in the program: what no text may hold is
    // dropped as it is typed or pasted.
    void initTestCase() { davranis_kur(*qApp); }

    // Every character of the code page survives the round trip, and every
    // code has its own character, so nothing can collide.
    void kripto_tum_karakterler()
    {
        QSet<QChar> goruldu;
        QString hepsi;
        for (int k = 0; k < 256; ++k) {
            const QChar c = cp1254_karakter(k);
            QVERIFY2(!goruldu.contains(c), qPrintable(QString::number(k)));
            goruldu.insert(c);
            QCOMPARE(cp1254_kod(c), k);
            const QString tek(c);
            QCOMPARE(kripto_sifrele(tek).size(), 1);
            QCOMPARE(cp1254_kod(kripto_sifrele(tek)[0]), (k - kripto_kaydirma + 256) % 256);
            QCOMPARE(kripto_coz(kripto_sifrele(tek)), tek);
            QCOMPARE(kripto_sifrele(kripto_coz(tek)), tek);
            hepsi += c;
        }
        QCOMPARE(kripto_coz(kripto_sifrele(hepsi)), hepsi);
    }

    void kripto_ornekler_data()
    {
        QTest::addColumn<QString>("acik");
        QTest::addColumn<QString>("sifreli");
        QTest::newRow("ascii") << "abc" << "Z[\\";
        QTest::newRow("rakam") << "123" << "*+,";
        // ş (0xFE) -> 0xF7 ÷, ğ (0xF0) -> 0xE9 é, İ (0xDD) -> 0xD6 Ö
        QTest::newRow("türkçe") << "şğİ" << "÷éÖ";
        // Codes below the shift wrap round to the top of the code page.
        QTest::newRow("sarma") << QString(QChar(3)) << "ü";
        // ˆ (0x88) lands on the unassigned 0x81, kept as U+0081.
        QTest::newRow("atanmamış kod") << "ˆ" << QString(QChar(0x81));
        // ₺ has no code in the page: it stays as it is.
        QTest::newRow("sayfa dışı") << "a₺" << "Z₺";
        QTest::newRow("boş") << "" << "";
    }
    void kripto_ornekler()
    {
        QFETCH(QString, acik);
        QFETCH(QString, sifreli);
        QCOMPARE(kripto_sifrele(acik), sifreli);
        QCOMPARE(kripto_coz(sifreli), acik);
    }

    // The gate's outcomes: no row, the question on, off with and without a
    // company name.
    void kapi_data()
    {
        QTest::addColumn<int>("satir"); // -1: no row, otherwise sifresor
        QTest::addColumn<bool>("firma");
        QTest::addColumn<bool>("istem");
        QTest::addColumn<bool>("menuler");
        QTest::addColumn<bool>("panel_zamanlayici");
        QTest::addColumn<bool>("firma_penceresi");
        QTest::newRow("satır yok") << -1 << false << false << true << false << false;
        QTest::newRow("satır yok, firma var") << -1 << true << false << true << false << false;
        QTest::newRow("şifre sor") << 1 << true << true << false << false << false;
        QTest::newRow("sorma, firma var") << 0 << true << false << true << true << false;
        QTest::newRow("sorma, firma yok") << 0 << false << false << true << false << true;
    }
    void kapi()
    {
        QFETCH(int, satir);
        QFETCH(bool, firma);
        QFETCH(bool, istem);
        QFETCH(bool, menuler);
        QFETCH(bool, panel_zamanlayici);
        QFETCH(bool, firma_penceresi);
        test_ortami o;
        if (satir >= 0)
            sifre_kaydet(o, satir, QStringLiteral("Gizli1"));
        if (firma)
            o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('AKIN')"));
        ana_pencere ana;
        ana.a->firma_bilgisi();
        ana.a->sifre_sor_kontrol();

        QCOMPARE(frm_sifregiris::yuklu(), istem);
        QCOMPARE(menuler ? ana.menuler_gorunur() : ana.menuler_gizli(), true);
        QCOMPARE(ust_panel_gorunur(), menuler);
        QCOMPARE(ana.a->Timer2->isActive(), panel_zamanlayici);
        QCOMPARE(frm_firmabilgileri::yuklu(), firma_penceresi);
        if (firma_penceresi)
            QVERIFY(frm_firmabilgileri::ornek()->cerceve()->isVisible());
        if (istem) {
            QVERIFY(frm_sifregiris::ornek()->cerceve()->isVisible());
            goruntu_kaydet(ana.a, QStringLiteral("sifregiris"));
        }
        // With no row the customer panel opens at once (where it exists).
        if (satir < 0 && pencere_var(QStringLiteral("frm_prgpanel")))
            QVERIFY(yuklu_pencere(QStringLiteral("frm_prgpanel")));
        QVERIFY(o.mesajlar.isEmpty());
    }

    // Until the gate decides, from the first frame on, and while it keeps
    // the program locked, the main window offers nothing: no menu item, no
    // shortcut, no button of the top panel, no window but the prompt.
    void kapidan_once_data()
    {
        QTest::addColumn<int>("satir"); // -1: no row, otherwise sifresor
        QTest::newRow("satır yok") << -1;
        QTest::newRow("şifre sor") << 1;
        QTest::newRow("sorma") << 0;
    }
    void kapidan_once()
    {
        QFETCH(int, satir);
        test_ortami o;
        acilan_sayfalar sayfalar;
        if (satir >= 0)
            sifre_kaydet(o, satir, QStringLiteral("Gizli1"));
        o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('AKIN')"));
        ana_pencere ana;
        ana.a->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ana.a));
        QMenuBar* cubuk = ana.a->menuBar();
        const auto hepsini_dene = [&] {
            for (QAction* a : tum_eylemler(cubuk))
                a->trigger();
            QTest::keyClick(ana.a, Qt::Key_F1);
            QTest::mouseClick(cubuk, Qt::LeftButton, {}, cubuk->actionGeometry(ana.a->mnu_m01->menuAction()).center());
            QVERIFY(!QApplication::activePopupWidget());
            if (frm_panel_ust::yuklu()) {
                for (QToolButton* d : frm_panel_ust::ornek()->findChildren<QToolButton*>())
                    d->click();
            }
            for (const char* ad : {"frm_prgpanel", "frm_musteriekstresi", "frm_musteridurumlari", "frm_borclular",
                                   "frm_alacaklilar", "frm_musteri_hareket_raporu", "frm_firmabilgileri",
                                   "frm_yedekleme", "frm_programsifrele", "frm_programhakkinda"}) {
                pencere_ac(QLatin1String(ad));
                pencere_ac(QLatin1String(ad) + QStringLiteral("_goster"));
            }
        };

        hepsini_dene(); // the window is up, not loaded yet
        QVERIFY(ana.a->yukle());
        goruntu_kaydet(ana.a, QStringLiteral("anamenu_kapidan_once"));
        ana.a->Timer1->stop(); // the gate runs below, where the timer would run it
        hepsini_dene();
        QVERIFY(acik_pencereler(ana.a).isEmpty());
        QVERIFY(o.bitisler.isEmpty()); // "Programı Kapat" did nothing
        QVERIFY(sayfalar.adresler.isEmpty());
        QVERIFY(o.mesajlar.isEmpty());

        ana.a->sifre_sor_kontrol();
        if (satir == 1) {
            hepsini_dene();
            QCOMPARE(acik_pencereler(ana.a), QStringList{QStringLiteral("frm_sifregiris")});
            QVERIFY(o.bitisler.isEmpty());
            frm_sifregiris* s = frm_sifregiris::ornek();
            s->txt_sifre->setText(QStringLiteral("Gizli1"));
            s->ZemkoXPButton3->click();
        }
        QCOMPARE(ana.a->kapi(), frm_anamenu::kapi_durumu::acik);
        for (QAction* a : tum_eylemler(cubuk))
            QVERIFY2(a->isEnabled() || !a->isVisible(), qPrintable(a->text()));
        QTest::keyClick(ana.a, Qt::Key_F1);
        QCOMPARE(sayfalar.adresler.size(), 1);
        ana.a->mnu_prghk->trigger();
        QVERIFY(yuklu_pencere(QStringLiteral("frm_programhakkinda")));
        ana.a->mnu_prgkpt->trigger();
        QCOMPARE(o.bitisler, QList<int>{0});
    }

    // A password row that cannot be read, or holds what no save writes,
    // never opens the program: the gate says so and ends it, with no menu,
    // no panel and no prompt.
    void kapi_okunamayan_kayit_data()
    {
        QTest::addColumn<QString>("kayit"); // the row's values as SQL
        QTest::addColumn<bool>("engelli");  // the table cannot be read at all
        QTest::newRow("tablo okunamıyor") << "1, 'abc'" << true;
        QTest::newRow("sifresor blob") << "x'00', 'abc'" << false;
        QTest::newRow("şifre UTF-8 değil") << "1, cast(x'ff41' as text)" << false;
        QTest::newRow("sorulmazken şifre blob") << "0, x''" << false;
    }
    void kapi_okunamayan_kayit()
    {
        QFETCH(QString, kayit);
        QFETCH(bool, engelli);
        test_ortami o;
        o.sql(QStringLiteral("insert into sifreleme (sifresor, sifre) values (%1)").arg(kayit));
        o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('AKIN')"));
        ana_pencere ana;
        ana.a->firma_bilgisi();
        if (engelli)
            o.okuma_engelle(QStringLiteral("sifreleme"));
        ana.a->sifre_sor_kontrol();
        o.okuma_serbest();
        QCOMPARE(o.bitisler, QList<int>{1});
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("HATA ALGILANDI: Program şifresi ayarları okunamadı")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(ana.a->kapi() != frm_anamenu::kapi_durumu::acik);
        QVERIFY(acik_pencereler(ana.a).isEmpty());
        QVERIFY(!ana.a->Timer2->isActive());
        for (QAction* a : tum_eylemler(ana.a->menuBar()))
            QVERIFY2(!a->isEnabled() || a->menu(), qPrintable(a->text()));
    }

    // The prompt compares with nothing but the stored password: a row that
    // is gone or unreadable by the time the user enters keeps the program
    // locked, an empty entry too, and says so.
    void istem_okunamayan_kayit_data()
    {
        QTest::addColumn<QString>("bozma"); // SQL run after the gate, "" for a table that cannot be read
        QTest::newRow("satır silindi") << "delete from sifreleme";
        QTest::newRow("tablo okunamıyor") << "";
        QTest::newRow("şifre blob oldu") << "update sifreleme set sifre = x''";
    }
    void istem_okunamayan_kayit()
    {
        QFETCH(QString, bozma);
        test_ortami o;
        ana_pencere ana;
        frm_sifregiris* s = istemi_ac(o, ana, QStringLiteral("Gizli1"));
        if (bozma.isEmpty())
            o.okuma_engelle(QStringLiteral("sifreleme"));
        else
            o.sql(bozma);
        for (const QString& giris : {QString(), QStringLiteral("Gizli1")}) {
            s->txt_sifre->setText(giris);
            s->ZemkoXPButton3->click();
            QVERIFY(frm_sifregiris::yuklu());
            QVERIFY(ana.menuler_gizli());
            QVERIFY(!ust_panel_gorunur());
            QCOMPARE(ana.a->kapi(), frm_anamenu::kapi_durumu::kilitli);
            QCOMPARE(o.mesajlar.last().simge, mesaj_simgesi::kritik);
            QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Şifre bilgileri okunamadı; program kilitli kalıyor.")),
                     qPrintable(o.son_mesaj()));
        }
        o.okuma_serbest();
        QCOMPARE(o.mesajlar.size(), 2);
        QVERIFY(o.bitisler.isEmpty());
    }

    // The main window's own start-up runs the gate 100 ms after loading.
    void kapi_yuklemeden_sonra()
    {
        test_ortami o;
        sifre_kaydet(o, 1, QStringLiteral("abc"));
        ana_pencere ana;
        QVERIFY(ana.a->yukle());
        QVERIFY(!frm_sifregiris::yuklu());
        QVERIFY(bekle([] { return frm_sifregiris::yuklu(); }));
        QVERIFY(ana.menuler_gizli());
        QVERIFY(!ust_panel_gorunur());
    }

    // Wrong passwords (another letter case too) are refused as often as
    // typed; the right one unlocks and closes the prompt.
    void istem()
    {
        test_ortami o;
        ana_pencere ana;
        frm_sifregiris* s = istemi_ac(o, ana, QStringLiteral("Şifre9"));
        QCOMPARE(s->txt_sifre->echoMode(), QLineEdit::Password);

        for (const QString& yanlis : {QStringLiteral("şifre9"), QStringLiteral("ŞİFRE9"), QString()}) {
            s->txt_sifre->setText(yanlis);
            s->ZemkoXPButton3->click();
            QCOMPARE(o.son_mesaj(), QStringLiteral("Hatalı şifre girdiniz.Lütfen tekrar deneyiniz."));
            QCOMPARE(o.mesajlar.last().simge, mesaj_simgesi::uyari);
            QVERIFY(frm_sifregiris::yuklu());
            QCOMPARE(s->txt_sifre->text(), yanlis);
            QVERIFY(ana.menuler_gizli());
        }
        QCOMPARE(o.mesajlar.size(), 3);

        // Enter submits.
        s->txt_sifre->clear();
        s->txt_sifre->setFocus();
        yaz(s->txt_sifre, QStringLiteral("Şifre9"));
        QTest::keyClick(s->txt_sifre, Qt::Key_Return);
        QCOMPARE(o.mesajlar.size(), 3);
        QVERIFY(!frm_sifregiris::yuklu());
        QVERIFY(ana.menuler_gorunur());
        QVERIFY(ust_panel_gorunur());
        QVERIFY(ana.a->Timer2->isActive());
    }

    // The settings window's rules when the question is switched on.
    void ayarlar_kurallari_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("boş") << "" << "" << "Program şifresi en az 3, en fazla 10 karakter olmalıdır.";
        QTest::newRow("iki karakter") << "ab" << "ab" << "Program şifresi en az 3, en fazla 10 karakter olmalıdır.";
        QTest::newRow("tekrar farklı") << "abc" << "abd" << "Girilen şifreler birbirini tutmuyor.";
        QTest::newRow("tekrar büyük harf") << "abc" << "ABC" << "Girilen şifreler birbirini tutmuyor.";
        QTest::newRow("üç karakter") << "abc" << "abc" << "";
        QTest::newRow("on karakter") << "çğıöşüİ123" << "çğıöşüİ123" << "";
    }
    void ayarlar_kurallari()
    {
        QFETCH(QString, sifre);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        test_ortami o;
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        o.mdi()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.mdi()));
        QVERIFY(!p->txt_sifre->isEnabled());
        p->Check1->click();
        QVERIFY(p->txt_sifre->isEnabled() && p->txt_sifretekrar->isEnabled() && p->lbl_info->isEnabled());
        QVERIFY(p->txt_sifre->hasFocus());
        yaz(p->txt_sifre, sifre);
        QTest::keyClick(p->txt_sifre, Qt::Key_Return);
        QVERIFY(p->txt_sifretekrar->hasFocus());
        yaz(p->txt_sifretekrar, tekrar);
        QTest::keyClick(p->txt_sifretekrar, Qt::Key_Return);
        QVERIFY(p->txt_sifre->hasFocus());
        goruntu_kaydet(p, QStringLiteral("programsifrele"));
        p->ZemkoXPButton1->click();
        if (!mesaj.isEmpty()) {
            QCOMPARE(o.son_mesaj(), mesaj);
            QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 0);
            QVERIFY(!p->panel_info->isVisible());
            QVERIFY(p->txt_sifre->hasFocus());
            return;
        }
        QVERIFY(o.mesajlar.isEmpty());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 1);
        QCOMPARE(o.deger(QStringLiteral("select sifresor from sifreleme")).toInt(), 1);
        const QString kayitli = o.deger(QStringLiteral("select sifre from sifreleme")).toString();
        QCOMPARE(kayitli.size(), sifre.size());
        QCOMPARE(kayitli, kripto_sifrele(sifre));
        QVERIFY(p->panel_info->isVisible());
        goruntu_kaydet(p, QStringLiteral("programsifrele_uygulandi"));
        QVERIFY(bekle([] { return !frm_programsifrele::yuklu(); }));
    }

    // A password must be typable again at the next start: a character that
    // the stored encoding cannot hold is refused with a message, ticked or
    // not, and nothing is stored. The box counts characters, not halves: an
    // emoji typed or pasted as the tenth character arrives whole and is
    // refused, never cut down to the nine before it and stored. What the
    // boxes drop on input (U+FFFF, control characters) never arrives; the
    // code page's own characters are kept.
    void ayarlar_saklanamayan_karakter_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gelen"); // what an input method or a paste brings
        QTest::addColumn<bool>("yapistir"); // pasted instead of brought by an input method
        QTest::addColumn<bool>("sorulu");
        QTest::addColumn<QString>("saklanan"); // empty: refused
        QTest::newRow("sınırdaki emoji") << "abcdefghi" << QStringLiteral("😀") << false << true << "";
        QTest::newRow("sınırdaki emoji yapıştırılan") << "abcdefghi" << QStringLiteral("😀") << true << true << "";
        QTest::newRow("emojili uzun yapıştırma") << "" << QStringLiteral("abcdefghi😀xyz") << true << true << "";
        QTest::newRow("bütün emoji") << "abc" << QStringLiteral("😀") << false << true << "";
        QTest::newRow("U+FFFD") << "abc" << QString(QChar(0xFFFD)) << false << true << "";
        QTest::newRow("sorulmazken de") << "abc" << QStringLiteral("😀") << false << false << "";
        QTest::newRow("U+FFFF düşer") << "abc" << QString(QChar(0xFFFF)) << false << true << "abc";
        QTest::newRow("denetim karakteri düşer") << "abc" << QStringLiteral("\x01\x1b") << true << true << "abc";
        QTest::newRow("uzun yapıştırma on karakter") << "" << QStringLiteral("abcdefghijkl") << true << true
                                                     << "abcdefghij";
        QTest::newRow("kod sayfasından") << "abc" << QStringLiteral("€şİ") << false << true << "abc€şİ";
    }
    void ayarlar_saklanamayan_karakter()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, gelen);
        QFETCH(bool, yapistir);
        QFETCH(bool, sorulu);
        QFETCH(QString, saklanan);
        test_ortami o;
        sifre_kaydet(o, 0, QStringLiteral("eski1"));
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        p->Check1->click();
        for (QLineEdit* k : {p->txt_sifre, p->txt_sifretekrar}) {
            k->clear();
            k->setFocus();
            yaz(k, yazilan);
            if (yapistir) {
                QGuiApplication::clipboard()->setText(gelen);
                k->paste();
            } else {
                QInputMethodEvent e;
                e.setCommitString(gelen);
                QApplication::sendEvent(k, &e);
            }
        }
        if (!sorulu)
            p->Check1->click();
        p->ZemkoXPButton1->click();
        const QString kayitli = kripto_coz(o.deger(QStringLiteral("select sifre from sifreleme")).toString());
        if (saklanan.isEmpty()) {
            QCOMPARE(o.son_mesaj(), QStringLiteral("Program şifresinde kullanılamayan bir karakter var. Lütfen yalnızca "
                                                   "harf, rakam ve klavyedeki işaretleri kullanınız."));
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
            QCOMPARE(kayitli, QStringLiteral("eski1"));
            QCOMPARE(o.deger(QStringLiteral("select sifresor from sifreleme")).toInt(), 0);
            QVERIFY(!p->panel_info->isVisible());
            return;
        }
        QVERIFY(o.mesajlar.isEmpty());
        QCOMPARE(kayitli, saklanan);
    }

    // Unticked, the box's text is stored without the length checks; the stored password
    // is shown again in both boxes; a second save edits the same row.
    void ayarlar_kapali_ve_yeniden()
    {
        test_ortami o;
        sifre_kaydet(o, 1, QStringLiteral("eski1"));
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        QVERIFY(p->Check1->isChecked());
        QVERIFY(p->txt_sifre->isEnabled());
        QCOMPARE(p->txt_sifre->text(), QStringLiteral("eski1"));
        QCOMPARE(p->txt_sifretekrar->text(), QStringLiteral("eski1"));
        p->Check1->click();
        QVERIFY(!p->txt_sifre->isEnabled() && !p->txt_sifretekrar->isEnabled() && !p->lbl_sifre->isEnabled());
        p->ZemkoXPButton1->click();
        QVERIFY(o.mesajlar.isEmpty());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 1);
        QCOMPARE(o.deger(QStringLiteral("select sifresor from sifreleme")).toInt(), 0);
        QCOMPARE(kripto_coz(o.deger(QStringLiteral("select sifre from sifreleme")).toString()), QStringLiteral("eski1"));
        p->kapat();

        // Reopened: unticked, the old password kept in the disabled boxes;
        // a short text is stored when unticked, no check made.
        p = frm_programsifrele::ornek();
        goster(p);
        QVERIFY(!p->Check1->isChecked());
        QVERIFY(!p->txt_sifre->isEnabled());
        QCOMPARE(p->txt_sifre->text(), QStringLiteral("eski1"));
        p->txt_sifre->setText(QStringLiteral("x"));
        p->ZemkoXPButton1->click();
        QVERIFY(o.mesajlar.isEmpty());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 1);
        QCOMPARE(kripto_coz(o.deger(QStringLiteral("select sifre from sifreleme")).toString()), QStringLiteral("x"));
    }

    // "Vazgeç" and the close button store nothing.
    void ayarlar_vazgec_data()
    {
        QTest::addColumn<bool>("baslik_dugmesi");
        QTest::newRow("Vazgeç") << false;
        QTest::newRow("kapatma düğmesi") << true;
    }
    void ayarlar_vazgec()
    {
        QFETCH(bool, baslik_dugmesi);
        test_ortami o;
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        p->Check1->click();
        p->txt_sifre->setText(QStringLiteral("abcd"));
        p->txt_sifretekrar->setText(QStringLiteral("abcd"));
        (baslik_dugmesi ? static_cast<QAbstractButton*>(p->ZemkoXPButton3) : p->ZemkoXPButton2)->click();
        QVERIFY(!frm_programsifrele::yuklu());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 0);
    }

    // A write the database refuses is reported; no confirmation, nothing closes.
    void ayarlar_yazilamaz()
    {
        test_ortami o;
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        p->Check1->click();
        p->txt_sifre->setText(QStringLiteral("abcd"));
        p->txt_sifretekrar->setText(QStringLiteral("abcd"));
        o.sql(QStringLiteral("PRAGMA query_only = 1"));
        p->ZemkoXPButton1->click();
        o.sql(QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(o.mesajlar[0].metin.startsWith(QStringLiteral("Şifreleme ayarları kaydedilemedi.")));
        QVERIFY(!p->panel_info->isVisible());
        QVERIFY(!p->Timer1->isActive());
        QVERIFY(frm_programsifrele::yuklu());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 0);
    }

    // Settings saved in the window are asked for by the next start's gate.
    void ayar_sonraki_acilista_sorulur()
    {
        test_ortami o;
        frm_programsifrele* p = frm_programsifrele::ornek();
        goster(p);
        p->Check1->click();
        p->txt_sifre->setText(QStringLiteral("Abc"));
        p->txt_sifretekrar->setText(QStringLiteral("Abc"));
        p->ZemkoXPButton1->click();
        p->kapat();
        ana_pencere ana;
        ana.a->sifre_sor_kontrol();
        frm_sifregiris* s = frm_sifregiris::ornek();
        s->txt_sifre->setText(QStringLiteral("Abc"));
        s->sifre_kontrol();
        QVERIFY(o.mesajlar.isEmpty());
        QVERIFY(!frm_sifregiris::yuklu());
        QVERIFY(ana.menuler_gorunur());
    }
};

QTEST_MAIN(test_sifre)
#include "test_sifre.moc"
