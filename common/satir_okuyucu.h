#pragma once
// The one way the program reads rows: a statement prepared on the
// connection's own SQLite handle, its values bound, stepped row by row. A read
// ends explicitly, either "done" (every row was read) or "failed" (with the
// engine's error), so a loop that stopped because of a failure can never pass
// for a complete result:
//
//   satir_okuyucu o(kaynak);                  // or satir_okuyucu o(sql, {degerler})
//   const int ad = o.sutun("adisoyadi");
//   while (o.sonraki())
//       ... o.metin(ad) ... o.hucre(tutar, hucre_bicimi::para) ...
//   if (o.basarisiz())
//       ... o.hata() (Turkish, with the engine's text as a detail) ...
//   // or: o.denetle();  throws veritabani_hatasi unless the read is done
//
// A single-row read tells "no row" from "the read failed":
//
//   satir_okuyucu o(sql, {degerler});
//   if (!o.denetli_sonraki())   // throws veritabani_hatasi when it failed
//       ... no row ...
//
// Beside it: the one cell vocabulary of grids, pages and printed reports
// (hucre_bicimi, hucre_metni), the one HTML escaper, and the Turkish
// explanation of an engine error.
#include "common/kayit_kaynagi.h"

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// How a field is shown in a cell.
enum class hucre_bicimi {
    metin,   // the text unchanged; no value: empty
    para,    // INTEGER ten-thousandths as "####,0.00"; no value: empty
    para_tl, // the same followed by " TL"
    tarih,   // an ISO date (yyyy-MM-dd) in the regional short date; other texts unchanged
};

// The text of a cell: a value as the database holds it, in its format.
QString hucre_metni(const QVariant& deger, hucre_bicimi bicim);

// The one HTML escaping rule: the entity that stands for a character in the
// text of an element (& < >), or null when the character stands for itself.
// Values only ever go into element text, never into an attribute, so quotes
// stand for themselves.
constexpr const char* html_varligi(char32_t c)
{
    switch (c) {
    case U'&': return "&amp;";
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    default: return nullptr;
    }
}

// HTML escaping of a value by html_varligi().
QString html_kacis(QStringView metin);

// A Turkish explanation of an engine error, what happened and what to do, with
// the engine's own text as a detail. `kod` is SQLite's result code (extended
// codes are reduced to their primary code); 0 when unknown.
QString motor_hatasi_metni(int kod, const QString& motor_metni);
// The same for the last error of the connection `db`.
QString motor_hatasi_metni(sqlite3* db);

class satir_okuyucu {
public:
    enum class durum {
        hazir,     // prepared, not stepped yet
        satir,     // a row is there to read
        bitti,     // every row was read
        basarisiz, // the statement could not be prepared, bound or stepped
    };

    // On the program's connection (veritabani.h); without one, the read fails.
    explicit satir_okuyucu(const kayit_kaynagi& kaynak);
    explicit satir_okuyucu(const QString& sql, const QVariantList& degerler = {});
    // On another connection to the book (a worker thread's own).
    satir_okuyucu(sqlite3* db, const QString& sql, const QVariantList& degerler);
    ~satir_okuyucu();
    satir_okuyucu(const satir_okuyucu&) = delete;
    satir_okuyucu& operator=(const satir_okuyucu&) = delete;

    // Steps to the next row: true when there is one; false when the read is
    // done or has failed (son_durum() tells which). After false, it stays false.
    bool sonraki();
    // The same, but a failed read throws veritabani_hatasi instead of
    // returning false: false then always means "no more rows".
    bool denetli_sonraki()
    {
        if (sonraki())
            return true;
        denetle();
        return false;
    }
    durum son_durum() const { return durum_; }
    bool basarisiz() const { return durum_ == durum::basarisiz; }
    // Throws veritabani_hatasi (hata(), kod()) when the read has failed.
    void denetle() const;

    int kod() const { return kod_; }
    const QString& motor_metni() const { return motor_metni_; }
    // The Turkish message of a failed read (empty otherwise).
    QString hata() const;

    // Columns of the result, counted from 0.
    int sutun_sayisi() const;
    // The column named `ad` (case-insensitive), -1 without one.
    int sutun(const QString& ad) const;
    QString sutun_adi(int i) const;

    // Values of the current row. A column of -1 reads as NULL.
    bool bos_mu(int i) const;
    QVariant deger(int i) const;          // qlonglong, double, QString, QByteArray or null
    qint64 tamsayi(int i) const;          // NULL: 0
    QString metin(int i) const;           // NULL: empty
    QByteArrayView utf8(int i) const;     // the text's bytes, valid until the next step
    QString hucre(int i, hucre_bicimi bicim) const { return hucre_metni(deger(i), bicim); }

    // The prepared statement, for a hot loop that reads the columns itself.
    sqlite3_stmt* deyim() const { return st_; }

private:
    void hazirla(sqlite3* db, const QString& sql, const QVariantList& degerler);
    void basarisiz_ol(int kod, const QString& metin);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    durum durum_ = durum::hazir;
    int kod_ = 0;
    QString motor_metni_;
};
