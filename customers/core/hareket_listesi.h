#pragma once
// The panel's movement list: the latest movements of one customer in the
// stored sort order, the order file Data/Order.conf, and the balance of one
// customer as the panel shows it.
#include "common/kayit_kaynagi.h"
#include "common/para.h"

#include <QString>
#include <QStringList>
#include <optional>

// The listing's row limit.
inline constexpr int hareket_listesi_siniri = 50;

// The order used when the file holds none (newest movement first).
QString varsayilan_siralama();
// <data folder>/Order.conf
QString siralama_dosyasi();

// The fields of `hareketler` (the only names an order may use).
const QStringList& hareket_alanlari();
// Checks an order text ("tarihsaat asc"): a field of `hareketler` and
// optionally "asc" or "desc", in any case; returns it in lower case, or
// nullopt when it is anything else.
std::optional<QString> siralama_dogrula(const QString& metin);
// The order that the file holds: its first value (up to a comma or the line
// end) when it checks, else the default. Makes the file, empty, when it is
// missing; an unreadable or unwritable folder, or an Order.conf that is not
// a regular file (a FIFO, a folder, a device), gives the default order.
QString siralama_oku();
// Writes the order as the file's only line (CR LF). False when the file
// can't be written or is not a regular file; the old file is then left whole.
bool siralama_dosyaya_yaz(const QString& siralama);

// The sort panel's lists: item texts and the field / direction they mean.
const QStringList& siralama_alan_ogeleri();
const QStringList& siralama_yon_ogeleri();
QString siralama_alani(const QString& oge);
QString siralama_yonu(const QString& oge);

// The latest movements of a customer in the given order (checked by the
// caller), limited to 50 rows by the query.
kayit_kaynagi hareket_listesi_kaynagi(qint64 musterino, const QString& siralama);

// The balance of one customer from one indexed aggregate. Throws
// veritabani_hatasi when the sums can't be read, also when they exceed the
// money type (said in Turkish).
bakiye_sonucu musteri_bakiyesi(qint64 musterino);

// The three balance texts of the panel: the amount without sign ("1.250,25"),
// the side ("(A)" / "(B)") and the sentence.
struct bakiye_metinleri {
    QString tutar, durum, cumle;
};
bakiye_metinleri bakiye_metinleri_yap(const bakiye_sonucu& b);
