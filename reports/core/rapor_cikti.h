#pragma once
// Report output shared by every report window, the parts that need no widgets:
// the header sort of a grid, the default export file name, the HTML page of a
// report in its two layouts, and writing that page as a Windows-1254 file.
//
// How a report window uses it (the window side is reports/rapor_penceresi.h):
//
//   Header sort   header_sort(Data1, column, sort_direction, &ceviri)
//                 - Data1 is the window's sorgu_modeli, sort_direction one
//                   QString member of the window (empty at first), ceviri an
//                   optional table "bound field -> sort expression".
//                 - An empty grid: nothing happens, the direction is kept.
//                 - Otherwise the direction flips ("DESC" first, then "ASC",
//                   ...), the source's order is REPLACED by "field direction"
//                   and its conditions and bound values are kept.
//
//   Export name   disa_aktarma_adi("Musteri_Ekstre_M00012_", true, disa_aktarma_turu::word)
//                 -> "Musteri_Ekstre_M00012_05_03_2024.doc"
//
//   Page          fill a rapor_sayfasi with the report's own pieces (below),
//                 then sayfa_dosyaya_yaz(path, sayfa, Data1->kaynak(), bugun())
//                 writes it. The window side's print_file() does both and
//                 shows the messages.
//
// Every `sabit` text of the page is a fixed fragment and goes in exactly as
// given; every `deger` text (company line, criteria text, labels, boxes) and
// every field value is HTML-escaped ("<" "&" ">" become entities), so a name
// holding them cannot break the page.
//
// For office programs, which open the page as a spreadsheet or a document,
// the cells get attributes and nothing else: every cell that holds a value or
// a text field is marked as text (Excel's mso-number-format "\@",
// LibreOffice's sdnum "@"), so "=SUM(1;2)" stays a text and "00123" keeps its
// zeros; a money cell carries its exact value (sdval) with a number format
// beside the regional text it shows, so its column can be summed. A total of
// the totals table that reads as a money amount ("7.407,36 TL") carries its
// number the same way, so a spreadsheet takes it as a number too.
#include "common/kayit_kaynagi.h"
#include "common/satir_okuyucu.h"
#include "common/sorgu_modeli.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

// ---------------------------------------------------------------- header sort

// The header sort of a grid: `column` is the clicked column (from 0); its
// bound field is model->sutun_alani(column), translated through `ceviri` when
// the table holds it. Returns true when the grid was re-sorted. A failure of
// the database leaves the grid as it was (no message; the direction has
// flipped, as the click counts).
bool header_sort(sorgu_modeli* model, int column, QString& sort_direction,
                 const QHash<QString, QString>* ceviri = nullptr);

// --------------------------------------------------------------------- export

enum class disa_aktarma_turu { word, excel };

// The default file name: `temel` (the report's base name, with any path
// separator of a typed customer code turned into "_"), then today's short
// date with "/", "\", "." and blanks turned into "_" when `tarihli`, then
// ".doc" or ".xls".
QString disa_aktarma_adi(const QString& temel, bool tarihli, disa_aktarma_turu tur);
// The same name without its extension: the name the print dialog proposes
// for a PDF of the report ("Musteri_Ekstre_M00012_05_03_2024").
QString yazdirma_adi(const QString& temel, bool tarihli);
// "MS Word Dosyası Olarak Kaydet" / "MS Excel Dosyası Olarak Kaydet".
QString disa_aktarma_basligi(disa_aktarma_turu tur);
// The save dialog's filter, in Qt's form ("Word Dosyası (*.doc)").
QString disa_aktarma_filtresi(disa_aktarma_turu tur);

// ----------------------------------------------------------------------- page

// One piece of the page: a fixed fragment (taken as is) or a value (escaped).
struct sayfa_parcasi {
    QString metin;
    bool deger = false;
};
inline sayfa_parcasi sabit(const QString& metin) { return {metin, false}; }
inline sayfa_parcasi deger(const QString& metin) { return {metin, true}; }
using sayfa_parcalari = QList<sayfa_parcasi>;

// One column of the data table.
struct rapor_sutunu {
    QString baslik_acilis;  // header cell opening, e.g. "<td width='6%' bgcolor='#F3F3F3' height='15'><b>"
    QString baslik_etiketi; // header label, e.g. "<font face='Verdana' size='2'>Tarih</font></b></td>"
    QString hucre_acilis;   // data cell opening, e.g. "<td width='6%' height='16'><font face='Verdana' size='2'>"
    QString alan;           // the field of the row, e.g. "tarih"
    hucre_bicimi bicim = hucre_bicimi::metin;
};

enum class sayfa_duzeni {
    standart,       // the statement and the three balance reports
    hareket_raporu, // the movement report over all customers
};

// A report's own pieces of its page. Fields marked (standard) are used only
// by the standard layout, (movement) only by the movement report layout.
struct rapor_sayfasi {
    sayfa_duzeni duzen = sayfa_duzeni::standart;
    QString baslik_ogesi;            // "<title>Müşteri Ekstre Dökümü</title>"
    bool govde_boslugu = false;      // (standard) the one blank " " after "<body>" (the statement)
    QString firma_hucresi;           // (standard) company cell opening "<td width='100%' colspan='2'><b><font face='Verdana' size='3'>"
    QString firma;                   // the company line: the caption of lbl_firmainfo (a value)
    QString rapor_basligi_hucresi;   // (standard) the report title cell, one fragment
    sayfa_parcalari bilgi_tablosu;   // (standard) the information table, opening tag to "</table>"
    QString veri_tablosu_acilis;     // (standard) the opening tag of the data table
    sayfa_parcalari kriter_satiri;   // (standard) the criteria row, "<tr>" .. "</tr>"; empty: none
    QString kriter_metni;            // (movement) the text of txt_sorgu in the criteria cell (a value)
    QList<rapor_sutunu> sutunlar;    // the columns, in page order
    sayfa_parcalari toplamlar;       // the totals table, opening tag to "</table>"
    QString basari_sozleri;          // opening words of the success message, e.g. "Müşteri Hesap Ekstresi '"
};

// Writes the page as Windows-1254 bytes followed by CR LF to `yol`: head, the
// layout's pieces, the rows of `kaynak` read by a reader of their own (the
// grid's order; the grid's model is not touched) and streamed to the file as
// they are read, the tail. `bugun` is the report date. No source (an empty
// kaynak) gives a data table holding the header row alone. A character the
// code page cannot hold becomes &#NNNN;. An existing file is replaced through
// a temporary file that is renamed into place: a failed write, or a read of
// the rows that fails part-way, leaves no partial file and the old file
// intact. On failure returns false and puts the reason, in Turkish with the
// system's or the database's text as a detail, into `hata`.
bool sayfa_dosyaya_yaz(const QString& yol, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak,
                       const QDate& bugun, QString* hata = nullptr);

// The same page written in steps, so that a window stays alive over a large
// report: each adim() writes for about `ms` and says whether more remains.
// vazgec() (or the end of the object before the last step) leaves no file
// and an existing file as it was.
class sayfa_yazimi {
public:
    sayfa_yazimi(const QString& yol, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak, const QDate& bugun);
    ~sayfa_yazimi();
    sayfa_yazimi(const sayfa_yazimi&) = delete;
    sayfa_yazimi& operator=(const sayfa_yazimi&) = delete;

    bool adim(int ms);
    void vazgec();
    bool basarili() const { return durum_ == durum::bitti; }
    QString hata() const { return hata_; }
    qint64 yazilan_satir() const;

private:
    enum class durum { baslamadi, satirlar, kapanis, bitti, basarisiz };
    struct ic;
    std::unique_ptr<ic> ic_;
    durum durum_ = durum::baslamadi;
    QString hata_;
};

// The success message: the report's opening words, the file name and
// "' dosyasına başarıyla aktarıldı.".
QString basari_mesaji(const rapor_sayfasi& sayfa, const QString& dosya);
