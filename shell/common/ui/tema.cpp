/*
 * Sets the application's look and Turkish language. tema_uygula installs a Fusion-based proxy
 * style, a font, a palette built from fixed colours, the icon and an application style sheet, and
 * then calls davranis_kur. turkce_yukle sets the default locale and installs two translators. Qt
 * asks the most recently installed translator first, which the installation order in turkce_yukle
 * relies on.
 */
#include "shell/common/ui/tema.h"

#include "shell/common/ui/davranis.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionComplex>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {
// Fusion with the program's own touches: password boxes show "*", and a
// focused drop-down list carries a clear frame (Fusion's own hint is faint).
class tarsolin_stili : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style given to it.
    tarsolin_stili() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* w, QStyleHintReturn* donus) const override
    {
        // The mask character for line edits in password mode.
        if (ipucu == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(ipucu, secenek, w, donus);
    }
    void drawComplexControl(ComplexControl kontrol, const QStyleOptionComplex* secenek, QPainter* p,
                            const QWidget* w) const override
    {
        // Fusion draws first and the frame goes on top. The painter is saved and restored, so
        // later drawing is unaffected.
        QProxyStyle::drawComplexControl(kontrol, secenek, p, w);
        if (kontrol == CC_ComboBox && (secenek->state & State_HasFocus) && (secenek->state & State_Enabled)) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(QColor(0x1F, 0x4E, 0x99), 2));
            p->setBrush(Qt::NoBrush);
            // Inset by one pixel, so that the 2-pixel pen stays inside the control's rect.
            p->drawRoundedRect(QRectF(secenek->rect).adjusted(1, 1, -1, -1), 3, 3);
            p->restore();
        }
    }
};

// Texts of Qt's own dialogs that its Turkish translation leaves out (the
// type column of the file dialogs).
class ek_ceviri : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Reports content although nothing is loaded into it, because its texts come from translate
    // below.
    bool isEmpty() const override { return false; }
    QString translate(const char* baglam, const char* kaynak, const char*, int) const override
    {
        // Every other context gets an empty string, which tells Qt to ask the next translator.
        if (qstrcmp(baglam, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> metinler = {
            {"Drive", QStringLiteral("Sürücü")},   {"Folder", QStringLiteral("Klasör")},
            {"File", QStringLiteral("Dosya")},     {"%1 File", QStringLiteral("%1 Dosyası")},
            {"Alias", QStringLiteral("Kısayol")},  {"Shortcut", QStringLiteral("Kısayol")},
            {"Unknown", QStringLiteral("Bilinmiyor")},
        };
        // An unlisted source text also gives an empty string. "%1 File" keeps its placeholder for
        // Qt to fill.
        return metinler.value(QByteArray(kaynak));
    }
};
} // namespace

QPalette tema_paleti()
{
    const QColor pencere(0xEE, 0xF1, 0xF6), yazi(0x1A, 0x1F, 0x29), soluk_yazi(0x8A, 0x94, 0xA3),
        soluk_zemin(0xE4, 0xE8, 0xEE), vurgu(0x2F, 0x5D, 0x9E);
    QPalette p;
    // Active and Inactive get the same colours, so a window looks the same whether or not it has
    // focus; only the Disabled group greys text, bases, buttons and highlight.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool kapali = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, pencere);
        p.setColor(g, QPalette::WindowText, kapali ? soluk_yazi : yazi);
        p.setColor(g, QPalette::Base, kapali ? soluk_zemin : QColor(Qt::white));
        p.setColor(g, QPalette::AlternateBase, kapali ? soluk_zemin : QColor(0xF4, 0xF7, 0xFB));
        p.setColor(g, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        p.setColor(g, QPalette::ToolTipText, yazi);
        p.setColor(g, QPalette::PlaceholderText, soluk_yazi);
        p.setColor(g, QPalette::Text, kapali ? soluk_yazi : yazi);
        p.setColor(g, QPalette::Button, kapali ? soluk_zemin : QColor(0xE6, 0xEB, 0xF3));
        p.setColor(g, QPalette::ButtonText, kapali ? soluk_yazi : yazi);
        p.setColor(g, QPalette::BrightText, Qt::white);
        p.setColor(g, QPalette::Light, Qt::white);
        p.setColor(g, QPalette::Midlight, QColor(0xF5, 0xF7, 0xFA));
        p.setColor(g, QPalette::Mid, QColor(0xB8, 0xC4, 0xD6));
        p.setColor(g, QPalette::Dark, QColor(0x8A, 0x9B, 0xB5));
        p.setColor(g, QPalette::Shadow, QColor(0x4A, 0x52, 0x60));
        p.setColor(g, QPalette::Highlight, kapali ? QColor(0xB8, 0xC4, 0xD6) : vurgu);
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::Link, QColor(0x1F, 0x4E, 0x99));
        p.setColor(g, QPalette::LinkVisited, QColor(0x6A, 0x3D, 0x9A));
        // Fully transparent.
        p.setColor(g, QPalette::NoRole, QColor(0, 0, 0, 0));
    }
    return p;
}

QIcon program_simgesi()
{
    QIcon simge;
    // Each size is its own resource file, and QIcon picks the nearest size when drawing.
    for (const int boyut : {16, 24, 32, 48, 64, 128, 256})
        simge.addFile(QStringLiteral(":/tarsolin/simge/tarsolin_%1.png").arg(boyut), QSize(boyut, boyut));
    return simge;
}

void tema_uygula(QApplication& uygulama)
{
    // QApplication takes ownership of the style.
    uygulama.setStyle(new tarsolin_stili);
    QFont f(QStringLiteral("DejaVu Sans"), 9);
    uygulama.setFont(f);
    // Built from nothing, never from the desktop's palette, so that a dark
    // desktop theme leaves no white text on the program's light windows.
    uygulama.setPalette(tema_paleti());
    uygulama.setWindowIcon(program_simgesi());
    uygulama.setStyleSheet(QStringLiteral(
        "QPushButton { color: #1A1F29; border: 1px solid #7A8BA6; border-radius: 4px; padding: 4px 12px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE4F0); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #C8D7EE);"
        "  border-color: #2F5D9E; }"
        "QPushButton:pressed { background: #BFD0EA; }"
        "QPushButton:disabled { color: #9AA3AF; border-color: #C3CAD5; background: #EEF1F6; }"
        // The focused button: a strong double border (the padding makes up for it).
        "QPushButton:focus { border: 2px solid #1F4E99; padding: 3px 11px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #CFDCF0); }"
        "QGroupBox { border: 1px solid #B8C4D6; border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #1C3F73; font-weight: bold; }"));
    // Runs last, after the style, palette and style sheet are in place.
    davranis_kur(uygulama);
}

void turkce_yukle(QApplication& uygulama)
{
    // Affects QLocale objects built afterwards with no arguments.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Installed first, so it is asked last: only what Qt's own file leaves out.
    uygulama.installTranslator(new ek_ceviri(&uygulama));
    auto* ceviri = new QTranslator(&uygulama);
    // If Qt's own translation file does not load, it is not installed, and only the extra
    // translator answers.
    if (ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        uygulama.installTranslator(ceviri);
}
