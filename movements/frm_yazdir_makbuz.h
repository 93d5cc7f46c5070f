#pragma once
// The receipt print layout (frm_yazdir_odeme / frm_yazdir_tahsilat): three
// identical receipt blocks stacked on one page, of which the first one, two
// or three are printed on the default printer. It is never shown: it is
// sized, filled, printed and let go.
#include "movements/makbuz_blogu.h"

#include <QString>
#include <array>
#include <optional>

class QPainter;

// Tests send the page to a PDF file instead of the printer; an empty path
// goes back to the printer.
void makbuz_pdf_hedefi_ayarla(const QString& yol);
// Tests decide whether the machine has a default printer; std::nullopt asks
// the system again.
void makbuz_yazici_var_say(std::optional<bool> var);

class frm_yazdir_makbuz {
public:
    explicit frm_yazdir_makbuz(islem_turu tur);

    // Where the blocks stand on the page, in twips.
    static constexpr int blok_sol = 480;
    static constexpr std::array<int, 3> blok_ust{120, 4080, 8040};
    // The layout's height for one, two or three copies, in twips.
    static int yukseklik_twip(int nusha);

    islem_turu tur() const { return tur_; }
    // One, two or three copies (clamped).
    void nusha_ayarla(int nusha);
    int nusha() const { return nusha_; }
    int yukseklik() const { return yukseklik_twip(nusha_); }

    // Fills all three blocks by the filling rule. False, with nothing
    // changed, when the amount text does not read as money. Throws
    // veritabani_hatasi when the company row cannot be read.
    bool veri_yaz(const makbuz_degerleri& d);

    // Draws the first N blocks; `birim` = device units per twip.
    void sayfa_ciz(QPainter& p, qreal birim) const;

    // Prints the page on the default printer (or into the PDF file set for
    // tests). Tells the user when there is no printer or the print fails;
    // true only when the page went out.
    bool yazdir();

    std::array<makbuz_icerigi, 3> bloklar; // Picture1, Picture2, Picture3

private:
    islem_turu tur_;
    int nusha_ = 1;
};
