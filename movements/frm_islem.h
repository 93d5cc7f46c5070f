#pragma once
// The movement entry window: one class, one single instance per kind
// (frm_alis, frm_satis, frm_odeme, frm_tahsilat).
#include "movements/core/islem_turu.h"
#include "common/secili_musteri.h"
#include "common/ui/pencere.h"

#include <QList>
#include <QMetaObject>

#include <functional>

struct acilan_hareket;
struct makbuz_degerleri;

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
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
    // The customer the movement belongs to, as the opener hands it over:
    // the header lines, the hidden customer number, and the telephone and
    // balance that a receipt prints.
    void musteri_ayarla(const secili_musteri& m);
    // Where the receipt takes the customer's balance from: the opener's
    // balance as it shows it at the moment of "Makbuz" (after a save, the
    // new one; after a change of the regional formats, in the new format).
    // Without it, the balance handed over with the customer.
    void bakiye_kaynagi_ayarla(std::function<QString()> kaynak);
    // A new movement: the current date and time, the focus in the first amount.
    void yeni_islem();
    // Fills the window with a stored movement (its own customer number
    // replaces the opener's) and shows the delete button.
    void hareket_doldur(const acilan_hareket& h);
    // After a payment or collection has been saved: "TAMAM" and "Makbuz".
    bool tamam_durumunda() const { return tamam_; }
    // The receipt values: the date and time, the customer, its telephone and
    // balance, the amount and the note.
    makbuz_degerleri makbuz_verileri() const;

    void yukle() override;

Q_SIGNALS:
    // The opener's slots report their own failures and let no exception out:
    // none comes back through a signal. The window closes (or, after a
    // payment or collection, offers its receipt) once they have run.
    //
    // The movement was stored for this customer: the opener shows the new
    // balance and lists the movements again.
    void kaydedildi(qint64 musterino);
    // The opened movement was deleted: the opener reloads its customer.
    void silindi();

protected:
    // Tab (and Enter) go round inside the window: the picker, last in the
    // order, is followed by the first input.
    bool focusNextPrevChild(bool next) override;

private:
    explicit frm_islem(islem_turu tur);
    // The steps that build the window.
    void musteri_satirlarini_kur(QVBoxLayout* dikey);
    void girdileri_kur(QVBoxLayout* dikey);
    void dugmeleri_kur(QVBoxLayout* dikey);
    void sekme_sirasini_kur();
    void olaylari_bagla();
    // The two delivery boxes (ALIŞ, SATIŞ) in their order on screen.
    QList<QLineEdit*> teslim_kutulari() const;

    void kaydet_tiklandi();
    void sil_tiklandi();
    void makbuz_tiklandi();
    void tamam_durumuna_gec();
    // Taller than its size where the customer's name or company takes more
    // than one line.
    void yukseklik_ayarla();
    islem_turu tur_;
    bool tamam_ = false;
    secili_musteri musteri_;
    std::function<QString()> bakiye_kaynagi_;
    // The open preview, filled again when the regional formats change.
    QMetaObject::Connection onizleme_baglantisi_;
};
