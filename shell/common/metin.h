#pragma once
#include <QString>

// Turkish upper case: i -> İ, ı -> I, every other letter its ordinary upper
// case, character by character, so the text keeps its length.
QString buyuk_harf(const QString& metin);

// Replaces "/", "\", "." and blanks by "_" (date tags of file names).
QString tarih_etiketi_yap(const QString& tarih_metni);
