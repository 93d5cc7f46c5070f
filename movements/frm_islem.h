#pragma once
// The movement entry window: one class, one single instance per kind
// (frm_alis, frm_satis, frm_odeme, frm_tahsilat).
#include "movements/core/islem_turu.h"
#include "shell/common/ui/pencere.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class tutar_kutusu;

class frm_islem : public alt_pencere {
    Q_OBJECT
public:
    static frm_islem* ornek(islem_turu tur);
    static bool yuklu(islem_turu tur);
    static frm_islem* frm_alis() { return ornek(islem_turu::alis); }
    static frm_islem* frm_satis() { return ornek(islem_turu::satis); }
    static frm_islem* frm_odeme() { return ornek(islem_turu::odeme); }
    static frm_islem* frm_tahsilat() { return ornek(islem_turu::tahsilat); }

    islem_turu tur() const { return tur_; }

    QLabel *lbl_musterikodu = nullptr, *lbl_adisoyadi = nullptr, *lbl_firmaadi = nullptr;
    QLabel* lbl_musterino = nullptr; // hidden
    QLabel* lbl_hareketno = nullptr; // hidden, "0" for a new movement
    QDateTimeEdit* DTPicker1 = nullptr;
    QLineEdit* txt_belgeno = nullptr;
    QComboBox* cm_odemesekli = nullptr;
    tutar_kutusu* txt_toplamtutar = nullptr;
    tutar_kutusu* txt_odedigitutar = nullptr; // ALIŞ and SATIŞ only
    QLineEdit* txt_teslimalan = nullptr;      // ALIŞ and SATIŞ only
    QLineEdit* txt_teslimyeri = nullptr;      // ALIŞ and SATIŞ only
    QLineEdit* txt_aciklama = nullptr;
    QPushButton* button_sil = nullptr;      // "İptal Et"
    QPushButton* button_yazdir = nullptr;   // "Makbuz" (ÖDEME and TAHSİLAT)
    QPushButton* ZemkoXPButton1 = nullptr;  // "Kaydet" / "TAMAM"

    // A new movement: the current date and time, the focus in the first amount.
    void yeni_islem();

    void yukle() override;

protected:
    void kapanirken() override;

private:
    explicit frm_islem(islem_turu tur);
    islem_turu tur_;
};
