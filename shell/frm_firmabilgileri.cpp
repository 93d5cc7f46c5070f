/*
 * Builds and runs the company details form: a label and a box for each position of the alanlar
 * table, a save button and a confirmation panel. yukle fills the boxes from the stored record by
 * position, and kaydet writes them back in the same order. After a save, kaydet shows the panel
 * and refreshes the company name in the top panel, and Timer1 closes the window two seconds later.
 * A database error in either step shows a message and leaves the boxes as they are.
 */
#include "shell/frm_firmabilgileri.h"

#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/frm_panel_ust.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One box's label text, held as UTF-8, and the maximum length its QLineEdit accepts.
struct alan_tanimi {
    const char* etiket;
    int sinir;
};
// Labels and input limits by position.
constexpr std::array<alan_tanimi, frm_firmabilgileri::alan_sayisi> alanlar = {{
    {"Şirket Adı:", 49},
    {"Yetkili Kişi:", 30},
    {"Adres:", 50},
    {"İl:", 15},
    {"İlçe:", 15},
    {"Telefon:", 25},
    {"Faks:", 25},
    {"E-Mail:", 100},
    {"Web:", 100},
    {"Vergi Dairesi:", 30},
    {"Vergi No:", 20},
}};

} // namespace

// One shared instance, looked up and created under the window's name.
frm_firmabilgileri* frm_firmabilgileri::ornek()
{
    return tekil<frm_firmabilgileri>(QStringLiteral("frm_firmabilgileri"), [] { return new frm_firmabilgileri; });
}

bool frm_firmabilgileri::yuklu() { return yuklu_pencere(QStringLiteral("frm_firmabilgileri")) != nullptr; }

frm_firmabilgileri::frm_firmabilgileri()
    : alt_pencere(QStringLiteral("frm_firmabilgileri"), QStringLiteral("Şirket Bilgileriniz"))
{
    // The title strip moves the window whenever the mouse moves over it.
    Picture4->surukleme_ayarla(baslik_seridi::surukleme::fare_hareketi);
    // Without mouse tracking, Qt sends move events only while a mouse button is held.
    Picture4->setMouseTracking(true);

    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(18, 16, 18, 14);
    dis->setSpacing(12);
    dis->addLayout(alanlari_kur());
    dis->addLayout(kaydet_dugmesini_kur());
    onay_panelini_kur();
    // The size is fixed to the layout's preferred size, widened to at least twip(7200) if it is
    // narrower; the height stays the hint's.
    setFixedSize(sizeHint().expandedTo(QSize(twip(7200), 0)));
}

QLayout* frm_firmabilgileri::alanlari_kur()
{
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(10);
    izgara->setVerticalSpacing(6);
    izgara->setColumnMinimumWidth(1, 300);
    QFont kutu_yazisi(QStringLiteral("Verdana"));
    kutu_yazisi.setPointSize(9);
    // Row i holds the label and box of position i, so txt_bilgi[i] lines up with
    // firma_kaydi::alan(i) in yukle and kaydet.
    for (int i = 0; i < alan_sayisi; ++i) {
        auto* e = new QLabel(QString::fromUtf8(alanlar[size_t(i)].etiket), govde());
        e->setObjectName(QStringLiteral("lbl_bilgi_%1").arg(i));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* k = new QLineEdit(govde());
        k->setObjectName(QStringLiteral("txt_bilgi_%1").arg(i));
        k->setMaxLength(alanlar[size_t(i)].sinir);
        k->setFont(kutu_yazisi);
        QPalette p = k->palette();
        p.setColor(QPalette::Text, renk::deger_yazisi);
        k->setPalette(p);
        metin_kutusu(k);
        // Every position except 7 and 8 (E-Mail, Web) gets buyuk_harf_kutusu.
        if (buyuk_harfli(i))
            buyuk_harf_kutusu(k);
        e->setBuddy(k);
        izgara->addWidget(e, i, 0);
        izgara->addWidget(k, i, 1);
        lbl_bilgi[size_t(i)] = e;
        txt_bilgi[size_t(i)] = k;
    }
    // Tab order follows the positions.
    for (int i = 1; i < alan_sayisi; ++i)
        setTabOrder(txt_bilgi[size_t(i - 1)], txt_bilgi[size_t(i)]);
    return izgara;
}

QLayout* frm_firmabilgileri::kaydet_dugmesini_kur()
{
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    ZemkoXPButton5 = new QPushButton(QStringLiteral("Kaydet"), govde());
    ZemkoXPButton5->setObjectName(QStringLiteral("ZemkoXPButton5"));
    ZemkoXPButton5->setMinimumSize(110, 30);
    // Continues the positions' tab chain from the last box on to the button.
    setTabOrder(txt_bilgi.back(), ZemkoXPButton5);
    alt->addWidget(ZemkoXPButton5);
    connect(ZemkoXPButton5, &QPushButton::clicked, this, &frm_firmabilgileri::kaydet);
    return alt;
}

void frm_firmabilgileri::onay_panelini_kur()
{
    // The confirmation panel lies over the middle of the window; the window
    // closes 2 s after it comes.
    Picture1 = new QWidget(govde());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label7 = new QLabel(QStringLiteral("Bilgiler Kaydedildi."), Picture1);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    bilgi_paneli_kur(Picture1, Label7);
    Picture1->hide();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        Picture1->hide();
        // Timer1 is single-shot, so this runs once per save: the panel is hidden and the window
        // closes.
        kapat();
    });
}

void frm_firmabilgileri::yukle()
{
    pencere_ortala(this);
    // With no stored row, the boxes keep whatever they already hold.
    try {
        // Each box runs its change handler, so the texts come in upper case.
        if (const std::optional<firma_kaydi> k = firma_kaydi_oku())
            for (int i = 0; i < alan_sayisi; ++i)
                txt_bilgi[size_t(i)]->setText(k->alan(i));
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Şirket bilgileri okunamadı: ") + e.aciklama());
    }
}

bool frm_firmabilgileri::kaydet()
{
    // The button is disabled before writing so that a second click cannot save again; it is
    // enabled again only after a failed write.
    ZemkoXPButton5->setEnabled(false);
    firma_kaydi k;
    for (int i = 0; i < alan_sayisi; ++i)
        k.alan(i) = txt_bilgi[size_t(i)]->text();
    try {
        firma_kaydi_yaz(k);
    } catch (const veritabani_hatasi& e) {
        // Nothing was stored: the boxes keep their texts and the user may try again.
        hata_goster(QStringLiteral("Şirket bilgileri kaydedilemedi.\n") + e.aciklama());
        ZemkoXPButton5->setEnabled(true);
        return false;
    }
    // A 320 x 72 panel centred in the body; for example, a 500 x 400 body centres at (249, 199),
    // which puts the panel's corner at (90, 164).
    QRect yer(0, 0, 320, 72);
    yer.moveCenter(govde()->rect().center());
    Picture1->setGeometry(yer);
    Picture1->show();
    // Raised so that it lies over the boxes it overlaps.
    Picture1->raise();
    Timer1->start();
    // Rereads the stored name into the top panel's band.
    frm_panel_ust::firma_adi_oku();
    return true;
}
