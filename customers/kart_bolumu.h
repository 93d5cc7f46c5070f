#pragma once
// The customer panel's upper right: the customer card with its buttons, the
// header line, the account reset and the four new-movement buttons. The
// card holds the number of the customer it shows (0: none, or a new
// customer being entered); lbl_musterino only shows it.
#include "customers/core/musteri_karti.h"
#include "common/secili_musteri.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class baslik_seridi;

class kart_bolumu : public QWidget {
    Q_OBJECT
public:
    explicit kart_bolumu(QWidget* ust);

    baslik_seridi* Picture3 = nullptr; // "Müşteri Bilgileri", with the panel's close button
    // txt_bilgi[0..7] by field index: code, company, name, the telephones,
    // fax, address, notes.
    QLineEdit* txt_bilgi[8] = {};
    QComboBox* cm_odemegunu = nullptr;
    QLabel* lbl_musterino = nullptr; // hidden
    QLabel* lbl_ust_musteri_info = nullptr;
    QPushButton *button_yeni = nullptr, *button_kaydet = nullptr, *button_degistir = nullptr, *button_sil = nullptr,
                *button_iptal = nullptr;
    QPushButton* ZemkoXPButton1 = nullptr; // "Müşteri Hesabını Sıfırla"
    QPushButton *button_islem_alis = nullptr, *button_islem_satis = nullptr, *button_islem_odeme = nullptr,
                *button_islem_tahsilat = nullptr;

    // The payment days.
    void yukle();

    // Editable (white boxes, the editing flag set) or locked for browsing
    // (grey, read-only, the payment day passed over by Tab).
    void duzenlemeye_ac(bool ac);
    bool duzenleniyor() const { return duzenleme_; }
    // "Müşteri Ekle", "Düzenle", "Sil" while browsing; "Kaydet", "Vazgeç"
    // while editing.
    void kart_dugmeleri(bool duzenleme);
    void islem_dugmeleri(bool etkin);
    void clear_textboxs();

    // The customer on the card.
    qint64 musterino() const { return musterino_; }
    void musterino_yaz(qint64 no);
    void musteri_goster(qint64 no, const musteri_bilgisi& m);
    // The card as it stands (typed or loaded).
    musteri_bilgisi bilgiler() const;
    // The customer as the card shows it, for the windows the panel opens
    // (without the balance, which the movement half knows).
    secili_musteri musteri() const;
    // The proposed code of a new customer in the code box; without the
    // counter none is made up (a message says so).
    void kod_oner();
    // Whether the card may be stored: a company or a person's name, and a
    // payment day. A message and the focus say what is missing.
    bool kaydedilebilir();
    // Stores the card; the stored customer's number, or nothing (after a
    // message) when the database refused it.
    std::optional<qint64> musteri_ekle();

    // The card's controls in tab order, the movement buttons last.
    QList<QWidget*> sekme_sirasi() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* baslik_kur();
    void kutulari_kur(QGridLayout* form);
    QLayout* dugmeleri_kur();
    QLayout* islem_dugmelerini_kur();
    bool duzenleme_ = false;
    qint64 musterino_ = 0;
};
