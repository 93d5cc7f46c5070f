#include "common/ui/mesaj.h"

#include "common/ui/tema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {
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
    QMessageBox kutu(ikon, QStringLiteral("Tarsolin"), metin, dugmeler, QApplication::activeWindow());
    // Messages quote names and paths that the user typed: never markup.
    kutu.setTextFormat(Qt::PlainText);
    if (varsayilan != QMessageBox::NoButton)
        kutu.setDefaultButton(varsayilan);
    return QMessageBox::StandardButton(kutu.exec());
}

void bilgi_paneli_kur(QWidget* panel, QLabel* yazi)
{
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border: 1px solid %3; border-radius: 6px; }")
                             .arg(panel->objectName(), renk::bilgi_zemini.name(), renk::bilgi_cercevesi.name()));
    auto* y = new QHBoxLayout(panel);
    y->setContentsMargins(14, 6, 14, 6);
    y->setSpacing(10);
    auto* simge = new QLabel(panel);
    simge->setObjectName(QStringLiteral("bilgi_simgesi"));
    simge->setPixmap(panel->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    simge->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    y->addWidget(simge, 0, Qt::AlignVCenter);
    yazi->setParent(panel);
    yazi->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11pt; border: none;"
                                       " background: transparent;")
                            .arg(renk::bilgi_yazisi.name()));
    y->addWidget(yazi, 1);
}

bool soru_sor(const QString& m)
{
    return mesaj_goster(m, mesaj_simgesi::soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
