// What the schema's choices cost: Turkish order through the collation or
// through the key expression, and the size and the insert time of the
// movement indexes.
#include "tezgah.h"

#include "movements/core/hareket.h"
#include "reports/core/hareket_raporu.h"
#include "common/turkce_siralama.h"

#include <QElapsedTimer>
#include <QFileInfo>

// The same sorts through the collation registered on the connection and
// through the key expression, with and without its index (raw side, so that
// nothing but the order differs).
void turkce_siralama_olc(tezgah& t)
{
    QStringList satirlar;
    // A first screen's limit goes in as a bound value, as the program's.
    auto sure = [&](QString sql, QVariantList d = {}) {
        if (sql.endsWith(QLatin1String(" limit 128"))) {
            sql.chop(3);
            sql += u'?';
            d << ilk_ekran_satiri;
        }
        return olc_sureler(t.sec.tekrar, [&] { t.ham.adim(sql, d); }).medyan_ms;
    };
    auto satir = [&](const QString& ad, double harmanlama, double anahtar, const QString& anahtar_notu) {
        const QString s = QStringLiteral("| %1 | %2 | %3 (%4) |")
                              .arg(ad, QString::number(harmanlama, 'f', 1), QString::number(anahtar, 'f', 1), anahtar_notu);
        satirlar << s;
        std::printf("%s\n", qPrintable(s));
    };
    const QString ad_anahtari = turkce_anahtar_ifadesi(QStringLiteral("adisoyadi"));
    std::printf("\nTurkish order (ms): collation | key expression\n");
    satir(QStringLiteral("%1 customers by name, every row").arg(t.musteri_adedi),
          sure(QStringLiteral("select * from musterikart order by adisoyadi collate turkce, musterino")),
          sure(QStringLiteral("select * from musterikart order by +%1, musterino").arg(ad_anahtari)),
          QStringLiteral("computed per row"));
    satir(QStringLiteral("%1 customers by name, first screen").arg(t.musteri_adedi),
          sure(QStringLiteral("select * from musterikart order by adisoyadi collate turkce, musterino limit 128")),
          sure(QStringLiteral("select * from musterikart order by %1, musterino limit 128").arg(ad_anahtari)),
          QStringLiteral("index"));
    const QString r = hareket_raporu_kaynagi({}).kosullu_secim();
    const QString not_anahtari = turkce_anahtar_ifadesi(QStringLiteral("hareketler.aciklama"));
    satir(QStringLiteral("movement report by Açıklama, first screen"),
          sure(r + QStringLiteral(" order by hareketler.aciklama collate turkce desc, hareketler.hareketno desc limit 128")),
          sure(r + QStringLiteral(" order by %1 desc, hareketler.hareketno desc limit 128").arg(not_anahtari)),
          QStringLiteral("index"));
    satir(QStringLiteral("statement of the largest customer by Açıklama, first screen"),
          sure(QStringLiteral("select * from hareketler where musterino=? order by aciklama collate turkce desc, "
                              "hareketno desc limit 128"),
               {qint64(t.buyuk)}),
          sure(QStringLiteral("select * from hareketler where musterino=? order by %1 desc, hareketno desc limit 128")
                   .arg(turkce_anahtar_ifadesi(QStringLiteral("aciklama"))),
               {qint64(t.buyuk)}),
          QStringLiteral("computed per row"));
    t.ek_markdown += QStringLiteral("\nTurkish order, ms (raw side):\n\n| sort | collation | key expression |\n|---|---:|---:|\n")
                     + satirlar.join(u'\n') + u'\n';
}

// What the indexes of the movements cost: the size of each, and the time an
// insert spends on them. One index's share of an insert is within the
// machine's noise; the four that only the movement report's header sorts
// use are measured together: 20,000 movements in one transaction with and
// without them (rolled back), and one movement as the entry window stores
// it, with the program's own settings (every write synced to the disk),
// before and after they are dropped from this temporary copy. Runs last:
// it drops them.
void dizinler_olc(tezgah& t)
{
    t.kapat_hepsini();
    ham_vt& ham = t.ham;
    ham.ac(t.vt_yolu);
    QStringList dizin_satirlari, dizin_maliyetleri;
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
            QElapsedTimer s;
            s.start();
            ham.calistir(ekleme.constData());
            en_az = std::min(en_az, double(s.nsecsElapsed()) / 1e3 / adet);
            ham.calistir("rollback");
        }
        return en_az;
    };
    ekle({});
    const double hepsi = ekle({}), dortsuz = ekle(dort);
    islem_girdisi g;
    g.tur = islem_turu::satis;
    g.musterino = QString::number(t.kucuk);
    g.an = QDateTime(QDate(2024, 12, 31), QTime(10, 0));
    g.belgeno = QStringLiteral("B123456");
    g.odemesekli = QStringLiteral("Nakit");
    g.aciklama = QStringLiteral("Fatura karşılığı");
    g.ilk_tutar = QStringLiteral("1.250,00");
    g.ikinci_tutar = QStringLiteral("0,00");
    const auto kaydet = [&] { return olc_sureler(std::max(t.sec.tekrar, 21), [&] { islem_kaydet(g); }).medyan_ms; };
    const double kayit = kaydet();
    for (const QString& d : dort)
        ham.calistir(QStringLiteral("drop index %1").arg(d).toUtf8().constData());
    const double kayit_dortsuz = kaydet();
    dizin_maliyetleri << QStringLiteral("| %1 movements in one transaction | %2 us | %3 us |")
                             .arg(adet)
                             .arg(hepsi, 0, 'f', 1)
                             .arg(dortsuz, 0, 'f', 1)
                      << QStringLiteral("| one movement through islem_kaydet, the program's settings | %1 ms | %2 ms |")
                             .arg(kayit, 0, 'f', 2)
                             .arg(kayit_dortsuz, 0, 'f', 2);
    std::printf("\nindexes of hareketler (MB; the file %.0f MB):\n", double(QFileInfo(t.vt_yolu).size()) / 1048576.0);
    for (const QString& s : dizin_satirlari)
        std::printf("  %s\n", qPrintable(s));
    std::printf("insert | every index | without the four of the header sorts by Saat, Borç, Alacak, Açıklama\n");
    for (const QString& s : dizin_maliyetleri)
        std::printf("  %s\n", qPrintable(s));
    ham.kapat();
    t.ek_markdown += QStringLiteral("\nIndexes of the movements:\n\n| index | MB |\n|---|---:|\n") + dizin_satirlari.join(u'\n')
                     + QStringLiteral("\n\nInsert time:\n\n| insert | every index | without the four of the header sorts "
                                      "by Saat, Borç, Alacak, Açıklama |\n|---|---:|---:|\n")
                     + dizin_maliyetleri.join(u'\n') + u'\n';
}
