#pragma once
// The restore program's logic: where things lie, the texts it shows for a
// backup file, and the restore itself.
#include "platform/tek_kopya.h"
#include "platform/vt_kopyasi.h"

#include <QString>
#include <functional>
#include <memory>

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
// then " MB" (2,35 MB, 3 MB); a file that is not empty but rounds to 0 MB
// in bytes ("19 bayt").
QString boyut_metni(qint64 bayt);

enum class geri_yukleme_sonucu {
    tamam,
    yabanci_dosya, // not a database of this program (or damaged): nothing copied
    program_acik,  // the main program still runs on the database: nothing copied
    kopyalanamadi, // the copy failed: the old database is whole
};

// A restore under way: the main program's lock, held until the end so that
// the main program cannot start on a half-replaced database, and the copy.
struct geri_yukleme_isi {
    std::unique_ptr<tek_kopya_kilidi> kilit;
    std::unique_ptr<vt_kopyasi> kopya;
};

// Sets up a restore of `yedek` over the database, to be run in steps: takes
// the main program's lock (program_acik while it runs, kopyalanamadi when the
// lock cannot be made), refuses a backup larger than its pages before
// anything is copied (yabanci_dosya), removes leftovers of killed copies,
// and prepares a copy that reads the backup without ever writing to it. The
// copy itself, under a temporary name, is checked (its pages, schema and
// values: yedek_uygun_mu), so that what is checked is what is restored,
// whatever happens to the backup meanwhile; it then replaces the database
// with one rename after what the old database left beside it is set aside
// (another file's -wal) or rolled back (its journal).
geri_yukleme_sonucu geri_yuklemeyi_hazirla(const QString& yedek, const pirvaska_yollari& yollar, geri_yukleme_isi& is,
                                           QString* hata = nullptr);
// The outcome of a finished copy; a restored database is marked for a full
// check at the main program's next start (where that mark cannot be written,
// `not_` says so beside the success).
geri_yukleme_sonucu geri_yukleme_sonucu_bul(const vt_kopyasi& kopya, const pirvaska_yollari& yollar,
                                           QString* not_ = nullptr);

// The whole restore in one call.
geri_yukleme_sonucu yedekten_geri_yukle(const QString& yedek, const pirvaska_yollari& yollar,
                                        QString* hata = nullptr);

// Starts the main program again; failures are ignored. Tests replace the
// start with a recorder.
void ana_programi_baslat(const pirvaska_yollari& yollar);
void ana_program_baslaticisi_ayarla(std::function<void(const QString& program)> baslatici);
