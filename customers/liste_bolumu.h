#pragma once
// The customer panel's upper left: the customer search and the customer
// list. The list's current row is the selected customer; the panel loads it
// into the card when the list says so (secim_degisti).
#include "customers/core/musteri_karti.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableView;
class QTimer;
class baslik_seridi;
class sorgu_modeli;

class liste_bolumu : public QWidget {
    Q_OBJECT
public:
    explicit liste_bolumu(QWidget* ust);

    baslik_seridi* Picture6 = nullptr; // "Müşteri Arama"
    QGroupBox* Frame1 = nullptr;
    QComboBox* cm_aramakriter = nullptr;
    QLineEdit* txt_aranan = nullptr;
    QTableView* TDBGrid1 = nullptr;
    sorgu_modeli* Data1 = nullptr;
    // The deferred selection after a click on the list (or "Vazgeç").
    QTimer* Timer1 = nullptr;

    // The search fields, then every customer by name.
    void yukle();
    // Lists the customers whose searched field begins with the search text,
    // standing on the first. False (after a message) when the database
    // refuses it; the list then stays as it was.
    bool ara();
    // Runs the list's current query again (after a delete); a read that
    // fails is reported and leaves the list empty.
    void musteri_listesi_yenile();
    // After a store: the list again, standing on customer `no` (with every
    // customer listed when the search leaves them out). False (after a
    // message, with the list emptied) when the list can't be read.
    bool musteriye_git(qint64 no);
    // A click on column `sutun`'s header: the list in that column's order,
    // in the direction `sort_direction` flips to. False when nothing was
    // sorted (no rows, or the database refused it, which is reported).
    bool basliga_gore_sirala(int sutun, QString& sort_direction);
    // While the card is edited the search and the list can't be used.
    void aramaya_ac(bool acik);

    bool bos_mu() const;
    // The current row's customer number (0 when it has none) and fields.
    qint64 gecerli_musterino() const;
    musteri_bilgisi gecerli_musteri() const;

Q_SIGNALS:
    // The user moved to another row (a click, an arrow key, the grid's own
    // row change): the panel loads the current row.
    void secim_degisti();
    // The search text changed (upper case already): the panel searches.
    void aranan_degisti();
    void baslik_tiklandi(int sutun);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* arama_kur();
    QWidget* izgara_kur();
    void olaylari_bagla();
    // Moves of the program itself select nobody.
    void satira_git_sessiz(int satir);
    // Runs `adim` on the list; a failure empties the list (its old rows may
    // hold a customer that is gone) and is reported.
    bool listeyi_oku(const std::function<void()>& adim);
    bool sessiz_ = false;
};
