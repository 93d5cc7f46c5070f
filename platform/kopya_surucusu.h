#pragma once
// Runs a database copy on a thread of its own while the window that started
// it goes on: its bar follows the copy, and its events (the bytes copied,
// the copy in place, the end) arrive on the window's thread.
#include "platform/vt_kopyasi.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

class kopya_surucusu : public QObject {
    Q_OBJECT
public:
    explicit kopya_surucusu(std::unique_ptr<vt_kopyasi> is, QObject* ust = nullptr);
    // A copy still running is stopped and waited for; it leaves no file.
    ~kopya_surucusu() override;

    void baslat();
    vt_kopyasi& is() const { return *is_; }
    bool bitti_mi() const { return bitti_; }

Q_SIGNALS:
    void ilerledi(int yuzde);
    // Once, before bitti(): the bytes are copied and the source is free again.
    void kopyalandi();
    // Once, before bitti(), when the copy has got its name.
    void yerlesti();
    // Once at the end; is() tells what went wrong.
    void bitti(bool basarili);

private:
    void yokla();

    std::unique_ptr<vt_kopyasi> is_;
    std::thread isci_;
    std::atomic<bool> isci_bitti_{false};
    QTimer zamanlayici_;
    int son_yuzde_ = -1;
    bool kopyalandi_ = false, yerlesti_ = false, bitti_ = false;
};
