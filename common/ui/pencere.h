#pragma once
// The window mechanism: every window of the program is a child window without
// a title bar in the main window's MDI area, with one process-wide instance
// made (and loaded) on first use and destroyed when it is unloaded. This
// header is the child-window base; the registry and its openers, the
// placement and the access keys have headers of their own, included here.
#include "common/ui/erisim_tuslari.h"
#include "common/ui/pencere_kaydi.h"
#include "common/ui/pencere_yerlesimi.h"
#include "common/ui/tema.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QMdiSubWindow;
class QToolButton;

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
    // Unless a control of the window that takes Tab has the focus (not a
    // label or a locked box, which only a click gives it to), gives it to
    // the first one that does, or to the window itself where none does (its
    // keys, Esc among them, still reach it then). The openers call it.
    void odagi_al();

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
