/*
 * Builds the progress frame of the backup and restore windows and a modal notice for long jobs.
 * tik advances the frame's bar 20 points per 100 ms tick up to 80, then stops the timer and emits
 * calis. is_ilerledi maps the work's percent onto 80–100, and bitir or durdur end the run so that
 * baslat can start another. The notice creates its dialog at the first ilerle.
 */
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/tema.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

ilerleme_cercevesi::ilerleme_cercevesi(const QString& ad, const QStringList& satirlar, QWidget* ust) : QFrame(ust)
{
    setObjectName(ad);
    // The selector names this frame by its object name, so the background and border don't spill
    // onto the labels inside it, which are frames too.
    setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 4px; }")
                      .arg(ad, renk::ilerleme_zemini.name(), renk::cerceve.name()));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(30, 20, 30, 22);
    y->setSpacing(8);
    y->addStretch(1);
    for (const QString& s : satirlar) {
        auto* l = new QLabel(s, this);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11pt;").arg(renk::ilerleme_yazisi.name()));
        y->addWidget(l);
        satirlar_ << l;
    }
    y->addSpacing(10);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(18);
    y->addWidget(ProgressBar1);
    y->addStretch(1);
    hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &ilerleme_cercevesi::tik);
}

bool ilerleme_cercevesi::baslat()
{
    if (suruyor_)
        return false;
    suruyor_ = true;
    ProgressBar1->setValue(0);
    // Lines that bitir hid are shown again for a new run.
    for (QLabel* l : satirlar_)
        l->show();
    show();
    raise();
    Timer1->start();
    return true;
}

void ilerleme_cercevesi::tik()
{
    // From 0 the ticks give 20, 40, 60 and 80; the tick that finds exactly 80 stops the timer and
    // asks for the work.
    if (ProgressBar1->value() != 80) {
        ProgressBar1->setValue(ProgressBar1->value() + 20);
        return;
    }
    Timer1->stop();
    Q_EMIT calis();
}

// Never lowers the bar: 0 percent keeps 80, 50 gives 80 + 50/5 = 90, and 100 gives 100.
void ilerleme_cercevesi::is_ilerledi(int yuzde) { ProgressBar1->setValue(std::max(ProgressBar1->value(), 80 + yuzde / 5)); }

void ilerleme_cercevesi::bitir()
{
    Timer1->stop();
    ProgressBar1->setValue(100);
    // No "please wait" under the message that tells how it went.
    for (QLabel* l : satirlar_)
        l->hide();
    suruyor_ = false;
}

void ilerleme_cercevesi::durdur()
{
    Timer1->stop();
    suruyor_ = false;
}

ilerleme_bildirimi::ilerleme_bildirimi(QWidget* ust, const QString& metin) : ust_(ust), metin_(metin) {}

// Deleting nullptr does nothing, so a notice whose ilerle never ran deletes nothing.
ilerleme_bildirimi::~ilerleme_bildirimi() { delete pencere_; }

void ilerleme_bildirimi::ilerle(int yapilan, int toplam)
{
    if (!pencere_) {
        pencere_ = new QDialog(ust_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        pencere_->setObjectName(QStringLiteral("indeks_bildirimi"));
        pencere_->setWindowTitle(QStringLiteral("Tarsolin"));
        pencere_->setWindowModality(Qt::ApplicationModal);
        auto* y = new QVBoxLayout(pencere_);
        y->setContentsMargins(18, 16, 18, 16);
        y->setSpacing(10);
        auto* l = new QLabel(metin_, pencere_);
        l->setTextFormat(Qt::PlainText);
        y->addWidget(l);
        cubuk_ = new QProgressBar(pencere_);
        cubuk_->setObjectName(QStringLiteral("ProgressBar1"));
        cubuk_->setTextVisible(false);
        y->addWidget(cubuk_);
        pencere_->show();
    }
    // Without a whole to count against, the bar only shows that work goes on.
    cubuk_->setRange(0, std::max(toplam, 0));
    cubuk_->setValue(yapilan);
    // Painting only: what the user does waits until the job is done, and no
    // window that reads the book is open meanwhile (the engine must not be
    // used from within its own report).
    const qint64 simdi = QDateTime::currentMSecsSinceEpoch();
    // The first call always paints (son_boyama_ is -1); after that, any number of calls within 40
    // ms paint only once.
    if (son_boyama_ < 0 || simdi - son_boyama_ >= 40) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        son_boyama_ = simdi;
    }
}
