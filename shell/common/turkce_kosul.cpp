#include "shell/common/turkce_kosul.h"

#include <QList>
#include <optional>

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

// The small letter that folds to `c`, when `c` is a capital of the table:
// LIKE, which folds only a-z, can't match such a place.
std::optional<QChar> kucugu(QChar c)
{
    for (const harf_cifti& h : turkce_harfler)
        if (c == QChar(h.buyuk))
            return QChar(h.kucuk);
    return std::nullopt;
}

// SQLite refuses a LIKE pattern longer than this many bytes.
constexpr qsizetype like_sinir = 50000;
// Up to this many places are checked one by one; beyond, the whole field
// is folded.
constexpr int yer_siniri = 16;

// A place of the folded text that LIKE leaves open: its position counted
// in characters from 1, as substr() counts, and the two letters it may hold.
struct acik_yer {
    qint64 sira;
    QChar buyuk, kucuk;
};

// The folded text as a LIKE pattern with '\' as the escape character:
// wildcards taken literally, every place LIKE can't decide left open ("_")
// and listed in `yerler`.
QString like_deseni(const QString& katli, QList<acik_yer>& yerler)
{
    QString d;
    d.reserve(katli.size() + 8);
    qint64 sira = 0;
    for (qsizetype i = 0; i < katli.size(); ++i) {
        const QChar c = katli[i];
        // A character beyond the 16-bit range is one place, two units here.
        if (!c.isLowSurrogate() || i == 0 || !katli[i - 1].isHighSurrogate())
            ++sira;
        if (const std::optional<QChar> k = kucugu(c)) {
            d += u'_';
            yerler.append({sira, c, *k});
        } else {
            if (c == u'\\' || c == u'%' || c == u'_')
                d += u'\\';
            d += c;
        }
    }
    return d;
}

// LIKE decides every place but those of the Turkish capitals; each of these
// is then checked on its own (a few), or the whole field is folded (many, or
// a text too long for LIKE).
turkce_kosul kosul_kur(const QString& alan, const QString& metin, bool onek)
{
    const QString katli = turkce_katla(metin);
    QList<acik_yer> yerler;
    QString desen = like_deseni(katli, yerler);
    if (onek)
        desen += u'%';
    const QString katlanmis = onek ? QStringLiteral("instr(%1, ?) = 1").arg(turkce_katla_sql(alan))
                                   : QStringLiteral("%1 = ?").arg(turkce_katla_sql(alan));
    if (desen.toUtf8().size() > like_sinir)
        return {katlanmis, {katli}};
    turkce_kosul k{QStringLiteral("%1 like ? escape '\\'").arg(alan), {desen}};
    if (yerler.isEmpty())
        return k;
    if (yerler.size() > yer_siniri) {
        k.sql += QStringLiteral(" and ") + katlanmis;
        k.degerler << katli;
    } else {
        for (const acik_yer& y : std::as_const(yerler)) {
            k.sql += QStringLiteral(" and substr(%1, ?, 1) in (?, ?)").arg(alan);
            k.degerler << y.sira << QString(y.buyuk) << QString(y.kucuk);
        }
    }
    k.sql = u'(' + k.sql + u')';
    return k;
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
