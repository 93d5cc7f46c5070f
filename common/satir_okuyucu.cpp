/*
 * Reads rows from SQLite through a prepared statement and turns cells and engine failures into
 * text for the user. A satir_okuyucu prepares and binds in its constructor and records a failure
 * in its state instead of throwing. The caller steps with sonraki; the column accessors answer
 * only while the state is satir, so cells are read after sonraki returns true. denetle turns a
 * recorded failure into a veritabani_hatasi. motor_hatasi_metni maps a primary or extended result
 * code to a Turkish message and appends the engine's own text as detail.
 */
#include "common/satir_okuyucu.h"

#include "common/bolgesel.h"
#include "common/para.h"
#include "common/veritabani.h"

#include <sqlite3.h>

// ------------------------------------------------------------------ cells

QString hucre_metni(const QVariant& v, hucre_bicimi bicim)
{
    // A NULL cell shows empty in every format, never as "0,00" or a zero date.
    if (v.isNull())
        return {};
    switch (bicim) {
    case hucre_bicimi::metin:
        return v.toString();
    case hucre_bicimi::para:
        // Money columns hold ten-thousandths and are shown rounded to kuruş with the regional
        // separators.
        return para::veritabanindan(v).bicimle();
    case hucre_bicimi::para_tl:
        return para::veritabanindan(v).bicimle_tl();
    case hucre_bicimi::tarih: {
        const QString s = v.toString();
        const QDate d = iso_tarih_oku(s);
        // A text that does not read as an ISO date is shown as stored rather than dropped.
        return d.isValid() ? tarih_metni(d) : s;
    }
    }
    return v.toString();
}

QString html_kacis(QStringView metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        // Characters for which html_varligi gives an entity are replaced by it; every other
        // character is copied unchanged.
        if (const char* varlik = html_varligi(c.unicode()))
            s += QLatin1String(varlik);
        else
            s += c;
    }
    return s;
}

// ------------------------------------------------------------ engine errors

QString motor_hatasi_metni(sqlite3* db)
{
    // The extended code is passed so that the READONLY and IOERR branches below can tell their
    // subcases apart.
    return motor_hatasi_metni(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

QString motor_hatasi_metni(int kod, const QString& motor_metni)
{
    QString s;
    // The low byte of an extended code is its primary code, so SQLITE_READONLY_DBMOVED, for
    // example, lands in the SQLITE_READONLY case and is then matched in full.
    switch (kod & 0xFF) {
    case SQLITE_READONLY:
        // Extended codes, where the connection gives them, say more.
        if (kod == SQLITE_READONLY_ROLLBACK || kod == SQLITE_READONLY_RECOVERY) {
            s = QStringLiteral("Veritabanında yarıda kalmış bir kayıt işlemi var; dosya salt okunur olduğu için geri "
                               "alınamıyor. Data klasörüne ve Tarsolin.ksd dosyasına yazma izni verip programı "
                               "yeniden başlatın.");
            break;
        }
        if (kod == SQLITE_READONLY_DBMOVED) {
            s = QStringLiteral("Veritabanı dosyası program çalışırken silinmiş ya da yeri değiştirilmiş; değişiklikler "
                               "kaydedilemez. Programı kapatıp Data klasöründe Tarsolin.ksd dosyasının yerinde "
                               "olduğunu denetleyin; yoksa son yedeği geri yükleyin.");
            break;
        }
        if (kod == SQLITE_READONLY_DIRECTORY) {
            s = QStringLiteral("Veritabanına yazılamıyor: Data klasörü salt okunur. "
                               "Data klasörünün yazma iznini denetleyin.");
            break;
        }
        s = QStringLiteral("Veritabanı dosyasına yazılamıyor: dosya ya da bulunduğu klasör salt okunur. "
                           "Data klasörünün ve Tarsolin.ksd dosyasının yazma iznini denetleyin.");
        break;
    case SQLITE_FULL:
        s = QStringLiteral("Diskte yer kalmadı; işlem yapılamadı. Diskte yer açıp yeniden deneyin.");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        s = QStringLiteral("Veritabanı dosyası bozuk ya da bu programın veritabanı değil. "
                           "Son yedeği geri yükleyin.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        s = QStringLiteral("Veritabanı şu anda başka bir işlem tarafından kullanılıyor. "
                           "Biraz bekleyip yeniden deneyin.");
        break;
    case SQLITE_IOERR:
        if (kod == SQLITE_IOERR_NOMEM) {
            s = QStringLiteral("Bellek yetersiz; işlem yapılamadı. Açık pencereleri kapatıp yeniden deneyin.");
            break;
        }
        s = kod == SQLITE_IOERR_SHORT_READ
            ? QStringLiteral("Veritabanı dosyası beklenenden kısa: kesilmiş ya da yarım kopyalanmış olabilir. "
                             "Son yedeği geri yükleyin.")
            : QStringLiteral("Veritabanı dosyası okunurken ya da yazılırken bir disk hatası oluştu. "
                             "Diski ve dosyayı denetleyin.");
        break;
    case SQLITE_INTERRUPT:
        s = QStringLiteral("İşlem yarıda durduruldu; hiçbir değişiklik kaydedilmedi.");
        break;
    case SQLITE_SCHEMA:
        s = QStringLiteral("Veritabanının yapısı işlem sırasında değişti. İşlemi yeniden deneyin.");
        break;
    case SQLITE_MISMATCH:
        s = QStringLiteral("Veritabanındaki bir değer beklenen türde değil; kayıt dışarıdan değiştirilmiş olabilir.");
        break;
    case SQLITE_NOLFS:
        s = QStringLiteral("Veritabanı dosyası bu dosya sisteminin taşıyabileceğinden büyük.");
        break;
    case SQLITE_PROTOCOL:
        s = QStringLiteral("Veritabanının kilidi alınamadı; dosyayı başka bir program kullanıyor olabilir. "
                           "Biraz bekleyip yeniden deneyin.");
        break;
    case SQLITE_ABORT:
        s = QStringLiteral("İşlem yarıda kesildi; değişiklik kaydedilmedi.");
        break;
    case SQLITE_CANTOPEN:
        s = QStringLiteral("Veritabanı dosyası açılamadı. Dosyanın yerinde olduğunu ve erişim izinlerini denetleyin.");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        s = QStringLiteral("Veritabanına bu işlem için erişim izni yok.");
        break;
    case SQLITE_NOMEM:
        s = QStringLiteral("Bellek yetersiz; işlem yapılamadı. Açık pencereleri kapatıp yeniden deneyin.");
        break;
    case SQLITE_TOOBIG:
        s = QStringLiteral("Değer veritabanının sınırını aşıyor.");
        break;
    case SQLITE_CONSTRAINT:
        s = QStringLiteral("Kayıt veritabanının kurallarına uymuyor.");
        break;
    default:
        // Failures without a code of their own are told apart by the engine's message; the
        // comparisons are case-sensitive, so they depend on the exact wording SQLite gives.
        if (motor_metni.contains(QLatin1String("integer overflow")))
            s = QStringLiteral("Tutarların toplamı hesaplanamayacak kadar büyük.");
        else if (motor_metni.startsWith(QLatin1String("no such table"))
                 || motor_metni.startsWith(QLatin1String("no such column")))
            s = QStringLiteral("Veritabanında programın beklediği bir tablo ya da alan yok: dosya bu programın "
                               "veritabanı olmayabilir ya da dışarıdan değiştirilmiş. Son yedeği geri yükleyin.");
        else if (motor_metni.contains(QLatin1String("malformed")))
            s = QStringLiteral("Veritabanı dosyası bozuk. Son yedeği geri yükleyin.");
        else
            s = QStringLiteral("Veritabanı işlemi başarısız oldu.");
    }
    // The engine's text is appended as detail whenever there is one, so the Turkish message never
    // hides the underlying cause.
    if (!motor_metni.isEmpty())
        s += QStringLiteral("\n(Ayrıntı: %1)").arg(motor_metni);
    return s;
}

// ---------------------------------------------------------------- reader

satir_okuyucu::satir_okuyucu(const kayit_kaynagi& kaynak)
{
    // An empty source is recorded as a misuse failure without preparing anything. sonraki then
    // returns false, and hata() explains why.
    if (kaynak.bos_mu())
        basarisiz_ol(SQLITE_MISUSE, QStringLiteral("no record source"));
    else
        hazirla(vt_tutamaci(), kaynak.sql(), kaynak.degerler);
}

// Runs statement text on the program's connection. The values bind to its "?" placeholders in
// order.
satir_okuyucu::satir_okuyucu(const QString& sql, const QVariantList& degerler) { hazirla(vt_tutamaci(), sql, degerler); }

satir_okuyucu::satir_okuyucu(sqlite3* db, const QString& sql, const QVariantList& degerler) { hazirla(db, sql, degerler); }

// Finalizing releases the statement, including any read an unfinished step still holds open.
satir_okuyucu::~satir_okuyucu() { sqlite3_finalize(st_); }

void satir_okuyucu::basarisiz_ol(int kod, const QString& metin)
{
    // Setting the state to basarisiz is what sonraki, hata and denetle check. kod may be a primary
    // or an extended code.
    durum_ = durum::basarisiz;
    kod_ = kod;
    motor_metni_ = metin;
}

void satir_okuyucu::hazirla(sqlite3* db, const QString& sql, const QVariantList& degerler)
{
    db_ = db;
    // A missing connection is recorded as a cannot-open failure, so nothing is ever prepared
    // against a null handle.
    if (!db_) {
        basarisiz_ol(SQLITE_CANTOPEN, QStringLiteral("no database connection"));
        return;
    }
    const QByteArray metin = sql.toUtf8();
    // The byte length is passed explicitly. The tail pointer is null, so only the first statement
    // of the text is compiled and any text after it is ignored.
    int rc = sqlite3_prepare_v2(db_, metin.constData(), int(metin.size()), &st_, nullptr);
    if (rc != SQLITE_OK) {
        basarisiz_ol(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
        return;
    }
    // Parameters are numbered from 1 in the order of degerler, matching the "?" placeholders from
    // left to right.
    int i = 1;
    for (const QVariant& d : degerler) {
        switch (d.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(st_, i);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            // Booleans and all integer types bind as 64-bit integers, so values from
            // para::veritabanina keep their exact ten-thousandths.
            rc = d.isNull() ? sqlite3_bind_null(st_, i) : sqlite3_bind_int64(st_, i, d.toLongLong());
            break;
        case QMetaType::Double:
            rc = d.isNull() ? sqlite3_bind_null(st_, i) : sqlite3_bind_double(st_, i, d.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = d.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes. The copy is needed because b, like t
            // below, is destroyed at the end of its block.
            rc = sqlite3_bind_blob64(st_, i, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            if (d.isNull()) {
                rc = sqlite3_bind_null(st_, i);
                break;
            }
            // Every other non-null type binds as its QVariant text form in UTF-8, which for a
            // QDate is its ISO date text.
            const QByteArray t = d.toString().toUtf8();
            rc = sqlite3_bind_text64(st_, i, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
        // A failed bind stops binding at once and records the engine's message for that parameter.
        if (rc != SQLITE_OK) {
            basarisiz_ol(rc, QString::fromUtf8(sqlite3_errmsg(db_)));
            return;
        }
        ++i;
    }
}

bool satir_okuyucu::sonraki()
{
    // Once done or failed, the statement is never stepped again, so repeated calls keep returning
    // false.
    if (durum_ == durum::bitti || durum_ == durum::basarisiz)
        return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) {
        durum_ = durum::satir;
        return true;
    }
    if (rc == SQLITE_DONE) {
        durum_ = durum::bitti;
        return false;
    }
    // Any step result other than a row or done is a failure and is recorded with its extended
    // code.
    basarisiz_ol(sqlite3_extended_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
    // Leave the statement reset so that an open read never holds the
    // database's shared lock after a failure.
    sqlite3_reset(st_);
    return false;
}

QString satir_okuyucu::hata() const
{
    // Empty unless the reader failed. The message is built on demand from the stored code and
    // engine text.
    return durum_ == durum::basarisiz ? motor_hatasi_metni(kod_, motor_metni_) : QString();
}

void satir_okuyucu::denetle() const
{
    // For callers that prefer an exception: nothing happens unless a failure has been recorded.
    if (durum_ == durum::basarisiz)
        throw veritabani_hatasi(hata(), kod_);
}

// Without a statement there are no columns, so sutun finds nothing and sutun_adi returns an empty
// text.
int satir_okuyucu::sutun_sayisi() const { return st_ ? sqlite3_column_count(st_) : 0; }

int satir_okuyucu::sutun(const QString& ad) const
{
    const QByteArray a = ad.toUtf8();
    // Names are compared ignoring ASCII case, and the first match wins when two columns share a
    // name.
    for (int i = 0; i < sutun_sayisi(); ++i)
        if (qstricmp(sqlite3_column_name(st_, i), a.constData()) == 0)
            return i;
    return -1;
}

QString satir_okuyucu::sutun_adi(int i) const
{
    return i >= 0 && i < sutun_sayisi() ? QString::fromUtf8(sqlite3_column_name(st_, i)) : QString();
}

bool satir_okuyucu::bos_mu(int i) const
{
    // Outside a current row, for an index out of range, or for a NULL cell, the cell counts as
    // empty. deger, tamsayi and utf8 all rely on this one check.
    return durum_ != durum::satir || i < 0 || i >= sutun_sayisi() || sqlite3_column_type(st_, i) == SQLITE_NULL;
}

QVariant satir_okuyucu::deger(int i) const
{
    if (bos_mu(i))
        return {};
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER:
        // Integers come back as qlonglong, which para::veritabanindan reads with toLongLong.
        return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st_, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st_, i);
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(st_, i);
        return QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st_, i));
    }
    default:
        // Text cells, and any other type, are read as UTF-8 text.
        return metin(i);
    }
}

// An empty cell reads as 0. A text or real cell is converted by SQLite's own rules for
// sqlite3_column_int64.
qint64 satir_okuyucu::tamsayi(int i) const { return bos_mu(i) ? 0 : sqlite3_column_int64(st_, i); }

QString satir_okuyucu::metin(int i) const
{
    const QByteArrayView b = utf8(i);
    return QString::fromUtf8(b.data(), b.size());
}

QByteArrayView satir_okuyucu::utf8(int i) const
{
    if (bos_mu(i))
        return {};
    // sqlite3_column_text is called before sqlite3_column_bytes so that the count is the length of
    // the UTF-8 form. The view points into SQLite's buffer and stays valid only until the next
    // step, reset or conversion of this column, which is why metin copies it at once.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return QByteArrayView(p, sqlite3_column_bytes(st_, i));
}
