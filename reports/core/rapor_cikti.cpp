#include "reports/core/rapor_cikti.h"

#include "shell/common/bolgesel.h"
#include "shell/common/metin.h"
#include "shell/common/para.h"
#include "shell/common/saat.h"
#include "shell/common/veritabani.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <sqlite3.h>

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

QString disa_aktarma_adi(const QString& temel, bool tarihli, disa_aktarma_turu tur)
{
    // The customer code is typed freely: no "/" in it may name a folder.
    QString ad = dosya_adina_uygun(temel);
    if (tarihli)
        ad += tarih_etiketi_yap(tarih_metni(bugun()));
    return ad + (tur == disa_aktarma_turu::word ? QStringLiteral(".doc") : QStringLiteral(".xls"));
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
// hold becomes &#NNNN;. With `kacis`, & < > become entities (a value).
void cp1254_ekle(QByteArray& b, QStringView metin, bool kacis)
{
    const auto& tablo = kod_tablosu();
    const qsizetype n = metin.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = metin[i].unicode();
        if (c < 0x80) {
            if (kacis && (c == u'&' || c == u'<' || c == u'>')) {
                b += c == u'&' ? "&amp;" : c == u'<' ? "&lt;" : "&gt;";
                continue;
            }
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

// The page is written straight into Windows-1254 bytes: fixed fragments as
// given, values escaped. With a device, the bytes go out in chunks as the
// rows are read, so a large report is never held whole in memory.
struct sayfa_yazici {
    QByteArray b;
    QIODevice* hedef = nullptr;
    bool hata = false;
    void bosalt(qsizetype esik)
    {
        if (!hedef || b.size() < esik)
            return;
        if (!hata && hedef->write(b) != b.size())
            hata = true;
        b.resize(0); // keeps the capacity
    }
    void sabit(QStringView s) { cp1254_ekle(b, s, false); }
    void deger(QStringView s) { cp1254_ekle(b, s, true); }
    void ekle(const sayfa_parcasi& p) { cp1254_ekle(b, p.metin, p.deger); }
    void ekle(const sayfa_parcalari& ps)
    {
        for (const sayfa_parcasi& p : ps)
            ekle(p);
    }
};

QByteArray baytlar(QStringView s)
{
    QByteArray b;
    cp1254_ekle(b, s, false);
    return b;
}

// Appends UTF-8 text as Windows-1254 bytes, escaped as a value.
void utf8_cp1254_ekle(QByteArray& b, const unsigned char* p, int n)
{
    const auto& tablo = kod_tablosu();
    for (int i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if (c == '&' || c == '<' || c == '>')
                b += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            else
                b += char(c);
            ++i;
            continue;
        }
        char32_t kod;
        int uzunluk;
        if ((c & 0xE0) == 0xC0) {
            kod = c & 0x1F;
            uzunluk = 2;
        } else if ((c & 0xF0) == 0xE0) {
            kod = c & 0x0F;
            uzunluk = 3;
        } else if ((c & 0xF8) == 0xF0) {
            kod = c & 0x07;
            uzunluk = 4;
        } else {
            kod = 0xFFFD;
            uzunluk = 1;
        }
        if (uzunluk > 1) {
            if (i + uzunluk > n) {
                kod = 0xFFFD;
                uzunluk = n - i;
            } else {
                for (int k = 1; k < uzunluk; ++k)
                    kod = (kod << 6) | (p[i + k] & 0x3F);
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

// A prepared statement of the connection's own handle.
struct ham_sorgu {
    sqlite3_stmt* st = nullptr;
    ~ham_sorgu() { sqlite3_finalize(st); }
    bool hazirla(sqlite3* db, const kayit_kaynagi& k)
    {
        if (!db || sqlite3_prepare_v2(db, k.sql().toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return false;
        int i = 1;
        for (const QVariant& d : k.degerler) {
            int rc;
            if (d.isNull())
                rc = sqlite3_bind_null(st, i);
            else if (d.typeId() == QMetaType::LongLong || d.typeId() == QMetaType::Int
                     || d.typeId() == QMetaType::UInt || d.typeId() == QMetaType::ULongLong)
                rc = sqlite3_bind_int64(st, i, d.toLongLong());
            else if (d.typeId() == QMetaType::Double)
                rc = sqlite3_bind_double(st, i, d.toDouble());
            else {
                const QByteArray t = d.toString().toUtf8();
                rc = sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                return false;
            ++i;
        }
        return true;
    }
    int sutun(const QString& ad) const
    {
        const QByteArray a = ad.toUtf8();
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            if (qstricmp(sqlite3_column_name(st, i), a.constData()) == 0)
                return i;
        return -1;
    }
};

// The rows of the source, read by a statement of their own on the
// connection's handle (the grid's model is not touched). The fixed pieces of
// a row are encoded once; only the values are encoded per row.
void satirlar(sayfa_yazici& y, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak, QStringView ac,
              QStringView kapa)
{
    if (kaynak.bos_mu())
        return;
    ham_sorgu q;
    if (!q.hazirla(vt_tutamaci(), kaynak))
        return;
    struct sutun {
        QByteArray acilis;
        int alan;
        hucre_bicimi bicim;
    };
    QList<sutun> sutunlar;
    for (const rapor_sutunu& c : sayfa.sutunlar)
        sutunlar.append({baytlar(c.hucre_acilis), q.sutun(c.alan), c.bicim});
    const QByteArray satir_ac = baytlar(ac), satir_kapa = baytlar(kapa);
    const QByteArray kapanis = "</font></td>";
    // Dates repeat from row to row: each ISO date is turned into its regional
    // text once.
    QHash<QByteArray, QByteArray> tarihler;
    QByteArray& b = y.b;
    while (sqlite3_step(q.st) == SQLITE_ROW) {
        b += satir_ac;
        for (const sutun& c : sutunlar) {
            b += c.acilis;
            if (c.alan >= 0 && sqlite3_column_type(q.st, c.alan) != SQLITE_NULL) {
                switch (c.bicim) {
                case hucre_bicimi::metin:
                    utf8_cp1254_ekle(b, sqlite3_column_text(q.st, c.alan), sqlite3_column_bytes(q.st, c.alan));
                    break;
                case hucre_bicimi::tarih: {
                    const QByteArray iso(reinterpret_cast<const char*>(sqlite3_column_text(q.st, c.alan)),
                                         sqlite3_column_bytes(q.st, c.alan));
                    auto it = tarihler.constFind(iso);
                    if (it == tarihler.cend()) {
                        const QString metin = QString::fromUtf8(iso);
                        const QDate d = iso_tarih_oku(metin);
                        QByteArray t;
                        cp1254_ekle(t, d.isValid() ? tarih_metni(d) : metin, true);
                        it = tarihler.insert(iso, t);
                    }
                    b += it.value();
                    break;
                }
                case hucre_bicimi::para:
                    cp1254_ekle(b, para::ham(sqlite3_column_int64(q.st, c.alan)).bicimle(), false);
                    break;
                }
            }
            b += kapanis;
        }
        b += satir_kapa;
        y.bosalt(1 << 20);
        if (y.hata)
            return;
    }
}

void standart_duzen(sayfa_yazici& y, const rapor_sayfasi& p, const QString& tarih)
{
    if (p.govde_boslugu)
        y.sabit(u" ");
    y.sabit(u"<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#111111' width='100%' id='AutoNumber1'>");
    y.sabit(u"<tr>");
    y.sabit(p.firma_hucresi);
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
    y.sabit(u"    <td width='100%' colspan='2' height='19'><b><font face='Verdana'>");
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
    y.sabit(u"    <td width='100%' colspan='2' bgcolor='#E9E9E9' height='19'>");
    y.deger(p.kriter_metni);
    y.sabit(u"</td>");
    y.sabit(u"  </tr>");
    y.sabit(u"</table>");
    y.sabit(u"<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
            u"bordercolor='#C0C0C0' width='142%' id='AutoNumber2' height='36'>");
}
} // namespace

namespace {
void sayfa_yaz(sayfa_yazici& y, const rapor_sayfasi& p, const kayit_kaynagi& kaynak, const QDate& bugun)
{
    const QString tarih = tarih_metni(bugun);
    y.sabit(u"<html>");
    y.sabit(u"<head>");
    y.sabit(u"<meta http-equiv='Content-Language' content='tr'>");
    y.sabit(u"<meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>");
    y.sabit(p.baslik_ogesi);
    y.sabit(u"</head>");
    y.sabit(u"<body>");

    const bool standart = p.duzen == sayfa_duzeni::standart;
    if (standart)
        standart_duzen(y, p, tarih);
    else
        hareket_duzeni(y, p, tarih);

    const QStringView ac = standart ? QStringView(u"<tr>") : QStringView(u"  <tr>");
    const QStringView kapa = standart ? QStringView(u"</tr>") : QStringView(u"  </tr>");
    y.sabit(ac);
    for (const rapor_sutunu& c : p.sutunlar) {
        y.sabit(c.baslik_acilis);
        y.sabit(c.baslik_etiketi);
    }
    y.sabit(kapa);
    satirlar(y, p, kaynak, ac, kapa);

    y.sabit(u"</table>");
    y.sabit(u"<p>&nbsp;</p>");
    y.ekle(p.toplamlar);
    y.sabit(u"</body>");
    y.sabit(u"</html>");
}
} // namespace

QByteArray sayfa_baytlari(const rapor_sayfasi& p, const kayit_kaynagi& kaynak, const QDate& bugun)
{
    sayfa_yazici y;
    sayfa_yaz(y, p, kaynak, bugun);
    return std::move(y.b);
}

QByteArray cp1254_baytlari(const QString& metin) { return baytlar(metin); }

bool sayfa_dosyaya_yaz(const QString& yol, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak,
                       const QDate& bugun, QString* hata)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    sayfa_yazici y;
    y.hedef = &f;
    y.b.reserve((1 << 20) + 4096);
    sayfa_yaz(y, sayfa, kaynak, bugun);
    y.b += "\r\n";
    y.bosalt(0);
    if (y.hata) {
        if (hata)
            *hata = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    return true;
}

QString basari_mesaji(const rapor_sayfasi& sayfa, const QString& dosya)
{
    return sayfa.basari_sozleri + dosya + QStringLiteral("' dosyasına başarıyla aktarıldı.");
}
