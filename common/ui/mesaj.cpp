/*
 * Builds and shows every message box. mesaj_goster hands the message to the responder when one is
 * set; otherwise it picks the active window's screen, has mesaj_kutusu build the box and runs it
 * modally. mesaj_kutusu first lets mesaji_bol move the engine's and the checks' own words into the
 * details, then cuts a text still too tall for the screen and puts the whole text in the details
 * instead. The responder is one file-level value shared by all calls.
 */
#include "common/ui/mesaj.h"

#include "common/ui/tema.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {
// The one responder; while it holds a callable, mesaj_goster shows no box at all.
mesaj_yanitlayici g_yanitlayici;
}

void mesaj_yanitlayici_ayarla(mesaj_yanitlayici y) { g_yanitlayici = std::move(y); }

namespace {
// Where a detail part that begins at `i` ends: after its closing
// parenthesis (the engine's words may hold parentheses of their own), or at
// the end of the text.
qsizetype parantez_sonu(const QString& t, qsizetype i)
{
    // Counts nesting, so in "(Ayrıntı: f(x) bad)" the ")" after x only brings the depth back to 1
    // and the part ends after the last ")"; with no matching ")" the part runs to the end.
    int derinlik = 0;
    for (qsizetype j = i; j < t.size(); ++j) {
        if (t[j] == u'(')
            ++derinlik;
        else if (t[j] == u')' && --derinlik == 0)
            return j + 1;
    }
    return t.size();
}

// The height that `metin` takes in a box's text at `genislik` pixels.
int metin_yuksekligi(const QFontMetrics& fm, int genislik, const QString& metin)
{
    // The very tall rectangle leaves the height unbounded, and TextWrapAnywhere also breaks long
    // words such as paths, so the width never goes past genislik.
    return fm.boundingRect(QRect(0, 0, genislik, 1 << 24), Qt::TextWordWrap | Qt::TextWrapAnywhere, metin).height();
}
} // namespace

mesaj_bolumleri mesaji_bol(const QString& metin)
{
    static const QString basliklar[] = {QStringLiteral("(Ayrıntı: "), QStringLiteral("(Denetimin bulduğu: ")};
    mesaj_bolumleri b;
    QStringList ayrintilar;
    QString kalan = metin;
    // Each round takes out the earliest header of either kind, so the details keep the order they
    // had in the text.
    for (;;) {
        qsizetype i = -1;
        for (const QString& bas : basliklar) {
            const qsizetype j = kalan.indexOf(bas);
            if (j >= 0 && (i < 0 || j < i))
                i = j;
        }
        if (i < 0)
            break;
        const qsizetype son = parantez_sonu(kalan, i);
        // Starting at i + 1 drops the opening "(", and the length drops the closing ")" when there
        // is one: in "a (Ayrıntı: x)", i = 2, son = 14 and the length 10 gives "Ayrıntı: x".
        ayrintilar << kalan.mid(i + 1, son - i - (kalan[son - 1] == u')' ? 2 : 1)).trimmed();
        // The line break or blank before it goes with it.
        qsizetype bas = i;
        while (bas > 0 && (kalan[bas - 1] == u'\n' || kalan[bas - 1] == u' '))
            --bas;
        // In that example bas backs up to 1 over the blank, and the text left is "a".
        kalan.remove(bas, son - bas);
    }
    b.metin = kalan.trimmed();
    b.ayrinti = ayrintilar.join(QStringLiteral("\n\n"));
    return b;
}

std::unique_ptr<QMessageBox> mesaj_kutusu(const QString& metin, mesaj_simgesi simge,
                                          QMessageBox::StandardButtons dugmeler, QMessageBox::StandardButton varsayilan,
                                          QWidget* ust, const QRect& ekran)
{
    QMessageBox::Icon ikon = QMessageBox::Information;
    switch (simge) {
    case mesaj_simgesi::bilgi: ikon = QMessageBox::Information; break;
    case mesaj_simgesi::uyari: ikon = QMessageBox::Warning; break;
    case mesaj_simgesi::kritik: ikon = QMessageBox::Critical; break;
    case mesaj_simgesi::soru: ikon = QMessageBox::Question; break;
    }
    mesaj_bolumleri b = mesaji_bol(metin);
    auto kutu = std::make_unique<QMessageBox>(ikon, QStringLiteral("Tarsolin"), QString(), dugmeler, ust);
    // Messages quote names and paths that the user typed: never markup.
    kutu->setTextFormat(Qt::PlainText);
    // The text's width in a box at its widest for this screen, and the
    // height left for it beside the title, the buttons and the opened
    // details. A taller text keeps its first paragraphs (or lines).
    const int genislik = std::max(200, std::min(ekran.width() / 2, 500) - 100);
    // On a 1920×1080 area the width is min(960, 500) − 100 = 400 and the limit is min(760, 540) =
    // 540 pixels.
    const int sinir = std::max(120, std::min(ekran.height() - 320, ekran.height() / 2));
    const QFontMetrics fm(kutu->font());
    if (metin_yuksekligi(fm, genislik, b.metin) > sinir) {
        const QString not_ = QStringLiteral("\n\n(Metnin tamamı: \"Ayrıntıları Göster\")");
        // Cut at paragraphs when the text has blank lines, else at single lines.
        const QString ayirac = b.metin.contains(QStringLiteral("\n\n")) ? QStringLiteral("\n\n") : QStringLiteral("\n");
        const QStringList parcalar = b.metin.split(ayirac);
        QString kisa;
        // Parts are added in order while the text with the note still fits; the first one that
        // does not fit ends the loop, so no later part is added.
        for (const QString& p : parcalar) {
            const QString aday = kisa.isEmpty() ? p : kisa + ayirac + p;
            if (metin_yuksekligi(fm, genislik, aday + not_) > sinir)
                break;
            kisa = aday;
        }
        // Not even the first part fits: its beginning, as much as fits.
        if (kisa.isEmpty()) {
            kisa = parcalar.value(0);
            // An eighth of what is left goes each round (at least one character), until it fits or
            // one character is left.
            while (kisa.size() > 1 && metin_yuksekligi(fm, genislik, kisa + QStringLiteral("…") + not_) > sinir)
                kisa.chop(std::max<qsizetype>(1, kisa.size() / 8));
            kisa += QStringLiteral("…");
        }
        // The details now hold the whole original message, the detail parts that mesaji_bol took
        // out included.
        b.ayrinti = metin;
        b.metin = kisa + not_;
    }
    kutu->setText(b.metin);
    if (!b.ayrinti.isEmpty())
        kutu->setDetailedText(b.ayrinti);
    // NoButton leaves the default button to QMessageBox.
    if (varsayilan != QMessageBox::NoButton)
        kutu->setDefaultButton(varsayilan);
    return kutu;
}

QMessageBox::StandardButton mesaj_goster(const QString& metin, mesaj_simgesi simge,
                                         QMessageBox::StandardButtons dugmeler,
                                         QMessageBox::StandardButton varsayilan)
{
    if (g_yanitlayici)
        return g_yanitlayici(mesaj_kaydi{metin, simge, dugmeler, varsayilan});
    QWidget* ust = QApplication::activeWindow();
    // Falls back to the primary screen, and to a 1024×768 area when there is no screen at all.
    const QScreen* ekran = ust && ust->screen() ? ust->screen() : QGuiApplication::primaryScreen();
    const auto kutu = mesaj_kutusu(metin, simge, dugmeler, varsayilan, ust,
                                   ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768));
    return QMessageBox::StandardButton(kutu->exec());
}

void bilgi_paneli_kur(QWidget* panel, QLabel* yazi)
{
    // A plain QWidget paints a style-sheet background only with this attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    // The rule names the panel's object name, so it needs one and styles only the panel itself.
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border: 1px solid %3; border-radius: 6px; }")
                             .arg(panel->objectName(), renk::bilgi_zemini.name(), renk::bilgi_cercevesi.name()));
    auto* y = new QHBoxLayout(panel);
    y->setContentsMargins(14, 6, 14, 6);
    y->setSpacing(10);
    auto* simge = new QLabel(panel);
    simge->setObjectName(QStringLiteral("bilgi_simgesi"));
    simge->setPixmap(panel->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // No border and a clear background keep the icon and the text flat on the panel.
    simge->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    y->addWidget(simge, 0, Qt::AlignVCenter);
    yazi->setParent(panel);
    yazi->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 11pt; border: none;"
                                       " background: transparent;")
                            .arg(renk::bilgi_yazisi.name()));
    // Stretch 1 gives the text all the width the icon leaves.
    y->addWidget(yazi, 1);
}

bool soru_sor(const QString& m)
{
    return mesaj_goster(m, mesaj_simgesi::soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
