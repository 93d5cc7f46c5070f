#pragma once
// The engine's check of a database file, on threads of its own beside the
// work that waits for it (a copy, a restore): the pages, or everything, and
// a check of the program's own beside it. A failed check can tell damage
// confined to the indexes and the free pages from the rest.
#include "platform/dizin_uyusmazligi.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

struct sqlite3;

// What a failed check found, once a file was built afresh from the copy's
// tables and checked again, and the copy's indexes were held against its
// tables (vt_kopyasi::siniflandir).
enum class bozukluk_turu {
    yok,
    dizin,   // only the indexes or the list of free pages, and every index entry that can be read agrees with its table
    celiski, // the tables read whole, but indexes disagree with them on some rows: either side may hold the true value
    diger,   // the tables, or anything a build from the tables does not mend
};

enum class denetim_turu {
    yok,
    sayfalar, // the engine's quick check of the pages
    butunluk, // the full integrity check: also every index against its table
};
// An extra check of a database (the schema, the values); false with a reason.
using kopya_denetleyici = std::function<bool(sqlite3* db, QString* neden)>;

// The engine's check of a database file, on threads of its own: the check
// of its pages (or of everything) and, beside it, the extra check. It can be
// stopped, and it counts the bytes it has read for a bar.
class dosya_denetimi {
public:
    // `yerinde`: the file is read as it lies (a file to restore from);
    // otherwise a failed check may build a file afresh from its tables and
    // check that, and hold the indexes against the tables (`siniflandir`),
    // which tells damage confined to the indexes and the free pages, rows on
    // which indexes and tables disagree, and the rest apart.
    dosya_denetimi(const QString& yol, denetim_turu tur, kopya_denetleyici ek, bool siniflandir, bool yerinde);
    ~dosya_denetimi();
    dosya_denetimi(const dosya_denetimi&) = delete;
    dosya_denetimi& operator=(const dosya_denetimi&) = delete;

    const QString& yol() const { return yol_; }
    // Waits at most `ms` for the end; true once it has ended.
    bool bekle(int ms);
    void durdur();
    qint64 okunan() const { return okunan_; }
    // After the end: empty when the file is sound.
    QString neden() const;
    bozukluk_turu bozukluk() const;
    // After the end, with bozukluk_turu::celiski: the rows on which indexes
    // and tables disagree.
    uyusmazlik_sonucu uyusmazliklar() const;
    // After the end: the check could not read the file to its end (a read
    // error, the file changed under it), so it found nothing either way;
    // neden() says why.
    bool denetlenemedi() const;

private:
    struct durum;
    QString yol_;
    std::shared_ptr<durum> d_;
    std::atomic<qint64> okunan_{0};
    std::thread motor_, ek_;
};
