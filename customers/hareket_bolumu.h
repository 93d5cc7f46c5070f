#pragma once
// The customer panel's lower half: the movements of the customer on the
// card (the latest 50 in the stored order, or a filter's result), the
// customer's balance under them, and the sort panel over them.
#include "common/kayit_kaynagi.h"
#include "common/para.h"

#include <QWidget>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class baslik_seridi;
class sorgu_modeli;
struct acilan_hareket;
enum class mesaj_simgesi;

class hareket_bolumu : public QWidget {
    Q_OBJECT
public:
    // `serit`: the window's movement strip ("Müşteri Hareketleri"), which
    // takes the strip's three buttons and heads this half.
    hareket_bolumu(baslik_seridi* serit, QWidget* ust);

    QPushButton *button_islem_goster = nullptr, *button_sirala = nullptr, *button_islem_filtre = nullptr;
    // The mark on the strip while the grid shows a filter's result.
    QLabel* lbl_filtre = nullptr;
    QTableView* TDBGrid2 = nullptr;
    sorgu_modeli* Data2 = nullptr;
    QLabel *lbl_alt_bakiye = nullptr, *lbl_alt_bakiyedurum = nullptr, *lbl_alt_hesapdurumu = nullptr;
    QWidget* panel_sirala = nullptr;
    QComboBox *cm_siralama_alan = nullptr, *cm_siralama_yon = nullptr;
    QPushButton* ZemkoXPButton4 = nullptr; // "Uygula"
    QToolButton* ZemkoXPButton8 = nullptr; // closes the sort panel

    // The sort panel's lists.
    void yukle();
    void dugmeler(bool etkin);

    // The customer's latest movements and its balance. A read that fails is
    // reported; the grid then shows no rows and the labels no figure, never
    // what they showed for the customer before.
    void musteri_hareket_listele(qint64 d_musterino);
    void musteri_hareket_alt_toplam(qint64 d_musterino);
    // The grid's current query and customer `no`'s balance read again, with
    // one message for what failed (after a save or a delete elsewhere).
    void yeniden_oku(qint64 no);
    // Runs the grid's current query again; a read that fails is reported
    // and leaves the grid empty.
    void hareketleri_yenile();
    // Replaces the grid's query (the filter dialog); false with the
    // database's description when it is refused. `suzulmus`: the query is a
    // filter's, and the strip says so until the next listing of a customer.
    bool hareket_kaynagi_ayarla(const kayit_kaynagi& kaynak, QString* hata = nullptr, bool suzulmus = false);
    // A click on column `sutun`'s header: the grid in that column's order,
    // in the direction `sort_direction` flips to.
    void basliga_gore_sirala(int sutun, QString& sort_direction);

    // The sort panel over the middle of the grid; "Uygula" orders the grid
    // and stores the order.
    void sirala_paneli_goster();
    void siralama_uygula();
    void siralama_yaz(const QString& d_siralama);
    // The sort panel's close button while the panel is open.
    QAbstractButton* acik_panelin_kapatma_dugmesi() const;

    bool bos_mu() const;
    // The balance as the labels show it, amount and side ("1.250,00 (B)").
    QString bakiye_metni() const;
    // Whether customer `no`'s account has anything to reset: its balance
    // (computed first when the labels show another customer's) is above
    // zero, or could not be computed (its movements may be what breaks it).
    bool sifirlanacak_bakiye_var(qint64 no);
    // The movement the grid stands on, read as it is stored now. Nothing
    // when there is none or its kind is none of the four; nothing after a
    // message when it can't be read, or when it is gone (the grid and the
    // balance of customer `musterino` are then read again).
    std::optional<acilan_hareket> gecerli_hareketi_oku(qint64 musterino);

Q_SIGNALS:
    void baslik_tiklandi(int sutun);

private:
    void serit_kur(baslik_seridi* serit);
    QWidget* bakiye_seridi_kur();
    void sirala_paneli_kur();
    // Both reads for one customer, with one message for what failed; an
    // empty `kaynak`: the customer's listing.
    void oku(kayit_kaynagi kaynak, qint64 no);
    // On failure false with the reason: the grid then shows no rows but
    // keeps `kaynak` as its query, the labels show no figure.
    bool hareketleri_oku(const kayit_kaynagi& kaynak, QString& hata);
    bool bakiye_oku(qint64 no, QString& hata);
    // The grid in a new order; false (after a message) when it is refused.
    bool yeni_sira(const QString& alan, const QString& yon, const QString& mesaj, mesaj_simgesi simge);

    // The balance the labels show and whose it is (none: no figure shown,
    // or the read failed).
    std::optional<bakiye_sonucu> bakiye_;
    qint64 bakiye_musterino_ = -1;
};
