#pragma once
// The automatic daily copy of the database file:
// <drive root>/Dolvaren_YEDEK/Tarsolin/<year>/<month>/<day>.ydk
#include "platform/vt_kopyasi.h"

#include <QDate>
#include <QString>
#include <memory>

QString gunluk_yedek_dosyasi(const QString& program_klasoru, const QDate& tarih);

// Rolls back what a crash left unfinished in the database, makes the day's
// folders and sets up the copy, to be run in steps. The copy is kept only if
// it passes the page check and holds the program's schema.
std::unique_ptr<vt_kopyasi> gunun_yedegi_isi();
// What the user must be told about a finished daily copy: empty for a copy
// made and for the failures that stay silent (the day's file exists, the
// drive cannot be written); the message when the database could not be
// copied as a sound database, so that no damaged copy takes the day's place.
QString gunluk_yedek_bildirimi(const vt_kopyasi& is);

// The whole daily copy in one call; returns whether a copy was made, and in
// `bildirim` what the user must be told.
bool gunun_yedegini_al(QString* bildirim = nullptr);

// At start-up, with the program's lock held: removes what copies killed
// half-way left in the Data folder and in the daily backup folders.
int yarim_kopyalari_temizle_baslangicta();
