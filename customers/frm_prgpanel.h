#pragma once
// The customer panel: customer search and list, the customer card, and the
// selected customer's latest movements with the balance.
#include "common/kayit_kaynagi.h"
#include "common/para.h"
#include "common/secili_musteri.h"
#include "common/ui/pencere.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class frm_islem;
class frm_musterisil;
class sorgu_modeli;
enum class islem_turu;
enum class silme_modu;

class frm_prgpanel : public alt_pencere {
    Q_OBJECT
public:
    static frm_prgpanel* ornek();
    static bool yuklu();

    // Customer search and list.
    QComboBox* cm_aramakriter = nullptr;
    QLineEdit* txt_aranan = nullptr;
    QGroupBox* Frame1 = nullptr;
    QTableView* TDBGrid1 = nullptr;
    sorgu_modeli* Data1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The card: txt_bilgi[0..7] by field index, the payment day, the hidden
    // customer number ("0": none or a new customer) and the header line.
    QLineEdit* txt_bilgi[8] = {};
    QComboBox* cm_odemegunu = nullptr;
    QLabel* lbl_musterino = nullptr;
    QLabel* lbl_ust_musteri_info = nullptr;
    QPushButton *button_yeni = nullptr, *button_kaydet = nullptr, *button_degistir = nullptr, *button_sil = nullptr,
                *button_iptal = nullptr;
    QPushButton* ZemkoXPButton1 = nullptr; // "Müşteri Hesabını Sıfırla"

    // The movement half.
    QPushButton *button_islem_alis = nullptr, *button_islem_satis = nullptr, *button_islem_odeme = nullptr,
                *button_islem_tahsilat = nullptr, *button_islem_filtre = nullptr, *button_islem_goster = nullptr,
                *button_sirala = nullptr;
    QTableView* TDBGrid2 = nullptr;
    sorgu_modeli* Data2 = nullptr;
    QLabel *lbl_alt_bakiye = nullptr, *lbl_alt_bakiyedurum = nullptr, *lbl_alt_hesapdurumu = nullptr;
    QWidget* panel_sirala = nullptr;
    // The mark on the movement strip while the grid shows a filter's result.
    QLabel* lbl_filtre = nullptr;
    QComboBox *cm_siralama_alan = nullptr, *cm_siralama_yon = nullptr;

    // The two title strips of the upper half (the base strip Picture4 is the
    // movement strip at mid height) and the sort panel's buttons.
    baslik_seridi *Picture6 = nullptr, *Picture3 = nullptr;
    QPushButton* ZemkoXPButton4 = nullptr; // "Uygula"
    QToolButton* ZemkoXPButton8 = nullptr; // closes the sort panel

    // The header-sort direction shared by both grids.
    QString sort_direction;
    bool duzenleniyor() const { return duzenleme_; }

    void lock_texts();
    void unlock_texts();
    void lock_islem_menu();
    void unlock_islem_menu();
    void clear_textboxs();
    // Stores the card; false (after a message) when the database refused it.
    bool musteri_ekle();
    // Loads the list's current customer. With an empty list (a search that
    // finds nobody) the card keeps its customer and what the panel shows of
    // it; nothing is read.
    void musteri_sec();
    void musteri_arama();
    // The customer's latest movements and its balance. A read that fails is
    // reported; the grid then shows no rows and the labels no figure, never
    // what they showed for the customer before.
    void musteri_hareket_listele(qint64 d_musterino);
    void musteri_hareket_alt_toplam(qint64 d_musterino);
    void islem_goster();
    void siralama_yaz(const QString& d_siralama);

    // Refreshes, and the procedures the filter dialog calls.
    // Runs the movement grid's current query again; a read that fails is
    // reported and leaves the grid empty. (After a child window's save the
    // panel reads the grid and the balance together.)
    void hareketleri_yenile();
    // Replaces the movement grid's query (the filter dialog); false with the
    // database's description when it is refused. `suzulmus`: the query is a
    // filter's, and the strip says so until the next listing of a customer.
    bool hareket_kaynagi_ayarla(const kayit_kaynagi& kaynak, QString* hata = nullptr, bool suzulmus = false);
    // Runs the customer list's current query again (after a delete); a read
    // that fails is reported and leaves the list empty.
    void musteri_listesi_yenile();
    // The hidden customer number read as a number (0 when it does not read).
    qint64 musterino() const;

    // "Uygula" of the sort panel.
    void siralama_uygula();
    // A new movement of one kind for the customer on the card.
    void yeni_islem_ac(islem_turu tur);

    void yukle() override;
    // Esc closes the sort panel while it is open, else the window.
    QAbstractButton* esc_dugmesi() const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_prgpanel();
    void arayuzu_kur();
    QWidget* arama_bolumu_kur();
    QWidget* kart_bolumu_kur();
    QWidget* hareket_bolumu_kur();
    void sirala_paneli_kur();
    void olaylari_bagla();

    // Card buttons.
    void yeni_tiklandi();
    void degistir_tiklandi();
    void iptal_tiklandi();
    void kaydet_tiklandi();
    void kart_dugmeleri(bool duzenleme);

    // Grid moves made by the program itself do not load the customer.
    void liste_satirina_git(int satir);
    // After a store: the list again, standing on the stored customer; false
    // (after a message, with the list emptied) when the list can't be read.
    bool listede_musteriye_git(qint64 no);

    // The reads of the movement half. On failure they return false with the
    // reason: the grid then shows no rows but keeps `kaynak` as its query,
    // the labels show no figure.
    bool hareketleri_oku(kayit_kaynagi kaynak, QString& hata);
    bool bakiye_oku(qint64 no, QString& hata);
    // Both for one customer, with one message for what failed.
    void hareket_bolumunu_oku(kayit_kaynagi kaynak, qint64 no);
    void musteri_basligi_siralama(int sutun);
    void hareket_basligi_siralama(int sutun);
    void sirala_tiklandi();

    // The windows the panel opens for the customer on the card. The panel
    // waits, disabled, while one is open; its unload enables the panel again.
    // The customer travels as one value, the refreshes come back as signals.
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

    bool duzenleme_ = false;
    bool liste_sessiz_ = false;
    qint64 kaydedilen_ = 0; // the customer the last store wrote
    // The balance the labels show and whose it is (none: no figure shown,
    // or the read failed).
    std::optional<bakiye_sonucu> bakiye_;
    qint64 bakiye_musterino_ = -1;
};
