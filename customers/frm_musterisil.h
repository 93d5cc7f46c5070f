#pragma once
// The delete confirmation: deletes the customer with its movements ("Sil") or
// resets its account by deleting the movements only ("Sıfırla"), after the
// user has typed back the security code and a short pause.
#include "customers/core/musteri_silme.h"
#include "shell/common/ui/pencere.h"

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class saat_zamanlayicisi;

class frm_musterisil : public alt_pencere {
    Q_OBJECT
public:
    static frm_musterisil* ornek()
    {
        return tekil<frm_musterisil>(QStringLiteral("frm_musterisil"), [] { return new frm_musterisil; });
    }
    static bool yuklu() { return yuklu_pencere(QStringLiteral("frm_musterisil")) != nullptr; }

    static const QString sil_basligi, sil_bilgisi, sifirla_basligi, sifirla_bilgisi;

    // Hidden values set by the opener: the customer number and the mode
    // ("Sil" or "Sıfırla").
    QLabel* lbl_musterino = nullptr;
    QLabel* lbl_mode = nullptr;
    QLabel* lbl_caption = nullptr; // the title on the strip
    QLabel* lbl_info = nullptr;
    QLabel *lbl_musterikodu = nullptr, *lbl_firmaadi = nullptr, *lbl_adisoyadi = nullptr;
    QLabel* lbl_guvenlikkodu = nullptr;
    QLineEdit* txt_guvenlikkodu = nullptr;
    QPushButton* ZemkoXPButton1 = nullptr; // "Onayla"
    QPushButton* ZemkoXPButton2 = nullptr; // "Vazgeç"
    QFrame* panel_sil = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    saat_zamanlayicisi* Timer1 = nullptr; // the wait before deleting, on the program's clock

    // Switches the window to resetting the account (mode, texts).
    void sifirla_modu();
    void onayla();
    // Deletes for the window's mode and customer and brings the panel up to
    // date. A database failure is reported and changes nothing.
    void musteri_hesap_sil();

    void yukle() override;

protected:
    void kapanirken() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_musterisil();
    void zamanlayici_doldu();
};
