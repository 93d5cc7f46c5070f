#pragma once
// Amounts in Turkish words, as a receipt's "Yalnız :" line prints them: the
// words of a number run together without blanks (1.234 -> binikiyüzotuzdört).
#include "shell/common/para.h"

#include <QString>
#include <cstdint>

// A money amount as lira and kuruş in words, rounded to two decimals (a half
// away from zero): "binikiyüzelli TL", "bir TL, bir YKR", "elli YKR",
// "sıfır", "eksiyirmi TL"; a negative amount that rounds to zero keeps its
// sign: "eksisıfır".
QString tutar_yaziyla(para tutar);

// A whole number in words; "sıfır" for zero, "eksi" in front below zero, and
// "HATA" for a number with a fractional part or of more than 15 digits.
QString sayi_yaziyla(para sayi);
QString sayi_yaziyla(std::int64_t sayi);
