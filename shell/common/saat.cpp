/*
 * A program clock that tests can fix, and a one-shot wait on it. While g_sabit is valid, simdi()
 * returns it, and a started wait joins a shared pending list with its end time instead of running
 * its QTimer. saat_ilerlet then fires the waits that are due.
 */
#include "shell/common/saat.h"

#include <QList>
#include <QTimer>

namespace {
// Invalid means the clock runs; any valid value freezes simdi() at it.
QDateTime g_sabit;

// The waits started on a fixed clock that have not ended yet.
QList<saat_zamanlayicisi*>& sabit_saatte_bekleyenler()
{
    static QList<saat_zamanlayicisi*> l;
    return l;
}
} // namespace

QDateTime simdi()
{
    if (g_sabit.isValid())
        return g_sabit;
    return QDateTime::currentDateTime();
}

QDate bugun() { return simdi().date(); }

void saat_sabitle(const QDateTime& an) { g_sabit = an; }

void saat_ilerlet(qint64 ms)
{
    if (!g_sabit.isValid())
        return;
    g_sabit = g_sabit.addMSecs(ms);
    // One at a time, the earliest first: a wait's handler may stop, start or
    // delete others.
    for (;;) {
        // The whole list is scanned again each round, because a handler may have changed it. The
        // earliest due wait is picked, and among equal ends the first in the list.
        saat_zamanlayicisi* ilk = nullptr;
        for (saat_zamanlayicisi* z : sabit_saatte_bekleyenler())
            if (z->bitis_ <= g_sabit && (!ilk || z->bitis_ < ilk->bitis_))
                ilk = z;
        if (!ilk)
            return;
        // Stopping first takes the wait off the list, so it cannot fire twice, and its handler may
        // start it again.
        ilk->stop();
        Q_EMIT ilk->timeout();
    }
}

saat_zamanlayicisi::saat_zamanlayicisi(QObject* ust) : QObject(ust), zamanlayici_(new QTimer(this))
{
    zamanlayici_->setSingleShot(true);
    connect(zamanlayici_, &QTimer::timeout, this, &saat_zamanlayicisi::timeout);
}

// Leaving the list here keeps saat_ilerlet from ever reaching a deleted wait.
saat_zamanlayicisi::~saat_zamanlayicisi() { sabit_saatte_bekleyenler().removeAll(this); }

void saat_zamanlayicisi::start()
{
    // A restart replaces the earlier end. For example, with interval 500 on a clock fixed at
    // 10:00:00, the end becomes 10:00:00.500.
    stop();
    if (g_sabit.isValid()) {
        bitis_ = g_sabit.addMSecs(aralik_);
        sabit_saatte_bekleyenler().append(this);
    } else {
        zamanlayici_->start(aralik_);
    }
}

void saat_zamanlayicisi::stop()
{
    zamanlayici_->stop();
    bitis_ = QDateTime();
    sabit_saatte_bekleyenler().removeAll(this);
}

bool saat_zamanlayicisi::isActive() const { return zamanlayici_->isActive() || bitis_.isValid(); }
