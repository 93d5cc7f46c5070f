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
    // Opened without waiting: a FIFO opens at once and is refused below
    // instead of blocking until a writer comes.
    const QByteArray ad = QFile::encodeName(yol);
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
    if (!S_ISREG(st.st_mode))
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
    s->sayfa_basi = ogenin_icerigi(metin, QStringLiteral("sayfa_basi"), nullptr);
    s->ust = ogenin_icerigi(metin, QStringLiteral("ust"), nullptr);
    s->alt = ogenin_icerigi(metin, QStringLiteral("alt"), nullptr);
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
        c.baslik = e.captured(2).trimmed();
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
    const bool resim = type == QTextDocument::ImageResource;
    if (!resim && type != QTextDocument::StyleSheetResource) {
        reddedilenler << ad.toString();
        return {};
    }
    // Only a file of the template's own folder: a name relative to it, or a
    // local path that leads into it once links are followed.
    QString yol;
    if (ad.scheme().isEmpty())
        yol = QDir(klasor_).absoluteFilePath(ad.path());
    else if (ad.isLocalFile())
        yol = ad.toLocalFile();
    const QString gercek = yol.isEmpty() ? QString() : QFileInfo(yol).canonicalFilePath();
    if (klasor_.isEmpty() || gercek.isEmpty() || !gercek.startsWith(klasor_ + u'/')) {
        reddedilenler << ad.toString();
        return {};
    }
    const auto bulunan = kaynaklar_->constFind(gercek);
    QByteArray b;
    if (bulunan != kaynaklar_->cend()) {
        b = bulunan.value();
    } else if (duzenli_dosya_oku(gercek, resim ? en_buyuk_resim : en_buyuk_stil, &b) == dosya_okuma::tamam) {
        kaynaklar_->insert(gercek, b);
    } else {
        kaynaklar_->insert(gercek, {});
        reddedilenler << ad.toString();
        return {};
    }
    if (b.isEmpty())
        return {};
    if (!resim)
        return QString::fromUtf8(b);
    // A small file can still describe a huge picture: its size is checked
    // before it is decoded.
    QBuffer kutu(&b);
    QImageReader okuyucu(&kutu);
    const QSize boyut = okuyucu.size();
    if (!boyut.isValid() || qint64(boyut.width()) * boyut.height() > 40'000'000) {
        reddedilenler << ad.toString();
        return {};
    }
    const QImage resim_ = okuyucu.read();
    if (resim_.isNull()) {
        reddedilenler << ad.toString();
        return {};
    }
    return resim_;
}
