#pragma once
// File stand-ins: the drive root of a path, the system's file errors in
// Turkish, syncing a folder after a rename, and plain copies of files.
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

// Copies `n` bytes at offset `ofs` of `kaynak_fd` to the same offset of
// `hedef_fd`: inside the kernel where the file systems allow it
// (copy_file_range), through a buffer otherwise. The bytes copied (fewer at
// the end of the source), or -1 with errno set.
qint64 dosya_parcasi_kopyala(int kaynak_fd, int hedef_fd, qint64 ofs, qint64 n);

// Copies the file `kaynak` to `hedef`, a new file (an existing one is never
// overwritten), with one sync at the end. On failure nothing is left under
// `hedef` and `hata` says why in Turkish.
bool dosya_kopyala(const QString& kaynak, const QString& hedef, QString* hata = nullptr);

// Moves a file, also to another file system (copied, then removed).
bool dosya_tasi(const QString& kaynak, const QString& hedef, QString* hata = nullptr);
