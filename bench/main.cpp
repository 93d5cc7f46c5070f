// tarsolin_bench: makes a synthetic book in a temporary program folder and
// times the program's own code for the everyday operations against the
// minimal raw SQLite queries for the same results on the same file.
#include "ham_sqlite.h"
#include "olcum.h"
#include "uretim.h"

#include "customers/frm_prgpanel.h"
#include "platform/dosya.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteriekstresi.h"
#include "reports/rapor_penceresi.h"
#include "shell/common/ayarlar.h"
#include "shell/common/bolgesel.h"
#include "shell/common/saat.h"
#include "shell/common/sorgu_modeli.h"
#include "shell/common/turkce_kosul.h"
#include "shell/common/ui/mesaj.h"
#include "shell/common/ui/pencere.h"
#include "shell/common/ui/program.h"
#include "shell/common/ui/tema.h"
#include "shell/common/veritabani.h"
#include "shell/frm_anamenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The number of rows a grid's model holds right after its query is set: the
// first chunk QSqlQueryModel fetches before the grid is scrolled.
int ilk_ekran_satiri = 0;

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

// Steps the rows of a model's first chunk as the raw side does.
std::int64_t ilk_ekran(ham_vt& h, const char* sql, std::initializer_list<ham_deger> d)
{
    return h.adim(sql, d, ilk_ekran_satiri);
}

// The balance rule in integer arithmetic: rounded to hundredths, half to even.
std::int64_t yuvarla(std::int64_t d)
{
    const std::int64_t m = d < 0 ? -d : d;
    const std::int64_t q = m / 100, r = m % 100;
    const std::int64_t y = (q + ((r > 50 || (r == 50 && q % 2 == 1)) ? 1 : 0)) * 100;
    return d < 0 ? -y : y;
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

    if (auto h = veritabani_ac()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(*h));
        return 1;
    }

    // ------------------------------------------------------------ the book
    if (!yeniden) {
        std::fprintf(stderr, "generating %d customers and %lld movements (seed %llu)...\n", sec.uretim.musteri,
                     (long long)sec.uretim.hareket, (unsigned long long)sec.uretim.tohum);
        try {
            const uretim_sonucu u = kitap_uret(sec.uretim, true);
            std::printf("generation (bench-only pragmas synchronous=OFF, journal_mode=MEMORY; the program's own "
                        "settings restored before timing):\n");
            std::printf("  %d customers through musteri_kaydet: %.1f s\n", sec.uretim.musteri, u.musteri_sn);
            std::printf("  %lld movements through islem_kaydet: %.1f s (%.1f us each)\n", (long long)u.islem_adedi,
                        u.islem_sn, u.islem_adedi ? u.islem_sn * 1e6 / double(u.islem_adedi) : 0.0);
            if (u.toplu_adet)
                std::printf("  %lld movements with the same field values by one prepared INSERT in one "
                            "transaction: %.1f s\n",
                            (long long)u.toplu_adet, u.toplu_sn);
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
        std::printf("reusing the book in %s\n", qPrintable(sec.vt));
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
                (long long)musteri_adedi, (long long)hareket_adedi, double(vt_boyu) / 1048576.0, (long long)buyuk,
                (long long)buyuk_adet, (long long)kucuk, (long long)kucuk_adet);
    {
        sorgu_modeli m;
        m.kaynak_ayarla([] {
            kayit_kaynagi k;
            k.secim = QStringLiteral("select * from hareketler");
            return k;
        }());
        ilk_ekran_satiri = m.rowCount();
        std::printf("first screen of a grid: %d rows (the model's first fetch)\n", ilk_ekran_satiri);
    }
    std::printf("median of %d runs after one warm-up run; raw SQLite: sqlite3 C API on the same file, same "
                "cache_size, each query prepared, stepped and finalized\n\n",
                sec.tekrar);
    std::fflush(stdout);

    std::vector<olcum_satiri> sonuc;
    auto olc = [&](const QString& ad, const std::function<void()>& program, const std::function<void()>& ham_is,
                   const std::function<void()>& hazirla = {}, double oran_hedefi = 1.5, bool sure_siniri = true) {
        olcum_satiri s;
        s.ad = ad;
        s.oran_hedefi = oran_hedefi;
        s.sure_siniri = sure_siniri;
        s.program_ms = medyan_ms(sec.tekrar, program, hazirla);
        s.ham_ms = medyan_ms(sec.tekrar, ham_is, hazirla);
        std::fprintf(stderr, "  %-52s %9.2f ms %9.2f ms\n", qPrintable(ad), s.program_ms, s.ham_ms);
        sonuc.push_back(s);
        return &sonuc.back();
    };

    // ------------------------------------------------------------ opening the database
    olc(QStringLiteral("open the program's database"),
        [] {
            if (auto h = veritabani_ac())
                throw std::runtime_error(h->toStdString());
        },
        [&] {
            ham.ac(vt_yolu);
            for (const QString& t : program_tablolari())
                ham.adim(QStringLiteral("select * from %1 limit 0").arg(t).toUtf8().constData());
            ham.calistir("PRAGMA journal_mode=DELETE");
            ham.calistir("PRAGMA synchronous=FULL");
        });

    // ------------------------------------------------------------ customer panel
    frm_prgpanel* panel = frm_prgpanel::ornek();
    goster(panel);
    auto panel_sec = [&](qint64 no, const QString& ad) {
        const int satir = satir_bul(panel->Data1, no);
        const int diger = satir == 0 ? 1 : 0;
        olc(ad, [&] { panel->TDBGrid1->setCurrentIndex(panel->Data1->index(satir, 0)); },
            [&] { ham_musteri_sec(ham, no); },
            [&] { panel->TDBGrid1->setCurrentIndex(panel->Data1->index(diger, 0)); });
        panel->TDBGrid1->setCurrentIndex(panel->Data1->index(satir, 0));
        if (panel->musterino() != no)
            std::fprintf(stderr, "warning: the panel shows customer %lld, not %lld\n", panel->musterino(), (long long)no);
    };
    panel_sec(kucuk, QStringLiteral("select a customer (%1 movements)").arg(kucuk_adet));
    panel_sec(buyuk, QStringLiteral("select a customer (%1 movements)").arg(buyuk_adet));

    {
        const QString harf = QStringLiteral("M");
        const std::string alt = harf.toStdString(), ust = (harf + QString::fromUcs4(U"\U0010FFFF")).toStdString();
        olc(QStringLiteral("search keystroke \"%1\" over %2 customers").arg(harf).arg(musteri_adedi),
            [&] { panel->txt_aranan->setText(harf); },
            [&] {
                // The matches' first chunk, then the first match's card, listing and balance.
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(ham.tutamac(), "select musterino from musterikart where (adisoyadi >= ? and adisoyadi < ?)",
                                   -1, &s, nullptr);
                sqlite3_bind_text(s, 1, alt.data(), int(alt.size()), SQLITE_STATIC);
                sqlite3_bind_text(s, 2, ust.data(), int(ust.size()), SQLITE_STATIC);
                std::int64_t ilk = 0;
                if (sqlite3_step(s) == SQLITE_ROW)
                    ilk = sqlite3_column_int64(s, 0);
                sqlite3_finalize(s);
                ham.adim("select * from musterikart where (adisoyadi >= ? and adisoyadi < ?)", {alt, ust},
                         ilk_ekran_satiri);
                ham.adim("select * from hareketler where musterino=? order by hareketno desc limit 50", {ilk});
                ham.iki_sayi("select coalesce(sum(borc),0), coalesce(sum(alacak),0) from hareketler where musterino=?",
                             {ilk});
            },
            [&] {
                const QSignalBlocker b(panel->txt_aranan);
                panel->txt_aranan->clear();
            });
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ statement
    frm_musteriekstresi* ekstre = frm_musteriekstresi::ornek();
    goster(ekstre);
    {
        QSqlQuery q = sorgu_calistir(QStringLiteral("select musterikodu, firmaadi, adisoyadi from musterikart where musterino=?"),
                                     {qint64(buyuk)});
        q.next();
        ekstre->txt_musterikodu->setText(q.value(0).toString());
        ekstre->txt_firmaadi->setText(q.value(1).toString());
        ekstre->txt_adisoyadi->setText(q.value(2).toString());
        ekstre->musterino_ayarla(QString::number(buyuk));
    }
    const QDate ekstre_bas(2024, 1, 1), ekstre_son(2024, 12, 31);
    ekstre->Check1->setChecked(true);
    ekstre->DTPicker1->setDate(ekstre_bas);
    ekstre->DTPicker2->setDate(ekstre_son);
    {
        const std::string b = ekstre_bas.toString(Qt::ISODate).toStdString(),
                          s = ekstre_son.toString(Qt::ISODate).toStdString();
        olc(QStringLiteral("statement, largest customer, 2024: first screen + totals"), [&] { ekstre->raporla(); },
            [&] {
                ilk_ekran(ham, "select * from hareketler where musterino=? and tarih>=? and tarih<=? order by hareketno asc",
                          {buyuk, b, s});
                ham.iki_sayi("select sum(borc), sum(alacak) from hareketler where musterino=? and tarih>=? and tarih<=?",
                             {buyuk, b, s});
                ham.iki_sayi("select sum(borc), sum(alacak) from hareketler where musterino=?", {buyuk});
            });
        std::printf("statement plan: %s\n",
                    qPrintable(plan(ham, QStringLiteral("select * from hareketler where musterino=1 and tarih>='a' "
                                                        "and tarih<='b' order by hareketno asc"))));
    }

    // ------------------------------------------------------------ HTML export
    ekstre->Check1->setChecked(false);
    ekstre->raporla();
    {
        const int onceki = mesajlar.size();
        QByteArray baytlar;
        olc(QStringLiteral("HTML export, statement of %1 rows").arg(buyuk_adet),
            [&] { ekstre->ZemkoXPButton4->click(); },
            [&] {
                ham.adim("select * from hareketler where musterino=? order by hareketno asc", {buyuk});
                QSaveFile f(klasor + QStringLiteral("/ham.doc"));
                f.open(QIODevice::WriteOnly);
                f.write(baytlar);
                f.commit();
            },
            [&] {
                if (baytlar.isEmpty()) {
                    QFile f(disa_aktarma_yolu);
                    if (f.open(QIODevice::ReadOnly))
                        baytlar = f.readAll();
                }
            },
            2.0, false)
            ->not_ = QStringLiteral("baseline: the same rows stepped + the same bytes written");
        // Where the export's time goes: building the page's bytes.
        QElapsedTimer t;
        t.start();
        const QByteArray sayfa = sayfa_baytlari(ekstre->sayfa(), ekstre->Data1->kaynak(), bugun());
        const double sayfa_ms = double(t.nsecsElapsed()) / 1e6;
        std::printf("export breakdown (one run): page bytes %.0f ms (%lld bytes)\n", sayfa_ms,
                    (long long)sayfa.size());
        std::printf("export: %.1f MB written, %lld messages shown (the success message)\n",
                    double(QFileInfo(disa_aktarma_yolu).size()) / 1048576.0, (long long)(mesajlar.size() - onceki));
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ balance report
    frm_hesap_durum* durum = frm_musteridurumlari();
    goster(durum);
    for (const QString& gun : {odeme_gunu_tumu, QStringLiteral("ÇARŞAMBA")}) {
        durum->cm_odemegunu->setCurrentIndex(durum->cm_odemegunu->findText(gun));
        const std::string g = gun.toStdString();
        const bool tumu = gun == odeme_gunu_tumu;
        olc(QStringLiteral("balance report, %1").arg(tumu ? QStringLiteral("all customers") : gun),
            [&] { durum->hesap_durum(); },
            [&] {
                // Every kept customer's balance (the totals need them all); the
                // grid would show the first chunk of them.
                const char* sql_tumu =
                    "select m.musterino, m.musterikodu, m.firmaadi, m.adisoyadi, m.telefon1, m.telefon2, m.faks,"
                    " coalesce(t.fark,0) from musterikart m left join (select musterino,"
                    " coalesce(sum(borc),0)-coalesce(sum(alacak),0) fark from hareketler group by musterino) t"
                    " on t.musterino=m.musterino order by m.musterino";
                const char* sql_gun =
                    "select m.musterino, m.musterikodu, m.firmaadi, m.adisoyadi, m.telefon1, m.telefon2, m.faks,"
                    " coalesce(t.fark,0) from musterikart m left join (select musterino,"
                    " coalesce(sum(borc),0)-coalesce(sum(alacak),0) fark from hareketler group by musterino) t"
                    " on t.musterino=m.musterino where m.odemegunu=? order by m.musterino";
                sqlite3_stmt* s = nullptr;
                sqlite3_prepare_v2(ham.tutamac(), tumu ? sql_tumu : sql_gun, -1, &s, nullptr);
                if (!tumu)
                    sqlite3_bind_text(s, 1, g.data(), int(g.size()), SQLITE_STATIC);
                std::int64_t borclu = 0, alacakli = 0;
                volatile std::size_t iz = 0;
                while (sqlite3_step(s) == SQLITE_ROW) {
                    for (int c = 1; c < 7; ++c)
                        iz = iz + std::size_t(sqlite3_column_bytes(s, c)) + (sqlite3_column_text(s, c) ? 1 : 0);
                    const std::int64_t b = yuvarla(sqlite3_column_int64(s, 7));
                    (b < 0 ? alacakli : borclu) += b < 0 ? -b : b;
                }
                sqlite3_finalize(s);
            });
    }
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ movement report
    frm_musteri_hareket_raporu* rapor = frm_musteri_hareket_raporu::ornek();
    goster(rapor);
    olc(QStringLiteral("movement report, all movements: first screen + totals"), [&] { rapor->raporla(); },
        [&] {
            ilk_ekran(ham,
                      "select musterikart.adisoyadi as musteri_adisoyadi, musterikart.musterikodu as musteri_kodu,"
                      " musterikart.firmaadi as musteri_firmaadi, hareketler.* from musterikart inner join hareketler"
                      " on musterikart.musterino = hareketler.musterino order by hareketler.hareketno asc",
                      {});
            ham.iki_sayi("select sum(borc), sum(alacak) from hareketler");
        });
    std::printf("movement report plan: %s\n",
                qPrintable(plan(ham, hareket_raporu_kaynagi({}).sql())));
    std::printf("movement totals plan: %s\n",
                qPrintable(plan(ham, QStringLiteral("select sum(borc), sum(alacak) from hareketler"))));
    kapat_hepsini(mdi.get());

    // ------------------------------------------------------------ text criterion
    // The movement report's source and totals narrowed by a note that begins
    // with "aylık", matched as the statement and the filter dialog match
    // texts (letter case ignored by the Turkish rules; the dotless ı's place
    // is checked beyond what LIKE decides).
    {
        const turkce_kosul not_kosulu = turkce_onek_kosulu(QStringLiteral("hareketler.aciklama"), QStringLiteral("aylık"));
        kayit_kaynagi kaynak = hareket_raporu_kaynagi({});
        kaynak.kosul(not_kosulu.sql, not_kosulu.degerler);
        kayit_kaynagi toplam;
        toplam.secim = QStringLiteral("select sum(borc), sum(alacak) from hareketler");
        toplam.kosul(not_kosulu.sql, not_kosulu.degerler);
        const QByteArray kaynak_sql = kaynak.sql().toUtf8(), toplam_sql = toplam.sql().toUtf8();
        // "AYL_K%", then place 4 holds I or ı.
        const ham_deger desen = metin(not_kosulu.degerler.value(0).toString()),
                        sira = std::int64_t(not_kosulu.degerler.value(1).toLongLong()),
                        buyuk = metin(not_kosulu.degerler.value(2).toString()),
                        kucuk = metin(not_kosulu.degerler.value(3).toString());
        olc(QStringLiteral("movement report, note \"aylık\": first screen + totals"),
            [&] {
                sorgu_modeli m;
                m.kaynak_ayarla(kaynak);
                QSqlQuery q = sorgu_calistir(toplam.sql(), toplam.degerler);
                q.next();
            },
            [&] {
                ilk_ekran(ham, kaynak_sql.constData(), {desen, sira, buyuk, kucuk});
                ham.iki_sayi(toplam_sql.constData(), {desen, sira, buyuk, kucuk});
            });
        std::printf("note criterion: %s\n", qPrintable(not_kosulu.sql));
    }

    // ------------------------------------------------------------ main window start-up
    // The main window's own steps without its timers: construction, the load
    // step (database, company name), then what its first timer runs (the
    // password check, which opens the top panel and the customer panel with
    // its list and first customer).
    mdi_alani_ayarla(nullptr);
    olc(QStringLiteral("main window start-up (panel with first customer)"),
        [&] {
            frm_anamenu* ana = frm_anamenu::ornek();
            ana->show();
            if (!ana->yukle())
                throw std::runtime_error("main window load failed");
            ana->Timer1->stop();
            ana->sifre_sor_kontrol();
            if (ana->Timer2->isActive()) {
                ana->Timer2->stop();
                frm_prgpanel::ornek();
            }
        },
        [&] {
            ham.ac(vt_yolu);
            for (const QString& t : program_tablolari())
                ham.adim(QStringLiteral("select * from %1 limit 0").arg(t).toUtf8().constData());
            ham.calistir("PRAGMA journal_mode=DELETE");
            ham.calistir("PRAGMA synchronous=FULL");
            ham.adim("select * from firmabilgileri limit 1");
            ham.adim("select firmaadi from firmabilgileri limit 1");
            ham.adim("select sifresor from sifreleme limit 1");
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(ham.tutamac(), "select musterino from musterikart order by adisoyadi limit 1", -1, &s,
                               nullptr);
            std::int64_t ilk = 0;
            if (sqlite3_step(s) == SQLITE_ROW)
                ilk = sqlite3_column_int64(s, 0);
            sqlite3_finalize(s);
            ilk_ekran(ham, "select * from musterikart order by adisoyadi", {});
            ham_musteri_sec(ham, ilk);
        },
        [&] {
            if (frm_anamenu::yuklu()) {
                frm_anamenu* ana = frm_anamenu::ornek();
                kapat_hepsini(ana->mdi());
                delete ana;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
    if (frm_anamenu::yuklu()) {
        kapat_hepsini(frm_anamenu::ornek()->mdi());
        delete frm_anamenu::ornek();
    }

    // ------------------------------------------------------------ result
    std::printf("\n");
    QString md;
    tablo_yaz(sonuc, sec.markdown.isEmpty() ? nullptr : &md);
    if (!sec.markdown.isEmpty()) {
        QFile f(sec.markdown);
        if (f.open(QIODevice::WriteOnly))
            f.write(md.toUtf8());
    }
    if (!mesajlar.isEmpty()) {
        QStringList farkli = mesajlar;
        farkli.removeDuplicates();
        std::printf("%lld message boxes answered; distinct texts:\n", (long long)mesajlar.size());
        for (const QString& m : farkli)
            std::printf("  %s\n", qPrintable(m.left(160).replace(u'\n', u' ')));
    }
    mdi_alani_ayarla(nullptr);
    mdi.reset();
    ham.kapat();
    veritabani_kapat();
    mesaj_yanitlayici_ayarla({});
    kayit_diyalogu_ayarla({});
    program_bitirici_ayarla({});
    return 0;
}
