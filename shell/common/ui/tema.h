#pragma once
class QApplication;
// The program's look (style, fonts, themed buttons) and Turkish for Qt's own
// buttons and dialogs.
void tema_uygula(QApplication& uygulama);
void turkce_yukle(QApplication& uygulama);
