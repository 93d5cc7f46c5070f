/*
 * Checks every index of an SQLite database file against its table by reading the index pages
 * straight from the file. sayfa_dosyasi reads pages with pread, agaci_gez walks an index b-tree
 * and follows overflow pages, and kayit_coz decodes each entry's record. dizini_karsilastir
 * digests each entry's values, sorts the entries by row key and merges them with a rowid-ordered
 * scan of the table read with "not indexed". It then reads both sides again, only for the rows
 * that differ. dizin_uyusmazliklari runs this for each index and sorts the findings, which
 * uyusmazlik_ozeti and uyusmazliklari_yaz turn into text.
 */
#include "platform/dizin_uyusmazligi.h"

#include "common/saat.h"
#include "common/satir_okuyucu.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {
// Disagreements kept with their values; the rest are only counted.
constexpr int detay_siniri = 2000;
// A value longer than this is cut in the texts.
constexpr int metin_siniri = 120;

// Multi-byte integers in the file are big-endian, e.g. bytes 0x10 0x00 read as 4096 by be16.
quint32 be16(const uchar* p) { return quint32(p[0]) << 8 | p[1]; }
quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

// The engine's variable-length integer at `p`; the bytes it takes, or 0
// when it runs past `son`.
int varint_oku(const uchar* p, const uchar* son, quint64* v)
{
    // Each of the first eight bytes gives 7 bits and a continuation flag: 0x81 0x00 gives (1 << 7)
    // | 0 = 128 in 2 bytes, while 0x05 alone gives 5.
    quint64 x = 0;
    for (int i = 0; i < 9; ++i) {
        if (p + i >= son)
            return 0;
        // A ninth byte, when reached, contributes all 8 of its bits and ends the integer.
        if (i == 8) {
            *v = x << 8 | p[i];
            return 9;
        }
        x = x << 7 | (p[i] & 0x7f);
        if (!(p[i] & 0x80)) {
            *v = x;
            return i + 1;
        }
    }
    return 0;
}

// One value of a record as the engine stores it.
struct deger {
    // tur holds one of the SQLITE_ kind constants; only the field matching it is set, and the
    // others keep their defaults.
    int tur = SQLITE_NULL;
    qint64 tam = 0;
    double ondalik = 0;
    QByteArray bayt; // text or blob
    bool operator==(const deger& o) const
    {
        // The doubles are compared only for floats; for other kinds the unused fields sit at their
        // defaults on both sides, so the set field decides.
        return tur == o.tur && tam == o.tam && (tur != SQLITE_FLOAT || ondalik == o.ondalik) && bayt == o.bayt;
    }
};
using kayit = std::vector<deger>;

// A record (header of serial types, then the values); false when it does
// not hold together.
bool kayit_coz(const QByteArray& ham, kayit& k)
{
    k.clear();
    const auto* p = reinterpret_cast<const uchar*>(ham.constData());
    const uchar* son = p + ham.size();
    quint64 baslik = 0;
    const int n = varint_oku(p, son, &baslik);
    // The header length counts its own varint too, so it must be at least that varint's size and
    // no longer than the record.
    if (!n || baslik < quint64(n) || baslik > quint64(ham.size()))
        return false;
    const uchar* t = p + n;
    const uchar* tson = p + baslik;
    // t walks the serial types inside the header, while v walks the values, which begin where the
    // header ends.
    const uchar* v = tson;
    // Byte counts of the integer serial types 0 to 6, indexed by type.
    static const int tam_boyu[] = {0, 1, 2, 3, 4, 6, 8};
    while (t < tson) {
        quint64 st = 0;
        const int m = varint_oku(t, tson, &st);
        if (!m)
            return false;
        t += m;
        deger d;
        if (st == 0) {
            d.tur = SQLITE_NULL;
        } else if (st <= 6 || st == 7) {
            // Serial type 7 is an 8-byte float; types 1 to 6 take their width from tam_boyu.
            const int b = st == 7 ? 8 : tam_boyu[st];
            if (v + b > son)
                return false;
            quint64 u = 0;
            for (int i = 0; i < b; ++i)
                u = u << 8 | v[i];
            if (st == 7) {
                d.tur = SQLITE_FLOAT;
                std::memcpy(&d.ondalik, &u, sizeof u);
            } else {
                // Narrow integers are sign-extended: a one-byte 0xff becomes 0xff with all higher
                // bits set, which is -1.
                if (b < 8 && (v[0] & 0x80))
                    u |= ~quint64(0) << (8 * b);
                d.tur = SQLITE_INTEGER;
                d.tam = qint64(u);
            }
            v += b;
        } else if (st == 8 || st == 9) {
            d.tur = SQLITE_INTEGER;
            // Types 8 and 9 store no bytes and mean the integers 0 and 1.
            d.tam = st == 9;
        } else if (st >= 12) {
            // From 12 up, odd types are text and even ones blob, of (type - 12) / 2 bytes: 19 is 3
            // text bytes, 14 is 1 blob byte, 13 is empty text.
            const quint64 b = (st - 12) / 2;
            if (b > quint64(son - v))
                return false;
            d.tur = st % 2 ? SQLITE_TEXT : SQLITE_BLOB;
            d.bayt = QByteArray(reinterpret_cast<const char*>(v), qsizetype(b));
            v += b;
        } else {
            // Types 10 and 11 make the record invalid.
            return false;
        }
        k.push_back(std::move(d));
    }
    return true;
}

// A column of a result row as a value.
deger sutun_degeri(sqlite3_stmt* s, int i)
{
    deger d;
    d.tur = sqlite3_column_type(s, i);
    if (d.tur == SQLITE_INTEGER) {
        d.tam = sqlite3_column_int64(s, i);
    } else if (d.tur == SQLITE_FLOAT) {
        d.ondalik = sqlite3_column_double(s, i);
    } else if (d.tur == SQLITE_TEXT || d.tur == SQLITE_BLOB) {
        // The length comes from sqlite3_column_bytes, so a text holding zero bytes keeps its full
        // length.
        const void* b = d.tur == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(s, i)) : sqlite3_column_blob(s, i);
        d.bayt = QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(s, i));
    }
    return d;
}

// 64-bit FNV-1a over the values, their kinds included.
struct ozetci {
    quint64 h = 1469598103934665603ull;
    void bayt(const void* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            h ^= static_cast<const uchar*>(p)[i];
            h *= 1099511628211ull;
        }
    }
    void ekle(const deger& d)
    {
        // The kind byte goes in first, so integer 1 and float 1.0 give different digests.
        const uchar tur = uchar(d.tur);
        bayt(&tur, 1);
        if (d.tur == SQLITE_INTEGER)
            bayt(&d.tam, sizeof d.tam);
        else if (d.tur == SQLITE_FLOAT)
            bayt(&d.ondalik, sizeof d.ondalik);
        // The byte length is hashed before the bytes, so the values "ab","c" and "a","bc" do not
        // digest alike.
        const qint64 n = d.bayt.size();
        bayt(&n, sizeof n);
        bayt(d.bayt.constData(), size_t(n));
    }
};

// The pages of a database file, read with ordinary reads.
class sayfa_dosyasi {
public:
    // Opens the file read-only and checks its 100-byte header; any failure leaves the page size 0,
    // which acik reports as false.
    explicit sayfa_dosyasi(const QString& yol) : fd_(::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC))
    {
        uchar b[100];
        if (fd_ < 0 || ::pread(fd_, b, sizeof b, 0) != qint64(sizeof b))
            return;
        // A stored page size of 1 means 65536, which does not fit in 16 bits.
        const quint32 boy = be16(b + 16) == 1 ? 65536 : be16(b + 16);
        // The size must be a power of two from 512 to 65536, and at least 480 bytes must stay
        // usable after the reserved bytes counted at offset 20.
        if (boy < 512 || boy > 65536 || (boy & (boy - 1)) || boy - b[20] < 480)
            return;
        boy_ = boy;
        kullanilir_ = boy - b[20];
        // The page count is the file length divided by the page size; a partial last page is not
        // counted.
        sayi_ = quint32(::lseek(fd_, 0, SEEK_END) / boy);
    }
    ~sayfa_dosyasi()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    sayfa_dosyasi(const sayfa_dosyasi&) = delete;
    sayfa_dosyasi& operator=(const sayfa_dosyasi&) = delete;

    bool acik() const { return boy_ > 0; }
    quint32 kullanilir() const { return kullanilir_; }
    quint32 sayi() const { return sayi_; }
    // Page `no` (from 1) whole; false past the end or on a read error.
    bool oku(quint32 no, QByteArray& sayfa) const
    {
        // Pages are numbered from 1, so page no starts at byte (no - 1) × page size.
        if (no < 1 || no > sayi_)
            return false;
        sayfa.resize(boy_);
        return ::pread(fd_, sayfa.data(), boy_, off_t(no - 1) * boy_) == qint64(boy_);
    }

private:
    int fd_ = -1;
    quint32 boy_ = 0, kullanilir_ = 0, sayi_ = 0;
};

// Walks the index b-tree whose root is `kok`: every entry's record goes to
// `giris` (false from it ends the walk). A page that cannot be read or does
// not hold together is left out and counted in `bozuk`; so is a cell.
bool agaci_gez(const sayfa_dosyasi& f, quint32 kok, const std::function<bool(const QByteArray&)>& giris, int* bozuk,
               const std::atomic<bool>* durdur)
{
    const quint32 u = f.kullanilir();
    // These are the payload limits of an index cell, from the usable size u: with u = 4096, at
    // most 1002 bytes and at least 489 bytes stay on the b-tree page.
    const quint64 en_cok_yerel = (u - 12) * 64 / 255 - 23, en_az_yerel = (u - 12) * 32 / 255 - 23;
    // The walk is depth-first with an explicit stack; gorulen makes a page reached twice count as
    // damage instead of looping.
    std::vector<quint32> yigin{kok};
    QSet<quint32> gorulen;
    QByteArray sayfa, tasan, ham;
    while (!yigin.empty()) {
        if (durdur && *durdur)
            return false;
        const quint32 no = yigin.back();
        yigin.pop_back();
        if (gorulen.contains(no) || !f.oku(no, sayfa)) {
            ++*bozuk;
            continue;
        }
        gorulen.insert(no);
        const auto* p = reinterpret_cast<const uchar*>(sayfa.constData());
        const uchar* son = p + u;
        // Page 1 starts with the 100-byte file header, so its b-tree header begins at offset 100.
        const quint32 bas = no == 1 ? 100 : 0;
        const uchar tur = p[bas];
        // 0x02 marks an interior index page and 0x0a a leaf index page; interior headers are 12
        // bytes because they add the rightmost child pointer.
        const bool ic = tur == 0x02;
        const quint32 baslik = ic ? 12 : 8;
        const quint32 hucre = be16(p + bas + 3);
        // Any other page kind, or a cell pointer array running past the usable size, makes the
        // whole page count as damaged.
        if ((tur != 0x02 && tur != 0x0a) || bas + baslik + 2 * hucre > u) {
            ++*bozuk;
            continue;
        }
        // The rightmost child, at header offset 8, has no cell of its own.
        if (ic)
            yigin.push_back(be32(p + bas + 8));
        bool sayfa_bozuk = false;
        for (quint32 i = 0; i < hucre; ++i) {
            const quint32 ofs = be16(p + bas + baslik + 2 * i);
            // A cell must start after the pointer array and leave room for its 4-byte child
            // pointer on interior pages, or at least one byte on leaves.
            if (ofs < bas + baslik + 2 * hucre || ofs + (ic ? 4 : 1) > u) {
                sayfa_bozuk = true;
                continue;
            }
            const uchar* c = p + ofs;
            if (ic) {
                // Interior index cells carry a record as well as a left child, so both the child
                // and the record are handled.
                yigin.push_back(be32(c));
                c += 4;
            }
            quint64 boy = 0;
            const int n = varint_oku(c, son, &boy);
            c += n;
            quint64 yerel = boy;
            // A payload too big for the page keeps a remainder-based share locally. With u = 4096
            // and a 5000-byte record, k = 489 + 4511 % 4092 = 908, which is within 1002, so 908
            // bytes stay on the page.
            if (boy > en_cok_yerel) {
                const quint64 k = en_az_yerel + (boy - en_az_yerel) % (u - 4);
                yerel = k <= en_cok_yerel ? k : en_az_yerel;
            }
            // A record larger than the file cannot be one.
            if (!n || yerel > quint64(son - c) || (yerel < boy && yerel + 4 > quint64(son - c))
                || boy > quint64(f.sayi()) * u) {
                sayfa_bozuk = true;
                continue;
            }
            // Past the checks the local part is copied; the 4-byte number of the first overflow
            // page follows it in the cell.
            ham = QByteArray(reinterpret_cast<const char*>(c), qsizetype(yerel));
            // The rest of a large record lies on its overflow pages.
            quint32 sonraki = yerel < boy ? be32(c + yerel) : 0;
            QSet<quint32> tasma_gorulen;
            // Each overflow page starts with the next page's number, then holds up to u - 4
            // payload bytes; tasma_gorulen stops a chain that loops.
            while (quint64(ham.size()) < boy) {
                if (!sonraki || tasma_gorulen.contains(sonraki) || !f.oku(sonraki, tasan))
                    break;
                tasma_gorulen.insert(sonraki);
                const auto* t = reinterpret_cast<const uchar*>(tasan.constData());
                ham.append(tasan.constData() + 4, qsizetype(std::min<quint64>(u - 4, boy - quint64(ham.size()))));
                sonraki = be32(t);
            }
            // A chain that ends early leaves the record short, and the cell is dropped as damage.
            if (quint64(ham.size()) < boy) {
                sayfa_bozuk = true;
                continue;
            }
            // The callback ends the whole walk by returning false, and agaci_gez then returns
            // false too.
            if (!giris(ham))
                return false;
        }
        if (sayfa_bozuk)
            ++*bozuk;
    }
    return true;
}

// An index of the program, as its statement defines it.
struct dizin_tanimi {
    // kok is the root page number from sqlite_master; kosul is the text after WHERE of a partial
    // index, and empty otherwise.
    QString ad, tablo, kosul;
    quint32 kok = 0;
    QStringList ifadeler; // the indexed expressions, in their order
    QStringList alanlar;  // the table's column each of them is made from
};

// Splits "name ON table(a, f(b, 'x,y')) WHERE c" at its outer parentheses:
// the expressions between them, and what follows WHERE.
bool ifadeleri_ayir(const QString& sql, QStringList* ifadeler, QString* kosul)
{
    // Scanning starts after the first opening parenthesis, which follows the table name.
    const qsizetype ac = sql.indexOf(u'(');
    if (ac < 0)
        return false;
    // derinlik counts nested parentheses inside the list, and a ')' at depth 0 ends it: "i ON t(a,
    // f(b, 'x,y')) WHERE c" gives a and f(b, 'x,y'), with c as the condition.
    int derinlik = 0;
    QChar tirnak;
    QString parca;
    for (qsizetype i = ac + 1; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Inside quotes every character is kept until the same quote character comes again, so
        // commas and parentheses in literals split nothing.
        if (!tirnak.isNull()) {
            parca += c;
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            tirnak = c;
        } else if (c == u'(') {
            ++derinlik;
        } else if (c == u')' && derinlik-- == 0) {
            *ifadeler << parca.trimmed();
            const QString kalan = sql.mid(i + 1).trimmed();
            // Only a WHERE clause may follow the list; any other text makes the definition not
            // understood.
            if (kalan.startsWith(QLatin1String("where"), Qt::CaseInsensitive))
                *kosul = kalan.mid(5).trimmed();
            else if (!kalan.isEmpty())
                return false;
            return true;
        } else if (c == u',' && derinlik == 0) {
            *ifadeler << parca.trimmed();
            parca.clear();
            continue;
        }
        parca += c;
    }
    return false;
}

// Wraps a name in double quotes, doubling any inside: a"b becomes "a""b".
QString tirnakla(const QString& ad) { return u'"' + QString(ad).replace(u'"', QLatin1String("\"\"")) + u'"'; }

// The columns of `tablo`.
QStringList sutunlar(sqlite3* db, const QString& tablo)
{
    QStringList l;
    sqlite3_stmt* s = nullptr;
    // Column 1 of table_info's rows is the column name; a table that cannot be read gives an empty
    // list.
    const QByteArray sql = "PRAGMA table_info(" + tirnakla(tablo).toUtf8() + ")";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            l << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    return l;
}

// The indexes of the file with their expressions; false (with the
// engine's error) when the schema cannot be read.
bool dizinleri_oku(sqlite3* db, std::vector<dizin_tanimi>& dizinler, QStringList* anlasilmayan, QString* hata)
{
    sqlite3_stmt* s = nullptr;
    // Only indexes with a stored CREATE statement are listed; those the engine makes for UNIQUE
    // and PRIMARY KEY constraints have a NULL sql and are not checked.
    int rc = sqlite3_prepare_v2(db,
                                "select name, tbl_name, rootpage, sql from sqlite_master where type = 'index' and sql "
                                "is not null order by tbl_name, name",
                                -1, &s, nullptr);
    QHash<QString, QStringList> tablo_sutunlari;
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        dizin_tanimi d;
        d.ad = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        d.tablo = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        d.kok = quint32(sqlite3_column_int64(s, 2));
        const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        // rc is reset so that the loop condition, which first requires SQLITE_OK, steps again.
        rc = SQLITE_OK;
        // An index whose statement cannot be split is named in anlasilmayan and skipped.
        if (!ifadeleri_ayir(sql, &d.ifadeler, &d.kosul)) {
            *anlasilmayan << d.ad;
            continue;
        }
        // Each table's columns are read once and reused for its other indexes.
        if (!tablo_sutunlari.contains(d.tablo))
            tablo_sutunlari.insert(d.tablo, sutunlar(db, d.tablo));
        for (const QString& ifade : std::as_const(d.ifadeler)) {
            QString alan;
            for (const QString& sutun : tablo_sutunlari.value(d.tablo)) {
                // alan is the first column, in table order, whose name stands as a whole word in
                // the expression, matched case-insensitively: lower(firmaadi) gives firmaadi, and
                // an expression naming no column gives an empty string.
                const QRegularExpression kelime(QStringLiteral("(^|[^A-Za-z0-9_])%1($|[^A-Za-z0-9_])")
                                                    .arg(QRegularExpression::escape(sutun)),
                                                QRegularExpression::CaseInsensitiveOption);
                if (ifade.contains(kelime)) {
                    alan = sutun;
                    break;
                }
            }
            d.alanlar << alan;
        }
        dizinler.push_back(std::move(d));
    }
    sqlite3_finalize(s);
    // The loop ends normally only with SQLITE_DONE; a failed prepare or step leaves another code
    // and is reported with the engine's message.
    if (rc != SQLITE_DONE) {
        *hata = motor_hatasi_metni(db);
        return false;
    }
    return true;
}

// ------------------------------------------------------------ the texts

const QHash<QString, QString>& alan_adlari()
{
    // These are the user-facing names of known columns; any other column is shown by its own name.
    static const QHash<QString, QString> a = {
        {QStringLiteral("musterino"), QStringLiteral("müşteri no")},
        {QStringLiteral("musterikodu"), QStringLiteral("müşteri kodu")},
        {QStringLiteral("firmaadi"), QStringLiteral("firma adı")},
        {QStringLiteral("adisoyadi"), QStringLiteral("adı soyadı")},
        {QStringLiteral("odemegunu"), QStringLiteral("ödeme günü")},
        {QStringLiteral("hareketno"), QStringLiteral("hareket no")},
        {QStringLiteral("tarih"), QStringLiteral("tarih")},
        {QStringLiteral("saat"), QStringLiteral("saat")},
        {QStringLiteral("tarihsaat"), QStringLiteral("tarih-saat")},
        {QStringLiteral("belgeno"), QStringLiteral("belge no")},
        {QStringLiteral("islemtipi"), QStringLiteral("işlem tipi")},
        {QStringLiteral("odemesekli"), QStringLiteral("ödeme şekli")},
        {QStringLiteral("aciklama"), QStringLiteral("açıklama")},
        {QStringLiteral("borc"), QStringLiteral("borç")},
        {QStringLiteral("alacak"), QStringLiteral("alacak")},
        {QStringLiteral("toplamtutar"), QStringLiteral("toplam tutar")},
        {QStringLiteral("odenentutar"), QStringLiteral("ödenen tutar")},
    };
    return a;
}

// Integers of these columns are shown as amounts by tutar_metni.
bool para_alani_mi(const QString& alan)
{
    return alan == QLatin1String("borc") || alan == QLatin1String("alacak") || alan == QLatin1String("toplamtutar")
        || alan == QLatin1String("odenentutar");
}

// What an index holds of `alan` through `ifade`, as the user reads it.
const QString& anahtar_eki()
{
    static const QString e = QStringLiteral(" (sıralama anahtarı)");
    return e;
}

QString alan_etiketi(const QString& alan, const QString& ifade)
{
    // Unknown columns keep their names, and an expression with no column is shown as written. The
    // sort-key suffix is added when the expression is not the bare column: borc gives "borç", and
    // lower(firmaadi) gives "firma adı (sıralama anahtarı)".
    const QString ad = alan_adlari().value(alan, alan.isEmpty() ? ifade : alan);
    return alan.isEmpty() || ifade.compare(alan, Qt::CaseInsensitive) == 0 ? ad : ad + anahtar_eki();
}

// An exact amount of ten-thousandths: "1.687,72 TL", "0,0001 TL".
QString tutar_metni(qint64 v)
{
    const bool eksi = v < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative 64-bit value does not
    // overflow.
    const quint64 m = eksi ? quint64(0) - quint64(v) : quint64(v);
    QString tam = QString::number(m / 10000);
    // Dots go in every three digits from the right, and trailing fraction zeros are dropped down
    // to two digits: 16877200 gives 1.687,72 TL, and 1 gives 0,0001 TL.
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, u'.');
    QString kesir = QStringLiteral("%1").arg(m % 10000, 4, 10, QLatin1Char('0'));
    while (kesir.size() > 2 && kesir.endsWith(u'0'))
        kesir.chop(1);
    return (eksi ? QStringLiteral("-") : QString()) + tam + u',' + kesir + QStringLiteral(" TL");
}

// Text bytes in quotes; bytes that are no UTF-8, and control characters,
// as \xNN, so that a damaged value shows as it lies.
QString metin_bicimle(const QByteArray& b)
{
    QString s;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        // The lead byte gives the sequence length: under 0x80 one byte, 110xxxxx two, 1110xxxx
        // three, 11110xxx four; anything else is invalid.
        int uzunluk = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool gecerli = uzunluk > 0 && i + uzunluk <= n;
        // Each following byte must be a continuation byte of the form 10xxxxxx.
        for (int k = 1; gecerli && k < uzunluk; ++k)
            gecerli = (p[i + k] & 0xc0) == 0x80;
        QString harf = gecerli ? QString::fromUtf8(reinterpret_cast<const char*>(p + i), uzunluk) : QString();
        // Overlong and surrogate forms decode to a replacement character.
        if (gecerli && (harf.isEmpty() || harf.contains(QChar::ReplacementCharacter)))
            gecerli = false;
        // An invalid byte or an ASCII control character is written as \x and two hex digits, and
        // only that one byte is consumed, so bytes 41 ff 42 show as "A\xffB".
        if (!gecerli || c < 0x20 || c == 0x7f) {
            s += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
            ++i;
        } else {
            s += harf;
            i += uzunluk;
        }
        // Output stops with an ellipsis once it passes 120 characters; an escape counts as four.
        if (s.size() > metin_siniri) {
            s += QStringLiteral("…");
            break;
        }
    }
    return u'"' + s + u'"';
}

QString deger_metni(const deger& d, const QString& alan)
{
    switch (d.tur) {
    case SQLITE_NULL:
        return QStringLiteral("boş");
    case SQLITE_INTEGER:
        return para_alani_mi(alan) ? tutar_metni(d.tam) : QString::number(d.tam);
    case SQLITE_FLOAT:
        // Seventeen significant digits are enough to tell any two different doubles apart.
        return QString::number(d.ondalik, 'g', 17);
    case SQLITE_TEXT:
        return metin_bicimle(d.bayt);
    default:
        // Blobs show as hex of at most their first 60 bytes.
        return QStringLiteral("x'%1'").arg(QString::fromLatin1(d.bayt.left(metin_siniri / 2).toHex()));
    }
}

// One row of the table, read by its key: its values of the index's
// expressions; false when the table has no such row.
bool tablo_satiri(sqlite3* db, const dizin_tanimi& d, qint64 satir, kayit& k)
{
    // "not indexed" makes the engine read the table itself rather than through the index being
    // checked.
    const QByteArray sql = "select " + d.ifadeler.join(QStringLiteral(", ")).toUtf8() + " from " + tirnakla(d.tablo).toUtf8()
        + " not indexed where rowid = ?";
    sqlite3_stmt* s = nullptr;
    bool var = false;
    k.clear();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(s, 1, satir);
        if (sqlite3_step(s) == SQLITE_ROW) {
            var = true;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                k.push_back(sutun_degeri(s, i));
        }
    }
    sqlite3_finalize(s);
    return var;
}

// A single value by a statement with one bound key; empty without a row.
QByteArray tek_metin(sqlite3* db, const char* sql, qint64 anahtar)
{
    sqlite3_stmt* s = nullptr;
    QByteArray b;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(s, 1, anahtar);
        // A NULL value gives the same empty result as a missing row.
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL)
            b = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
    }
    sqlite3_finalize(s);
    return b;
}

// The row as the user finds it: a movement by its number and its customer's
// code, a customer by its number and code. `dizinden`: the index's values
// of the row when the table lacks it.
QString satir_etiketi(sqlite3* db, const dizin_tanimi& d, qint64 satir, const kayit* dizinden)
{
    const auto dizindeki = [&](const char* alan) -> const deger* {
        // An index value is used only when the index has an expression written exactly as the
        // column name and the entry holds that position.
        const qsizetype i = d.ifadeler.indexOf(QLatin1String(alan));
        return dizinden && i >= 0 && size_t(i) < dizinden->size() ? &(*dizinden)[size_t(i)] : nullptr;
    };
    if (d.tablo == QLatin1String("hareketler")) {
        // The customer number comes from the table row, or from the index entry when the row is
        // missing, and the code is then looked up in musterikart, e.g. "hareket no 42 (müşteri
        // 1001)". The mid and chopped drop the quotes that metin_bicimle adds.
        QByteArray musteri = tek_metin(db, "select musterino from hareketler where rowid = ?", satir);
        if (musteri.isEmpty())
            if (const deger* m = dizindeki("musterino"); m && m->tur == SQLITE_INTEGER)
                musteri = QByteArray::number(m->tam);
        const QByteArray kod = musteri.isEmpty()
            ? QByteArray()
            : tek_metin(db, "select musterikodu from musterikart where musterino = ?", musteri.toLongLong());
        return QStringLiteral("hareket no %1").arg(satir)
            + (kod.isEmpty() ? QString() : QStringLiteral(" (müşteri %1)").arg(metin_bicimle(kod).mid(1).chopped(1)));
    }
    if (d.tablo == QLatin1String("musterikart")) {
        // For a customer, the code is read the same way: from the row, or else from the index
        // entry.
        QByteArray kod = tek_metin(db, "select musterikodu from musterikart where rowid = ?", satir);
        if (kod.isEmpty())
            if (const deger* k = dizindeki("musterikodu"); k && k->tur == SQLITE_TEXT)
                kod = k->bayt;
        return QStringLiteral("müşteri no %1").arg(satir)
            + (kod.isEmpty() ? QString() : QStringLiteral(" (kodu %1)").arg(metin_bicimle(kod).mid(1).chopped(1)));
    }
    return QStringLiteral("%1 tablosunun %2. satırı").arg(d.tablo).arg(satir);
}

// The values of all the index's expressions, "borç 10,00 TL, alacak boş".
QString hepsi(const dizin_tanimi& d, const kayit& k)
{
    // The last element of an index record is the row key, so the loop's i + 1 < k.size() leaves it
    // out.
    QStringList l;
    for (size_t i = 0; i + 1 < k.size() && i < size_t(d.ifadeler.size()); ++i)
        l << alan_etiketi(d.alanlar[qsizetype(i)], d.ifadeler[qsizetype(i)]) + u' ' + deger_metni(k[i], d.alanlar[qsizetype(i)]);
    return l.join(QStringLiteral(", "));
}

// One index against its table; what differs goes into `s`.
bool dizini_karsilastir(sqlite3* db, const sayfa_dosyasi& f, const dizin_tanimi& d, uyusmazlik_sonucu& s,
                        const std::atomic<bool>* durdur)
{
    // An index record holds the n expression values followed by the row key.
    const size_t n = size_t(d.ifadeler.size());
    // The index's entries: the row's key and a digest of its values.
    struct giris {
        qint64 satir;
        quint64 ozet;
        // Sorting by key and then by digest puts all entries of a row next to each other for the
        // merge.
        bool operator<(const giris& o) const { return satir != o.satir ? satir < o.satir : ozet < o.ozet; }
    };
    std::vector<giris> girisler;
    int bozuk = 0;
    kayit k;
    const bool gezildi = agaci_gez(
        f, d.kok,
        [&](const QByteArray& ham) {
            // An entry without n values and an integer key counts as damage; returning true keeps
            // the walk going.
            if (!kayit_coz(ham, k) || k.size() != n + 1 || k.back().tur != SQLITE_INTEGER) {
                ++bozuk;
                return true;
            }
            ozetci o;
            for (size_t i = 0; i < n; ++i)
                o.ekle(k[i]);
            girisler.push_back({k.back().tam, o.h});
            return true;
        },
        &bozuk, durdur);
    if (!gezildi)
        return false;
    // A damaged index is named, but it is still compared with what could be read.
    if (bozuk > 0)
        s.okunamayan_dizinler << d.ad;
    std::sort(girisler.begin(), girisler.end());

    // The table's rows in the order of their keys, each with the digest of
    // what the index should hold of it.
    const QByteArray sql = "select rowid, " + d.ifadeler.join(QStringLiteral(", ")).toUtf8() + " from "
        + tirnakla(d.tablo).toUtf8() + " not indexed" + (d.kosul.isEmpty() ? QByteArray() : " where " + d.kosul.toUtf8())
        + " order by rowid";
    // The statement above adds a partial index's condition, so only the rows the index should hold
    // are scanned; ordering by rowid lets the scan merge with the sorted entries.
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        s.hata = motor_hatasi_metni(db);
        return false;
    }
    std::vector<qint64> farkli; // the rows that differ, in order
    qint64 bu_dizinde = 0;
    // Every differing row is counted; only the first 2000 per index keep their keys for details.
    const auto fark = [&](qint64 satir) {
        ++bu_dizinde;
        if (farkli.size() < size_t(detay_siniri))
            farkli.push_back(satir);
    };
    size_t i = 0;
    // Entries whose key is below sinir have no table row left to match them, so each such key
    // counts once however many entries it has; sona_dek takes all that remain.
    const auto tabloda_olmayanlar = [&](qint64 sinir, bool sona_dek) {
        while (i < girisler.size() && (sona_dek || girisler[i].satir < sinir)) {
            const qint64 r = girisler[i].satir;
            fark(r);
            while (i < girisler.size() && girisler[i].satir == r)
                ++i;
        }
    };
    int rc;
    qint64 adim = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The stop flag is only checked every 4096 rows.
        if (++adim % 4096 == 0 && durdur && *durdur)
            break;
        const qint64 r = sqlite3_column_int64(st, 0);
        ozetci o;
        for (size_t c = 0; c < n; ++c)
            o.ekle(sutun_degeri(st, int(c) + 1));
        tabloda_olmayanlar(r, false);
        // The entries of key r run from i to j. A row with entries differs when none has its
        // digest or when it has two or more, so two identical entries of one row still count as
        // one disagreement.
        size_t j = i;
        bool eslesti = false;
        // eslesti turns true when any entry of this key has the row's digest.
        while (j < girisler.size() && girisler[j].satir == r)
            eslesti = girisler[j++].ozet == o.h || eslesti;
        // A row the index lacks: a disagreement when the index was read
        // whole; otherwise its entry may have been on a lost page.
        if (j == i ? bozuk == 0 : (!eslesti || j - i > 1))
            fark(r);
        i = j;
    }
    // rc is still SQLITE_ROW only after the stop flag broke the loop, and then no error text is
    // set.
    if (rc != SQLITE_DONE) {
        // Stopped, or the table could not be read to its end.
        if (rc != SQLITE_ROW)
            s.hata = motor_hatasi_metni(db);
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_finalize(st);
    // Entries past the table's last row have no row at all.
    tabloda_olmayanlar(0, true);
    s.toplam += bu_dizinde;
    // ayrintisiz gets the rows that were counted but not kept for details.
    s.ayrintisiz += bu_dizinde - qint64(farkli.size());
    if (farkli.empty())
        return true;

    // The values of the rows that differ: the index's entries for them
    // (walked once more) against the table's row.
    const QSet<qint64> aranan(farkli.begin(), farkli.end());
    QMultiHash<qint64, kayit> dizindekiler;
    int yok_sayilan = 0;
    // The second walk keeps only the complete records of the kept rows; its damage count goes to
    // yok_sayilan and is not used further.
    agaci_gez(
        f, d.kok,
        [&](const QByteArray& ham) {
            if (kayit_coz(ham, k) && k.size() == n + 1 && k.back().tur == SQLITE_INTEGER && aranan.contains(k.back().tam))
                dizindekiler.insert(k.back().tam, k);
            return true;
        },
        &yok_sayilan, durdur);
    for (size_t fi = 0; fi < farkli.size(); ++fi) {
        const qint64 r = farkli[fi];
        // s.satirlar is shared across indexes, so once it holds 2000 lines the remaining rows of
        // this index are only counted.
        if (s.satirlar.size() >= detay_siniri) {
            s.ayrintisiz += qint64(farkli.size() - fi);
            break;
        }
        kayit tablodaki;
        const bool var = tablo_satiri(db, d, r, tablodaki);
        const QList<kayit> girdiler = dizindekiler.values(r);
        uyusmazlik u;
        u.tablo = d.tablo;
        u.satir = r;
        u.dizin = d.ad;
        u.etiket = satir_etiketi(db, d, r, girdiler.isEmpty() ? nullptr : &girdiler.first());
        if (!var) {
            // A row the table lacks gets one line per index entry, listing all of the entry's
            // values.
            for (const kayit& g : girdiler) {
                u.tabloda_var = false;
                u.alan = QStringLiteral("kayıt");
                u.dizindeki = hepsi(d, g);
                s.satirlar << u;
            }
            continue;
        }
        if (girdiler.isEmpty()) {
            u.dizinde_var = false;
            u.alan = QStringLiteral("kayıt");
            kayit tam = tablodaki;
            // hepsi leaves out the last element, so one empty value is appended to make it list
            // every expression of the table row.
            tam.push_back({});
            u.tablodaki = hepsi(d, tam);
            s.satirlar << u;
            continue;
        }
        const qsizetype once = s.satirlar.size();
        // One line is written for each value that differs, per entry, so the same column can
        // appear once for each entry.
        for (const kayit& g : girdiler)
            for (size_t c = 0; c < n && c < tablodaki.size(); ++c)
                if (!(g[c] == tablodaki[c])) {
                    const QString& alan = d.alanlar[qsizetype(c)];
                    u.alan = alan_etiketi(alan, d.ifadeler[qsizetype(c)]);
                    u.tablodaki = deger_metni(tablodaki[c], alan);
                    u.dizindeki = deger_metni(g[c], alan);
                    s.satirlar << u;
                }
        // The same entry twice: no value differs, the count does.
        if (s.satirlar.size() == once) {
            // No value differed, so the row was flagged for duplicate entries: two entries give
            // table 1 and index 2.
            u.alan = QStringLiteral("kayıt sayısı");
            u.tablodaki = QStringLiteral("1");
            u.dizindeki = QString::number(girdiler.size());
            s.satirlar << u;
        }
    }
    return true;
}
} // namespace

uyusmazlik_sonucu dizin_uyusmazliklari(const QString& vt, const std::atomic<bool>* durdur)
{
    uyusmazlik_sonucu s;
    // The page reader and the engine connection open the same file separately.
    const sayfa_dosyasi f(vt);
    if (!f.acik()) {
        s.hata = QStringLiteral("Veritabanı dosyasının sayfaları okunamadı.");
        return s;
    }
    sqlite3* db = nullptr;
    // The engine opens the file read-only; on failure the handle still carries the error message,
    // and closing it is required.
    if (sqlite3_open_v2(QFile::encodeName(vt).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        s.hata = motor_hatasi_metni(db);
        sqlite3_close(db);
        return s;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_exec(db, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
    std::vector<dizin_tanimi> dizinler;
    QStringList anlasilmayan;
    bool tamam = dizinleri_oku(db, dizinler, &anlasilmayan, &s.hata);
    // Indexes that could not be split are reported even when reading the schema failed.
    s.okunamayan_dizinler << anlasilmayan;
    for (const dizin_tanimi& d : dizinler) {
        // The loop stops at the first index that fails or when the stop flag is set; tamamlandi is
        // then false.
        if (!tamam || (durdur && *durdur))
            break;
        tamam = dizini_karsilastir(db, f, d, s, durdur);
    }
    sqlite3_close(db);
    s.tamamlandi = tamam && !(durdur && *durdur);
    // The rows in their tables' order; each row's values in the order found.
    std::stable_sort(s.satirlar.begin(), s.satirlar.end(), [](const uyusmazlik& a, const uyusmazlik& b) {
        return a.tablo != b.tablo ? a.tablo < b.tablo : a.satir < b.satir;
    });
    return s;
}

namespace {
// Every row of `s` as one line: its values that differ, each once.
QStringList satir_satir(const uyusmazlik_sonucu& s)
{
    QStringList satirlar;
    for (qsizetype i = 0; i < s.satirlar.size();) {
        const uyusmazlik& ilk = s.satirlar[i];
        QStringList parcalar, duz_alanlar;
        // The lines of one row are adjacent after the sort in dizin_uyusmazliklari, so the row's
        // group runs from i to j.
        qsizetype j = i;
        // duz_alanlar collects the labels of values that are present on both sides.
        for (; j < s.satirlar.size() && s.satirlar[j].tablo == ilk.tablo && s.satirlar[j].satir == ilk.satir; ++j)
            if (s.satirlar[j].tabloda_var && s.satirlar[j].dizinde_var)
                duz_alanlar << s.satirlar[j].alan;
        for (qsizetype k = i; k < j; ++k) {
            const uyusmazlik& u = s.satirlar[k];
            // A sort-key label such as "firma adı (sıralama anahtarı)" is skipped when the same
            // row already has a "firma adı" line.
            QString parca;
            if (!u.tabloda_var)
                parca = QStringLiteral("tabloda yok, dizinde var (%1)").arg(u.dizindeki);
            else if (!u.dizinde_var)
                parca = QStringLiteral("tabloda var (%1), dizinde yok").arg(u.tablodaki);
            // A sort key says again what its column's own index says.
            else if (u.alan.endsWith(anahtar_eki()) && duz_alanlar.contains(u.alan.chopped(anahtar_eki().size())))
                continue;
            else
                parca = QStringLiteral("%1 tabloda %2, dizinde %3").arg(u.alan, u.tablodaki, u.dizindeki);
            // The same text from several entries or indexes appears once.
            if (!parcalar.contains(parca))
                parcalar << parca;
        }
        satirlar << ilk.etiket + QStringLiteral(": ") + parcalar.join(QStringLiteral("; "));
        i = j;
    }
    return satirlar;
}

// How many rows the disagreements are about.
qint64 satir_sayisi(const uyusmazlik_sonucu& s)
{
    QSet<QPair<QString, qint64>> l;
    for (const uyusmazlik& u : s.satirlar)
        l.insert({u.tablo, u.satir});
    // Table and row pairs are counted once each, so several lines about one row count as one.
    return l.size();
}
} // namespace

QStringList uyusmazlik_ozeti(const uyusmazlik_sonucu& s, int en_cok)
{
    QStringList l = satir_satir(s);
    // With 15 row lines and en_cok 10, the result is 10 lines and "… ve 5 kayıt daha".
    if (l.size() > en_cok) {
        const qsizetype kalan = l.size() - en_cok;
        l = l.mid(0, en_cok);
        l << QStringLiteral("… ve %1 kayıt daha").arg(kalan);
    }
    if (s.ayrintisiz > 0)
        l << QStringLiteral("… ve değerleri gösterilmeyen %1 uyuşmazlık daha").arg(s.ayrintisiz);
    return l;
}

bool uyusmazliklari_yaz(const uyusmazlik_sonucu& s, const QString& vt, const QString& dosya, QString* hata)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    QStringList metin;
    metin << QStringLiteral("Dizinleri ile tabloları birbirini tutmayan kayıtlar")
          << QStringLiteral("Veritabanı: %1").arg(vt)
          << QStringLiteral("Bulunduğu an: %1").arg(simdi().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")))
          << QStringLiteral("Hangi değerin doğru olduğu bilinemez: \"tabloda\" veritabanının kendi satırındaki, "
                            "\"dizinde\" o satırın dizinindeki değerdir.")
          << QStringLiteral("Kayıt sayısı: %1%2")
                 .arg(satir_sayisi(s))
                 .arg(s.ayrintisiz > 0 ? QStringLiteral("; değerleri gösterilmeyen %1 uyuşmazlık daha").arg(s.ayrintisiz)
                                       : QString())
          << QString();
    // The per-row summary comes first, then one detail line per disagreement, with "yok" where a
    // side lacks the row.
    metin << satir_satir(s) << QString() << QStringLiteral("Ayrıntı (kayıt | dizin | alan | tabloda | dizinde):");
    for (const uyusmazlik& u : s.satirlar)
        metin << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                     .arg(u.etiket, u.dizin, u.alan, u.tabloda_var ? u.tablodaki : QStringLiteral("yok"),
                          u.dizinde_var ? u.dizindeki : QStringLiteral("yok"));
    const QByteArray b = (metin.join(u'\n') + u'\n').toUtf8();
    // A short write and a failed commit both report the file's error text.
    if (f.write(b) != b.size() || !f.commit()) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    return true;
}
