#pragma once
// The start-up splash: sets the database path, stops when the database file
// is missing or another copy runs, makes the daily backup, then opens the main
// window.
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class tek_kopya_kilidi;

class frm_starterbox : public QWidget {
    Q_OBJECT
public:
    // `ana_pencereyi_ac` opens the main window at the end of the start and
    // says whether it loaded; the splash closes once it has.
    explicit frm_starterbox(std::function<bool()> ana_pencereyi_ac);
    ~frm_starterbox() override;

    // The load step; false when the program must end (the message, if any,
    // has been shown).
    bool yukle();
    // Starts the three timed steps.
    void baslat();

    QLabel *Label22, *Label1, *Label2;
    QProgressBar* ProgressBar1;
    QTimer *Timer1, *Timer2, *Timer3;

Q_SIGNALS:
    // The main window is shown and the splash is about to close.
    void bitti();

private:
    std::function<bool()> ana_pencereyi_ac_;
    void adim_timer3();
    void adim_timer2();
    void adim_timer1();
    // A book whose damage an earlier start found confined to its indexes or
    // free pages is built afresh from its tables, after the user is told;
    // one whose indexes disagree with its tables on some rows only when the
    // user chooses that over the newest sound backup. True when it was built.
    bool yeniden_kur();
    // The daily step is done: the bar at 100, the hand-over timer started.
    void devret();

    bool devredildi_ = false;
    bool denetim_bekliyor_ = false; // check the book once the main window is up
    bool onarildi_ = false;         // it was built afresh from its tables at this start
    bool tam_denetim_ = false;      // that check in full
};

// The lock of the running copy, held for the whole run once the splash has
// passed its checks.
tek_kopya_kilidi* calisan_kopya_kilidi();
