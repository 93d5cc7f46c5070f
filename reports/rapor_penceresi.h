#pragma once
// The shared pieces of a report window: the header sort of its grid, the save
// dialog of its "Ms Word" / "Ms Excel" buttons, the page writer behind them
// (print_file) and the "Yazdır" button (print_report). The page itself and
// the header sort's logic live in reports/core/rapor_cikti.h.
//
// A report window (an alt_pencere) typically holds:
//     sorgu_modeli* Data1;          // the grid's model (its kaynak() is the query)
//     QTableView* TDBGrid1;         // izgara_hazirla(TDBGrid1, Data1), sutun_genislikleri(...)
//     QString sort_direction;       // empty at first
//     rapor_motoru* CrystalReport1; // new rapor_motoru(this)
// and wires them:
//     // load:
//     baslik_siralamasi_bagla(TDBGrid1, Data1, &sort_direction);      // + translation table if any
//     rapor_motoru_hazirla(CrystalReport1, "med.ksr", Data1, "Müşteri Hesap Ekstresi Yazdır");
//     // buttons:
//     connect(word, clicked, [this] { export_dialog(disa_aktarma_turu::word, "Musteri_Ekstre_" + kod + "_", true,
//                                                    this, [this](const QString& f) { print_file(f); }); });
//     void frm_x::print_file(const QString& d_filename) {
//         rapor_print_file(sayfa(), Data1, d_filename);   // sayfa(): the window's rapor_sayfasi
//     }
//     connect(yazdir, clicked, [this] {
//         print_report(CrystalReport1, {{"f_firmainfo", firma_satiri()}, {"f_x", txt_x->text()}, ...});
//     });
//
// Tests replace the save dialog with kayit_diyalogu_ayarla() (return a path,
// or an empty text for "cancel") and the preview with
// rapor_motoru::pdf_hedefi_ayarla().
#include "reports/core/rapor_cikti.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QTableView;
class QWidget;
class rapor_motoru;
class sorgu_modeli;

// ---------------------------------------------------------------- header sort

// Connects the grid's header clicks to header_sort() on `model` with the
// window's `sort_direction` (which must outlive the grid) and the optional
// translation of bound fields into sort expressions. The grid goes back to
// its first row after a sort.
void baslik_siralamasi_bagla(QTableView* izgara, sorgu_modeli* model, QString* sort_direction,
                             const QHash<QString, QString>& ceviri = {});

// --------------------------------------------------------------------- export

// The save dialog's request: its title, filter and default file name.
struct kayit_diyalogu_istegi {
    disa_aktarma_turu tur;
    QString baslik;        // "MS Word Dosyası Olarak Kaydet" / "MS Excel Dosyası Olarak Kaydet"
    QString filtre;        // "Word Dosyası (*.doc)" / "Excel Dosyası (*.xls)"
    QString varsayilan_ad; // e.g. "Musteri_Ekstre_M00012_05_03_2024.doc"
};
// The chosen full path, or an empty text when cancelled.
using kayit_diyalogu = std::function<QString(const kayit_diyalogu_istegi&)>;
// Replaces the save dialog (tests); an empty function brings the real one back.
void kayit_diyalogu_ayarla(kayit_diyalogu d);

// The export handler of "Ms Word" / "Ms Excel": builds the default name
// (disa_aktarma_adi), shows the save dialog (no extension added, no question
// before replacing a file) and, unless cancelled, calls `print_file` with the
// confirmed name, unchanged. Cancel: nothing written, nothing shown.
void export_dialog(disa_aktarma_turu tur, const QString& temel_ad, bool tarihli, QWidget* ust,
                   const std::function<void(const QString&)>& print_file);

// ----------------------------------------------------------------------- page

// The page writer: builds the page of `sayfa` with the rows of `model`'s
// current source (the grid's order; the grid's current row stays), writes it
// to `d_filename` (Windows-1254, CR LF, replacing an existing file) in steps
// with a progress bar, and shows the success message (information icon). A
// failed write shows a Turkish error message (critical icon) instead, leaves
// no partial file and returns false; "Vazgeç" leaves no file and shows
// nothing.
bool rapor_print_file(const rapor_sayfasi& sayfa, const sorgu_modeli* model, const QString& d_filename);

// ---------------------------------------------------------------------- print

// The printer message of a failed print.
QString yazici_mesaji();

struct rapor_formulu {
    QString ad;    // "f_firmainfo"
    QString deger; // the control's caption or text, unchanged
    int indeks = -1; // the formula's index; -1: its place in the list
};
// Sets the engine's template (program folder + "/Reports/" + `sablon_adi`),
// its rows (the grid's model) and the preview's window title. Call at load.
void rapor_motoru_hazirla(rapor_motoru* motor, const QString& sablon_adi, sorgu_modeli* model,
                          const QString& pencere_basligi);
// The "Yazdır" handler: formula i becomes ad + "='" + deger + "'" at index i,
// then the run request 5. Any failure shows the printer message with the
// critical icon (the formulas stay set), except rows that could not all be
// read: that message says what failed. True when the report ran.
bool print_report(rapor_motoru* motor, const QList<rapor_formulu>& formuller);

// ---------------------------------------------------------------- the window

// The grid "TDBGrid1" of a movement listing: the columns `model` already has
// (with their typical widths `onceki`), then Tarih, Saat, Belge No, İşlem
// Tipi, Ödeme Şekli, Borç, Alacak and Açıklama.
QTableView* hareket_izgarasi(QWidget* ust, sorgu_modeli* model, const QStringList& onceki);

// The company line of every report: the company name the top panel shows
// (its lbl_firmainfo).
QString firma_satiri();

// A total of a report: its caption on a coloured bar and the amount (the
// label `*deger`, named `ad`, reading `bos` at first) below it.
QWidget* toplam_kutusu(QWidget* ust, const QString& baslik, QLabel** deger, const QString& ad, const QString& bos);
