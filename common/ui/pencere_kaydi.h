#pragma once
// The registry of single instances: each window class has one process-wide
// instance, made and loaded on first use and gone when it is unloaded, and
// the openers that bring it to the front.
#include <QString>

class QMdiArea;
class alt_pencere;

// The instance registered under `kayit_adi`, or null (none, or unloading).
alt_pencere* yuklu_pencere(const QString& kayit_adi);
void pencere_kaydet(alt_pencere* p);
// Takes `p` out of the registry (an entry of another instance stays).
void kayittan_sil(alt_pencere* p);
// Places a new instance into the MDI area (hidden) and runs its load step.
// A window of fixed size first grows to what its controls need under the
// font in use.
void pencere_yerlestir(alt_pencere* p);

template <class T, class Yap>
T* tekil(const QString& kayit_adi, Yap yap)
{
    if (alt_pencere* p = yuklu_pencere(kayit_adi))
        return static_cast<T*>(p);
    T* p = yap();
    pencere_kaydet(p);
    pencere_yerlestir(p);
    return p;
}

// The openers: "hide then show" (menus, top panel) and "show". A window that
// waits for a child of its own (cocuk_goster) is not hidden: it stays where
// it is and the child comes to the front instead, so that the child, with
// the user's typed work, can never be buried under its disabled opener.
// Whatever was in front, the window opened is in front afterwards and has
// the focus. `acan`: the window that opens `p` as its dialog (a preview,
// a chooser); when `p` closes, `acan` gets the focus back.
void gizle_goster(alt_pencere* p);
void goster(alt_pencere* p, alt_pencere* acan = nullptr);

// Disables `acan` and shows `cocuk` (an entry window or a dialog of the
// customer panel, the statement's customer finder) for as long as `cocuk` is
// open; the child's unload step enables `acan` again. Until then, opening or
// clicking `acan` brings `cocuk` to the front; its title strip still drags it.
void cocuk_goster(alt_pencere* acan, alt_pencere* cocuk);
// The window that an opener of `p` brings to the front: `p`, or the child
// it waits for (and that child's own child, and so on).
alt_pencere* ondeki_pencere(alt_pencere* p);

// After the window in front of `alan` closed: `acan` (the window that opened
// it) if that is still shown, else the front one of the windows still shown
// (never the top strip), comes to the front with its focus; with none left,
// the top strip takes the focus.
void onceki_pencereye_don(QMdiArea* alan, alt_pencere* acan);
