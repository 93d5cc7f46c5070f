#pragma once
// The movement entry window: one class, one single instance per kind
// (frm_alis, frm_satis, frm_odeme, frm_tahsilat).
#include "movements/core/islem_turu.h"
#include "common/ui/pencere.h"

#include <QStringList>

struct acilan_hareket;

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

    // Stores the window's movement (a new one, or the opened one rewritten in
    // place). A refused amount or a refusing database is reported, the focus
    // goes back where it helps, and false comes back: nothing was stored.
    bool islem_kaydet();
    // A new movement: the current date and time, the focus in the first amount.
    void yeni_islem();
    // Fills the window with a stored movement (the controls the panel fills
    // when it opens one) and shows the delete button.
    void hareket_doldur(const acilan_hareket& h);
    // After a payment or collection has been saved: "TAMAM" and "Makbuz".
    bool tamam_durumunda() const { return tamam_; }
    // The eight receipt values in the order the preview takes them: date,
    // time, company, contact, telephone, balance, amount, note.
    QStringList makbuz_verileri() const;

    void yukle() override;

protected:
    void kapanirken() override;
    // Tab (and Enter) go round inside the window: the picker, last in the
    // order, is followed by the first input.
    bool focusNextPrevChild(bool next) override;

private:
    explicit frm_islem(islem_turu tur);
    void kaydet_tiklandi();
    void sil_tiklandi();
    void makbuz_tiklandi();
    void tamam_durumuna_gec();
    islem_turu tur_;
    bool tamam_ = false;
};
