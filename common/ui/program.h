#pragma once
// Ending the program at once (no window's unload step runs). Tests replace
// the ending with a recorder.
#include <functional>

void program_bitir(int kod = 0);
void program_bitirici_ayarla(std::function<void(int)> bitirici);
