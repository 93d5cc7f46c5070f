/*
 * Builds the about window: a custom-painted body fills the frame, the version label and the
 * live-support label sit on it in a layout, and the window filters the mouse events of both the
 * body and the support label. Moving over the label shows it in the hover colour, moving over the
 * body brings back the normal colour, and a left click released inside the label opens the
 * live-support page.
 */
#include "shell/frm_programhakkinda.h"

#include "platform/ui/web.h"
#include "common/ui/tema.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The body: a dark band with the program's name above a light area.
class hakkinda_govdesi : public QWidget {
public:
    using QWidget::QWidget;
    // Height in pixels of the gradient band. The name is drawn at y 22 to 66 and the subtitle at y
    // 66 to 86, both inside it, and the light area takes the rest.
    static constexpr int bant = 150;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs diagonally from the top-left corner to (width, bant), so a wider
        // window stretches it sideways.
        QLinearGradient g(0, 0, width(), bant);
        g.setColorAt(0, renk::tanitim_seridi_ust);
        g.setColorAt(1, renk::tanitim_seridi_alt);
        p.fillRect(QRect(0, 0, width(), bant), g);
        p.fillRect(QRect(0, bant, width(), height() - bant), renk::tanitim_zemini);
        p.setPen(renk::cerceve);
        p.drawLine(0, bant, width(), bant);

        p.setPen(renk::tanitim_yazisi);
        QFont f(QStringLiteral("DejaVu Sans"), 24, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 22, width(), 44), Qt::AlignCenter, QStringLiteral("Tarsolin"));
        QFont k(QStringLiteral("DejaVu Sans"), 9);
        p.setFont(k);
        p.setPen(renk::tanitim_alt_yazisi);
        p.drawText(QRect(0, 66, width(), 20), Qt::AlignCenter, QStringLiteral("Cari Hesap Takip Programı"));
        // On the light area: dark enough to read.
        p.setPen(renk::yapimci_yazisi);
        // Placed 26 px above the bottom edge, inside the 34 px bottom margin that the body's
        // layout keeps free, so no label covers it.
        p.drawText(QRect(0, height() - 26, width(), 20), Qt::AlignCenter, QStringLiteral("© Dolvaren Yazılım"));
    }
};
} // namespace

frm_programhakkinda* frm_programhakkinda::ornek()
{
    return tekil<frm_programhakkinda>(QStringLiteral("frm_programhakkinda"), [] { return new frm_programhakkinda; });
}

bool frm_programhakkinda::yuklu() { return yuklu_pencere(QStringLiteral("frm_programhakkinda")) != nullptr; }

frm_programhakkinda::frm_programhakkinda()
    : alt_pencere(QStringLiteral("frm_programhakkinda"), QStringLiteral("PROGRAM HAKKINDA"))
{
    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(0, 0, 0, 0);
    Picture1 = new hakkinda_govdesi(govde());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Mouse tracking lets the body get MouseMove without a pressed button, and the filter uses
    // that to bring back the link colour once the pointer leaves the label.
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    dis->addWidget(Picture1);

    auto* y = new QVBoxLayout(Picture1);
    // The 96 px top margin puts the version label just below the painted subtitle, which ends at y
    // 86.
    y->setContentsMargins(16, 96, 16, 34);
    Label1 = new QLabel(QStringLiteral("Professional Version 4.1.3"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(renk::tanitim_yazisi.name()));
    // The version label passes its mouse events on to the body, so moving over it also brings back
    // the normal link colour.
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    y->addWidget(Label1);
    y->addStretch(1);

    Label11 = new QLabel(QStringLiteral("Canlı Destek Hattı ile görüşmek için tıklayınız."), Picture1);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignCenter);
    QFont kalin = Label11->font();
    kalin.setBold(true);
    Label11->setFont(kalin);
    Label11->setCursor(Qt::PointingHandCursor);
    Label11->setMouseTracking(true);
    Label11->installEventFilter(this);
    link_rengi(renk::destek_satiri);
    y->addWidget(Label11);
    y->addStretch(1);

    boyut_twip(6300, 4200);
}

void frm_programhakkinda::yukle() { pencere_ortala(this); }

void frm_programhakkinda::link_rengi(const QColor& renk)
{
    QPalette p = Label11->palette();
    p.setColor(QPalette::WindowText, renk);
    Label11->setPalette(p);
}

void frm_programhakkinda::canli_destek_ac() { web_sayfasi_ac(QString::fromLatin1(firma_canli_destek_sayfasi)); }

bool frm_programhakkinda::eventFilter(QObject* o, QEvent* e)
{
    // Move, press and release on the label are all consumed, so the body never sees them and does
    // not reset the colour while the pointer is on the link.
    if (o == Label11) {
        if (e->type() == QEvent::MouseMove) {
            link_rengi(renk::fare_ustunde_destek_satiri);
            return true; // the body below must not see it
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            // A click counts only when it is released inside the label: pressing on it and
            // releasing elsewhere does nothing.
            if (m->button() == Qt::LeftButton && Label11->rect().contains(m->position().toPoint()))
                canli_destek_ac();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress)
            return true;
    } else if (o == Picture1 && e->type() == QEvent::MouseMove) {
        link_rengi(renk::destek_satiri);
    }
    // All other events, including the body's MouseMove after the colour has been reset, go on to
    // the base class filter.
    return alt_pencere::eventFilter(o, e);
}
