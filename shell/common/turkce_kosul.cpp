#include "shell/common/turkce_kosul.h"

namespace {
// The small letters that SQLite's upper() leaves alone (it folds a-z only),
// with the capital each one folds to. `i` is here too: upper() would make it
// the dotless I.
struct harf_cifti {
    char16_t kucuk, buyuk;
};
constexpr harf_cifti turkce_harfler[] = {
    {u'i', u'İ'}, {u'ı', u'I'}, {u'ç', u'Ç'}, {u'ğ', u'Ğ'}, {u'ö', u'Ö'},
    {u'ş', u'Ş'}, {u'ü', u'Ü'}, {u'â', u'Â'}, {u'î', u'Î'}, {u'û', u'Û'},
};

// A capital that a small letter of the table folds to: LIKE, which folds
// only a-z, can't match it, so such a place needs the folded comparison.
bool like_eslesmez(QChar c)
{
    for (const harf_cifti& h : turkce_harfler)
        if (c == QChar(h.buyuk))
            return true;
    return false;
}

// SQLite refuses a LIKE pattern longer than this many bytes.
constexpr qsizetype like_sinir = 50000;

// The folded text as a LIKE pattern with '\' as the escape character:
// wildcards taken literally, every place LIKE can't decide left open ("_").
// `katlama_gerekir` tells whether such a place exists.
QString like_deseni(const QString& katli, bool& katlama_gerekir)
{
    QString d;
    d.reserve(katli.size() + 8);
    katlama_gerekir = false;
    for (const QChar c : katli) {
        if (like_eslesmez(c)) {
            d += u'_';
            katlama_gerekir = true;
        } else {
            if (c == u'\\' || c == u'%' || c == u'_')
                d += u'\\';
            d += c;
        }
    }
    return d;
}

// A cheap LIKE that lets through every row the folded comparison could
// match (and, where LIKE decides every place, exactly those rows), then the
// folded comparison itself where it is needed.
turkce_kosul kosul_kur(const QString& alan, const QString& metin, bool onek)
{
    const QString katli = turkce_katla(metin);
    bool katlama_gerekir = false;
    QString desen = like_deseni(katli, katlama_gerekir);
    if (onek)
        desen += u'%';
    const QString karsilastirma = onek ? QStringLiteral("instr(%1, ?) = 1").arg(turkce_katla_sql(alan))
                                       : QStringLiteral("%1 = ?").arg(turkce_katla_sql(alan));
    if (desen.toUtf8().size() > like_sinir)
        return {karsilastirma, {katli}};
    const QString like = QStringLiteral("%1 like ? escape '\\'").arg(alan);
    if (!katlama_gerekir)
        return {like, {desen}};
    return {QStringLiteral("(%1 and %2)").arg(like, karsilastirma), {desen, katli}};
}
} // namespace

QString turkce_katla(const QString& metin)
{
    QString s = metin.isNull() ? QStringLiteral("") : metin;
    for (QChar& c : s) {
        // The table first: its `i` is no plain a-z letter here.
        bool bulundu = false;
        for (const harf_cifti& h : turkce_harfler)
            if (c == QChar(h.kucuk)) {
                c = QChar(h.buyuk);
                bulundu = true;
                break;
            }
        if (!bulundu && c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return s;
}

QString turkce_katla_sql(const QString& ifade)
{
    QString s = ifade;
    for (const harf_cifti& h : turkce_harfler)
        s = QStringLiteral("replace(%1,'%2','%3')").arg(s, QString(QChar(h.kucuk)), QString(QChar(h.buyuk)));
    return QStringLiteral("upper(%1)").arg(s);
}

turkce_kosul turkce_onek_kosulu(const QString& alan, const QString& metin) { return kosul_kur(alan, metin, true); }

turkce_kosul turkce_esit_kosulu(const QString& alan, const QString& metin) { return kosul_kur(alan, metin, false); }
