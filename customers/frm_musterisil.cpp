/*
 * Builds the confirmation window that either deletes a customer with its movements or resets its
 * account, and runs that change after the user types back a security code. The opener fills the
 * window through musteri_ayarla and may switch it to resetting with sifirla_modu. yukle shows a
 * new code each time the window loads. onayla checks the typed code, covers the form with the wait
 * panel, disables input and starts the 1500 ms Timer1. When the timer fires, musteri_hesap_sil
 * reads the mode from the hidden lbl_mode, deletes for musterino_, emits silme_bitti with the mode
 * and the outcome, and the window closes.
 */
#include "customers/frm_musterisil.h"

#include "common/saat.h"
#include "common/veritabani.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The "Sil" title and notice are what the constructor shows; sifirla_modu swaps in the two
// "Sıfırla" texts below.
const QString frm_musterisil::sil_basligi = QStringLiteral("Müşteri Sil");
const QString frm_musterisil::sil_bilgisi = QStringLiteral(
    "Bu müşterinin bilgileri ve hareketleri tamamen silinecektir. Onaylıyorsanız 'Güvenlik Kodu' nu yazarak "
    "'ONAYLA' butonuna basınız.");
const QString frm_musterisil::sifirla_basligi = QStringLiteral("Müşteri Hesabını Sıfırla");
const QString frm_musterisil::sifirla_bilgisi = QStringLiteral(
    "Bu müşterinin hareketleri ve Borç,Alacak,Bakiye hesabı sıfırlanacaktır. Onaylıyorsanız 'Güvenlik Kodu' nu "
    "yazarak 'ONAYLA' butonuna basınız.");

namespace {
// A caption in the secondary text colour, used in front of each value and the code.
QLabel* etiket(QWidget* ust, const QString& metin)
{
    auto* l = new QLabel(metin, ust);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(renk::ikincil_yazi.name()));
    return l;
}

// A bold value label with an object name, showing ornek_metin until musteri_ayarla writes the
// customer into it.
QLabel* deger_etiketi(QWidget* ust, const QString& ad, const QString& ornek_metin)
{
    auto* l = new QLabel(ornek_metin, ust);
    l->setObjectName(ad);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(renk::baslik_yazisi.name()));
    // The value can't be selected or copied.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // A long name or company takes more lines, never more width.
    l->setWordWrap(true);
    return l;
}
} // namespace

frm_musterisil::frm_musterisil() : alt_pencere(QStringLiteral("frm_musterisil"), sil_basligi)
{
    // The base window's Label22 is kept as lbl_caption, so that sifirla_modu can retitle the
    // window.
    lbl_caption = Label22;
    // The hidden values are children of the body but are never added to a layout, so they take no
    // space.
    gizli_degerleri_kur();
    // Top to bottom, in the order of the calls below: notice, stretch, customer and code, stretch,
    // buttons. The wait panel is built in between but stays outside the layout and is placed by
    // hand in onayla.
    auto* dikey = new QVBoxLayout(govde());
    dikey->setContentsMargins(14, 12, 14, 12);
    dikey->setSpacing(10);
    bilgi_kur(dikey);
    dikey->addStretch(1);
    musteri_ve_kod_kur(dikey);
    bekleme_paneli_kur();
    dikey->addStretch(1);
    dugmeleri_kur(dikey);
    // Runs after every widget exists, because it installs filters and connects signals on them.
    olaylari_bagla();
    boyut_twip(7560, 4200);
}

void frm_musterisil::gizli_degerleri_kur()
{
    // Starts at "0"; musteri_ayarla copies the number here, but the deletion itself uses
    // musterino_.
    lbl_musterino = new QLabel(QStringLiteral("0"), govde());
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();
    // Holds "Sil" until sifirla_modu writes "Sıfırla"; musteri_hesap_sil treats any text other
    // than "Sil" as a reset.
    lbl_mode = new QLabel(QStringLiteral("Sil"), govde());
    lbl_mode->setObjectName(QStringLiteral("lbl_mode"));
    lbl_mode->hide();
}

// The notice of what is going to be deleted.
void frm_musterisil::bilgi_kur(QVBoxLayout* dikey)
{
    lbl_info = new QLabel(sil_bilgisi, govde());
    lbl_info->setObjectName(QStringLiteral("lbl_info"));
    lbl_info->setWordWrap(true);
    lbl_info->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 4px; padding: 6px 8px; color: %3; }")
            .arg(renk::not_zemini.name(), renk::not_cercevesi.name(), renk::not_yazisi.name()));
    dikey->addWidget(lbl_info);
}

// The customer at the left, the security code and its box at the right.
void frm_musterisil::musteri_ve_kod_kur(QVBoxLayout* dikey)
{
    auto* orta = new QWidget(govde());
    auto* yatay = new QHBoxLayout(orta);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(14);
    // The customer details take all the spare width (stretch 1), while the code frame keeps its
    // natural width, pinned to the top.
    yatay->addLayout(musteri_bilgileri_kur(orta), 1);
    yatay->addWidget(guvenlik_kodu_kur(orta), 0, Qt::AlignTop);
    dikey->addWidget(orta);
}

QLayout* frm_musterisil::musteri_bilgileri_kur(QWidget* ust)
{
    auto* bilgiler = new QGridLayout;
    bilgiler->setHorizontalSpacing(8);
    bilgiler->setVerticalSpacing(8);
    // Column 1 holds the values, so only it widens; the captions stay right-aligned in column 0.
    bilgiler->setColumnStretch(1, 1);
    lbl_musterikodu = deger_etiketi(ust, QStringLiteral("lbl_musterikodu"), QStringLiteral("M00000"));
    lbl_firmaadi = deger_etiketi(ust, QStringLiteral("lbl_firmaadi"), QStringLiteral("Firma Adı"));
    lbl_adisoyadi = deger_etiketi(ust, QStringLiteral("lbl_adisoyadi"), QStringLiteral("Adı Soyadı"));
    bilgiler->addWidget(etiket(ust, QStringLiteral("Müşteri Kodu:")), 0, 0, Qt::AlignRight);
    bilgiler->addWidget(lbl_musterikodu, 0, 1);
    bilgiler->addWidget(etiket(ust, QStringLiteral("Firma Adı:")), 1, 0, Qt::AlignRight);
    bilgiler->addWidget(lbl_firmaadi, 1, 1);
    bilgiler->addWidget(etiket(ust, QStringLiteral("Adı Soyadı:")), 2, 0, Qt::AlignRight);
    bilgiler->addWidget(lbl_adisoyadi, 2, 1);
    // An empty stretching row under the three rows keeps them packed at the top when the code
    // frame is taller.
    bilgiler->setRowStretch(3, 1);
    return bilgiler;
}

QWidget* frm_musterisil::guvenlik_kodu_kur(QWidget* ust)
{
    auto* kod_cercevesi = new QFrame(ust);
    kod_cercevesi->setObjectName(QStringLiteral("kod_cercevesi"));
    kod_cercevesi->setStyleSheet(
        QStringLiteral("QFrame#kod_cercevesi { background: %1; border: 1px solid %2; border-radius: 4px; }")
            .arg(renk::acik_panel_zemini.name(), renk::cerceve.name()));
    auto* kod = new QVBoxLayout(kod_cercevesi);
    kod->setContentsMargins(10, 8, 10, 8);
    kod->setSpacing(5);
    auto* kod_satiri = new QHBoxLayout;
    kod_satiri->addWidget(etiket(kod_cercevesi, QStringLiteral("Güvenlik Kodu:")));
    lbl_guvenlikkodu = new QLabel(kod_cercevesi);
    lbl_guvenlikkodu->setObjectName(QStringLiteral("lbl_guvenlikkodu"));
    lbl_guvenlikkodu->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-family: 'DejaVu Sans Mono'; font-size: 15pt; font-weight: bold;"
                       " letter-spacing: 2px; }")
            .arg(renk::dikkat_yazisi.name()));
    // The hand cursor marks the code as clickable; eventFilter copies it into the box on a double
    // click.
    lbl_guvenlikkodu->setCursor(Qt::PointingHandCursor);
    kod_satiri->addWidget(lbl_guvenlikkodu);
    kod_satiri->addStretch(1);
    kod->addLayout(kod_satiri);
    auto* ipucu = new QLabel(QStringLiteral("Yukarıdaki 'Güvenlik Kodu' nu yazınız."), kod_cercevesi);
    ipucu->setStyleSheet(QStringLiteral("color: %1; font-size: 8pt;").arg(renk::ikincil_yazi.name()));
    kod->addWidget(ipucu);
    txt_guvenlikkodu = new QLineEdit(kod_cercevesi);
    txt_guvenlikkodu->setObjectName(QStringLiteral("txt_guvenlikkodu"));
    kod->addWidget(txt_guvenlikkodu);
    return kod_cercevesi;
}

// The wait panel lies over the customer and the code once the code is
// confirmed.
void frm_musterisil::bekleme_paneli_kur()
{
    panel_sil = new QFrame(govde());
    panel_sil->setObjectName(QStringLiteral("panel_sil"));
    panel_sil->setStyleSheet(QStringLiteral("QFrame#panel_sil { background: %1; border: 1px solid %2; border-radius: 4px; }")
                                 .arg(renk::pencere_zemini.name(), renk::koyu_cerceve.name()));
    auto* bekle = new QVBoxLayout(panel_sil);
    bekle->setContentsMargins(24, 12, 24, 12);
    bekle->setSpacing(6);
    bekle->addStretch(1);
    auto* b1 = new QLabel(QStringLiteral("Lütfen Bekleyiniz."), panel_sil);
    b1->setAlignment(Qt::AlignCenter);
    b1->setStyleSheet(QStringLiteral("font-weight: bold; color: %1; font-size: 11pt;").arg(renk::baslik_yazisi.name()));
    auto* b2 = new QLabel(QStringLiteral("Müşteri Hesabı Siliniyor..."), panel_sil);
    b2->setAlignment(Qt::AlignCenter);
    // Fixed at 0–100 with no text; yukle sets it to 100 and nothing else here changes it.
    ProgressBar1 = new QProgressBar(panel_sil);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(16);
    bekle->addWidget(b1);
    bekle->addWidget(b2);
    bekle->addWidget(ProgressBar1);
    bekle->addStretch(1);
    // Hidden until onayla shows it.
    panel_sil->hide();
}

// Below a line: "Onayla" and "Vazgeç" at the right.
void frm_musterisil::dugmeleri_kur(QVBoxLayout* dikey)
{
    auto* cizgi = new QFrame(govde());
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    dikey->addWidget(cizgi);

    // Onayla runs onayla and Vazgeç closes the window; both are connected in olaylari_bagla.
    ZemkoXPButton1 = new QPushButton(QStringLiteral("Onayla"), govde());
    ZemkoXPButton1->setObjectName(QStringLiteral("ZemkoXPButton1"));
    ZemkoXPButton2 = new QPushButton(QStringLiteral("Vazgeç"), govde());
    ZemkoXPButton2->setObjectName(QStringLiteral("ZemkoXPButton2"));
    ZemkoXPButton1->setMinimumWidth(96);
    ZemkoXPButton2->setMinimumWidth(96);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(ZemkoXPButton1);
    dugmeler->addWidget(ZemkoXPButton2);
    dikey->addLayout(dugmeler);
}

void frm_musterisil::olaylari_bagla()
{
    // Lets eventFilter see the code label's double clicks.
    lbl_guvenlikkodu->installEventFilter(this);
    odak_rengi(txt_guvenlikkodu, renk::kutu_zemini, false);
    // Enter in the code box confirms just like the Onayla button.
    enter_ile(txt_guvenlikkodu, [this] { onayla(); });

    Timer1 = new saat_zamanlayicisi(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The pause between a correct code and the deletion, during which Vazgeç can still close the
    // window.
    Timer1->setInterval(1500);
    connect(Timer1, &saat_zamanlayicisi::timeout, this, &frm_musterisil::zamanlayici_doldu);

    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_musterisil::onayla);
    connect(ZemkoXPButton2, &QPushButton::clicked, this, &frm_musterisil::kapat);

    // Tab runs from the code box to Onayla, then to Vazgeç.
    setTabOrder(txt_guvenlikkodu, ZemkoXPButton1);
    setTabOrder(ZemkoXPButton1, ZemkoXPButton2);
}

void frm_musterisil::yukle()
{
    pencere_ortala(this);
    // The bar is simply shown full during the wait.
    ProgressBar1->setValue(100);
    // A new code on each load, so a code typed for an earlier opening doesn't match.
    lbl_guvenlikkodu->setText(guvenlik_kodu_uret());
    txt_guvenlikkodu->setFocus(Qt::OtherFocusReason);
}

void frm_musterisil::musteri_ayarla(const secili_musteri& m)
{
    // The number the deletion acts on; musteri_hesap_sil deletes nothing while it is 0 or below.
    musterino_ = m.musterino;
    lbl_musterino->setText(QString::number(m.musterino));
    lbl_musterikodu->setText(m.musterikodu);
    lbl_adisoyadi->setText(m.adisoyadi);
    lbl_firmaadi->setText(m.firmaadi);
    // Taller where a long name or company takes more lines.
    yukseklik_uydur(this, twip(4200) + Picture4->height());
}

void frm_musterisil::sifirla_modu()
{
    lbl_mode->setText(QStringLiteral("Sıfırla"));
    lbl_info->setText(sifirla_bilgisi);
    // lbl_caption is the base window's title label taken over in the constructor.
    lbl_caption->setText(sifirla_basligi);
}

bool frm_musterisil::eventFilter(QObject* o, QEvent* e)
{
    // Only a double click on the code label is handled and consumed; every other event goes to the
    // base filter.
    if (o == lbl_guvenlikkodu && e->type() == QEvent::MouseButtonDblClick) {
        txt_guvenlikkodu->setText(lbl_guvenlikkodu->text());
        txt_guvenlikkodu->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return alt_pencere::eventFilter(o, e);
}

void frm_musterisil::onayla()
{
    // While the pause runs, the deletion is already accepted, so a second Enter or click does
    // nothing.
    if (Timer1->isActive())
        return;
    // An exact text comparison: letter case and extra spaces make the code wrong.
    if (txt_guvenlikkodu->text() != lbl_guvenlikkodu->text()) {
        uyari_goster(QStringLiteral("Güvenlik Kodunu yanlış girdiniz."));
        txt_guvenlikkodu->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The wait panel covers everything between the notice and the buttons;
    // "Vazgeç" stays usable until the deletion starts.
    const QRect ust = lbl_info->geometry();
    const QRect alt = ZemkoXPButton1->geometry();
    // Example: notice bottom 60, width 500, Onayla top 300 gives a panel at y 68, 500 wide and
    // 300−60−24 = 216 high, so it ends 16 pixels above the button row's top.
    panel_sil->setGeometry(ust.left(), ust.bottom() + 8, ust.width(), alt.top() - ust.bottom() - 24);
    panel_sil->show();
    panel_sil->raise();
    // Onayla, the code box and the base window's ZemkoXPButton3, when there is one, are disabled
    // so that nothing else can start during the wait.
    ZemkoXPButton1->setEnabled(false);
    txt_guvenlikkodu->setEnabled(false);
    if (ZemkoXPButton3)
        ZemkoXPButton3->setEnabled(false);
    // Focus goes to Vazgeç, the only control still usable.
    ZemkoXPButton2->setFocus(Qt::OtherFocusReason);
    Timer1->start();
}

void frm_musterisil::zamanlayici_doldu()
{
    // Stopped first, so the timer is inactive again before the deletion and the close.
    Timer1->stop();
    musteri_hesap_sil();
    // The window closes whatever the outcome; a failure has already been reported by then.
    kapat();
}

void frm_musterisil::musteri_hesap_sil()
{
    // Any lbl_mode text other than "Sil" means a reset.
    const silme_modu mod = lbl_mode->text() == QLatin1String("Sil") ? silme_modu::sil : silme_modu::sifirla;
    bool silindi = false;
    if (musterino_ > 0) {
        try {
            musteri_hesabini_sil(musterino_, mod);
            silindi = true;
        } catch (const veritabani_hatasi& h) {
            // The shown message states that nothing was changed and adds the database's
            // explanation.
            hata_goster(QStringLiteral("Müşteri hesabı silinemedi; hiçbir kayıt değiştirilmedi.\n\n") + h.aciklama());
        }
    }
    // Emitted in every case, including a failure or no customer, with silindi telling the opener
    // whether anything changed.
    Q_EMIT silme_bitti(mod, silindi);
}

// Stopping the timer when the window closes during the pause means zamanlayici_doldu never runs,
// so nothing is deleted.
void frm_musterisil::kapanirken() { Timer1->stop(); }
