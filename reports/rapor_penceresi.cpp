/*
 * The report windows' shared work: the save dialog and the stepwise writing of a report page to a
 * file, printing through the report engine with its formulas, the movement grid's columns, and the
 * total and indicator boxes. rapor_penceresi owns the model Data1 and the engine CrystalReport1.
 * rapor_yukle ties the header sorting and the engine to them, and cikti_paneli_kur builds the
 * Word, Excel and print keys, which stay hidden until a result is shown. kriterli_rapor_penceresi
 * adds the criteria line and totals read in the background. arka_toplamlar_kur must run before
 * toplamlari_oku, and the output panel shows only when the totals are ready and rows exist.
 */
#include "reports/rapor_penceresi.h"

#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "common/arka_okuma.h"
#include "common/ayarlar.h"
#include "common/firma_kaydi.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/mesaj.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"

#include <QApplication>
#include <stdexcept>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// One save-dialog hook for the whole program, set only by kayit_diyalogu_ayarla; while it tests
// false, export_dialog opens the real file dialog instead.
kayit_diyalogu& diyalog()
{
    static kayit_diyalogu d;
    return d;
}

// Title, filter and proposed name all come from the request, so the real dialog and any hook
// receive the same request.
QString gercek_diyalog(const kayit_diyalogu_istegi& istek, QWidget* ust)
{
    // No default suffix and no overwrite question: the name is taken as typed.
    // The dialog opens in the user's home folder, the usual place of documents.
    return QFileDialog::getSaveFileName(ust, istek.baslik, QDir::home().filePath(istek.varsayilan_ad), istek.filtre, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
} // namespace

// sort_direction is captured by pointer and must outlive the grid, because header_sort reads and
// updates it on every click; the translation map is copied into the lambda, and an empty one is
// passed as null.
void baslik_siralamasi_bagla(QTableView* izgara, sorgu_modeli* model, QString* sort_direction,
                             const QHash<QString, QString>& ceviri)
{
    QObject::connect(izgara->horizontalHeader(), &QHeaderView::sectionClicked, izgara,
                     [izgara, model, sort_direction, ceviri](int sutun) {
                         // Only a sort that succeeds moves the selection back to the first row.
                         if (header_sort(model, sutun, *sort_direction, ceviri.isEmpty() ? nullptr : &ceviri))
                             satira_git(izgara, 0);
                     });
}

// The hook given here replaces the previous one for every later export.
void kayit_diyalogu_ayarla(kayit_diyalogu d) { diyalog() = std::move(d); }

void export_dialog(disa_aktarma_turu tur, const QString& temel_ad, bool tarihli, QWidget* ust,
                   const std::function<void(const QString&)>& print_file)
{
    // The title, filter and file name all derive from the export kind; the name also depends on
    // whether it carries the date.
    const kayit_diyalogu_istegi istek{tur, disa_aktarma_basligi(tur), disa_aktarma_filtresi(tur),
                                      disa_aktarma_adi(temel_ad, tarihli, tur)};
    const QString ad = diyalog() ? diyalog()(istek) : gercek_diyalog(istek, ust);
    // An empty name means the dialog was cancelled: nothing is written and print_file is never
    // called.
    if (ad.isEmpty())
        return;
    print_file(ad);
}

bool rapor_print_file(const rapor_sayfasi& sayfa, const sorgu_modeli* model, const QString& d_filename)
{
    // Written in steps with a progress bar: a large report keeps the window
    // alive, and "Vazgeç" leaves no file (and an existing one as it was).
    sayfa_yazimi yazim(d_filename, sayfa, model ? model->kaynak() : kayit_kaynagi{}, bugun());
    // Feeds the percentage: 250 rows written of 1000 gives 25; with no model or no rows it stays
    // 0.
    const qint64 toplam = model ? model->rowCount() : 0;
    const adim_sonucu r = adim_adim_calistir(QApplication::activeWindow(), QStringLiteral("Rapor dosyaya yazılıyor..."),
                                             [&](int* yuzde) {
                                                 // Each step writes for at most adim_suresi_ms and
                                                 // reports whether work remains, so the window can
                                                 // repaint between steps.
                                                 const bool devam = yazim.adim(adim_suresi_ms);
                                                 *yuzde = toplam > 0 ? int(yazim.yazilan_satir() * 100 / toplam) : 0;
                                                 return devam;
                                             });
    // On cancel the writer discards its output, so no half-written file is left behind.
    if (r == adim_sonucu::vazgecildi) {
        yazim.vazgec();
        return false;
    }
    // The message gives the file name and the writer's own error text.
    if (!yazim.basarili()) {
        hata_goster(QStringLiteral("Rapor '") + d_filename + QStringLiteral("' dosyasına yazılamadı.\n") + yazim.hata());
        return false;
    }
    bilgi_goster(basari_mesaji(sayfa, d_filename));
    return true;
}

QString yazici_mesaji()
{
    return QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı.Lütfen BAŞLAT>AYARLAR>YAZICILAR "
                          "bölümünden sisteminize yazıcı ekleyiniz.");
}

void rapor_motoru_hazirla(rapor_motoru* motor, const QString& sablon_adi, sorgu_modeli* model,
                          const QString& pencere_basligi)
{
    // Templates are looked up by name in the Reports folder under the program folder.
    motor->sablon_ayarla(program_klasoru() + QStringLiteral("/Reports/") + sablon_adi);
    motor->veri_kaynagi_ayarla(model);
    motor->pencere_basligi_ayarla(pencere_basligi);
}

bool print_report(rapor_motoru* motor, const QList<rapor_formulu>& formuller)
{
    for (int i = 0; i < formuller.size(); ++i) {
        // A negative index means "by position": formulas with indexes -1, -1 and 7 are set at 0, 1
        // and 7.
        const int indeks = formuller[i].indeks >= 0 ? formuller[i].indeks : i;
        // Each formula is passed as name='value', with the value wrapped in single quotes.
        motor->formul_ayarla(indeks, formuller[i].ad + QStringLiteral("='") + formuller[i].deger + u'\'');
    }
    // When the run fails, a message is shown and the function returns false; the caller gets no
    // other detail.
    if (!motor->calistir(5)) {
        // Rows that could not be read are the database's failure, not the
        // printer's: the message says so.
        hata_goster(motor->veri_okunamadi() ? QStringLiteral("Rapor yazdırılamadı.\n") + motor->son_hata()
                                            : yazici_mesaji());
        return false;
    }
    return true;
}

QTableView* hareket_izgarasi(QWidget* ust, sorgu_modeli* model, const QStringList& onceki)
{
    // The order of these eight columns must match the eight typical widths below, or the widths
    // land on the wrong columns.
    model->sutun_ekle(QStringLiteral("tarih"), QStringLiteral("Tarih"), hucre_bicimi::tarih);
    model->sutun_ekle(QStringLiteral("saat"), QStringLiteral("Saat"));
    model->sutun_ekle(QStringLiteral("belgeno"), QStringLiteral("Belge No"));
    model->sutun_ekle(QStringLiteral("islemtipi"), QStringLiteral("İşlem Tipi"));
    model->sutun_ekle(QStringLiteral("odemesekli"), QStringLiteral("Ödeme Şekli"));
    model->sutun_ekle(QStringLiteral("borc"), QStringLiteral("Borç"), hucre_bicimi::para_tl);
    model->sutun_ekle(QStringLiteral("alacak"), QStringLiteral("Alacak"), hucre_bicimi::para_tl);
    model->sutun_ekle(QStringLiteral("aciklama"), QStringLiteral("Açıklama"));
    auto* izgara = new QTableView(ust);
    izgara->setObjectName(QStringLiteral("TDBGrid1"));
    izgara_hazirla(izgara, model);
    // onceki holds the widths of columns the model already had before this call; Borç and Alacak
    // both take the amount width.
    sutun_genislikleri(izgara, onceki + QStringList{tipik::tarih, tipik::saat, tipik::belgeno, tipik::islemtipi,
                                                   tipik::odemesekli, tipik::tutar, tipik::tutar, tipik::aciklama});
    return izgara;
}

QString firma_satiri() { return gosterilen_firma_adi(); }

// Builds a caption strip above a value label. The label starts with the text bos, is named ad, is
// handed back through deger for later writes, and the container is returned for layout.
QWidget* toplam_kutusu(QWidget* ust, const QString& baslik, QLabel** deger, const QString& ad, const QString& bos)
{
    auto* kutu = new QWidget(ust);
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    auto* b = new QLabel(baslik, kutu);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption in the title strip's colours.
    b->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold;"
                                    " padding: 3px 8px; border-top-left-radius: 3px; border-top-right-radius: 3px; }")
                         .arg(renk::baslik_seridi_alt.name(), renk::baslik_seridi_yazisi.name()));
    auto* v = new QLabel(bos, kutu);
    v->setObjectName(ad);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the boxes from narrowing as the amounts change length.
    v->setMinimumWidth(190);
    v->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; font-size: 11pt;"
                                    " padding: 3px 8px; border: 1px solid %3; }")
                         .arg(renk::kutu_zemini.name(), renk::deger_yazisi.name(), renk::cerceve.name()));
    d->addWidget(b);
    d->addWidget(v);
    *deger = v;
    return kutu;
}

// A read-only box coloured through the palette rather than a style sheet, so kriter_satiri_kur can
// still add a stronger style on top.
QLineEdit* gosterge_kutusu(QWidget* ust, const QString& ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    k->setReadOnly(true);
    QPalette p = k->palette();
    p.setColor(QPalette::Base, renk::gosterge_zemini);
    p.setColor(QPalette::Text, renk::deger_yazisi);
    k->setPalette(p);
    return k;
}

// ---------------------------------------------------------------- the base window

rapor_penceresi::rapor_penceresi(const QString& kayit_adi, const QString& baslik, bool tarihli_ad)
    : alt_pencere(kayit_adi, baslik), tarihli_ad_(tarihli_ad)
{
    // Both are children of the window, so they are freed with it.
    Data1 = new sorgu_modeli(this);
    CrystalReport1 = new rapor_motoru(this);
}

void rapor_penceresi::export_dialog(disa_aktarma_turu tur)
{
    ::export_dialog(tur, disa_aktarma_adi(), tarihli_ad_, this, [this](const QString& ad) { print_file(ad); });
}

// The bool result is dropped; rapor_print_file has already shown success or failure to the user.
void rapor_penceresi::print_file(const QString& d_filename) { rapor_print_file(sayfa(), Data1, d_filename); }

void rapor_penceresi::print_report()
{
    // A PDF of the report is proposed under the export's name, the customer
    // code and the date included.
    CrystalReport1->belge_adi_ayarla(yazdirma_adi(disa_aktarma_adi(), tarihli_ad_));
    ::print_report(CrystalReport1, formuller());
}

void rapor_penceresi::rapor_yukle(const QString& sablon, const QString& yazdirma_basligi,
                                  const QHash<QString, QString>& ceviri)
{
    // TDBGrid1 must already exist. The window is sized to the grid first and centred only after
    // that, so centring uses the final size.
    izgaraya_gore_genislet(this, TDBGrid1);
    pencere_ortala(this);
    baslik_siralamasi_bagla(TDBGrid1, Data1, &sort_direction, ceviri);
    rapor_motoru_hazirla(CrystalReport1, sablon, Data1, yazdirma_basligi);
}

// adlar names the panel at index 0 and the three keys at 1 to 3; a missing entry leaves that
// object name empty.
cikti_dugmeleri rapor_penceresi::cikti_paneli_kur(cikti_dizilisi d, const QStringList& adlar)
{
    cikti_dugmeleri c;
    // The frameless form is a plain widget; the other two forms are a titled group box.
    if (d == cikti_dizilisi::cercevesiz)
        c.panel = new QWidget(govde());
    else
        c.panel = new QGroupBox(QStringLiteral("RAPOR ÇIKTISI"), govde());
    c.panel->setObjectName(adlar.value(0));
    const auto dugme = [&](int i, const QString& metin) {
        auto* b = new QPushButton(metin, c.panel);
        b->setObjectName(adlar.value(i));
        return b;
    };
    // The same keys in every report window.
    c.word = dugme(1, QStringLiteral("Ms &Word"));
    c.excel = dugme(2, QStringLiteral("Ms E&xcel"));
    c.yazdir = dugme(3, QStringLiteral("&Yazdır"));
    const QList<QPushButton*> dugmeler = {c.word, c.excel, c.yazdir};
    switch (d) {
    case cikti_dizilisi::cerceve_tek_satir: {
        auto* satir = new QHBoxLayout(c.panel);
        satir->setContentsMargins(8, 4, 8, 6);
        for (QPushButton* b : dugmeler) {
            b->setMinimumSize(84, 28);
            satir->addWidget(b);
        }
        break;
    }
    case cikti_dizilisi::cerceve_iki_satir: {
        auto* dikey = new QVBoxLayout(c.panel);
        dikey->setContentsMargins(10, 8, 10, 8);
        dikey->setSpacing(4);
        auto* satir = new QHBoxLayout;
        satir->setSpacing(6);
        for (QPushButton* b : dugmeler)
            b->setMinimumWidth(84);
        satir->addWidget(c.word);
        satir->addWidget(c.excel);
        dikey->addLayout(satir);
        dikey->addWidget(c.yazdir);
        // Its place is kept while hidden, so the criteria beside it do not jump.
        QSizePolicy sp = c.panel->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        c.panel->setSizePolicy(sp);
        break;
    }
    case cikti_dizilisi::cercevesiz: {
        auto* satir = new QHBoxLayout(c.panel);
        satir->setContentsMargins(0, 0, 0, 0);
        satir->setSpacing(6);
        for (QPushButton* b : dugmeler) {
            b->setMinimumWidth(88);
            satir->addWidget(b);
        }
        break;
    }
    }
    // Export and print act on the model as it stands at the moment of the click, including any
    // header sort.
    connect(c.word, &QPushButton::clicked, this, [this] { export_dialog(disa_aktarma_turu::word); });
    connect(c.excel, &QPushButton::clicked, this, [this] { export_dialog(disa_aktarma_turu::excel); });
    connect(c.yazdir, &QPushButton::clicked, this, &rapor_penceresi::print_report);
    // Hidden until cikti_panelini_goster shows it; that call relies on cikti_paneli_ being set
    // here, so the panel must be built first.
    c.panel->hide();
    cikti_paneli_ = c.panel;
    return c;
}

void rapor_penceresi::cikti_panelini_goster(bool goster) { cikti_paneli_->setVisible(goster); }

// -------------------------------------------------------- the movement listings

QWidget* kriterli_rapor_penceresi::yazdir_paneli_kur(cikti_dizilisi d)
{
    // Fixed object names, one per widget, so every criteria window names its output keys the same
    // way.
    const cikti_dugmeleri c = cikti_paneli_kur(d, {QStringLiteral("panel_yazdir"), QStringLiteral("ZemkoXPButton4"),
                                                   QStringLiteral("ZemkoXPButton6"), QStringLiteral("ZemkoXPButton8")});
    panel_yazdir = c.panel;
    ZemkoXPButton4 = c.word;
    ZemkoXPButton6 = c.excel;
    ZemkoXPButton8 = c.yazdir;
    return panel_yazdir;
}

void kriterli_rapor_penceresi::cikti_panelini_guncelle()
{
    // Rows without finished totals, or totals for an empty list, never offer output.
    cikti_panelini_goster(toplamlar_hazir_ && Data1->rowCount() > 0);
}

QLineEdit* kriterli_rapor_penceresi::kriter_satiri_kur(bool vurgulu)
{
    // Excluded from focus, so tabbing through the criteria skips it.
    txt_sorgu = gosterge_kutusu(govde(), QStringLiteral("txt_sorgu"));
    txt_sorgu->setFocusPolicy(Qt::NoFocus);
    if (vurgulu)
        txt_sorgu->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; font-weight: bold;"
                                                " border: 1px solid %3; padding: 2px 4px; }")
                                     .arg(renk::gosterge_zemini.name(), renk::deger_yazisi.name(), renk::cerceve.name()));
    return txt_sorgu;
}

void kriterli_rapor_penceresi::kriter_satirini_yaz(std::function<QString()> metin)
{
    bicimli_yaz(txt_sorgu, std::move(metin));
    // Puts the start of a long criteria text in view instead of its end.
    txt_sorgu->setCursorPosition(0);
}

void kriterli_rapor_penceresi::arka_toplamlar_kur(QList<QLabel*> etiketler, QString hata_basligi,
                                         std::function<void(const QVariantList&)> yaz)
{
    // The labels, error heading and writer are kept for every later run; toplamlari_bosalt and
    // toplamlari_goster depend on them.
    toplam_etiketleri_ = std::move(etiketler);
    toplam_hata_basligi_ = std::move(hata_basligi);
    toplamlari_yaz_ = std::move(yaz);
    toplam_okuyucu_ = new arka_okuma(this);
    connect(toplam_okuyucu_, &arka_okuma::hazir, this, &kriterli_rapor_penceresi::toplamlari_goster);
    connect(toplam_okuyucu_, &arka_okuma::basarisiz, this, &kriterli_rapor_penceresi::toplam_hatasi);
}

bool kriterli_rapor_penceresi::toplamlari_oku(const kayit_kaynagi& toplam)
{
    // No figure of an earlier run stays beside these rows.
    toplamlari_bosalt();
    try {
        // A true result means the row is available at once and is written straight away; otherwise
        // the hazir signal delivers it later. The third argument passes whether the model's row
        // count is still pending.
        if (toplam_okuyucu_->baslat(toplam.sql(), toplam.degerler, !Data1->sayim_hazir()))
            toplamlari_goster();
    } catch (const veritabani_hatasi& e) {
        toplam_hatasi(e.aciklama());
        return false;
    }
    return true;
}

// Stops the background read so a stale result does not fill the labels.
void kriterli_rapor_penceresi::toplamlari_durdur() { toplam_okuyucu_->durdur(); }

void kriterli_rapor_penceresi::toplamlari_bosalt()
{
    // Empty, and no longer written again from the last sums when the
    // regional formats change.
    for (QLabel* l : toplam_etiketleri_)
        bicimli_yaz(l, [] { return QString(); });
    // Clearing the ready flag hides the output panel on the next line.
    toplamlar_hazir_ = false;
    cikti_panelini_guncelle();
}

void kriterli_rapor_penceresi::toplamlari_goster()
{
    // Sums that the book's amounts take past 64 bits (amounts no save
    // writes, from a tool or an old file) cannot be added, rounded or
    // shown: said as such, the totals stay empty and the report is not
    // offered for output.
    try {
        // The window's own writer turns the read row into label texts and may throw on overflow.
        toplamlari_yaz_(toplam_okuyucu_->satir());
    } catch (const std::overflow_error&) {
        toplam_hatasi(QStringLiteral("Toplamlar, programın hesaplayabileceği en büyük tutarı aşıyor. Veritabanında "
                                     "programın kaydedemeyeceği büyüklükte tutarlar var; lütfen hareketleri "
                                     "denetleyiniz."));
        return;
    }
    // Set only after the labels are written, so the panel never appears beside empty totals.
    toplamlar_hazir_ = true;
    cikti_panelini_guncelle();
}

void kriterli_rapor_penceresi::toplam_hatasi(const QString& aciklama)
{
    // The labels are emptied and the panel hidden before the message, so nothing from the failed
    // read stays on screen.
    toplamlari_bosalt();
    hata_goster(toplam_hata_basligi_ + aciklama);
}
