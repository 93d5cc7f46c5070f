#pragma once
// The synthetic book of the benchmark: customers stored through the card's
// storage function, movements through islem_kaydet, all from a fixed seed.
#include <QString>
#include <cstdint>

struct uretim_ayarlari {
    int musteri = 10000;
    std::int64_t hareket = 1000000;
    // How many movements (the earliest ones) go through islem_kaydet; the
    // rest are written with the same field values by one prepared INSERT in
    // one transaction. Negative: every movement through islem_kaydet.
    std::int64_t islem_payi = -1;
    std::uint64_t tohum = 20240305;
};

struct uretim_sonucu {
    double musteri_sn = 0, islem_sn = 0, toplu_sn = 0;
    std::int64_t islem_adedi = 0, toplu_adet = 0;
};

// Fills the open database (the program's connection). During generation
// the connection runs with synchronous=OFF, journal_mode=MEMORY and a 2 GB
// cache; the caller reopens the database afterwards to restore the
// program's settings.
uretim_sonucu kitap_uret(const uretim_ayarlari& a, bool ilerleme);
