#pragma once
// The six orders of the movement lists' "Sıralama" choice (the statement and
// the movement report over all customers).
#include "common/kayit_kaynagi.h"

#include <QString>
#include <QStringList>
#include <optional>

const QStringList& hareket_siralamalari();
// The order expression of a list text, with `tablo` ("" or "hareketler.")
// before the field; a text that is none of the six gives the first order.
QString hareket_siralama_ifadesi(const QString& metin, const QString& tablo = {});

// A source narrowed to a date range and read in the order of the movements'
// numbers (the first order): the range of the numbers of the movements in
// that date range (of one customer, when given) is added as a condition that
// leads SQLite to read the rows in number order, instead of sorting the
// whole date range before its first row. Nothing for another order or
// without a date range. `tablo` as for hareket_siralama_ifadesi. Throws
// veritabani_hatasi when the range can't be read.
void islem_sirasina_yonlendir(kayit_kaynagi& s, const QString& tablo, const std::optional<tarih_araligi>& tarih,
                              std::optional<qint64> musterino = std::nullopt);
// The statement that reads that range: one row, the first and the last
// number (both NULL when the range holds no movement).
kayit_kaynagi islem_sirasi_araligi_sorgusu(const tarih_araligi& tarih, std::optional<qint64> musterino);
