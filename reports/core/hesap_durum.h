#pragma once
// The balance computation shared by the three balance reports (the overview,
// the creditor list and the debtor list): one run rebuilds the scratch table
// `hesapdurumlari` from the customers of one payment day (or all of them) and
// their movements, keeping the rows the report wants; the totals are summed
// back from the table.
#include "common/kayit_kaynagi.h"
#include "common/para.h"

#include <QString>
#include <QStringList>

enum class hesap_durum_turu {
    genel,       // frm_musteridurumlari: every customer walked, zero balances included
    alacaklilar, // frm_alacaklilar: rounded balance below zero
    borclular,   // frm_borclular: rounded balance above zero
};

// The payment-day list: "TÜMÜ..." and the seven weekdays, in list order.
inline const QString odeme_gunu_tumu = QStringLiteral("TÜMÜ...");
const QStringList& odeme_gunu_listesi();

// One run: empties `hesapdurumlari` and writes one row per kept customer in
// ascending `musterino`, the balance of each computed by the same rule as
// bakiye_hesapla (borc sum less alacak sum, rounded to two places half to
// even, side from the rounded value; `bakiye` its absolute value). `odemegunu`
// is "TÜMÜ..." for every customer or one weekday. The whole run is one
// transaction: it writes all its rows or, on failure (veritabani_hatasi),
// leaves the table as it was. Returns the number of rows written.
int hesap_durum_calistir(hesap_durum_turu tur, const QString& odemegunu);

// The sums of `bakiye` by type over the table as it stands, rounded to two
// places; empty sums are zero.
struct hesap_durum_toplamlari {
    para borclu;   // "BORÇLU" rows
    para alacakli; // "ALACAKLI" rows
};
hesap_durum_toplamlari hesap_durum_toplamlari_oku();

// The record source through which a report reads the table back: every row,
// or the rows of its own type; no order unless a header sort adds one.
kayit_kaynagi hesap_durum_kaynagi(hesap_durum_turu tur);
