#include "common/bolgesel.h"
#include "common/ui/tema.h"
#include "shell/frm_starterbox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Tarsolin"));
    uygulama.setQuitOnLastWindowClosed(true);
    turkce_yukle(uygulama);
    tema_uygula(uygulama);
    bolgesel_izleyici::ornek()->izle();

    auto* splash = new frm_starterbox;
    if (!splash->yukle())
        return 1;
    splash->show();
    splash->baslat();
    return uygulama.exec();
}
