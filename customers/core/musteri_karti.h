#pragma once
// The customer card's storage and the customer list's queries: the code
// proposal from the counter `son_musterino`, storing a card (a new customer
// advances the counter in the same transaction) and the list's record
// sources (all customers by name, or a literal prefix search on one field).
#include "common/kayit_kaynagi.h"

#include <QString>
#include <QStringList>

// One row of `musterikart` as the card shows it.
struct musteri_bilgisi {
    QString musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, adres, aciklama, odemegunu;
};

// The payment days in list order.
const QStringList& odeme_gunleri();

// "M" and the number with at least five digits (7 -> M00007, 123456 -> M123456).
QString musteri_kodu_onerisi(qint64 numara);
// The counter plus one (1 when the counter has no row). Throws veritabani_hatasi.
qint64 sonraki_musteri_numarasi();

// Stores the card: musterino 0 adds a row and advances the counter by one,
// otherwise the customer's row is rewritten. One transaction; returns the
// customer's number. Throws veritabani_hatasi (nothing stored) when the
// database refuses or the customer to change is gone.
qint64 musteri_kaydet(const musteri_bilgisi& m, qint64 musterino);

// The list at load: every customer by name.
kayit_kaynagi musteri_listesi_kaynagi();

// The searched field of a search-field item ("Müşteri Kodu" -> musterikodu);
// empty for an unknown item.
QString arama_alani(const QString& oge);
const QStringList& arama_ogeleri();
// The text as the search takes it: apostrophes removed, Turkish upper case.
QString arama_metni(const QString& yazilan);
// Customers whose field begins with the text, taken literally (%, _ and *
// are ordinary characters); no order of its own: the field's Turkish
// alphabetical order.
kayit_kaynagi musteri_arama_kaynagi(const QString& alan, const QString& yazilan);

// A caption read as a number: leading blanks skipped, then the leading
// digits; 0 when it does not start with a number ("12 A" -> 12, "A" -> 0).
qint64 sayi_oku(const QString& metin);
