/*
 * Builds the customer balance report window in three variants: the overall balance list, the
 * creditors and the debtors. All three are driven by one static table of captions, flags and
 * names, picked by the window's type. The constructor lays out the criteria row, the grid, the
 * total boxes and a hidden wait panel, then wires the events. Raporla shows the panel and starts a
 * single-shot timer whose timeout runs hesap_durum: the calculation, the listing of its table into
 * Data1, then the totals. sayfa() and formuller() read the combo and the total labels as they
 * stand to build the exported page and the print template's fields.
 */
#include "reports/frm_hesap_durum.h"

#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Everything in which the three windows differ.
struct varyant {
    const char* pencere;       // registry name
    const char* baslik;        // title strip
    const char* bakiye_sutunu; // grid caption and page label of `bakiye`
    bool tip_sutunu;           // the "Bakiye Tipi" column (overview)
    // These flags say which total boxes the variant shows. A false flag goes with a null caption,
    // which is read only behind the flag.
    bool borc_toplami, alacak_toplami;
    const char* borc_toplam_basligi;
    const char* alacak_toplam_basligi;
    const char* bos_toplam;    // the total labels' text before the first run
    // The report template file and the print title, both handed to rapor_yukle when the window
    // loads.
    const char* sablon;
    const char* yazdirma_basligi;
    const char* dosya_adi;     // export default name, without date or extension
    const char* rapor_adi;     // title element and title cell
    const char* basari;        // first words of the success message
};

// Each variant is a function-local static, built once on the first call. genel is also the result
// for any value the switch does not name.
const varyant& varyant_of(hesap_durum_turu t)
{
    static const varyant genel{"frm_musteridurumlari", "MÜŞTERİ B/A RAPORU", "Bakiye", true, true, true,
                               "Borçlu Bakiyelerin Toplamı", "Alacaklı Bakiyelerin Toplamı", "0,00", "mhd.ksr",
                               "Müşteri B/A Raporu Yazdır", "Musteri_BA_Raporu", "Müşteri B/A Raporu",
                               "Müşteri Hesap Durumları '"};
    static const varyant alacak{"frm_alacaklilar", "ALACAKLI MÜŞTERİLER RAPORU", "Alacak Tutarı", false, false, true,
                                nullptr, "Alacak Tutarlar Toplamı", "0,00 TL", "amr.ksr",
                                "Alacaklı Müşteriler Raporu Yazdır", "Alacakli_Musteriler_Raporu",
                                "Alacaklı Müşteriler Raporu", "Alacaklı Müşteriler Raporu '"};
    static const varyant borc{"frm_borclular", "BORÇLU MÜŞTERİLER RAPORU", "Borç Tutarı", false, true, false,
                              "Borç Tutarlar Toplamı", nullptr, "0,00 TL", "bmr.ksr", "Borçlu Müşteriler Raporu",
                              "Borclu_Musteriler_Raporu", "Borçlu Müşteriler Raporu", "Borçlu Müşteriler Raporu '"};
    switch (t) {
    case hesap_durum_turu::alacaklilar:
        return alacak;
    case hesap_durum_turu::borclular:
        return borc;
    case hesap_durum_turu::genel:
        break;
    }
    return genel;
}

// The variant table holds UTF-8 literals with Turkish letters, so every char pointer read from it
// goes through here to become a QString.
QString u8(const char* s) { return QString::fromUtf8(s); }


// A caption cell's text on the page.
QString sayfa_etiketi(const QString& m)
{
    // Closes the bold opened at the end of each header cell opening, e.g. "Faks" gives "<font
    // face='Verdana' size='2'>Faks</font></b></td>". The same closing serves the totals table's
    // captions.
    return QStringLiteral("<font face='Verdana' size='2'>") + m + QStringLiteral("</font></b></td>");
}

// The page's columns, in the grid's order.
QList<rapor_sutunu> sayfa_sutunlari(const varyant& v)
{
    QList<rapor_sutunu> l;
    const auto sutun = [&l](const QString& genislik, const QString& ek, const QString& baslik, const QString& alan,
                            hucre_bicimi b = hucre_bicimi::metin) {
        // The header and data openings share the width and the extra attribute, so a column's
        // cells line up with its header. E.g. ("11%", " align='left'") yields "<td width='11%'
        // bgcolor='#F3F3F3' height='16' align='left'><b>".
        l << rapor_sutunu{QStringLiteral("<td width='%1' bgcolor='#F3F3F3' height='16'%2><b>").arg(genislik, ek),
                          sayfa_etiketi(baslik),
                          QStringLiteral("<td width='%1' height='16'%2><font face='Verdana' size='2'>").arg(genislik, ek),
                          alan, b};
    };
    const QString sol = QStringLiteral(" align='left'");
    sutun(QStringLiteral("7%"), {}, QStringLiteral("Müşteri Kodu"), QStringLiteral("musterikodu"));
    sutun(QStringLiteral("13%"), {}, QStringLiteral("Adı, Soyadı"), QStringLiteral("adisoyadi"));
    sutun(QStringLiteral("11%"), {}, QStringLiteral("Firma Adı"), QStringLiteral("firmaadi"));
    sutun(QStringLiteral("10%"), {}, QStringLiteral("Telefon (1)"), QStringLiteral("telefon1"));
    sutun(QStringLiteral("10%"), {}, QStringLiteral("Telefon (2)"), QStringLiteral("telefon2"));
    sutun(QStringLiteral("11%"), sol, QStringLiteral("Faks"), QStringLiteral("faks"));
    // The page marks the balance as para, so its cell carries the exact amount for a spreadsheet,
    // while the grid shows the same field as para_tl.
    sutun(QStringLiteral("7%"), sol, u8(v.bakiye_sutunu), QStringLiteral("bakiye"), hucre_bicimi::para);
    // Only the overview variant has the balance type column, which keeps these page columns in
    // step with the grid columns added in izgarayi_kur.
    if (v.tip_sutunu)
        sutun(QStringLiteral("9%"), {}, QStringLiteral("Bakiye Tipi"), QStringLiteral("bakiyetipi"));
    return l;
}
} // namespace

// The registry name is the key that both ornek and yuklu look the window up by, so each variant is
// a separate window.
QString frm_hesap_durum::pencere_adi(hesap_durum_turu tur) { return u8(varyant_of(tur).pencere); }

frm_hesap_durum* frm_hesap_durum::ornek(hesap_durum_turu tur)
{
    return tekil<frm_hesap_durum>(pencere_adi(tur), [tur] { return new frm_hesap_durum(tur); });
}

bool frm_hesap_durum::yuklu(hesap_durum_turu tur) { return yuklu_pencere(pencere_adi(tur)) != nullptr; }

// Layout comes before the connections, which need the buttons and Timer1 to exist.
frm_hesap_durum::frm_hesap_durum(hesap_durum_turu tur)
    : rapor_penceresi(pencere_adi(tur), u8(varyant_of(tur).baslik), false), tur_(tur)
{
    duzeni_kur();
    olaylari_bagla();
    boyut_twip(13800, 8400);
}

// ---------------------------------------------------------------- layout

void frm_hesap_durum::duzeni_kur()
{
    QWidget* g = govde();
    auto* dikey = new QVBoxLayout(g);
    dikey->setContentsMargins(12, 10, 12, 12);
    dikey->setSpacing(10);
    dikey->addLayout(ust_satiri_kur());
    // Stretch factor 1 hands all spare height to the grid.
    dikey->addWidget(izgarayi_kur(), 1);
    dikey->addLayout(toplamlari_kur());
    // The wait panel is built last and kept out of every layout; raporla places it by hand.
    bekleme_panelini_kur();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot with a 100 ms delay, so the click returns to the event loop and the wait panel
    // shown by raporla is drawn before the run, which holds the thread until it ends.
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
}

QLayout* frm_hesap_durum::ust_satiri_kur()
{
    // The payment-day choice and the outputs.
    QWidget* g = govde();
    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    auto* kriter = new QGroupBox(QStringLiteral("Rapor Kriteri"), g);
    auto* kriter_y = new QHBoxLayout(kriter);
    kriter_y->setContentsMargins(10, 8, 10, 8);
    kriter_y->setSpacing(8);
    Label2 = new QLabel(QStringLiteral("Ödeme Günü:"), kriter);
    Label2->setObjectName(QStringLiteral("Label2"));
    cm_odemegunu = new QComboBox(kriter);
    cm_odemegunu->setObjectName(QStringLiteral("cm_odemegunu"));
    cm_odemegunu->setEditable(false);
    cm_odemegunu->setMinimumWidth(130);
    button_raporla = new QPushButton(QStringLiteral("&Raporla"), kriter);
    button_raporla->setObjectName(QStringLiteral("button_raporla"));
    button_raporla->setMinimumWidth(88);
    kriter_y->addWidget(Label2);
    kriter_y->addWidget(cm_odemegunu);
    kriter_y->addWidget(button_raporla);
    ust->addWidget(kriter);
    ust->addStretch(1);

    // The helper builds the frameless output panel, and its three button pointers are kept in the
    // window's members.
    const cikti_dugmeleri c = cikti_paneli_kur(cikti_dizilisi::cercevesiz,
                                               {QStringLiteral("cikti_dugmeleri"), QStringLiteral("button_word"),
                                                QStringLiteral("button_excel"), QStringLiteral("button_yazdir")});
    button_word = c.word;
    button_excel = c.excel;
    button_yazdir = c.yazdir;
    ust->addWidget(c.panel, 0, Qt::AlignBottom);
    return ust;
}

QWidget* frm_hesap_durum::izgarayi_kur()
{
    const varyant& v = varyant_of(tur_);
    // Columns are registered on Data1 before izgara_hazirla binds it to the new view.
    Data1->sutun_ekle(QStringLiteral("musterikodu"), QStringLiteral("Müşteri Kodu"));
    Data1->sutun_ekle(QStringLiteral("adisoyadi"), QStringLiteral("Adı, Soyadı"));
    Data1->sutun_ekle(QStringLiteral("firmaadi"), QStringLiteral("Firma Adı"));
    Data1->sutun_ekle(QStringLiteral("telefon1"), QStringLiteral("Telefon (1)"));
    Data1->sutun_ekle(QStringLiteral("telefon2"), QStringLiteral("Telefon (2)"));
    Data1->sutun_ekle(QStringLiteral("faks"), QStringLiteral("Faks"));
    Data1->sutun_ekle(QStringLiteral("bakiye"), u8(v.bakiye_sutunu), hucre_bicimi::para_tl);
    if (v.tip_sutunu)
        Data1->sutun_ekle(QStringLiteral("bakiyetipi"), QStringLiteral("Bakiye Tipi"));
    TDBGrid1 = new QTableView(govde());
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    izgara_hazirla(TDBGrid1, Data1);
    sutun_genislikleri(TDBGrid1, {tipik::musteri_kodu, tipik::adisoyadi, tipik::firmaadi, tipik::telefon, tipik::telefon,
                                  tipik::telefon, tipik::tutar, tipik::bakiyetipi});
    return TDBGrid1;
}

QLayout* frm_hesap_durum::toplamlari_kur()
{
    // The totals under the grid, at the right.
    const varyant& v = varyant_of(tur_);
    QWidget* g = govde();
    auto* alt = new QHBoxLayout;
    alt->setSpacing(12);
    alt->addStretch(1);
    // toplam_kutusu hands the new label back through the pointer. A total the variant lacks never
    // has its member set here, and hesap_durum_toplam, formuller and toplam_tablosu test that
    // member for null before use. Until the first run the label shows bos_toplam.
    if (v.borc_toplami)
        alt->addWidget(toplam_kutusu(g, u8(v.borc_toplam_basligi), &lbl_alt_toplamborc,
                                     QStringLiteral("lbl_alt_toplamborc"), u8(v.bos_toplam)));
    if (v.alacak_toplami)
        alt->addWidget(toplam_kutusu(g, u8(v.alacak_toplam_basligi), &lbl_alt_toplamalacak,
                                     QStringLiteral("lbl_alt_toplamalacak"), u8(v.bos_toplam)));
    return alt;
}

void frm_hesap_durum::bekleme_panelini_kur()
{
    // The wait panel, over the grid while a run goes on.
    picture_wait = new QFrame(govde());
    picture_wait->setObjectName(QStringLiteral("picture_wait"));
    picture_wait->setFrameShape(QFrame::StyledPanel);
    picture_wait->setStyleSheet(
        QStringLiteral("QFrame#picture_wait { background: %1; border: 2px solid %2; border-radius: 6px; }")
            .arg(renk::panel_zemini.name(), renk::vurgu.name()));
    auto* bekle_y = new QVBoxLayout(picture_wait);
    bekle_y->setContentsMargins(18, 14, 18, 16);
    bekle_y->setSpacing(8);
    auto* bekle_metni = new QLabel(QStringLiteral("Lütfen Bekleyiniz.."), picture_wait);
    bekle_metni->setAlignment(Qt::AlignCenter);
    bekle_metni->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; font-size: 10pt; }").arg(renk::baslik_yazisi.name()));
    ProgressBar1 = new QProgressBar(picture_wait);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(16);
    bekle_y->addWidget(bekle_metni);
    bekle_y->addWidget(ProgressBar1);
    // The panel is fixed at 260 by 78, so raporla can centre it from its own size.
    picture_wait->setFixedSize(260, 78);
    picture_wait->hide();
}

// ---------------------------------------------------------------- events

void frm_hesap_durum::olaylari_bagla()
{
    connect(button_raporla, &QPushButton::clicked, this, &frm_hesap_durum::raporla);
    // Stopping the already single-shot timer does no harm; hesap_durum then runs inside the
    // timeout, with the panel on screen.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        hesap_durum();
    });

    setTabOrder(cm_odemegunu, button_raporla);
    setTabOrder(button_raporla, TDBGrid1);
}

void frm_hesap_durum::yukle()
{
    const varyant& v = varyant_of(tur_);
    rapor_yukle(u8(v.sablon), u8(v.yazdirma_basligi));
    // A range of 0..100 with value 100 keeps the bar full, and nothing here steps it.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    liste_doldur(cm_odemegunu, odeme_gunu_listesi(), odeme_gunu_tumu);
}

void frm_hesap_durum::raporla()
{
    const QWidget* g = govde();
    // Centres the panel on the body's current size, e.g. a body of 900 by 500 puts its corner at
    // (320, 211).
    picture_wait->move((g->width() - picture_wait->width()) / 2, (g->height() - picture_wait->height()) / 2);
    picture_wait->raise();
    picture_wait->show();
    Timer1->start();
}

void frm_hesap_durum::hesap_durum()
{
    // The grid lets go of the table before the run rewrites it.
    Data1->clear();
    // A failed calculation hides the panel and tells the user, but the method goes on, so the grid
    // is refilled from what the table still holds.
    try {
        hesap_durum_calistir(tur_, cm_odemegunu->currentText());
    } catch (const veritabani_hatasi& e) {
        picture_wait->hide();
        hata_goster(QStringLiteral("Hesap durumları hesaplanamadı; önceki rapor olduğu gibi kaldı.\n") + e.aciklama());
    }
    // The grid shows what the table holds: the new rows, or after a failed
    // run the previous ones.
    bool listelendi = true;
    try {
        // The source is set again even after a failed run, and a failure here marks the report as
        // not listed.
        Data1->kaynak_ayarla(hesap_durum_kaynagi(tur_));
    } catch (const veritabani_hatasi& e) {
        listelendi = false;
        picture_wait->hide();
        hata_goster(QStringLiteral("Hesap durumları listelenemedi.\n") + e.aciklama());
    }
    // The panel is hidden again on every path, since the success path has not hidden it yet.
    picture_wait->hide();
    // The output buttons come up only when the grid holds rows, and the grid then goes to its
    // first row.
    if (Data1->rowCount() > 0)
        show_buttons();
    satira_git(TDBGrid1, 0);
    // A report whose rows or totals could not be read is not put out (no
    // page without rows or totals and a success message).
    if (!hesap_durum_toplam() || !listelendi)
        cikti_panelini_goster(false);
}

bool frm_hesap_durum::hesap_durum_toplam()
{
    // Returns false when the totals cannot be read, after showing the error. On success, each
    // label the variant has gets its amount through bicimle_tl, with t copied into the lambda.
    hesap_durum_toplamlari t;
    try {
        t = hesap_durum_toplamlari_oku();
    } catch (const veritabani_hatasi& e) {
        // No total of an earlier run stays beside these rows.
        for (QLabel* l : {lbl_alt_toplamborc, lbl_alt_toplamalacak})
            if (l)
                l->clear();
        hata_goster(QStringLiteral("Bakiye toplamları okunamadı.\n") + e.aciklama());
        return false;
    }
    if (lbl_alt_toplamborc)
        bicimli_yaz(lbl_alt_toplamborc, [t] { return t.borclu.bicimle_tl(); });
    if (lbl_alt_toplamalacak)
        bicimli_yaz(lbl_alt_toplamalacak, [t] { return t.alacakli.bicimle_tl(); });
    return true;
}

void frm_hesap_durum::show_buttons() { cikti_panelini_goster(true); }

QString frm_hesap_durum::disa_aktarma_adi() const { return u8(varyant_of(tur_).dosya_adi); }

QList<rapor_formulu> frm_hesap_durum::formuller() const
{
    // The creditor list leaves index 1 unset, the debtor list index 2.
    QList<rapor_formulu> f;
    // Index 0 carries the company line and index 3 the chosen payment day. The total fields take
    // the labels' text exactly as shown.
    f << rapor_formulu{QStringLiteral("f_firmainfo"), firma_satiri(), 0};
    if (lbl_alt_toplamborc)
        f << rapor_formulu{QStringLiteral("f_toplamborc"), lbl_alt_toplamborc->text(), 1};
    if (lbl_alt_toplamalacak)
        f << rapor_formulu{QStringLiteral("f_toplamalacak"), lbl_alt_toplamalacak->text(), 2};
    f << rapor_formulu{QStringLiteral("f_odemegunu"), cm_odemegunu->currentText(), 3};
    return f;
}

rapor_sayfasi frm_hesap_durum::sayfa() const
{
    const varyant& v = varyant_of(tur_);
    const QString ad = u8(v.rapor_adi);
    // Standard layout. govde_boslugu and kriter_satiri keep their defaults, so there is no blank
    // after the body tag and no criteria row. Only the payment-day text is a value and gets
    // escaped; everything else goes in as fixed fragments.
    rapor_sayfasi s;
    s.duzen = sayfa_duzeni::standart;
    s.baslik_ogesi = QStringLiteral("<title>") + ad + QStringLiteral("</title>");
    s.firma_hucresi = QStringLiteral("<td width='100%' colspan='2'><b><font face='Verdana' size='4'>");
    s.firma = firma_satiri();
    s.rapor_basligi_hucresi =
        QStringLiteral("<td width='50%'><b><font face='Verdana' size='2'>") + ad + QStringLiteral("</font></b></td>");
    s.bilgi_tablosu = {
        sabit(QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                             "bordercolor='#C0C0C0' width='23%' id='AutoNumber2' height='25'>")),
        sabit(QStringLiteral("<tr>")),
        sabit(QStringLiteral("<td width='43%' bgcolor='#F3F3F3' height='16'><b>")),
        sabit(QStringLiteral("<font face='Verdana' size='2'>Ödeme Günü</font></b></td>")),
        sabit(QStringLiteral("<td width='57%' height='1'><font face='Verdana' size='2'>")),
        deger(cm_odemegunu->currentText()),
        sabit(QStringLiteral("</font></td>")),
        sabit(QStringLiteral("</tr>")),
        sabit(QStringLiteral("</table>")),
    };
    s.veri_tablosu_acilis = QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                                           "collapse' bordercolor='#C0C0C0' width='100%' id='AutoNumber3' height='45'>");
    s.sutunlar = sayfa_sutunlari(v);
    // The totals are read from the labels at call time, so the page shows whatever the last run
    // left in them.
    s.toplamlar = toplam_tablosu();
    s.basari_sozleri = u8(v.basari);
    return s;
}

sayfa_parcalari frm_hesap_durum::toplam_tablosu() const
{
    // The table has a caption row and a value row. degerler collects the labels in the same order
    // as their captions, so the nth value cell falls under the nth caption. The overview gets two
    // pairs and the creditor and debtor lists one each, e.g. the debtors give "BORÇ TUTARLAR
    // TOPLAMI" over its amount.
    sayfa_parcalari t;
    t << sabit(QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: "
                              "collapse' bordercolor='#C0C0C0' width='49%' id='AutoNumber4' align='left' "
                              "height='42'>"))
      << sabit(QStringLiteral("<tr>"));
    QList<QLabel*> degerler;
    const QString baslik_hucresi = QStringLiteral("<td width='33%' bgcolor='#F3F3F3' height='23' align='right'><b>");
    if (lbl_alt_toplamborc) {
        // The page captions are upper case and depend only on whether the window is the overview,
        // not on the variant's on-screen captions.
        const char* b = tur_ == hesap_durum_turu::genel ? "BORÇLU BAKİYELERİN TOPLAMI" : "BORÇ TUTARLAR TOPLAMI";
        t << sabit(baslik_hucresi) << sabit(sayfa_etiketi(u8(b)));
        degerler << lbl_alt_toplamborc;
    }
    if (lbl_alt_toplamalacak) {
        const char* b = tur_ == hesap_durum_turu::genel ? "ALACAKLI BAKİYELERİN TOPLAMI" : "ALACAK TUTARLAR TOPLAMI";
        t << sabit(baslik_hucresi) << sabit(sayfa_etiketi(u8(b)));
        degerler << lbl_alt_toplamalacak;
    }
    t << sabit(QStringLiteral("</tr>")) << sabit(QStringLiteral("<tr>"));
    for (QLabel* l : degerler)
        t << sabit(QStringLiteral("<td width='33%' height='18' align='right'><font face='Verdana' size='2'>"))
          << deger(l->text()) << sabit(QStringLiteral("</font></td>"));
    t << sabit(QStringLiteral("</tr>")) << sabit(QStringLiteral("</table>"));
    return t;
}
