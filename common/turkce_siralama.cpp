#include "common/turkce_siralama.h"

#include <sqlite3.h>

namespace {
// The letters that change, in the order the SQL expression replaces them,
// after 'i' has become 'İ' and upper() has folded the ASCII letters.
struct esleme {
    const char* harf; // UTF-8
    const char* yerine;
};
constexpr esleme eslemeler[] = {
    {"ı", "I"},   {"İ", "I~"}, {"ç", "C~"}, {"Ç", "C~"}, {"ğ", "G~"}, {"Ğ", "G~"},
    {"ö", "O~"},  {"Ö", "O~"}, {"ş", "S~"}, {"Ş", "S~"}, {"ü", "U~"}, {"Ü", "U~"},
};

// Walks a UTF-8 text and hands out the bytes of its key one by one, so that
// two texts compare without their keys being made: ASCII letters in upper
// case ('i' as 'İ'), the Turkish letters of the table above (all two bytes
// in UTF-8) as their replacements, every other byte as it is.
class anahtar_okuyucu {
public:
    explicit anahtar_okuyucu(QByteArrayView s) : p_(reinterpret_cast<const unsigned char*>(s.data())), son_(p_ + s.size()) {}

    // The next byte of the key, or -1 at its end.
    int sonraki()
    {
        if (bekleyen_ && *bekleyen_)
            return static_cast<unsigned char>(*bekleyen_++);
        if (p_ == son_)
            return -1;
        const unsigned char c = *p_++;
        if (c == 'i')
            return yerine_koy("I~");
        if (c >= 'a' && c <= 'z')
            return c - ('a' - 'A');
        if (c >= 0x80 && p_ != son_)
            for (const esleme& e : eslemeler)
                if (static_cast<unsigned char>(e.harf[0]) == c && static_cast<unsigned char>(e.harf[1]) == *p_) {
                    ++p_;
                    return yerine_koy(e.yerine);
                }
        return c;
    }

private:
    int yerine_koy(const char* yerine)
    {
        bekleyen_ = yerine + 1;
        return static_cast<unsigned char>(yerine[0]);
    }

    const unsigned char* p_;
    const unsigned char* son_;
    const char* bekleyen_ = nullptr; // the rest of a replacement
};

int harmanla(void*, int na, const void* a, int nb, const void* b)
{
    return turkce_karsilastir(QByteArrayView(static_cast<const char*>(a), na),
                              QByteArrayView(static_cast<const char*>(b), nb));
}
} // namespace

QString turkce_anahtar_ifadesi(const QString& alan)
{
    QString s = QStringLiteral("upper(replace(%1,'i','İ'))").arg(alan);
    for (const esleme& e : eslemeler)
        s = QStringLiteral("replace(%1,'%2','%3')").arg(s, QString::fromUtf8(e.harf), QString::fromUtf8(e.yerine));
    return s;
}

QByteArray turkce_anahtar(QByteArrayView utf8)
{
    QByteArray k;
    k.reserve(utf8.size() + 4);
    anahtar_okuyucu o(utf8);
    for (int b = o.sonraki(); b >= 0; b = o.sonraki())
        k += char(b);
    return k;
}

int turkce_karsilastir(QByteArrayView a, QByteArrayView b)
{
    anahtar_okuyucu x(a), y(b);
    for (;;) {
        const int p = x.sonraki(), q = y.sonraki();
        if (p != q)
            return p < q ? -1 : 1;
        if (p < 0)
            return 0;
    }
}

bool turkce_siralama_kaydet(sqlite3* db)
{
    return db && sqlite3_create_collation_v2(db, turkce_harmanlama, SQLITE_UTF8, nullptr, harmanla, nullptr) == SQLITE_OK;
}
