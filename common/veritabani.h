#pragma once
// The program's one database connection (SQLite through QtSql).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

// A failed database step, carrying the engine's own description.
class veritabani_hatasi : public std::runtime_error {
public:
    explicit veritabani_hatasi(const QString& aciklama, int kod = 0)
        : std::runtime_error(aciklama.toStdString()), aciklama_(aciklama), kod_(kod) {}
    // An error of the engine through QtSql: its Turkish explanation with the
    // engine's own text as a detail (motor_hatasi_metni).
    explicit veritabani_hatasi(const QSqlError& hata);
    const QString& aciklama() const { return aciklama_; }
    // SQLite's result code, 0 when unknown.
    int kod() const { return kod_; }

private:
    QString aciklama_;
    int kod_ = 0;
};

// Opens the database at veritabani_yolu() and checks that it holds the
// program's own schema; indexes that an earlier build lacked are created.
// Returns the error text on failure.
std::optional<QString> veritabani_ac();
// What veritabani_ac() tells while it makes indexes (see indeks_ilerlemesi in
// vt_semasi.h); an empty function: nothing.
void indeks_ilerlemesi_ayarla(std::function<void(int yapilan, int toplam)> f);
void veritabani_kapat();
QSqlDatabase vt();
// The connection's own SQLite handle, for the few readers that step large
// results row by row (the report pages); null without a connection.
struct sqlite3* vt_tutamaci();

// Tries a write on the open book and rolls it back: why the book cannot be
// written (file, folder or disk), in Turkish with the engine's text, or
// nullopt when it can.
std::optional<QString> veritabani_yazilamiyor();

// Every table the program needs.
const QStringList& program_tablolari();
// Whether the file at `yol`, opened read-only, holds the program's schema
// and passes the engine's quick check of its pages.
bool program_veritabani_mi(const QString& yol, QString* hata = nullptr);
// The same without the page check: only the schema, which is fast.
bool program_semasi_mi(const QString& yol, QString* hata = nullptr);

// Prepares and runs a statement with bound values; throws veritabani_hatasi.
QSqlQuery sorgu_calistir(const QString& sql, const QVariantList& degerler = {});
// The first column of the first row (a null value when the field is NULL), or
// an invalid QVariant when there is no row; throws veritabani_hatasi when the
// read fails, so a failure never passes for "no row".
QVariant tek_deger(const QString& sql, const QVariantList& degerler = {});

// Writes the one row of a single-row table (the company details, the
// password settings): the first row is updated or, when the table is empty,
// the row is added, in one transaction, so a second row never appears.
// `tablo` and `alanlar` are the program's own names, never typed text; the
// `degerler` go in bound, in the order of `alanlar` (a null text as the
// empty text). Throws
// veritabani_hatasi, and the table is then as it was.
void tek_satiri_yaz(const QString& tablo, const QStringList& alanlar, const QVariantList& degerler);

// One transaction: commits with tamamla(), rolls back if destroyed before.
class vt_islemi {
public:
    vt_islemi();
    ~vt_islemi();
    void tamamla();
    vt_islemi(const vt_islemi&) = delete;
    vt_islemi& operator=(const vt_islemi&) = delete;

private:
    bool acik_ = false;
};
