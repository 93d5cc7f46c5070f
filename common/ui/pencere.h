#pragma once
// The window mechanism: every window of the program is a child window without
// a title bar in the main window's MDI area, with one process-wide instance
// made (and loaded) on first use and destroyed when it is unloaded.
#include "common/ui/tema.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class alt_pencere;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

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

// The title strip of a window (Picture4 in the form): a title and an
// optional close button; pressing it drags the window.
class baslik_seridi : public QWidget {
    Q_OBJECT
public:
    enum class surukleme { sol_dugme, her_dugme, fare_hareketi, yok };
    explicit baslik_seridi(const QString& baslik, bool kapatma_dugmesi, QWidget* ust = nullptr);
    QLabel* baslik() const { return baslik_; }
    QToolButton* kapat_dugmesi() const { return kapat_; }
    void surukleme_ayarla(surukleme s) { surukleme_ = s; }

Q_SIGNALS:
    void kapat_istendi();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QLabel* baslik_;
    QToolButton* kapat_ = nullptr;
    surukleme surukleme_ = surukleme::sol_dugme;
};

// Base of every child window: a title strip (Picture4 with Label22 and the
// close button ZemkoXPButton3) above the window's body.
class alt_pencere : public QWidget {
    Q_OBJECT
public:
    alt_pencere(const QString& kayit_adi, const QString& baslik, bool kapatma_dugmesi = true);
    ~alt_pencere() override;

    const QString& kayit_adi() const { return kayit_adi_; }
    QWidget* govde() const { return govde_; }
    baslik_seridi* Picture4 = nullptr;
    QLabel* Label22 = nullptr;
    QToolButton* ZemkoXPButton3 = nullptr;

    // The load step; runs once, right after the window is placed.
    virtual void yukle() {}
    // Unloads the window: the unload step runs, the instance goes away, and
    // the next use makes and loads a new one.
    void kapat();
    // The MDI frame around the window (null when shown top-level).
    QMdiSubWindow* cerceve() const;
    bool kapaniyor() const { return kapaniyor_; }
    // The child window this one is disabled for (cocuk_goster) while that
    // child is open and this window is still disabled; null otherwise.
    alt_pencere* bekledigi_pencere() const;
    // The button that Esc presses: the close button of the title strip;
    // none (Esc does nothing) where the window has no close button. A
    // disabled close button is not pressed either.
    virtual QAbstractButton* esc_dugmesi() const;

Q_SIGNALS:
    void kapandi();

protected:
    // The unload step (enable the opener again and the like).
    virtual void kapanirken() {}
    void closeEvent(QCloseEvent* e) override;
    // Esc presses esc_dugmesi() when no control of the window took the key.
    void keyPressEvent(QKeyEvent* e) override;
    // Client size in twips, the unit every window size is given in.
    void boyut_twip(int genislik, int yukseklik);

private:
    QString kayit_adi_;
    QWidget* govde_;
    bool kapaniyor_ = false;
    QPointer<alt_pencere> bekledigi_;
    // The window that opened this one (cocuk_goster, goster with an
    // opener): closing this one brings it back with its focus.
    QPointer<alt_pencere> acan_;
    friend void cocuk_goster(alt_pencere* acan, alt_pencere* cocuk);
    friend void goster(alt_pencere* p, alt_pencere* acan);
};

// The window in a frame of the MDI area (null for another widget).
alt_pencere* cercevedeki_pencere(const QMdiSubWindow* c);

// Registry of single instances, keyed by the window's name.
alt_pencere* yuklu_pencere(const QString& kayit_adi);
void pencere_kaydet(alt_pencere* p);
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

// Sets a window of fixed size to `yukseklik`, or taller where its controls
// need more at its width (the wrapped lines of a long name, a large font).
void yukseklik_uydur(QWidget* pencere, int yukseklik);
// Lets a window of fixed size (its size now) grow smaller, down to what its
// layout needs, where the window area is smaller than it: a window whose
// grid can show fewer rows and columns, instead of scrolling as a whole.
void esnek_boyut(QWidget* pencere);
// Access keys. The main window's menu bar takes these letters (Alt+M,
// Alt+A, Alt+P), which no window's control may then take.
inline const QString ana_menu_harfleri = QStringLiteral("MAP");
// Gives every push button and check box of `pencere` that has none an access
// key (&) free in the window: the first free letter or digit that begins a
// word of its caption, else any free one of its letters; a caption without
// a free one gets none. Captions stay as they read, with one letter
// underlined. pencere_yerlestir calls it after the load step.
void erisim_tuslari_ata(QWidget* pencere);
// A caption as it reads on screen (without its access key mark).
QString gorunen_metin(QString metin);
// Centres a child window in pencere_alani (or on the screen).
void pencere_ortala(QWidget* pencere);
// left = client/2 - window/2, in single-precision arithmetic.
float ortala_konum(float istemci, float pencere);
// Starts moving the window with the mouse until the button is released; does
// nothing when no mouse button is held.
void pencere_surukle(QWidget* pencere);
