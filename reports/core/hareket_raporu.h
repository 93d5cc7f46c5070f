#pragma once
// The movement report over all customers: the ticked criteria (date range,
// movement kind, way of payment) and the chosen order turned into the grid's
// record source, the criteria line, and the debit and credit totals.
#include "common/kayit_kaynagi.h"
#include "common/para.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

struct hareket_raporu_kriterleri {
    std::optional<tarih_araligi> tarih; // "Tarih Aralığı"
    std::optional<QString> islemtipi;   // "İşlem Tipi", exact
    std::optional<QString> odemesekli;  // "Ödeme Şekli", exact
    QString siralama;                   // a text of hareket_raporu_siralamalari(); empty: the first
};

// The six orders, in list order ("İşlem Sırasına Göre" first).
const QStringList& hareket_raporu_siralamalari();
// The order clause of a list text ("hareketler.tarih desc"); the first order
// for an unknown text.
QString hareket_raporu_siralama_ifadesi(const QString& siralama);

// The grid's source: every movement that has its customer row, joined with
// the customer's code, name and company (as musteri_kodu, musteri_adisoyadi,
// musteri_firmaadi), narrowed by the criteria and put in the chosen order.
kayit_kaynagi hareket_raporu_kaynagi(const hareket_raporu_kriterleri& k);

// The criteria line: "RAPOR KRİTERLERİ: " and the ticked criteria, each
// followed by ", ", or "Tüm hesap hareketleri," when none is ticked.
QString hareket_raporu_kriter_metni(const hareket_raporu_kriterleri& k);

// The sums of `borc` and `alacak` over the movements that the criteria
// select (read from the movements alone); empty sums are zero.
struct hareket_raporu_toplamlari {
    para borc, alacak;
};
hareket_raporu_toplamlari hareket_raporu_toplamlari_oku(const hareket_raporu_kriterleri& k);
// The same as a statement of one row (the two sums), and that row read.
kayit_kaynagi hareket_raporu_toplam_kaynagi(const hareket_raporu_kriterleri& k);
hareket_raporu_toplamlari hareket_raporu_toplamlari_satirdan(const QVariantList& satir);

// The header sort's translation: the grid's field names of the customer
// columns become the customer table's fields, and `aciklama` (in both joined
// tables) the movement's; other fields stay as they are.
QString hareket_raporu_siralama_alani(const QString& alan);
// The same translation as a table (only the names that change).
const QHash<QString, QString>& hareket_raporu_siralama_cevirisi();
