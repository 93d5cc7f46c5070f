#include "platform/kopya_surucusu.h"

#include <QPointer>

kopya_surucusu::kopya_surucusu(std::unique_ptr<vt_kopyasi> is, QObject* ust) : QObject(ust), is_(std::move(is))
{
    // Each step does about 50 ms of work; the event loop turns in between.
    zamanlayici_.setInterval(0);
    connect(&zamanlayici_, &QTimer::timeout, this, &kopya_surucusu::adim);
}

kopya_surucusu::~kopya_surucusu() = default;

void kopya_surucusu::baslat()
{
    if (!bitti_)
        zamanlayici_.start();
}

void kopya_surucusu::adim()
{
    if (bitti_)
        return;
    const vt_kopyasi::durum d = is_->adim();
    const QPointer<kopya_surucusu> bu(this);
    Q_EMIT ilerledi(is_->yuzde());
    if (d == vt_kopyasi::durum::suruyor || !bu)
        return;
    bitti_ = true;
    zamanlayici_.stop();
    Q_EMIT bitti(d == vt_kopyasi::durum::bitti);
}
