#pragma once
// Progress that a window shows while a long job runs.
#include <QFrame>
#include <QStringList>

class QDialog;
class QLabel;
class QProgressBar;
class QTimer;

// The progress frame of the backup and restore windows: lines of red text
// over a bar, laid over the window's inputs. A press starts it: the bar
// shows 0, then 20, 40, 60 and 80 at four ticks of 100 ms; the fifth tick
// asks for the work (calis()), whose own progress then carries the bar from
// 80 to 100.
class ilerleme_cercevesi : public QFrame {
    Q_OBJECT
public:
    ilerleme_cercevesi(const QString& ad, const QStringList& satirlar, QWidget* ust);

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr; // the 100 ms ticks

    // Shows the frame over the inputs and starts the ticks; false while it
    // runs already (a second press starts nothing).
    bool baslat();
    // The work's own progress, 0 to 100.
    void is_ilerledi(int yuzde);
    // The work has ended: the bar stands at 100 and the lines of text (the
    // request to wait) are gone.
    void bitir();
    // Ticking, or working after the fifth tick.
    bool suruyor() const { return suruyor_; }
    // Stops the ticks; a fifth tick that has not come will not.
    void durdur();

Q_SIGNALS:
    void calis();

private:
    void tik();
    QList<QLabel*> satirlar_;
    bool suruyor_ = false;
};

// A notice over a window while the program does a long job before it can be
// used (the indexes of a book made once, or rebuilt): a text and a bar that
// keep painting while the job runs on the window's thread. Only painting
// runs meanwhile, no input.
class ilerleme_bildirimi {
public:
    ilerleme_bildirimi(QWidget* ust, const QString& metin);
    ~ilerleme_bildirimi();
    ilerleme_bildirimi(const ilerleme_bildirimi&) = delete;
    ilerleme_bildirimi& operator=(const ilerleme_bildirimi&) = delete;

    // `yapilan` of `toplam` done (`toplam` 0: not known); shows the notice at
    // its first call and paints at most every 40 ms.
    void ilerle(int yapilan, int toplam);

private:
    QWidget* ust_;
    QString metin_;
    QDialog* pencere_ = nullptr;
    QProgressBar* cubuk_ = nullptr;
    qint64 son_boyama_ = -1;
};
