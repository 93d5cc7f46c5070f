/*
 * Turns a report template, its formula values and a query model into a paginator, then shows it in
 * a preview or writes it as PDF; printing draws into a temporary PDF and hands that file to a
 * printer through a replaceable sender, by default the CUPS library loaded at run time. Writing
 * runs in timed steps: the pages are counted first if not yet counted, then drawn into a QSaveFile
 * that is committed only when every step succeeded and at least one page was written. A paginator
 * that could not read its rows gives no output and sets veri_okunamadi_.
 */
#include "platform/ui/rapor_motoru.h"

#include "common/metin.h"
#include "common/sorgu_modeli.h"
#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_onizleme.h"
#include "platform/ui/rapor_sablonu.h"
#include "platform/ui/rapor_sayfalayici.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QWidget>

namespace {
// Function-static, so one PDF target is shared by every rapor_motoru; while it is non-empty,
// calistir writes there instead of showing the preview.
QString& pdf_hedefi()
{
    static QString yol;
    return yol;
}

// When set, it takes the place of cups_ile_gonder for every print job; empty at first.
yazici_gondericisi& gonderici()
{
    static yazici_gondericisi g;
    return g;
}

// The print system's own call that hands a finished file to a printer, as
// Qt's printer support itself makes it: the library is the one that support
// is built on.
struct cups_secenegi {
    // Two C string pointers in this order, laid out as the print library's option entries; the
    // bytes live in the arrays of s below.
    char* ad;
    char* deger;
};
using cups_dosya_yazdir = int (*)(const char*, const char*, const char*, int, cups_secenegi*);
using cups_son_hata = const char* (*)();

bool cups_ile_gonder(const QString& pdf, const QPrinter& y, QString* hata)
{
    // Loaded once per process by the name cups with major version 2; resolve gives null when the
    // library or the symbol is missing.
    static QLibrary kutuphane(QStringLiteral("cups"), 2);
    const auto yazdir = reinterpret_cast<cups_dosya_yazdir>(kutuphane.resolve("cupsPrintFile"));
    const auto son_hata = reinterpret_cast<cups_son_hata>(kutuphane.resolve("cupsLastErrorString"));
    if (!yazdir) {
        *hata = QStringLiteral("Yazdırma sistemi (CUPS) bulunamadı.");
        return false;
    }
    // The option text is owned here; c below only points into these arrays, so s must live until
    // the print call returns.
    std::vector<std::pair<QByteArray, QByteArray>> s;
    s.emplace_back("media", y.pageLayout().pageSize().key().toLocal8Bit());
    if (y.copyCount() > 1) {
        s.emplace_back("copies", QByteArray::number(y.copyCount()));
        if (y.collateCopies())
            s.emplace_back("Collate", "True");
    }
    switch (y.duplex()) {
    case QPrinter::DuplexNone:
        s.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        s.emplace_back("sides", y.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                                  : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        s.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        s.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (y.pageLayout().orientation() == QPageLayout::Landscape)
        s.emplace_back("landscape", "");
    // The choices of the print dialog that the print system carries out
    // (pages per sheet, odd or even pages, ...), in pairs.
    if (QPrintEngine* motor = y.printEngine()) {
        const QStringList ek = motor->property(QPrintEngine::PrintEnginePropertyKey(0xfe00)).toStringList();
        // Takes whole pairs only: with five entries, i is 0 and then 2, and the fifth is left out.
        for (qsizetype i = 0; i + 1 < ek.size(); i += 2)
            s.emplace_back(ek[i].toLocal8Bit(), ek[i + 1].toLocal8Bit());
    }
    QList<cups_secenegi> c;
    for (auto& [ad, deger] : s)
        c.append(cups_secenegi{ad.data(), deger.data()});
    // Only the part before the first slash is passed on, e.g. "ofis/kat2" gives "ofis".
    const QByteArray yazici = y.printerName().section(u'/', 0, 0).toLocal8Bit();
    const int is = yazdir(yazici.constData(), QFile::encodeName(pdf).constData(), y.docName().toLocal8Bit().constData(),
                          int(c.size()), c.data());
    // The print call gives 0 when the job is refused; the library's last error, when there is one,
    // is added to the message.
    if (is == 0) {
        *hata = QStringLiteral("Yazıcı işi kabul etmedi.");
        if (son_hata && son_hata())
            *hata += QStringLiteral("\n(Ayrıntı: %1)").arg(QString::fromLocal8Bit(son_hata()));
        return false;
    }
    return true;
}

// Why a report whose rows could not all be read is never shown, nor
// printed in part.
QString okunamayan_rapor(const rapor_sayfalayici& s)
{
    return QStringLiteral("Raporun satırları okunamadı; rapor gösterilmedi.\n") + s.hata();
}

// Progress of the counting pass: the rows counted against the rows expected.
int sayim_yuzdesi(const rapor_sayfalayici& s, int tavan)
{
    // At least 1, so a model with no rows does not divide by zero; e.g. 80 of 200 rows with tavan
    // 50 gives 20, and a count above the expected rows stays at tavan.
    const qint64 beklenen = std::max<qint64>(s.beklenen_satir(), 1);
    return int(std::min<qint64>(s.sayilan_satir() * tavan / beklenen, tavan));
}
} // namespace

// ------------------------------------------------------------------ engine

rapor_motoru::rapor_motoru(QObject* ust) : QObject(ust) {}
rapor_motoru::~rapor_motoru() = default;

void rapor_motoru::sablon_ayarla(const QString& yol) { sablon_ = yol; }
void rapor_motoru::formul_ayarla(int indeks, const QString& metin) { formuller_.insert(indeks, metin); }
void rapor_motoru::veri_kaynagi_ayarla(sorgu_modeli* model) { model_ = model; }
void rapor_motoru::pdf_hedefi_ayarla(const QString& yol) { pdf_hedefi() = yol; }
void yazici_gondericisi_ayarla(yazici_gondericisi g) { gonderici() = std::move(g); }

bool rapor_motoru::formul_coz(const QString& metin, QString* ad, QString* deger)
{
    // Parses ad='deger': for x='a', i is 1, son is 4 and the value is the one character between; i
    // <= 0 means no "='" or no name before it, and son < i + 2 means the only quote is the opening
    // one.
    const qsizetype i = metin.indexOf(QLatin1String("='"));
    const qsizetype son = metin.lastIndexOf(u'\'');
    if (i <= 0 || son < i + 2)
        return false;
    const QString a = metin.left(i).trimmed();
    if (a.isEmpty())
        return false;
    if (ad)
        *ad = a;
    if (deger)
        *deger = metin.mid(i + 2, son - i - 2);
    return true;
}

std::unique_ptr<rapor_sayfalayici> rapor_motoru::sayfalayici_olustur()
{
    hata_.clear();
    // The flags of an earlier run are cleared first, so each run reports only its own outcome.
    veri_okunamadi_ = false;
    vazgecildi_ = false;
    rapor_sablonu s;
    if (!sablon_oku(sablon_, &s, &hata_))
        return nullptr;
    QHash<QString, QString> degerler;
    for (auto it = formuller_.cbegin(); it != formuller_.cend(); ++it) {
        QString ad, deger;
        if (!formul_coz(it.value(), &ad, &deger)) {
            hata_ = QStringLiteral("Formül metni hatalı (%1): %2").arg(it.key()).arg(it.value());
            return nullptr;
        }
        // When two formulas give the same name, only one value is kept.
        degerler.insert(ad, deger);
    }
    auto sayfalayici = std::make_unique<rapor_sayfalayici>();
    if (!sayfalayici->hazirla(s, degerler, model_ ? model_->kaynak() : kayit_kaynagi{}, &hata_)) {
        hata_ += QStringLiteral(": ") + sablon_;
        return nullptr;
    }
    // The expected row count drives the counting part of the bar; without a model it is 0, which
    // sayim_yuzdesi treats as 1.
    sayfalayici->beklenen_satir_ayarla(model_ ? model_->rowCount() : 0);
    return sayfalayici;
}

bool rapor_motoru::pdf_yaz(const QString& yol)
{
    auto s = sayfalayici_olustur();
    if (!s)
        return false;
    QWidget* ust = qobject_cast<QWidget*>(parent());
    QString hata;
    const yazim_sonucu r = pdf_olarak_yaz(*s, yol, ust, &hata);
    if (r == yazim_sonucu::tamam)
        return true;
    // A canceled or failed write leaves no file; a read error of the rows wins over the writer's
    // own message.
    vazgecildi_ = r == yazim_sonucu::vazgecildi;
    if (s->okuma_hatasi()) {
        hata_ = okunamayan_rapor(*s);
        veri_okunamadi_ = true;
    } else {
        hata_ = vazgecildi_ ? QStringLiteral("PDF dosyası yazılmadı.") : QStringLiteral("PDF dosyası yazılamadı: ") + yol + u'\n' + hata;
    }
    return false;
}

bool rapor_motoru::calistir(int istek)
{
    // Only request 5 is carried out; any other number fails with a message that names it.
    if (istek != 5) {
        hata_ = QStringLiteral("Bilinmeyen çalıştırma isteği: %1").arg(istek);
        return false;
    }
    if (!pdf_hedefi().isEmpty())
        return pdf_yaz(pdf_hedefi());

    auto s = sayfalayici_olustur();
    if (!s)
        return false;
    // The first page's rows are read before the preview shows: a query
    // that fails shows no preview at all.
    s->say(0);
    if (s->okuma_hatasi()) {
        hata_ = okunamayan_rapor(*s);
        veri_okunamadi_ = true;
        return false;
    }
    QWidget* ust = qobject_cast<QWidget*>(parent());
    const QPointer<QWidget> odak = QApplication::focusWidget();
    // A window title set beforehand wins over the template's title; the preview's parent is the
    // caller's window, or else the active one.
    rapor_onizleme onizleme(s.get(), pencere_basligi_.isEmpty() ? s->sablon().baslik : pencere_basligi_,
                            ust ? ust->window() : QApplication::activeWindow());
    onizleme.belge_adi_ayarla(belge_adi_);
    onizleme.exec();
    // The window that opened the preview has the focus again.
    if (odak) {
        odak->window()->activateWindow();
        odak->setFocus(Qt::OtherFocusReason);
    }
    // Rows read while paging through the preview can still fail; the run then reports the failure
    // after the preview closes.
    if (s->okuma_hatasi()) {
        hata_ = okunamayan_rapor(*s);
        veri_okunamadi_ = true;
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ output

yazim_sonucu pdf_olarak_yaz(rapor_sayfalayici& s, const QString& yol, QWidget* ust, QString* hata,
                            const std::function<bool(int)>& sayfa_sec)
{
    QSaveFile dosya(yol);
    std::unique_ptr<QPdfWriter> pdf;
    QPainter p;
    // sayfa moves over every page, chosen or not, while yazilan counts only those drawn, so a new
    // page is started only between drawn pages.
    int sayfa = 0;      // the next page to draw
    int yazilan = 0;    // pages written
    bool basarisiz = false;
    // Taken before the steps: when the pages were counted already, drawing fills the whole bar;
    // otherwise counting fills 0 to 50 and drawing 50 to 100.
    const bool sayilmisti = s.sayildi();
    const auto bitir = [&]() {
        if (p.isActive())
            p.end();
        pdf.reset();
    };
    const adim_sonucu r = adim_adim_calistir(ust, QStringLiteral("Rapor hazırlanıyor..."), [&](int* yuzde) {
        QElapsedTimer t;
        t.start();
        // The pages are counted first ("Sayfa N / M").
        if (!s.sayildi()) {
            s.say(adim_suresi_ms);
            if (s.okuma_hatasi()) {
                basarisiz = true;
                return false;
            }
            *yuzde = sayim_yuzdesi(s, 50);
            return true;
        }
        // The file and the writer are made on the first drawing step, after counting, so a
        // canceled or failed count never opens the file.
        if (!pdf) {
            if (!dosya.open(QIODevice::WriteOnly)) {
                *hata = QStringLiteral("Dosya oluşturulamadı. Klasörün var olduğunu ve oraya yazma izniniz olduğunu "
                                       "denetleyin.\n(Ayrıntı: %1)").arg(dosya.errorString());
                basarisiz = true;
                return false;
            }
            pdf = std::make_unique<QPdfWriter>(&dosya);
            pdf->setResolution(rapor_sayfalayici::cozunurluk);
            pdf->setPageLayout(s.sayfa_duzeni());
            pdf->setTitle(s.sablon().baslik);
            pdf->setCreator(QStringLiteral("Tarsolin"));
            if (!p.begin(pdf.get())) {
                *hata = QStringLiteral("PDF dosyası başlatılamadı.");
                basarisiz = true;
                return false;
            }
        }
        const int toplam = s.sayfa_sayisi();
        // Draws pages until about adim_suresi_ms have passed, then yields; the next step goes on
        // from sayfa.
        while (sayfa < toplam && t.elapsed() < adim_suresi_ms) {
            const int no = sayfa++;
            if (sayfa_sec && !sayfa_sec(no + 1))
                continue;
            if (yazilan > 0 && !pdf->newPage()) {
                *hata = QStringLiteral("PDF dosyasına yeni sayfa eklenemedi.");
                basarisiz = true;
                return false;
            }
            if (!s.ciz(p, no)) {
                basarisiz = true;
                return false;
            }
            ++yazilan;
        }
        const int bas = sayilmisti ? 0 : 50;
        *yuzde = bas + (100 - bas) * sayfa / std::max(toplam, 1);
        return sayfa < toplam;
    });
    if (r == adim_sonucu::vazgecildi || basarisiz) {
        bitir();
        // cancelWriting keeps the QSaveFile from replacing a file that already lies at yol.
        dosya.cancelWriting();
        if (basarisiz && s.okuma_hatasi())
            *hata = s.hata();
        return basarisiz ? yazim_sonucu::basarisiz : yazim_sonucu::vazgecildi;
    }
    // Pages chosen in the print dialog that the report does not have: no
    // blank sheet, and no word of success.
    if (yazilan == 0) {
        bitir();
        dosya.cancelWriting();
        *hata = QStringLiteral("Seçilen sayfalar raporda yok (rapor %1 sayfa).").arg(s.sayfa_sayisi());
        return yazim_sonucu::basarisiz;
    }
    // The painter is ended and the writer destroyed before commit, so the end of the PDF is
    // written into the save file first.
    const bool bitti = !p.isActive() || p.end();
    pdf.reset();
    if (!bitti || !dosya.commit()) {
        *hata = QStringLiteral("Dosya kaydedilemedi. Diskte yer olduğunu ve aynı adlı dosyanın yazma iznini denetleyin.");
        if (!dosya.errorString().isEmpty())
            *hata += QStringLiteral("\n(Ayrıntı: %1)").arg(dosya.errorString());
        dosya.cancelWriting();
        return yazim_sonucu::basarisiz;
    }
    return yazim_sonucu::tamam;
}

yazim_sonucu yaziciya_yaz(rapor_sayfalayici& s, QPrinter& yazici, QWidget* ust, QString* hata)
{
    std::function<bool(int)> sec;
    // A page range counts only when the dialog chose one; otherwise sec stays empty and
    // pdf_olarak_yaz writes every page.
    if (yazici.printRange() == QPrinter::PageRange && !yazici.pageRanges().isEmpty()) {
        const QPageRanges araliklar = yazici.pageRanges();
        sec = [araliklar](int no) { return araliklar.contains(no); };
    }
    // Printing to a PDF file writes that file directly, with no temporary file and no sender.
    if (yazici.outputFormat() == QPrinter::PdfFormat && !yazici.outputFileName().isEmpty())
        return pdf_olarak_yaz(s, yazici.outputFileName(), ust, hata, sec);
    // A printer takes the pages once they are all drawn: until then they
    // wait in a file of our own, which "Vazgeç" throws away.
    QTemporaryFile gecici(QDir::tempPath() + QStringLiteral("/tarsolin-baski-XXXXXX.pdf"));
    if (!gecici.open()) {
        *hata = QStringLiteral("Geçici dosya oluşturulamadı.\n(Ayrıntı: %1)").arg(gecici.errorString());
        return yazim_sonucu::basarisiz;
    }
    // Closed so that pdf_olarak_yaz can open the name itself; the QTemporaryFile still removes it
    // when gecici goes out of scope, after sending.
    gecici.close();
    const yazim_sonucu r = pdf_olarak_yaz(s, gecici.fileName(), ust, hata, sec);
    if (r != yazim_sonucu::tamam)
        return r;
    const bool gonderildi = gonderici() ? gonderici()(gecici.fileName(), yazici, hata)
                                        : cups_ile_gonder(gecici.fileName(), yazici, hata);
    return gonderildi ? yazim_sonucu::tamam : yazim_sonucu::basarisiz;
}
