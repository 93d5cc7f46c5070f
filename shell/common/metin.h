#pragma once
#include <QString>

// Turkish upper case: i -> İ, ı -> I, every other letter its ordinary upper
// case, character by character, so the text keeps its length.
QString buyuk_harf(const QString& metin);

// Replaces "/", "\", "." and blanks by "_" (date tags of file names); the
// result is safe as part of a file name (dosya_adina_uygun).
QString tarih_etiketi_yap(const QString& tarih_metni);

// A text made safe as part of a file name: path separators ("/", "\") and
// control characters become "_", so the text can never name another folder.
QString dosya_adina_uygun(const QString& metin);

// Drops what no text box should keep: a surrogate without its pair (half of
// an emoji cut off by a length limit) and the Unicode non-characters
// (U+FFFE, U+FFFF, U+FDD0..U+FDEF and their kin in every plane).
QString gecersiz_karakterleri_at(const QString& metin);
