#pragma once
// A report template (*.ksr) read into its parts, and the rules by which the
// report engine reads anything from disk: only regular files, only below a
// size limit, never blocking on a FIFO or a device, and for the images and
// style sheets a template names, only from the folder of the template (the
// program's Reports folder). The format itself is described in
// platform/ui/rapor_motoru.h.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>

// One column of the row table.
struct sablon_sutunu {
    QString alan;   // the field of the window's query
    QString baslik; // the header, HTML
    QString bicim;  // metin | tarih | para | para_tl
    QString hizala; // sol | sag | orta
    int genislik = 0; // whole percents of the page's width; 0: not given
};

struct rapor_sablonu {
    QString baslik;  // the report's name: page footer, PDF title
    bool yatay = false;
    qreal punto = 8; // text size of the rows
    QString sayfa_basi, ust, alt; // HTML with {places}
    QList<sablon_sutunu> sutunlar;
    QString klasor;  // the folder the template lies in: where its images may come from
    QStringList reddedilenler; // names of images and style sheets taken out as read
};

// Limits of what the engine reads.
constexpr qint64 en_buyuk_sablon = 256 * 1024;
constexpr qint64 en_buyuk_resim = 4 * 1024 * 1024;
constexpr qint64 en_buyuk_stil = 256 * 1024;
constexpr int en_derin_oge = 64;
constexpr int en_derin_tablo = 8;

enum class dosya_okuma { tamam, yok, duzenli_degil, cok_buyuk, okunamadi };
// Reads `yol` whole when it is a regular file of at most `sinir` bytes. A
// FIFO, a device or a folder is refused without being waited on.
dosya_okuma duzenli_dosya_oku(const QString& yol, qint64 sinir, QByteArray* icerik);

// Whether `ad`, as an image's or a style sheet's name in a template, names a
// file below the template's folder by a plain relative name: no scheme, no
// absolute path, no "." or ".." step, no escape (entity, percent, CSS
// backslash) that could turn into one.
bool kaynak_adi_uygun_mu(const QString& ad);
// `html` with every src, background, <link> href, CSS url() and @import
// whose name is not such a plain name emptied; the names taken out are
// added to `atilan`.
QString kaynaklari_temizle(const QString& html, QStringList* atilan);

// Reads the template at `yol`. False with the reason in Turkish in `hata`.
bool sablon_oku(const QString& yol, rapor_sablonu* s, QString* hata);

// Whether the elements of an assembled piece of HTML nest within the limits
// (en_derin_oge elements, en_derin_tablo tables), scanned the way the layout's
// parser nests them.
bool ic_ice_sinirda(QStringView html);

// A document of the report: HTML laid out at the engine's resolution, whose
// images and style sheets are read only from the template's folder, only as
// regular files below their limits; anything else (another folder, a FIFO,
// a device, a link out of the folder, a web address) stays empty. Every
// resource Qt's text classes ask for comes through loadResource(), whose
// answer is never empty: Qt would load the name itself otherwise. What was
// refused is kept in `reddedilenler`.
class rapor_belgesi : public QTextDocument {
public:
    // `kaynaklar` caches what was read, shared by the documents of one report.
    rapor_belgesi(const QString& klasor, std::shared_ptr<QHash<QString, QByteArray>> kaynaklar);
    QStringList reddedilenler;

protected:
    QVariant loadResource(int type, const QUrl& ad) override;

private:
    // The stand-in for a refused picture: one transparent pixel.
    static const QImage& bos_resim();

    QString klasor_;
    std::shared_ptr<QHash<QString, QByteArray>> kaynaklar_;
};
