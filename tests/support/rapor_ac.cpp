/*
 * Drives the report windows through their own buttons, as a user would. musteri_bulucu_ac reaches
 * the customer finder from the statement window's filter button and sets it to search by customer
 * code. rapor_calistir picks the window by name, clicks its report button and waits only for the
 * balance reports, whose rows arrive through a timer. onizlemede starts a zero-delay timer before
 * opening the preview, so that the test's callback runs inside the preview's own modal event loop.
 */
#include "rapor_ac.h"

#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteribul.h"
#include "reports/frm_musteriekstresi.h"
#include "platform/ui/rapor_onizleme.h"
#include "test_ortami.h"

#include <QApplication>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

frm_musteribul* musteri_bulucu_ac(const QString& kod)
{
    frm_musteriekstresi* e = frm_musteriekstresi::ornek();
    goster(e);
    // The finder is fetched only after the statement's filter button has been clicked, the way a
    // user reaches it.
    e->button_islem_filtre->click();
    frm_musteribul* b = frm_musteribul::ornek();
    b->cm_aramakriter->setCurrentText(QStringLiteral("Müşteri Kodu"));
    b->txt_aranan->setText(kod);
    return b;
}

alt_pencere* rapor_calistir(const QString& ad, const QString& musteri_kodu)
{
    if (ad == QLatin1String("ekstre")) {
        frm_musteribul* b = musteri_bulucu_ac(musteri_kodu);
        // Return takes the match and unloads the finder; sending the deferred deletes removes it
        // before the statement is fetched again.
        QTest::keyClick(b->txt_aranan, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frm_musteriekstresi* e = frm_musteriekstresi::ornek();
        e->button_raporla->click();
        return e;
    }
    if (ad == QLatin1String("hareket_raporu")) {
        frm_musteri_hareket_raporu* p = frm_musteri_hareket_raporu::ornek();
        goster(p);
        p->button_raporla->click();
        return p;
    }
    // Any name not matched above falls to musteridurumlari.
    frm_hesap_durum* p = ad == QLatin1String("borclular")     ? frm_borclular()
                         : ad == QLatin1String("alacaklilar") ? frm_alacaklilar()
                                                              : frm_musteridurumlari();
    goster(p);
    p->button_raporla->click();
    // Waits for the fill timer to stop and at least one row to exist, so a report that finds no
    // rows gives nullptr after bekle's default 5 s.
    if (!bekle([p] { return !p->Timer1->isActive() && p->Data1->rowCount() > 0; }))
        return nullptr;
    return p;
}

bool onizlemede(const std::function<void()>& baslat, const std::function<void(rapor_onizleme*)>& ne)
{
    bool acildi = false;
    // Runs in the preview's own event loop, once it stands; a timer of this
    // call, so it never fires after it.
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        // If the active modal widget is not a preview when the timer fires, nothing is retried and
        // acildi stays false.
        auto* o = qobject_cast<rapor_onizleme*>(QApplication::activeModalWidget());
        if (!o)
            return;
        acildi = true;
        ne(o);
        // The preview is closed only when `ne` left it open, so the modal loop ends and baslat can
        // return.
        if (o->isVisible())
            o->kapat_dugmesi->click();
    });
    t.start(0);
    baslat();
    return acildi;
}
