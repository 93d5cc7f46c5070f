/*
 * Drives the movement part of the customer panel: the movement grid TDBGrid2 over the Data2 model,
 * the balance strip under it, the buttons and filter mark on its strip, and a floating sort panel.
 * oku is the common read: the listing through hareketleri_oku and the balance through bakiye_oku.
 * Each returns a database failure as text instead of throwing, and the failures are joined into
 * one message. The last balance read is kept in bakiye_ together with its customer number, and is
 * reused by bakiye_metni and sifirlanacak_bakiye_var. Orders from a header click or from the sort
 * panel both rebuild Data2's current source with a new order, so a filter stays in place.
 */
#include "customers/hareket_bolumu.h"

#include "customers/core/hareket_listesi.h"
#include "customers/panel_araclari.h"
#include "movements/core/hareket.h"
#include "movements/core/islem_turu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/guvenli_adim.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Each is the first line of an error message; the database's explanation follows it.
const QString hareket_hatasi_metni = QStringLiteral("Müşterinin hareketleri okunamadı.");
const QString bakiye_hatasi_metni = QStringLiteral("Müşterinin bakiyesi hesaplanamadı.");

// A small caption over a balance value.
QLabel* kucuk_baslik(const QString& yazi, QWidget* ust)
{
    auto* l = new QLabel(yazi, ust);
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 8pt;").arg(renk::kucuk_baslik_yazisi.name()));
    return l;
}
} // namespace

// serit is the panel's strip; serit_kur makes this part its parent and adds the buttons.
hareket_bolumu::hareket_bolumu(baslik_seridi* serit, QWidget* ust) : QWidget(ust)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 3, 0, 0);
    y->setSpacing(0);
    serit_kur(serit);
    y->addWidget(serit);
    serit->show();

    TDBGrid2 = new QTableView(this);
    TDBGrid2->setObjectName(QStringLiteral("TDBGrid2"));
    Data2 = new sorgu_modeli(this);
    Data2->setObjectName(QStringLiteral("Data2"));
    // The field names are the keys that sutun_alani and deger use. deger also reads fields outside
    // these seven, such as hareketno.
    Data2->sutun_ekle(QStringLiteral("zaman"), QStringLiteral("Tarih"));
    Data2->sutun_ekle(QStringLiteral("islemtipi"), QStringLiteral("İşlem Tipi"));
    Data2->sutun_ekle(QStringLiteral("odemesekli"), QStringLiteral("Ödeme Şekli"));
    Data2->sutun_ekle(QStringLiteral("belgeno"), QStringLiteral("Belge No"));
    Data2->sutun_ekle(QStringLiteral("aciklama"), QStringLiteral("Açıklama"));
    Data2->sutun_ekle(QStringLiteral("borc"), QStringLiteral("Borç"), hucre_bicimi::para_tl);
    Data2->sutun_ekle(QStringLiteral("alacak"), QStringLiteral("Alacak"), hucre_bicimi::para_tl);
    izgara_hazirla(TDBGrid2, Data2);
    // The widths follow the seven columns in order; Borç and Alacak share the amount width.
    sutun_genislikleri(TDBGrid2, {tipik::zaman, tipik::islemtipi, tipik::odemesekli, tipik::belgeno, tipik::aciklama,
                                  tipik::tutar, tipik::tutar});
    auto* ic = new QVBoxLayout;
    ic->setContentsMargins(6, 6, 6, 4);
    ic->addWidget(TDBGrid2, 1);
    y->addLayout(ic, 1);

    auto* ac = new QHBoxLayout;
    ac->setContentsMargins(6, 0, 6, 6);
    ac->addWidget(bakiye_seridi_kur());
    y->addLayout(ac);

    sirala_paneli_kur();
    // A header click is passed on as a signal, because the panel holds the shared sort direction.
    connect(TDBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, &hareket_bolumu::baslik_tiklandi);
    connect(ZemkoXPButton4, &QPushButton::clicked, this, &hareket_bolumu::siralama_uygula);
}

// The movement strip with its three buttons and the filter mark.
void hareket_bolumu::serit_kur(baslik_seridi* serit)
{
    serit->setParent(this);
    // The strip's layout must be a QHBoxLayout; static_cast doesn't check it.
    auto* sy = static_cast<QHBoxLayout*>(serit->layout());
    const QString serit_dugmesi = QStringLiteral("QPushButton { padding: 1px 14px; min-height: 18px; }");
    button_islem_goster = panel_dugmesi(QStringLiteral("button_islem_goster"), QStringLiteral("&Göster"), serit);
    button_sirala = panel_dugmesi(QStringLiteral("button_sirala"), QStringLiteral("Sı&rala"), serit);
    button_islem_filtre = panel_dugmesi(QStringLiteral("button_islem_filtre"), QStringLiteral("Hareket &Bul"), serit);
    for (QPushButton* b : {button_islem_goster, button_sirala, button_islem_filtre}) {
        b->setStyleSheet(serit_dugmesi);
        b->ensurePolished();
        // 22 pixels high, more under a larger font; the strip takes them.
        const int boy = std::max(22, b->minimumSizeHint().height());
        b->setMinimumHeight(std::min(20, boy));
        b->setMaximumHeight(boy);
        serit->setFixedHeight(std::max(serit->height(), boy + 4));
        sy->addWidget(b);
    }
    sy->addSpacing(4);
    lbl_filtre = new QLabel(QStringLiteral("Filtrelenmiş liste"), serit);
    lbl_filtre->setObjectName(QStringLiteral("lbl_filtre"));
    lbl_filtre->setToolTip(QStringLiteral("Yalnızca 'Hareket Bul' ölçütlerine uyan hareketler gösteriliyor."));
    lbl_filtre->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold;"
                                             " border-radius: 3px; padding: 1px 8px; }")
                                  .arg(renk::filtre_isareti_zemini.name(), renk::filtre_isareti_yazisi.name()));
    lbl_filtre->hide();
    // Index 1 puts the filter mark right after the strip's first item, ahead of the buttons
    // appended above.
    sy->insertWidget(1, lbl_filtre);
}

// The balance under the grid.
QWidget* hareket_bolumu::bakiye_seridi_kur()
{
    auto* alt = new QFrame(this);
    alt->setObjectName(QStringLiteral("bakiye_seridi"));
    alt->setStyleSheet(QStringLiteral("QFrame#bakiye_seridi { background: %1; border: 1px solid %2; border-radius: 4px; }")
                           .arg(renk::panel_zemini.name(), renk::acik_cerceve.name()));
    auto* ay = new QGridLayout(alt);
    ay->setContentsMargins(12, 4, 12, 6);
    ay->setHorizontalSpacing(10);
    ay->setVerticalSpacing(0);
    QFont deger_yazisi = font();
    deger_yazisi.setPointSize(11);
    deger_yazisi.setBold(true);
    // Placeholder texts until the first balance read replaces them.
    lbl_alt_hesapdurumu = new QLabel(QStringLiteral("MÜŞTERİ 0,00 TL ALACAKLIDIR."), alt);
    lbl_alt_hesapdurumu->setObjectName(QStringLiteral("lbl_alt_hesapdurumu"));
    lbl_alt_bakiye = new QLabel(QStringLiteral("0,00"), alt);
    lbl_alt_bakiye->setObjectName(QStringLiteral("lbl_alt_bakiye"));
    lbl_alt_bakiye->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_alt_bakiye->setMinimumWidth(150);
    lbl_alt_bakiyedurum = new QLabel(QStringLiteral("(A)"), alt);
    lbl_alt_bakiyedurum->setObjectName(QStringLiteral("lbl_alt_bakiyedurum"));
    for (QLabel* l : {lbl_alt_hesapdurumu, lbl_alt_bakiye, lbl_alt_bakiyedurum}) {
        l->setFont(deger_yazisi);
        l->setStyleSheet(QStringLiteral("color: %1; border: none; background: transparent;").arg(renk::dikkat_yazisi.name()));
    }
    auto* b1 = kucuk_baslik(QStringLiteral("HESAP DURUMU"), alt);
    auto* b2 = kucuk_baslik(QStringLiteral("HESAP BAKİYESİ"), alt);
    for (QLabel* l : {b1, b2})
        l->setStyleSheet(l->styleSheet() + QStringLiteral("border: none; background: transparent;"));
    b2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ay->addWidget(b1, 0, 0);
    ay->addWidget(lbl_alt_hesapdurumu, 1, 0);
    // The "HESAP BAKİYESİ" caption spans the amount and its marker column.
    ay->addWidget(b2, 0, 1, 1, 2);
    ay->addWidget(lbl_alt_bakiye, 1, 1);
    ay->addWidget(lbl_alt_bakiyedurum, 1, 2);
    // Column 0 takes the spare width, so the balance and its marker stay at the right.
    ay->setColumnStretch(0, 1);
    return alt;
}

// "Hareketleri Sırala": laid over the grid, hidden until "Sırala".
void hareket_bolumu::sirala_paneli_kur()
{
    // A child of this part that is outside every layout, so it floats above the grid;
    // sirala_paneli_goster places it.
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("panel_sirala"));
    // Framed in its title strip's colour.
    p->setStyleSheet(QStringLiteral("QFrame#panel_sirala { background: %1; border: 2px solid %2; }")
                         .arg(renk::pencere_zemini.name(), renk::baslik_seridi_alt.name()));
    p->setFrameShape(QFrame::NoFrame);
    panel_sirala = p;
    auto* y = new QVBoxLayout(p);
    y->setContentsMargins(2, 2, 2, 10);
    y->setSpacing(8);
    auto* serit = new baslik_seridi(QStringLiteral("Hareketleri Sırala"), true, p);
    serit->setObjectName(QStringLiteral("sirala_seridi"));
    // The sort panel can't be dragged, and its close button only hides it.
    serit->surukleme_ayarla(baslik_seridi::surukleme::yok);
    ZemkoXPButton8 = serit->kapat_dugmesi();
    ZemkoXPButton8->setObjectName(QStringLiteral("ZemkoXPButton8"));
    connect(serit, &baslik_seridi::kapat_istendi, panel_sirala, &QWidget::hide);
    y->addWidget(serit);
    auto* g = new QGridLayout;
    g->setContentsMargins(12, 4, 12, 0);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(8);
    cm_siralama_alan = new QComboBox(p);
    cm_siralama_alan->setObjectName(QStringLiteral("cm_siralama_alan"));
    cm_siralama_yon = new QComboBox(p);
    cm_siralama_yon->setObjectName(QStringLiteral("cm_siralama_yon"));
    g->addWidget(new QLabel(QStringLiteral("Sıralama Alanı"), p), 0, 0);
    g->addWidget(cm_siralama_alan, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sıralama Yönü"), p), 1, 0);
    g->addWidget(cm_siralama_yon, 1, 1);
    g->setColumnStretch(1, 1);
    y->addLayout(g);
    auto* a = new QHBoxLayout;
    a->setContentsMargins(12, 0, 12, 0);
    a->addStretch(1);
    ZemkoXPButton4 = panel_dugmesi(QStringLiteral("ZemkoXPButton4"), QStringLiteral("&Uygula"), p, 100);
    a->addWidget(ZemkoXPButton4);
    y->addLayout(a);
    // A fixed 300 x 150 size, which sirala_paneli_goster uses to centre it.
    p->setFixedSize(300, 150);
    p->hide();
}

void hareket_bolumu::yukle()
{
    liste_doldur(cm_siralama_alan, siralama_alan_ogeleri(), QStringLiteral("İşlem Sırası"));
    liste_doldur(cm_siralama_yon, siralama_yon_ogeleri(), QStringLiteral("Büyükten Küçüğe..."));
}

void hareket_bolumu::dugmeler(bool etkin)
{
    for (QPushButton* b : {button_islem_filtre, button_islem_goster, button_sirala})
        b->setEnabled(etkin);
}

// ---------------------------------------------------------------- reads

void hareket_bolumu::musteri_hareket_listele(qint64 d_musterino)
{
    // A fresh listing is never filtered, so the filter mark goes away.
    lbl_filtre->hide();
    // The source is built from the customer number and the saved order.
    oku(hareket_listesi_kaynagi(d_musterino, siralama_oku()), d_musterino);
}

// Reads the grid's current source again, keeping any filter and order; oku builds a fresh listing
// when there is none yet.
void hareket_bolumu::yeniden_oku(qint64 no) { oku(Data2->kaynak(), no); }

void hareket_bolumu::oku(kayit_kaynagi kaynak, qint64 no)
{
    // The listing runs even when the balance can't be computed, and the
    // balance even when the listing fails; one message tells both.
    QStringList hatalar;
    QString hata;
    // Example: with an empty current source, customer 7 gets a new listing in the saved order;
    // otherwise the current source is read as is.
    if (!hareketleri_oku(kaynak.bos_mu() ? hareket_listesi_kaynagi(no, siralama_oku()) : kaynak, hata))
        hatalar << hareket_hatasi_metni + u'\n' + hata;
    // hata is reused: a listing failure has already been copied into hatalar before the balance
    // read can overwrite it.
    if (!bakiye_oku(no, hata))
        hatalar << bakiye_hatasi_metni + u'\n' + hata;
    if (!hatalar.isEmpty())
        hata_goster(hatalar.join(QStringLiteral("\n\n")));
}

bool hareket_bolumu::hareketleri_oku(const kayit_kaynagi& kaynak, QString& hata)
{
    // vt_hatasi returns the database error text, if any, from the step.
    if (const auto h = vt_hatasi([&] { Data2->kaynak_ayarla(kaynak); })) {
        // No rows of the customer shown before stay under this one's card.
        Data2->bosalt(kaynak);
        hata = *h;
        return false;
    }
    // The grid starts on its first row after every successful read.
    satira_git(TDBGrid2, 0);
    return true;
}

bool hareket_bolumu::bakiye_oku(qint64 no, QString& hata)
{
    // Recorded before the read, so that even a failed read counts as having been made for this
    // number, and sifirlanacak_bakiye_var doesn't retry it.
    bakiye_musterino_ = no;
    bakiye_sonucu b;
    if (const auto h = vt_hatasi([&] { b = musteri_bakiyesi(no); })) {
        // No figure rather than one of another customer.
        bakiye_.reset();
        lbl_alt_bakiye->clear();
        lbl_alt_bakiyedurum->clear();
        lbl_alt_hesapdurumu->setText(QStringLiteral("MÜŞTERİ BAKİYESİ HESAPLANAMADI."));
        hata = *h;
        return false;
    }
    // The figures follow a change of the regional formats.
    bicimli_yaz(lbl_alt_bakiye, [b] { return bakiye_metinleri_yap(b).tutar; });
    bicimli_yaz(lbl_alt_bakiyedurum, [b] { return bakiye_metinleri_yap(b).durum; });
    bicimli_yaz(lbl_alt_hesapdurumu, [b] { return bakiye_metinleri_yap(b).cumle; });
    // Only a successful read stores the figure that bakiye_metni and the reset check use.
    bakiye_ = b;
    return true;
}

// The balance alone, reported in a message of its own.
void hareket_bolumu::musteri_hareket_alt_toplam(qint64 d_musterino)
{
    QString hata;
    if (!bakiye_oku(d_musterino, hata))
        hata_goster(bakiye_hatasi_metni + QStringLiteral("\n\n") + hata);
}

void hareket_bolumu::hareketleri_yenile()
{
    // Without a source there is nothing to read again.
    if (Data2->kaynak().bos_mu())
        return;
    QString hata;
    if (!hareketleri_oku(Data2->kaynak(), hata))
        hata_goster(hareket_hatasi_metni + QStringLiteral("\n\n") + hata);
}

bool hareket_bolumu::hareket_kaynagi_ayarla(const kayit_kaynagi& kaynak, QString* hata, bool suzulmus)
{
    // Unlike hareketleri_oku, a failure leaves the grid as it was and shows no message; the caller
    // reports it through hata, when one is given.
    if (const auto h = vt_hatasi([&] { Data2->kaynak_ayarla(kaynak); })) {
        if (hata)
            *hata = *h;
        return false;
    }
    // The filter mark is shown only for a source that was read and that the caller marks as
    // filtered.
    lbl_filtre->setVisible(suzulmus);
    satira_git(TDBGrid2, 0);
    return true;
}

// ---------------------------------------------------------------- order

bool hareket_bolumu::yeni_sira(const QString& alan, const QString& yon, const QString& mesaj, mesaj_simgesi simge)
{
    // A copy of the current source, so a filter survives the new order.
    kayit_kaynagi k = Data2->kaynak();
    k.sirala(alan, yon);
    // On failure the grid stays on its current row and false is returned.
    if (!vt_adimi([&] { Data2->kaynak_ayarla(k); }, mesaj, simge))
        return false;
    satira_git(TDBGrid2, 0);
    return true;
}

void hareket_bolumu::basliga_gore_sirala(int sutun, QString& sort_direction)
{
    // An empty grid is not reordered, and the shared direction doesn't change.
    if (bos_mu())
        return;
    QString alan = Data2->sutun_alani(sutun);
    if (alan.isEmpty())
        return;
    // The date column sorts by the year-first key.
    if (alan == QLatin1String("zaman"))
        alan = QStringLiteral("tarihsaat");
    // sort_direction_cevir changes the shared direction in place before it is used, so both grids
    // keep one direction between clicks.
    sort_direction_cevir(sort_direction);
    // A refused order leaves the same customer's rows in their old order.
    yeni_sira(alan, sort_direction, QStringLiteral("Hareketler sıralanamadı.\n\n"), mesaj_simgesi::kritik);
}

void hareket_bolumu::sirala_paneli_goster()
{
    // Over the middle of the movement grid.
    const QRect alan(TDBGrid2->mapTo(this, QPoint(0, 0)), TDBGrid2->size());
    // Example: a grid at (6,30) of 600 x 300 has its centre at (305,179), so the 300 x 150 panel
    // moves to (155,104).
    panel_sirala->move(alan.center() - QPoint(panel_sirala->width() / 2, panel_sirala->height() / 2));
    panel_sirala->raise();
    panel_sirala->show();
}

void hareket_bolumu::siralama_yaz(const QString& d_siralama)
{
    // A folder that can't be written keeps the old file; the grid is ordered
    // all the same.
    siralama_dosyaya_yaz(d_siralama);
}

void hareket_bolumu::siralama_uygula()
{
    const QString alan = siralama_alani(cm_siralama_alan->currentText());
    const QString yon = siralama_yonu(cm_siralama_yon->currentText());
    // A combo text that maps to no field or direction does nothing, and the panel stays open.
    if (alan.isEmpty() || yon.isEmpty())
        return;
    // The order is saved before it is applied, so later listings from musteri_hareket_listele use
    // it even when the grid has no source yet.
    siralama_yaz(alan + u' ' + yon);
    // A refused query (a filter's) leaves the panel open.
    if (!Data2->kaynak().bos_mu()
        && !yeni_sira(alan, yon, QStringLiteral("Hatalı sorgulama : "), mesaj_simgesi::uyari))
        return;
    // Reached when there is no source or the new order was applied.
    panel_sirala->hide();
}

QAbstractButton* hareket_bolumu::acik_panelin_kapatma_dugmesi() const
{
    // Null while the panel is hidden, which lets the panel's Esc fall through to the window.
    return panel_sirala->isVisible() ? ZemkoXPButton8 : nullptr;
}

// ---------------------------------------------------------------- the panel's questions

bool hareket_bolumu::bos_mu() const { return Data2->rowCount() < 1; }

QString hareket_bolumu::bakiye_metni() const
{
    // Without a stored balance, the default-built texts are joined instead.
    const bakiye_metinleri m = bakiye_ ? bakiye_metinleri_yap(*bakiye_) : bakiye_metinleri{};
    return m.tutar + u' ' + m.durum;
}

bool hareket_bolumu::sifirlanacak_bakiye_var(qint64 no)
{
    // The figure is read again only when the stored one belongs to another customer.
    if (bakiye_musterino_ != no)
        musteri_hareket_alt_toplam(no);
    // A balance that couldn't be read counts as something to reset; otherwise its absolute value
    // must be above a default-built para().
    return !bakiye_ || bakiye_->mutlak() > para();
}

std::optional<acilan_hareket> hareket_bolumu::gecerli_hareketi_oku(qint64 musterino)
{
    if (bos_mu())
        return std::nullopt;
    // The kind is checked before anything is read from the database.
    const int satir = gecerli_satir(TDBGrid2);
    // A kind text that is none of the accepted ones opens nothing.
    if (!islem_turu_oku(Data2->deger(satir, QStringLiteral("islemtipi")).toString()))
        return std::nullopt;
    std::optional<acilan_hareket> h;
    // The stored movement is read by its number from the grid row; a failure is reported and opens
    // nothing.
    if (!vt_adimi([&] { h = hareket_oku(Data2->deger(satir, QStringLiteral("hareketno")).toLongLong()); },
                  QStringLiteral("Hareket okunamadı.\n\n")))
        return std::nullopt;
    if (!h) {
        // Gone (or changed) since the grid was read: the grid and the balance
        // show what is stored.
        uyari_goster(QStringLiteral("Bu hareket artık kayıtlı değil; hareket listesi yenilendi."));
        // The grid and balance are refreshed, and the empty result opens no window.
        yeniden_oku(musterino);
    }
    return h;
}
