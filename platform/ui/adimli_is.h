#pragma once
// Long work in steps between turns of the event loop: the window stays
// alive, a progress bar with "Vazgeç" appears once the work lasts, and
// nothing else of the program takes input meanwhile.
//
//   const adim_sonucu s = adim_adim_calistir(ust, "Rapor yazdırılıyor...", [&](int* yuzde) {
//       ... about adim_suresi_ms of work ...; *yuzde = done * 100 / all;
//       return more_to_do;
//   });
#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

enum class adim_sonucu { bitti, vazgecildi };

// Runs `adim` until it returns false, or until "Vazgeç" is pressed. A step
// should take about adim_suresi_ms.
adim_sonucu adim_adim_calistir(QWidget* ust, const QString& etiket, const std::function<bool(int* yuzde)>& adim);

constexpr int adim_suresi_ms = 30;

// Tests: called after every step with the progress dialog (whose "Vazgeç"
// they may press); an empty function removes it.
void adim_gozlemcisi_ayarla(std::function<void(QProgressDialog*)> g);
