#pragma once
// The start-up password settings: the one row of sifreleme, whether the
// program asks for the password at start-up and the password. The password
// is stored through the character-shift encoding of the shell; this module
// reads and writes the encoded text as it is.
#include <QString>
#include <optional>

struct sifre_kaydi {
    bool sifresor = false; // ask at start-up: the stored value reads 1 (the number or the text)
    QString sifre;         // the encoded password; empty when the field holds no value
};

// The row; nullopt when the table holds none. Throws veritabani_hatasi when
// the row cannot be read, or holds a value that no save could have written
// (a blob, a text that is not UTF-8), so a failure never passes for "no
// password" or for an empty one.
std::optional<sifre_kaydi> sifre_kaydi_oku();
// Stores `k` as the one row (sifresor as 0 or 1): added when the table is
// empty, updated otherwise. Throws veritabani_hatasi; the table is then as
// it was.
void sifre_kaydi_yaz(const sifre_kaydi& k);
