/*
 * Builds, once, a two-way table between the 256 Windows-1254 codes and Unicode characters, then
 * encodes or decodes a password by shifting each character's code modulo 256. A character with no
 * code passes through unchanged.
 */
#include "shell/core/kripto.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {
struct kod_tablosu {
    std::array<QChar, 256> karakter{};
    QHash<char16_t, int> kod;

    kod_tablosu()
    {
        // Without this decoder every byte maps to the character of the same number.
        QStringDecoder cozucu("windows-1254");
        for (int b = 0; b < 256; ++b) {
            const char bayt = char(b);
            QString c = cozucu.isValid() ? cozucu.decode(QByteArrayView(&bayt, 1)) : QString();
            // An unassigned code (or no decoder at all for the upper half)
            // stands for the control character of the same number.
            if (c.size() != 1 || c[0] == QChar::ReplacementCharacter || cozucu.hasError())
                c = QString(QChar(char16_t(b)));
            // Reset after each byte, so an error flag from one code does not spoil the next.
            cozucu.resetState();
            karakter[size_t(b)] = c[0];
            kod.insert(c[0].unicode(), b);
        }
    }
};

const kod_tablosu& tablo()
{
    // A function-local static, built on first use.
    static const kod_tablosu t;
    return t;
}

QString kaydir(const QString& metin, int kaydirma)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        const int k = cp1254_kod(c);
        if (k < 0) {
            sonuc += c;
            continue;
        }
        // The double modulo keeps negative results in 0..255: code 3 shifted by -7 gives -4, then
        // -4 + 256 = 252.
        sonuc += cp1254_karakter(((k + kaydirma) % 256 + 256) % 256);
    }
    return sonuc;
}
} // namespace

// The mask keeps any int inside the 256-entry table.
QChar cp1254_karakter(int kod) { return tablo().karakter[size_t(kod & 0xFF)]; }

int cp1254_kod(QChar karakter) { return tablo().kod.value(karakter.unicode(), -1); }

QString kripto_sifrele(const QString& metin) { return kaydir(metin, -kripto_kaydirma); }

bool sifrede_kullanilabilir(const QString& sifre)
{
    for (const QChar c : sifre)
        if (!c.isPrint() || cp1254_kod(c) < 0)
            return false;
    return true;
}

QString kripto_coz(const QString& metin) { return kaydir(metin, kripto_kaydirma); }
