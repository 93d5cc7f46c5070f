#pragma once
// Deleting a customer with its movements, or resetting its account (the
// movements only), and the security code the user types to confirm it.
#include <QString>

enum class silme_modu {
    sil,     // the movements and the customer
    sifirla, // the movements only; the customer stays
};

// Deletes in one transaction: either everything goes or nothing changes.
// Returns the number of movements deleted; throws veritabani_hatasi with the
// database's description when a step fails (the database is then as it was).
int musteri_hesabini_sil(qint64 musterino, silme_modu mod);

// The security code for a random number r (0 <= r < 1): the first five digits
// of the whole part of r * 98652334 (fewer when that number is shorter).
QString guvenlik_kodu(double r);
// A fresh code from the program's random generator.
QString guvenlik_kodu_uret();
