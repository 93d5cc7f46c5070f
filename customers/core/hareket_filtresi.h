#pragma once
// The movement filter: the criteria of the filter dialog turned into a record
// source for the panel's movement grid. The typed texts travel only as bound
// values, so any character (an apostrophe too) simply matches; letter case
// does not count, by the Turkish rules (turkce_kosul.h).
#include "common/kayit_kaynagi.h"

#include <QDate>
#include <QString>
#include <optional>

struct hareket_kriterleri {
    std::optional<tarih_araligi> tarih; // "Tarih Aralığı"
    std::optional<QString> belgeno;     // "Belge No", prefix
    std::optional<QString> odemesekli;  // "Ödeme Şekli", exact
    std::optional<QString> teslimalan;  // "Teslim Alan", prefix
    std::optional<QString> teslimyeri;  // "Teslim Yeri", prefix
    std::optional<QString> aciklama;    // "Açıklama", prefix
    std::optional<QString> islemtipi;   // "İşlem Tipi", exact

    // No criterion ticked (the customer alone is not a criterion).
    bool bos_mu() const;
};

// The customer's movements that meet every ticked criterion. The conditions
// always follow the same order: customer, date range, document number, way of
// payment, receiver, place of delivery, note, movement kind. No order and no
// row limit: the grid shows every match.
kayit_kaynagi hareket_filtresi(qint64 musterino, const hareket_kriterleri& k);

// Every movement of the customer ("Tümünü Göster").
kayit_kaynagi musteri_tum_hareketleri(qint64 musterino);
