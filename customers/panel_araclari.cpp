/*
 * Builds the customer panel's controls in a common style: theme-blue text, and named push buttons
 * 28 pixels high.
 */
#include "customers/panel_araclari.h"

#include "common/ui/tema.h"

#include <QPushButton>

void mavi_yazi(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, renk::deger_yazisi);
    p.setColor(QPalette::ButtonText, renk::deger_yazisi);
    w->setPalette(p);
}

QPushButton* panel_dugmesi(const QString& ad, const QString& yazi, QWidget* ust, int genislik)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(ad);
    b->setMinimumHeight(28);
    b->ensurePolished();
    // A genislik of 0 or less sets no minimum width.
    if (genislik > 0)
        b->setMinimumWidth(std::max(genislik, b->minimumSizeHint().width()));
    return b;
}
