#pragma once
// The files that the engine leaves beside a book: its -journal, and the
// -wal and -shm of the WAL mode. SQLite cannot tell whose they are and
// applies whatever it finds, so at start-up, before anything opens the book,
// they are looked at here:
// - a -wal or -shm beside a book in rollback mode (the program never uses
//   WAL) goes into a dated recovery folder unread;
// - a book that another tool left in WAL mode is checkpointed and returned
//   to rollback mode;
// - a hot journal is rolled back only when it is shown to be the book's own
//   (gunlugun_sahibi), silently, as the engine would; the start-up is then
//   asked for the full check that compares every index with its table
//   (tam_denetim_iste). Any other journal goes into the recovery folder
//   unapplied; the book, as it lies, is checked in full by the start-up, or,
//   when the journal may be the book's own written by another program,
//   before it opens.
//   Damage that a check finds is recorded beside the book (bozukluk_kaydi),
//   which then opens read-only or is built afresh from its tables.
// The recovery folder is "Kurtarma" beside the book's Data folder.
#include "common/veritabani.h"
#include "platform/dosya_denetimi.h"

#include <QString>
#include <functional>

struct yan_dosya_sonucu {
    enum class tur {
        temiz,    // nothing to tell (also: a crash of this program rolled back)
        bildirim, // something was set aside or changed: `metin` tells what
        ret,      // the book cannot be used as it lies: `metin` says why
    };
    tur t = tur::temiz;
    QString metin;
};

// Sorts out what lies beside the book at `vt` (see above). `en_yeni_yedek`
// names the newest backup for a refusal (empty: none known). `ilerleme` is
// told how far a check of the book has read, in percent.
yan_dosya_sonucu kitap_yanlarini_duzenle(const QString& vt, const QString& en_yeni_yedek,
                                        const std::function<void(int yapilan, int toplam)>& ilerleme = {});

// The recovery root of the book at `vt`: <its Data folder's parent>/Kurtarma.
QString kurtarma_koku(const QString& vt);
// Makes a new folder named after the date and time under kurtarma_koku(vt);
// empty, with the reason in `hata`, when it cannot be made.
QString kurtarma_klasoru_ac(const QString& vt, QString* hata = nullptr);

// The record of what a check found in the book at `vt` (`tur`, with the
// engine's findings in `bulunan`): where indexes disagree with the tables,
// the first rows go into the record and all of them into a file of a new
// recovery folder (`klasor` when one is open already). `onarimdan_sonra`:
// found again after the book was built afresh from its tables, which
// settles nothing more.
bozukluk_kaydi bozukluk_kaydi_kur(const QString& vt, bozukluk_turu tur, const uyusmazlik_sonucu& u,
                                  const QString& bulunan, const QString& yedek, bool onarimdan_sonra = false,
                                  const QString& klasor = {});

// Moves a -wal and -shm that lie beside `vt` into a new recovery folder;
// returns their names, or empty when there were none. False (with the reason)
// when one of them could not be moved.
bool wal_dosyalarini_kaldir(const QString& vt, QStringList* tasinan, QString* klasor, QString* hata);

// Rolls back the hot journal beside `vt`, by opening the database for
// writing and reading it, as the engine does on first use; a cold journal
// left over is removed. False when a hot journal remains (the file cannot be
// written, for example): it is never deleted then, because it holds the only
// copy of the pages it would put back.
bool sicak_gunlugu_geri_al(const QString& vt, QString* hata = nullptr);

// Builds the book at `vt` afresh from its tables (tablolardan_kur) and
// checks the new file (pages and schema); then the damaged file goes into a
// new recovery folder (its name in `kaldirildigi`) and the new one takes its
// place. Reports as tablolardan_kur does. False with the reason otherwise,
// the book as it was.
bool kitabi_yeniden_kur(const QString& vt, QString* hata, QString* kaldirildigi,
                        const std::function<void(int yapilan, int toplam)>& ilerleme = {});

// Whose the hot journal beside `vt` is, read as the engine would roll it
// back.
enum class gunluk_sahibi {
    bos,      // no journal header: there is nothing in it to put back
    kitabin,  // the book's own: page 1 among what it puts back is the book's
              // page 1 as the book still has it, or one that the interrupted
              // commit has since written (the change counter one more)
    yabanci,  // shown to be another file's: another page size, a page 1 that
              // the book never had at this point of its history, or (without
              // page 1) a database size before the transaction that is not
              // the one the book's page 1 records
    belirsiz, // cannot be shown either way: nothing of page 1 in it
};
gunluk_sahibi gunlugun_sahibi(const QString& vt);
