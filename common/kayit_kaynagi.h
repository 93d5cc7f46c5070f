#pragma once
// The record source of a grid, as a query object instead of SQL text: a fixed
// select, fixed condition fragments with bound values, and an order made of a
// field and a direction from the window's fixed lists. A header sort replaces
// the order and keeps the criteria; user text only ever travels as a value.
//
// The order a source names ("adisoyadi desc") becomes the order the rows come
// in: text fields in Turkish alphabetical order (turkce_siralama.h), then the
// source's unique key in the same direction, so that rows with equal values
// keep one fixed order (a grid reads its rows page by page and every reader
// of the source sees the same order).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One term of the order as it goes to SQL.
struct siralama_terimi {
    QString ifade;          // the value sorted by: a column or a Turkish key expression
    bool harmanlama = false; // compared through the collation "turkce"
    bool azalan = false;
    // "ifade [collate turkce] asc|desc"
    QString sql() const;
    // The comparison of the term with a bound value: "ifade [collate turkce] <op> ?".
    QString kosul(const char* islec) const;
};

// A date criterion: both ends included.
struct tarih_araligi {
    QDate baslangic, bitis;
    // "05.03.2024 - 31.03.2024" (short dates)
    QString metin() const;
};

struct kayit_kaynagi {
    QString secim;          // "select * from hareketler" (code text only)
    QStringList kosullar;   // "musterino=?", "belgeno like ?", joined with " and "
    QVariantList degerler;  // one value per "?" of the conditions, in order
    QString siralama;       // "hareketno desc" (code text only); empty: none
    int sinir = 0;          // LIMIT; 0: none
    QString onek_alani;     // the field of a prefix search (onek_ara); empty: none
    // A condition of `kosullar` that the others imply and that only leads
    // SQLite to read the rows in the order's way (yonlendir); -1: none.
    int sira_kosulu = -1;
    bool sira_kosulu_kalici = true; // it stays with a new order

    kayit_kaynagi& kosul(const QString& parca, const QVariantList& d = {});
    // "alan>=? and alan<=?" with the range's ISO dates.
    kayit_kaynagi& tarih_arasinda(const QString& alan, const tarih_araligi& a);
    // The rows whose text field `alan` begins with `metin`, taken literally
    // (%, _ and * are ordinary characters). The field's Turkish key index
    // finds them, so that without an order of its own the search comes in
    // Turkish alphabetical order of the field.
    kayit_kaynagi& onek_ara(const QString& alan, const QString& metin);
    // A condition that the others imply and that only leads SQLite to read
    // the rows in the order's way (an index of the order, the table's own
    // order): a count leaves it out; unless `kalici`, a new order drops it.
    kayit_kaynagi& yonlendir(const QString& parca, const QVariantList& d, bool kalici);
    // Replaces the order with `alan` in direction `yon` ("ASC" / "DESC");
    // the conditions stay, but for one that led to the old order alone.
    kayit_kaynagi& sirala(const QString& alan, const QString& yon);
    // The statement: ORDER BY only when the source names an order (an
    // aggregate over the same conditions stays without one).
    QString sql() const;
    bool bos_mu() const { return secim.isEmpty(); }

    // The order the rows come in: the named order as above, or without one
    // the searched field's (onek_ara) and then the unique key, or the unique
    // key alone. `tam` tells whether the terms order the rows
    // totally (false for an order text that is not "field [asc|desc]": it
    // is then passed on as it stands).
    QList<siralama_terimi> siralama_terimleri(bool* tam = nullptr) const;
    // The select and the conditions, without order and limit.
    QString kosullu_secim() const;
    // The same rows as a statement to count them by: without the condition
    // that only leads to the order's index (it costs more than it narrows),
    // with its values.
    QString sayim_secimi() const;
    QVariantList sayim_degerleri() const;
};

// The ORDER BY list of terms.
QString siralama_sql(const QList<siralama_terimi>& terimler);

// The header-sort direction of a window: "DESC" on the first click, then
// alternating. Returns the new value.
QString sort_direction_cevir(QString& sort_direction);

// A prefix condition that takes the text literally (no wildcard characters)
// and uses the field's index: field >= s and field < s + U+10FFFF.
QString onek_kosulu(const QString& alan);
QVariantList onek_degerleri(const QString& onek);
