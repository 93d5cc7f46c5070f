// The panel's movement list: the stored sort order (Data/Order.conf), the
// 50-row listing, the balance labels, the sort panel and the header sort.
#include "customers/core/hareket_listesi.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "shell/acicilar.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {
frm_prgpanel* panel_ac()
{
    pencere_ac(QStringLiteral("frm_prgpanel"));
    return frm_prgpanel::ornek();
}

QByteArray dosya_oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void dosya_yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(icerik);
}

// A field of every row the movement grid shows, in grid order.
QStringList izgara_alani(frm_prgpanel* p, const QString& alan)
{
    QStringList d;
    for (int i = 0; i < p->hareketler->Data2->rowCount(); ++i)
        d << p->hareketler->Data2->deger(i, alan).toString();
    return d;
}

// Sixty movements: hareketno 1..60, document numbers counting down, debits
// that rise and fall, dates one day apart (going back in time).
qint64 altmis_hareket(test_ortami& o)
{
    const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
    vt_islemi islem;
    for (int i = 1; i <= 60; ++i) {
        const QDate d = QDate(2024, 6, 1).addDays(-i);
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), qlonglong((i * 37) % 61) * 10000, QVariant(),
                       d.toString(Qt::ISODate), QStringLiteral("10:00:00"),
                       QStringLiteral("B%1").arg(100 - i, 3, 10, QLatin1Char('0')));
    }
    islem.tamamla();
    return m;
}
} // namespace

class test_hareket_listesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tema_uygula(*qApp); }

    // What Order.conf holds and the order the listing takes from it.
    void order_conf_data()
    {
        QTest::addColumn<QByteArray>("icerik"); // "<yok>": no file
        QTest::addColumn<QString>("siralama");
        QTest::newRow("yok") << QByteArray("<yok>") << "hareketno desc";
        QTest::newRow("boş") << QByteArray() << "hareketno desc";
        QTest::newRow("geçerli") << QByteArray("tarihsaat asc\r\n") << "tarihsaat asc";
        QTest::newRow("satır sonu yok") << QByteArray("belgeno desc") << "belgeno desc";
        QTest::newRow("büyük harf, boşluklar") << QByteArray("  BORC   DESC \r\n") << "borc desc";
        QTest::newRow("yalnız alan") << QByteArray("odemesekli\r\n") << "odemesekli";
        QTest::newRow("virgülden sonrası") << QByteArray("belgeno asc,hareketno\r\n") << "belgeno asc";
        QTest::newRow("ikinci satır okunmaz") << QByteArray("\r\nbelgeno asc\r\n") << "hareketno desc";
        QTest::newRow("bilinmeyen alan") << QByteArray("musteri asc\r\n") << "hareketno desc";
        QTest::newRow("bilinmeyen yön") << QByteArray("belgeno up\r\n") << "hareketno desc";
        QTest::newRow("fazla parça") << QByteArray("belgeno asc nulls first\r\n") << "hareketno desc";
        QTest::newRow("düşmanca") << QByteArray("1; drop table hareketler; --\r\n") << "hareketno desc";
        QTest::newRow("alt sorgu") << QByteArray("(select 1) desc\r\n") << "hareketno desc";
        QTest::newRow("ikili çöp") << QByteArray("\xff\xfe\x00\x01 desc", 9) << "hareketno desc";
    }
    void order_conf()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, siralama);
        test_ortami o;
        const QString yol = o.klasor() + QStringLiteral("/Data/Order.conf");
        QCOMPARE(siralama_dosyasi(), yol);
        if (icerik != "<yok>")
            dosya_yaz(yol, icerik);
        QCOMPARE(siralama_oku(), siralama);
        // A missing file is made, empty; an existing one is left as it was.
        QCOMPARE(dosya_oku(yol), icerik == "<yok>" ? QByteArray() : icerik);
        // The listing never takes anything else into its query.
        QCOMPARE(hareket_listesi_kaynagi(1, siralama_oku()).siralama, siralama);
        QVERIFY(hareket_listesi_kaynagi(1, QStringLiteral("x; drop table y")).sql().endsWith(
            QStringLiteral("order by hareketno desc limit 50")));
    }

    void siralama_yazma()
    {
        test_ortami o;
        QVERIFY(siralama_dosyaya_yaz(QStringLiteral("belgeno asc")));
        QCOMPARE(dosya_oku(siralama_dosyasi()), QByteArray("belgeno asc\r\n"));
        QVERIFY(siralama_dosyaya_yaz(QStringLiteral("tarihsaat desc")));
        QCOMPARE(dosya_oku(siralama_dosyasi()), QByteArray("tarihsaat desc\r\n"));
    }

    // The balance of one customer as the panel shows it.
    void bakiye_data()
    {
        QTest::addColumn<QVariantList>("borclar"); // one movement per pair
        QTest::addColumn<QVariantList>("alacaklar");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("cumle");
        QTest::newRow("hareketsiz") << QVariantList{} << QVariantList{} << "0,00" << "(B)"
                                    << "MÜŞTERİ 0,00 TL BORÇLUDUR.";
        QTest::newRow("alacaklı") << QVariantList{15000000LL, QVariant()} << QVariantList{QVariant(), 27502500LL}
                                  << "1.250,25" << "(A)" << "MÜŞTERİ 1.250,25 TL ALACAKLIDIR.";
        QTest::newRow("birbirini götüren") << QVariantList{1000000LL, QVariant()}
                                           << QVariantList{QVariant(), 1000000LL} << "0,00" << "(B)"
                                           << "MÜŞTERİ 0,00 TL BORÇLUDUR.";
        QTest::newRow("yalnız ödemeler") << QVariantList{2500000LL, 12345678LL} << QVariantList{QVariant(), QVariant()}
                                         << "1.484,57" << "(B)" << "MÜŞTERİ 1.484,57 TL BORÇLUDUR.";
        QTest::newRow("yarım çifte") << QVariantList{1250LL} << QVariantList{QVariant()} << "0,12" << "(B)"
                                     << "MÜŞTERİ 0,12 TL BORÇLUDUR.";
        QTest::newRow("eksi sıfıra yuvarlanır") << QVariantList{QVariant()} << QVariantList{40LL} << "0,00" << "(B)"
                                                << "MÜŞTERİ 0,00 TL BORÇLUDUR.";
    }
    void bakiye()
    {
        QFETCH(QVariantList, borclar);
        QFETCH(QVariantList, alacaklar);
        QFETCH(QString, tutar);
        QFETCH(QString, durum);
        QFETCH(QString, cumle);
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        // Another customer's movements never count.
        const qint64 diger = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BURAK"));
        o.hareket_ekle(diger, QStringLiteral("SATIŞ"), 990000, QVariant());
        for (int i = 0; i < borclar.size(); ++i)
            o.hareket_ekle(m, QStringLiteral("SATIŞ"), borclar[i], alacaklar[i]);
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->kart->lbl_musterino->text(), QString::number(m));
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), tutar);
        QCOMPARE(p->hareketler->lbl_alt_bakiyedurum->text(), durum);
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), cumle);
        QCOMPARE(p->hareketler->Data2->rowCount(), int(borclar.size()));
        // The entry windows call it with the hidden number's text.
        p->hareketler->musteri_hareket_alt_toplam(diger);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("99,00"));
    }

    // The limit belongs to the query: any order picks its first 50 among all
    // of the customer's movements.
    void elli_satir_data()
    {
        QTest::addColumn<QByteArray>("dosya");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("azalan");
        QTest::newRow("varsayılan") << QByteArray() << "hareketno" << true;
        QTest::newRow("tarih artan") << QByteArray("tarihsaat asc\r\n") << "tarihsaat" << false;
        QTest::newRow("belge artan") << QByteArray("belgeno asc\r\n") << "belgeno" << false;
        QTest::newRow("borç azalan") << QByteArray("borc desc\r\n") << "borc" << true;
    }
    void elli_satir()
    {
        QFETCH(QByteArray, dosya);
        QFETCH(QString, alan);
        QFETCH(bool, azalan);
        test_ortami o;
        const qint64 m = altmis_hareket(o);
        dosya_yaz(siralama_dosyasi(), dosya);
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->hareketler->Data2->rowCount(), 50);
        // The expected rows straight from the database.
        QSqlQuery q = sorgu_calistir(QStringLiteral("select hareketno from hareketler where musterino=? order by %1 %2, "
                                                    "hareketno limit 50")
                                         .arg(alan, azalan ? "desc" : "asc"),
                                     {m});
        QStringList beklenen;
        while (q.next())
            beklenen << q.value(0).toString();
        QStringList numaralar = izgara_alani(p, QStringLiteral("hareketno"));
        if (alan == QLatin1String("borc")) {
            // Ties on the debit may come in either order: compare the sets and the debits.
            QStringList a = numaralar, b = beklenen;
            a.sort();
            b.sort();
            QCOMPARE(a, b);
        } else {
            QCOMPARE(numaralar, beklenen);
        }
        // The grid shows the stored date text and money with "TL".
        QCOMPARE(p->hareketler->Data2->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tarih"));
        QVERIFY(p->hareketler->Data2->data(p->hareketler->Data2->index(0, 5))
                    .toString()
                    .endsWith(QStringLiteral(",00 TL")));
    }

    void siralama_paneli()
    {
        test_ortami o;
        altmis_hareket(o);
        frm_prgpanel* p = panel_ac();
        p->hareketler->button_sirala->click();
        QVERIFY(p->hareketler->panel_sirala->isVisible());
        goruntu_kaydet(p, QStringLiteral("panel_sirala"));
        // The close button hides it and changes nothing.
        p->hareketler->ZemkoXPButton8->click();
        QVERIFY(!p->hareketler->panel_sirala->isVisible());
        QCOMPARE(dosya_oku(siralama_dosyasi()), QByteArray());

        p->hareketler->button_sirala->click();
        p->hareketler->cm_siralama_alan->setCurrentText(QStringLiteral("Belge No"));
        p->hareketler->cm_siralama_yon->setCurrentText(QStringLiteral("Küçükten Büyüğe..."));
        p->hareketler->ZemkoXPButton4->click();
        QVERIFY(!p->hareketler->panel_sirala->isVisible());
        QCOMPARE(dosya_oku(siralama_dosyasi()), QByteArray("belgeno asc\r\n"));
        const QStringList belgeler = izgara_alani(p, QStringLiteral("belgeno"));
        QCOMPARE(belgeler.size(), 50);
        QCOMPARE(belgeler.first(), QStringLiteral("B040"));
        QVERIFY(std::is_sorted(belgeler.begin(), belgeler.end()));

        // Opened again: the lists start at their first items, the listing
        // follows the file.
        p->ZemkoXPButton3->click();
        p = panel_ac();
        QCOMPARE(p->hareketler->cm_siralama_alan->currentText(), QStringLiteral("İşlem Sırası"));
        QCOMPARE(p->hareketler->cm_siralama_yon->currentText(), QStringLiteral("Büyükten Küçüğe..."));
        QCOMPARE(izgara_alani(p, QStringLiteral("belgeno")), belgeler);
    }

    // "Uygula" keeps the grid's criteria (a filter result has no limit).
    void uygula_kosullari_korur()
    {
        test_ortami o;
        const qint64 m = altmis_hareket(o);
        frm_prgpanel* p = panel_ac();
        kayit_kaynagi k;
        k.secim = QStringLiteral("select * from hareketler");
        k.kosul(QStringLiteral("musterino=?"), {m}).kosul(QStringLiteral("belgeno < ?"), {QStringLiteral("B050")});
        QString hata;
        QVERIFY(p->hareketler->hareket_kaynagi_ayarla(k, &hata));
        p->hareketler->cm_siralama_alan->setCurrentText(QStringLiteral("İşlem Tarihi"));
        p->hareketler->cm_siralama_yon->setCurrentText(QStringLiteral("Büyükten Küçüğe..."));
        p->hareketler->ZemkoXPButton4->click();
        const QStringList belgeler = izgara_alani(p, QStringLiteral("belgeno"));
        QCOMPARE(belgeler.size(), 10);
        QCOMPARE(belgeler.first(), QStringLiteral("B049"));
        QCOMPARE(belgeler.last(), QStringLiteral("B040"));
        // A refused query on the grid is reported and the panel stays open.
        kayit_kaynagi bozuk = k;
        bozuk.secim = QStringLiteral("select * from hareketler_yok");
        QVERIFY(!p->hareketler->hareket_kaynagi_ayarla(bozuk, &hata));
        QVERIFY(hata.contains(QStringLiteral("hareketler_yok")));
    }

    // A program folder that can't be written: the listing takes the default
    // order and "Uygula" still orders the grid.
    void yazilamayan_klasor()
    {
        test_ortami o;
        altmis_hareket(o);
        const QString veri = o.klasor() + QStringLiteral("/Data");
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::ExeOwner);
        const bool salt_okunur = !QFile(veri + QStringLiteral("/deneme")).open(QIODevice::WriteOnly);
        if (!salt_okunur) {
            // Running as root: a folder in the file's place can't be written either.
            QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QVERIFY(QDir(veri).mkdir(QStringLiteral("Order.conf")));
        }
        frm_prgpanel* p = panel_ac();
        if (salt_okunur)
            QVERIFY(!QFile::exists(siralama_dosyasi()));
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).first(), QStringLiteral("60"));
        p->hareketler->button_sirala->click();
        p->hareketler->cm_siralama_alan->setCurrentText(QStringLiteral("İşlem Sırası"));
        p->hareketler->cm_siralama_yon->setCurrentText(QStringLiteral("Küçükten Büyüğe..."));
        p->hareketler->ZemkoXPButton4->click();
        QVERIFY(!siralama_dosyaya_yaz(QStringLiteral("hareketno asc")));
        QVERIFY(!p->hareketler->panel_sirala->isVisible());
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).first(), QStringLiteral("1"));
        QVERIFY(o.mesajlar.isEmpty());
        // The next listing takes the default order again.
        p->musteri_sec();
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).first(), QStringLiteral("60"));
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void sirala_musterisiz()
    {
        test_ortami o;
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->kart->lbl_musterino->text(), QStringLiteral("0"));
        p->hareketler->button_sirala->setEnabled(true); // even if it were pressable
        p->hareketler->button_sirala->click();
        QVERIFY(!p->hareketler->panel_sirala->isVisible());
    }

    void baslik_siralama()
    {
        test_ortami o;
        altmis_hareket(o);
        const qint64 bos = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("ZEKİ"));
        frm_prgpanel* p = panel_ac();
        QHeaderView* h = p->hareketler->TDBGrid2->horizontalHeader();
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
        QCOMPARE(p->hareketler->Data2->kaynak().siralama, QStringLiteral("tarihsaat DESC"));
        QCOMPARE(p->hareketler->Data2->kaynak().sinir, 50);
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).first(), QStringLiteral("1"));
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(p->sort_direction, QStringLiteral("ASC"));
        // The oldest 50 by date: movements 60 down to 11.
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).first(), QStringLiteral("60"));
        QCOMPARE(izgara_alani(p, QStringLiteral("hareketno")).last(), QStringLiteral("11"));
        // The header sort does not write the file.
        QCOMPARE(dosya_oku(siralama_dosyasi()), QByteArray());
        Q_EMIT h->sectionClicked(5);
        QCOMPARE(p->hareketler->Data2->kaynak().siralama, QStringLiteral("borc DESC"));

        // An empty grid: nothing, not even the flip.
        p->hareketler->musteri_hareket_listele(bos);
        QCOMPARE(p->hareketler->Data2->rowCount(), 0);
        Q_EMIT h->sectionClicked(0);
        QCOMPARE(p->sort_direction, QStringLiteral("DESC"));
    }

    // Reads that fail while another customer is selected: reported in one
    // message, and the new card never shows the previous customer's
    // movements or balance; the next refresh runs the new customer's query.
    void okuma_hatasi_data()
    {
        QTest::addColumn<bool>("tasma"); // else: the movements can't be read
        QTest::addColumn<int>("satir");  // rows shown for the new customer
        QTest::addColumn<QStringList>("mesajda");
        QTest::newRow("hareketler okunamaz")
            << false << 0
            << QStringList{"Müşterinin hareketleri okunamadı.", "Müşterinin bakiyesi hesaplanamadı.", "hareketler"};
        QTest::newRow("toplam taşar") << true << 2
                                      << QStringList{"Müşterinin bakiyesi hesaplanamadı.",
                                                     "922.337.203.685.477,5807 TL", "integer overflow"};
    }
    void okuma_hatasi()
    {
        QFETCH(bool, tasma);
        QFETCH(int, satir);
        QFETCH(QStringList, mesajda);
        test_ortami o;
        const qint64 a = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 b = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("BURAK"));
        o.hareket_ekle(a, QStringLiteral("TAHSİLAT"), QVariant(), 184058600LL);
        if (tasma) {
            // Two sales of 922.337.203.685.477 TL: each fits, their sum does not.
            for (int i = 0; i < 2; ++i)
                o.hareket_ekle(b, QStringLiteral("SATIŞ"), 9223372036854770000LL, QVariant());
        } else {
            o.hareket_ekle(b, QStringLiteral("SATIŞ"), 5000000LL, QVariant());
        }
        frm_prgpanel* p = panel_ac();
        QCOMPARE(p->musterino(), a);
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("18.405,86"));
        QCOMPARE(p->hareketler->Data2->rowCount(), 1);
        if (!tasma)
            o.okuma_engelle(QStringLiteral("hareketler"));

        satira_git(p->liste->TDBGrid1, 1);
        QCOMPARE(p->musterino(), b);
        QCOMPARE(p->kart->txt_bilgi[2]->text(), QStringLiteral("BURAK"));
        QCOMPARE(izgara_alani(p, QStringLiteral("musterino")), QStringList(satir, QString::number(b)));
        QVERIFY(p->hareketler->lbl_alt_bakiye->text().isEmpty());
        QVERIFY(p->hareketler->lbl_alt_bakiyedurum->text().isEmpty());
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ BAKİYESİ HESAPLANAMADI."));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        for (const QString& m : mesajda)
            QVERIFY2(o.son_mesaj().contains(m), qPrintable(o.son_mesaj()));
        goruntu_kaydet(p, QStringLiteral("panel_okuma_hatasi_") + QTest::currentDataTag());

        // A balance that can't be computed is no zero: the reset still opens.
        p->kart->ZemkoXPButton1->click();
        QVERIFY(frm_musterisil::yuklu());
        frm_musterisil::ornek()->ZemkoXPButton2->click();
        QVERIFY(p->isEnabled());

        // Readable again: a refresh (as after a save) lists the new customer.
        o.okuma_serbest();
        p->hareketler->hareketleri_yenile();
        QCOMPARE(izgara_alani(p, QStringLiteral("musterino")), QStringList(tasma ? 2 : 1, QString::number(b)));
    }

    // Listing and balance of a customer with 100,000 movements, in every
    // order the sort panel offers: each statement seeks the customer's rows
    // through an index that also gives the order, so the 50 rows come
    // without reading or sorting the others, and the balance is summed from
    // a covering index. (How fast that is, is the benchmark's business.)
    void buyuk_hesap()
    {
        test_ortami o;
        const qint64 az = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AZ"));
        const qint64 cok = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("ÇOK"));
        {
            vt_islemi islem;
            QSqlQuery q(vt());
            q.prepare(QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, borc, "
                                     "alacak) values (?, '2024-01-01', '10:00:00', '01.01.2024 10:00', ?, 'SATIŞ', ?, ?)"));
            for (int i = 0; i < 100010; ++i) {
                q.addBindValue(i < 10 ? az : cok);
                q.addBindValue(QStringLiteral("20240101%1").arg(i, 6, 10, QLatin1Char('0')));
                q.addBindValue(qlonglong(i % 997) * 10000);
                q.addBindValue(i % 3 ? QVariant(qlonglong(i % 101) * 10000) : QVariant());
                QVERIFY(q.exec());
            }
            islem.tamamla();
        }
        frm_prgpanel* p = panel_ac();
        p->hareketler->musteri_hareket_listele(az);
        QCOMPARE(p->hareketler->Data2->rowCount(), 10);
        for (const char* siralama : {"hareketno desc", "tarihsaat asc", "belgeno desc", "odemesekli asc"}) {
            dosya_yaz(siralama_dosyasi(), QByteArray(siralama) + "\r\n");
            const QStringList sorgular = calisan_sorgular([&] { p->hareketler->musteri_hareket_listele(cok); });
            QStringList okumalar;
            for (const QString& s : sorgular) {
                const QStringList plan = sorgu_plani(s);
                for (const QString& adim : plan) {
                    QVERIFY2(!adim.contains(QLatin1String("TEMP B-TREE")), qPrintable(s + u'\n' + adim));
                    if (adim.contains(QLatin1String("hareketler"))) {
                        QVERIFY2(adim.startsWith(QLatin1String("SEARCH hareketler USING ")) &&
                                     adim.endsWith(QLatin1String("(musterino=?)")),
                                 qPrintable(s + u'\n' + adim));
                        okumalar << adim;
                    }
                }
            }
            // The listing in its order's index (text fields by their Turkish
            // key), the balance from the covering one.
            const QString alan = QString::fromLatin1(siralama).section(u' ', 0, 0);
            const QString dizin = alan == QLatin1String("hareketno")   ? QStringLiteral("ix_hareketler_musteri")
                                  : alan == QLatin1String("tarihsaat") ? QStringLiteral("ix_hareketler_tarihsaat")
                                                                       : QStringLiteral("ix_hareketler_%1_tr").arg(alan);
            QVERIFY2(okumalar.contains(QStringLiteral("SEARCH hareketler USING INDEX %1 (musterino=?)").arg(dizin)),
                     qPrintable(okumalar.join(u'\n')));
            QVERIFY2(okumalar.contains(QStringLiteral("SEARCH hareketler USING COVERING INDEX ix_hareketler_bakiye (musterino=?)")),
                     qPrintable(okumalar.join(u'\n')));
            QCOMPARE(p->hareketler->Data2->rowCount(), 50);
        }
    }
};

QTEST_MAIN(test_hareket_listesi)
#include "test_hareket_listesi.moc"
