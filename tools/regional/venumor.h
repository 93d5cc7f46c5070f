#pragma once
// Venumor: puts the machine into the regional formats that Tarsolin expects.
#include <QString>

// Writes the five formats into the regional settings file, in this order,
// each on its own: one that cannot be written is skipped without a word.
// A running Tarsolin watches the file and follows the change.
void ApplyRegionalFormats(const QString& kisa_tarih, const QString& uzun_tarih, const QString& ondalik,
                          const QString& binlik, const QString& saat);
