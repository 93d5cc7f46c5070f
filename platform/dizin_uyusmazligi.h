#pragma once
// The rows on which an index and its table disagree. An index entry carries
// the indexed values of its row and the row's key, so each index of a book
// is read as it lies on the disk (its b-tree walked page by page, not
// through the engine, which would read what it needs from the table) and
// its entries are held against the rows of its table. Where they differ,
// either side may hold the true value: neither is taken, the rows are named.
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

// One value of one row on which an index and its table differ.
struct uyusmazlik {
    QString tablo;      // "hareketler", "musterikart", ...
    qint64 satir = 0;   // the row's key (hareketno, musterino)
    QString etiket;     // the row as the user finds it: "hareket no 3 (müşteri M00001)"
    QString dizin;      // the index
    QString alan;       // what differs, as the user reads it: "borç", "müşteri kodu"
    QString tablodaki;  // the value as the table holds it (empty when the table lacks the row)
    QString dizindeki;  // the value as the index holds it (empty when the index lacks the row)
    bool tabloda_var = true;
    bool dizinde_var = true;
};

struct uyusmazlik_sonucu {
    // The comparison ran to its end (otherwise `hata` says why; nothing is
    // known then).
    bool tamamlandi = false;
    QString hata;
    // The first of them (at most a few thousand), in the order of the
    // tables' rows.
    QList<uyusmazlik> satirlar;
    // Rows of an index that differ from their table's, counted once an index;
    // `ayrintisiz` of them are past the ones kept with their values.
    qint64 toplam = 0;
    qint64 ayrintisiz = 0;
    // Indexes with pages that could not be read: their lost entries were not
    // compared (the other indexes of the same table still were).
    QStringList okunamayan_dizinler;
};

// Compares every index of the database file `vt` with its table. The file
// is only read. Stops, incomplete, once `durdur` is set.
uyusmazlik_sonucu dizin_uyusmazliklari(const QString& vt, const std::atomic<bool>* durdur = nullptr);

// The disagreeing rows, one line a row with every value that differs, at
// most `en_cok` lines and a last line that counts the rest.
QStringList uyusmazlik_ozeti(const uyusmazlik_sonucu& s, int en_cok = 5);

// Writes every disagreement of `s` into `dosya` (UTF-8 text, one line each,
// with the index that holds the other value). False with the reason.
bool uyusmazliklari_yaz(const uyusmazlik_sonucu& s, const QString& vt, const QString& dosya, QString* hata = nullptr);
