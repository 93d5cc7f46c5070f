#pragma once
// Where child windows lie: the MDI area that holds them, the room they have
// in it, centring, dragging by the title strip, and sizes that follow the
// font and the screen.
#include <QRect>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class alt_pencere;

// Window and control sizes are given in twips: 15 twips per pixel at 96 dpi.
constexpr int twip(int t) { return t / 15; }

// The MDI area that holds every child window (set by the main window; tests
// set their own). Without one, windows are shown as top-level windows.
QMdiArea* mdi_alani();
void mdi_alani_ayarla(QMdiArea* alan);

// Where child windows lie: the MDI area's client area below the top strip
// (ust_serit_yap) while that is shown. A window is centred in it, kept
// inside it when dragged or when the area shrinks, and one larger than it
// is shown as large as the area with scroll bars of its own.
QRect pencere_alani(QMdiArea* alan);
// Makes `p` the strip across the top of its area (the top panel): it places
// itself, and no other window ever covers it.
void ust_serit_yap(alt_pencere* p);

// Sets a window of fixed size to `yukseklik`, or taller where its controls
// need more at its width (the wrapped lines of a long name, a large font).
void yukseklik_uydur(QWidget* pencere, int yukseklik);
// Lets a window of fixed size (its size now) grow smaller, down to what its
// layout needs, where the window area is smaller than it: a window whose
// grid can show fewer rows and columns, instead of scrolling as a whole.
void esnek_boyut(QWidget* pencere);
// Centres a child window in pencere_alani (or on the screen).
void pencere_ortala(QWidget* pencere);
// left = client/2 - window/2, in single-precision arithmetic.
float ortala_konum(float istemci, float pencere);
// Starts moving the window with the mouse until the button is released; does
// nothing when no mouse button is held.
void pencere_surukle(QWidget* pencere);

// For the window registry (pencere_kaydi):
// A window of fixed size grows to what its controls need under the font in
// use (a large desktop font), so that none of them is cut; one that may
// shrink (esnek_boyut) grows its largest size the same way.
void icerige_gore_buyut(QWidget* p);
// A hidden frame in `alan` that holds `p` (scrolled where the area is
// smaller than the window) and follows its size.
QMdiSubWindow* cerceve_yap(alt_pencere* p, QMdiArea* alan);
// Shows a frame fitted to the window area, centred if its window asked to be
// centred before it was first shown, and raised.
void cerceveyi_goster(QMdiSubWindow* c);
// Whether `c` is the top strip's frame.
bool ust_serit_mi(const QWidget* c);
