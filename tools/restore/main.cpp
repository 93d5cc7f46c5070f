// Pirvaska: copies a backup back over the database of the program folder
// above it and starts the main program again. It runs only when started by
// the main program with the launch code, and only once at a time.
#include "platform/tek_kopya.h"
#include "shell/common/ui/tema.h"
#include "tools/restore/frm_geriyukleme.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Checked before Qt reads the command line, so that nothing is taken away.
    if (!baslatma_kodu_dogru_mu(argc, argv))
        return 1;
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Pirvaska"));
    const QString kendi_klasoru = QCoreApplication::applicationDirPath();
    tek_kopya_kilidi kilit(QStringLiteral("Pirvaska"), kendi_klasoru);
    if (!kilit.al())
        return 1;
    turkce_yukle(uygulama);
    tema_uygula(uygulama);

    frm_geriyukleme pencere(pirvaska_yollari_bul(kendi_klasoru));
    pencere.show();
    return uygulama.exec();
}
