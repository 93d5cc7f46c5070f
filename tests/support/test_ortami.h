#pragma once
// A test's own program folder with windows: the program folder of
// cekirdek_ortami, with the messages, the end of the program and an MDI area
// standing in for the main window's client area under the test's control.
#include "cekirdek_ortami.h"
#include "common/ui/mesaj.h"

#include "platform/vt_kopyasi.h"

#include <QMdiArea>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class test_ortami : public cekirdek_ortami {
public:
    explicit test_ortami(bool vt_ac = true);
    ~test_ortami() override;

    // Every message box shown, in order; answers are taken from `yanitlar`
    // (Ok / the default button when it is empty).
    QList<mesaj_kaydi> mesajlar;
    std::deque<QMessageBox::StandardButton> yanitlar;
    QString son_mesaj() const { return mesajlar.isEmpty() ? QString() : mesajlar.last().metin; }
    // Exit codes passed to program_bitir().
    QList<int> bitisler;

    // An MDI area standing in for the main window's client area.
    QMdiArea* mdi() const { return mdi_.get(); }

    // Closes every loaded window (their unload steps run).
    void pencereleri_kapat();
    // Waits until the copies that run on after their window (a backup's
    // check) have ended and told what they found; false after `ms`.
    static bool arka_plan_islerini_bekle(int ms = 60000);

private:
    std::unique_ptr<QMdiArea> mdi_;
};

// Holds a copy, on the copy's own thread, at the first step before which
// `kosul` holds, until birak(): a test acts while that copy is certainly at
// that point. Every copy has ended when it goes.
class kopya_tutucu {
public:
    explicit kopya_tutucu(std::function<bool(const vt_kopyasi&)> kosul);
    ~kopya_tutucu();
    kopya_tutucu(const kopya_tutucu&) = delete;
    kopya_tutucu& operator=(const kopya_tutucu&) = delete;

    // A copy is being held now (or was).
    bool tutuldu() const { return tutuldu_; }
    void birak();

private:
    std::function<bool(const vt_kopyasi&)> kosul_;
    std::mutex m_;
    std::condition_variable cv_;
    bool serbest_ = false;
    std::atomic<bool> tutuldu_{false};
};

// Saves a picture of a widget into the folder named by TARSOLIN_GORUNTU (if set).
void goruntu_kaydet(QWidget* w, const QString& ad);
