#include "shell/frm_panel_ust.h"

#include <QLabel>
#include <QVBoxLayout>

frm_panel_ust* frm_panel_ust::ornek()
{
    return tekil<frm_panel_ust>(QStringLiteral("frm_panel_ust"), [] { return new frm_panel_ust; });
}

bool frm_panel_ust::yuklu() { return yuklu_pencere(QStringLiteral("frm_panel_ust")) != nullptr; }

frm_panel_ust::frm_panel_ust() : alt_pencere(QStringLiteral("frm_panel_ust"), QString(), false)
{
    Picture4->hide();
    auto* y = new QVBoxLayout(govde());
    lbl_firmainfo = new QLabel(govde());
    lbl_firmainfo->setObjectName(QStringLiteral("lbl_firmainfo"));
    y->addWidget(lbl_firmainfo);
}

void frm_panel_ust::yukle()
{
    if (QWidget* c = cerceve())
        c->move(0, 0);
}
