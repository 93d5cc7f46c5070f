#include "customers/frm_prgpanel.h"

#include "customers/core/hareket_listesi.h"
#include "customers/core/musteri_karti.h"
#include "movements/core/hareket.h"
#include "movements/core/islem_turu.h"
#include "movements/frm_islem.h"
#include "common/metin.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/veritabani.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Card boxes: field index, caption, input limit, in on-screen (and tab) order.
struct kart_alani {
    int indeks;
    const char* etiket;
    int sinir;
};
constexpr kart_alani kart_alanlari[] = {
    {0, "Müşteri Kodu:", 15}, {2, "Adı,Soyadı:", 50}, {1, "Firma Adı:", 100}, {3, "Telefon (1):", 25},
    {4, "Telefon (2):", 25},  {5, "Faks:", 25},       {6, "Adres:", 250},     {7, "Notlar:", 250},
};

const QColor koyu_mavi(0x1C, 0x3F, 0x73);

void mavi_yazi(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, renk::mavi);
    p.setColor(QPalette::ButtonText, renk::mavi);
    w->setPalette(p);
}

QPushButton* dugme(const QString& ad, const QString& yazi, QWidget* ust, int genislik = 0)
{
    auto* b = new QPushButton(yazi, ust);
    b->setObjectName(ad);
    b->setMinimumHeight(28);
    // Never narrower than its caption under the font in use.
    b->ensurePolished();
    if (genislik > 0)
        b->setMinimumWidth(std::max(genislik, b->minimumSizeHint().width()));
    return b;
}

// A small caption over a balance value.
QLabel* kucuk_baslik(const QString& yazi, QWidget* ust)
{
    auto* l = new QLabel(yazi, ust);
    l->setStyleSheet(QStringLiteral("color: #4A5870; font-weight: bold; font-size: 8pt;"));
    return l;
}
} // namespace

frm_prgpanel* frm_prgpanel::ornek()
{
    return tekil<frm_prgpanel>(QStringLiteral("frm_prgpanel"), [] { return new frm_prgpanel; });
}

bool frm_prgpanel::yuklu() { return yuklu_pencere(QStringLiteral("frm_prgpanel")) != nullptr; }

frm_prgpanel::frm_prgpanel() : alt_pencere(QStringLiteral("frm_prgpanel"), QStringLiteral("Müşteri Hareketleri"), false)
{
    arayuzu_kur();
    olaylari_bagla();
}

// ---------------------------------------------------------------- layout

void frm_prgpanel::arayuzu_kur()
{
    // The base strip becomes the movement strip at mid height; the upper
    // half has two strips of its own.
    layout()->removeWidget(Picture4);
    Picture4->surukleme_ayarla(baslik_seridi::surukleme::her_dugme);

    auto* kok = new QVBoxLayout(govde());
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(3);
    ust->addWidget(arama_bolumu_kur(), 0);
    ust->addWidget(kart_bolumu_kur(), 1);
    kok->addLayout(ust);
    kok->addWidget(hareket_bolumu_kur(), 1);

    sirala_paneli_kur();

    // The panel's fixed size: 15270 x 10305 twips.
    setFixedSize(twip(15270), twip(10305));
}

QWidget* frm_prgpanel::arama_bolumu_kur()
{
    auto* bolum = new QWidget(govde());
    auto* y = new QVBoxLayout(bolum);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    Picture6 = new baslik_seridi(QStringLiteral("Müşteri Arama"), false, bolum);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->surukleme_ayarla(baslik_seridi::surukleme::sol_dugme);
    y->addWidget(Picture6);

    auto* ic = new QVBoxLayout;
    ic->setContentsMargins(6, 4, 6, 6);
    ic->setSpacing(6);
    Frame1 = new QGroupBox(bolum);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QGridLayout(Frame1);
    f->setContentsMargins(8, 4, 8, 8);
    f->setHorizontalSpacing(8);
    f->setVerticalSpacing(6);
    auto* l1 = new QLabel(QStringLiteral("Aranan Alan"), Frame1);
    auto* l2 = new QLabel(QStringLiteral("Aranan Bilgi"), Frame1);
    cm_aramakriter = new QComboBox(Frame1);
    cm_aramakriter->setObjectName(QStringLiteral("cm_aramakriter"));
    cm_aramakriter->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; color: %2; }")
                                      .arg(renk::acik_camgobegi.name(), renk::mavi.name()));
    txt_aranan = new QLineEdit(Frame1);
    txt_aranan->setObjectName(QStringLiteral("txt_aranan"));
    txt_aranan->setMaxLength(50);
    mavi_yazi(txt_aranan);
    odak_rengi(txt_aranan, renk::acik_camgobegi, false);
    l1->setBuddy(cm_aramakriter);
    l2->setBuddy(txt_aranan);
    f->addWidget(l1, 0, 0);
    f->addWidget(cm_aramakriter, 0, 1);
    f->addWidget(l2, 1, 0);
    f->addWidget(txt_aranan, 1, 1);
    f->setColumnStretch(1, 1);
    ic->addWidget(Frame1);

    TDBGrid1 = new QTableView(bolum);
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    Data1 = new sorgu_modeli(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->sutun_ekle(QStringLiteral("musterikodu"), QStringLiteral("Müşteri Kodu"));
    Data1->sutun_ekle(QStringLiteral("adisoyadi"), QStringLiteral("Adı, Soyadı"));
    Data1->sutun_ekle(QStringLiteral("firmaadi"), QStringLiteral("Firma Adı"));
    izgara_hazirla(TDBGrid1, Data1);
    sutun_genislikleri(TDBGrid1, {tipik::musteri_kodu, tipik::adisoyadi, tipik::firmaadi});
    ic->addWidget(TDBGrid1, 1);
    y->addLayout(ic, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(50);
    // 392 pixels wide, wider where its captions and lists need it.
    bolum->ensurePolished();
    bolum->setFixedWidth(std::max(392, bolum->minimumSizeHint().width()));
    return bolum;
}

QWidget* frm_prgpanel::kart_bolumu_kur()
{
    auto* bolum = new QWidget(govde());
    auto* y = new QVBoxLayout(bolum);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(0);

    Picture3 = new baslik_seridi(QStringLiteral("Müşteri Bilgileri"), true, bolum);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->surukleme_ayarla(baslik_seridi::surukleme::sol_dugme);
    ZemkoXPButton3 = Picture3->kapat_dugmesi();
    connect(Picture3, &baslik_seridi::kapat_istendi, this, &alt_pencere::kapat);
    y->addWidget(Picture3);

    // The header line on its white strip, with the account reset beside it.
    auto* serit = new QFrame(bolum);
    serit->setObjectName(QStringLiteral("ust_serit"));
    serit->setStyleSheet(QStringLiteral("QFrame#ust_serit { background: white; border-bottom: 1px solid #C9D2E0; }"));
    auto* sy = new QHBoxLayout(serit);
    sy->setContentsMargins(10, 4, 6, 4);
    lbl_ust_musteri_info = new QLabel(QStringLiteral("Müşteri Bilgileri"), serit);
    lbl_ust_musteri_info->setObjectName(QStringLiteral("lbl_ust_musteri_info"));
    QFont bf = lbl_ust_musteri_info->font();
    bf.setPointSize(12);
    bf.setBold(true);
    lbl_ust_musteri_info->setFont(bf);
    lbl_ust_musteri_info->setStyleSheet(QStringLiteral("color: #0000FF; background: transparent;"));
    sy->addWidget(lbl_ust_musteri_info, 1);
    ZemkoXPButton1 = dugme(QStringLiteral("ZemkoXPButton1"), QStringLiteral("Müşteri &Hesabını Sıfırla"), serit);
    ZemkoXPButton1->setMinimumHeight(26);
    sy->addWidget(ZemkoXPButton1);
    y->addWidget(serit);

    // The card and its buttons.
    auto* kart = new QHBoxLayout;
    kart->setContentsMargins(10, 8, 8, 4);
    kart->setSpacing(12);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(5);
    QFont kutu_yazisi = font();
    kutu_yazisi.setBold(true);
    auto etiket = [&](const char* yazi, QWidget* kutu) {
        auto* l = new QLabel(QString::fromUtf8(yazi), bolum);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setBuddy(kutu);
        return l;
    };
    for (const kart_alani& a : kart_alanlari) {
        auto* k = new QLineEdit(bolum);
        k->setObjectName(QStringLiteral("txt_bilgi_%1").arg(a.indeks));
        k->setMaxLength(a.sinir);
        k->setFont(kutu_yazisi);
        mavi_yazi(k);
        odak_rengi(k, renk::beyaz, true, [this] { return duzenleme_; });
        enter_ilerlet(k);
        buyuk_harf_kutusu(k);
        txt_bilgi[a.indeks] = k;
    }
    // Rows: code, name, company, the two telephones side by side, fax,
    // address, notes, payment day.
    int r = 0;
    form->addWidget(etiket("Müşteri Kodu:", txt_bilgi[0]), r, 0);
    form->addWidget(txt_bilgi[0], r++, 1);
    form->addWidget(etiket("Adı,Soyadı:", txt_bilgi[2]), r, 0);
    form->addWidget(txt_bilgi[2], r++, 1, 1, 3);
    form->addWidget(etiket("Firma Adı:", txt_bilgi[1]), r, 0);
    form->addWidget(txt_bilgi[1], r++, 1, 1, 3);
    form->addWidget(etiket("Telefon (1):", txt_bilgi[3]), r, 0);
    form->addWidget(txt_bilgi[3], r, 1);
    form->addWidget(etiket("Telefon (2):", txt_bilgi[4]), r, 2);
    form->addWidget(txt_bilgi[4], r++, 3);
    form->addWidget(etiket("Faks:", txt_bilgi[5]), r, 0);
    form->addWidget(txt_bilgi[5], r++, 1);
    form->addWidget(etiket("Adres:", txt_bilgi[6]), r, 0);
    form->addWidget(txt_bilgi[6], r++, 1, 1, 3);
    form->addWidget(etiket("Notlar:", txt_bilgi[7]), r, 0);
    form->addWidget(txt_bilgi[7], r++, 1, 1, 3);
    cm_odemegunu = new QComboBox(bolum);
    cm_odemegunu->setObjectName(QStringLiteral("cm_odemegunu"));
    cm_odemegunu->setFont(kutu_yazisi);
    mavi_yazi(cm_odemegunu);
    form->addWidget(etiket("Ödeme Günü:", cm_odemegunu), r, 0);
    form->addWidget(cm_odemegunu, r++, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    kart->addLayout(form, 1);

    auto* dugmeler = new QVBoxLayout;
    dugmeler->setSpacing(6);
    button_yeni = dugme(QStringLiteral("button_yeni"), QStringLiteral("Müşteri &Ekle"), bolum, 120);
    button_kaydet = dugme(QStringLiteral("button_kaydet"), QStringLiteral("&Kaydet"), bolum, 120);
    button_degistir = dugme(QStringLiteral("button_degistir"), QStringLiteral("Dü&zenle"), bolum, 120);
    button_sil = dugme(QStringLiteral("button_sil"), QStringLiteral("S&il"), bolum, 120);
    button_iptal = dugme(QStringLiteral("button_iptal"), QStringLiteral("&Vazgeç"), bolum, 120);
    for (QPushButton* b : {button_yeni, button_kaydet, button_degistir, button_sil, button_iptal})
        dugmeler->addWidget(b);
    dugmeler->addStretch(1);
    kart->addLayout(dugmeler);
    y->addLayout(kart);

    // The four new-movement buttons under the card.
    auto* islemler = new QHBoxLayout;
    islemler->setContentsMargins(10, 4, 8, 8);
    islemler->setSpacing(8);
    const QString islem_stili = QStringLiteral("QPushButton { font-weight: bold; color: #1C3F73; }"
                                               "QPushButton:disabled { color: #9AA3AF; }");
    button_islem_alis = dugme(QStringLiteral("button_islem_alis"), QStringLiteral("A&LIŞ"), bolum);
    button_islem_satis = dugme(QStringLiteral("button_islem_satis"), QStringLiteral("&SATIŞ"), bolum);
    button_islem_odeme = dugme(QStringLiteral("button_islem_odeme"), QStringLiteral("Ö&DEME"), bolum);
    button_islem_tahsilat = dugme(QStringLiteral("button_islem_tahsilat"), QStringLiteral("&TAHSİLAT"), bolum);
    for (QPushButton* b : {button_islem_alis, button_islem_satis, button_islem_odeme, button_islem_tahsilat}) {
        b->setMinimumHeight(32);
        b->setStyleSheet(islem_stili);
        islemler->addWidget(b, 1);
    }
    y->addLayout(islemler);

    lbl_musterino = new QLabel(QStringLiteral("0"), bolum);
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();
    return bolum;
}

QWidget* frm_prgpanel::hareket_bolumu_kur()
{
    auto* bolum = new QWidget(govde());
    auto* y = new QVBoxLayout(bolum);
    y->setContentsMargins(0, 3, 0, 0);
    y->setSpacing(0);

    // The movement strip with its three buttons.
    Picture4->setParent(bolum);
    auto* sy = static_cast<QHBoxLayout*>(Picture4->layout());
    const QString serit_dugmesi = QStringLiteral(
        "QPushButton { padding: 1px 14px; min-height: 18px; }");
    button_islem_goster = dugme(QStringLiteral("button_islem_goster"), QStringLiteral("&Göster"), Picture4);
    button_sirala = dugme(QStringLiteral("button_sirala"), QStringLiteral("Sı&rala"), Picture4);
    button_islem_filtre = dugme(QStringLiteral("button_islem_filtre"), QStringLiteral("Hareket &Bul"), Picture4);
    for (QPushButton* b : {button_islem_goster, button_sirala, button_islem_filtre}) {
        b->setStyleSheet(serit_dugmesi);
        b->ensurePolished();
        // 22 pixels high, more under a larger font; the strip takes them.
        const int boy = std::max(22, b->minimumSizeHint().height());
        b->setMinimumHeight(std::min(20, boy));
        b->setMaximumHeight(boy);
        Picture4->setFixedHeight(std::max(Picture4->height(), boy + 4));
        sy->addWidget(b);
    }
    sy->addSpacing(4);
    lbl_filtre = new QLabel(QStringLiteral("Filtrelenmiş liste"), Picture4);
    lbl_filtre->setObjectName(QStringLiteral("lbl_filtre"));
    lbl_filtre->setToolTip(QStringLiteral("Yalnızca 'Hareket Bul' ölçütlerine uyan hareketler gösteriliyor."));
    lbl_filtre->setStyleSheet(QStringLiteral("QLabel { background: #FFD54F; color: #3A2A00; font-weight: bold;"
                                             " border-radius: 3px; padding: 1px 8px; }"));
    lbl_filtre->hide();
    sy->insertWidget(1, lbl_filtre);
    y->addWidget(Picture4);
    Picture4->show();

    TDBGrid2 = new QTableView(bolum);
    TDBGrid2->setObjectName(QStringLiteral("TDBGrid2"));
    Data2 = new sorgu_modeli(this);
    Data2->setObjectName(QStringLiteral("Data2"));
    Data2->sutun_ekle(QStringLiteral("zaman"), QStringLiteral("Tarih"));
    Data2->sutun_ekle(QStringLiteral("islemtipi"), QStringLiteral("İşlem Tipi"));
    Data2->sutun_ekle(QStringLiteral("odemesekli"), QStringLiteral("Ödeme Şekli"));
    Data2->sutun_ekle(QStringLiteral("belgeno"), QStringLiteral("Belge No"));
    Data2->sutun_ekle(QStringLiteral("aciklama"), QStringLiteral("Açıklama"));
    Data2->sutun_ekle(QStringLiteral("borc"), QStringLiteral("Borç"), hucre_bicimi::para_tl);
    Data2->sutun_ekle(QStringLiteral("alacak"), QStringLiteral("Alacak"), hucre_bicimi::para_tl);
    izgara_hazirla(TDBGrid2, Data2);
    sutun_genislikleri(TDBGrid2, {tipik::zaman, tipik::islemtipi, tipik::odemesekli, tipik::belgeno, tipik::aciklama,
                                  tipik::tutar, tipik::tutar});
    auto* ic = new QVBoxLayout;
    ic->setContentsMargins(6, 6, 6, 4);
    ic->addWidget(TDBGrid2, 1);
    y->addLayout(ic, 1);

    // The balance under the grid.
    auto* alt = new QFrame(bolum);
    alt->setObjectName(QStringLiteral("bakiye_seridi"));
    alt->setStyleSheet(QStringLiteral(
        "QFrame#bakiye_seridi { background: white; border: 1px solid #C9D2E0; border-radius: 4px; }"));
    auto* ay = new QGridLayout(alt);
    ay->setContentsMargins(12, 4, 12, 6);
    ay->setHorizontalSpacing(10);
    ay->setVerticalSpacing(0);
    QFont deger_yazisi = font();
    deger_yazisi.setPointSize(11);
    deger_yazisi.setBold(true);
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
        l->setStyleSheet(QStringLiteral("color: #C00000; border: none; background: transparent;"));
    }
    auto* b1 = kucuk_baslik(QStringLiteral("HESAP DURUMU"), alt);
    auto* b2 = kucuk_baslik(QStringLiteral("HESAP BAKİYESİ"), alt);
    for (QLabel* l : {b1, b2})
        l->setStyleSheet(l->styleSheet() + QStringLiteral("border: none; background: transparent;"));
    b2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ay->addWidget(b1, 0, 0);
    ay->addWidget(lbl_alt_hesapdurumu, 1, 0);
    ay->addWidget(b2, 0, 1, 1, 2);
    ay->addWidget(lbl_alt_bakiye, 1, 1);
    ay->addWidget(lbl_alt_bakiyedurum, 1, 2);
    ay->setColumnStretch(0, 1);
    auto* ac = new QHBoxLayout;
    ac->setContentsMargins(6, 0, 6, 6);
    ac->addWidget(alt);
    y->addLayout(ac);
    return bolum;
}

void frm_prgpanel::sirala_paneli_kur()
{
    auto* p = new QFrame(govde());
    p->setObjectName(QStringLiteral("panel_sirala"));
    p->setStyleSheet(QStringLiteral("QFrame#panel_sirala { background: #EEF1F6; border: 2px solid #1C3F73; }"));
    p->setFrameShape(QFrame::NoFrame);
    panel_sirala = p;
    auto* y = new QVBoxLayout(p);
    y->setContentsMargins(2, 2, 2, 10);
    y->setSpacing(8);
    auto* serit = new baslik_seridi(QStringLiteral("Hareketleri Sırala"), true, p);
    serit->setObjectName(QStringLiteral("sirala_seridi"));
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
    ZemkoXPButton4 = dugme(QStringLiteral("ZemkoXPButton4"), QStringLiteral("&Uygula"), p, 100);
    a->addWidget(ZemkoXPButton4);
    y->addLayout(a);
    p->setFixedSize(300, 150);
    p->hide();
}

// ---------------------------------------------------------------- events

void frm_prgpanel::olaylari_bagla()
{
    // Tab order: the search box first, then the card in its own order.
    setTabOrder(txt_aranan, cm_aramakriter);
    setTabOrder(cm_aramakriter, TDBGrid1);
    QWidget* onceki = TDBGrid1;
    for (const kart_alani& a : kart_alanlari) {
        setTabOrder(onceki, txt_bilgi[a.indeks]);
        onceki = txt_bilgi[a.indeks];
    }
    setTabOrder(onceki, cm_odemegunu);
    onceki = cm_odemegunu;
    for (QWidget* w : std::initializer_list<QWidget*>{button_yeni, button_kaydet, button_degistir, button_sil,
                                                      button_iptal, button_islem_alis, button_islem_satis,
                                                      button_islem_odeme, button_islem_tahsilat, TDBGrid2}) {
        setTabOrder(onceki, w);
        onceki = w;
    }

    txt_aranan->installEventFilter(this);
    cm_odemegunu->installEventFilter(this);
    cm_odemegunu->view()->installEventFilter(this);

    connect(txt_aranan, &QLineEdit::textChanged, this, [this](const QString& metin) {
        const QString buyuk = buyuk_harf(metin);
        if (buyuk != metin) {
            // The change handler runs again for the upper-case text.
            const int imlec = txt_aranan->cursorPosition();
            txt_aranan->setText(buyuk);
            txt_aranan->setCursorPosition(imlec);
            return;
        }
        musteri_arama();
    });
    connect(cm_aramakriter, &QComboBox::activated, this, [this] {
        if (txt_aranan->isEnabled())
            txt_aranan->setFocus();
    });

    connect(TDBGrid1, &QTableView::clicked, Timer1, qOverload<>(&QTimer::start));
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        musteri_sec();
    });
    connect(TDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!liste_sessiz_)
            musteri_sec();
    });
    connect(TDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &frm_prgpanel::musteri_basligi_siralama);
    connect(TDBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, &frm_prgpanel::hareket_basligi_siralama);
    connect(TDBGrid2, &QTableView::doubleClicked, this, [this] { islem_goster(); });

    connect(button_yeni, &QPushButton::clicked, this, &frm_prgpanel::yeni_tiklandi);
    connect(button_degistir, &QPushButton::clicked, this, &frm_prgpanel::degistir_tiklandi);
    connect(button_iptal, &QPushButton::clicked, this, &frm_prgpanel::iptal_tiklandi);
    connect(button_kaydet, &QPushButton::clicked, this, &frm_prgpanel::kaydet_tiklandi);
    connect(button_sil, &QPushButton::clicked, this, &frm_prgpanel::sil_tiklandi);
    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_prgpanel::sifirla_tiklandi);
    connect(button_islem_filtre, &QPushButton::clicked, this, &frm_prgpanel::hareket_bul_tiklandi);

    connect(button_sirala, &QPushButton::clicked, this, &frm_prgpanel::sirala_tiklandi);
    connect(ZemkoXPButton4, &QPushButton::clicked, this, &frm_prgpanel::siralama_uygula);

    connect(button_islem_alis, &QPushButton::clicked, this, [this] { yeni_islem_ac(islem_turu::alis); });
    connect(button_islem_satis, &QPushButton::clicked, this, [this] { yeni_islem_ac(islem_turu::satis); });
    connect(button_islem_odeme, &QPushButton::clicked, this, [this] { yeni_islem_ac(islem_turu::odeme); });
    connect(button_islem_tahsilat, &QPushButton::clicked, this, [this] { yeni_islem_ac(islem_turu::tahsilat); });
    connect(button_islem_goster, &QPushButton::clicked, this, [this] {
        if (musterino() >= 1)
            islem_goster();
    });
}

bool frm_prgpanel::eventFilter(QObject* o, QEvent* e)
{
    if (o == txt_aranan && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
            const int satir = gecerli_satir(TDBGrid1);
            if (satir >= 0) {
                if (tus == Qt::Key_Up && satir >= 1)
                    liste_satirina_git(satir - 1);
                else if (tus == Qt::Key_Down && satir + 1 < Data1->rowCount())
                    liste_satirina_git(satir + 1);
            }
            txt_aranan->end(false);
            if (Data1->rowCount() >= 1)
                musteri_sec();
            return true;
        }
        return false;
    }
    if (o == cm_odemegunu || o == cm_odemegunu->view()) {
        if (e->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(e)->key();
            if (o == cm_odemegunu && (tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
                // Enter cycles through the card.
                txt_bilgi[0]->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (!duzenleme_ && tus != Qt::Key_Tab && tus != Qt::Key_Backtab)
                return true;
        }
        // While browsing the payment day can't be changed.
        if (!duzenleme_ && o == cm_odemegunu
            && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
                || e->type() == QEvent::Wheel))
            return true;
    }
    return alt_pencere::eventFilter(o, e);
}

QAbstractButton* frm_prgpanel::esc_dugmesi() const
{
    return panel_sirala->isVisible() ? ZemkoXPButton8 : alt_pencere::esc_dugmesi();
}

// ---------------------------------------------------------------- load

void frm_prgpanel::yukle()
{
    // A client area lower than the panel shortens its movement grid.
    esnek_boyut(this);
    pencere_ortala(this);
    liste_doldur(cm_odemegunu, odeme_gunleri(), QStringLiteral("PAZARTESİ"));
    {
        const QSignalBlocker b(cm_aramakriter);
        liste_doldur(cm_aramakriter, arama_ogeleri(), QStringLiteral("Adı,Soyadı"));
    }
    try {
        Data1->kaynak_ayarla(musteri_listesi_kaynagi());
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Müşteri listesi okunamadı: ") + h.aciklama());
    }
    liste_satirina_git(0);
    kart_dugmeleri(false);
    lock_texts();
    lock_islem_menu();
    musteri_sec();
    liste_doldur(cm_siralama_alan, siralama_alan_ogeleri(), QStringLiteral("İşlem Sırası"));
    liste_doldur(cm_siralama_yon, siralama_yon_ogeleri(), QStringLiteral("Büyükten Küçüğe..."));
    txt_aranan->setFocus();
}

// ---------------------------------------------------------------- card

void frm_prgpanel::lock_texts()
{
    for (QLineEdit* k : txt_bilgi) {
        arka_plan(k, renk::acik_gri);
        k->setReadOnly(true);
    }
    cm_odemegunu->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(renk::acik_gri.name()));
    // Locked, the card's boxes (read-only) and the day are passed over by Tab.
    cm_odemegunu->setFocusPolicy(Qt::NoFocus);
    duzenleme_ = false;
    txt_aranan->setEnabled(true);
    Frame1->setEnabled(true);
    TDBGrid1->setEnabled(true);
}

void frm_prgpanel::unlock_texts()
{
    duzenleme_ = true;
    for (QLineEdit* k : txt_bilgi) {
        arka_plan(k, renk::beyaz);
        k->setReadOnly(false);
    }
    cm_odemegunu->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(renk::beyaz.name()));
    cm_odemegunu->setFocusPolicy(Qt::StrongFocus);
    txt_aranan->setEnabled(false);
    Frame1->setEnabled(false);
    TDBGrid1->setEnabled(false);
}

void frm_prgpanel::lock_islem_menu()
{
    for (QPushButton* b : {button_islem_alis, button_islem_satis, button_islem_odeme, button_islem_tahsilat,
                           button_islem_filtre, button_islem_goster, button_sirala})
        b->setEnabled(false);
}

void frm_prgpanel::unlock_islem_menu()
{
    for (QPushButton* b : {button_islem_alis, button_islem_satis, button_islem_odeme, button_islem_tahsilat,
                           button_islem_filtre, button_islem_goster, button_sirala})
        b->setEnabled(true);
}

void frm_prgpanel::clear_textboxs()
{
    for (QLineEdit* k : txt_bilgi)
        k->clear();
}

void frm_prgpanel::kart_dugmeleri(bool duzenleme)
{
    button_degistir->setEnabled(!duzenleme);
    button_sil->setEnabled(!duzenleme);
    button_yeni->setEnabled(!duzenleme);
    button_kaydet->setEnabled(duzenleme);
    button_iptal->setEnabled(duzenleme);
}

void frm_prgpanel::yeni_tiklandi()
{
    kart_dugmeleri(true);
    unlock_texts();
    txt_bilgi[2]->setFocus();
    lock_islem_menu();
    clear_textboxs();
    lbl_musterino->setText(QStringLiteral("0"));
    // The code is only a proposal: without the counter none is made up.
    QString kod;
    try {
        kod = musteri_kodu_onerisi(sonraki_musteri_numarasi());
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Müşteri numarası sayacı okunamadığı için müşteri kodu önerilemedi; kodu "
                                   "kendiniz yazabilirsiniz.\n\n")
                    + h.aciklama());
    }
    txt_bilgi[0]->setText(kod);
    musteri_hareket_listele(0);
    lbl_ust_musteri_info->setText(QStringLiteral("Müşteri Bilgileri"));
}

void frm_prgpanel::degistir_tiklandi()
{
    if (Data1->rowCount() < 1)
        return;
    kart_dugmeleri(true);
    unlock_texts();
    txt_bilgi[2]->setFocus();
    lock_islem_menu();
}

void frm_prgpanel::iptal_tiklandi()
{
    kart_dugmeleri(false);
    lock_texts();
    unlock_islem_menu();
    Timer1->start();
    txt_aranan->setFocus();
}

void frm_prgpanel::kaydet_tiklandi()
{
    if (txt_bilgi[1]->text().isEmpty() && txt_bilgi[2]->text().isEmpty()) {
        uyari_goster(QStringLiteral("Lüften müşteri bilgilerini giriniz."));
        txt_bilgi[2]->setFocus();
        return;
    }
    if (cm_odemegunu->currentIndex() < 0) {
        uyari_goster(QStringLiteral("Lütfen 'Ödeme Günü' seçiniz."));
        cm_odemegunu->setFocus();
        return;
    }
    // A card the database refuses stays as typed, still editable.
    if (!musteri_ekle())
        return;
    kart_dugmeleri(false);
    unlock_islem_menu();
    lock_texts();
    if (listede_musteriye_git(kaydedilen_)) {
        musteri_sec();
    } else {
        // The list can't be read: the card shows the customer as stored.
        lock_islem_menu();
        lbl_musterino->setText(QString::number(kaydedilen_));
        lbl_ust_musteri_info->setText(txt_bilgi[2]->text());
        musteri_hareket_listele(kaydedilen_);
    }
    txt_aranan->setFocus();
}

bool frm_prgpanel::musteri_ekle()
{
    musteri_bilgisi m;
    m.musterikodu = txt_bilgi[0]->text();
    m.firmaadi = txt_bilgi[1]->text();
    m.adisoyadi = txt_bilgi[2]->text();
    m.telefon1 = txt_bilgi[3]->text();
    m.telefon2 = txt_bilgi[4]->text();
    m.faks = txt_bilgi[5]->text();
    m.adres = txt_bilgi[6]->text();
    m.aciklama = txt_bilgi[7]->text();
    m.odemegunu = cm_odemegunu->currentText();
    try {
        kaydedilen_ = musteri_kaydet(m, musterino());
    } catch (const veritabani_hatasi& h) {
        hata_goster(QStringLiteral("Müşteri bilgileri kaydedilemedi.\n") + h.aciklama());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- list

void frm_prgpanel::liste_satirina_git(int satir)
{
    liste_sessiz_ = true;
    satira_git(TDBGrid1, satir);
    liste_sessiz_ = false;
}

bool frm_prgpanel::listede_musteriye_git(qint64 no)
{
    auto bul = [this, no]() { return Data1->satir_bul(QStringLiteral("musterino"), no); };
    try {
        Data1->yenile();
        int satir = bul();
        if (satir < 0) {
            // The list's search leaves the stored customer out: show them all.
            {
                const QSignalBlocker b(txt_aranan);
                txt_aranan->clear();
            }
            Data1->kaynak_ayarla(musteri_listesi_kaynagi());
            satir = bul();
        }
        liste_satirina_git(std::max(satir, 0));
        return true;
    } catch (const veritabani_hatasi& h) {
        Data1->bosalt(Data1->kaynak());
        hata_goster(QStringLiteral("Müşteri listesi okunamadı.\n\n") + h.aciklama());
        return false;
    }
}

void frm_prgpanel::musteri_arama()
{
    try {
        Data1->kaynak_ayarla(musteri_arama_kaynagi(arama_alani(cm_aramakriter->currentText()), txt_aranan->text()));
    } catch (const veritabani_hatasi& h) {
        // The search text travels as a value, so only a broken database gets
        // here; the list and the card stay as they were.
        hata_goster(QStringLiteral("Müşteri araması yapılamadı.\n\n") + h.aciklama());
        return;
    }
    liste_satirina_git(0);
    musteri_sec();
}

void frm_prgpanel::musteri_listesi_yenile()
{
    try {
        Data1->yenile();
    } catch (const veritabani_hatasi& h) {
        // The old rows may hold a customer that is gone.
        Data1->bosalt(Data1->kaynak());
        hata_goster(QStringLiteral("Müşteri listesi okunamadı.\n\n") + h.aciklama());
    }
    liste_satirina_git(0);
}

void frm_prgpanel::musteri_sec()
{
    if (Data1->rowCount() < 1) {
        // The card keeps its customer and what the panel shows of it.
        lock_islem_menu();
        return;
    }
    const int satir = gecerli_satir(TDBGrid1);
    const qint64 no = Data1->deger(satir, QStringLiteral("musterino")).toLongLong();
    if (no <= 0) {
        musteri_hareket_listele(0);
        lock_islem_menu();
        clear_textboxs();
        lbl_musterino->setText(QStringLiteral("0"));
        return;
    }
    unlock_islem_menu();
    auto alan = [&](const char* ad) {
        const QVariant v = Data1->deger(satir, QLatin1String(ad));
        return v.isNull() ? QString() : v.toString();
    };
    txt_bilgi[0]->setText(alan("musterikodu"));
    txt_bilgi[1]->setText(alan("firmaadi"));
    txt_bilgi[2]->setText(alan("adisoyadi"));
    lbl_ust_musteri_info->setText(alan("adisoyadi"));
    txt_bilgi[3]->setText(alan("telefon1"));
    txt_bilgi[4]->setText(alan("telefon2"));
    txt_bilgi[5]->setText(alan("faks"));
    txt_bilgi[6]->setText(alan("adres"));
    txt_bilgi[7]->setText(alan("aciklama"));
    // A day that is none of the seven shows no day.
    cm_odemegunu->setCurrentIndex(cm_odemegunu->findText(alan("odemegunu")));
    lbl_musterino->setText(QString::number(no));
    musteri_hareket_listele(no);
}

void frm_prgpanel::musteri_basligi_siralama(int sutun)
{
    if (Data1->rowCount() < 1)
        return;
    const QString alan = Data1->sutun_alani(sutun);
    if (alan.isEmpty())
        return;
    sort_direction_cevir(sort_direction);
    kayit_kaynagi k = Data1->kaynak();
    k.sirala(alan, sort_direction);
    try {
        Data1->kaynak_ayarla(k);
    } catch (const veritabani_hatasi& h) {
        // The list keeps its rows and order.
        hata_goster(QStringLiteral("Müşteri listesi sıralanamadı.\n\n") + h.aciklama());
        return;
    }
    liste_satirina_git(0);
    musteri_sec();
}

qint64 frm_prgpanel::musterino() const { return sayi_oku(lbl_musterino->text()); }

// ---------------------------------------------------------------- movements

void frm_prgpanel::musteri_hareket_listele(qint64 d_musterino)
{
    lbl_filtre->hide();
    hareket_bolumunu_oku(hareket_listesi_kaynagi(d_musterino, siralama_oku()), d_musterino);
}

namespace {
const QString hareket_hatasi_metni = QStringLiteral("Müşterinin hareketleri okunamadı.");
const QString bakiye_hatasi_metni = QStringLiteral("Müşterinin bakiyesi hesaplanamadı.");
} // namespace

void frm_prgpanel::hareket_bolumunu_oku(kayit_kaynagi kaynak, qint64 no)
{
    // The listing runs even when the balance can't be computed, and the
    // balance even when the listing fails; one message tells both.
    QStringList hatalar;
    QString hata;
    if (!hareketleri_oku(kaynak.bos_mu() ? hareket_listesi_kaynagi(no, siralama_oku()) : kaynak, hata))
        hatalar << hareket_hatasi_metni + u'\n' + hata;
    if (!bakiye_oku(no, hata))
        hatalar << bakiye_hatasi_metni + u'\n' + hata;
    if (!hatalar.isEmpty())
        hata_goster(hatalar.join(QStringLiteral("\n\n")));
}

bool frm_prgpanel::hareketleri_oku(kayit_kaynagi kaynak, QString& hata)
{
    try {
        Data2->kaynak_ayarla(kaynak);
        satira_git(TDBGrid2, 0);
        return true;
    } catch (const veritabani_hatasi& h) {
        // No rows of the customer shown before stay under this one's card.
        Data2->bosalt(kaynak);
        hata = h.aciklama();
        return false;
    }
}

bool frm_prgpanel::bakiye_oku(qint64 no, QString& hata)
{
    bakiye_musterino_ = no;
    try {
        const bakiye_sonucu b = musteri_bakiyesi(no);
        // The figures follow a change of the regional formats.
        bicimli_yaz(lbl_alt_bakiye, [b] { return bakiye_metinleri_yap(b).tutar; });
        bicimli_yaz(lbl_alt_bakiyedurum, [b] { return bakiye_metinleri_yap(b).durum; });
        bicimli_yaz(lbl_alt_hesapdurumu, [b] { return bakiye_metinleri_yap(b).cumle; });
        bakiye_ = b;
        return true;
    } catch (const veritabani_hatasi& h) {
        // No figure rather than one of another customer.
        bakiye_.reset();
        lbl_alt_bakiye->clear();
        lbl_alt_bakiyedurum->clear();
        lbl_alt_hesapdurumu->setText(QStringLiteral("MÜŞTERİ BAKİYESİ HESAPLANAMADI."));
        hata = h.aciklama();
        return false;
    }
}

void frm_prgpanel::musteri_hareket_alt_toplam(qint64 d_musterino)
{
    QString hata;
    if (!bakiye_oku(d_musterino, hata))
        hata_goster(bakiye_hatasi_metni + QStringLiteral("\n\n") + hata);
}

void frm_prgpanel::hareketleri_yenile()
{
    if (Data2->kaynak().bos_mu())
        return;
    QString hata;
    if (!hareketleri_oku(Data2->kaynak(), hata))
        hata_goster(hareket_hatasi_metni + QStringLiteral("\n\n") + hata);
}

bool frm_prgpanel::hareket_kaynagi_ayarla(const kayit_kaynagi& kaynak, QString* hata, bool suzulmus)
{
    try {
        Data2->kaynak_ayarla(kaynak);
    } catch (const veritabani_hatasi& h) {
        if (hata)
            *hata = h.aciklama();
        return false;
    }
    lbl_filtre->setVisible(suzulmus);
    satira_git(TDBGrid2, 0);
    return true;
}

void frm_prgpanel::hareket_basligi_siralama(int sutun)
{
    if (Data2->rowCount() < 1)
        return;
    QString alan = Data2->sutun_alani(sutun);
    if (alan.isEmpty())
        return;
    // The date column sorts by the year-first key.
    if (alan == QLatin1String("zaman"))
        alan = QStringLiteral("tarihsaat");
    sort_direction_cevir(sort_direction);
    kayit_kaynagi k = Data2->kaynak();
    k.sirala(alan, sort_direction);
    try {
        Data2->kaynak_ayarla(k);
        satira_git(TDBGrid2, 0);
    } catch (const veritabani_hatasi& h) {
        // The grid keeps the same customer's rows in their old order.
        hata_goster(QStringLiteral("Hareketler sıralanamadı.\n\n") + h.aciklama());
    }
}

void frm_prgpanel::sirala_tiklandi()
{
    if (musterino() < 1)
        return;
    // Over the middle of the movement grid.
    const QRect alan(TDBGrid2->mapTo(govde(), QPoint(0, 0)), TDBGrid2->size());
    panel_sirala->move(alan.center() - QPoint(panel_sirala->width() / 2, panel_sirala->height() / 2));
    panel_sirala->raise();
    panel_sirala->show();
}

void frm_prgpanel::siralama_yaz(const QString& d_siralama)
{
    // A folder that can't be written keeps the old file; the grid is ordered
    // all the same.
    siralama_dosyaya_yaz(d_siralama);
}

void frm_prgpanel::siralama_uygula()
{
    const QString alan = siralama_alani(cm_siralama_alan->currentText());
    const QString yon = siralama_yonu(cm_siralama_yon->currentText());
    if (alan.isEmpty() || yon.isEmpty())
        return;
    siralama_yaz(alan + u' ' + yon);
    if (!Data2->kaynak().bos_mu()) {
        kayit_kaynagi k = Data2->kaynak();
        k.sirala(alan, yon);
        try {
            Data2->kaynak_ayarla(k);
            satira_git(TDBGrid2, 0);
        } catch (const veritabani_hatasi& h) {
            uyari_goster(QStringLiteral("Hatalı sorgulama : ") + h.aciklama());
            return;
        }
    }
    panel_sirala->hide();
}

// ---------------------------------------------------------------- child windows

secili_musteri frm_prgpanel::kart_musterisi() const
{
    secili_musteri m;
    m.musterino = musterino();
    m.musterikodu = txt_bilgi[0]->text();
    m.adisoyadi = txt_bilgi[2]->text();
    m.firmaadi = txt_bilgi[1]->text();
    m.telefon1 = txt_bilgi[3]->text();
    m.bakiye = lbl_alt_bakiye->text() + u' ' + lbl_alt_bakiyedurum->text();
    return m;
}

void frm_prgpanel::cocugu_ac(alt_pencere* w)
{
    // A window shown again keeps one connection, not one per opening.
    disconnect(w, nullptr, this, nullptr);
    connect(w, &alt_pencere::kapandi, this, [this] { setEnabled(true); });
    cocuk_goster(this, w);
}

frm_islem* frm_prgpanel::islem_penceresi_ac(islem_turu tur)
{
    frm_islem* w = frm_islem::ornek(tur);
    cocugu_ac(w);
    w->musteri_ayarla(kart_musterisi());
    connect(w, &frm_islem::kaydedildi, this, [this, w](qint64 no) {
        hareket_bolumunu_oku(Data2->kaynak(), no);
        w->bakiye_ayarla(kart_musterisi().bakiye);
    });
    connect(w, &frm_islem::silindi, this, &frm_prgpanel::silmeden_sonra_goster);
    return w;
}

void frm_prgpanel::yeni_islem_ac(islem_turu tur)
{
    if (musterino() < 1)
        return;
    islem_penceresi_ac(tur)->yeni_islem();
}

void frm_prgpanel::islem_goster()
{
    if (Data2->rowCount() < 1)
        return;
    const int satir = gecerli_satir(TDBGrid2);
    // The kind picks the window; a kind text that is none of the accepted
    // ones opens nothing.
    if (!islem_turu_oku(Data2->deger(satir, QStringLiteral("islemtipi")).toString()))
        return;
    // The movement is read whole before a window is touched, so the window
    // never holds half of one.
    std::optional<acilan_hareket> h;
    try {
        h = hareket_oku(Data2->deger(satir, QStringLiteral("hareketno")).toLongLong());
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Hareket okunamadı.\n\n") + e.aciklama());
        return;
    }
    if (!h) {
        // Gone (or changed) since the grid was read: the grid and the balance
        // show what is stored.
        uyari_goster(QStringLiteral("Bu hareket artık kayıtlı değil; hareket listesi yenilendi."));
        hareket_bolumunu_oku(Data2->kaynak(), musterino());
        return;
    }
    islem_penceresi_ac(h->tur)->hareket_doldur(*h);
}
