#include "common/ui/pencere_kaydi.h"

#include "common/ui/erisim_tuslari.h"
#include "common/ui/pencere.h"
#include "common/ui/pencere_yerlesimi.h"

#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {
QHash<QString, QPointer<alt_pencere>>& kayitlar()
{
    static QHash<QString, QPointer<alt_pencere>> k;
    return k;
}

// Shows a window's frame (or the window) and brings it to the front.
void one_getir(alt_pencere* p)
{
    if (QMdiSubWindow* c = p->cerceve()) {
        cerceveyi_goster(c);
        if (QMdiArea* alan = c->mdiArea())
            alan->setActiveSubWindow(c);
        p->odagi_al();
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
} // namespace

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

void kayittan_sil(alt_pencere* p)
{
    auto& k = kayitlar();
    auto it = k.find(p->kayit_adi());
    if (it != k.end() && (it.value().isNull() || it.value().data() == p))
        k.erase(it);
}

void pencere_yerlestir(alt_pencere* p)
{
    icerige_gore_buyut(p);
    if (QMdiArea* alan = mdi_alani()) {
        QMdiSubWindow* c = cerceve_yap(p, alan);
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

void onceki_pencereye_don(QMdiArea* alan, alt_pencere* acan)
{
    const auto gorunur = [](alt_pencere* p) {
        return p && !p->kapaniyor() && p->cerceve() && !p->cerceve()->isHidden() && !ust_serit_mi(p->cerceve());
    };
    alt_pencere* hedef = gorunur(acan) ? acan : nullptr;
    if (!hedef) {
        const QList<QMdiSubWindow*> sira = alan->subWindowList(QMdiArea::StackingOrder);
        for (auto it = sira.rbegin(); it != sira.rend() && !hedef; ++it)
            if (alt_pencere* p = cercevedeki_pencere(*it); gorunur(p))
                hedef = p;
    }
    if (hedef) {
        goster(hedef);
        return;
    }
    // No window is left but the top strip: its buttons take the focus,
    // never its frame, where no key reaches them.
    for (QMdiSubWindow* c : alan->subWindowList())
        if (alt_pencere* p = cercevedeki_pencere(c); p && ust_serit_mi(c) && !c->isHidden())
            p->odagi_al();
}
