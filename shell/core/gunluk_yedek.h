#pragma once
// The automatic daily copy of the database file:
// <drive root>/Dolvaren_YEDEK/Tarsolin/<year>/<month>/<day>.ydk
// It counts as the day's backup only once the engine's full integrity check
// of the copy has passed; a copy found damaged is never kept, and it means
// that the book was damaged when it was copied.
#include "platform/vt_kopyasi.h"

#include <QDate>
#include <QString>
#include <memory>

QString gunluk_yedek_dosyasi(const QString& program_klasoru, const QDate& tarih);
// Whether today's backup exists already.
bool gunun_yedegi_var();
// The newest daily backup (by its year, month and day), or empty.
QString en_yeni_gunluk_yedek();

// Makes the day's folders and sets up today's copy, to be run in steps: the
// copy is checked in full (integrity_check) and classified when it fails,
// and takes the day's name only when it passed.
std::unique_ptr<vt_kopyasi> gunun_yedegi_isi();
// A check of the book through a copy that is removed afterwards, for a start
// on a day whose backup exists already: the pages (quick_check), or with
// `tam` everything (after the indexes were rebuilt).
std::unique_ptr<vt_kopyasi> kitap_denetimi_isi(bool tam);

// What a finished copy (daily, check, or a manual backup checked after it
// was made) means for the book, and what the user must be told: empty for a
// copy made and for the failures that stay silent (the day's file exists,
// the drive cannot be written). A copy found damaged shows that the book was
// damaged when it was copied: that is recorded beside the book
// (bozukluk_kaydi), the open book goes read-only, and the text says so.
// `onarimdan_sonra`: the check followed a rebuild of the indexes, so damage
// that is found again is not taken for the indexes' alone.
QString kopya_sonucu_bildirimi(const vt_kopyasi& is, bool onarimdan_sonra = false);

// The whole daily copy in one call, after the files beside the book are
// sorted out (kitap_yanlarini_duzenle); returns whether a copy was made, and
// in `bildirim` what the user must be told.
bool gunun_yedegini_al(QString* bildirim = nullptr);

// At start-up, with the program's lock held: removes what copies killed
// half-way left in the Data folder and in the daily backup folders.
int yarim_kopyalari_temizle_baslangicta();
