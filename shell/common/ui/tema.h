#pragma once
#include <QPalette>

class QApplication;
class QIcon;
// The program's look (style, fonts, colours, themed buttons, the program's
// icon) and the behaviour every window shares (davranis.h); Turkish for Qt's
// own buttons and dialogs.
void tema_uygula(QApplication& uygulama);
void turkce_yukle(QApplication& uygulama);

// The program's palette: every colour role of every group set, so that the
// windows look the same under a light or a dark desktop theme. Disabled text
// and boxes are grey.
QPalette tema_paleti();

// The program's icon (every window carries it).
QIcon program_simgesi();
