#pragma once
// The record source of a grid, as a query object instead of SQL text: a fixed
// select, fixed condition fragments with bound values, and an order made of a
// field and a direction from the window's fixed lists. A header sort replaces
// the order and keeps the criteria; user text only ever travels as a value.
#include <QString>
#include <QStringList>
#include <QVariantList>

struct kayit_kaynagi {
    QString secim;          // "select * from hareketler" (code text only)
    QStringList kosullar;   // "musterino=?", "belgeno like ?", joined with " and "
    QVariantList degerler;  // one value per "?" of the conditions, in order
    QString siralama;       // "hareketno desc" (code text only); empty: none
    int sinir = 0;          // LIMIT; 0: none

    kayit_kaynagi& kosul(const QString& parca, const QVariantList& d = {});
    // Replaces the order (the cut at " ORDER " of the original, then a new one).
    kayit_kaynagi& sirala(const QString& alan, const QString& yon);
    QString sql() const;
    bool bos_mu() const { return secim.isEmpty(); }
};

// The header-sort direction of a window: "DESC" on the first click, then
// alternating. Returns the new value.
QString sort_direction_cevir(QString& sort_direction);

// A prefix condition that takes the text literally (no wildcard characters)
// and uses the field's index: field >= s and field < s + U+10FFFF.
QString onek_kosulu(const QString& alan);
QVariantList onek_degerleri(const QString& onek);
