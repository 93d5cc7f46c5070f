#pragma once
// File stand-ins: the drive root of a path, the system's file errors in
// Turkish, and syncing a folder after a rename.
#include <QString>

// The mount point of the file system that holds `yol`; the user's home
// folder when that is the system root "/". Ends without a slash.
QString surucu_koku(const QString& yol);
// Tests put the drive root into their temporary folder (empty: the real one).
void surucu_koku_ayarla(const QString& kok);

// A system error number (errno) as a short Turkish text, with the system's
// own text after it: "erişim izni yok (Permission denied)".
QString dosya_hatasi_metni(int hata_no);

// Writes the folder's entries to disk, so that a rename in it survives a
// power cut. Best effort.
void klasoru_esitle(const QString& klasor);
