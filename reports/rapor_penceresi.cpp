#include "reports/rapor_penceresi.h"

#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "common/ayarlar.h"
#include "common/firma_kaydi.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/mesaj.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
kayit_diyalogu& diyalog()
{
    static kayit_diyalogu d;
    return d;
}

QString gercek_diyalog(const kayit_diyalogu_istegi& istek, QWidget* ust)
{
    // No default suffix and no overwrite question: the name is taken as typed.
    // The dialog opens in the user's home folder, the usual place of documents.
    return QFileDialog::getSaveFileName(ust, istek.baslik, QDir::home().filePath(istek.varsayilan_ad), istek.filtre, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
} // namespace

void baslik_siralamasi_bagla(QTableView* izgara, sorgu_modeli* model, QString* sort_direction,
                             const QHash<QString, QString>& ceviri)
{
    QObject::connect(izgara->horizontalHeader(), &QHeaderView::sectionClicked, izgara,
                     [izgara, model, sort_direction, ceviri](int sutun) {
                         if (header_sort(model, sutun, *sort_direction, ceviri.isEmpty() ? nullptr : &ceviri))
                             satira_git(izgara, 0);
                     });
}

void kayit_diyalogu_ayarla(kayit_diyalogu d) { diyalog() = std::move(d); }

void export_dialog(disa_aktarma_turu tur, const QString& temel_ad, bool tarihli, QWidget* ust,
                   const std::function<void(const QString&)>& print_file)
{
    const kayit_diyalogu_istegi istek{tur, disa_aktarma_basligi(tur), disa_aktarma_filtresi(tur),
                                      disa_aktarma_adi(temel_ad, tarihli, tur)};
    const QString ad = diyalog() ? diyalog()(istek) : gercek_diyalog(istek, ust);
    if (ad.isEmpty())
        return;
    print_file(ad);
}

bool rapor_print_file(const rapor_sayfasi& sayfa, const sorgu_modeli* model, const QString& d_filename)
{
    // Written in steps with a progress bar: a large report keeps the window
    // alive, and "Vazgeç" leaves no file (and an existing one as it was).
    sayfa_yazimi yazim(d_filename, sayfa, model ? model->kaynak() : kayit_kaynagi{}, bugun());
    const qint64 toplam = model ? model->rowCount() : 0;
    const adim_sonucu r = adim_adim_calistir(QApplication::activeWindow(), QStringLiteral("Rapor dosyaya yazılıyor..."),
                                             [&](int* yuzde) {
                                                 const bool devam = yazim.adim(adim_suresi_ms);
                                                 *yuzde = toplam > 0 ? int(yazim.yazilan_satir() * 100 / toplam) : 0;
                                                 return devam;
                                             });
    if (r == adim_sonucu::vazgecildi) {
        yazim.vazgec();
        return false;
    }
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
    motor->sablon_ayarla(program_klasoru() + QStringLiteral("/Reports/") + sablon_adi);
    motor->veri_kaynagi_ayarla(model);
    motor->pencere_basligi_ayarla(pencere_basligi);
}

bool print_report(rapor_motoru* motor, const QList<rapor_formulu>& formuller)
{
    for (int i = 0; i < formuller.size(); ++i) {
        const int indeks = formuller[i].indeks >= 0 ? formuller[i].indeks : i;
        motor->formul_ayarla(indeks, formuller[i].ad + QStringLiteral("='") + formuller[i].deger + u'\'');
    }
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
    sutun_genislikleri(izgara, onceki + QStringList{tipik::tarih, tipik::saat, tipik::belgeno, tipik::islemtipi,
                                                   tipik::odemesekli, tipik::tutar, tipik::tutar, tipik::aciklama});
    return izgara;
}

QString firma_satiri() { return gosterilen_firma_adi(); }

QWidget* toplam_kutusu(QWidget* ust, const QString& baslik, QLabel** deger, const QString& ad, const QString& bos)
{
    auto* kutu = new QWidget(ust);
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    auto* b = new QLabel(baslik, kutu);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setStyleSheet(QStringLiteral("QLabel { background: #1C3F73; color: white; font-weight: bold;"
                                    " padding: 3px 8px; border-top-left-radius: 3px; border-top-right-radius: 3px; }"));
    auto* v = new QLabel(bos, kutu);
    v->setObjectName(ad);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setMinimumWidth(190);
    v->setStyleSheet(QStringLiteral("QLabel { background: white; color: #0000FF; font-weight: bold; font-size: 11pt;"
                                    " padding: 3px 8px; border: 1px solid #B8C4D6; }"));
    d->addWidget(b);
    d->addWidget(v);
    *deger = v;
    return kutu;
}
