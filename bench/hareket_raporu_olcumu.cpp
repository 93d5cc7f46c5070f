// The movement report over all customers: its first "Raporla" in a new
// window and a repeated one, every header sort, the report of one year
// sorted, Ctrl+End, jumps of the scroll bar and the background walk of the
// page ends.
#include "tezgah.h"

#include "reports/core/hareket_raporu.h"
#include "reports/core/rapor_siralama.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

void hareket_raporu_olc(tezgah& t)
{
    frm_musteri_hareket_raporu* rapor = nullptr;
    const kayit_kaynagi rapor_kaynagi = hareket_raporu_kaynagi({});
    const kayit_kaynagi toplam = hareket_raporu_toplam_kaynagi({});

    // "Raporla" without criteria: the first page, the count, the totals.
    // Target for the first screen: 100 ms with 1,000,000 movements, 500 ms
    // with 5,000,000.
    rapor_tiklamasi r;
    r.ad = QStringLiteral("movement report, all movements");
    r.yeni_pencere = [&] {
        t.kapat_hepsini();
        rapor = pencere_ac<frm_musteri_hareket_raporu>();
    };
    r.tikla = [&] { dugme_tikla(rapor->button_raporla, rapor->TDBGrid1); };
    r.tamam = [&] { return rapor->Data1->sayim_hazir() && rapor->toplamlar_hazir(); };
    r.ham_ilk_sayfa = [&] { t.ham.adim(ilk_sayfa_sql(rapor_kaynagi), ilk_sayfa_degerleri(rapor_kaynagi)); };
    r.ham_sayim = [&] { t.ham.sayi(sayim_sql(rapor_kaynagi), rapor_kaynagi.sayim_degerleri()); };
    r.ham_toplamlar = [&] { t.ham.adim(toplam.sql(), toplam.degerler); };
    r.sinir_ms = t.hareket_adedi > 2'000'000 ? 500 : 100;
    t.rapor_olc(r);
    std::printf("movement report plan: %s\n", qPrintable(plan(t.ham, rapor_kaynagi.sql())));
    std::printf("movement report count plan: %s\n", qPrintable(plan(t.ham, sayim_sql(rapor_kaynagi))));
    std::printf("movement totals plan: %s\n", qPrintable(plan(t.ham, toplam.sql())));

    // Every header sort: the click until the grid has painted its first
    // screen (the count of the unchanged rows is kept).
    const int rapor_satiri = rapor->Data1->rowCount();
    {
        const QStringList alanlar = {"musteri_kodu", "musteri_adisoyadi", "musteri_firmaadi", "tarih", "saat", "belgeno",
                                     "islemtipi", "odemesekli", "borc", "alacak", "aciklama"};
        for (int c = 0; c < alanlar.size(); ++c) {
            bool azalan = true;
            t.olc(QStringLiteral("movement report header sort: %1").arg(rapor->Data1->headerData(c, Qt::Horizontal).toString()),
                  [&] { baslik_tikla(rapor->TDBGrid1, c); },
                  [&] {
                      kayit_kaynagi k = rapor_kaynagi;
                      k.sirala(hareket_raporu_siralama_alani(alanlar[c]), azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                      t.ham.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k));
                      azalan = !azalan;
                  },
                  {}, 0, 300);
        }
    }

    // The movements of one year: "Raporla" (the rows come from the date
    // index), then a header sort (the year's rows are sorted).
    {
        hareket_raporu_kriterleri yil;
        yil.tarih = tarih_araligi{QDate(2024, 1, 1), QDate(2024, 12, 31)};
        const kayit_kaynagi yil_kaynagi = hareket_raporu_kaynagi(yil);
        const kayit_kaynagi yil_toplami = hareket_raporu_toplam_kaynagi(yil);
        // The program reads the numbers of the year's first and last
        // movements, then the rows between them in their order.
        const kayit_kaynagi aralik = islem_sirasi_araligi_sorgusu(*yil.tarih, std::nullopt);
        kayit_kaynagi yonlu = yil_kaynagi;
        islem_sirasina_yonlendir(yonlu, QStringLiteral("hareketler."), yil.tarih);
        rapor_tiklamasi y = r;
        y.ad = QStringLiteral("movement report of 2024");
        y.yeni_pencere = [&] {
            r.yeni_pencere();
            rapor->Check1->click();
            rapor->DTPicker1->setDate(QDate(2024, 1, 1));
            rapor->DTPicker2->setDate(QDate(2024, 12, 31));
        };
        y.ham_ilk_sayfa = [&] {
            t.ham.adim(aralik.sql(), aralik.degerler);
            t.ham.adim(ilk_sayfa_sql(yonlu), ilk_sayfa_degerleri(yonlu));
        };
        y.ham_sayim = [&] { t.ham.sayi(sayim_sql(yil_kaynagi), yil_kaynagi.sayim_degerleri()); };
        y.ham_toplamlar = [&] { t.ham.adim(yil_toplami.sql(), yil_toplami.degerler); };
        t.rapor_olc(y);
        std::printf("movement report of 2024, first page plan: %s\n", qPrintable(plan(t.ham, yonlu.sql())));
        std::printf("movement report of 2024, count plan: %s\n", qPrintable(plan(t.ham, sayim_sql(yil_kaynagi))));
        std::printf("movement report of 2024, totals plan: %s\n", qPrintable(plan(t.ham, yil_toplami.sql())));
        bekle(r.tamam);
        bool azalan = true;
        t.olc(QStringLiteral("movement report of 2024 (%1 rows), header sort: Açıklama").arg(rapor->Data1->rowCount()),
              [&] { baslik_tikla(rapor->TDBGrid1, 10); },
              [&] {
                  kayit_kaynagi k = yil_kaynagi;
                  k.sirala(QStringLiteral("hareketler.aciklama"), azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                  t.ham.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k));
                  azalan = !azalan;
              },
              {}, 0, 300);
        rapor->Check1->setChecked(false);
    }

    // Scrolling: the last row in one Ctrl+End, a jump to the middle with the
    // scroll bar, each from a freshly run report (nothing of it in memory).
    auto rapor_hazir = [&](int siralanan_sutun) {
        dugme_tikla(rapor->button_raporla, rapor->TDBGrid1);
        bekle(r.tamam);
        if (siralanan_sutun >= 0) {
            rapor->sort_direction.clear();
            baslik_tikla(rapor->TDBGrid1, siralanan_sutun);
        }
        rapor->TDBGrid1->setFocus();
        rapor->TDBGrid1->viewport()->repaint();
    };
    for (int sutun : {-1, 10}) {
        kayit_kaynagi k = rapor_kaynagi;
        if (sutun >= 0)
            k.sirala(QStringLiteral("hareketler.aciklama"), QStringLiteral("ASC"));
        const QString son_sql = ilk_sayfa_sql(k, true);
        t.olc(QStringLiteral("movement report: Ctrl+End to row %1%2")
                  .arg(rapor_satiri)
                  .arg(sutun >= 0 ? QStringLiteral(", sorted by Açıklama") : QString()),
              [&] {
                  tus(rapor->TDBGrid1, Qt::Key_End, Qt::ControlModifier);
                  rapor->TDBGrid1->viewport()->repaint();
              },
              [&] { t.ham.adim(son_sql, ilk_sayfa_degerleri(k)); }, [&] { rapor_hazir(sutun); }, 0, 300);
    }
    const QString orta_sql = ilk_sayfa_sql(rapor_kaynagi) + QStringLiteral(" offset %1").arg(rapor_satiri / 2);
    auto ortaya = [&] {
        QScrollBar* b = rapor->TDBGrid1->verticalScrollBar();
        b->setValue(b->maximum() / 2);
        rapor->TDBGrid1->viewport()->repaint();
    };
    t.olc(QStringLiteral("movement report: scroll bar to the middle"), ortaya,
          [&] { t.ham.adim(orta_sql, ilk_sayfa_degerleri(rapor_kaynagi)); }, [&] { rapor_hazir(-1); }, 0, 300)
        ->not_ = QStringLiteral("right after the run: rows counted from the nearer end");
    // The background walk that notes where every page ends: its whole time
    // and the longest the window stands still meanwhile.
    rapor_hazir(-1);
    double yurume_ms = 0;
    const double yurume_durma = en_uzun_durma_ms([] {}, [&] { return rapor->Data1->sayfa_sinirlari_hazir(); }, &yurume_ms);
    t.satir(QStringLiteral("movement report: background walk of the page ends, longest stall"), yurume_durma, 100,
            QStringLiteral("%1 ms in all").arg(yurume_ms, 0, 'f', 0));
    t.olc(QStringLiteral("movement report: scroll bar to the middle, page ends noted"), ortaya,
          [&] { t.ham.adim(orta_sql, ilk_sayfa_degerleri(rapor_kaynagi)); },
          [&] {
              rapor_hazir(-1);
              bekle([&] { return rapor->Data1->sayfa_sinirlari_hazir(); });
          },
          0, 300);
    t.kapat_hepsini();
}
