/*
 * Arithmetic, rounding, reading and formatting for para amounts held as a signed count of
 * ten-thousandths. Every sum, difference and product goes through a checked builtin and throws
 * overflow_error instead of wrapping. yuvarla_cift and yuvarla_yukari share one rounding routine
 * that differs only in how an exact half is settled. oku parses strictly and returns nullopt
 * rather than guess, while bicimle and duz_metin round first and then print the magnitude as
 * unsigned.
 */
#include "common/para.h"

#include "common/bolgesel.h"

namespace {
// The step of the last kept decimal in ten-thousandths: ust(2) multiplies by 10 for i=2 and i=3,
// giving 100; ust(4) is 1 and ust(0) is 10000.
constexpr std::int64_t ust(int basamak)
{
    std::int64_t b = 1;
    for (int i = basamak; i < 4; ++i)
        b *= 10;
    return b;
}

// Quotient and remainder of v by b with the quotient rounded toward zero.
para yuvarla(std::int64_t v, int basamak, bool cift)
{
    if (basamak < 0 || basamak > 4)
        throw std::invalid_argument("basamak");
    const std::int64_t b = ust(basamak);
    if (b == 1)
        return para::ham(v);
    // Example with basamak 2 (b=100) and v=-12250: q=-122, r=-50, ar=50 equals yarim. Half to even
    // leaves the even q, giving -12200, while half away from zero moves q to -123, giving -12300.
    std::int64_t q = v / b;
    const std::int64_t r = v % b; // same sign as v
    const std::int64_t ar = r < 0 ? -r : r;
    const std::int64_t yarim = b / 2;
    bool arttir = false;
    if (ar > yarim)
        arttir = true;
    else if (ar == yarim)
        arttir = cift ? (q % 2 != 0) : true;
    if (arttir)
        q += v < 0 ? -1 : 1;
    std::int64_t sonuc;
    // Moving q one step away from zero can push q*b outside the int64 range near its ends, so this
    // product is checked as well.
    if (__builtin_mul_overflow(q, b, &sonuc))
        throw std::overflow_error("para taşması");
    return para::ham(sonuc);
}
} // namespace

std::int64_t para::topla(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw std::overflow_error("para taşması");
    return r;
}

std::int64_t para::cikar(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw std::overflow_error("para taşması");
    return r;
}

std::int64_t para::carp(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw std::overflow_error("para taşması");
    return r;
}

para para::mutlak() const { return v_ < 0 ? -*this : *this; }

para para::yuvarla_cift(int basamak) const { return yuvarla(v_, basamak, true); }

para para::yuvarla_yukari(int basamak) const { return yuvarla(v_, basamak, false); }

std::optional<para> para::oku(const QString& metin) { return oku(metin, bolgesel().ondalik, bolgesel().binlik); }

std::optional<para> para::oku(const QString& metin, const QString& ondalik, const QString& binlik)
{
    QString s = metin.trimmed();
    bool eksi = false;
    // A sign is taken once, before the digits. A text that is only a sign is empty after it and
    // does not read.
    if (s.startsWith(u'-')) {
        eksi = true;
        s = s.mid(1);
    } else if (s.startsWith(u'+')) {
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    QString tam = s, kesir;
    if (!ondalik.isEmpty()) {
        const int i = s.indexOf(ondalik);
        if (i >= 0) {
            tam = s.left(i);
            kesir = s.mid(i + ondalik.size());
            // A bare separator fails, but "12," and ",5" both read: an empty whole part becomes
            // "0" below.
            if (kesir.isEmpty() && tam.isEmpty())
                return std::nullopt;
        }
    }
    // The whole part: digits, optionally grouped by the thousands separator.
    QString rakamlar;
    if (!binlik.isEmpty() && tam.contains(binlik)) {
        const QStringList gruplar = tam.split(binlik);
        for (int g = 0; g < gruplar.size(); ++g) {
            const QString& grup = gruplar[g];
            // With "." as the thousands separator, "1.234.567" reads as groups 1, 234 and 567.
            // "1234.567" fails at the first group, and "1.23" fails at the second.
            if (grup.isEmpty() || (g > 0 && grup.size() != 3) || (g == 0 && grup.size() > 3))
                return std::nullopt;
            rakamlar += grup;
        }
    } else {
        rakamlar = tam;
    }
    if (rakamlar.isEmpty())
        rakamlar = QStringLiteral("0");
    for (QChar c : rakamlar)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    if (kesir.size() > 4)
        return std::nullopt;
    for (QChar c : kesir)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Leading zeros do not count toward the range.
    int bas = 0;
    while (bas < rakamlar.size() - 1 && rakamlar[bas] == u'0')
        ++bas;
    rakamlar = rakamlar.mid(bas);
    // At most 15 whole digits are accepted, so accumulating deger cannot overflow. Whether deger
    // times olcek still fits is left to the checked multiply and add below.
    if (rakamlar.size() > 15)
        return std::nullopt;
    std::int64_t deger = 0;
    for (QChar c : rakamlar)
        deger = deger * 10 + (c.unicode() - u'0');
    std::int64_t k = 0;
    // The fraction is padded on the right to four digits: ",5" gives k=5000 and ",05" gives k=500.
    for (int i = 0; i < 4; ++i)
        k = k * 10 + (i < kesir.size() ? kesir[i].unicode() - u'0' : 0);
    std::int64_t sonuc;
    if (__builtin_mul_overflow(deger, olcek, &sonuc) || __builtin_add_overflow(sonuc, k, &sonuc))
        return std::nullopt;
    // The magnitude is built non-negative and negated only at the end, so "-0" reads as zero.
    return ham(eksi ? -sonuc : sonuc);
}

QString para::bicimle() const { return bicimle(bolgesel().ondalik, bolgesel().binlik); }

QString para::bicimle(const QString& ondalik, const QString& binlik) const
{
    // Rounds to kuruş half away from zero first: 50 ten-thousandths (0,005) formats as "0,01", and
    // -50 formats as "-0,01".
    const para y = yuvarla_yukari(2);
    std::int64_t v = y.v_;
    const bool eksi = v < 0;
    // Work on the unsigned magnitude so the smallest value formats too.
    const std::uint64_t m = eksi ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    const std::uint64_t tam = m / olcek;
    // After that rounding, m % olcek is a multiple of 100, so dividing by 100 leaves exactly the
    // two kuruş digits.
    const std::uint64_t kurus = (m % olcek) / 100;
    QString t = QString::number(tam);
    QString gruplu;
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        gruplu += t[i];
        const int kalan = n - 1 - i;
        // A separator follows a digit when a positive multiple of three digits remains after it,
        // so "1234567" becomes "1.234.567".
        if (kalan > 0 && kalan % 3 == 0)
            gruplu += binlik;
    }
    QString s = gruplu + ondalik + QStringLiteral("%1").arg(kurus, 2, 10, QLatin1Char('0'));
    // y is a whole number of kuruş: below zero it is at least one kuruş, so
    // the text never reads "-0,00".
    if (eksi)
        s.prepend(u'-');
    return s;
}

QString para::duz_metin(int basamak) const
{
    const para y = yuvarla_cift(basamak);
    const std::int64_t v = y.v_;
    const bool eksi = v < 0;
    const std::uint64_t m = eksi ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    QString s = QString::number(m / olcek);
    QString k = QStringLiteral("%1").arg(m % olcek, 4, 10, QLatin1Char('0'));
    // Trailing zeros are dropped, and an all-zero fraction leaves no separator: 12,5000 prints
    // "12,5" and 12,0000 prints "12".
    while (!k.isEmpty() && k.endsWith(u'0'))
        k.chop(1);
    if (!k.isEmpty())
        s += bolgesel().ondalik + k;
    if (eksi && s != QLatin1String("0"))
        s.prepend(u'-');
    return s;
}

bakiye_sonucu bakiye_hesapla(para borc_toplami, para alacak_toplami)
{
    // The difference is exact and throws on overflow. Only then is it rounded half to even to two
    // places, and the side is read from that rounded value.
    return bakiye_sonucu{(borc_toplami - alacak_toplami).yuvarla_cift(2)};
}
