#pragma once
// The customer statement: the movements of one customer picked through the
// customer finder, narrowed by optional criteria and put in a chosen order,
// with the totals of the listed movements, the balance carried forward from
// the movements the criteria leave out and the customer's current balance.
// The list can be re-sorted by its headers, saved as an HTML page and printed.
#include "reports/core/ekstre.h"
#include "reports/rapor_penceresi.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_musteriekstresi : public kriterli_rapor_penceresi {
    Q_OBJECT
public:
    static frm_musteriekstresi* ornek()
    {
        return tekil<frm_musteriekstresi>(QStringLiteral("frm_musteriekstresi"), [] { return new frm_musteriekstresi; });
    }
    static bool yuklu() { return yuklu_pencere(QStringLiteral("frm_musteriekstresi")) != nullptr; }

    QPushButton* button_islem_filtre = nullptr; // "MÜŞTERİ BUL"
    QLabel* lbl_musterino = nullptr;            // hidden; "XXXXXXXX" until a customer is picked
    QLineEdit* txt_musterikodu = nullptr;
    QLineEdit* txt_firmaadi = nullptr;
    QLineEdit* txt_adisoyadi = nullptr;

    QCheckBox* Check1 = nullptr; // Tarih Aralığı
    QDateEdit* DTPicker1 = nullptr;
    QLabel* Label1 = nullptr;    // "-"
    QDateEdit* DTPicker2 = nullptr;
    QCheckBox* Check2 = nullptr; // Belge No
    QLineEdit* txt_belgeno = nullptr;
    QCheckBox* Check7 = nullptr; // İşlem Tipi
    QComboBox* cm_islemtipi = nullptr;
    QCheckBox* Check3 = nullptr; // Ödeme Şekli
    QComboBox* cm_odemesekli = nullptr;
    QCheckBox* Check4 = nullptr; // Teslim Alan
    QLineEdit* txt_teslimalan = nullptr;
    QCheckBox* Check5 = nullptr; // Teslim Yeri
    QLineEdit* txt_teslimyeri = nullptr;
    QCheckBox* Check6 = nullptr; // Açıklama
    QLineEdit* txt_aciklama = nullptr;
    QCheckBox* Check8 = nullptr; // Sıralama
    QComboBox* cm_siralama = nullptr;
    QPushButton* button_raporla = nullptr;

    QLabel* lbl_alt_toplamborc = nullptr;
    QLabel* lbl_alt_toplamalacak = nullptr;
    QLabel* lbl_devreden_bakiye = nullptr;
    QLabel* lbl_devreden_bakiye_durumu = nullptr;
    QLabel* lbl_alt_bakiye = nullptr;
    QLabel* lbl_alt_bakiyedurum = nullptr;


    void yukle() override;

    // The finder writes the customer number here first: a change enables
    // "Raporla", hides the output panel and moves the focus to "Raporla".
    void musterino_ayarla(const QString& musterino);
    // The criteria of the boxes as they stand.
    ekstre_kriterleri kriterler() const;
    // "Raporla": lists the movements, fills the totals and the criteria line.
    // For a very large account the first screen shows at once; the rows'
    // count and the totals follow without holding the window.
    void raporla();
    // Fills the six total and balance labels (empty until the sums arrive);
    // false (after a message) when the database refuses a sum.
    bool musteri_hareket_alt_toplam(const ekstre_kriterleri& k);

    // The statement's HTML page (standard layout).
    rapor_sayfasi sayfa() const override;

Q_SIGNALS:
    // After the reaction to a new customer number.
    void musterino_degisti();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    QString disa_aktarma_adi() const override;
    QList<rapor_formulu> formuller() const override;

private:
    frm_musteriekstresi();
    // The constructor's steps.
    void arayuzu_kur();
    QWidget* musteri_bolumu_kur();
    QWidget* kriter_bolumu_kur();
    QWidget* izgara_kur();
    QHBoxLayout* alt_bolumu_kur();
    void sekme_sirasi_kur();
    void olaylari_bagla();

    void criteria_toggle(QCheckBox* kutu, bool odakla);
    QList<QWidget*> girdiler(QCheckBox* kutu) const;
    void toplamlari_yaz(const QVariantList& satir);
};
