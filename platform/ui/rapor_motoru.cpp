#include "platform/ui/rapor_motoru.h"

#include "shell/common/bolgesel.h"
#include "shell/common/metin.h"
#include "shell/common/para.h"
#include "shell/common/saat.h"
#include "shell/common/satir_okuyucu.h"
#include "shell/common/sorgu_modeli.h"
#include "shell/common/veritabani.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>
#include <QWidget>

namespace {
QString& pdf_hedefi()
{
    static QString yol;
    return yol;
}

QString kacis(const QString& s) { return s.toHtmlEscaped(); }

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

QString hucre_degeri(const QVariant& v, const QString& bicim) { return hucre_metni(v, bicim_adi(bicim)); }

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
    const QString metin = QString::fromUtf8(f.readAll());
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
        s += kacis(degerler.value(e.captured(1)));
        son = e.capturedEnd();
    }
    s += html.mid(son);
    return s;
}

std::unique_ptr<QTextDocument> rapor_motoru::belge_olustur()
{
    hata_.clear();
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
        const kayit_kaynagi k = model_->kaynak();
        QSqlQuery q(vt());
        q.setForwardOnly(true);
        bool tamam = q.prepare(k.sql());
        if (tamam) {
            for (const QVariant& d : k.degerler)
                q.addBindValue(d);
            tamam = q.exec();
        }
        if (!tamam) {
            hata_ = QStringLiteral("Rapor verisi okunamadı: ") + q.lastError().text();
            return nullptr;
        }
        const QSqlRecord r = q.record();
        QList<int> sira;
        QStringList hizalar;
        for (const sutun& c : s.sutunlar) {
            sira << r.indexOf(c.alan);
            hizalar << hizalama(c.hizala);
        }
        while (q.next()) {
            html += QStringLiteral("<tr>");
            for (int i = 0; i < s.sutunlar.size(); ++i) {
                html += QStringLiteral("<td align='") + hizalar[i] + QStringLiteral("'>");
                if (sira[i] >= 0)
                    html += kacis(hucre_degeri(q.value(sira[i]), s.sutunlar[i].bicim));
                html += QStringLiteral("</td>");
            }
            html += QStringLiteral("</tr>");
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

void rapor_motoru::yazdir(QTextDocument* belge, QPrinter* yazici)
{
    yazici->setDocName(baslik_);
    {
        QPainter p(yazici);
        if (!p.isActive())
            return;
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
    }
    // The PDF has been given its title; what remains is the name that a
    // print dialog proposes as a file name.
    yazici->setDocName(dosya_adina_uygun(baslik_));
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
    yazdir(belge.get(), &yazici);
    if (!QFileInfo(yol).isFile() || QFileInfo(yol).size() == 0) {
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
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this, [this, b](QPrinter* y) { yazdir(b, y); });
    onizleme.exec();
    return true;
}
