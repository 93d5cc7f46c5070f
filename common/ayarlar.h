#pragma once
// Process-wide settings: the program folder and the database path.
#include <QString>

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
