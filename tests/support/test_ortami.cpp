/*
 * Builds the windowed test environment. The constructor installs a message answerer and a
 * program-ending hook that record into this object and, only under a QApplication, a 1280×800 MDI
 * area that the program uses as its client area. The destructor undoes this in order: windows,
 * background copies, the MDI area, then the hooks. kopya_tutucu pauses a database copy on its own
 * thread through the copy's step hook, using a mutex and condition variable, until birak().
 */
#include "test_ortami.h"

#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "platform/kopya_surucusu.h"

#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>

test_ortami::test_ortami(bool vt_ac) : cekirdek_ortami(vt_ac)
{
    mesaj_yanitlayici_ayarla([this](const mesaj_kaydi& m) {
        mesajlar << m;
        // Queued answers are used first, in order: with yanitlar {No, Yes}, the first message gets
        // No, the second Yes, and later ones the default.
        if (!yanitlar.empty()) {
            const auto y = yanitlar.front();
            yanitlar.pop_front();
            return y;
        }
        if (m.varsayilan != QMessageBox::NoButton)
            return m.varsayilan;
        return QMessageBox::Ok;
    });
    program_bitirici_ayarla([this](int kod) { bitisler << kod; });

    // Under a plain QCoreApplication there is no MDI area, mdi() is null and pencereleri_kapat
    // does nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        mdi_ = std::make_unique<QMdiArea>();
        mdi_->resize(1280, 800);
        mdi_->show();
        mdi_alani_ayarla(mdi_.get());
    }
}

test_ortami::~test_ortami()
{
    // Windows close and copies end while the hooks are still installed, so whatever they report is
    // still recorded here.
    pencereleri_kapat();
    arka_plan_islerini_bekle();
    if (mdi_) {
        // The program's area is reset only if it still points to this one.
        if (mdi_alani() == mdi_.get())
            mdi_alani_ayarla(nullptr);
        mdi_.reset();
    }
    mesaj_yanitlayici_ayarla({});
    program_bitirici_ayarla({});
}

void test_ortami::pencereleri_kapat()
{
    if (!mdi_)
        return;
    for (QMdiSubWindow* c : mdi_->subWindowList()) {
        if (auto* p = cercevedeki_pencere(c))
            p->kapat();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool test_ortami::arka_plan_islerini_bekle(int ms)
{
    const bool bitti = bekle(
        [] {
            // Only direct children of the application object count; with none, the wait ends at
            // once.
            const auto surenler = QCoreApplication::instance()->findChildren<kopya_surucusu*>(Qt::FindDirectChildrenOnly);
            return std::all_of(surenler.cbegin(), surenler.cend(), [](kopya_surucusu* k) { return k->bitti_mi(); });
        },
        ms);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bitti;
}

kopya_tutucu::kopya_tutucu(std::function<bool(const vt_kopyasi&)> kosul) : kosul_(std::move(kosul))
{
    vt_kopyasi::adim_kancasi_ayarla([this](const vt_kopyasi& k) {
        // Only the first step where kosul holds blocks; every later step passes because tutuldu_
        // is already set.
        if (tutuldu_ || !kosul_(k))
            return;
        tutuldu_ = true;
        std::unique_lock l(m_);
        // The predicate also covers a birak() that came before this wait.
        cv_.wait(l, [this] { return serbest_; });
    });
}

kopya_tutucu::~kopya_tutucu()
{
    // Releasing first is needed: otherwise the wait below would stall on the held copy until its
    // time-out.
    birak();
    test_ortami::arka_plan_islerini_bekle();
    vt_kopyasi::adim_kancasi_ayarla({});
}

void kopya_tutucu::birak()
{
    {
        std::lock_guard l(m_);
        serbest_ = true;
    }
    cv_.notify_all();
}

void goruntu_kaydet(QWidget* w, const QString& ad)
{
    const QString klasor = qEnvironmentVariable("TARSOLIN_GORUNTU");
    if (klasor.isEmpty() || !w)
        return;
    QDir().mkpath(klasor);
    w->grab().save(klasor + u'/' + ad + QStringLiteral(".png"));
}

