#include "common/ui/erisim_tuslari.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QPushButton>
#include <QWidget>

#include <functional>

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
    // Each caption's candidates, in the order it prefers them: the letters
    // that begin a word, then its other letters; only plain letters and
    // digits, which every keyboard gives with Alt.
    QList<QList<qsizetype>> adaylar;
    for (QAbstractButton* d : bekleyen) {
        const QString metin = d->text();
        QList<qsizetype> yerler;
        QString harfler;
        for (int tur = 0; tur < 2; ++tur)
            for (qsizetype i = 0; i < metin.size(); ++i) {
                const QChar c = metin[i];
                const bool kelime_basi = i == 0 || !metin[i - 1].isLetterOrNumber();
                if (kelime_basi != (tur == 0) || c.unicode() > 0x7F || !c.isLetterOrNumber()
                    || kullanilan.contains(c.toUpper()) || harfler.contains(c.toUpper()))
                    continue;
                harfler += c.toUpper();
                yerler << i;
            }
        adaylar << yerler;
    }
    // In the windows' order, each takes its first free candidate; where none
    // is left, one taken earlier moves on to another of its own, so that as
    // many captions as the letters allow get one.
    QHash<QChar, int> sahibi;                     // letter -> index in bekleyen
    QList<qsizetype> secilen(bekleyen.size(), -1); // position in the caption
    const auto harf = [&](int b, qsizetype yer) { return bekleyen[b]->text()[yer].toUpper(); };
    std::function<bool(int, QList<bool>&)> yerlestir = [&](int b, QList<bool>& bakildi) {
        for (const qsizetype yer : adaylar[b]) {
            const QChar h = harf(b, yer);
            if (!sahibi.contains(h)) {
                sahibi.insert(h, b);
                secilen[b] = yer;
                return true;
            }
        }
        for (const qsizetype yer : adaylar[b]) {
            const QChar h = harf(b, yer);
            const int onceki = sahibi.value(h);
            if (bakildi[onceki])
                continue;
            bakildi[onceki] = true;
            if (yerlestir(onceki, bakildi)) {
                sahibi.insert(h, b);
                secilen[b] = yer;
                return true;
            }
        }
        return false;
    };
    for (int b = 0; b < bekleyen.size(); ++b) {
        QList<bool> bakildi(bekleyen.size(), false);
        bakildi[b] = true;
        yerlestir(b, bakildi);
    }
    for (int b = 0; b < bekleyen.size(); ++b) {
        if (secilen[b] < 0)
            continue;
        QString metin = bekleyen[b]->text();
        metin.insert(secilen[b], u'&');
        bekleyen[b]->setText(metin);
    }
}
