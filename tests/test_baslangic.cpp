// Start-up: the splash's checks, the main window's load, its menus, and the
// single-instance window mechanism every window stands on.
#include "platform/tek_kopya.h"
#include "common/ayarlar.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_panel_ust.h"
#include "shell/core/gunluk_yedek.h"
#include "shell/frm_starterbox.h"
#include "common/saat.h"
#include "common/veritabani.h"
#include "platform/kitap_yanlari.h"
#include "support/test_ortami.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QTest>

namespace {
// A window that counts its load and unload steps.
class deneme_penceresi : public alt_pencere {
public:
    static deneme_penceresi* ornek()
    {
        return tekil<deneme_penceresi>(QStringLiteral("deneme"), [] { return new deneme_penceresi; });
    }
    static inline int yuklemeler = 0;
    static inline int bosaltmalar = 0;
    void yukle() override
    {
        ++yuklemeler;
        pencere_ortala(this);
    }

protected:
    void kapanirken() override { ++bosaltmalar; }

private:
    deneme_penceresi() : alt_pencere(QStringLiteral("deneme"), QStringLiteral("DENEME")) { boyut_twip(6000, 3000); }
};

// The menu tree as "level|caption|shortcut|visible" lines.
void menu_agaci(QMenu* m, int duzey, QStringList& satirlar)
{
    for (QAction* a : m->actions()) {
        const QString metin = a->isSeparator() ? QStringLiteral("-") : gorunen_metin(a->text());
        satirlar << QStringLiteral("%1|%2|%3|%4")
                        .arg(duzey)
                        .arg(metin, a->shortcut().toString(), a->isVisible() ? "1" : "0");
        if (a->menu())
            menu_agaci(a->menu(), duzey + 1, satirlar);
    }
}

// A start of the program up to the hand-over to the main window, without
// its waits: the splash's checks and its timed steps. False when the start
// ends before (its message told). The lock of the running copy is let go
// again, as a program that ends does.
bool baslat(bool ana_pencereyle = false)
{
    // The splash closes and deletes itself once it has handed over.
    QPointer<frm_starterbox> s = new frm_starterbox(&frm_anamenu::ac);
    if (!s->yukle()) {
        delete s;
        return false;
    }
    s->Timer3->setInterval(0);
    s->Timer2->setInterval(0);
    if (ana_pencereyle)
        s->Timer1->setInterval(0);
    bool bitti = false;
    QObject::connect(s, &frm_starterbox::bitti, [&] { bitti = true; });
    s->baslat();
    const bool tamam = ana_pencereyle ? bekle([&] { return bitti; }) : bekle([&] { return s->Timer1->isActive(); });
    delete s;
    if (frm_anamenu::yuklu())
        frm_anamenu::ornek()->Timer1->stop();
    calisan_kopya_kilidi()->birak();
    return tamam;
}

QString gunun_yedegi() { return gunluk_yedek_dosyasi(program_klasoru(), bugun()); }
} // namespace

class test_baslangic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void veritabani_yoksa_mesaj_ve_son()
    {
        test_ortami o(false);
        QFile::remove(o.vt_yolu());
        frm_starterbox s(&frm_anamenu::ac);
        QVERIFY(!s.yukle());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QCOMPARE(o.mesajlar[0].metin, QStringLiteral("Veritabanına bağlantı kurulamıyor. Lütfen data klasöründe veri "
                                                     "dosyasının olup olmadıgını kontrol ediniz."));
        // The single-copy check did not run.
        QVERIFY(calisan_kopya_kilidi() == nullptr);
    }

    // Another running copy ends the start silently; a lock that cannot be
    // made at all (a Data folder that cannot be written) is told.
    void kilit_alinamazsa_data()
    {
        QTest::addColumn<bool>("baska_kopya");
        QTest::newRow("başka kopya çalışıyor") << true;
        QTest::newRow("Data klasörüne yazılamıyor") << false;
    }
    void kilit_alinamazsa()
    {
        QFETCH(bool, baska_kopya);
        test_ortami o(false);
        const QString veri = o.klasor() + QStringLiteral("/Data");
        tek_kopya_kilidi diger(QStringLiteral("Tarsolin"), veri);
        if (baska_kopya)
            QCOMPARE(diger.al(), tek_kopya_kilidi::sonuc::alindi);
        else
            QFile::setPermissions(veri, QFile::ReadOwner | QFile::ExeOwner);
        {
            izin_kisiti kisit;
            frm_starterbox s(&frm_anamenu::ac);
            QVERIFY(!s.yukle());
        }
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(calisan_kopya_kilidi() == nullptr);
        QCOMPARE(veritabani_yolu(), veri + QStringLiteral("/Tarsolin.ksd"));
        if (baska_kopya) {
            QVERIFY(o.mesajlar.isEmpty());
        } else {
            QCOMPARE(o.mesajlar.size(), 1);
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
            QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Program başlatılamadı: veritabanının bulunduğu Data "
                                                             "klasöründe kilit dosyası oluşturulamıyor (erişim izni yok")),
                     qPrintable(o.son_mesaj()));
        }
    }

    void ilk_kopya_baslar()
    {
        test_ortami o(false);
        frm_starterbox s(&frm_anamenu::ac);
        QVERIFY(s.yukle());
        QCOMPARE(s.ProgressBar1->value(), 25);
        QVERIFY(o.mesajlar.isEmpty());
        goruntu_kaydet(&s, QStringLiteral("splash"));
    }

    void veritabani_olmayan_dosya()
    {
        test_ortami o(false);
        {
            QFile f(o.vt_yolu());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        }
        frm_anamenu* ana = frm_anamenu::ornek();
        QVERIFY(!ana->yukle());
        QCOMPARE(o.mesajlar.size(), 1);
        // What happened and what to do in Turkish, the engine's text as a detail.
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("HATA ALGILANDI: Veritabanı dosyası bozuk ya da bu programın "
                                                         "veritabanı değil. Son yedeği geri yükleyin.")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(o.son_mesaj().endsWith(QStringLiteral("\n(Ayrıntı: file is not a database)")));
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QCOMPARE(o.bitisler, QList<int>{1});
        delete ana;
    }

    // A book that cannot be written is told when the main window loads, and
    // the program goes on for reading.
    void yazilamayan_veritabani()
    {
        test_ortami o(false);
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner);
        frm_anamenu* ana = frm_anamenu::ornek();
        {
            izin_kisiti kisit;
            QVERIFY(ana->yukle());
        }
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Veritabanına yazılamıyor: kayıtlar görüntülenebilir, ancak "
                                                         "hiçbir değişiklik kaydedilemez.\n\nVeritabanı dosyasına "
                                                         "yazılamıyor: dosya ya da bulunduğu klasör salt okunur.")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(o.bitisler.isEmpty());
        QVERIFY(ana->Timer1->isActive());
        delete ana;
    }

    // A book of an earlier build gets its indexes behind a notice that says
    // so; the notice is gone when the main window is ready.
    void eski_kitap_bildirimle_acilir()
    {
        test_ortami o(false);
        const QString dizin = QStringLiteral("ix_hareketler_tum_tarih");
        QCOMPARE(dosyadan_sayi(o.vt_yolu(), QStringLiteral("select count(*) from sqlite_master where name='%1'").arg(dizin)), 1);
        dosyada_calistir(o.vt_yolu(), QStringLiteral("drop index %1").arg(dizin));
        frm_anamenu* ana = frm_anamenu::ornek();
        ana->show();
        QString gorulen;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("indeks_bildirimi") && w->isVisible()) {
                    for (QLabel* l : w->findChildren<QLabel*>())
                        gorulen += l->text();
                    goruntu_kaydet(w, QStringLiteral("indeks_bildirimi"));
                }
        });
        QVERIFY(ana->yukle());
        QVERIFY2(gorulen.startsWith(QStringLiteral("Veritabanı programın bu sürümüne hazırlanıyor")), qPrintable(gorulen));
        QCOMPARE(dosyadan_sayi(o.vt_yolu(), QStringLiteral("select count(*) from sqlite_master where name='%1'").arg(dizin)), 1);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QLatin1String("indeks_bildirimi"));
        QVERIFY(o.mesajlar.isEmpty());
        ana->Timer1->stop();
        delete ana;
    }

    // The first start of the day: the main window comes once the book's
    // bytes are copied; the copy's check goes on meanwhile, and only a copy
    // whose check has passed becomes the day's backup.
    void gunun_yedegi_denetimden_sonra_sayilir()
    {
        test_ortami o(false);
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        kopya_tutucu tut([](const vt_kopyasi& k) { return k.kopyalandi(); });
        QVERIFY(baslat());
        QVERIFY(tut.tutuldu());
        QVERIFY(!QFileInfo::exists(gunun_yedegi()));
        tut.birak();
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QVERIFY(program_veritabani_mi(gunun_yedegi()));
        QVERIFY(o.mesajlar.isEmpty());
    }

    // What lies beside the book at a start: another file's -wal is set aside
    // unread and told; another book's journal is never applied, the message
    // names where it went, and the book is checked in full as it lies: found
    // damaged, it is kept from writes.
    void kitabin_yanindakiler()
    {
        test_ortami o(false);
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        for (const char* ek : {"-wal", "-shm"}) {
            QFile f(o.vt_yolu() + QLatin1String(ek));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(32768, 'w'));
        }
        QVERIFY(baslat());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
        QVERIFY(o.son_mesaj().startsWith(QStringLiteral("Veritabanının yanında ona ait olmayan dosyalar bulundu")));
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(test_ortami::arka_plan_islerini_bekle());

        tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("musterikart"));
        yarim_islem_birak(QStringLiteral(TARSOLIN_PROGRAM_DIR "/Data/Tarsolin.ksd"), o.klasor() + QStringLiteral("/baska.ksd"));
        QVERIFY(QFile::copy(o.klasor() + QStringLiteral("/baska.ksd-journal"), o.vt_yolu() + QStringLiteral("-journal")));
        const QByteArray bozuk = dosya_ozeti(o.vt_yolu());
        QVERIFY(baslat(true));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 3);
        QCOMPARE(o.mesajlar[1].simge, mesaj_simgesi::uyari);
        QVERIFY2(o.mesajlar[1].metin.startsWith(QStringLiteral("Veritabanının yanında başka bir veritabanı dosyasına ait "
                                                               "yarım bir işlem günlüğü"))
                     && o.mesajlar[1].metin.contains(o.klasor() + QStringLiteral("/Kurtarma/")),
                 qPrintable(o.mesajlar[1].metin));
        // The day's backup exists already: the book is checked through a copy.
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu."))
                     && o.son_mesaj().contains(QStringLiteral("salt okunur")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(!QFileInfo::exists(o.vt_yolu() + QStringLiteral("-journal")));
        QVERIFY(veritabani_yazilamiyor());
        delete frm_anamenu::ornek();
        o.pencereleri_kapat();
        veritabani_kapat();
        QCOMPARE(dosya_ozeti(o.vt_yolu()), bozuk);
    }

    // Damage confined to an index (a page of it that cannot be read) and
    // no entry that disagrees with its table: the day's check finds it,
    // keeps no copy and says so, and the book is kept from writes; the next
    // start tells, builds the book afresh from its tables (the damaged file
    // kept aside) and checks again.
    void dizin_bozuk_kitap()
    {
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        for (int i = 0; i < 20; ++i)
            o.hareket_ekle(m, QStringLiteral("SATIŞ"), 100000, QVariant());
        veritabani_kapat();
        tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("ix_hareketler_tarih"));
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        const QByteArray once = dosya_ozeti(o.vt_yolu());

        QVERIFY(baslat());
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Bugünün otomatik yedeği alınamadı"))
                     && o.son_mesaj().contains(QStringLiteral("Veritabanının dizinlerinde ya da boş sayfalarında bozulma bulundu")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(!QFileInfo::exists(gunun_yedegi()));
        QCOMPARE(veritabani_ac(), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, o.hareket_ekle(m, QStringLiteral("SATIŞ"), 1, QVariant()));
        veritabani_kapat();
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);

        QVERIFY(baslat());
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.mesajlar[1].simge, mesaj_simgesi::uyari);
        QVERIFY(o.son_mesaj().startsWith(QStringLiteral("Veritabanında, tablolarına dokunmayan bir bozulma bulunmuştu")));
        QCOMPARE(QDir(o.klasor() + QStringLiteral("/Kurtarma")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(butun_mu(o.vt_yolu()));
        QVERIFY(program_veritabani_mi(gunun_yedegi()));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
    }

    // An index that disagrees with its table on a row, whichever side was
    // damaged: the tables are never called sound. The day's check names the
    // row with both values and lists it in a file of the recovery folder;
    // each later start asks whether to build the book from its tables or
    // keep it read-only for the newest sound backup. "Hayır" changes
    // nothing and asks again; "Evet" builds it and names the rows again.
    void uyusmayan_kitap_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QString>("satir");
        // What the rebuilt book holds: the table's value.
        QTest::addColumn<QString>("sonra");
        QTest::newRow("tablodaki kod")
            << "tablo_kod" << "müşteri no 1 (kodu N00001): müşteri kodu tabloda \"N00001\", dizinde \"M00001\""
            << "select count(*) from musterikart where musterikodu = 'N00001'";
        QTest::newRow("dizindeki kod")
            << "dizin_kod" << "müşteri no 1 (kodu M00001): müşteri kodu tabloda \"M00001\", dizinde \"M00009\""
            << "select count(*) from musterikart where musterikodu = 'M00001'";
        QTest::newRow("dizinin altındaki borç")
            << "borc" << "hareket no 3 (müşteri M00001): borç tabloda 1.687,72 TL, dizinde 10,00 TL"
            << "select count(*) from hareketler where hareketno = 3 and borc = 16877200";
    }
    void uyusmayan_kitap()
    {
        QFETCH(QString, bozma);
        QFETCH(QString, satir);
        QFETCH(QString, sonra);
        test_ortami o(false);
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        const QString eski_yedek = gunluk_yedek_dosyasi(o.klasor(), QDate(2024, 2, 28));
        {
            QCOMPARE(veritabani_ac(), std::nullopt);
            const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
            for (int i = 0; i < 20; ++i)
                o.hareket_ekle(m, QStringLiteral("SATIŞ"), 100000, QVariant());
            veritabani_kapat();
        }
        QVERIFY(QDir().mkpath(QFileInfo(eski_yedek).absolutePath()));
        QVERIFY(veritabani_yedekle(o.vt_yolu(), eski_yedek));
        if (bozma == QLatin1String("tablo_kod"))
            sayfada_degistir(o.vt_yolu(), QStringLiteral("musterikart"), "M00001", "N00001");
        else if (bozma == QLatin1String("dizin_kod"))
            sayfada_degistir(o.vt_yolu(), QStringLiteral("ix_musterikart_musterikodu"), "M00001", "M00009");
        else
            dizin_bozuklugu_yap(o.vt_yolu(), 3);
        const QByteArray once = dosya_ozeti(o.vt_yolu());

        // The day's check: the row named, the list written, the book kept from writes.
        QVERIFY(baslat());
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().contains(satir), qPrintable(o.son_mesaj()));
        const auto kayit = bozukluk_kaydi_oku();
        QVERIFY(kayit && kayit->t == bozukluk_kaydi::tur::celiski);
        QVERIFY2(o.son_mesaj().contains(QStringLiteral("Kayıtların tam listesi: ") + kayit->dosya), qPrintable(o.son_mesaj()));
        QVERIFY(kayit->dosya.startsWith(o.klasor() + QStringLiteral("/Kurtarma/")));
        QFile liste(kayit->dosya);
        QVERIFY(liste.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(liste.readAll()).contains(satir));
        QVERIFY(!QFileInfo::exists(gunun_yedegi()));
        QCOMPARE(veritabani_ac(), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA")));
        veritabani_kapat();

        // "Hayır": nothing changes, the book stays read-only.
        o.yanitlar = {QMessageBox::No};
        QVERIFY(baslat());
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.mesajlar[1].simge, mesaj_simgesi::soru);
        QVERIFY2(o.son_mesaj().contains(satir) && o.son_mesaj().contains(kayit->dosya) && o.son_mesaj().contains(eski_yedek)
                     && o.son_mesaj().endsWith(QStringLiteral("Veritabanı tablolarındaki değerlerle yeniden kurulsun mu?")),
                 qPrintable(o.son_mesaj()));
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(bozukluk_kaydi_oku());

        // "Evet": built from the tables, whose values it keeps, and checked.
        o.yanitlar = {QMessageBox::Yes};
        QVERIFY(baslat());
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 4);
        QCOMPARE(o.mesajlar[2].simge, mesaj_simgesi::soru);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Veritabanı tablolarındaki değerlerle yeniden kuruldu"))
                     && o.son_mesaj().contains(satir),
                 qPrintable(o.son_mesaj()));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
        QVERIFY(butun_mu(o.vt_yolu()));
        QCOMPARE(dosyadan_sayi(o.vt_yolu(), sonra), 1);
        QVERIFY(program_veritabani_mi(gunun_yedegi()));
        // No message called the tables sound.
        for (const mesaj_kaydi& k : std::as_const(o.mesajlar))
            QVERIFY2(!k.metin.contains(QStringLiteral("sağlam okunuyor")), qPrintable(k.metin));
    }

    // Other damage: the day's check keeps no copy; every later start opens
    // the book read-only and says so, pointing to the restore program and
    // the newest sound backup. On a day whose backup exists the book is
    // checked through a copy once the main window is up.
    void bozuk_kitap_data()
    {
        QTest::addColumn<bool>("gunun_yedegi_var");
        QTest::newRow("günün ilk açılışı") << false;
        QTest::newRow("günün yedeği varken") << true;
    }
    void bozuk_kitap()
    {
        QFETCH(bool, gunun_yedegi_var);
        test_ortami o(false);
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        const QString eski_yedek = gunluk_yedek_dosyasi(o.klasor(), QDate(2024, 2, 28));
        QVERIFY(QDir().mkpath(QFileInfo(eski_yedek).absolutePath()));
        QVERIFY(veritabani_yedekle(o.vt_yolu(), eski_yedek));
        {
            QCOMPARE(veritabani_ac(), std::nullopt);
            vt_islemi is;
            for (int i = 0; i < 300; ++i)
                o.musteri_ekle(QStringLiteral("K%1").arg(i), QString(200, QChar(u'A' + i % 26)));
            is.tamamla();
            veritabani_kapat();
        }
        if (gunun_yedegi_var) {
            QVERIFY(QDir().mkpath(QFileInfo(gunun_yedegi()).absolutePath()));
            QVERIFY(veritabani_yedekle(o.vt_yolu(), gunun_yedegi()));
        }
        tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("musterikart"));
        const QByteArray once = dosya_ozeti(o.vt_yolu());

        QVERIFY(baslat(true));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        // Told when the check ends (a small book's, before the main window
        // has loaded: that then says read-only too).
        const QString bas = gunun_yedegi_var ? QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu.")
                                             : QStringLiteral("Bugünün otomatik yedeği alınamadı");
        const auto bulunan = std::find_if(o.mesajlar.cbegin(), o.mesajlar.cend(),
                                          [&](const mesaj_kaydi& m) { return m.metin.startsWith(bas); });
        QVERIFY(bulunan != o.mesajlar.cend());
        QCOMPARE(bulunan->simge, mesaj_simgesi::kritik);
        QVERIFY(bulunan->metin.contains(QStringLiteral("salt okunur")));
        const QString en_yeni = gunun_yedegi_var ? gunun_yedegi() : eski_yedek;
        QVERIFY2(bulunan->metin.contains(en_yeni), qPrintable(bulunan->metin));
        QCOMPARE(QFileInfo::exists(gunun_yedegi()), gunun_yedegi_var);
        delete frm_anamenu::ornek();
        o.pencereleri_kapat();
        veritabani_kapat();
        o.mesajlar.clear();

        // The next start: no copy, the book read-only, the user told.
        QVERIFY(baslat(true));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::uyari);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Veritabanına yazılamıyor: kayıtlar görüntülenebilir"))
                     && o.son_mesaj().contains(QStringLiteral("\"Yedekten Geri Yükle\" (Pirvaska)"))
                     && o.son_mesaj().contains(en_yeni),
                 qPrintable(o.son_mesaj()));
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET")));
        delete frm_anamenu::ornek();
        o.pencereleri_kapat();
        veritabani_kapat();
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
    }

    // A book that the restore program has just put in place is checked in
    // full at the next start, even on a day whose backup exists: damage
    // that only the full check sees is found.
    void geri_yuklenen_kitap_tam_denetlenir()
    {
        test_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        for (int i = 0; i < 20; ++i)
            o.hareket_ekle(m, QStringLiteral("SATIŞ"), 100000, QVariant());
        veritabani_kapat();
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QVERIFY(QDir().mkpath(QFileInfo(gunun_yedegi()).absolutePath()));
        QVERIFY(veritabani_yedekle(o.vt_yolu(), gunun_yedegi()));
        dizin_bozuklugu_yap(o.vt_yolu(), 3);
        tam_denetim_iste(o.vt_yolu());
        QVERIFY(baslat(true));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QVERIFY(std::any_of(o.mesajlar.cbegin(), o.mesajlar.cend(), [](const mesaj_kaydi& k) {
            return k.metin.startsWith(QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu."));
        }));
        QVERIFY(tam_denetim_istendi());
        delete frm_anamenu::ornek();
        o.pencereleri_kapat();
        veritabani_kapat();
    }

    void ana_pencere_firma_adi()
    {
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        // An empty company table leaves the label empty and loads normally.
        QVERIFY(ana->yukle());
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QString());
        o.sql("insert into firmabilgileri (firmaadi) values ('ÖRNEK TİCARET')");
        ana->firma_bilgisi();
        QCOMPARE(frm_panel_ust::ornek()->lbl_firmainfo->text(), QStringLiteral("ÖRNEK TİCARET"));
        ana->Timer1->stop();
        ana->show();
        goruntu_kaydet(ana, QStringLiteral("anamenu"));
        delete ana;
    }

    void menu_agaci()
    {
        test_ortami o(false);
        frm_anamenu* ana = frm_anamenu::ornek();
        QStringList satirlar;
        for (QAction* a : ana->menuBar()->actions()) {
            satirlar << QStringLiteral("0|%1||%2").arg(gorunen_metin(a->text()), a->isVisible() ? "1" : "0");
            ::menu_agaci(a->menu(), 1, satirlar);
        }
        const QStringList beklenen = {
            "0|Müşteri İşlemleri||1",
            "1|Müşteri Hesapları||1",
            "1|Müşteri Hesap Ekstresi||1",
            "1|Müşteri B/A Raporu||1",
            "1|-||1",
            "1|Borçlu Müşteriler Raporu||1",
            "1|Alacaklı Müşteriler Raporu||1",
            "1|-||1",
            "1|Müşteri Hareketleri Raporu||1",
            "0|Ayarlar||1",
            "1|Şirket Bilgileri||1",
            "1|Yedekleme||1",
            "2|Yedek Oluştur||1",
            "2|Yedekten Geri Yükle||1",
            "1|Program Şifreleme||1",
            "1|Versiyon Güncelleme||0",
            "0|Program Bilgisi||1",
            "1|Program Hakkında||1",
            "1|Yardım||1",
            "2|Uzaktan Yardım|F1|1",
            "2|Dolvaren Website||1",
            "1|-||1",
            "1|Programı Kapat||1",
        };
        QCOMPARE(satirlar, beklenen);
        QCOMPARE(ana->windowTitle(), QStringLiteral("Tarsolin"));
        delete ana;
    }

    void geri_yukleme_baslatilamazsa_bildirir()
    {
        test_ortami o;
        frm_anamenu* ana = frm_anamenu::ornek();
        ana->show();
        ana->sifre_sor_kontrol(); // no password: the menus are open
        ana->mnu_ydk_gr_ykl->trigger(); // no Tools/Pirvaska in the test folder
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(o.bitisler.isEmpty());
        QVERIFY(ana->isVisible());
        delete ana;
    }

    void tek_ornek_yukleme_ve_bosaltma()
    {
        test_ortami o(false);
        deneme_penceresi::yuklemeler = deneme_penceresi::bosaltmalar = 0;
        deneme_penceresi* p = deneme_penceresi::ornek();
        QCOMPARE(deneme_penceresi::yuklemeler, 1);
        gizle_goster(p);
        gizle_goster(deneme_penceresi::ornek());
        QCOMPARE(deneme_penceresi::ornek(), p);
        QCOMPARE(deneme_penceresi::yuklemeler, 1); // an open window is not loaded again
        QVERIFY(p->cerceve() && p->cerceve()->isVisible());
        QCOMPARE(o.mdi()->activeSubWindow(), p->cerceve());
        // Centred in the client area.
        const QSize alan = o.mdi()->viewport()->size();
        QCOMPARE(p->cerceve()->x(), int(alan.width() / 2.0f - p->cerceve()->width() / 2.0f));
        p->kapat();
        QCOMPARE(deneme_penceresi::bosaltmalar, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        deneme_penceresi* yeni = deneme_penceresi::ornek();
        QCOMPARE(deneme_penceresi::yuklemeler, 2); // the next use loads afresh
        yeni->kapat();
    }

    void qt_dugmeleri_turkce()
    {
        turkce_yukle(*qApp);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Evet"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Hayır"));
        QCOMPARE(QLocale().monthName(3), QStringLiteral("Mart"));
    }

    void ortalama_hesabi()
    {
        QCOMPARE(ortala_konum(10000.f, 4000.f), 3000.f);
        QVERIFY(ortala_konum(10000.f, 12000.f) < 0.f);
    }
};

QTEST_MAIN(test_baslangic)
#include "test_baslangic.moc"
