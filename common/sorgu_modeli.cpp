#include "common/sorgu_modeli.h"

#include "common/bolgesel.h"
#include "common/para.h"
#include "common/veritabani.h"

#include <QElapsedTimer>
#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace {
// How far from a page in memory a jump is still made page by page.
constexpr int yurume_siniri = 8;

QString kac_sutun_adi(int i) { return QStringLiteral("_s%1").arg(i); }
} // namespace

// ------------------------------------------------------------- cell store

namespace {
enum : char { hucre_bos, hucre_tamsayi, hucre_ondalik, hucre_metin, hucre_ikili };
} // namespace

void sorgu_modeli::hucre_deposu::satir_ekle(sqlite3_stmt* st, int sutun)
{
    for (int i = 0; i < sutun; ++i) {
        konum_ << quint32(veri_.size());
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL:
            veri_ += hucre_bos;
            break;
        case SQLITE_INTEGER: {
            const qint64 v = sqlite3_column_int64(st, i);
            veri_ += hucre_tamsayi;
            veri_.append(reinterpret_cast<const char*>(&v), sizeof v);
            break;
        }
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(st, i);
            veri_ += hucre_ondalik;
            veri_.append(reinterpret_cast<const char*>(&v), sizeof v);
            break;
        }
        default: {
            const bool metin = sqlite3_column_type(st, i) == SQLITE_TEXT;
            const char* p = metin ? reinterpret_cast<const char*>(sqlite3_column_text(st, i))
                                  : static_cast<const char*>(sqlite3_column_blob(st, i));
            const quint32 n = quint32(sqlite3_column_bytes(st, i));
            veri_ += metin ? hucre_metin : hucre_ikili;
            veri_.append(reinterpret_cast<const char*>(&n), sizeof n);
            veri_.append(p, n);
        }
        }
    }
}

void sorgu_modeli::hucre_deposu::satir_ekle(const hucre_deposu& d, int satir, int sutun)
{
    const qsizetype ilk = qsizetype(satir) * sutun;
    const quint32 bas = d.konum_[ilk];
    const quint32 son = ilk + sutun < d.konum_.size() ? d.konum_[ilk + sutun] : quint32(d.veri_.size());
    const quint32 kayma = quint32(veri_.size()) - bas;
    for (int i = 0; i < sutun; ++i)
        konum_ << d.konum_[ilk + i] + kayma;
    veri_.append(d.veri_.constData() + bas, son - bas);
}

QVariant sorgu_modeli::hucre_deposu::deger(qsizetype hucre) const
{
    const char* p = veri_.constData() + konum_[hucre];
    switch (*p) {
    case hucre_tamsayi: {
        qint64 v;
        std::memcpy(&v, p + 1, sizeof v);
        return QVariant::fromValue<qlonglong>(v);
    }
    case hucre_ondalik: {
        double v;
        std::memcpy(&v, p + 1, sizeof v);
        return v;
    }
    case hucre_metin:
    case hucre_ikili: {
        quint32 n;
        std::memcpy(&n, p + 1, sizeof n);
        if (*p == hucre_metin)
            return QString::fromUtf8(p + 1 + sizeof n, n);
        return QByteArray(p + 1 + sizeof n, n);
    }
    default:
        return {};
    }
}

// ------------------------------------------------------------------ model

sorgu_modeli::sorgu_modeli(QObject* ust) : QAbstractTableModel(ust)
{
    merdiven_.setInterval(0);
    connect(&merdiven_, &QTimer::timeout, this, &sorgu_modeli::merdiven_adimi);
    // Cells are formatted as they are shown: a change of the regional
    // formats shows in every grid at once.
    connect(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti, this, [this] {
        if (rowCount() > 0 && columnCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
    });
    buyume_.setInterval(0);
    connect(&buyume_, &QTimer::timeout, this, &sorgu_modeli::buyume_adimi);
}

// ------------------------------------------------------------------ SQL

sorgu_modeli::deyim sorgu_modeli::plan::sorgu(const QStringList& ek_kosullar, const QVariantList& ek_degerler,
                                             int siradan, bool ters, int limit, qint64 atla, bool yalniz_anahtar) const
{
    QString s;
    if (anahtarli) {
        // The order's values lead the row: "select k0 as _s0, ..., <select list> from ...";
        // the background walk reads them alone.
        QStringList on;
        for (int i = 0; i < terimler.size(); ++i)
            on << terimler[i].ifade + QStringLiteral(" as ") + kac_sutun_adi(i);
        const QString secim = yalniz_anahtar
                                  ? kaynak.secim.mid(kaynak.secim.indexOf(QLatin1String(" from "), 0, Qt::CaseInsensitive))
                                  : QStringLiteral(", ") + kaynak.secim.mid(int(qstrlen("select ")));
        s = QStringLiteral("select ") + on.join(QStringLiteral(", ")) + secim;
    } else {
        s = kaynak.secim;
    }
    QStringList kosullar = kaynak.kosullar;
    kosullar << ek_kosullar;
    if (!kosullar.isEmpty())
        s += QStringLiteral(" where ") + kosullar.join(QStringLiteral(" and "));
    QList<siralama_terimi> sira = terimler.mid(siradan);
    if (ters)
        for (siralama_terimi& t : sira)
            t.azalan = !t.azalan;
    if (!sira.isEmpty())
        s += QStringLiteral(" order by ") + siralama_sql(sira);
    QVariantList d = kaynak.degerler;
    d << ek_degerler;
    // The limit and the offset are bound values: a literal limit makes
    // SQLite's planner prefer sorting the rows over reading them in an
    // index's order, which for a large result costs far more.
    s += QStringLiteral(" limit ?");
    d << qint64(limit);
    if (atla > 0) {
        s += QStringLiteral(" offset ?");
        d << atla;
    }
    return {s, d};
}

bool sorgu_modeli::oku(const deyim& d, okunan& o) const
{
    satir_okuyucu r(d.sql, d.degerler);
    const int n = r.sutun_sayisi();
    while (r.sonraki()) {
        o.hucreler.satir_ekle(r.deyim(), n);
        ++o.satir;
    }
    if (r.basarisiz()) {
        o.hata = r.hata();
        o.kod = r.kod();
        return false;
    }
    return true;
}

// The rows strictly after a row whose order values are `anahtar` (before it
// when `ters`), as stretches in the order they come. With terms t0..tn and
// values v0..vn, the stretch of level j holds the rows equal to the row on
// t0..t(j-1) and after it on tj; the deepest level comes first. NULL sorts
// first going up and last going down.
QList<sorgu_modeli::bolum> sorgu_modeli::sonraki_bolumler(const QVariantList& anahtar, bool ters) const
{
    QList<bolum> b;
    for (int j = int(terimler_.size()) - 1; j >= 0; --j) {
        bolum on;
        for (int i = 0; i < j; ++i) {
            if (anahtar[i].isNull()) {
                on.kosullar << terimler_[i].ifade + QStringLiteral(" is null");
            } else {
                on.kosullar << terimler_[i].kosul("=");
                on.degerler << anahtar[i];
            }
        }
        const siralama_terimi& t = terimler_[j];
        const bool azalan = t.azalan != ters;
        const QVariant& v = anahtar[j];
        if (!azalan) {
            bolum s = on;
            if (v.isNull()) {
                s.kosullar << t.ifade + QStringLiteral(" is not null");
            } else {
                s.kosullar << t.kosul(">");
                s.degerler << v;
            }
            s.siradan = j;
            b << s;
        } else if (!v.isNull()) {
            bolum kucuk = on;
            kucuk.kosullar << t.kosul("<");
            kucuk.degerler << v;
            kucuk.siradan = j;
            b << kucuk;
            // The unique key that ends the order is never NULL.
            if (j + 1 < terimler_.size()) {
                bolum bos = on;
                bos.kosullar << t.ifade + QStringLiteral(" is null");
                bos.siradan = j + 1;
                b << bos;
            }
        }
    }
    return b;
}

bool sorgu_modeli::anahtarla_oku(const QVariantList& anahtar, bool ters, int adet, okunan& o) const
{
    for (const bolum& b : sonraki_bolumler(anahtar, ters)) {
        if (o.satir >= adet)
            break;
        if (!oku(sorgu(b.kosullar, b.degerler, b.siradan, ters, adet - o.satir, 0), o))
            return false;
    }
    return true;
}

// --------------------------------------------------------------- pages

int sorgu_modeli::sayfa_uzunlugu(int no) const
{
    return std::clamp(toplam_satir() - no * sayfa_boyu, 0, int(sayfa_boyu));
}

QVariantList sorgu_modeli::anahtar_degerleri(const hucre_deposu& hucreler, int satir) const
{
    QVariantList l;
    for (int i = 0; i < anahtar_sutunu_; ++i)
        l << hucreler.deger(qsizetype(satir) * sutun_sayisi_ + i);
    return l;
}

void sorgu_modeli::sayfa_koy(int no, okunan&& o) const
{
    if (o.satir > 0 && plan_.anahtarli) {
        ilk_anahtar_.insert(no, anahtar_degerleri(o.hucreler, 0));
        son_anahtar_.insert(no, anahtar_degerleri(o.hucreler, o.satir - 1));
    }
    while (sayfalar_.size() >= en_fazla_sayfa) {
        auto en_eski = sayfalar_.begin();
        for (auto it = sayfalar_.begin(); it != sayfalar_.end(); ++it)
            if (it->kullanim < en_eski->kullanim)
                en_eski = it;
        sayfalar_.erase(en_eski);
    }
    sayfa s;
    s.hucreler = std::move(o.hucreler);
    s.satir = o.satir;
    s.kullanim = ++saat_;
    sayfalar_.insert(no, std::move(s));
}

// Reads page `no` by the nearest way there.
bool sorgu_modeli::sayfa_oku(int no, okunan& o) const
{
    const int adet = sayfa_uzunlugu(no);
    const auto tersine_cevir = [this](okunan& x) {
        hucre_deposu d;
        for (int i = x.satir - 1; i >= 0; --i)
            d.satir_ekle(x.hucreler, i, sutun_sayisi_);
        x.hucreler = std::move(d);
    };
    if (no == 0 || !plan_.anahtarli)
        return oku(sorgu({}, {}, 0, false, adet, qint64(no) * sayfa_boyu), o);
    // Next to a known page, or near one: page by page from it. A page between
    // that came back empty (rows deleted since they were counted) has no
    // values to go on from: the page is then counted as below.
    for (int d = 1; d <= yurume_siniri; ++d) {
        if (son_anahtar_.contains(no - d)) {
            for (int ara = no - d + 1; ara < no; ++ara)
                if (!sayfa_getir(ara))
                    return false;
            if (!son_anahtar_.contains(no - 1))
                break;
            return anahtarla_oku(son_anahtar_.value(no - 1), false, adet, o);
        }
        if (ilk_anahtar_.contains(no + d)) {
            for (int ara = no + d - 1; ara > no; --ara)
                if (!sayfa_getir(ara))
                    return false;
            if (!ilk_anahtar_.contains(no + 1))
                break;
            if (!anahtarla_oku(ilk_anahtar_.value(no + 1), true, adet, o))
                return false;
            tersine_cevir(o);
            return true;
        }
    }
    // Far from every known page: counted from the nearer end.
    const qint64 bastan = qint64(no) * sayfa_boyu;
    const qint64 sondan = qint64(toplam_satir()) - bastan - adet;
    if (bastan <= sondan)
        return oku(sorgu({}, {}, 0, false, adet, bastan), o);
    if (!oku(sorgu({}, {}, 0, true, adet, sondan), o))
        return false;
    tersine_cevir(o);
    return true;
}

const sorgu_modeli::sayfa* sorgu_modeli::sayfa_getir(int no) const
{
    auto it = sayfalar_.find(no);
    if (it != sayfalar_.end()) {
        it->kullanim = ++saat_;
        return &*it;
    }
    // A page that could not be read is not read again for every cell the
    // grid paints (a locked file would hold each one for the busy timeout):
    // its rows stay empty until the source is set or refreshed again.
    if (okunamayan_.contains(no))
        return nullptr;
    okunan o;
    if (!sayfa_oku(no, o)) {
        okunamayan_.insert(no);
        hata_bildir(o.hata);
        return nullptr;
    }
    sayfa_koy(no, std::move(o));
    return &*sayfalar_.find(no);
}

void sorgu_modeli::hata_bildir(const QString& ayrinti) const
{
    if (hata_bildirildi_)
        return;
    hata_bildirildi_ = true;
    Q_EMIT const_cast<sorgu_modeli*>(this)->okuma_hatasi(
        QStringLiteral("Listenin bir bölümü okunamadı; boş görünen satırlar eksiktir.\n") + ayrinti);
}

// One slice of the background walk: the order's values of the rows after
// the last one passed, each page's last row noted, until about 8 ms have
// gone (the clock is read every 64 rows).
void sorgu_modeli::merdiven_adimi()
{
    if (merdiven_konumu_ >= satir_sayisi_ || merdiven_anahtari_.isEmpty()) {
        merdiven_.stop();
        return;
    }
    QElapsedTimer t;
    t.start();
    for (const bolum& b : sonraki_bolumler(merdiven_anahtari_, false)) {
        const deyim d =
            plan_.sorgu(b.kosullar, b.degerler, b.siradan, false, int(std::min<qint64>(satir_sayisi_, INT_MAX)), 0, true);
        satir_okuyucu r(d.sql, d.degerler);
        // The values of the last row read, held packed until they are needed.
        hucre_deposu son;
        bool okundu = false;
        const auto son_anahtar = [&] {
            QVariantList l;
            for (int i = 0; i < anahtar_sutunu_; ++i)
                l << son.deger(i);
            return l;
        };
        while (r.sonraki()) {
            son.bosalt();
            son.satir_ekle(r.deyim(), anahtar_sutunu_);
            okundu = true;
            if (merdiven_konumu_ % sayfa_boyu == sayfa_boyu - 1)
                son_anahtar_.insert(int(merdiven_konumu_ / sayfa_boyu), son_anahtar());
            ++merdiven_konumu_;
            if (merdiven_konumu_ % 64 == 0 && t.nsecsElapsed() >= 8'000'000) {
                merdiven_anahtari_ = son_anahtar();
                return; // the next slice goes on from here
            }
        }
        if (okundu)
            merdiven_anahtari_ = son_anahtar();
        if (r.basarisiz()) {
            merdiven_.stop();
            hata_bildir(r.hata());
            return;
        }
    }
    merdiven_.stop(); // the end of the rows
}

// -------------------------------------------------------------- source

void sorgu_modeli::kaynak_ayarla(const kayit_kaynagi& kaynak)
{
    // The new plan and first page are read beside the old state, which stays
    // if the database refuses the source.
    plan yeni;
    bool tam = false;
    yeni.kaynak = kaynak;
    yeni.terimler = kaynak.siralama_terimleri(&tam);
    yeni.anahtarli =
        tam && kaynak.sinir <= 0 && kaynak.secim.startsWith(QLatin1String("select "), Qt::CaseInsensitive);
    okunan ilk;
    QStringList adlar;
    {
        // A source with a limit (the panel's listing) is read whole at once.
        const deyim d = kaynak.sinir > 0 ? deyim{kaynak.kosullu_secim() + QStringLiteral(" order by ")
                                                     + siralama_sql(yeni.terimler)
                                                     + QStringLiteral(" limit %1").arg(kaynak.sinir),
                                                 kaynak.degerler}
                                         : yeni.sorgu({}, {}, 0, false, sayfa_boyu, 0);
        satir_okuyucu r(d.sql, d.degerler);
        const int n = r.sutun_sayisi();
        for (int i = 0; i < n; ++i)
            adlar << r.sutun_adi(i);
        while (r.sonraki()) {
            ilk.hucreler.satir_ekle(r.deyim(), n);
            ++ilk.satir;
        }
        r.denetle();
    }

    // A full first page needs the count; a new order of the same rows,
    // unchanged since they were counted (or still being counted), keeps it.
    // A count over its budget goes on in the background.
    int satir_sayisi = ilk.satir;
    const auto durum = degisiklik_durumu();
    const QString sayilan = kaynak.sayim_secimi();
    const QVariantList sayilan_degerler = kaynak.sayim_degerleri();
    std::unique_ptr<arka_okuma> sayici;
    bool sayim_suruyor = false;
    if (kaynak.sinir <= 0 && ilk.satir >= sayfa_boyu) {
        const bool ayni = durum.first >= 0 && sayim_.secim == sayilan && sayim_.degerler == sayilan_degerler
                          && sayim_.durum == durum;
        if (ayni && sayici_) {
            sayim_suruyor = true;
        } else if (ayni) {
            satir_sayisi = sayim_.satir;
        } else {
            sayici = std::make_unique<arka_okuma>();
            if (sayici->baslat(QStringLiteral("select count(*) from (") + sayilan + u')', sayilan_degerler)) {
                satir_sayisi = int(std::clamp<qint64>(sayici->satir().value(0).toLongLong(), ilk.satir,
                                                      std::numeric_limits<int>::max()));
                sayici.reset();
            } else {
                sayim_suruyor = true;
            }
        }
    }

    beginResetModel();
    merdiven_.stop();
    buyume_.stop();
    plan_ = std::move(yeni);
    anahtar_sutunu_ = plan_.anahtarli ? int(plan_.terimler.size()) : 0;
    sutun_sayisi_ = int(adlar.size());
    satir_sayisi_ = satir_sayisi;
    sayilan_satir_ = sayim_suruyor ? -1 : satir_sayisi;
    sayim_ = {sayilan, sayilan_degerler, durum, satir_sayisi};
    if (sayici) {
        sayici_ = std::move(sayici);
        connect(sayici_.get(), &arka_okuma::hazir, this, &sorgu_modeli::sayim_geldi);
        connect(sayici_.get(), &arka_okuma::basarisiz, this, [this](const QString& mesaj) {
            sayici_.release()->deleteLater();
            hata_bildir(mesaj);
        });
    } else if (!sayim_suruyor) {
        sayici_.reset();
    }
    kayit_sirasi_.clear();
    for (int i = anahtar_sutunu_; i < adlar.size(); ++i)
        if (!kayit_sirasi_.contains(adlar[i]))
            kayit_sirasi_.insert(adlar[i], i);
    sayfalar_.clear();
    okunamayan_.clear();
    ilk_anahtar_.clear();
    son_anahtar_.clear();
    hata_bildirildi_ = false;
    // The limited listing is held whole, in as many pages as it takes.
    for (int no = 0; no * sayfa_boyu < ilk.satir; ++no) {
        okunan p;
        const int adet = std::min<int>(sayfa_boyu, ilk.satir - no * sayfa_boyu);
        for (int i = 0; i < adet; ++i)
            p.hucreler.satir_ekle(ilk.hucreler, no * sayfa_boyu + i, sutun_sayisi_);
        p.satir = adet;
        sayfa_koy(no, std::move(p));
    }
    endResetModel();
    if (!sayici_)
        merdiveni_baslat();
}

// A result far larger than a few jumps' walk gets its page ends noted in the
// background.
void sorgu_modeli::merdiveni_baslat()
{
    if (plan_.anahtarli && satir_sayisi_ > 4 * yurume_siniri * sayfa_boyu) {
        merdiven_konumu_ = sayfa_boyu;
        merdiven_anahtari_ = son_anahtar_.value(0);
        merdiven_.start();
    }
}

// The count made in the background: the rows grow (or shrink) to it.
void sorgu_modeli::sayim_geldi()
{
    const int n = int(std::clamp<qint64>(sayici_->satir().value(0).toLongLong(), 0, std::numeric_limits<int>::max()));
    // It arrives from the reader's own signal: the reader goes afterwards.
    sayici_.release()->deleteLater();
    sayim_.satir = n;
    sayim_.durum = degisiklik_durumu();
    sayilan_satir_ = n;
    if (n < satir_sayisi_) {
        beginRemoveRows({}, n, satir_sayisi_ - 1);
        satir_sayisi_ = n;
        endRemoveRows();
    }
    buyume_parcasi_ = 20'000;
    buyume_adimi();
    if (satir_sayisi_ < n)
        buyume_.start();
}

// One turn of the rows' growth: as many rows as the grid takes in about
// 8 ms, judged by the turn before.
void sorgu_modeli::buyume_adimi()
{
    const int hedef = toplam_satir();
    if (satir_sayisi_ < hedef) {
        const int adet = std::min(buyume_parcasi_, hedef - satir_sayisi_);
        QElapsedTimer t;
        t.start();
        beginInsertRows({}, satir_sayisi_, satir_sayisi_ + adet - 1);
        satir_sayisi_ += adet;
        endInsertRows();
        const qint64 ns = std::max<qint64>(t.nsecsElapsed(), 1);
        buyume_parcasi_ = int(std::clamp<qint64>(qint64(adet) * 8'000'000 / ns, 10'000, 2'000'000));
    }
    if (satir_sayisi_ < hedef)
        return;
    buyume_.stop();
    merdiveni_baslat();
    Q_EMIT sayim_bitti();
}

void sorgu_modeli::sayim_bekle()
{
    if (sayici_)
        sayici_->bekle();
    if (buyume_.isActive()) {
        buyume_parcasi_ = std::numeric_limits<int>::max();
        buyume_adimi();
    }
}

void sorgu_modeli::yenile()
{
    if (kaynak_.bos_mu())
        return;
    sayim_ = {};
    const kayit_kaynagi k = kaynak_;
    kaynak_ayarla(k);
}

void sorgu_modeli::clear()
{
    beginResetModel();
    merdiven_.stop();
    buyume_.stop();
    sayici_.reset();
    plan_ = {};
    anahtar_sutunu_ = sutun_sayisi_ = satir_sayisi_ = 0;
    sayilan_satir_ = -1;
    sayim_ = {};
    kayit_sirasi_.clear();
    sayfalar_.clear();
    okunamayan_.clear();
    ilk_anahtar_.clear();
    son_anahtar_.clear();
    hata_bildirildi_ = false;
    endResetModel();
}

void sorgu_modeli::bosalt(const kayit_kaynagi& kaynak)
{
    kayit_kaynagi k = kaynak; // may be this model's own source
    clear();
    plan_.kaynak = std::move(k);
}

// ---------------------------------------------------------------- reading

void sorgu_modeli::sutun_ekle(const QString& alan, const QString& baslik, hucre_bicimi bicim)
{
    sutunlar_.append({alan, baslik, bicim});
}

QString sorgu_modeli::sutun_alani(int s) const
{
    if (s >= 0 && s < sutunlar_.size())
        return sutunlar_[s].alan;
    for (auto it = kayit_sirasi_.cbegin(); it != kayit_sirasi_.cend(); ++it)
        if (it.value() == s + anahtar_sutunu_)
            return it.key();
    return {};
}

QVariant sorgu_modeli::deger(int satir, const QString& alan) const
{
    const auto it = kayit_sirasi_.constFind(alan);
    if (it == kayit_sirasi_.cend() || satir < 0 || satir >= satir_sayisi_)
        return {};
    const sayfa* s = sayfa_getir(satir / sayfa_boyu);
    const int i = satir % sayfa_boyu;
    if (!s || i >= s->satir)
        return {};
    return s->hucreler.deger(qsizetype(i) * sutun_sayisi_ + it.value());
}

int sorgu_modeli::satir_bul(const QString& alan, const QVariant& aranan)
{
    sayim_bekle();
    if (satir_sayisi_ == 0)
        return -1;
    if (!plan_.anahtarli) {
        for (int i = 0; i < satir_sayisi_; ++i)
            if (deger(i, alan) == aranan)
                return i;
        return -1;
    }
    okunan o;
    if (!oku(sorgu({alan + QStringLiteral("=?")}, {aranan}, 0, false, 1, 0), o))
        throw veritabani_hatasi(o.hata, o.kod);
    if (o.satir == 0)
        return -1;
    qint64 once = 0;
    for (const bolum& b : sonraki_bolumler(anahtar_degerleri(o.hucreler, 0), true)) {
        kayit_kaynagi k = kaynak_;
        for (int i = 0; i < b.kosullar.size(); ++i)
            k.kosullar << b.kosullar[i];
        k.degerler << b.degerler;
        satir_okuyucu r(QStringLiteral("select count(*) from (") + k.kosullu_secim() + u')', k.degerler);
        if (r.sonraki())
            once += r.tamsayi(0);
        r.sonraki();
        r.denetle();
    }
    return int(std::min<qint64>(once, satir_sayisi_ - 1));
}

int sorgu_modeli::bellekteki_satir_sayisi() const
{
    int n = 0;
    for (const sayfa& s : sayfalar_)
        n += s.satir;
    return n;
}

int sorgu_modeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : satir_sayisi_; }

int sorgu_modeli::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!sutunlar_.isEmpty())
        return int(sutunlar_.size());
    return sutun_sayisi_ - anahtar_sutunu_;
}

QVariant sorgu_modeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (sutunlar_.isEmpty()) {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return deger(index.row(), sutun_alani(index.column()));
    }
    const sutun& s = sutunlar_[index.column()];
    const bool sayi = s.bicim == hucre_bicimi::para || s.bicim == hucre_bicimi::para_tl;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(sayi ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return hucre_metni(deger(index.row(), s.alan), s.bicim);
}

QVariant sorgu_modeli::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section >= 0 && section < sutunlar_.size())
            return sutunlar_[section].baslik;
        if (sutunlar_.isEmpty())
            return sutun_alani(section);
    }
    return QAbstractTableModel::headerData(section, o, role);
}
