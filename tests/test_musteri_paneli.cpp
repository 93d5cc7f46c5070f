// The customer panel: the card's three states, adding and changing customers
// with the code counter, the store messages and failures, the customer search
// and list, the header sort and loading a customer into the card.
#include "customers/core/musteri_karti.h"
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "shell/acicilar.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
// Opens the panel by its registered window name, takes the one instance that frm_prgpanel::ornek()
// returns, and makes its window the active one. QApplication::focusWidget() only reports focus
// inside the active window, so every focus check in these tests relies on this activation.
frm_prgpanel* panel_ac()
{
    pencere_ac(QStringLiteral("frm_prgpanel"));
    frm_prgpanel* p = frm_prgpanel::ornek();
    QApplication::setActiveWindow(p->window());
    return p;
}

// Types a text key by key (Turkish letters too).
void yaz(QWidget* w, const QString& metin)
{
    // Each character goes out as a press and a release with key code 0 and the character as the
    // event text. Widgets that read the text therefore receive letters such as İ, ı or Ş that have
    // no key code of their own. sendEvent delivers synchronously, so the widget's handlers, such
    // as a search or upper-casing, have run before the next character is sent.
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
        QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &birak);
    }
}

// Colour checks read the "arka_plan" dynamic property, not the palette. If a widget lacks the
// property, value<QColor>() gives an invalid colour and every comparison against a theme colour
// fails.
QColor renk_of(QWidget* w) { return w->property("arka_plan").value<QColor>(); }

// The customer codes the list shows, in list order.
QStringList liste_kodlari(frm_prgpanel* p)
{
    // Walks rows 0 to rowCount-1 of Data1 and reads each musterikodu through deger. An empty list
    // gives an empty QStringList, which some search rows expect.
    QStringList k;
    for (int i = 0; i < p->liste->Data1->rowCount(); ++i)
        k << p->liste->Data1->deger(i, QStringLiteral("musterikodu")).toString();
    return k;
}

QList<QPushButton*> islem_dugmeleri(frm_prgpanel* p)
{
    // These seven buttons need a selected customer. durum_dogrula and bulunamayan_arama check them
    // together: all on or all off.
    return {p->kart->button_islem_alis,     p->kart->button_islem_satis,        p->kart->button_islem_odeme,
            p->kart->button_islem_tahsilat, p->hareketler->button_islem_filtre, p->hareketler->button_islem_goster,
            p->hareketler->button_sirala};
}

// Every row of the card's state table for one state.
void durum_dogrula(frm_prgpanel* p, const QString& durum, const QString& musterino)
{
    // Only "gezinme" is told apart from everything else. "ekleme" and "duzenleme" get identical
    // checks here, and the expected number is the only thing that separates them.
    const bool gezinme = durum == QLatin1String("gezinme");
    for (QLineEdit* k : p->kart->txt_bilgi) {
        // Boxes are read-only exactly while browsing. When the card is editable, the colour
        // depends on focus, so the expected colour is worked out per box.
        QCOMPARE(k->isReadOnly(), gezinme);
        // An editable box that has the focus is yellow.
        QCOMPARE(renk_of(k), gezinme ? renk::salt_okunur_zemin : (k->hasFocus() ? renk::odak_zemini : renk::kutu_zemini));
    }
    QCOMPARE(p->kart->duzenleniyor(), !gezinme);
    // The three browsing buttons and the two editing buttons are complementary: exactly one group
    // is enabled in each state.
    QCOMPARE(p->kart->button_yeni->isEnabled(), gezinme);
    QCOMPARE(p->kart->button_degistir->isEnabled(), gezinme);
    QCOMPARE(p->kart->button_sil->isEnabled(), gezinme);
    QCOMPARE(p->kart->button_kaydet->isEnabled(), !gezinme);
    QCOMPARE(p->kart->button_iptal->isEnabled(), !gezinme);
    // While the card is being edited, the whole list side (search box, Frame1 and grid) is
    // disabled. The selected customer therefore cannot change under an open card.
    QCOMPARE(p->liste->txt_aranan->isEnabled(), gezinme);
    QCOMPARE(p->liste->Frame1->isEnabled(), gezinme);
    QCOMPARE(p->liste->TDBGrid1->isEnabled(), gezinme);
    // A musterino label of "0" means the card holds no customer. The movement buttons need both
    // browsing and a real customer, so an empty book shows them disabled even while browsing.
    const bool islemler = gezinme && musterino != QLatin1String("0");
    for (QPushButton* b : islem_dugmeleri(p))
        QCOMPARE(b->isEnabled(), islemler);
    // ZemkoXPButton1 is expected to stay enabled in every state that is checked.
    QVERIFY(p->kart->ZemkoXPButton1->isEnabled());
    // The number label is compared as text, so callers pass the expected number as its decimal
    // string.
    QCOMPARE(p->kart->lbl_musterino->text(), musterino);
}
} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name, and QFETCH reads the current row. Every test builds its own test_ortami o to seed rows,
// run SQL, block reads and collect the shown messages in o.mesajlar.
class test_musteri_paneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any test and applies the theme to the whole application. The renk:: colours
    // compared later are checked against panels opened under this theme.
    void initTestCase() { tema_uygula(*qApp); }

    void bos_defter()
    {
        test_ortami o;
        // No customer is seeded, so the panel opens on an empty book.
        frm_prgpanel* p = panel_ac();
        QVERIFY(p->isVisible());
        QCOMPARE(p->size(), QSize(1018, 687));
        goruntu_kaydet(p, QStringLiteral("panel_bos"));
        for (QLineEdit* k : p->kart->txt_bilgi)
            QVERIFY(k->text().isEmpty());
        QCOMPARE(p->kart->lbl_ust_musteri_info->text(), QStringLiteral("Müşteri Bilgileri"));
        QCOMPARE(p->kart->cm_odemegunu->currentText(), QStringLiteral("PAZARTESİ"));
        QCOMPARE(p->liste->cm_aramakriter->currentText(), QStringLiteral("Adı,Soyadı"));
        QCOMPARE(p->hareketler->cm_siralama_alan->currentText(), QStringLiteral("İşlem Sırası"));
        QCOMPARE(p->hareketler->cm_siralama_yon->currentText(), QStringLiteral("Büyükten Küçüğe..."));
        // No customer was listed: the balance shows its texts from before any computation.
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("0,00"));
        QCOMPARE(p->hareketler->lbl_alt_bakiyedurum->text(), QStringLiteral("(A)"));
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ 0,00 TL ALACAKLIDIR."));
        QVERIFY(p->hareketler->panel_sirala->isHidden());
        // With nothing listed, the card is browsing with number "0", so the movement buttons are
        // off.
        durum_dogrula(p, QStringLiteral("gezinme"), QStringLiteral("0"));
        // "Düzenle" does nothing on an empty list.
        p->kart->button_degistir->click();
        durum_dogrula(p, QStringLiteral("gezinme"), QStringLiteral("0"));
        // After the ignored "Düzenle" click, focus is expected on the search box.
        QCOMPARE(QApplication::focusWidget(), p->liste->txt_aranan);
    }

    // The card's transitions as one table: a run of button presses and the
    // state the card ends in.
    void kart_durumlari_data()
    {
        // adimlar names the presses in order, durum is the expected end state, and ilk_musteri
        // tells whether the label should show the seeded customer's number or "0".
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("ilk_musteri");
        QTest::newRow("yükleme") << QStringList{} << "gezinme" << true;
        QTest::newRow("ekle") << QStringList{"ekle"} << "ekleme" << false;
        QTest::newRow("düzenle") << QStringList{"duzenle"} << "duzenleme" << true;
        QTest::newRow("ekle, vazgeç") << QStringList{"ekle", "vazgec"} << "gezinme" << true;
        QTest::newRow("düzenle, vazgeç") << QStringList{"duzenle", "vazgec"} << "gezinme" << true;
        QTest::newRow("düzenle, kaydet") << QStringList{"duzenle", "kaydet"} << "gezinme" << true;
        // A new card whose name box is cleared has neither name nor company. The save is refused
        // and the card stays in ekleme with number 0.
        QTest::newRow("ekle, boş kaydet") << QStringList{"ekle", "bosalt", "kaydet"} << "ekleme" << false;
        // Setting index -1 leaves the payment day unselected. Saving the edited card is then
        // refused and it stays in duzenleme on the seeded customer.
        QTest::newRow("düzenle, günsüz kaydet") << QStringList{"duzenle", "gunsuz", "kaydet"} << "duzenleme" << true;
    }
    void kart_durumlari()
    {
        QFETCH(QStringList, adimlar);
        QFETCH(QString, durum);
        QFETCH(bool, ilk_musteri);
        test_ortami o;
        // One customer with code, name and company. Its returned musterino is the number expected
        // on the card in every row that ends on it.
        const qint64 no = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ VELİ"), QStringLiteral("ACME"));
        frm_prgpanel* p = panel_ac();
        // Steps run in the given order. A word matching none of the branches is skipped silently.
        for (const QString& a : adimlar) {
            if (a == QLatin1String("ekle"))
                p->kart->button_yeni->click();
            else if (a == QLatin1String("duzenle"))
                p->kart->button_degistir->click();
            else if (a == QLatin1String("vazgec"))
                p->kart->button_iptal->click();
            else if (a == QLatin1String("kaydet"))
                p->kart->button_kaydet->click();
            else if (a == QLatin1String("bosalt"))
                p->kart->txt_bilgi[2]->clear();
            else if (a == QLatin1String("gunsuz"))
                p->kart->cm_odemegunu->setCurrentIndex(-1);
        }
        // "Vazgeç" reloads the card 50 ms later.
        QVERIFY(bekle([p] { return !p->liste->Timer1->isActive(); }));
        // ilk_musteri picks the expected label: the seeded number, or "0" for a new card that was
        // never stored.
        durum_dogrula(p, durum, ilk_musteri ? QString::number(no) : QStringLiteral("0"));
        // A card that is back to browsing must show the stored name again, even after a cancelled
        // edit.
        if (durum == QLatin1String("gezinme"))
            QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ VELİ"));
        // In every row the table still holds exactly one customer. A cancel or a refused save adds
        // nothing, and "düzenle, kaydet" rewrites the existing row instead of inserting one.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 1);
    }

    // "Müşteri Ekle" proposes the counter plus one; the store advances the
    // counter by one whatever code was kept.
    void musteri_ekle_sayac_data()
    {
        QTest::addColumn<int>("sayac"); // -1: no counter row
        QTest::addColumn<QString>("kod");  // typed over the proposal; empty: kept
        QTest::addColumn<QString>("oneri");
        QTest::addColumn<QString>("saklanan");
        // Worked proposals: no counter row acts as 0 and proposes M00001. Counter 6 proposes
        // M00007. Counter 99999 proposes M100000, so the code grows past five digits rather than
        // wrapping. Counter 3 proposes M00004, but the typed "özel-1" is what gets stored,
        // upper-cased to ÖZEL-1.
        QTest::newRow("sayaç yok") << -1 << "" << "M00001" << "M00001";
        QTest::newRow("sayaç 6") << 6 << "" << "M00007" << "M00007";
        QTest::newRow("sayaç 99999") << 99999 << "" << "M100000" << "M100000";
        QTest::newRow("kod değiştirildi") << 3 << "özel-1" << "M00004" << "ÖZEL-1";
    }
    void musteri_ekle_sayac()
    {
        QFETCH(int, sayac);
        QFETCH(QString, kod);
        QFETCH(QString, oneri);
        QFETCH(QString, saklanan);
        test_ortami o;
        // A counter row is inserted only when sayac is 0 or more. The -1 row tests a missing
        // counter row.
        if (sayac >= 0)
            o.sql(QStringLiteral("insert into son_musterino (musterino) values (?)"), {sayac});
        // A customer whose name sorts after the new one.
        o.musteri_ekle(QStringLiteral("M09999"), QStringLiteral("ZEYNEP"));
        frm_prgpanel* p = panel_ac();
        // A new card shows the proposal in the code box, resets the header label to the generic
        // text and empties the movement grid.
        p->kart->button_yeni->click();
        QCOMPARE(p->kart->txt_bilgi[0]->text(), oneri);
        QCOMPARE(p->kart->lbl_ust_musteri_info->text(), QStringLiteral("Müşteri Bilgileri"));
        QCOMPARE(p->hareketler->Data2->rowCount(), 0);
        // The proposal is cleared first so the typed code replaces it instead of being appended.
        if (!kod.isEmpty()) {
            p->kart->txt_bilgi[0]->clear();
            yaz(p->kart->txt_bilgi[0], kod);
        }
        // Typed in lower case. The stored row must read ALİ VELİ, so upper-casing follows Turkish
        // rules, where i becomes İ.
        yaz(p->kart->txt_bilgi[2], QStringLiteral("ali veli"));
        yaz(p->kart->txt_bilgi[3], QStringLiteral("0212 555"));
        // Index 2 is expected to be stored as ÇARŞAMBA.
        p->kart->cm_odemegunu->setCurrentIndex(2);
        p->kart->button_kaydet->click();
        // No message means the save passed every check.
        QVERIFY(o.mesajlar.isEmpty());

        // The new customer is found as the largest musterino, so this relies on the new row
        // getting a number above the seeded one.
        const qint64 yeni = o.deger(QStringLiteral("select max(musterino) from musterikart")).toLongLong();
        QCOMPARE(o.deger(QStringLiteral("select musterikodu from musterikart where musterino=?"), {yeni}).toString(),
                 saklanan);
        // Four columns are checked in one string joined by '|'. In SQLite, || with NULL gives
        // NULL, so the empty company must be stored as an empty string for the trailing '|' to
        // match.
        QCOMPARE(o.deger(QStringLiteral("select adisoyadi||'|'||telefon1||'|'||odemegunu||'|'||firmaadi from "
                                        "musterikart where musterino=?"),
                         {yeni})
                     .toString(),
                 QStringLiteral("ALİ VELİ|0212 555|ÇARŞAMBA|"));
        // Exactly one counter row, holding max(sayac, 0) + 1. For example: no row gives 1, 6 gives
        // 7, 99999 gives 100000, and 3 gives 4 even though the kept code was ÖZEL-1.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from son_musterino")).toInt(), 1);
        QCOMPARE(o.deger(QStringLiteral("select musterino from son_musterino")).toInt(), std::max(sayac, 0) + 1);
        // The card shows the new customer, browsing again.
        durum_dogrula(p, QStringLiteral("gezinme"), QString::number(yeni));
        QCOMPARE(p->kart->txt_bilgi[0]->text(), saklanan);
        QCOMPARE(p->kart->lbl_ust_musteri_info->text(), QStringLiteral("ALİ VELİ"));
        // The grid's current row must be the new customer, so after saving the list is positioned
        // on it.
        QCOMPARE(p->liste->Data1->deger(gecerli_satir(p->liste->TDBGrid1), QStringLiteral("musterino")).toLongLong(),
                 yeni);
        // The next proposal follows the counter.
        p->kart->button_yeni->click();
        // The next proposal is two past the starting counter. For example, counter 6 gives
        // musteri_kodu_onerisi(8), which is M00008.
        QCOMPARE(p->kart->txt_bilgi[0]->text(), musteri_kodu_onerisi(std::max(sayac, 0) + 2));
    }

    void kaydetme_mesajlari()
    {
        test_ortami o;
        frm_prgpanel* p = panel_ac();
        p->kart->button_yeni->click();
        // Only txt_bilgi[3] is filled. Neither name nor company is set, so the save is refused.
        p->kart->txt_bilgi[3]->setText(QStringLiteral("123"));
        p->kart->button_kaydet->click();
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].metin, QStringLiteral("Lüften müşteri bilgilerini giriniz."));
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
        // The refusal moves focus to the name box, keeps what was typed, and leaves the card
        // editable.
        QCOMPARE(QApplication::focusWidget(), p->kart->txt_bilgi[2]);
        QCOMPARE(p->kart->txt_bilgi[3]->text(), QStringLiteral("123"));
        QVERIFY(p->kart->duzenleniyor());

        // A name of blanks counts as filled; no payment day is the next refusal.
        p->kart->txt_bilgi[2]->setText(QStringLiteral("  "));
        p->kart->cm_odemegunu->setCurrentIndex(-1);
        p->kart->button_kaydet->click();
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.mesajlar[1].metin, QStringLiteral("Lütfen 'Ödeme Günü' seçiniz."));
        QCOMPARE(o.mesajlar[1].simge, mesaj_simgesi::uyari);
        QCOMPARE(QApplication::focusWidget(), p->kart->cm_odemegunu);
        // After two refusals nothing has been stored.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 0);

        // With a payment day chosen, the blank name now saves without a new message. The name is
        // stored unchanged as two spaces, not trimmed.
        p->kart->cm_odemegunu->setCurrentIndex(0);
        p->kart->button_kaydet->click();
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.deger(QStringLiteral("select adisoyadi from musterikart")).toString(), QStringLiteral("  "));

        // A company alone is enough.
        p->kart->button_yeni->click();
        // A new card with only the company (txt_bilgi[1]) filled passes validation.
        p->kart->txt_bilgi[1]->setText(QStringLiteral("ACME"));
        p->kart->button_kaydet->click();
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 2);
        QCOMPARE(p->kart->txt_bilgi[1]->text(), QStringLiteral("ACME"));
    }

    // A database that refuses the customer or the counter stores neither;
    // the card stays as typed and editable.
    void kaydetme_hatasi_data()
    {
        // Each row holds an SQLite trigger that aborts inserts into one table with the text "disk
        // dolu". The message is expected to carry that text.
        QTest::addColumn<QString>("tetik");
        QTest::newRow("müşteri") << "create trigger t before insert on musterikart begin select raise(abort, "
                                    "'disk dolu'); end";
        QTest::newRow("sayaç") << "create trigger t before insert on son_musterino begin select raise(abort, "
                                  "'disk dolu'); end";
    }
    void kaydetme_hatasi()
    {
        QFETCH(QString, tetik);
        test_ortami o;
        // The trigger is installed before the panel opens, so only the save hits it.
        o.sql(tetik);
        frm_prgpanel* p = panel_ac();
        p->kart->button_yeni->click();
        p->kart->txt_bilgi[2]->setText(QStringLiteral("ALİ"));
        p->kart->button_kaydet->click();
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(o.mesajlar[0].metin.startsWith(QStringLiteral("Müşteri bilgileri kaydedilemedi.")));
        QVERIFY(o.mesajlar[0].metin.contains(QStringLiteral("disk dolu")));
        // Neither table gains a row in either case. Even when only the counter insert is refused,
        // the customer insert does not remain.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 0);
        QCOMPARE(o.deger(QStringLiteral("select count(*) from son_musterino")).toInt(), 0);
        // After the failure the card is still in ekleme with number 0 and the typed name, so the
        // user can retry.
        durum_dogrula(p, QStringLiteral("ekleme"), QStringLiteral("0"));
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        // Once the database takes it again, the same card is stored.
        o.sql(QStringLiteral("drop trigger t"));
        // The retry stores one customer. The counter had no row, so it becomes 1.
        p->kart->button_kaydet->click();
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 1);
        QCOMPARE(o.deger(QStringLiteral("select musterino from son_musterino")).toInt(), 1);
    }

    // A change rewrites the customer in place and the card stays on it.
    void musteri_degistir()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 b = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BURAK"));
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("CEM"));
        frm_prgpanel* p = panel_ac();
        // satira_git moves the grid's current row to index 1. In the default order that is BURAK,
        // which the label check confirms.
        satira_git(p->liste->TDBGrid1, 1);
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(b));
        p->kart->button_degistir->click();
        // "Düzenle" puts the focus on the name box.
        QCOMPARE(QApplication::focusWidget(), p->kart->txt_bilgi[2]);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("BURAK"));
        // Typed in lower case, stored and shown back as YENİ NOT.
        p->kart->txt_bilgi[7]->setText(QStringLiteral("yeni not"));
        p->kart->button_kaydet->click();
        QCOMPARE(o.deger(QStringLiteral("select aciklama from musterikart where musterino=?"), {b}).toString(),
                 QStringLiteral("YENİ NOT"));
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 3);
        // An edit never touches the counter table, which stays empty.
        QCOMPARE(o.deger(QStringLiteral("select count(*) from son_musterino")).toInt(), 0);
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(b));
        QCOMPARE(p->kart->txt_bilgi[7]->text(), QStringLiteral("YENİ NOT"));
        // After saving, the grid stays on the edited customer's row.
        QCOMPARE(gecerli_satir(p->liste->TDBGrid1), 1);
    }

    // An add while a search hides the new customer: the list shows every
    // customer again and stands on the new one.
    void arama_disinda_kalan_ekleme()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BURAK"));
        frm_prgpanel* p = panel_ac();
        // Name search matches from the start: BURAK contains an A but does not start with one, so
        // only ALİ remains.
        yaz(p->liste->txt_aranan, QStringLiteral("a"));
        QCOMPARE(liste_kodlari(p), QStringList{"M00001"});
        p->kart->button_yeni->click();
        p->kart->txt_bilgi[2]->setText(QStringLiteral("ZEKİ"));
        p->kart->button_kaydet->click();
        // Saving the hidden new customer clears the search box, relists all three customers and
        // selects ZEKİ.
        QCOMPARE(p->liste->txt_aranan->text(), QString());
        QCOMPARE(liste_kodlari(p).size(), 3);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ZEKİ"));
        QCOMPARE(p->liste->Data1->deger(gecerli_satir(p->liste->TDBGrid1), QStringLiteral("adisoyadi")).toString(),
                 QStringLiteral("ZEKİ"));
    }

    void kart_kutulari()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        frm_prgpanel* p = panel_ac();
        // Browsing: a focused box stays grey.
        p->kart->txt_bilgi[3]->setFocus();
        QCOMPARE(renk_of(p->kart->txt_bilgi[3]), renk::salt_okunur_zemin);

        p->kart->button_yeni->click();
        goruntu_kaydet(p, QStringLiteral("panel_ekleme"));
        QCOMPARE(renk_of(p->kart->txt_bilgi[2]), renk::odak_zemini);
        // Upper case while typing, the caret kept where it was.
        QLineEdit* adres = p->kart->txt_bilgi[6];
        adres->setFocus();
        yaz(adres, QStringLiteral("istanbul"));
        QCOMPARE(adres->text(), QStringLiteral("İSTANBUL"));
        adres->setCursorPosition(3);
        yaz(adres, QStringLiteral("ı"));
        QCOMPARE(adres->text(), QStringLiteral("İSTIANBUL"));
        QCOMPARE(adres->cursorPosition(), 4);
        QCOMPARE(adres->maxLength(), 250);
        QCOMPARE(p->kart->txt_bilgi[0]->maxLength(), 15);
        QCOMPARE(p->kart->txt_bilgi[1]->maxLength(), 100);
        QCOMPARE(p->kart->txt_bilgi[2]->maxLength(), 50);

        // Enter goes through the card in its order and cycles back.
        const QList<QWidget*> sira = {p->kart->txt_bilgi[0], p->kart->txt_bilgi[2], p->kart->txt_bilgi[1],
                                      p->kart->txt_bilgi[3], p->kart->txt_bilgi[4], p->kart->txt_bilgi[5],
                                      p->kart->txt_bilgi[6], p->kart->txt_bilgi[7], p->kart->cm_odemegunu,
                                      p->kart->txt_bilgi[0]};
        sira[0]->setFocus();
        for (int i = 1; i < sira.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), sira[i]);
        }
        QCOMPARE(p->kart->cm_odemegunu->currentText(), QStringLiteral("PAZARTESİ"));

        // Closing while adding stores nothing.
        p->ZemkoXPButton3->click();
        QVERIFY(!frm_prgpanel::yuklu());
        QCOMPARE(o.deger(QStringLiteral("select count(*) from musterikart")).toInt(), 1);
        QCOMPARE(o.deger(QStringLiteral("select count(*) from son_musterino")).toInt(), 0);
    }

    void vazgec_karti_geri_yukler()
    {
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        frm_prgpanel* p = panel_ac();
        p->kart->button_degistir->click();
        p->kart->txt_bilgi[2]->setText(QStringLiteral("DEĞİŞTİ"));
        p->kart->button_iptal->click();
        QCOMPARE(QApplication::focusWidget(), p->liste->txt_aranan);
        QVERIFY(bekle([p] { return p->kart->txt_bilgi[2]->text() == QStringLiteral("ALİ"); }));
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(a));
        QCOMPARE(o.deger(QStringLiteral("select adisoyadi from musterikart")).toString(), QStringLiteral("ALİ"));
    }

    // ------------------------------------------------------------ search

    void arama_data()
    {
        QTest::addColumn<QString>("oge");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutuda");
        QTest::addColumn<QStringList>("kodlar");
        QTest::newRow("ad küçük harf") << "Adı,Soyadı" << "a" << "A" << QStringList{"M1", "M2"};
        QTest::newRow("ad i") << "Adı,Soyadı" << "i" << "İ" << QStringList{"M6"};
        QTest::newRow("ad ı") << "Adı,Soyadı" << "ı" << "I" << QStringList{"M7"};
        QTest::newRow("kesme atılır") << "Adı,Soyadı" << "o'" << "O'" << QStringList{"M3"};
        // The apostrophe stays in the box, yet A'Y finds AYŞE, so the apostrophe does not take
        // part in the match.
        QTest::newRow("kesme ortada") << "Adı,Soyadı" << "a'y" << "A'Y" << QStringList{"M2"};
        QTest::newRow("kod") << "Müşteri Kodu" << "m" << "M" << QStringList{"M1", "M2", "M3", "M4", "M5", "M6", "M7"};
        QTest::newRow("kod tam") << "Müşteri Kodu" << "m5" << "M5" << QStringList{"M5"};
        // % and _ are matched literally. A% finds only the company "A%", not ACME %50. BET_ finds
        // nothing even though BETLAB would match if _ stood for any character. "%" alone finds
        // nothing because no company starts with it.
        QTest::newRow("yüzde harfiyen") << "Firma Adı" << "a%" << "A%" << QStringList{"M4"};
        QTest::newRow("yalnız yüzde") << "Firma Adı" << "%" << "%" << QStringList{};
        QTest::newRow("alt çizgi") << "Firma Adı" << "beta_" << "BETA_" << QStringList{"M2"};
        QTest::newRow("alt çizgi joker değil") << "Firma Adı" << "bet_" << "BET_" << QStringList{};
        QTest::newRow("yıldız") << "Firma Adı" << "*" << "*" << QStringList{"M3"};
        QTest::newRow("köşeli ayraç") << "Firma Adı" << "[a" << "[A" << QStringList{};
        QTest::newRow("soru işareti") << "Firma Adı" << "?" << "?" << QStringList{};
        QTest::newRow("firma") << "Firma Adı" << "a" << "A" << QStringList{"M1", "M4"};
        QTest::newRow("kimse") << "Adı,Soyadı" << "xyz" << "XYZ" << QStringList{};
    }
    void arama()
    {
        QFETCH(QString, oge);
        QFETCH(QString, yazilan);
        QFETCH(QString, kutuda);
        QFETCH(QStringList, kodlar);
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"), QStringLiteral("ACME %50"));
        o.musteri_ekle(QStringLiteral("M2"), QStringLiteral("AYŞE"), QStringLiteral("BETA_LTD"));
        o.musteri_ekle(QStringLiteral("M3"), QStringLiteral("O'NEIL"), QStringLiteral("*STAR"));
        o.musteri_ekle(QStringLiteral("M4"), QStringLiteral("ŞULE"), QStringLiteral("A%"));
        o.musteri_ekle(QStringLiteral("M5"), QStringLiteral("ZEKİ"), QStringLiteral("BETLAB"));
        o.musteri_ekle(QStringLiteral("M6"), QStringLiteral("İLKER"), QStringLiteral("[X]"));
        o.musteri_ekle(QStringLiteral("M7"), QStringLiteral("IŞIK"), QStringLiteral("?"));
        // M7's company is emptied after insert, so no company starts with "?" and the
        // question-mark row must find nobody.
        o.sql(QStringLiteral("update musterikart set firmaadi='' where musterikodu='M7'"));
        frm_prgpanel* p = panel_ac();
        // The criterion is chosen by its display text.
        p->liste->cm_aramakriter->setCurrentText(oge);
        yaz(p->liste->txt_aranan, yazilan);
        QCOMPARE(p->liste->txt_aranan->text(), kutuda);
        QStringList bulunan = liste_kodlari(p);
        // Only the set of found codes is compared, not their order. kodlas sorts the expected side
        // the same way.
        bulunan.sort();
        QCOMPARE(bulunan, kodlas(kodlar));
        QVERIFY(o.mesajlar.isEmpty());
        if (!kodlar.isEmpty()) {
            // The first row of the result is on the card.
            QCOMPARE(p->kart->txt_bilgi[0]->text(), liste_kodlari(p).first());
            QVERIFY(p->kart->button_islem_alis->isEnabled());
        }
    }

    // A search that finds nobody: the card, the number and the balance stay,
    // the movement buttons go off, "Düzenle" and "Sil" do nothing.
    void bulunamayan_arama()
    {
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"));
        // The balance label is expected to read 100,00 for this single movement.
        o.hareket_ekle(a, QStringLiteral("SATIŞ"), 1000000, QVariant());
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("100,00"));
        yaz(p->liste->txt_aranan, QStringLiteral("q"));
        // "Q" matches nobody. The card, its number and the balance keep showing ALİ.
        QCOMPARE(p->liste->Data1->rowCount(), 0);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(a));
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("100,00"));
        for (QPushButton* b : islem_dugmeleri(p))
            QVERIFY(!b->isEnabled());
        // On an empty list "Düzenle" is ignored, and calling musete_sec directly leaves the card
        // as it was.
        p->kart->button_degistir->click();
        QVERIFY(!p->kart->duzenleniyor());
        p->musteri_sec();
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        // Deleting the text lists everyone again and loads the first.
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Backspace);
        QCOMPARE(p->liste->Data1->rowCount(), 1);
        QVERIFY(p->kart->button_islem_alis->isEnabled());
    }

    // Typing a search that finds nobody reads nothing of the card's customer
    // again: with its movements unreadable no message comes, key after key,
    // and the panel keeps showing the customer.
    void bulunamayan_aramada_okuma_yok()
    {
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"));
        o.hareket_ekle(a, QStringLiteral("SATIŞ"), 1000000, QVariant());
        frm_prgpanel* p = panel_ac();
        // Reads of hareketler are blocked only while the three keys are typed. Each key finds
        // nobody, so any read of the movements would have produced a message.
        o.okuma_engelle(QStringLiteral("hareketler"));
        yaz(p->liste->txt_aranan, QStringLiteral("qxz"));
        o.okuma_serbest();
        QCOMPARE(p->liste->Data1->rowCount(), 0);
        QVERIFY2(o.mesajlar.isEmpty(), qPrintable(o.son_mesaj()));
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(a));
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("100,00"));
        // The movement grid still holds the row it had before the search.
        QCOMPARE(p->hareketler->Data2->rowCount(), 1);
    }

    void arama_alani_degisince()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"), QStringLiteral("ZETA"));
        o.musteri_ekle(QStringLiteral("M2"), QStringLiteral("ZEKİ"), QStringLiteral("ALFA"));
        frm_prgpanel* p = panel_ac();
        // By name, "A" finds only ALİ (M1).
        yaz(p->liste->txt_aranan, QStringLiteral("a"));
        QCOMPARE(liste_kodlari(p), QStringList{"M1"});
        // setCurrentText does not emit activated, because Qt emits that only on user choice, so
        // the test emits it itself.
        p->liste->cm_aramakriter->setCurrentText(QStringLiteral("Firma Adı"));
        Q_EMIT p->liste->cm_aramakriter->activated(p->liste->cm_aramakriter->currentIndex());
        // Changing the criterion does not rerun the search. "A" by company would give ALFA (M2),
        // yet M1 stays until the next key.
        QCOMPARE(liste_kodlari(p), QStringList{"M1"});
        QCOMPARE(QApplication::focusWidget(), p->liste->txt_aranan);
        // "AL" by company now finds ALFA (M2).
        yaz(p->liste->txt_aranan, QStringLiteral("l"));
        QCOMPARE(liste_kodlari(p), QStringList{"M2"});
    }

    void ok_tuslari()
    {
        test_ortami o;
        // All three share the code K, so a code search for "k" lists all of them.
        for (const char* ad : {"ALİ", "BURAK", "CEM"})
            o.musteri_ekle(QStringLiteral("K"), QString::fromUtf8(ad));
        frm_prgpanel* p = panel_ac();
        p->liste->cm_aramakriter->setCurrentText(QStringLiteral("Müşteri Kodu"));
        yaz(p->liste->txt_aranan, QStringLiteral("k"));
        QCOMPARE(p->liste->Data1->rowCount(), 3);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        // The up arrow on the first row stays there but loads the card again.
        p->kart->txt_bilgi[2]->setText(QStringLiteral("X"));
        p->liste->txt_aranan->setCursorPosition(0);
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Up);
        QCOMPARE(gecerli_satir(p->liste->TDBGrid1), 0);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        // Up leaves the caret at the end of "K" instead of where it was set, and the text is
        // unchanged.
        QCOMPARE(p->liste->txt_aranan->cursorPosition(), 1);
        QCOMPARE(p->liste->txt_aranan->text(), QStringLiteral("K"));
        // Two Downs reach row 2 (CEM). A third Down on the last row stays there, and Up goes back
        // to BURAK.
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Down);
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Down);
        QCOMPARE(gecerli_satir(p->liste->TDBGrid1), 2);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("CEM"));
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Down);
        QCOMPARE(gecerli_satir(p->liste->TDBGrid1), 2);
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Up);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("BURAK"));
    }

    void liste_tiklama()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"));
        o.musteri_ekle(QStringLiteral("M2"), QStringLiteral("BURAK"));
        frm_prgpanel* p = panel_ac();
        // Clicks the centre of row 1, column 0 in the viewport, where the grid takes mouse input.
        const QRect r = p->liste->TDBGrid1->visualRect(p->liste->Data1->index(1, 0));
        QTest::mouseClick(p->liste->TDBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        // The load after a click is waited for instead of checked at once. Timer1 must also have
        // stopped before the test ends.
        QVERIFY(bekle([p] { return p->kart->txt_bilgi[2]->text() == QLatin1String("BURAK"); }));
        QVERIFY(bekle([p] { return !p->liste->Timer1->isActive(); }));
    }

    // The header sort: "DESC" first, then alternating, one direction for
    // both grids; the search criteria stay.
    void baslik_siralama()
    {
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"), QStringLiteral("ACME"));
        o.musteri_ekle(QStringLiteral("M2"), QStringLiteral("BURAK"), QStringLiteral("AKSA"));
        o.musteri_ekle(QStringLiteral("M3"), QStringLiteral("CEM"), QStringLiteral("ZETA"));
        o.hareket_ekle(a, QStringLiteral("SATIŞ"), 10000, QVariant());
        frm_prgpanel* p = panel_ac();
        // Before any header click the list is in code order and sort_direction is empty.
        QCOMPARE(liste_kodlari(p), (QStringList{"M1", "M2", "M3"}));
        QCOMPARE(p->sort_direction, QString());
        QHeaderView* h1 = p->liste->TDBGrid1->horizontalHeader();
        // The first click on name gives DESC (M3, M2, M1) and loads the new first row, CEM.
        Q_EMIT h1->sectionClicked(1);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
        QCOMPARE(liste_kodlari(p), (QStringList{"M3", "M2", "M1"}));
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("CEM"));
        Q_EMIT h1->sectionClicked(1);
        QCOMPARE(p->sort_direction, QStringLiteral("ASC"));
        QCOMPARE(liste_kodlari(p), (QStringList{"M1", "M2", "M3"}));
        // The movement grid flips the same direction.
        QVERIFY(p->hareketler->Data2->rowCount() > 0);
        // The movement grid's header flips the same sort_direction: ASC becomes DESC.
        Q_EMIT p->hareketler->TDBGrid2->horizontalHeader()->sectionClicked(0);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));

        // A sorted search keeps its condition.
        p->liste->cm_aramakriter->setCurrentText(QStringLiteral("Firma Adı"));
        yaz(p->liste->txt_aranan, QStringLiteral("a"));
        Q_EMIT h1->sectionClicked(1);
        QCOMPARE(p->sort_direction, QStringLiteral("ASC"));
        QCOMPARE(liste_kodlari(p), (QStringList{"M1", "M2"}));
        Q_EMIT h1->sectionClicked(1);
        QCOMPARE(liste_kodlari(p), (QStringList{"M2", "M1"}));

        // An empty list: nothing happens, not even the flip.
        yaz(p->liste->txt_aranan, QStringLiteral("q"));
        QCOMPARE(p->liste->Data1->rowCount(), 0);
        Q_EMIT h1->sectionClicked(0);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
    }

    // Reads of the list or of the code counter that fail are reported; the
    // list and the card stay as they were, no code is made up.
    void liste_okunamazsa_data()
    {
        QTest::addColumn<QString>("islem");
        // tablo is both the table whose reads are blocked and a word the message must contain.
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("arama") << "arama" << "musterikart" << "Müşteri araması yapılamadı.";
        QTest::newRow("başlık sıralaması") << "siralama" << "musterikart" << "Müşteri listesi sıralanamadı.";
        QTest::newRow("kod sayacı") << "ekle" << "son_musterino" << "Müşteri numarası sayacı okunamadığı";
    }
    void liste_okunamazsa()
    {
        QFETCH(QString, islem);
        QFETCH(QString, tablo);
        QFETCH(QString, mesaj);
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"));
        o.musteri_ekle(QStringLiteral("M2"), QStringLiteral("BURAK"));
        // A counter row exists, so a successful read would have produced a proposal. An empty code
        // box after the failure shows nothing was invented.
        o.sql(QStringLiteral("insert into son_musterino (musterino) values (2)"));
        frm_prgpanel* p = panel_ac();
        // Reads are blocked only after the panel has loaded, so the first listing succeeds.
        o.okuma_engelle(tablo);
        if (islem == QLatin1String("arama"))
            yaz(p->liste->txt_aranan, QStringLiteral("b"));
        else if (islem == QLatin1String("siralama"))
            Q_EMIT p->liste->TDBGrid1->horizontalHeader()->sectionClicked(1);
        else
            p->kart->button_yeni->click();
        // Exactly one critical message, naming both the failed operation and the table.
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().contains(mesaj), qPrintable(o.son_mesaj()));
        QVERIFY2(o.son_mesaj().contains(tablo), qPrintable(o.son_mesaj()));
        if (islem == QLatin1String("ekle")) {
            // Even when the counter cannot be read, the card still enters editing, but the code
            // box stays empty.
            QVERIFY(p->kart->duzenleniyor());
            QVERIFY(p->kart->txt_bilgi[0]->text().isEmpty());
        } else {
            // A failed search or sort leaves the list and the selected customer (ALİ) as they
            // were.
            QCOMPARE(liste_kodlari(p), (QStringList{"M1", "M2"}));
            QCOMPARE(p->musterino(), a);
            QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("ALİ"));
        }
    }

    // From the menu road: the panel opens once and comes to the front again.
    // While the movement grid shows what "Hareket Bul" found, the strip says
    // so; a sort keeps the filter and the mark, "Tümünü Göster" and the next
    // listing of a customer take them away.
    void filtre_isareti()
    {
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"));
        // Two movements with document numbers A-1 and B-1. Only A-1 starts with the "A" searched
        // for below.
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), 1000000, QVariant(), QStringLiteral("2024-03-05"),
                       QStringLiteral("10:00:00"), QStringLiteral("A-1"));
        o.hareket_ekle(m, QStringLiteral("ALIŞ"), QVariant(), 500000, QStringLiteral("2024-03-06"),
                       QStringLiteral("10:00:00"), QStringLiteral("B-1"));
        frm_prgpanel* p = panel_ac();
        // The panel loads the customer asynchronously here, so the test waits until musterino() is
        // m.
        QVERIFY(bekle([p, m] { return p->musterino() == m; }));
        QVERIFY(!p->hareketler->lbl_filtre->isVisible());
        // bul opens the movement query through the filter button, clicks Check1 and Check2, sets
        // the document number to A and confirms with ZemkoXPButton1. The grid is expected to keep
        // only A-1.
        auto bul = [p] {
            p->hareketler->button_islem_filtre->click();
            auto* h = frm_hareketsorgu::ornek();
            h->Check1->click(); // no date range
            h->Check2->click();
            h->txt_belgeno->setText(QStringLiteral("A"));
            h->ZemkoXPButton1->click();
        };
        bul();
        QCOMPARE(p->hareketler->Data2->rowCount(), 1);
        QVERIFY(p->hareketler->lbl_filtre->isVisible());
        goruntu_kaydet(p, QStringLiteral("panel_filtreli"));
        // Sorting the movement grid by section 3 keeps both the filter and its label.
        Q_EMIT p->hareketler->TDBGrid2->horizontalHeader()->sectionClicked(3);
        QVERIFY(p->hareketler->lbl_filtre->isVisible());
        p->hareketler->button_islem_filtre->click();
        frm_hareketsorgu::ornek()->ZemkoXPButton2->click(); // Tümünü Göster
        QCOMPARE(p->hareketler->Data2->rowCount(), 2);
        QVERIFY(!p->hareketler->lbl_filtre->isVisible());
        bul();
        QVERIFY(p->hareketler->lbl_filtre->isVisible());
        // Relisting the customer through musteri_sec drops the filter mark.
        p->musteri_sec();
        QVERIFY(!p->hareketler->lbl_filtre->isVisible());
    }

    void tek_ornek_ve_acici()
    {
        test_ortami o;
        // The opener must know the panel's name before it is first opened.
        QVERIFY(pencere_var(QStringLiteral("frm_prgpanel")));
        frm_prgpanel* p = panel_ac();
        // Opening under the second name must return the same instance and leave it visible.
        pencere_ac(QStringLiteral("frm_prgpanel_goster"));
        QCOMPARE(frm_prgpanel::ornek(), p);
        QVERIFY(p->isVisible());
        // ZemkoXPButton3 closes the panel, and yuklu() reports no instance afterwards.
        p->ZemkoXPButton3->click();
        QVERIFY(!frm_prgpanel::yuklu());
    }

    // A book of 10,000 customers: loading, a keystroke's search and the
    // selection of a customer stay far below a visible pause.
    void buyuk_defter()
    {
        test_ortami o;
        {
            // The 10,000 rows go in through one prepared statement inside a vt_islemi, and
            // tamamla() is called before the panel opens. Codes run from M00001 to M10000, and
            // companies repeat every 977 rows.
            vt_islemi islem;
            QSqlQuery q(vt());
            q.prepare(QStringLiteral(
                "insert into musterikart (musterikodu, firmaadi, adisoyadi, odemegunu) values (?,?,?,'CUMA')"));
            for (int i = 0; i < 10000; ++i) {
                q.addBindValue(musteri_kodu_onerisi(i + 1));
                q.addBindValue(QStringLiteral("FİRMA %1").arg(i % 977));
                // Names are MÜŞTERİ followed by a five-digit zero-padded number, so the twelve-key
                // search "müşteri 0999" covers the numbers 09990 to 09999, and ten rows are
                // expected.
                q.addBindValue(QStringLiteral("MÜŞTERİ %1").arg((i * 7919) % 10000, 5, 10, QLatin1Char('0')));
                QVERIFY(q.exec());
            }
            islem.tamamla();
        }
        QStringList sorgular;
        // izle runs one action and appends every statement that calisan_sorgular reports for it.
        // Only wrapped actions feed the plan checks below.
        const auto izle = [&sorgular](const std::function<void()>& is) { sorgular << calisan_sorgular(is); };
        frm_prgpanel* p = nullptr;
        izle([&] { p = panel_ac(); });
        izle([&] { yaz(p->liste->txt_aranan, QStringLiteral("müşteri 0999")); });
        QCOMPARE(p->liste->Data1->rowCount(), 10);
        izle([&] { QTest::keyClick(p->liste->txt_aranan, Qt::Key_Down); });
        // Storing a change: the list is read again and finds the customer
        // wherever it stands.
        QTest::keyClick(p->liste->txt_aranan, Qt::Key_Backspace);
        // Backspaces continue until the box is empty, so the full list is back before sorting.
        while (!p->liste->txt_aranan->text().isEmpty())
            QTest::keyClick(p->liste->txt_aranan, Qt::Key_Backspace);
        Q_EMIT p->liste->TDBGrid1->horizontalHeader()->sectionClicked(1); // by name, descending
        Q_EMIT p->liste->TDBGrid1->horizontalHeader()->sectionClicked(1); // ascending
        // Row 9998 is the second-to-last customer in ascending name order, deep in the list.
        satira_git(p->liste->TDBGrid1, 9998);
        const QString kod = p->kart->txt_bilgi[0]->text();
        izle([&] {
            p->kart->button_degistir->click();
            p->kart->txt_bilgi[5]->setText(QStringLiteral("123"));
            p->kart->button_kaydet->click();
        });
        // The same code after saving shows the reread list found the edited customer again.
        QCOMPARE(p->kart->txt_bilgi[0]->text(), kod);
        QCOMPARE(p->kart->txt_bilgi[5]->text(), QStringLiteral("123"));
        // Loading, a twelve-key search, a selection and a save over 10,000
        // customers: no statement sorts the customers or reads through all of
        // them to find some; the list streams in its order from an index
        // (how fast, is the benchmark's business).
        int musteri_okumalari = 0;
        for (const QString& s : sorgular) {
            for (const QString& adim : sorgu_plani(s)) {
                // In SQLite plans, TEMP B-TREE marks a sort done without an index. No recorded
                // statement may contain one.
                QVERIFY2(!adim.contains(QLatin1String("TEMP B-TREE")), qPrintable(s + u'\n' + adim));
                if (!adim.contains(QLatin1String("musterikart")))
                    continue;
                ++musteri_okumalari;
                // A statement with " where " (case-insensitive, spaces included) must search
                // musterikart through an index. Any other statement may only scan it in index
                // order.
                const bool arama = s.contains(QLatin1String(" where "), Qt::CaseInsensitive);
                QVERIFY2(adim.startsWith(arama ? QLatin1String("SEARCH musterikart USING ") : QLatin1String("SCAN musterikart")),
                         qPrintable(s + u'\n' + adim));
            }
        }
        // At least four plan steps must have read musterikart, so the checks above cannot pass
        // vacuously.
        QVERIFY(musteri_okumalari >= 4);
    }

private:
    // Takes its argument by value, so sorting changes only the copy that is returned.
    static QStringList kodlas(QStringList k)
    {
        k.sort();
        return k;
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(test_musteri_paneli)
#include "test_musteri_paneli.moc"
