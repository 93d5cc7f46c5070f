#pragma once
// The restore program's logic: where things lie, the texts it shows for a
// backup file, and the restore itself.
#include <QString>
#include <functional>

// The places the restore program works with, worked out from its own folder
// (<main folder>/Tools).
struct pirvaska_yollari {
    QString ana_klasor;  // its own folder without the last path element
    QString veritabani;  // <main folder>/Data/Tarsolin.ksd
    QString ana_program; // <main folder>/Tarsolin
};
pirvaska_yollari pirvaska_yollari_bul(const QString& kendi_klasoru);

// Whether the command line (the arguments after the program name) is
// exactly the launch code.
bool baslatma_kodu_dogru_mu(int argc, const char* const argv[]);

// A name the restore accepts: it ends in lower-case "ydk".
bool yedek_adi_mi(const QString& yol);
// A file's size in MB: bytes / 1024 / 1024 rounded to two places (a tie
// goes to the even digit), regional decimal separator, no trailing zeros,
// then " MB" (2,35 MB, 3 MB).
QString boyut_metni(qint64 bayt);

enum class geri_yukleme_sonucu {
    tamam,
    yabanci_dosya, // not a database of this program (or damaged): nothing copied
    program_acik,  // the main program still runs on the database: nothing copied
    kopyalanamadi, // the copy failed: the old database is whole
};

// Copies the backup over the database through a temporary file beside it
// that is renamed into place, after checking that the backup is a sound
// database of this program.
geri_yukleme_sonucu yedekten_geri_yukle(const QString& yedek, const pirvaska_yollari& yollar,
                                        QString* hata = nullptr);

// Starts the main program again; failures are ignored. Tests replace the
// start with a recorder.
void ana_programi_baslat(const pirvaska_yollari& yollar);
void ana_program_baslaticisi_ayarla(std::function<void(const QString& program)> baslatici);
