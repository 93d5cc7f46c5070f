#pragma once
// Text box behaviour shared by every window: focus colours, Enter moving on,
// Turkish upper case while typing, and the amount box.
#include "shell/common/para.h"

#include <QColor>
#include <QLineEdit>
#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QComboBox;

// On focus: light yellow and (when `sec`) the whole text selected; on leaving:
// back to `normal`. With `etkin`, the colours change only while it says so.
void odak_rengi(QLineEdit* kutu, const QColor& normal, bool sec = true, std::function<bool()> etkin = {});
// The box's background colour (kept when the style sheet is in use); a
// disabled box is grey with grey text whatever its colour.
void arka_plan(QWidget* kutu, const QColor& renk);
// Enter moves the focus to the next control in tab order; the key is dropped.
void enter_ilerlet(QWidget* kutu);
// Enter runs `islem` instead; the key is dropped.
void enter_ile(QWidget* kutu, std::function<void()> islem);
// The usual text box: odak_rengi + enter_ilerlet.
void metin_kutusu(QLineEdit* kutu, const QColor& normal = QColor(0xFF, 0xFF, 0xFF));
// Every change replaces the text by its Turkish upper case, the caret kept.
void buyuk_harf_kutusu(QLineEdit* kutu);

// The amount box: digits, comma, point and Backspace only; while focused a
// plain number rounded to three decimals; when left, empty becomes 0 and the
// text shows the pattern "####,0.00".
class tutar_kutusu : public QLineEdit {
    Q_OBJECT
public:
    explicit tutar_kutusu(QWidget* ust = nullptr);
    // The amount the box holds; nullopt when its text does not read as one.
    std::optional<para> deger() const { return para::oku(text()); }
    void deger_ayarla(para p) { setText(p.bicimle()); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A criterion check box: its inputs are enabled while it is ticked, and a
// tick (by mouse or keyboard) takes the focus into `odak`.
void kriter_kutusu(QCheckBox* kutu, const QList<QWidget*>& girdiler, QWidget* odak);

// A date picker (calendar pop-up) showing the regional short date.
QDateEdit* tarih_secici(QWidget* ust, const QString& ad);

// Fills a drop-down list and selects `secili` (the user can only pick).
void liste_doldur(QComboBox* liste, const QStringList& ogeler, const QString& secili = {});
