#include "shell/frm_panel_ust.h"

#include "shell/acicilar.h"
#include "shell/common/bolgesel.h"
#include "shell/common/saat.h"
#include "shell/common/veritabani.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int panel_genislik = 28800, fbar_yukseklik = 390, ust_yukseklik = 855;
constexpr int dugme_genislik = 1815, dugme_yukseklik = 855;

const char* const panel_stili =
    "QWidget#panel_fbar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1E3557, stop:1 #12243F); }"
    "QWidget#panel_ust { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7F9FC, stop:1 #D5DEEB);"
    "  border-bottom: 1px solid #8A9BB5; }"
    "QLabel#lbl_firmainfo { color: white; font-family: Verdana, 'DejaVu Sans'; font-weight: bold; font-size: 10pt;"
    "  background: transparent; }"
    "QLabel#lbl_datetime { color: white; font-family: Verdana, 'DejaVu Sans'; font-size: 9pt; background: transparent; }"
    "QWidget#panel_ust QPushButton { font-weight: bold; font-size: 9pt; color: #1C3F73; padding: 2px 4px;"
    "  border: 1px solid #9AAAC2; border-radius: 5px;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:0.5 #EEF3FA, stop:1 #D3DFEF); }"
    "QWidget#panel_ust QPushButton:hover { border-color: #2F5D9E;"
    "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:0.5 #E2ECF9, stop:1 #BCD0EC); }"
    "QWidget#panel_ust QPushButton:pressed { background: #B5C9E6; }";
} // namespace

frm_panel_ust* frm_panel_ust::ornek()
{
    return tekil<frm_panel_ust>(QStringLiteral("frm_panel_ust"), [] { return new frm_panel_ust; });
}

bool frm_panel_ust::yuklu() { return yuklu_pencere(QStringLiteral("frm_panel_ust")) != nullptr; }

frm_panel_ust::frm_panel_ust() : alt_pencere(QStringLiteral("frm_panel_ust"), QString(), false)
{
    Picture4->hide();
    setStyleSheet(QLatin1String(panel_stili));

    auto* y = new QVBoxLayout(govde());
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    panel_fbar = new QWidget(govde());
    panel_fbar->setObjectName(QStringLiteral("panel_fbar"));
    panel_fbar->setAttribute(Qt::WA_StyledBackground);
    panel_fbar->setFixedHeight(twip(fbar_yukseklik));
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
    auto dugme = [this](const char* ad, const QString& yazi, int sol, const QString& pencere) {
        auto* d = new QPushButton(yazi, panel_ust);
        d->setObjectName(QLatin1String(ad));
        d->setGeometry(twip(sol) + 1, 2, twip(dugme_genislik) - 2, twip(dugme_yukseklik) - 5);
        d->setFocusPolicy(Qt::NoFocus);
        d->setCursor(Qt::PointingHandCursor);
        connect(d, &QPushButton::clicked, this, [pencere] { pencere_ac(pencere); });
        return d;
    };
    ZemkoXPButton5 = dugme("ZemkoXPButton5", QStringLiteral("Müşteri Hesapları"), 0, QStringLiteral("frm_prgpanel"));
    ZemkoXPButton4 = dugme("ZemkoXPButton4", QStringLiteral("Müşteri Ekstresi"), 1800, QStringLiteral("frm_musteriekstresi"));
    ZemkoXPButton6 = dugme("ZemkoXPButton6", QStringLiteral("Hareket Raporu"), 3600,
                           QStringLiteral("frm_musteri_hareket_raporu_goster"));
    ZemkoXPButton3 = dugme("ZemkoXPButton3", QStringLiteral("B/A Raporu"), 5400, QStringLiteral("frm_musteridurumlari"));
    ZemkoXPButton1 = dugme("ZemkoXPButton1", QStringLiteral("Borçlu Müşteriler"), 7200, QStringLiteral("frm_borclular"));
    ZemkoXPButton2 = dugme("ZemkoXPButton2", QStringLiteral("Alacaklı Müşteriler"), 9000, QStringLiteral("frm_alacaklilar"));
    y->addWidget(panel_ust);

    setFixedHeight(twip(fbar_yukseklik) + twip(ust_yukseklik));
    setMinimumWidth(twip(dugme_genislik) * 6 + 2);
    resize(twip(panel_genislik), height());

    Timer1 = new QTimer(this);
    Timer1->setInterval(30000);
    connect(Timer1, &QTimer::timeout, this, &frm_panel_ust::saat_guncelle);
    Timer1->start();
    connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, this, &frm_panel_ust::saat_guncelle);
}

void frm_panel_ust::yukle()
{
    if (QMdiSubWindow* c = cerceve()) {
        c->move(0, 0);
        // The strip spans the client area and follows its width.
        if (QMdiArea* alan = c->mdiArea())
            alan->viewport()->installEventFilter(this);
        genislik_ayarla();
    }
    saat_guncelle();
}

void frm_panel_ust::genislik_ayarla()
{
    QMdiSubWindow* c = cerceve();
    if (!c || !c->mdiArea())
        return;
    const int w = qMax(minimumWidth(), c->mdiArea()->viewport()->width());
    setFixedWidth(w);
    c->setFixedSize(w, height());
    c->move(0, 0);
}

bool frm_panel_ust::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Resize)
        genislik_ayarla();
    return alt_pencere::eventFilter(o, e);
}

QString frm_panel_ust::saat_metni_yap(const QDateTime& an)
{
    return uzun_tarih_metni(an.date()) + u' ' + saat_metni(an.time()).left(5);
}

void frm_panel_ust::saat_guncelle() { lbl_datetime->setText(saat_metni_yap(simdi())); }

void frm_panel_ust::firma_adi_oku()
{
    try {
        QSqlQuery q = sorgu_calistir(QStringLiteral("select firmaadi from firmabilgileri limit 1"));
        if (q.next() && !q.value(0).isNull())
            ornek()->lbl_firmainfo->setText(q.value(0).toString());
    } catch (const veritabani_hatasi&) {
        // the caption stays as it was
    }
}
