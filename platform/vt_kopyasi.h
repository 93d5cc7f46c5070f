#pragma once
// Copies of the database file. In rollback-journal mode a database file is
// whole while a connection holds its shared lock and nobody writes: the copy
// takes that lock, copies the bytes inside the kernel, lets the lock go and
// syncs the copy once. The copy is checked by the engine on a thread of its
// own, before it takes its name (the daily backup, the restore) or after
// (the manual backup), and placed with one rename, so that an interrupted
// copy never leaves a half file under the real name. The windows run a copy
// on a thread of its own (kopya_surucusu) and follow its bar; the leftovers
// of copies that a killed process could not clean up are removed here too.
#include "platform/dosya_denetimi.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class vt_kopyasi {
public:
    enum class kip {
        yeni,           // a new file: an existing one is never overwritten (backups)
        degistir,       // replaces the file (restore)
        yalniz_denetim, // copied and checked, then removed: nothing is placed
    };
    enum class durum { suruyor, bitti, hata };
    enum class sorun {
        yok,
        kaynak_yok,       // the source file is missing
        kaynak_okunamadi, // the source is no database, is empty, cannot be read, or is mid-change
        denetim,          // the copy failed the check: it is not kept
        denetlenemedi,    // the check could not read the copy to its end (a read error, the copy changed): not kept
        hedef_var,        // kip::yeni and the target exists
        yazilamadi,       // the target folder or disk refused the copy
        gunluk,           // the old target's unfinished transaction could not be rolled back
        iptal,            // stopped before the end
    };
    using denetim = denetim_turu;
    using denetleyici = kopya_denetleyici;

    vt_kopyasi(const QString& kaynak, const QString& hedef, kip k = kip::yeni);
    ~vt_kopyasi();
    vt_kopyasi(const vt_kopyasi&) = delete;
    vt_kopyasi& operator=(const vt_kopyasi&) = delete;

    // Set before the first step.
    // The check (sayfalar unless set); `sonra`: after the copy has its name
    // (kip::yeni only): the copy counts at once, and one that fails the check
    // later is removed again.
    void denetim_ayarla(denetim d, bool sonra = false)
    {
        denetim_ = d;
        sonra_denetle_ = sonra;
    }
    void denetleyici_ayarla(denetleyici d) { denetleyici_ = std::move(d); }
    // A check of the source started before the copy (the file to restore,
    // checked while the user confirms): the copy waits for it before it
    // takes its place, instead of checking itself. The source is a file
    // nobody writes.
    void onceden_denetim_ayarla(std::shared_ptr<dosya_denetimi> d) { onceden_ = std::move(d); }
    // A copy that fails the check is built afresh from its tables and that
    // is checked, and its indexes are held against its tables, which tells
    // bozukluk_turu::dizin, celiski and diger apart.
    void siniflandir(bool evet) { siniflandir_ = evet; }
    // The work of one step, in milliseconds (30 unless set).
    void adim_suresi_ayarla(int ms) { adim_ms_ = ms; }
    // Nobody waits for the sync, only for the bytes (the daily backup: the
    // main window comes once they are copied): the copy then starts no
    // writing to the disk while it runs, which would slow it; the sync
    // after it does all of it.
    void esitleme_beklenmiyor() { yazdirarak_kopyala_ = false; }

    // One step of the work: opening, a slice of the bytes, a slice of the
    // sync, a wait for the check, placing, a slice of freeing the replaced
    // file.
    durum adim();
    // All the remaining steps at once.
    durum tamamla();
    // Stops: the next step ends with sorun::iptal and no file is left (a
    // copy that has its name already stays, unchecked). Any thread may call it.
    void iptal();

    // Readable from another thread while the steps run.
    // The bytes are copied and the source's lock is let go.
    bool kopyalandi() const { return kopyalandi_; }
    // The copy has its name.
    bool yerlesti() const { return yerlesti_; }
    int yuzde() const;
    // The share of the bytes copied, 0 to 100.
    int kopya_yuzdesi() const;

    // After the end.
    sorun hata_turu() const { return sorun_; }
    // What went wrong, in Turkish, with the engine's or the system's text.
    QString hata() const { return hata_; }
    bozukluk_turu bozukluk() const { return bozukluk_; }
    // With bozukluk_turu::celiski: the rows on which indexes and tables disagree.
    const uyusmazlik_sonucu& uyusmazliklar() const { return uyusmazliklar_; }
    // The steps taken so far (for measurements).
    int adim_sayisi() const { return adim_sayisi_; }
    kip kipi() const { return kip_; }
    denetim denetimi() const { return denetim_; }
    // Tests: called before every step, on the thread that takes the steps,
    // so that a test can hold a copy at a point of its choice. Empty: none.
    static void adim_kancasi_ayarla(std::function<void(const vt_kopyasi&)> k);
    const QString& kaynak() const { return kaynak_; }
    const QString& hedef() const { return hedef_; }

private:
    enum class asama { baslangic, kopya, esitleme, yerlestirme, sonra_denetim, bosaltma, son };
    durum hazirla();
    durum kopyala();
    durum esitle();
    durum yerlestir();
    durum sonra_denetle();
    durum bosalt();
    durum basarisiz(sorun s, const QString& metin);
    void kilidi_birak();
    void kapat_hepsi();
    void denetimi_baslat(const QString& yol);
    // 1 sound, 0 not yet known, -1 failed (the reason in hata_ then).
    int denetim_sonucu(int bekleme_ms);

    QString kaynak_, hedef_, gecici_;
    kip kip_;
    denetim denetim_ = denetim::sayfalar;
    bool sonra_denetle_ = false;
    bool siniflandir_ = false;
    bool yazdirarak_kopyala_ = true;
    denetleyici denetleyici_;
    int adim_ms_ = 30;
    std::atomic<bool> iptal_{false};

    std::atomic<asama> asama_{asama::baslangic};
    sorun sorun_ = sorun::yok;
    bozukluk_turu bozukluk_ = bozukluk_turu::yok;
    sorun denetim_sorunu_ = sorun::denetim; // what a failed check means
    uyusmazlik_sonucu uyusmazliklar_;
    QString hata_;
    sqlite3* kilit_vt_ = nullptr; // holds the source's shared lock while the bytes are copied
    int kaynak_fd_ = -1;
    int fd_ = -1;                 // the copy's file, open from its creation to its placing
    bool wal_kaynak_ = false;     // the source is in WAL mode (a backup made by another tool)
    std::atomic<qint64> boy_{0}, kopyalanan_{0}, esitlenen_{0};
    qint64 kopya_parcasi_ = 8 << 20;
    qint64 esitleme_parcasi_ = 8 << 20;
    bool esitlendi_ = false;
    std::atomic<bool> kopyalandi_{false}, yerlesti_{false};
    QString eski_;                // the replaced database, freed in steps
    int adim_sayisi_ = 0;
    std::shared_ptr<dosya_denetimi> onceden_;
    std::shared_ptr<dosya_denetimi> denetim_isi_; // the check waited for, kept to the end
    std::atomic<const dosya_denetimi*> calisan_denetim_{nullptr}; // the same, for the bar
    bool denetim_bekleniyor_ = false;
    unsigned izin_ = 0;           // permission bits the placed file gets
};

// A copy of the database `kaynak_vt` at `hedef` in one call, never over an
// existing file, checked (pages and schema) before it is kept (tests; the
// windows run vt_kopyasi through kopya_surucusu).
bool veritabani_yedekle(const QString& kaynak_vt, const QString& hedef, QString* hata = nullptr);

// Removes what copies killed half-way left in `klasor` (and its subfolders
// with `alt_klasorler`): hidden ".tarsolin-*.tmp" files and their journals.
// A file that another running process still holds locked is left alone.
// Returns the number of files removed.
int yarim_kopyalari_temizle(const QString& klasor, bool alt_klasorler = false);
