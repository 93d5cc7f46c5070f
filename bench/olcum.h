#pragma once
// Timing of one operation: the program's code and its raw SQLite baseline,
// each run several times after one untimed first run; the medians are
// compared. The first run, made right after the database was opened, is
// the cold first use.
#include <QString>
#include <functional>
#include <vector>

struct olcum_satiri {
    QString ad;
    double program_ms = 0, ham_ms = 0;
    double soguk_ms = -1; // the first use after opening; -1: not measured
    // Targets: the ratio to the raw query (0: not judged; pure widget work
    // is measured against the frame budget, what the user waits for on a
    // click against its own limit) and an absolute limit in milliseconds
    // (0: none).
    double oran_hedefi = 1.5;
    double sinir_ms = 100;
    QString not_;
    double oran() const { return ham_ms > 0 ? program_ms / ham_ms : 0; }
    bool oran_tamam() const { return oran_hedefi <= 0 || oran() <= oran_hedefi; }
    bool sure_tamam() const { return sinir_ms <= 0 || program_ms <= sinir_ms; }
};

// The first run and the median of `tekrar` timed runs of `is`; `hazirla`
// runs untimed before every run, `ilk_hazirla` (when given) instead of it
// before the first.
struct sureler {
    double ilk_ms = 0, medyan_ms = 0;
};
sureler olc_sureler(int tekrar, const std::function<void()>& is, const std::function<void()>& hazirla = {},
                    const std::function<void()>& ilk_hazirla = {});

// The longest time between two ticks of a 1 ms timer while `baslat` runs and
// then the event loop turns until `bitti` holds: the longest the window
// would stand still. `toplam_ms` gets the whole time.
double en_uzun_durma_ms(const std::function<void()>& baslat, const std::function<bool()>& bitti,
                        double* toplam_ms = nullptr);

// Runs of a click whose work goes on between turns of the event loop: each
// run `hazirla` (untimed), then `baslat`, then the loop turns until `bitti`.
// The medians over `tekrar` runs (after one untimed first run) of the whole
// time and of the longest stall.
struct arka_sureler {
    double toplam_ms = 0, durma_ms = 0;
};
arka_sureler olc_arka(int tekrar, const std::function<void()>& baslat, const std::function<bool()>& bitti,
                      const std::function<void()>& hazirla = {});

// The process's resident memory now and at its peak, in MB (/proc/self/status).
double rss_mb();
double tepe_rss_mb();

void tablo_yaz(const std::vector<olcum_satiri>& satirlar, QString* markdown);
