#pragma once
// The report engine: takes a report template, the formula texts of the window
// and the rows of the window's query, and shows the report in a preview that
// opens at once, from which the user prints it or saves it as a PDF.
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
// The pages are laid out by rapor_sayfalayici, page by page from the rows,
// so that a report of any size opens at once; printing and writing a PDF
// run in steps with a progress bar and "Vazgeç" (platform/ui/adimli_is.h).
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
//   table, tr, td, th, br, span with style, img). A place {name} is replaced by the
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
//   the top of every page, under the page head. A cell's text wraps at its
//   column's width, as a table cell of HTML does.
// - A totals table in <alt> lines up with the row table when it is 100%
//   wide with the same border and padding, and a total ends where the
//   column it sums ends: its cell spans the columns up to that one (colspan),
//   so a long total has room to its left. The totals follow the last row
//   and are never split across two pages: when they do not fit under it,
//   they begin the next page.
// - Every page begins with <sayfa_basi> (optional) and ends with a footer
//   line: the report's name and "Sayfa N / M".
// - Limits: a template is a regular file of at most 256 KB, and each piece
//   of HTML, as assembled with its values, nests at most 64 elements deep
//   with at most 8 tables inside one another; a larger or deeper template is
//   refused like a broken one. Images (<img src>, background, CSS url()) and
//   style sheets (<link href>, @import) are named by plain relative names
//   and read only from the Reports folder, only as regular files of at most
//   4 MB (images) or 256 KB (style sheets); any other name (an absolute
//   path, a web or file address, "..", an escaped name) is taken out of the
//   template as it is read, and anything refused stays empty: nothing
//   outside Reports is opened, and no FIFO or device is opened at all.
// - A place {name} stands in the text of an element, never inside an
//   attribute: its value is escaped for element text.
//
// Formula texts: name='value'. The name is what stands before the first
// "='", the value what stands between the first "='" and the LAST "'", so a
// value may hold apostrophes ("f_firmaadi='ALİ'NİN DÜKKANI'").
// ----------------------------------------------------------------------------
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;
class rapor_sayfalayici;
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
    // read again by readers of the engine's own, so the grid does not move).
    void veri_kaynagi_ayarla(sorgu_modeli* model);
    // The title of the preview window.
    void pencere_basligi_ayarla(const QString& baslik) { pencere_basligi_ = baslik; }
    QString pencere_basligi() const { return pencere_basligi_; }
    // The name the print dialog proposes for a PDF file (empty: the
    // template's title).
    void belge_adi_ayarla(const QString& ad) { belge_adi_ = ad; }
    QString belge_adi() const { return belge_adi_; }

    // The run request: 5 shows the report in the preview (or, with a PDF
    // target set, writes it there). False on any failure; son_hata() then
    // tells why.
    bool calistir(int istek);
    QString son_hata() const { return hata_; }
    // Whether the last run failed because the rows could not all be read
    // (son_hata() then holds the database's explanation in Turkish).
    bool veri_okunamadi() const { return veri_okunamadi_; }

    // The pages of the report as it stands now (the template read again,
    // the formulas, the grid's source); null with son_hata() on failure.
    std::unique_ptr<rapor_sayfalayici> sayfalayici_olustur();
    // Writes the report into a PDF file, in steps with a progress bar; false
    // on failure (son_hata()) or when "Vazgeç" was pressed (vazgecildi()).
    // No file remains of a PDF that was not finished.
    bool pdf_yaz(const QString& yol);
    bool vazgecildi() const { return vazgecildi_; }

    // Tests: every run writes the PDF to this path instead of showing the
    // preview (empty: the preview).
    static void pdf_hedefi_ayarla(const QString& yol);

    // The name and the value of a formula text; false when it is malformed.
    static bool formul_coz(const QString& metin, QString* ad, QString* deger);

private:
    QString sablon_;
    QMap<int, QString> formuller_;
    QPointer<sorgu_modeli> model_;
    QString pencere_basligi_;
    QString belge_adi_;
    QString hata_;
    bool veri_okunamadi_ = false;
    bool vazgecildi_ = false;
};

// ------------------------------------------------------------------ output

enum class yazim_sonucu { tamam, vazgecildi, basarisiz };

// Writes the pages of `s` into a PDF file at `yol`, in steps with a progress
// bar over `ust`; the pages are counted first where they are not yet. The
// file appears only when it is complete: a cancelled or failed PDF leaves
// no file, and a file of that name stays as it was. `sayfa_sec` (pages from
// 1), when given, picks the pages to write. The reason of a failure goes
// into `hata`.
yazim_sonucu pdf_olarak_yaz(rapor_sayfalayici& s, const QString& yol, QWidget* ust, QString* hata,
                            const std::function<bool(int)>& sayfa_sec = {});

// Prints the pages of `s` on `yazici` as the print dialog left it: into a
// PDF file when it names one, otherwise to the printer, which receives the
// pages only once they are all drawn (so "Vazgeç" leaves nothing printed).
yazim_sonucu yaziciya_yaz(rapor_sayfalayici& s, QPrinter& yazici, QWidget* ust, QString* hata);

// Tests: replaces the hand-over of a finished print to the printer (the PDF
// file of its pages, the printer); an empty function brings the real one back.
using yazici_gondericisi = std::function<bool(const QString& pdf, const QPrinter& yazici, QString* hata)>;
void yazici_gondericisi_ayarla(yazici_gondericisi g);
