/*
 * A thin wrapper over the sqlite3 C API for the raw baselines. `ac` opens one connection that the
 * other methods share. Each query is prepared and bound by one of the two `hazirla` overloads. It
 * is then stepped and finalized by `adim`/`adimla`, `sayi` or `iki_sayi`. Any failure to open,
 * prepare or run throws std::runtime_error with SQLite's message.
 */
#include "ham_sqlite.h"

#include "common/turkce_siralama.h"

#include <stdexcept>

void ham_vt::ac(const QString& yol)
{
    kapat();
    // Opens read-write without SQLITE_OPEN_CREATE, so a missing file fails. On failure the handle
    // may still be set, so its message is read before `kapat` frees it.
    if (sqlite3_open_v2(yol.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const std::string h = db_ ? sqlite3_errmsg(db_) : "sqlite3_open_v2";
        kapat();
        throw std::runtime_error(h);
    }
    sqlite3_busy_timeout(db_, 5000);
    // A negative cache_size counts KiB: -65536 asks for 64 MiB of page cache.
    calistir("PRAGMA cache_size=-65536");
    turkce_siralama_kaydet(db_);
}

void ham_vt::kapat()
{
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void ham_vt::calistir(const char* sql)
{
    char* hata = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        // The message is copied into a std::string before sqlite3_free releases it.
        const std::string h = hata ? hata : "sqlite3_exec";
        sqlite3_free(hata);
        throw std::runtime_error(h);
    }
}

sqlite3_stmt* ham_vt::hazirla(const char* sql, std::initializer_list<ham_deger> degerler)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
    // SQLite parameters are numbered from 1. std::monostate binds NULL, and SQLITE_TRANSIENT makes
    // SQLite copy the text.
    int i = 1;
    for (const ham_deger& d : degerler) {
        if (const auto* n = std::get_if<std::int64_t>(&d))
            sqlite3_bind_int64(s, i, *n);
        else if (const auto* t = std::get_if<std::string>(&d))
            sqlite3_bind_text(s, i, t->data(), int(t->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(s, i);
        ++i;
    }
    return s;
}

sqlite3_stmt* ham_vt::hazirla(const QString& sql, const QVariantList& degerler)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray metin = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, metin.constData(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + metin.toStdString());
    int i = 1;
    for (const QVariant& d : degerler) {
        // A null QVariant binds NULL, and Int or LongLong binds int64. Any other type binds its
        // toString() as text; a double 2.5, for example, binds as the text "2.5".
        if (d.isNull())
            sqlite3_bind_null(s, i);
        else if (d.typeId() == QMetaType::LongLong || d.typeId() == QMetaType::Int)
            sqlite3_bind_int64(s, i, d.toLongLong());
        else {
            const QByteArray t = d.toString().toUtf8();
            sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        ++i;
    }
    return s;
}

std::int64_t ham_vt::adim(const QString& sql, const QVariantList& degerler, std::int64_t en_fazla)
{
    return adimla(hazirla(sql, degerler), en_fazla);
}

std::int64_t ham_vt::sayi(const QString& sql, const QVariantList& degerler)
{
    sqlite3_stmt* s = hazirla(sql, degerler);
    std::int64_t n = 0;
    // Returns 0 when the query yields no row.
    if (sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return n;
}

std::int64_t ham_vt::adim(const char* sql, std::initializer_list<ham_deger> degerler, std::int64_t en_fazla)
{
    return adimla(hazirla(sql, degerler), en_fazla);
}

std::int64_t ham_vt::adimla(sqlite3_stmt* s, std::int64_t en_fazla)
{
    std::int64_t satir = 0;
    volatile std::size_t iz = 0; // keeps the reads from being optimised away
    int r;
    // With en_fazla 0 it steps every row. With en_fazla 3 it stops after three rows, and the
    // statement is still finalized below.
    while ((en_fazla == 0 || satir < en_fazla) && (r = sqlite3_step(s)) == SQLITE_ROW) {
        const int n = sqlite3_column_count(s);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                iz = iz + std::size_t(sqlite3_column_int64(s, c));
                break;
            case SQLITE_NULL:
                break;
            // Floats and blobs go through sqlite3_column_text too, so they are read as text.
            default:
                if (const unsigned char* t = sqlite3_column_text(s, c))
                    iz = iz + std::size_t(sqlite3_column_bytes(s, c)) + t[0];
                break;
            }
        }
        ++satir;
    }
    sqlite3_finalize(s);
    return satir;
}

std::pair<std::int64_t, std::int64_t> ham_vt::iki_sayi(const char* sql, std::initializer_list<ham_deger> degerler)
{
    sqlite3_stmt* s = hazirla(sql, degerler);
    std::pair<std::int64_t, std::int64_t> p{0, 0};
    // Returns {0, 0} when there is no row.
    if (sqlite3_step(s) == SQLITE_ROW)
        p = {sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1)};
    sqlite3_finalize(s);
    return p;
}
