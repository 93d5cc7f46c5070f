/*
 * Assembles the customer panel from three parts (the search list, the customer card and the
 * movement part) and ties their signals together. A choice in the list flows through musteri_sec
 * into the card and the movement grid. The card buttons move between browsing, where the card is
 * locked, the search is open and the movement buttons work, and editing, where the reverse holds.
 * Both grids' header sorts toggle the one shared sort_direction. yukle readies the parts, then
 * shows the list's current customer.
 */
#include "customers/frm_prgpanel.h"

#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "movements/core/islem_turu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

frm_prgpanel* frm_prgpanel::ornek()
{
    // One panel per program, looked up by its name and created on first use.
    return tekil<frm_prgpanel>(QStringLiteral("frm_prgpanel"), [] { return new frm_prgpanel; });
}

bool frm_prgpanel::yuklu() { return yuklu_pencere(QStringLiteral("frm_prgpanel")) != nullptr; }

frm_prgpanel::frm_prgpanel() : alt_pencere(QStringLiteral("frm_prgpanel"), QStringLiteral("Müşteri Hareketleri"), false)
{
    arayuzu_kur();
    sekme_sirasini_kur();
    olaylari_bagla();
}

// ---------------------------------------------------------------- layout

void frm_prgpanel::arayuzu_kur()
{
    // The base strip becomes the movement strip at mid height; the upper
    // half has two strips of its own.
    layout()->removeWidget(Picture4);
    Picture4->surukleme_ayarla(baslik_seridi::surukleme::her_dugme);

    auto* kok = new QVBoxLayout(govde());
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    // The list and the card sit side by side above the movement part, which takes the rest of the
    // height.
    liste = new liste_bolumu(govde());
    kart = new kart_bolumu(govde());
    // The card's title strip holds the window's close button.
    ZemkoXPButton3 = kart->Picture3->kapat_dugmesi();
    connect(kart->Picture3, &baslik_seridi::kapat_istendi, this, &alt_pencere::kapat);
    // The movement part takes over the base window's strip, Picture4, as its own title strip.
    hareketler = new hareket_bolumu(Picture4, govde());

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(3);
    ust->addWidget(liste, 0);
    ust->addWidget(kart, 1);
    kok->addLayout(ust);
    kok->addWidget(hareketler, 1);

    // The panel's fixed size: 15270 x 10305 twips.
    setFixedSize(twip(15270), twip(10305));
}

// The search box first, then the list and the card in its own order.
void frm_prgpanel::sekme_sirasini_kur()
{
    // The order is chained pairwise: N widgets give N−1 setTabOrder calls, first to second, second
    // to third, and so on.
    QList<QWidget*> sira = {liste->txt_aranan, liste->cm_aramakriter, liste->TDBGrid1};
    sira << kart->sekme_sirasi() << hareketler->TDBGrid2;
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);
}

void frm_prgpanel::olaylari_bagla()
{
    connect(liste, &liste_bolumu::aranan_degisti, this, &frm_prgpanel::musteri_arama);
    connect(liste, &liste_bolumu::secim_degisti, this, &frm_prgpanel::musteri_sec);
    connect(liste, &liste_bolumu::baslik_tiklandi, this, [this](int sutun) {
        // After the list has been reordered, the card and movements are reloaded from the list's
        // current row.
        if (liste->basliga_gore_sirala(sutun, sort_direction))
            musteri_sec();
    });
    connect(hareketler, &hareket_bolumu::baslik_tiklandi, this,
            [this](int sutun) { hareketler->basliga_gore_sirala(sutun, sort_direction); });
    // Opens nothing on an empty grid, because gecerli_hareketi_oku then returns no movement.
    connect(hareketler->TDBGrid2, &QTableView::doubleClicked, this, [this] { islem_goster(); });

    connect(kart->button_yeni, &QPushButton::clicked, this, &frm_prgpanel::yeni_tiklandi);
    connect(kart->button_degistir, &QPushButton::clicked, this, &frm_prgpanel::degistir_tiklandi);
    connect(kart->button_iptal, &QPushButton::clicked, this, &frm_prgpanel::iptal_tiklandi);
    connect(kart->button_kaydet, &QPushButton::clicked, this, &frm_prgpanel::kaydet_tiklandi);
    connect(kart->button_sil, &QPushButton::clicked, this, &frm_prgpanel::sil_tiklandi);
    connect(kart->ZemkoXPButton1, &QPushButton::clicked, this, &frm_prgpanel::sifirla_tiklandi);

    // The buttons that act on the customer on the card do nothing without one.
    connect(hareketler->button_islem_filtre, &QPushButton::clicked, this, &frm_prgpanel::hareket_bul_tiklandi);
    connect(hareketler->button_sirala, &QPushButton::clicked, this, [this] {
        if (musterino() >= 1)
            hareketler->sirala_paneli_goster();
    });
    connect(hareketler->button_islem_goster, &QPushButton::clicked, this, [this] {
        if (musterino() >= 1)
            islem_goster();
    });
    const std::pair<QPushButton*, islem_turu> yeni_islemler[] = {
        {kart->button_islem_alis, islem_turu::alis},
        {kart->button_islem_satis, islem_turu::satis},
        {kart->button_islem_odeme, islem_turu::odeme},
        {kart->button_islem_tahsilat, islem_turu::tahsilat},
    };
    // The init-capture tur = tur is needed because a lambda can't capture a structured binding
    // directly before C++20.
    for (const auto& [dugme, tur] : yeni_islemler)
        connect(dugme, &QPushButton::clicked, this, [this, tur = tur] { yeni_islem_ac(tur); });
}

QAbstractButton* frm_prgpanel::esc_dugmesi() const
{
    // While the movement part's sort panel is open, Esc closes that panel instead of the window.
    if (QAbstractButton* b = hareketler->acik_panelin_kapatma_dugmesi())
        return b;
    return alt_pencere::esc_dugmesi();
}

// ---------------------------------------------------------------- load

void frm_prgpanel::yukle()
{
    // A client area lower than the panel shortens its movement grid.
    esnek_boyut(this);
    pencere_ortala(this);
    // The card and the list load before musteri_sec, so that it reads a filled list.
    kart->yukle();
    liste->yukle();
    // The panel opens in browsing mode: card buttons idle, card locked, movement buttons off until
    // a customer is chosen.
    kart->kart_dugmeleri(false);
    lock_texts();
    lock_islem_menu();
    musteri_sec();
    hareketler->yukle();
    liste->txt_aranan->setFocus();
}

// ---------------------------------------------------------------- state

qint64 frm_prgpanel::musterino() const { return kart->musterino(); }

void frm_prgpanel::lock_texts()
{
    kart->duzenlemeye_ac(false);
    liste->aramaya_ac(true);
}

void frm_prgpanel::unlock_texts()
{
    kart->duzenlemeye_ac(true);
    liste->aramaya_ac(false);
}

void frm_prgpanel::lock_islem_menu()
{
    kart->islem_dugmeleri(false);
    hareketler->dugmeler(false);
}

void frm_prgpanel::unlock_islem_menu()
{
    kart->islem_dugmeleri(true);
    hareketler->dugmeler(true);
}

void frm_prgpanel::musteri_arama()
{
    // The selection is reloaded only when the search reports success.
    if (liste->ara())
        musteri_sec();
}

void frm_prgpanel::musteri_sec()
{
    if (liste->bos_mu()) {
        // The card keeps its customer and what the panel shows of it.
        lock_islem_menu();
        return;
    }
    const qint64 no = liste->gecerli_musterino();
    // A current row without a valid customer number clears the card and shows customer 0's
    // movements, with the movement buttons off.
    if (no <= 0) {
        hareketler->musteri_hareket_listele(0);
        lock_islem_menu();
        kart->clear_textboxs();
        kart->musterino_yaz(0);
        return;
    }
    // The buttons are enabled before the card and grid load.
    unlock_islem_menu();
    kart->musteri_goster(no, liste->gecerli_musteri());
    hareketler->musteri_hareket_listele(no);
}

// ---------------------------------------------------------------- card buttons

void frm_prgpanel::yeni_tiklandi()
{
    // A new card is number 0 with empty fields and no movements, and the movement buttons stay off
    // until it is saved.
    kart->kart_dugmeleri(true);
    unlock_texts();
    kart->txt_bilgi[2]->setFocus();
    lock_islem_menu();
    kart->clear_textboxs();
    kart->musterino_yaz(0);
    // The code is only a proposal: without the counter none is made up.
    kart->kod_oner();
    hareketler->musteri_hareket_listele(0);
    kart->lbl_ust_musteri_info->setText(QStringLiteral("Müşteri Bilgileri"));
}

void frm_prgpanel::degistir_tiklandi()
{
    // Editing needs a customer in the list; with an empty list the button does nothing.
    if (liste->bos_mu())
        return;
    kart->kart_dugmeleri(true);
    unlock_texts();
    kart->txt_bilgi[2]->setFocus();
    lock_islem_menu();
}

void frm_prgpanel::iptal_tiklandi()
{
    // Back to browsing: the card is locked, the search is open and the movement buttons work
    // again.
    kart->kart_dugmeleri(false);
    lock_texts();
    unlock_islem_menu();
    // The list's Timer1 is restarted before focus returns to the search box.
    liste->Timer1->start();
    liste->txt_aranan->setFocus();
}

void frm_prgpanel::kaydet_tiklandi()
{
    // An incomplete card does nothing, leaving the user still editing.
    if (!kart->kaydedilebilir())
        return;
    // A card the database refuses stays as typed, still editable.
    const std::optional<qint64> no = kart->musteri_ekle();
    if (!no)
        return;
    kart->kart_dugmeleri(false);
    unlock_islem_menu();
    lock_texts();
    // When the list can move to the saved customer, the usual selection fills the card and the
    // grid.
    if (liste->musteriye_git(*no)) {
        musteri_sec();
    } else {
        // The list can't be read: the card shows the customer as stored.
        lock_islem_menu();
        kart->musterino_yaz(*no);
        kart->lbl_ust_musteri_info->setText(kart->txt_bilgi[2]->text());
        hareketler->musteri_hareket_listele(*no);
    }
    liste->txt_aranan->setFocus();
}
