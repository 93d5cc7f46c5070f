#include "reports/core/rapor_cikti.h"

#include "common/bolgesel.h"
#include "common/metin.h"
#include "common/para.h"
#include "common/saat.h"
#include "common/veritabani.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#ifdef __linux__
#include <fcntl.h>
#endif
#include <memory>
#include <optional>

// ---------------------------------------------------------------- header sort

bool header_sort(sorgu_modeli* model, int column, QString& sort_direction, const QHash<QString, QString>* ceviri)
{
    if (!model || model->kaynak().bos_mu() || model->rowCount() < 1)
        return false;
    QString alan = model->sutun_alani(column);
    if (alan.isEmpty())
        return false;
    if (ceviri) {
        const auto it = ceviri->constFind(alan);
        if (it != ceviri->cend())
            alan = it.value();
    }
    sort_direction_cevir(sort_direction);
    kayit_kaynagi k = model->kaynak();
    k.sirala(alan, sort_direction);
    try {
        model->kaynak_ayarla(k);
    } catch (const veritabani_hatasi&) {
        return false;
    }
    return true;
}

// --------------------------------------------------------------------- export

QString yazdirma_adi(const QString& temel, bool tarihli)
{
    // The customer code is typed freely: no "/" in it may name a folder.
    QString ad = dosya_adina_uygun(temel);
    if (tarihli)
        ad += tarih_etiketi_yap(tarih_metni(bugun()));
    return ad;
}

QString disa_aktarma_adi(const QString& temel, bool tarihli, disa_aktarma_turu tur)
{
    return yazdirma_adi(temel, tarihli) + (tur == disa_aktarma_turu::word ? QStringLiteral(".doc") : QStringLiteral(".xls"));
}

QString disa_aktarma_basligi(disa_aktarma_turu tur)
{
    return tur == disa_aktarma_turu::word ? QStringLiteral("MS Word Dosyası Olarak Kaydet")
                                          : QStringLiteral("MS Excel Dosyası Olarak Kaydet");
}

QString disa_aktarma_filtresi(disa_aktarma_turu tur)
{
    return tur == disa_aktarma_turu::word ? QStringLiteral("Word Dosyası (*.doc)")
                                          : QStringLiteral("Excel Dosyası (*.xls)");
}

// ----------------------------------------------------------------------- page

namespace {
// Windows-1254, upper half: the code of each character from 0x80 to 0xFF
// (0 where the code page leaves the code unassigned).
constexpr char16_t ust_yari[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,      // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, //
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, //
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, //
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0: Ğ
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF, //     İ Ş
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, //
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0: ğ
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF, //     ı ş
};

// The Windows-1254 byte of every character up to U+2122 (the highest the code
// page holds); 0 where the code page has none.
const std::array<unsigned char, 0x2123>& kod_tablosu()
{
    static const std::array<unsigned char, 0x2123> t = [] {
        std::array<unsigned char, 0x2123> a{};
        for (int i = 0; i < 0x80; ++i)
            a[i] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i)
            if (ust_yari[i])
                a[ust_yari[i]] = static_cast<unsigned char>(0x80 + i);
        return a;
    }();
    return t;
}

// Appends `metin` as Windows-1254 bytes; a character the code page cannot
// hold becomes &#NNNN;. With `kacis`, a value: escaped by html_varligi().
void cp1254_ekle(QByteArray& b, QStringView metin, bool kacis)
{
    const auto& tablo = kod_tablosu();
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = metin[i].unicode();
        if (c < 0x80) {
            if (const char* varlik = kacis ? html_varligi(c) : nullptr)
                b += varlik;
            else
                b += char(c);
            continue;
        }
        if (c < tablo.size() && tablo[c]) {
            b += char(tablo[c]);
            continue;
        }
        char32_t kod = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && metin[i + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, metin[i + 1].unicode());
            ++i;
        }
        b += "&#";
        b += QByteArray::number(quint32(kod));
        b += ';';
    }
}

// The attributes that tell office programs how to take a cell. A cell that
// shows a text (user text above all: "=SUM(1;2)", "00123", "3-4") is marked
// as text, for Excel by the mso-number-format style and for LibreOffice by
// sdnum (language; 0; format code), so a spreadsheet keeps it as typed and
// never runs it as a formula. A money cell carries its exact value in sdval
// with a number format, so LibreOffice can sum its column and shows the
// number in its own regional format, while the page still shows its
// regional text (which Excel reads as a number under Turkish settings).
// sdval and the format code are in en-US notation (1033).
const QString metin_nitelikleri = QStringLiteral(" style='mso-number-format:\"\\@\"' sdnum='1033;0;@'");
const QByteArray para_nitelikleri = " sdnum='1033;0;#,##0.00'";

// Where the attributes of the last <td of `acilis` go: the position of its
// closing ">" (quotes respected); -1 when `acilis` opens no cell, when the
// cell is closed again in it, or when the cell already says how an office
// program takes it.
qsizetype nitelik_yeri(QStringView acilis)
{
    const qsizetype td = acilis.lastIndexOf(u"<td", -1, Qt::CaseInsensitive);
    if (td < 0 || acilis.indexOf(u"</td", td, Qt::CaseInsensitive) >= 0)
        return -1;
    QChar tirnak;
    for (qsizetype i = td + 3; i < acilis.size(); ++i) {
        const QChar c = acilis[i];
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
        } else if (c == u'\'' || c == u'"') {
            tirnak = c;
        } else if (c == u'>') {
            const QStringView etiket = acilis.mid(td, i - td);
            if (etiket.contains(u"mso-number-format", Qt::CaseInsensitive) || etiket.contains(u"sdnum", Qt::CaseInsensitive))
                return -1;
            return i;
        }
    }
    return -1;
}

// The cell opening with the text attributes added (unchanged where it opens
// no cell).
QString metin_hucresi(const QString& acilis)
{
    const qsizetype yer = nitelik_yeri(acilis);
    return yer < 0 ? acilis : QString(acilis).insert(yer, metin_nitelikleri);
}

// A money amount (ten-thousandths) as an exact number in en-US notation:
// "1234.5", "-0.0050" becomes "-0.005".
void sayi_ekle(QByteArray& b, qint64 ham)
{
    const quint64 mutlak = ham < 0 ? quint64(0) - quint64(ham) : quint64(ham);
    if (ham < 0)
        b += '-';
    b += QByteArray::number(mutlak / quint64(para::olcek));
    quint64 kesir = mutlak % quint64(para::olcek);
    if (kesir == 0)
        return;
    char basamaklar[5] = {};
    for (int i = 3; i >= 0; --i) {
        basamaklar[i] = char('0' + kesir % 10);
        kesir /= 10;
    }
    int son = 3;
    while (basamaklar[son] == '0')
        --son;
    b += '.';
    b.append(basamaklar, son + 1);
}

// The attributes of a money value shown as `metin`: its exact number and a
// number format, with " TL" kept where the text carries it; empty when the
// text is not a money amount exactly as the program writes one ("00123" or
// "1.234,50 TL (B)" is not).
QString para_nitelikleri_metni(const QString& metin)
{
    const bool tl = metin.endsWith(QLatin1String(" TL"));
    const QString sayi = tl ? metin.chopped(3) : metin;
    const std::optional<para> p = para::oku(sayi);
    if (!p || p->bicimle() != sayi)
        return {};
    QByteArray b = " sdval='";
    sayi_ekle(b, p->ham_deger());
    b += '\'';
    b += tl ? QByteArray(" sdnum='1033;0;#,##0.00 \"TL\"'") : para_nitelikleri;
    return QString::fromLatin1(b);
}

// The pieces with every cell that holds a value marked as text: the cell is
// the last one opened, in the value's piece or before it, and not closed
// again before the value. With `paralar`, a cell whose value is a money
// amount carries its number instead, as the money cells of the rows do.
sayfa_parcalari metin_hucreleri(sayfa_parcalari ps, bool paralar = false)
{
    for (qsizetype i = 0; i < ps.size(); ++i) {
        if (!ps[i].deger)
            continue;
        for (qsizetype j = i - 1; j >= 0; --j) {
            if (ps[j].deger)
                continue;
            const qsizetype td = ps[j].metin.lastIndexOf(u"<td", -1, Qt::CaseInsensitive);
            const qsizetype kapanis = ps[j].metin.lastIndexOf(u"</td", -1, Qt::CaseInsensitive);
            if (kapanis > td)
                break;
            if (td >= 0) {
                const QString para_niteligi = paralar ? para_nitelikleri_metni(ps[i].metin) : QString();
                const qsizetype yer = para_niteligi.isEmpty() ? -1 : nitelik_yeri(ps[j].metin);
                ps[j].metin = yer >= 0 ? ps[j].metin.insert(yer, para_niteligi) : metin_hucresi(ps[j].metin);
                break;
            }
        }
    }
    return ps;
}

// The bytes written so far start on their way to the disk without waiting
// for them: putting the finished file in place then waits only for the
// last of them, not for a whole large page at once.
void diske_gonder(QIODevice* d)
{
#ifdef __linux__
    if (auto* f = qobject_cast<QFileDevice*>(d); f && f->flush() && f->handle() >= 0)
        ::sync_file_range(f->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(d);
#endif
}

// The page is written straight into Windows-1254 bytes: fixed fragments as
// given, values escaped. The bytes go out to `hedef` in chunks as the rows
// are read, so a large report is never held whole in memory. A read that
// fails stops the page: `okuma_hatasi` then says why.
struct sayfa_yazici {
    QByteArray b;
    QIODevice* hedef = nullptr;
    bool yazma_hatasi = false;
    QString okuma_hatasi;
    void bosalt(qsizetype esik)
    {
        if (b.size() < esik)
            return;
        if (!yazma_hatasi && hedef->write(b) != b.size())
            yazma_hatasi = true;
        b.resize(0); // keeps the capacity
        diske_gonder(hedef);
    }
    void sabit(QStringView s) { cp1254_ekle(b, s, false); }
    void deger(QStringView s) { cp1254_ekle(b, s, true); }
    void ekle(const sayfa_parcasi& p) { cp1254_ekle(b, p.metin, p.deger); }
    void ekle(const sayfa_parcalari& ps, bool paralar = false)
    {
        for (const sayfa_parcasi& p : metin_hucreleri(ps, paralar))
            ekle(p);
    }
};

QByteArray baytlar(QStringView s)
{
    QByteArray b;
    cp1254_ekle(b, s, false);
    return b;
}

// Appends UTF-8 text as Windows-1254 bytes, escaped as a value: the fast
// path of cp1254_ekle() for the text fields of the rows, which comes straight
// from the database's bytes.
void utf8_cp1254_ekle(QByteArray& b, QByteArrayView metin)
{
    const auto& tablo = kod_tablosu();
    const auto* p = reinterpret_cast<const unsigned char*>(metin.data());
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if (const char* varlik = html_varligi(c)) {
                b += varlik;
                ++i;
                continue;
            }
            // A run of characters that stand for themselves goes in at once.
            qsizetype son = i + 1;
            while (son < n && p[son] < 0x80 && !html_varligi(p[son]))
                ++son;
            b.append(metin.data() + i, son - i);
            i = son;
            continue;
        }
        // A whole, shortest-form sequence of a scalar value; anything else
        // (a stray continuation byte, a lead byte without its continuation,
        // an overlong form such as C0 BC for "<", a surrogate, a value past
        // U+10FFFF) is one U+FFFD per byte, as QString::fromUtf8 reads it.
        // An overlong form must never come out as the character it hides:
        // "<" would pass the escaping.
        char32_t kod = 0xFFFD;
        qsizetype uzunluk = 1;
        qsizetype n_bayt = 0;
        char32_t en_az = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            n_bayt = 2;
            en_az = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n_bayt = 3;
            en_az = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n_bayt = 4;
            en_az = 0x10000;
        }
        if (n_bayt > 0 && i + n_bayt <= n) {
            char32_t d = c & (0xFF >> (n_bayt + 1));
            bool dogru = true;
            for (qsizetype k = 1; k < n_bayt && dogru; ++k) {
                dogru = (p[i + k] & 0xC0) == 0x80;
                d = (d << 6) | (p[i + k] & 0x3F);
            }
            if (dogru && d >= en_az && d <= 0x10FFFF && (d < 0xD800 || d > 0xDFFF)) {
                kod = d;
                uzunluk = n_bayt;
            }
        }
        i += uzunluk;
        if (kod < tablo.size() && tablo[kod]) {
            b += char(tablo[kod]);
            continue;
        }
        b += "&#";
        b += QByteArray::number(quint32(kod));
        b += ';';
    }
}

// The rows of the source, read by a reader of their own (the grid's model is
// not touched), a stretch at a time. The fixed pieces of a row are encoded
// once; only the values are encoded per row. Every cell's text is
// hucre_metni()'s; text fields take the byte-level path, which gives the
// same text.
class satir_yazici {
public:
    satir_yazici(const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak, QStringView ac, QStringView kapa)
    {
        if (kaynak.bos_mu()) {
            bitti_ = true;
            return;
        }
        o_ = std::make_unique<satir_okuyucu>(kaynak);
        for (const rapor_sutunu& c : sayfa.sutunlar) {
            sutun s{baytlar(c.hucre_acilis), {}, {}, o_->sutun(c.alan), c.bicim};
            if (c.bicim == hucre_bicimi::metin) {
                s.acilis = baytlar(metin_hucresi(c.hucre_acilis));
            } else if (c.bicim == hucre_bicimi::para || c.bicim == hucre_bicimi::para_tl) {
                const qsizetype yer = nitelik_yeri(c.hucre_acilis);
                if (yer >= 0) {
                    s.acilis_on = baytlar(QStringView(c.hucre_acilis).left(yer));
                    s.acilis_arka = baytlar(QStringView(c.hucre_acilis).mid(yer));
                }
            }
            sutunlar_.append(s);
        }
        satir_ac_ = baytlar(ac);
        satir_kapa_ = baytlar(kapa);
    }

    // Writes rows until `t` passes `ms`. True while rows remain; false when
    // every row is written, the write failed or the read failed
    // (y.okuma_hatasi then says why).
    bool yaz(sayfa_yazici& y, const QElapsedTimer& t, qint64 ms)
    {
        if (bitti_)
            return false;
        const QByteArray kapanis = "</font></td>";
        QByteArray& b = y.b;
        int sayac = 0;
        while (o_->sonraki()) {
            b += satir_ac_;
            for (const sutun& c : sutunlar_) {
                if (o_->bos_mu(c.alan)) {
                    b += c.acilis;
                    b += kapanis;
                    continue;
                }
                switch (c.bicim) {
                case hucre_bicimi::metin:
                    b += c.acilis;
                    utf8_cp1254_ekle(b, o_->utf8(c.alan));
                    break;
                case hucre_bicimi::tarih: {
                    b += c.acilis;
                    const QByteArrayView ham = o_->utf8(c.alan);
                    auto it = tarihler_.constFind(QByteArray::fromRawData(ham.data(), ham.size()));
                    if (it == tarihler_.cend()) {
                        QByteArray metin;
                        cp1254_ekle(metin, hucre_metni(o_->deger(c.alan), c.bicim), true);
                        it = tarihler_.insert(ham.toByteArray(), metin);
                    }
                    b += it.value();
                    break;
                }
                case hucre_bicimi::para:
                case hucre_bicimi::para_tl: {
                    const QVariant v = o_->deger(c.alan);
                    if (c.acilis_on.isEmpty()) {
                        b += c.acilis;
                    } else {
                        const qint64 ham = para::veritabanindan(v).ham_deger();
                        b += c.acilis_on;
                        b += " sdval='";
                        sayi_ekle(b, ham);
                        b += '\'';
                        b += para_nitelikleri;
                        b += c.acilis_arka;
                    }
                    cp1254_ekle(b, hucre_metni(v, c.bicim), true);
                    break;
                }
                }
                b += kapanis;
            }
            b += satir_kapa_;
            ++yazilan;
            y.bosalt(1 << 20);
            if (y.yazma_hatasi) {
                bitti_ = true;
                return false;
            }
            // The clock is looked at every so many rows.
            if (++sayac == 64) {
                sayac = 0;
                if (t.elapsed() >= ms)
                    return true;
            }
        }
        bitti_ = true;
        if (o_->basarisiz())
            y.okuma_hatasi = o_->hata();
        return false;
    }
    qint64 yazilan = 0;

private:
    struct sutun {
        QByteArray acilis;      // the cell opening (text cells: marked as text)
        QByteArray acilis_on;   // money: the opening up to where its value's attributes go
        QByteArray acilis_arka; // money: the rest of the opening
        int alan;
        hucre_bicimi bicim;
    };
    std::unique_ptr<satir_okuyucu> o_;
    QList<sutun> sutunlar_;
    QByteArray satir_ac_, satir_kapa_;
    // Dates repeat from row to row: each stored date is turned into its text once.
    QHash<QByteArray, QByteArray> tarihler_;
    bool bitti_ = false;
};

void standart_duzen(sayfa_yazici& y, const rapor_sayfasi& p, const QString& tarih)
{
    if (p.govde_boslugu)
        y.sabit(u" ");
    y.sabit(u"<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#111111' width='100%' id='AutoNumber1'>");
    y.sabit(u"<tr>");
    y.sabit(metin_hucresi(p.firma_hucresi));
    y.deger(p.firma);
    y.sabit(u"</font></b></td>");
    y.sabit(u"</tr>");
    y.sabit(u"<tr>");
    y.sabit(u"<td width='100%' colspan='2'>&nbsp;</td>");
    y.sabit(u"</tr>");
    y.sabit(u"<tr>");
    y.sabit(p.rapor_basligi_hucresi);
    y.sabit(u"<td width='50%'>");
    y.sabit(u"<p align='right'><b><font face='Verdana' size='2'>Rapor Tarihi : ");
    y.deger(tarih);
    y.sabit(u"</font></b></td>");
    y.sabit(u"</tr>");
    y.sabit(u"<tr>");
    y.sabit(u"<td width='50%'>&nbsp;</td>");
    y.sabit(u"<td width='50%'>&nbsp;</td>");
    y.sabit(u"</tr>");
    y.sabit(u"</table>");
    y.ekle(p.bilgi_tablosu);
    y.sabit(u"<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#111111' width='100%' id='AutoNumber5'>");
    y.sabit(u"<tr>");
    y.sabit(u"<td width='100%'>&nbsp;</td>");
    y.sabit(u"</tr>");
    y.sabit(u"</table>");
    y.sabit(p.veri_tablosu_acilis);
    y.ekle(p.kriter_satiri);
}

void hareket_duzeni(sayfa_yazici& y, const rapor_sayfasi& p, const QString& tarih)
{
    y.sabit(u"<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#E9E9E9' width='142%' id='AutoNumber1' height='99'>");
    y.sabit(u"  <tr>");
    y.sabit(metin_hucresi(QStringLiteral("    <td width='100%' colspan='2' height='19'><b><font face='Verdana'>")));
    y.deger(p.firma);
    y.sabit(u"</font></b></td>");
    y.sabit(u"  </tr>");
    y.sabit(u"  <tr>");
    y.sabit(u"    <td width='100%' colspan='2' height='19'>&nbsp;</td>");
    y.sabit(u"  </tr>");
    y.sabit(u"  <tr>");
    y.sabit(u"    <td width='50%' height='19'><u><b><font face='Verdana' size='2'>MÜŞTERİ");
    y.sabit(u"    HAREKET RAPORU</font></b></u></td>");
    y.sabit(u"    <td width='50%' height='19'>");
    y.sabit(u"    <p align='right'><font face='Verdana' size='2'><u><b>Rapor Tarihi :</b></u>");
    y.sabit(u"    ");
    y.deger(tarih);
    y.sabit(u"</font></td>");
    y.sabit(u"  </tr>");
    y.sabit(u"  <tr>");
    y.sabit(u"    <td width='100%' colspan='2' height='19'>&nbsp;</td>");
    y.sabit(u"  </tr>");
    y.sabit(u"  <tr>");
    y.sabit(metin_hucresi(QStringLiteral("    <td width='100%' colspan='2' bgcolor='#E9E9E9' height='19'>")));
    y.deger(p.kriter_metni);
    y.sabit(u"</td>");
    y.sabit(u"  </tr>");
    y.sabit(u"</table>");
    y.sabit(u"<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#C0C0C0' width='142%' id='AutoNumber2' height='36'>");
}
} // namespace

namespace {
bool standart_mi(const rapor_sayfasi& p) { return p.duzen == sayfa_duzeni::standart; }
QStringView satir_acilisi(const rapor_sayfasi& p) { return standart_mi(p) ? QStringView(u"<tr>") : QStringView(u"  <tr>"); }
QStringView satir_kapanisi(const rapor_sayfasi& p) { return standart_mi(p) ? QStringView(u"</tr>") : QStringView(u"  </tr>"); }

// Everything before the rows: the head, the layout's pieces, the header row.
void sayfa_basi_yaz(sayfa_yazici& y, const rapor_sayfasi& p, const QDate& bugun)
{
    const QString tarih = tarih_metni(bugun);
    y.sabit(u"<html>");
    y.sabit(u"<head>");
    y.sabit(u"<meta http-equiv='Content-Language' content='tr'>");
    y.sabit(u"<meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>");
    y.sabit(p.baslik_ogesi);
    y.sabit(u"</head>");
    y.sabit(u"<body>");
    if (standart_mi(p))
        standart_duzen(y, p, tarih);
    else
        hareket_duzeni(y, p, tarih);
    y.sabit(satir_acilisi(p));
    for (const rapor_sutunu& c : p.sutunlar) {
        y.sabit(c.baslik_acilis);
        y.sabit(c.baslik_etiketi);
    }
    y.sabit(satir_kapanisi(p));
}

// Everything after the rows: the tail with the totals, whose money values
// carry their numbers.
void sayfa_sonu_yaz(sayfa_yazici& y, const rapor_sayfasi& p)
{
    y.sabit(u"</table>");
    y.sabit(u"<p>&nbsp;</p>");
    y.ekle(p.toplamlar, true);
    y.sabit(u"</body>");
    y.sabit(u"</html>");
    y.b += "\r\n";
}

// A failure of `f`: what failed, in Turkish, with the system's own text as
// a detail.
QString dosya_hatasi(const QString& ne, const QSaveFile& f)
{
    return f.errorString().isEmpty() ? ne : ne + QStringLiteral("\n(Ayrıntı: %1)").arg(f.errorString());
}
} // namespace

struct sayfa_yazimi::ic {
    QSaveFile dosya;
    sayfa_yazici y;
    std::unique_ptr<satir_yazici> satirlar;
    rapor_sayfasi sayfa;
    kayit_kaynagi kaynak;
    QDate bugun;
    explicit ic(const QString& yol) : dosya(yol) {}
};

sayfa_yazimi::sayfa_yazimi(const QString& yol, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak,
                           const QDate& bugun)
    : ic_(std::make_unique<ic>(yol))
{
    ic_->sayfa = sayfa;
    ic_->kaynak = kaynak;
    ic_->bugun = bugun;
}

sayfa_yazimi::~sayfa_yazimi()
{
    if (durum_ != durum::bitti)
        vazgec();
}

void sayfa_yazimi::vazgec()
{
    if (durum_ == durum::bitti || durum_ == durum::basarisiz)
        return;
    // Nothing of an unfinished page is kept: the temporary file goes, an
    // existing file stays as it was.
    ic_->dosya.cancelWriting();
    durum_ = durum::basarisiz;
}

qint64 sayfa_yazimi::yazilan_satir() const { return ic_->satirlar ? ic_->satirlar->yazilan : 0; }

bool sayfa_yazimi::adim(int ms)
{
    QElapsedTimer t;
    t.start();
    sayfa_yazici& y = ic_->y;
    switch (durum_) {
    case durum::baslamadi:
        if (!ic_->dosya.open(QIODevice::WriteOnly)) {
            hata_ = dosya_hatasi(QStringLiteral("Dosya oluşturulamadı. Klasörün var olduğunu, oraya yazma izniniz "
                                                "olduğunu ve adın bir klasörün adı olmadığını denetleyin."),
                                 ic_->dosya);
            durum_ = durum::basarisiz;
            return false;
        }
        y.hedef = &ic_->dosya;
        y.b.reserve((1 << 20) + 4096);
        sayfa_basi_yaz(y, ic_->sayfa, ic_->bugun);
        ic_->satirlar = std::make_unique<satir_yazici>(ic_->sayfa, ic_->kaynak, satir_acilisi(ic_->sayfa),
                                                       satir_kapanisi(ic_->sayfa));
        durum_ = durum::satirlar;
        return true;
    case durum::satirlar:
        if (ic_->satirlar->yaz(y, t, ms))
            return true;
        if (!y.okuma_hatasi.isEmpty()) {
            hata_ = QStringLiteral("Raporun satırları okunamadı; dosya yazılmadı.\n") + y.okuma_hatasi;
            vazgec();
            return false;
        }
        // The tail and putting the file in place (which waits for the disk)
        // are a step of their own.
        durum_ = durum::kapanis;
        return true;
    case durum::kapanis:
        sayfa_sonu_yaz(y, ic_->sayfa);
        y.bosalt(0);
        if (y.yazma_hatasi) {
            hata_ = dosya_hatasi(QStringLiteral("Dosya yazılırken bir hata oluştu. Diskte yer olduğunu denetleyin."),
                                 ic_->dosya);
            vazgec();
            return false;
        }
        if (!ic_->dosya.commit()) {
            hata_ = dosya_hatasi(QStringLiteral("Dosya kaydedilemedi. Diskte yer olduğunu ve aynı adlı dosyanın "
                                                "yazma iznini denetleyin."),
                                 ic_->dosya);
            durum_ = durum::basarisiz;
            return false;
        }
        durum_ = durum::bitti;
        return false;
    case durum::bitti:
    case durum::basarisiz:
        break;
    }
    return false;
}

bool sayfa_dosyaya_yaz(const QString& yol, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak,
                       const QDate& bugun, QString* hata)
{
    sayfa_yazimi y(yol, sayfa, kaynak, bugun);
    while (y.adim(1000)) {
    }
    if (!y.basarili() && hata)
        *hata = y.hata();
    return y.basarili();
}

QString basari_mesaji(const rapor_sayfasi& sayfa, const QString& dosya)
{
    return sayfa.basari_sozleri + dosya + QStringLiteral("' dosyasına başarıyla aktarıldı.");
}
