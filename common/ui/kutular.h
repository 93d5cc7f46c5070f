#pragma once
// Text box behaviour shared by every window: focus colours, Enter moving on,
// Turkish upper case while typing, and the amount box.
#include "common/para.h"
#include "common/ui/tema.h"

#include <QColor>
#include <QLineEdit>
#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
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
void metin_kutusu(QLineEdit* kutu, const QColor& normal = renk::kutu_zemini);
// At most `n` characters, each counted whole: a character outside the Basic
// Multilingual Plane (an emoji) is one character, never cut in half, so what
// was typed reaches the window's checks as it was typed. What goes beyond the
// limit is not taken, as with QLineEdit::setMaxLength().
void karakter_siniri(QLineEdit* kutu, int n);
// Every change replaces the text by its Turkish upper case, the caret kept.
void buyuk_harf_kutusu(QLineEdit* kutu);

// Shows in `hedef` (a label or a text box) the text that `metin` makes, and
// makes it again whenever the regional formats change, so amounts, dates and
// times on screen follow a new format at once. Only a text still as it was
// written is made again: one that the window has changed or cleared since,
// or a box being edited, stays as it is. A new call replaces the last one.
void bicimli_yaz(QWidget* hedef, std::function<QString()> metin);

// The amount box: digits, comma, point and Backspace only; while focused a
// plain number rounded to three decimals; when left, empty becomes 0 and the
// text shows the pattern "####,0.00".
class tutar_kutusu : public QLineEdit {
    Q_OBJECT
public:
    explicit tutar_kutusu(QWidget* ust = nullptr);
    // The amount the box holds; nullopt when its text does not read as one.
    std::optional<para> deger() const { return para::oku(text()); }
    // Shows the amount in the money pattern (in the new one after a change
    // of the regional formats, while the box is not being edited).
    void deger_ayarla(para p);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A criterion check box: its inputs are enabled while it is ticked, and a
// tick (by mouse or keyboard) takes the focus into `odak`.
void kriter_kutusu(QCheckBox* kutu, const QList<QWidget*>& girdiler, QWidget* odak);

// A date (and time) box entered by the keyboard, with Tab or Shift+Tab,
// starts at its first section (the day), and Ctrl+A goes there too: a date
// typed in fills the date, from the day on, never the minutes.
void tarih_kutusu(QDateTimeEdit* kutu);
// A date picker (calendar pop-up) showing the regional short date.
QDateEdit* tarih_secici(QWidget* ust, const QString& ad);

// Fills a drop-down list and selects `secili` (the user can only pick).
void liste_doldur(QComboBox* liste, const QStringList& ogeler, const QString& secili = {});
