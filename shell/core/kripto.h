#pragma once
// The character-shift encoding of the stored start-up password.
//
// Every character is taken by its Windows-1254 code (0..255), the code is
// lowered (kripto_sifrele) or raised (kripto_coz) by kripto_kaydirma modulo
// 256, and the new code is turned back into its Windows-1254 character. The
// passwords kept in a database can only be read with the same shift.
//
// Codes that Windows-1254 leaves unassigned (0x81, 0x8D, 0x8E, 0x8F, 0x90,
// 0x9D, 0x9E) stand for the control character of the same number (U+0081 and
// so on), as Windows itself converts them; so every code 0..255 has exactly
// one character and decoding always gives the encoded text back. A character
// that the code page cannot hold at all has no code: it is kept as it is.
#include <QString>

inline constexpr int kripto_kaydirma = 7;

QString kripto_sifrele(const QString& metin);
QString kripto_coz(const QString& metin);

// Whether every character of a password can be stored and typed again: a
// printable character of the code page. Anything else (half of an emoji, an
// emoji, U+FFFF, the replacement character U+FFFD) would lock the user out.
bool sifrede_kullanilabilir(const QString& sifre);

// The character of a Windows-1254 code (0..255) and back; -1 when the
// character has no code in the code page.
QChar cp1254_karakter(int kod);
int cp1254_kod(QChar karakter);
