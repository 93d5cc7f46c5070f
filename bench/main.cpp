// tarsolin_bench: makes a synthetic book in a temporary program folder and
// times the program's own code for the everyday operations against the
// minimal raw SQLite queries for the same results on the same file.
#include "ham_sqlite.h"
#include "olcum.h"
#include "uretim.h"
#include "vt_olcumu.h"

#include "customers/core/musteri_karti.h"
#include "customers/frm_prgpanel.h"
#include "platform/dosya.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/core/hareket_raporu.h"
#include "reports/rapor_penceresi.h"
#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/turkce_kosul.h"
#include "common/turkce_siralama.h"
#include "common/ui/mesaj.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "platform/kopya_surucusu.h"
#include "shell/core/gunluk_yedek.h"
#include "shell/core/yedekleme.h"
#include "tools/restore/geri_yukleme.h"
#include "shell/frm_anamenu.h"
#include "movements/core/hareket.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>

namespace {

// The rows a grid's model reads with its first page.
constexpr int ilk_ekran_satiri = sorgu_modeli::sayfa_boyu;

struct secenekler {
    uretim_ayarlari uretim;
    int tekrar = 7;
    QString vt; // a generated book to reuse, or where to keep the new one
    QString markdown;
};

void kullanim()
{
    std::fprintf(stderr,
                 "usage: tarsolin_bench [--musteri N] [--hareket N] [--tekrar N] [--islem-payi N]\n"
                 "                      [--vt FILE] [--markdown FILE]\n"
                 "  --musteri N     customers (default 10000)\n"
                 "  --hareket N     movements (default 1000000)\n"
                 "  --tekrar N      timed runs per operation; the median counts (default 7)\n"
                 "  --islem-payi N  movements stored through islem_kaydet; the rest by one\n"
                 "                  prepared INSERT with the same values (default: all)\n"
                 "  --vt FILE       reuse the book in FILE when it exists, else keep the new one there\n"
                 "  --markdown FILE write the result table as Markdown too\n");
}

bool secenekleri_oku(const QStringList& a, secenekler& s)
{
    for (int i = 1; i < a.size(); ++i) {
        const QString& ad = a[i];
        if (ad == QLatin1String("-h") || ad == QLatin1String("--help"))
            return false;
        if (i + 1 >= a.size())
            return false;
        const QString d = a[++i];
        bool tamam = true;
        if (ad == QLatin1String("--musteri"))
            s.uretim.musteri = d.toInt(&tamam);
        else if (ad == QLatin1String("--hareket"))
            s.uretim.hareket = d.toLongLong(&tamam);
        else if (ad == QLatin1String("--tekrar"))
            s.tekrar = d.toInt(&tamam);
        else if (ad == QLatin1String("--islem-payi"))
            s.uretim.islem_payi = d.toLongLong(&tamam);
        else if (ad == QLatin1String("--vt"))
            s.vt = QFileInfo(d).absoluteFilePath();
        else if (ad == QLatin1String("--markdown"))
            s.markdown = QFileInfo(d).absoluteFilePath();
        else
            return false;
        if (!tamam)
            return false;
    }
    return s.uretim.musteri >= 1 && s.uretim.hareket >= 0 && s.tekrar >= 1;
}

void kopyala_klasor(const QString& kaynak, const QString& hedef)
{
    QDir().mkpath(hedef);
    for (const QString& ad : QDir(kaynak).entryList(QDir::Files))
        QFile::copy(kaynak + u'/' + ad, hedef + u'/' + ad);
}

void kapat_hepsini(QMdiArea* mdi)
{
    if (!mdi)
        return;
    for (QMdiSubWindow* c : mdi->subWindowList())
        if (auto* p = qobject_cast<alt_pencere*>(c->widget()))
            p->kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A source's first page in its full order, the limit a bound value as the
// program binds it (a literal limit turns SQLite's planner to sorting).
QString ilk_sayfa_sql(const kayit_kaynagi& k, bool ters = false)
{
    QList<siralama_terimi> t = k.siralama_terimleri();
    if (ters)
        for (siralama_terimi& x : t)
            x.azalan = !x.azalan;
    return k.kosullu_secim() + QStringLiteral(" order by ") + siralama_sql(t) + QStringLiteral(" limit ?");
}
QVariantList ilk_sayfa_degerleri(const kayit_kaynagi& k) { return QVariantList(k.degerler) << ilk_ekran_satiri; }

// A source's first page and, when it is full, its row count, as the raw side
// reads them: the same statement text the program runs for the source.
void ham_ilk_ekran(ham_vt& h, const kayit_kaynagi& k)
{
    if (h.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k)) >= ilk_ekran_satiri)
        h.sayi(QStringLiteral("select count(*) from (") + k.kosullu_secim() + u')', k.degerler);
}

// A click on a grid's column header, until the grid has painted its rows.
void baslik_tikla(QTableView* izgara, int sutun)
{
    Q_EMIT izgara->horizontalHeader()->sectionClicked(sutun);
    izgara->viewport()->repaint();
}

void tus(QWidget* w, int tus_kodu, Qt::KeyboardModifiers k = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, tus_kodu, k);
    QApplication::sendEvent(w, &e);
}

// A customer's card, listing and balance, as the panel shows them.
void ham_musteri_sec(ham_vt& h, std::int64_t no)
{
    h.adim("select * from musterikart where musterino=?", {no});
    h.adim("select * from hareketler where musterino=? order by hareketno desc limit 50", {no});
    h.iki_sayi("select coalesce(sum(borc),0), coalesce(sum(alacak),0) from hareketler where musterino=?", {no});
}

int satir_bul(sorgu_modeli* m, qint64 no) { return m->satir_bul(QStringLiteral("musterino"), no); }

QString plan(ham_vt& h, const QString& sql)
{
    sqlite3_stmt* s = nullptr;
    const QByteArray q = "explain query plan " + sql.toUtf8();
    QStringList satirlar;
    if (sqlite3_prepare_v2(h.tutamac(), q.constData(), -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            satirlar << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        sqlite3_finalize(s);
    }
    return satirlar.join(QStringLiteral("; "));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Tarsolin"));
    turkce_yukle(uygulama);
    tema_uygula(uygulama);

    secenekler sec;
    if (!secenekleri_oku(uygulama.arguments(), sec)) {
        kullanim();
        return 2;
    }

    // ------------------------------------------------------------ program folder
    QTemporaryDir dizin;
    if (!dizin.isValid()) {
        std::fprintf(stderr, "temporary folder could not be made\n");
        return 1;
    }
    const QString klasor = dizin.path();
    const QString kaynak = QStringLiteral(TARSOLIN_PROGRAM_DIR);
    const QString vt_yolu = klasor + QStringLiteral("/Data/Tarsolin.ksd");
    QDir().mkpath(klasor + QStringLiteral("/Data"));
    QDir().mkpath(klasor + QStringLiteral("/Tools"));
    QDir().mkpath(klasor + QStringLiteral("/kok"));
    kopyala_klasor(kaynak + QStringLiteral("/Reports"), klasor + QStringLiteral("/Reports"));
    const bool yeniden = !sec.vt.isEmpty() && QFileInfo::exists(sec.vt);
    if (!QFile::copy(yeniden ? sec.vt : kaynak + QStringLiteral("/Data/Tarsolin.ksd"), vt_yolu)) {
        std::fprintf(stderr, "database could not be copied from %s\n", qPrintable(yeniden ? sec.vt : kaynak));
        return 1;
    }
    QFile(vt_yolu).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    program_klasoru_ayarla(klasor);
    veritabani_yolu_ayarla(vt_yolu);
    surucu_koku_ayarla(klasor + QStringLiteral("/kok"));
    bolgesel_dosya_yolu_ayarla(klasor + QStringLiteral("/bolgesel.ini"));
    saat_sabitle(QDateTime(QDate(2024, 12, 31), QTime(10, 30, 0)));

    // No message box ever waits for an answer: each is counted and answered
    // with its default button.
    QStringList mesajlar;
    mesaj_yanitlayici_ayarla([&mesajlar](const mesaj_kaydi& m) {
        mesajlar << m.metin;
        return m.varsayilan != QMessageBox::NoButton ? m.varsayilan : QMessageBox::Ok;
    });
    program_bitirici_ayarla([](int kod) { std::fprintf(stderr, "program_bitir(%d) was called\n", kod); });
    const QString disa_aktarma_yolu = klasor + QStringLiteral("/ekstre.doc");
    kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi&) { return disa_aktarma_yolu; });

    auto mdi = std::make_unique<QMdiArea>();
    mdi->resize(1280, 860);
    mdi->show();
    mdi_alani_ayarla(mdi.get());

    // Opening an older book makes the indexes that the program has since
    // gained (and drops the ones it no longer has): timed here.
    QElapsedTimer acilis;
    acilis.start();
    if (auto h = veritabani_ac()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(*h));
        return 1;
    }
    const double acilis_sn = double(acilis.nsecsElapsed()) / 1e9;

    // ------------------------------------------------------------ the book
    if (!yeniden) {
        std::fprintf(stderr, "generating %d customers and %lld movements (seed %llu)...\n", sec.uretim.musteri,
                     static_cast<long long>(sec.uretim.hareket), static_cast<unsigned long long>(sec.uretim.tohum));
        try {
            const uretim_sonucu u = kitap_uret(sec.uretim, true);
            std::printf("generation (bench-only pragmas synchronous=OFF, journal_mode=MEMORY; the program's own "
                        "settings restored before timing):\n");
            std::printf("  %d customers through musteri_kaydet: %.1f s\n", sec.uretim.musteri, u.musteri_sn);
            std::printf("  %lld movements through islem_kaydet: %.1f s (%.1f us each)\n", static_cast<long long>(u.islem_adedi),
                        u.islem_sn, u.islem_adedi ? u.islem_sn * 1e6 / double(u.islem_adedi) : 0.0);
            if (u.toplu_adet)
                std::printf("  %lld movements with the same field values by one prepared INSERT in one "
                            "transaction: %.1f s\n",
                            static_cast<long long>(u.toplu_adet), u.toplu_sn);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "generation failed: %s\n", e.what());
            return 1;
        }
        // Reopening restores the program's connection settings.
        veritabani_kapat();
        if (!sec.vt.isEmpty()) {
            QFile::remove(sec.vt);
            QFile::copy(vt_yolu, sec.vt);
        }
        if (auto h = veritabani_ac()) {
            std::fprintf(stderr, "database: %s\n", qPrintable(*h));
            return 1;
        }
    } else {
        std::printf("reusing the book in %s; its first opening (schema check, indexes brought up to date): %.1f s\n",
                    qPrintable(sec.vt), acilis_sn);
    }

    ham_vt ham;
    ham.ac(vt_yolu);
    const auto [musteri_adedi, hareket_adedi] =
        ham.iki_sayi("select (select count(*) from musterikart), (select count(*) from hareketler)");
    const auto [buyuk, buyuk_adet] =
        ham.iki_sayi("select musterino, count(*) c from hareketler group by musterino order by c desc, musterino limit 1");
    // The small customer: the first with 10 to 30 movements (else the first with any).
    auto [kucuk, kucuk_adet] = ham.iki_sayi(
        "select musterino, c from (select musterino, count(*) c from hareketler group by musterino) "
        "where c between 10 and 30 order by musterino limit 1");
    if (kucuk == 0)
        std::tie(kucuk, kucuk_adet) =
            ham.iki_sayi("select musterino, count(*) from hareketler group by musterino order by musterino limit 1");
    const qint64 vt_boyu = QFileInfo(vt_yolu).size();
    std::printf("book: %lld customers, %lld movements, %.0f MB; largest customer %lld (%lld movements), "
                "small customer %lld (%lld movements)\n",
                static_cast<long long>(musteri_adedi), static_cast<long long>(hareket_adedi), double(vt_boyu) / 1048576.0, static_cast<long long>(buyuk),
                static_cast<long long>(buyuk_adet), static_cast<long long>(kucuk), static_cast<long long>(kucuk_adet));
    std::printf("first screen of a grid: %d rows (the model's first page) and the row count when the page is full\n",
                ilk_ekran_satiri);
    std::printf("median of %d runs after one first run; cold = that first run right after the database was opened "
                "(SQLite's cache empty, the file in the system's cache); raw SQLite: sqlite3 C API on the same file, "
                "same cache_size, each query prepared, stepped and finalized\n\n",
                sec.tekrar);
    std::fflush(stdout);

    std::vector<olcum_satiri> sonuc;
    sonuc.reserve(256);
    // `soguk_program` / `soguk_ham`, when given, open the database afresh
    // before the first run, which is then reported as the cold first use.
    auto olc = [&](const QString& ad, const std::function<void()>& program, const std::function<void()>& ham_is,
                   const std::function<void()>& hazirla = {}, double oran_hedefi = 1.5, double sinir_ms = 100,
                   const std::function<void()>& soguk_program = {}, const std::function<void()>& soguk_ham = {}) {
        olcum_satiri s;
        s.ad = ad;
        s.oran_hedefi = oran_hedefi;
        s.sinir_ms = sinir_ms;
        const sureler p = olc_sureler(sec.tekrar, program, hazirla, soguk_program);
        s.program_ms = p.medyan_ms;
        if (soguk_program)
            s.soguk_ms = p.ilk_ms;
        s.ham_ms = olc_sureler(sec.tekrar, ham_is, hazirla, soguk_ham).medyan_ms;
        std::fprintf(stderr, "  %-62s %9.2f ms %9.2f ms%s\n", qPrintable(ad), s.program_ms, s.ham_ms,
                     soguk_program ? qPrintable(QStringLiteral(" (cold %1 ms)").arg(p.ilk_ms, 0, 'f', 2)) : "");
        sonuc.push_back(s);
        return &sonuc.back();
    };
    // The program's database opened afresh (no window holds it then).
    auto vt_yeniden_ac = [&] {
        kapat_hepsini(mdi.get());
        if (auto h = veritabani_ac())
            throw std::runtime_error(h->toStdString());
    };
    auto ham_yeniden_ac = [&] { ham.ac(vt_yolu); };
    // The raw side of opening the database: open, the table checks, the pragmas.
    auto ham_program_gibi_ac = [&] {
        ham.ac(vt_yolu);
        for (const QString& t : program_tablolari())
            ham.adim(QStringLiteral("select * from %1 limit 0").arg(t).toUtf8().constData());
        ham.calistir("PRAGMA journal_mode=DELETE");
        ham.calistir("PRAGMA synchronous=FULL");
    };

    // ------------------------------------------------------------ opening the database
    // Well under a millisecond on both sides (the program's side checks the
    // whole schema against its own): measured against one frame.
    olc(QStringLiteral("open the program's database"),
        [] {
            if (auto h = veritabani_ac())
                throw std::runtime_error(h->toStdString());
        },
        ham_program_gibi_ac, {}, 0, 16)
        ->not_ = QStringLiteral("frame budget; with the schema check");

    // ------------------------------------------------------------ customer panel
    // Selecting a small customer and a keystroke are widget work around a
    // query of well under a millisecond: measured against one frame (16 ms).
    frm_prgpanel* panel = frm_prgpanel::ornek();
    goster(panel);
    auto panel_sec = [&](qint64 no, const QString& ad, double oran, double sinir) {
        const int satir = satir_bul(panel->Data1, no);
        const int diger = satir == 0 ? 1 : 0;
        olc(ad, [&] { panel->TDBGrid1->setCurrentIndex(panel->Data1->index(satir, 0)); },
            [&] { ham_musteri_sec(ham, no); },
            [&] { panel->TDBGrid1->setCurrentIndex(panel->Data1->index(diger, 0)); }, oran, sinir);
        panel->TDBGrid1->setCurrentIndex(panel->Data1->index(satir, 0));
        if (panel->musterino() != no)
            std::fprintf(stderr, "warning: the panel shows customer %lld, not %lld\n", panel->musterino(), static_cast<long long>(no));
    };
    panel_sec(kucuk, QStringLiteral("select a customer (%1 movements)").arg(kucuk_adet), 0, 16);
    panel_sec(buyuk, QStringLiteral("select a customer (%1 movements)").arg(buyuk_adet), 1.5, 100);

    {
        const QString harf = QStringLiteral("M");
        kayit_kaynagi arama = musteri_arama_kaynagi(QStringLiteral("adisoyadi"), harf);
        olc(QStringLiteral("search keystroke \"%1\" over %2 customers").arg(harf).arg(musteri_adedi),
            [&] { panel->txt_aranan->setText(harf); },
            [&] {
                // The matches' first page and count, then the first match's
                // card, listing and balance.
                ham_ilk_ekran(ham, arama);
                const QString ilk_sql = arama.kosullu_secim() + QStringLiteral(" order by ")
                                        + siralama_sql(arama.siralama_terimleri()) + QStringLiteral(" limit 1");
                const std::int64_t ilk = ham.sayi(QStringLiteral("select musterino from (%1)").arg(ilk_sql), arama.degerler);
                ham_musteri_sec(ham, ilk);
            },
            [&] {
                const QSignalBlocker b(panel->txt_aranan);
                panel->txt_aranan->clear();
            },
            0, 16,
            [&] {
                vt_yeniden_ac();
                panel = frm_prgpanel::ornek();
                goster(panel);
                const QSignalBlocker b(panel->txt_aranan);
                panel->txt_aranan->clear();
            },
            ham_yeniden_ac)
            ->not_ = QStringLiteral("frame budget");
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ statement
    frm_musteriekstresi* ekstre = nullptr;
    const QDate ekstre_bas(2024, 1, 1), ekstre_son(2024, 12, 31);
    auto ekstre_ac = [&](bool tarihli) {
        ekstre = frm_musteriekstresi::ornek();
        goster(ekstre);
        QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, firmaadi, adisoyadi from musterikart where musterino=?"),
                                     {qint64(buyuk)});
        q.next();
        ekstre->txt_musterikodu->setText(q.value(0).toString());
        ekstre->txt_firmaadi->setText(q.value(1).toString());
        ekstre->txt_adisoyadi->setText(q.value(2).toString());
        ekstre->musterino_ayarla(QString::number(buyuk));
        ekstre->Check1->setChecked(tarihli);
        ekstre->DTPicker1->setDate(ekstre_bas);
        ekstre->DTPicker2->setDate(ekstre_son);
    };
    ekstre_ac(true);
    {
        ekstre_kriterleri ek;
        ek.musterino = buyuk;
        ek.tarih = tarih_araligi{ekstre_bas, ekstre_son};
        const kayit_kaynagi k = ekstre_kaynagi(ek);
        const std::string b = ekstre_bas.toString(Qt::ISODate).toStdString(),
                          s = ekstre_son.toString(Qt::ISODate).toStdString();
        olc(QStringLiteral("statement, largest customer, 2024: first screen + totals"), [&] { ekstre->raporla(); },
            [&] {
                ham_ilk_ekran(ham, k);
                ham.iki_sayi("select sum(borc), sum(alacak) from hareketler where musterino=? and tarih>=? and tarih<=?",
                             {buyuk, b, s});
                ham.iki_sayi("select sum(borc), sum(alacak) from hareketler where musterino=?", {buyuk});
            },
            {}, 1.5, 100, [&] {
                vt_yeniden_ac();
                ekstre_ac(true);
            },
            ham_yeniden_ac);
        std::printf("statement plan: %s\n", qPrintable(plan(ham, k.sql())));
    }

    // ------------------------------------------------------------ HTML export
    ekstre->Check1->setChecked(false);
    ekstre->raporla();
    {
        const int onceki = mesajlar.size();
        // The raw side writes as many bytes, a megabyte of the page at a
        // time, so that the bench holds no copy of the page (its memory
        // counts in the peak).
        QByteArray parca;
        qint64 boy = 0;
        olc(QStringLiteral("HTML export, statement of %1 rows").arg(buyuk_adet),
            [&] { ekstre->ZemkoXPButton4->click(); },
            [&] {
                ham.adim("select * from hareketler where musterino=? order by hareketno asc", {buyuk});
                QSaveFile f(klasor + QStringLiteral("/ham.doc"));
                f.open(QIODevice::WriteOnly);
                for (qint64 yazilan = 0; yazilan < boy; yazilan += parca.size())
                    f.write(parca.constData(), std::min<qint64>(parca.size(), boy - yazilan));
                f.commit();
            },
            [&] {
                if (parca.isEmpty()) {
                    QFile f(disa_aktarma_yolu);
                    if (f.open(QIODevice::ReadOnly))
                        parca = f.read(1 << 20);
                    boy = f.size();
                }
            },
            2.0, 0)
            ->not_ = QStringLiteral("baseline: the same rows stepped + the same bytes written");
        std::printf("export: %.1f MB written, %lld messages shown (the success message)\n",
                    double(QFileInfo(disa_aktarma_yolu).size()) / 1048576.0, static_cast<long long>(mesajlar.size() - onceki));
    }

    // ------------------------------------------------------------ statement header sorts
    // Every column of the statement of the largest customer (all its
    // movements): the click until the grid has painted its first screen.
    {
        const QStringList alanlar = {"tarih", "saat", "belgeno", "islemtipi", "odemesekli", "borc", "alacak", "aciklama"};
        ekstre_kriterleri ek;
        ek.musterino = buyuk;
        for (int c = 0; c < alanlar.size(); ++c) {
            bool azalan = true;
            olc(QStringLiteral("statement header sort: %1").arg(ekstre->Data1->headerData(c, Qt::Horizontal).toString()),
                [&] { baslik_tikla(ekstre->TDBGrid1, c); },
                [&] {
                    ham_ilk_ekran(ham, [&] {
                        kayit_kaynagi k = ekstre_kaynagi(ek);
                        k.sirala(alanlar[c], azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                        return k;
                    }());
                    azalan = !azalan;
                },
                {}, 0, 300);
        }
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ balance report
    frm_hesap_durum* durum = frm_musteridurumlari();
    goster(durum);
    for (const QString& gun : {odeme_gunu_tumu, QStringLiteral("ÇARŞAMBA")}) {
        durum->cm_odemegunu->setCurrentIndex(durum->cm_odemegunu->findText(gun));
        const bool tumu = gun == odeme_gunu_tumu;
        olc(QStringLiteral("balance report, %1").arg(tumu ? QStringLiteral("all customers") : gun),
            [&] { durum->hesap_durum(); },
            [&] {
                // The same result: the scratch table rewritten in one
                // transaction (all customers from one grouped pass over the
                // movements, one weekday's customers from an indexed sum
                // each), the grid's first page and the two totals.
                const QString farklar =
                    tumu ? QStringLiteral("select m.*, coalesce(t.fark,0) fark from musterikart m left join (select "
                                          "musterino, coalesce(sum(borc),0)-coalesce(sum(alacak),0) fark from hareketler "
                                          "group by musterino) t on t.musterino=m.musterino")
                         : QStringLiteral("select m.*, (select coalesce(sum(borc),0)-coalesce(sum(alacak),0) from "
                                          "hareketler h where h.musterino=m.musterino) fark from musterikart m "
                                          "where m.odemegunu=?");
                const QString yaz = QStringLiteral(
                    "with f as materialized (%1), y as (select *, (abs(fark)/100 + (abs(fark)%100 > 50 or "
                    "(abs(fark)%100 = 50 and (abs(fark)/100)%2 = 1)))*100 mutlak from f) insert into hesapdurumlari "
                    "(musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, bakiye, bakiyetipi) "
                    "select musterino, musterikodu, firmaadi, adisoyadi, telefon1, telefon2, faks, mutlak, case when "
                    "fark < 0 and mutlak > 0 then 'ALACAKLI' else 'BORÇLU' end from y order by musterino")
                                        .arg(farklar);
                ham.calistir("begin");
                ham.calistir("delete from hesapdurumlari");
                ham.adim(yaz, tumu ? QVariantList{} : QVariantList{gun});
                ham.calistir("commit");
                kayit_kaynagi k;
                k.secim = QStringLiteral("select * from hesapdurumlari");
                ham_ilk_ekran(ham, k);
                ham.iki_sayi("select sum(case when bakiyetipi='BORÇLU' then bakiye end), sum(case when "
                             "bakiyetipi='ALACAKLI' then bakiye end) from hesapdurumlari");
            });
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ movement report
    frm_musteri_hareket_raporu* rapor = frm_musteri_hareket_raporu::ornek();
    goster(rapor);
    const kayit_kaynagi rapor_kaynagi = hareket_raporu_kaynagi({});
    olc(QStringLiteral("movement report, all movements: first screen + totals"), [&] { rapor->raporla(); },
        [&] {
            ham_ilk_ekran(ham, rapor_kaynagi);
            ham.iki_sayi("select sum(borc), sum(alacak) from hareketler");
        },
        {}, 1.5, 100,
        [&] {
            vt_yeniden_ac();
            rapor = frm_musteri_hareket_raporu::ornek();
            goster(rapor);
        },
        ham_yeniden_ac);
    std::printf("movement report plan: %s\n", qPrintable(plan(ham, rapor_kaynagi.sql())));
    std::printf("movement totals plan: %s\n",
                qPrintable(plan(ham, QStringLiteral("select sum(borc), sum(alacak) from hareketler"))));

    // Every header sort: the click until the grid has painted its first
    // screen (the count of the unchanged rows is kept).
    const int rapor_satiri = rapor->Data1->rowCount();
    {
        const QStringList alanlar = {"musteri_kodu", "musteri_adisoyadi", "musteri_firmaadi", "tarih", "saat", "belgeno",
                                     "islemtipi", "odemesekli", "borc", "alacak", "aciklama"};
        for (int c = 0; c < alanlar.size(); ++c) {
            bool azalan = true;
            olc(QStringLiteral("movement report header sort: %1").arg(rapor->Data1->headerData(c, Qt::Horizontal).toString()),
                [&] { baslik_tikla(rapor->TDBGrid1, c); },
                [&] {
                    kayit_kaynagi k = rapor_kaynagi;
                    k.sirala(hareket_raporu_siralama_alani(alanlar[c]), azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                    ham.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k));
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
        rapor->raporla();
        hareket_raporu_kriterleri yil;
        yil.tarih = tarih_araligi{QDate(2024, 1, 1), QDate(2024, 12, 31)};
        bool azalan = true;
        olc(QStringLiteral("movement report of 2024 (%1 rows), header sort: Açıklama").arg(rapor->Data1->rowCount()),
            [&] { baslik_tikla(rapor->TDBGrid1, 10); },
            [&] {
                kayit_kaynagi k = hareket_raporu_kaynagi(yil);
                k.sirala(QStringLiteral("hareketler.aciklama"), azalan ? QStringLiteral("DESC") : QStringLiteral("ASC"));
                ham.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k));
                azalan = !azalan;
            },
            {}, 0, 300);
        rapor->Check1->setChecked(false);
    }

    // Scrolling: the last row in one Ctrl+End, a jump to the middle with the
    // scroll bar, each from a freshly run report (nothing of it in memory).
    auto rapor_hazir = [&](int siralanan_sutun) {
        rapor->raporla();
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
        olc(QStringLiteral("movement report: Ctrl+End to row %1%2")
                .arg(rapor_satiri)
                .arg(sutun >= 0 ? QStringLiteral(", sorted by Açıklama") : QString()),
            [&] {
                tus(rapor->TDBGrid1, Qt::Key_End, Qt::ControlModifier);
                rapor->TDBGrid1->viewport()->repaint();
            },
            [&] { ham.adim(son_sql, ilk_sayfa_degerleri(k)); }, [&] { rapor_hazir(sutun); }, 0, 300);
    }
    {
        const QString orta_sql = ilk_sayfa_sql(rapor_kaynagi) + QStringLiteral(" offset %1").arg(rapor_satiri / 2);
        olc(QStringLiteral("movement report: scroll bar to the middle"),
            [&] {
                QScrollBar* b = rapor->TDBGrid1->verticalScrollBar();
                b->setValue(b->maximum() / 2);
                rapor->TDBGrid1->viewport()->repaint();
            },
            [&] { ham.adim(orta_sql, ilk_sayfa_degerleri(rapor_kaynagi)); }, [&] { rapor_hazir(-1); }, 0, 300)
            ->not_ = QStringLiteral("right after the run: rows counted from the nearer end");
        // The background walk that notes where every page ends: its whole
        // time and the longest the window stands still meanwhile.
        rapor_hazir(-1);
        double yurume_ms = 0;
        const double yurume_durma = en_uzun_durma_ms([] {}, [&] { return rapor->Data1->sayfa_sinirlari_hazir(); }, &yurume_ms);
        olcum_satiri s;
        s.ad = QStringLiteral("movement report: background walk of the page ends, longest stall");
        s.program_ms = yurume_durma;
        s.oran_hedefi = 0;
        s.sinir_ms = 100;
        s.not_ = QStringLiteral("%1 ms in all").arg(yurume_ms, 0, 'f', 0);
        sonuc.push_back(s);
        auto yurunmus = [&] {
            rapor_hazir(-1);
            while (!rapor->Data1->sayfa_sinirlari_hazir())
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        };
        olc(QStringLiteral("movement report: scroll bar to the middle, page ends noted"),
            [&] {
                QScrollBar* b = rapor->TDBGrid1->verticalScrollBar();
                b->setValue(b->maximum() / 2);
                rapor->TDBGrid1->viewport()->repaint();
            },
            [&] { ham.adim(orta_sql, ilk_sayfa_degerleri(rapor_kaynagi)); }, yurunmus, 0, 300);
    }
    // From the first row to the last a model page at a time, as a held-down
    // Page Down would: the longest step, and the memory it leaves. The raw
    // connection is closed meanwhile, so that only the program's memory
    // counts.
    double kaydirma_tepe_mb = 0, kaydirma_rss_mb = 0, kaydirma_oncesi_mb = 0;
    {
        rapor_hazir(-1);
        ham.kapat();
        kaydirma_oncesi_mb = rss_mb();
        QScrollBar* b = rapor->TDBGrid1->verticalScrollBar();
        std::vector<double> adimlar;
        QElapsedTimer t;
        for (int v = 0; v <= b->maximum(); v += ilk_ekran_satiri) {
            t.start();
            b->setValue(v);
            rapor->TDBGrid1->viewport()->repaint();
            adimlar.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        kaydirma_rss_mb = rss_mb();
        kaydirma_tepe_mb = tepe_rss_mb();
        const double toplam = std::accumulate(adimlar.begin(), adimlar.end(), 0.0);
        std::vector<double> sirali = adimlar;
        std::sort(sirali.begin(), sirali.end());
        const double en_uzun = sirali.back(), yuzde99 = sirali[std::size_t(double(sirali.size() - 1) * 0.99)];
        olcum_satiri s;
        s.ad = QStringLiteral("movement report: scroll end to end, longest of %1 steps").arg(adimlar.size());
        s.program_ms = en_uzun;
        s.oran_hedefi = 0;
        s.sinir_ms = 100;
        s.not_ = QStringLiteral("99% of steps under %1 ms; %2 s in all").arg(yuzde99, 0, 'f', 1).arg(toplam / 1000, 0, 'f', 1);
        sonuc.push_back(s);
        std::printf("scroll end to end: %zu steps, %.1f s, longest step %.1f ms, 99th percentile %.1f ms; rows in "
                    "memory %d; RSS before %.0f MB, after %.0f MB, peak %.0f MB; SQLite's memory %.0f MB\n",
                    adimlar.size(), toplam / 1000, en_uzun, yuzde99, rapor->Data1->bellekteki_satir_sayisi(),
                    kaydirma_oncesi_mb, kaydirma_rss_mb, kaydirma_tepe_mb, double(sqlite3_memory_used()) / 1048576.0);
        ham.ac(vt_yolu);
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ text criterion
    // The movement report's source and totals narrowed by a note that begins
    // with "aylık", matched as the statement and the filter dialog match
    // texts (letter case ignored by the Turkish rules; the dotless ı's place
    // is checked beyond what LIKE decides).
    {
        const turkce_kosul not_kosulu = turkce_onek_kosulu(QStringLiteral("hareketler.aciklama"), QStringLiteral("aylık"));
        kayit_kaynagi not_kaynagi = hareket_raporu_kaynagi({});
        not_kaynagi.kosul(not_kosulu.sql, not_kosulu.degerler);
        kayit_kaynagi toplam;
        toplam.secim = QStringLiteral("select sum(borc), sum(alacak) from hareketler");
        toplam.kosul(not_kosulu.sql, not_kosulu.degerler);
        olc(QStringLiteral("movement report, note \"aylık\": first screen + totals"),
            [&] {
                sorgu_modeli m;
                m.kaynak_ayarla(not_kaynagi);
                QSqlQuery q = sorgu_calistir(toplam.sql(), toplam.degerler);
                q.next();
            },
            [&] {
                ham_ilk_ekran(ham, not_kaynagi);
                ham.adim(toplam.sql(), toplam.degerler);
            });
        std::printf("note criterion: %s\n", qPrintable(not_kosulu.sql));
    }

    // ------------------------------------------------------------ Turkish order, two ways
    // The same sorts through the collation registered on the connection and
    // through the key expression, with and without its index (raw side, so
    // that nothing but the order differs).
    QStringList turkce_satirlari;
    {
        // A first screen's limit goes in as a bound value, as the program's.
        auto sure = [&](QString sql, QVariantList d = {}) {
            if (sql.endsWith(QLatin1String(" limit 128"))) {
                sql.chop(3);
                sql += u'?';
                d << ilk_ekran_satiri;
            }
            return olc_sureler(sec.tekrar, [&] { ham.adim(sql, d); }).medyan_ms;
        };
        auto satir = [&](const QString& ad, double harmanlama, double anahtar, const QString& anahtar_notu) {
            const QString s = QStringLiteral("| %1 | %2 | %3 (%4) |")
                                  .arg(ad, QString::number(harmanlama, 'f', 1), QString::number(anahtar, 'f', 1), anahtar_notu);
            turkce_satirlari << s;
            std::printf("%s\n", qPrintable(s));
        };
        const QString ad_anahtari = turkce_anahtar_ifadesi(QStringLiteral("adisoyadi"));
        std::printf("\nTurkish order (ms): collation | key expression\n");
        satir(QStringLiteral("%1 customers by name, every row").arg(musteri_adedi),
              sure(QStringLiteral("select * from musterikart order by adisoyadi collate turkce, musterino")),
              sure(QStringLiteral("select * from musterikart order by +%1, musterino").arg(ad_anahtari)),
              QStringLiteral("computed per row"));
        satir(QStringLiteral("%1 customers by name, first screen").arg(musteri_adedi),
              sure(QStringLiteral("select * from musterikart order by adisoyadi collate turkce, musterino limit 128")),
              sure(QStringLiteral("select * from musterikart order by %1, musterino limit 128").arg(ad_anahtari)),
              QStringLiteral("index"));
        const QString r = rapor_kaynagi.kosullu_secim();
        const QString not_anahtari = turkce_anahtar_ifadesi(QStringLiteral("hareketler.aciklama"));
        satir(QStringLiteral("movement report by Açıklama, first screen"),
              sure(r + QStringLiteral(" order by hareketler.aciklama collate turkce desc, hareketler.hareketno desc limit 128")),
              sure(r + QStringLiteral(" order by %1 desc, hareketler.hareketno desc limit 128").arg(not_anahtari)),
              QStringLiteral("index"));
        satir(QStringLiteral("statement of the largest customer by Açıklama, first screen"),
              sure(QStringLiteral("select * from hareketler where musterino=? order by aciklama collate turkce desc, "
                                  "hareketno desc limit 128"),
                   {qint64(buyuk)}),
              sure(QStringLiteral("select * from hareketler where musterino=? order by %1 desc, hareketno desc limit 128")
                       .arg(turkce_anahtar_ifadesi(QStringLiteral("aciklama"))),
                   {qint64(buyuk)}),
              QStringLiteral("computed per row"));
    }

    // ------------------------------------------------------------ the book's file
    kapat_hepsini(mdi.get());
    vt_olcumu({klasor, vt_yolu, sec.tekrar, &sonuc});

    // ------------------------------------------------------------ memory
    std::printf("\nmemory: RSS after scrolling the movement report end to end %.0f MB (peak so far %.0f MB); peak of "
                "the whole run %.0f MB\n",
                kaydirma_rss_mb, kaydirma_tepe_mb, tepe_rss_mb());

    // ------------------------------------------------------------ indexes
    // What the indexes of the movements cost: the size of each, and the time
    // an insert spends on them. One index's share of an insert is within the
    // machine's noise; the four that only the movement report's header sorts
    // use are measured together: 20,000 movements in one transaction with and
    // without them (rolled back), and one movement as the entry window
    // stores it, with the program's own settings (every write synced to the
    // disk), before and after they are dropped from this temporary copy.
    QStringList dizin_satirlari, dizin_maliyetleri;
    {
        kapat_hepsini(mdi.get());
        ham.ac(vt_yolu);
        {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(ham.tutamac(),
                               "select s.name, (select sum(pgsize) from dbstat d where d.name = s.name)"
                               " from sqlite_schema s where s.type='index' and s.tbl_name='hareketler' and s.sql is not null"
                               " order by s.name",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                dizin_satirlari << QStringLiteral("| %1 | %2 |")
                                       .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))))
                                       .arg(double(sqlite3_column_int64(st, 1)) / 1048576.0, 0, 'f', 1);
            sqlite3_finalize(st);
        }
        const QStringList dort = {QStringLiteral("ix_hareketler_tum_saat"), QStringLiteral("ix_hareketler_tum_borc"),
                                  QStringLiteral("ix_hareketler_tum_alacak"), QStringLiteral("ix_hareketler_tum_aciklama_tr")};
        const int adet = 20000;
        const QByteArray ekleme =
            QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, "
                           "odemesekli, teslimalan, teslimyeri, aciklama, borc, alacak, toplamtutar, odenentutar) "
                           "select musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, odemesekli, teslimalan, "
                           "teslimyeri, aciklama, borc, alacak, toplamtutar, odenentutar from hareketler "
                           "where hareketno % 50 = 7 limit %1")
                .arg(adet)
                .toUtf8();
        // Microseconds a movement, the indexes named dropped first; all of it
        // rolled back; the least of three runs.
        auto ekle = [&](const QStringList& dusenler) {
            double en_az = 1e18;
            for (int i = 0; i < 3; ++i) {
                ham.calistir("begin");
                for (const QString& d : dusenler)
                    ham.calistir(QStringLiteral("drop index %1").arg(d).toUtf8().constData());
                QElapsedTimer t;
                t.start();
                ham.calistir(ekleme.constData());
                en_az = std::min(en_az, double(t.nsecsElapsed()) / 1e3 / adet);
                ham.calistir("rollback");
            }
            return en_az;
        };
        ekle({});
        const double hepsi = ekle({}), dortsuz = ekle(dort);
        islem_girdisi g;
        g.tur = islem_turu::satis;
        g.musterino = QString::number(kucuk);
        g.an = QDateTime(QDate(2024, 12, 31), QTime(10, 0));
        g.belgeno = QStringLiteral("B123456");
        g.odemesekli = QStringLiteral("Nakit");
        g.aciklama = QStringLiteral("Fatura karşılığı");
        g.ilk_tutar = QStringLiteral("1.250,00");
        g.ikinci_tutar = QStringLiteral("0,00");
        const auto kaydet = [&] { return olc_sureler(std::max(sec.tekrar, 21), [&] { islem_kaydet(g); }).medyan_ms; };
        const double kayit = kaydet();
        for (const QString& d : dort)
            ham.calistir(QStringLiteral("drop index %1").arg(d).toUtf8().constData());
        const double kayit_dortsuz = kaydet();
        dizin_maliyetleri
            << QStringLiteral("| %1 movements in one transaction | %2 us | %3 us |").arg(adet).arg(hepsi, 0, 'f', 1).arg(dortsuz, 0, 'f', 1)
            << QStringLiteral("| one movement through islem_kaydet, the program's settings | %1 ms | %2 ms |")
                   .arg(kayit, 0, 'f', 2)
                   .arg(kayit_dortsuz, 0, 'f', 2);
        std::printf("\nindexes of hareketler (MB; the file %.0f MB):\n", double(QFileInfo(vt_yolu).size()) / 1048576.0);
        for (const QString& s : dizin_satirlari)
            std::printf("  %s\n", qPrintable(s));
        std::printf("insert | every index | without the four of the header sorts by Saat, Borç, Alacak, Açıklama\n");
        for (const QString& s : dizin_maliyetleri)
            std::printf("  %s\n", qPrintable(s));
        ham.kapat();
    }

    // ------------------------------------------------------------ result
    std::printf("\n");
    QString md;
    tablo_yaz(sonuc, sec.markdown.isEmpty() ? nullptr : &md);
    if (!sec.markdown.isEmpty()) {
        md += QStringLiteral("\nTurkish order, ms (raw side): | sort | collation | key expression |\n|---|---:|---:|\n")
              + turkce_satirlari.join(u'\n')
              + QStringLiteral("\n\nIndexes of the movements: | index | MB |\n|---|---:|\n") + dizin_satirlari.join(u'\n')
              + QStringLiteral("\n\nInsert time: | insert | every index | without the four of the header sorts by Saat, "
                               "Borç, Alacak, Açıklama |\n|---|---:|---:|\n")
              + dizin_maliyetleri.join(u'\n') + u'\n';
        md += QStringLiteral("\nMemory: RSS after scrolling the movement report end to end %1 MB, peak %2 MB.\n")
                  .arg(kaydirma_rss_mb, 0, 'f', 0)
                  .arg(kaydirma_tepe_mb, 0, 'f', 0);
    }
    if (!sec.markdown.isEmpty()) {
        QFile f(sec.markdown);
        if (f.open(QIODevice::WriteOnly))
            f.write(md.toUtf8());
    }
    if (!mesajlar.isEmpty()) {
        QStringList farkli = mesajlar;
        farkli.removeDuplicates();
        std::printf("%lld message boxes answered; distinct texts:\n", static_cast<long long>(mesajlar.size()));
        for (const QString& m : farkli)
            std::printf("  %s\n", qPrintable(m.left(160).replace(u'\n', u' ')));
    }
    mdi_alani_ayarla(nullptr);
    mdi.reset();
    veritabani_kapat();
    mesaj_yanitlayici_ayarla({});
    kayit_diyalogu_ayarla({});
    program_bitirici_ayarla({});
    return 0;
}
