#pragma once
// The book's file: the daily backup as the splash makes it, the manual
// backup and the restore as their windows run them (from the click to the
// message, and each copy against cp and sync of the same file), the first
// start of the day as a user meets it (a real start of the built program),
// the one-time index build of an older book and the rebuild of damaged
// indexes (the longest gap between two turns of the event loop), the cost
// of the full integrity check, and the cost of a save's folder sync.
#include "olcum.h"

#include <QString>
#include <vector>

struct vt_olcumu_ortami {
    QString klasor;  // the bench's program folder
    QString vt_yolu; // its book, <klasor>/Data/Tarsolin.ksd, open on the program's connection
    int tekrar = 7;
    std::vector<olcum_satiri>* sonuc = nullptr;
};

// Runs the measurements and adds their lines; the book is open on the
// program's connection again afterwards, with no window loaded.
void vt_olcumu(const vt_olcumu_ortami& o);
