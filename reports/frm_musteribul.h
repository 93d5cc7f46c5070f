#pragma once
// The customer finder: narrows the customer list by the beginning of a code,
// a company name or a person's name, and writes the chosen customer into the
// customer statement. Only the statement opens it; whenever it closes, the
// statement is enabled again.
#include "common/ui/pencere.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class sorgu_modeli;

class frm_musteribul : public alt_pencere {
    Q_OBJECT
public:
    static frm_musteribul* ornek()
    {
        return tekil<frm_musteribul>(QStringLiteral("frm_musteribul"), [] { return new frm_musteribul; });
    }
    static bool yuklu() { return yuklu_pencere(QStringLiteral("frm_musteribul")) != nullptr; }

    sorgu_modeli* Data1 = nullptr;
    QTableView* TDBGrid1 = nullptr;
    QComboBox* cm_aramakriter = nullptr; // "Aranan Alan"
    QLineEdit* txt_aranan = nullptr;     // "Aranan Bilgi"
    QLabel* lbl_form = nullptr;          // caller code: "1" is the customer statement
    QString sort_direction;

    void yukle() override;
    // Rebuilds the list from the search text and the selected field.
    void musteri_arama();
    // Writes the grid's current row into the statement and closes; nothing
    // happens when the list is empty.
    void musteri_sec();

protected:
    void kapanirken() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frm_musteribul();
    void listeyi_ac(const struct kayit_kaynagi& kaynak);
    bool secildi_ = false; // a customer went to the statement
};
