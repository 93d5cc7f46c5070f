#include "common/ui/erisim_tuslari.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

QString gorunen_metin(QString metin)
{
    for (qsizetype i = metin.indexOf(u'&'); i >= 0 && i < metin.size(); i = metin.indexOf(u'&', i + 1))
        metin.remove(i, 1); // "&&" leaves one "&"
    return metin;
}

void erisim_tuslari_ata(QWidget* pencere)
{
    if (!pencere)
        return;
    const auto harfi = [](const QString& metin) -> QChar {
        for (qsizetype i = metin.indexOf(u'&'); i >= 0 && i + 1 < metin.size(); i = metin.indexOf(u'&', i + 2))
            if (metin[i + 1] != u'&')
                return metin[i + 1].toUpper();
        return {};
    };
    QString kullanilan = ana_menu_harfleri;
    QList<QAbstractButton*> bekleyen;
    for (QAbstractButton* d : pencere->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(d) && !qobject_cast<QCheckBox*>(d))
            continue;
        if (const QChar h = harfi(d->text()); !h.isNull())
            kullanilan += h;
        else
            bekleyen << d;
    }
    for (QAbstractButton* d : bekleyen) {
        QString metin = d->text();
        qsizetype yer = -1;
        // Letters that begin a word first; only plain letters and digits,
        // which every keyboard gives with Alt.
        for (int tur = 0; tur < 2 && yer < 0; ++tur)
            for (qsizetype i = 0; i < metin.size() && yer < 0; ++i) {
                const QChar c = metin[i];
                const bool kelime_basi = i == 0 || !metin[i - 1].isLetterOrNumber();
                if ((tur == 0 && !kelime_basi) || c.unicode() > 0x7F || !c.isLetterOrNumber()
                    || kullanilan.contains(c.toUpper()))
                    continue;
                yer = i;
            }
        if (yer < 0)
            continue;
        kullanilan += metin[yer].toUpper();
        metin.insert(yer, u'&');
        d->setText(metin);
    }
}
