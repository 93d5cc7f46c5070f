#pragma once
// Timing of one operation: the program's code and its raw SQLite baseline,
// each run several times after one warm-up run; the medians are compared.
#include <QString>
#include <functional>
#include <vector>

struct olcum_satiri {
    QString ad;
    double program_ms = 0, ham_ms = 0;
    double oran_hedefi = 1.5;
    bool sure_siniri = true; // the 100 ms limit applies
    QString not_;
    double oran() const { return ham_ms > 0 ? program_ms / ham_ms : 0; }
    bool oran_tamam() const { return oran() <= oran_hedefi; }
    bool sure_tamam() const { return !sure_siniri || program_ms <= 100.0; }
};

// Median of `tekrar` timed runs of `is` after one untimed run; `hazirla`
// runs untimed before every run (the warm-up included).
double medyan_ms(int tekrar, const std::function<void()>& is, const std::function<void()>& hazirla = {});

void tablo_yaz(const std::vector<olcum_satiri>& satirlar, QString* markdown);
