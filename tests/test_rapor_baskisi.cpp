// The printed reports' pages: every page carries the company, the report's
// title and its customer, criteria or payment-day line above the column
// headers; headers and typical values fit their columns on one line; each
// total ends where the column it sums ends, and the totals stand once, whole,
// after the last row; the pager on its edge cases; the preview, which opens
// at once and draws only the page shown; printing and PDF writing from it,
// their messages, cancelling, and the focus afterwards.
#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "platform/ui/rapor_onizleme.h"
#include "platform/ui/rapor_sayfalayici.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"
#include "support/rapor_ac.h"
#include "support/test_ortami.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>

namespace {
const QString firma = QStringLiteral("AKIN TİCARET LTD. ŞTİ.");
const QString not_metni = QStringLiteral("EYLÜL SİPARİŞİ, 2. TESLİMAT; ÇEK İLE ÖDEME"); // 41 characters

QString pdf_bilgisi(const QString& yol, const QString& alan)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {yol});
    p.waitForFinished(30000);
    for (const QString& satir : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (satir.startsWith(alan + u':'))
            return satir.mid(alan.size() + 1).trimmed();
    return {};
}

// The pages of a PDF's text, the empty part after the last form feed left out.
QStringList pdf_sayfalari(const QString& yol)
{
    QStringList s = pdf_metni(yol, {}).split(u'\f');
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// A book of many customers, the first with many movements, with the longest
// values a shop typically has.
void kitap_doldur(test_ortami& o)
{
    vt_islemi islem;
    const qint64 m = o.musteri_ekle(QStringLiteral("M000321"), QStringLiteral("MEHMET ALİ KARABACAKOĞLU"),
                                    QStringLiteral("ÖZDEMİR GIDA SANAYİ VE TİC. AŞ"));
    o.sql(QStringLiteral("update musterikart set telefon1 = '0216 444 55 66', telefon2 = '0532 987 65 43', "
                         "faks = '0216 444 55 67'"));
    for (int i = 0; i < 90; ++i)
        o.hareket_ekle(m, i % 2 ? QStringLiteral("TAHSİLAT") : QStringLiteral("SATIŞ"),
                       i % 2 ? QVariant() : QVariant(qint64(99876543200) - i),
                       i % 2 ? QVariant(qint64(98765432100) - i) : QVariant(), QStringLiteral("2026-12-01"),
                       QStringLiteral("23:45:12"), QStringLiteral("A-2026/%1").arg(100000 + i), QStringLiteral("Kredi Kartı"));
    o.sql(QStringLiteral("update hareketler set aciklama = ?"), {not_metni});
    for (int i = 0; i < 80; ++i) {
        const qint64 k = o.musteri_ekle(QStringLiteral("M%1").arg(1000 + i), QStringLiteral("AYŞE NUR ÇAĞLAYAN %1").arg(i),
                                        QStringLiteral("ÇAĞLAYAN TEKSTİL"));
        o.hareket_ekle(k, i % 2 ? QStringLiteral("ALIŞ") : QStringLiteral("SATIŞ"), i % 2 ? QVariant() : QVariant(qint64(1000000)),
                       i % 2 ? QVariant(qint64(2000000)) : QVariant(), QStringLiteral("2026-12-02"));
    }
    o.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values (?)"), {firma});
    islem.tamamla();
    frm_panel_ust::firma_adi_oku();
}

// More movements of the first customer: a report of many pages.
void cok_hareket_ekle(test_ortami& o, int adet)
{
    vt_islemi islem;
    const qint64 m = o.deger(QStringLiteral("select musterino from musterikart where musterikodu = 'M000321'")).toLongLong();
    for (int i = 0; i < adet; ++i)
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), qint64(1000000) + i, QVariant(), QStringLiteral("2026-12-03"),
                       QStringLiteral("09:00:00"), QStringLiteral("C-%1").arg(i));
    islem.tamamla();
}

struct basili_rapor {
    rapor_motoru* motor = nullptr;
    sorgu_modeli* model = nullptr;
    QPushButton* yazdir = nullptr;
    QString baslik;       // the title on the page
    QString satir;        // the customer, criteria or payment-day line
    QStringList toplamlar; // the totals' texts, in the order of `sutunlar`
    QStringList sutunlar; // the headers of the columns they stand under
};

// Opens a report window on the book and runs it (not printed yet); all
// empty when the report did not come.
basili_rapor rapor_ac(const QString& ad)
{
    basili_rapor r;
    alt_pencere* w = rapor_calistir(ad, QStringLiteral("M000321"));
    if (auto* e = qobject_cast<frm_musteriekstresi*>(w)) {
        r = {e->CrystalReport1, e->Data1, e->ZemkoXPButton8, QStringLiteral("MÜŞTERİ HESAP EKSTRESİ"),
             QStringLiteral("ÖZDEMİR GIDA SANAYİ VE TİC. AŞ"),
             {e->lbl_alt_toplamborc->text(), e->lbl_alt_toplamalacak->text()},
             {QStringLiteral("Borç"), QStringLiteral("Alacak")}};
    } else if (auto* p = qobject_cast<frm_musteri_hareket_raporu*>(w)) {
        r = {p->CrystalReport1, p->Data1, p->ZemkoXPButton8, QStringLiteral("MÜŞTERİ HAREKET RAPORU"),
             QStringLiteral("RAPOR KRİTERLERİ"),
             {p->lbl_alt_toplamtutar->text(), p->lbl_alt_odenentutar->text()},
             {QStringLiteral("Borç"), QStringLiteral("Alacak")}};
    } else if (auto* b = qobject_cast<frm_hesap_durum*>(w)) {
        const QString sutun = b->Data1->headerData(6, Qt::Horizontal).toString();
        r.motor = b->CrystalReport1;
        r.model = b->Data1;
        r.yazdir = b->button_yazdir;
        r.baslik = ad == QLatin1String("borclular")     ? QStringLiteral("BORÇLU MÜŞTERİLER RAPORU")
                   : ad == QLatin1String("alacaklilar") ? QStringLiteral("ALACAKLI MÜŞTERİLER RAPORU")
                                                        : QStringLiteral("MÜŞTERİ B/A RAPORU");
        r.satir = QStringLiteral("Ödeme Günü: TÜMÜ");
        for (QLabel* l : {b->lbl_alt_toplamborc, b->lbl_alt_toplamalacak})
            if (l) {
                r.toplamlar << l->text();
                r.sutunlar << sutun;
            }
    }
    return r;
}

QTextTable* ilk_tablo(const QTextDocument* d)
{
    for (QTextFrame* c : d->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(c))
            return t;
    return nullptr;
}

QString hucre_metni(QTextTable* t, int satir, int sutun)
{
    const QTextTableCell h = t->cellAt(satir, sutun);
    QTextCursor c = h.firstCursorPosition();
    c.setPosition(h.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().trimmed();
}

// The lines a cell of a laid-out table takes.
int satir_sayisi(QTextTable* t, int satir, int sutun)
{
    int n = 0;
    for (QTextFrame::iterator it = t->cellAt(satir, sutun).begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid() && it.currentBlock().layout())
            n += it.currentBlock().layout()->lineCount();
    return n;
}

// A template of our own for the pager's cases: a page head with a formula,
// four columns, totals of `toplam` rows.
rapor_sablonu deneme_sablonu(const QString& klasor, bool yatay, int toplam)
{
    rapor_sablonu s;
    s.baslik = QStringLiteral("Deneme Raporu");
    s.yatay = yatay;
    s.klasor = klasor;
    s.sayfa_basi = QStringLiteral("<p><b>{f_firmainfo}</b> DENEME BAŞLIĞI</p>");
    s.sutunlar = {{QStringLiteral("tarih"), QStringLiteral("Tarih"), QStringLiteral("tarih"), QStringLiteral("sol"), 12},
                  {QStringLiteral("belgeno"), QStringLiteral("Belge No"), QStringLiteral("metin"), QStringLiteral("sol"), 18},
                  {QStringLiteral("aciklama"), QStringLiteral("Açıklama"), QStringLiteral("metin"), QStringLiteral("sol"), 50},
                  {QStringLiteral("borc"), QStringLiteral("Borç"), QStringLiteral("para"), QStringLiteral("sag"), 20}};
    if (toplam > 0) {
        s.alt = QStringLiteral("<table border='1' width='100%'>");
        for (int i = 1; i <= toplam; ++i)
            s.alt += QStringLiteral("<tr><td>GENEL TOPLAM %1</td></tr>").arg(i);
        s.alt += QStringLiteral("</table>");
    }
    return s;
}

kayit_kaynagi hareketler_kaynagi()
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from hareketler");
    k.sirala(QStringLiteral("hareketno"), QStringLiteral("asc"));
    return k;
}

std::unique_ptr<rapor_sayfalayici> sayfala(const rapor_sablonu& s, bool satirli = true)
{
    auto p = std::make_unique<rapor_sayfalayici>();
    QString hata;
    if (!p->hazirla(s, {{QStringLiteral("f_firmainfo"), firma}}, satirli ? hareketler_kaynagi() : kayit_kaynagi{}, &hata))
        qWarning("%s", qPrintable(hata));
    while (p->say(50)) {
    }
    return p;
}
} // namespace

class test_rapor_baskisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        turkce_yukle(*qApp);
        tema_uygula(*qApp);
        // Without these the printed pages cannot be read back: the test
        // command installs them (poppler-utils).
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
                     && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
                 "pdftotext ve pdfinfo yok (poppler-utils): basılı sayfalar okunamaz");
    }
    void cleanup()
    {
        rapor_motoru::pdf_hedefi_ayarla({});
        rapor_onizleme::yazdirma_diyalogu_ayarla({});
        yazici_gondericisi_ayarla({});
        adim_gozlemcisi_ayarla({});
        saat_sabitle({});
    }

    void sayfalar_data()
    {
        QTest::addColumn<QString>("rapor");
        for (const char* ad : {"ekstre", "hareket_raporu", "musteridurumlari", "borclular", "alacaklilar"})
            QTest::newRow(ad) << QString::fromLatin1(ad);
    }
    void sayfalar()
    {
        QFETCH(QString, rapor);
        test_ortami o;
        o.mdi()->resize(1600, 1000);
        saat_sabitle(QDateTime(QDate(2026, 12, 29), QTime(10, 15)));
        kitap_doldur(o);
        const QString pdf = o.klasor() + u'/' + rapor + QStringLiteral(".pdf");
        const basili_rapor r = rapor_ac(rapor);
        QVERIFY(r.motor);
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        r.yazdir->click();
        QVERIFY2(o.mesajlar.isEmpty(), qPrintable(o.son_mesaj()));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        if (qEnvironmentVariableIsSet("TARSOLIN_GORUNTU"))
            QFile::copy(pdf, qEnvironmentVariable("TARSOLIN_GORUNTU") + QStringLiteral("/baski_") + rapor + QStringLiteral(".pdf"));

        // Every page, the continuation pages too, carries the company, the
        // title, its line, the column headers and its number.
        const QStringList sayfalar = pdf_sayfalari(pdf);
        const qsizetype n = sayfalar.size();
        QVERIFY2(n >= 2, qPrintable(QString::number(n)));
        for (qsizetype i = 0; i < n; ++i) {
            const QString& s = sayfalar[i];
            const QString yer = QStringLiteral("sayfa %1: ").arg(i + 1);
            QVERIFY2(s.contains(firma), qPrintable(yer + s.left(600)));
            QVERIFY2(s.contains(r.baslik), qPrintable(yer + s.left(600)));
            QVERIFY2(s.contains(r.satir), qPrintable(yer + s.left(600)));
            QVERIFY2(s.contains(QStringLiteral("Rapor Tarihi : 29.12.2026")), qPrintable(yer));
            QVERIFY2(s.contains(QStringLiteral("Müşteri Kodu")) || s.contains(QStringLiteral("Ödeme Şekli")),
                     qPrintable(yer));
            QVERIFY(s.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n)));
        }
        // The totals once, whole, on the last page.
        for (const QString& t : r.toplamlar) {
            const QString sayi = QString(t).remove(QStringLiteral(" TL"));
            QVERIFY2(sayfalar[n - 1].contains(sayi), qPrintable(t));
            QCOMPARE(sayfalar.join(QString()).count(sayi), 1);
        }

        // Laid out as printed: headers and typical values on one line, the
        // long note on two at most, each total ending where the column it
        // sums ends (a long total takes room to its left).
        const std::unique_ptr<rapor_sayfalayici> s = r.motor->sayfalayici_olustur();
        QVERIFY(s);
        QTextTable* baslik = ilk_tablo(s->baslik_belgesi());
        QVERIFY(baslik);
        const rapor_sablonu& sablon = s->sablon();
        for (int c = 0; c < baslik->columns(); ++c) {
            QVERIFY2(satir_sayisi(baslik, 0, c) == 1, qPrintable(QStringLiteral("başlık %1").arg(hucre_metni(baslik, 0, c))));
            for (int i = 0; i < 3; ++i) {
                const QString metin = s->hucre_yazisi(c, r.model->deger(i, sablon.sutunlar[c].alan));
                const int beklenen = sablon.sutunlar[c].baslik == QStringLiteral("Açıklama") ? 2 : 1;
                QVERIFY2(s->satir_sayisi(metin, c) <= beklenen,
                         qPrintable(QStringLiteral("%1, satır %2: %3 satır (%4)")
                                        .arg(sablon.sutunlar[c].baslik).arg(i).arg(s->satir_sayisi(metin, c)).arg(metin)));
            }
        }
        const auto araliklar = s->sutun_araliklari();
        const QTextDocument* toplam_belgesi = s->toplam_belgesi();
        QTextTable* toplam = ilk_tablo(toplam_belgesi);
        QVERIFY(toplam);
        const qreal pay = s->alan().width() * 0.005;
        for (int i = 0; i < r.toplamlar.size(); ++i) {
            int sutun = -1;
            for (int c = 0; c < sablon.sutunlar.size(); ++c)
                if (sablon.sutunlar[c].baslik == r.sutunlar[i])
                    sutun = c;
            QVERIFY2(sutun >= 0, qPrintable(r.sutunlar[i]));
            bool bulundu = false;
            for (int sa = 0; sa < toplam->rows(); ++sa)
                for (int c = 0; c < toplam->columns(); ++c) {
                    const QTextTableCell h = toplam->cellAt(sa, c);
                    if (h.row() != sa || h.column() != c || hucre_metni(toplam, sa, c) != r.toplamlar[i])
                        continue;
                    bulundu = true;
                    const auto [sol, sag] = araliklar[sutun];
                    const QRectF b = toplam_belgesi->documentLayout()->blockBoundingRect(h.firstCursorPosition().block());
                    QVERIFY2(std::abs(sag - b.right()) < pay && b.left() <= sol + pay,
                             qPrintable(QStringLiteral("%1: %2..%3 / %4..%5")
                                            .arg(r.toplamlar[i]).arg(sol).arg(sag).arg(b.left()).arg(b.right())));
                }
            QVERIFY2(bulundu, qPrintable(r.toplamlar[i]));
        }
        o.pencereleri_kapat();
    }

    // The pager on its edge cases. `satirlar` counts rows, or with "n" the
    // rows that fill the first page of single-line rows. On every page: the
    // head and "Sayfa i / M"; on every page that lists rows, the column
    // headers; every row once; the totals once, whole, on the last page.
    void sayfalayici_data()
    {
        QTest::addColumn<QString>("satirlar");
        QTest::addColumn<int>("not_uzunlugu"); // the note of the second row
        QTest::addColumn<int>("toplam");       // rows of the totals
        QTest::addColumn<bool>("yatay");
        QTest::addColumn<int>("sayfa");        // -1: more than one
        QTest::addColumn<bool>("toplam_ayri"); // the totals alone on the last page
        QTest::addColumn<bool>("bolunen");     // a row that goes on over the next page
        QTest::newRow("kaydırılan satır") << "5" << 400 << 2 << true << 1 << false << false;
        QTest::newRow("son satırdan hemen sonra sayfa sonu") << "n" << 0 << 2 << true << 2 << true << false;
        QTest::newRow("bölünecek toplamlar") << "n-1" << 0 << 6 << true << 2 << true << false;
        QTest::newRow("boş rapor") << "0" << 0 << 2 << true << 1 << false << false;
        QTest::newRow("üç sayfa") << "2n+3" << 0 << 2 << true << 3 << false << false;
        QTest::newRow("dikey") << "120" << 0 << 2 << false << -1 << false << false;
        QTest::newRow("yatay") << "120" << 0 << 2 << true << -1 << false << false;
        QTest::newRow("sayfadan uzun satır") << "3" << 12000 << 2 << true << -1 << false << true;
    }
    void sayfalayici()
    {
        QFETCH(QString, satirlar);
        QFETCH(int, not_uzunlugu);
        QFETCH(int, toplam);
        QFETCH(bool, yatay);
        QFETCH(int, sayfa);
        QFETCH(bool, toplam_ayri);
        QFETCH(bool, bolunen);
        test_ortami o;
        const rapor_sablonu sablon = deneme_sablonu(o.klasor() + QStringLiteral("/Reports"), yatay, toplam);
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const auto satir_ekle = [&](int adet) {
            vt_islemi islem;
            for (int i = 0; i < adet; ++i)
                o.hareket_ekle(m, QStringLiteral("SATIŞ"), qint64(10000) * (i + 1), QVariant(), QStringLiteral("2024-03-05"),
                               QStringLiteral("10:00:00"), QStringLiteral("BLG%1").arg(i, 5, 10, QLatin1Char('0')));
            islem.tamamla();
        };
        // The rows that fill the first page.
        satir_ekle(400);
        const qint64 n = sayfala(sablon)->baslangic(1).satir;
        QVERIFY(n > 10 && n < 400);
        o.sql(QStringLiteral("delete from hareketler"));
        const int adet = satirlar == QLatin1String("n") ? int(n)
                         : satirlar == QLatin1String("n-1") ? int(n - 1)
                         : satirlar == QLatin1String("2n+3") ? int(2 * n + 3)
                                                             : satirlar.toInt();
        satir_ekle(adet);
        QString uzun_not;
        for (int i = 0; uzun_not.size() < not_uzunlugu; ++i)
            uzun_not += QStringLiteral("K%1 ").arg(i, 4, 10, QLatin1Char('0'));
        if (!uzun_not.isEmpty())
            o.sql(QStringLiteral("update hareketler set aciklama = ? where belgeno = 'BLG00001'"), {uzun_not});

        const std::unique_ptr<rapor_sayfalayici> s = sayfala(sablon, adet > 0);
        QVERIFY(s->sayildi());
        QVERIFY(!s->okuma_hatasi());
        const int M = s->sayfa_sayisi();
        if (sayfa > 0)
            QCOMPARE(M, sayfa);
        else
            QVERIFY2(M > 1, qPrintable(QString::number(M)));
        if (not_uzunlugu > 0)
            QVERIFY(s->satir_sayisi(uzun_not.trimmed(), 2) > 3);
        bool bolundu = false;
        for (int i = 1; i < M; ++i)
            bolundu = bolundu || s->baslangic(i).satir_ici > 0;
        QCOMPARE(bolundu, bolunen);
        QCOMPARE(s->baslangic(M - 1).toplam_dilimi >= 0, toplam_ayri);

        // The PDF as written, read back.
        const QString pdf = o.klasor() + QStringLiteral("/sayfalar.pdf");
        QString hata;
        QCOMPARE(pdf_olarak_yaz(*s, pdf, nullptr, &hata), yazim_sonucu::tamam);
        QCOMPARE(pdf_bilgisi(pdf, QStringLiteral("Pages")).toInt(), M);
        const QStringList boyut = pdf_bilgisi(pdf, QStringLiteral("Page size")).split(u' ');
        QVERIFY(boyut.size() > 2);
        QCOMPARE(boyut[0].toDouble() > boyut[2].toDouble(), yatay);
        const QStringList sayfalar = pdf_sayfalari(pdf);
        QCOMPARE(sayfalar.size(), M);
        const QString tum = sayfalar.join(QString());
        for (int i = 0; i < M; ++i) {
            const QString& p = sayfalar[i];
            QVERIFY2(p.contains(firma + QStringLiteral(" DENEME BAŞLIĞI")), qPrintable(p.left(300)));
            QVERIFY2(p.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(M)), qPrintable(p.right(300)));
            if (p.contains(QStringLiteral("BLG")))
                QVERIFY2(p.contains(QStringLiteral("Belge No")), qPrintable(QStringLiteral("sayfa %1").arg(i + 1)));
        }
        for (int i = 0; i < adet; ++i)
            QCOMPARE(tum.count(QStringLiteral("BLG%1").arg(i, 5, 10, QLatin1Char('0'))), 1);
        for (const QString& k : uzun_not.split(u' ', Qt::SkipEmptyParts))
            QVERIFY2(tum.count(k) == 1, qPrintable(k));
        for (int i = 1; i <= toplam; ++i) {
            QCOMPARE(tum.count(QStringLiteral("GENEL TOPLAM %1").arg(i)), 1);
            QVERIFY(sayfalar.last().contains(QStringLiteral("GENEL TOPLAM %1").arg(i)));
        }
        if (toplam_ayri) {
            QVERIFY(!sayfalar.last().contains(QStringLiteral("BLG")));
            QVERIFY(!sayfalar.last().contains(QStringLiteral("Belge No")));
        }
    }

    // The preview opens on the first page and draws only the pages shown;
    // it counts the pages meanwhile ("Sayfa N / …" until it knows them),
    // pages through them, and Esc does what "Kapat" does: it closes, and
    // the window that opened it has the focus again.
    void onizleme_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Kapat") << false;
        QTest::newRow("Esc") << true;
    }
    void onizleme()
    {
        QFETCH(bool, esc);
        test_ortami o;
        o.mdi()->resize(1600, 1000);
        saat_sabitle(QDateTime(QDate(2026, 12, 29), QTime(10, 15)));
        kitap_doldur(o);
        cok_hareket_ekle(o, 1500);
        const basili_rapor r = rapor_ac(QStringLiteral("ekstre"));
        QVERIFY(r.motor);
        QApplication::setActiveWindow(o.mdi());
        r.yazdir->setFocus();
        int cizilen = -1, sayfa_sayisi = 0;
        QString ilk_etiket;
        const bool acildi = onizlemede([&] { r.yazdir->click(); },
                                       [&](rapor_onizleme* p) {
                                           ilk_etiket = p->sayfa_etiketi->text();
                                           QVERIFY(bekle([p] { return p->son_dugmesi->isEnabled(); }));
                                           sayfa_sayisi = p->sayfa_kutusu->maximum();
                                           QCOMPARE(p->sayfa_etiketi->text(), QStringLiteral("/ %1").arg(sayfa_sayisi));
                                           p->grab();
                                           QCOMPARE(p->sayfa(), 0);
                                           QTest::keyClick(p, Qt::Key_PageDown);
                                           QCOMPARE(p->sayfa(), 1);
                                           p->son_dugmesi->click();
                                           QCOMPARE(p->sayfa(), sayfa_sayisi - 1);
                                           p->grab();
                                           goruntu_kaydet(p, QStringLiteral("rapor_onizleme"));
                                           cizilen = p->cizilen_resim();
                                           if (esc)
                                               QTest::keyClick(p, Qt::Key_Escape);
                                           else
                                               p->kapat_dugmesi->click();
                                           QVERIFY(!p->isVisible());
                                       });
        QVERIFY(acildi);
        QVERIFY2(ilk_etiket.startsWith(QStringLiteral("/ ")), qPrintable(ilk_etiket));
        QVERIFY2(sayfa_sayisi > 40, qPrintable(QString::number(sayfa_sayisi)));
        // The first page (again once its "Sayfa 1 / M" is known), the
        // second and the last; never the pages between.
        QVERIFY2(cizilen <= 6, qPrintable(QString::number(cizilen)));
        QVERIFY(o.mesajlar.isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), r.yazdir);
        o.pencereleri_kapat();
    }

    // From the preview, "Yazdır": into a PDF file (the print dialog's "print
    // to file") or to a printer, which receives the pages once they are all
    // drawn; a short message says where the report went, and the preview
    // has the focus again. A PDF that cannot be written says so and leaves
    // no file.
    void onizlemeden_yazdirma_data()
    {
        QTest::addColumn<QString>("hedef");
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("yazıcı") << "yazici";
        QTest::newRow("yazılamayan PDF") << "yok/rapor.pdf";
    }
    void onizlemeden_yazdirma()
    {
        QFETCH(QString, hedef);
        test_ortami o;
        saat_sabitle(QDateTime(QDate(2026, 12, 29), QTime(10, 15)));
        kitap_doldur(o);
        const basili_rapor r = rapor_ac(QStringLiteral("musteridurumlari"));
        QVERIFY(r.motor);
        const QString pdf = o.klasor() + u'/' + (hedef == QLatin1String("yazici") ? QStringLiteral("x.pdf") : hedef);
        QString belge_adi, gonderilen = QStringLiteral("-");
        int gonderilen_sayfa = 0;
        rapor_onizleme::yazdirma_diyalogu_ayarla([&](QPrinter* y) {
            belge_adi = y->docName();
            if (hedef == QLatin1String("yazici")) {
                y->setOutputFormat(QPrinter::NativeFormat);
                y->setOutputFileName({});
            } else {
                y->setOutputFormat(QPrinter::PdfFormat);
                y->setOutputFileName(pdf);
            }
            return true;
        });
        yazici_gondericisi_ayarla([&](const QString& dosya, const QPrinter& y, QString*) {
            gonderilen = y.printerName();
            gonderilen_sayfa = pdf_bilgisi(dosya, QStringLiteral("Pages")).toInt();
            return true;
        });
        // The printer's pages wait in a temporary folder of this test's own.
        const QString gecici = o.klasor() + QStringLiteral("/gecici");
        QVERIFY(QDir().mkpath(gecici));
        const QByteArray onceki_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(gecici));
        bool odak = false;
        QVERIFY(onizlemede([&] { r.yazdir->click(); },
                           [&](rapor_onizleme* p) {
                               QApplication::setActiveWindow(p);
                               p->sayfa_kutusu->setFocus();
                               p->yazdir_dugmesi->click();
                               QTRY_VERIFY(QApplication::focusWidget());
                               odak = QApplication::focusWidget()->window() == p;
                           }));
        if (onceki_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", onceki_tmpdir);
        // The print dialog proposes the export's name for a PDF; the PDF
        // keeps the report's own name as its title.
        QCOMPARE(belge_adi, QStringLiteral("Musteri_BA_Raporu"));
        QCOMPARE(o.mesajlar.size(), 1);
        QVERIFY(odak);
        if (hedef == QLatin1String("pdf")) {
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::bilgi);
            QCOMPARE(o.mesajlar[0].metin, QStringLiteral("Müşteri B/A Raporu '") + pdf +
                                              QStringLiteral("' dosyasına PDF olarak başarıyla kaydedildi."));
            QCOMPARE(pdf_bilgisi(pdf, QStringLiteral("Title")), QStringLiteral("Müşteri B/A Raporu"));
        } else if (hedef == QLatin1String("yazici")) {
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::bilgi);
            // (No printer stands here: the name that went with the print.)
            QCOMPARE(o.mesajlar[0].metin, gonderilen.isEmpty()
                                              ? QStringLiteral("Müşteri B/A Raporu yazıcıya başarıyla gönderildi.")
                                              : QStringLiteral("Müşteri B/A Raporu '") + gonderilen +
                                                    QStringLiteral("' yazıcısına başarıyla gönderildi."));
            QVERIFY(gonderilen_sayfa >= 2);
            // The pages' file went with the print.
            QCOMPARE(QDir(gecici).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
            QVERIFY2(o.mesajlar[0].metin.startsWith(QStringLiteral("Rapor '") + pdf + QStringLiteral("' dosyasına yazılamadı.\n")),
                     qPrintable(o.mesajlar[0].metin));
            QVERIFY(!QFileInfo::exists(pdf));
            // Written straight into that PDF, the run fails and leaves no file.
            rapor_motoru::pdf_hedefi_ayarla(pdf);
            QVERIFY(!r.motor->calistir(5));
            QVERIFY(!QFileInfo::exists(pdf));
        }
        o.pencereleri_kapat();
    }

    // "Vazgeç" while a PDF is written leaves no file, and a file of that
    // name as it was; from the preview it says nothing and the preview stays.
    void vazgec_data()
    {
        QTest::addColumn<bool>("onizlemeden");
        QTest::newRow("doğrudan") << false;
        QTest::newRow("önizlemeden") << true;
    }
    void vazgec()
    {
        QFETCH(bool, onizlemeden);
        test_ortami o;
        saat_sabitle(QDateTime(QDate(2026, 12, 29), QTime(10, 15)));
        kitap_doldur(o);
        cok_hareket_ekle(o, 3000);
        const basili_rapor r = rapor_ac(QStringLiteral("hareket_raporu"));
        QVERIFY(r.motor);
        const QString klasor = o.klasor() + QStringLiteral("/cikti");
        QVERIFY(QDir().mkpath(klasor));
        const QString pdf = klasor + QStringLiteral("/rapor.pdf");
        {
            QFile f(pdf);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        // "Vazgeç" once pages are being written (the count of the pages
        // comes first, up to half the bar).
        bool yarim = false;
        adim_gozlemcisi_ayarla([&](QProgressDialog* d) {
            if (yarim || d->value() < 60)
                return;
            yarim = true;
            goruntu_kaydet(d, QStringLiteral("rapor_ilerleme"));
            QPushButton* vazgec = d->findChild<QPushButton*>();
            QVERIFY(vazgec);
            QCOMPARE(vazgec->text(), QStringLiteral("Vazgeç"));
            vazgec->click();
        });
        if (onizlemeden) {
            rapor_onizleme::yazdirma_diyalogu_ayarla([&](QPrinter* y) {
                y->setOutputFormat(QPrinter::PdfFormat);
                y->setOutputFileName(pdf);
                return true;
            });
            bool acik = false;
            QVERIFY(onizlemede([&] { r.yazdir->click(); },
                               [&](rapor_onizleme* p) {
                                   p->yazdir_dugmesi->click();
                                   acik = p->isVisible();
                               }));
            QVERIFY(acik);
            QVERIFY(o.mesajlar.isEmpty());
        } else {
            rapor_motoru::pdf_hedefi_ayarla(pdf);
            QVERIFY(!r.motor->calistir(5));
            QVERIFY(r.motor->vazgecildi());
        }
        QVERIFY(yarim);
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rapor.pdf")});
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eski"));
        o.pencereleri_kapat();
    }
};

QTEST_MAIN(test_rapor_baskisi)
#include "test_rapor_baskisi.moc"
