#pragma once
// One movement of a customer's account (a row of `hareketler`): its date and
// time texts, the amount fields each kind writes, storing and deleting it.
#include "movements/core/islem_turu.h"
#include "common/para.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

// The stored key of a movement's date and time: from "dd.MM.yyyy HH:mm:ss"
// the 14 digits year, month, day, hours, minutes, seconds
// ("05.03.2008 14:07:09" -> "20080305140709"). Characters are taken by
// position; a text shorter than 19 characters gives a shorter key.
QString zaman_kodu(const QString& tarih_saat);

// The 19-character date-time text "dd.MM.yyyy HH:mm:ss" of a picker value,
// whatever the regional settings. A value exactly on midnight takes the
// current time of day instead (the day stays the picker's).
QString islem_zaman_metni(const QDateTime& deger);

// The stored cuts of a 19-character date-time text.
struct zaman_kesitleri {
    QString tarih;     // ISO yyyy-MM-dd of characters 1 to 10
    QString saat;      // the last 8 characters, HH:mm:ss
    QString zaman;     // characters 1 to 16, "dd.MM.yyyy HH:mm"
    QString tarihsaat; // zaman_kodu
};
zaman_kesitleri zaman_kes(const QString& tarih_saat);

// A stored `zaman` ("dd.MM.yyyy HH:mm") with ":00" added, as the picker takes
// it back when a movement is opened; invalid when it does not read.
QDateTime zaman_oku(const QString& zaman);

// What the entry window holds when it saves.
struct islem_girdisi {
    islem_turu tur = islem_turu::alis;
    QString musterino;               // the hidden customer number
    QString hareketno = QStringLiteral("0"); // "0": a new movement
    QDateTime an;                    // the picker's value
    QString belgeno, odemesekli, teslimalan, teslimyeri, aciklama;
    QString ilk_tutar;               // txt_toplamtutar's text
    QString ikinci_tutar;            // txt_odedigitutar's text (ALIŞ, SATIŞ)
};

// An input the store step refuses before touching the database. `alan`
// names the box so the window can put the focus back into it.
class hareket_hatasi : public std::runtime_error {
public:
    enum class alan_turu { ilk_tutar, ikinci_tutar, musteri, hareket };
    hareket_hatasi(alan_turu alan, const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), alan_(alan), mesaj_(mesaj) {}
    alan_turu alan() const { return alan_; }
    const QString& mesaj() const { return mesaj_; }

private:
    alan_turu alan_;
    QString mesaj_;
};

// The caption of a kind's first and second amount box without its colon
// ("Alış Tutarı", "Ödenen Tutar"); the second is empty for ÖDEME and TAHSİLAT.
QString ilk_tutar_adi(islem_turu tur);
QString ikinci_tutar_adi(islem_turu tur);
bool iki_tutarli(islem_turu tur);

// Reads an amount box's text: an amount of zero or more in the regional
// number format. Throws hareket_hatasi naming the box otherwise.
para tutar_oku(const QString& metin, islem_turu tur, bool ikinci);

// The largest sum of amounts that a movement may bring about: the amounts
// (borc and alacak together, each by its absolute value) of one customer, and
// those of all movements, stay at or below 900.000.000.000.000,00 TL. Every
// total that the program shows is then exact in 64 bits: a customer's borc
// and alacak sums and their difference, the statement's balances, the movement
// report's totals, and the balance report's totals, whose balances are
// rounded up by at most 0,005 TL each (the margin below 2^63 leaves room for
// 4 * 10^15 customers).
inline constexpr qint64 toplam_tavani = 9'000'000'000'000'000'000LL;

// Adds the movement (hareketno "0", or a number that no longer exists) or
// rewrites the stored one in place, in one transaction. Fields the kind does
// not write stay as they are (NULL on a new row). Returns the row's
// hareketno. Throws hareket_hatasi for input it refuses (an amount that
// would take a sum beyond toplam_tavani among it) and veritabani_hatasi when
// the database refuses; either way nothing is stored.
qint64 islem_kaydet(const islem_girdisi& g);

// Deletes one movement; false when no such row exists. Throws
// veritabani_hatasi when the database refuses.
bool hareket_sil(qint64 hareketno);

// The amounts that go back into the window's boxes when a stored movement
// is opened: ALIŞ alacak/borc, SATIŞ borc/alacak, ÖDEME borc, TAHSİLAT alacak
// (`ikinci` zero for the one-box kinds).
struct kutu_tutarlari {
    para ilk;
    para ikinci;
};
kutu_tutarlari ters_esleme(islem_turu tur, para borc, para alacak);

// A stored movement as its entry window shows it.
struct acilan_hareket {
    qint64 hareketno = 0;
    qint64 musterino = 0;
    islem_turu tur = islem_turu::alis;
    QDateTime an; // `zaman` with ":00"
    QString belgeno, odemesekli, teslimalan, teslimyeri, aciklama;
    kutu_tutarlari tutarlar;
};
// Reads a stored movement; nullopt when the row is missing or its kind text
// is none of the accepted ones. Throws veritabani_hatasi.
std::optional<acilan_hareket> hareket_oku(qint64 hareketno);
