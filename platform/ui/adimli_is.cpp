/*
 * Runs a step function again and again on the caller's thread, turning the event loop between
 * steps under an application-modal progress dialog that appears only after 400 ms; an optional
 * test observer sees the dialog after each step.
 */
#include "platform/ui/adimli_is.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>

namespace {
std::function<void(QProgressDialog*)>& gozlemci()
{
    static std::function<void(QProgressDialog*)> g;
    return g;
}
} // namespace

void adim_gozlemcisi_ayarla(std::function<void(QProgressDialog*)> g) { gozlemci() = std::move(g); }

adim_sonucu adim_adim_calistir(QWidget* ust, const QString& etiket, const std::function<bool(int* yuzde)>& adim)
{
    // The window that had the focus has it again afterwards.
    const QPointer<QWidget> odak = QApplication::focusWidget();
    QProgressDialog d(etiket, QStringLiteral("Vazgeç"), 0, 100, ust ? ust->window() : nullptr);
    d.setWindowTitle(QStringLiteral("Tarsolin"));
    d.setWindowModality(Qt::ApplicationModal);
    d.setMinimumDuration(400);
    d.setAutoClose(false);
    d.setAutoReset(false);
    d.setMinimumWidth(360);
    d.setValue(0);
    adim_sonucu sonuc = adim_sonucu::bitti;
    int yuzde = 0;
    for (;;) {
        const bool devam = adim(&yuzde);
        if (!devam)
            break;
        // Held below 100 until the work ends: a step that reports 100 still shows 99.
        d.setValue(std::clamp(yuzde, 0, 99));
        if (gozlemci())
            gozlemci()(&d);
        // Until the dialog shows (and, being modal, keeps the clicks from
        // the windows), the user's input waits.
        QCoreApplication::processEvents(d.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        // Looked at after each step's events are processed, so a press is seen before the next
        // step starts.
        if (d.wasCanceled()) {
            sonuc = adim_sonucu::vazgecildi;
            break;
        }
    }
    d.hide();
    if (odak) {
        odak->window()->activateWindow();
        odak->setFocus(Qt::OtherFocusReason);
    }
    return sonuc;
}
