#pragma once
// The movement filter dialog ("HAREKET BUL"): replaces the panel's movement
// list by the customer's movements that meet the ticked criteria, or by all
// of them.
#include "customers/core/hareket_filtresi.h"
#include "common/secili_musteri.h"
#include "common/ui/pencere.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class frm_hareketsorgu : public alt_pencere {
    Q_OBJECT
public:
    static frm_hareketsorgu* ornek()
    {
        return tekil<frm_hareketsorgu>(QStringLiteral("frm_hareketsorgu"), [] { return new frm_hareketsorgu; });
    }
    static bool yuklu() { return yuklu_pencere(QStringLiteral("frm_hareketsorgu")) != nullptr; }

    // The criterion boxes, numbered as the query takes them: date range,
    // document number, way of payment, receiver, place, note, movement kind.
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr;
    QDateEdit *DTPicker1 = nullptr, *DTPicker2 = nullptr;
    QLabel* Label1 = nullptr; // "İLE"
    QLineEdit *txt_belgeno = nullptr, *txt_teslimalan = nullptr, *txt_teslimyeri = nullptr, *txt_aciklama = nullptr;
    QComboBox *cm_islemtipi = nullptr, *cm_odemesekli = nullptr;
    QPushButton* ZemkoXPButton1 = nullptr; // "Bul"
    QPushButton* ZemkoXPButton2 = nullptr; // "Tümünü Göster"

    // The customer whose movements the dialog finds, as the opener hands it
    // over.
    void musteri_ayarla(const secili_musteri& m) { musterino_ = m.musterino; }
    // The ticked criteria as they stand.
    hareket_kriterleri kriterler() const;
    // "Bul" (with a criterion ticked) and "Tümünü Göster": the query goes to
    // the opener (hareketler_secildi), then the dialog closes.
    void bul();
    void tumunu_goster();

    void yukle() override;

Q_SIGNALS:
    // The movements to list instead (`suzulmus`: a filter's result, not all
    // of them). The opener's slot reports a query the database refuses.
    void hareketler_secildi(const kayit_kaynagi& kaynak, bool suzulmus);

private:
    frm_hareketsorgu();
    // The steps that build the dialog.
    void kriterleri_kur(QVBoxLayout* dikey);
    void dugmeleri_kur(QVBoxLayout* dikey);
    void sekme_sirasini_kur();
    void olaylari_bagla();
    qint64 musterino_ = 0;
};
