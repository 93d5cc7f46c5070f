#pragma once
// The receipt preview (frm_odeme_onizleme / frm_tahsilat_onizleme): one
// receipt block on screen and the buttons that print it in one, two or three
// copies on one page.
#include "movements/core/islem_turu.h"
#include "shell/common/ui/pencere.h"

class QPushButton;
class makbuz_blogu;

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

    // Fills the receipt: the values as the entry window shows them (the
    // balance and the amount as plain decimal texts, e.g. "1250" or "-75,5").
    void veri_yaz(const QString& d_tarih, const QString& d_saat, const QString& d_firmaadi,
                  const QString& d_adisoyadi, const QString& d_telefon, const QString& d_bakiye,
                  const QString& d_tutar, const QString& d_aciklama);

    // Prints N copies on one page; on success the preview closes. Returns
    // whether the page was printed.
    bool yazdir(int nusha);

    makbuz_blogu* blok = nullptr;
    QPushButton* cmd_1nusha = nullptr;  // "1 Nüsha Yazdır"
    QPushButton* cmd_2nusha = nullptr;  // "2 Nüsha Yazdır"
    QPushButton* cmd_3nusha = nullptr;  // "3 Nüsha Yazdır"
    QPushButton* cmd_kapat = nullptr;   // "Kapat"

    void yukle() override;

private:
    explicit frm_makbuz_onizleme(islem_turu tur);
    islem_turu tur_;
};
