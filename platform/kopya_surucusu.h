#pragma once
// Runs a database copy step by step between turns of the event loop, so that
// windows keep painting and their timers keep ticking while it works.
#include "platform/vt_kopyasi.h"

#include <QObject>
#include <QTimer>
#include <memory>

class kopya_surucusu : public QObject {
    Q_OBJECT
public:
    explicit kopya_surucusu(std::unique_ptr<vt_kopyasi> is, QObject* ust = nullptr);
    // A copy still running is stopped; it leaves no file.
    ~kopya_surucusu() override;

    void baslat();
    vt_kopyasi& is() const { return *is_; }

Q_SIGNALS:
    void ilerledi(int yuzde);
    // Sent once at the end; is() tells what went wrong.
    void bitti(bool basarili);

private:
    void adim();

    std::unique_ptr<vt_kopyasi> is_;
    QTimer zamanlayici_;
    bool bitti_ = false;
};
