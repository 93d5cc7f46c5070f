#pragma once
// Behaviour that every window of the program shares, installed once for the
// whole application (tema_uygula does it):
// - Enter, or the keypad's Enter, on a focused push button presses it;
// - Alt with a letter that is no access key types nothing into a box or a
//   grid;
// - Tab passes over a read-only box (a click still reaches it);
// - a label shows its text as plain text, so a customer or company name such
//   as "<H1>BIG</H1>" is shown with its tags (Qt's own dialogs keep theirs);
// - a text box drops, as they are typed or pasted, the characters no text
//   may hold (gecersiz_karakterleri_at): half of a cut-off emoji would
//   otherwise swallow the next character;
// - a message box or another dialog that closes gives the activation back at
//   once to the window it was opened over, so that the box the caller puts
//   the focus into gets its focus behaviour (with a window manager or none);
// - file dialogs are Qt's own, never the desktop's, and show sizes and dates
//   in Turkish and in the regional formats.
class QApplication;

void davranis_kur(QApplication& uygulama);
