// Turkish alphabetical order and the windowed grid model: the sort key and
// the collation agree with each other and with the alphabet; every kind of
// source reads, page by page and in any order of access, exactly the rows of
// one query in the same order; memory stays bounded; a page that can't be
// read is reported; the large sorts read their first rows from an index.
#include "customers/core/hareket_listesi.h"
#include "customers/core/musteri_karti.h"
#include "customers/frm_prgpanel.h"
#include "customers/liste_bolumu.h"
#include "reports/core/hareket_raporu.h"
#include "common/arka_okuma.h"
#include "common/satir_okuyucu.h"
#include "common/sorgu_modeli.h"
#include "common/turkce_siralama.h"
#include "common/ui/izgara.h"
#include "common/ui/pencere.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QThread>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {
// Every value of one column of a source, read in one query.
QVariantList hepsi(const kayit_kaynagi& k, const QString& alan)
{
    satir_okuyucu o(k);
    const int s = o.sutun(alan);
    QVariantList l;
    while (o.sonraki())
        l << o.deger(s);
    o.denetle();
    return l;
}

// A customer with `adet` sales of 1,00; its number.
qint64 satislar(test_ortami& o, int adet)
{
    const qint64 m = o.musteri_ekle("M00001", "ALİ");
    vt_islemi islem;
    for (int i = 0; i < adet; ++i)
        o.hareket_ekle(m, "SATIŞ", 10000, QVariant());
    islem.tamamla();
    return m;
}

kayit_kaynagi siralanmis(kayit_kaynagi k, const QString& alan, const QString& yon)
{
    k.sirala(alan, yon);
    return k;
}

// Every row once, in a fixed scattered order: steps of 2741 modulo a prime
// above n.
QList<int> karisik_sira(int n)
{
    QList<int> l;
    const int p = 7919;
    for (int i = 0, x = 0; i < p; ++i, x = (x + 2741) % p)
        if (x < n)
            l << x;
    return l;
}
} // namespace

class test_sorgu_modeli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The key computed here is the key SQLite computes from the expression
    // that the indexes hold.
    void anahtar_sql_ile_ayni_data()
    {
        QTest::addColumn<QString>("metin");
        for (const char* m : {"istanbul", "İSTANBUL", "ISTANBUL", "ışık", "IŞIK", "çiğdem öğüt şükrü",
                              "ÇĞİÖŞÜ çğıöşü", "a~b", "Straße é Â", "", "123 abc-XYZ", "iİıI"})
            QTest::newRow(m) << QString::fromUtf8(m);
    }
    void anahtar_sql_ile_ayni()
    {
        QFETCH(QString, metin);
        test_ortami o;
        const QVariant sql = tek_deger(QStringLiteral("select ") + turkce_anahtar_ifadesi(QStringLiteral("?")), {metin});
        QCOMPARE(turkce_anahtar(metin.toUtf8()), sql.toString().toUtf8());
    }

    // The alphabet, lower case with its own upper case, digits first; the
    // same order from the comparison, the collation and the key expression.
    void alfabe()
    {
        const QStringList beklenen = {
            "1 NOLU", "9", "ACAR", "ali", "ALİ", "CZ", "ÇELİK", "çınar", "DEMİR", "GÜL", "ĞAFUR", "HASAN",
            "ılgın", "IŞIK", "İLKER", "iz", "JALE", "OZAN", "ÖZER", "SUNA", "ŞAHİN", "URAL", "ÜNAL", "VELİ", "ZEKİ"};
        QStringList l = beklenen;
        std::reverse(l.begin(), l.end());
        std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
            return turkce_karsilastir(a.toUtf8(), b.toUtf8()) < 0;
        });
        // "ali" and "ALİ" have one key: the stable sort keeps them reversed.
        QStringList esit = beklenen;
        esit.swapItemsAt(3, 4);
        QCOMPARE(l, esit);

        test_ortami o;
        sorgu_calistir(QStringLiteral("create temp table adlar (no integer primary key, ad text)"));
        for (int i = 0; i < beklenen.size(); ++i)
            sorgu_calistir(QStringLiteral("insert into adlar values (?, ?)"), {beklenen.size() - i, beklenen[i]});
        for (const QString& sira : {QStringLiteral("ad collate turkce, no desc"),
                                    turkce_anahtar_ifadesi(QStringLiteral("ad")) + QStringLiteral(", no desc")}) {
            QSqlQuery q = sorgu_calistir(QStringLiteral("select ad from adlar order by ") + sira);
            QStringList s;
            while (q.next())
                s << q.value(0).toString();
            QCOMPARE(s, beklenen);
        }
    }

    // Every shape of source, every kind of order term (Turkish key index,
    // collation, number with NULLs, plain text, unique key alone), read by
    // the model forwards, backwards and by jumps, gives the rows of one
    // query in the same order; text orders are Turkish.
    void sayfali_okuma_data()
    {
        QTest::addColumn<int>("kaynak");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yon");
        QTest::addColumn<QString>("anahtar");
        const char* rapor[] = {"musterikart.adisoyadi", "hareketler.aciklama", "belgeno", "borc", "saat"};
        for (const char* a : rapor)
            for (const char* y : {"ASC", "DESC"})
                QTest::newRow(qPrintable(QStringLiteral("rapor %1 %2").arg(a, y))) << 0 << a << y << "hareketno";
        QTest::newRow("rapor tarih aralığı, açıklama DESC") << 3 << "hareketler.aciklama" << "DESC" << "hareketno";
        for (const char* a : {"aciklama", "belgeno", "alacak"})
            for (const char* y : {"ASC", "DESC"})
                QTest::newRow(qPrintable(QStringLiteral("müşteri %1 %2").arg(a, y))) << 1 << a << y << "hareketno";
        QTest::newRow("müşteri sırasız") << 1 << "" << "" << "hareketno";
        QTest::newRow("liste ad DESC") << 2 << "adisoyadi" << "DESC" << "musterino";
        QTest::newRow("liste ad ASC") << 2 << "adisoyadi" << "ASC" << "musterino";
    }
    void sayfali_okuma()
    {
        QFETCH(int, kaynak);
        QFETCH(QString, alan);
        QFETCH(QString, yon);
        QFETCH(QString, anahtar);
        test_ortami o;
        // 7,400 movements (more pages than the model keeps) over 300
        // customers: repeated and Turkish texts, amounts with NULLs.
        const QStringList adlar = {"ZEKİ", "ÇELİK", "ÜNAL", "İLKER", "ACAR", "IŞIK", "çınar", "ali", "ALİ", "ŞAHİN"};
        const QStringList aciklamalar = {"Fatura", "fatura", "İade", "ıslak", "Çek", "öDEME", "", "Mal teslimi"};
        {
            vt_islemi islem;
            for (int m = 0; m < 300; ++m)
                sorgu_calistir(QStringLiteral("insert into musterikart (musterikodu, adisoyadi) values (?, ?)"),
                               {QStringLiteral("M%1").arg(m, 5, 10, QLatin1Char('0')), adlar[m % adlar.size()]});
            QSqlQuery q(vt());
            q.prepare(QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi,"
                                     " belgeno, aciklama, borc, alacak) values (?, '2024-03-05', ?, '', '', 'SATIŞ', ?, ?, ?, ?)"));
            for (int i = 0; i < 7400; ++i) {
                q.addBindValue(i < 2000 ? 7 : 1 + (i * 37) % 300);
                q.addBindValue(QStringLiteral("1%1:00:00").arg(i % 7));
                q.addBindValue(QStringLiteral("%1%2").arg(i % 3 ? QStringLiteral("Ş") : QStringLiteral("S")).arg(i % 11));
                q.addBindValue(aciklamalar[i % aciklamalar.size()]);
                q.addBindValue(i % 2 ? QVariant(qlonglong(i % 13) * 10000) : QVariant());
                q.addBindValue(i % 3 ? QVariant() : QVariant(qlonglong(i % 5) * 10000));
                QVERIFY(q.exec());
            }
            islem.tamamla();
        }
        kayit_kaynagi k;
        if (kaynak == 0) {
            k = hareket_raporu_kaynagi({});
            k.sirala(alan, yon);
        } else if (kaynak == 1) {
            k.secim = QStringLiteral("select * from hareketler");
            k.kosul(QStringLiteral("musterino=?"), {7});
            if (!alan.isEmpty())
                k.sirala(alan, yon);
        } else if (kaynak == 2) {
            k.secim = QStringLiteral("select * from musterikart");
            k.sirala(alan, yon);
        } else {
            hareket_raporu_kriterleri r;
            r.tarih = tarih_araligi{QDate(2024, 1, 1), QDate(2024, 12, 31)};
            k = hareket_raporu_kaynagi(r);
            k.sirala(alan, yon);
        }
        const QVariantList dogru = hepsi(k, anahtar);
        QVERIFY(dogru.size() > 2 * sorgu_modeli::sayfa_boyu);
        if (!alan.isEmpty() && alan != QLatin1String("borc") && alan != QLatin1String("alacak")) {
            const QVariantList metinler = hepsi(k, alan.section(u'.', -1));
            for (int i = 1; i < metinler.size(); ++i) {
                const int c = turkce_karsilastir(metinler[i - 1].toString().toUtf8(), metinler[i].toString().toUtf8());
                QVERIFY2(yon == QLatin1String("ASC") ? c <= 0 : c >= 0, qPrintable(QString::number(i)));
            }
        }

        const auto oku = [&](const QList<int>& sira, bool sinirlar_bekle = false) {
            sorgu_modeli m;
            m.kaynak_ayarla(k);
            // With the page ends noted by the background walk, every jump
            // reads its page after the previous page's last row.
            if (sinirlar_bekle && !bekle([&] { return m.sayfa_sinirlari_hazir(); }))
                return QStringLiteral("the background walk did not end");
            if (m.rowCount() != dogru.size())
                return QStringLiteral("row count %1").arg(m.rowCount());
            for (int i : sira) {
                if (m.deger(i, anahtar) != dogru[i])
                    return QStringLiteral("row %1").arg(i);
                if (m.bellekteki_satir_sayisi() > sorgu_modeli::en_fazla_sayfa * sorgu_modeli::sayfa_boyu)
                    return QStringLiteral("rows in memory %1").arg(m.bellekteki_satir_sayisi());
            }
            for (int i : {0, int(dogru.size()) / 2, int(dogru.size()) - 1})
                if (m.satir_bul(anahtar, dogru[i]) != i)
                    return QStringLiteral("satir_bul %1").arg(i);
            return QString();
        };
        QList<int> ileri(dogru.size());
        std::iota(ileri.begin(), ileri.end(), 0);
        QList<int> geri = ileri;
        std::reverse(geri.begin(), geri.end());
        QCOMPARE(oku(ileri), QString());
        QCOMPARE(oku(geri), QString());
        QCOMPARE(oku(karisik_sira(int(dogru.size()))), QString());
        QCOMPARE(oku(karisik_sira(int(dogru.size())), true), QString());
    }

    // A new order of rows that changed since they were counted counts them
    // again.
    void degisen_satirlar()
    {
        test_ortami o;
        const qint64 m = satislar(o, 300);
        sorgu_modeli model;
        model.kaynak_ayarla(siralanmis(hareket_raporu_kaynagi({}), QStringLiteral("borc"), QStringLiteral("DESC")));
        QCOMPARE(model.rowCount(), 300);
        o.hareket_ekle(m, "SATIŞ", 20000, QVariant());
        model.kaynak_ayarla(siralanmis(model.kaynak(), QStringLiteral("borc"), QStringLiteral("ASC")));
        QCOMPARE(model.rowCount(), 301);
        QCOMPARE(model.deger(300, QStringLiteral("borc")).toLongLong(), 20000);
    }

    // A page that can't be read is reported once and its rows read as
    // empty: the grid never passes for complete. A search that can't be
    // made throws.
    void okunamayan_sayfa()
    {
        test_ortami o;
        satislar(o, 1000);
        sorgu_modeli model;
        QSignalSpy hatalar(&model, &sorgu_modeli::okuma_hatasi);
        model.kaynak_ayarla(siralanmis(hareket_raporu_kaynagi({}), QStringLiteral("hareketler.aciklama"),
                                       QStringLiteral("ASC")));
        QVERIFY(model.deger(5, QStringLiteral("hareketno")).isValid());
        o.sql(QStringLiteral("drop table hareketler"));
        QVERIFY(!model.deger(900, QStringLiteral("hareketno")).isValid());
        QVERIFY(!model.deger(600, QStringLiteral("hareketno")).isValid());
        QCOMPARE(hatalar.size(), 1);
        QVERIFY(hatalar[0][0].toString().contains(QStringLiteral("okunamadı")));
        // The rows already read stay.
        QVERIFY(model.deger(5, QStringLiteral("hareketno")).isValid());
        // A search for a row fails aloud, never as "not there".
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, model.satir_bul(QStringLiteral("hareketno"), 5));
    }

    // A page whose read failed is not read again for every cell asked for
    // (a locked file would hold each read for the busy timeout): its rows
    // stay empty until the source is refreshed.
    void okunamayan_sayfa_yeniden_okunmaz()
    {
        test_ortami o;
        satislar(o, 3 * sorgu_modeli::sayfa_boyu);
        hata_islevi ilkinde;
        hata_islevi_kur("ilkinde_hata", &ilkinde);
        ilkinde.kacinci = -1;
        kayit_kaynagi k;
        k.secim = QStringLiteral("select hareketno, ilkinde_hata(borc) as borc from hareketler");
        k.sirala(QStringLiteral("hareketno"), QStringLiteral("asc"));
        sorgu_modeli model;
        QSignalSpy hatalar(&model, &sorgu_modeli::okuma_hatasi);
        model.kaynak_ayarla(k);
        QCOMPARE(model.rowCount(), 3 * sorgu_modeli::sayfa_boyu);
        // The next call of the function fails, the ones after it do not.
        ilkinde.cagri = 0;
        ilkinde.kacinci = 1;
        const int satir = sorgu_modeli::sayfa_boyu + 5;
        for (int i = 0; i < 10; ++i)
            QVERIFY(!model.deger(satir + i, QStringLiteral("borc")).isValid());
        QCOMPARE(ilkinde.cagri, 1);
        QCOMPARE(hatalar.size(), 1);
        model.yenile();
        QCOMPARE(model.deger(satir, QStringLiteral("borc")).toLongLong(), 10000);
    }

    // Rows deleted while the grid still holds its count (another window
    // wrote, and this one was not refreshed): the pages read after the
    // deletion come back short or empty. The rows still there read from the
    // page they follow, and a page beyond an empty one is read without
    // crashing.
    void silinen_satirlar_data()
    {
        QTest::addColumn<QString>("silinen");
        QTest::addColumn<bool>("geri");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("son");
        QTest::newRow("the last rows, read forwards") << "hareketno > 266" << false << 0 << 266;
        QTest::newRow("the first rows, read backwards") << "hareketno <= 1000" << true << 1024 << 1280;
    }
    void silinen_satirlar()
    {
        QFETCH(QString, silinen);
        QFETCH(bool, geri);
        QFETCH(int, ilk);
        QFETCH(int, son);
        test_ortami o;
        satislar(o, 10 * sorgu_modeli::sayfa_boyu);
        sorgu_modeli model;
        model.kaynak_ayarla(siralanmis(hareket_raporu_kaynagi({}), QStringLiteral("borc"), QStringLiteral("ASC")));
        QCOMPARE(model.rowCount(), 1280);
        o.sql(QStringLiteral("delete from hareketler where ") + silinen);
        for (int j = 0; j < model.rowCount(); ++j) {
            const int i = geri ? model.rowCount() - 1 - j : j;
            const QVariant v = model.deger(i, QStringLiteral("hareketno"));
            if (i >= ilk && i < son)
                QCOMPARE(v.toInt(), i + 1);
        }
    }

    // Every order and header sort of the movement report and every stored
    // order of the panel reads its rows from an index, in both directions,
    // without sorting the whole result: the schema's key expressions and the
    // program's are the same.
    void dizinli_siralamalar()
    {
        test_ortami o;
        QList<kayit_kaynagi> kaynaklar;
        for (const char* a : {"musterikart.musterikodu", "musterikart.adisoyadi", "musterikart.firmaadi", "tarih",
                              "saat", "belgeno", "islemtipi", "odemesekli", "borc", "alacak", "hareketler.aciklama"})
            for (const char* y : {"ASC", "DESC"})
                kaynaklar << siralanmis(hareket_raporu_kaynagi({}), QString::fromLatin1(a), QString::fromLatin1(y));
        for (const QString& s : hareket_raporu_siralamalari()) {
            hareket_raporu_kriterleri k;
            k.siralama = s;
            kaynaklar << hareket_raporu_kaynagi(k);
        }
        for (const char* s : {"hareketno desc", "tarihsaat asc", "belgeno desc", "odemesekli asc"})
            kaynaklar << hareket_listesi_kaynagi(1, QString::fromLatin1(s));
        for (const kayit_kaynagi& k : kaynaklar) {
            // As the grid reads a page: the limit a bound value.
            QString sql = k.sql();
            QVariantList d = k.degerler;
            if (k.sinir == 0) {
                sql += QStringLiteral(" limit ?");
                d << sorgu_modeli::sayfa_boyu;
            }
            QSqlQuery q = sorgu_calistir(QStringLiteral("explain query plan ") + sql, d);
            QStringList plan;
            while (q.next())
                plan << q.value(3).toString();
            QVERIFY2(!plan.join(u';').contains(QLatin1String("TEMP B-TREE")), qPrintable(k.siralama + u':' + plan.join(u';')));
        }
    }

    // A book made before the sorts went by the Turkish key opens: its plain
    // text indexes go and the key indexes are made.
    void onceki_kitap()
    {
        test_ortami o;
        const QStringList yeni = {"ix_musterikart_musterikodu_tr", "ix_musterikart_firmaadi_tr",
                                  "ix_musterikart_adisoyadi_tr", "ix_hareketler_belgeno_tr", "ix_hareketler_odemesekli_tr",
                                  "ix_hareketler_tum_saat", "ix_hareketler_tum_borc", "ix_hareketler_tum_alacak",
                                  "ix_hareketler_tum_islemtipi_tr", "ix_hareketler_tum_odemesekli_tr",
                                  "ix_hareketler_tum_belgeno_tr", "ix_hareketler_tum_aciklama_tr"};
        const QStringList eski = {"ix_hareketler_belgeno ON hareketler(musterino, belgeno)",
                                  "ix_hareketler_odemesekli ON hareketler(musterino, odemesekli)",
                                  "ix_hareketler_tum_islemtipi ON hareketler(islemtipi)",
                                  "ix_hareketler_tum_odemesekli ON hareketler(odemesekli)",
                                  "ix_hareketler_tum_belgeno ON hareketler(belgeno)"};
        for (const QString& d : yeni)
            o.sql(QStringLiteral("drop index ") + d);
        for (const QString& d : eski)
            o.sql(QStringLiteral("create index ") + d);
        QCOMPARE(veritabani_ac(), std::nullopt);
        const auto dizinler = [&o] {
            return o.deger(QStringLiteral("select group_concat(name, ' ') from (select name from sqlite_schema "
                                          "where type='index' and sql is not null order by name)"))
                .toString()
                .split(u' ');
        };
        for (const QString& d : yeni)
            QVERIFY2(dizinler().contains(d), qPrintable(d));
        for (const QString& d : eski)
            QVERIFY2(!dizinler().contains(d.section(u' ', 0, 0)), qPrintable(d));
    }

    // The customer list in the panel: its load, its header sort and its
    // searches in Turkish order.
    void panel_listesi()
    {
        test_ortami o;
        for (const char* ad : {"ZEKİ", "ÇELİK", "ÜNAL", "İLKER", "ACAR", "IŞIK", "CEM"})
            o.musteri_ekle(QStringLiteral("M1"), QString::fromUtf8(ad));
        frm_prgpanel* p = frm_prgpanel::ornek();
        goster(p);
        const auto liste = [p] {
            QStringList l;
            for (int i = 0; i < p->liste->Data1->rowCount(); ++i)
                l << p->liste->Data1->deger(i, QStringLiteral("adisoyadi")).toString();
            return l.join(u',');
        };
        QCOMPARE(liste(), QStringLiteral("ACAR,CEM,ÇELİK,IŞIK,İLKER,ÜNAL,ZEKİ"));
        Q_EMIT p->liste->TDBGrid1->horizontalHeader()->sectionClicked(1);
        QCOMPARE(liste(), QStringLiteral("ZEKİ,ÜNAL,İLKER,IŞIK,ÇELİK,CEM,ACAR"));
        // A search finds the letter typed, not its Turkish variant, and
        // lists what it finds in Turkish order.
        const QList<std::pair<const char*, const char*>> aramalar = {
            {"c", "CEM"}, {"ç", "ÇELİK"}, {"ı", "IŞIK"}, {"i", "İLKER"}, {"", "ACAR,CEM,ÇELİK,IŞIK,İLKER,ÜNAL,ZEKİ"}};
        for (const auto& [yazilan, bulunan] : aramalar) {
            p->liste->txt_aranan->setText(QString::fromUtf8(yazilan));
            QCOMPARE(liste(), QString::fromUtf8(bulunan));
        }
        o.pencereleri_kapat();
    }

    // A search counts its matches without the key range that leads to the
    // Turkish order: the count is still that of the letters typed ("C" not
    // "Ç", "I" not "İ"), over more matches than one page.
    void onek_aramasi_sayimi_data()
    {
        QTest::addColumn<QString>("aranan");
        for (const char* a : {"C", "Ç", "I", "İ", "IŞ", "ÇE", "Z"})
            QTest::newRow(a) << QString::fromUtf8(a);
    }
    void onek_aramasi_sayimi()
    {
        QFETCH(QString, aranan);
        test_ortami o;
        const QStringList adlar = {"CEM", "ÇELİK", "IŞIK", "İLKER", "ILGAZ", "CİHAN", "ÇAĞLA", "IŞIL", "İPEK", "ACAR"};
        QStringList hepsi_;
        {
            vt_islemi islem;
            for (int i = 0; i < 1500; ++i) {
                hepsi_ << adlar[i % adlar.size()] + QString::number(i);
                o.musteri_ekle(QStringLiteral("M%1").arg(i), hepsi_.last());
            }
            islem.tamamla();
        }
        const qsizetype beklenen = std::count_if(hepsi_.cbegin(), hepsi_.cend(), [&](const QString& a) {
            return a.startsWith(aranan);
        });
        sorgu_modeli m;
        m.kaynak_ayarla(musteri_arama_kaynagi(QStringLiteral("adisoyadi"), aranan));
        QCOMPARE(m.rowCount(), int(beklenen));
        for (int i = 0; i < m.rowCount(); ++i)
            QVERIFY(m.deger(i, QStringLiteral("adisoyadi")).toString().startsWith(aranan));
    }

    // A count that takes longer than its time goes on in the background: the
    // first page shows at once, the rows grow to their count when it
    // arrives, and the page ends are walked after. A new order of the same
    // rows keeps waiting for it; it is read again when the book was written
    // meanwhile; a search for a row waits for it.
    void arka_plan_sayimi()
    {
        test_ortami o;
        const qint64 m = satislar(o, 1500);
        // No time on the program's connection: the count is stopped there
        // at its first steps and goes to the worker.
        arka_okuma::sure_siniri_ayarla(0);
        {
            sorgu_modeli model;
            QSignalSpy eklenen(&model, &QAbstractItemModel::rowsInserted);
            QSignalSpy biten(&model, &sorgu_modeli::sayim_bitti);
            model.kaynak_ayarla(hareket_raporu_kaynagi({}));
            QVERIFY(!model.sayim_hazir());
            QCOMPARE(model.rowCount(), sorgu_modeli::sayfa_boyu);
            QCOMPARE(model.deger(0, QStringLiteral("hareketno")).toLongLong(), 1);
            model.kaynak_ayarla(siralanmis(model.kaynak(), QStringLiteral("hareketno"), QStringLiteral("DESC")));
            QVERIFY(!model.sayim_hazir());
            QVERIFY(bekle([&] { return model.sayim_hazir(); }));
            QCOMPARE(model.rowCount(), 1500);
            QCOMPARE(biten.size(), 1);
            QCOMPARE(eklenen.size(), 1);
            QCOMPARE(eklenen[0][1].toInt(), sorgu_modeli::sayfa_boyu);
            QCOMPARE(eklenen[0][2].toInt(), 1499);
            QCOMPARE(model.deger(1499, QStringLiteral("hareketno")).toLongLong(), 1);
            QVERIFY(bekle([&] { return model.sayfa_sinirlari_hazir(); }));
            // The count is kept for a new order of the unchanged rows.
            model.kaynak_ayarla(siralanmis(model.kaynak(), QStringLiteral("borc"), QStringLiteral("ASC")));
            QVERIFY(model.sayim_hazir());
            QCOMPARE(model.rowCount(), 1500);
        }
        {
            // Written to after the count was made (as a rule: the worker
            // has its row by the end of the pause) but before it arrived.
            sorgu_modeli model;
            model.kaynak_ayarla(hareket_raporu_kaynagi({}));
            QVERIFY(!model.sayim_hazir());
            QThread::msleep(200);
            o.hareket_ekle(m, "SATIŞ", 10000, QVariant());
            QVERIFY(bekle([&] { return model.sayim_hazir(); }));
            QCOMPARE(model.rowCount(), 1501);
        }
        {
            sorgu_modeli model;
            model.kaynak_ayarla(hareket_raporu_kaynagi({}));
            QCOMPARE(model.satir_bul(QStringLiteral("hareketno"), 1400), 1399);
            QVERIFY(model.sayim_hazir());
            QCOMPARE(model.rowCount(), 1501);
        }
    }

    // Many rows grow over several turns of the event loop, each insert
    // after the one before; a page read at the edge while they grow holds
    // its rows beyond the edge too once they are there.
    void buyuyen_satirlar()
    {
        test_ortami o;
        const qint64 m = o.musteri_ekle("M00001", "ALİ");
        o.sql(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 60000) "
                             "insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, borc) "
                             "select ?, '2024-03-05', '10:00:00', '', '', 'SATIŞ', i from n"),
              {m});
        arka_okuma::sure_siniri_ayarla(-1);
        sorgu_modeli model;
        QList<std::pair<int, int>> eklenen;
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex&, int ilk, int son) { eklenen << std::pair{ilk, son}; });
        QVariant kenardaki;
        connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int, int son) {
            // The last row of the page that holds the edge, read now.
            if (kenardaki.isNull() && (son + 1) % sorgu_modeli::sayfa_boyu != 0)
                kenardaki = model.deger(son, QStringLiteral("borc"));
        });
        model.kaynak_ayarla(hareket_raporu_kaynagi({}));
        QVERIFY(bekle([&] { return model.sayim_hazir(); }));
        QCOMPARE(model.rowCount(), 60000);
        QVERIFY2(eklenen.size() >= 2, qPrintable(QString::number(eklenen.size())));
        int sonraki = sorgu_modeli::sayfa_boyu;
        for (const auto& [ilk, son] : eklenen) {
            QCOMPARE(ilk, sonraki);
            sonraki = son + 1;
        }
        QCOMPARE(sonraki, 60000);
        QVERIFY(kenardaki.isValid());
        const int kenar = eklenen[0].second;
        const int sayfa_sonu = (kenar / sorgu_modeli::sayfa_boyu + 1) * sorgu_modeli::sayfa_boyu - 1;
        QCOMPARE(model.deger(sayfa_sonu, QStringLiteral("borc")).toLongLong(), sayfa_sonu + 1);
    }

    // A count given up before it arrives: the model that was cleared or set
    // to other rows, or that is gone, hears nothing of it.
    void arka_plan_sayimi_birakilir()
    {
        test_ortami o;
        satislar(o, 1500);
        arka_okuma::sure_siniri_ayarla(-1);
        sorgu_modeli model;
        QSignalSpy biten(&model, &sorgu_modeli::sayim_bitti);
        model.kaynak_ayarla(hareket_raporu_kaynagi({}));
        QVERIFY(!model.sayim_hazir());
        kayit_kaynagi az = hareket_raporu_kaynagi({});
        az.kosul(QStringLiteral("hareketno <= ?"), {10});
        model.kaynak_ayarla(az);
        QVERIFY(model.sayim_hazir());
        QCoreApplication::processEvents();
        QCOMPARE(biten.size(), 0);
        QCOMPARE(model.rowCount(), 10);
        model.kaynak_ayarla(hareket_raporu_kaynagi({}));
        model.clear();
        QVERIFY(model.sayim_hazir());
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), 0);
        {
            sorgu_modeli gecici;
            gecici.kaynak_ayarla(hareket_raporu_kaynagi({}));
        }
        QCoreApplication::processEvents();
        QCOMPARE(biten.size(), 0);
    }

    // A count that fails in the background is reported; the rows of the
    // first page stay.
    void arka_plan_sayimi_hatasi()
    {
        test_ortami o;
        satislar(o, 1500);
        // A function of the program's connection only: the worker's own
        // connection refuses the count.
        hata_islevi hic;
        hic.kacinci = -1;
        hata_islevi_kur("yalniz_burada", &hic);
        arka_okuma::sure_siniri_ayarla(-1);
        kayit_kaynagi k;
        k.secim = QStringLiteral("select * from hareketler");
        k.kosul(QStringLiteral("yalniz_burada(borc) is not null"));
        k.sirala(QStringLiteral("hareketno"), QStringLiteral("ASC"));
        sorgu_modeli model;
        QSignalSpy hatalar(&model, &sorgu_modeli::okuma_hatasi);
        model.kaynak_ayarla(k);
        QVERIFY(bekle([&] { return model.sayim_hazir(); }));
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar[0][0].toString().contains(QStringLiteral("yalniz_burada")), qPrintable(hatalar[0][0].toString()));
        QCOMPARE(model.rowCount(), sorgu_modeli::sayfa_boyu);
        QCOMPARE(model.deger(5, QStringLiteral("hareketno")).toLongLong(), 6);
    }
};

QTEST_MAIN(test_sorgu_modeli)
#include "test_sorgu_modeli.moc"
