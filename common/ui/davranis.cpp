#include "common/ui/davranis.h"

#include "common/bolgesel.h"
#include "common/metin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace {
// The file dialog's list with its size and date columns in Turkish (the
// file system model writes them in the system's locale, English under C).
class turkce_dosya_listesi : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& i, int rol) const override
    {
        auto* dosyalar = qobject_cast<QFileSystemModel*>(sourceModel());
        if (rol == Qt::DisplayRole && dosyalar && (i.column() == 1 || i.column() == 3)) {
            const QModelIndex k = mapToSource(i);
            if (i.column() == 3) {
                const QDateTime an = dosyalar->lastModified(k);
                return tarih_metni(an.date()) + u' ' + saat_dakika_metni(an.time());
            }
            if (!dosyalar->isDir(k))
                return QLocale(QLocale::Turkish, QLocale::Turkey).formattedDataSize(dosyalar->size(k));
        }
        return QIdentityProxyModel::data(i, rol);
    }
};

// Qt's own dialogs and tool tips format their labels themselves.
bool qt_bicimliyor(const QWidget* w)
{
    return qobject_cast<const QDialog*>(w->window()) != nullptr || w->window()->windowType() == Qt::ToolTip;
}

class davranis_suzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            return tus(o, static_cast<QKeyEvent*>(e));
        case QEvent::Polish:
            cilala(o);
            break;
        case QEvent::ReadOnlyChange:
            salt_okunur(o);
            break;
        case QEvent::Hide:
            diyalog_kapandi(o);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool tus(QObject* o, QKeyEvent* e)
    {
        if (alt_ile_harf(o, e))
            return true;
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return false;
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* d = qobject_cast<QAbstractButton*>(o);
        if (!d || !(qobject_cast<QPushButton*>(d) || qobject_cast<QToolButton*>(d)))
            return false;
        if (!d->isEnabled() || !d->isVisible())
            return false;
        if (!e->isAutoRepeat())
            d->click();
        return true;
    }

    // Alt with a letter that is no access key (the keys that are never get
    // here) types nothing and searches nothing.
    static bool alt_ile_harf(QObject* o, QKeyEvent* e)
    {
        const Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (m != Qt::AltModifier || e->text().isEmpty() || !e->text().at(0).isPrint())
            return false;
        return qobject_cast<QLineEdit*>(o) || qobject_cast<QAbstractSpinBox*>(o) || qobject_cast<QComboBox*>(o)
               || qobject_cast<QAbstractItemView*>(o) || qobject_cast<QPlainTextEdit*>(o)
               || qobject_cast<QTextEdit*>(o);
    }

    // A dialog that closes (a message, a file or a print dialog) gives the
    // activation back at once to the window it was opened over. A window
    // manager does that later, and without one nobody does: the box that the
    // caller then puts the focus into would get no focus event, and so none
    // of its focus behaviour (colour, selection, an amount as a plain
    // number), and typing would go into it unseen at the old caret.
    static void diyalog_kapandi(QObject* o)
    {
        auto* d = qobject_cast<QDialog*>(o);
        if (!d || !d->isWindow() || !d->isModal() || !d->parentWidget())
            return;
        QWidget* etkin = QApplication::activeWindow();
        if (etkin && etkin != d)
            return;
        QWidget* ust = d->parentWidget()->window();
        if (!ust->isVisible() || ust == d)
            return;
        QApplication::setActiveWindow(ust);
        ust->activateWindow();
    }

    // A box that can't be typed into (read-only) is passed over by Tab and
    // Enter; a click still reaches it, to select and copy its text.
    static void salt_okunur(QObject* o)
    {
        QWidget* w = qobject_cast<QWidget*>(o);
        bool kilitli = false;
        if (auto* k = qobject_cast<QLineEdit*>(o))
            kilitli = k->isReadOnly();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(o))
            kilitli = s->isReadOnly();
        else
            return;
        if (qt_bicimliyor(w))
            return;
        static constexpr const char* onceki = "yazilabilir_odak";
        if (kilitli) {
            if (!w->property(onceki).isValid())
                w->setProperty(onceki, int(w->focusPolicy()));
            w->setFocusPolicy(Qt::ClickFocus);
        } else if (const QVariant p = w->property(onceki); p.isValid()) {
            w->setFocusPolicy(Qt::FocusPolicy(p.toInt()));
            w->setProperty(onceki, QVariant());
        }
    }

    static void cilala(QObject* o)
    {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            if (!qt_bicimliyor(l))
                l->setTextFormat(Qt::PlainText);
        } else if (auto* k = qobject_cast<QLineEdit*>(o)) {
            QObject::connect(k, &QLineEdit::textEdited, k, [k](const QString& metin) {
                const QString temiz = gecersiz_karakterleri_at(metin);
                if (temiz == metin)
                    return;
                // The caret stays after what was typed, less what was dropped.
                const int imlec = k->cursorPosition();
                const int dusen = int(gecersiz_karakterleri_at(metin.left(imlec)).size()) - imlec;
                k->setText(temiz);
                k->setCursorPosition(imlec + dusen);
            });
        } else if (auto* d = qobject_cast<QFileDialog*>(o)) {
            if (!d->proxyModel())
                d->setProxyModel(new turkce_dosya_listesi(d));
        }
    }
};
} // namespace

void davranis_kur(QApplication& uygulama)
{
    static QPointer<davranis_suzgeci> kurulu;
    if (kurulu)
        return;
    // Qt's own dialogs: translated, and they follow the program's theme.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    kurulu = new davranis_suzgeci(&uygulama);
    uygulama.installEventFilter(kurulu);
}
