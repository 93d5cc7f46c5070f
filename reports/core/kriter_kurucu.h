#pragma once
// The criteria of a movement listing (the statement, the movement report over
// all customers): the ticked boxes, taken in the fixed order of the window
// whatever the order of ticking, become bound conditions on the movements and
// the parts of the criteria line. A value only ever travels as a bound value;
// typed texts match by the Turkish letter-case rules (turkce_kosul.h).
#include "common/kayit_kaynagi.h"

#include <QString>
#include <optional>

// How a ticked box compares its value with the field.
enum class kriter_eslesmesi {
    tam,         // the field equals the value (a choice of a fixed list)
    turkce_tam,  // the whole field equals the typed text
    turkce_onek, // the field begins with the typed text
};

class kriter_kurucu {
public:
    // `tablo`: "" or "hareketler." before every field.
    explicit kriter_kurucu(QString tablo = {});

    // "Tarih Aralığı", both ends included; " Tarih Aralığı 01.03.2024 -
    // 31.03.2024, " in the line. Nothing when not ticked.
    kriter_kurucu& tarih(const std::optional<tarih_araligi>& a);
    // A box with a value: the condition on `alan`, and `etiket`, "=", the
    // value and ", " in the line. Nothing when not ticked.
    kriter_kurucu& deger(const QString& etiket, const QString& alan, const std::optional<QString>& d,
                         kriter_eslesmesi e);

    // The conditions, after those `s` already has.
    void kosullari_ekle(kayit_kaynagi& s) const;
    // "RAPOR KRİTERLERİ: " and every part (the last ", " kept), or `hicbiri`
    // when no box is ticked.
    QString metin(const QString& hicbiri) const;

private:
    QString tablo_;
    kayit_kaynagi kosullar_; // the conditions alone
    QString metin_;
};
