#pragma once
// The business's own company details: the one row of firmabilgileri, eleven
// texts that the company details window reads and writes by position and
// that the top panel and the receipts read by name. Beside it, the company
// name that the top panel shows while the program runs, which the report
// windows put at the head of their outputs.
#include <QString>
#include <array>
#include <optional>

struct firma_kaydi {
    static constexpr int alan_sayisi = 11;
    QString firmaadi, yetkilikisi, adres, il, ilce, telefon, fax, email, web, vergid, vergino;

    // The field at `konum`, 0 (firmaadi) to 10 (vergino): the table's
    // column order, which is part of the contract.
    QString& alan(int konum);
    const QString& alan(int konum) const;
    // The column names by position.
    static const std::array<const char*, alan_sayisi>& alan_adlari();
};

// The row; nullopt when the table holds none. A field without a value reads
// as empty. Throws veritabani_hatasi when the row cannot be read.
std::optional<firma_kaydi> firma_kaydi_oku();
// Stores `k` as the one row: added when the table is empty, updated
// otherwise. Throws veritabani_hatasi; the table is then as it was.
void firma_kaydi_yaz(const firma_kaydi& k);
// The stored company name; nullopt when the table holds no row or its
// firmaadi holds no value. Throws veritabani_hatasi.
std::optional<QString> kayitli_firma_adi();

// The company name the top panel shows: empty while the panel shows none or
// is not loaded. The top panel sets it together with its label.
const QString& gosterilen_firma_adi();
void gosterilen_firma_adi_ayarla(const QString& ad);
