// Receipts: the block's filling rule and layout, the printed page of one, two
// or three copies, the preview and its copy buttons, the missing printer.
#include "movements/frm_makbuz_onizleme.h"
#include "movements/frm_yazdir_makbuz.h"
#include "movements/makbuz_blogu.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Shared sample values for the preview and page tests. Most fields reappear unchanged in the
// expected labels. The amount is the exception: its label gains a " TL" suffix and a words
// rendering.
const makbuz_degerleri ornek_degerler{QStringLiteral("05.03.2024"), QStringLiteral("14:07:09"),
                                      QStringLiteral("ACAR TİCARET"),  QStringLiteral("AHMET ACAR"),
                                      QStringLiteral("0312 555 12 12"), QStringLiteral("1.250,00 (B)"),
                                      QStringLiteral("1.250,00"),       QStringLiteral("Mart ayı ödemesi")};

// Inserts one company row through the environment's SQL helper. A database error fails the current
// test through QFAIL, which returns only from this helper, so the calling test goes on after the
// failure is recorded.
void firma_ekle(test_ortami& o, const QString& adres, const QString& il, const QString& ilce)
{
    try {
        o.sql(QStringLiteral("insert into firmabilgileri (firmaadi, adres, il, ilce) values (?, ?, ?, ?)"),
              {QStringLiteral("DOLVAREN GIDA LTD. ŞTİ."), adres, il, ilce});
    } catch (const veritabani_hatasi& h) {
        QFAIL(qPrintable(h.aciklama()));
    }
}

// Pages of a PDF written by Qt: its page objects.
int sayfa_sayisi(const QString& yol)
{
    // A file that cannot be opened yields -1, which fails any comparison against a real page
    // count.
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps every byte to one character, so the binary parts of the PDF cannot break the
    // decoding before the count.
    const QString icerik = QString::fromLatin1(f.readAll());
    // The negative lookahead stops "/Type /Pages", the page tree node, from being counted as a
    // page.
    return int(icerik.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}

} // namespace

// Each slot builds its own test_ortami, so database rows and collected messages do not carry over
// between tests.
class test_makbuz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Applied once before any slot runs, so every test measures and draws under the same
    // application theme.
    void initTestCase() { tema_uygula(*qApp); }
    // QtTest calls this after each test function and each data row. Clearing the PDF target and
    // the printer override keeps one test's redirection or missing printer out of the next.
    void cleanup()
    {
        makbuz_pdf_hedefi_ayarla({});
        makbuz_yazici_var_say(std::nullopt);
    }

    void doldurma_kurali()
    {
        test_ortami o;
        // Without a company row the letterhead is empty, never the placeholder.
        QVERIFY(!makbuz_antedi_oku());
        // ornek returns one preview per kind; onizleme_penceresi shows that a second call gives
        // back the same pointer.
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(islem_turu::odeme);
        goster(p);
        p->veri_yaz(ornek_degerler);
        const makbuz_icerigi& i = p->Picture1->icerik();
        QCOMPARE(i.lbl_sirket, QString());
        QCOMPARE(i.lbl_antet_1, QString());
        QCOMPARE(i.lbl_antet_2, QString());
        QCOMPARE(i.lbl_tarih, QStringLiteral("05.03.2024"));
        QCOMPARE(i.lbl_saat, QStringLiteral("14:07:09"));
        QCOMPARE(i.lbl_firmaadi, QStringLiteral("ACAR TİCARET"));
        QCOMPARE(i.lbl_adisoyadi, QStringLiteral("AHMET ACAR"));
        QCOMPARE(i.lbl_telefon, QStringLiteral("0312 555 12 12"));
        QCOMPARE(i.lbl_bakiye, QStringLiteral("1.250,00 (B)"));
        // The amount label appends " TL" to the text as given. The words label wraps the
        // spelled-out value between '#' marks.
        QCOMPARE(i.lbl_tutar, QStringLiteral("1.250,00 TL"));
        QCOMPARE(i.lbl_tutar_yaziyla, QStringLiteral("#binikiyüzelli TL#"));
        QCOMPARE(i.lbl_aciklama, QStringLiteral("Mart ayı ödemesi"));

        // The amount text goes on unchanged; the words follow its value.
        makbuz_degerleri d = ornek_degerler;
        // "15,75" traces to 15 lira as "onbeş TL" and 75 kuruş as "yetmişbeş YKR", joined by a
        // comma. Whole amounts such as 1.250,00 get no YKR part.
        d.tutar = QStringLiteral("15,75");
        // A cleared phone gives an empty label rather than a placeholder.
        d.telefon.clear();
        d.bakiye = QStringLiteral("0,00 (B)");
        p->veri_yaz(d);
        QCOMPARE(p->Picture1->icerik().lbl_tutar, QStringLiteral("15,75 TL"));
        QCOMPARE(p->Picture1->icerik().lbl_tutar_yaziyla, QStringLiteral("#onbeş TL, yetmişbeş YKR#"));
        QCOMPARE(p->Picture1->icerik().lbl_telefon, QString());
        QCOMPARE(p->Picture1->icerik().lbl_bakiye, QStringLiteral("0,00 (B)"));

        // A company row fills the letterhead; an empty district leaves the slash.
        firma_ekle(o, QStringLiteral("Atatürk Cad. No: 5"), QStringLiteral("ANKARA"), QStringLiteral(""));
        // The company row inserted above shows up only after veri_yaz runs again.
        p->veri_yaz(ornek_degerler);
        QCOMPARE(p->Picture1->icerik().lbl_sirket, QStringLiteral("DOLVAREN GIDA LTD. ŞTİ."));
        QCOMPARE(p->Picture1->icerik().lbl_antet_1, QStringLiteral("Atatürk Cad. No: 5"));
        // The second letterhead line is il, a slash, then ilce, so an empty district leaves a
        // trailing slash.
        QCOMPARE(p->Picture1->icerik().lbl_antet_2, QStringLiteral("ANKARA/"));
        // Filling with a company row raises no message.
        QVERIFY(o.mesajlar.isEmpty());
    }

    void okunmayan_tutar()
    {
        test_ortami o;
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(islem_turu::tahsilat);
        goster(p);
        makbuz_degerleri d = ornek_degerler;
        // Two decimal commas make this amount unreadable.
        d.tutar = QStringLiteral("1,2,3");
        p->veri_yaz(d);
        // Exactly one warning is raised for the unreadable amount.
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
        // Both the one-copy and three-copy buttons are disabled.
        QVERIFY(!p->button_yazdir->isEnabled());
        QVERIFY(!p->ZemkoXPButton2->isEnabled());
        // Calling yazdir directly also refuses to print, and the preview stays loaded.
        QVERIFY(!p->yazdir(1));
        QVERIFY(frm_makbuz_onizleme::yuklu(islem_turu::tahsilat));
    }

    void turler_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("makbuz");
        QTest::addColumn<QString>("tutar_basligi");
        // The receipt title keeps a trailing space; nushalar trims it before searching the PDF
        // text.
        QTest::newRow("ödeme") << islem_turu::odeme << "frm_odeme_onizleme" << "ÖDEME MAKBUZU YAZDIR"
                               << "Ödeme Makbuzu " << "Ödeme Tutarı :";
        QTest::newRow("tahsilat") << islem_turu::tahsilat << "frm_tahsilat_onizleme" << "TAHSİLAT MAKBUZU YAZDIR"
                                  << "Tahsilat Makbuzu " << "Tahsilat Tutarı :";
    }
    void turler()
    {
        QFETCH(islem_turu, tur);
        QFETCH(QString, pencere);
        QFETCH(QString, baslik);
        QFETCH(QString, makbuz);
        QFETCH(QString, tutar_basligi);
        test_ortami o;
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(tur);
        QCOMPARE(p->kayit_adi(), pencere);
        QCOMPARE(p->Label22->text(), baslik);
        // Button texts go through gorunen_metin before comparison, so they are checked as shown on
        // screen.
        QCOMPARE(gorunen_metin(p->button_yazdir->text()), QStringLiteral("1 Nüsha Yazdır"));
        QCOMPARE(gorunen_metin(p->ZemkoXPButton1->text()), QStringLiteral("2 Nüsha Yazdır"));
        QCOMPARE(gorunen_metin(p->ZemkoXPButton2->text()), QStringLiteral("3 Nüsha Yazdır"));
        QCOMPARE(makbuz_basligi(tur), makbuz);
        QCOMPARE(makbuz_tutar_basligi(tur), tutar_basligi);

        // The layout of block 2: names carry the block number, the variant
        // texts stand at their places, captions right-aligned.
        makbuz_icerigi i;
        i.tur = tur;
        // Builds the layout for block 2 from contents that are empty apart from the kind. Boxes
        // are in twips.
        const QList<makbuz_etiketi> y = makbuz_yerlesimi(i, 2);
        QCOMPARE(y.size(), 22);
        // Matches either the displayed text or the label name. When nothing matches it returns a
        // default label, so an absent entry fails on the box check instead of crashing.
        const auto bul = [&y](const QString& metin) {
            for (const makbuz_etiketi& e : y)
                if (e.metin == metin || e.ad == metin)
                    return e;
            return makbuz_etiketi{};
        };
        // The title box ends at 5280 + 3135 = 8415 twips.
        QCOMPARE(bul(makbuz).kutu, QRect(5280, 165, 3135, 255));
        QCOMPARE(bul(makbuz).hiza, Qt::AlignRight);
        QCOMPARE(bul(tutar_basligi).kutu, QRect(240, 2520, 1335, 255));
        QCOMPARE(bul(QStringLiteral("lbl_antet2_2")).kutu, QRect(240, 720, 4935, 255));
        QCOMPARE(bul(QStringLiteral("lbl_tutar_yaziyla2")).kutu, QRect(1680, 2880, 6615, 255));
        QCOMPARE(bul(QStringLiteral("lbl_aciklama2")).kutu, QRect(1680, 3240, 6495, 255));
        QCOMPARE(bul(QStringLiteral("lbl_aciklama2")).hiza, Qt::AlignLeft);
        // Empty content puts the placeholder in the note; nushalar checks that the placeholder
        // never reaches a filled PDF.
        QCOMPARE(bul(QStringLiteral("lbl_aciklama2")).metin, makbuz_yer_tutucu);
        QCOMPARE(bul(QStringLiteral("lbl_sirket2")).yazi, makbuz_yazi::baslik);
        QCOMPARE(bul(QStringLiteral("lbl_tutar2")).yazi, makbuz_yazi::deger);
        QCOMPARE(bul(QStringLiteral("Yalnız :")).yazi, makbuz_yazi::duz);
    }

    // A one-line label shows only what fits; nothing spills past its box.
    void uzun_metin_kesilir()
    {
        // Scale 1/15 turns twips into pixels, so the image covers one block exactly.
        QImage resim(makbuz_genislik / 15, makbuz_yukseklik / 15, QImage::Format_RGB32);
        // The red fill makes any unpainted pixel show up.
        resim.fill(Qt::red);
        makbuz_icerigi i;
        // 200 'W's are far wider than the note box, and the line break tests stopping at the first
        // line.
        i.lbl_aciklama = QString(200, u'W') + QStringLiteral("\nikinci satır");
        {
            QPainter p(&resim);
            makbuz_ciz(p, i, QPointF(0, 0), 1.0 / 15);
        }
        // The block is white inside its frame.
        QCOMPARE(resim.pixelColor(5, 5), QColor(Qt::white));
        // Right of the note's box (it ends at 8175 twips) the row stays white.
        const int ust = 3240 / 15, alt = (3240 + 255) / 15;
        // Scans from one pixel past the box end (546) to two pixels before the image edge.
        for (int x = 8175 / 15 + 1; x < resim.width() - 2; ++x)
            for (int y = ust; y < alt; ++y)
                QVERIFY2(resim.pixelColor(x, y) == QColor(Qt::white), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // The cut keeps the longest part that fits and stops at a line break.
        QFont f = makbuz_yazitipi(makbuz_yazi::deger);
        const QFontMetricsF olcu(f);
        // 6495 / 15 = 433 pixels, the note box width at this scale.
        const QString kesik = makbuz_kes(i.lbl_aciklama, olcu, 6495 / 15.0);
        QVERIFY(kesik.size() > 10 && kesik.size() < 200);
        // The cut fits in the box while one more 'W' would not, so it is the longest prefix that
        // fits.
        QVERIFY(olcu.horizontalAdvance(kesik) <= 6495 / 15.0);
        QVERIFY(olcu.horizontalAdvance(kesik + u'W') > 6495 / 15.0);
        // The cut stops at the line break even though 1000 pixels leaves room.
        QCOMPARE(makbuz_kes(QStringLiteral("kısa\nuzun"), olcu, 1000), QStringLiteral("kısa"));
        // The fixed captions and titles fit their boxes whole.
        for (const islem_turu tur : {islem_turu::odeme, islem_turu::tahsilat}) {
            makbuz_icerigi bos;
            bos.tur = tur;
            // Unnamed labels are the fixed captions and titles. Each must come back from
            // makbuz_kes unchanged at this scale.
            for (const makbuz_etiketi& e : makbuz_yerlesimi(bos))
                if (e.ad.isEmpty())
                    QCOMPARE(makbuz_kes(e.metin, QFontMetricsF(makbuz_yazitipi(e.yazi)), e.kutu.width() / 15.0), e.metin);
        }
    }

    void nushalar_data()
    {
        QTest::addColumn<int>("nusha");
        QTest::addColumn<islem_turu>("tur");
        QTest::newRow("1 ödeme") << 1 << islem_turu::odeme;
        // The rows cover each copy count once and both kinds.
        QTest::newRow("2 tahsilat") << 2 << islem_turu::tahsilat;
        QTest::newRow("3 ödeme") << 3 << islem_turu::odeme;
    }
    // The copy button prints one page of N blocks and closes the preview.
    void nushalar()
    {
        QFETCH(int, nusha);
        QFETCH(islem_turu, tur);
        test_ortami o;
        firma_ekle(o, QStringLiteral("Atatürk Cad. No: 5"), QStringLiteral("ANKARA"), QStringLiteral("ÇANKAYA"));
        // Output goes to a PDF in the test's folder, so a click writes a file instead of reaching
        // a printer.
        const QString pdf = o.klasor() + QStringLiteral("/makbuz.pdf");
        makbuz_pdf_hedefi_ayarla(pdf);

        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(tur);
        goster(p);
        p->veri_yaz(ornek_degerler);
        QPushButton* dugme = nusha == 1 ? p->button_yazdir : nusha == 2 ? p->ZemkoXPButton1 : p->ZemkoXPButton2;
        dugme->click();
        QVERIFY2(o.mesajlar.isEmpty(), qPrintable(o.son_mesaj()));
        // Printing unloads the preview of that kind.
        QVERIFY(!frm_makbuz_onizleme::yuklu(tur));
        // All copies share a single page.
        QCOMPARE(sayfa_sayisi(pdf), 1);
        // If TARSOLIN_GORUNTU is set, the PDF is copied there for inspection.
        if (const QByteArray klasor = qgetenv("TARSOLIN_GORUNTU"); !klasor.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(klasor) + QStringLiteral("/makbuz_%1.pdf").arg(nusha));

        // Each value appears once per block, so every count below equals the copy count.
        const QString metin = pdf_metni(pdf, {});
        const QString baslik = makbuz_basligi(tur).trimmed();
        QCOMPARE(int(metin.count(baslik)), nusha);
        QCOMPARE(int(metin.count(QStringLiteral("#binikiyüzelli TL#"))), nusha);
        QCOMPARE(int(metin.count(QStringLiteral("1.250,00 TL"))), nusha);
        QCOMPARE(int(metin.count(QStringLiteral("1.250,00 (B)"))), nusha);
        QCOMPARE(int(metin.count(QStringLiteral("DOLVAREN GIDA LTD. ŞTİ."))), nusha);
        QCOMPARE(int(metin.count(QStringLiteral("ANKARA/ÇANKAYA"))), nusha);
        QCOMPARE(int(metin.count(makbuz_tutar_basligi(tur))), nusha);
        // The placeholder never reaches a filled page.
        QVERIFY(!metin.contains(makbuz_yer_tutucu));
    }

    // The blocks stand at their places on the page: block k at Top 120 + (k-1) * 3960.
    void sayfa_yerlesimi()
    {
        test_ortami o;
        frm_yazdir_makbuz sayfa(islem_turu::odeme);
        // veri_yaz returns true when the values are taken, and fills every block the same way.
        QVERIFY(sayfa.veri_yaz(ornek_degerler));
        for (const makbuz_icerigi& b : sayfa.bloklar)
            QCOMPARE(b.lbl_tutar_yaziyla, QStringLiteral("#binikiyüzelli TL#"));
        // The one- and three-copy heights equal the last block's top plus 3900 twips; for example,
        // 120 + 2 × 3960 + 3900 = 11940.
        QCOMPARE(frm_yazdir_makbuz::yukseklik_twip(1), 4020);
        QCOMPARE(frm_yazdir_makbuz::yukseklik_twip(2), 7965);
        QCOMPARE(frm_yazdir_makbuz::yukseklik_twip(3), 11940);
        sayfa.nusha_ayarla(2);
        // 1 px = 15 twips; a block's top-left corner is its frame.
        QImage resim(9135 / 15 + 10, 11940 / 15, QImage::Format_RGB32);
        resim.fill(Qt::red);
        {
            QPainter p(&resim);
            sayfa.sayfa_ciz(p, 1.0 / 15);
        }
        // The left edge at 480 twips is pixel 32. Pixel 31 must stay unpainted and pixel 32 must
        // be painted.
        const int sol = 480 / 15;
        QCOMPARE(resim.pixelColor(sol - 1, 120 / 15 + 5), QColor(Qt::red));
        QVERIFY(resim.pixelColor(sol, 120 / 15 + 5) != QColor(Qt::red));
        // Block 2's top is 120 + 3960 = 4080 twips, or 272 pixels. Pixel 277 is painted, while
        // pixel 270 lies in the unpainted gap between blocks.
        QVERIFY(resim.pixelColor(sol + 5, 4080 / 15 + 5) != QColor(Qt::red));
        QCOMPARE(resim.pixelColor(sol + 5, 4080 / 15 - 2), QColor(Qt::red));
        // The third block is not on a two-copy page.
        QCOMPARE(resim.pixelColor(sol + 5, 8040 / 15 + 5), QColor(Qt::red));
        if (const QByteArray klasor = qgetenv("TARSOLIN_GORUNTU"); !klasor.isEmpty())
            resim.save(QString::fromLocal8Bit(klasor) + QStringLiteral("/makbuz_sayfasi.png"));
    }

    void yazici_yok()
    {
        // The override is set before the environment is built, and cleanup clears it afterwards.
        makbuz_yazici_var_say(false);
        test_ortami o;
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(islem_turu::tahsilat);
        goster(p);
        p->veri_yaz(ornek_degerler);
        // The two-copy button meets the missing printer and raises one critical message with the
        // exact text below.
        p->ZemkoXPButton1->click();
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QCOMPARE(o.mesajlar[0].metin,
                 QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı. Makbuz yazdırılamadı."));
        // Nothing was printed: the preview stays open with its values.
        QVERIFY(frm_makbuz_onizleme::yuklu(islem_turu::tahsilat));
        QCOMPARE(p->Picture1->icerik().lbl_tutar, QStringLiteral("1.250,00 TL"));
    }

    // A page that cannot be written is reported, never taken as printed.
    void yazdirma_hatasi()
    {
        test_ortami o;
        // The parent folders do not exist, so writing the page fails.
        makbuz_pdf_hedefi_ayarla(o.klasor() + QStringLiteral("/olmayan/klasor/makbuz.pdf"));
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(islem_turu::odeme);
        goster(p);
        p->veri_yaz(ornek_degerler);
        // The failure shows as a false return and one critical message, and the preview stays
        // loaded.
        QVERIFY(!p->yazdir(1));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(frm_makbuz_onizleme::yuklu(islem_turu::odeme));
    }

    void onizleme_penceresi()
    {
        test_ortami o;
        firma_ekle(o, QStringLiteral("Atatürk Cad. No: 5"), QStringLiteral("ANKARA"), QStringLiteral("ÇANKAYA"));
        const QString pdf = o.klasor() + QStringLiteral("/makbuz.pdf");
        makbuz_pdf_hedefi_ayarla(pdf);
        frm_makbuz_onizleme* p = frm_makbuz_onizleme::ornek(islem_turu::odeme);
        goster(p);
        p->veri_yaz(ornek_degerler);
        // A second press shows the same preview with the new values.
        makbuz_degerleri d = ornek_degerler;
        d.tutar = QStringLiteral("2.001,00");
        // Showing and filling through a fresh ornek call reaches the same window, which takes the
        // new amount.
        goster(frm_makbuz_onizleme::ornek(islem_turu::odeme));
        frm_makbuz_onizleme::ornek(islem_turu::odeme)->veri_yaz(d);
        QCOMPARE(frm_makbuz_onizleme::ornek(islem_turu::odeme), p);
        // 2.001,00 has no kuruş, so no YKR part follows.
        QCOMPARE(p->Picture1->icerik().lbl_tutar_yaziyla, QStringLiteral("#ikibinbir TL#"));
        // The two kinds are separate windows.
        QVERIFY(!frm_makbuz_onizleme::yuklu(islem_turu::tahsilat));
        // The height is twip(5115 - 375) plus Picture4's height.
        QCOMPARE(p->size(), QSize(twip(9120), twip(5115 - 375) + p->Picture4->height()));
        // Saves an image of the window under its registry name.
        goruntu_kaydet(p, QStringLiteral("frm_odeme_onizleme"));
        // The close button prints nothing.
        QVERIFY(p->ZemkoXPButton3);
        // Closing unloads the preview without writing the PDF or raising a message.
        p->ZemkoXPButton3->click();
        QVERIFY(!frm_makbuz_onizleme::yuklu(islem_turu::odeme));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(o.mesajlar.isEmpty());
    }
};

// QTEST_MAIN builds the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(test_makbuz)
#include "test_makbuz.moc"
