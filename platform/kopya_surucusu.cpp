#include "platform/kopya_surucusu.h"

#include <QCoreApplication>
#include <QPointer>

kopya_surucusu::kopya_surucusu(std::unique_ptr<vt_kopyasi> is, QObject* ust) : QObject(ust), is_(std::move(is))
{
    zamanlayici_.setInterval(0);
    connect(&zamanlayici_, &QTimer::timeout, this, &kopya_surucusu::adim);
    // The page check is one long engine statement: during it the event loop
    // turns from inside, for everything but the user's input, which waits
    // until the check is over.
    is_->nefes_ayarla([bu = QPointer<kopya_surucusu>(this), is = is_.get()] {
        if (bu)
            Q_EMIT bu->ilerledi(is->yuzde());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

kopya_surucusu::~kopya_surucusu()
{
    // During a step (the object goes away from inside the event loop turning
    // in the check) the step holds the copy and ends it.
    is_->iptal();
}

void kopya_surucusu::baslat()
{
    if (!bitti_)
        zamanlayici_.start();
}

void kopya_surucusu::adim()
{
    if (adimda_ || bitti_)
        return;
    adimda_ = true;
    const QPointer<kopya_surucusu> bu(this);
    const std::shared_ptr<vt_kopyasi> is = is_;
    const vt_kopyasi::durum d = is->adim();
    if (!bu)
        return;
    adimda_ = false;
    Q_EMIT ilerledi(is->yuzde());
    if (d == vt_kopyasi::durum::suruyor || !bu)
        return;
    bitti_ = true;
    zamanlayici_.stop();
    Q_EMIT bitti(d == vt_kopyasi::durum::bitti);
}
