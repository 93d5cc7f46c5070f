/*
 * Turns plain Qt inputs into the program's boxes by attaching helper objects to them: event
 * filters that colour a line edit by focus and select its text, move on with Enter, or pick a date
 * box's first section; a validator that counts characters rather than UTF-16 units; and a holder
 * that rewrites a formatted text when the regional formats change. tutar_kutusu overrides a line
 * edit's key and focus events to take only an amount's characters, showing the plain value while
 * edited and the formatted one otherwise. Each helper is parented to its widget.
 */
#include "common/ui/kutular.h"

#include "common/bolgesel.h"
#include "common/metin.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>

namespace {
// Paints the focus colour on focus in and the normal colour on focus out, only while etkin_ is
// empty or returns true; with sec_ set it also selects the whole text once the focus has arrived.
class odak_suzgeci : public QObject {
public:
    odak_suzgeci(QLineEdit* k, QColor normal, bool sec, std::function<bool()> etkin)
        : QObject(k), normal_(normal), sec_(sec), etkin_(std::move(etkin))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* k = static_cast<QLineEdit*>(o);
        if (e->type() == QEvent::FocusIn) {
            if (!etkin_ || etkin_()) {
                arka_plan(k, renk::odak_zemini);
                if (sec_) {
                    // After the click that brought the focus has placed the caret.
                    QPointer<QLineEdit> kp(k);
                    // The zero-delay shot runs after the pending events; the QPointer and hasFocus
                    // checks drop the selection if the box was deleted or lost the focus
                    // meanwhile.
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
    QColor normal_;
    bool sec_;
    std::function<bool()> etkin_;
};

// Characters of a text, a surrogate pair counting once.
int karakter_sayisi(QStringView s) { return int(s.toUcs4().size()); }

// Keeps the text to n_ characters, a surrogate pair counting once; it always returns Acceptable,
// trimming the text instead of refusing it.
class karakter_denetcisi : public QValidator {
public:
    karakter_denetcisi(int n, QObject* ust) : QValidator(ust), n_(n) {}

    State validate(QString& metin, int& imlec) const override
    {
        // For example, n_ 10 and a 12-character text with the caret after 5 pasted characters:
        // fazla is 2, so the 2 characters just before the caret go and the caret moves back 2.
        int fazla = karakter_sayisi(metin) - n_;
        if (fazla <= 0)
            return Acceptable;
        // What was just put in ends at the caret: as much of it goes as the
        // limit leaves no room for.
        qsizetype son = imlec;
        qsizetype bas = son;
        while (fazla > 0 && bas > 0) {
            --bas;
            // A low surrogate after a high one is a single character: both units go together, so
            // no pair is split.
            if (metin[bas].isLowSurrogate() && bas > 0 && metin[bas - 1].isHighSurrogate())
                --bas;
            --fazla;
        }
        metin.remove(bas, son - bas);
        imlec = int(bas);
        if (fazla > 0) {
            // Nothing before the caret was left to drop: the end goes.
            qsizetype i = 0;
            // Walks n_ characters from the start, stepping two units over a pair, and cuts
            // everything after them.
            for (int say = 0; i < metin.size() && say < n_; ++say)
                i += metin[i].isHighSurrogate() && i + 1 < metin.size() && metin[i + 1].isLowSurrogate() ? 2 : 1;
            metin.truncate(i);
            imlec = qMin(imlec, int(metin.size()));
        }
        return Acceptable;
    }

private:
    int n_;
};

// The text of a widget that bicimli_yaz() keeps in the regional formats.
class bicimli_metin : public QObject {
public:
    // Listens for changes of the regional formats as long as the widget lives; yenile then
    // rewrites the text.
    explicit bicimli_metin(QWidget* hedef) : QObject(hedef), hedef_(hedef)
    {
        QObject::connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, this, &bicimli_metin::yenile);
    }
    void yaz(std::function<QString()> metin)
    {
        metin_ = std::move(metin);
        // yazilan_ remembers what was written, so that yenile can tell whether the user has
        // changed it since.
        yazilan_ = metin_();
        // A box keeps its caret where it was (a long text stays scrolled
        // as the user left it).
        auto* kutu = qobject_cast<QLineEdit*>(hedef_);
        const int imlec = kutu ? kutu->cursorPosition() : 0;
        // Written through the text property, so any widget that has one works, not only line
        // edits.
        hedef_->setProperty("text", yazilan_);
        if (kutu)
            kutu->setCursorPosition(qMin(imlec, int(yazilan_.size())));
    }

private:
    void yenile()
    {
        auto* kutu = qobject_cast<QLineEdit*>(hedef_);
        // A box that is being edited is not overwritten under the user's hands.
        if (kutu && kutu->hasFocus() && !kutu->isReadOnly())
            return;
        // A text the user has changed is left alone; only what yaz wrote is reformatted.
        if (hedef_->property("text").toString() != yazilan_)
            return;
        // The function passes into yaz, which assigns it back to metin_ and calls it again under
        // the new formats.
        yaz(std::move(metin_));
    }

    QWidget* hedef_;
    std::function<QString()> metin_;
    QString yazilan_;
};

class tarih_suzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* kutu = static_cast<QDateTimeEdit*>(o);
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason neden = static_cast<QFocusEvent*>(e)->reason();
            // After the box's own choice (the last section for Shift+Tab).
            if (neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason) {
                QPointer<QDateTimeEdit> kp(kutu);
                QTimer::singleShot(0, kutu, [kp] {
                    if (kp && kp->hasFocus())
                        ilk_bolum(kp);
                });
            }
        } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::SelectAll)) {
            // The whole text selected takes no typed digit.
            ilk_bolum(kutu);
            return true;
        }
        return false;
    }

private:
    static void ilk_bolum(QDateTimeEdit* kutu)
    {
        if (kutu->sectionCount() > 0)
            kutu->setSelectedSection(kutu->sectionAt(0));
    }
};

// Takes unmodified Return and Enter: runs islem_ when one is given, else moves the focus on; with
// a modifier the key passes through.
class enter_suzgeci : public QObject {
public:
    enter_suzgeci(QWidget* k, std::function<void()> islem) : QObject(k), islem_(std::move(islem)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && ke->modifiers() == Qt::NoModifier) {
                if (islem_)
                    islem_();
                else if (auto* w = qobject_cast<QWidget*>(o))
                    ilerlet(w);
                // The key is consumed in both cases and reaches neither the box nor its parents.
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
        // Skips what Tab would skip (no tab focus, disabled, hidden in the window, or with a focus
        // proxy) and stops when a full lap comes back to w.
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
                                       " QLineEdit:disabled { background-color: %2; color: %3; }")
                            .arg(r.name(), renk::soluk_zemin.name(), renk::soluk_yazi.name()));
    kutu->setProperty("arka_plan", r);
}

void odak_rengi(QLineEdit* kutu, const QColor& normal, bool sec, std::function<bool()> etkin)
{
    arka_plan(kutu, normal);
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

void bicimli_yaz(QWidget* hedef, std::function<QString()> metin)
{
    // (findChild would take any helper object: this class has no meta-object of its own.)
    bicimli_metin* b = nullptr;
    // Reuses the helper an earlier call attached, so repeated calls don't stack listeners on the
    // same widget.
    for (QObject* c : hedef->children())
        if ((b = dynamic_cast<bicimli_metin*>(c)))
            break;
    if (!b)
        b = new bicimli_metin(hedef);
    b->yaz(std::move(metin));
}

void karakter_siniri(QLineEdit* kutu, int n)
{
    // Any n characters fit in 2n UTF-16 units; the box's own limit counts
    // units and would cut a pair in half before anything could see it.
    kutu->setMaxLength(2 * n);
    kutu->setValidator(new karakter_denetcisi(n, kutu));
}

void buyuk_harf_kutusu(QLineEdit* kutu)
{
    QObject::connect(kutu, &QLineEdit::textChanged, kutu, [kutu](const QString& metin) {
        const QString buyuk = buyuk_harf(metin);
        // setText below emits textChanged again; this equality check ends that second round.
        if (buyuk == metin)
            return;
        const int imlec = kutu->cursorPosition();
        kutu->setText(buyuk);
        // setText puts the caret at the end, so it is put back where the user typed.
        kutu->setCursorPosition(imlec);
    });
}

tutar_kutusu::tutar_kutusu(QWidget* ust) : QLineEdit(ust)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMaxLength(50);
    arka_plan(this, renk::kutu_zemini);
    deger_ayarla(para());
}

void tutar_kutusu::deger_ayarla(para p)
{
    bicimli_yaz(this, [p] { return p.bicimle(); });
}

void tutar_kutusu::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    // Clipboard and undo shortcuts are swallowed; the context menu is already off from the
    // constructor.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
        || e->matches(QKeySequence::Redo)) {
        return;
    }
    const QString t = e->text();
    // Printable keys other than ASCII digits, comma and point are dropped; keys without printable
    // text, such as Backspace and the arrows, pass on.
    if (!t.isEmpty() && t[0].isPrint()) {
        const QChar c = t[0];
        if (!(c.isDigit() && c.unicode() < 128) && c != u',' && c != u'.')
            return;
    }
    QLineEdit::keyPressEvent(e);
}

void tutar_kutusu::focusInEvent(QFocusEvent* e)
{
    // While edited, the box shows the plain value with three decimals instead of the formatted
    // one; a text that can't be read stays as it is.
    if (auto d = deger())
        setText(d->duz_metin(3));
    QLineEdit::focusInEvent(e);
    arka_plan(this, renk::odak_zemini);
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
    arka_plan(this, renk::kutu_zemini);
    if (text().trimmed().isEmpty())
        setText(QStringLiteral("0"));
    // A readable value is written back in the regional format; an unreadable one stays as typed.
    if (auto d = deger())
        deger_ayarla(*d);
}

void liste_doldur(QComboBox* liste, const QStringList& ogeler, const QString& secili)
{
    liste->clear();
    liste->addItems(ogeler);
    liste->setEditable(false);
    // When secili is not among ogeler, indexOf gives -1 and the list shows no item; an empty
    // secili picks the first item.
    const int i = secili.isEmpty() ? 0 : ogeler.indexOf(secili);
    liste->setCurrentIndex(i);
}

void kriter_kutusu(QCheckBox* kutu, const QList<QWidget*>& girdiler, QWidget* odak)
{
    const auto etkinlestir = [girdiler](bool acik) {
        for (QWidget* w : girdiler)
            w->setEnabled(acik);
    };
    etkinlestir(kutu->isChecked());
    QObject::connect(kutu, &QCheckBox::toggled, kutu, etkinlestir);
    // An untick leaves the focus on the box.
    QObject::connect(kutu, &QCheckBox::clicked, kutu, [odak](bool acik) {
        // clicked comes from the user's click only, and only a tick moves the focus to odak.
        if (acik)
            odak->setFocus(Qt::OtherFocusReason);
    });
}

void tarih_kutusu(QDateTimeEdit* kutu) { kutu->installEventFilter(new tarih_suzgeci(kutu)); }

QDateEdit* tarih_secici(QWidget* ust, const QString& ad)
{
    auto* d = new QDateEdit(ust);
    tarih_kutusu(d);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    d->setDisplayFormat(bolgesel().kisa_tarih);
    d->setMinimumWidth(108);
    QObject::connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, d,
                     [d] { d->setDisplayFormat(bolgesel().kisa_tarih); });
    return d;
}
