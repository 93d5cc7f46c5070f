/*
 * Sets the program's look and Qt's Turkish texts: tema_uygula installs a Fusion-based style, a
 * fixed font, a palette built only from the renk colours, the icon and a style sheet for buttons
 * and group boxes, then hands over to davranis_kur. turkce_yukle sets the Turkish locale and adds
 * two translators: a small table for file-dialog texts and Qt's own qtbase file, when that loads.
 */
#include "common/ui/tema.h"

#include "common/ui/davranis.h"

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
    // The proxy takes ownership of the Fusion style it wraps; every hint and drawing not
    // overridden below falls through to Fusion.
    tarsolin_stili() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* w, QStyleHintReturn* donus) const override
    {
        // The int hint carries the character code of the mask character.
        if (ipucu == SH_LineEdit_PasswordCharacter)
            return u'*';
        return QProxyStyle::styleHint(ipucu, secenek, w, donus);
    }
    void drawComplexControl(ComplexControl kontrol, const QStyleOptionComplex* secenek, QPainter* p,
                            const QWidget* w) const override
    {
        // Fusion draws the whole box first, so the focus frame is painted over it, never hidden
        // under it.
        QProxyStyle::drawComplexControl(kontrol, secenek, p, w);
        // Only a focused and enabled combo box gets the frame; a disabled one keeps Fusion's look.
        if (kontrol == CC_ComboBox && (secenek->state & State_HasFocus) && (secenek->state & State_Enabled)) {
            // save and restore keep this pen, brush and antialiasing from leaking into whatever
            // the painter draws next.
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(renk::odak_cercevesi, 2));
            p->setBrush(Qt::NoBrush);
            // Inset by one pixel on each side so the 2-pixel pen, centred on the outline, stays
            // inside the control's rect.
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
    // Reports itself non-empty although it loads no file: its texts come from the table below.
    bool isEmpty() const override { return false; }
    // The disambiguation and plural count are ignored; an empty result means no translation here.
    QString translate(const char* baglam, const char* kaynak, const char*, int) const override
    {
        if (qstrcmp(baglam, "QAbstractFileIconProvider") != 0)
            return {};
        // Built once, on the first call; keys are the exact source texts, so "%1 File" matches
        // with its placeholder and Qt fills %1 after translating.
        static const QHash<QByteArray, QString> metinler = {
            {"Drive", QStringLiteral("Sürücü")},   {"Folder", QStringLiteral("Klasör")},
            {"File", QStringLiteral("Dosya")},     {"%1 File", QStringLiteral("%1 Dosyası")},
            {"Alias", QStringLiteral("Kısayol")},  {"Shortcut", QStringLiteral("Kısayol")},
            {"Unknown", QStringLiteral("Bilinmiyor")},
        };
        // value() gives an empty string for a text not in the table, so Qt keeps looking or shows
        // the source text.
        return metinler.value(QByteArray(kaynak));
    }
};
} // namespace

QPalette tema_paleti()
{
    struct rol_rengi {
        QPalette::ColorRole rol;
        // For example Text: Active and Inactive get yazi, Disabled gets soluk_yazi.
        QColor etkin, kapali; // in the active and inactive groups; in the disabled group
    };
    static const rol_rengi renkler[] = {
        {QPalette::Window, renk::pencere_zemini, renk::pencere_zemini},
        {QPalette::WindowText, renk::yazi, renk::soluk_yazi},
        {QPalette::Base, renk::kutu_zemini, renk::soluk_zemin},
        {QPalette::AlternateBase, renk::alternatif_satir, renk::soluk_zemin},
        {QPalette::ToolTipBase, renk::ipucu_zemini, renk::ipucu_zemini},
        {QPalette::ToolTipText, renk::yazi, renk::yazi},
        {QPalette::PlaceholderText, renk::soluk_yazi, renk::soluk_yazi},
        {QPalette::Text, renk::yazi, renk::soluk_yazi},
        {QPalette::Button, renk::dugme_zemini, renk::soluk_zemin},
        {QPalette::ButtonText, renk::yazi, renk::soluk_yazi},
        {QPalette::BrightText, renk::secim_yazisi, renk::secim_yazisi},
        {QPalette::Light, renk::dugme_parlakligi, renk::dugme_parlakligi},
        {QPalette::Midlight, renk::acik_kenar, renk::acik_kenar},
        {QPalette::Mid, renk::cerceve, renk::cerceve},
        {QPalette::Dark, renk::koyu_kenar, renk::koyu_kenar},
        {QPalette::Shadow, renk::golge, renk::golge},
        {QPalette::Highlight, renk::vurgu, renk::cerceve},
        {QPalette::HighlightedText, renk::secim_yazisi, renk::secim_yazisi},
        {QPalette::Link, renk::baglanti, renk::baglanti},
        {QPalette::LinkVisited, renk::ziyaret_edilmis_baglanti, renk::ziyaret_edilmis_baglanti},
        {QPalette::NoRole, Qt::transparent, Qt::transparent},
    };
    // Every listed role is overwritten in all three groups, so nothing from the desktop palette
    // shows through for those roles.
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const rol_rengi& r : renkler)
            p.setColor(g, r.rol, g == QPalette::Disabled ? r.kapali : r.etkin);
    return p;
}

QIcon program_simgesi()
{
    QIcon simge;
    // Seven sizes, each its own resource file; QIcon picks the nearest one when a pixmap is asked
    // for.
    for (const int boyut : {16, 24, 32, 48, 64, 128, 256})
        simge.addFile(QStringLiteral(":/tarsolin/simge/tarsolin_%1.png").arg(boyut), QSize(boyut, boyut));
    return simge;
}

void tema_uygula(QApplication& uygulama)
{
    // The application takes ownership of the style.
    uygulama.setStyle(new tarsolin_stili);
    QFont f(QStringLiteral("DejaVu Sans"), 9);
    uygulama.setFont(f);
    // Built from nothing, never from the desktop's palette, so that a dark
    // desktop theme leaves no white text on the program's light windows.
    uygulama.setPalette(tema_paleti());
    uygulama.setWindowIcon(program_simgesi());
    // A vertical gradient from the white top to a foot left as %1, filled per state: normal, hover
    // and focus.
    const QString dugme_golgesi = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 ") + renk::dugme_parlakligi.name()
                                  + QStringLiteral(", stop:1 %1)");
    // In the focus rule the border grows from 1 to 2 pixels while the padding shrinks from 4 12 to
    // 3 11, so the button's outer size stays the same.
    uygulama.setStyleSheet(
        QStringLiteral("QPushButton { color: ") + renk::yazi.name() + "; border: 1px solid " + renk::koyu_cerceve.name()
        + "; border-radius: 4px; padding: 4px 12px; background: " + dugme_golgesi.arg(renk::dugme_alti.name()) + "; }"
        + "QPushButton:hover { background: " + dugme_golgesi.arg(renk::fare_ustunde_dugme_alti.name())
        + "; border-color: " + renk::vurgu.name() + "; }"
        + "QPushButton:pressed { background: " + renk::basili_dugme.name() + "; }"
        + "QPushButton:disabled { color: " + renk::kapali_dugme_yazisi.name() + "; border-color: "
        + renk::kapali_dugme_cercevesi.name() + "; background: " + renk::pencere_zemini.name() + "; }"
        // The focused button: a strong double border (the padding makes up for it).
        + "QPushButton:focus { border: 2px solid " + renk::odak_cercevesi.name() + "; padding: 3px 11px; background: "
        + dugme_golgesi.arg(renk::odaktaki_dugme_alti.name()) + "; }"
        + "QGroupBox { border: 1px solid " + renk::cerceve.name()
        + "; border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        + "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: " + renk::baslik_yazisi.name()
        + "; font-weight: bold; }");
    // Runs last, after style, font, palette and sheet are in place.
    davranis_kur(uygulama);
}

void turkce_yukle(QApplication& uygulama)
{
    // Later widgets format numbers and dates the Turkish way.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Installed first, so it is asked last: only what Qt's own file leaves out.
    uygulama.installTranslator(new ek_ceviri(&uygulama));
    // Owned by the application; when loading fails it is never installed but lives until the
    // application ends.
    auto* ceviri = new QTranslator(&uygulama);
    // Looks in Qt's translations folder for a qtbase file named for the Turkish locale, with "_"
    // between name and locale.
    if (ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        uygulama.installTranslator(ceviri);
}
