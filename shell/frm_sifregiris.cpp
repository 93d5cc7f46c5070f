/*
 * Asks for the program password at start-up. The body holds a heading, the masked password row
 * with its Giriş button, and a gradient strip at the bottom. Enter in the box and the button both
 * call sifre_kontrol, which reads the stored record and compares the typed text with the password
 * that kripto_coz returns. Only a match emits sifre_dogrulandi and closes the window. A wrong
 * entry, a missing record or a failed read leaves it open with a message.
 */
#include "shell/frm_sifregiris.h"

#include "common/sifre_kaydi.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/core/kripto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_sifregiris* frm_sifregiris::ornek()
{
    return tekil<frm_sifregiris>(QStringLiteral("frm_sifregiris"), [] { return new frm_sifregiris; });
}

bool frm_sifregiris::yuklu() { return yuklu_pencere(QStringLiteral("frm_sifregiris")) != nullptr; }

frm_sifregiris::frm_sifregiris() : alt_pencere(QStringLiteral("frm_sifregiris"), QStringLiteral("GÜVENLİK"), false)
{
    // The selector matches only a widget named govde, so the child labels and boxes keep their own
    // backgrounds. WA_StyledBackground lets a plain QWidget paint the style-sheet background.
    govde()->setStyleSheet(QStringLiteral("QWidget#govde { background: %1; }").arg(renk::panel_zemini.name()));
    govde()->setAttribute(Qt::WA_StyledBackground);

    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto* orta = new QVBoxLayout;
    orta->setContentsMargins(24, 18, 24, 16);
    orta->setSpacing(8);
    lbl_sifre = new QLabel(QStringLiteral("Program Şifrenizi Giriniz"), govde());
    lbl_sifre->setObjectName(QStringLiteral("lbl_sifre"));
    lbl_sifre->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(renk::baslik_yazisi.name()));
    orta->addWidget(lbl_sifre);
    orta->addLayout(sifre_satiri_kur());
    dis->addLayout(orta, 1);
    dis->addWidget(alt_serit_kur());

    // The width is fixed at twip(5400), and the height is whatever the layout needs.
    setFixedSize(twip(5400), sizeHint().height());
}

// The password box and "Giriş"; Enter in the box does what the button does.
QLayout* frm_sifregiris::sifre_satiri_kur()
{
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    txt_sifre = new QLineEdit(govde());
    txt_sifre->setObjectName(QStringLiteral("txt_sifre"));
    // At most 10 characters, the same limit as the boxes that set the password.
    karakter_siniri(txt_sifre, 10);
    txt_sifre->setEchoMode(QLineEdit::Password);
    txt_sifre->setFont(QFont(QStringLiteral("Verdana"), 10));
    txt_sifre->setMinimumHeight(28);
    QPalette p = txt_sifre->palette();
    p.setColor(QPalette::Text, renk::deger_yazisi);
    txt_sifre->setPalette(p);
    odak_rengi(txt_sifre, renk::gosterge_zemini);
    enter_ile(txt_sifre, [this] { sifre_kontrol(); });
    satir->addWidget(txt_sifre, 1);
    ZemkoXPButton3 = new QPushButton(QStringLiteral("Giriş"), govde());
    ZemkoXPButton3->setObjectName(QStringLiteral("ZemkoXPButton3"));
    ZemkoXPButton3->setMinimumSize(84, 28);
    connect(ZemkoXPButton3, &QPushButton::clicked, this, &frm_sifregiris::sifre_kontrol);
    satir->addWidget(ZemkoXPButton3);
    return satir;
}

// The bottom strip with the program's name.
QWidget* frm_sifregiris::alt_serit_kur()
{
    Picture2 = new QWidget(govde());
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAttribute(Qt::WA_StyledBackground);
    Picture2->setStyleSheet(
        QStringLiteral("QWidget#Picture2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                       " border-top: 1px solid %3; }")
            .arg(renk::sifre_seridi_ust.name(), renk::sifre_seridi_alt.name(), renk::sifre_seridi_cizgisi.name()));
    Picture2->setFixedHeight(22);
    auto* py = new QHBoxLayout(Picture2);
    py->setContentsMargins(8, 0, 8, 0);
    lbl_bar_info = new QLabel(QStringLiteral("DOLVAREN TARSOLIN"), Picture2);
    lbl_bar_info->setObjectName(QStringLiteral("lbl_bar_info"));
    lbl_bar_info->setStyleSheet(
        QStringLiteral("color: %1; font-size: 7pt; font-weight: bold;").arg(renk::sifre_seridi_yazisi.name()));
    py->addWidget(lbl_bar_info);
    py->addStretch(1);
    return Picture2;
}

void frm_sifregiris::yukle()
{
    pencere_ortala(this);
}

void frm_sifregiris::sifre_kontrol()
{
    // The program stays locked unless the stored password was read: a
    // failing read or a row that is gone never lets anyone in, not even
    // with an empty entry.
    std::optional<sifre_kaydi> kayit;
    QString neden;
    try {
        kayit = sifre_kaydi_oku();
        // A missing row gets its own reason text, so the message below always says why the program
        // stays locked.
        if (!kayit)
            neden = QStringLiteral("Şifre ayarlarının kaydı bulunamadı.");
    } catch (const veritabani_hatasi& e) {
        neden = e.aciklama();
    }
    // kayit is still empty both when the row is missing and when the read threw, so both cases end
    // here.
    if (!kayit) {
        hata_goster(QStringLiteral("Şifre bilgileri okunamadı; program kilitli kalıyor.\n\n") + neden);
        return;
    }
    // The typed text is compared exactly, case included, with the stored password after
    // kripto_coz.
    if (txt_sifre->text() != kripto_coz(kayit->sifre)) {
        uyari_goster(QStringLiteral("Hatalı şifre girdiniz.Lütfen tekrar deneyiniz."));
        txt_sifre->setFocus(Qt::OtherFocusReason);
        // Selecting the text lets the next try overwrite it at once.
        txt_sifre->selectAll();
        return;
    }
    // The signal is emitted before kapat, so the opener acts while this window still exists.
    Q_EMIT sifre_dogrulandi();
    kapat();
}
