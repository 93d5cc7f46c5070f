// Manual backup, its folder chooser and the about window: dated names under
// any short-date format, the copy that never overwrites, the chooser handing
// its folder back, and the about window's link.
#include "platform/ui/web.h"
#include "shell/acicilar.h"
#include "common/bolgesel.h"
#include "common/saat.h"
#include "common/ui/pencere.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "shell/core/yedekleme.h"
#include "shell/frm_dizingozat.h"
#include "shell/frm_programhakkinda.h"
#include "shell/frm_yedekleme.h"
#include "support/test_ortami.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

// Records the pages and folders the program asks the desktop to open.
class acilan_adresler : public QObject {
    Q_OBJECT
public:
    acilan_adresler()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "ac");
    }
    ~acilan_adresler() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl& u) { adresler << u; }
};

namespace {
const QDate gun(2024, 3, 15);

void kisa_tarih_yaz(const QString& dosya, const QString& bicim)
{
    {
        QSettings s(dosya, QSettings::IniFormat);
        s.setValue(QLatin1String(bolgesel_anahtar_kisa_tarih), bicim);
    }
    bolgesel_yeniden_oku();
}

QByteArray ozet(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Row counts of the customer and movement tables of another database file.
QPair<int, int> satir_sayilari(const QString& dosya)
{
    QPair<int, int> s{-1, -1};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("yedek"));
        db.setDatabaseName(dosya);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select (select count(*) from musterikart), (select count(*) from hareketler)"))
                && q.next())
                s = {q.value(0).toInt(), q.value(1).toInt()};
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("yedek"));
    return s;
}

frm_yedekleme* yedekleme_ac()
{
    pencere_ac(QStringLiteral("frm_yedekleme"));
    return frm_yedekleme::yuklu() ? frm_yedekleme::ornek() : nullptr;
}

// Presses "Yedekle" and waits for the run to end, when the window closes;
// false when it did not. `degerler` gets the progress values the bar showed.
[[nodiscard]] bool yedekle(frm_yedekleme* f, QList<int>* degerler = nullptr)
{
    if (degerler)
        QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, f, [degerler](int v) { *degerler << v; });
    f->ZemkoXPButton5->click();
    return bekle([&] { return !frm_yedekleme::yuklu(); }, 5000);
}
} // namespace

class test_yedekleme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tema_uygula(*qApp); }

    // The date tag and the names built from it under different short dates.
    void adlar_data()
    {
        QTest::addColumn<QString>("bicim");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("Venumor") << "dd.MM.yyyy" << "15_03_2024";
        QTest::newRow("eğik çizgi") << "dd/MM/yyyy" << "15_03_2024";
        QTest::newRow("ters eğik çizgi") << "yyyy\\MM\\dd" << "2024_03_15";
        QTest::newRow("boşluklu") << "d MMMM yyyy" << "15_Mart_2024";
        QTest::newRow("karışık") << "dd. MM/yyyy" << "15__03_2024";
        QTest::newRow("tire kalır") << "yyyy-MM-dd" << "2024-03-15";
    }
    void adlar()
    {
        QFETCH(QString, bicim);
        QFETCH(QString, etiket);
        test_ortami o(false);
        kisa_tarih_yaz(o.klasor() + QStringLiteral("/bolgesel.ini"), bicim);
        QCOMPARE(yedek_tarih_etiketi(gun), etiket);
        const QString kok = o.klasor() + QStringLiteral("/kok");
        QCOMPARE(varsayilan_yedek_klasoru(o.klasor(), gun), kok + QStringLiteral("/Tarsolin_Yedek_") + etiket);
        QCOMPARE(yedek_dosyasi(QStringLiteral("/yedek/klasor"), gun),
                 QStringLiteral("/yedek/klasor/Tarsolin_") + etiket + QStringLiteral(".ydk"));
        QCOMPARE(yedek_dosyasi(QStringLiteral("/"), gun), QStringLiteral("/Tarsolin_") + etiket + QStringLiteral(".ydk"));
    }

    // The first backup of the day: the folder is made at the drive root, the
    // file is a database with the same rows, the folder is opened; a second
    // opening the same day proposes the same folder, and its backup is
    // refused with the first file untouched.
    void gunun_yedekleri()
    {
        test_ortami o;
        acilan_adresler acilan;
        saat_sabitle(QDateTime(gun, QTime(10, 30)));
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), 1250000, QVariant());
        o.hareket_ekle(m, QStringLiteral("TAHSİLAT"), QVariant(), 500000);

        frm_yedekleme* f = yedekleme_ac();
        QVERIFY(f);
        const QString klasor = o.klasor() + QStringLiteral("/kok/Tarsolin_Yedek_15_03_2024");
        QCOMPARE(f->lbl_yedekkaynagi->text(), o.vt_yolu());
        QCOMPARE(f->txt_konum->text(), klasor);
        QVERIFY(f->txt_konum->isReadOnly());
        QVERIFY(!f->frame_yedekle->isVisible());
        goruntu_kaydet(f->window(), QStringLiteral("frm_yedekleme"));

        // The lines of text that the progress frame shows when a message
        // comes: none, the request to wait is gone by then.
        QStringList bekleme_yazilari;
        mesaj_yanitlayici_ayarla([&](const mesaj_kaydi& mesaj) {
            o.mesajlar << mesaj;
            if (frm_yedekleme::yuklu())
                for (QLabel* l : frm_yedekleme::ornek()->frame_yedekle->findChildren<QLabel*>())
                    if (l->isVisible())
                        bekleme_yazilari << l->text();
            return QMessageBox::Ok;
        });

        // Four ticks, then the copy's own progress up to 100.
        QList<int> ilerleme;
        QVERIFY(yedekle(f, &ilerleme));
        QCOMPARE(ilerleme.mid(0, 5), (QList<int>{0, 20, 40, 60, 80}));
        QCOMPARE(ilerleme.last(), 100);
        QVERIFY(std::is_sorted(ilerleme.cbegin(), ilerleme.cend()));
        QVERIFY(!frm_yedekleme::yuklu());
        const QString dosya = klasor + QStringLiteral("/Tarsolin_15_03_2024.ydk");
        QVERIFY(QFileInfo(dosya).isFile());
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].metin, QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::bilgi);
        QCOMPARE(acilan.adresler, QList<QUrl>{QUrl::fromLocalFile(klasor)});
        QVERIFY(program_veritabani_mi(dosya));
        QCOMPARE(satir_sayilari(dosya), qMakePair(1, 2));
        // No temporary file is left beside the backup.
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tarsolin_15_03_2024.ydk")});

        // Same day, same folder: refused, the first file stays as it was.
        o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA"));
        const QByteArray once = ozet(dosya);
        f = yedekleme_ac();
        QCOMPARE(f->txt_konum->text(), klasor);
        QVERIFY(yedekle(f));
        QVERIFY(!frm_yedekleme::yuklu());
        QCOMPARE(o.mesajlar.size(), 2);
        QCOMPARE(o.mesajlar[1].metin,
                 QStringLiteral("Yedekleme İşlemi Gerçekleştirilemedi !\nLütfen Belirttiğiniz Dizinde Mevcut Bir Yedek "
                                "Dosyasının Olmadığını Kontrol Ederek Tekrar Deneyiniz."));
        QCOMPARE(o.mesajlar[1].simge, mesaj_simgesi::kritik);
        QCOMPARE(ozet(dosya), once);
        QCOMPARE(satir_sayilari(dosya), qMakePair(1, 2));
        QCOMPARE(acilan.adresler.size(), 1);
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(bekleme_yazilari, QStringList());

        // The next day proposes a new folder.
        saat_sabitle(QDateTime(gun.addDays(1), QTime(9, 0)));
        f = yedekleme_ac();
        QCOMPARE(f->txt_konum->text(), o.klasor() + QStringLiteral("/kok/Tarsolin_Yedek_16_03_2024"));
    }

    // A backup keeps the permissions of the database. A database that is
    // damaged: the copy counts once it is in place and the window closes;
    // its check, which goes on while the program is used, finds the damage,
    // removes the copy and says so, and the book is kept from writes.
    void izinler_ve_bozuk_veritabani()
    {
        test_ortami o;
        acilan_adresler acilan;
        {
            vt_islemi is;
            for (int i = 0; i < 300; ++i)
                o.musteri_ekle(QStringLiteral("K%1").arg(i), QString(200, QChar(u'A' + i % 26)));
            is.tamamla();
        }
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = o.klasor() + QStringLiteral("/kok/a");
        f->txt_konum->setText(klasor);
        QVERIFY(yedekle(f));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.son_mesaj(), QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        const QStringList dosyalar = QDir(klasor).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(dosyalar.size(), 1);
        QCOMPARE(QFile::permissions(klasor + u'/' + dosyalar[0]), QFile::permissions(o.vt_yolu()));

        // A page of the customers' table overwritten with rubbish.
        veritabani_kapat();
        tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("musterikart"));
        QCOMPARE(veritabani_ac(), std::nullopt);
        f = yedekleme_ac();
        const QString ikinci = o.klasor() + QStringLiteral("/kok/b");
        f->txt_konum->setText(ikinci);
        QVERIFY(yedekle(f));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.mesajlar.size(), 3);
        QCOMPARE(o.mesajlar[1].metin, QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        QCOMPARE(o.mesajlar[2].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Alınan yedek (%1/Tarsolin_").arg(ikinci))
                     && o.son_mesaj().contains(QStringLiteral("denetimde bozuk çıktı ve silindi"))
                     && o.son_mesaj().contains(QStringLiteral("Veritabanının sayfaları bozuk.\n(Ayrıntı: ")),
                 qPrintable(o.son_mesaj()));
        QVERIFY(QDir(ikinci).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(acilan.adresler.size(), 2);
        const auto yazilamaz = veritabani_yazilamiyor();
        QVERIFY(yazilamaz && yazilamaz->startsWith(QStringLiteral("Veritabanı dosyası bozuk; bu yüzden salt okunur açılıyor.")));
    }

    // A backup killed half-way left its hidden copy in the chosen folder:
    // the next backup into that folder removes it.
    void yarim_kalan_yedek_temizlenir()
    {
        test_ortami o;
        saat_sabitle(QDateTime(gun, QTime(10, 30)));
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = f->txt_konum->text();
        QVERIFY(QDir().mkpath(klasor));
        {
            QFile yarim(klasor + QStringLiteral("/.tarsolin-k1ll3d.tmp"));
            QVERIFY(yarim.open(QIODevice::WriteOnly));
            yarim.write(QByteArray(65536, 'x'));
        }
        QVERIFY(yedekle(f));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QCOMPARE(o.son_mesaj(), QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tarsolin_15_03_2024.ydk")});
    }

    // A folder whose parent is missing: the copy fails with the message, nothing is made.
    void olmayan_ust_klasor()
    {
        test_ortami o;
        acilan_adresler acilan;
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = o.klasor() + QStringLiteral("/yok/alt");
        f->txt_konum->setText(klasor);
        QVERIFY(yedekle(f));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(!QFileInfo::exists(o.klasor() + QStringLiteral("/yok")));
        QVERIFY(acilan.adresler.isEmpty());
    }

    // Closing the window before the fifth tick copies nothing and makes no folder.
    void besinci_adimdan_once_kapatma()
    {
        test_ortami o;
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = f->txt_konum->text();
        f->ZemkoXPButton5->click();
        QVERIFY(f->frame_yedekle->isVisible());
        goruntu_kaydet(f->window(), QStringLiteral("frm_yedekleme_ilerleme"));
        QVERIFY(bekle([&] { return f->ProgressBar1->value() >= 40; }));
        const QPointer<QTimer> tik = f->Timer1;
        f->ZemkoXPButton3->click();
        QVERIFY(!frm_yedekleme::yuklu());
        // The ticks went with the window, so no fifth one can come.
        QVERIFY(kuyruk_islensin());
        QVERIFY(tik.isNull());
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QVERIFY(!QFileInfo::exists(klasor));
        QVERIFY(o.mesajlar.isEmpty());
    }

    // Closing the window while the copy runs stops it: no backup, no
    // half copy, no message.
    void kopyalarken_kapatma()
    {
        test_ortami o;
        kopya_tutucu tut([](const vt_kopyasi& k) { return k.adim_sayisi() == 1; });
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = f->txt_konum->text();
        f->ZemkoXPButton5->click();
        QVERIFY(bekle([&] { return tut.tutuldu(); }));
        f->ZemkoXPButton3->click();
        QVERIFY(!frm_yedekleme::yuklu());
        tut.birak();
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QVERIFY(QDir(klasor).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(o.mesajlar.isEmpty());
    }

    // The progress frame covers the buttons, but the keyboard still reaches
    // the focused "Yedekle": a second press, during the ticks or while the
    // copy runs, starts nothing (no reset of the bar, one backup, one message).
    void calisirken_ikinci_yedekle()
    {
        test_ortami o;
        acilan_adresler acilan;
        frm_yedekleme* f = yedekleme_ac();
        const QString klasor = f->txt_konum->text();
        QList<int> degerler;
        bool tikta = false;
        connect(f->ProgressBar1, &QProgressBar::valueChanged, f, [&](int v) {
            degerler << v;
            if (v == 40 && !tikta) {
                tikta = true;
                QTest::keyClick(f->ZemkoXPButton5, Qt::Key_Space);
            }
        });
        kopya_tutucu tut([](const vt_kopyasi& k) { return k.adim_sayisi() == 1; });
        f->ZemkoXPButton5->click();
        QVERIFY(bekle([&] { return tut.tutuldu(); }));
        QTest::keyClick(f->ZemkoXPButton5, Qt::Key_Space);
        tut.birak();
        QVERIFY(bekle([&] { return !frm_yedekleme::yuklu(); }));
        QVERIFY(test_ortami::arka_plan_islerini_bekle());
        QVERIFY(tikta);
        QCOMPARE(degerler.mid(0, 5), (QList<int>{0, 20, 40, 60, 80}));
        QVERIFY(std::is_sorted(degerler.cbegin(), degerler.cend()));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.son_mesaj(), QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        QCOMPARE(acilan.adresler.size(), 1);
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // The chooser: starts with the program folder, hands a chosen folder back
    // into the backup window, and the backup lands in that existing folder.
    void klasor_secici()
    {
        test_ortami o;
        acilan_adresler acilan;
        saat_sabitle(QDateTime(gun, QTime(10, 30)));
        frm_yedekleme* f = yedekleme_ac();
        f->ZemkoXPButton1->click();
        QVERIFY(frm_dizingozat::yuklu());
        frm_dizingozat* d = frm_dizingozat::ornek();
        QCOMPARE(d->lbl_gelenform, QStringLiteral("1"));
        QCOMPARE(d->txt_dizin->text(), o.klasor());
        QVERIFY(d->Drive1->count() > 0);
        goruntu_kaydet(d->window(), QStringLiteral("frm_dizingozat"));
        // "Tamam" without a choice hands back the program folder.
        d->ZemkoXPButton10->click();
        QVERIFY(!frm_dizingozat::yuklu());
        QCOMPARE(f->txt_konum->text(), o.klasor());

        const QString hedef = o.klasor() + QStringLiteral("/Yedekler");
        QVERIFY(QDir().mkpath(hedef));
        f->ZemkoXPButton1->click();
        d = frm_dizingozat::ornek();
        d->dizin_sec(hedef);
        QCOMPARE(d->txt_dizin->text(), hedef);
        d->ZemkoXPButton10->click();
        QCOMPARE(f->txt_konum->text(), hedef);
        QVERIFY(yedekle(f));
        QCOMPARE(o.son_mesaj(), QStringLiteral("Yedekleme İşlemi Başarıyla tamamlandı."));
        QVERIFY(QFileInfo(hedef + QStringLiteral("/Tarsolin_15_03_2024.ydk")).isFile());

        // Another caller code, or the close button, hands nothing back.
        f = yedekleme_ac();
        const QString onceki = f->txt_konum->text();
        f->ZemkoXPButton1->click();
        d = frm_dizingozat::ornek();
        d->dizin_sec(hedef);
        d->ZemkoXPButton9->click();
        QVERIFY(!frm_dizingozat::yuklu());
        QCOMPARE(f->txt_konum->text(), onceki);
        d = frm_dizingozat::ornek();
        d->lbl_gelenform = QStringLiteral("Label1");
        d->dizin_sec(hedef);
        d->ZemkoXPButton10->click();
        QCOMPARE(f->txt_konum->text(), onceki);
    }

    // The chooser opens at the process's current folder: the folder list
    // opened down to it, the folder itself opened, and scrolled so that it
    // is in view once the folders around it have been read (many siblings
    // before it would otherwise push it out of view).
    void klasor_secici_simdiki_klasorde()
    {
        test_ortami o;
        const QString ust = o.klasor() + QStringLiteral("/secici");
        for (int i = 0; i < 60; ++i)
            QVERIFY(QDir().mkpath(ust + QStringLiteral("/k%1").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(QDir().mkpath(ust + QStringLiteral("/k00/alt")));
        const QString hedef = ust + QStringLiteral("/yedekler");
        QVERIFY(QDir().mkpath(hedef + QStringLiteral("/2026")));
        const QString onceki = QDir::currentPath();
        QVERIFY(QDir::setCurrent(hedef));
        const auto geri_al = qScopeGuard([onceki] { QDir::setCurrent(onceki); });
        frm_yedekleme* f = yedekleme_ac();
        f->ZemkoXPButton1->click();
        frm_dizingozat* d = frm_dizingozat::ornek();
        QCOMPARE(d->txt_dizin->text(), o.klasor()); // the chosen folder starts as the program folder
        QCOMPARE(d->Drive1->currentData().toString(), QStorageInfo(hedef).rootPath());
        QTreeView* l = d->Dir1;
        QVERIFY(bekle([&] {
            const QModelIndex i = l->currentIndex();
            return d->dizinler->rowCount(d->dizinler->index(ust)) == 61 && i.isValid()
                && d->dizinler->filePath(i) == hedef && l->isExpanded(i) && d->dizinler->rowCount(i) == 1
                && l->viewport()->rect().contains(l->visualRect(i))
                && l->viewport()->rect().contains(l->visualRect(d->dizinler->index(0, 0, i)));
        }));
        QVERIFY(l->isExpanded(d->dizinler->index(ust)));
        goruntu_kaydet(d->window(), QStringLiteral("frm_dizingozat_simdiki"));

        // Once the user has scrolled the list and opened another folder, the
        // folders read for it leave the list where the user put it.
        QScrollBar* kaydirma = l->verticalScrollBar();
        QVERIFY(kaydirma->value() > 0);
        kaydirma->triggerAction(QAbstractSlider::SliderToMinimum);
        const QModelIndex baska = d->dizinler->index(ust + QStringLiteral("/k00"));
        l->expand(baska);
        QVERIFY(bekle([&] { return d->dizinler->rowCount(baska) == 1; }));
        QVERIFY(kuyruk_islensin());
        QCOMPARE(kaydirma->value(), 0);
        d->ZemkoXPButton10->click();
        QCOMPARE(f->txt_konum->text(), o.klasor());
    }

    // A drive that cannot be read: the drive message, and the lists stay.
    void erisilemeyen_surucu()
    {
        test_ortami o;
        frm_dizingozat* d = frm_dizingozat::ornek();
        goster(d);
        const int once = d->Drive1->currentIndex();
        const QModelIndex kok = d->Dir1->rootIndex();
        d->Drive1->addItem(QStringLiteral("/media/yok [USB]"), o.klasor() + QStringLiteral("/yok"));
        d->Drive1->setCurrentIndex(d->Drive1->count() - 1);
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].metin, QStringLiteral("/media/yok [USB] sürücüsüne erişim sağlanamadı."));
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY(frm_dizingozat::yuklu());
        QCOMPARE(d->Drive1->currentIndex(), once);
        QCOMPARE(d->Dir1->rootIndex(), kok);

        // A readable one: the folder list and the chosen folder follow it.
        d->Drive1->addItem(QStringLiteral("test"), o.klasor());
        d->Drive1->setCurrentIndex(d->Drive1->count() - 1);
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(d->dizinler->filePath(d->Dir1->rootIndex()), o.klasor());
        QCOMPARE(d->txt_dizin->text(), o.klasor());
    }

    // The drive list offers mounted file systems, not kernel or memory ones.
    void surucu_listesi()
    {
        const auto liste = frm_dizingozat::suruculer();
        QVERIFY(!liste.isEmpty());
        for (const auto& [kok, metin] : liste) {
            QVERIFY2(QFileInfo(kok).isDir(), qPrintable(kok));
            QVERIFY(metin.startsWith(kok));
            for (const char* sanal : {"/proc", "/sys", "/dev"})
                QVERIFY2(!kok.startsWith(QLatin1String(sanal)), qPrintable(kok));
            QVERIFY(QStorageInfo(kok).fileSystemType() != "tmpfs");
        }
    }

    // The about window: version text, the link's colours and the page it opens.
    void program_hakkinda()
    {
        test_ortami o(false);
        acilan_adresler acilan;
        pencere_ac(QStringLiteral("frm_programhakkinda"));
        QVERIFY(frm_programhakkinda::yuklu());
        frm_programhakkinda* f = frm_programhakkinda::ornek();
        QCOMPARE(f->Label22->text(), QStringLiteral("PROGRAM HAKKINDA"));
        QCOMPARE(f->Label1->text(), QStringLiteral("Professional Version 4.1.3"));
        QCOMPARE(f->Label11->text(), QStringLiteral("Canlı Destek Hattı ile görüşmek için tıklayınız."));
        QVERIFY(f->Label11->font().bold());
        const auto renk = [&] { return f->Label11->palette().color(QPalette::WindowText); };
        QCOMPARE(renk(), QColor(Qt::black));
        goruntu_kaydet(f->window(), QStringLiteral("frm_programhakkinda"));

        QMouseEvent hareket(QEvent::MouseMove, QPointF(5, 5), f->Label11->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->Label11, &hareket);
        QCOMPARE(renk(), renk::fare_ustunde_destek_satiri);
        // Leaving the window keeps it blue; only the body turns it black.
        QTest::mouseMove(o.mdi(), QPoint(1, 1));
        QCOMPARE(renk(), renk::fare_ustunde_destek_satiri);
        QMouseEvent govde(QEvent::MouseMove, QPointF(3, 3), f->Picture1->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->Picture1, &govde);
        QCOMPARE(renk(), QColor(Qt::black));

        // Every click opens the page again.
        QTest::mouseClick(f->Label11, Qt::LeftButton);
        QTest::mouseClick(f->Label11, Qt::LeftButton);
        QTest::mouseClick(f->Label11, Qt::RightButton);
        const QUrl sayfa(QString::fromLatin1(firma_canli_destek_sayfasi));
        QCOMPARE(acilan.adresler, (QList<QUrl>{sayfa, sayfa}));
        QVERIFY(o.mesajlar.isEmpty());

        f->ZemkoXPButton3->click();
        QVERIFY(!frm_programhakkinda::yuklu());
        pencere_ac(QStringLiteral("frm_programhakkinda"));
        QCOMPARE(frm_programhakkinda::ornek()->Label11->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

QTEST_MAIN(test_yedekleme)
#include "test_yedekleme.moc"
