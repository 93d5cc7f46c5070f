// The database's opening, and the customer panel: selecting a customer, a
// keystroke in the search box, the movement filter dialog's "Bul".
#include "tezgah.h"

#include "customers/core/musteri_karti.h"
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/liste_bolumu.h"
#include "customers/core/hareket_filtresi.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

namespace {
int satir_bul(sorgu_modeli* m, qint64 no) { return m->satir_bul(QStringLiteral("musterino"), no); }
} // namespace

// Well under a millisecond on both sides (the program's side checks the
// whole schema against its own): measured against one frame.
void veritabani_acilisi_olc(tezgah& t)
{
    t.olc(QStringLiteral("open the program's database"),
          [] {
              if (auto h = veritabani_ac())
                  throw std::runtime_error(h->toStdString());
          },
          [&] { t.ham_program_gibi_ac(); }, {}, 0, 16)
        ->not_ = QStringLiteral("frame budget; with the schema check");
}

// Selecting a small customer and a keystroke are widget work around small
// queries: measured against one frame (16 ms).
void musteri_paneli_olc(tezgah& t)
{
    frm_prgpanel* panel = pencere_ac<frm_prgpanel>();
    // The list moves to the customer (as an arrow key moves it): the card,
    // the 50-row listing, the balance.
    auto panel_sec = [&](qint64 no, const QString& ad, double oran, double sinir) {
        const int satir = satir_bul(panel->liste->Data1, no);
        const int diger = satir == 0 ? 1 : 0;
        t.olc(ad, [&] { panel->liste->TDBGrid1->setCurrentIndex(panel->liste->Data1->index(satir, 0)); },
              [&] { ham_musteri_sec(t.ham, no); },
              [&] { panel->liste->TDBGrid1->setCurrentIndex(panel->liste->Data1->index(diger, 0)); }, oran, sinir);
        panel->liste->TDBGrid1->setCurrentIndex(panel->liste->Data1->index(satir, 0));
        if (panel->musterino() != no)
            std::fprintf(stderr, "warning: the panel shows customer %lld, not %lld\n", panel->musterino(),
                         static_cast<long long>(no));
    };
    panel_sec(t.kucuk, QStringLiteral("select a customer (%1 movements)").arg(t.kucuk_adet), 0, 16);
    panel_sec(t.buyuk, QStringLiteral("select a customer (%1 movements)").arg(t.buyuk_adet), 1.5, 100);

    // "M" typed into the emptied search box: the box was emptied as a user
    // empties it (the list shows every customer again), then the keystroke
    // runs the search (the matches' first page and count) and selects the
    // first match. Cold: the first keystroke in a new panel right after the
    // database was opened.
    const QString harf = QStringLiteral("M");
    const kayit_kaynagi arama = musteri_arama_kaynagi(QStringLiteral("adisoyadi"), harf);
    t.olc(QStringLiteral("search keystroke \"%1\" into the emptied box, %2 customers").arg(harf).arg(t.musteri_adedi),
          [&] { panel->liste->txt_aranan->setText(harf); },
          [&] {
              // The matches' first page and count, then the first match's
              // card, listing and balance.
              ham_ilk_ekran(t.ham, arama);
              const QString ilk_sql = arama.kosullu_secim() + QStringLiteral(" order by ")
                                      + siralama_sql(arama.siralama_terimleri()) + QStringLiteral(" limit 1");
              const std::int64_t ilk = t.ham.sayi(QStringLiteral("select musterino from (%1)").arg(ilk_sql), arama.degerler);
              ham_musteri_sec(t.ham, ilk);
          },
          [&] { panel->liste->txt_aranan->clear(); }, 0, 16,
          [&] {
              t.vt_yeniden_ac();
              panel = pencere_ac<frm_prgpanel>();
              panel->liste->txt_aranan->clear();
          },
          [&] { t.ham_yeniden_ac(); })
        ->not_ = QStringLiteral("frame budget");
    panel->liste->txt_aranan->setText(harf);
    if (panel->liste->Data1->rowCount() < 1)
        std::fprintf(stderr, "warning: the search for %s listed no customer\n", qPrintable(harf));
    t.kapat_hepsini();
}

// "Hareket Bul" on the largest customer: the dialog's "Açıklama" criterion
// ticked with "aylık" (a note that begins with it, letter case by the
// Turkish rules), "Bul" until the panel's movement grid has painted its
// first screen.
void hareket_filtresi_olc(tezgah& t)
{
    frm_prgpanel* panel = pencere_ac<frm_prgpanel>();
    panel->liste->TDBGrid1->setCurrentIndex(panel->liste->Data1->index(satir_bul(panel->liste->Data1, t.buyuk), 0));
    const QString metin = QStringLiteral("aylık");
    hareket_kriterleri hk;
    hk.aciklama = metin;
    const kayit_kaynagi k = hareket_filtresi(t.buyuk, hk);
    frm_hareketsorgu* diyalog = nullptr;
    const auto hazirla = [&] {
        // A dialog left open by a raw run is closed first.
        if (frm_hareketsorgu::yuklu())
            frm_hareketsorgu::ornek()->kapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The customer is selected again (its 50-row listing comes back), as
        // before any first "Hareket Bul".
        panel->musteri_sec();
        panel->hareketler->button_islem_filtre->click();
        diyalog = frm_hareketsorgu::ornek();
        // The dialog opens with its date range ticked: the user unticks it.
        if (diyalog->Check1->isChecked())
            diyalog->Check1->click();
        diyalog->Check6->click();
        diyalog->txt_aciklama->setText(metin);
    };
    const auto bul = [&] { dugme_tikla(diyalog->ZemkoXPButton1, panel->hareketler->TDBGrid2); };
    const QString ad = QStringLiteral("movement filter of the largest customer, note \"%1\": Bul").arg(metin);
    t.olc(ad + QStringLiteral(", first screen"), bul, [&] { t.ham.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k)); }, hazirla,
          0, 100);
    // Until the rows' count is in (the scroll bar at its length).
    const arka_sureler a = olc_arka(t.sec.tekrar, bul, [&] { return panel->hareketler->Data2->sayim_hazir(); }, hazirla);
    olcum_satiri* s = t.satir(ad + QStringLiteral(", count in"), a.toplam_ms, 100,
                              QStringLiteral("longest stall %1 ms").arg(a.durma_ms, 0, 'f', 1));
    s->ham_ms = olc_sureler(t.sec.tekrar, [&] { ham_ilk_ekran(t.ham, k); }).medyan_ms;
    s->oran_hedefi = 1.5;
    std::printf("movement filter: %s\n", qPrintable(k.kosullu_secim()));
    t.kapat_hepsini();
}
