#pragma once
// Opens a report window and runs its report, as the user would: "ekstre"
// (the statement, its customer picked by code through the finder),
// "hareket_raporu", "musteridurumlari", "borclular" or "alacaklilar".
// A balance report is waited for until its rows are in; nullptr when they
// did not come.
#include <QString>
#include <functional>

class alt_pencere;
class frm_musteribul;
class rapor_onizleme;

alt_pencere* rapor_calistir(const QString& ad, const QString& musteri_kodu = {});
// The statement's customer finder, searching the customer codes that begin
// with `kod`.
frm_musteribul* musteri_bulucu_ac(const QString& kod);

// Runs `baslat`, which opens a report's preview, and `ne` in the preview
// while it stands; the preview is then closed with "Kapat" unless `ne`
// closed it. False when no preview opened.
bool onizlemede(const std::function<void()>& baslat, const std::function<void(rapor_onizleme*)>& ne);
