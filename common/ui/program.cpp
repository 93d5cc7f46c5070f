#include "common/ui/program.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
std::function<void(int)> g_bitirici;
}

void program_bitirici_ayarla(std::function<void(int)> bitirici) { g_bitirici = std::move(bitirici); }

void program_bitir(int kod)
{
    if (g_bitirici) {
        g_bitirici(kod);
        return;
    }
    // Ends the process without running window unload steps.
    std::fflush(nullptr);
    std::_Exit(kod);
}
