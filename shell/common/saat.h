#pragma once
// The one source of the current date and time; tests fix it.
#include <QDateTime>
#include <QObject>

class QTimer;

QDateTime simdi();
QDate bugun();
// Fixes the clock at the given moment (it then stands still); an invalid
// value lets the clock run again.
void saat_sabitle(const QDateTime& an);
// Moves a fixed clock on by `ms` and fires, in the order they end, the waits
// on the program's clock (saat_zamanlayicisi) that end by then. Tests only;
// with a running clock it does nothing.
void saat_ilerlet(qint64 ms);

// A one-shot wait on the program's clock, used like a single-shot QTimer.
// While the clock runs it is a QTimer. Started while a test has fixed the
// clock, it ends only when the test moves the clock past its end
// (saat_ilerlet), so a test waits no real time and decides exactly when it
// ends.
class saat_zamanlayicisi : public QObject {
    Q_OBJECT
public:
    explicit saat_zamanlayicisi(QObject* ust = nullptr);
    ~saat_zamanlayicisi() override;

    void setInterval(int ms) { aralik_ = ms; }
    int interval() const { return aralik_; }
    void start();
    void stop();
    bool isActive() const;

Q_SIGNALS:
    void timeout();

private:
    friend void saat_ilerlet(qint64 ms);
    QTimer* zamanlayici_;
    int aralik_ = 0;
    QDateTime bitis_; // valid while waiting on a fixed clock
};
