#include "platform/dosya_denetimi.h"

#include "common/satir_okuyucu.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "platform/sayac_katmani.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <vector>

namespace {
QByteArray ad(const QString& yol) { return QFile::encodeName(yol); }

// Whether the tables of the database at `adres` are whole and none of the
// pages that a check's findings name is one of theirs (so that the findings
// are about indexes and free pages only). Findings about a row's value
// itself (a NULL where none may stand) are the tables' own.
bool tablolar_saglam_mi(const QByteArray& adres, const QStringList& bulunan)
{
    static const QRegularExpression sayfa_no(QStringLiteral("\\bpage (\\d+)"), QRegularExpression::CaseInsensitiveOption);
    QSet<qint64> adi_gecen;
    for (const QString& b : bulunan) {
        if (b.startsWith(QLatin1String("NULL value in")) || b.contains(QLatin1String("CHECK constraint")))
            return false;
        for (auto it = sayfa_no.globalMatch(b); it.hasNext();)
            adi_gecen.insert(it.next().captured(1).toLongLong());
    }
    sqlite3* db = nullptr;
    bool saglam = sqlite3_open_v2(adres.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    QStringList tablolar;
    sqlite3_stmt* s = nullptr;
    if (saglam && sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table'", -1, &s, nullptr) == SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            tablolar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        saglam = rc == SQLITE_DONE;
    } else {
        saglam = false;
    }
    sqlite3_finalize(s);
    // Every page of every table, walked by the engine.
    for (const QString& t : tablolar) {
        if (!saglam || sqlite3_prepare_v2(db, "select pageno from dbstat where name = ?", -1, &s, nullptr) != SQLITE_OK) {
            saglam = false;
            break;
        }
        const QByteArray ad_ = t.toUtf8();
        sqlite3_bind_text(s, 1, ad_.constData(), int(ad_.size()), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            if (adi_gecen.contains(sqlite3_column_int64(s, 0)))
                saglam = false;
        if (rc != SQLITE_DONE)
            saglam = false;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return saglam;
}

// The rows of a check: empty when the first is "ok"; the engine's error when
// the check could not run.
QStringList denetim_satirlari(sqlite3* db, const char* sql, bool* calisti)
{
    QStringList satirlar;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        QString satir = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        satir.remove(QStringLiteral("*** in database main ***\n"));
        satirlar << satir.trimmed();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    *calisti = rc == SQLITE_DONE;
    if (satirlar == QStringList{QStringLiteral("ok")})
        satirlar.clear();
    return satirlar;
}
} // namespace

// What the two threads of a check share.
struct dosya_denetimi::durum {
    std::mutex m;
    std::condition_variable cv;
    int biten = 0, is_sayisi = 0;
    QString motor_nedeni, ek_nedeni; // empty: sound
    bozukluk_turu bozukluk = bozukluk_turu::yok;
    uyusmazlik_sonucu uyusmazliklar;
    bool denetlenemedi = false, ek_okunamadi = false;
    std::vector<sqlite3*> acik; // connections with a statement that may run long
    std::atomic<bool> durduruldu{false};

    // Opens `adres` for a check that durdur() can stop.
    sqlite3* ac(const QByteArray& adres, int bayrak, const char* katman)
    {
        sqlite3* v = nullptr;
        sqlite3_open_v2(adres.constData(), &v, bayrak, katman);
        sqlite3_extended_result_codes(v, 1);
        // Ordinary reads, never a memory map: a disk's read error, or a file
        // that another program shortens, is an error code that becomes a
        // message; under a map it is a SIGBUS that ends the program.
        sqlite3_exec(v, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
        // sqlite3_interrupt() reaches only a statement already running; a
        // stop asked before it starts is seen by the engine's progress calls.
        sqlite3_progress_handler(
            v, 1000, [](void* d) { return int(static_cast<durum*>(d)->durduruldu.load()); }, this);
        std::lock_guard k(m);
        acik.push_back(v);
        return v;
    }
    void kapat(sqlite3* v)
    {
        {
            std::lock_guard k(m);
            acik.erase(std::remove(acik.begin(), acik.end(), v), acik.end());
        }
        sqlite3_close(v);
    }
    void bitir()
    {
        std::lock_guard k(m);
        ++biten;
        cv.notify_all();
    }
};

namespace {
// The address that opens a file read as it lies: nothing beside it is read,
// nothing is locked.
QByteArray yerinde_adres(const QString& yol)
{
    return QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath()).toEncoded() + "?immutable=1";
}

// Which file lies under a name, and its size: a check speaks only of the
// file that it began with, whole.
struct dosya_izi {
    bool var = false;
    dev_t aygit = 0;
    ino_t dugum = 0;
    off_t boy = 0;
    bool operator==(const dosya_izi&) const = default;
};
dosya_izi iz_al(const QString& yol)
{
    struct stat b {};
    if (::stat(ad(yol).constData(), &b) != 0)
        return {};
    return {true, b.st_dev, b.st_ino, b.st_size};
}

// Why a check that began on `bas` says nothing about the file, which is
// `son` at its end.
QString degisim_metni(const dosya_izi& bas, const dosya_izi& son)
{
    const QString sonuc = QStringLiteral(" Denetim sonuna kadar okuyamadı: dosyanın sağlam olup olmadığı anlaşılamadı.");
    if (son.var && bas.var && son.aygit == bas.aygit && son.dugum == bas.dugum)
        return QStringLiteral("Denetlenen dosya denetim sürerken değişti: boyu %1 bayttan %2 bayta %3.")
                   .arg(bas.boy)
                   .arg(son.boy)
                   .arg(son.boy < bas.boy ? QStringLiteral("indi") : QStringLiteral("çıktı"))
            + sonuc;
    return QStringLiteral("Denetlenen dosya denetim sürerken silindi ya da yerine başka bir dosya kondu.") + sonuc;
}
} // namespace

dosya_denetimi::dosya_denetimi(const QString& yol, denetim_turu tur, kopya_denetleyici ek, bool siniflandir,
                               bool yerinde)
    : yol_(yol), d_(std::make_shared<durum>())
{
    const QByteArray adres = yerinde ? yerinde_adres(yol) : ad(yol);
    const int bayrak = SQLITE_OPEN_READONLY | (yerinde ? SQLITE_OPEN_URI : 0);
    d_->is_sayisi = ek ? 2 : 1;
    motor_ = std::thread([d = d_, okunan = &okunan_, yol, adres, bayrak, tur, siniflandir, yerinde] {
        okunan_sayaci_ayarla(okunan);
        const dosya_izi bas = iz_al(yol);
        bool okunamadi = false;
        const char* sorgu = tur == denetim_turu::butunluk ? "PRAGMA integrity_check(20)" : "PRAGMA quick_check(20)";
        QString neden;
        bool calisti = false;
        sqlite3* v = d->ac(adres, bayrak, sayac_katmani());
        sqlite3_exec(v, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
        QStringList bulunan = denetim_satirlari(v, sorgu, &calisti);
        if (!calisti) {
            // Damage can stop the check itself: that is a finding too.
            const int kod = sqlite3_errcode(v) & 0xff; // its extended codes too
            if (kod == SQLITE_CORRUPT || kod == SQLITE_NOTADB)
                bulunan << QString::fromUtf8(sqlite3_errmsg(v));
            else {
                // The check did not run to its end: no finding either way.
                neden = QStringLiteral("Dosya denetlenirken sonuna kadar okunamadı.\n") + motor_hatasi_metni(v);
                okunamadi = true;
            }
        } else if (const int kod = denetim_okuyamadi(bulunan)) {
            // A page the engine could not read (a disk's read error) is
            // written among the findings, but it is none.
            neden = QStringLiteral("Dosya denetlenirken sonuna kadar okunamadı.\n")
                + motor_hatasi_metni(kod, bulunan.join(QStringLiteral("; ")));
            okunamadi = true;
        }
        d->kapat(v);
        okunan_sayaci_ayarla(nullptr);
        bozukluk_turu tur_ = bozukluk_turu::yok;
        uyusmazlik_sonucu uyusmazliklar;
        if (neden.isEmpty() && !bulunan.isEmpty()) {
            tur_ = bozukluk_turu::diger;
            // Damage confined to the indexes and the free pages: every table
            // can be read whole, none of the pages the check names is a
            // table's, and a file built afresh from the tables is sound. The
            // copy is not kept either way.
            if (siniflandir && !yerinde && !d->durduruldu && tablolar_saglam_mi(adres, bulunan)) {
                const QFileInfo f(yol);
                const QString yeni = f.absolutePath() + QStringLiteral("/.tarsolin-") + f.fileName() + QStringLiteral("-kurulum.tmp");
                if (tablolardan_kur(yol, yeni, nullptr, nullptr, {}, &d->durduruldu)) {
                    sqlite3* k = d->ac(ad(yeni), SQLITE_OPEN_READONLY, nullptr);
                    bool tekrar = false;
                    if (denetim_satirlari(k, "PRAGMA integrity_check(1)", &tekrar).isEmpty() && tekrar)
                        tur_ = bozukluk_turu::dizin;
                    d->kapat(k);
                }
                QFile::remove(yeni);
            }
            // A build from the tables takes the tables' values. Where an
            // index holds another value for a row, either may be the true
            // one: such rows are named, never taken silently. A comparison
            // that could not run to its end claims nothing.
            if (tur_ == bozukluk_turu::dizin) {
                uyusmazliklar = dizin_uyusmazliklari(yol, &d->durduruldu);
                if (!uyusmazliklar.tamamlandi)
                    tur_ = bozukluk_turu::diger;
                else if (uyusmazliklar.toplam > 0)
                    tur_ = bozukluk_turu::celiski;
            }
            neden = QStringLiteral("Veritabanının sayfaları bozuk.\n(Ayrıntı: %1)")
                        .arg(bulunan.mid(0, 3).join(QStringLiteral("; ")));
        }
        // A file that changed under the check (cut short, replaced) reads
        // as damaged, or as sound, whatever the file it began with was.
        if (const dosya_izi son = iz_al(yol); !d->durduruldu && !(son == bas)) {
            neden = degisim_metni(bas, son);
            tur_ = bozukluk_turu::yok;
            okunamadi = true;
        }
        {
            std::lock_guard k(d->m);
            d->motor_nedeni = neden;
            d->bozukluk = tur_;
            d->uyusmazliklar = std::move(uyusmazliklar);
            d->denetlenemedi = okunamadi;
        }
        d->bitir();
    });
    if (ek)
        ek_ = std::thread([d = d_, adres, bayrak, ek] {
            QString neden;
            sqlite3* v = d->ac(adres, bayrak, nullptr);
            bool okunamadi = false;
            if (!ek(v, &neden)) {
                // A read that failed (a disk error, no memory, a lock) is no
                // finding; an error of the statement itself (an overflowing
                // sum, a missing table) is one.
                const int kod = sqlite3_errcode(v) & 0xff;
                okunamadi = kod == SQLITE_IOERR || kod == SQLITE_NOMEM || kod == SQLITE_BUSY || kod == SQLITE_LOCKED
                    || kod == SQLITE_CANTOPEN || kod == SQLITE_PROTOCOL;
                if (neden.isEmpty())
                    neden = motor_hatasi_metni(v);
            }
            d->kapat(v);
            {
                std::lock_guard k(d->m);
                d->ek_nedeni = neden;
                d->ek_okunamadi = okunamadi;
            }
            d->bitir();
        });
}

dosya_denetimi::~dosya_denetimi()
{
    durdur();
    if (motor_.joinable())
        motor_.join();
    if (ek_.joinable())
        ek_.join();
}

bool dosya_denetimi::bekle(int ms)
{
    std::unique_lock k(d_->m);
    return d_->cv.wait_for(k, std::chrono::milliseconds(ms), [this] { return d_->biten == d_->is_sayisi; });
}

void dosya_denetimi::durdur()
{
    d_->durduruldu = true;
    std::lock_guard k(d_->m);
    for (sqlite3* v : d_->acik)
        sqlite3_interrupt(v);
}

QString dosya_denetimi::neden() const
{
    std::lock_guard k(d_->m);
    if (d_->durduruldu)
        return QStringLiteral("Kopyalama durduruldu.");
    return d_->motor_nedeni.isEmpty() ? d_->ek_nedeni : d_->motor_nedeni;
}

bozukluk_turu dosya_denetimi::bozukluk() const
{
    std::lock_guard k(d_->m);
    return d_->bozukluk;
}

uyusmazlik_sonucu dosya_denetimi::uyusmazliklar() const
{
    std::lock_guard k(d_->m);
    return d_->uyusmazliklar;
}

bool dosya_denetimi::denetlenemedi() const
{
    std::lock_guard k(d_->m);
    // The extra check speaks only where the engine's found nothing.
    return (d_->motor_nedeni.isEmpty() ? d_->ek_okunamadi : d_->denetlenemedi) && !d_->durduruldu;
}
