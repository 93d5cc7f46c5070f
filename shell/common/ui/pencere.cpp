/*
 * Manages alt_pencere child windows, each placed in a frameless QMdiSubWindow when an MDI area is
 * set, or else made a frameless window of its own. A registry keyed by kayit_adi holds QPointers
 * to open windows: pencere_kaydet adds to it, kapat and the destructor remove from it, and
 * yuklu_pencere prunes stale entries. A window that opens a child through cocuk_goster is disabled
 * and points at that child with bekledigi_. ondeki_pencere follows these links to the front
 * window, and goster, gizle_goster and bekleyen_izleyici use it to keep children on top. Dragging
 * starts a surukleyici that follows the mouse through an application-wide event filter.
 */
#include "shell/common/ui/pencere.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Becomes null when the area is destroyed; windows placed after that become frameless windows of
// their own.
QPointer<QMdiArea> g_mdi;
QHash<QString, QPointer<alt_pencere>>& kayitlar()
{
    // Built on first use. Entries of deleted windows read as null until they are removed.
    static QHash<QString, QPointer<alt_pencere>> k;
    return k;
}

// The widget that moves: the MDI frame, or the window itself.
QWidget* tasinan(QWidget* pencere)
{
    if (!pencere)
        return nullptr;
    if (auto* a = qobject_cast<alt_pencere*>(pencere))
        if (QMdiSubWindow* c = a->cerceve())
            return c;
    if (auto* c = qobject_cast<QMdiSubWindow*>(pencere->parentWidget()))
        return c;
    return pencere;
}

// Follows the mouse until its button is released.
class surukleyici : public QObject {
public:
    // Has no parent; bitir deletes it. The filter is on the whole application, so it sees moves
    // over any widget.
    surukleyici(QWidget* hedef, QPoint baslangic) : hedef_(hedef), son_(baslangic)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            // A move with no button held, or with the target gone, ends the drag.
            if (!hedef_ || m->buttons() == Qt::NoButton) {
                bitir();
                return false;
            }
            const QPoint simdi = m->globalPosition().toPoint();
            // Example: last position 100,100 and now 105,98 moves the target by 5,-2. Returning
            // true keeps the move from the widgets under the cursor.
            hedef_->move(hedef_->pos() + (simdi - son_));
            son_ = simdi;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            bitir();
            // The release is still delivered to its widget.
            return false;
        }
        return false;
    }

private:
    void bitir()
    {
        qApp->removeEventFilter(this);
        // deleteLater, because this runs inside the object's own eventFilter.
        deleteLater();
    }
    QPointer<QWidget> hedef_;
    QPoint son_;
};

// Shows a window's frame (or the window) and brings it to the front.
void one_getir(alt_pencere* p)
{
    if (QMdiSubWindow* c = p->cerceve()) {
        c->show();
        c->raise();
        if (QMdiArea* alan = c->mdiArea())
            alan->setActiveSubWindow(c);
    } else {
        p->show();
        p->raise();
        p->activateWindow();
    }
}

// Watches the frames of the MDI area for a window that waits for its child:
// activating it (a click, Ctrl+Tab) brings the child to the front again, and
// its title strip still drags it although the window itself is disabled.
class bekleyen_izleyici : public QObject {
public:
    // One per application, parented to qApp. The QPointer makes a new one if it has been deleted.
    static bekleyen_izleyici* ornek()
    {
        static QPointer<bekleyen_izleyici> o;
        if (!o)
            o = new bekleyen_izleyici(qApp);
        return o;
    }

    void alani_izle(QMdiArea* alan)
    {
        // The property marks an area already watched, so repeated pencere_yerlestir calls connect
        // only once.
        if (alan->property("bekleyen_izleniyor").toBool())
            return;
        alan->setProperty("bekleyen_izleniyor", true);
        connect(alan, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* c) {
            auto* p = c ? qobject_cast<alt_pencere*>(c->widget()) : nullptr;
            // Nothing to do when the activated window has no waiting child in front of it.
            if (!p || ondeki_pencere(p) == p)
                return;
            // After the activation that is running now has finished.
            QPointer<alt_pencere> pp(p);
            // Checked again when the zero timer fires, since the chain may have changed by then.
            QTimer::singleShot(0, p, [pp] {
                if (pp && ondeki_pencere(pp) != pp)
                    goster(pp);
            });
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        auto* c = qobject_cast<QMdiSubWindow*>(o);
        auto* p = c ? qobject_cast<alt_pencere*>(c->widget()) : nullptr;
        // Acts only on a disabled window, one waiting for its child, whose Picture4 is visible.
        // Enabled windows are dragged by baslik_seridi's own mouse handlers.
        if (!p || p->isEnabled() || !p->Picture4 || !p->Picture4->isVisible())
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        // The press is mapped from frame coordinates into the strip. Returning false lets the
        // frame handle the press as well.
        const QPoint yer = p->Picture4->mapFrom(c, m->position().toPoint());
        if (p->Picture4->rect().contains(yer) && m->button() == Qt::LeftButton)
            pencere_surukle(p);
        return false;
    }

private:
    using QObject::QObject;
};
} // namespace

QMdiArea* mdi_alani() { return g_mdi; }
void mdi_alani_ayarla(QMdiArea* alan) { g_mdi = alan; }

baslik_seridi::baslik_seridi(const QString& baslik, bool kapatma_dugmesi, QWidget* ust) : QWidget(ust)
{
    setObjectName(QStringLiteral("baslik_seridi"));
    setFixedHeight(26);
    auto* y = new QHBoxLayout(this);
    y->setContentsMargins(8, 0, 2, 0);
    y->setSpacing(4);
    baslik_ = new QLabel(baslik, this);
    baslik_->setObjectName(QStringLiteral("Label22"));
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);
    baslik_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Presses on the title text fall through to the strip, so they still drag.
    baslik_->setAttribute(Qt::WA_TransparentForMouseEvents);
    y->addWidget(baslik_, 1);
    if (kapatma_dugmesi) {
        kapat_ = new QToolButton(this);
        kapat_->setObjectName(QStringLiteral("ZemkoXPButton3"));
        kapat_->setText(QStringLiteral("✕"));
        kapat_->setToolTip(QStringLiteral("Kapat"));
        kapat_->setAutoRaise(true);
        kapat_->setFixedSize(24, 22);
        kapat_->setFocusPolicy(Qt::NoFocus);
        kapat_->setStyleSheet(QStringLiteral(
            "QToolButton { color: white; font-weight: bold; border: none; background: transparent; }"
            "QToolButton:hover { background: #C42B1C; }"));
        // The strip only forwards the click; alt_pencere connects kapat_istendi to kapat.
        connect(kapat_, &QToolButton::clicked, this, &baslik_seridi::kapat_istendi);
        y->addWidget(kapat_);
    }
}

void baslik_seridi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x2F, 0x5D, 0x9E));
    g.setColorAt(1, QColor(0x1C, 0x3F, 0x73));
    p.fillRect(rect(), g);
}

void baslik_seridi::mousePressEvent(QMouseEvent* e)
{
    // surukleme_ chooses when to drag: her_dugme on any press, sol_dugme only when the left button
    // alone is down, fare_hareketi on moves (pencere_surukle returns at once when no button is
    // held).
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
    // Closing never deletes the widget directly; kapat does it through deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);
    Picture4 = new baslik_seridi(baslik, kapatma_dugmesi, this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Label22 = Picture4->baslik();
    ZemkoXPButton3 = Picture4->kapat_dugmesi();
    connect(Picture4, &baslik_seridi::kapat_istendi, this, &alt_pencere::kapat);
    y->addWidget(Picture4);
    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("govde"));
    govde_->setAutoFillBackground(true);
    y->addWidget(govde_, 1);
    setAutoFillBackground(true);
}

alt_pencere::~alt_pencere()
{
    auto& k = kayitlar();
    auto it = k.find(kayit_adi_);
    // Removes only its own entry or a null one, so a newer window registered under the same name
    // keeps its entry.
    if (it != k.end() && (it.value().isNull() || it.value().data() == this))
        k.erase(it);
}

QMdiSubWindow* alt_pencere::cerceve() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

alt_pencere* alt_pencere::bekledigi_pencere() const
{
    // Reports a child only while this window is disabled and the child is neither closing nor this
    // window.
    if (isEnabled() || !bekledigi_ || bekledigi_->kapaniyor() || bekledigi_ == this)
        return nullptr;
    return bekledigi_;
}

void alt_pencere::boyut_twip(int genislik, int yukseklik)
{
    // Picture4's height is added, so the body below the strip gets the requested size.
    setFixedSize(twip(genislik), twip(yukseklik) + Picture4->height());
}

void alt_pencere::kapat()
{
    // kapaniyor_ makes the work run once; closeEvent and later calls fall through.
    if (kapaniyor_)
        return;
    kapaniyor_ = true;
    // Removed from the registry first, so yuklu_pencere cannot return this window during
    // kapanirken or kapandi.
    auto& k = kayitlar();
    auto it = k.find(kayit_adi_);
    if (it != k.end() && it.value().data() == this)
        k.erase(it);
    kapanirken();
    Q_EMIT kapandi();
    if (QMdiSubWindow* c = cerceve()) {
        c->hide();
        // Deleting the frame later also takes the window, which is its child.
        c->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

void alt_pencere::closeEvent(QCloseEvent* e)
{
    // The main window closing takes its children along; nothing to ask.
    if (!kapaniyor_) {
        kapat();
    }
    e->accept();
}

alt_pencere* yuklu_pencere(const QString& kayit_adi)
{
    auto& k = kayitlar();
    auto it = k.find(kayit_adi);
    if (it == k.end())
        return nullptr;
    // A deleted or closing window counts as not loaded, and its entry is pruned.
    if (it.value().isNull() || it.value()->kapaniyor()) {
        k.erase(it);
        return nullptr;
    }
    return it.value();
}

// insert replaces any entry with the same name.
void pencere_kaydet(alt_pencere* p) { kayitlar().insert(p->kayit_adi(), p); }

void pencere_yerlestir(alt_pencere* p)
{
    if (QMdiArea* alan = mdi_alani()) {
        // Frameless, so baslik_seridi serves as the title bar. It is hidden after being added, so
        // that goster decides when it appears.
        auto* c = new QMdiSubWindow(alan, Qt::FramelessWindowHint | Qt::SubWindow);
        c->setAttribute(Qt::WA_DeleteOnClose, false);
        c->setWidget(p);
        c->setOption(QMdiSubWindow::RubberBandMove, false);
        alan->addSubWindow(c);
        c->adjustSize();
        c->hide();
        bekleyen_izleyici::ornek()->alani_izle(alan);
        c->installEventFilter(bekleyen_izleyici::ornek());
    } else {
        p->setWindowFlag(Qt::FramelessWindowHint, true);
        p->adjustSize();
    }
    // yukle runs after placement, so the frame already exists when it runs.
    p->yukle();
}

alt_pencere* ondeki_pencere(alt_pencere* p)
{
    // A chain of waiting windows ends; a loop (which cocuk_goster never
    // makes) would end at the window it started from.
    alt_pencere* on = p;
    // Example: A waits on B and B waits on C, so ondeki_pencere(A) is C. If C waited on A, the
    // walk stops at C. At most 16 steps are taken, and a window with nothing in front of it
    // returns itself.
    for (int adim = 0; on && adim < 16; ++adim) {
        alt_pencere* cocuk = on->bekledigi_pencere();
        if (!cocuk || cocuk == p)
            break;
        on = cocuk;
    }
    return on;
}

void gizle_goster(alt_pencere* p)
{
    if (!p)
        return;
    // The front window is hidden and then shown again by goster. A waiting window is only brought
    // forward together with its children.
    if (ondeki_pencere(p) == p) {
        QWidget* c = p->cerceve() ? static_cast<QWidget*>(p->cerceve()) : p;
        c->hide();
    }
    goster(p);
}

void goster(alt_pencere* p)
{
    if (!p)
        return;
    // The waiting window shows where it was, then each child above it.
    const alt_pencere* on = ondeki_pencere(p);
    // Raises each window from p to the front one, so the front ends on top. Example: A→B→C raises
    // A, then B, then C.
    for (alt_pencere* w = p; w; w = w == on ? nullptr : w->bekledigi_pencere())
        one_getir(w);
}

void cocuk_goster(alt_pencere* acan, alt_pencere* cocuk)
{
    if (!cocuk)
        return;
    // A null acan, or a window opening itself, just shows the child.
    if (acan && acan != cocuk) {
        acan->setEnabled(false);
        acan->bekledigi_ = cocuk;
    }
    goster(cocuk);
}

// Example: a client of 800 and a window of 300 give 250. A larger window goes negative: 300 in 200
// gives -50.
float ortala_konum(float istemci, float pencere) { return istemci / 2.0f - pencere / 2.0f; }

void pencere_ortala(QWidget* pencere)
{
    QWidget* w = tasinan(pencere);
    if (!w)
        return;
    QSize istemci;
    // A frame in an MDI area is centred in its viewport; anything else is centred in its screen's
    // available area.
    if (auto* c = qobject_cast<QMdiSubWindow*>(w); c && c->mdiArea())
        istemci = c->mdiArea()->viewport()->size();
    else if (QScreen* s = w->screen())
        istemci = s->availableGeometry().size();
    // frameGeometry includes the frame, so the whole window is centred.
    const QSize boyut = w->frameGeometry().size();
    const int sol = int(ortala_konum(float(istemci.width()), float(boyut.width())));
    const int ust = int(ortala_konum(float(istemci.height()), float(boyut.height())));
    w->move(sol, ust);
}

void pencere_surukle(QWidget* pencere)
{
    // Without a held button the drag would end at once, so none is started.
    if (QApplication::mouseButtons() == Qt::NoButton)
        return;
    QWidget* hedef = pencere ? pencere->window() : nullptr;
    // A child in the MDI area moves its frame.
    for (QWidget* w = pencere; w; w = w->parentWidget()) {
        if (auto* c = qobject_cast<QMdiSubWindow*>(w)) {
            hedef = c;
            break;
        }
    }
    if (!hedef)
        return;
    // The surukleyici deletes itself when the drag ends.
    new surukleyici(hedef, QCursor::pos());
}
