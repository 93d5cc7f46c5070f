#pragma once
// Copies of the database file: made in short steps between turns of the
// event loop, checked before they are kept, placed with one rename so that an
// interrupted copy never leaves a half file under the real name; the hot
// journal that a crash leaves beside a database; and the leftovers of copies
// that a killed process could not clean up.
#include <QString>
#include <functional>
#include <memory>
#include <thread>

struct sqlite3;
struct sqlite3_backup;
struct sayfa_denetimi;

class vt_kopyasi {
public:
    enum class kip {
        yeni,     // a new file: an existing one is never overwritten (backups)
        degistir, // replaces the file (restore)
    };
    enum class durum { suruyor, bitti, hata };
    enum class sorun {
        yok,
        kaynak_yok,       // the source file is missing
        kaynak_okunamadi, // the source is no database, is empty or cannot be read
        denetim,          // the copy failed the check: it is not kept
        hedef_var,        // kip::yeni and the target exists
        yazilamadi,       // the target folder or disk refused the copy
        gunluk,           // the old target's unfinished transaction could not be rolled back
        iptal,            // stopped before the end
    };
    // An extra check of the finished copy (the schema); false with a reason.
    using denetleyici = std::function<bool(sqlite3* kopya, QString* neden)>;

    vt_kopyasi(const QString& kaynak, const QString& hedef, kip k = kip::yeni);
    ~vt_kopyasi();
    vt_kopyasi(const vt_kopyasi&) = delete;
    vt_kopyasi& operator=(const vt_kopyasi&) = delete;

    // Set before the first step.
    // The source is opened read-only: a file to restore from is never written.
    // Otherwise it is opened for writing, so that the journal of a transaction
    // that a crash left unfinished is rolled back before anything is copied.
    void kaynak_salt_okunur(bool evet) { salt_okunur_ = evet; }
    void denetleyici_ayarla(denetleyici d) { denetleyici_ = std::move(d); }
    // The work of one step, in milliseconds (30 unless set).
    void adim_suresi_ayarla(int ms) { adim_ms_ = ms; }

    // One step of the work: opening, a slice of pages, a wait for the check,
    // a slice of the sync, placing, a slice of freeing the replaced file.
    // The engine's page check is one indivisible statement: it runs beside
    // the steps on a connection of its own to the finished copy, and each
    // step waits for it at most adim_suresi ms.
    durum adim();
    // All the remaining steps at once.
    durum tamamla();
    // Stops: the next step ends with sorun::iptal and no file is left.
    void iptal() { iptal_ = true; }

    int yuzde() const;
    sorun hata_turu() const { return sorun_; }
    // What went wrong, in Turkish, with the engine's or the system's text.
    QString hata() const { return hata_; }
    // The steps taken so far (for measurements).
    int adim_sayisi() const { return adim_sayisi_; }

private:
    enum class asama { baslangic, kopya, denetim, yerlestirme, bosaltma, son };
    durum hazirla();
    durum kopyala();
    durum denetle();
    durum yerlestir();
    durum bosalt();
    durum basarisiz(sorun s, const QString& metin);
    void kapat_hepsi();
    void denetimi_bekle();

    QString kaynak_, hedef_, gecici_;
    kip kip_;
    bool salt_okunur_ = false;
    denetleyici denetleyici_;
    int adim_ms_ = 30;
    bool iptal_ = false;

    asama asama_ = asama::baslangic;
    sorun sorun_ = sorun::yok;
    QString hata_;
    sqlite3* kaynak_vt_ = nullptr;
    sqlite3* hedef_vt_ = nullptr;
    sqlite3_backup* yedek_ = nullptr;
    int sayfa_adedi_ = 0;      // pages of the source
    int kalan_sayfa_ = 0;
    int adimdaki_sayfa_ = 64;  // sized to about adim_ms_ of work
    qint64 esitlenen_ = 0;     // bytes of the copy known to be on the disk
    qint64 esitleme_parcasi_ = 8 << 20;
    QString eski_;             // the replaced database, freed in steps
    int adim_sayisi_ = 0;
    qint64 mesgul_baslangici_ = -1;
    qint64 kopya_boyu_ = 0;    // bytes of the finished copy
    std::shared_ptr<sayfa_denetimi> denetim_;
    std::thread denetci_;
    unsigned izin_ = 0;        // permission bits the placed file gets
    int fd_ = -1;              // the copy's file, open from its creation to its placing
};

// A copy of the database `kaynak_vt` at `hedef` in one call, never over an
// existing file (tests; the windows step through vt_kopyasi).
bool veritabani_yedekle(const QString& kaynak_vt, const QString& hedef, QString* hata = nullptr);

// Rolls back the hot journal that a process killed in a transaction left
// beside `vt`, by opening the database for writing and reading it, as the
// engine does on first use; a cold journal left over is removed. False when
// a hot journal remains (the file cannot be written, for example): it is
// never deleted then, because it holds the only good copy of the changed
// pages.
bool sicak_gunlugu_geri_al(const QString& vt, QString* hata = nullptr);

// Removes what copies killed half-way left in `klasor` (and its subfolders
// with `alt_klasorler`): hidden ".tarsolin-*.tmp" files and their journals.
// A file that another running process still holds locked is left alone.
// Returns the number of files removed.
int yarim_kopyalari_temizle(const QString& klasor, bool alt_klasorler = false);
