#include "shell/common/saat.h"

namespace {
QDateTime g_sabit;
}

QDateTime simdi()
{
    if (g_sabit.isValid())
        return g_sabit;
    return QDateTime::currentDateTime();
}

QDate bugun() { return simdi().date(); }

void saat_sabitle(const QDateTime& an) { g_sabit = an; }
