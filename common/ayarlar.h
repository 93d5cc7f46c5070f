#pragma once
// Process-wide settings: the program folder and the database path.
#include <QString>

class QFile;

// The folder of the running program (the executable's folder). Tests point it
// at a temporary program folder with program_klasoru_ayarla().
QString program_klasoru();
void program_klasoru_ayarla(const QString& klasor);

// The database path: set once at start-up to <program folder>/Data/Tarsolin.ksd.
QString veritabani_yolu();
void veritabani_yolu_ayarla(const QString& yol);
QString varsayilan_veritabani_yolu();

// The folder of the database file (Data/), where Order.conf lives too.
QString veri_klasoru();

// The launch code that the main program passes to the restore program.
inline constexpr const char* baslatma_kodu = "417";

// Settings files beside the program (Order.conf, the regional settings) are
// read only when they are regular files (a link to one counts): a FIFO
// would block the start, a device such as /dev/zero never ends, a folder is
// no file. Such a file counts as unreadable: its defaults are used.
//
// Whether `yol` names a regular file; false for anything else and when it
// is missing.
bool duzenli_dosya_mi(const QString& yol);
// Opens `yol` read-only when it is a regular file, never waiting on a FIFO
// (it is opened without blocking and checked before a byte is read); false
// otherwise, `f` then stays closed.
bool duzenli_dosya_ac(QFile& f, const QString& yol);
