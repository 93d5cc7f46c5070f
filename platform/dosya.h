#pragma once
// File stand-ins: the drive root of a path, and copies that never leave a
// partial file behind.
#include <QString>

// The mount point of the file system that holds `yol`; the user's home
// folder when that is the system root "/". Ends without a slash.
QString surucu_koku(const QString& yol);
// Tests put the drive root into their temporary folder (empty: the real one).
void surucu_koku_ayarla(const QString& kok);

// A consistent copy of an SQLite database (online backup) to `hedef`,
// refusing to overwrite: the copy goes to a temporary file in the target
// folder and is linked into place only if `hedef` still does not exist.
// Returns false (and leaves no file of its own) on any failure.
bool veritabani_yedekle(const QString& kaynak_vt, const QString& hedef, QString* hata = nullptr);

// Copies `kaynak` over `hedef` through a temporary file beside `hedef` that
// is renamed into place, so an interrupted copy leaves `hedef` whole.
bool dosya_degistir(const QString& kaynak, const QString& hedef, QString* hata = nullptr);
