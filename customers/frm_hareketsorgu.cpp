/*
 * Builds the "HAREKET BUL" dialog and turns its state into a query for the opener. The constructor
 * lays out the criterion rows and the buttons, then sets the tab order and connects the signals;
 * yukle fills both lists and sets both dates to today. bul and tumunu_goster each emit
 * hareketler_secildi with a record source for musterino_, then close the dialog. musterino_ stays
 * 0 unless musteri_ayarla has run.
 */
#include "customers/frm_hareketsorgu.h"

#include "common/bolgesel.h"
#include "common/saat.h"
#include "movements/core/islem_turu.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::optional<QString> metin_kriteri(const QCheckBox* kutu, const QLineEdit* girdi)
{
    // An unticked box gives no criterion. A ticked box gives the input's text even when it is
    // empty, and that still counts as a criterion.
    if (!kutu->isChecked())
        return std::nullopt;
    return girdi->text();
}

std::optional<QString> liste_kriteri(const QCheckBox* kutu, const QComboBox* liste)
{
    if (!kutu->isChecked())
        return std::nullopt;
    return liste->currentText();
}
} // namespace

frm_hareketsorgu::frm_hareketsorgu() : alt_pencere(QStringLiteral("frm_hareketsorgu"), QStringLiteral("HAREKET BUL"))
{
    auto* dikey = new QVBoxLayout(govde());
    dikey->setContentsMargins(12, 12, 12, 12);
    dikey->setSpacing(10);
    // The order matters: kriterleri_kur and dugmeleri_kur create the widgets that
    // sekme_sirasini_kur and olaylari_bagla use, and before that those pointers are still null.
    kriterleri_kur(dikey);
    dikey->addStretch(1);
    dugmeleri_kur(dikey);
    sekme_sirasini_kur();
    olaylari_bagla();
    // The date range is ticked when the dialog opens; the rest are not.
    Check1->setChecked(true);
    // A little wider than the design size so the dates fit the larger font.
    boyut_twip(5640, 4020);
}

// The criterion boxes with their inputs, one row each, in screen order (the
// query keeps its own order of the boxes).
void frm_hareketsorgu::kriterleri_kur(QVBoxLayout* dikey)
{
    QWidget* g = govde();
    // These helpers give each new widget its object name and govde() as its parent, so the layouts
    // below only place them.
    const auto kutu = [g](const QString& ad, const QString& baslik) {
        auto* c = new QCheckBox(baslik, g);
        c->setObjectName(ad);
        return c;
    };
    const auto metin = [g](const QString& ad) {
        auto* t = new QLineEdit(g);
        t->setObjectName(ad);
        metin_kutusu(t);
        return t;
    };
    const auto liste = [g](const QString& ad) {
        auto* c = new QComboBox(g);
        c->setObjectName(ad);
        c->setEditable(false);
        return c;
    };

    Check1 = kutu(QStringLiteral("Check1"), QStringLiteral("Tarih Aralığı"));
    DTPicker1 = tarih_secici(g, QStringLiteral("DTPicker1"));
    DTPicker2 = tarih_secici(g, QStringLiteral("DTPicker2"));
    // The dates whole under a larger font too.
    for (QDateEdit* d : {DTPicker1, DTPicker2})
        d->setMinimumWidth(std::max(d->minimumWidth(), d->minimumSizeHint().width()));
    Label1 = new QLabel(QStringLiteral("İLE"), g);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    // The label is at least 24 pixels wide, or wider when its text needs more under the current
    // font.
    Label1->setFixedWidth(std::max(24, Label1->minimumSizeHint().width()));
    auto* tarih_satiri = new QHBoxLayout;
    tarih_satiri->setSpacing(2);
    tarih_satiri->addWidget(DTPicker1, 1);
    tarih_satiri->addWidget(Label1);
    tarih_satiri->addWidget(DTPicker2, 1);

    Check2 = kutu(QStringLiteral("Check2"), QStringLiteral("Belge No"));
    txt_belgeno = metin(QStringLiteral("txt_belgeno"));
    Check7 = kutu(QStringLiteral("Check7"), QStringLiteral("İşlem Tipi"));
    cm_islemtipi = liste(QStringLiteral("cm_islemtipi"));
    Check3 = kutu(QStringLiteral("Check3"), QStringLiteral("Ödeme Şekli"));
    cm_odemesekli = liste(QStringLiteral("cm_odemesekli"));
    Check4 = kutu(QStringLiteral("Check4"), QStringLiteral("Teslim Alan"));
    txt_teslimalan = metin(QStringLiteral("txt_teslimalan"));
    Check5 = kutu(QStringLiteral("Check5"), QStringLiteral("Teslim Yeri"));
    txt_teslimyeri = metin(QStringLiteral("txt_teslimyeri"));
    Check6 = kutu(QStringLiteral("Check6"), QStringLiteral("Açıklama"));
    txt_aciklama = metin(QStringLiteral("txt_aciklama"));

    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(7);
    // Only column 1 stretches, so the inputs take the spare width while the boxes keep their size.
    izgara->setColumnStretch(1, 1);
    izgara->addWidget(Check1, 0, 0);
    izgara->addLayout(tarih_satiri, 0, 1);
    int satir = 1;
    // The rows follow screen order (İşlem Tipi second), not the boxes' numbers. satir++ places
    // them in rows 1 to 6, under the date row 0.
    for (const auto& [k, girdi] : std::initializer_list<std::pair<QCheckBox*, QWidget*>>{
             {Check2, txt_belgeno},
             {Check7, cm_islemtipi},
             {Check3, cm_odemesekli},
             {Check4, txt_teslimalan},
             {Check5, txt_teslimyeri},
             {Check6, txt_aciklama}}) {
        izgara->addWidget(k, satir, 0);
        izgara->addWidget(girdi, satir++, 1);
    }
    dikey->addLayout(izgara);
}

// Below a line: "Tümünü Göster" and "Bul" at the right.
void frm_hareketsorgu::dugmeleri_kur(QVBoxLayout* dikey)
{
    auto* cizgi = new QFrame(govde());
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setFrameShadow(QFrame::Sunken);
    dikey->addWidget(cizgi);

    ZemkoXPButton1 = new QPushButton(QStringLiteral("Bul"), govde());
    ZemkoXPButton1->setObjectName(QStringLiteral("ZemkoXPButton1"));
    ZemkoXPButton2 = new QPushButton(QStringLiteral("Tümünü Göster"), govde());
    ZemkoXPButton2->setObjectName(QStringLiteral("ZemkoXPButton2"));
    ZemkoXPButton1->setMinimumWidth(90);
    ZemkoXPButton2->setMinimumWidth(120);
    auto* dugmeler = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge, with Tümünü Göster left of Bul.
    dugmeler->addStretch(1);
    dugmeler->addWidget(ZemkoXPButton2);
    dugmeler->addWidget(ZemkoXPButton1);
    dikey->addLayout(dugmeler);
}

// Each box, then its input, top to bottom; the buttons last.
void frm_hareketsorgu::sekme_sirasini_kur()
{
    const QList<QWidget*> sira = {Check1,        DTPicker1,      DTPicker2,      Check2,         txt_belgeno,
                                  Check7,        cm_islemtipi,   Check3,         cm_odemesekli,  Check4,
                                  txt_teslimalan, Check5,        txt_teslimyeri, Check6,         txt_aciklama,
                                  ZemkoXPButton1, ZemkoXPButton2};
    // Each neighbouring pair is chained, so tabbing runs through the whole list in order. Bul
    // comes before Tümünü Göster, although it stands to its right.
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);
}

void frm_hareketsorgu::olaylari_bagla()
{
    // Each box is handed its row's widgets and, separately, the first of them. For the date box
    // that list includes the "İLE" label between the two dates.
    kriter_kutusu(Check1, {DTPicker1, Label1, DTPicker2}, DTPicker1);
    kriter_kutusu(Check2, {txt_belgeno}, txt_belgeno);
    kriter_kutusu(Check3, {cm_odemesekli}, cm_odemesekli);
    kriter_kutusu(Check4, {txt_teslimalan}, txt_teslimalan);
    kriter_kutusu(Check5, {txt_teslimyeri}, txt_teslimyeri);
    kriter_kutusu(Check6, {txt_aciklama}, txt_aciklama);
    kriter_kutusu(Check7, {cm_islemtipi}, cm_islemtipi);

    connect(ZemkoXPButton1, &QPushButton::clicked, this, &frm_hareketsorgu::bul);
    connect(ZemkoXPButton2, &QPushButton::clicked, this, &frm_hareketsorgu::tumunu_goster);
}

void frm_hareketsorgu::yukle()
{
    pencere_ortala(this);
    // Both lists are refilled from islem_tipleri and odeme_sekilleri, each with a value given
    // ("ALIŞ", "Nakit"), and both dates are set back to today.
    liste_doldur(cm_islemtipi, islem_tipleri(), QStringLiteral("ALIŞ"));
    liste_doldur(cm_odemesekli, odeme_sekilleri(), QStringLiteral("Nakit"));
    DTPicker1->setDate(bugun());
    DTPicker2->setDate(bugun());
}

hareket_kriterleri frm_hareketsorgu::kriterler() const
{
    hareket_kriterleri k;
    if (Check1->isChecked())
        k.tarih = tarih_araligi{DTPicker1->date(), DTPicker2->date()};
    // The struct's fields follow the query's order, not the screen's, so Check7 (İşlem Tipi) is
    // read last.
    k.belgeno = metin_kriteri(Check2, txt_belgeno);
    k.odemesekli = liste_kriteri(Check3, cm_odemesekli);
    k.teslimalan = metin_kriteri(Check4, txt_teslimalan);
    k.teslimyeri = metin_kriteri(Check5, txt_teslimyeri);
    k.aciklama = metin_kriteri(Check6, txt_aciklama);
    k.islemtipi = liste_kriteri(Check7, cm_islemtipi);
    return k;
}

void frm_hareketsorgu::bul()
{
    const hareket_kriterleri k = kriterler();
    // Nothing ticked gives a warning, and focus goes to the first box. A ticked but empty text box
    // passes this check.
    if (k.bos_mu()) {
        uyari_goster(QStringLiteral("Lütfen arama kriterlerini seçiniz."));
        Check1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // true marks a filter's result, while tumunu_goster sends false. The signal is emitted before
    // kapat.
    Q_EMIT hareketler_secildi(hareket_filtresi(musterino_, k), true);
    kapat();
}

void frm_hareketsorgu::tumunu_goster()
{
    Q_EMIT hareketler_secildi(musteri_tum_hareketleri(musterino_), false);
    kapat();
}
