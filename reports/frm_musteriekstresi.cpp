/*
 * Builds and runs the statement of one customer. A customer group shows the chosen customer, and
 * eight ticked criteria narrow that customer's movements, listed in a grid with four total boxes
 * and the output panel. `frm_musteribul` supplies the customer: it calls `musterino_ayarla` and
 * fills the three display boxes. The hidden `lbl_musterino` is the state the run depends on, and
 * "Raporla" stays disabled until a number arrives. `raporla` takes one snapshot of the criteria,
 * loads the rows, writes the criteria line and asks for the sums. Those come back through the
 * callback given to `arka_toplamlar_kur`, into `toplamlari_yaz`. `sayfa` and `formuller` read the
 * labels and boxes back when the statement is saved or printed.
 */
#include "reports/frm_musteriekstresi.h"

#include "movements/core/islem_turu.h"

#include "reports/core/rapor_siralama.h"
#include "reports/frm_musteribul.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// One of the four totals: a caption over an amount and, for the balances, a side.
QWidget* ekstre_toplam_kutusu(QWidget* ust, const QString& baslik, QLabel** tutar, QLabel** durum)
{
    // The object name is the style sheet's selector, so the background and border apply to the box
    // itself. The second rule removes borders and backgrounds from its labels.
    auto* w = new QWidget(ust);
    w->setObjectName(QStringLiteral("toplam_kutusu"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("QWidget#toplam_kutusu { background: %1; border: 1px solid %2; border-radius: 4px; }"
                                    "QLabel { border: none; background: transparent; }")
                         .arg(renk::panel_zemini.name(), renk::cerceve.name()));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(10, 5, 10, 6);
    v->setSpacing(2);
    auto* b = new QLabel(baslik, w);
    b->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 8pt;").arg(renk::baslik_yazisi.name()));
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(b);
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    h->addStretch(1);
    *tutar = new QLabel(QStringLiteral("0,00"), w);
    (*tutar)->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 10pt;").arg(renk::deger_yazisi.name()));
    (*tutar)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->addWidget(*tutar);
    // A side label is made only when `durum` is not null. The two balance boxes get one, starting
    // as "(A)"; the two plain sums pass null.
    if (durum) {
        *durum = new QLabel(QStringLiteral("(A)"), w);
        (*durum)->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold; font-size: 10pt;").arg(renk::dikkat_yazisi.name()));
        h->addWidget(*durum);
    }
    v->addLayout(h);
    w->setMinimumWidth(160);
    return w;
}
} // namespace

frm_musteriekstresi::frm_musteriekstresi()
    : kriterli_rapor_penceresi(QStringLiteral("frm_musteriekstresi"), QStringLiteral("MÜŞTERİ HESAP EKSTRESİ"))
{
    arayuzu_kur();
    sekme_sirasi_kur();
    olaylari_bagla();
    boyut_twip(15600, 10200);
}

// ---------------------------------------------------------------- layout

void frm_musteriekstresi::arayuzu_kur()
{
    // Top to bottom: the customer and criteria groups, the criteria line, the grid (the only
    // stretching row) and the totals.
    auto* dis = new QVBoxLayout(govde());
    dis->setContentsMargins(12, 10, 12, 12);
    dis->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(musteri_bolumu_kur());
    // The customer group keeps its natural width; the criteria group takes the rest.
    ust->addWidget(kriter_bolumu_kur(), 1);
    dis->addLayout(ust);

    // The criteria line of the last run, then the rows.
    dis->addWidget(kriter_satiri_kur(false));
    dis->addWidget(izgara_kur(), 1);

    dis->addLayout(alt_bolumu_kur());
    // All six labels are registered with the background totals, including the two side labels, so
    // a failed or stopped sum covers every one of them.
    arka_toplamlar_kur({lbl_devreden_bakiye, lbl_devreden_bakiye_durumu, lbl_alt_toplamborc, lbl_alt_toplamalacak,
                        lbl_alt_bakiye, lbl_alt_bakiyedurum},
                       QStringLiteral("Hesap toplamları okunamadı: "),
                       [this](const QVariantList& satir) { toplamlari_yaz(satir); });
}

// The picked customer: three boxes that only show, "MÜŞTERİ BUL" and the
// hidden customer number.
QWidget* frm_musteriekstresi::musteri_bolumu_kur()
{
    auto* musteri = new QGroupBox(QStringLiteral("Musteri Bilgisi"), govde());
    auto* mg = new QGridLayout(musteri);
    mg->setHorizontalSpacing(8);
    mg->setVerticalSpacing(6);
    // The three boxes only display values; `musteri_sec` in the finder writes them.
    txt_musterikodu = gosterge_kutusu(musteri, QStringLiteral("txt_musterikodu"));
    txt_firmaadi = gosterge_kutusu(musteri, QStringLiteral("txt_firmaadi"));
    txt_adisoyadi = gosterge_kutusu(musteri, QStringLiteral("txt_adisoyadi"));
    const QList<std::pair<QString, QLineEdit*>> mk = {{QStringLiteral("Müşteri Kodu"), txt_musterikodu},
                                                      {QStringLiteral("Firma Adı"), txt_firmaadi},
                                                      {QStringLiteral("Adı,Soyadı"), txt_adisoyadi}};
    // Rows 0–2 each hold a caption and a box. Every box gets this window's event filter, which
    // passes focus on to "MÜŞTERİ BUL".
    for (int i = 0; i < mk.size(); ++i) {
        auto* e = new QLabel(mk[i].first, musteri);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mg->addWidget(e, i, 0);
        mg->addWidget(mk[i].second, i, 1);
        mk[i].second->installEventFilter(this);
    }
    button_islem_filtre = new QPushButton(QStringLiteral("MÜŞTERİ BUL"), musteri);
    button_islem_filtre->setObjectName(QStringLiteral("button_islem_filtre"));
    button_islem_filtre->setMinimumHeight(30);
    mg->addWidget(button_islem_filtre, 3, 1, Qt::AlignRight);
    // Row 4 takes the spare height, keeping the rows above at the top of the group.
    mg->setRowStretch(4, 1);
    mg->setColumnMinimumWidth(1, 220);
    // The placeholder is not a number, so `raporla` returns at once until a customer is chosen.
    // `musterino_ayarla` also compares against this text.
    lbl_musterino = new QLabel(QStringLiteral("XXXXXXXX"), musteri);
    lbl_musterino->setObjectName(QStringLiteral("lbl_musterino"));
    lbl_musterino->hide();
    return musteri;
}

// The eight criterion boxes with their inputs, and "Raporla".
QWidget* frm_musteriekstresi::kriter_bolumu_kur()
{
    auto* kriter = new QGroupBox(QStringLiteral("Rapor Kriterleri"), govde());
    auto* kg = new QGridLayout(kriter);
    kg->setHorizontalSpacing(8);
    kg->setVerticalSpacing(6);
    // Unlike the movement report, this window creates its check boxes with a local lambda, all
    // parented to the criteria group.
    auto kutu = [&](const QString& ad, const QString& metin) {
        auto* c = new QCheckBox(metin, kriter);
        c->setObjectName(ad);
        return c;
    };
    Check1 = kutu(QStringLiteral("Check1"), QStringLiteral("Tarih Aralığı"));
    Check2 = kutu(QStringLiteral("Check2"), QStringLiteral("Belge No"));
    Check7 = kutu(QStringLiteral("Check7"), QStringLiteral("İşlem Tipi"));
    Check3 = kutu(QStringLiteral("Check3"), QStringLiteral("Ödeme Şekli"));
    Check4 = kutu(QStringLiteral("Check4"), QStringLiteral("Teslim Alan"));
    Check5 = kutu(QStringLiteral("Check5"), QStringLiteral("Teslim Yeri"));
    Check6 = kutu(QStringLiteral("Check6"), QStringLiteral("Açıklama"));
    Check8 = kutu(QStringLiteral("Check8"), QStringLiteral("Sıralama"));

    DTPicker1 = tarih_secici(kriter, QStringLiteral("DTPicker1"));
    DTPicker2 = tarih_secici(kriter, QStringLiteral("DTPicker2"));
    Label1 = new QLabel(QStringLiteral("-"), kriter);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* tarihler = new QHBoxLayout;
    tarihler->setSpacing(6);
    tarihler->addWidget(DTPicker1);
    tarihler->addWidget(Label1);
    tarihler->addWidget(DTPicker2);
    tarihler->addStretch(1);

    auto metin = [&](const QString& ad) {
        auto* k = new QLineEdit(kriter);
        k->setObjectName(ad);
        metin_kutusu(k);
        return k;
    };
    txt_belgeno = metin(QStringLiteral("txt_belgeno"));
    txt_teslimalan = metin(QStringLiteral("txt_teslimalan"));
    txt_teslimyeri = metin(QStringLiteral("txt_teslimyeri"));
    txt_aciklama = metin(QStringLiteral("txt_aciklama"));
    cm_islemtipi = new QComboBox(kriter);
    cm_islemtipi->setObjectName(QStringLiteral("cm_islemtipi"));
    cm_odemesekli = new QComboBox(kriter);
    cm_odemesekli->setObjectName(QStringLiteral("cm_odemesekli"));
    cm_siralama = new QComboBox(kriter);
    cm_siralama->setObjectName(QStringLiteral("cm_siralama"));

    // The left half holds date, document number, movement kind and payment. The right half,
    // columns 3–4, holds receiver, place, description and order.
    kg->addWidget(Check1, 0, 0);
    kg->addLayout(tarihler, 0, 1);
    kg->addWidget(Check2, 1, 0);
    kg->addWidget(txt_belgeno, 1, 1);
    kg->addWidget(Check7, 2, 0);
    kg->addWidget(cm_islemtipi, 2, 1);
    kg->addWidget(Check3, 3, 0);
    kg->addWidget(cm_odemesekli, 3, 1);
    kg->addWidget(Check4, 0, 3);
    kg->addWidget(txt_teslimalan, 0, 4);
    kg->addWidget(Check5, 1, 3);
    kg->addWidget(txt_teslimyeri, 1, 4);
    kg->addWidget(Check6, 2, 3);
    kg->addWidget(txt_aciklama, 2, 4);
    kg->addWidget(Check8, 3, 3);
    kg->addWidget(cm_siralama, 3, 4);
    // Column 2 is an empty gap of at least 14 pixels between the two halves.
    kg->setColumnMinimumWidth(2, 14);
    kg->setColumnStretch(1, 1);
    kg->setColumnStretch(4, 1);
    button_raporla = new QPushButton(QStringLiteral("&Raporla"), kriter);
    button_raporla->setObjectName(QStringLiteral("button_raporla"));
    button_raporla->setMinimumSize(110, 30);
    // The button starts disabled. Only `musterino_ayarla` enables it, when a new customer number
    // is set.
    button_raporla->setEnabled(false);
    kg->addWidget(button_raporla, 4, 4, Qt::AlignRight);
    return kriter;
}

// The statement's rows: the grid and its model with the bound fields.
QWidget* frm_musteriekstresi::izgara_kur()
{
    // No width list is given, unlike the movement report, which passes widths for its three
    // customer columns.
    TDBGrid1 = hareket_izgarasi(govde(), Data1, {});
    return TDBGrid1;
}

// The four totals and, beside them, the output panel (hidden until a run
// lists rows).
QHBoxLayout* frm_musteriekstresi::alt_bolumu_kur()
{
    auto* alt = new QHBoxLayout;
    alt->setSpacing(8);
    alt->addWidget(ekstre_toplam_kutusu(govde(), QStringLiteral("DEVREDEN BAKİYE"), &lbl_devreden_bakiye, &lbl_devreden_bakiye_durumu));
    alt->addWidget(ekstre_toplam_kutusu(govde(), QStringLiteral("TOPLAM BORÇ"), &lbl_alt_toplamborc, nullptr));
    alt->addWidget(ekstre_toplam_kutusu(govde(), QStringLiteral("TOPLAM ALACAK"), &lbl_alt_toplamalacak, nullptr));
    alt->addWidget(ekstre_toplam_kutusu(govde(), QStringLiteral("MEVCUT BAKİYE"), &lbl_alt_bakiye, &lbl_alt_bakiyedurum));
    // The labels are named only after creation, because the helper names just the surrounding box.
    lbl_devreden_bakiye->setObjectName(QStringLiteral("lbl_devreden_bakiye"));
    lbl_devreden_bakiye_durumu->setObjectName(QStringLiteral("lbl_devreden_bakiye_durumu"));
    lbl_alt_toplamborc->setObjectName(QStringLiteral("lbl_alt_toplamborc"));
    lbl_alt_toplamalacak->setObjectName(QStringLiteral("lbl_alt_toplamalacak"));
    lbl_alt_bakiye->setObjectName(QStringLiteral("lbl_alt_bakiye"));
    lbl_alt_bakiyedurum->setObjectName(QStringLiteral("lbl_alt_bakiyedurum"));
    alt->addStretch(1);

    // The output panel sits to the right of the totals, after a stretch.
    alt->addWidget(yazdir_paneli_kur(cikti_dizilisi::cerceve_tek_satir));
    return alt;
}

// Criteria, then the run.
void frm_musteriekstresi::sekme_sirasi_kur()
{
    // Tab runs from "MÜŞTERİ BUL" through each criterion box and its input to "Raporla". The three
    // customer boxes are not in the chain.
    setTabOrder(button_islem_filtre, Check1);
    QWidget* onceki = Check1;
    for (QWidget* w : QList<QWidget*>{DTPicker1, DTPicker2, Check2, txt_belgeno, Check7, cm_islemtipi, Check3, cm_odemesekli,
                                      Check4, txt_teslimalan, Check5, txt_teslimyeri, Check6, txt_aciklama, Check8,
                                      cm_siralama, button_raporla}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
}

// ---------------------------------------------------------------- events

void frm_musteriekstresi::olaylari_bagla()
{
    // Opens the single finder instance as a child of this window.
    connect(button_islem_filtre, &QPushButton::clicked, this, [this] {
        cocuk_goster(this, frm_musteribul::ornek());
    });
    // Every input starts disabled, so an unticked criterion cannot be edited. `clicked` is emitted
    // for a user click but not for `setChecked`, so only the user's ticks enable or disable the
    // inputs and move the focus.
    for (QCheckBox* c : {Check1, Check2, Check7, Check3, Check4, Check5, Check6, Check8}) {
        for (QWidget* g : girdiler(c))
            g->setEnabled(false);
        connect(c, &QCheckBox::clicked, this, [this, c] { criteria_toggle(c, true); });
    }
    connect(button_raporla, &QPushButton::clicked, this, &frm_musteriekstresi::raporla);
}

// Maps each check box to the inputs it governs. A box that is not one of the eight gets an empty
// list, and `criteria_toggle` then does nothing.
QList<QWidget*> frm_musteriekstresi::girdiler(QCheckBox* c) const
{
    if (c == Check1)
        return {DTPicker1, Label1, DTPicker2};
    if (c == Check2)
        return {txt_belgeno};
    if (c == Check7)
        return {cm_islemtipi};
    if (c == Check3)
        return {cm_odemesekli};
    if (c == Check4)
        return {txt_teslimalan};
    if (c == Check5)
        return {txt_teslimyeri};
    if (c == Check6)
        return {txt_aciklama};
    if (c == Check8)
        return {cm_siralama};
    return {};
}

// Enables the inputs when the box is ticked and disables them when it is not. The first input
// takes the focus only when `odakla` is set and the box has just been ticked; for example, ticking
// Check1 enables DTPicker1, Label1 and DTPicker2 and focuses DTPicker1.
void frm_musteriekstresi::criteria_toggle(QCheckBox* c, bool odakla)
{
    const QList<QWidget*> g = girdiler(c);
    for (QWidget* w : g)
        w->setEnabled(c->isChecked());
    if (odakla && c->isChecked() && !g.isEmpty())
        g.first()->setFocus();
}

void frm_musteriekstresi::yukle()
{
    // The first statement order is preselected, so `kriterler` always has one.
    liste_doldur(cm_siralama, ekstre_siralamalari(), ekstre_siralamalari().first());
    rapor_yukle(QStringLiteral("med.ksr"), QStringLiteral("Müşteri Hesap Ekstresi Yazdır"));
    liste_doldur(cm_islemtipi, islem_tipleri(), QStringLiteral("ALIŞ"));
    liste_doldur(cm_odemesekli, odeme_sekilleri(), QStringLiteral("Nakit"));
    DTPicker1->setDate(bugun());
    DTPicker2->setDate(bugun());
    // Picking a customer is the first step, so the focus starts on the finder button.
    button_islem_filtre->setFocus();
}

// A number equal to the current one changes nothing, so the shown rows, totals and output panel
// remain.
void frm_musteriekstresi::musterino_ayarla(const QString& musterino)
{
    if (lbl_musterino->text() == musterino)
        return;
    lbl_musterino->setText(musterino);
    button_raporla->setEnabled(true);
    // The sums of the previous customer are no longer wanted.
    toplamlari_durdur();
    cikti_panelini_goster(false);
    button_raporla->setFocus();
    Q_EMIT musterino_degisti();
}

// Only ticked criteria are filled in; the order and the customer number are always set.
// `toLongLong` gives 0 for a text that is not a number, which is why `raporla` checks the number
// before calling this.
ekstre_kriterleri frm_musteriekstresi::kriterler() const
{
    ekstre_kriterleri k;
    k.musterino = lbl_musterino->text().toLongLong();
    if (Check1->isChecked())
        k.tarih = tarih_araligi{DTPicker1->date(), DTPicker2->date()};
    if (Check2->isChecked())
        k.belgeno = txt_belgeno->text();
    if (Check7->isChecked())
        k.islemtipi = cm_islemtipi->currentText();
    if (Check3->isChecked())
        k.odemesekli = cm_odemesekli->currentText();
    if (Check4->isChecked())
        k.teslimalan = txt_teslimalan->text();
    if (Check5->isChecked())
        k.teslimyeri = txt_teslimyeri->text();
    if (Check6->isChecked())
        k.aciklama = txt_aciklama->text();
    k.siralama = cm_siralama->currentText();
    return k;
}

void frm_musteriekstresi::raporla()
{
    bool sayi = false;
    // Only the parse result matters here. With the "XXXXXXXX" placeholder, `sayi` stays false and
    // nothing runs.
    lbl_musterino->text().toLongLong(&sayi);
    if (!sayi)
        return;
    const ekstre_kriterleri k = kriterler();
    try {
        kayit_kaynagi kaynak = ekstre_kaynagi(k);
        // This passes no prefix, unlike the movement report's "hareketler.", but does pass the
        // customer number as well as the date range.
        islem_sirasina_yonlendir(kaynak, {}, k.tarih, k.musterino);
        Data1->kaynak_ayarla(kaynak);
    } catch (const veritabani_hatasi& e) {
        // A database error is shown as a warning. The grid keeps its earlier rows, and neither the
        // criteria line nor the totals are touched.
        uyari_goster(QStringLiteral("Hatalı sorgulama : ") + e.aciklama());
        return;
    }
    satira_git(TDBGrid1, 0);
    kriter_satirini_yaz([k] { return ekstre_kriter_metni(k); });
    // Any failure of the sums is reported inside `toplamlari_oku`, so the result is not checked
    // here.
    musteri_hareket_alt_toplam(k);
}

bool frm_musteriekstresi::musteri_hareket_alt_toplam(const ekstre_kriterleri& k)
{
    return toplamlari_oku(ekstre_toplam_kaynagi(k));
}

// Each balance is shown as its absolute amount, with `durum()` written into the side label beside
// it. The two plain sums cover only the selected movements.
void frm_musteriekstresi::toplamlari_yaz(const QVariantList& satir)
{
    const ekstre_toplamlari t = ekstre_toplamlari_satirdan(satir);
    bicimli_yaz(lbl_devreden_bakiye, [t] { return t.devreden.mutlak().bicimle_tl(); });
    lbl_devreden_bakiye_durumu->setText(t.devreden.durum());
    bicimli_yaz(lbl_alt_toplamborc, [t] { return t.borc_secili.bicimle_tl(); });
    bicimli_yaz(lbl_alt_toplamalacak, [t] { return t.alacak_secili.bicimle_tl(); });
    bicimli_yaz(lbl_alt_bakiye, [t] { return t.mevcut.mutlak().bicimle_tl(); });
    lbl_alt_bakiyedurum->setText(t.mevcut.durum());
}

rapor_sayfasi frm_musteriekstresi::sayfa() const
{
    rapor_sayfasi p;
    p.duzen = sayfa_duzeni::standart;
    p.baslik_ogesi = QStringLiteral("<title>Müşteri Ekstre Dökümü</title>");
    p.govde_boslugu = true;
    p.firma_hucresi = QStringLiteral("<td width='100%' colspan='2'><b><font face='Verdana' size='3'>");
    p.firma = firma_satiri();
    p.rapor_basligi_hucresi =
        QStringLiteral("<td width='50%'><b><font face='Verdana' size='2'>Hesap Ekstre Dökümü</font></b></td>");

    p.bilgi_tablosu << sabit(QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                                            "collapse' bordercolor='#C0C0C0' width='38%' id='AutoNumber2' height='56'>"));
    // Each tuple holds a row height, a caption and the current box text; the last row is 20 high,
    // the first two 17.
    const QList<std::tuple<QString, QString, QString>> bilgi = {
        {QStringLiteral("17"), QStringLiteral("Müşteri Kodu"), txt_musterikodu->text()},
        {QStringLiteral("17"), QStringLiteral("Firma Adı"), txt_firmaadi->text()},
        {QStringLiteral("20"), QStringLiteral("Adı, Soyadı"), txt_adisoyadi->text()},
    };
    for (const auto& [yukseklik, baslik, d] : bilgi) {
        p.bilgi_tablosu << sabit(QStringLiteral("<tr>"))
                        << sabit(QStringLiteral("<td width='50%' bgcolor='#F3F3F3' height='%1'><b>").arg(yukseklik))
                        << sabit(QStringLiteral("<font face='Verdana' size='2'>%1</font></b></td>").arg(baslik))
                        << sabit(QStringLiteral("<td width='50%' height='%1'><font face='Verdana' size='2'>").arg(yukseklik))
                        << deger(d) << sabit(QStringLiteral("</font></td>")) << sabit(QStringLiteral("</tr>"));
    }
    p.bilgi_tablosu << sabit(QStringLiteral("</table>"));

    p.veri_tablosu_acilis = QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                                           "collapse' bordercolor='#C0C0C0' width='160%' id='AutoNumber3' height='69'>");
    // The criteria row spans all ten data columns with `colspan='10'`.
    p.kriter_satiri = {sabit(QStringLiteral("<tr>")),
                       sabit(QStringLiteral("<td width='100%' colspan='10' height='16' bgcolor='#F3F3F3'><b>")),
                       sabit(QStringLiteral("<font face='Verdana' size='2'>")),
                       deger(txt_sorgu->text()),
                       sabit(QStringLiteral("</font></b></td>")),
                       sabit(QStringLiteral("</tr>"))};

    struct sutun_tanimi {
        const char* genislik;
        bool sag;
        const char* etiket;
        const char* alan;
        hucre_bicimi bicim;
    };
    // The widths add up to 100: 6+6+8+8+8+7+9+10+12+26. The money columns are right-aligned.
    static const sutun_tanimi sutunlar[] = {
        {"6", false, "Tarih", "tarih", hucre_bicimi::tarih},
        {"6", false, "Saat", "saat", hucre_bicimi::metin},
        {"8", false, "İşlem Tipi", "islemtipi", hucre_bicimi::metin},
        {"8", false, "Ödeme Şekli", "odemesekli", hucre_bicimi::metin},
        {"8", false, "Belge No", "belgeno", hucre_bicimi::metin},
        {"7", true, "Borç", "borc", hucre_bicimi::para},
        {"9", true, "Alacak", "alacak", hucre_bicimi::para},
        {"10", false, "Teslim Alan", "teslimalan", hucre_bicimi::metin},
        {"12", false, "Teslim Yeri", "teslimyeri", hucre_bicimi::metin},
        {"26", false, "Açıklama", "aciklama", hucre_bicimi::metin},
    };
    for (const sutun_tanimi& s : sutunlar) {
        const QString g = QString::fromUtf8(s.genislik);
        // The same alignment goes on the header cell and the value cell, so captions line up with
        // their amounts.
        const QString hiza = s.sag ? QStringLiteral(" align='right'") : QString();
        p.sutunlar << rapor_sutunu{
            QStringLiteral("<td width='%1%' bgcolor='#F3F3F3' height='15'%2><b>").arg(g, hiza),
            QStringLiteral("<font face='Verdana' size='2'>%1</font></b></td>").arg(QString::fromUtf8(s.etiket)),
            QStringLiteral("<td width='%1%' height='16'%2><font face='Verdana' size='2'>").arg(g, hiza),
            QString::fromUtf8(s.alan), s.bicim};
    }

    p.toplamlar << sabit(QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                                        "collapse' bordercolor='#C0C0C0' width='47%' id='AutoNumber4' align='left' "
                                        "height='38'>"))
                << sabit(QStringLiteral("<tr>"));
    // The captions follow the same order as the values in the row below.
    for (const char* b : {"DEVREDEN BAKİYE", "TOPLAM BORÇ", "TOPLAM ALACAK", "MEVCUT BAKİYE"}) {
        p.toplamlar << sabit(QStringLiteral("<td width='25%' bgcolor='#F3F3F3' height='21' align='right'><b>"))
                    << sabit(QStringLiteral("<font face='Verdana' size='2'>%1</font></b></td>").arg(QString::fromUtf8(b)));
    }
    p.toplamlar << sabit(QStringLiteral("</tr>")) << sabit(QStringLiteral("<tr>"));
    // Each balance is joined to its side label with a space, the same form `formuller` uses.
    for (const QString& d : {lbl_devreden_bakiye->text() + u' ' + lbl_devreden_bakiye_durumu->text(),
                             lbl_alt_toplamborc->text(), lbl_alt_toplamalacak->text(),
                             lbl_alt_bakiye->text() + u' ' + lbl_alt_bakiyedurum->text()}) {
        p.toplamlar << sabit(QStringLiteral("<td width='25%' height='16' align='right'><font face='Verdana' size='2'>"))
                    << deger(d) << sabit(QStringLiteral("</font></td>"));
    }
    p.toplamlar << sabit(QStringLiteral("</tr>")) << sabit(QStringLiteral("</table>"));
    p.basari_sozleri = QStringLiteral("Müşteri Hesap Ekstresi '");
    return p;
}

QString frm_musteriekstresi::disa_aktarma_adi() const
{
    // The export name includes the customer code, so statements of different customers get
    // different names.
    return QStringLiteral("Musteri_Ekstre_") + txt_musterikodu->text() + u'_';
}

// The labels and boxes are read at call time, so the formulas carry the last run's values.
QList<rapor_formulu> frm_musteriekstresi::formuller() const
{
    return {{QStringLiteral("f_firmainfo"), firma_satiri()},
            {QStringLiteral("f_musterikodu"), txt_musterikodu->text()},
            {QStringLiteral("f_firmaadi"), txt_firmaadi->text()},
            {QStringLiteral("f_adisoyadi"), txt_adisoyadi->text()},
            {QStringLiteral("f_sorgumetni"), txt_sorgu->text()},
            {QStringLiteral("f_toplamborc"), lbl_alt_toplamborc->text()},
            {QStringLiteral("f_toplamalacak"), lbl_alt_toplamalacak->text()},
            {QStringLiteral("f_bakiye"), lbl_alt_bakiye->text() + u' ' + lbl_alt_bakiyedurum->text()},
            {QStringLiteral("f_devredenbakiye"), lbl_devreden_bakiye->text() + u' ' + lbl_devreden_bakiye_durumu->text()}};
}

bool frm_musteriekstresi::eventFilter(QObject* o, QEvent* e)
{
    // The customer boxes pass the focus on to "MÜŞTERİ BUL".
    if (e->type() == QEvent::FocusIn && (o == txt_musterikodu || o == txt_firmaadi || o == txt_adisoyadi)) {
        // The focus move is queued with a zero-delay timer instead of being made inside the
        // focus-in event. The event itself still goes on to the base filter.
        QTimer::singleShot(0, button_islem_filtre, [b = button_islem_filtre] { b->setFocus(); });
    }
    return kriterli_rapor_penceresi::eventFilter(o, e);
}
