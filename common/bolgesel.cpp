#include "common/bolgesel.h"

#include "common/ayarlar.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr qint64 en_buyuk_bolgesel_dosya = 64 * 1024;
QString g_dosya;
bolgesel_bicimler g_bicimler;
bool g_okundu = false;

QLocale turkce() { return QLocale(QLocale::Turkish, QLocale::Turkey); }

// Windows and Qt patterns agree except for the AM/PM marker.
QString qt_deseni(const QString& w)
{
    QString q;
    for (int i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        if (c == u't') {
            int n = 1;
            while (i + 1 < w.size() && w[i + 1] == u't') {
                ++i;
                ++n;
            }
            q += n >= 2 ? QStringLiteral("AP") : QStringLiteral("A");
        } else if (c == u'\'') {
            // quoted literal text stays as Qt reads it too
            q += c;
        } else {
            q += c;
        }
    }
    return q;
}

// A value as the file should hold it: bytes that are not UTF-8 read as
// U+FFFD (and would show as "�" in every amount or date), and a control
// character has no place in a format.
bool okunur_deger(const QString& v)
{
    for (const QChar c : v)
        if (c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// A separator pair that money texts can be read and written with: both
// without digits or signs, and neither found inside the other (a decimal
// separator "0" would read 100 as 1,00).
bool ayiricilar_uygun(const QString& ondalik, const QString& binlik)
{
    const auto uygun = [](const QString& a) {
        if (a.isEmpty() || !okunur_deger(a))
            return false;
        for (const QChar c : a)
            if (c.isDigit() || c == u'-' || c == u'+' || !c.isPrint())
                return false;
        return true;
    };
    return uygun(ondalik) && uygun(binlik) && !ondalik.contains(binlik) && !binlik.contains(ondalik);
}
} // namespace

QString bolgesel_dosya_yolu()
{
    if (!g_dosya.isEmpty())
        return g_dosya;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tarsolin/bolgesel.ini");
}

void bolgesel_dosya_yolu_ayarla(const QString& yol)
{
    g_dosya = yol;
    bolgesel_yeniden_oku();
}

void bolgesel_yeniden_oku()
{
    bolgesel_bicimler b;
    const QString yol = bolgesel_dosya_yolu();
    // Only a regular file of a settings file's size is read: a FIFO would
    // block the program, a device never end.
    if (duzenli_dosya_mi(yol) && QFileInfo(yol).size() <= en_buyuk_bolgesel_dosya) {
        QSettings s(yol, QSettings::IniFormat);
        auto oku = [&](const char* anahtar, QString& hedef) {
            const QString v = s.value(QLatin1String(anahtar)).toString();
            if (!v.isEmpty() && okunur_deger(v))
                hedef = v;
        };
        oku(bolgesel_anahtar_kisa_tarih, b.kisa_tarih);
        oku(bolgesel_anahtar_uzun_tarih, b.uzun_tarih);
        oku(bolgesel_anahtar_ondalik, b.ondalik);
        oku(bolgesel_anahtar_binlik, b.binlik);
        oku(bolgesel_anahtar_saat, b.saat);
        if (!ayiricilar_uygun(b.ondalik, b.binlik)) {
            const bolgesel_bicimler varsayilan;
            b.ondalik = varsayilan.ondalik;
            b.binlik = varsayilan.binlik;
        }
    }
    g_bicimler = b;
    g_okundu = true;
}

const bolgesel_bicimler& bolgesel()
{
    if (!g_okundu)
        bolgesel_yeniden_oku();
    return g_bicimler;
}

bolgesel_izleyici* bolgesel_izleyici::ornek()
{
    static bolgesel_izleyici* o = new bolgesel_izleyici;
    return o;
}

void bolgesel_izleyici::izle()
{
    if (!izleyici_) {
        izleyici_ = new QFileSystemWatcher(this);
        connect(izleyici_, &QFileSystemWatcher::fileChanged, this, &bolgesel_izleyici::yenile);
        connect(izleyici_, &QFileSystemWatcher::directoryChanged, this, &bolgesel_izleyici::yenile);
    }
    const QString yol = bolgesel_dosya_yolu();
    const QString klasor = QFileInfo(yol).absolutePath();
    QDir().mkpath(klasor);
    if (!izleyici_->directories().contains(klasor))
        izleyici_->addPath(klasor);
    if (QFileInfo::exists(yol) && !izleyici_->files().contains(yol))
        izleyici_->addPath(yol);
}

void bolgesel_izleyici::yenile()
{
    const bolgesel_bicimler once = bolgesel();
    bolgesel_yeniden_oku();
    izle(); // a file written by replacing it must be watched again
    if (!(once == bolgesel()))
        Q_EMIT degisti();
}

QString bicimle(const QDateTime& an, const QString& windows_deseni)
{
    return turkce().toString(an, qt_deseni(windows_deseni));
}

QString tarih_metni(const QDate& tarih) { return turkce().toString(tarih, qt_deseni(bolgesel().kisa_tarih)); }

QString uzun_tarih_metni(const QDate& tarih) { return turkce().toString(tarih, qt_deseni(bolgesel().uzun_tarih)); }

QString saat_metni(const QTime& saat) { return turkce().toString(saat, qt_deseni(bolgesel().saat)); }

QString saniyesiz_desen(const QString& w)
{
    // The pattern in pieces: a run of one pattern letter, a quoted literal,
    // or a run of other characters (the separators).
    enum class tur { alan, yazi, ayirici };
    struct parca {
        tur t;
        QString metin;
    };
    QList<parca> parcalar;
    for (int i = 0; i < w.size();) {
        const QChar c = w[i];
        int j = i + 1;
        tur t;
        if (c == u'\'') {
            t = tur::yazi;
            while (j < w.size() && w[j] != u'\'')
                ++j;
            j = qMin(j + 1, int(w.size()));
        } else if (c.isLetter()) {
            t = tur::alan;
            while (j < w.size() && w[j] == c)
                ++j;
        } else {
            t = tur::ayirici;
            while (j < w.size() && w[j] != u'\'' && !w[j].isLetter())
                ++j;
        }
        parcalar.append({t, w.mid(i, j - i)});
        i = j;
    }
    for (int i = 0; i < parcalar.size();) {
        if (parcalar[i].t != tur::alan || parcalar[i].metin[0] != u's') {
            ++i;
            continue;
        }
        // The seconds go with what belongs to them: a quoted unit right
        // after them ("ss's'") and the separator before them (or, when they
        // come first, the one after them).
        int son = i + 1;
        if (son < parcalar.size() && parcalar[son].t == tur::yazi)
            ++son;
        int bas = i;
        if (i >= 2 && parcalar[i - 1].t == tur::ayirici)
            bas = i - 1;
        else if (i == 0 && son < parcalar.size() && parcalar[son].t == tur::ayirici)
            ++son;
        parcalar.remove(bas, son - bas);
        i = bas;
    }
    QString sonuc;
    for (const parca& p : parcalar)
        sonuc += p.metin;
    return sonuc.trimmed();
}

QString saat_dakika_metni(const QTime& saat)
{
    return turkce().toString(saat, qt_deseni(saniyesiz_desen(bolgesel().saat)));
}

QString tarih_saat_metni(const QDateTime& an) { return tarih_metni(an.date()) + u' ' + saat_metni(an.time()); }

QDate tarih_oku(const QString& metin) { return turkce().toDate(metin.trimmed(), qt_deseni(bolgesel().kisa_tarih)); }

QString iso_tarih(const QDate& tarih) { return tarih.toString(QStringLiteral("yyyy-MM-dd")); }

QDate iso_tarih_oku(const QString& metin) { return QDate::fromString(metin, QStringLiteral("yyyy-MM-dd")); }
