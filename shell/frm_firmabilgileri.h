#pragma once
// The company details: the one row of firmabilgileri, read and written by
// position, whose name the top panel shows.
#include "common/firma_kaydi.h"
#include "common/ui/pencere.h"

#include <array>

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTimer;

class frm_firmabilgileri : public alt_pencere {
    Q_OBJECT
public:
    static frm_firmabilgileri* ornek();
    static bool yuklu();

    static constexpr int alan_sayisi = firma_kaydi::alan_sayisi;
    // The boxes by position (firmaadi .. vergino) and their labels.
    std::array<QLineEdit*, alan_sayisi> txt_bilgi{};
    std::array<QLabel*, alan_sayisi> lbl_bilgi{};
    QPushButton* ZemkoXPButton5 = nullptr; // Kaydet
    QWidget* Picture1 = nullptr;           // the confirmation panel
    QLabel* Label7 = nullptr;
    QTimer* Timer1 = nullptr;              // closes the window 2000 ms after saving

    void yukle() override;
    // Saves the boxes into the one row; false (after the message) when the
    // database refuses the write.
    bool kaydet();

    // Which positions keep their letter case.
    static bool buyuk_harfli(int konum) { return konum != 7 && konum != 8; }

private:
    frm_firmabilgileri();
    // The constructor's steps.
    QLayout* alanlari_kur();
    QLayout* kaydet_dugmesini_kur();
    void onay_panelini_kur();
};
