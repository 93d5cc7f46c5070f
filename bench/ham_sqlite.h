#pragma once
// The raw baselines: the same file through the sqlite3 C API, each query
// prepared, bound, stepped and finalized as a minimal program would.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

using ham_deger = std::variant<std::monostate, std::int64_t, std::string>;

class ham_vt {
public:
    ham_vt() = default;
    ~ham_vt() { kapat(); }
    ham_vt(const ham_vt&) = delete;
    ham_vt& operator=(const ham_vt&) = delete;

    // Opens the file with the same cache size as the program's connection
    // and the same Turkish collation.
    void ac(const QString& yol);
    void kapat();
    sqlite3* tutamac() const { return db_; }

    // Steps at most `en_fazla` rows (0: all), reading every column of each
    // (text as UTF-8, numbers as integers); returns the number of rows.
    std::int64_t adim(const char* sql, std::initializer_list<ham_deger> degerler = {}, std::int64_t en_fazla = 0);
    // The first row's integer columns 0 and 1.
    std::pair<std::int64_t, std::int64_t> iki_sayi(const char* sql, std::initializer_list<ham_deger> degerler = {});
    void calistir(const char* sql);
    // The same for a statement with the program's bound values.
    std::int64_t adim(const QString& sql, const QVariantList& degerler, std::int64_t en_fazla = 0);
    std::int64_t sayi(const QString& sql, const QVariantList& degerler = {});

private:
    sqlite3_stmt* hazirla(const char* sql, std::initializer_list<ham_deger> degerler);
    sqlite3_stmt* hazirla(const QString& sql, const QVariantList& degerler);
    std::int64_t adimla(sqlite3_stmt* s, std::int64_t en_fazla);
    sqlite3* db_ = nullptr;
};

// A text as the raw side binds it.
inline ham_deger metin(const QString& s) { return s.toStdString(); }
