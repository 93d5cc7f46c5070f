#include "platform/ui/rapor_sablonu.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QBuffer>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

dosya_okuma duzenli_dosya_oku(const QString& yol, qint64 sinir, QByteArray* icerik)
{
    if (yol.isEmpty())
        return dosya_okuma::yok;
    // Looked at before it is opened: a FIFO, a device or a folder is never
    // opened at all (opening some devices does something by itself).
    const QByteArray ad = QFile::encodeName(yol);
    struct stat once {};
    if (::stat(ad.constData(), &once) != 0)
        return errno == ENOENT || errno == ENOTDIR ? dosya_okuma::yok : dosya_okuma::okunamadi;
    if (!S_ISREG(once.st_mode))
        return dosya_okuma::duzenli_degil;
    if (once.st_size > sinir)
        return dosya_okuma::cok_buyuk;
    // Opened without waiting, in case the name was given to a FIFO
    // meanwhile; what was opened must be the file looked at.
    const int fd = ::open(ad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? dosya_okuma::yok : dosya_okuma::okunamadi;
    const auto kapat = [fd](dosya_okuma s) {
        ::close(fd);
        return s;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return kapat(dosya_okuma::okunamadi);
    if (!S_ISREG(st.st_mode) || st.st_dev != once.st_dev || st.st_ino != once.st_ino)
        return kapat(dosya_okuma::duzenli_degil);
    if (st.st_size > sinir)
        return kapat(dosya_okuma::cok_buyuk);
    // Read to the end, never past the limit: a file that grows meanwhile is
    // refused as too large.
    QByteArray b;
    b.reserve(qsizetype(st.st_size));
    char parca[65536];
    for (;;) {
        const ssize_t r = ::read(fd, parca, sizeof parca);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return kapat(dosya_okuma::okunamadi);
        }
        if (r == 0)
            break;
        b.append(parca, r);
        if (b.size() > sinir)
            return kapat(dosya_okuma::cok_buyuk);
    }
    if (icerik)
        *icerik = b;
    return kapat(dosya_okuma::tamam);
}

bool kaynak_adi_uygun_mu(const QString& ad)
{
    // No scheme, no absolute path, no escapes that could turn into either
    // (entities, percent and CSS escapes), no query or fragment, and no
    // step up or aside: names of files below the template's folder only.
    if (ad.isEmpty() || ad.size() > 255)
        return false;
    for (const QChar c : ad)
        if (c == u':' || c == u'\\' || c == u'%' || c == u'&' || c == u'?' || c == u'#' || c.unicode() < 0x20)
            return false;
    const QStringList parcalar = ad.split(u'/');
    for (const QString& p : parcalar)
        if (p.isEmpty() || p.startsWith(u'.') || p.trimmed() != p)
            return false;
    return true;
}

namespace {
// A CSS text with every url() and @import that names no file of the
// template's folder emptied.
QString stil_temizle(const QString& css, QStringList* atilan)
{
    static const QRegularExpression url(QStringLiteral(R"re(url\s*\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"]*?))\s*\))re"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ice_al(QStringLiteral(R"re(@import\s*(?:"([^"]*)"|'([^']*)'))re"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString s = css;
    for (const auto* re : {&url, &ice_al}) {
        QString sonuc;
        qsizetype son = 0;
        for (auto it = re->globalMatch(s); it.hasNext();) {
            const auto e = it.next();
            const QString ad = e.captured(1) + e.captured(2) + e.captured(3);
            sonuc += s.mid(son, e.capturedStart() - son);
            if (kaynak_adi_uygun_mu(ad)) {
                sonuc += e.captured(0);
            } else {
                *atilan << ad;
                sonuc += re == &url ? QStringLiteral("url()") : QStringLiteral("@import \"\"");
            }
            son = e.capturedEnd();
        }
        s = sonuc + s.mid(son);
    }
    return s;
}
} // namespace

QString kaynaklari_temizle(const QString& html, QStringList* atilan)
{
    QStringList yerel;
    if (!atilan)
        atilan = &yerel;
    // A tag with its attributes (quoted values may hold ">"), and the text of
    // a <style> element.
    static const QRegularExpression etiket(QStringLiteral(R"re(<(/?)([A-Za-z][A-Za-z0-9_:-]*)((?:[^>"']|"[^"]*"|'[^']*')*)>)re"));
    static const QRegularExpression nitelik(
        QStringLiteral(R"re(([A-Za-z_:][A-Za-z0-9_:.-]*)(\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?)re"));
    QString sonuc;
    qsizetype son = 0;
    bool stil_icinde = false;
    for (auto it = etiket.globalMatch(html); it.hasNext();) {
        const auto e = it.next();
        const QString arasi = html.mid(son, e.capturedStart() - son);
        sonuc += stil_icinde ? stil_temizle(arasi, atilan) : arasi;
        son = e.capturedEnd();
        const bool kapanis = !e.captured(1).isEmpty();
        const QString ad = e.captured(2).toLower();
        if (ad == QLatin1String("style"))
            stil_icinde = !kapanis;
        if (kapanis) {
            sonuc += e.captured(0);
            continue;
        }
        QString yeni = u'<' + e.captured(2);
        const QString nitelikler_ = e.captured(3);
        qsizetype nson = 0;
        for (auto nt = nitelik.globalMatch(nitelikler_); nt.hasNext();) {
            const auto n = nt.next();
            yeni += nitelikler_.mid(nson, n.capturedStart() - nson);
            nson = n.capturedEnd();
            const QString nad = n.captured(1).toLower();
            const QString deger = n.captured(3) + n.captured(4) + n.captured(5);
            const bool kaynak = nad == QLatin1String("src") || nad == QLatin1String("background")
                || (nad == QLatin1String("href") && ad == QLatin1String("link"));
            if (kaynak && !kaynak_adi_uygun_mu(deger)) {
                *atilan << deger;
                yeni += n.captured(1) + QStringLiteral("=\"\"");
            } else if (nad == QLatin1String("style") && !n.captured(2).isEmpty()) {
                yeni += n.captured(1) + QStringLiteral("=\"")
                    + stil_temizle(deger, atilan).replace(u'"', QLatin1String("&quot;")) + u'"';
            } else {
                yeni += n.captured(0);
            }
        }
        sonuc += yeni + nitelikler_.mid(nson) + u'>';
    }
    const QString kalan = html.mid(son);
    return sonuc + (stil_icinde ? stil_temizle(kalan, atilan) : kalan);
}

namespace {
QHash<QString, QString> nitelikler(const QString& metin)
{
    static const QRegularExpression re(QStringLiteral(R"re((\w+)\s*=\s*"([^"]*)")re"));
    QHash<QString, QString> m;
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

QString okuma_nedeni(dosya_okuma d, const QString& yol)
{
    switch (d) {
    case dosya_okuma::yok:
        return QStringLiteral("Rapor şablonu bulunamadı: ") + yol;
    case dosya_okuma::duzenli_degil:
        return QStringLiteral("Rapor şablonu bir dosya değil: ") + yol;
    case dosya_okuma::cok_buyuk:
        return QStringLiteral("Rapor şablonu çok büyük (en çok %1 KB olabilir): ").arg(en_buyuk_sablon / 1024) + yol;
    case dosya_okuma::okunamadi:
        return QStringLiteral("Rapor şablonu açılamadı: ") + yol;
    case dosya_okuma::tamam:
        break;
    }
    return {};
}
} // namespace

// Void elements and "<x/>" open nothing, "</x>" closes up to the nearest open
// x, and a cell, row, list item or paragraph ends an open one of its kind, as
// a sibling does. The scan stops at the first level over a limit, so it never
// holds more than that.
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

bool sablon_oku(const QString& yol, rapor_sablonu* s, QString* hata)
{
    const auto hatali = [hata](const QString& m) {
        if (hata)
            *hata = m;
        return false;
    };
    QByteArray bayt;
    if (const dosya_okuma d = duzenli_dosya_oku(yol, en_buyuk_sablon, &bayt); d != dosya_okuma::tamam)
        return hatali(okuma_nedeni(d, yol));
    const QString metin = QString::fromUtf8(bayt);
    static const QRegularExpression rapor_re(QStringLiteral("<rapor\\b([^>]*)>"));
    const auto r = rapor_re.match(metin);
    if (!r.hasMatch())
        return hatali(QStringLiteral("Rapor şablonu okunamadı (<rapor> yok): ") + yol);
    const auto n = nitelikler(r.captured(1));
    s->baslik = n.value(QStringLiteral("baslik"));
    s->yatay = n.value(QStringLiteral("yon")) == QLatin1String("yatay");
    if (const qreal punto = n.value(QStringLiteral("punto")).toDouble(); punto >= 5 && punto <= 14)
        s->punto = punto;
    // Whatever names a file outside the template's folder is taken out of
    // the HTML before anything could load it.
    s->reddedilenler.clear();
    s->sayfa_basi = kaynaklari_temizle(ogenin_icerigi(metin, QStringLiteral("sayfa_basi"), nullptr), &s->reddedilenler);
    s->ust = kaynaklari_temizle(ogenin_icerigi(metin, QStringLiteral("ust"), nullptr), &s->reddedilenler);
    s->alt = kaynaklari_temizle(ogenin_icerigi(metin, QStringLiteral("alt"), nullptr), &s->reddedilenler);
    s->klasor = QFileInfo(yol).absolutePath();
    bool sutunlar_var = false;
    const QString sutunlar = ogenin_icerigi(metin, QStringLiteral("sutunlar"), &sutunlar_var);
    static const QRegularExpression sutun_re(QStringLiteral("<sutun\\b([^>]*)>(.*?)</sutun>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    s->sutunlar.clear();
    for (auto it = sutun_re.globalMatch(sutunlar); it.hasNext();) {
        const auto e = it.next();
        const auto a = nitelikler(e.captured(1));
        sablon_sutunu c;
        c.alan = a.value(QStringLiteral("alan"));
        c.bicim = a.value(QStringLiteral("bicim"), QStringLiteral("metin"));
        c.hizala = a.value(QStringLiteral("hizala"), QStringLiteral("sol"));
        c.genislik = std::clamp(a.value(QStringLiteral("genislik")).toInt(), 0, 100);
        c.baslik = kaynaklari_temizle(e.captured(2).trimmed(), &s->reddedilenler);
        if (c.alan.isEmpty())
            return hatali(QStringLiteral("Rapor şablonunda alanı olmayan bir sütun var: ") + yol);
        s->sutunlar << c;
    }
    if (!sutunlar_var || s->sutunlar.isEmpty())
        return hatali(QStringLiteral("Rapor şablonunda sütun yok: ") + yol);
    return true;
}

rapor_belgesi::rapor_belgesi(const QString& klasor, std::shared_ptr<QHash<QString, QByteArray>> kaynaklar)
    : klasor_(QFileInfo(klasor).canonicalFilePath()), kaynaklar_(std::move(kaynaklar))
{
    setBaseUrl(QUrl::fromLocalFile(klasor + u'/'));
}

QVariant rapor_belgesi::loadResource(int type, const QUrl& ad)
{
    // Never an empty answer: for a picture Qt would then load the name
    // itself, from anywhere (a FIFO would hold it for good). What is refused
    // is an empty picture or an empty style sheet.
    const bool resim = type == QTextDocument::ImageResource;
    const auto reddet = [&] {
        reddedilenler << ad.toString();
        if (resim)
            return QVariant(bos_resim());
        return QVariant(QString());
    };
    if (!resim && type != QTextDocument::StyleSheetResource)
        return reddet();
    // Only a file of the template's own folder: a name relative to it, or a
    // local path that leads into it once links are followed.
    QString yol;
    if (ad.scheme().isEmpty())
        yol = QDir(klasor_).absoluteFilePath(ad.path());
    else if (ad.isLocalFile())
        yol = ad.toLocalFile();
    const QString gercek = yol.isEmpty() ? QString() : QFileInfo(yol).canonicalFilePath();
    if (klasor_.isEmpty() || gercek.isEmpty() || !gercek.startsWith(klasor_ + u'/'))
        return reddet();
    const auto bulunan = kaynaklar_->constFind(gercek);
    QByteArray b;
    if (bulunan != kaynaklar_->cend()) {
        b = bulunan.value();
    } else if (duzenli_dosya_oku(gercek, resim ? en_buyuk_resim : en_buyuk_stil, &b) == dosya_okuma::tamam) {
        kaynaklar_->insert(gercek, b);
    } else {
        kaynaklar_->insert(gercek, {});
        return reddet();
    }
    if (b.isEmpty())
        return reddet();
    if (!resim)
        return QString::fromUtf8(b);
    // A small file can still describe a huge picture: its size is checked
    // before it is decoded.
    QBuffer kutu(&b);
    QImageReader okuyucu(&kutu);
    const QSize boyut = okuyucu.size();
    if (!boyut.isValid() || qint64(boyut.width()) * boyut.height() > 40'000'000)
        return reddet();
    const QImage resim_ = okuyucu.read();
    if (resim_.isNull())
        return reddet();
    return resim_;
}

const QImage& rapor_belgesi::bos_resim()
{
    static const QImage r = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        return i;
    }();
    return r;
}
