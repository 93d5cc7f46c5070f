/*
 * Implements the title strip and the child-window base. baslik_seridi paints a gradient, passes
 * its close button's click on as kapat_istendi, and starts a window drag on a press or a move
 * according to its drag mode. alt_pencere puts the strip above its body, wires the close request
 * to kapat, maps Esc to esc_dugmesi, and in kapat runs the unload steps once, leaves the registry,
 * deletes its MDI frame later and hands the focus back. cerceve and cercevedeki_pencere lead from
 * a window to its frame and back, the frame holding the window either directly or through a scroll
 * area.
 */
#include "common/ui/pencere.h"

#include "common/ui/tema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

alt_pencere* cercevedeki_pencere(const QMdiSubWindow* c)
{
    if (!c)
        return nullptr;
    // A frame may hold a scroll area whose content is the window.
    if (auto* k = qobject_cast<QScrollArea*>(c->widget()))
        return qobject_cast<alt_pencere*>(k->widget());
    return qobject_cast<alt_pencere*>(c->widget());
}

baslik_seridi::baslik_seridi(const QString& baslik, bool kapatma_dugmesi, QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("baslik_seridi"));
    // As tall as its bold title needs under the font in use.
    QFont kalin = font();
    kalin.setBold(true);
    // At least 26 pixels; the 10 leaves room around the bold title.
    setFixedHeight(std::max(26, QFontMetrics(kalin).height() + 10));
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(8, 0, 2, 0);
    y->setSpacing(4);
    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("Label22"));
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);
    baslik_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renk::baslik_seridi_yazisi.name()));
    // Presses on the title fall through to the strip, so they drag the window.
    baslik_->setAttribute(Qt::WA_TransparentForMouseEvents);
    y->addWidget(baslik_, 1);
    if (kapatma_dugmesi) {
        kapat_ = new QToolButton(this);
        kapat_->setObjectName(QStringLiteral("ZemkoXPButton3"));
        kapat_->setText(QStringLiteral("✕"));
        kapat_->setToolTip(QStringLiteral("Kapat"));
        kapat_->setAutoRaise(true);
        kapat_->setFixedSize(24, 22);
        // Clicking close takes no focus from the window's controls.
        kapat_->setFocusPolicy(Qt::NoFocus);
        kapat_->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: bold; border: none; background: transparent; }"
                                             "QToolButton:hover { background: %2; }")
                                  .arg(renk::baslik_seridi_yazisi.name(), renk::fare_ustunde_kapat_dugmesi.name()));
        connect(kapat_, &QToolButton::clicked, this, &baslik_seridi::kapat_istendi);
        y->addWidget(kapat_);
    }
}

void baslik_seridi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, renk::baslik_seridi_ust);
    g.setColorAt(1, renk::baslik_seridi_alt);
    p.fillRect(rect(), g);
}

void baslik_seridi::mousePressEvent(QMouseEvent* e)
{
    // sol_dugme drags only on a left press with no other button held; fare_hareketi drags in
    // mouseMoveEvent; yok never drags.
    if (surukleme_ == surukleme::her_dugme || (surukleme_ == surukleme::sol_dugme && e->button() == Qt::LeftButton
                                                 && e->buttons() == Qt::LeftButton))
        pencere_surukle(this);
    QWidget::mousePressEvent(e);
}

void baslik_seridi::mouseMoveEvent(QMouseEvent* e)
{
    if (surukleme_ == surukleme::fare_hareketi)
        pencere_surukle(this);
    QWidget::mouseMoveEvent(e);
}

alt_pencere::alt_pencere(const QString& kayit_adi, const QString& baslik, bool kapatma_dugmesi)
    : kayit_adi_(kayit_adi)
{
    setObjectName(kayit_adi);
    // The window is never deleted by Qt's close; kapat deletes it with deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    Picture4 = new baslik_seridi(baslik, kapatma_dugmesi, this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Label22 = Picture4->baslik();
    // Null when the strip has no close button, which is what leaves Esc with nothing to press.
    ZemkoXPButton3 = Picture4->kapat_dugmesi();
    connect(Picture4, &baslik_seridi::kapat_istendi, this, &alt_pencere::kapat);
    y->addWidget(Picture4);
    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("govde"));
    govde_->setAutoFillBackground(true);
    y->addWidget(govde_, 1);
    setAutoFillBackground(true);
}

// Clears a registry entry still pointing here; another instance's entry stays.
alt_pencere::~alt_pencere() { kayittan_sil(this); }

QMdiSubWindow* alt_pencere::cerceve() const
{
    // The frame holds the window through its scroller.
    QWidget* w = parentWidget();
    // The parent is the frame itself, or the scroll area's viewport, then the scroll area, then
    // the frame: three steps at most.
    for (int adim = 0; w && adim < 3; ++adim, w = w->parentWidget())
        if (auto* c = qobject_cast<QMdiSubWindow*>(w))
            return c;
    return nullptr;
}

QAbstractButton* alt_pencere::esc_dugmesi() const { return ZemkoXPButton3; }

void alt_pencere::odagi_al()
{
    if (!isEnabled())
        return;
    // (The top-level window's focus, also while another program is active.)
    QWidget* f = window()->focusWidget();
    // A control inside this window that takes Tab already has the focus: it keeps it.
    if (f && f != this && isAncestorOf(f) && (f->focusPolicy() & Qt::TabFocus))
        return;
    // A frame with no control that takes the focus keeps it itself, where
    // no key of the window reaches.
    for (QWidget* w = nextInFocusChain(); w && w != this && isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && !w->focusProxy()) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus(Qt::OtherFocusReason);
}

void alt_pencere::keyPressEvent(QKeyEvent* e)
{
    // Only a bare Esc, the keypad flag aside; Esc with any other modifier goes on as usual.
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Exactly what the close button does, nothing where there is none.
        QAbstractButton* d = esc_dugmesi();
        // A repeat of a held Esc is swallowed without a click, so holding the key closes one
        // window only.
        if (d && d->isEnabled() && d->isVisibleTo(this) && !e->isAutoRepeat())
            d->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

alt_pencere* alt_pencere::bekledigi_pencere() const
{
    // Null while this window is enabled, has no child, or the child is closing or is this window
    // itself.
    if (isEnabled() || !bekledigi_ || bekledigi_->kapaniyor() || bekledigi_ == this)
        return nullptr;
    return bekledigi_;
}

void alt_pencere::boyut_twip(int genislik, int yukseklik)
{
    // Twips give the client size; the strip's height comes on top.
    setFixedSize(twip(genislik), twip(yukseklik) + Picture4->height());
}

void alt_pencere::kapat()
{
    // Re-entry (closeEvent, a handler of kapandi) does nothing.
    if (kapaniyor_)
        return;
    kapaniyor_ = true;
    // Out of the registry before the unload step, so yuklu_pencere returns null from now on and
    // the next use makes a new instance.
    kayittan_sil(this);
    kapanirken();
    Q_EMIT kapandi();
    if (QMdiSubWindow* c = cerceve()) {
        QMdiArea* alan = c->mdiArea();
        // Read before hiding, because hiding the frame changes the active frame and the focus.
        const bool onde = alan && (alan->activeSubWindow() == c || c->isAncestorOf(QApplication::focusWidget()));
        c->hide();
        // Deleted later, since kapat may be running inside the close button's click.
        c->deleteLater();
        // The focus goes back where the user came from: the window that
        // opened this one, else the front one of those still shown.
        if (onde)
            onceki_pencereye_don(alan, acan_);
    } else {
        hide();
        deleteLater();
    }
}

void alt_pencere::closeEvent(QCloseEvent* e)
{
    // The main window closing takes its children along; nothing to ask.
    if (!kapaniyor_) {
        // Runs the same unload steps as the close button; the event is accepted in every case.
        kapat();
    }
    e->accept();
}

