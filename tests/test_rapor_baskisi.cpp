// The printed reports' pages: every page carries the company, the report's
// title and its customer, criteria or payment-day line above the column
// headers; headers and typical values fit their columns on one line; each
// total ends where the column it sums ends, and the totals stay on one page;
// the file name that a print dialog proposes never holds a "/".
#include "platform/ui/rapor_motoru.h"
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
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

namespace {
const QString firma = QStringLiteral("AKIN TİCARET LTD. ŞTİ.");
const QString not_metni = QStringLiteral("EYLÜL SİPARİŞİ, 2. TESLİMAT; ÇEK İLE ÖDEME"); // 41 characters


QString pdf_basligi(const QString& yol)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {yol});
    p.waitForFinished(30000);
    for (const QString& satir : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (satir.startsWith(QLatin1String("Title:")))
            return satir.mid(6).trimmed();
    return {};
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

struct basili_rapor {
    rapor_motoru* motor = nullptr;
    QString baslik;       // the title on the page
    QString satir;        // the customer, criteria or payment-day line
    QStringList toplamlar; // the totals' texts, in the order of `sutunlar`
    QStringList sutunlar; // the headers of the columns they stand under
};

// Opens a report window on the book, runs it and prints it into `pdf`.
basili_rapor rapor_yazdir(const QString& ad, const QString& pdf)
{
    basili_rapor r;
    rapor_motoru::pdf_hedefi_ayarla(pdf);
    alt_pencere* w = rapor_calistir(ad, QStringLiteral("M000321"));
    if (auto* e = qobject_cast<frm_musteriekstresi*>(w)) {
        e->ZemkoXPButton8->click();
        r = {e->CrystalReport1, QStringLiteral("MÜŞTERİ HESAP EKSTRESİ"), QStringLiteral("ÖZDEMİR GIDA SANAYİ VE TİC. AŞ"),
             {e->lbl_alt_toplamborc->text(), e->lbl_alt_toplamalacak->text()},
             {QStringLiteral("Borç"), QStringLiteral("Alacak")}};
    } else if (auto* p = qobject_cast<frm_musteri_hareket_raporu*>(w)) {
        p->ZemkoXPButton8->click();
        r = {p->CrystalReport1, QStringLiteral("MÜŞTERİ HAREKET RAPORU"), QStringLiteral("RAPOR KRİTERLERİ"),
             {p->lbl_alt_toplamtutar->text(), p->lbl_alt_odenentutar->text()},
             {QStringLiteral("Borç"), QStringLiteral("Alacak")}};
    } else {
        auto* b = static_cast<frm_hesap_durum*>(w);
        b->button_yazdir->click();
        const QString sutun = b->Data1->headerData(6, Qt::Horizontal).toString();
        r.motor = b->CrystalReport1;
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

// The tables of a laid-out document, in document order.
QList<QTextTable*> tablolar(QTextFrame* cerceve)
{
    QList<QTextTable*> l;
    for (QTextFrame* c : cerceve->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(c))
            l << t;
        l << tablolar(c);
    }
    return l;
}

QString hucre_metni(QTextTable* t, int satir, int sutun)
{
    const QTextTableCell h = t->cellAt(satir, sutun);
    QTextCursor c = h.firstCursorPosition();
    c.setPosition(h.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().trimmed();
}

// The lines a cell's text takes, and where its text lies across the page.
int satir_sayisi(QTextTable* t, int satir, int sutun)
{
    int n = 0;
    for (QTextFrame::iterator it = t->cellAt(satir, sutun).begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid() && it.currentBlock().layout())
            n += it.currentBlock().layout()->lineCount();
    return n;
}

QRectF hucre_yeri(QTextDocument* d, QTextTable* t, int satir, int sutun)
{
    return d->documentLayout()->blockBoundingRect(t->cellAt(satir, sutun).firstCursorPosition().block());
}
} // namespace

class test_rapor_baskisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        turkce_yukle(*qApp);
        tema_uygula(*qApp);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext ve pdfinfo yok (poppler-utils): basılı sayfalar okunamaz");
    }
    void cleanup()
    {
        rapor_motoru::pdf_hedefi_ayarla({});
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
        const basili_rapor r = rapor_yazdir(rapor, pdf);
        QVERIFY2(o.mesajlar.isEmpty(), qPrintable(o.son_mesaj()));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        if (qEnvironmentVariableIsSet("TARSOLIN_GORUNTU"))
            QFile::copy(pdf, qEnvironmentVariable("TARSOLIN_GORUNTU") + QStringLiteral("/baski_") + rapor + QStringLiteral(".pdf"));

        // Every page, the continuation pages too, carries the company, the
        // title, its line, the column headers and its number.
        const QStringList sayfalar = pdf_metni(pdf).split(u'\f', Qt::SkipEmptyParts);
        const int n = int(sayfalar.size()) - (sayfalar.last().trimmed().isEmpty() ? 1 : 0);
        QVERIFY2(n >= 2, qPrintable(QString::number(n)));
        for (int i = 0; i < n; ++i) {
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
        // The totals on the last page.
        for (const QString& t : r.toplamlar)
            QVERIFY2(sayfalar[n - 1].contains(QString(t).remove(QStringLiteral(" TL"))), qPrintable(t));

        // Laid out on the page as printed: headers and typical values on one
        // line, the long note on two at most, each total ending where the
        // column it sums ends (a long total takes room to its left).
        auto belge = r.motor->belge_olustur();
        QVERIFY(belge);
        QPrinter yazici(QPrinter::HighResolution);
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(o.klasor() + QStringLiteral("/olcu.pdf"));
        r.motor->yazici_hazirla(&yazici);
        r.motor->yazdir(belge.get(), &yazici);
        const QList<QTextTable*> t = tablolar(belge->rootFrame());
        QTextTable* veri = nullptr;
        QTextTable* toplam = nullptr;
        for (QTextTable* a : t) {
            if (!veri && a->rows() > 2 && hucre_metni(a, 0, 0) == (rapor == QLatin1String("ekstre") ? QStringLiteral("Tarih")
                                                                                                        : QStringLiteral("Müşteri Kodu")))
                veri = a;
            else if (veri && !toplam)
                toplam = a;
        }
        QVERIFY(veri && toplam);
        // The totals are never split across two pages.
        const QRectF toplam_yeri = belge->documentLayout()->frameBoundingRect(toplam);
        const qreal sayfa_boyu = belge->pageSize().height();
        QVERIFY2(int(toplam_yeri.top() / sayfa_boyu) == int((toplam_yeri.bottom() - 1) / sayfa_boyu),
                 qPrintable(QStringLiteral("%1..%2 / %3").arg(toplam_yeri.top()).arg(toplam_yeri.bottom()).arg(sayfa_boyu)));
        for (int c = 0; c < veri->columns(); ++c) {
            const QString baslik = hucre_metni(veri, 0, c);
            QVERIFY2(satir_sayisi(veri, 0, c) == 1, qPrintable(QStringLiteral("başlık %1").arg(baslik)));
            for (int s = 1; s < std::min(veri->rows(), 4); ++s) {
                const int beklenen = baslik == QStringLiteral("Açıklama") ? 2 : 1;
                QVERIFY2(satir_sayisi(veri, s, c) <= beklenen,
                         qPrintable(QStringLiteral("%1, satır %2: %3 satır (%4)")
                                        .arg(baslik).arg(s).arg(satir_sayisi(veri, s, c)).arg(hucre_metni(veri, s, c))));
            }
        }
        const qreal pay = yazici.pageLayout().paintRectPixels(yazici.resolution()).width() * 0.005;
        for (int i = 0; i < r.toplamlar.size(); ++i) {
            int sutun = -1;
            for (int c = 0; c < veri->columns(); ++c)
                if (hucre_metni(veri, 0, c) == r.sutunlar[i])
                    sutun = c;
            QVERIFY2(sutun >= 0, qPrintable(r.sutunlar[i]));
            bool bulundu = false;
            for (int s = 0; s < toplam->rows(); ++s)
                for (int c = 0; c < toplam->columns(); ++c) {
                    const QTextTableCell h = toplam->cellAt(s, c);
                    if (h.row() != s || h.column() != c || hucre_metni(toplam, s, c) != r.toplamlar[i])
                        continue;
                    bulundu = true;
                    const QRectF a = hucre_yeri(belge.get(), veri, 1, sutun);
                    const QRectF b = hucre_yeri(belge.get(), toplam, s, c);
                    QVERIFY2(std::abs(a.right() - b.right()) < pay && b.left() <= a.left() + pay,
                             qPrintable(QStringLiteral("%1: %2..%3 / %4..%5")
                                            .arg(r.toplamlar[i]).arg(a.left()).arg(a.right()).arg(b.left()).arg(b.right())));
                }
            QVERIFY2(bulundu, qPrintable(r.toplamlar[i]));
        }
        o.pencereleri_kapat();
    }

    // A title with "/": the PDF keeps it as its title, and the name a print
    // dialog proposes for the file has none. A printer that cannot be begun
    // (a PDF file in a folder that does not exist): the print says it failed
    // instead of passing for done, and a run into it fails.
    void egik_cizgili_baslik()
    {
        test_ortami o;
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("mhd.ksr"), nullptr, QStringLiteral("Müşteri B/A Raporu Yazdır"));
        auto belge = motor.belge_olustur();
        QVERIFY(belge);
        QPrinter yazici(QPrinter::HighResolution);
        motor.yazici_hazirla(&yazici);
        QCOMPARE(yazici.docName(), QStringLiteral("Müşteri B_A Raporu"));
        const QString pdf = o.klasor() + QStringLiteral("/ba.pdf");
        yazici.setOutputFormat(QPrinter::PdfFormat);
        yazici.setOutputFileName(pdf);
        QVERIFY(motor.yazdir(belge.get(), &yazici));
        QCOMPARE(yazici.docName(), QStringLiteral("Müşteri B_A Raporu"));
        QCOMPARE(pdf_basligi(pdf), QStringLiteral("Müşteri B/A Raporu"));

        const QString yok = o.klasor() + QStringLiteral("/yok/ba.pdf");
        yazici.setOutputFileName(yok);
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!motor.yazdir(belge.get(), &yazici));
        QCOMPARE(yazici.docName(), QStringLiteral("Müşteri B_A Raporu"));
        rapor_motoru::pdf_hedefi_ayarla(yok);
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!motor.calistir(5));
        QVERIFY(!QFile::exists(yok));
    }
};

QTEST_MAIN(test_rapor_baskisi)
#include "test_rapor_baskisi.moc"
