#pragma once
// Bench lines of the movement save's sum guard: a save in an ordinary book
// (the bound from six index lookups) and in a book whose largest amounts
// leave that bound behind (the exact sums over every movement).
#include "olcum.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class ham_vt;

// olc(name, program side, raw side, untimed preparation, ratio target, limit in ms)
using olcucu = std::function<olcum_satiri*(const QString&, const std::function<void()>&, const std::function<void()>&,
                                           const std::function<void()>&, double, double)>;

// Times the save of one SATIŞ for `musterino` (a customer of the book in
// `vt_yolu`, which the program has open); `ham` is opened on it afresh.
void kayit_denetimi_olc(const olcucu& olc, ham_vt& ham, const QString& vt_yolu, qint64 musterino);
