#include "common/arka_okuma.h"

#include "common/ayarlar.h"
#include "common/satir_okuyucu.h"
#include "common/turkce_siralama.h"
#include "common/veritabani.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <malloc.h>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace {
// The engine calls the progress handler every this many steps.
constexpr int adim_araligi = 100;
std::atomic<qint64> g_sure_siniri_ms{4};

QVariantList satiri_al(const satir_okuyucu& o)
{
    QVariantList l;
    for (int i = 0; i < o.sutun_sayisi(); ++i)
        l << o.deger(i);
    return l;
}
} // namespace

std::pair<qint64, unsigned> degisiklik_durumu()
{
    sqlite3* db = vt_tutamaci();
    if (!db)
        return {-1, 0};
    unsigned surum = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &surum);
    return {qint64(sqlite3_total_changes64(db)), surum};
}

// One run of the worker: its thread, its connection while the read runs
// (for an interruption), and its outcome.
struct arka_okuma::is {
    std::thread t;
    std::mutex m;
    sqlite3* db = nullptr;
    std::atomic<bool> durduruldu{false};
    QVariantList satir;
    QString hata;
    int kod = 0;

    void durdur()
    {
        durduruldu = true;
        std::lock_guard k(m);
        if (db)
            sqlite3_interrupt(db);
    }

    void oku(const QByteArray& yol, const QString& sql, const QVariantList& degerler)
    {
        sqlite3* v = nullptr;
        if (sqlite3_open_v2(yol.constData(), &v, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            hata = motor_hatasi_metni(v);
            kod = v ? sqlite3_extended_errcode(v) : SQLITE_CANTOPEN;
            sqlite3_close(v);
            return;
        }
        sqlite3_extended_result_codes(v, 1);
        // While the program writes, the read waits for it, as the program's
        // connection would (5 s), but not once it is stopped.
        sqlite3_busy_handler(
            v,
            [](void* d, int kez) {
                if (static_cast<is*>(d)->durduruldu.load() || kez >= 2500)
                    return 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return 1;
            },
            this);
        // The program connection's cache: a count over a join looks up the
        // other table's pages again and again (without it, the read is only
        // slower).
        sqlite3_exec(v, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
        turkce_siralama_kaydet(v);
        // sqlite3_interrupt() reaches only a statement already running; a
        // stop asked before (while the file opens) is seen here.
        sqlite3_progress_handler(
            v, adim_araligi, [](void* d) { return int(static_cast<is*>(d)->durduruldu.load()); }, this);
        {
            std::lock_guard k(m);
            db = v;
        }
        {
            satir_okuyucu o(v, sql, degerler);
            if (o.sonraki())
                satir = satiri_al(o);
            if (o.basarisiz()) {
                hata = o.hata();
                kod = o.kod();
            }
        }
        {
            std::lock_guard k(m);
            db = nullptr;
        }
        sqlite3_close(v);
        // The cache's pages were this thread's own: they go back to the
        // system with it, not kept for a thread that will not come again.
        malloc_trim(0);
    }
};

arka_okuma::arka_okuma(QObject* ust) : QObject(ust) {}

arka_okuma::~arka_okuma() { durdur(); }

void arka_okuma::sure_siniri_ayarla(qint64 ms) { g_sure_siniri_ms = ms; }

bool arka_okuma::baslat(const QString& sql, const QVariantList& degerler, bool arkada)
{
    durdur();
    sql_ = sql;
    degerler_ = degerler;
    satir_.clear();
    durum_ = degisiklik_durumu();
    if (arkada || g_sure_siniri_ms < 0) {
        iscini_baslat();
        return false;
    }

    // On the program's connection within its time.
    sqlite3* db = vt_tutamaci();
    struct sure {
        QElapsedTimer saat;
        qint64 sinir_ns;
        bool asildi = false;
    } s{{}, g_sure_siniri_ms * 1'000'000};
    s.saat.start();
    if (db)
        sqlite3_progress_handler(
            db, adim_araligi,
            [](void* d) {
                auto* x = static_cast<sure*>(d);
                x->asildi = x->saat.nsecsElapsed() > x->sinir_ns;
                return int(x->asildi);
            },
            &s);
    satir_okuyucu o(sql, degerler);
    const bool var = o.sonraki();
    if (db)
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
    if (var) {
        satir_ = satiri_al(o);
        return true;
    }
    if (o.basarisiz() && (o.kod() & 0xFF) == SQLITE_INTERRUPT && s.asildi) {
        // Over its time: the worker reads it.
        iscini_baslat();
        return false;
    }
    o.denetle();
    return true;
}

void arka_okuma::iscini_baslat()
{
    auto w = std::make_shared<is>();
    const quint64 nesil = ++nesil_;
    is_ = w;
    const QByteArray yol = QFile::encodeName(veritabani_yolu());
    w->t = std::thread([this, w, nesil, yol, sql = sql_, degerler = degerler_] {
        w->oku(yol, sql, degerler);
        if (w->durduruldu)
            return;
        // Back on the window's thread, between turns of its event loop. This
        // object waits for the thread before it goes, so it is here; an
        // outcome that comes after a stop or a new read is dropped.
        QMetaObject::invokeMethod(
            this,
            [this, w, nesil] {
                if (nesil == nesil_ && is_ == w)
                    teslim_al(w);
            },
            Qt::QueuedConnection);
    });
}

void arka_okuma::teslim_al(const std::shared_ptr<is>& w)
{
    if (w->t.joinable())
        w->t.join();
    is_.reset();
    if (!w->hata.isEmpty()) {
        Q_EMIT basarisiz(w->hata, w->kod);
        return;
    }
    const auto simdi = degisiklik_durumu();
    if (simdi != durum_) {
        // Written to meanwhile: read again.
        durum_ = simdi;
        iscini_baslat();
        return;
    }
    satir_ = w->satir;
    Q_EMIT hazir();
}

void arka_okuma::bekle()
{
    while (is_) {
        const std::shared_ptr<is> w = is_;
        if (w->t.joinable())
            w->t.join();
        if (w->durduruldu) {
            is_.reset();
            return;
        }
        teslim_al(w);
    }
}

void arka_okuma::durdur()
{
    if (!is_)
        return;
    const std::shared_ptr<is> w = std::move(is_);
    ++nesil_;
    w->durdur();
    if (w->t.joinable())
        w->t.join();
}
