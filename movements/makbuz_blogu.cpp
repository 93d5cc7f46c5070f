/*
 * Builds and draws one receipt block. The filling helpers copy the entry values and the company
 * letterhead into a makbuz_icerigi. makbuz_yerlesimi turns that content into labels with boxes in
 * twips. makbuz_ciz scales those boxes by a device-units-per-twip factor and draws the frame, the
 * rules and the labels, cutting each text to one line with makbuz_kes. The same drawing code
 * serves the widget, which paints at 15 twips per pixel, and the printed page.
 */
#include "movements/makbuz_blogu.h"

#include "movements/core/yaziyla.h"
#include "common/firma_kaydi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

QString makbuz_basligi(islem_turu tur)
{
    return tur == islem_turu::tahsilat ? QStringLiteral("Tahsilat Makbuzu ") : QStringLiteral("Ödeme Makbuzu ");
}

QString makbuz_tutar_basligi(islem_turu tur)
{
    return tur == islem_turu::tahsilat ? QStringLiteral("Tahsilat Tutarı :") : QStringLiteral("Ödeme Tutarı :");
}

// Reading the amount is left to para::oku; nullopt means the text does not read as money.
std::optional<para> makbuz_tutari(const QString& d_tutar) { return para::oku(d_tutar); }

void makbuz_degerleri_yaz(makbuz_icerigi& i, const makbuz_degerleri& d, para tutar)
{
    i.lbl_aciklama = d.aciklama;
    i.lbl_adisoyadi = d.adisoyadi;
    i.lbl_bakiye = d.bakiye;
    i.lbl_firmaadi = d.firmaadi;
    i.lbl_saat = d.saat;
    i.lbl_tarih = d.tarih;
    i.lbl_telefon = d.telefon;
    // The shown amount keeps the entry's own text, e.g. "1.250,00" becomes "1.250,00 TL", while
    // the words are built from the parsed value rather than from that text.
    i.lbl_tutar = d.tutar + QStringLiteral(" TL");
    i.lbl_tutar_yaziyla = u'#' + tutar_yaziyla(tutar) + u'#';
}

std::optional<makbuz_antedi> makbuz_antedi_oku()
{
    const std::optional<firma_kaydi> k = firma_kaydi_oku();
    // No company row gives nullopt, and nothing in the three letterhead fields is touched here.
    if (!k)
        return std::nullopt;
    // The second letterhead line joins province and district with a slash, e.g. "Ankara/Çankaya".
    return makbuz_antedi{k->firmaadi, k->adres, k->il + u'/' + k->ilce};
}

void makbuz_antedi_yaz(makbuz_icerigi& i, const makbuz_antedi& a)
{
    i.lbl_sirket = a.sirket;
    i.lbl_antet_1 = a.antet_1;
    i.lbl_antet_2 = a.antet_2;
}

QFont makbuz_yazitipi(makbuz_yazi yazi)
{
    // Every label uses this one family; the sans-serif hint lets the font system pick a similar
    // face when it is not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // No ligatures (a letter spacing of 100 % turns them off and changes
    // nothing else): the printed text is found as typed, "Ofis" and not "O"
    // + the "fi" ligature + "s".
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    switch (yazi) {
    case makbuz_yazi::baslik:
        f.setPointSizeF(12);
        f.setBold(true);
        break;
    case makbuz_yazi::deger:
        f.setPointSizeF(8.25);
        f.setBold(true);
        break;
    case makbuz_yazi::duz:
        f.setPointSizeF(8.25);
        break;
    }
    return f;
}

QList<makbuz_etiketi> makbuz_yerlesimi(const makbuz_icerigi& i, int blok_no)
{
    // blok_no changes only the names, e.g. block 2 yields "lbl_tarih2" and "lbl_antet2_1". The
    // boxes are the same in every block, each makbuz_satir (255 twips) tall, and captions carry an
    // empty name.
    const QString n = QString::number(blok_no);
    const auto ad = [&n](const char* kok) { return QLatin1String(kok) + n; };
    const Qt::Alignment sol = Qt::AlignLeft, sag = Qt::AlignRight;
    const auto kutu = [](int sol_, int ust_, int gen) { return QRect(sol_, ust_, gen, makbuz_satir); };
    using y = makbuz_yazi;
    // Captions are right-aligned so they end just before their left-aligned value boxes: "Firma
    // Adı :" ends at 240 + 1335 = 1575 twips and its value starts at 1680.
    return {
        {ad("lbl_sirket"), i.lbl_sirket, kutu(240, 170, 4935), sol, y::baslik},
        {QString(), makbuz_basligi(i.tur), kutu(5280, 165, 3135), sag, y::baslik},
        {QStringLiteral("lbl_antet%1_1").arg(n), i.lbl_antet_1, kutu(240, 480, 4935), sol, y::duz},
        {QStringLiteral("lbl_antet%1_2").arg(n), i.lbl_antet_2, kutu(240, 720, 4935), sol, y::duz},
        {QString(), QStringLiteral("Tarih :"), kutu(5280, 480, 1575), sag, y::duz},
        {ad("lbl_tarih"), i.lbl_tarih, kutu(6960, 480, 1335), sol, y::duz},
        {QString(), QStringLiteral("Saat :"), kutu(5280, 720, 1575), sag, y::duz},
        {ad("lbl_saat"), i.lbl_saat, kutu(6960, 720, 1335), sol, y::duz},
        {QString(), QStringLiteral("Firma Adı :"), kutu(240, 1200, 1335), sag, y::duz},
        {ad("lbl_firmaadi"), i.lbl_firmaadi, kutu(1680, 1200, 5295), sol, y::deger},
        {QString(), QStringLiteral("Adı, Soyadı :"), kutu(240, 1440, 1335), sag, y::duz},
        {ad("lbl_adisoyadi"), i.lbl_adisoyadi, kutu(1680, 1440, 5295), sol, y::deger},
        {QString(), QStringLiteral("Telefon :"), kutu(240, 1680, 1335), sag, y::duz},
        {ad("lbl_telefon"), i.lbl_telefon, kutu(1680, 1680, 5295), sol, y::deger},
        {QString(), QStringLiteral("Hesap Bakiye :"), kutu(240, 2040, 1335), sag, y::duz},
        {ad("lbl_bakiye"), i.lbl_bakiye, kutu(1680, 2040, 5295), sol, y::deger},
        {QString(), makbuz_tutar_basligi(i.tur), kutu(240, 2520, 1335), sag, y::duz},
        {ad("lbl_tutar"), i.lbl_tutar, kutu(1680, 2520, 5295), sol, y::deger},
        {QString(), QStringLiteral("Yalnız :"), kutu(240, 2880, 1335), sag, y::duz},
        {ad("lbl_tutar_yaziyla"), i.lbl_tutar_yaziyla, kutu(1680, 2880, 6615), sol, y::deger},
        {QString(), QStringLiteral("Açıklama :"), kutu(240, 3240, 1335), sag, y::duz},
        {ad("lbl_aciklama"), i.lbl_aciklama, kutu(1680, 3240, 6495), sol, y::deger},
    };
}

QString makbuz_kes(const QString& metin, const QFontMetricsF& olcu, qreal genislik)
{
    // Only one line is drawn: a line break ends the text.
    QString m = metin;
    const qsizetype kir = m.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (kir >= 0)
        m.truncate(kir);
    // A text that already fits is returned whole without the search.
    if (olcu.horizontalAdvance(m) <= genislik)
        return m;
    // The longest prefix that fits.
    qsizetype alt = 0, ust = m.size();
    while (alt < ust) {
        // The midpoint rounds up so that alt always moves when the prefix fits. With 10 characters
        // of which 6 fit, alt/ust go 0/10, 5/10, 5/7, 6/7, 6/6, and the first 6 characters are
        // returned.
        const qsizetype orta = (alt + ust + 1) / 2;
        if (olcu.horizontalAdvance(m.left(orta)) <= genislik)
            alt = orta;
        else
            ust = orta - 1;
    }
    return m.left(alt);
}

void makbuz_ciz(QPainter& p, const makbuz_icerigi& icerik, QPointF sol_ust, qreal birim)
{
    p.save();
    const auto nokta = [&](qreal x, qreal y) { return sol_ust + QPointF(x * birim, y * birim); };
    // The line is 15 twips wide but never under one device unit: 1 pixel on screen at 1/15, 12.5
    // dots at 1200 dpi.
    const qreal cizgi = std::max<qreal>(1.0, 15 * birim); // one screen pixel
    const QColor yazi_rengi = Qt::black;

    // The white block with its thin frame.
    const QRectF blok(sol_ust, QSizeF(makbuz_genislik * birim, makbuz_yukseklik * birim));
    p.fillRect(blok, Qt::white);
    QPen kalem(QColor(0x64, 0x64, 0x64));
    kalem.setWidthF(cizgi);
    kalem.setJoinStyle(Qt::MiterJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    // The frame is inset by half its width so the whole stroke falls inside the white block.
    p.drawRect(blok.adjusted(cizgi / 2, cizgi / 2, -cizgi / 2, -cizgi / 2));

    // The two rules.
    kalem.setColor(yazi_rengi);
    p.setPen(kalem);
    // The first rule lies under the letterhead and date rows at 1080 twips, the second between the
    // balance and the amount rows at 2400 twips.
    p.drawLine(nokta(120, 1080), nokta(8400, 1080));
    p.drawLine(nokta(120, 2400), nokta(8520, 2400));

    for (const makbuz_etiketi& e : makbuz_yerlesimi(icerik)) {
        QFont f = makbuz_yazitipi(e.yazi);
        // Font sizes follow the layout's unit (1 pt = 20 twips), so screen
        // and paper keep the same proportions whatever the device's dpi.
        f.setPixelSize(std::max(1, qRound(f.pointSizeF() * 20 * birim)));
        p.setFont(f);
        const QFontMetricsF olcu(f, p.device());
        const QRectF kutu(nokta(e.kutu.left(), e.kutu.top()),
                          QSizeF(e.kutu.width() * birim, std::max<qreal>(e.kutu.height() * birim, olcu.height())));
        // Long texts are cut to the prefix that fits the box width, so a value does not run past
        // its box.
        const QString gorunen = makbuz_kes(e.metin, olcu, kutu.width());
        p.setPen(yazi_rengi);
        p.drawText(kutu, int(e.hiza | Qt::AlignTop | Qt::TextSingleLine), gorunen);
    }
    p.restore();
}

makbuz_blogu::makbuz_blogu(QWidget* ust) : QWidget(ust)
{
    // Every block widget gets the object name Picture1, whatever its place.
    setObjectName(QStringLiteral("Picture1"));
    // Fifteen twips make one screen pixel, so 8655 × 3615 twips gives a fixed 577 × 241 pixels.
    setFixedSize(qRound(makbuz_genislik / 15.0), qRound(makbuz_yukseklik / 15.0));
}

void makbuz_blogu::icerik_ayarla(const makbuz_icerigi& icerik)
{
    icerik_ = icerik;
    // update() only schedules a repaint; paintEvent draws from the stored copy.
    update();
}

void makbuz_blogu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn at the widget's origin with birim 1/15, matching the fixed size set in the
    // constructor.
    makbuz_ciz(p, icerik_, QPointF(0, 0), 1.0 / 15.0);
}
