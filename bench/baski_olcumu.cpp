#include "baski_olcumu.h"

#include "ham_sqlite.h"

#include "common/ayarlar.h"
#include "common/sorgu_modeli.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"
#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "platform/ui/rapor_onizleme.h"
#include "platform/ui/rapor_sayfalayici.h"
#include "reports/core/ekstre.h"
#include "reports/core/hareket_raporu.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {
// The peak of the resident memory starts again from what is resident now
// (Linux: "5" into clear_refs), so that a peak read afterwards is the
// operation's own and not one of the work before it. The memory the work
// before freed goes back to the system first: kept by the allocator it
// would count as resident before, and the operation could reuse it unseen.
bool tepe_sifirla()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Runs `tikla`, which opens a report's preview, and `ne` in the preview once
// it stands (in its own event loop); the preview is closed afterwards.
void onizlemede(const std::function<void()>& tikla, const std::function<void(rapor_onizleme*)>& ne)
{
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* o = qobject_cast<rapor_onizleme*>(QApplication::activeModalWidget());
        if (!o) {
            std::fprintf(stderr, "warning: no print preview opened\n");
            return;
        }
        ne(o);
        if (o->isVisible())
            o->kapat_dugmesi->click();
    });
    t.start(0);
    tikla();
}

double medyan(std::vector<double> l)
{
    std::sort(l.begin(), l.end());
    const std::size_t n = l.size();
    return n == 0 ? 0 : n % 2 ? l[n / 2] : (l[n / 2 - 1] + l[n / 2]) / 2;
}

// What one PDF from the preview cost: the click on its "Yazdır" (the print
// dialog answered "print to file") until the file is written.
struct pdf_olcusu {
    double toplam_ms = 0, en_uzun_durma_ms = 0;
    double tepe_buyume_mb = 0, tepe_mb = 0; // the peak's growth over the RSS before, and the peak
    qint64 bayt = 0;
    int sayfa = 0;
    bool tepe_sifirlandi = false;
};

pdf_olcusu pdf_olc(QPushButton* yazdir, const sorgu_modeli* model, const QString& pdf)
{
    pdf_olcusu s;
    // The report window has shown its rows, and its grid has done what it
    // does in the background after a run, before the user prints them.
    QCoreApplication::processEvents();
    yazdir->window()->grab();
    QElapsedTimer bekleme;
    bekleme.start();
    while (!model->sayfa_sinirlari_hazir() && bekleme.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QFile::remove(pdf);
    rapor_onizleme::yazdirma_diyalogu_ayarla([&](QPrinter* y) {
        y->setOutputFormat(QPrinter::PdfFormat);
        y->setOutputFileName(pdf);
        return true;
    });
    double once_mb = 0, ornek_tepe_mb = 0;
    adim_gozlemcisi_ayarla([&](QProgressDialog*) { ornek_tepe_mb = std::max(ornek_tepe_mb, rss_mb()); });
    onizlemede([&] { yazdir->click(); },
               [&](rapor_onizleme* o) {
                   // The user clicks once the first page shows.
                   o->grab();
                   s.sayfa = o->sayfa_kutusu->maximum();
                   s.tepe_sifirlandi = tepe_sifirla();
                   once_mb = rss_mb();
                   // The longest the window stands still from the click on.
                   s.en_uzun_durma_ms = en_uzun_durma_ms([o] { o->yazdir_dugmesi->click(); }, [] { return true; },
                                                         &s.toplam_ms);
                   s.sayfa = std::max(s.sayfa, o->sayfa_kutusu->maximum());
               });
    adim_gozlemcisi_ayarla({});
    rapor_onizleme::yazdirma_diyalogu_ayarla({});
    s.tepe_mb = s.tepe_sifirlandi ? tepe_rss_mb() : ornek_tepe_mb;
    s.tepe_buyume_mb = std::max(0.0, s.tepe_mb - once_mb);
    s.bayt = QFileInfo(pdf).size();
    return s;
}

olcum_satiri satir(const QString& ad, double ms, double ham_ms, double sinir, const QString& not_, double soguk = -1)
{
    olcum_satiri s;
    s.ad = ad;
    s.program_ms = ms;
    s.ham_ms = ham_ms;
    s.soguk_ms = soguk;
    s.oran_hedefi = 0;
    s.sinir_ms = sinir;
    s.not_ = not_;
    std::fprintf(stderr, "  %-62s %9.2f ms %9.2f ms%s\n", qPrintable(ad), ms, ham_ms,
                 soguk >= 0 ? qPrintable(QStringLiteral(" (cold %1 ms)").arg(soguk, 0, 'f', 2)) : "");
    return s;
}

// "Raporla" until its count and totals are in: only then do the output
// buttons show, and "Yazdır" can be pressed.
template <class pencere>
void raporla_ve_bekle(pencere* p)
{
    p->raporla();
    while (!(p->Data1->sayim_hazir() && p->toplamlar_hazir()))
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The PDF of a report: whole time, longest stall, memory. Raw side of the
// whole time: stepping the same rows through SQLite (what any program that
// prints them has to read).
void pdf_satirlari(std::vector<olcum_satiri>& sonuc, const QString& ne, QPushButton* yazdir, const sorgu_modeli* model,
                   ham_vt& ham, double sure_siniri)
{
    const QString pdf = program_klasoru() + QStringLiteral("/baski.pdf");
    const qint64 satir_sayisi = model->rowCount();
    const kayit_kaynagi& k = model->kaynak();
    const pdf_olcusu p = pdf_olc(yazdir, model, pdf);
    QElapsedTimer t;
    t.start();
    ham.adim(k.sql(), k.degerler);
    const double ham_ms = double(t.nsecsElapsed()) / 1e6;
    const QString bilgi = QStringLiteral("%1 pages, %2 MB; %3 ms per 1,000 rows")
                              .arg(p.sayfa)
                              .arg(double(p.bayt) / 1048576.0, 0, 'f', 1)
                              .arg(p.toplam_ms * 1000.0 / double(std::max<qint64>(satir_sayisi, 1)), 0, 'f', 0);
    sonuc.push_back(satir(QStringLiteral("PDF of %1 (%2 rows): whole time").arg(ne).arg(satir_sayisi), p.toplam_ms, ham_ms,
                          sure_siniri, bilgi + QStringLiteral("; raw: reading the rows")));
    sonuc.push_back(satir(QStringLiteral("PDF of %1: longest stall").arg(ne), p.en_uzun_durma_ms, 0, 100,
                          QStringLiteral("gap between ticks of a 1 ms timer")));
    sonuc.push_back(satir(QStringLiteral("PDF of %1: peak RSS growth, MB (not ms)").arg(ne), p.tepe_buyume_mb, 0, 300,
                          QStringLiteral("%1: peak %2 MB against %3 MB before")
                              .arg(p.tepe_sifirlandi ? QStringLiteral("peak reset before the PDF")
                                                     : QStringLiteral("RSS sampled after every step"))
                              .arg(p.tepe_mb, 0, 'f', 0)
                              .arg(p.tepe_mb - p.tepe_buyume_mb, 0, 'f', 0)));
    std::printf("PDF of %s: %lld rows, %d pages, %.1f MB, %.0f ms (%.0f ms per 1,000 rows), longest stall %.1f ms, "
                "peak RSS %.0f MB (%.0f MB over the RSS before; %s)\n",
                qPrintable(ne), static_cast<long long>(satir_sayisi), p.sayfa, double(p.bayt) / 1048576.0, p.toplam_ms,
                p.toplam_ms * 1000.0 / double(std::max<qint64>(satir_sayisi, 1)), p.en_uzun_durma_ms, p.tepe_mb,
                p.tepe_buyume_mb, p.tepe_sifirlandi ? "peak reset before the PDF" : "RSS sampled after every step");
    QFile::remove(pdf);
}
} // namespace

void baski_olcumu(std::vector<olcum_satiri>& sonuc, int tekrar)
{
    ham_vt ham;
    ham.ac(veritabani_yolu());
    const auto [buyuk, buyuk_adet] =
        ham.iki_sayi("select musterino, count(*) c from hareketler group by musterino order by c desc, musterino limit 1");

    // ------------------------------------------------ movement report: preview
    frm_musteri_hareket_raporu* rapor = frm_musteri_hareket_raporu::ornek();
    goster(rapor);
    rapor->Check1->setChecked(false);
    raporla_ve_bekle(rapor);
    const int tum_satir = rapor->Data1->rowCount();
    {
        // A click on "Yazdır" until the preview has drawn its first page.
        // The first click in the newly run window is the cold one.
        std::vector<double> l;
        double ilk = 0;
        for (int i = 0; i <= tekrar; ++i) {
            QElapsedTimer t;
            double ms = 0;
            onizlemede(
                [&] {
                    t.start();
                    rapor->ZemkoXPButton8->click();
                },
                [&](rapor_onizleme* o) {
                    o->grab();
                    ms = double(t.nsecsElapsed()) / 1e6;
                });
            if (i == 0)
                ilk = ms;
            else
                l.push_back(ms);
        }
        // Raw: the rows of the first page (as many as it holds, counted
        // once) of the same query.
        int ilk_sayfa = 0;
        {
            std::unique_ptr<rapor_sayfalayici> s = rapor->CrystalReport1->sayfalayici_olustur();
            s->say(0);
            ilk_sayfa = s->bilinen_sayfa() > 1 ? int(s->baslangic(1).satir) : tum_satir;
        }
        const kayit_kaynagi k = rapor->Data1->kaynak();
        std::vector<double> h;
        for (int i = 0; i <= tekrar; ++i) {
            QElapsedTimer t;
            t.start();
            ham.adim(k.sql() + QStringLiteral(" limit %1").arg(ilk_sayfa), k.degerler);
            if (i > 0)
                h.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        sonuc.push_back(satir(QStringLiteral("movement report, all movements (%1 rows): preview, first page").arg(tum_satir),
                              medyan(l), medyan(h), 300,
                              QStringLiteral("raw: the first page's %1 rows").arg(ilk_sayfa), ilk));

        // Meanwhile the preview counts the pages ("Sayfa 1 / …" until then),
        // between turns of the event loop: how long until "/ M" shows, and
        // the longest the preview stood still meanwhile.
        double sayim_ms = 0, durma_ms = 0;
        int sayfa = 0;
        onizlemede([&] { rapor->ZemkoXPButton8->click(); },
                   [&](rapor_onizleme* o) {
                       QElapsedTimer t;
                       t.start();
                       qint64 son = 0, en_uzun = 0;
                       while (!o->son_dugmesi->isEnabled() && t.elapsed() < 600000) {
                           QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                           const qint64 simdi = t.nsecsElapsed();
                           en_uzun = std::max(en_uzun, simdi - son);
                           son = simdi;
                       }
                       sayim_ms = double(t.nsecsElapsed()) / 1e6;
                       durma_ms = double(en_uzun) / 1e6;
                       sayfa = o->sayfa_kutusu->maximum();
                   });
        QElapsedTimer t;
        t.start();
        ham.adim(k.sql(), k.degerler);
        sonuc.push_back(satir(QStringLiteral("movement report, all movements: preview's page count (%1 pages)").arg(sayfa),
                              sayim_ms, double(t.nsecsElapsed()) / 1e6, 0,
                              QStringLiteral("in the background; longest turn %1 ms; raw: reading the rows")
                                  .arg(durma_ms, 0, 'f', 1)));
    }

    // ------------------------------------------------ movement report: a PDF of about 20,000 rows
    {
        // The dates of the 20,000 movements from the first of the last year on.
        QSqlQuery q = sorgu_calistir(QStringLiteral("select min(tarih), max(tarih) from hareketler"));
        q.next();
        const QDate son = QDate::fromString(q.value(1).toString(), Qt::ISODate);
        const QDate bas(son.year(), 1, 1);
        QSqlQuery b = sorgu_calistir(
            QStringLiteral("select tarih from hareketler where tarih >= ? order by tarih limit 1 offset 19999"),
            {bas.toString(Qt::ISODate)});
        const QDate bitis = b.next() ? QDate::fromString(b.value(0).toString(), Qt::ISODate) : son;
        rapor->Check1->setChecked(true);
        rapor->DTPicker1->setDate(bas);
        rapor->DTPicker2->setDate(bitis);
        raporla_ve_bekle(rapor);
        pdf_satirlari(sonuc,
                      QStringLiteral("the movement report %1 - %2").arg(bas.toString(QStringLiteral("dd.MM.yyyy")),
                                                                         bitis.toString(QStringLiteral("dd.MM.yyyy"))),
                      rapor->ZemkoXPButton8, rapor->Data1, ham, 5000);
        rapor->Check1->setChecked(false);
    }
    rapor->kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ------------------------------------------------ the largest customer's statement
    frm_musteriekstresi* ekstre = frm_musteriekstresi::ornek();
    goster(ekstre);
    {
        QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, firmaadi, adisoyadi from musterikart where musterino=?"),
                                     {qint64(buyuk)});
        q.next();
        ekstre->txt_musterikodu->setText(q.value(0).toString());
        ekstre->txt_firmaadi->setText(q.value(1).toString());
        ekstre->txt_adisoyadi->setText(q.value(2).toString());
    }
    ekstre->musterino_ayarla(QString::number(buyuk));
    ekstre->Check1->setChecked(false);
    raporla_ve_bekle(ekstre);
    pdf_satirlari(sonuc, QStringLiteral("the largest customer's statement"), ekstre->ZemkoXPButton8, ekstre->Data1, ham, 0);

    // ------------------------------------------------ HTML export of the statement: stall
    {
        double toplam = 0;
        const double durma = en_uzun_durma_ms([&] { ekstre->ZemkoXPButton4->click(); }, [] { return true; }, &toplam);
        sonuc.push_back(satir(QStringLiteral("HTML export, statement of %1 rows: longest stall").arg(buyuk_adet), durma, 0,
                              100, QStringLiteral("whole %1 ms").arg(toplam, 0, 'f', 0)));
    }
    ekstre->kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

