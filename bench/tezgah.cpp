/*
 * Builds rows for the benchmark's result table and holds the small helpers the measurement groups
 * share. olc times the program's side and the raw SQLite side and appends a row to sonuc. satir
 * appends a time measured elsewhere. rapor_olc turns one report click into three rows. The rest
 * reopen connections, rebuild the program's first-page and count statements from a kayit_kaynagi,
 * send clicks and keys synchronously, and read SQLite's query plan.
 */
#include "tezgah.h"

#include "common/ui/pencere.h"
#include "common/veritabani.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <cstdio>
#include <stdexcept>

olcum_satiri* tezgah::olc(const QString& ad, const std::function<void()>& program, const std::function<void()>& ham_is,
                          const std::function<void()>& hazirla, double oran_hedefi, double sinir_ms,
                          const std::function<void()>& soguk_program, const std::function<void()>& soguk_ham)
{
    olcum_satiri s;
    s.ad = ad;
    s.oran_hedefi = oran_hedefi;
    s.sinir_ms = sinir_ms;
    // When soguk_program is given, it runs before the first run instead of hazirla, so ilk_ms is
    // the time of first use after reopening.
    const sureler p = olc_sureler(sec.tekrar, program, hazirla, soguk_program);
    s.program_ms = p.medyan_ms;
    // Otherwise soguk_ms stays -1, which the table prints as "-".
    if (soguk_program)
        s.soguk_ms = p.ilk_ms;
    // Without a raw side, ham_ms stays 0 and oran() returns 0, so the table shows no ratio.
    if (ham_is)
        s.ham_ms = olc_sureler(sec.tekrar, ham_is, hazirla, soguk_ham).medyan_ms;
    std::fprintf(stderr, "  %-62s %9.2f ms %9.2f ms%s\n", qPrintable(ad), s.program_ms, s.ham_ms,
                 soguk_program ? qPrintable(QStringLiteral(" (cold %1 ms)").arg(p.ilk_ms, 0, 'f', 2)) : "");
    sonuc.push_back(s);
    // This pointer lets the caller adjust the row, but a later push_back into sonuc may reallocate
    // and invalidate it.
    return &sonuc.back();
}

olcum_satiri* tezgah::satir(const QString& ad, double program_ms, double sinir_ms, const QString& not_)
{
    olcum_satiri s;
    s.ad = ad;
    s.program_ms = program_ms;
    // A ratio target of 0 judges the row only by sinir_ms and keeps it out of the largest-ratio
    // line.
    s.oran_hedefi = 0;
    s.sinir_ms = sinir_ms;
    s.not_ = not_;
    std::fprintf(stderr, "  %-62s %9.2f ms\n", qPrintable(ad), program_ms);
    sonuc.push_back(s);
    return &sonuc.back();
}

void tezgah::rapor_olc(const rapor_tiklamasi& r)
{
    // Judged only by r.sinir_ms. Each run opens a new window, and the cold run reopens the
    // program's database, or the raw connection, first.
    olc(r.ad + QStringLiteral(": first Raporla in a new window, first screen"), r.tikla, r.ham_ilk_sayfa, r.yeni_pencere,
        0, r.sinir_ms,
        [&] {
            vt_yeniden_ac();
            r.yeni_pencere();
        },
        [&] { ham_yeniden_ac(); });
    // The program's side runs until r.tamam; the raw side adds up the first page, the totals and,
    // when sayim is set, the count. The row goes straight into sonuc.
    const auto arka = [&](const QString& ad, const std::function<void()>& hazirla, bool sayim) {
        const arka_sureler a = olc_arka(sec.tekrar, r.tikla, r.tamam, hazirla);
        olcum_satiri s;
        s.ad = ad;
        s.program_ms = a.toplam_ms;
        s.ham_ms = olc_sureler(sec.tekrar, [&] {
                       r.ham_ilk_sayfa();
                       if (sayim)
                           r.ham_sayim();
                       r.ham_toplamlar();
                   }).medyan_ms;
        s.oran_hedefi = 1.5;
        s.sinir_ms = r.sinir_ms;
        s.not_ = QStringLiteral("longest stall %1 ms").arg(a.durma_ms, 0, 'f', 1);
        std::fprintf(stderr, "  %-62s %9.2f ms %9.2f ms (longest stall %.2f ms)\n", qPrintable(ad), s.program_ms,
                     s.ham_ms, a.durma_ms);
        sonuc.push_back(s);
    };
    arka(r.ad + QStringLiteral(": first Raporla in a new window, count and totals in"), r.yeni_pencere, true);
    // Runs without hazirla, so the click repeats in the window left open, and the raw side skips
    // the count.
    arka(r.ad + QStringLiteral(": Raporla repeated, totals in"), {}, false);
}

void tezgah::kapat_hepsini() { ::kapat_hepsini(mdi); }

void kapat_hepsini(QMdiArea* mdi)
{
    if (!mdi)
        return;
    for (QMdiSubWindow* c : mdi->subWindowList())
        if (auto* p = cercevedeki_pencere(c))
            p->kapat();
    // Flushes deferred deletes so the closed windows are destroyed before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tezgah::vt_yeniden_ac()
{
    kapat_hepsini();
    // A non-empty result from veritabani_ac is an error text, which becomes the exception's
    // message.
    if (auto h = veritabani_ac())
        throw std::runtime_error(h->toStdString());
}

void tezgah::ham_program_gibi_ac()
{
    ham.ac(vt_yolu);
    // A `limit 0` select on each program table is prepared and stepped, but reads no rows.
    for (const QString& t : program_tablolari())
        ham.adim(QStringLiteral("select * from %1 limit 0").arg(t).toUtf8().constData());
    ham.calistir("PRAGMA journal_mode=DELETE");
    ham.calistir("PRAGMA synchronous=FULL");
}

QString ilk_sayfa_sql(const kayit_kaynagi& k, bool ters)
{
    // Flipping every term gives the page from the other end in the same key order.
    QList<siralama_terimi> t = k.siralama_terimleri();
    if (ters)
        for (siralama_terimi& x : t)
            x.azalan = !x.azalan;
    return k.kosullu_secim() + QStringLiteral(" order by ") + siralama_sql(t) + QStringLiteral(" limit ?");
}

// The source's own values, then the page size for the trailing "?".
QVariantList ilk_sayfa_degerleri(const kayit_kaynagi& k) { return QVariantList(k.degerler) << ilk_ekran_satiri; }

QString sayim_sql(const kayit_kaynagi& k) { return QStringLiteral("select count(*) from (") + k.sayim_secimi() + u')'; }

void ham_ilk_ekran(ham_vt& h, const kayit_kaynagi& k)
{
    // The count is read only when the page came back full; a shorter page already holds every row.
    if (h.adim(ilk_sayfa_sql(k), ilk_sayfa_degerleri(k)) >= ilk_ekran_satiri)
        h.sayi(sayim_sql(k), k.sayim_degerleri());
}

void dugme_tikla(QAbstractButton* dugme, QTableView* izgara)
{
    dugme->click();
    // repaint() paints synchronously, so a timed click includes the painting.
    izgara->viewport()->repaint();
}

void baslik_tikla(QTableView* izgara, int sutun)
{
    // Emits the header's signal directly, with no mouse events, then paints synchronously.
    Q_EMIT izgara->horizontalHeader()->sectionClicked(sutun);
    izgara->viewport()->repaint();
}

void tus(QWidget* w, int tus_kodu, Qt::KeyboardModifiers k)
{
    QKeyEvent e(QEvent::KeyPress, tus_kodu, k);
    // sendEvent delivers the key synchronously, so its handler has finished by the time this
    // returns.
    QApplication::sendEvent(w, &e);
}

void bekle(const std::function<bool()>& bitti)
{
    while (!bitti())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ham_musteri_sec(ham_vt& h, std::int64_t no)
{
    h.adim("select * from musterikart where musterino=?", {no});
    // The 50 newest movements, highest hareketno first.
    h.adim("select * from hareketler where musterino=? order by hareketno desc limit 50", {no});
    h.iki_sayi("select coalesce(sum(borc),0), coalesce(sum(alacak),0) from hareketler where musterino=?", {no});
}

QString plan(ham_vt& h, const QString& sql)
{
    // Column 3 of each EXPLAIN QUERY PLAN row is its detail text. If the statement fails to
    // prepare, the result is an empty string.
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
