#pragma once
// The receipt preview (frm_odeme_onizleme / frm_tahsilat_onizleme): one
// receipt block on screen and the buttons that print it in one, two or three
// copies on one page.
#include "movements/core/islem_turu.h"
#include "movements/makbuz_blogu.h"
#include "common/ui/pencere.h"

#include <optional>

class QLabel;
class QPushButton;

class frm_makbuz_onizleme : public alt_pencere {
    Q_OBJECT
public:
    // One instance per kind: ÖDEME -> frm_odeme_onizleme, TAHSİLAT ->
    // frm_tahsilat_onizleme (the other kinds have no receipt; they are
    // treated as ÖDEME).
    static frm_makbuz_onizleme* ornek(islem_turu tur);
    static bool yuklu(islem_turu tur);
    static frm_makbuz_onizleme* frm_odeme_onizleme() { return ornek(islem_turu::odeme); }
    static frm_makbuz_onizleme* frm_tahsilat_onizleme() { return ornek(islem_turu::tahsilat); }

    islem_turu tur() const { return tur_; }

    // Fills the receipt with the values as the entry window shows them (the
    // amount in the money pattern, e.g. 1.250,00; the balance e.g.
    // 1.250,00 (B)) and keeps them for the copy buttons. An amount text that
    // does not read as money is reported and leaves the copy buttons
    // disabled.
    void veri_yaz(const makbuz_degerleri& d);

    // Prints N copies on one page; when the page went out, the preview
    // closes. Returns whether it was printed.
    bool yazdir(int nusha);

    QLabel* Image1 = nullptr;
    makbuz_blogu* Picture1 = nullptr;      // the receipt block
    QPushButton* button_yazdir = nullptr;  // "1 Nüsha Yazdır"
    QPushButton* ZemkoXPButton1 = nullptr; // "2 Nüsha Yazdır"
    QPushButton* ZemkoXPButton2 = nullptr; // "3 Nüsha Yazdır"

    void yukle() override;

private:
    explicit frm_makbuz_onizleme(islem_turu tur);
    islem_turu tur_;
    std::optional<makbuz_degerleri> degerler_; // the values last given, once they read
};
