#include "common/ui/pencere_yerlesimi.h"

#include "common/ui/pencere.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {
QPointer<QMdiArea> g_mdi;

constexpr const char* serit_ozelligi = "ust_serit";
constexpr const char* tasarim_ozelligi = "tasarim_boyutu";
constexpr const char* ortalanacak_ozelligi = "ortalanacak";

// The MDI frame that holds `w` (the frame itself for a frame).
QMdiSubWindow* cerceve_of(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* c = qobject_cast<QMdiSubWindow*>(w))
            return c;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The widget that moves: the MDI frame, or the window itself.
QWidget* tasinan(QWidget* pencere)
{
    if (!pencere)
        return nullptr;
    if (QMdiSubWindow* c = cerceve_of(pencere))
        return c;
    return pencere;
}

// A frame's place inside the window area: as far in as it fits.
QPoint alana_sigan_konum(const QMdiSubWindow* c, QPoint konum)
{
    const QRect alan = pencere_alani(c->mdiArea());
    konum.setX(std::max(alan.left(), std::min(konum.x(), alan.right() + 1 - c->width())));
    konum.setY(std::max(alan.top(), std::min(konum.y(), alan.bottom() + 1 - c->height())));
    return konum;
}

// The frame as large as its window, but never larger than the window area:
// there the window scrolls inside its frame (a scroll bar only in the
// direction that needs one, and the room it takes counted).
void cerceveyi_sigdir(QMdiSubWindow* c)
{
    auto* kaydirma = c ? qobject_cast<QScrollArea*>(c->widget()) : nullptr;
    if (!kaydirma || !kaydirma->widget() || ust_serit_mi(c) || !c->mdiArea())
        return;
    QWidget* p = kaydirma->widget();
    const QSize alan = pencere_alani(c->mdiArea()).size();
    // A window that may shrink takes the room there is, down to its least.
    if (const QSize tasarim = p->property(tasarim_ozelligi).toSize(); tasarim.isValid()) {
        const QSize boyut = tasarim.boundedTo(alan).expandedTo(p->minimumSize());
        if (boyut != p->size())
            p->resize(boyut);
    }
    const QSize gereken = p->size();
    const int cubuk = kaydirma->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, kaydirma);
    bool yatay = gereken.width() > alan.width();
    bool dikey = gereken.height() > alan.height();
    for (int tur = 0; tur < 2; ++tur) {
        yatay = yatay || gereken.width() + (dikey ? cubuk : 0) > alan.width();
        dikey = dikey || gereken.height() + (yatay ? cubuk : 0) > alan.height();
    }
    const QSize boyut(std::min(gereken.width() + (dikey ? cubuk : 0), alan.width()),
                      std::min(gereken.height() + (yatay ? cubuk : 0), alan.height()));
    kaydirma->setHorizontalScrollBarPolicy(yatay ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    kaydirma->setVerticalScrollBarPolicy(dikey ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    c->resize(boyut);
    c->move(alana_sigan_konum(c, c->pos()));
}

// Every frame of the area fitted again (the area or the strip changed).
void hepsini_sigdir(QMdiArea* alan)
{
    for (QMdiSubWindow* c : alan->subWindowList())
        cerceveyi_sigdir(c);
}

// icerige_gore_buyut; `denetimler`: the minimum sizes of the controls are
// looked at again too.
void buyut(QWidget* p, bool denetimler)
{
    if (!p->layout())
        return;
    p->ensurePolished(); // the style sheets' paddings count
    // A minimum size given to a control is its least, never less than its
    // caption or content needs.
    for (QWidget* c : denetimler ? p->findChildren<QWidget*>() : QList<QWidget*>()) {
        const auto* l = qobject_cast<QLabel*>(c);
        if (!((qobject_cast<QAbstractButton*>(c) && !qobject_cast<QToolButton*>(c)) || qobject_cast<QComboBox*>(c)
              || qobject_cast<QAbstractSpinBox*>(c) || (l && !l->wordWrap() && l->pixmap().isNull())))
            continue;
        const QSize ic = c->minimumSizeHint();
        const QSize en_kucuk = c->minimumSize();
        const QSize yeni(en_kucuk.width() > 0 ? std::max(en_kucuk.width(), ic.width()) : 0,
                         en_kucuk.height() > 0 ? std::max(en_kucuk.height(), ic.height()) : 0);
        if (yeni != en_kucuk) {
            c->setMaximumSize(c->maximumSize().expandedTo(yeni));
            c->setMinimumSize(yeni);
        }
    }
    const QSize en_az = p->minimumSizeHint();
    if (const QSize tasarim = p->property(tasarim_ozelligi).toSize(); tasarim.isValid()) {
        const QSize yeni = tasarim.expandedTo(en_az);
        p->setMaximumSize(yeni);
        p->setMinimumSize(en_az.boundedTo(yeni));
        p->setProperty(tasarim_ozelligi, yeni);
        cerceveyi_sigdir(cerceve_of(p));
    } else if (p->minimumSize() == p->maximumSize()
               && (en_az.width() > p->width() || en_az.height() > p->height())) {
        p->setFixedSize(p->size().expandedTo(en_az));
    }
}

// The frame's body: the window, scrolled when the frame is smaller; the
// frame follows the window's size.
class pencere_kaydirici : public QScrollArea {
public:
    explicit pencere_kaydirici(alt_pencere* p)
    {
        setObjectName(QStringLiteral("pencere_kaydirici"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(p);
    }
    QSize sizeHint() const override { return widget() ? widget()->size() : QScrollArea::sizeHint(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool sonuc = QScrollArea::eventFilter(o, e);
        // What the window shows may come to need more room later (a long
        // text in a label): its layout says so.
        if (o == widget() && e->type() == QEvent::LayoutRequest)
            buyut(widget(), false);
        // At its first showing the controls take their final look (lists
        // measure their items, style sheets apply): once that is laid out.
        if (o == widget() && e->type() == QEvent::Show && !gosterildi_) {
            gosterildi_ = true;
            QTimer::singleShot(0, this, [this] {
                if (widget())
                    buyut(widget(), true);
            });
        }
        if (o == widget() && e->type() == QEvent::Resize) {
            if (ust_serit_mi(parentWidget()))
                parentWidget()->resize(widget()->size());
            else
                cerceveyi_sigdir(qobject_cast<QMdiSubWindow*>(parentWidget()));
        }
        return sonuc;
    }

private:
    bool gosterildi_ = false;
};

// Keeps the frames of an area inside the window area when the area changes
// size or the strip comes and goes.
class alan_bekcisi : public QObject {
public:
    static alan_bekcisi* izle(QMdiArea* alan)
    {
        if (auto* b = qvariant_cast<QObject*>(alan->property(ozellik)))
            return static_cast<alan_bekcisi*>(b);
        auto* b = new alan_bekcisi(alan);
        alan->setProperty(ozellik, QVariant::fromValue<QObject*>(b));
        alan->viewport()->installEventFilter(b);
        return b;
    }
    static void serit_izle(QMdiSubWindow* c) { c->installEventFilter(izle(c->mdiArea())); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (o == alan_->viewport() || ust_serit_mi(qobject_cast<QWidget*>(o)))
                hepsini_sigdir(alan_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* ozellik = "alan_bekcisi";
    explicit alan_bekcisi(QMdiArea* alan) : QObject(alan), alan_(alan) {}
    QMdiArea* alan_;
};

// Follows the mouse until its button is released.
class surukleyici : public QObject {
public:
    surukleyici(QWidget* hedef, QPoint baslangic) : hedef_(hedef), son_(baslangic)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!hedef_ || m->buttons() == Qt::NoButton) {
                bitir();
                return false;
            }
            const QPoint simdi = m->globalPosition().toPoint();
            QPoint yeni = hedef_->pos() + (simdi - son_);
            if (auto* c = qobject_cast<QMdiSubWindow*>(hedef_.data()); c && c->mdiArea())
                yeni = alana_sigan_konum(c, yeni);
            hedef_->move(yeni);
            son_ = simdi;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            bitir();
            return false;
        }
        return false;
    }

private:
    void bitir()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    QPointer<QWidget> hedef_;
    QPoint son_;
};
} // namespace

QMdiArea* mdi_alani() { return g_mdi; }
void mdi_alani_ayarla(QMdiArea* alan) { g_mdi = alan; }

bool ust_serit_mi(const QWidget* c) { return c && c->property(serit_ozelligi).toBool(); }

QRect pencere_alani(QMdiArea* alan)
{
    if (!alan)
        return {};
    QRect r = alan->viewport()->rect();
    for (QMdiSubWindow* c : alan->subWindowList())
        if (ust_serit_mi(c) && !c->isHidden())
            r.setTop(std::max(r.top(), c->geometry().bottom() + 1));
    return r;
}

void ust_serit_yap(alt_pencere* p)
{
    QMdiSubWindow* c = p ? p->cerceve() : nullptr;
    if (!c || ust_serit_mi(c))
        return;
    c->setProperty(serit_ozelligi, true);
    // The strip sizes itself to the area: it never scrolls.
    if (auto* k = qobject_cast<QScrollArea*>(c->widget())) {
        k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        k->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    alan_bekcisi::serit_izle(c);
    hepsini_sigdir(c->mdiArea());
}

void icerige_gore_buyut(QWidget* p) { buyut(p, true); }

QMdiSubWindow* cerceve_yap(alt_pencere* p, QMdiArea* alan)
{
    auto* c = new QMdiSubWindow(alan, Qt::FramelessWindowHint | Qt::SubWindow);
    c->setAttribute(Qt::WA_DeleteOnClose, false);
    p->adjustSize();
    c->setWidget(new pencere_kaydirici(p));
    c->setOption(QMdiSubWindow::RubberBandMove, false);
    alan->addSubWindow(c);
    c->hide();
    alan_bekcisi::izle(alan);
    cerceveyi_sigdir(c);
    return c;
}

void cerceveyi_goster(QMdiSubWindow* c)
{
    c->show();
    cerceveyi_sigdir(c);
    // Centred at its load, but its size may have changed since.
    if (c->property(ortalanacak_ozelligi).toBool()) {
        c->setProperty(ortalanacak_ozelligi, false);
        pencere_ortala(c);
    }
    c->raise();
}

void yukseklik_uydur(QWidget* pencere, int yukseklik)
{
    QLayout* y = pencere->layout();
    if (!y)
        return;
    pencere->ensurePolished();
    y->invalidate();
    int gereken = pencere->minimumSizeHint().height();
    if (y->hasHeightForWidth())
        gereken = std::max(gereken, y->totalHeightForWidth(pencere->width()));
    pencere->setFixedHeight(std::max(yukseklik, gereken));
}

void esnek_boyut(QWidget* pencere)
{
    if (!pencere || !pencere->layout())
        return;
    const QSize tasarim = pencere->size();
    pencere->setMinimumSize(pencere->minimumSizeHint().boundedTo(tasarim));
    pencere->setMaximumSize(tasarim);
    pencere->setProperty(tasarim_ozelligi, tasarim);
    cerceveyi_sigdir(cerceve_of(pencere));
}

float ortala_konum(float istemci, float pencere) { return istemci / 2.0f - pencere / 2.0f; }

void pencere_ortala(QWidget* pencere)
{
    QWidget* w = tasinan(pencere);
    if (!w)
        return;
    QRect istemci;
    auto* c = qobject_cast<QMdiSubWindow*>(w);
    if (c && c->mdiArea()) {
        cerceveyi_sigdir(c);
        istemci = pencere_alani(c->mdiArea());
        // Until it is first shown, the frame is centred again when shown.
        if (c->isHidden())
            c->setProperty(ortalanacak_ozelligi, true);
    }
    else if (QScreen* s = w->screen())
        istemci = QRect(QPoint(0, 0), s->availableGeometry().size());
    const QSize boyut = w->frameGeometry().size();
    const int sol = int(ortala_konum(float(istemci.width()), float(boyut.width())));
    const int ust = int(ortala_konum(float(istemci.height()), float(boyut.height())));
    const QPoint yer = istemci.topLeft() + QPoint(sol, ust);
    w->move(c && c->mdiArea() ? alana_sigan_konum(c, yer) : yer);
}

void pencere_surukle(QWidget* pencere)
{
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
    new surukleyici(hedef, QCursor::pos());
}
