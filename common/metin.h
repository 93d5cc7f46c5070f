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
// an emoji cut off by a length limit), the Unicode non-characters (U+FFFE,
// U+FFFF, U+FDD0..U+FDEF and their kin in every plane), the control
// characters U+0000..U+001F and U+007F (a pasted "05\x01\x07" would reach
// exported pages and office programs), and the bidirectional controls
// U+202A..U+202E and U+2066..U+2069 (which show the text reversed).
QString gecersiz_karakterleri_at(const QString& metin);
