// Opening movements from the customer panel: the four new-movement buttons,
// "Göster" and the grid's double click, the guard on the hidden customer
// number, the panel's balance following a save, and how its steps report
// what fails.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "movements/frm_islem.h"
#include "shell/acicilar.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/veritabani.h"
#include "common/ui/guvenli_adim.h"
#include "common/ui/izgara.h"
#include "common/ui/kutular.h"
#include "common/ui/tema.h"
#include "support/test_ortami.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(islem_turu)

namespace {
const QDateTime saat_simdi(QDate(2024, 3, 5), QTime(16, 20, 31));

struct ortam {
    test_ortami o;
    qint64 m = 0;
    frm_prgpanel* p = nullptr;

    // A customer on the card; `kurulum` adds its movements before the panel opens.
    explicit ortam(const std::function<void(ortam&)>& kurulum = {})
    {
        saat_sabitle(saat_simdi);
        m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"), QStringLiteral("YILMAZ TİCARET"));
        if (kurulum)
            kurulum(*this);
        pencere_ac(QStringLiteral("frm_prgpanel"));
        p = frm_prgpanel::ornek();
        QApplication::setActiveWindow(o.mdi());
    }

    // A stored movement with every text field filled.
    qint64 hareket(const QString& tur, const QVariant& borc, const QVariant& alacak)
    {
        const qint64 h = o.hareket_ekle(m, tur, borc, alacak, QStringLiteral("2008-03-05"), QStringLiteral("14:07:09"),
                                        QStringLiteral("BLG-7"), QStringLiteral("Çek"));
        o.sql(QStringLiteral("update hareketler set teslimalan='ALAN', teslimyeri='YER', aciklama='NOT' where "
                             "hareketno=?"),
              {h});
        return h;
    }
};

QPushButton* tur_dugmesi(frm_prgpanel* p, islem_turu t)
{
    switch (t) {
    case islem_turu::alis: return p->kart->button_islem_alis;
    case islem_turu::satis: return p->kart->button_islem_satis;
    case islem_turu::odeme: return p->kart->button_islem_odeme;
    case islem_turu::tahsilat: return p->kart->button_islem_tahsilat;
    }
    return nullptr;
}

bool hicbir_islem_penceresi_yok()
{
    for (islem_turu t : {islem_turu::alis, islem_turu::satis, islem_turu::odeme, islem_turu::tahsilat})
        if (frm_islem::yuklu(t))
            return false;
    return true;
}
} // namespace

class test_panel_islemleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tema_uygula(*qApp); }
    void cleanup() { saat_sabitle({}); }

    // With no customer on the card none of the six buttons does anything,
    // even when it could be pressed.
    void musterisiz_koruma()
    {
        test_ortami o;
        o.musteri_ekle(QStringLiteral("M1"), QStringLiteral("ALİ"));
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        p->kart->musterino_yaz(0);
        for (QPushButton* b : {p->kart->button_islem_alis, p->kart->button_islem_satis, p->kart->button_islem_odeme,
                               p->kart->button_islem_tahsilat, p->hareketler->button_islem_goster,
                               p->hareketler->button_islem_filtre}) {
            b->setEnabled(true);
            b->click();
            QVERIFY2(p->isEnabled(), qPrintable(b->objectName()));
        }
        QVERIFY(hicbir_islem_penceresi_yok());
        QVERIFY(!frm_hareketsorgu::yuklu());
    }

    void yeni_islem_data()
    {
        QTest::addColumn<islem_turu>("tur");
        QTest::newRow("ALIŞ") << islem_turu::alis;
        QTest::newRow("SATIŞ") << islem_turu::satis;
        QTest::newRow("ÖDEME") << islem_turu::odeme;
        QTest::newRow("TAHSİLAT") << islem_turu::tahsilat;
    }
    void yeni_islem()
    {
        QFETCH(islem_turu, tur);
        ortam t;
        tur_dugmesi(t.p, tur)->click();
        QVERIFY(!t.p->isEnabled());
        QVERIFY(frm_islem::yuklu(tur));
        frm_islem* w = frm_islem::ornek(tur);
        QVERIFY(w->isVisible());
        QCOMPARE(w->lbl_musterino->text(), QString::number(t.m));
        QCOMPARE(w->lbl_musterikodu->text(), QStringLiteral("M00012"));
        QCOMPARE(w->lbl_adisoyadi->text(), QStringLiteral("AYŞE YILMAZ"));
        QCOMPARE(w->lbl_firmaadi->text(), QStringLiteral("YILMAZ TİCARET"));
        QCOMPARE(w->lbl_hareketno->text(), QStringLiteral("0"));
        QVERIFY(w->button_sil->isHidden());
        QCOMPARE(w->DTPicker1->dateTime(), saat_simdi);
        QCOMPARE(QApplication::focusWidget(), w->txt_toplamtutar);
        // Closing the window gives the panel back.
        w->ZemkoXPButton3->click();
        QVERIFY(t.p->isEnabled());
    }

    // A stored movement opens in its kind's window with the reverse amount
    // mapping; the texts without Turkish letters are read too.
    void hareket_ac_data()
    {
        QTest::addColumn<QString>("islemtipi");
        QTest::addColumn<islem_turu>("tur");
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci"); // empty: the kind has one amount box
        QTest::newRow("ALIŞ") << "ALIŞ" << islem_turu::alis << "400,00" << "1.000,00";
        QTest::newRow("ALIS") << "ALIS" << islem_turu::alis << "400,00" << "1.000,00";
        QTest::newRow("SATIŞ") << "SATIŞ" << islem_turu::satis << "1.000,00" << "400,00";
        QTest::newRow("SATIS") << "SATIS" << islem_turu::satis << "1.000,00" << "400,00";
        QTest::newRow("ÖDEME") << "ÖDEME" << islem_turu::odeme << "1.000,00" << "";
        QTest::newRow("ODEME") << "ODEME" << islem_turu::odeme << "1.000,00" << "";
        QTest::newRow("TAHSİLAT") << "TAHSİLAT" << islem_turu::tahsilat << "400,00" << "";
        QTest::newRow("TAHSILAT") << "TAHSILAT" << islem_turu::tahsilat << "400,00" << "";
    }
    void hareket_ac()
    {
        QFETCH(QString, islemtipi);
        QFETCH(islem_turu, tur);
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        qint64 h = 0;
        ortam t([&](ortam& o) { h = o.hareket(islemtipi, 10000000, 4000000); });
        QCOMPARE(t.p->hareketler->Data2->rowCount(), 1);
        t.p->hareketler->button_islem_goster->click();
        QVERIFY(!t.p->isEnabled());
        frm_islem* w = frm_islem::ornek(tur);
        QVERIFY(w->isVisible());
        QCOMPARE(w->lbl_musterino->text(), QString::number(t.m));
        QCOMPARE(w->lbl_musterikodu->text(), QStringLiteral("M00012"));
        QCOMPARE(w->lbl_hareketno->text(), QString::number(h));
        QCOMPARE(w->DTPicker1->dateTime(), QDateTime(QDate(2008, 3, 5), QTime(14, 7, 0)));
        QCOMPARE(w->txt_belgeno->text(), QStringLiteral("BLG-7"));
        QCOMPARE(w->cm_odemesekli->currentText(), QStringLiteral("Çek"));
        QCOMPARE(w->txt_aciklama->text(), QStringLiteral("NOT"));
        QCOMPARE(w->txt_toplamtutar->text(), ilk);
        if (!ikinci.isEmpty()) {
            QCOMPARE(w->txt_odedigitutar->text(), ikinci);
            QCOMPARE(w->txt_teslimalan->text(), QStringLiteral("ALAN"));
            QCOMPARE(w->txt_teslimyeri->text(), QStringLiteral("YER"));
        }
        QVERIFY(!w->button_sil->isHidden());
        goruntu_kaydet(t.o.mdi(), QStringLiteral("panel_hareket_ac_") + QTest::currentDataTag());
        w->ZemkoXPButton3->click();
        QVERIFY(t.p->isEnabled());

        // The double click opens it the same way, without the guard.
        t.p->kart->musterino_yaz(0);
        Q_EMIT t.p->hareketler->TDBGrid2->doubleClicked(t.p->hareketler->Data2->index(0, 0));
        QVERIFY(frm_islem::yuklu(tur));
        QCOMPARE(frm_islem::ornek(tur)->lbl_hareketno->text(), QString::number(h));
    }

    void taninmayan_tur_ve_bos_izgara()
    {
        ortam t([](ortam& o) { o.hareket(QStringLiteral("Ödeme"), 10000, QVariant()); });
        t.p->hareketler->button_islem_goster->click();
        QVERIFY(t.p->isEnabled());
        QVERIFY(hicbir_islem_penceresi_yok());
        QVERIFY(t.o.mesajlar.isEmpty());

        t.p->hareketler->musteri_hareket_listele(0);
        QCOMPARE(t.p->hareketler->Data2->rowCount(), 0);
        t.p->islem_goster();
        QVERIFY(t.p->isEnabled());
        QVERIFY(hicbir_islem_penceresi_yok());
    }

    // "Göster" opens the row the grid stands on, also in a filtered list.
    void gecerli_satir_acilir()
    {
        qint64 a = 0, b = 0;
        ortam t([&](ortam& o) {
            a = o.hareket(QStringLiteral("SATIŞ"), 10000, QVariant());
            b = o.hareket(QStringLiteral("TAHSİLAT"), QVariant(), 20000);
        });
        // Newest first: the collection, then the sale.
        satira_git(t.p->hareketler->TDBGrid2, 1);
        t.p->hareketler->button_islem_goster->click();
        QCOMPARE(frm_islem::ornek(islem_turu::satis)->lbl_hareketno->text(), QString::number(a));
        frm_islem::ornek(islem_turu::satis)->ZemkoXPButton3->click();

        kayit_kaynagi k;
        k.secim = QStringLiteral("select * from hareketler");
        k.kosul(QStringLiteral("musterino=?"), {t.m}).kosul(QStringLiteral("islemtipi=?"), {QStringLiteral("TAHSİLAT")});
        QVERIFY(t.p->hareketler->hareket_kaynagi_ayarla(k));
        t.p->hareketler->button_islem_goster->click();
        QCOMPARE(frm_islem::ornek(islem_turu::tahsilat)->lbl_hareketno->text(), QString::number(b));
    }

    // "Göster" opens the movement as it is stored, not as the grid read it
    // earlier. One that is gone meanwhile opens nothing, is reported, and the
    // grid and the balance are read again; one that can't be read is
    // reported and opens nothing.
    void izgaradan_sonra_degisen_data()
    {
        QTest::addColumn<QString>("degisiklik"); // SQL, or empty: the row can't be read
        QTest::addColumn<bool>("acilir");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("satirlar"); // in the grid afterwards
        QTest::addColumn<QString>("bakiye"); // the panel's balance afterwards, when nothing opens
        QTest::newRow("tutarı değişti") << "update hareketler set borc=25000000" << true << "" << 1 << "";
        QTest::newRow("silindi") << "delete from hareketler" << false << "artık kayıtlı değil" << 0 << "0,00";
        QTest::newRow("okunamıyor") << "" << false << "Hareket okunamadı." << 1 << "1.000,00";
    }
    void izgaradan_sonra_degisen()
    {
        QFETCH(QString, degisiklik);
        QFETCH(bool, acilir);
        QFETCH(QString, mesaj);
        ortam t([](ortam& o) { o.hareket(QStringLiteral("SATIŞ"), 10000000, QVariant()); });
        QCOMPARE(t.p->hareketler->Data2->rowCount(), 1);
        if (degisiklik.isEmpty())
            t.o.okuma_engelle(QStringLiteral("hareketler"), QStringLiteral("teslimyeri"));
        else
            t.o.sql(degisiklik);
        t.p->hareketler->button_islem_goster->click();
        t.o.okuma_serbest();
        QCOMPARE(frm_islem::yuklu(islem_turu::satis), acilir);
        QCOMPARE(t.p->isEnabled(), !acilir);
        QTEST(int(t.p->hareketler->Data2->rowCount()), "satirlar");
        if (acilir) {
            QVERIFY(t.o.mesajlar.isEmpty());
            QCOMPARE(frm_islem::frm_satis()->txt_toplamtutar->text(), QStringLiteral("2.500,00"));
            return;
        }
        QCOMPARE(t.o.mesajlar.size(), 1);
        QCOMPARE(t.o.mesajlar[0].simge, degisiklik.isEmpty() ? mesaj_simgesi::kritik : mesaj_simgesi::uyari);
        QVERIFY2(t.o.son_mesaj().contains(mesaj), qPrintable(t.o.son_mesaj()));
        QTEST(t.p->hareketler->lbl_alt_bakiye->text(), "bakiye");
    }

    // The road of one collection: the balance and the grid follow the save.
    void tahsilat_kaydi_bakiyeyi_degistirir()
    {
        ortam t([](ortam& o) { o.hareket(QStringLiteral("SATIŞ"), 15000000, QVariant()); });
        QCOMPARE(t.p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ 1.500,00 TL BORÇLUDUR."));
        t.p->kart->button_islem_tahsilat->click();
        frm_islem* w = frm_islem::frm_tahsilat();
        w->txt_toplamtutar->setText(QStringLiteral("2750,25"));
        w->ZemkoXPButton1->click();
        QVERIFY(t.o.mesajlar.isEmpty());
        QCOMPARE(t.p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("1.250,25"));
        QCOMPARE(t.p->hareketler->lbl_alt_bakiyedurum->text(), QStringLiteral("(A)"));
        QCOMPARE(t.p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ 1.250,25 TL ALACAKLIDIR."));
        QCOMPARE(t.p->hareketler->Data2->rowCount(), 2);
        w->ZemkoXPButton3->click();
        QVERIFY(t.p->isEnabled());
    }

    // A save whose movements and balance can't be read back afterwards: the
    // movement is stored, and one message tells both failures.
    void kayittan_sonra_okunamayan_panel()
    {
        ortam t([](ortam& o) { o.hareket(QStringLiteral("SATIŞ"), 15000000, QVariant()); });
        t.p->kart->button_islem_tahsilat->click();
        frm_islem* w = frm_islem::frm_tahsilat();
        w->txt_toplamtutar->setText(QStringLiteral("100"));
        t.o.okuma_engelle(QStringLiteral("hareketler"), QStringLiteral("borc"), true);
        w->ZemkoXPButton1->click();
        t.o.okuma_serbest();
        QCOMPARE(t.o.deger(QStringLiteral("select count(*) from hareketler")).toLongLong(), 2);
        QCOMPARE(t.o.mesajlar.size(), 1);
        QCOMPARE(t.o.mesajlar[0].simge, mesaj_simgesi::kritik);
        for (const char* m : {"Müşterinin hareketleri okunamadı.", "Müşterinin bakiyesi hesaplanamadı."})
            QVERIFY2(t.o.son_mesaj().contains(QString::fromUtf8(m)), qPrintable(t.o.son_mesaj()));
        QCOMPARE(t.p->hareketler->Data2->rowCount(), 0);
        QVERIFY(t.p->hareketler->lbl_alt_bakiye->text().isEmpty());
        w->ZemkoXPButton3->click();
        QVERIFY(t.p->isEnabled());
    }

    // What the panel's steps and slots stand on: a refused database step is
    // told with its own message and reported as failed; an exception in a
    // slot's work is told and goes no further (no signal carries it back to
    // the entry window, which then closes as after any save).
    void hata_adimlari_data()
    {
        QTest::addColumn<int>("hata"); // 0 none, 1 the database's, 2 another
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("başarılı") << 0 << true << "";
        QTest::newRow("veritabanı") << 1 << false << "Okunamadı.\n\ndisk G/Ç hatası";
        QTest::newRow("başka hata") << 2 << false << "Panel yenilenemedi.\n\ntaşma";
    }
    void hata_adimlari()
    {
        QFETCH(int, hata);
        QFETCH(bool, basarili);
        QFETCH(QString, mesaj);
        test_ortami o;
        const auto adim = [hata] {
            if (hata == 1)
                throw veritabani_hatasi(QStringLiteral("disk G/Ç hatası"));
            if (hata == 2)
                throw std::overflow_error("taşma");
        };
        if (hata == 2) {
            // Only the database's refusal is a step's failure; anything else
            // goes on to the slot around it.
            QVERIFY_THROWS_EXCEPTION(std::overflow_error, vt_adimi(adim, QStringLiteral("Okunamadı.\n\n")));
            istisnasiz(adim, QStringLiteral("Panel yenilenemedi."));
        } else {
            QCOMPARE(vt_adimi(adim, QStringLiteral("Okunamadı.\n\n"), mesaj_simgesi::uyari), basarili);
        }
        QCOMPARE(o.mesajlar.size(), mesaj.isEmpty() ? 0 : 1);
        if (!mesaj.isEmpty()) {
            QCOMPARE(o.son_mesaj(), mesaj);
            QCOMPARE(o.mesajlar[0].simge, hata == 1 ? mesaj_simgesi::uyari : mesaj_simgesi::kritik);
        }
    }
};

QTEST_MAIN(test_panel_islemleri)
#include "test_panel_islemleri.moc"
