#pragma once
// What every group of the benchmark's lines works with: the options, the
// temporary program folder with its book, the raw connection, the facts of
// the book, the result table, and the small steps the groups share (a
// header click, a key, a grid's first page as the raw side reads it).
#include "ham_sqlite.h"
#include "olcum.h"
#include "uretim.h"

#include "common/kayit_kaynagi.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QMdiArea;
class QTableView;
class QWidget;

// The rows a grid's model reads with its first page.
constexpr int ilk_ekran_satiri = sorgu_modeli::sayfa_boyu;

struct secenekler {
    uretim_ayarlari uretim;
    int tekrar = 7;
    QString vt;       // a generated book to reuse, or where to keep the new one
    QString markdown;
    QStringList yalniz; // groups to run; empty: every group
    // Set in the child process that measures the program's memory alone:
    // the program folder and the book it opens.
    QString bellek_klasoru;
};

// A report's "Raporla", whose row count and totals may follow the first
// screen between turns of the event loop.
struct rapor_tiklamasi {
    QString ad;                          // "movement report, all movements"
    std::function<void()> yeni_pencere;  // a new window with its criteria set
    std::function<void()> tikla;         // "Raporla" until the first screen is painted
    std::function<bool()> tamam;         // the count and the totals are in
    std::function<void()> ham_ilk_sayfa, ham_sayim, ham_toplamlar; // the raw side's three parts
    double sinir_ms = 100;
};

struct tezgah {
    const secenekler& sec;
    QString klasor;  // the temporary program folder
    QString vt_yolu; // its book
    QMdiArea* mdi = nullptr;
    ham_vt ham;
    QStringList mesajlar;       // every message box shown, answered with its default
    QString disa_aktarma_yolu;  // where the save dialog puts an export
    std::vector<olcum_satiri> sonuc;
    QString ek_markdown; // the sections after the table
    QString yuk_baslangic; // the load average when the timing began

    // The book.
    std::int64_t musteri_adedi = 0, hareket_adedi = 0;
    std::int64_t buyuk = 0, buyuk_adet = 0; // the customer with the most movements
    std::int64_t kucuk = 0, kucuk_adet = 0; // a customer with 10 to 30 movements

    explicit tezgah(const secenekler& s) : sec(s) {}

    bool calisir(const QString& grup) const { return sec.yalniz.isEmpty() || sec.yalniz.contains(grup); }

    // One line: the program's side and the raw side, each run once untimed
    // and then `sec.tekrar` times; the medians count. `hazirla` runs untimed
    // before every run. `soguk_program` / `soguk_ham`, when given, open the
    // database afresh before the first run, which is then reported as the
    // cold first use.
    olcum_satiri* olc(const QString& ad, const std::function<void()>& program, const std::function<void()>& ham_is,
                      const std::function<void()>& hazirla = {}, double oran_hedefi = 1.5, double sinir_ms = 100,
                      const std::function<void()>& soguk_program = {}, const std::function<void()>& soguk_ham = {});
    // Three lines of a report's "Raporla": the first in a new window until
    // its first screen, and until its count and totals are in (the longest
    // stall meanwhile in the note); a repeated one until its totals are in
    // (the count is kept).
    void rapor_olc(const rapor_tiklamasi& r);
    // A line of the program's side alone (a stall, a whole background time).
    olcum_satiri* satir(const QString& ad, double program_ms, double sinir_ms, const QString& not_ = {});

    // The program's database opened afresh (no window holds it then).
    void vt_yeniden_ac();
    void ham_yeniden_ac() { ham.ac(vt_yolu); }
    // The raw side of opening the database: open, the table checks, the pragmas.
    void ham_program_gibi_ac();
    // Closes every window of the bench's MDI area.
    void kapat_hepsini();
};

// Closes every window of an MDI area.
void kapat_hepsini(QMdiArea* mdi);

// A source's first page in its full order, the limit a bound value as the
// program binds it (a literal limit turns SQLite's planner to sorting).
QString ilk_sayfa_sql(const kayit_kaynagi& k, bool ters = false);
QVariantList ilk_sayfa_degerleri(const kayit_kaynagi& k);
// A source's count as the program's model makes it.
QString sayim_sql(const kayit_kaynagi& k);
// A source's first page and, when it is full, its row count, as the raw side
// reads them: the same statement text the program runs for the source.
void ham_ilk_ekran(ham_vt& h, const kayit_kaynagi& k);

// A window's single instance, made (and loaded) when it is not there, shown.
template <class P>
P* pencere_ac()
{
    P* p = P::ornek();
    goster(p);
    return p;
}

// A click on a button, until the grid has painted its rows.
void dugme_tikla(QAbstractButton* dugme, QTableView* izgara);
// A click on a grid's column header, until the grid has painted its rows.
void baslik_tikla(QTableView* izgara, int sutun);
// A key pressed on a widget.
void tus(QWidget* w, int tus_kodu, Qt::KeyboardModifiers k = Qt::NoModifier);
// Turns of the event loop until `bitti` holds.
void bekle(const std::function<bool()>& bitti);

// A customer's card, listing and balance, as the panel shows them.
void ham_musteri_sec(ham_vt& h, std::int64_t no);
// SQLite's plan of a statement, one line.
QString plan(ham_vt& h, const QString& sql);

// The groups of lines, in the order they run.
void veritabani_acilisi_olc(tezgah& t);
void musteri_paneli_olc(tezgah& t);
void ekstre_olc(tezgah& t);
void hesap_durumu_olc(tezgah& t);
void hareket_raporu_olc(tezgah& t);
void kaydirma_olc(tezgah& t);
void hareket_filtresi_olc(tezgah& t);
void turkce_siralama_olc(tezgah& t);
void dizinler_olc(tezgah& t);

// The child process that measures the program's memory alone: opens the
// book, the customer panel and the movement report, runs the report and
// scrolls it end to end; prints its figures as one line for the parent.
int bellek_cocugu(const secenekler& s);
