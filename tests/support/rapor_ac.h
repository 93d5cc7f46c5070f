#pragma once
// Opens a report window and runs its report, as the user would: "ekstre"
// (the statement, its customer picked by code through the finder),
// "hareket_raporu", "musteridurumlari", "borclular" or "alacaklilar".
#include <QString>

class alt_pencere;
class frm_musteribul;

alt_pencere* rapor_calistir(const QString& ad, const QString& musteri_kodu = {});
// The statement's customer finder, searching the customer codes that begin
// with `kod`.
frm_musteribul* musteri_bulucu_ac(const QString& kod);
