/*
 * Builds the customer card half of the panel and moves a customer's fields between a
 * musteri_bilgisi record and the on-screen boxes. One table, kart_alanlari, drives the card: each
 * entry ties a txt_bilgi slot to a musteri_bilgisi member and an input limit, so creating the
 * boxes, the tab order, showing a customer and reading the card back all walk the same list. The
 * editing flag duzenleme_ is set through duzenlemeye_ac and read by the boxes' focus colouring and
 * by the event filter that keeps the payment day from changing while browsing. The constructor
 * builds the boxes and the day list before installing that filter, which dereferences
 * cm_odemegunu.
 */
#include "customers/kart_bolumu.h"

#include "customers/panel_araclari.h"
#include "common/ui/guvenli_adim.h"
#include "common/ui/kutular.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Card boxes: field index, the customer's field, input limit, in on-screen
// (and tab) order.
struct kart_alani {
    // The slot in txt_bilgi, not the position in the table: the table lists 0, 2, 1, so the name
    // box comes before the company box in creation and tab order although its slot is 2.
    int indeks;
    // A pointer to a member, so musteri_goster and bilgiler copy each field with m.*a.alan without
    // naming it.
    QString musteri_bilgisi::*alan;
    // Passed to setMaxLength; for example, the code box accepts at most 15 characters.
    int sinir;
};
// Indices 0 to 7 each appear exactly once, so the loops over this table fill and read every
// txt_bilgi slot; the payment day is not here and is handled separately at each use.
constexpr kart_alani kart_alanlari[] = {
    {0, &musteri_bilgisi::musterikodu, 15}, {2, &musteri_bilgisi::adisoyadi, 50},
    {1, &musteri_bilgisi::firmaadi, 100},   {3, &musteri_bilgisi::telefon1, 25},
    {4, &musteri_bilgisi::telefon2, 25},    {5, &musteri_bilgisi::faks, 25},
    {6, &musteri_bilgisi::adres, 250},      {7, &musteri_bilgisi::aciklama, 250},
};
} // namespace

kart_bolumu::kart_bolumu(QWidget* ust) : QWidget(ust)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    Picture3 = new baslik_seridi(QStringLiteral("Müşteri Bilgileri"), true, this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->surukleme_ayarla(baslik_seridi::surukleme::sol_dugme);
    y->addWidget(Picture3);
    y->addWidget(baslik_kur());

    // The card and its buttons.
    auto* kart = new QHBoxLayout;
    kart->setContentsMargins(10, 8, 8, 4);
    kart->setSpacing(12);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(5);
    // kutulari_kur also creates cm_odemegunu, which the filter installation at the end of the
    // constructor needs.
    kutulari_kur(form);
    kart->addLayout(form, 1);
    kart->addLayout(dugmeleri_kur());
    y->addLayout(kart);
    y->addLayout(islem_dugmelerini_kur());

    // Starts at "0", matching musterino_'s initial 0.
    lbl_musterino = new QLabel(QStringLiteral("0"), this);
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();

    // The filter also goes on the popup's view, so keys pressed inside the open day list pass
    // through the same browsing checks.
    cm_odemegunu->installEventFilter(this);
    cm_odemegunu->view()->installEventFilter(this);
}

// The header line on its white strip, with the account reset beside it.
QWidget* kart_bolumu::baslik_kur()
{
    auto* serit = new QFrame(this);
    serit->setObjectName(QStringLiteral("ust_serit"));
    // The rule is scoped by object name so the label inside the frame does not pick up the frame's
    // background and bottom border.
    serit->setStyleSheet(QStringLiteral("QFrame#ust_serit { background: %1; border-bottom: 1px solid %2; }")
                             .arg(renk::panel_zemini.name(), renk::acik_cerceve.name()));
    auto* sy = new QHBoxLayout(serit);
    sy->setContentsMargins(10, 4, 6, 4);
    lbl_ust_musteri_info = new QLabel(QStringLiteral("Müşteri Bilgileri"), serit);
    lbl_ust_musteri_info->setObjectName(QStringLiteral("lbl_ust_musteri_info"));
    QFont bf = lbl_ust_musteri_info->font();
    bf.setPointSize(12);
    bf.setBold(true);
    lbl_ust_musteri_info->setFont(bf);
    lbl_ust_musteri_info->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(renk::deger_yazisi.name()));
    // Stretch 1 lets the label take the spare width and pushes the reset button to the right edge.
    sy->addWidget(lbl_ust_musteri_info, 1);
    ZemkoXPButton1 = panel_dugmesi(QStringLiteral("ZemkoXPButton1"), QStringLiteral("Müşteri &Hesabını Sıfırla"), serit);
    ZemkoXPButton1->setMinimumHeight(26);
    sy->addWidget(ZemkoXPButton1);
    return serit;
}

// Rows: code, name, company, the two telephones side by side, fax, address,
// notes, payment day.
void kart_bolumu::kutulari_kur(QGridLayout* form)
{
    QFont kutu_yazisi = font();
    kutu_yazisi.setBold(true);
    // Each label is right-aligned against its box and linked to it with setBuddy.
    auto etiket = [this](const char* yazi, QWidget* kutu) {
        auto* l = new QLabel(QString::fromUtf8(yazi), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(kutu);
        return l;
    };
    for (const kart_alani& a : kart_alanlari) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QStringLiteral("txt_bilgi_%1").arg(a.indeks));
        k->setMaxLength(a.sinir);
        k->setFont(kutu_yazisi);
        mavi_yazi(k);
        // A lambda rather than the flag's value, so the editing state it reports is the one
        // current when it is called, not the one at construction.
        odak_rengi(k, renk::kutu_zemini, true, [this] { return duzenleme_; });
        enter_ilerlet(k);
        buyuk_harf_kutusu(k);
        // Stored by field index, so txt_bilgi[2] is the name box even though it is created second.
        txt_bilgi[a.indeks] = k;
    }
    // Column 0 holds labels and column 1 holds boxes; wide fields span columns 1 to 3. r advances
    // only after a row's last widget, so the telephone row places both label and box pairs before
    // moving on.
    int r = 0;
    form->addWidget(etiket("Müşteri Kodu:", txt_bilgi[0]), r, 0);
    form->addWidget(txt_bilgi[0], r++, 1);
    form->addWidget(etiket("Adı,Soyadı:", txt_bilgi[2]), r, 0);
    form->addWidget(txt_bilgi[2], r++, 1, 1, 3);
    form->addWidget(etiket("Firma Adı:", txt_bilgi[1]), r, 0);
    form->addWidget(txt_bilgi[1], r++, 1, 1, 3);
    form->addWidget(etiket("Telefon (1):", txt_bilgi[3]), r, 0);
    form->addWidget(txt_bilgi[3], r, 1);
    form->addWidget(etiket("Telefon (2):", txt_bilgi[4]), r, 2);
    form->addWidget(txt_bilgi[4], r++, 3);
    form->addWidget(etiket("Faks:", txt_bilgi[5]), r, 0);
    form->addWidget(txt_bilgi[5], r++, 1);
    form->addWidget(etiket("Adres:", txt_bilgi[6]), r, 0);
    form->addWidget(txt_bilgi[6], r++, 1, 1, 3);
    form->addWidget(etiket("Notlar:", txt_bilgi[7]), r, 0);
    form->addWidget(txt_bilgi[7], r++, 1, 1, 3);
    cm_odemegunu = new QComboBox(this);
    cm_odemegunu->setObjectName(QStringLiteral("cm_odemegunu"));
    cm_odemegunu->setFont(kutu_yazisi);
    mavi_yazi(cm_odemegunu);
    form->addWidget(etiket("Ödeme Günü:", cm_odemegunu), r, 0);
    form->addWidget(cm_odemegunu, r++, 1);
    // Columns 1 and 3 share the spare width equally, so the two telephone boxes grow alike.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
}

QLayout* kart_bolumu::dugmeleri_kur()
{
    auto* dugmeler = new QVBoxLayout;
    dugmeler->setSpacing(6);
    button_yeni = panel_dugmesi(QStringLiteral("button_yeni"), QStringLiteral("Müşteri &Ekle"), this, 120);
    button_kaydet = panel_dugmesi(QStringLiteral("button_kaydet"), QStringLiteral("&Kaydet"), this, 120);
    button_degistir = panel_dugmesi(QStringLiteral("button_degistir"), QStringLiteral("Dü&zenle"), this, 120);
    button_sil = panel_dugmesi(QStringLiteral("button_sil"), QStringLiteral("S&il"), this, 120);
    button_iptal = panel_dugmesi(QStringLiteral("button_iptal"), QStringLiteral("&Vazgeç"), this, 120);
    for (QPushButton* b : {button_yeni, button_kaydet, button_degistir, button_sil, button_iptal})
        dugmeler->addWidget(b);
    dugmeler->addStretch(1);
    return dugmeler;
}

// The four new-movement buttons under the card.
QLayout* kart_bolumu::islem_dugmelerini_kur()
{
    auto* islemler = new QHBoxLayout;
    islemler->setContentsMargins(10, 4, 8, 8);
    islemler->setSpacing(8);
    // A separate disabled colour makes islem_dugmeleri(false) visibly grey out the four movement
    // buttons.
    const QString islem_stili = QStringLiteral("QPushButton { font-weight: bold; color: %1; }"
                                               "QPushButton:disabled { color: %2; }")
                                    .arg(renk::baslik_yazisi.name(), renk::kapali_dugme_yazisi.name());
    button_islem_alis = panel_dugmesi(QStringLiteral("button_islem_alis"), QStringLiteral("A&LIŞ"), this);
    button_islem_satis = panel_dugmesi(QStringLiteral("button_islem_satis"), QStringLiteral("&SATIŞ"), this);
    button_islem_odeme = panel_dugmesi(QStringLiteral("button_islem_odeme"), QStringLiteral("Ö&DEME"), this);
    button_islem_tahsilat = panel_dugmesi(QStringLiteral("button_islem_tahsilat"), QStringLiteral("&TAHSİLAT"), this);
    for (QPushButton* b : {button_islem_alis, button_islem_satis, button_islem_odeme, button_islem_tahsilat}) {
        b->setMinimumHeight(32);
        b->setStyleSheet(islem_stili);
        islemler->addWidget(b, 1);
    }
    return islemler;
}

// Order: the table's boxes, then the day, the five card buttons and the four movement buttons; the
// reset button in the header is not in the list.
QList<QWidget*> kart_bolumu::sekme_sirasi() const
{
    QList<QWidget*> l;
    for (const kart_alani& a : kart_alanlari)
        l << txt_bilgi[a.indeks];
    l << cm_odemegunu << button_yeni << button_kaydet << button_degistir << button_sil << button_iptal
      << button_islem_alis << button_islem_satis << button_islem_odeme << button_islem_tahsilat;
    return l;
}

bool kart_bolumu::eventFilter(QObject* o, QEvent* e)
{
    // Only the day combo and its popup view are handled here; events for any other watched object
    // go to the base class.
    if (o != cm_odemegunu && o != cm_odemegunu->view())
        return QWidget::eventFilter(o, e);
    if (e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        // Only on the closed combo, not in the open list: Enter moves focus back to the code box,
        // and returning true keeps the combo from acting on the key.
        if (o == cm_odemegunu && (tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
            // Enter cycles through the card.
            txt_bilgi[0]->setFocus(Qt::TabFocusReason);
            return true;
        }
        // While browsing, every key except Tab and Backtab is swallowed on both the combo and its
        // list, so arrows or typing cannot pick another day but focus can still leave.
        if (!duzenleme_ && tus != Qt::Key_Tab && tus != Qt::Key_Backtab)
            return true;
    }
    // While browsing the payment day can't be changed.
    if (!duzenleme_ && o == cm_odemegunu
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
            || e->type() == QEvent::Wheel))
        return true;
    return QWidget::eventFilter(o, e);
}

void kart_bolumu::yukle() { liste_doldur(cm_odemegunu, odeme_gunleri(), QStringLiteral("PAZARTESİ")); }

void kart_bolumu::duzenlemeye_ac(bool ac)
{
    // The flag is set before the boxes change and cleared after.
    if (ac)
        duzenleme_ = true;
    const QColor zemin = ac ? renk::kutu_zemini : renk::salt_okunur_zemin;
    for (QLineEdit* k : txt_bilgi) {
        arka_plan(k, zemin);
        k->setReadOnly(!ac);
    }
    cm_odemegunu->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(zemin.name()));
    // Locked, the card's boxes (read-only) and the day are passed over by Tab.
    cm_odemegunu->setFocusPolicy(ac ? Qt::StrongFocus : Qt::NoFocus);
    if (!ac)
        duzenleme_ = false;
}

// The two groups are mutually exclusive: for example, kart_dugmeleri(true) disables "Düzenle" and
// enables "Kaydet".
void kart_bolumu::kart_dugmeleri(bool duzenleme)
{
    button_degistir->setEnabled(!duzenleme);
    button_sil->setEnabled(!duzenleme);
    button_yeni->setEnabled(!duzenleme);
    button_kaydet->setEnabled(duzenleme);
    button_iptal->setEnabled(duzenleme);
}

void kart_bolumu::islem_dugmeleri(bool etkin)
{
    for (QPushButton* b : {button_islem_alis, button_islem_satis, button_islem_odeme, button_islem_tahsilat})
        b->setEnabled(etkin);
}

void kart_bolumu::clear_textboxs()
{
    for (QLineEdit* k : txt_bilgi)
        k->clear();
}

void kart_bolumu::musterino_yaz(qint64 no)
{
    musterino_ = no;
    lbl_musterino->setText(QString::number(no));
}

void kart_bolumu::musteri_goster(qint64 no, const musteri_bilgisi& m)
{
    for (const kart_alani& a : kart_alanlari)
        txt_bilgi[a.indeks]->setText(m.*a.alan);
    lbl_ust_musteri_info->setText(m.adisoyadi);
    // A day that is none of the seven shows no day.
    cm_odemegunu->setCurrentIndex(cm_odemegunu->findText(m.odemegunu));
    musterino_yaz(no);
}

musteri_bilgisi kart_bolumu::bilgiler() const
{
    musteri_bilgisi m;
    for (const kart_alani& a : kart_alanlari)
        m.*a.alan = txt_bilgi[a.indeks]->text();
    // Empty when no day is selected, for example after an unknown stored day.
    m.odemegunu = cm_odemegunu->currentText();
    return m;
}

// Copies only the code, name, company and first telephone from the card, plus the stored number;
// other secili_musteri members keep their defaults.
secili_musteri kart_bolumu::musteri() const
{
    const musteri_bilgisi b = bilgiler();
    secili_musteri m;
    m.musterino = musterino_;
    m.musterikodu = b.musterikodu;
    m.adisoyadi = b.adisoyadi;
    m.firmaadi = b.firmaadi;
    m.telefon1 = b.telefon1;
    return m;
}

void kart_bolumu::kod_oner()
{
    // kod stays empty unless the step assigns it, so when the counter can't be read the code box
    // is emptied instead of keeping an old proposal.
    QString kod;
    vt_adimi([&kod] { kod = musteri_kodu_onerisi(sonraki_musteri_numarasi()); },
             QStringLiteral("Müşteri numarası sayacı okunamadığı için müşteri kodu önerilemedi; kodu "
                            "kendiniz yazabilirsiniz.\n\n"));
    txt_bilgi[0]->setText(kod);
}

bool kart_bolumu::kaydedilebilir()
{
    // Either the company (slot 1) or the name (slot 2) is enough: company "ABC" with an empty name
    // passes; only when both are empty does focus go to the name box.
    if (txt_bilgi[1]->text().isEmpty() && txt_bilgi[2]->text().isEmpty()) {
        uyari_goster(QStringLiteral("Lüften müşteri bilgilerini giriniz."));
        txt_bilgi[2]->setFocus();
        return false;
    }
    // -1 means no day is selected, as musteri_goster leaves it for an unknown stored day.
    if (cm_odemegunu->currentIndex() < 0) {
        uyari_goster(QStringLiteral("Lütfen 'Ödeme Günü' seçiniz."));
        cm_odemegunu->setFocus();
        return false;
    }
    return true;
}

std::optional<qint64> kart_bolumu::musteri_ekle()
{
    const musteri_bilgisi m = bilgiler();
    qint64 no = 0;
    // The card's current number goes to musteri_kaydet; this method does not update musterino_
    // with the returned number, so the caller has to do that, for example through musterino_yaz.
    if (!vt_adimi([&] { no = musteri_kaydet(m, musterino_); }, QStringLiteral("Müşteri bilgileri kaydedilemedi.\n")))
        return std::nullopt;
    return no;
}
