#include "tools/restore/yedek_denetimi.h"

#include "common/bolgesel.h"
#include "common/para.h"
#include "common/satir_okuyucu.h"
#include "common/vt_semasi.h"
#include "movements/core/hareket.h"
#include "movements/core/islem_turu.h"

#include <QFile>
#include <QStringList>
#include <QVariant>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {
__extension__ typedef __int128 genis;

bool yaz(QString* neden, const QString& metin)
{
    if (neden)
        *neden = metin;
    return false;
}

QString tavan_metni() { return para::ham(toplam_tavani).bicimle_tl(); }

// A prepared statement that is finalized when it goes out of scope.
class deyim {
public:
    deyim(sqlite3* db, const char* sql) : db_(db) { kod_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~deyim() { sqlite3_finalize(s_); }
    deyim(const deyim&) = delete;
    deyim& operator=(const deyim&) = delete;
    void bagla(int i, qint64 d) { sqlite3_bind_int64(s_, i, d); }
    void bagla(int i, const QString& m)
    {
        const QByteArray b = m.toUtf8();
        sqlite3_bind_text(s_, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // The next row; false at the end or on an error (hata() then tells).
    bool sonraki()
    {
        if (kod_ != SQLITE_OK && kod_ != SQLITE_ROW)
            return false;
        kod_ = sqlite3_step(s_);
        return kod_ == SQLITE_ROW;
    }
    bool basarisiz() const { return kod_ != SQLITE_ROW && kod_ != SQLITE_DONE && kod_ != SQLITE_OK; }
    QString hata() const { return motor_hatasi_metni(db_); }
    // The engine's sum() ended past 64 bits (its error has no code of its own).
    bool tasti() const { return basarisiz() && std::strcmp(sqlite3_errmsg(db_), "integer overflow") == 0; }
    qint64 sayi(int i) const { return sqlite3_column_int64(s_, i); }
    bool bos(int i) const { return sqlite3_column_type(s_, i) == SQLITE_NULL; }
    bool tamsayi_mi(int i) const { return sqlite3_column_type(s_, i) == SQLITE_INTEGER; }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    int kod_;
};

// The movements, row by row: what each field must hold. The fields'
// types (whole numbers, texts, real dates) are program_degerleri_uygun's.
bool hareket_satirlari_uygun(sqlite3* db, QString* neden)
{
    // The two amounts that the balances add up, by their indexes: amounts
    // from 0 to the cap only.
    deyim t(db,
            "select (select count(*) from hareketler where borc < 0 or borc > ?1),"
            " (select count(*) from hareketler where alacak < 0 or alacak > ?1)");
    t.bagla(1, toplam_tavani);
    if (!t.sonraki())
        return yaz(neden, t.hata());
    const char* tutarlar[] = {"borc", "alacak", "toplamtutar", "odenentutar"};
    const auto tutar_sorunu = [&](qint64 adet, int i) {
        return yaz(neden, QStringLiteral("'hareketler' tablosunda %1 satırda '%2' tutarı sıfırdan küçük ya da "
                                         "programın kaydedebileceği en büyük tutarı (%3) aşıyor.")
                              .arg(adet)
                              .arg(QLatin1String(tutarlar[i]), tavan_metni()));
    };
    for (int i = 0; i < 2; ++i)
        if (t.sayi(i) > 0)
            return tutar_sorunu(t.sayi(i), i);
    deyim d(db,
            "select count(*),"
            // customer numbers from 1
            " coalesce(sum(musterino < 1), 0),"
            // the amounts of the boxes, from 0 to the cap
            " coalesce(sum(toplamtutar < 0 or toplamtutar > ?1), 0),"
            " coalesce(sum(odenentutar < 0 or odenentutar > ?1), 0),"
            // a real time of day
            " coalesce(sum(typeof(saat) <> 'text' or time(saat, '+0 seconds') is not saat), 0),"
            // the two texts cut from the same moment as the date and the time
            " coalesce(sum(zaman is not substr(tarih, 9, 2) || '.' || substr(tarih, 6, 2) || '.' || substr(tarih, 1, 4)"
            "   || ' ' || substr(saat, 1, 5)"
            "   or tarihsaat is not replace(tarih, '-', '') || replace(saat, ':', '')), 0),"
            // one of the kinds
            " coalesce(sum(islemtipi not in (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)), 0)"
            " from hareketler");
    d.bagla(1, toplam_tavani);
    QStringList turler = islem_tipleri();
    turler << QStringLiteral("ALIS") << QStringLiteral("SATIS") << QStringLiteral("ODEME") << QStringLiteral("TAHSILAT");
    for (int i = 0; i < 8; ++i)
        d.bagla(i + 2, turler.value(i));
    if (!d.sonraki())
        return yaz(neden, d.hata());
    const auto sorun = [&](int i, const QString& metin) {
        return yaz(neden, QStringLiteral("'hareketler' tablosunda %1 satırda %2").arg(d.sayi(i)).arg(metin));
    };
    if (d.sayi(1) > 0)
        return sorun(1, QStringLiteral("müşteri numarası 1'den küçük."));
    for (int i = 2; i < 4; ++i)
        if (d.sayi(i) > 0)
            return tutar_sorunu(d.sayi(i), i);
    if (d.sayi(4) > 0)
        return sorun(4, QStringLiteral("'saat' alanı geçerli bir saat değil (ss:dd:sn; örneğin 25:61 olamaz)."));
    if (d.sayi(5) > 0)
        return sorun(5, QStringLiteral("'zaman' ya da 'tarihsaat' alanı, hareketin tarihi ve saatiyle uyuşmuyor."));
    if (d.sayi(6) > 0)
        return sorun(6, QStringLiteral("işlem tipi ALIŞ, SATIŞ, ÖDEME ya da TAHSİLAT değil."));
    return true;
}

// The sums of each customer's amounts and of all of them, by the balance
// index, and each movement's customer.
bool musteri_toplamlari_uygun(sqlite3* db, QString* neden)
{
    deyim d(db,
            "select h.musterino, sum(h.borc), sum(h.alacak),"
            " exists(select 1 from musterikart m where m.musterino = h.musterino)"
            " from hareketler h group by h.musterino");
    genis hepsi = 0;
    qint64 sahipsiz = 0, ilk_sahipsiz = 0;
    while (d.sonraki()) {
        // Every amount is from 0 to the cap here, so a sum is exact, or
        // ends the statement with the engine's "integer overflow".
        const genis musteri = genis(d.sayi(1)) + d.sayi(2);
        if (musteri > toplam_tavani)
            return yaz(neden, QStringLiteral("%1 numaralı müşterinin hareketlerinin borç ve alacak toplamı, programın "
                                             "hesaplayabileceği en büyük tutarı (%2) aşıyor.")
                                  .arg(d.sayi(0))
                                  .arg(tavan_metni()));
        hepsi += musteri;
        if (d.sayi(3) == 0 && sahipsiz++ == 0)
            ilk_sahipsiz = d.sayi(0);
    }
    if (d.basarisiz()) {
        if (d.tasti())
            return yaz(neden, QStringLiteral("Bir müşterinin hareketlerinin toplamı, programın hesaplayabileceği en "
                                             "büyük tutarı (%1) aşıyor.")
                                  .arg(tavan_metni()));
        return yaz(neden, d.hata());
    }
    if (hepsi > toplam_tavani)
        return yaz(neden, QStringLiteral("Bütün hareketlerin borç ve alacak toplamı, raporlarda hesaplanabilecek en "
                                         "büyük tutarı (%1) aşıyor.")
                              .arg(tavan_metni()));
    if (sahipsiz > 0)
        return yaz(neden, QStringLiteral("'hareketler' tablosunda müşterisi olmayan hareketler var (%1 müşteri "
                                         "numarası, ilki %2): müşteri kartı silinmiş hareketler.")
                              .arg(sahipsiz)
                              .arg(ilk_sahipsiz));
    return true;
}

// The customers' numbers, the code counter and the one-row tables.
bool tek_satirlar_uygun(sqlite3* db, QString* neden)
{
    deyim d(db,
            "select (select count(*) from musterikart),"
            " (select count(*) from musterikart where musterino < 1),"
            " (select count(*) from son_musterino),"
            " (select count(*) from son_musterino where typeof(musterino) <> 'integer'),"
            " (select min(musterino) from son_musterino),"
            " (select max(seq) from sqlite_sequence where name = 'musterikart'),"
            " (select count(*) from (select name from sqlite_sequence group by name having count(*) > 1)),"
            " (select count(*) from firmabilgileri),"
            " (select count(*) from sifreleme),"
            " (select count(*) from sifreleme where sifresor not in (0, 1))");
    if (!d.sonraki())
        return yaz(neden, d.hata());
    const qint64 musteri = d.sayi(0);
    if (d.sayi(1) > 0)
        return yaz(neden, QStringLiteral("'musterikart' tablosunda %1 müşterinin numarası 1'den küçük.").arg(d.sayi(1)));
    if (d.sayi(2) > 1)
        return yaz(neden, QStringLiteral("Müşteri sayacı ('son_musterino') tek satır olmalı; dosyada %1 satır var.")
                              .arg(d.sayi(2)));
    if (d.sayi(2) == 1) {
        // The counter counts the customers added through the card: never
        // fewer than there are, never more than were ever numbered.
        const qint64 sayac = d.sayi(4);
        const qint64 numaralanan = d.bos(5) ? 0 : d.sayi(5);
        if (d.sayi(3) > 0 || sayac < musteri || sayac > numaralanan)
            return yaz(neden, QStringLiteral("Müşteri sayacı ('son_musterino') geçersiz: %1 müşteri varken sayaç "
                                             "%2 gösteriyor.")
                                  .arg(musteri)
                                  .arg(d.bos(4) ? QStringLiteral("boş bir değer") : QString::number(sayac)));
    }
    if (d.sayi(6) > 0)
        return yaz(neden, QStringLiteral("Veritabanının kayıt sayaçlarından biri ('sqlite_sequence') birden çok kez var."));
    if (d.sayi(7) > 1)
        return yaz(neden, QStringLiteral("Firma bilgileri ('firmabilgileri') tek satır olmalı; dosyada %1 satır var.")
                              .arg(d.sayi(7)));
    if (d.sayi(8) > 1)
        return yaz(neden, QStringLiteral("Şifre ayarları ('sifreleme') tek satır olmalı; dosyada %1 satır var.")
                              .arg(d.sayi(8)));
    if (d.sayi(9) > 0)
        return yaz(neden, QStringLiteral("Şifre ayarlarının 'sifresor' alanı 0 ya da 1 değil."));
    return true;
}

// A big-endian number of the header.
quint32 basliktan(const QByteArray& b, int yer, int uzunluk)
{
    quint32 d = 0;
    for (int i = 0; i < uzunluk; ++i)
        d = (d << 8) | quint8(b[yer + i]);
    return d;
}

// Megabytes to one decimal, with the regional decimal separator.
QString mb(qint64 bayt)
{
    return QString::number(double(bayt) / (1024 * 1024), 'f', 1).replace(u'.', bolgesel().ondalik);
}
} // namespace

bool yedek_boyutu_uygun(const QString& yol, QString* neden)
{
    QFile f(yol);
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0 || !S_ISREG(st.st_mode) || !f.open(QIODevice::ReadOnly))
        return yaz(neden, QStringLiteral("Yedek dosyası okunamadı."));
    const QByteArray b = f.read(100);
    if (b.size() < 100 || !b.startsWith("SQLite format 3"))
        return yaz(neden, motor_hatasi_metni(SQLITE_NOTADB, QStringLiteral("file is not a database")));
    qint64 sayfa = basliktan(b, 16, 2);
    if (sayfa == 1)
        sayfa = 65536;
    const qint64 sayfalar = basliktan(b, 28, 4);
    // The header's page count holds where the engine wrote it at the last
    // change; otherwise the engine counts the file's length in pages, and
    // pages nobody uses are found by the check of the pages.
    if (sayfalar == 0 || basliktan(b, 24, 4) != basliktan(b, 92, 4))
        return true;
    const qint64 beklenen = sayfalar * sayfa;
    if (st.st_size > beklenen)
        return yaz(neden, QStringLiteral("Yedek dosyası, içindeki veritabanının sayfalarından büyük (%1 MB dosyada "
                                         "%2 MB veri); dosya sonradan büyütülmüş ya da bozulmuş.")
                              .arg(mb(st.st_size), mb(beklenen)));
    if (st.st_size < beklenen)
        return yaz(neden, QStringLiteral("Yedek dosyası eksik: veritabanının %1 MB'ından yalnız %2 MB'ı var.")
                              .arg(mb(beklenen), mb(st.st_size)));
    return true;
}

bool yedek_degerleri_uygun(sqlite3* db, QString* neden)
{
    // The types first: the checks below compare values they take as whole
    // numbers and texts.
    if (!program_degerleri_uygun(db, neden))
        return false;
    const char* dosya = sqlite3_db_filename(db, "main");
    if (dosya && *dosya && !yedek_boyutu_uygun(QFile::decodeName(dosya), neden))
        return false;
    return tek_satirlar_uygun(db, neden) && hareket_satirlari_uygun(db, neden) && musteri_toplamlari_uygun(db, neden);
}

bool yedek_uygun_mu(sqlite3* db, QString* neden)
{
    return program_semasi_uygun(db, neden) && yedek_degerleri_uygun(db, neden);
}
