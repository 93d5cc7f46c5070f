#pragma once
// The customer that the customer panel's card shows, as one value: what the
// panel hands to the windows it opens for that customer (the movement entry
// windows, the delete confirmation, the movement filter dialog), so that none
// of them has to read the panel's controls.
#include <QString>

struct secili_musteri {
    qint64 musterino = 0; // 0: no customer
    QString musterikodu;
    QString adisoyadi;
    QString firmaadi;
    QString telefon1;
    // The balance as the panel shows it: the amount and its side, e.g.
    // "1.250,00 (B)" (what a receipt prints).
    QString bakiye;
};
