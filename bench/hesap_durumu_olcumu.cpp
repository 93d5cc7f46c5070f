// The balance report over all customers and over one payment day.
#include "tezgah.h"

#include "reports/frm_hesap_durum.h"
#include "common/ui/pencere.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// "Raporla" until the grid has painted the rows: the window's fixed 100 ms
// wait behind its notice, then the run (the scratch table rewritten, its
// first page, the two totals). The raw side does the run's work.
void hesap_durumu_olc(tezgah& t)
{
    frm_hesap_durum* durum = frm_musteridurumlari();
    goster(durum);
    for (const QString& gun : {odeme_gunu_tumu, QStringLiteral("ÇARŞAMBA")}) {
        durum->cm_odemegunu->setCurrentIndex(durum->cm_odemegunu->findText(gun));
        const bool tumu = gun == odeme_gunu_tumu;
        t.olc(QStringLiteral("balance report, %1: Raporla").arg(tumu ? QStringLiteral("all customers") : gun),
              [&] {
                  durum->button_raporla->click();
                  bekle([&] { return !durum->Timer1->isActive(); });
                  durum->TDBGrid1->viewport()->repaint();
              },
              [&] {
                  // The same result: the scratch table rewritten in one
                  // transaction (all customers from one grouped pass over
                  // the movements, one weekday's customers from an indexed
                  // sum each), the grid's first page and the two totals.
                  const QString farklar =
                      tumu ? QStringLiteral("select m.*, coalesce(t.fark,0) fark from musterikart m left join (select "
                                            "musterino, coalesce(sum(borc),0)-coalesce(sum(alacak),0) fark from hareketler "
                                            "group by musterino) t on t.musterino=m.musterino")
                           : QStringLiteral("select m.*, (select coalesce(sum(borc),0)-coalesce(sum(alacak),0) from "
                                            "hareketler h where h.musterino=m.musterino) fark from musterikart m "
                                            "where m.odemegunu=?");
                  const QString yaz =
                      QStringLiteral(
                          "with f as materialized (%1), y as (select *, (abs(fark)/100 + (abs(fark)%100 > 50 or "
                          "(abs(fark)%100 = 50 and (abs(fark)/100)%2 = 1)))*100 mutlak from f) insert into hesapdurumlari "
                          "(musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, bakiye, bakiyetipi) "
                          "select musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, mutlak, case when "
                          "fark < 0 and mutlak > 0 then 'ALACAKLI' else 'BORÇLU' end from y order by musterino")
                          .arg(farklar);
                  t.ham.calistir("begin");
                  t.ham.calistir("delete from hesapdurumlari");
                  t.ham.adim(yaz, tumu ? QVariantList{} : QVariantList{gun});
                  t.ham.calistir("commit");
                  kayit_kaynagi k;
                  k.secim = QStringLiteral("select * from hesapdurumlari");
                  ham_ilk_ekran(t.ham, k);
                  t.ham.iki_sayi("select sum(case when bakiyetipi='BORÇLU' then bakiye end), sum(case when "
                                 "bakiyetipi='ALACAKLI' then bakiye end) from hesapdurumlari");
              },
              {}, 0, 200)
            ->not_ = QStringLiteral("with the window's fixed 100 ms wait");
    }
    t.kapat_hepsini();
}
