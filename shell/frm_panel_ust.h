#pragma once
// The top panel: the company name, the clock and the six shortcut buttons.
#include "shell/common/ui/pencere.h"

class QLabel;

class frm_panel_ust : public alt_pencere {
    Q_OBJECT
public:
    static frm_panel_ust* ornek();
    static bool yuklu();

    QLabel* lbl_firmainfo = nullptr;

    void yukle() override;

private:
    frm_panel_ust();
};
