// Company details: the one row kept by position, the upper-casing rules, the
// top panel following a save at once, and a save the database refuses.
#include "common/ui/pencere.h"
#include "common/veritabani.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_firmabilgileri.h"
#include "shell/frm_panel_ust.h"
#include "support/test_ortami.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Types the text key by key, as the user would (any character).
void yaz(QWidget* w, const QString& metin)
{
    // Each character goes in as a press and release whose key code is Key_unknown and whose text
    // is that character, so the box inserts it through its own key handling whatever key code the
    // letter has.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}
// Eleven values, one per position in field order, in mixed case; ilk_kayit expects every one
// upper-cased in Turkish except the e-mail and web values.
const QStringList ornek_degerler = {"Akın Ticaret Ltd.", "ilker ışık",      "Çarşı cad. no:5", "izmir", "Konak",
                                    "0232 111 22 33",    "0232 111 22 34", "Bilgi@Akin.com",  "www.Akin.com.tr",
                                    "ege vergi dairesi", "1234567890"};

// Returns the form's shared instance; the focus checks further on need its window active, but
// failing to become active only warns and does not fail the test.
frm_firmabilgileri* ac()
{
    frm_firmabilgileri* f = frm_firmabilgileri::ornek();
    goster(f);
    QWidget* w = f->window();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("the company details window did not become active");
    return f;
}

void doldur(frm_firmabilgileri* f, const QStringList& metinler)
{
    // QStringList::value gives an empty string past the end, so a list shorter than alan_sayisi
    // leaves the remaining boxes empty.
    for (int i = 0; i < frm_firmabilgileri::alan_sayisi; ++i)
        f->txt_bilgi[size_t(i)]->setText(metinler.value(i));
}

// Reads only the first row, by column index, so the table's column order must match the box
// positions; an empty table gives an empty list.
QStringList kayitli_satir()
{
    QSqlQuery q = sorgu_calistir(QStringLiteral("select * from firmabilgileri"));
    QStringList s;
    if (q.next())
        for (int i = 0; i < frm_firmabilgileri::alan_sayisi; ++i)
            s << q.value(i).toString();
    return s;
}
} // namespace

class test_firma_bilgileri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Labels, input limits and the upper-casing rule of every position.
    void konumlar_data()
    {
        QTest::addColumn<int>("konum");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        // Turkish casing is checked here: i becomes İ and ı becomes I, so "ılıca" must come out as
        // "ILICA", not "ILICA" with a dotted I.
        const QString y = QStringLiteral("istanbul ılıca çiğdem");
        const QString b = QStringLiteral("İSTANBUL ILICA ÇİĞDEM");
        QTest::newRow("0 firmaadi") << 0 << "Şirket Adı:" << 49 << y << b;
        QTest::newRow("1 yetkilikisi") << 1 << "Yetkili Kişi:" << 30 << y << b;
        QTest::newRow("2 adres") << 2 << "Adres:" << 50 << y << b;
        QTest::newRow("3 il") << 3 << "İl:" << 15 << "izmir" << "İZMİR";
        QTest::newRow("4 ilce") << 4 << "İlçe:" << 15 << "ışıklı" << "IŞIKLI";
        QTest::newRow("5 telefon") << 5 << "Telefon:" << 25 << "0212 555 dahili 4" << "0212 555 DAHİLİ 4";
        QTest::newRow("6 fax") << 6 << "Faks:" << 25 << "faks: 0212" << "FAKS: 0212";
        // The e-mail and web rows expect the typed text unchanged, mixed case and Turkish letters
        // included.
        QTest::newRow("7 email") << 7 << "E-Mail:" << 100 << "Bilgi@Şirket.com" << "Bilgi@Şirket.com";
        QTest::newRow("8 web") << 8 << "Web:" << 100 << "www.Şirket.com.tr/iletişim" << "www.Şirket.com.tr/iletişim";
        QTest::newRow("9 vergid") << 9 << "Vergi Dairesi:" << 30 << y << b;
        QTest::newRow("10 vergino") << 10 << "Vergi No:" << 20 << "tr 123" << "TR 123";
    }
    void konumlar()
    {
        QFETCH(int, konum);
        QFETCH(QString, etiket);
        QFETCH(int, sinir);
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        test_ortami o;
        frm_firmabilgileri* f = ac();
        QLineEdit* k = f->txt_bilgi[size_t(konum)];
        // Label, length limit and text color are checked before typing, so a failure points to the
        // layout rather than the casing rule.
        QCOMPARE(f->lbl_bilgi[size_t(konum)]->text(), etiket);
        QCOMPARE(k->maxLength(), sinir);
        QCOMPARE(k->palette().color(QPalette::Text), renk::deger_yazisi);
        k->setFocus();
        yaz(k, yazilan);
        QCOMPARE(k->text(), beklenen);
    }

    // Typing in the middle of an upper-cased box keeps the caret where it was.
    void imlec_yerinde_kalir()
    {
        test_ortami o;
        frm_firmabilgileri* f = ac();
        QLineEdit* k = f->txt_bilgi[0];
        k->setFocus();
        yaz(k, QStringLiteral("ab"));
        // Worked case: "ab" shows as "AB", the caret is put after "A", and typing "iı" inserts
        // "İI" there, giving "AİIB" with the caret after the two inserted letters, at 3.
        k->setCursorPosition(1);
        yaz(k, QStringLiteral("iı"));
        QCOMPARE(k->text(), QStringLiteral("AİIB"));
        QCOMPARE(k->cursorPosition(), 3);
    }

    // Tab order and Enter both follow the positions.
    void sira_konumlari_izler()
    {
        test_ortami o;
        frm_firmabilgileri* f = ac();
        // Stops one short of the last box because that box has no next position to move to.
        for (int i = 0; i + 1 < frm_firmabilgileri::alan_sayisi; ++i) {
            f->txt_bilgi[size_t(i)]->setFocus();
            QVERIFY(f->txt_bilgi[size_t(i)]->hasFocus());
            QTest::keyClick(f->txt_bilgi[size_t(i)], Qt::Key_Return);
            QVERIFY2(f->txt_bilgi[size_t(i + 1)]->hasFocus(), qPrintable(QString::number(i)));
            // Return only moves focus; the box it left must still be empty, so Return inserts no
            // text.
            QCOMPARE(f->txt_bilgi[size_t(i)]->text(), QString());
        }
    }

    // The first save on an empty table adds the row, the top panel shows the
    // name at once, the confirmation shows and the window closes 2000 ms later;
    // with and without the main window.
    void ilk_kayit_data()
    {
        QTest::addColumn<bool>("ana_pencere");
        QTest::newRow("ana pencere yok") << false;
        QTest::newRow("ana pencere açık") << true;
    }
    void ilk_kayit()
    {
        QFETCH(bool, ana_pencere);
        test_ortami o;
        // A QPointer becomes null if the main window is destroyed elsewhere, and deleting null
        // does nothing.
        QPointer<frm_anamenu> ana;
        if (ana_pencere) {
            ana = frm_anamenu::ornek();
            ana->show();
        }
        frm_firmabilgileri* f = ac();
        doldur(f, ornek_degerler);
        goruntu_kaydet(f, QStringLiteral("firmabilgileri"));
        // kaydet reports success as a bool; the checks after it rely on a save that went through.
        QVERIFY(f->kaydet());

        QCOMPARE(o.deger(QStringLiteral("select count(*) from firmabilgileri")).toInt(), 1);
        const QStringList beklenen = {"AKIN TİCARET LTD.", "İLKER IŞIK",        "ÇARŞI CAD. NO:5",  "İZMİR",
                                      "KONAK",             "0232 111 22 33",    "0232 111 22 34",   "Bilgi@Akin.com",
                                      "www.Akin.com.tr",   "EGE VERGİ DAİRESİ", "1234567890"};
        QCOMPARE(kayitli_satir(), beklenen);
        // The top panel already shows the new name right after the save, with no reopening in
        // between.
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QStringLiteral("AKIN TİCARET LTD."));

        // After a successful save the save button is disabled and the confirmation picture and
        // text show until the window closes.
        QVERIFY(!f->ZemkoXPButton5->isEnabled());
        QVERIFY(f->Picture1->isVisible());
        QCOMPARE(f->Label7->text(), QStringLiteral("Bilgiler Kaydedildi."));
        goruntu_kaydet(f, QStringLiteral("firmabilgileri_kaydedildi"));
        QVERIFY(f->Timer1->isActive());
        QCOMPARE(f->Timer1->interval(), 2000);
        // The window closes by itself once Timer1 fires, after which the form is no longer loaded.
        QVERIFY(bekle([] { return !frm_firmabilgileri::yuklu(); }));
        if (ana_pencere)
            delete ana.data();
    }

    // A second opening loads the row (stored lower case comes in upper case,
    // except e-mail and web) and a save edits that same row.
    void ikinci_kayit_ayni_satiri_duzenler()
    {
        test_ortami o;
        // Eleven placeholders, one per column in position order; stored lower case in the name,
        // address and district, and mixed case in e-mail and web.
        o.sql(QStringLiteral("insert into firmabilgileri values (?,?,?,?,?,?,?,?,?,?,?)"),
              {"eski ad", "", "küçük harfli adres", "il", "ilçe", "", "", "Posta@Eski.com", "Eski.com", "", ""});
        frm_firmabilgileri* f = ac();
        QCOMPARE(f->txt_bilgi[0]->text(), QStringLiteral("ESKİ AD"));
        QCOMPARE(f->txt_bilgi[2]->text(), QStringLiteral("KÜÇÜK HARFLİ ADRES"));
        QCOMPARE(f->txt_bilgi[7]->text(), QStringLiteral("Posta@Eski.com"));
        QCOMPARE(f->txt_bilgi[8]->text(), QStringLiteral("Eski.com"));
        f->txt_bilgi[0]->setText(QStringLiteral("yeni ad"));
        QVERIFY(f->kaydet());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from firmabilgileri")).toInt(), 1);
        const QStringList s = kayitli_satir();
        QCOMPARE(s.value(0), QStringLiteral("YENİ AD"));
        QCOMPARE(s.value(2), QStringLiteral("KÜÇÜK HARFLİ ADRES"));
        QCOMPARE(s.value(4), QStringLiteral("İLÇE"));
        QCOMPARE(s.value(7), QStringLiteral("Posta@Eski.com"));
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QStringLiteral("YENİ AD"));
    }

    // The close button discards the edits without asking.
    void kapatma_dugmesi_vazgecer()
    {
        test_ortami o;
        // Only the name column is filled; the others stay at their defaults.
        o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('ESKİ')"));
        frm_firmabilgileri* f = ac();
        f->txt_bilgi[0]->setText(QStringLiteral("değişti"));
        QVERIFY(f->ZemkoXPButton3);
        // The close button must exist and must not ask: no message is recorded, and the stored
        // name stays as it was.
        f->ZemkoXPButton3->click();
        QVERIFY(!frm_firmabilgileri::yuklu());
        QCOMPARE(o.deger(QStringLiteral("select firmaadi from firmabilgileri")).toString(), QStringLiteral("ESKİ"));
        QVERIFY(o.mesajlar.isEmpty());
        // The next opening shows the stored row again.
        QCOMPARE(ac()->txt_bilgi[0]->text(), QStringLiteral("ESKİ"));
    }

    // A save the database refuses is reported, shows no confirmation, keeps
    // the typed texts and lets the user try again.
    void kayit_basarisiz()
    {
        test_ortami o;
        // The top panel is cleared first so that the last check can show a refused save leaves it
        // empty.
        frm_panel_ust::ornek()->firma_adi_yaz(QString());
        frm_firmabilgileri* f = ac();
        doldur(f, ornek_degerler);
        o.sql(QStringLiteral("PRAGMA query_only = 1"));
        QVERIFY(!f->kaydet());
        o.sql(QStringLiteral("PRAGMA query_only = 0"));

        // Exactly one critical message whose text begins with the failure sentence; no
        // confirmation picture or timer, and the form stays open with the typed values.
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(o.mesajlar[0].metin.startsWith(QStringLiteral("Şirket bilgileri kaydedilemedi.")));
        QVERIFY(!f->Picture1->isVisible());
        QVERIFY(!f->Timer1->isActive());
        QVERIFY(f->ZemkoXPButton5->isEnabled());
        QVERIFY(frm_firmabilgileri::yuklu());
        QCOMPARE(f->txt_bilgi[0]->text(), QStringLiteral("AKIN TİCARET LTD."));
        // Nothing was written: the table is still empty.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from firmabilgileri")).toInt(), 0);
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QString());

        // Once the database takes writes again, the same press saves.
        f->ZemkoXPButton5->click();
        // The same button press now adds the one row and shows the confirmation.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from firmabilgileri")).toInt(), 1);
        QVERIFY(f->Picture1->isVisible());
    }
};

// QTEST_MAIN builds the program's main function, which runs every private slot above in turn.
QTEST_MAIN(test_firma_bilgileri)
#include "test_firma_bilgileri.moc"
