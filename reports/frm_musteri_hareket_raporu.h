#pragma once
// The movement report over all customers ("MÜŞTERİ HAREKET RAPORU"): the
// movements of every customer, narrowed by a date range, a movement kind and
// a way of payment, in one of six orders, with the debit and credit totals;
// saved as an HTML page or printed.
#include "reports/core/hareket_raporu.h"
#include "reports/rapor_penceresi.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class frm_musteri_hareket_raporu : public kriterli_rapor_penceresi {
    Q_OBJECT
public:
    static frm_musteri_hareket_raporu* ornek()
    {
        return tekil<frm_musteri_hareket_raporu>(QStringLiteral("frm_musteri_hareket_raporu"),
                                                 [] { return new frm_musteri_hareket_raporu; });
    }
    static bool yuklu() { return yuklu_pencere(QStringLiteral("frm_musteri_hareket_raporu")) != nullptr; }

    QCheckBox* Check1 = nullptr; // "Tarih Aralığı"
    QDateEdit *DTPicker1 = nullptr, *DTPicker2 = nullptr;
    QLabel* Label1 = nullptr;    // "-"
    QCheckBox* Check7 = nullptr; // "İşlem Tipi"
    QComboBox* cm_islemtipi = nullptr;
    QCheckBox* Check3 = nullptr; // "Ödeme Şekli"
    QComboBox* cm_odemesekli = nullptr;
    QCheckBox* Check8 = nullptr; // "Sıralama"
    QComboBox* cm_siralama = nullptr;
    QPushButton* button_raporla = nullptr;
    QLabel* lbl_alt_toplamtutar = nullptr; // "BORÇLARIN TOPLAMI"
    QLabel* lbl_alt_odenentutar = nullptr; // "ALACAKLARIN TOPLAMI"

    void yukle() override;

    // The ticked criteria and the chosen order (the order counts whether or
    // not "Sıralama" is ticked).
    hareket_raporu_kriterleri kriterler() const;
    // "Raporla": the rows, the totals, the criteria line, the output panel
    // (shown when there are rows and their totals could be read). Over a
    // large book the first screen shows at once; the rows' count and the
    // totals follow without holding the window.
    void raporla();
    // The debit and credit totals of the criteria into the two labels (empty
    // until they arrive); false (after a message, the labels empty) when the
    // database refuses the sum.
    bool musteri_hareket_alt_toplam(const hareket_raporu_kriterleri& k);
    // The report's page pieces (the rows are added by the page writer).
    rapor_sayfasi sayfa() const override;

protected:
    QString disa_aktarma_adi() const override;
    QList<rapor_formulu> formuller() const override;

private:
    frm_musteri_hareket_raporu();
    // The constructor's steps.
    void arayuzu_kur();
    QWidget* kriter_bolumu_kur();
    QWidget* izgara_kur();
    void sekme_sirasi_kur();
    void olaylari_bagla();
    void toplamlari_yaz(const QVariantList& satir);
};
