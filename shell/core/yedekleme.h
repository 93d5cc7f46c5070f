#pragma once
// The manual backup: its dated names and the copy itself.
#include "platform/vt_kopyasi.h"

#include <QDate>
#include <QString>
#include <memory>

// The day as a file-name tag: the short date under the regional format with
// every "/", "\", "." and blank turned into "_" (15_03_2024).
QString yedek_tarih_etiketi(const QDate& gun);

// The folder proposed for a backup: <drive root>/Tarsolin_Yedek_<tag>.
QString varsayilan_yedek_klasoru(const QString& program_klasoru, const QDate& gun);

// The backup file in `klasor`: <klasor>/Tarsolin_<tag>.ydk.
QString yedek_dosyasi(const QString& klasor, const QDate& gun);

// Makes the folder (one level only; an existing folder or a missing parent is
// no error of its own), removes what a backup killed half-way left in it, and
// sets up the copy of the database into `yedek`, to be run in steps: it never
// overwrites a file; once in place the copy is checked in full, and removed
// again when it fails.
std::unique_ptr<vt_kopyasi> elle_yedek_isi(const QString& veritabani, const QString& klasor, const QString& yedek);
