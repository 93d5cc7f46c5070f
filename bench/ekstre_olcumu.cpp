// The statement of the largest customer: its first "Raporla" in a new
// window and a repeated one, the HTML export, every header sort.
#include "tezgah.h"

#include "reports/core/ekstre.h"
#include "reports/core/rapor_siralama.h"
#include "reports/frm_musteriekstresi.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTableView>

namespace {
const QDate ekstre_bas(2024, 1, 1), ekstre_son(2024, 12, 31);

// A new statement window for the largest customer, as the finder leaves it,
// with or without the 2024 date range ticked.
frm_musteriekstresi* ekstre_ac(const tezgah& t, bool tarihli)
{
    frm_musteriekstresi* e = frm_musteriekstresi::ornek();
    goster(e);
    QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, firmaadi, adisoyadi from musterikart where musterino=?"),
                                 {qint64(t.buyuk)});
    q.next();
    e->txt_musterikodu->setText(q.value(0).toString());
    e->txt_firmaadi->setText(q.value(1).toString());
    e->txt_adisoyadi->setText(q.value(2).toString());
    e->musterino_ayarla(QString::number(t.buyuk));
    e->Check1->setChecked(tarihli);
    e->DTPicker1->setDate(ekstre_bas);
    e->DTPicker2->setDate(ekstre_son);
    return e;
}
} // namespace

void ekstre_olc(tezgah& t)
{
    frm_musteriekstresi* ekstre = nullptr;
    ekstre_kriterleri ek;
    ek.musterino = t.buyuk;
    ek.tarih = tarih_araligi{ekstre_bas, ekstre_son};
    const kayit_kaynagi k = ekstre_kaynagi(ek);
    // The program reads the numbers of the range's first and last movements,
    // then the rows between them in their order.
    const kayit_kaynagi aralik = islem_sirasi_araligi_sorgusu(*ek.tarih, ek.musterino);
    kayit_kaynagi yonlu = k;
    islem_sirasina_yonlendir(yonlu, {}, ek.tarih, ek.musterino);
    // The program's one statement of the four sums.
    const kayit_kaynagi toplam = ekstre_toplam_kaynagi(ek);
    auto ham_toplamlar = [&] { t.ham.adim(toplam.sql(), toplam.degerler); };

    // "Raporla" with the 2024 date range: the first page, the count, the
    // totals and the balance carried forward.
    rapor_tiklamasi r;
    r.ad = QStringLiteral("statement, largest customer, 2024");
    r.yeni_pencere = [&] {
        t.kapat_hepsini();
        ekstre = ekstre_ac(t, true);
    };
    r.tikla = [&] { dugme_tikla(ekstre->button_raporla, ekstre->TDBGrid1); };
    r.tamam = [&] { return ekstre->Data1->sayim_hazir() && ekstre->toplamlar_hazir(); };
    r.ham_ilk_sayfa = [&] {
        t.ham.adim(aralik.sql(), aralik.degerler);
        t.ham.adim(ilk_sayfa_sql(yonlu), ilk_sayfa_degerleri(yonlu));
    };
    r.ham_sayim = [&] { t.ham.sayi(sayim_sql(k), k.sayim_degerleri()); };
    r.ham_toplamlar = ham_toplamlar;
    t.rapor_olc(r);
    std::printf("statement plan: %s\n", qPrintable(plan(t.ham, yonlu.sql())));

    // "Ms Word" of the statement without criteria. The raw side writes as
    // many bytes, a megabyte of the page at a time, so that the bench holds
    // no copy of the page.
    ekstre->Check1->setChecked(false);
    dugme_tikla(ekstre->button_raporla, ekstre->TDBGrid1);
    {
        const int onceki = int(t.mesajlar.size());
        QByteArray parca;
        qint64 boy = 0;
        t.olc(QStringLiteral("HTML export, statement of %1 rows").arg(t.buyuk_adet), [&] { ekstre->ZemkoXPButton4->click(); },
              [&] {
                  t.ham.adim("select * from hareketler where musterino=? order by hareketno asc", {t.buyuk});
                  QSaveFile f(t.klasor + QStringLiteral("/ham.doc"));
                  f.open(QIODevice::WriteOnly);
                  for (qint64 yazilan = 0; yazilan < boy; yazilan += parca.size())
                      f.write(parca.constData(), std::min<qint64>(parca.size(), boy - yazilan));
                  f.commit();
              },
              [&] {
                  if (parca.isEmpty()) {
                      QFile f(t.disa_aktarma_yolu);
                      if (f.open(QIODevice::ReadOnly))
                          parca = f.read(1 << 20);
                      boy = f.size();
                  }
              },
              2.0, 0)
            ->not_ = QStringLiteral("baseline: the same rows stepped + the same bytes written");
        std::printf("export: %.1f MB written, %lld messages shown (the success message)\n",
                    double(QFileInfo(t.disa_aktarma_yolu).size()) / 1048576.0,
                    static_cast<long long>(t.mesajlar.size() - onceki));
    }

    // Every column of the statement of all the customer's movements: the
    // click until the grid has painted its first screen. The rows are the
    // same, so their count is kept: the raw side reads the first page.
    {
        const QStringList alanlar = {"tarih", "saat", "belgeno", "islemtipi", "odemesekli", "borc", "alacak", "aciklama"};
        ekstre_kriterleri tum;
        tum.musterino = t.buyuk;
        for (int c = 0; c < alanlar.size(); ++c) {
            bool azalan = true;
            t.olc(QStringLiteral("statement header sort: %1").arg(ekstre->Data1->headerData(c, Qt::Horizontal).toString()),
                  [&] { baslik_tikla(ekstre->TDBGrid1, c); },
                  [&] {
                      kayit_kaynagi y = ekstre_kaynagi(tum);
                      y.sirala(alanlar[c], azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                      t.ham.adim(ilk_sayfa_sql(y), ilk_sayfa_degerleri(y));
                      azalan = !azalan;
                  },
                  {}, 0, 300);
        }
    }
    t.kapat_hepsini();
}
