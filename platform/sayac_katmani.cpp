/*
 * Wraps the engine's default file layer in one that passes every call through unchanged and counts
 * the bytes read, by xRead and by memory-mapped xFetch, into an atomic counter chosen per thread
 * with okunan_sayaci_ayarla. A test hook, shared by all threads, sees each running total and may
 * turn that read into an error. sayac_katmani registers the layer once, on first call, under its
 * own name.
 */
#include "platform/sayac_katmani.h"

#include <sqlite3.h>

namespace {
// The bytes that the check of this thread has read.
thread_local std::atomic<qint64>* t_okunan = nullptr;
// Shared by every thread and read by say without a lock, so it is set only while no check runs.
std::function<int(qint64)> g_okuma_kancasi;

// Counts a read; what the test's hook makes of it (SQLITE_OK: nothing).
int say(int n)
{
    if (!t_okunan)
        return SQLITE_OK;
    const qint64 toplam = *t_okunan += n;
    return g_okuma_kancasi ? g_okuma_kancasi(toplam) : SQLITE_OK;
}

// The engine gives each file szOsFile bytes: this header first, then the underlying layer's own
// file straight after it, where asil points.
struct sayac_dosyasi {
    sqlite3_file taban;
    sqlite3_file* asil;
};
sqlite3_file* asil(sqlite3_file* f) { return reinterpret_cast<sayac_dosyasi*>(f)->asil; }

const sqlite3_io_methods sayac_yontemleri = {
    3,
    [](sqlite3_file* f) { return asil(f)->pMethods->xClose(asil(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        // The real read runs first; a hook answer other than SQLITE_OK replaces its result, so a
        // test can fail a read that succeeded.
        const int rc = asil(f)->pMethods->xRead(asil(f), b, n, o);
        const int kanca = say(n);
        return kanca != SQLITE_OK ? kanca : rc;
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return asil(f)->pMethods->xWrite(asil(f), b, n, o); },
    [](sqlite3_file* f, sqlite3_int64 n) { return asil(f)->pMethods->xTruncate(asil(f), n); },
    [](sqlite3_file* f, int b) { return asil(f)->pMethods->xSync(asil(f), b); },
    [](sqlite3_file* f, sqlite3_int64* n) { return asil(f)->pMethods->xFileSize(asil(f), n); },
    [](sqlite3_file* f, int k) { return asil(f)->pMethods->xLock(asil(f), k); },
    [](sqlite3_file* f, int k) { return asil(f)->pMethods->xUnlock(asil(f), k); },
    [](sqlite3_file* f, int* k) { return asil(f)->pMethods->xCheckReservedLock(asil(f), k); },
    [](sqlite3_file* f, int i, void* a) { return asil(f)->pMethods->xFileControl(asil(f), i, a); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xSectorSize(asil(f)); },
    [](sqlite3_file* f) { return asil(f)->pMethods->xDeviceCharacteristics(asil(f)); },
    [](sqlite3_file* f, int b, int n, int k, void volatile** p) { return asil(f)->pMethods->xShmMap(asil(f), b, n, k, p); },
    [](sqlite3_file* f, int o, int n, int k) { return asil(f)->pMethods->xShmLock(asil(f), o, n, k); },
    [](sqlite3_file* f) { asil(f)->pMethods->xShmBarrier(asil(f)); },
    [](sqlite3_file* f, int s) { return asil(f)->pMethods->xShmUnmap(asil(f), s); },
    // Pages read through the memory map count as read too.
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        const int rc = asil(f)->pMethods->xFetch(asil(f), o, n, p);
        // A null *p means no mapped page was given, and the engine then reads with xRead, which
        // counts it; the hook's answer is not applied here.
        if (*p)
            say(n);
        return rc;
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return asil(f)->pMethods->xUnfetch(asil(f), o, p); },
};

} // namespace

void okunan_sayaci_ayarla(std::atomic<qint64>* sayac) { t_okunan = sayac; }

void okuma_kancasi_ayarla(std::function<int(qint64)> k) { g_okuma_kancasi = std::move(k); }

const char* sayac_katmani()
{
    static sqlite3_vfs katman = [] {
        sqlite3_vfs* alt = sqlite3_vfs_find(nullptr);
        sqlite3_vfs v = *alt;
        v.szOsFile = int(sizeof(sayac_dosyasi)) + alt->szOsFile;
        v.zName = "tarsolin_sayac";
        v.pNext = nullptr;
        v.pAppData = alt;
        v.xOpen = [](sqlite3_vfs* kendi, sqlite3_filename ad, sqlite3_file* f, int bayrak, int* cikan) {
            auto* taban = static_cast<sqlite3_vfs*>(kendi->pAppData);
            auto* d = reinterpret_cast<sayac_dosyasi*>(f);
            d->asil = reinterpret_cast<sqlite3_file*>(d + 1);
            // Stays null unless the underlying open succeeds, so that the engine, finding no
            // methods, does not call xClose on a file that never opened.
            d->taban.pMethods = nullptr;
            const int kod = taban->xOpen(taban, ad, d->asil, bayrak, cikan);
            if (d->asil->pMethods)
                d->taban.pMethods = &sayac_yontemleri;
            return kod;
        };
        return v;
    }();
    // Registered once and not as the default, so only connections that name it use it.
    static const bool kayitli = sqlite3_vfs_register(&katman, 0) == SQLITE_OK;
    return kayitli ? katman.zName : nullptr;
}
