// The movement report over all customers: its first "Raporla" in a new
// window and a repeated one, every header sort, the report of one year
// sorted, Ctrl+End, jumps of the scroll bar and the background walk of the
// page ends.
#include "tezgah.h"

#include "reports/core/hareket_raporu.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace {
frm_musteri_hareket_raporu* rapor_ac()
{
    frm_musteri_hareket_raporu* r = frm_musteri_hareket_raporu::ornek();
    goster(r);
    return r;
}

void raporla_tikla(frm_musteri_hareket_raporu* r)
{
    r->button_raporla->click();
    r->TDBGrid1->viewport()->repaint();
}
} // namespace

void hareket_raporu_olc(tezgah& t)
{
    frm_musteri_hareket_raporu* rapor = nullptr;
    const kayit_kaynagi rapor_kaynagi = hareket_raporu_kaynagi({});
    const char* toplam_sql = "select sum(borc), sum(alacak) from hareketler";

    // The first "Raporla" of a new window (no criteria): the first page,
    // the count, the totals. Cold: right after the database was opened.
    t.olc(QStringLiteral("movement report, all movements: first Raporla in a new window"), [&] { raporla_tikla(rapor); },
          [&] {
              ham_ilk_ekran(t.ham, rapor_kaynagi);
              t.ham.iki_sayi(toplam_sql);
          },
          [&] {
              t.kapat_hepsini();
              rapor = rapor_ac();
          },
          1.5, 100,
          [&] {
              t.vt_yeniden_ac();
              rapor = rapor_ac();
          },
          [&] { t.ham_yeniden_ac(); });
    // "Raporla" again with nothing changed: the count is kept, the totals
    // are summed again.
    t.olc(QStringLiteral("movement report, all movements: Raporla repeated"), [&] { raporla_tikla(rapor); },
          [&] {
              t.ham.adim(ilk_sayfa_sql(rapor_kaynagi), ilk_sayfa_degerleri(rapor_kaynagi));
              t.ham.iki_sayi(toplam_sql);
          });
    std::printf("movement report plan: %s\n", qPrintable(plan(t.ham, rapor_kaynagi.sql())));
    std::printf("movement report count plan: %s\n", qPrintable(plan(t.ham, sayim_sql(rapor_kaynagi))));
    std::printf("movement totals plan: %s\n", qPrintable(plan(t.ham, QString::fromLatin1(toplam_sql))));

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

    // A header sort of the movements of one year: the rows come from the
    // date index and are sorted.
    {
        rapor->Check1->setChecked(true);
        rapor->DTPicker1->setDate(QDate(2024, 1, 1));
        rapor->DTPicker2->setDate(QDate(2024, 12, 31));
        raporla_tikla(rapor);
        hareket_raporu_kriterleri yil;
        yil.tarih = tarih_araligi{QDate(2024, 1, 1), QDate(2024, 12, 31)};
        bool azalan = true;
        t.olc(QStringLiteral("movement report of 2024 (%1 rows), header sort: Açıklama").arg(rapor->Data1->rowCount()),
              [&] { baslik_tikla(rapor->TDBGrid1, 10); },
              [&] {
                  kayit_kaynagi k = hareket_raporu_kaynagi(yil);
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
        raporla_tikla(rapor);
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
