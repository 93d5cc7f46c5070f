#include "shell/frm_yedekleme.h"

#include "platform/kopya_surucusu.h"
#include "platform/ui/web.h"
#include "common/ayarlar.h"
#include "common/saat.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "shell/core/gunluk_yedek.h"
#include "shell/core/yedekleme.h"
#include "shell/frm_dizingozat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

frm_yedekleme* frm_yedekleme::ornek()
{
    return tekil<frm_yedekleme>(QStringLiteral("frm_yedekleme"), [] { return new frm_yedekleme; });
}

bool frm_yedekleme::yuklu() { return yuklu_pencere(QStringLiteral("frm_yedekleme")) != nullptr; }

frm_yedekleme::frm_yedekleme() : alt_pencere(QStringLiteral("frm_yedekleme"), QStringLiteral("Yedekleme"))
{
    // Any mouse button on the title strip drags the window.
    Picture4->surukleme_ayarla(baslik_seridi::surukleme::her_dugme);
    auto* dis = new QGridLayout(govde());
    dis->setContentsMargins(14, 12, 14, 14);
    girdi_cercevesini_kur(dis);
    ilerleme_cercevesini_kur(dis);
    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_yedekleme::gozat);
    connect(ZemkoXPButton5, &QPushButton::clicked, this, &frm_yedekleme::yedekle);
    boyut_twip(9000, 3900);
}

// The source, the folder to back up into, and the button.
void frm_yedekleme::girdi_cercevesini_kur(QGridLayout* dis)
{
    Frame1 = new QGroupBox(QStringLiteral("YEDEKLEME BILGILERI"), govde());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->setContentsMargins(12, 16, 12, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(12);

    auto* simge = new QLabel(Frame1);
    simge->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(48, 48));
    simge->setAlignment(Qt::AlignCenter);
    simge->setFixedWidth(60);
    g->addWidget(simge, 0, 0, 2, 1);

    Label1 = new QLabel(QStringLiteral(" Yedek Kaynağı:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_yedekkaynagi = new QLabel(Frame1);
    lbl_yedekkaynagi->setObjectName(QStringLiteral("lbl_yedekkaynagi"));
    lbl_yedekkaynagi->setWordWrap(true);
    lbl_yedekkaynagi->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(renk::baslik_yazisi.name()));
    lbl_yedekkaynagi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    g->addWidget(Label1, 0, 1);
    g->addWidget(lbl_yedekkaynagi, 0, 2, 1, 2);

    Label3 = new QLabel(QStringLiteral(" Yedek Alınacak Dizin:"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt_konum = new QLineEdit(Frame1);
    txt_konum->setObjectName(QStringLiteral("txt_konum"));
    txt_konum->setReadOnly(true);
    txt_konum->installEventFilter(this);
    connect(txt_konum, &QLineEdit::textChanged, txt_konum, &QWidget::setToolTip);
    ZemkoXPButton1 = new QPushButton(QStringLiteral("Gözat"), Frame1);
    ZemkoXPButton1->setObjectName(QStringLiteral("ZemkoXPButton1"));
    ZemkoXPButton1->setMinimumSize(80, 26);
    g->addWidget(Label3, 1, 1);
    g->addWidget(txt_konum, 1, 2);
    g->addWidget(ZemkoXPButton1, 1, 3);

    auto* cizgi = new QFrame(Frame1);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    g->setRowStretch(2, 1);
    g->addWidget(cizgi, 3, 0, 1, 4);
    ZemkoXPButton5 = new QPushButton(QStringLiteral("Yedekle"), Frame1);
    ZemkoXPButton5->setObjectName(QStringLiteral("ZemkoXPButton5"));
    ZemkoXPButton5->setMinimumSize(110, 30);
    g->addWidget(ZemkoXPButton5, 4, 3, Qt::AlignRight);
    g->setColumnStretch(2, 1);
    dis->addWidget(Frame1, 0, 0);
}

// The progress frame lies exactly over the input frame.
void frm_yedekleme::ilerleme_cercevesini_kur(QGridLayout* dis)
{
    frame_yedekle = new ilerleme_cercevesi(QStringLiteral("frame_yedekle"),
                                           {QStringLiteral("Veriler Yedekleniyor.."), QStringLiteral("Lütfen Bekleyiniz..")},
                                           govde());
    ProgressBar1 = frame_yedekle->ProgressBar1;
    Timer1 = frame_yedekle->Timer1;
    dis->addWidget(frame_yedekle, 0, 0);
    connect(frame_yedekle, &ilerleme_cercevesi::calis, this, &frm_yedekleme::kopyala);
}

void frm_yedekleme::yukle()
{
    pencere_ortala(this);
    lbl_yedekkaynagi->setText(veritabani_yolu());
    lbl_yedekkaynagi->setToolTip(veritabani_yolu());
    txt_konum->setText(varsayilan_yedek_klasoru(program_klasoru(), bugun()));
}

bool frm_yedekleme::eventFilter(QObject* o, QEvent* e)
{
    // The folder box takes no typing: the focus moves on to "Gözat".
    if (o == txt_konum && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, ZemkoXPButton1, qOverload<>(&QWidget::setFocus));
    return alt_pencere::eventFilter(o, e);
}

void frm_yedekleme::gozat()
{
    frm_dizingozat* d = frm_dizingozat::ornek();
    goster(d);
    d->lbl_gelenform = QStringLiteral("1");
}

void frm_yedekleme::yedekle()
{
    // The progress frame covers the inputs, and the keyboard must not reach
    // them under it either: no second run, no other folder meanwhile. Every
    // run ends with the window closed.
    if (frame_yedekle->baslat()) {
        Frame1->setEnabled(false);
        // No control is left to hold the focus: the window does, so that Esc
        // still cancels as the close button does.
        setFocus(Qt::OtherFocusReason);
    }
}

void frm_yedekleme::kopyala()
{
    // The copy runs on a thread of its own from here; the bar follows it
    // from 80 to 100. Once in place it counts and the window closes; its
    // check goes on while the program is used, and a copy found damaged is
    // removed and told.
    const QString klasor = txt_konum->text();
    kopya_ = new kopya_surucusu(elle_yedek_isi(lbl_yedekkaynagi->text(), klasor, yedek_dosyasi(klasor, bugun())),
                                QCoreApplication::instance());
    kopya_surucusu* k = kopya_;
    connect(k, &kopya_surucusu::ilerledi, this, [this](int y) { frame_yedekle->is_ilerledi(y); });
    connect(k, &kopya_surucusu::yerlesti, this, [this, klasor] {
        frame_yedekle->bitir();
        kopya_.clear();
        bilgi_goster(QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        klasor_ac(klasor);
        kapat();
    });
    connect(k, &kopya_surucusu::bitti, k, [k] {
        // Told by the window when the copy never got its place; here, a
        // copy removed again after its check.
        const QString bildirim = k->is().yerlesti() ? kopya_sonucu_bildirimi(k->is()) : QString();
        k->deleteLater();
        if (!bildirim.isEmpty())
            hata_goster(bildirim);
    });
    connect(k, &kopya_surucusu::bitti, this, [this, k](bool) {
        if (k->is().yerlesti())
            return;
        frame_yedekle->bitir();
        kopya_.clear();
        QString metin = QStringLiteral("Yedekleme İşlemi Gerçekleştirilemedi !\n"
                                       "Lütfen Belirttiğiniz Dizinde Mevcut Bir Yedek Dosyasının Olmadığını "
                                       "Kontrol Ederek Tekrar Deneyiniz.");
        // Any other cause than an existing backup is named.
        if (k->is().hata_turu() != vt_kopyasi::sorun::hedef_var)
            metin += QStringLiteral("\n\n") + k->is().hata();
        hata_goster(metin);
        kapat();
    });
    k->baslat();
}

void frm_yedekleme::kapanirken()
{
    // A run whose last step has not come yet copies nothing; a copy under
    // way stops and leaves no file (one in place already stays, and its
    // check goes on).
    frame_yedekle->durdur();
    if (kopya_) {
        disconnect(kopya_, nullptr, this, nullptr);
        kopya_->is().iptal();
    }
}
