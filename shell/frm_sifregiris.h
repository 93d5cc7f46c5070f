#pragma once
// The start-up password prompt: lets its opener unlock the program after the
// right password; it cannot be closed otherwise.
#include "common/ui/pencere.h"

class QLabel;
class QLayout;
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
    // Compares the typed password with the stored one: when they match, says
    // so (sifre_dogrulandi) and closes; otherwise says why and stays.
    void sifre_kontrol();

Q_SIGNALS:
    // The right password was typed: the opener unlocks the program.
    void sifre_dogrulandi();

private:
    frm_sifregiris();
    QLayout* sifre_satiri_kur();
    QWidget* alt_serit_kur();
};
