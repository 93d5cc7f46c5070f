#pragma once
// Small pieces that the parts of the customer panel build their controls
// with.
#include <QString>

class QPushButton;
class QWidget;

// Blue text (the card's and the search's boxes and lists).
void mavi_yazi(QWidget* w);
// A push button named `ad`, 28 pixels high and at least `genislik` wide, and
// never narrower than its caption under the font in use.
QPushButton* panel_dugmesi(const QString& ad, const QString& yazi, QWidget* ust, int genislik = 0);
