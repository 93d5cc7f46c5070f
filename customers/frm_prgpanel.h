#pragma once
// The customer panel: the customer search and list (liste), the customer
// card (kart), and the selected customer's latest movements with the
// balance (hareketler). Each part keeps its own controls; the panel ties
// them together and opens the windows that work on the customer on the card.
#include "common/secili_musteri.h"
#include "common/ui/pencere.h"

class frm_islem;
class frm_musterisil;
class hareket_bolumu;
class kart_bolumu;
class liste_bolumu;
enum class islem_turu;
enum class silme_modu;

class frm_prgpanel : public alt_pencere {
    Q_OBJECT
public:
    static frm_prgpanel* ornek();
    static bool yuklu();

    liste_bolumu* liste = nullptr;
    kart_bolumu* kart = nullptr;
    hareket_bolumu* hareketler = nullptr;

    // The header-sort direction shared by both grids.
    QString sort_direction;
    // The number of the customer on the card (0: none, or a new customer).
    qint64 musterino() const;

    // The card locked for browsing (the search and the list usable) or
    // editable (they are not).
    void lock_texts();
    void unlock_texts();
    // The seven movement buttons: the four under the card and the strip's.
    void lock_islem_menu();
    void unlock_islem_menu();
    // Loads the list's current customer into the card and lists its
    // movements. With an empty list (a search that finds nobody) the card
    // keeps its customer and what the panel shows of it; nothing is read.
    void musteri_sec();
    // The search for the search box's text, then musteri_sec.
    void musteri_arama();
    // Opens the movement the movement grid stands on in its entry window.
    void islem_goster();
    // A new movement of one kind for the customer on the card.
    void yeni_islem_ac(islem_turu tur);

    void yukle() override;
    // Esc closes the sort panel while it is open, else the window.
    QAbstractButton* esc_dugmesi() const override;

private:
    frm_prgpanel();
    void arayuzu_kur();
    void sekme_sirasini_kur();
    void olaylari_bagla();

    // Card buttons.
    void yeni_tiklandi();
    void degistir_tiklandi();
    void iptal_tiklandi();
    void kaydet_tiklandi();

    // The windows the panel opens for the customer on the card. The panel
    // waits, disabled, while one is open; its unload enables the panel again.
    // The customer travels as one value, the results come back as signals,
    // whose slots here let no exception out.
    secili_musteri kart_musterisi() const;
    void cocugu_ac(alt_pencere* w);
    frm_islem* islem_penceresi_ac(islem_turu tur);
    frm_musterisil* silme_penceresi_ac();

    // The buttons that open the delete confirmation and the filter dialog.
    void sil_tiklandi();
    void sifirla_tiklandi();
    void hareket_bul_tiklandi();
    // After the delete confirmation's deletion (or its failure): the panel
    // shows what is stored.
    void hesap_silindi(silme_modu mod, bool silindi);
    // After a child window deleted movements (a reset, a deleted movement):
    // the list's current customer again, or, with an empty list, the card's
    // customer's movements and balance read again.
    void silmeden_sonra_goster();
};
