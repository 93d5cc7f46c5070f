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
// A book that a check found damaged (bozukluk_kaydi_oku) opens read-only.
// A -wal, -shm or hot journal beside the book is never read: the start-up
// sorts them out first (kitap_yanlarini_duzenle), and the opening refuses
// while one is left. Returns the error text on failure.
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
// written (file, folder, disk, or a book kept read-only because it is
// damaged), in Turkish with the engine's text, or nullopt when it can.
std::optional<QString> veritabani_yazilamiyor();

// Every table the program needs.
const QStringList& program_tablolari();
// Whether the file at `yol`, opened read-only, holds the program's schema
// and passes the engine's quick check of its pages.
bool program_veritabani_mi(const QString& yol, QString* hata = nullptr);
// The same without the page check: only the schema, which is fast.
bool program_semasi_mi(const QString& yol, QString* hata = nullptr);

// ------------------------------------------------------------ the files beside a book
// The journal mode that a database file's header records: 1 for the rollback
// journal, 2 for WAL, 0 when the file is no SQLite database or unreadable.
int dosya_gunluk_kipi(const QString& yol);
// Whether the engine would take `yol`-journal for a hot journal and apply it
// at the next read: it is not empty, its first byte is not zero, and no
// other process is in the middle of a write.
bool sicak_gunluk_var_mi(const QString& yol);
// Whether that journal begins with the engine's journal header, so that it
// holds pages to put back (otherwise the engine would only delete it).
bool gunluk_basligi_var(const QString& gunluk);
// Why a file may not be used as it lies (a backup to restore, a book to
// open): a hot journal beside it, or a -wal with changes that are not in
// the file yet. nullopt when nothing beside it stands in the way.
std::optional<QString> yan_dosya_engeli(const QString& yol);

// ------------------------------------------------------------ a damaged book
// What a check of a copy of the book found, kept in a small file beside the
// book (Data/.Tarsolin.bozuk) for as long as the book is that same file.
struct bozukluk_kaydi {
    enum class tur {
        dizin,   // only indexes or free pages: the book is built afresh from its tables at the next start
        celiski, // indexes disagree with the tables on some rows: the user chooses at the next start
        diger,   // anything else: the book stays read-only until it is replaced
    };
    tur t = tur::diger;
    QString ayrinti;  // the engine's first findings
    QString yedek;    // the newest sound backup when it was found; empty: none
    bool onarildi = false; // found again after its indexes were rebuilt
    QString satirlar; // celiski: the rows that disagree, one a line, both values
    QString dosya;    // celiski: the file in the recovery folder that lists them all; empty: none written
};
// The record about the book at veritabani_yolu(); nullopt when there is none
// or it was made about another file (the book was replaced or repaired
// since: the stale record is removed).
std::optional<bozukluk_kaydi> bozukluk_kaydi_oku();
// Writes the record with the identity that the book has now; false, with
// the reason in `hata`, when it could not be written.
bool bozukluk_kaydi_yaz(const bozukluk_kaydi& k, QString* hata = nullptr);
void bozukluk_kaydi_sil();
// The record as a Turkish text: what to do and (with `bulunanla`) what was found.
QString bozukluk_metni(const bozukluk_kaydi& k, bool bulunanla = true);
// The engine's findings in a check's message: its "(Ayrıntı: ...)" part, or
// the whole message when it has none.
QString denetim_ayrintisi(const QString& mesaj);
// The engine's checks report a page that they could not read as a finding
// ("Page 5: unable to get the page. error code=266") and go on. For damage
// (SQLITE_CORRUPT) that is a finding; for any other code (a read error, no
// memory) the check did not read the book to its end, and found nothing.
// The engine's code of the first such line in `bulunan`, 0 when none.
int denetim_okuyamadi(const QStringList& bulunan);
// A celiski record's rows and list, then `secenekler` (what the user can do)
// and the newest sound backup.
QString celiski_metni(const bozukluk_kaydi& k, const QString& secenekler);

// A book that was just put in place (the restore program) is checked in full
// by the next start, whatever the day's backup: a small file beside it asks
// for that until the check has passed.
// false, with the reason in `hata`, when the request could not be written.
bool tam_denetim_iste(const QString& yol, QString* hata = nullptr);
bool tam_denetim_istendi();
void tam_denetim_yapildi();

// Makes the open connection refuse every write from now on, each refusal
// saying `neden`; the next veritabani_ac() decides again.
void salt_okunur_yap(const QString& neden);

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

// Begins a write transaction on `db` whose journal can be proved to be the
// book's own: the header's user version is written again with the value it
// has, so that page 1, which carries the file's change counter, is the
// journal's first record. The engine writes changed pages into the book
// before the commit once they no longer fit its cache, and a journal
// without page 1 cannot be told from another file's; with page 1 first,
// the start-up (kitap_yanlarini_duzenle) knows the journal of a killed
// transaction as the book's own, whatever its size. Every write
// transaction of the program begins here. SQLITE_OK, or the engine's
// (extended) code, its text in `motor_metni`, and no transaction left open.
int kanitli_islem_baslat(sqlite3* db, QString* motor_metni = nullptr);

// One transaction: commits with tamamla(), rolls back if destroyed before.
// It begins with kanitli_islem_baslat(); on a book that cannot be written
// (a read-only file, or one the program keeps read-only) it is a plain
// transaction for the connection's own tables, and a write into the book is
// refused with the reason.
// A commit that the engine reports as failed after the transaction reached
// the file (an error while letting the file's lock go) counts as stored: it
// is, and a user told otherwise would enter it twice.
class vt_islemi {
public:
    vt_islemi();
    ~vt_islemi();
    void tamamla();
    vt_islemi(const vt_islemi&) = delete;
    vt_islemi& operator=(const vt_islemi&) = delete;

private:
    bool acik_ = false;
    std::optional<quint32> sayac_; // the file's change counter before the transaction
};
