#include "platform/kopya_surucusu.h"

#include <QPointer>

kopya_surucusu::kopya_surucusu(std::unique_ptr<vt_kopyasi> is, QObject* ust) : QObject(ust), is_(std::move(is))
{
    // The window looks at the copy every few milliseconds; the copy itself
    // never holds its thread up.
    zamanlayici_.setInterval(10);
    connect(&zamanlayici_, &QTimer::timeout, this, &kopya_surucusu::yokla);
}

kopya_surucusu::~kopya_surucusu()
{
    if (isci_.joinable()) {
        is_->iptal();
        isci_.join();
    }
}

void kopya_surucusu::baslat()
{
    if (bitti_ || isci_.joinable())
        return;
    isci_ = std::thread([this] {
        is_->tamamla();
        isci_bitti_ = true;
    });
    zamanlayici_.start();
}

void kopya_surucusu::yokla()
{
    // A receiver may show a message, whose event loop calls this again
    // meanwhile: every step is looked at afresh after each signal.
    const QPointer<kopya_surucusu> bu(this);
    const auto devam = [&] { return bu && !bitti_; };
    if (!devam())
        return;
    const bool son = isci_bitti_;
    const int y = is_->yuzde();
    if (y != son_yuzde_) {
        son_yuzde_ = y;
        Q_EMIT ilerledi(y);
        if (!devam())
            return;
    }
    if (!kopyalandi_ && (is_->kopyalandi() || son)) {
        kopyalandi_ = true;
        Q_EMIT kopyalandi();
        if (!devam())
            return;
    }
    if (!yerlesti_ && is_->yerlesti()) {
        yerlesti_ = true;
        Q_EMIT yerlesti();
        if (!devam())
            return;
    }
    if (!son)
        return;
    isci_.join();
    bitti_ = true;
    zamanlayici_.stop();
    Q_EMIT bitti(is_->hata_turu() == vt_kopyasi::sorun::yok);
}
