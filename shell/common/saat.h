#pragma once
// The one source of the current date and time; tests fix it.
#include <QDateTime>

QDateTime simdi();
QDate bugun();
// Fixes the clock at the given moment (it then stands still); an invalid
// value lets the clock run again.
void saat_sabitle(const QDateTime& an);
