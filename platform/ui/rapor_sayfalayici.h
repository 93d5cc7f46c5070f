#pragma once
// The pager of the printed reports: lays a report out page by page straight
// from the rows of its query, read by the checked row reader, so that its
// cost grows with the rows and its memory stays bounded whatever their
// number.
//
// A page: the page head (every page), what the template puts above the rows
// (the first page), the column headers (every page that lists rows), the
// rows, and after the last row the totals, kept together on one page; at the
// bottom a footer line with the report's name and "Sayfa N / M". A row's
// height comes from its cells wrapped at their columns' widths with the
// font's metrics; a row taller than a whole page goes on over the next.
//
// Everything is laid out in units of a 1200 dpi device, so the preview on
// screen (scaled) and the printed page show the same pages. Pages are found
// by one pass over the rows (say(), in steps between turns of the event
// loop); a page whose beginning is known can be drawn at any time (ciz()),
// reading only its own rows.
//
//   rapor_sayfalayici s;
//   if (!s.hazirla(sablon, degerler, kaynak, &hata)) ...
//   while (s.say(20)) ...            // until sayildi() or okuma_hatasi()
//   s.ciz(painter, 0);               // painter in units, origin at the paint rect
#include "common/kayit_kaynagi.h"
#include "platform/ui/rapor_sablonu.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QColor;
class QPainter;
class QTextDocument;

class rapor_sayfalayici {
public:
    static constexpr int cozunurluk = 1200; // units per inch

    rapor_sayfalayici();
    ~rapor_sayfalayici();
    rapor_sayfalayici(const rapor_sayfalayici&) = delete;
    rapor_sayfalayici& operator=(const rapor_sayfalayici&) = delete;

    // Prepares the pages of `s`: its {places} filled from `degerler`
    // (escaped), its rows read from `kaynak` (an empty source: no rows).
    // False when the template's HTML nests too deeply; `hata` says why.
    bool hazirla(const rapor_sablonu& s, const QHash<QString, QString>& degerler, const kayit_kaynagi& kaynak,
                 QString* hata);

    const rapor_sablonu& sablon() const { return sablon_; }
    // A4 in the template's orientation with 10 mm margins.
    QPageLayout sayfa_duzeni() const;
    // The printable area inside the margins, in units.
    QSizeF alan() const { return alan_; }

    // One step of the pass that finds the pages, about `ms` long. True while
    // there is more to do.
    bool say(int ms);
    bool sayildi() const { return sayildi_; }
    // The number of pages once counted, -1 before.
    int sayfa_sayisi() const { return sayildi_ ? int(baslar_.size()) : -1; }
    // Pages whose beginning is known (each of them can be drawn).
    int bilinen_sayfa() const { return int(baslar_.size()); }
    qint64 sayilan_satir() const { return sayilan_satir_; }
    // The rows expected (the grid's row count), for the progress of the count.
    void beklenen_satir_ayarla(qint64 n) { beklenen_satir_ = n; }
    qint64 beklenen_satir() const { return beklenen_satir_; }

    // A read of the rows that failed: nothing more is counted or drawn.
    bool okuma_hatasi() const;
    QString hata() const;

    // Draws page `no` (from 0; its beginning must be known) with `p`, whose
    // coordinates are units from the top left of the printable area. False
    // when its rows could not be read.
    bool ciz(QPainter& p, int no);

    // Where a page begins: the row and, for a row that goes on from the page
    // before, its first line; or the part of the totals (from 0) on a page
    // after the rows.
    struct konum {
        qint64 satir = 0;
        int satir_ici = 0;
        int toplam_dilimi = -1;
        bool operator==(const konum&) const = default;
    };
    konum baslangic(int no) const { return baslar_.value(no); }

    // A cell's text as printed in column `sutun`: the value in the column's
    // format, its blanks and line breaks as an HTML cell shows them.
    QString hucre_yazisi(int sutun, const QVariant& deger) const;
    // The lines that text takes in column `sutun`.
    int satir_sayisi(const QString& metin, int sutun) const;

    // The geometry, for tests: where each column's text stands in the row
    // table (left and right, in units from the table's left), the header row
    // and the totals as laid out (same coordinates), and the images and
    // style sheets the template named that were not read.
    QList<std::pair<qreal, qreal>> sutun_araliklari() const;
    const QTextDocument* baslik_belgesi() const { return baslik_.get(); }
    const QTextDocument* toplam_belgesi() const { return alt_.get(); }
    QStringList reddedilen_kaynaklar() const;

private:
    struct sutun_olcusu;
    struct satir_verisi;
    class imlec;
    // The steps of hazirla().
    void olculeri_kur();
    bool belge_kur(const QString& html, qreal genislik, std::unique_ptr<QTextDocument>* hedef, QString* hata);
    bool parcalari_kur(const QHash<QString, QString>& d, QString* hata);
    QString baslik_html() const;
    bool sutunlari_olc(QString* hata);
    bool govdeyi_olc(QString* hata);
    void ust_ve_toplam_boyunu_olc(const QHash<QString, QString>& d);
    void sayimi_sifirla();
    // Lays out the page that begins at `k`; draws it when `p` is given.
    // Returns where the next page begins, or nullopt after the last one.
    std::optional<konum> yerlestir(const konum& k, bool ilk_sayfa, imlec& im, QPainter* p);
    void satir_ciz(QPainter& p, const satir_verisi& s, int ilk, int adet, qreal y) const;
    void ust_ciz(QPainter& p, int no, int toplam) const;
    qreal cizgi_yeri(qreal y, int satirlar) const;
    qreal sutun_cizgisi(int i) const;
    void yatay_cizgi(QPainter& p, qreal y, const QColor& renk) const;
    qreal satir_boyu(int satirlar) const { return satir_boyu_ + (satirlar - 1) * satir_araligi_; }
    qreal metin_genisligi(QStringView metin) const;

    rapor_sablonu sablon_;
    kayit_kaynagi kaynak_;
    QImage olcu_aygiti_; // the 1200 dpi device every layout is made for
    QFont yazi_, alt_yazi_;
    QSizeF alan_;
    std::shared_ptr<QHash<QString, QByteArray>> kaynaklar_;
    QString bas_metni_; // the page head's HTML, its places filled
    std::unique_ptr<QTextDocument> bas_, ust_, baslik_, alt_;
    QList<sutun_olcusu*> sutunlar_;
    qreal govde_sol_ = 0, govde_ust_ = 0, govde_alt_ = 0, tablo_genisligi_ = 0;
    qreal bas_boyu_ = 0, alt_boyu_ = 0, baslik_boyu_ = 0, ust_boyu_ = 0, toplam_boyu_ = 0;
    qreal satir_boyu_ = 0, satir_araligi_ = 0, metin_ofseti_ = 0, cizgi_ = 0, dolgu_ = 0;
    mutable QHash<char32_t, qreal> genislikler_;
    mutable qreal latin_genislik_[0x250] = {};

    QList<konum> baslar_;
    bool sayildi_ = false;
    qint64 sayilan_satir_ = 0, beklenen_satir_ = 0;
    std::unique_ptr<imlec> sayim_imleci_, cizim_imleci_;
};
