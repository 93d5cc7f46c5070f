#pragma once
// What a backup may hold before it replaces the book: only what the program
// itself can write. Its size is what its pages hold; its amounts are within
// the caps of a save (each amount, and the sums of a customer and of all
// movements); its keys and references are sound (customer numbers from 1, no
// movement without its customer); its dates and times are real and agree
// with each other; the customer code counter is one sound row; the company
// details and the password are one row each.
#include <QString>

struct sqlite3;

// Whether the database file at `yol` is as large as its pages: its header's
// page count, read where the header vouches for it, times its page size. A
// file that is larger (a sparse file grown to gigabytes) would be copied,
// and backed up, whole. False with a Turkish sentence in `neden`.
bool yedek_boyutu_uygun(const QString& yol, QString* neden = nullptr);

// Whether the values of the database open on `db` are what the program
// writes (see above), its size and program_degerleri_uygun's checks
// included: two passes over the movements, a few index lookups, and one
// pass over their per-customer sums (by the balance index). False with a
// Turkish sentence in `neden` that names the first problem found.
bool yedek_degerleri_uygun(sqlite3* db, QString* neden = nullptr);

// The whole check of a backup that the restore makes on its copy: the
// program's schema and yedek_degerleri_uygun.
bool yedek_uygun_mu(sqlite3* db, QString* neden = nullptr);
