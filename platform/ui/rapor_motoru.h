#pragma once
// The report engine: takes a report template, the formula texts of the window
// and the rows of the window's query, lays the report out as a printed
// document (QTextDocument) and shows it in a print preview, from which the
// user prints it or saves it as a PDF.
//
// A report window drives it the way it drove the outside report control:
//   at load        sablon_ayarla(program folder + "/Reports/<name>.ksr")
//                  veri_kaynagi_ayarla(Data1)            (the grid's model)
//                  pencere_basligi_ayarla("... Yazdır")
//   before a print formul_ayarla(index, "name='value'")  for every formula
//   to print       calistir(5)  -> false on any failure (missing or broken
//                  template, malformed formula, a query the database refuses
//                  or rows that cannot all be read: veri_okunamadi()); the
//                  window then shows the printer message, or for rows that
//                  could not be read the database's explanation.
//
// ----------------------------------------------------------------------------
// TEMPLATE FORMAT (*.ksr, UTF-8 text)
//
//   <rapor baslik="Müşteri Hesap Ekstresi" yon="yatay">
//   <sayfa_basi>
//     ...HTML: the head of every page (company, report title, date,
//        the customer or the criteria)...
//   </sayfa_basi>
//   <ust>
//     ...HTML: what stands above the rows on the first page...
//   </ust>
//   <sutunlar>
//     <sutun alan="tarih" bicim="tarih" genislik="9">Tarih</sutun>
//     <sutun alan="borc" bicim="para" genislik="10" hizala="sag">Borç</sutun>
//     ...
//   </sutunlar>
//   <alt>
//     ...HTML: what follows the rows (the totals)...
//   </alt>
//   </rapor>
//
// - <rapor>: `baslik` is the report's name in the page footer (left) and in
//   the PDF's title; `yon` is "dikey" (portrait, the default) or "yatay"
//   (landscape); `punto` the text size in points (8 by default; a report of
//   many columns takes a smaller one). Lines outside the elements
//   (comments) are ignored.
// - <sayfa_basi>, <ust> and <alt>: HTML of the QTextDocument subset (p, b, i, u, font,
//   table, tr, td, th, br, span with style). A place {name} is replaced by the
//   value of the formula of that name (HTML-escaped); a place whose formula
//   is not set stays empty. {rapor_tarihi} is today's date in the regional
//   short date form.
// - <sutunlar>: the columns of the row table, one <sutun> each, in order:
//     alan     the field of the window's query whose value the cell shows
//     bicim    metin (default) | tarih (ISO date -> short date) |
//              para (ten-thousandths -> "####,0.00") | para_tl ("... TL")
//     genislik the column's width in whole percents of the page
//     hizala   sol (default) | sag | orta
//   the element's text is the column header. The header row is repeated at
//   the top of every page, under the page head.
// - A totals table in <alt> lines up with the row table when it is 100%
//   wide with the same border and padding, and a total ends where the
//   column it sums ends: its cell spans the columns up to that one (colspan),
//   so a long total has room to its left. A table that fits on one page
//   (the totals) is never split across two: it begins on the next page.
// - Every page begins with <sayfa_basi> (optional) and ends with a footer
//   line: the report's name and "Sayfa N / M".
// - Limits: a template holds at most 256 KB, and its elements nest at most
//   64 deep with at most 8 tables inside one another; a larger or deeper
//   template is refused like a broken one (the layout of deeply nested
//   tables takes minutes, and a deep enough nesting overflows its parser).
// - A place {name} stands in the text of an element, never inside an
//   attribute: its value is escaped for element text.
//
// Formula texts: name='value'. The name is what stands before the first
// "='", the value what stands between the first "='" and the LAST "'", so a
// value may hold apostrophes ("f_firmaadi='ALİ'NİN DÜKKANI'").
// ----------------------------------------------------------------------------
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;
class sorgu_modeli;

class rapor_motoru : public QObject {
    Q_OBJECT
public:
    explicit rapor_motoru(QObject* ust = nullptr);
    ~rapor_motoru() override;

    // The template file (read at every run, so a changed file counts).
    void sablon_ayarla(const QString& yol);
    QString sablon() const { return sablon_; }
    // The formula text at an index ("name='value'").
    void formul_ayarla(int indeks, const QString& metin);
    QString formul(int indeks) const { return formuller_.value(indeks); }
    // The query whose rows the report lists (the grid's model; its source is
    // read again by a query of the engine's own, so the grid does not move).
    void veri_kaynagi_ayarla(sorgu_modeli* model);
    // The title of the preview window.
    void pencere_basligi_ayarla(const QString& baslik) { pencere_basligi_ = baslik; }
    QString pencere_basligi() const { return pencere_basligi_; }

    // The run request: 5 shows the report in the print preview (or, with a
    // PDF target set, writes it there). False on any failure; son_hata()
    // then tells why.
    bool calistir(int istek);
    QString son_hata() const { return hata_; }
    // Whether the last run failed because the rows could not all be read
    // (son_hata() then holds the database's explanation in Turkish).
    bool veri_okunamadi() const { return veri_okunamadi_; }

    // Builds the document (template, formulas, rows); null on failure.
    std::unique_ptr<QTextDocument> belge_olustur();
    // Renders the report into a PDF file (what the preview's "save as PDF"
    // and print do); false on failure.
    bool pdf_yaz(const QString& yol);
    // Paints the laid-out document on a printer page by page, under the page
    // head, with the repeated column headers and the footer line. The PDF
    // carries the report's name as its title; afterwards the printer's
    // document name is the name made safe for a file name, which the print
    // dialog proposes for a PDF ("Müşteri B_A Raporu.pdf"). False when the
    // printer (or the PDF file) could not be begun or finished.
    bool yazdir(QTextDocument* belge, QPrinter* yazici);
    // A4 in the template's orientation with 10 mm margins.
    void yazici_hazirla(QPrinter* yazici) const;

    // Tests: every run writes the PDF to this path instead of showing the
    // preview (empty: the preview).
    static void pdf_hedefi_ayarla(const QString& yol);

    // The name and the value of a formula text; false when it is malformed.
    static bool formul_coz(const QString& metin, QString* ad, QString* deger);

private:
    struct sutun {
        QString alan, baslik, bicim, hizala;
        int genislik = 0;
    };
    struct sablon_icerigi {
        QString baslik;
        bool yatay = false;
        qreal punto = 8;
        QString sayfa_basi, ust, alt;
        QList<sutun> sutunlar;
    };
    bool sablon_oku(sablon_icerigi* s);
    QString yer_doldur(const QString& html, const QMap<QString, QString>& degerler) const;

    QString sablon_;
    QMap<int, QString> formuller_;
    QPointer<sorgu_modeli> model_;
    QString pencere_basligi_;
    QString hata_;
    bool veri_okunamadi_ = false;
    QString baslik_;
    QString sayfa_basi_; // the page head's HTML, formulas filled in
    bool yatay_ = false;
};
