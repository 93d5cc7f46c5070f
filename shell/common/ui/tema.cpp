#include "shell/common/ui/tema.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

void tema_uygula(QApplication& uygulama)
{
    uygulama.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont f(QStringLiteral("DejaVu Sans"), 9);
    uygulama.setFont(f);
    QPalette p = uygulama.palette();
    p.setColor(QPalette::Window, QColor(0xEE, 0xF1, 0xF6));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF7, 0xFB));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x5D, 0x9E));
    uygulama.setPalette(p);
    uygulama.setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid #7A8BA6; border-radius: 4px; padding: 4px 12px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE4F0); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #C8D7EE);"
        "  border-color: #2F5D9E; }"
        "QPushButton:pressed { background: #BFD0EA; }"
        "QPushButton:disabled { color: #9AA3AF; border-color: #C3CAD5; background: #EEF1F6; }"
        "QPushButton:focus { border-color: #2F5D9E; }"
        "QGroupBox { border: 1px solid #B8C4D6; border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #1C3F73; font-weight: bold; }"));
}

void turkce_yukle(QApplication& uygulama)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    auto* ceviri = new QTranslator(&uygulama);
    if (ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        uygulama.installTranslator(ceviri);
}
