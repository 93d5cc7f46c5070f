#pragma once
// Access keys: the letters that Alt presses a button with.
#include <QString>

class QWidget;

// The main window's menu bar takes these letters (Alt+M, Alt+A, Alt+P),
// which no window's control may then take.
inline const QString ana_menu_harfleri = QStringLiteral("MAP");
// Gives every push button and check box of `pencere` that has none an access
// key (&) free in the window: the first free letter or digit that begins a
// word of its caption, else any free one of its letters. Where the letters
// run short, one given earlier moves to another of its caption's letters
// so that the later caption gets one; a caption gets none only when no
// such move is left. Captions stay as they read, with one letter
// underlined. pencere_yerlestir calls it after the load step.
void erisim_tuslari_ata(QWidget* pencere);
// A caption as it reads on screen (without its access key mark).
QString gorunen_metin(QString metin);
