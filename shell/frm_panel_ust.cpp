/*
 * Builds the strip across the top of the MDI area: a company band with the company name and a
 * clock, and below it six buttons that each open a window through pencere_ac. The buttons'
 * pictures are painted at run time and drawn by panel_dugmesi, and the colours come from a
 * stylesheet keyed on object names. Once the panel sits in an MDI frame, yukle pins it to the
 * top-left and watches the area's viewport, so each resize reruns genislik_ayarla to refit the
 * buttons, clock and name. Timer1 and regional changes refresh the clock, and firma_adi_yaz
 * records the name it shows through gosterilen_firma_adi_ayarla, which the panel clears when it
 * goes.
 */
#include "shell/frm_panel_ust.h"

#include "shell/acicilar.h"
#include "common/bolgesel.h"
#include "common/firma_kaydi.h"
#include "common/saat.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Sizes are in twips and become pixels through twip(); the panel's height is the band plus the
// button row.
constexpr int panel_genislik = 28800, fbar_yukseklik = 390, ust_yukseklik = 855;
// The buttons keep the strip's height and are a little wider than 1815
// twips so that the captions fit under their pictures.
constexpr int dugme_genislik = 2250, dugme_yukseklik = 855;
// The narrowest a button gets in a narrow client area (pixels).
constexpr int en_dar_dugme = 84;

// One picture per strip button, chosen in simge's switch.
enum class simge_turu { musteri, ekstre, hareket, durum, borclu, alacakli };

// The buttons' pictures, drawn so that they follow the strip's colours.
QIcon simge(simge_turu tur)
{
    // Drawn on a 48 x 48 transparent pixmap; the buttons ask for 24 x 24, so the icon is scaled
    // down when painted.
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    // A person: a head of radius 7*olcek centred 9*olcek above merkez, and a rounded body 24*olcek
    // wide and 16*olcek tall starting 1*olcek below merkez.
    auto kisi = [&](QPointF merkez, double olcek, const QColor& renk) {
        r.setPen(Qt::NoPen);
        r.setBrush(renk);
        r.drawEllipse(merkez + QPointF(0, -9 * olcek), 7 * olcek, 7 * olcek);
        QPainterPath g;
        g.addRoundedRect(QRectF(merkez.x() - 12 * olcek, merkez.y() + 1 * olcek, 24 * olcek, 16 * olcek), 8 * olcek,
                         8 * olcek);
        r.drawPath(g);
    };
    auto belge = [&](const QColor& renk) {
        r.setPen(QPen(renk::simge_cizgisi, 2.5));
        r.setBrush(renk::simge_zemini);
        r.drawRoundedRect(QRectF(10, 5, 28, 38), 3, 3);
        r.setPen(QPen(renk, 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            r.drawLine(QPointF(16, 14 + i * 7), QPointF(i == 3 ? 26 : 32, 14 + i * 7));
    };
    // An arrow on the right side: a triangle spanning x 30..46 and a 6 px wide shaft, pointing
    // down when asagi is set and up otherwise.
    auto ok = [&](bool asagi, const QColor& renk) {
        r.setPen(Qt::NoPen);
        r.setBrush(renk);
        QPainterPath y;
        if (asagi) {
            y.moveTo(30, 30); y.lineTo(46, 30); y.lineTo(38, 44); y.closeSubpath();
            r.drawRect(QRectF(35, 18, 6, 13));
        } else {
            y.moveTo(30, 32); y.lineTo(46, 32); y.lineTo(38, 18); y.closeSubpath();
            r.drawRect(QRectF(35, 31, 6, 13));
        }
        r.drawPath(y);
    };
    switch (tur) {
    case simge_turu::musteri:
        // The smaller, farther person is drawn first so that the nearer one covers it.
        kisi(QPointF(31, 24), 0.85, renk::simge_dolgusu);
        kisi(QPointF(19, 27), 1.0, renk::simge_cizgisi);
        break;
    case simge_turu::ekstre:
        belge(renk::simge_dolgusu);
        break;
    case simge_turu::hareket:
        r.setPen(QPen(renk::simge_cizgisi, 2.5));
        r.setBrush(renk::simge_zemini);
        r.drawRoundedRect(QRectF(5, 8, 38, 32), 3, 3);
        r.setPen(QPen(renk::simge_dolgusu, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        r.drawPolyline(QPolygonF({QPointF(10, 33), QPointF(19, 22), QPointF(27, 28), QPointF(38, 14)}));
        break;
    case simge_turu::durum:
        r.setPen(Qt::NoPen);
        r.setBrush(renk::simge_borc);
        // Three bars of different heights in the debt, credit and fill colours, standing on a
        // baseline.
        r.drawRoundedRect(QRectF(8, 18, 9, 24), 2, 2);
        r.setBrush(renk::simge_alacak);
        r.drawRoundedRect(QRectF(20, 8, 9, 34), 2, 2);
        r.setBrush(renk::simge_dolgusu);
        r.drawRoundedRect(QRectF(32, 24, 9, 18), 2, 2);
        r.setPen(QPen(renk::simge_cizgisi, 2.5));
        r.drawLine(QPointF(4, 43), QPointF(45, 43));
        break;
    case simge_turu::borclu:
        kisi(QPointF(18, 26), 1.0, renk::simge_cizgisi);
        ok(true, renk::simge_borc);
        break;
    case simge_turu::alacakli:
        kisi(QPointF(18, 26), 1.0, renk::simge_cizgisi);
        ok(false, renk::simge_alacak);
        break;
    }
    return QIcon(p);
}

// A button of the strip: its picture above its caption; where the strip is
// too narrow for a caption on one line, the caption takes two.
class panel_dugmesi : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // The style draws only the button frame, because text and icon are stripped from the option;
    // the picture and caption are then laid out by hand inside a rect inset 3 px left and right
    // and 2 px top and bottom.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton o;
        initStyleOption(&o);
        o.text.clear();
        o.icon = QIcon();
        o.toolButtonStyle = Qt::ToolButtonIconOnly;
        p.drawComplexControl(QStyle::CC_ToolButton, o);
        const QRect ic = rect().adjusted(3, 2, -3, -2);
        const QFontMetrics fm(font());
        // Two lines are used whenever the caption is wider than the inner rect on one line.
        const int satir = fm.horizontalAdvance(text()) > ic.width() ? 2 : 1;
        // Two lines take some of the picture's room.
        const int simge = std::min(iconSize().height(), ic.height() - satir * fm.height() - 1);
        // For example, with a 50 px inner height, 13 px lines and a 24 px icon, one line keeps the
        // picture at 24 and a 38 px block, which starts 6 px down; two lines shrink the picture to
        // 50-26-1 = 23, and the block fills all 50 px.
        const int boy = simge + 1 + satir * fm.height();
        int y = ic.top() + std::max(0, (ic.height() - boy) / 2);
        // A disabled button paints its picture in the Disabled icon mode.
        icon().paint(&p, QRect(ic.left(), y, ic.width(), simge), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        y += simge + 1;
        p.setPen(palette().color(QPalette::ButtonText));
        // Word wrap breaks the caption at spaces into the room left below the picture.
        p.drawText(QRect(ic.left(), y, ic.width(), ic.bottom() + 1 - y), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   text());
    }
};

// One stylesheet for the whole panel, selecting on the object names set in the constructor; golge
// is a two-stop vertical gradient, and dugme_golgesi a three-stop one used for the buttons and
// their hover state.
QString panel_stili()
{
    const QString golge = QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)");
    const QString dugme_golgesi =
        QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.5 %2, stop:1 %3)");
    return QStringLiteral("QWidget#panel_fbar { background: ")
        + golge.arg(renk::firma_seridi_ust.name(), renk::firma_seridi_alt.name()) + "; }"
        + "QWidget#panel_ust { background: " + golge.arg(renk::ust_panel_ust.name(), renk::ust_panel_alt.name())
        + "; border-bottom: 1px solid " + renk::koyu_kenar.name() + "; }"
        + "QLabel#lbl_firmainfo { color: " + renk::firma_seridi_yazisi.name()
        + "; font-family: Verdana, 'DejaVu Sans'; font-weight: bold; font-size: 10pt; background: transparent; }"
        + "QLabel#lbl_datetime { color: " + renk::firma_seridi_yazisi.name()
        + "; font-family: Verdana, 'DejaVu Sans'; font-size: 9pt; background: transparent; }"
        + "QWidget#panel_ust QToolButton { font-weight: bold; font-size: 8pt; color: " + renk::baslik_yazisi.name()
        + "; padding: 2px 2px; border: 1px solid " + renk::ust_panel_dugme_cercevesi.name()
        + "; border-radius: 5px; background: "
        + dugme_golgesi.arg(renk::dugme_parlakligi.name(), renk::ust_panel_dugme_ortasi.name(),
                            renk::ust_panel_dugme_alti.name())
        + "; }"
        + "QWidget#panel_ust QToolButton:hover { border-color: " + renk::vurgu.name() + "; background: "
        + dugme_golgesi.arg(renk::dugme_parlakligi.name(), renk::fare_ustunde_ust_panel_dugme_ortasi.name(),
                            renk::fare_ustunde_ust_panel_dugme_alti.name())
        + "; }"
        + "QWidget#panel_ust QToolButton:pressed { background: " + renk::basili_ust_panel_dugmesi.name() + "; }";
}
} // namespace

// One shared panel, looked up and created under its name.
frm_panel_ust* frm_panel_ust::ornek()
{
    return tekil<frm_panel_ust>(QStringLiteral("frm_panel_ust"), [] { return new frm_panel_ust; });
}

bool frm_panel_ust::yuklu() { return yuklu_pencere(QStringLiteral("frm_panel_ust")) != nullptr; }

// A panel that goes away takes its name along: the next one starts with an
// empty label. Unloaded, it lets go at once (a new panel may be loaded
// before this one is deleted); deleted along with the main window, at its end.
frm_panel_ust::~frm_panel_ust()
{
    if (!kapaniyor())
        gosterilen_firma_adi_ayarla(QString());
}

void frm_panel_ust::kapanirken() { gosterilen_firma_adi_ayarla(QString()); }

frm_panel_ust::frm_panel_ust() : alt_pencere(QStringLiteral("frm_panel_ust"), QString(), false)
{
    // The title strip is hidden, so the panel shows no title.
    Picture4->hide();
    setStyleSheet(panel_stili());

    auto* y = new QVBoxLayout(govde());
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    panel_fbar = new QWidget(govde());
    panel_fbar->setObjectName(QStringLiteral("panel_fbar"));
    panel_fbar->setAttribute(Qt::WA_StyledBackground);
    panel_fbar->setFixedHeight(twip(fbar_yukseklik));
    // The labels sit at fixed twip positions in the band rather than in a layout; genislik_ayarla
    // moves and resizes them as the area's width changes.
    lbl_firmainfo = new QLabel(panel_fbar);
    lbl_firmainfo->setObjectName(QStringLiteral("lbl_firmainfo"));
    lbl_firmainfo->setGeometry(twip(60), 0, twip(8655), twip(fbar_yukseklik));
    lbl_firmainfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_datetime = new QLabel(panel_fbar);
    lbl_datetime->setObjectName(QStringLiteral("lbl_datetime"));
    lbl_datetime->setGeometry(twip(9000), 0, twip(4455), twip(fbar_yukseklik));
    lbl_datetime->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    y->addWidget(panel_fbar);

    panel_ust = new QWidget(govde());
    panel_ust->setObjectName(QStringLiteral("panel_ust"));
    panel_ust->setAttribute(Qt::WA_StyledBackground);
    panel_ust->setFixedHeight(twip(ust_yukseklik));
    int sol = 0;
    // Places each button at x = sol + 2 and y = 2, two pixels narrower than the button step and
    // five shorter than the row, then advances sol by one step; for example, the third button
    // starts at 2*twip(2250)+2.
    auto dugme = [this, &sol](const char* ad, const QString& yazi, simge_turu tur, const QString& pencere) {
        auto* d = new panel_dugmesi(panel_ust);
        d->setObjectName(QLatin1String(ad));
        d->setText(yazi);
        d->setIcon(simge(tur));
        d->setIconSize(QSize(24, 24));
        d->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        d->setGeometry(sol + 2, 2, twip(dugme_genislik) - 2, twip(dugme_yukseklik) - 5);
        sol += twip(dugme_genislik);
        // A click does not move the keyboard focus onto the button.
        d->setFocusPolicy(Qt::NoFocus);
        d->setCursor(Qt::PointingHandCursor);
        // The window name is copied into the lambda, and a click opens that window through
        // pencere_ac.
        connect(d, &QToolButton::clicked, this, [pencere] { pencere_ac(pencere); });
        return d;
    };
    ZemkoXPButton5 = dugme("ZemkoXPButton5", QStringLiteral("Müşteri Hesapları"), simge_turu::musteri, QStringLiteral("frm_prgpanel"));
    ZemkoXPButton4 = dugme("ZemkoXPButton4", QStringLiteral("Müşteri Ekstresi"), simge_turu::ekstre, QStringLiteral("frm_musteriekstresi"));
    ZemkoXPButton6 = dugme("ZemkoXPButton6", QStringLiteral("Hareket Raporu"), simge_turu::hareket,
                           QStringLiteral("frm_musteri_hareket_raporu_goster"));
    ZemkoXPButton3 = dugme("ZemkoXPButton3", QStringLiteral("B/A Raporu"), simge_turu::durum, QStringLiteral("frm_musteridurumlari"));
    ZemkoXPButton1 = dugme("ZemkoXPButton1", QStringLiteral("Borçlu Müşteriler"), simge_turu::borclu, QStringLiteral("frm_borclular"));
    ZemkoXPButton2 = dugme("ZemkoXPButton2", QStringLiteral("Alacaklı Müşteriler"), simge_turu::alacakli, QStringLiteral("frm_alacaklilar"));
    y->addWidget(panel_ust);

    // The height is fixed to band plus row; the width set here holds only until genislik_ayarla
    // fits the panel to the area.
    setFixedHeight(twip(fbar_yukseklik) + twip(ust_yukseklik));
    resize(twip(panel_genislik), height());

    Timer1 = new QTimer(this);
    // Repeats every 30 s; since the clock shows minutes, it trails a change of minute by less than
    // 30 s.
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &frm_panel_ust::saat_guncelle);
    Timer1->start();
    // A change of regional settings rewrites the clock at once in the new format.
    connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, this, &frm_panel_ust::saat_guncelle);
}

void frm_panel_ust::yukle()
{
    // Only when the panel sits in an MDI frame does the frame go to the area's top-left and the
    // width get fitted.
    if (QMdiSubWindow* c = cerceve()) {
        c->move(0, 0);
        // The strip spans the client area and follows its width; the other
        // windows lie below it.
        if (QMdiArea* alan = c->mdiArea())
            alan->viewport()->installEventFilter(this);
        genislik_ayarla();
        ust_serit_yap(this);
    }
    // The clock is filled at load rather than staying empty until the first timer tick.
    saat_guncelle();
}

void frm_panel_ust::genislik_ayarla()
{
    QMdiSubWindow* c = cerceve();
    if (!c || !c->mdiArea())
        return;
    // The six buttons share a narrow area (a small screen, a large scaling)
    // down to a width where a caption still fits on two lines.
    const int alan = c->mdiArea()->viewport()->width();
    // For example, a 1000 px viewport gives (1000-4)/6 = 166 px per button, capped at twip(2250);
    // a 400 px viewport gives 66, which is raised to 84.
    const int dugme = std::clamp((alan - 4) / 6, en_dar_dugme, twip(dugme_genislik));
    int sol = 0;
    for (QToolButton* d : {ZemkoXPButton5, ZemkoXPButton4, ZemkoXPButton6, ZemkoXPButton3, ZemkoXPButton1,
                           ZemkoXPButton2}) {
        d->setGeometry(sol + 2, 2, dugme - 2, twip(dugme_yukseklik) - 5);
        sol += dugme;
    }
    // With 84 px buttons the row needs 6*84+4 = 508 px, so a 400 px area gets a 508 px panel,
    // wider than the area itself.
    const int w = std::max(alan, sol + 4);
    // The clock keeps its place while it fits, the company name the room
    // left before it.
    lbl_datetime->ensurePolished();
    // Measured on a long sample of the clock text so that the widest date and time fit.
    const int saat_genislik = lbl_datetime->fontMetrics().horizontalAdvance(QStringLiteral("30 Ağustos 2026 Çarşamba 23:59:"));
    // The clock stays at twip(9000) unless its right end would come within 8 px of the panel's
    // edge; in that case it moves left.
    const int saat_sol = std::min(twip(9000), w - saat_genislik - 8);
    lbl_datetime->setGeometry(saat_sol, 0, std::max(twip(4455), saat_genislik), twip(fbar_yukseklik));
    // The name gets up to twip(8655) of width but always ends 8 px before the clock.
    lbl_firmainfo->setGeometry(twip(60), 0, std::min(twip(8655), saat_sol - twip(60) - 8), twip(fbar_yukseklik));
    setFixedWidth(w);
    // The frame is fixed to the same size and moved back to the top-left.
    c->setFixedSize(w, height());
    c->move(0, 0);
}

bool frm_panel_ust::eventFilter(QObject* o, QEvent* e)
{
    // Any resize of the watched viewport refits the strip, and the event is still passed on to the
    // base filter.
    if (e->type() == QEvent::Resize)
        genislik_ayarla();
    return alt_pencere::eventFilter(o, e);
}

QString frm_panel_ust::saat_metni_yap(const QDateTime& an)
{
    // The date always has this pattern, whatever the regional long date
    // holds; only the time follows the regional format, to the minute.
    return bicimle(an, QStringLiteral("dd MMMM yyyy dddd")) + u' ' + saat_dakika_metni(an.time());
}

// The clock text is built from the current time returned by simdi().
void frm_panel_ust::saat_guncelle() { lbl_datetime->setText(saat_metni_yap(simdi())); }

void frm_panel_ust::firma_adi_yaz(const QString& ad)
{
    // The name is also recorded through gosterilen_firma_adi_ayarla, which both the destructor and
    // kapanirken clear.
    lbl_firmainfo->setText(ad);
    gosterilen_firma_adi_ayarla(ad);
}

void frm_panel_ust::firma_adi_oku()
{
    try {
        // Without a row or a name the caption stays as it was, and the panel
        // is not loaded for it.
        if (const std::optional<QString> ad = kayitli_firma_adi())
            ornek()->firma_adi_yaz(*ad);
    } catch (const veritabani_hatasi& e) {
        // The caption stays as it was.
        hata_goster(QStringLiteral("Şirket adı okunamadı.\n") + e.aciklama());
    }
}
