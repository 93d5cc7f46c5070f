#include "shell/frm_programhakkinda.h"

#include "platform/ui/web.h"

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
    static constexpr int bant = 150;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), bant);
        g.setColorAt(0, QColor(0x24, 0x4E, 0x8A));
        g.setColorAt(1, QColor(0x0F, 0x26, 0x48));
        p.fillRect(QRect(0, 0, width(), bant), g);
        p.fillRect(QRect(0, bant, width(), height() - bant), QColor(0xF4, 0xF7, 0xFB));
        p.setPen(QColor(0xB8, 0xC4, 0xD6));
        p.drawLine(0, bant, width(), bant);

        p.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"), 24, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 22, width(), 44), Qt::AlignCenter, QStringLiteral("Tarsolin"));
        QFont k(QStringLiteral("DejaVu Sans"), 9);
        p.setFont(k);
        p.setPen(QColor(0xC8, 0xD6, 0xEE));
        p.drawText(QRect(0, 66, width(), 20), Qt::AlignCenter, QStringLiteral("Cari Hesap Takip Programı"));
        // On the light area: dark enough to read.
        p.setPen(QColor(0x4A, 0x58, 0x70));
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
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    dis->addWidget(Picture1);

    auto* y = new QVBoxLayout(Picture1);
    y->setContentsMargins(16, 96, 16, 34);
    Label1 = new QLabel(QStringLiteral("Professional Version 4.1.3"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white;"));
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
    link_rengi(Qt::black);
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
    if (o == Label11) {
        if (e->type() == QEvent::MouseMove) {
            link_rengi(renk::mavi);
            return true; // the body below must not see it
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && Label11->rect().contains(m->position().toPoint()))
                canli_destek_ac();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress)
            return true;
    } else if (o == Picture1 && e->type() == QEvent::MouseMove) {
        link_rengi(Qt::black);
    }
    return alt_pencere::eventFilter(o, e);
}
