#pragma once
// The password settings: whether the program asks for a password at start-up,
// and the password itself (stored through the character-shift encoding).
#include "common/ui/pencere.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

class frm_programsifrele : public alt_pencere {
    Q_OBJECT
public:
    static frm_programsifrele* ornek();
    static bool yuklu();

    QCheckBox* Check1 = nullptr;
    QLabel* lbl_sifre = nullptr;
    QLineEdit* txt_sifre = nullptr;
    QLabel* lbl_sifretekrar = nullptr;
    QLineEdit* txt_sifretekrar = nullptr;
    QLabel* lbl_info = nullptr;
    QPushButton* ZemkoXPButton1 = nullptr; // Uygula
    QPushButton* ZemkoXPButton2 = nullptr; // Vazgeç
    QWidget* panel_info = nullptr;         // the confirmation panel
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;              // closes the window 2000 ms after saving

    void yukle() override;
    // Fills the window from sifreleme.
    void bilgi_oku();
    // Stores the settings; false (after the message) when the write fails.
    bool bilgi_yaz();
    // The "Uygula" button: checks the entries, stores, confirms and closes.
    void uygula();

private:
    frm_programsifrele();
    // The constructor's steps.
    void sifre_alanlarini_kur(QVBoxLayout* dis);
    void dugmeleri_kur(QVBoxLayout* dis);
    void olaylari_bagla();
    void onay_panelini_kur();
    void alanlari_ayarla();
};
