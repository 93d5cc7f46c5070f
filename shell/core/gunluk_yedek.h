#pragma once
// The automatic daily copy of the database file:
// <drive root>/Dolvaren_YEDEK/Tarsolin/<year>/<month>/<day>.ydk
#include <QDate>
#include <QString>

QString gunluk_yedek_dosyasi(const QString& program_klasoru, const QDate& tarih);

// Makes the day's copy; silent: returns whether a copy was made.
bool gunun_yedegini_al();
