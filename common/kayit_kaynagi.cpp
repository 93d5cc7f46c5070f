#include "common/kayit_kaynagi.h"

#include "common/bolgesel.h"
#include "common/turkce_siralama.h"

#include <QRegularExpression>

namespace {
// What a source reads, as far as its order depends on it: which unique key
// ends the order, and which text fields have a Turkish key index to sort by.
enum class kaynak_turu {
    hareketler,          // movements of every customer
    musteri_hareketleri, // movements of one customer ("musterino=?")
    hareket_raporu,      // customers joined with their movements
    musterikart,         // customers
    diger,               // any other table (the balance reports' scratch table)
};

kaynak_turu tur_bul(const kayit_kaynagi& k)
{
    const QString s = k.secim.toLower();
    if (s.contains(QLatin1String(" join hareketler")))
        return kaynak_turu::hareket_raporu;
    if (s.contains(QLatin1String(" from hareketler"))) {
        for (const QString& c : k.kosullar)
            if (c.simplified().remove(u' ').startsWith(QLatin1String("musterino=?")))
                return kaynak_turu::musteri_hareketleri;
        return kaynak_turu::hareketler;
    }
    if (s.contains(QLatin1String(" from musterikart")))
        return kaynak_turu::musterikart;
    return kaynak_turu::diger;
}

enum class alan_turu { ham, turkce_metin };

// Numbers and the fixed-format date and time texts sort by their value;
// every other text field in Turkish order.
alan_turu alan_turu_bul(const QString& alan)
{
    static const QStringList metinler = {
        QStringLiteral("belgeno"),     QStringLiteral("islemtipi"),   QStringLiteral("odemesekli"),
        QStringLiteral("teslimalan"),  QStringLiteral("teslimyeri"),  QStringLiteral("aciklama"),
        QStringLiteral("musterikodu"), QStringLiteral("firmaadi"),    QStringLiteral("adisoyadi"),
        QStringLiteral("telefon1"),    QStringLiteral("telefon2"),    QStringLiteral("faks"),
        QStringLiteral("adres"),       QStringLiteral("odemegunu"),   QStringLiteral("bakiyetipi"),
        QStringLiteral("musteri_kodu"), QStringLiteral("musteri_adisoyadi"), QStringLiteral("musteri_firmaadi")};
    return metinler.contains(alan) ? alan_turu::turkce_metin : alan_turu::ham;
}

// The text fields that data/schema.sql indexes by their Turkish key, by the
// shape of the source that sorts by them. Everything else in Turkish order
// sorts through the collation, which costs far less than computing the key
// for every row.
bool anahtar_dizinli(kaynak_turu tur, const QString& tablo, const QString& alan)
{
    static const QStringList musteri = {QStringLiteral("musterikodu"), QStringLiteral("firmaadi"),
                                        QStringLiteral("adisoyadi")};
    static const QStringList tum_hareketler = {QStringLiteral("belgeno"), QStringLiteral("islemtipi"),
                                               QStringLiteral("odemesekli"), QStringLiteral("aciklama")};
    static const QStringList bir_musteri = {QStringLiteral("belgeno"), QStringLiteral("odemesekli")};
    switch (tur) {
    case kaynak_turu::musterikart:
        return musteri.contains(alan);
    case kaynak_turu::hareket_raporu:
        return tablo == QLatin1String("musterikart") ? musteri.contains(alan) : tum_hareketler.contains(alan);
    case kaynak_turu::hareketler:
        return tum_hareketler.contains(alan);
    case kaynak_turu::musteri_hareketleri:
        return bir_musteri.contains(alan);
    case kaynak_turu::diger:
        return false;
    }
    return false;
}

// Whether the rows are narrowed to a date range: SQLite then reads them from
// the date index and sorts them, and the collation compares them for a
// fraction of what computing the key of every row costs.
bool tarih_araligi_var(const kayit_kaynagi& k)
{
    for (const QString& c : k.kosullar) {
        const QString d = QString(c).remove(u' ');
        if (d.startsWith(QLatin1String("tarih>=?")) || d.startsWith(QLatin1String("hareketler.tarih>=?")))
            return true;
    }
    return false;
}

// The unique keys that end the order.
QStringList anahtarlar(kaynak_turu tur, const QString& tablo)
{
    switch (tur) {
    case kaynak_turu::hareketler:
    case kaynak_turu::musteri_hareketleri:
        return {QStringLiteral("hareketno")};
    case kaynak_turu::hareket_raporu:
        // A customer field keeps each customer's movements together, as the
        // customer index and then the movement index deliver them.
        if (tablo == QLatin1String("musterikart"))
            return {QStringLiteral("musterikart.musterino"), QStringLiteral("hareketler.hareketno")};
        return {QStringLiteral("hareketler.hareketno")};
    case kaynak_turu::musterikart:
        return {QStringLiteral("musterino")};
    case kaynak_turu::diger:
        return {QStringLiteral("rowid")};
    }
    return {};
}
} // namespace

QString siralama_terimi::sql() const
{
    return ifade + (harmanlama ? QStringLiteral(" collate ") + QLatin1String(turkce_harmanlama) : QString())
           + (azalan ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

QString siralama_terimi::kosul(const char* islec) const
{
    return ifade + (harmanlama ? QStringLiteral(" collate ") + QLatin1String(turkce_harmanlama) : QString()) + u' '
           + QLatin1String(islec) + QStringLiteral(" ?");
}

QString siralama_sql(const QList<siralama_terimi>& terimler)
{
    QStringList l;
    for (const siralama_terimi& t : terimler)
        l << t.sql();
    return l.join(QStringLiteral(", "));
}

kayit_kaynagi& kayit_kaynagi::kosul(const QString& parca, const QVariantList& d)
{
    kosullar << parca;
    degerler << d;
    return *this;
}

QString tarih_araligi::metin() const
{
    return tarih_metni(baslangic) + QStringLiteral(" - ") + tarih_metni(bitis);
}

kayit_kaynagi& kayit_kaynagi::tarih_arasinda(const QString& alan, const tarih_araligi& a)
{
    return kosul(alan + QStringLiteral(">=? and ") + alan + QStringLiteral("<=?"),
                 {iso_tarih(a.baslangic), iso_tarih(a.bitis)});
}

kayit_kaynagi& kayit_kaynagi::onek_ara(const QString& alan, const QString& metin)
{
    // The key's range holds the text's Turkish variants too ("C" takes in
    // "Ç"): the field's own prefix condition keeps the search literal.
    // The key of a text is made letter by letter, so the key of every text
    // that begins with `metin` begins with the key of `metin`: the field's
    // own condition implies the key's, which a count can leave out.
    const QString anahtar = QString::fromUtf8(turkce_anahtar(metin.toUtf8()));
    onek_alani = alan;
    // It leads to the key index whatever the order (a header sort by the
    // same field reads that index too).
    yonlendir(QStringLiteral("%1 >= ? and %1 < ?").arg(turkce_anahtar_ifadesi(alan)), onek_degerleri(anahtar), true);
    return kosul(onek_kosulu(alan), onek_degerleri(metin));
}

kayit_kaynagi& kayit_kaynagi::yonlendir(const QString& parca, const QVariantList& d, bool kalici)
{
    sira_kosulu = int(kosullar.size());
    sira_kosulu_kalici = kalici;
    return kosul(parca, d);
}

kayit_kaynagi& kayit_kaynagi::sirala(const QString& alan, const QString& yon)
{
    if (!sira_kosulu_kalici && sira_kosulu >= 0 && sira_kosulu < kosullar.size()) {
        degerler = sayim_degerleri();
        kosullar.removeAt(sira_kosulu);
        sira_kosulu = -1;
    }
    siralama = alan + u' ' + yon;
    return *this;
}

QList<siralama_terimi> kayit_kaynagi::siralama_terimleri(bool* tam) const
{
    if (tam)
        *tam = true;
    const kaynak_turu tur = tur_bul(*this);
    const QStringList parcalar = siralama.simplified().split(u' ', Qt::SkipEmptyParts);
    static const QRegularExpression ad(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    const auto yon_mu = [](const QString& s) {
        return s.compare(QLatin1String("asc"), Qt::CaseInsensitive) == 0
               || s.compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    };
    if (!parcalar.isEmpty()
        && (parcalar.size() > 2 || !ad.match(parcalar[0]).hasMatch() || (parcalar.size() == 2 && !yon_mu(parcalar[1])))) {
        // Not a field and a direction: passed on as it stands.
        if (tam)
            *tam = false;
        return {siralama_terimi{siralama, false, false}};
    }

    QList<siralama_terimi> t;
    bool azalan = false;
    QString tablo;
    if (parcalar.isEmpty() && !onek_alani.isEmpty()) {
        // A search without an order: as its key index finds the rows.
        t << siralama_terimi{turkce_anahtar_ifadesi(onek_alani), false, false};
    } else if (!parcalar.isEmpty()) {
        const QString& alan = parcalar[0];
        azalan = parcalar.size() == 2 && parcalar[1].compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
        const int nokta = alan.indexOf(u'.');
        tablo = nokta < 0 ? QString() : alan.left(nokta).toLower();
        const QString ad_ = (nokta < 0 ? alan : alan.mid(nokta + 1)).toLower();
        siralama_terimi ilk{alan, false, azalan};
        if (alan_turu_bul(ad_) == alan_turu::turkce_metin) {
            if (anahtar_dizinli(tur, tablo, ad_) && !tarih_araligi_var(*this))
                ilk.ifade = turkce_anahtar_ifadesi(alan);
            else
                ilk.harmanlama = true;
        }
        t << ilk;
        // An order by the unique key itself needs nothing after it.
        const QString son = anahtarlar(tur, tablo).constLast();
        if (ad_ == son.section(u'.', -1) && (tablo.isEmpty() || tablo == son.section(u'.', 0, 0)))
            return t;
    }
    for (const QString& a : anahtarlar(tur, tablo))
        t << siralama_terimi{a, false, azalan};
    return t;
}

QString kayit_kaynagi::kosullu_secim() const
{
    QString s = secim;
    if (!kosullar.isEmpty())
        s += QStringLiteral(" where ") + kosullar.join(QStringLiteral(" and "));
    return s;
}

QString kayit_kaynagi::sayim_secimi() const
{
    QStringList k = kosullar;
    if (sira_kosulu >= 0 && sira_kosulu < k.size())
        k.removeAt(sira_kosulu);
    QString s = secim;
    if (!k.isEmpty())
        s += QStringLiteral(" where ") + k.join(QStringLiteral(" and "));
    return s;
}

QVariantList kayit_kaynagi::sayim_degerleri() const
{
    if (sira_kosulu < 0 || sira_kosulu >= kosullar.size())
        return degerler;
    // The condition's values: as many as its "?" places, after those of the
    // conditions before it.
    qsizetype once = 0;
    for (int i = 0; i < sira_kosulu; ++i)
        once += kosullar[i].count(u'?');
    QVariantList d = degerler;
    d.remove(once, kosullar[sira_kosulu].count(u'?'));
    return d;
}

QString kayit_kaynagi::sql() const
{
    QString s = kosullu_secim();
    if (!siralama.isEmpty())
        s += QStringLiteral(" order by ") + siralama_sql(siralama_terimleri());
    if (sinir > 0)
        s += QStringLiteral(" limit %1").arg(sinir);
    return s;
}

QString sort_direction_cevir(QString& sort_direction)
{
    sort_direction = sort_direction == QLatin1String("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    return sort_direction;
}

QString onek_kosulu(const QString& alan) { return QStringLiteral("(%1 >= ? and %1 < ?)").arg(alan); }

QVariantList onek_degerleri(const QString& onek)
{
    return {onek, onek + QString::fromUcs4(U"\U0010FFFF")};
}
