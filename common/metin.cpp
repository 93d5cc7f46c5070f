/*
 * Text helpers that walk a QString one UTF-16 unit at a time: Turkish upper casing, making texts
 * usable as file-name parts, and dropping characters a text box should not keep. tarih_etiketi_yap
 * passes its result through dosya_adina_uygun.
 */
#include "common/metin.h"

QString buyuk_harf(const QString& metin)
{
    QString sonuc = metin;
    // Surrogate halves are left untouched, so a letter outside the basic plane keeps its case
    // while the length stays the same.
    for (QChar& c : sonuc) {
        if (c == u'i')
            c = QChar(0x0130);
        else if (c == QChar(0x0131))
            c = u'I';
        else if (!c.isSurrogate())
            c = c.toUpper();
    }
    return sonuc;
}

QString tarih_etiketi_yap(const QString& tarih_metni)
{
    QString s = tarih_metni;
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c == u'.' || c == u' ')
            c = u'_';
    return dosya_adina_uygun(s);
}

QString dosya_adina_uygun(const QString& metin)
{
    QString s = metin;
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return s;
}

namespace {
// Control characters (C0 and DEL) and the bidirectional embeddings,
// overrides and isolates, which turn the text around it when it is shown.
bool gorunmez_denetim(char16_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString gecersiz_karakterleri_at(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        // A well-formed pair is judged as one code point and kept only if it is not a
        // non-character; both units are consumed either way.
        if (c.isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate()) {
            const char32_t kod = QChar::surrogateToUcs4(c, metin[i + 1]);
            if (!QChar::isNonCharacter(kod)) {
                s += c;
                s += metin[i + 1];
            }
            ++i;
            continue;
        }
        if (c.isSurrogate() || QChar::isNonCharacter(c.unicode()) || gorunmez_denetim(c.unicode()))
            continue;
        s += c;
    }
    return s;
}
