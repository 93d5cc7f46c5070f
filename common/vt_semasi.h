#pragma once
// The program's own schema (data/schema.sql, built into the program) and the
// check that a database file holds exactly that schema: the same tables with
// the same columns, no triggers, no views, no index the program does not own.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

struct sqlite3;

// The text of data/schema.sql as built into the program.
const QString& program_semasi_sql();

// A statement's text reduced to what SQLite reads: comments dropped, blanks
// collapsed, words and quoted names in lower case, string literals kept.
QString sql_normallestir(const QString& sql);

struct sema_farki {
    // What makes the file no database of this program, one Turkish line each.
    QStringList yabanci;
    // The program's indexes that the file lacks (made by an earlier build).
    QStringList eksik_indeksler;
    // Indexes under the program's names defined otherwise, or names a later
    // build no longer uses: they are rebuilt (or dropped) at opening.
    QStringList eski_indeksler;
    bool uygun() const { return yabanci.isEmpty(); }
    bool indeks_isi_var() const { return !eksik_indeksler.isEmpty() || !eski_indeksler.isEmpty(); }
};

// Compares the schema of the database open on `db` with the program's own.
// Reads only; nullopt (and the engine's error, explained in Turkish, in
// `hata`) when the schema cannot be read, for example from a file that is no
// database.
std::optional<sema_farki> sema_karsilastir(sqlite3* db, QString* hata = nullptr);

// Told how many of the indexes to make are made (`yapilan` of `toplam`):
// before each one and, while one is being made, every few thousand steps of
// the engine (creating an index over a large book takes seconds).
using indeks_ilerlemesi = std::function<void(int yapilan, int toplam)>;

// Brings the indexes in line with the program's own, each index in a
// transaction of its own (a book left half-way gets the rest at its next
// opening): outdated ones are dropped (and rebuilt when the program still
// has them) and missing ones are created. False with the engine's error
// otherwise.
bool indeksleri_tamamla(sqlite3* db, const sema_farki& fark, QString* hata = nullptr, int* hata_kodu = nullptr,
                        const indeks_ilerlemesi& ilerleme = {});

// Builds the new database file `hedef` from the tables of the database file
// `kaynak`: the program's tables are made empty, filled with the rows read
// from `kaynak`'s tables as they are, and only then get the program's
// indexes, made from those rows; the list of free pages starts empty. So
// damage confined to indexes or free pages does not come along (VACUUM
// would copy an index's entries as they lie). Reports as
// indeksleri_tamamla does, and stops once `durdur` is set. False with the
// engine's error otherwise; `hedef` is then removed.
bool tablolardan_kur(const QString& kaynak, const QString& hedef, QString* hata = nullptr, int* hata_kodu = nullptr,
                     const indeks_ilerlemesi& ilerleme = {}, const std::atomic<bool>* durdur = nullptr);

// Writes to the disk what of the file at `yol` is still only in the
// system's cache, a slice at a time with `bildir` after each, then syncs
// it: for a file written without syncs, or before a commit whose sync would
// write a whole new index in one go. 0, or the error (errno). A file that
// the engine has open is synced through a descriptor opened outside its
// transactions (closing one drops the process's locks on the file).
int dosyayi_dilim_dilim_esitle(const QString& yol, const std::function<void()>& bildir);
int dosyayi_dilim_dilim_esitle(int fd, const std::function<void()>& bildir);

// The problems as one Turkish sentence for a message.
QString sema_sorunlari_metni(const sema_farki& fark);

// Whether the database open on `db` holds the program's schema (missing or
// outdated indexes allowed: the program makes them when it opens the file);
// the check that copies of the database pass before they are kept. `neden`
// gets a Turkish sentence otherwise.
bool program_semasi_uygun(sqlite3* db, QString* neden = nullptr);

// Whether the values of the database open on `db` are what the program
// writes: amounts and keys integers (or NULL where a field may stay
// unwritten), movement dates valid ISO dates, and the row counters of the
// tables no higher than their largest key plus a margin (a counter at the
// 64-bit limit makes every later insert fail). One pass over each table.
// `neden` gets a Turkish sentence otherwise.
bool program_degerleri_uygun(sqlite3* db, QString* neden = nullptr);
