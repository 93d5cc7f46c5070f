#include "girdi_olcumu.h"

#include "ham_sqlite.h"

#include "movements/core/hareket.h"

#include <QDateTime>
#include <cstdio>

void kayit_denetimi_olc(const olcucu& olc, ham_vt& ham, const QString& vt_yolu, qint64 musterino)
{
    ham.ac(vt_yolu);
    islem_girdisi g;
    g.tur = islem_turu::satis;
    g.musterino = QString::number(musterino);
    g.an = QDateTime(QDate(2024, 12, 31), QTime(10, 0, 7));
    g.belgeno = QStringLiteral("B123456");
    g.odemesekli = QStringLiteral("Nakit");
    g.aciklama = QStringLiteral("Fatura karşılığı");
    g.ilk_tutar = QStringLiteral("1.250,00");
    g.ikinci_tutar = QStringLiteral("0,00");
    const zaman_kesitleri z = zaman_kes(islem_zaman_metni(g.an));
    const QVariantList satir = {musterino, z.tarih, z.saat, z.zaman, g.belgeno, z.tarihsaat, QStringLiteral("SATIŞ"),
                                g.odemesekli, QString(""), QString(""), g.aciklama, 12500000LL, 0LL, 12500000LL, 0LL};
    const QString ekle = QStringLiteral(
        "insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, odemesekli, "
        "teslimalan, teslimyeri, aciklama, borc, alacak, toplamtutar, odenentutar) "
        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QString satirlar =
        QStringLiteral("select (select min(hareketno) from hareketler), (select max(hareketno) from hareketler)");
    const QString buyukler = QStringLiteral("select (select sum(borc) from hareketler where borc > ?1),"
                                            " (select sum(borc) from hareketler where borc < -?1),"
                                            " (select sum(alacak) from hareketler where alacak > ?1),"
                                            " (select sum(alacak) from hareketler where alacak < -?1)");
    // The raw side of a save: one transaction with the bound's lookups (and,
    // past the bound, the two exact sums) before the insert.
    const auto ham_kayit = [&](bool tam_toplamlar) {
        ham.calistir("begin");
        const auto [ilk, son_no] = ham.iki_sayi(satirlar.toUtf8().constData());
        ham.adim(buyukler, {qint64(toplam_tavani / (4 * (son_no - ilk + 2)))});
        if (tam_toplamlar) {
            ham.adim(QStringLiteral("select sum(abs(borc)), sum(abs(alacak)) from hareketler where musterino=? and hareketno<>?"),
                     {musterino, 0});
            ham.adim(QStringLiteral("select sum(abs(borc)), sum(abs(alacak)) from hareketler where hareketno<>?"), {0});
        }
        ham.adim(ekle, satir);
        ham.calistir("commit");
    };
    // The rows the runs add (a few dozen beside the book's own) go at the
    // end; removing each one between runs through the other connection would
    // make every save start with an emptied page cache, which a user's save
    // never meets.
    const qint64 son = ham.sayi(QStringLiteral("select coalesce(max(hareketno), 0) from hareketler"));
    const auto kaydet = [&] { islem_kaydet(g); };

    olc(QStringLiteral("save one movement (islem_kaydet, sum guard by the index bound)"), kaydet,
        [&] { ham_kayit(false); }, {}, 1.5, 100)
        ->not_ = QStringLiteral("one transaction, synchronous=FULL");

    // One amount of 500 trillion TL puts the bound out of reach: each save
    // then sums every movement exactly.
    ham.adim(QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, "
                            "borc) select musterino, tarih, saat, zaman, belgeno, tarihsaat, islemtipi, ? "
                            "from hareketler where hareketno = (select min(hareketno) from hareketler)"),
             {5'000'000'000'000'000'000LL});
    olc(QStringLiteral("save one movement past the index bound (exact sums of all)"), kaydet,
        [&] { ham_kayit(true); }, {}, 1.5, 0)
        ->not_ = QStringLiteral("only a book whose amounts above the bound pass 450 trillion TL");
    ham.adim(QStringLiteral("delete from hareketler where hareketno > ?"), {son});
    if (ham.sayi(QStringLiteral("select count(*) from hareketler where hareketno > ?"), {son}) != 0)
        std::fprintf(stderr, "warning: the sum guard's lines left rows behind\n");
}
