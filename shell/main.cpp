#include "common/bolgesel.h"
#include "common/ui/tema.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_starterbox.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace {
// For timing whole runs of the program (the benchmark): with TARSOLIN_HAZIR
// set, one line "hazir" goes to the standard output once the customer panel
// is shown and the event loop is free again, when a user could click in it.
class hazir_bildirici : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("frm_prgpanel")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::fputs("hazir\n", stdout);
                std::fflush(stdout);
            });
        }
        return false;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Tarsolin"));
    uygulama.setQuitOnLastWindowClosed(true);
    turkce_yukle(uygulama);
    tema_uygula(uygulama);
    bolgesel_izleyici::ornek()->izle();
    hazir_bildirici hazir;
    if (qEnvironmentVariableIsSet("TARSOLIN_HAZIR"))
        uygulama.installEventFilter(&hazir);

    auto* splash = new frm_starterbox(&frm_anamenu::ac);
    if (!splash->yukle())
        return 1;
    splash->show();
    splash->baslat();
    return uygulama.exec();
}
