/*
 * Keeps the panel's movement list. The sort order is read from and written to Order.conf and
 * passes siralama_dogrula against the fixed field list before it reaches a query. The sort panel's
 * item texts map by position onto fields and directions. The listing source filters one customer
 * and caps the rows. The balance comes from one sum query, and an overflow there, whether from
 * SQLite or from the money type, becomes one Turkish error.
 */
#include "customers/core/hareket_listesi.h"

#include "common/ayarlar.h"
#include "common/veritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

QString varsayilan_siralama() { return QStringLiteral("hareketno desc"); }

QString siralama_dosyasi() { return veri_klasoru() + QStringLiteral("/Order.conf"); }

const QStringList& hareket_alanlari()
{
    static const QStringList a = {
        QStringLiteral("hareketno"),  QStringLiteral("musterino"),  QStringLiteral("tarih"),
        QStringLiteral("saat"),       QStringLiteral("zaman"),      QStringLiteral("belgeno"),
        QStringLiteral("tarihsaat"),  QStringLiteral("islemtipi"),  QStringLiteral("odemesekli"),
        QStringLiteral("teslimalan"), QStringLiteral("teslimyeri"), QStringLiteral("aciklama"),
        QStringLiteral("borc"),       QStringLiteral("alacak"),     QStringLiteral("toplamtutar"),
        QStringLiteral("odenentutar")};
    return a;
}

std::optional<QString> siralama_dogrula(const QString& metin)
{
    // Blanks are collapsed and the text lowered first, so " TarihSaat   ASC " becomes "tarihsaat
    // asc". A bare field such as "belgeno" passes with no direction, and three or more words fail.
    const QStringList parcalar = metin.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    if (parcalar.isEmpty() || parcalar.size() > 2 || !hareket_alanlari().contains(parcalar[0]))
        return std::nullopt;
    if (parcalar.size() == 2 && parcalar[1] != QLatin1String("asc") && parcalar[1] != QLatin1String("desc"))
        return std::nullopt;
    return parcalar.join(u' ');
}

QString siralama_oku()
{
    QFile f(siralama_dosyasi());
    if (!f.exists()) {
        // An empty file, so the user finds where the order lives.
        if (f.open(QIODevice::Append))
            f.close();
        return varsayilan_siralama();
    }
    // An Order.conf that can't be opened here gives the default order rather than an error.
    if (!duzenli_dosya_ac(f, siralama_dosyasi()))
        return varsayilan_siralama();
    // The first value: the first line up to a comma. Only a short line can
    // be an order; a large file is not read through.
    const QByteArray satir = f.readLine(256);
    QString deger = QString::fromLatin1(satir);
    // The value is cut at the first comma or line end: "belgeno desc,eski\r\n" gives "belgeno
    // desc". A value that then fails the check falls back to "hareketno desc".
    const int son = deger.indexOf(QRegularExpression(QStringLiteral("[,\r\n]")));
    if (son >= 0)
        deger.truncate(son);
    // An empty file, or one whose first line starts with a comma, gives the default order without
    // the check.
    if (deger.trimmed().isEmpty())
        return varsayilan_siralama();
    return siralama_dogrula(deger).value_or(varsayilan_siralama());
}

bool siralama_dosyaya_yaz(const QString& siralama)
{
    // A FIFO, a folder or a device in its place stays as it is (the save
    // would replace what a link points at, /dev/zero too).
    if (QFileInfo::exists(siralama_dosyasi()) && !duzenli_dosya_mi(siralama_dosyasi()))
        return false;
    // QSaveFile writes to a temporary file and replaces Order.conf only on commit, so a failed
    // write leaves the old order in place.
    QSaveFile f(siralama_dosyasi());
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The CR LF ending is one of the characters siralama_oku cuts at, so the line reads back as
    // the bare order.
    f.write(siralama.toLatin1() + "\r\n");
    return f.commit();
}

const QStringList& siralama_alan_ogeleri()
{
    static const QStringList o = {QStringLiteral("İşlem Sırası"), QStringLiteral("İşlem Tarihi"),
                                  QStringLiteral("Belge No"), QStringLiteral("Ödeme Şekli")};
    return o;
}

const QStringList& siralama_yon_ogeleri()
{
    static const QStringList o = {QStringLiteral("Büyükten Küçüğe..."), QStringLiteral("Küçükten Büyüğe...")};
    return o;
}

QString siralama_alani(const QString& oge)
{
    static const QStringList alanlar = {QStringLiteral("hareketno"), QStringLiteral("tarihsaat"),
                                        QStringLiteral("belgeno"), QStringLiteral("odemesekli")};
    // The item's position picks the field at the same position: "İşlem Tarihi" (1) gives
    // "tarihsaat". The item list and this field list must keep the same length and order, and an
    // unknown item gives an empty string.
    const int i = siralama_alan_ogeleri().indexOf(oge);
    return i < 0 ? QString() : alanlar[i];
}

QString siralama_yonu(const QString& oge)
{
    const int i = siralama_yon_ogeleri().indexOf(oge);
    // The first item, "Büyükten Küçüğe...", means desc and the second means asc; anything else
    // gives an empty string.
    return i < 0 ? QString() : (i == 0 ? QStringLiteral("desc") : QStringLiteral("asc"));
}

kayit_kaynagi hareket_listesi_kaynagi(qint64 musterino, const QString& siralama)
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from hareketler");
    k.kosul(QStringLiteral("musterino=?"), {musterino});
    // The order is checked again here: one that fails becomes "hareketno desc", newest first.
    k.siralama = siralama_dogrula(siralama).value_or(varsayilan_siralama());
    k.sinir = hareket_listesi_siniri;
    return k;
}

bakiye_sonucu musteri_bakiyesi(qint64 musterino)
{
    const QString tasma = QStringLiteral("Müşterinin hareketlerinin toplamı, programın tutabileceği en büyük tutarı "
                                         "(922.337.203.685.477,5807 TL) aşıyor.");
    try {
        // coalesce makes a customer with no movements sum to 0 on both sides instead of NULL.
        QSqlQuery q = sorgu_calistir(
            QStringLiteral("select coalesce(sum(borc),0), coalesce(sum(alacak),0) from hareketler where musterino=?"),
            {musterino});
        if (!q.next()) {
            // A step that fails is no "no row": only a clean end is.
            if (q.lastError().isValid())
                throw veritabani_hatasi(q.lastError());
            return bakiye_hesapla(para(), para());
        }
        return bakiye_hesapla(para::veritabanindan(q.value(0)), para::veritabanindan(q.value(1)));
    } catch (const veritabani_hatasi& h) {
        // SQLite's sum() stops with "integer overflow" beyond 64 bits.
        if (h.aciklama().contains(QLatin1String("integer overflow")))
            throw veritabani_hatasi(tasma + QStringLiteral("\n(Ayrıntı: integer overflow)"), h.kod());
        throw;
    } catch (const std::overflow_error&) {
        throw veritabani_hatasi(tasma);
    }
}

bakiye_metinleri bakiye_metinleri_yap(const bakiye_sonucu& b)
{
    // mutlak() drops the sign, so one amount text serves both sides. alacakli() picks the
    // sentence's ending, for example "MÜŞTERİ 1.250,25 TL BORÇLUDUR.".
    const QString tutar = b.mutlak().bicimle();
    return {tutar, b.durum(),
            QStringLiteral("MÜŞTERİ ") + tutar
                + (b.alacakli() ? QStringLiteral(" TL ALACAKLIDIR.") : QStringLiteral(" TL BORÇLUDUR."))};
}
