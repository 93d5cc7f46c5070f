/*
 * Edits the start-up password settings. The constructor builds the checkbox, the two masked boxes
 * and the buttons, wires them, and prepares a hidden confirmation panel. yukle centres the window
 * and fills it from the stored record, passing the password through kripto_coz into both boxes.
 * Ticking the checkbox enables the fields. "Uygula" checks the entries, writes the ticked state
 * with the password passed through kripto_sifrele, shows the panel over the form and starts a
 * single-shot timer that closes the window 2 s later.
 */
#include "shell/frm_programsifrele.h"

#include "common/sifre_kaydi.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/core/kripto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Makes one password box: at most 10 characters, masked, and disabled until the checkbox is
// ticked, since only alanlari_ayarla enables it.
QLineEdit* sifre_kutusu(QWidget* ust, const char* ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QLatin1String(ad));
    karakter_siniri(k, 10);
    k->setEchoMode(QLineEdit::Password);
    k->setFont(QFont(QStringLiteral("Verdana"), 10));
    k->setMinimumHeight(26);
    QPalette p = k->palette();
    p.setColor(QPalette::Text, renk::deger_yazisi);
    k->setPalette(p);
    odak_rengi(k, renk::kutu_zemini);
    k->setEnabled(false);
    return k;
}
} // namespace

frm_programsifrele* frm_programsifrele::ornek()
{
    return tekil<frm_programsifrele>(QStringLiteral("frm_programsifrele"), [] { return new frm_programsifrele; });
}

bool frm_programsifrele::yuklu() { return yuklu_pencere(QStringLiteral("frm_programsifrele")) != nullptr; }

frm_programsifrele::frm_programsifrele()
    : alt_pencere(QStringLiteral("frm_programsifrele"), QStringLiteral("PROGRAMI ŞİFRELE"))
{
    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(20, 14, 20, 14);
    dis->setSpacing(10);
    sifre_alanlarini_kur(dis);
    dugmeleri_kur(dis);
    olaylari_bagla();
    onay_panelini_kur();
    // The width is at least twip(5700), and the zero height lets the size hint decide; expandedTo
    // keeps the larger value of each dimension, and the window is then fixed at that size.
    setFixedSize(QSize(twip(5700), 0).expandedTo(sizeHint()));
}

void frm_programsifrele::sifre_alanlarini_kur(QVBoxLayout* dis)
{
    Check1 = new QCheckBox(QStringLiteral("Program açılışında şifre sor"), govde());
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(renk::baslik_yazisi.name()));
    dis->addWidget(Check1);

    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(10);
    izgara->setVerticalSpacing(8);
    lbl_sifre = new QLabel(QStringLiteral("Program Şifresi:"), govde());
    lbl_sifre->setObjectName(QStringLiteral("lbl_sifre"));
    lbl_sifre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt_sifre = sifre_kutusu(govde(), "txt_sifre");
    lbl_sifretekrar = new QLabel(QStringLiteral("Şifre (Tekrar):"), govde());
    lbl_sifretekrar->setObjectName(QStringLiteral("lbl_sifretekrar"));
    lbl_sifretekrar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt_sifretekrar = sifre_kutusu(govde(), "txt_sifretekrar");
    izgara->addWidget(lbl_sifre, 0, 0);
    izgara->addWidget(txt_sifre, 0, 1);
    izgara->addWidget(lbl_sifretekrar, 1, 0);
    izgara->addWidget(txt_sifretekrar, 1, 1);
    izgara->setColumnStretch(1, 1);
    dis->addLayout(izgara);

    lbl_info = new QLabel(QStringLiteral("NOT: Şifreleme büyük-küçük harfe duyarlıdır."), govde());
    lbl_info->setObjectName(QStringLiteral("lbl_info"));
    lbl_info->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: 8pt; } QLabel:disabled { color: %2; }")
                                .arg(renk::sifre_notu_yazisi.name(), renk::kapali_sifre_notu_yazisi.name()));
    dis->addWidget(lbl_info);
    // The fields start disabled to match the unticked checkbox. When bilgi_oku later ticks it,
    // stateChanged fires and enables them; a stored "off" changes nothing, so they stay disabled.
    lbl_sifre->setEnabled(false);
    lbl_sifretekrar->setEnabled(false);
    lbl_info->setEnabled(false);
}

void frm_programsifrele::dugmeleri_kur(QVBoxLayout* dis)
{
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    ZemkoXPButton1 = new QPushButton(QStringLiteral("Uygula"), govde());
    ZemkoXPButton1->setObjectName(QStringLiteral("ZemkoXPButton1"));
    ZemkoXPButton1->setMinimumSize(96, 28);
    ZemkoXPButton2 = new QPushButton(QStringLiteral("Vazgeç"), govde());
    ZemkoXPButton2->setObjectName(QStringLiteral("ZemkoXPButton2"));
    ZemkoXPButton2->setMinimumSize(96, 28);
    dugmeler->addWidget(ZemkoXPButton1);
    dugmeler->addWidget(ZemkoXPButton2);
    dis->addLayout(dugmeler);
}

void frm_programsifrele::olaylari_bagla()
{
    // Enter moves between the two boxes.
    enter_ile(txt_sifre, [this] { txt_sifretekrar->setFocus(Qt::TabFocusReason); });
    // Enter in the repeat box goes back to the first box rather than applying the settings.
    enter_ile(txt_sifretekrar, [this] { txt_sifre->setFocus(Qt::TabFocusReason); });
    connect(Check1, &QCheckBox::stateChanged, this, &frm_programsifrele::alanlari_ayarla);
    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_programsifrele::uygula);
    connect(ZemkoXPButton2, &QPushButton::clicked, this, &alt_pencere::kapat);
}

void frm_programsifrele::onay_panelini_kur()
{
    // The confirmation after saving; the window closes 2 s later.
    panel_info = new QWidget(govde());
    panel_info->setObjectName(QStringLiteral("panel_info"));
    Label1 = new QLabel(QStringLiteral("Şifreleme Ayarları Başarıyla Uygulandı."), panel_info);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    bilgi_paneli_kur(panel_info, Label1);
    panel_info->hide();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // uygula starts the timer, and its single timeout closes the window 2000 ms later.
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        kapat();
    });
}

void frm_programsifrele::yukle()
{
    pencere_ortala(this);
    bilgi_oku();
}

void frm_programsifrele::alanlari_ayarla()
{
    const bool acik = Check1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(lbl_sifre), static_cast<QWidget*>(txt_sifre),
                       static_cast<QWidget*>(lbl_sifretekrar), static_cast<QWidget*>(txt_sifretekrar),
                       static_cast<QWidget*>(lbl_info)})
        w->setEnabled(acik);
    // Focus is given only to a visible box; while the window is still hidden, the call is skipped.
    if (acik && txt_sifre->isVisible())
        txt_sifre->setFocus(Qt::OtherFocusReason);
}

void frm_programsifrele::bilgi_oku()
{
    try {
        const std::optional<sifre_kaydi> k = sifre_kaydi_oku();
        // With no stored record, the window keeps its defaults: unticked and with empty boxes.
        if (!k)
            return;
        Check1->setChecked(k->sifresor);
        const QString sifre = kripto_coz(k->sifre);
        txt_sifre->setText(sifre);
        // Both boxes get the same text, so saving without edits passes the match check.
        txt_sifretekrar->setText(sifre);
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Şifreleme ayarları okunamadı.\n") + e.aciklama());
    }
}

bool frm_programsifrele::bilgi_yaz()
{
    try {
        // The password is written even when the box is unticked, so unticking keeps the password
        // for next time.
        sifre_kaydi_yaz({Check1->isChecked(), kripto_sifrele(txt_sifre->text())});
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Şifreleme ayarları kaydedilemedi.\n") + e.aciklama());
        return false;
    }
    return true;
}

void frm_programsifrele::uygula()
{
    // Whatever gets stored, ticked or not, must be typable again.
    if (!sifrede_kullanilabilir(txt_sifre->text())) {
        uyari_goster(QStringLiteral("Program şifresinde kullanılamayan bir karakter var. Lütfen yalnızca harf, rakam ve "
                                    "klavyedeki işaretleri kullanınız."));
        txt_sifre->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Check1->isChecked()) {
        // The length is checked only when the box is ticked: "ab" (2 characters) is refused and
        // "abc" passes. The upper limit of 10 is kept by the box itself.
        if (txt_sifre->text().size() <= 2) {
            uyari_goster(QStringLiteral("Program şifresi en az 3, en fazla 10 karakter olmalıdır."));
            txt_sifre->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The repeat must equal the first box exactly; the comparison is case-sensitive.
        if (txt_sifretekrar->text() != txt_sifre->text()) {
            uyari_goster(QStringLiteral("Girilen şifreler birbirini tutmuyor."));
            txt_sifre->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // When the write fails, bilgi_yaz has already shown the message, and the window stays open for
    // another try.
    if (!bilgi_yaz())
        return;
    // Disabling Uygula stops a second click from writing again during the 2 s before the window
    // closes.
    ZemkoXPButton1->setEnabled(false);
    // The panel is 40 px narrower than the body and 72 px high, centred on it; a 380 px wide body
    // gives x 20 to 360. raise puts it above the form fields.
    QRect yer(0, 0, govde()->width() - 40, 72);
    yer.moveCenter(govde()->rect().center());
    panel_info->setGeometry(yer);
    panel_info->show();
    panel_info->raise();
    Timer1->start();
}
