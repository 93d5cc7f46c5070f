#pragma once
// The customer statement: the ticked criteria and the chosen order turned
// into the grid's record source (bound values only; typed texts match without
// regard to letter case, by the Turkish rules), the criteria line, and
// the totals with the balance carried forward; and the customer finder's
// search source.
#include "common/kayit_kaynagi.h"
#include "common/para.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

struct ekstre_kriterleri {
    qint64 musterino = 0;
    std::optional<tarih_araligi> tarih; // "Tarih Aralığı"
    std::optional<QString> belgeno;     // "Belge No", whole field
    std::optional<QString> islemtipi;   // "İşlem Tipi", whole field
    std::optional<QString> odemesekli;  // "Ödeme Şekli", whole field
    std::optional<QString> teslimalan;  // "Teslim Alan", prefix
    std::optional<QString> teslimyeri;  // "Teslim Yeri", prefix
    std::optional<QString> aciklama;    // "Açıklama", whole field
    QString siralama;                   // a text of ekstre_siralamalari(); empty: the first
};

// The six orders, in list order ("İşlem Sırasına Göre" first).
const QStringList& ekstre_siralamalari();
// The order of a list text ("tarih desc"); the first order for an unknown text.
QString ekstre_siralama_ifadesi(const QString& siralama);

// "select * from hareketler" for the customer, narrowed by the criteria (in
// the fixed order of the boxes) and put in the chosen order.
kayit_kaynagi ekstre_kaynagi(const ekstre_kriterleri& k);

// The criteria line: "RAPOR KRİTERLERİ: " and each ticked criterion followed
// by ", ", or "Müşterinin tüm hesap hareketleri," when none is ticked.
QString ekstre_kriter_metni(const ekstre_kriterleri& k);

// Totals of a run: the sums over the listed movements (sel) and over all the
// customer's movements (all), in one statement; the balance carried
// forward from the movements the criteria leave out and the current balance,
// both by the balance rule (rounded to two places, half to even).
struct ekstre_toplamlari {
    para borc_secili, alacak_secili;
    para borc_tum, alacak_tum;
    bakiye_sonucu devreden, mevcut;
};
// The sums as one statement of one row (the four sums; the window reads it
// in the background), and that row read. Throws std::overflow_error when
// the balances do not fit in 64 bits.
kayit_kaynagi ekstre_toplam_kaynagi(const ekstre_kriterleri& k);
ekstre_toplamlari ekstre_toplamlari_satirdan(const QVariantList& satir);

// The customer finder's list: every customer whose field (by the list text
// "Müşteri Kodu", "Firma Adı" or "Adı,Soyadı") begins with the search text,
// taken literally after its apostrophes are removed and in Turkish upper case
// (the register stores upper case). No order of its own: the searched
// field's Turkish alphabetical order.
const QStringList& musteri_bul_alanlari();
kayit_kaynagi musteri_bul_kaynagi(const QString& alan_metni, const QString& aranan);
