#pragma once
// The report windows' shared part: the base rapor_penceresi of the
// statement, the balance reports and the movement report (the grid and its
// header sort, the report engine, the output buttons with export_dialog,
// print_file and print_report), kriterli_rapor_penceresi of the two movement
// listings (the criteria line, the totals that can arrive in the background,
// the output panel's rule), and the free functions they are built of. The
// page itself and the header sort's logic live in reports/core/rapor_cikti.h.
//
// Tests replace the save dialog with kayit_diyalogu_ayarla() (return a path,
// or an empty text for "cancel") and the preview with
// rapor_motoru::pdf_hedefi_ayarla().
#include "reports/core/rapor_cikti.h"
#include "common/ui/pencere.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class arka_okuma;
class rapor_motoru;
class sorgu_modeli;
struct kayit_kaynagi;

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

// A box that only shows (named `ad`): light cyan with blue text.
QLineEdit* gosterge_kutusu(QWidget* ust, const QString& ad);

// ----------------------------------------------------------- the base window

// How a window lays out its output buttons.
enum class cikti_dizilisi {
    cerceve_tek_satir, // in the frame "RAPOR ÇIKTISI", side by side
    cerceve_iki_satir, // in the frame, the two exports above "Yazdır"; its place kept while hidden
    cercevesiz,        // side by side, without a frame
};

// The output panel and its buttons, under the window's names for them.
struct cikti_dugmeleri {
    QWidget* panel = nullptr;
    QPushButton* word = nullptr;   // "Ms Word"
    QPushButton* excel = nullptr;  // "Ms Excel"
    QPushButton* yazdir = nullptr; // "Yazdır"
};

// The base of every report window: the rows in the grid TDBGrid1 (model
// Data1), re-sorted by a click on a column header, the report engine
// CrystalReport1, and the output buttons "Ms Word", "Ms Excel" and "Yazdır".
// A window gives its page, its formulas and its default export name.
class rapor_penceresi : public alt_pencere {
    Q_OBJECT
public:
    sorgu_modeli* Data1 = nullptr;          // the grid's model; its source is the report's query
    QTableView* TDBGrid1 = nullptr;         // made by the window
    QString sort_direction;                 // the header sort: "DESC" first, then alternating
    rapor_motoru* CrystalReport1 = nullptr;

    // The report's page pieces (the page writer adds the rows).
    virtual rapor_sayfasi sayfa() const = 0;
    // "Ms Word" / "Ms Excel": the save dialog with the report's default name;
    // a confirmed name goes to print_file unchanged.
    void export_dialog(disa_aktarma_turu tur);
    // Writes the page with the rows in the grid's order (rapor_print_file).
    void print_file(const QString& d_filename);
    // "Yazdır": the report's formulas, then the report.
    void print_report();

protected:
    // `tarihli_ad`: the default export name carries the date.
    rapor_penceresi(const QString& kayit_adi, const QString& baslik, bool tarihli_ad = true);

    // The default export name before its date and extension.
    virtual QString disa_aktarma_adi() const = 0;
    // The formulas of "Yazdır", in index order.
    virtual QList<rapor_formulu> formuller() const = 0;

    // The load step's shared part: the window as wide as its grid's columns
    // and centred, the engine's template in Reports/ and its preview title,
    // the header sort with the report's translation of bound fields into
    // sort expressions.
    void rapor_yukle(const QString& sablon, const QString& yazdirma_basligi, const QHash<QString, QString>& ceviri = {});

    // The output panel, hidden, with its buttons named `adlar` (panel, Word,
    // Excel, Yazdır) and connected to export_dialog and print_report.
    cikti_dugmeleri cikti_paneli_kur(cikti_dizilisi d, const QStringList& adlar);
    void cikti_panelini_goster(bool goster);

private:
    bool tarihli_ad_;
    QWidget* cikti_paneli_ = nullptr;
};

// The movement listings (the statement, the movement report over all
// customers): the criteria of the run in the line txt_sorgu, totals that can
// arrive in the background, and the output panel "RAPOR ÇIKTISI"
// (panel_yazdir) that shows only for a whole report: while the totals of the
// run are in and the grid lists rows.
class kriterli_rapor_penceresi : public rapor_penceresi {
    Q_OBJECT
public:
    QLineEdit* txt_sorgu = nullptr;         // the criteria line of the last run
    QWidget* panel_yazdir = nullptr;        // "RAPOR ÇIKTISI"
    QPushButton* ZemkoXPButton4 = nullptr;  // "Ms Word"
    QPushButton* ZemkoXPButton6 = nullptr;  // "Ms Excel"
    QPushButton* ZemkoXPButton8 = nullptr;  // "Yazdır"

    // Whether the totals of the last run are in the labels.
    bool toplamlar_hazir() const { return toplamlar_hazir_; }

protected:
    using rapor_penceresi::rapor_penceresi;

    // panel_yazdir with its three buttons, hidden.
    QWidget* yazdir_paneli_kur(cikti_dizilisi d);
    // The criteria line txt_sorgu, a box that only shows and takes no focus;
    // `vurgulu`: bold, in a thin frame.
    QLineEdit* kriter_satiri_kur(bool vurgulu);
    // Shows the run's criteria from their beginning (made again when the
    // regional formats change).
    void kriter_satirini_yaz(std::function<QString()> metin);

    // The totals: the `etiketler` stay empty until the row of sums comes
    // and `yaz` fills them; a sum the database refuses leaves them empty and
    // shows `hata_basligi` with its explanation.
    void arka_toplamlar_kur(QList<QLabel*> etiketler, QString hata_basligi,
                            std::function<void(const QVariantList&)> yaz);
    // Starts the totals of a run (the sums of rows too many to count at once
    // go straight to the background); false (after the message) when the
    // database refuses them.
    bool toplamlari_oku(const kayit_kaynagi& toplam);
    // The totals of an earlier run are no longer wanted.
    void toplamlari_durdur();

private:
    void cikti_panelini_guncelle();
    void toplamlari_bosalt();
    void toplamlari_goster();
    void toplam_hatasi(const QString& aciklama);

    arka_okuma* toplam_okuyucu_ = nullptr;
    QList<QLabel*> toplam_etiketleri_;
    QString toplam_hata_basligi_;
    std::function<void(const QVariantList&)> toplamlari_yaz_;
    bool toplamlar_hazir_ = false;
};
