#include "platform/ui/rapor_motoru.h"

#include "common/bolgesel.h"
#include "common/metin.h"
#include "common/para.h"
#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/mesaj.h"
#include "common/veritabani.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>

namespace {
QString& pdf_hedefi()
{
    static QString yol;
    return yol;
}

QMap<QString, QString> nitelikler(const QString& metin)
{
    static const QRegularExpression re(QStringLiteral(R"re((\w+)\s*=\s*"([^"]*)")re"));
    QMap<QString, QString> m;
    for (auto it = re.globalMatch(metin); it.hasNext();) {
        const auto e = it.next();
        m.insert(e.captured(1), e.captured(2));
    }
    return m;
}

QString ogenin_icerigi(const QString& metin, const QString& ad, bool* var)
{
    const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(ad), QRegularExpression::DotMatchesEverythingOption);
    const auto e = re.match(metin);
    if (var)
        *var = e.hasMatch();
    return e.hasMatch() ? e.captured(1) : QString();
}

// The template's names of the cell formats.
hucre_bicimi bicim_adi(const QString& bicim)
{
    if (bicim == QLatin1String("para"))
        return hucre_bicimi::para;
    if (bicim == QLatin1String("para_tl"))
        return hucre_bicimi::para_tl;
    if (bicim == QLatin1String("tarih"))
        return hucre_bicimi::tarih;
    return hucre_bicimi::metin;
}

// How large and how deeply nested a template may be. The document layout
// slows down by about half again with every nested table (16 levels took
// seconds, 500 minutes) and nests its parser once per element, which a deep
// enough template overflows; the program's own templates nest two tables
// and a few elements inside them and are a few kilobytes.
constexpr qint64 en_buyuk_sablon = 256 * 1024;
constexpr int en_derin_oge = 64;
constexpr int en_derin_tablo = 8;

// An element that an open one of its kind ends, as a sibling, with the
// elements it closes (`hedef`) and those beyond which it looks no further.
struct kardes_kurali {
    const char* ad;
    QList<QLatin1String> hedef, sinir;
};
const QList<kardes_kurali>& kardes_kurallari()
{
    using L = QLatin1String;
    static const QList<kardes_kurali> k = {
        {"td", {L("td"), L("th")}, {L("tr"), L("table")}},
        {"th", {L("td"), L("th")}, {L("tr"), L("table")}},
        {"tr", {L("tr")}, {L("table")}},
        {"p", {L("p")}, {L("table"), L("tr"), L("td"), L("th"), L("ul"), L("ol"), L("dl"), L("li"), L("div"), L("blockquote")}},
        {"li", {L("li")}, {L("ul"), L("ol"), L("table"), L("td"), L("th")}},
        {"dt", {L("dt"), L("dd")}, {L("dl"), L("table"), L("td"), L("th")}},
        {"dd", {L("dt"), L("dd")}, {L("dl"), L("table"), L("td"), L("th")}},
        {"option", {L("option")}, {L("select")}},
    };
    return k;
}

// Whether the elements of a template's HTML nest within the limits. Scanned
// the way the layout's parser nests them: void elements and "<x/>" open
// nothing, "</x>" closes up to the nearest open x, and a cell, row, list item
// or paragraph ends an open one of its kind, as a sibling does. The scan
// stops at the first level over a limit, so it never holds more than that.
bool ic_ice_sinirda(QStringView html)
{
    static const QStringList bos_ogeler = {
        QStringLiteral("br"),    QStringLiteral("hr"),   QStringLiteral("img"),  QStringLiteral("meta"),
        QStringLiteral("link"),  QStringLiteral("input"), QStringLiteral("col"), QStringLiteral("area"),
        QStringLiteral("base"),  QStringLiteral("wbr"),  QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("embed"), QStringLiteral("track")};
    QList<QString> acik;
    int tablolar = 0;
    const auto kapat_kadar = [&](qsizetype k) {
        while (acik.size() > k) {
            if (acik.last() == QLatin1String("table"))
                --tablolar;
            acik.removeLast();
        }
    };
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (html[i] != u'<' || i + 1 >= n)
            continue;
        if (html.mid(i, 4) == u"<!--") {
            const qsizetype son = html.indexOf(u"-->", i + 4);
            if (son < 0)
                return true;
            i = son + 2;
            continue;
        }
        const bool kapanis = html[i + 1] == u'/';
        qsizetype j = i + (kapanis ? 2 : 1);
        const qsizetype ad_basi = j;
        while (j < n && (html[j].isLetterOrNumber() || html[j] == u'_' || html[j] == u':'))
            ++j;
        if (j == ad_basi || !html[ad_basi].isLetter())
            continue; // "<" of a text, or "<!", "<?"
        const QString ad = html.mid(ad_basi, j - ad_basi).toString().toLower();
        // The end of the tag, quotes respected.
        QChar tirnak;
        while (j < n && (!tirnak.isNull() || html[j] != u'>')) {
            if (!tirnak.isNull()) {
                if (html[j] == tirnak)
                    tirnak = QChar();
            } else if (html[j] == u'"' || html[j] == u'\'') {
                tirnak = html[j];
            }
            ++j;
        }
        const bool kendini_kapatan = j < n && j > i && html[j - 1] == u'/';
        i = j;
        if (kapanis) {
            const qsizetype k = acik.lastIndexOf(ad);
            if (k >= 0)
                kapat_kadar(k);
            continue;
        }
        if (kendini_kapatan || bos_ogeler.contains(ad))
            continue;
        for (const kardes_kurali& kural : kardes_kurallari()) {
            if (ad != QLatin1String(kural.ad))
                continue;
            for (qsizetype k = acik.size() - 1; k >= 0; --k) {
                if (kural.hedef.contains(acik[k])) {
                    kapat_kadar(k);
                    break;
                }
                if (kural.sinir.contains(acik[k]))
                    break;
            }
            break;
        }
        acik.append(ad);
        if (ad == QLatin1String("table"))
            ++tablolar;
        if (acik.size() > en_derin_oge || tablolar > en_derin_tablo)
            return false;
    }
    return true;
}

// Keeps each table that repeats no header (the totals, not the rows) on one
// page: one that the page size would split across two begins on the next
// page instead, when it fits there. A move made for an earlier page size is
// undone first; a page break of the template's own stays.
void tablolari_bolme(QTextDocument* belge)
{
    constexpr int tasindi = QTextFormat::UserProperty + 1;
    const qreal boy = belge->pageSize().height();
    QAbstractTextDocumentLayout* duzen = belge->documentLayout();
    const auto ayni_sayfada = [&](QTextTable* t) {
        const QRectF r = duzen->frameBoundingRect(t);
        return int(r.top() / boy) == int((r.bottom() - 1) / boy);
    };
    const auto sayfa_basinda = [](QTextTable* t, bool evet) {
        QTextTableFormat f = t->format();
        f.setPageBreakPolicy(evet ? f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore
                                  : f.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
        if (evet)
            f.setProperty(tasindi, true);
        else
            f.clearProperty(tasindi);
        t->setFormat(f);
    };
    for (QTextFrame* c : belge->rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(c);
        if (!t || t->format().headerRowCount() > 0)
            continue;
        if (t->format().boolProperty(tasindi))
            sayfa_basinda(t, false);
        if (t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore || ayni_sayfada(t))
            continue;
        sayfa_basinda(t, true);
        if (!ayni_sayfada(t)) // taller than a page: it is split anyway
            sayfa_basinda(t, false);
    }
}

QString hizalama(const QString& h)
{
    if (h == QLatin1String("sag"))
        return QStringLiteral("right");
    if (h == QLatin1String("orta"))
        return QStringLiteral("center");
    return QStringLiteral("left");
}
} // namespace

rapor_motoru::rapor_motoru(QObject* ust) : QObject(ust) {}
rapor_motoru::~rapor_motoru() = default;

void rapor_motoru::sablon_ayarla(const QString& yol) { sablon_ = yol; }
void rapor_motoru::formul_ayarla(int indeks, const QString& metin) { formuller_.insert(indeks, metin); }
void rapor_motoru::veri_kaynagi_ayarla(sorgu_modeli* model) { model_ = model; }
void rapor_motoru::pdf_hedefi_ayarla(const QString& yol) { pdf_hedefi() = yol; }

bool rapor_motoru::formul_coz(const QString& metin, QString* ad, QString* deger)
{
    const qsizetype i = metin.indexOf(QLatin1String("='"));
    const qsizetype son = metin.lastIndexOf(u'\'');
    if (i <= 0 || son < i + 2)
        return false;
    const QString a = metin.left(i).trimmed();
    if (a.isEmpty())
        return false;
    if (ad)
        *ad = a;
    if (deger)
        *deger = metin.mid(i + 2, son - i - 2);
    return true;
}

bool rapor_motoru::sablon_oku(sablon_icerigi* s)
{
    QFile f(sablon_);
    if (sablon_.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        hata_ = QStringLiteral("Rapor şablonu açılamadı: ") + sablon_;
        return false;
    }
    if (f.size() > en_buyuk_sablon) {
        hata_ = QStringLiteral("Rapor şablonu çok büyük (en çok %1 KB olabilir): ").arg(en_buyuk_sablon / 1024) + sablon_;
        return false;
    }
    const QString metin = QString::fromUtf8(f.read(en_buyuk_sablon + 1));
    if (!ic_ice_sinirda(metin)) {
        hata_ = QStringLiteral("Rapor şablonunda öğeler çok derin iç içe (en çok %1 öğe, %2 tablo): ")
                    .arg(en_derin_oge)
                    .arg(en_derin_tablo) +
                sablon_;
        return false;
    }
    static const QRegularExpression rapor_re(QStringLiteral("<rapor\\b([^>]*)>"));
    const auto r = rapor_re.match(metin);
    if (!r.hasMatch()) {
        hata_ = QStringLiteral("Rapor şablonu okunamadı (<rapor> yok): ") + sablon_;
        return false;
    }
    const auto n = nitelikler(r.captured(1));
    s->baslik = n.value(QStringLiteral("baslik"));
    s->yatay = n.value(QStringLiteral("yon")) == QLatin1String("yatay");
    if (const qreal punto = n.value(QStringLiteral("punto")).toDouble(); punto >= 5 && punto <= 14)
        s->punto = punto;
    s->sayfa_basi = ogenin_icerigi(metin, QStringLiteral("sayfa_basi"), nullptr);
    s->ust = ogenin_icerigi(metin, QStringLiteral("ust"), nullptr);
    s->alt = ogenin_icerigi(metin, QStringLiteral("alt"), nullptr);
    bool sutunlar_var = false;
    const QString sutunlar = ogenin_icerigi(metin, QStringLiteral("sutunlar"), &sutunlar_var);
    static const QRegularExpression sutun_re(QStringLiteral("<sutun\\b([^>]*)>(.*?)</sutun>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    for (auto it = sutun_re.globalMatch(sutunlar); it.hasNext();) {
        const auto e = it.next();
        const auto a = nitelikler(e.captured(1));
        sutun c;
        c.alan = a.value(QStringLiteral("alan"));
        c.bicim = a.value(QStringLiteral("bicim"), QStringLiteral("metin"));
        c.hizala = a.value(QStringLiteral("hizala"), QStringLiteral("sol"));
        c.genislik = a.value(QStringLiteral("genislik")).toInt();
        c.baslik = e.captured(2).trimmed();
        if (c.alan.isEmpty()) {
            hata_ = QStringLiteral("Rapor şablonunda alanı olmayan bir sütun var: ") + sablon_;
            return false;
        }
        s->sutunlar << c;
    }
    if (!sutunlar_var || s->sutunlar.isEmpty()) {
        hata_ = QStringLiteral("Rapor şablonunda sütun yok: ") + sablon_;
        return false;
    }
    return true;
}

QString rapor_motoru::yer_doldur(const QString& html, const QMap<QString, QString>& degerler) const
{
    static const QRegularExpression yer(QStringLiteral("\\{(\\w+)\\}"));
    QString s;
    qsizetype son = 0;
    for (auto it = yer.globalMatch(html); it.hasNext();) {
        const auto e = it.next();
        s += html.mid(son, e.capturedStart() - son);
        s += html_kacis(degerler.value(e.captured(1)));
        son = e.capturedEnd();
    }
    s += html.mid(son);
    return s;
}

std::unique_ptr<QTextDocument> rapor_motoru::belge_olustur()
{
    hata_.clear();
    veri_okunamadi_ = false;
    sablon_icerigi s;
    if (!sablon_oku(&s))
        return nullptr;

    QMap<QString, QString> degerler;
    for (auto it = formuller_.cbegin(); it != formuller_.cend(); ++it) {
        QString ad, deger;
        if (!formul_coz(it.value(), &ad, &deger)) {
            hata_ = QStringLiteral("Formül metni hatalı (%1): %2").arg(it.key()).arg(it.value());
            return nullptr;
        }
        degerler.insert(ad, deger);
    }
    degerler.insert(QStringLiteral("rapor_tarihi"), tarih_metni(bugun()));

    QString html;
    html += QStringLiteral("<html><body>");
    html += yer_doldur(s.ust, degerler);
    html += QStringLiteral("<table width='100%' border='1' cellspacing='0' cellpadding='3' "
                           "style='border-collapse: collapse; border-color: #A0A8B8;'><thead><tr>");
    for (const sutun& c : s.sutunlar) {
        html += QStringLiteral("<th bgcolor='#E4E9F1' align='%1'%2>%3</th>")
                    .arg(hizalama(c.hizala),
                         c.genislik > 0 ? QStringLiteral(" width='%1%'").arg(c.genislik) : QString(), c.baslik);
    }
    html += QStringLiteral("</tr></thead>");

    if (model_ && !model_->kaynak().bos_mu()) {
        satir_okuyucu o(model_->kaynak());
        QList<int> sira;
        QList<hucre_bicimi> bicimler;
        QStringList acilislar;
        for (const sutun& c : s.sutunlar) {
            sira << o.sutun(c.alan);
            bicimler << bicim_adi(c.bicim);
            acilislar << QStringLiteral("<td align='") + hizalama(c.hizala) + QStringLiteral("'>");
        }
        while (o.sonraki()) {
            html += QStringLiteral("<tr>");
            for (int i = 0; i < s.sutunlar.size(); ++i) {
                html += acilislar[i];
                html += html_kacis(o.hucre(sira[i], bicimler[i]));
                html += QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>");
        }
        // A report whose rows could not all be read is never shown, nor
        // printed in part.
        if (o.basarisiz()) {
            hata_ = QStringLiteral("Raporun satırları okunamadı; rapor gösterilmedi.\n") + o.hata();
            veri_okunamadi_ = true;
            return nullptr;
        }
    }
    html += QStringLiteral("</table>");
    html += yer_doldur(s.alt, degerler);
    html += QStringLiteral("</body></html>");

    auto belge = std::make_unique<QTextDocument>();
    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setPointSizeF(s.punto);
    belge->setDefaultFont(yazi);
    belge->setHtml(html);
    belge->setMetaInformation(QTextDocument::DocumentTitle, s.baslik);
    baslik_ = s.baslik;
    sayfa_basi_ = yer_doldur(s.sayfa_basi, degerler);
    yatay_ = s.yatay;
    return belge;
}

bool rapor_motoru::yazdir(QTextDocument* belge, QPrinter* yazici)
{
    yazici->setDocName(baslik_);
    bool tamam = false;
    {
        QPainter p;
        if (!p.begin(yazici)) {
            yazici->setDocName(dosya_adina_uygun(baslik_));
            return false;
        }
        belge->documentLayout()->setPaintDevice(yazici);
        const QRectF alan = yazici->pageLayout().paintRectPixels(yazici->resolution());
        QFont alt_yazi(QStringLiteral("DejaVu Sans"));
        alt_yazi.setPointSizeF(7);
        const QFontMetricsF fm(alt_yazi, yazici);
        const qreal alt_yukseklik = fm.height() * 2.2;

        // The page head: laid out once at the page's width; every page's
        // body is shorter by its height, so that the rows never run under it.
        QTextDocument bas;
        qreal bas_yukseklik = 0;
        if (!sayfa_basi_.trimmed().isEmpty()) {
            bas.setDefaultFont(belge->defaultFont());
            bas.documentLayout()->setPaintDevice(yazici);
            bas.setDocumentMargin(0);
            bas.setHtml(sayfa_basi_);
            bas.setTextWidth(alan.width());
            bas_yukseklik = bas.size().height() + fm.height() * 0.8;
        }
        const QSizeF govde(alan.width(), alan.height() - alt_yukseklik - bas_yukseklik);
        belge->setPageSize(govde);
        tablolari_bolme(belge);
        const int sayfa_sayisi = belge->pageCount();
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        for (int i = 0; i < sayfa_sayisi; ++i) {
            if (i > 0)
                yazici->newPage();
            if (bas_yukseklik > 0) {
                ctx.clip = QRectF(0, 0, alan.width(), bas_yukseklik);
                bas.documentLayout()->draw(&p, ctx);
                p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
                const qreal cizgi = bas_yukseklik - fm.height() * 0.4;
                p.drawLine(QPointF(0, cizgi), QPointF(alan.width(), cizgi));
            }
            const QRectF bolum(0, i * govde.height(), govde.width(), govde.height());
            p.save();
            p.translate(0, bas_yukseklik - bolum.top());
            p.setClipRect(bolum);
            ctx.clip = bolum;
            belge->documentLayout()->draw(&p, ctx);
            p.restore();

            const qreal ust = bas_yukseklik + govde.height();
            const qreal y = ust + fm.height() * 0.6;
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
            p.drawLine(QPointF(0, ust + fm.height() * 0.3), QPointF(govde.width(), ust + fm.height() * 0.3));
            p.setPen(Qt::black);
            p.setFont(alt_yazi);
            const QRectF satir(0, y, govde.width(), fm.height() * 1.2);
            p.drawText(satir, Qt::AlignLeft | Qt::AlignVCenter, baslik_);
            p.drawText(satir, Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(sayfa_sayisi));
        }
        tamam = p.end();
    }
    // The PDF has been given its title; what remains is the name that a
    // print dialog proposes as a file name.
    yazici->setDocName(dosya_adina_uygun(baslik_));
    return tamam;
}

void rapor_motoru::yazici_hazirla(QPrinter* yazici) const
{
    yazici->setPageSize(QPageSize(QPageSize::A4));
    yazici->setPageOrientation(yatay_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    yazici->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    yazici->setDocName(dosya_adina_uygun(baslik_));
}

bool rapor_motoru::pdf_yaz(const QString& yol)
{
    auto belge = belge_olustur();
    if (!belge)
        return false;
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(yol);
    yazici_hazirla(&yazici);
    if (!yazdir(belge.get(), &yazici)) {
        hata_ = QStringLiteral("PDF dosyası yazılamadı: ") + yol;
        return false;
    }
    return true;
}

bool rapor_motoru::calistir(int istek)
{
    if (istek != 5) {
        hata_ = QStringLiteral("Bilinmeyen çalıştırma isteği: %1").arg(istek);
        return false;
    }
    if (!pdf_hedefi().isEmpty())
        return pdf_yaz(pdf_hedefi());

    auto belge = belge_olustur();
    if (!belge)
        return false;
    QPrinter yazici(QPrinter::HighResolution);
    yazici_hazirla(&yazici);
    if (!yazici.isValid()) {
        hata_ = QStringLiteral("Yazıcı hazırlanamadı.");
        return false;
    }
    QWidget* ust = qobject_cast<QWidget*>(parent());
    QPrintPreviewDialog onizleme(&yazici, ust ? ust->window() : QApplication::activeWindow());
    onizleme.setWindowTitle(pencere_basligi_.isEmpty() ? baslik_ : pencere_basligi_);
    onizleme.resize(1000, 760);
    QTextDocument* b = belge.get();
    // A print from the preview that the printer (or the PDF file) does not
    // take is said; the preview stays open for another try.
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this, [this, b](QPrinter* y) {
        if (!yazdir(b, y))
            hata_goster(QStringLiteral("Rapor yazdırılamadı. Yazıcının açık ve hazır olduğunu denetleyin."));
    });
    onizleme.exec();
    return true;
}
