#pragma once
// The four movement kinds.
#include <QString>
#include <QStringList>
#include <optional>

enum class islem_turu { alis, satis, odeme, tahsilat };

// The text stored in `islemtipi` ("ALIŞ", "SATIŞ", "ÖDEME", "TAHSİLAT").
QString islem_turu_metni(islem_turu t);
// Reads a stored kind text: the four texts and their forms without Turkish
// letters ("ALIS", "SATIS", "ODEME", "TAHSILAT"), compared exactly.
std::optional<islem_turu> islem_turu_oku(const QString& metin);

// The four kind texts and the six ways of payment, in the order the lists
// offer them.
const QStringList& islem_tipleri();
const QStringList& odeme_sekilleri();
