#pragma once
// Data grids: read-only, whole-row selection, the current row clearly marked,
// columns of fixed widths (never sized to their contents); the model reads
// the rows around what is shown and reports a page it could not read.
#include <QTableView>

class sorgu_modeli;

// Typical values of the grids' columns, for sutun_genislikleri.
namespace tipik {
inline const QString musteri_kodu = QStringLiteral("M000123");
inline const QString adisoyadi = QStringLiteral("MEHMET ALİ KARAKAYALIOĞLU");       // 25 characters
inline const QString firmaadi = QStringLiteral("KARADENİZ YAPI MALZEMELERİ LTD"); // 30 characters
inline const QString telefon = QStringLiteral("0532 123 45 67");                 // 14 characters
inline const QString belgeno = QStringLiteral("A-2026/000123");
inline const QString tarih = QStringLiteral("31.12.2026");
inline const QString saat = QStringLiteral("23:59:59");
inline const QString zaman = QStringLiteral("31.12.2026 23:59");
inline const QString islemtipi = QStringLiteral("TAHSİLAT");
inline const QString odemesekli = QStringLiteral("Kredi Kartı");
inline const QString tutar = QStringLiteral("9.999.999,99 TL");
inline const QString aciklama = QStringLiteral("SİPARİŞ 2026/114 KISMİ TESLİMAT");
inline const QString bakiyetipi = QStringLiteral("ALACAKLI");
} // namespace tipik

// Also shows Qt's sort indicator on the column of a header sort (the
// window's own header-click handler sorts the model).
void izgara_hazirla(QTableView* izgara, sorgu_modeli* model);
// Sizes the columns from the grid's font: each column gets the width of its
// header caption (with room for the sort indicator) or of `ornekler[i]`, a
// typical value of the column (a 14-character telephone, "A-2026/000123", a
// 30-character company), whichever is wider. The rows themselves are never
// measured.
void sutun_genislikleri(QTableView* izgara, const QStringList& ornekler);
// Widens `pencere` (a child window of fixed size) until `izgara` shows all of
// its columns as sutun_genislikleri sized them, but never beyond the main
// window's client area: there the grid scrolls sideways. The window may
// then grow smaller than that where the client area is smaller
// (esnek_boyut). Call at load, before the window is centred.
void izgaraya_gore_genislet(QWidget* pencere, QTableView* izgara);
// The row the grid stands on (-1 without rows).
int gecerli_satir(QTableView* izgara);
// Moves the grid to a row (clamped) and makes it current.
void satira_git(QTableView* izgara, int satir);
