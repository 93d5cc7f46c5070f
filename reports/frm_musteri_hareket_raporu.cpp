/*
 * Builds and runs the movement report over all customers: a criteria group (date range, movement
 * kind, way of payment, order), "Raporla", the output panel, the criteria line, the rows grid and
 * two total boxes. The constructor lays the widgets out, chains the tab order and ties each
 * criterion check box to its inputs. `yukle` then fills the lists and dates. `raporla` takes one
 * snapshot of the criteria, loads the rows into Data1 and writes the criteria line. It then asks
 * for the sums; the callback given to `arka_toplamlar_kur` passes them through `toplamlari_yaz`
 * into the two labels. `sayfa` and `formuller` read those labels and the criteria line back when
 * the report is saved or printed.
 */
#include "reports/frm_musteri_hareket_raporu.h"

#include "reports/core/rapor_siralama.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "common/ui/izgara.h"
#include "movements/core/islem_turu.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Creates a combo box the user can only pick from, never type into. The texts `kriterler` reads
// are therefore always items that `liste_doldur` put in. The object name lets the widget be found
// by name.
QComboBox* liste(QWidget* ust, const QString& ad)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->setEditable(false);
    return c;
}

QCheckBox* kutu(QWidget* ust, const QString& ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, ust);
    c->setObjectName(ad);
    return c;
}

// Creates a named push button at least 84 pixels wide, so a short caption such as "&Raporla" still
// gives a usable button.
QPushButton* dugme(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* b = new QPushButton(metin, ust);
    b->setObjectName(ad);
    b->setMinimumWidth(84);
    return b;
}
} // namespace

// The steps run in this order because `sekme_sirasi_kur` and `olaylari_bagla` use the widget
// pointers that `arayuzu_kur` creates. Until `arayuzu_kur` runs, those pointers are all null.
frm_musteri_hareket_raporu::frm_musteri_hareket_raporu()
    : kriterli_rapor_penceresi(QStringLiteral("frm_musteri_hareket_raporu"), QStringLiteral("MÜŞTERİ HAREKET RAPORU"))
{
    // Any mouse button on the title strip drags this window.
    Picture4->surukleme_ayarla(baslik_seridi::surukleme::her_dugme);
    arayuzu_kur();
    sekme_sirasi_kur();
    olaylari_bagla();
    boyut_twip(15600, 9300);
}

// ---------------------------------------------------------------- layout

void frm_musteri_hareket_raporu::arayuzu_kur()
{
    QWidget* g = govde();
    auto* dikey = new QVBoxLayout(g);
    dikey->setContentsMargins(12, 10, 12, 12);
    dikey->setSpacing(8);

    // The criteria frame, with "Raporla" and the output panel beside it.
    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    // Stretch factor 1 lets the criteria group take the spare width. The output panel keeps its
    // own size.
    ust->addWidget(kriter_bolumu_kur(), 1);
    ust->addWidget(yazdir_paneli_kur(cikti_dizilisi::cerceve_iki_satir));
    dikey->addLayout(ust);

    dikey->addWidget(kriter_satiri_kur(true));
    // The grid is the only vertical item with a stretch, so it takes all the leftover height.
    dikey->addWidget(izgara_kur(), 1);

    auto* alt = new QHBoxLayout;
    alt->setSpacing(12);
    // The leading stretch pushes both total boxes to the right edge.
    alt->addStretch(1);
    // `toplam_kutusu` fills the label pointers through its out-parameter. Both labels must exist
    // before `arka_toplamlar_kur` below receives them.
    alt->addWidget(toplam_kutusu(g, QStringLiteral("BORÇLARIN TOPLAMI"), &lbl_alt_toplamtutar,
                                 QStringLiteral("lbl_alt_toplamtutar"), QStringLiteral("0,00 TL")));
    alt->addWidget(toplam_kutusu(g, QStringLiteral("ALACAKLARIN TOPLAMI"), &lbl_alt_odenentutar,
                                 QStringLiteral("lbl_alt_odenentutar"), QStringLiteral("0,00 TL")));
    dikey->addLayout(alt);

    // This registers the two total labels, the message text for a failed sum, and the callback
    // that writes an arriving totals row. `toplamlari_oku` in `musteri_hareket_alt_toplam` works
    // through this setup.
    arka_toplamlar_kur({lbl_alt_toplamtutar, lbl_alt_odenentutar}, QStringLiteral("Hareket toplamları hesaplanamadı.\n"),
                       [this](const QVariantList& satir) { toplamlari_yaz(satir); });
}

// The four criterion boxes with their inputs, and "Raporla".
QWidget* frm_musteri_hareket_raporu::kriter_bolumu_kur()
{
    // The group uses a two-row grid. Columns 0–1 and 2–3 each hold a check box beside its input,
    // and column 4 holds "Raporla" spanning both rows.
    auto* kriter = new QGroupBox(QStringLiteral("Raporlama Kriterleri"), govde());
    auto* iz = new QGridLayout(kriter);
    iz->setContentsMargins(10, 8, 10, 8);
    iz->setHorizontalSpacing(10);
    iz->setVerticalSpacing(6);

    Check1 = kutu(kriter, QStringLiteral("Check1"), QStringLiteral("Tarih Aralığı"));
    DTPicker1 = tarih_secici(kriter, QStringLiteral("DTPicker1"));
    DTPicker2 = tarih_secici(kriter, QStringLiteral("DTPicker2"));
    Label1 = new QLabel(QStringLiteral("-"), kriter);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    auto* tarih_satiri = new QHBoxLayout;
    tarih_satiri->setSpacing(6);
    tarih_satiri->addWidget(DTPicker1, 1);
    tarih_satiri->addWidget(Label1);
    tarih_satiri->addWidget(DTPicker2, 1);
    Check7 = kutu(kriter, QStringLiteral("Check7"), QStringLiteral("İşlem Tipi"));
    cm_islemtipi = liste(kriter, QStringLiteral("cm_islemtipi"));
    Check3 = kutu(kriter, QStringLiteral("Check3"), QStringLiteral("Ödeme Şekli"));
    cm_odemesekli = liste(kriter, QStringLiteral("cm_odemesekli"));
    Check8 = kutu(kriter, QStringLiteral("Check8"), QStringLiteral("Sıralama"));
    cm_siralama = liste(kriter, QStringLiteral("cm_siralama"));
    button_raporla = dugme(kriter, QStringLiteral("button_raporla"), QStringLiteral("&Raporla"));

    iz->addWidget(Check1, 0, 0);
    iz->addLayout(tarih_satiri, 0, 1);
    iz->addWidget(Check7, 0, 2);
    iz->addWidget(cm_islemtipi, 0, 3);
    iz->addWidget(Check3, 1, 0);
    iz->addWidget(cm_odemesekli, 1, 1);
    iz->addWidget(Check8, 1, 2);
    iz->addWidget(cm_siralama, 1, 3);
    // The row span of 2 with vertical centring keeps the button in the middle of the two criteria
    // rows.
    iz->addWidget(button_raporla, 0, 4, 2, 1, Qt::AlignVCenter);
    // Only the input columns 1 and 3 stretch, so the check box captions stay at their natural
    // width.
    iz->setColumnStretch(1, 1);
    iz->setColumnStretch(3, 1);
    cm_siralama->setMinimumWidth(220);
    return kriter;
}

// The report's rows: the grid and its model with the bound fields.
QWidget* frm_musteri_hareket_raporu::izgara_kur()
{
    // These three customer fields use the same names as the first three columns `sayfa` writes to
    // the page. The grid is given the matching typical widths.
    Data1->sutun_ekle(QStringLiteral("musteri_kodu"), QStringLiteral("Müşteri Kodu"));
    Data1->sutun_ekle(QStringLiteral("musteri_adisoyadi"), QStringLiteral("Adı, Soyadı"));
    Data1->sutun_ekle(QStringLiteral("musteri_firmaadi"), QStringLiteral("Firma Adı"));
    TDBGrid1 = hareket_izgarasi(govde(), Data1, {tipik::musteri_kodu, tipik::adisoyadi, tipik::firmaadi});
    return TDBGrid1;
}

// Criteria, the run, then the rows.
void frm_musteri_hareket_raporu::sekme_sirasi_kur()
{
    // Each pass links the previous widget to the next one, so Tab follows the list order from
    // Check1 to the grid. Label1 is left out because it takes no input.
    QWidget* onceki = Check1;
    for (QWidget* w : QList<QWidget*>{DTPicker1, DTPicker2, Check7, cm_islemtipi, Check3, cm_odemesekli, Check8,
                                      cm_siralama, button_raporla, TDBGrid1}) {
        setTabOrder(onceki, w);
        onceki = w;
    }
}

// ---------------------------------------------------------------- events

void frm_musteri_hareket_raporu::olaylari_bagla()
{
    // Each call names a check box, the widgets it governs and the widget to focus. The date pair
    // includes Label1, so the dash is handled with the two dates.
    kriter_kutusu(Check1, {DTPicker1, Label1, DTPicker2}, DTPicker1);
    kriter_kutusu(Check7, {cm_islemtipi}, cm_islemtipi);
    kriter_kutusu(Check3, {cm_odemesekli}, cm_odemesekli);
    kriter_kutusu(Check8, {cm_siralama}, cm_siralama);

    connect(button_raporla, &QPushButton::clicked, this, &frm_musteri_hareket_raporu::raporla);
}

// `rapor_yukle` receives the print layout file, the print title and the translation of the order
// names.
void frm_musteri_hareket_raporu::yukle()
{
    rapor_yukle(QStringLiteral("mhesrap.ksr"), QStringLiteral("Müşteri Hareket Raporu Yazdır"),
                hareket_raporu_siralama_cevirisi());
    // Both dates start at today. A date range ticked without further edits therefore covers a
    // single day.
    DTPicker1->setDate(bugun());
    DTPicker2->setDate(bugun());
    // The first order in the list is preselected, so `kriterler` always has an order even though
    // "Sıralama" may be unticked.
    liste_doldur(cm_siralama, hareket_raporu_siralamalari(), hareket_raporu_siralamalari().first());
    // "ALIŞ" and "Nakit" are only defaults. They take effect only when Check7 or Check3 is ticked.
    liste_doldur(cm_islemtipi, islem_tipleri(), QStringLiteral("ALIŞ"));
    liste_doldur(cm_odemesekli, odeme_sekilleri(), QStringLiteral("Nakit"));
}

// An unticked criterion leaves its member of `k` untouched, so only ticked ones narrow the rows.
// For example, with only Check1 ticked and dates of the 1st and 5th, `k.tarih` holds that range
// while `islemtipi` and `odemesekli` stay unset. The order is copied in every case.
hareket_raporu_kriterleri frm_musteri_hareket_raporu::kriterler() const
{
    hareket_raporu_kriterleri k;
    if (Check1->isChecked())
        k.tarih = tarih_araligi{DTPicker1->date(), DTPicker2->date()};
    if (Check7->isChecked())
        k.islemtipi = cm_islemtipi->currentText();
    if (Check3->isChecked())
        k.odemesekli = cm_odemesekli->currentText();
    k.siralama = cm_siralama->currentText();
    return k;
}

void frm_musteri_hareket_raporu::raporla()
{
    // The criteria are read once. The same copy feeds the source, the criteria line and the
    // totals, so all three describe one run even if the boxes change afterwards.
    const hareket_raporu_kriterleri k = kriterler();
    // A `veritabani_hatasi` anywhere in these three steps shows the message and returns. The
    // criteria line and the totals are then left unchanged.
    try {
        kayit_kaynagi kaynak = hareket_raporu_kaynagi(k);
        // The source is adjusted with the "hareketler." prefix and the date range before the model
        // receives it, so the adjusted form is the one that gets read.
        islem_sirasina_yonlendir(kaynak, QStringLiteral("hareketler."), k.tarih);
        Data1->kaynak_ayarla(kaynak);
    } catch (const veritabani_hatasi& e) {
        hata_goster(QStringLiteral("Hareket raporu hazırlanamadı.\n") + e.aciklama());
        return;
    }
    // The first row is made current, so the grid opens at the top of the new rows.
    satira_git(TDBGrid1, 0);
    // The text is built by a lambda that owns its own copy of the criteria.
    kriter_satirini_yaz([k] { return hareket_raporu_kriter_metni(k); });
    // The result is not used here. When a sum fails, `toplamlari_oku` has already shown the
    // message and emptied the labels.
    musteri_hareket_alt_toplam(k);
}

bool frm_musteri_hareket_raporu::musteri_hareket_alt_toplam(const hareket_raporu_kriterleri& k)
{
    // The totals source is built from the same criteria as the rows, so the sums match the listed
    // movements.
    return toplamlari_oku(hareket_raporu_toplam_kaynagi(k));
}

void frm_musteri_hareket_raporu::toplamlari_yaz(const QVariantList& satir)
{
    // The debit total goes into `lbl_alt_toplamtutar` ("BORÇLARIN TOPLAMI") and the credit total
    // into `lbl_alt_odenentutar` ("ALACAKLARIN TOPLAMI"). The label names do not follow the
    // captions.
    const hareket_raporu_toplamlari t = hareket_raporu_toplamlari_satirdan(satir);
    bicimli_yaz(lbl_alt_toplamtutar, [t] { return t.borc.bicimle_tl(); });
    bicimli_yaz(lbl_alt_odenentutar, [t] { return t.alacak.bicimle_tl(); });
}

// The export name carries no customer part, because the report covers every customer.
QString frm_musteri_hareket_raporu::disa_aktarma_adi() const { return QStringLiteral("Musteri_Hareket_Raporu_"); }

// The label texts are read at call time, so the formulas carry the totals of the last run.
QList<rapor_formulu> frm_musteri_hareket_raporu::formuller() const
{
    return {{QStringLiteral("f_firmainfo"), firma_satiri()},
            {QStringLiteral("f_sorgu"), txt_sorgu->text()},
            {QStringLiteral("f_toplamtutar"), lbl_alt_toplamtutar->text()},
            {QStringLiteral("f_odenentutar"), lbl_alt_odenentutar->text()}};
}

// Builds the page pieces from fixed HTML and the current label texts. Each field's `hucre_bicimi`
// decides how its cells are formatted.
rapor_sayfasi frm_musteri_hareket_raporu::sayfa() const
{
    rapor_sayfasi s;
    s.duzen = sayfa_duzeni::hareket_raporu;
    s.baslik_ogesi = QStringLiteral("<title>Müşteri Hareket Raporu</title>");
    s.firma = firma_satiri();
    s.kriter_metni = txt_sorgu->text();
    const struct {
        const char* baslik;
        const char* alan;
        hucre_bicimi bicim;
    } sutunlar[] = {
        {"Müşteri Kodu", "musteri_kodu", hucre_bicimi::metin},
        {"Adı, Soyadı", "musteri_adisoyadi", hucre_bicimi::metin},
        {"Firma Adı", "musteri_firmaadi", hucre_bicimi::metin},
        {"Tarih", "tarih", hucre_bicimi::tarih},
        {"Saat", "saat", hucre_bicimi::metin},
        {"İşlem Tipi", "islemtipi", hucre_bicimi::metin},
        {"Ödeme Şekli", "odemesekli", hucre_bicimi::metin},
        {"Borç", "borc", hucre_bicimi::para},
        {"Alacak", "alacak", hucre_bicimi::para},
        {"Açıklama", "aciklama", hucre_bicimi::metin},
    };
    // The same cell markup is used for every column. With ten columns at 10% each, the data table
    // adds up to 100%.
    for (const auto& c : sutunlar)
        s.sutunlar << rapor_sutunu{QStringLiteral("    <td width='10%' bgcolor='#E9E9E9' height='19'><b>"),
                                   QStringLiteral("    <font face='Verdana' size='2'>") + QString::fromUtf8(c.baslik) +
                                       QStringLiteral("</font></b></td>"),
                                   QStringLiteral("    <td width='10%' height='16'><font face='Verdana' size='2'>"),
                                   QString::fromUtf8(c.alan), c.bicim};
    // One value-cell opening is shared by both totals, so their cells match.
    const QString deger_hucresi =
        QStringLiteral("    <td width='50%' align='right' height='17'><font face='Verdana' size='2'>");
    // The totals table has two rows: the captions, then the values in the same order. Every piece
    // is a fixed `sabit` except the two `deger` label texts.
    s.toplamlar = {
        sabit(QStringLiteral("<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' "
                             "bordercolor='#C0C0C0' width='59%' id='AutoNumber3' align='left' height='39'>")),
        sabit(QStringLiteral("  <tr>")),
        sabit(QStringLiteral("    <td width='50%' bgcolor='#E9E9E9' height='21'>")),
        sabit(QStringLiteral("    <p align='right'><b><font face='Verdana' size='2'>BORÇLARIN TOPLAMI</font></b></td>")),
        sabit(QStringLiteral("    <td width='50%' bgcolor='#E9E9E9' height='21'>")),
        sabit(QStringLiteral("    <p align='right'><b><font face='Verdana' size='2'>ALACAKLARIN TOPLAMI</font></b></td>")),
        sabit(QStringLiteral("  </tr>")),
        sabit(QStringLiteral("  <tr>")),
        sabit(deger_hucresi),
        deger(lbl_alt_toplamtutar->text()),
        sabit(QStringLiteral("</font></td>")),
        sabit(deger_hucresi),
        deger(lbl_alt_odenentutar->text()),
        sabit(QStringLiteral("</font></td>")),
        sabit(QStringLiteral("  </tr>")),
        sabit(QStringLiteral("</table>")),
    };
    s.basari_sozleri = QStringLiteral("Müşteri Hareket Raporu '");
    return s;
}
