#pragma once
// The receipt block: the company letterhead, the receipt title, the date and
// time, the customer, the balance, the amount in figures and in words and the
// note, laid out in twips from the block's top-left corner. One drawing
// routine serves the preview on screen and the printed page.
#include "movements/core/islem_turu.h"
#include "common/para.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

class QFontMetricsF;
class QPainter;

// Size of a block in twips.
constexpr int makbuz_genislik = 8655;
constexpr int makbuz_yukseklik = 3615;
// Height of every one-line label in twips.
constexpr int makbuz_satir = 255;
// A value label's text before the block is filled.
inline const QString makbuz_yer_tutucu = QStringLiteral("XXXXXXXXXXXX");

// The eight receipt values, texts as the entry window and the customer panel
// show them.
struct makbuz_degerleri {
    QString tarih, saat, firmaadi, adisoyadi, telefon, bakiye, tutar, aciklama;
};

// The company letterhead of table firmabilgileri.
struct makbuz_antedi {
    QString sirket;  // firmaadi
    QString antet_1; // adres
    QString antet_2; // il + "/" + ilce
};

// The texts of one block's labels. The letterhead starts empty, the value
// labels with the placeholder.
struct makbuz_icerigi {
    islem_turu tur = islem_turu::odeme;
    QString lbl_sirket, lbl_antet_1, lbl_antet_2;
    QString lbl_tarih = makbuz_yer_tutucu, lbl_saat = makbuz_yer_tutucu;
    QString lbl_firmaadi = makbuz_yer_tutucu, lbl_adisoyadi = makbuz_yer_tutucu;
    QString lbl_telefon = makbuz_yer_tutucu, lbl_bakiye = makbuz_yer_tutucu;
    QString lbl_tutar = makbuz_yer_tutucu, lbl_tutar_yaziyla = makbuz_yer_tutucu;
    QString lbl_aciklama = makbuz_yer_tutucu;
};

// "Ödeme Makbuzu " / "Tahsilat Makbuzu " and "Ödeme Tutarı :" / "Tahsilat Tutarı :".
QString makbuz_basligi(islem_turu tur);
QString makbuz_tutar_basligi(islem_turu tur);

// The filling rule. The amount text (regional number format, e.g. 1.250,00)
// must read as money first; nullopt when it does not.
std::optional<para> makbuz_tutari(const QString& d_tutar);
// Value labels from the eight values: the amount text unchanged plus " TL",
// the amount in words between "#" marks.
void makbuz_degerleri_yaz(makbuz_icerigi& icerik, const makbuz_degerleri& d, para tutar);
// The first row of firmabilgileri; nullopt when the table holds no row.
// Throws veritabani_hatasi when it cannot be read.
std::optional<makbuz_antedi> makbuz_antedi_oku();
void makbuz_antedi_yaz(makbuz_icerigi& icerik, const makbuz_antedi& a);

// The three fonts of a block: the title, the values and the plain captions.
enum class makbuz_yazi { baslik, deger, duz };
QFont makbuz_yazitipi(makbuz_yazi yazi);

// One label of a laid-out block: its name (captions have none), its full
// text, its box in twips from the block's top-left corner.
struct makbuz_etiketi {
    QString ad;
    QString metin;
    QRect kutu;
    Qt::Alignment hiza;
    makbuz_yazi yazi;
};
// Every label of block number `blok_no` (1, 2 or 3: the number in the names).
QList<makbuz_etiketi> makbuz_yerlesimi(const makbuz_icerigi& icerik, int blok_no = 1);

// The part of a one-line text that fits in `genislik`; the rest is cut.
QString makbuz_kes(const QString& metin, const QFontMetricsF& olcu, qreal genislik);

// Draws a block with its top-left corner at `sol_ust` (device units);
// `birim` = device units per twip (1/15 on screen, dpi/1440 on paper).
void makbuz_ciz(QPainter& p, const makbuz_icerigi& icerik, QPointF sol_ust, qreal birim);

// The block on screen.
class makbuz_blogu : public QWidget {
    Q_OBJECT
public:
    explicit makbuz_blogu(QWidget* ust = nullptr);
    const makbuz_icerigi& icerik() const { return icerik_; }
    void icerik_ayarla(const makbuz_icerigi& icerik);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    makbuz_icerigi icerik_;
};
