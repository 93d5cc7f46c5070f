#include "customers/panel_araclari.h"

#include "common/ui/pencere.h"

#include <QPushButton>

void mavi_yazi(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, renk::mavi);
    p.setColor(QPalette::ButtonText, renk::mavi);
    w->setPalette(p);
}

QPushButton* panel_dugmesi(const QString& ad, const QString& yazi, QWidget* ust, int genislik)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(ad);
    b->setMinimumHeight(28);
    b->ensurePolished();
    if (genislik > 0)
        b->setMinimumWidth(std::max(genislik, b->minimumSizeHint().width()));
    return b;
}
