/*
 * Stores customer cards and builds the customer list's queries. Numbering rests on the counter
 * table son_musterino: sonraki_musteri_numarasi reads it for a code proposal, and musteri_kaydet
 * advances it in the same transaction as a new card's insert. Search texts lose apostrophes and
 * are upper-cased before the prefix search.
 */
#include "customers/core/musteri_karti.h"

#include "common/metin.h"
#include "common/veritabani.h"

const QStringList& odeme_gunleri()
{
    static const QStringList g = {QStringLiteral("PAZARTESİ"), QStringLiteral("SALI"),     QStringLiteral("ÇARŞAMBA"),
                                  QStringLiteral("PERŞEMBE"),  QStringLiteral("CUMA"),     QStringLiteral("CUMARTESİ"),
                                  QStringLiteral("PAZAR")};
    return g;
}

QString musteri_kodu_onerisi(qint64 numara)
{
    // A width of 5 pads with zeros but never cuts: 42 gives "M00042" and 1234567 gives "M1234567".
    return QStringLiteral("M") + QStringLiteral("%1").arg(numara, 5, 10, QLatin1Char('0'));
}

qint64 sonraki_musteri_numarasi()
{
    const QVariant v = tek_deger(QStringLiteral("select musterino from son_musterino limit 1"));
    // No row, or a NULL in it, counts as 0, so the first proposal is 1.
    return (v.isValid() && !v.isNull() ? v.toLongLong() : 0) + 1;
}

qint64 musteri_kaydet(const musteri_bilgisi& m, qint64 musterino)
{
    const QVariantList alanlar = {m.musterikodu, m.firmaadi, m.adisoyadi, m.telefon1, m.telefon2,
                                  m.faks,        m.adres,    m.aciklama,  m.odemegunu};
    // islem.tamamla is reached only after every step has run; a throw from any statement or from
    // the missing-customer check skips it.
    vt_islemi islem;
    if (musterino == 0) {
        QSqlQuery q = sorgu_calistir(
            QStringLiteral("insert into musterikart (musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, "
                           "adres, aciklama, odemegunu) values (?,?,?,?,?,?,?,?,?)"),
            alanlar);
        // The new customer's number comes from the insert's rowid, not from the counter, so the
        // two are kept apart.
        musterino = q.lastInsertId().toLongLong();
        // The counter: its one row, made (holding 1) by the first add.
        QSqlQuery s = sorgu_calistir(QStringLiteral(
            "update son_musterino set musterino = coalesce(musterino, 0) + 1 "
            "where rowid = (select rowid from son_musterino limit 1)"));
        // No row updated means the table had no row, so one holding 1 is made.
        if (s.numRowsAffected() < 1)
            sorgu_calistir(QStringLiteral("insert into son_musterino (musterino) values (1)"));
    } else {
        QVariantList d = alanlar;
        d << musterino;
        QSqlQuery q = sorgu_calistir(
            QStringLiteral("update musterikart set musterikodu=?, firmaadi=?, adisoyadi=?, telefon1=?, telefon2=?, "
                           "faks=?, adres=?, aciklama=?, odemegunu=? where musterino=?"),
            d);
        // No row changed means no customer has that number.
        if (q.numRowsAffected() < 1)
            throw veritabani_hatasi(QStringLiteral("Müşteri kaydı bulunamadı."));
    }
    islem.tamamla();
    return musterino;
}

kayit_kaynagi musteri_listesi_kaynagi()
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from musterikart");
    k.siralama = QStringLiteral("adisoyadi");
    return k;
}

const QStringList& arama_ogeleri()
{
    static const QStringList o = {QStringLiteral("Müşteri Kodu"), QStringLiteral("Firma Adı"),
                                  QStringLiteral("Adı,Soyadı")};
    return o;
}

QString arama_alani(const QString& oge)
{
    if (oge == QStringLiteral("Müşteri Kodu"))
        return QStringLiteral("musterikodu");
    if (oge == QStringLiteral("Firma Adı"))
        return QStringLiteral("firmaadi");
    if (oge == QStringLiteral("Adı,Soyadı"))
        return QStringLiteral("adisoyadi");
    return {};
}

// The argument is copied before remove, so the caller's text stays intact. "d'ali" becomes "DALİ"
// under the Turkish upper case.
QString arama_metni(const QString& yazilan) { return buyuk_harf(QString(yazilan).remove(u'\'')); }

kayit_kaynagi musteri_arama_kaynagi(const QString& alan, const QString& yazilan)
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from musterikart");
    k.onek_ara(alan, arama_metni(yazilan));
    return k;
}

qint64 sayi_oku(const QString& metin)
{
    int i = 0;
    // Only spaces and tabs are skipped as leading blanks.
    while (i < metin.size() && (metin[i] == u' ' || metin[i] == u'\t'))
        ++i;
    const int bas = i;
    // At most 18 digits are read, so the value always fits in qint64. "12 A" gives 12, and a
    // longer run of digits keeps its first 18.
    while (i < metin.size() && metin[i] >= u'0' && metin[i] <= u'9' && i - bas < 18)
        ++i;
    return i > bas ? metin.mid(bas, i - bas).toLongLong() : 0;
}
