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
    QString ad = temel;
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

QString html_kacis(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'&': s += QLatin1String("&amp;"); break;
        case u'<': s += QLatin1String("&lt;"); break;
        case u'>': s += QLatin1String("&gt;"); break;
        default: s += c;
        }
    }
    return s;
}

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

const QHash<char16_t, char>& ust_yari_kodlari()
{
    static const QHash<char16_t, char> h = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            if (ust_yari[i])
                t.insert(ust_yari[i], char(0x80 + i));
        return t;
    }();
    return h;
}

void ekle(QString& s, const sayfa_parcasi& p) { s += p.deger ? html_kacis(p.metin) : p.metin; }
void ekle(QString& s, const sayfa_parcalari& ps)
{
    for (const sayfa_parcasi& p : ps)
        ekle(s, p);
}

QString alan_metni(const QVariant& v, hucre_bicimi bicim)
{
    if (v.isNull())
        return {};
    switch (bicim) {
    case hucre_bicimi::metin:
        return html_kacis(v.toString());
    case hucre_bicimi::tarih: {
        const QDate d = iso_tarih_oku(v.toString());
        return html_kacis(d.isValid() ? tarih_metni(d) : v.toString());
    }
    case hucre_bicimi::para:
        return para::veritabanindan(v).bicimle();
    }
    return {};
}

// The rows of the source, read by a query of their own.
void satirlar(QString& s, const rapor_sayfasi& sayfa, const kayit_kaynagi& kaynak, const QString& ac,
              const QString& kapa)
{
    if (kaynak.bos_mu())
        return;
    QSqlQuery q(vt());
    q.setForwardOnly(true);
    if (!q.prepare(kaynak.sql()))
        return;
    for (const QVariant& d : kaynak.degerler)
        q.addBindValue(d);
    if (!q.exec())
        return;
    const QSqlRecord r = q.record();
    QList<int> sira;
    for (const rapor_sutunu& c : sayfa.sutunlar)
        sira << r.indexOf(c.alan);
    const QString kapanis = QStringLiteral("</font></td>");
    while (q.next()) {
        s += ac;
        for (int i = 0; i < sayfa.sutunlar.size(); ++i) {
            const rapor_sutunu& c = sayfa.sutunlar[i];
            s += c.hucre_acilis;
            if (sira[i] >= 0)
                s += alan_metni(q.value(sira[i]), c.bicim);
            s += kapanis;
        }
        s += kapa;
    }
}

void standart_duzen(QString& s, const rapor_sayfasi& p, const QString& tarih)
{
    if (p.govde_boslugu)
        s += u' ';
    s += QStringLiteral("<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                        "bordercolor='#111111' width='100%' id='AutoNumber1'>");
    s += QStringLiteral("<tr>");
    s += p.firma_hucresi;
    s += html_kacis(p.firma);
    s += QStringLiteral("</font></b></td>");
    s += QStringLiteral("</tr>");
    s += QStringLiteral("<tr>");
    s += QStringLiteral("<td width='100%' colspan='2'>&nbsp;</td>");
    s += QStringLiteral("</tr>");
    s += QStringLiteral("<tr>");
    s += p.rapor_basligi_hucresi;
    s += QStringLiteral("<td width='50%'>");
    s += QStringLiteral("<p align='right'><b><font face='Verdana' size='2'>Rapor Tarihi : ");
    s += tarih;
    s += QStringLiteral("</font></b></td>");
    s += QStringLiteral("</tr>");
    s += QStringLiteral("<tr>");
    s += QStringLiteral("<td width='50%'>&nbsp;</td>");
    s += QStringLiteral("<td width='50%'>&nbsp;</td>");
    s += QStringLiteral("</tr>");
    s += QStringLiteral("</table>");
    ekle(s, p.bilgi_tablosu);
    s += QStringLiteral("<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                        "bordercolor='#111111' width='100%' id='AutoNumber5'>");
    s += QStringLiteral("<tr>");
    s += QStringLiteral("<td width='100%'>&nbsp;</td>");
    s += QStringLiteral("</tr>");
    s += QStringLiteral("</table>");
    s += p.veri_tablosu_acilis;
    ekle(s, p.kriter_satiri);
}

void hareket_duzeni(QString& s, const rapor_sayfasi& p, const QString& tarih)
{
    s += QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                        "bordercolor='#E9E9E9' width='142%' id='AutoNumber1' height='99'>");
    s += QStringLiteral("  <tr>");
    s += QStringLiteral("    <td width='100%' colspan='2' height='19'><b><font face='Verdana'>");
    s += html_kacis(p.firma);
    s += QStringLiteral("</font></b></td>");
    s += QStringLiteral("  </tr>");
    s += QStringLiteral("  <tr>");
    s += QStringLiteral("    <td width='100%' colspan='2' height='19'>&nbsp;</td>");
    s += QStringLiteral("  </tr>");
    s += QStringLiteral("  <tr>");
    s += QStringLiteral("    <td width='50%' height='19'><u><b><font face='Verdana' size='2'>MÜŞTERİ");
    s += QStringLiteral("    HAREKET RAPORU</font></b></u></td>");
    s += QStringLiteral("    <td width='50%' height='19'>");
    s += QStringLiteral("    <p align='right'><font face='Verdana' size='2'><u><b>Rapor Tarihi :</b></u>");
    s += QStringLiteral("    ");
    s += tarih;
    s += QStringLiteral("</font></td>");
    s += QStringLiteral("  </tr>");
    s += QStringLiteral("  <tr>");
    s += QStringLiteral("    <td width='100%' colspan='2' height='19'>&nbsp;</td>");
    s += QStringLiteral("  </tr>");
    s += QStringLiteral("  <tr>");
    s += QStringLiteral("    <td width='100%' colspan='2' bgcolor='#E9E9E9' height='19'>");
    s += html_kacis(p.kriter_metni);
    s += QStringLiteral("</td>");
    s += QStringLiteral("  </tr>");
    s += QStringLiteral("</table>");
    s += QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                        "bordercolor='#C0C0C0' width='142%' id='AutoNumber2' height='36'>");
}
} // namespace

QString sayfa_metni(const rapor_sayfasi& p, const kayit_kaynagi& kaynak, const QDate& bugun)
{
    const QString tarih = html_kacis(tarih_metni(bugun));
    QString s;
    s += QStringLiteral("<html>");
    s += QStringLiteral("<head>");
    s += QStringLiteral("<meta http-equiv='Content-Language' content='tr'>");
    s += QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>");
    s += p.baslik_ogesi;
    s += QStringLiteral("</head>");
    s += QStringLiteral("<body>");

    const bool standart = p.duzen == sayfa_duzeni::standart;
    if (standart)
        standart_duzen(s, p, tarih);
    else
        hareket_duzeni(s, p, tarih);

    const QString ac = standart ? QStringLiteral("<tr>") : QStringLiteral("  <tr>");
    const QString kapa = standart ? QStringLiteral("</tr>") : QStringLiteral("  </tr>");
    s += ac;
    for (const rapor_sutunu& c : p.sutunlar)
        s += c.baslik_acilis + c.baslik_etiketi;
    s += kapa;
    satirlar(s, p, kaynak, ac, kapa);

    s += QStringLiteral("</table>");
    s += QStringLiteral("<p>&nbsp;</p>");
    ekle(s, p.toplamlar);
    s += QStringLiteral("</body>");
    s += QStringLiteral("</html>");
    return s;
}

QByteArray cp1254_baytlari(const QString& metin)
{
    QByteArray b;
    b.reserve(metin.size() + 16);
    const auto& ust = ust_yari_kodlari();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin[i].unicode();
        if (c < 0x80) {
            b += char(c);
            continue;
        }
        const auto it = ust.constFind(c);
        if (it != ust.cend()) {
            b += it.value();
            continue;
        }
        char32_t kod = c;
        if (QChar::isHighSurrogate(c) && i + 1 < metin.size() && metin[i + 1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(c, metin[i + 1].unicode());
            ++i;
        }
        b += "&#" + QByteArray::number(quint32(kod)) + ';';
    }
    return b;
}

bool sayfa_dosyaya_yaz(const QString& yol, const QString& sayfa, QString* hata)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) {
        if (hata)
            *hata = f.errorString();
        return false;
    }
    const QByteArray b = cp1254_baytlari(sayfa) + "\r\n";
    if (f.write(b) != b.size()) {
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
