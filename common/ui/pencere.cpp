#include "common/ui/pencere.h"

#include "common/ui/tema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QPointer<QMdiArea> g_mdi;
QHash<QString, QPointer<alt_pencere>>& kayitlar()
{
    static QHash<QString, QPointer<alt_pencere>> k;
    return k;
}

constexpr const char* serit_ozelligi = "ust_serit";
constexpr const char* tasarim_ozelligi = "tasarim_boyutu";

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

bool serit_mi(const QWidget* c) { return c && c->property(serit_ozelligi).toBool(); }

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
    if (!kaydirma || !kaydirma->widget() || serit_mi(c) || !c->mdiArea())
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

// A window of fixed size grows to what its controls need under the font in
// use (a large desktop font), so that none of them is cut; one that may
// shrink (esnek_boyut) grows its largest size the same way.
void icerige_gore_buyut(QWidget* p, bool denetimler = true)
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
            icerige_gore_buyut(widget(), false);
        // At its first showing the controls take their final look (lists
        // measure their items, style sheets apply): once that is laid out.
        if (o == widget() && e->type() == QEvent::Show && !gosterildi_) {
            gosterildi_ = true;
            QTimer::singleShot(0, this, [this] {
                if (widget())
                    icerige_gore_buyut(widget());
            });
        }
        if (o == widget() && e->type() == QEvent::Resize) {
            if (serit_mi(parentWidget()))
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
            if (o == alan_->viewport() || serit_mi(qobject_cast<QWidget*>(o)))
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

constexpr const char* ortalanacak_ozelligi = "ortalanacak";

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

// Shows a window's frame (or the window) and brings it to the front.
void one_getir(alt_pencere* p)
{
    if (QMdiSubWindow* c = p->cerceve()) {
        c->show();
        cerceveyi_sigdir(c);
        // Centred at its load, but its size may have changed since.
        if (c->property(ortalanacak_ozelligi).toBool()) {
            c->setProperty(ortalanacak_ozelligi, false);
            pencere_ortala(c);
        }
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
    static bekleyen_izleyici* ornek()
    {
        static QPointer<bekleyen_izleyici> o;
        if (!o)
            o = new bekleyen_izleyici(qApp);
        return o;
    }

    void alani_izle(QMdiArea* alan)
    {
        if (alan->property("bekleyen_izleniyor").toBool())
            return;
        alan->setProperty("bekleyen_izleniyor", true);
        connect(alan, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* c) {
            alt_pencere* p = cercevedeki_pencere(c);
            if (!p || ondeki_pencere(p) == p)
                return;
            // After the activation that is running now has finished, and
            // only while the waiting window is still the active one: the
            // area activates it by itself when another frame hides (an
            // opener's "hide then show"), and that opener's window must stay
            // in front.
            QPointer<alt_pencere> pp(p);
            QTimer::singleShot(0, p, [pp] {
                if (!pp || ondeki_pencere(pp) == pp)
                    return;
                QMdiSubWindow* cc = pp->cerceve();
                if (cc && cc->mdiArea() && cc->mdiArea()->activeSubWindow() == cc)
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
        alt_pencere* p = cercevedeki_pencere(c);
        if (!p || p->isEnabled() || !p->Picture4 || !p->Picture4->isVisible())
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint yer = p->Picture4->mapFrom(c, m->position().toPoint());
        if (p->Picture4->rect().contains(yer) && m->button() == Qt::LeftButton)
            pencere_surukle(p);
        return false;
    }

private:
    using QObject::QObject;
};

// After the frame in front closed: the window that opened it if that is
// still shown, else the front one of the frames still shown (never the top
// strip), comes to the front with its focus.
void onceki_pencereye_don(QMdiArea* alan, alt_pencere* acan)
{
    const auto gorunur = [](alt_pencere* p) {
        return p && !p->kapaniyor() && p->cerceve() && !p->cerceve()->isHidden() && !serit_mi(p->cerceve());
    };
    alt_pencere* hedef = gorunur(acan) ? acan : nullptr;
    if (!hedef) {
        const QList<QMdiSubWindow*> sira = alan->subWindowList(QMdiArea::StackingOrder);
        for (auto it = sira.rbegin(); it != sira.rend() && !hedef; ++it)
            if (alt_pencere* p = cercevedeki_pencere(*it); gorunur(p))
                hedef = p;
    }
    if (hedef)
        goster(hedef);
}
} // namespace

QMdiArea* mdi_alani() { return g_mdi; }
void mdi_alani_ayarla(QMdiArea* alan) { g_mdi = alan; }

QRect pencere_alani(QMdiArea* alan)
{
    if (!alan)
        return {};
    QRect r = alan->viewport()->rect();
    for (QMdiSubWindow* c : alan->subWindowList())
        if (serit_mi(c) && !c->isHidden())
            r.setTop(std::max(r.top(), c->geometry().bottom() + 1));
    return r;
}

void ust_serit_yap(alt_pencere* p)
{
    QMdiSubWindow* c = p ? p->cerceve() : nullptr;
    if (!c || serit_mi(c))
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

alt_pencere* cercevedeki_pencere(const QMdiSubWindow* c)
{
    if (!c)
        return nullptr;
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
    if (it != k.end() && (it.value().isNull() || it.value().data() == this))
        k.erase(it);
}

QMdiSubWindow* alt_pencere::cerceve() const
{
    // The frame holds the window through its scroller.
    QWidget* w = parentWidget();
    for (int adim = 0; w && adim < 3; ++adim, w = w->parentWidget())
        if (auto* c = qobject_cast<QMdiSubWindow*>(w))
            return c;
    return nullptr;
}

QAbstractButton* alt_pencere::esc_dugmesi() const { return ZemkoXPButton3; }

void alt_pencere::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Exactly what the close button does, nothing where there is none.
        QAbstractButton* d = esc_dugmesi();
        if (d && d->isEnabled() && d->isVisibleTo(this) && !e->isAutoRepeat())
            d->click();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

alt_pencere* alt_pencere::bekledigi_pencere() const
{
    if (isEnabled() || !bekledigi_ || bekledigi_->kapaniyor() || bekledigi_ == this)
        return nullptr;
    return bekledigi_;
}

void alt_pencere::boyut_twip(int genislik, int yukseklik)
{
    setFixedSize(twip(genislik), twip(yukseklik) + Picture4->height());
}

void alt_pencere::kapat()
{
    if (kapaniyor_)
        return;
    kapaniyor_ = true;
    auto& k = kayitlar();
    auto it = k.find(kayit_adi_);
    if (it != k.end() && it.value().data() == this)
        k.erase(it);
    kapanirken();
    Q_EMIT kapandi();
    if (QMdiSubWindow* c = cerceve()) {
        QMdiArea* alan = c->mdiArea();
        const bool onde = alan && (alan->activeSubWindow() == c || c->isAncestorOf(QApplication::focusWidget()));
        c->hide();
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
    if (it.value().isNull() || it.value()->kapaniyor()) {
        k.erase(it);
        return nullptr;
    }
    return it.value();
}

void pencere_kaydet(alt_pencere* p) { kayitlar().insert(p->kayit_adi(), p); }

void pencere_yerlestir(alt_pencere* p)
{
    icerige_gore_buyut(p);
    if (QMdiArea* alan = mdi_alani()) {
        auto* c = new QMdiSubWindow(alan, Qt::FramelessWindowHint | Qt::SubWindow);
        c->setAttribute(Qt::WA_DeleteOnClose, false);
        p->adjustSize();
        c->setWidget(new pencere_kaydirici(p));
        c->setOption(QMdiSubWindow::RubberBandMove, false);
        alan->addSubWindow(c);
        c->hide();
        alan_bekcisi::izle(alan);
        cerceveyi_sigdir(c);
        bekleyen_izleyici::ornek()->alani_izle(alan);
        c->installEventFilter(bekleyen_izleyici::ornek());
    } else {
        p->setWindowFlag(Qt::FramelessWindowHint, true);
        p->adjustSize();
    }
    p->yukle();
    // The lists the load step filled count too.
    icerige_gore_buyut(p);
    erisim_tuslari_ata(p);
}

alt_pencere* ondeki_pencere(alt_pencere* p)
{
    // A chain of waiting windows ends; a loop (which cocuk_goster never
    // makes) would end at the window it started from.
    alt_pencere* on = p;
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
    if (ondeki_pencere(p) == p) {
        QWidget* c = p->cerceve() ? static_cast<QWidget*>(p->cerceve()) : p;
        c->hide();
    }
    goster(p);
}

void goster(alt_pencere* p, alt_pencere* acan)
{
    if (!p)
        return;
    if (acan && acan != p)
        p->acan_ = acan;
    // The waiting window shows where it was, then each child above it.
    const alt_pencere* on = ondeki_pencere(p);
    for (alt_pencere* w = p; w; w = w == on ? nullptr : w->bekledigi_pencere())
        one_getir(w);
}

void cocuk_goster(alt_pencere* acan, alt_pencere* cocuk)
{
    if (!cocuk)
        return;
    if (acan && acan != cocuk) {
        acan->setEnabled(false);
        acan->bekledigi_ = cocuk;
    }
    goster(cocuk, acan);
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

QString gorunen_metin(QString metin)
{
    for (qsizetype i = metin.indexOf(u'&'); i >= 0 && i < metin.size(); i = metin.indexOf(u'&', i + 1))
        metin.remove(i, 1); // "&&" leaves one "&"
    return metin;
}

void erisim_tuslari_ata(QWidget* pencere)
{
    if (!pencere)
        return;
    const auto harfi = [](const QString& metin) -> QChar {
        for (qsizetype i = metin.indexOf(u'&'); i >= 0 && i + 1 < metin.size(); i = metin.indexOf(u'&', i + 2))
            if (metin[i + 1] != u'&')
                return metin[i + 1].toUpper();
        return {};
    };
    QString kullanilan = ana_menu_harfleri;
    QList<QAbstractButton*> bekleyen;
    for (QAbstractButton* d : pencere->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(d) && !qobject_cast<QCheckBox*>(d))
            continue;
        if (const QChar h = harfi(d->text()); !h.isNull())
            kullanilan += h;
        else
            bekleyen << d;
    }
    for (QAbstractButton* d : bekleyen) {
        QString metin = d->text();
        qsizetype yer = -1;
        // Letters that begin a word first; only plain letters and digits,
        // which every keyboard gives with Alt.
        for (int tur = 0; tur < 2 && yer < 0; ++tur)
            for (qsizetype i = 0; i < metin.size() && yer < 0; ++i) {
                const QChar c = metin[i];
                const bool kelime_basi = i == 0 || !metin[i - 1].isLetterOrNumber();
                if ((tur == 0 && !kelime_basi) || c.unicode() > 0x7F || !c.isLetterOrNumber()
                    || kullanilan.contains(c.toUpper()))
                    continue;
                yer = i;
            }
        if (yer < 0)
            continue;
        kullanilan += metin[yer].toUpper();
        metin.insert(yer, u'&');
        d->setText(metin);
    }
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
