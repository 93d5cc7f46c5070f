#pragma once
// Exact money: a signed 64-bit count of ten-thousandths. Never a double.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <stdexcept>

class para {
public:
    static constexpr std::int64_t olcek = 10000;

    constexpr para() = default;
    static constexpr para ham(std::int64_t on_binde) { para p; p.v_ = on_binde; return p; }
    static para lira(std::int64_t tam) { return ham(carp(tam, olcek)); }

    constexpr std::int64_t ham_deger() const { return v_; }
    constexpr bool negatif_mi() const { return v_ < 0; }
    para mutlak() const;

    // Rounding to `basamak` decimals (0..4): half to the even digit, or half
    // away from zero.
    para yuvarla_cift(int basamak = 2) const;
    para yuvarla_yukari(int basamak = 2) const;

    std::int64_t tam_kisim() const { return v_ / olcek; }          // toward zero
    std::int64_t kesir_onbinde() const { return v_ % olcek; }      // same sign as the value

    // Reads an amount text in the regional number format ("1.234,50",
    // "1234,5", "-20"). Strict: thousands separators only in groups of three,
    // at most four decimals, nothing else; an empty text does not read.
    static std::optional<para> oku(const QString& metin);
    static std::optional<para> oku(const QString& metin, const QString& ondalik, const QString& binlik);

    // "####,0.00": thousands grouped, at least one digit before and exactly
    // two after the decimal separator; a half rounds away from zero.
    QString bicimle() const;
    QString bicimle(const QString& ondalik, const QString& binlik) const;
    QString bicimle_tl() const { return bicimle() + QStringLiteral(" TL"); } // "####,0.00 TL"
    // A plain number: no grouping, no trailing zeros, rounded to `basamak`
    // decimals half to even (1234,5; 0).
    QString duz_metin(int basamak = 3) const;

    // Database columns hold the count of ten-thousandths; NULL reads as 0.
    static para veritabanindan(const QVariant& v) { return ham(v.isNull() ? 0 : v.toLongLong()); }
    QVariant veritabanina() const { return QVariant::fromValue<qlonglong>(v_); }

    friend para operator+(para a, para b) { return ham(topla(a.v_, b.v_)); }
    friend para operator-(para a, para b) { return ham(cikar(a.v_, b.v_)); }
    para operator-() const { return ham(cikar(0, v_)); }
    para& operator+=(para b) { v_ = topla(v_, b.v_); return *this; }
    para& operator-=(para b) { v_ = cikar(v_, b.v_); return *this; }
    friend constexpr auto operator<=>(para a, para b) = default;

private:
    static std::int64_t topla(std::int64_t a, std::int64_t b);
    static std::int64_t cikar(std::int64_t a, std::int64_t b);
    static std::int64_t carp(std::int64_t a, std::int64_t b);
    std::int64_t v_ = 0;
};

// The balance of one customer, the one rule of the whole program: borc sum
// less alacak sum, rounded to two places half to even; the side is read from
// the rounded value (below zero: creditor "(A)", otherwise debtor "(B)").
struct bakiye_sonucu {
    para bakiye;                 // rounded, signed
    bool alacakli() const { return bakiye.negatif_mi(); }
    para mutlak() const { return bakiye.mutlak(); }
    QString durum() const { return alacakli() ? QStringLiteral("(A)") : QStringLiteral("(B)"); }
    QString tip() const { return alacakli() ? QStringLiteral("ALACAKLI") : QStringLiteral("BORÇLU"); }
};
bakiye_sonucu bakiye_hesapla(para borc_toplami, para alacak_toplami);
