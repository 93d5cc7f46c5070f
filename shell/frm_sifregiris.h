#pragma once
// The start-up password prompt: unlocks the main window after the right
// password; it cannot be closed otherwise.
#include "common/ui/pencere.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm_sifregiris : public alt_pencere {
    Q_OBJECT
public:
    static frm_sifregiris* ornek();
    static bool yuklu();

    QLabel* lbl_sifre = nullptr;
    QLineEdit* txt_sifre = nullptr;
    QPushButton* ZemkoXPButton3 = nullptr; // Giriş
    QWidget* Picture2 = nullptr;           // the bottom strip
    QLabel* lbl_bar_info = nullptr;

    void yukle() override;
    // Compares the typed password with the stored one: unlocks the program
    // and closes the prompt when they match, otherwise says so and stays.
    void sifre_kontrol();

private:
    frm_sifregiris();
};
