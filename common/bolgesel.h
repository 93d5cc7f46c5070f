#pragma once
// Regional formats: the five formats that Venumor writes and the program
// reads. They come from a small settings file in the user's configuration
// folder; where it holds no value, Venumor's formats count, so a fresh machine
// works at once. Texts stored in the database never use these formats: they
// have fixed formats of their own.
#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

struct bolgesel_bicimler {
    QString kisa_tarih = QStringLiteral("dd.MM.yyyy");
    QString uzun_tarih = QStringLiteral("dd MMMM yyyy dddd");
    QString ondalik = QStringLiteral(",");
    QString binlik = QStringLiteral(".");
    QString saat = QStringLiteral("HH:mm:ss");
    bool operator==(const bolgesel_bicimler&) const = default;
};

// The keys of the settings file, in the order Venumor writes them.
inline constexpr const char* bolgesel_anahtar_kisa_tarih = "sShortDate";
inline constexpr const char* bolgesel_anahtar_uzun_tarih = "sLongDate";
inline constexpr const char* bolgesel_anahtar_ondalik = "sDecimal";
inline constexpr const char* bolgesel_anahtar_binlik = "sThousand";
inline constexpr const char* bolgesel_anahtar_saat = "sTimeFormat";

// The settings file (an INI file); tests point it elsewhere.
QString bolgesel_dosya_yolu();
void bolgesel_dosya_yolu_ayarla(const QString& yol);

// The formats in force (read from the file on first use and on every change).
// The separators are checked as they are read: a pair that money texts could
// not be read back with (a digit or a sign in one of them, or the two the
// same or one inside the other) gives way to the default pair "," and ".".
const bolgesel_bicimler& bolgesel();
void bolgesel_yeniden_oku();

// Watches the settings file and applies a change while the program runs.
class bolgesel_izleyici : public QObject {
    Q_OBJECT
public:
    static bolgesel_izleyici* ornek();
    void izle();
Q_SIGNALS:
    void degisti();

private:
    using QObject::QObject;
    void yenile();
    class QFileSystemWatcher* izleyici_ = nullptr;
};

// Display texts under the regional formats (Turkish month and day names).
QString tarih_metni(const QDate& tarih);       // short date, e.g. 05.03.2024
QString uzun_tarih_metni(const QDate& tarih);  // long date, e.g. 07 Mart 2024 Perşembe
QString saat_metni(const QTime& saat);         // time, e.g. 14:05:07
QString tarih_saat_metni(const QDateTime& an); // short date, blank, time
// The time to the minute in the regional time format: the format without
// its seconds and their separator, e.g. 14:05, 9:05, 8:04 ÖS.
QString saat_dakika_metni(const QTime& saat);
// A Windows-style time pattern without its seconds ("h:mm:ss tt" -> "h:mm tt").
QString saniyesiz_desen(const QString& windows_deseni);

// Formats with a Windows-style pattern (d, dd, ddd, dddd, M.., y.., H, h, m, s, tt).
QString bicimle(const QDateTime& an, const QString& windows_deseni);

// Reads a short-date text back (nullopt-like invalid QDate when it does not read).
QDate tarih_oku(const QString& metin);

// Fixed stored forms of a date: ISO text in `tarih`.
QString iso_tarih(const QDate& tarih);
QDate iso_tarih_oku(const QString& metin);
