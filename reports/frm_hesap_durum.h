#pragma once
// The three balance report windows, one design in three variants: the
// customer balance overview (frm_musteridurumlari), the creditor list
// (frm_alacaklilar) and the debtor list (frm_borclular). The user picks a
// payment day or "TÜMÜ...", presses "Raporla", and gets the balances of the
// customers in a grid with their totals, to be saved as an HTML page or
// printed.
#include "reports/core/hesap_durum.h"
#include "reports/rapor_penceresi.h"

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;
class QTimer;

class frm_hesap_durum : public rapor_penceresi {
    Q_OBJECT
public:
    // The single instance of a variant (made and loaded on first use).
    static frm_hesap_durum* ornek(hesap_durum_turu tur);
    static bool yuklu(hesap_durum_turu tur);
    // The registry name of a variant: "frm_musteridurumlari", ...
    static QString pencere_adi(hesap_durum_turu tur);

    hesap_durum_turu tur() const { return tur_; }

    QLabel* Label2 = nullptr;             // "Ödeme Günü:"
    QComboBox* cm_odemegunu = nullptr;    // "TÜMÜ..." and the weekdays
    QPushButton* button_raporla = nullptr;
    // Data1: the rows of hesapdurumlari through the variant's source.
    // The totals; a variant has only the labels it shows (the other is null).
    QLabel* lbl_alt_toplamborc = nullptr;
    QLabel* lbl_alt_toplamalacak = nullptr;
    QPushButton* button_word = nullptr;   // "Ms Word"
    QPushButton* button_excel = nullptr;  // "Ms Excel"
    QPushButton* button_yazdir = nullptr; // "Yazdır"
    QFrame* picture_wait = nullptr;       // "Lütfen Bekleyiniz.." with ProgressBar1
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;             // 100 ms, one shot: the run

    void yukle() override;

    // "Raporla": the wait panel comes up and the run starts 100 ms later.
    void raporla();
    // The run: rebuilds hesapdurumlari for the chosen payment day, shows the
    // rows, the output buttons when there are rows, and the totals. When the
    // rows or the totals cannot be read, the output buttons are hidden.
    void hesap_durum();
    // The totals of the table into the variant's total labels; false (after
    // a message, the labels empty) when the database refuses a sum.
    bool hesap_durum_toplam();
    // The output buttons come with the first run that lists rows and stay.
    void show_buttons();

    // The variant's page pieces (the rows are added by the page writer).
    rapor_sayfasi sayfa() const override;

protected:
    QString disa_aktarma_adi() const override;
    // The overview's four formulas keep their indexes in the lists too.
    QList<rapor_formulu> formuller() const override;

private:
    explicit frm_hesap_durum(hesap_durum_turu tur);
    // The constructor's steps.
    void duzeni_kur();
    QLayout* ust_satiri_kur();      // the payment-day criterion and the output buttons
    QWidget* izgarayi_kur();
    QLayout* toplamlari_kur();
    void bekleme_panelini_kur();
    void olaylari_bagla();
    // The totals table of the page, from the total labels.
    sayfa_parcalari toplam_tablosu() const;

    hesap_durum_turu tur_;
};

// The three windows under their own names.
inline frm_hesap_durum* frm_musteridurumlari() { return frm_hesap_durum::ornek(hesap_durum_turu::genel); }
inline frm_hesap_durum* frm_alacaklilar() { return frm_hesap_durum::ornek(hesap_durum_turu::alacaklilar); }
inline frm_hesap_durum* frm_borclular() { return frm_hesap_durum::ornek(hesap_durum_turu::borclular); }
