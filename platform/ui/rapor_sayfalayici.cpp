#include "platform/ui/rapor_sayfalayici.h"

#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/satir_okuyucu.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <vector>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {
// The fonts of a printed report. Ligatures are off (a letter spacing of
// 100 % turns them off and changes nothing else): the text of a PDF must be
// found as it was typed, "Ofis" and not "O" + the "fi" ligature + "s".
QFont yazi_tipi(qreal punto, bool kalin = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punto);
    f.setBold(kalin);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    return f;
}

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

QString hizalama(const QString& h)
{
    if (h == QLatin1String("sag"))
        return QStringLiteral("right");
    if (h == QLatin1String("orta"))
        return QStringLiteral("center");
    return QStringLiteral("left");
}

Qt::Alignment hiza(const QString& h)
{
    if (h == QLatin1String("sag"))
        return Qt::AlignRight;
    if (h == QLatin1String("orta"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A cell's text as a table cell of HTML shows it: runs of blanks and line
// breaks are one blank, none at either end.
QString sade_yazi(QString t)
{
    bool sade = true;
    for (qsizetype i = 0; i < t.size() && sade; ++i) {
        const QChar c = t[i];
        if (c.isSpace() && (c != u' ' || i == 0 || i + 1 == t.size() || t[i + 1].isSpace()))
            sade = false;
    }
    return sade ? t : t.simplified();
}

// The {name} places of the template's HTML filled with the values (escaped
// for element text); a place whose formula is not set stays empty.
QString yer_doldur(const QString& html, const QHash<QString, QString>& degerler)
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

// The table's lines: the cells' and the outer border's dark side.
const QColor acik_cizgi(0xF3, 0xF7, 0xFF);
const QColor koyu_cizgi(0xA0, 0xA8, 0xB8);

QString derin_hatasi()
{
    return QStringLiteral("Rapor şablonunda öğeler çok derin iç içe (en çok %1 öğe, %2 tablo)").arg(en_derin_oge).arg(en_derin_tablo);
}
} // namespace

// ------------------------------------------------------------------ rows

struct rapor_sayfalayici::sutun_olcusu {
    qreal sol = 0, genislik = 0; // the text's place in the row, from the table's left
    hucre_bicimi bicim = hucre_bicimi::metin;
    Qt::Alignment hiza = Qt::AlignLeft;
};

struct rapor_sayfalayici::satir_verisi {
    QStringList hucreler;
    QList<int> satirlar; // lines of each cell
    int en_cok = 1;
};

// The rows of the source, read by the checked row reader from any row on:
// forward by stepping, elsewhere by a read that starts a little before. The
// rows read last are kept, so that a page drawn again (another zoom, a
// resize) or a few pages back reads nothing: over a large report such a read
// steps through every row before it.
class rapor_sayfalayici::imlec {
public:
    explicit imlec(const rapor_sayfalayici& s) : s_(s), tutulan_(tutulan_sayisi) {}

    // Row `r` (from 0); null after the last row or when the read failed.
    // Valid until the next call.
    const satir_verisi* al(qint64 r)
    {
        if (!hata_.isEmpty() || s_.kaynak_.bos_mu())
            return nullptr;
        if (o_ && r >= ilk_ && r <= konum_)
            return &tutulan_[size_t(r % tutulan_sayisi)];
        if (o_ && bitti_ && r > konum_)
            return nullptr;
        if (!o_ || r < ilk_ || r - konum_ > 2000)
            ac(std::max<qint64>(0, r - geri_pay));
        while (konum_ < r) {
            if (!o_->sonraki()) {
                bitti_ = true;
                if (o_->basarisiz())
                    hata_ = o_->hata();
                return nullptr;
            }
            ++konum_;
            // Rows stepped over far from `r` are not laid out and not kept.
            if (r - konum_ >= geri_pay) {
                ilk_ = konum_ + 1;
                continue;
            }
            bicimle(tutulan_[size_t(konum_ % tutulan_sayisi)]);
            ilk_ = std::max(ilk_, konum_ - tutulan_sayisi + 1);
        }
        return &tutulan_[size_t(r % tutulan_sayisi)];
    }
    QString hata_;

private:
    static constexpr qint64 tutulan_sayisi = 256; // rows kept: several pages
    static constexpr qint64 geri_pay = 128;       // rows read before a row reached by a new read

    // A reader whose next row is `r`.
    void ac(qint64 r)
    {
        kayit_kaynagi k = s_.kaynak_;
        const int sinir = k.sinir;
        k.sinir = 0;
        QString sql = k.sql();
        if (r > 0 || sinir > 0)
            sql += QStringLiteral(" limit %1 offset %2").arg(sinir > 0 ? std::max<qint64>(sinir - r, 0) : -1).arg(r);
        o_ = std::make_unique<satir_okuyucu>(sql, k.degerler);
        alanlar_.clear();
        for (const sablon_sutunu& c : s_.sablon_.sutunlar)
            alanlar_ << o_->sutun(c.alan);
        konum_ = r - 1;
        ilk_ = r;
        bitti_ = false;
        if (o_->basarisiz())
            hata_ = o_->hata();
    }

    // The reader's current row, its cells as printed and their lines.
    void bicimle(satir_verisi& v) const
    {
        v.hucreler.resize(s_.sutunlar_.size());
        v.satirlar.resize(s_.sutunlar_.size());
        v.en_cok = 1;
        for (int i = 0; i < s_.sutunlar_.size(); ++i) {
            QString t = s_.hucre_yazisi(i, o_->deger(alanlar_[i]));
            v.satirlar[i] = s_.satir_sayisi(t, i);
            v.en_cok = std::max(v.en_cok, v.satirlar[i]);
            v.hucreler[i] = std::move(t);
        }
    }

    const rapor_sayfalayici& s_;
    std::unique_ptr<satir_okuyucu> o_;
    QList<int> alanlar_;
    qint64 konum_ = -1; // the row the reader stands on
    qint64 ilk_ = 0;    // rows ilk_ to konum_ are kept
    bool bitti_ = false;
    std::vector<satir_verisi> tutulan_;
};

// ------------------------------------------------------------------ set-up

rapor_sayfalayici::rapor_sayfalayici() : olcu_aygiti_(1, 1, QImage::Format_ARGB32_Premultiplied)
{
    const int nokta_metre = qRound(cozunurluk / 0.0254);
    olcu_aygiti_.setDotsPerMeterX(nokta_metre);
    olcu_aygiti_.setDotsPerMeterY(nokta_metre);
}

rapor_sayfalayici::~rapor_sayfalayici()
{
    sayim_imleci_.reset();
    cizim_imleci_.reset();
    qDeleteAll(sutunlar_);
}

QPageLayout rapor_sayfalayici::sayfa_duzeni() const
{
    return QPageLayout(QPageSize(QPageSize::A4), sablon_.yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

bool rapor_sayfalayici::hazirla(const rapor_sablonu& s, const QHash<QString, QString>& degerler,
                                const kayit_kaynagi& kaynak, QString* hata)
{
    sablon_ = s;
    kaynak_ = kaynak;
    QHash<QString, QString> d = degerler;
    d.insert(QStringLiteral("rapor_tarihi"), tarih_metni(bugun()));
    olculeri_kur();
    if (!parcalari_kur(d, hata) || !sutunlari_olc(hata) || !govdeyi_olc(hata))
        return false;
    ust_ve_toplam_boyunu_olc(d);
    sayimi_sifirla();
    return true;
}

// The fonts, the printable area and the table's lengths.
void rapor_sayfalayici::olculeri_kur()
{
    yazi_ = yazi_tipi(sablon_.punto);
    alt_yazi_ = yazi_tipi(7);
    kaynaklar_ = std::make_shared<QHash<QString, QByteArray>>();
    alan_ = QSizeF(sayfa_duzeni().paintRectPixels(cozunurluk).size());
    // The HTML lengths (padding, borders, the page's inner margin) are
    // given in pixels of a 96 dpi screen.
    const qreal px = qreal(cozunurluk) / 96;
    govde_sol_ = 4 * px;
    cizgi_ = px;
    dolgu_ = 3 * px;
    tablo_genisligi_ = alan_.width() - 2 * govde_sol_;
}

// A document of `html` laid out at `genislik` on the pages' device.
bool rapor_sayfalayici::belge_kur(const QString& html, qreal genislik, std::unique_ptr<QTextDocument>* hedef,
                                  QString* hata)
{
    if (!ic_ice_sinirda(html)) {
        if (hata)
            *hata = derin_hatasi();
        return false;
    }
    auto b = std::make_unique<rapor_belgesi>(sablon_.klasor, kaynaklar_);
    b->documentLayout()->setPaintDevice(&olcu_aygiti_);
    b->setDefaultFont(yazi_);
    b->setDocumentMargin(0);
    b->setHtml(html);
    b->setTextWidth(genislik);
    *hedef = std::move(b);
    return true;
}

// The page head, what stands above the rows and the totals, their places filled.
bool rapor_sayfalayici::parcalari_kur(const QHash<QString, QString>& d, QString* hata)
{
    bas_metni_ = yer_doldur(sablon_.sayfa_basi, d);
    return belge_kur(bas_metni_, alan_.width(), &bas_, hata)
        && belge_kur(yer_doldur(sablon_.ust, d), tablo_genisligi_, &ust_, hata)
        && belge_kur(yer_doldur(sablon_.alt, d), tablo_genisligi_, &alt_, hata);
}

// The header row of the table, as HTML with the table left open.
QString rapor_sayfalayici::baslik_html() const
{
    QString baslik = QStringLiteral("<table width='100%' border='1' cellspacing='0' cellpadding='3' "
                                    "style='border-collapse: collapse; border-color: #A0A8B8;'><tr>");
    for (const sablon_sutunu& c : sablon_.sutunlar)
        baslik += QStringLiteral("<th bgcolor='#E4E9F1' align='%1'%2>%3</th>")
                      .arg(hizalama(c.hizala),
                           c.genislik > 0 ? QStringLiteral(" width='%1%'").arg(c.genislik) : QString(), c.baslik);
    return baslik + QStringLiteral("</tr>");
}

// The column headers: the header row of the table, laid out by the
// document layout as one table row; with a row of one and of two lines
// under it, the same table tells where each column's text stands and
// how tall a row of n lines is.
bool rapor_sayfalayici::sutunlari_olc(QString* hata)
{
    const QString baslik = baslik_html();
    const auto ornek_satir = [&](const QString& metin) {
        QString r = QStringLiteral("<tr>");
        for (const sablon_sutunu& c : sablon_.sutunlar)
            r += QStringLiteral("<td align='%1'>%2</td>").arg(hizalama(c.hizala), metin);
        return r + QStringLiteral("</tr>");
    };
    std::unique_ptr<QTextDocument> bir, iki;
    if (!belge_kur(baslik + QStringLiteral("</table>"), tablo_genisligi_, &baslik_, hata)
        || !belge_kur(baslik + ornek_satir(QStringLiteral("X")) + QStringLiteral("</table>"), tablo_genisligi_, &bir, hata)
        || !belge_kur(baslik + ornek_satir(QStringLiteral("X<br>X")) + QStringLiteral("</table>"), tablo_genisligi_, &iki,
                      hata))
        return false;
    const auto tablo = [](QTextDocument* b) -> QTextTable* {
        const QList<QTextFrame*> c = b->rootFrame()->childFrames();
        return c.isEmpty() ? nullptr : qobject_cast<QTextTable*>(c.first());
    };
    QTextTable* t = tablo(bir.get());
    if (!t || t->rows() != 2 || t->columns() != sablon_.sutunlar.size()) {
        if (hata)
            *hata = QStringLiteral("Rapor şablonunun sütun başlıkları bir tablo satırı olarak dizilemedi.");
        return false;
    }
    baslik_boyu_ = baslik_->size().height();
    satir_boyu_ = bir->size().height() - baslik_boyu_;
    satir_araligi_ = iki->size().height() - bir->size().height();
    qDeleteAll(sutunlar_);
    sutunlar_.clear();
    for (int i = 0; i < sablon_.sutunlar.size(); ++i) {
        const QRectF r = bir->documentLayout()->blockBoundingRect(t->cellAt(1, i).firstCursorPosition().block());
        auto* o = new sutun_olcusu;
        o->sol = r.left();
        o->genislik = r.width();
        o->bicim = bicim_adi(sablon_.sutunlar[i].bicim);
        o->hiza = hiza(sablon_.sutunlar[i].hizala);
        sutunlar_ << o;
        if (i == 0)
            metin_ofseti_ = r.top() - baslik_boyu_;
    }
    return true;
}

// The room for the rows between the page head and the footer line. A page
// must hold at least the column headers and one line of a row under its
// head (and one line of the totals).
bool rapor_sayfalayici::govdeyi_olc(QString* hata)
{
    const QFontMetricsF fm(alt_yazi_, &olcu_aygiti_);
    alt_boyu_ = fm.height() * 2.2;
    bas_boyu_ = bas_metni_.trimmed().isEmpty() ? 0 : bas_->size().height() + fm.height() * 0.8;
    govde_ust_ = bas_boyu_ + govde_sol_;
    govde_alt_ = alan_.height() - alt_boyu_ - govde_sol_;
    if (govde_alt_ - govde_ust_ - baslik_boyu_ < satir_boyu_) {
        if (hata)
            *hata = QStringLiteral("Rapor şablonunun sayfa başı ve sütun başlıkları sayfaya sığmıyor");
        return false;
    }
    return true;
}

// What stands above the rows ends where the table after it begins (its
// last paragraph's margin and the table's meet as in one document).
// (Where what stands above leaves elements open, the two would nest:
// its own height counts then.) The totals keep their own height.
void rapor_sayfalayici::ust_ve_toplam_boyunu_olc(const QHash<QString, QString>& d)
{
    ust_boyu_ = 0;
    if (!sablon_.ust.trimmed().isEmpty()) {
        ust_boyu_ = ust_->size().height();
        const QString ust_ve_baslik = yer_doldur(sablon_.ust, d) + baslik_html() + QStringLiteral("</table>");
        std::unique_ptr<QTextDocument> b;
        if (ic_ice_sinirda(ust_ve_baslik) && belge_kur(ust_ve_baslik, tablo_genisligi_, &b, nullptr))
            ust_boyu_ = b->size().height() - baslik_boyu_;
    }
    toplam_boyu_ = sablon_.alt.trimmed().isEmpty() ? 0 : alt_->size().height();
}

// No page counted yet; the readers start afresh.
void rapor_sayfalayici::sayimi_sifirla()
{
    std::fill(std::begin(latin_genislik_), std::end(latin_genislik_), qreal(0));
    genislikler_.clear();
    baslar_ = {konum{}};
    sayildi_ = false;
    sayilan_satir_ = 0;
    sayim_imleci_ = std::make_unique<imlec>(*this);
    cizim_imleci_ = std::make_unique<imlec>(*this);
}

// ---------------------------------------------------------------- measuring

qreal rapor_sayfalayici::metin_genisligi(QStringView metin) const
{
    // The sum of the characters' advances: without ligatures a line of a
    // simple script is as wide as that, give or take its kerning.
    const QFontMetricsF fm(yazi_, &olcu_aygiti_);
    qreal g = 0;
    for (const QChar c : metin) {
        const char16_t k = c.unicode();
        if (QChar::isSurrogate(k))
            return std::numeric_limits<qreal>::infinity();
        if (k < 0x250) {
            qreal& a = latin_genislik_[k];
            if (a == 0)
                a = fm.horizontalAdvance(c);
            g += a;
        } else {
            auto it = genislikler_.find(k);
            if (it == genislikler_.end())
                it = genislikler_.insert(k, fm.horizontalAdvance(c));
            g += it.value();
        }
    }
    return g;
}

int rapor_sayfalayici::satir_sayisi(const QString& metin, int sutun) const
{
    const qreal w = sutunlar_[sutun]->genislik;
    if (metin.isEmpty() || metin_genisligi(metin) <= w * 0.97)
        return 1;
    QTextLayout l(metin, yazi_, &olcu_aygiti_);
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(o);
    int n = 0;
    l.beginLayout();
    for (QTextLine satir = l.createLine(); satir.isValid(); satir = l.createLine()) {
        satir.setLineWidth(w);
        ++n;
    }
    l.endLayout();
    return std::max(n, 1);
}

bool rapor_sayfalayici::okuma_hatasi() const
{
    return (sayim_imleci_ && !sayim_imleci_->hata_.isEmpty()) || (cizim_imleci_ && !cizim_imleci_->hata_.isEmpty());
}

QString rapor_sayfalayici::hata() const
{
    if (sayim_imleci_ && !sayim_imleci_->hata_.isEmpty())
        return sayim_imleci_->hata_;
    return cizim_imleci_ ? cizim_imleci_->hata_ : QString();
}

// ------------------------------------------------------------------- layout

std::optional<rapor_sayfalayici::konum> rapor_sayfalayici::yerlestir(const konum& k, bool ilk_sayfa, imlec& im,
                                                                     QPainter* p)
{
    qreal y = govde_ust_;
    const qreal alt = govde_alt_;
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    const auto belge_ciz = [&](QTextDocument* b, qreal ust, qreal kesit_ust, qreal kesit_boyu) {
        p->save();
        p->translate(govde_sol_, ust - kesit_ust);
        ctx.clip = QRectF(0, kesit_ust, tablo_genisligi_ + govde_sol_, kesit_boyu);
        p->setClipRect(ctx.clip);
        b->documentLayout()->draw(p, ctx);
        p->restore();
    };
    if (ilk_sayfa && ust_boyu_ > 0) {
        if (p)
            belge_ciz(ust_.get(), y, 0, ust_boyu_);
        y += ust_boyu_;
    }
    // A page of the totals alone: the part of them that fits.
    if (k.toplam_dilimi >= 0) {
        const qreal dilim = alt - y;
        const qreal bas = k.toplam_dilimi * dilim;
        if (p)
            belge_ciz(alt_.get(), y, bas, dilim);
        if (bas + dilim < toplam_boyu_)
            return konum{k.satir, 0, k.toplam_dilimi + 1};
        return std::nullopt;
    }

    if (p)
        belge_ciz(baslik_.get(), y, 0, baslik_boyu_);
    y += baslik_boyu_;
    const qreal tablo_ust = y;
    qint64 r = k.satir;
    int ic = k.satir_ici;
    int satirlar = 0;
    std::optional<konum> sonraki;
    for (;;) {
        const satir_verisi* s = im.al(r);
        if (!s) {
            if (!im.hata_.isEmpty())
                return std::nullopt;
            // After the last row, the totals: here when they fit, else on
            // a page of their own.
            if (toplam_boyu_ > 0) {
                if (y + toplam_boyu_ <= alt) {
                    if (p)
                        belge_ciz(alt_.get(), y, 0, toplam_boyu_);
                } else {
                    sonraki = konum{r, 0, 0};
                }
            }
            break;
        }
        const int kalan = s->en_cok - ic;
        const qreal boy = satir_boyu(kalan);
        if (y + boy <= alt) {
            if (p)
                satir_ciz(*p, *s, ic, kalan, y);
            y += boy;
            ++satirlar;
            if (p == nullptr)
                ++sayilan_satir_;
            ++r;
            ic = 0;
            continue;
        }
        if (satirlar == 0 && alt - y >= satir_boyu_) {
            // Taller than a whole page: as many of its lines as fit, the
            // rest on the next page.
            const int sigan = std::clamp(int((alt - y - satir_boyu_) / satir_araligi_) + 1, 1, kalan - 1);
            if (p)
                satir_ciz(*p, *s, ic, sigan, y);
            y += satir_boyu(sigan);
            sonraki = konum{r, ic + sigan, -1};
            break;
        }
        sonraki = konum{r, ic, -1};
        break;
    }
    if (p && y > tablo_ust) {
        // The column lines over the rows of the page; the table's right
        // side and its bottom under the last row are darker, as the
        // document layout draws a table's outer border.
        const qreal ust = cizgi_yeri(tablo_ust - satir_boyu_, 1);
        const qreal son = cizgi_yeri(y - satir_boyu_, 1);
        // The header row alone is a table of its own, whose bottom is dark:
        // over rows it is a line between rows.
        yatay_cizgi(*p, ust, acik_cizgi);
        for (int i = 0; i < sutunlar_.size(); ++i)
            p->fillRect(QRectF(sutun_cizgisi(i) - cizgi_ / 2, ust, cizgi_, son - ust), acik_cizgi);
        p->fillRect(QRectF(sutun_cizgisi(int(sutunlar_.size())) - cizgi_ / 2, ust, cizgi_, son - ust + cizgi_ / 2), koyu_cizgi);
        if (!sonraki || sonraki->toplam_dilimi >= 0)
            yatay_cizgi(*p, son, koyu_cizgi);
    }
    return sonraki;
}

void rapor_sayfalayici::satir_ciz(QPainter& p, const satir_verisi& s, int ilk, int adet, qreal y) const
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    p.setPen(Qt::black);
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const QString& t = s.hucreler[i];
        if (t.isEmpty() || s.satirlar[i] <= ilk)
            continue;
        const sutun_olcusu& c = *sutunlar_[i];
        QTextLayout l(t, yazi_, &olcu_aygiti_);
        o.setAlignment(c.hiza);
        l.setTextOption(o);
        l.beginLayout();
        for (QTextLine satir = l.createLine(); satir.isValid(); satir = l.createLine())
            satir.setLineWidth(c.genislik);
        l.endLayout();
        for (int n = ilk; n < std::min(ilk + adet, l.lineCount()); ++n) {
            QTextLine satir = l.lineAt(n);
            satir.setPosition(QPointF(0, 0));
            satir.draw(&p, QPointF(govde_sol_ + c.sol, y + metin_ofseti_ + (n - ilk) * satir_araligi_));
        }
    }
    yatay_cizgi(p, cizgi_yeri(y, adet), acik_cizgi);
}

qreal rapor_sayfalayici::cizgi_yeri(qreal y, int satirlar) const
{
    // Under a row: where the next row's text begins, less its padding and
    // half the line.
    return y + satir_boyu(satirlar) + metin_ofseti_ - dolgu_ - cizgi_ / 2;
}

qreal rapor_sayfalayici::sutun_cizgisi(int i) const
{
    if (i >= sutunlar_.size())
        return govde_sol_ + sutunlar_.last()->sol + sutunlar_.last()->genislik + dolgu_ + cizgi_ / 2;
    return govde_sol_ + sutunlar_[i]->sol - dolgu_ - cizgi_ / 2;
}

void rapor_sayfalayici::yatay_cizgi(QPainter& p, qreal y, const QColor& renk) const
{
    const qreal sol = sutun_cizgisi(0) - cizgi_ / 2;
    p.fillRect(QRectF(sol, y - cizgi_ / 2, sutun_cizgisi(int(sutunlar_.size())) + cizgi_ / 2 - sol, cizgi_), renk);
}

void rapor_sayfalayici::ust_ciz(QPainter& p, int no, int toplam) const
{
    const QFontMetricsF fm(alt_yazi_, &olcu_aygiti_);
    const qreal w = alan_.width();
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    if (bas_boyu_ > 0) {
        ctx.clip = QRectF(0, 0, w, bas_boyu_);
        p.save();
        p.setClipRect(ctx.clip);
        bas_->documentLayout()->draw(&p, ctx);
        p.restore();
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
        const qreal cizgi = bas_boyu_ - fm.height() * 0.4;
        p.drawLine(QPointF(0, cizgi), QPointF(w, cizgi));
    }
    const qreal ust = alan_.height() - alt_boyu_;
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    p.drawLine(QPointF(0, ust + fm.height() * 0.3), QPointF(w, ust + fm.height() * 0.3));
    p.setPen(Qt::black);
    p.setFont(alt_yazi_);
    const QRectF satir(0, ust + fm.height() * 0.6, w, fm.height() * 1.2);
    p.drawText(satir, Qt::AlignLeft | Qt::AlignVCenter, sablon_.baslik);
    p.drawText(satir, Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Sayfa %1 / %2").arg(no + 1).arg(toplam > 0 ? QString::number(toplam) : QStringLiteral("…")));
}

// ------------------------------------------------------------------- public

bool rapor_sayfalayici::say(int ms)
{
    if (sayildi_ || okuma_hatasi())
        return false;
    QElapsedTimer t;
    t.start();
    do {
        const int no = int(baslar_.size()) - 1;
        const std::optional<konum> sonraki = yerlestir(baslar_.last(), no == 0, *sayim_imleci_, nullptr);
        if (!sayim_imleci_->hata_.isEmpty())
            return false;
        if (!sonraki) {
            sayildi_ = true;
            sayim_imleci_.reset();
            return false;
        }
        baslar_ << *sonraki;
    } while (t.elapsed() < ms);
    return true;
}

bool rapor_sayfalayici::ciz(QPainter& p, int no)
{
    if (no < 0 || no >= baslar_.size() || okuma_hatasi())
        return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    ust_ciz(p, no, sayfa_sayisi());
    yerlestir(baslar_[no], no == 0, *cizim_imleci_, &p);
    p.restore();
    return cizim_imleci_->hata_.isEmpty();
}

QList<std::pair<qreal, qreal>> rapor_sayfalayici::sutun_araliklari() const
{
    QList<std::pair<qreal, qreal>> l;
    for (const sutun_olcusu* c : sutunlar_)
        l << std::pair{c->sol, c->sol + c->genislik};
    return l;
}

QStringList rapor_sayfalayici::reddedilen_kaynaklar() const
{
    QStringList l = sablon_.reddedilenler;
    for (const auto& b : {&bas_, &ust_, &baslik_, &alt_})
        if (const auto* r = dynamic_cast<const rapor_belgesi*>(b->get()))
            l << r->reddedilenler;
    return l;
}

QString rapor_sayfalayici::hucre_yazisi(int sutun, const QVariant& deger) const
{
    return sade_yazi(hucre_metni(deger, sutunlar_[sutun]->bicim));
}
