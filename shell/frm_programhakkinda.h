#pragma once
// The about window: the version text and the link to the live-support page.
#include "common/ui/pencere.h"

class QLabel;
class QPushButton;

class frm_programhakkinda : public alt_pencere {
    Q_OBJECT
public:
    static frm_programhakkinda* ornek();
    static bool yuklu();

    QWidget* Picture1 = nullptr; // the body; the pointer over it turns the link black
    QLabel* Label1 = nullptr;    // version text
    QLabel* Label11 = nullptr;   // live-support link

    void yukle() override;
    // Opens the live-support page; a failure is not reported.
    void canli_destek_ac();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_programhakkinda();
    void link_rengi(const QColor& renk);
};
