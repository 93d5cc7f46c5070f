#pragma once
// A test's own program folder, without windows: a temporary folder holding a
// fresh copy of the shipped database and the report templates, with the
// clock, the drive root and the regional settings under the test's control;
// and the helpers that read and damage database files.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <sqlite3.h>
#include <functional>

class cekirdek_ortami {
public:
    // `vt_ac`: open the database connection at once.
    explicit cekirdek_ortami(bool vt_ac = true);
    virtual ~cekirdek_ortami();
    cekirdek_ortami(const cekirdek_ortami&) = delete;
    cekirdek_ortami& operator=(const cekirdek_ortami&) = delete;

    QString klasor() const { return dizin_.path(); }
    QString vt_yolu() const;

    // Runs a statement on the test database (throws on failure).
    void sql(const QString& metin, const QVariantList& degerler = {});
    QVariant deger(const QString& metin, const QVariantList& degerler = {});

    // Adds a customer / movement directly (amounts in ten-thousandths, null
    // for an unwritten field); returns the new key.
    qint64 musteri_ekle(const QString& kod, const QString& adisoyadi, const QString& firmaadi = {},
                        const QString& odemegunu = QStringLiteral("PAZARTESİ"));
    qint64 hareket_ekle(qint64 musterino, const QString& islemtipi, const QVariant& borc, const QVariant& alacak,
                        const QString& tarih_iso = QStringLiteral("2024-03-05"), const QString& saat = QStringLiteral("14:07:09"),
                        const QString& belgeno = {}, const QString& odemesekli = QStringLiteral("Nakit"));

    // Makes the connection refuse every read of `tablo` (of its column `alan`
    // only, when given) until okuma_serbest(): a statement that reads it
    // fails to prepare, "access to ... is prohibited", as an unreadable table
    // does. Writes that read nothing of it still run. With `eklemeden_sonra`
    // the reads are refused only once a row is being added to `tablo`: the
    // reads that a save makes before it writes still run.
    void okuma_engelle(const QString& tablo, const QString& alan = {}, bool eklemeden_sonra = false);
    void okuma_serbest();

private:
    QByteArray engelli_tablo_, engelli_alan_;
    bool eklenene_dek_serbest_ = false;
    QTemporaryDir dizin_;
};

// Waits until `kosul` holds or `ms` passes, processing events.
[[nodiscard]] bool bekle(const std::function<bool()>& kosul, int ms = 5000);
// Lets what a step left in the event queue run, and what that posts in turn,
// `tur` rounds deep: each round posts a mark behind what is waiting and
// processes events until the mark comes through. No wall time decides it;
// false only when a mark did not come through within 5 s.
[[nodiscard]] bool kuyruk_islensin(int tur = 3);

// The text of a PDF file through pdftotext (with `secenekler`, by default
// "-layout"); when pdftotext is missing or fails, a text saying so, which
// holds none of what a test looks for.
QString pdf_metni(const QString& yol, const QStringList& secenekler = {QStringLiteral("-layout")});

// For its lifetime the process loses the right to pass over file
// permissions, which root has: read-only files and folders then refuse
// writes as they do for a user. Nothing changes for a user.
class izin_kisiti {
public:
    izin_kisiti();
    ~izin_kisiti();
    izin_kisiti(const izin_kisiti&) = delete;
    izin_kisiti& operator=(const izin_kisiti&) = delete;

private:
    bool kisildi_ = false;
    unsigned onceki_[2] = {0, 0};
};

// A file's SHA-256 (empty when it cannot be read).
QByteArray dosya_ozeti(const QString& yol);
// Runs statements on a database file through a connection of its own
// (throws with the engine's text on failure) / reads one number.
void dosyada_calistir(const QString& vt, const QString& sql);
qint64 dosyadan_sayi(const QString& vt, const QString& sql);
// Whether the engine's full integrity check finds the database file sound.
bool butun_mu(const QString& vt);
// The state that a process killed in the middle of a save leaves: `hedef`
// becomes the database `vt` with `satir` more customers, and a transaction
// of the program's own beginning (kanitli_islem_baslat) that changes every
// customer half-written into it, its old pages in `hedef`-journal. Without that journal rolled back the file is damaged.
// `vt` itself stays as it was.
void yarim_islem_birak(const QString& vt, const QString& hedef, int satir = 2000);

// Damage that only the engine's full integrity check sees: the movement
// `hareketno` gets another borç in its table row while the balance index
// keeps the old one (the index is hidden from the write for a moment).
void dizin_bozuklugu_yap(const QString& vt, qint64 hareketno);
// Damage of the pages: the file's last page overwritten with rubbish.
void son_sayfayi_boz(const QString& vt);
// Damage of a table: a leaf page of `tablo` overwritten with rubbish.
void tablo_sayfasini_boz(const QString& vt, const QString& tablo);

// Damage of one value where it lies: the bytes `eski` become `yeni` (of the
// same length) on the first page of the table or index `nesne` that holds
// them, as a bad sector or a stray write leaves a page that still reads.
void sayfada_degistir(const QString& vt, const QString& nesne, const QByteArray& eski, const QByteArray& yeni);

// A function of the program's connection, registered as `ad(x)`: it gives x
// back, except on its `kacinci`-th call (counted in `cagri`, which a test
// resets), where the read fails with the engine's code `kod` and `metin`,
// as a damaged page or a failing disk would make it fail part-way.
struct hata_islevi {
    int kacinci = 3;
    int kod = SQLITE_IOERR;
    QByteArray metin = "disk I/O error";
    int cagri = 0;
};
// Registers `islev` (which must outlive the connection's use of it) under `ad`.
void hata_islevi_kur(const char* ad, hata_islevi* islev);

// A layer over the process's default file layer, the default one while it lives (so
// make it before the connection it is for opens): it fails, once, the next
// release of the main database file's lock down to the shared lock, which
// comes right after a commit, or the next write into the main database file,
// as a full disk; and it records, for every journal deleted, whether the
// deletion was synced to its folder.
class hata_katmani {
public:
    enum class ariza { yok, kilit_birakma, yazma_dolu };
    hata_katmani();
    ~hata_katmani();
    hata_katmani(const hata_katmani&) = delete;
    hata_katmani& operator=(const hata_katmani&) = delete;

    void kur(ariza a) { ariza_ = a; }
    // The fault has happened.
    bool tetiklendi() const { return ariza_ == ariza::yok && tetiklendi_; }
    // For every "-journal" deleted: whether its folder was synced.
    QList<bool> gunluk_silmeleri;

    // Internal: called by the layer.
    bool tetikle(ariza a);

private:
    ariza ariza_ = ariza::yok;
    bool tetiklendi_ = false;
};

// The same layer as the process's default for the whole of a test program
// that calls this first thing in main(), before any connection or check
// opens. A child process of such a test can then be killed (SIGKILL) at a
// point of a write (olum_anini_kur), and the test itself can make the reads
// of a file fail (okuma_arizasi), the engine's checks on their own threads
// included.
void test_katmanini_kur();
enum class olum_ani {
    yok,
    tasma,    // the n-th page a transaction writes into its database before its commit (its cache spilling)
    kayit,    // the n-th write into the database once the commit has begun
    gunluk,   // the n-th write into a journal before the commit
    esitleme, // the n-th sync of a database file
};
// Kills the process at the n-th such event; the commit's beginning is seen
// on `db`, the connection that writes.
void olum_anini_kur(sqlite3* db, olum_ani an, int kacinci);
// While it lives, the reads of the file whose name ends with `ad` fail from
// the offset `ofs` on, with SQLITE_IOERR_READ, as a failing disk makes them.
class okuma_arizasi {
public:
    okuma_arizasi(const QString& ad, qint64 ofs);
    ~okuma_arizasi();
    okuma_arizasi(const okuma_arizasi&) = delete;
    okuma_arizasi& operator=(const okuma_arizasi&) = delete;
};

// The statements run on the program's connection while `is` runs, each with
// its bound values written in (as SQLite shows it).
QStringList calisan_sorgular(const std::function<void()>& is);
// The query plan of a statement, one line per step, e.g.
// "SEARCH hareketler USING INDEX ix_hareketler_tarih (musterino=? AND tarih>? AND tarih<?)".
QStringList sorgu_plani(const QString& sql);

// An exported page without the attributes that tell office programs how to
// take its cells (text cells, money cells and money totals with their
// value): what is left is the page as its fragments give it.
QString ofis_niteliksiz(const QString& sayfa);
QByteArray ofis_niteliksiz(const QByteArray& sayfa);
