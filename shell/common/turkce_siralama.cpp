#include "shell/common/turkce_siralama.h"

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
// two texts compare without their keys being made.
class anahtar_okuyucu {
public:
    explicit anahtar_okuyucu(QByteArrayView s) : p_(reinterpret_cast<const unsigned char*>(s.data())), son_(p_ + s.size()) {}

    // The next byte of the key, or -1 at its end.
    int sonraki()
    {
        if (bekleyen_) {
            const int b = bekleyen_;
            bekleyen_ = 0;
            return b;
        }
        if (p_ == son_)
            return -1;
        const unsigned char c = *p_++;
        if (c < 0x80) {
            if (c == 'i') {
                bekleyen_ = '~';
                return 'I';
            }
            return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
        }
        // Every Turkish letter is two bytes: 0xC3 or 0xC4 or 0xC5, then one.
        if ((c == 0xC3 || c == 0xC4 || c == 0xC5) && p_ != son_) {
            switch ((c << 8) | *p_) {
            case 0xC4B1: // ı
                ++p_;
                return 'I';
            case 0xC4B0: // İ
                ++p_;
                bekleyen_ = '~';
                return 'I';
            case 0xC387: // Ç
            case 0xC3A7: // ç
                ++p_;
                bekleyen_ = '~';
                return 'C';
            case 0xC49E: // Ğ
            case 0xC49F: // ğ
                ++p_;
                bekleyen_ = '~';
                return 'G';
            case 0xC396: // Ö
            case 0xC3B6: // ö
                ++p_;
                bekleyen_ = '~';
                return 'O';
            case 0xC59E: // Ş
            case 0xC59F: // ş
                ++p_;
                bekleyen_ = '~';
                return 'S';
            case 0xC39C: // Ü
            case 0xC3BC: // ü
                ++p_;
                bekleyen_ = '~';
                return 'U';
            default:
                break;
            }
        }
        return c;
    }

private:
    const unsigned char* p_;
    const unsigned char* son_;
    int bekleyen_ = 0;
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
