/*
 * Gives line edits, check boxes, drop-down lists and date edits the behaviour they share. Two
 * event filters do most of the work, each parented to its box so that it is deleted with it.
 * odak_suzgeci colours a box as focus enters and leaves, and enter_suzgeci turns an unmodified
 * Return or Enter into a call or a Tab-like move. arka_plan is the single place where a background
 * is written: it sets a style sheet and keeps the colour as a property. tutar_kutusu switches
 * between para's plain text while focused and para's formatted text once left.
 */
#include "shell/common/ui/kutular.h"

#include "shell/common/bolgesel.h"
#include "shell/common/metin.h"
#include "shell/common/ui/pencere.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {
// Only watches focus events; it never consumes them, so the line edit still handles its own focus.
class odak_suzgeci : public QObject {
public:
    odak_suzgeci(QLineEdit* k, QColor normal, bool sec, std::function<bool()> etkin)
        : QObject(k), normal_(normal), sec_(sec), etkin_(std::move(etkin))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The static_cast relies on the filter being installed only on the QLineEdit it was built
        // for, as odak_rengi does.
        auto* k = static_cast<QLineEdit*>(o);
        if (e->type() == QEvent::FocusIn) {
            // An empty etkin_ means the colours always change. Otherwise it is asked again on each
            // focus change, so focus in and focus out can be judged differently.
            if (!etkin_ || etkin_()) {
                arka_plan(k, renk::sari);
                if (sec_) {
                    // After the click that brought the focus has placed the caret.
                    QPointer<QLineEdit> kp(k);
                    // The QPointer covers the box being deleted before the zero timer fires, and
                    // hasFocus covers the focus having already moved on.
                    QTimer::singleShot(0, k, [kp] {
                        if (kp && kp->hasFocus()) {
                            kp->setCursorPosition(0);
                            kp->selectAll();
                        }
                    });
                }
            }
        } else if (e->type() == QEvent::FocusOut) {
            if (!etkin_ || etkin_())
                arka_plan(k, normal_);
        }
        return false;
    }

private:
    // The colour restored on focus out.
    QColor normal_;
    bool sec_;
    std::function<bool()> etkin_;
};

class enter_suzgeci : public QObject {
public:
    enter_suzgeci(QWidget* k, std::function<void()> islem) : QObject(k), islem_(std::move(islem)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Only unmodified keys are handled; Shift+Enter and similar pass through. Returning
            // true swallows the key, so neither the box nor its parents see it.
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && ke->modifiers() == Qt::NoModifier) {
                if (islem_)
                    islem_();
                else if (auto* w = qobject_cast<QWidget*>(o))
                    ilerlet(w);
                return true;
            }
        }
        return false;
    }

private:
    static void ilerlet(QWidget* w)
    {
        // The same move as a Tab key press.
        QWidget* sonraki = w->nextInFocusChain();
        // Skips widgets that take no Tab focus, are disabled, are hidden in the window, or hand
        // their focus to a proxy. It stops on coming back to w, so a chain with nothing else in it
        // leaves the focus where it is.
        while (sonraki && sonraki != w
               && (!(sonraki->focusPolicy() & Qt::TabFocus) || !sonraki->isEnabled() || !sonraki->isVisibleTo(w->window())
                   || sonraki->focusProxy()))
            sonraki = sonraki->nextInFocusChain();
        if (sonraki && sonraki != w)
            sonraki->setFocus(Qt::TabFocusReason);
    }
    std::function<void()> islem_;
};
} // namespace

void arka_plan(QWidget* kutu, const QColor& r)
{
    // A disabled box looks disabled whatever its colour: grey, with grey text.
    kutu->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }"
                                       " QLineEdit:disabled { background-color: #E4E8EE; color: #8A94A3; }")
                            .arg(r.name()));
    // The colour is also stored in the widget's "arka_plan" property, where it can be read back by
    // property lookup.
    kutu->setProperty("arka_plan", r);
}

void odak_rengi(QLineEdit* kutu, const QColor& normal, bool sec, std::function<bool()> etkin)
{
    arka_plan(kutu, normal);
    // The filter is parented to kutu and dies with it. Calling this twice installs two filters.
    kutu->installEventFilter(new odak_suzgeci(kutu, normal, sec, std::move(etkin)));
}

void enter_ilerlet(QWidget* kutu) { kutu->installEventFilter(new enter_suzgeci(kutu, {})); }

void enter_ile(QWidget* kutu, std::function<void()> islem)
{
    kutu->installEventFilter(new enter_suzgeci(kutu, std::move(islem)));
}

void metin_kutusu(QLineEdit* kutu, const QColor& normal)
{
    odak_rengi(kutu, normal);
    enter_ilerlet(kutu);
}

void buyuk_harf_kutusu(QLineEdit* kutu)
{
    QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu](const QString& metin) {
        const QString buyuk = buyuk_harf(metin);
        // This equality check ends the recursion. setText fires textChanged again, and the second
        // call finds the text already in upper case and returns.
        if (buyuk == metin)
            return;
        const int imlec = kutu->cursorPosition();
        kutu->setText(buyuk);
        // setText moves the caret to the end, so the position read before it is put back.
        kutu->setCursorPosition(imlec);
    });
}

tutar_kutusu::tutar_kutusu(QWidget* ust) : QLineEdit(ust)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMaxLength(50);
    arka_plan(this, renk::beyaz);
    // Starts with the formatted text of a default-constructed para.
    setText(para().bicimle());
}

void tutar_kutusu::keyPressEvent(QKeyEvent* e)
{
    // Enter moves on here directly, without an enter_suzgeci.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Paste, cut, undo and redo are dropped, so text enters only through the typed keys filtered
    // below.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
        || e->matches(QKeySequence::Redo)) {
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isPrint()) {
        const QChar c = t[0];
        // Among printable characters, only ASCII 0–9, comma and point pass; a letter or a digit
        // from another script is dropped. Non-printable keys such as Backspace, Delete and the
        // arrows are not checked here and reach QLineEdit.
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.')
            return;
    }
    QLineEdit::keyPressEvent(e);
}

void tutar_kutusu::focusInEvent(QFocusEvent* e)
{
    // Runs before the base handler. Text that does not read as an amount is left as typed.
    if (auto d = deger())
        setText(d->duz_metin(3));
    QLineEdit::focusInEvent(e);
    arka_plan(this, renk::sari);
    QPointer<tutar_kutusu> kp(this);
    QTimer::singleShot(0, this, [kp] {
        if (kp && kp->hasFocus()) {
            kp->setCursorPosition(0);
            kp->selectAll();
        }
    });
}

void tutar_kutusu::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    arka_plan(this, renk::beyaz);
    // An empty box becomes "0" first, so deger() reads it and it is formatted like any other
    // amount. Text that does not read as an amount stays as it is.
    if (text().trimmed().isEmpty())
        setText(QStringLiteral("0"));
    if (auto d = deger())
        setText(d->bicimle());
}

void liste_doldur(QComboBox* liste, const QStringList& ogeler, const QString& secili)
{
    liste->clear();
    liste->addItems(ogeler);
    liste->setEditable(false);
    // An empty secili picks the first item. A secili missing from ogeler gives indexOf -1, which
    // leaves no item selected.
    const int i = secili.isEmpty() ? 0 : ogeler.indexOf(secili);
    liste->setCurrentIndex(i);
}

void kriter_kutusu(QCheckBox* kutu, const QList<QWidget*>& girdiler, QWidget* odak)
{
    const auto etkinlestir = [girdiler](bool acik) {
        for (QWidget* w : girdiler)
            w->setEnabled(acik);
    };
    // Applied once before connecting, so the inputs match the box from the start. toggled also
    // follows ticks made in code.
    etkinlestir(kutu->isChecked());
    QObject::connect(kutu, &QCheckBox::toggled, kutu, etkinlestir);
    // An untick leaves the focus on the box.
    QObject::connect(kutu, &QCheckBox::clicked, kutu, [odak](bool acik) {
        if (acik)
            odak->setFocus(Qt::OtherFocusReason);
    });
}

QDateEdit* tarih_secici(QWidget* ust, const QString& ad)
{
    auto* d = new QDateEdit(ust);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    // The regional format is read once, when the picker is created.
    d->setDisplayFormat(bolgesel().kisa_tarih);
    d->setMinimumWidth(108);
    return d;
}
