/*
 * Shows the program's messages through one function. When a responder has been set with
 * mesaj_yanitlayici_ayarla, each message is handed to it as a mesaj_kaydi and its answer is
 * returned instead of a dialog being shown.
 */
#include "shell/common/ui/mesaj.h"

#include <QApplication>

namespace {
// Empty until set; an empty function set later brings the dialogs back.
mesaj_yanitlayici g_yanitlayici;
}

void mesaj_yanitlayici_ayarla(mesaj_yanitlayici y) { g_yanitlayici = std::move(y); }

QMessageBox::StandardButton mesaj_goster(const QString& metin, mesaj_simgesi simge,
                                         QMessageBox::StandardButtons dugmeler,
                                         QMessageBox::StandardButton varsayilan)
{
    if (g_yanitlayici)
        return g_yanitlayici(mesaj_kaydi{metin, simge, dugmeler, varsayilan});
    QMessageBox::Icon ikon = QMessageBox::Information;
    switch (simge) {
    case mesaj_simgesi::bilgi: ikon = QMessageBox::Information; break;
    case mesaj_simgesi::uyari: ikon = QMessageBox::Warning; break;
    case mesaj_simgesi::kritik: ikon = QMessageBox::Critical; break;
    case mesaj_simgesi::soru: ikon = QMessageBox::Question; break;
    }
    // Parented to the active window, which may be null. exec blocks until the user answers.
    QMessageBox kutu(ikon, QStringLiteral("Tarsolin"), metin, dugmeler, QApplication::activeWindow());
    // Messages quote names and paths that the user typed: never markup.
    kutu.setTextFormat(Qt::PlainText);
    if (varsayilan != QMessageBox::NoButton)
        kutu.setDefaultButton(varsayilan);
    return QMessageBox::StandardButton(kutu.exec());
}

bool soru_sor(const QString& m)
{
    // No is the default button, so Enter answers No. Any reply other than Yes, including a
    // responder's, gives false.
    return mesaj_goster(m, mesaj_simgesi::soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
