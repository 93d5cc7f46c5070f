// The restore program: its launch rules (run as a separate program), the
// texts it shows for a chosen file, the restore that replaces the database,
// and the files it refuses so that the user's data stay as they were.
#include "platform/dosya.h"
#include "platform/tek_kopya.h"
#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/ui/ilerleme_cercevesi.h"
#include "common/ui/tema.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"
#include "tools/restore/frm_geriyukleme.h"
#include "tools/restore/geri_yukleme.h"
#include "common/firma_kaydi.h"
#include "common/sifre_kaydi.h"
#include "customers/core/musteri_karti.h"
#include "customers/core/musteri_silme.h"
#include "movements/core/hareket.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

QByteArray ozet(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The number of customers in a database file, through a connection of its own.
int musteri_sayisi(const QString& dosya)
{
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sayim"));
        db.setDatabaseName(dosya);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select count(*) from musterikart")) && q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sayim"));
    return n;
}

bool dosya_yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

// Records the starts of the main program instead of starting it.
struct baslatma_kaydi {
    QStringList programlar;
    baslatma_kaydi()
    {
        ana_program_baslaticisi_ayarla([this](const QString& p) { programlar << p; });
    }
    ~baslatma_kaydi() { ana_program_baslaticisi_ayarla({}); }
};

// A program folder with a copy of the built restore program in Tools/ and a
// stand-in main program that leaves a mark when it is started.
struct program_klasoru_kopyasi {
    QTemporaryDir dizin;
    QString klasor, pirvaska, isaret;
    program_klasoru_kopyasi()
    {
        klasor = QFileInfo(dizin.path()).canonicalFilePath();
        QDir().mkpath(klasor + QStringLiteral("/Tools"));
        QDir().mkpath(klasor + QStringLiteral("/Data"));
        pirvaska = klasor + QStringLiteral("/Tools/Pirvaska");
        QFile::copy(QStringLiteral(PIRVASKA_PROGRAMI), pirvaska);
        QFile::copy(QStringLiteral(TARSOLIN_PROGRAM_DIR "/Data/Tarsolin.ksd"), klasor + QStringLiteral("/Data/Tarsolin.ksd"));
        isaret = klasor + QStringLiteral("/basladi");
        const QString ana = klasor + QStringLiteral("/Tarsolin");
        dosya_yaz(ana, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(isaret).toUtf8());
        QFile::setPermissions(ana, QFile::permissions(ana) | QFile::ExeOwner);
    }
    void hazirla(QProcess& p, const QStringList& argumanlar)
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(ortam);
        p.setProgram(pirvaska);
        p.setArguments(argumanlar);
    }
};

// A backup file of the test database with `musteriler` customers in it.
QString yedek_hazirla(test_ortami& o, int musteriler, const QString& ad = QStringLiteral("Tarsolin_01_03_2024.ydk"))
{
    for (int i = 0; i < musteriler; ++i)
        o.musteri_ekle(QStringLiteral("M%1").arg(i + 1, 5, 10, QLatin1Char('0')), QStringLiteral("MÜŞTERİ %1").arg(i + 1));
    const QString yedek = o.klasor() + QStringLiteral("/kok/") + ad;
    if (!veritabani_yedekle(o.vt_yolu(), yedek))
        return {};
    return yedek;
}
} // namespace

class test_geri_yukleme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tema_uygula(*qApp); }

    void yollar()
    {
        const pirvaska_yollari y = pirvaska_yollari_bul(QStringLiteral("/opt/Prog/Tools"));
        QCOMPARE(y.ana_klasor, QStringLiteral("/opt/Prog"));
        QCOMPARE(y.veritabani, QStringLiteral("/opt/Prog/Data/Tarsolin.ksd"));
        QCOMPARE(y.ana_program, QStringLiteral("/opt/Prog/Tarsolin"));
        QCOMPARE(pirvaska_yollari_bul(QStringLiteral("/opt/Prog/Tools/")).ana_klasor, QStringLiteral("/opt/Prog"));
    }

    // Run as a program: anything but the launch code alone ends it at once,
    // without a window and without starting the main program.
    void komut_satiri_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        const QString kod = QString::fromLatin1(baslatma_kodu);
        QTest::newRow("kodsuz") << QStringList{};
        QTest::newRow("yanlış kod") << QStringList{QStringLiteral("123")};
        QTest::newRow("kod ve fazlası") << QStringList{kod, QStringLiteral("x")};
        QTest::newRow("boşluklu kod") << QStringList{kod + u' '};
        QTest::newRow("Qt seçenekleriyle") << QStringList{kod, QStringLiteral("-platform"), QStringLiteral("offscreen")};
    }
    void komut_satiri()
    {
        QFETCH(QStringList, argumanlar);
        program_klasoru_kopyasi k;
        QProcess p;
        k.hazirla(p, argumanlar);
        p.start();
        QVERIFY(p.waitForStarted());
        QVERIFY2(p.waitForFinished(10000), "Pirvaska did not end");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!QFileInfo::exists(k.isaret));
    }

    // With the code a copy runs (its window is open); a second copy ends at once.
    void ikinci_kopya()
    {
        program_klasoru_kopyasi k;
        QProcess ilk;
        k.hazirla(ilk, {QString::fromLatin1(baslatma_kodu)});
        ilk.start();
        QVERIFY(ilk.waitForStarted());
        const QString kilit = tek_kopya_kilidi(QStringLiteral("Pirvaska"), k.klasor + QStringLiteral("/Data")).dosya();
        QVERIFY(bekle([&] { return QFileInfo::exists(kilit); }, 10000));
        QProcess ikinci;
        k.hazirla(ikinci, {QString::fromLatin1(baslatma_kodu)});
        ikinci.start();
        QVERIFY2(ikinci.waitForFinished(10000), "the second copy did not end");
        QCOMPARE(ikinci.exitCode(), 1);
        QCOMPARE(ilk.state(), QProcess::Running);
        QVERIFY(!QFileInfo::exists(k.isaret));
        ilk.kill();
        ilk.waitForFinished();
    }

    void ad_kurali_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("uygun");
        QTest::newRow("ydk") << "/y/Tarsolin_01_03_2024.ydk" << true;
        QTest::newRow("büyük harf") << "/y/Tarsolin_01_03_2024.YDK" << false;
        QTest::newRow("karışık") << "/y/15.Ydk" << false;
        QTest::newRow("noktasız") << "/y/yedekydk" << true;
        QTest::newRow("sonrası var") << "/y/15.ydk.bak" << false;
        QTest::newRow("boş") << "" << false;
    }
    void ad_kurali()
    {
        QFETCH(QString, ad);
        QFETCH(bool, uygun);
        QCOMPARE(yedek_adi_mi(ad), uygun);
    }

    void boyut_metni_data()
    {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<QString>("ondalik");
        QTest::addColumn<QString>("metin");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("boş") << qint64(0) << "" << "0 MB";
        QTest::newRow("küçük: bayt") << qint64(19) << "" << "19 bayt";
        QTest::newRow("yüzde birin altı: bayt") << qint64(5242) << "" << "5242 bayt";
        QTest::newRow("yüzde bire yuvarlanan") << qint64(5243) << "" << "0,01 MB";
        QTest::newRow("tam") << 3 * mb << "" << "3 MB";
        QTest::newRow("iki basamak") << qint64(2464154) << "" << "2,35 MB";
        QTest::newRow("sondaki sıfır") << mb + mb / 2 << "" << "1,5 MB";
        QTest::newRow("yarım çifte: aşağı") << mb / 8 << "" << "0,12 MB";       // 0.125
        QTest::newRow("yarım çifte: yukarı") << 3 * mb / 8 << "" << "0,38 MB";  // 0.375
        QTest::newRow("yarımın üstü") << mb / 8 + 1 << "" << "0,13 MB";
        QTest::newRow("yukarı tam sayıya") << 2 * mb - 1 << "" << "2 MB";
        QTest::newRow("büyük, binliksiz") << 1536 * mb << "" << "1536 MB";
        QTest::newRow("bölgesel nokta") << mb + mb / 4 << "." << "1.25 MB";
    }
    void boyut_metni()
    {
        QFETCH(qint64, bayt);
        QFETCH(QString, ondalik);
        QFETCH(QString, metin);
        test_ortami o(false);
        if (!ondalik.isEmpty()) {
            // A point for decimals comes with a comma for thousands: the
            // same separator for both is refused as it is read.
            QSettings ayar(bolgesel_dosya_yolu(), QSettings::IniFormat);
            ayar.setValue(QLatin1String(bolgesel_anahtar_ondalik), ondalik);
            ayar.setValue(QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(","));
            ayar.sync();
            bolgesel_yeniden_oku();
        }
        QCOMPARE(::boyut_metni(bayt), metin);
    }

    // Choosing files: size, date and path for a backup that exists; nothing
    // for an upper-case name or a missing file; a name that does not end in
    // The window's client area is 9000 x 3360 twips (600 x 224): with the
    // fonts here every frame's texts fit at that size, buttons included.
    void pencere_boyutu()
    {
        test_ortami o(false);
        frm_geriyukleme w(pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools")));
        w.show();
        QCOMPARE(w.size(), QSize(600, 224));
        QCOMPARE(w.windowIcon().pixmap(32).toImage(), QApplication::windowIcon().pixmap(32).toImage());
        w.lbl_fileinfo->setText(o.klasor() + QStringLiteral("/kok/Tarsolin_Yedek_05_03_2024/Tarsolin_05_03_2024.ydk"));
        for (QWidget* cerceve : {static_cast<QWidget*>(w.Frame1), static_cast<QWidget*>(w.Frame2),
                                 static_cast<QWidget*>(w.frame_geriyukle)}) {
            cerceve->show();
            cerceve->raise();
            QApplication::processEvents();
            for (QWidget* c : cerceve->findChildren<QWidget*>()) {
                if (!c->isVisible())
                    continue;
                const int gereken = c->hasHeightForWidth() ? c->heightForWidth(c->width()) : c->minimumSizeHint().height();
                QVERIFY2(c->height() >= gereken && c->width() >= c->minimumSizeHint().width(),
                         qPrintable(c->objectName() + u' ' + QString::number(c->height()) + u'<' + QString::number(gereken)));
                QVERIFY2(cerceve->rect().contains(c->geometry()), qPrintable(c->objectName()));
            }
            goruntu_kaydet(&w, QStringLiteral("frm_geriyukleme_boyut_") + cerceve->objectName());
            cerceve->hide();
        }
    }

    // "ydk" disables the restore but leaves the last size and date.
    void dosya_secimi()
    {
        test_ortami o(false);
        frm_geriyukleme w(pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools")));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Yedekten Geri Yükleme | Dolvaren Tarsolin"));
        QVERIFY(!w.ZemkoXPButton5->isEnabled());
        QVERIFY(w.txt_konum->isReadOnly());

        const QString ilk = o.klasor() + QStringLiteral("/kok/a.ydk");
        QVERIFY(dosya_yaz(ilk, QByteArray(1024 * 1024 + 1024 * 1024 / 2, 'x')));
        QFile f(ilk);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
        f.close();
        w.txt_konum->setText(ilk);
        QVERIFY(w.ZemkoXPButton5->isEnabled());
        QCOMPARE(w.lbl_filesize->text(), QStringLiteral("1,5 MB"));
        QCOMPARE(w.lbl_filedate->text(), QStringLiteral("05.03.2024 14:07:09"));
        QCOMPARE(w.lbl_fileinfo->text(), ilk);
        goruntu_kaydet(&w, QStringLiteral("frm_geriyukleme"));

        const QString buyuk = o.klasor() + QStringLiteral("/kok/b.YDK");
        QVERIFY(dosya_yaz(buyuk, QByteArray(3 * 1024 * 1024, 'y')));
        w.txt_konum->setText(buyuk);
        QVERIFY(!w.ZemkoXPButton5->isEnabled());
        QVERIFY(w.lbl_fileinfo->text().isEmpty());
        QCOMPARE(w.lbl_filesize->text(), QStringLiteral("1,5 MB"));
        QCOMPARE(w.lbl_filedate->text(), QStringLiteral("05.03.2024 14:07:09"));

        const QString ikinci = o.klasor() + QStringLiteral("/kok/c.ydk");
        QVERIFY(dosya_yaz(ikinci, QByteArray(3 * 1024 * 1024, 'z')));
        w.txt_konum->setText(ikinci);
        QVERIFY(w.ZemkoXPButton5->isEnabled());
        QCOMPARE(w.lbl_filesize->text(), QStringLiteral("3 MB"));
        QCOMPARE(w.lbl_fileinfo->text(), ikinci);

        w.txt_konum->setText(o.klasor() + QStringLiteral("/kok/yok.ydk"));
        QVERIFY(!w.ZemkoXPButton5->isEnabled());
        QVERIFY(w.lbl_fileinfo->text().isEmpty());
    }

    // The whole road: confirm (after a "Hayır"), five ticks, the database
    // replaced by the backup, the message, and the main program started once.
    void geri_yukleme()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 2);
        QVERIFY(!yedek.isEmpty());
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("SONRADAN EKLENEN"));
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        QCOMPARE(yollar.veritabani, o.vt_yolu());
        const QByteArray once = ozet(o.vt_yolu());

        frm_geriyukleme w(yollar);
        w.show();
        w.txt_konum->setText(yedek);
        w.ZemkoXPButton5->click();
        QVERIFY(w.Frame2->isVisible());
        QCOMPARE(w.lbl_fileinfo->text(), yedek);
        goruntu_kaydet(&w, QStringLiteral("frm_geriyukleme_onay"));
        w.ZemkoXPButton8->click();
        QVERIFY(!w.Frame2->isVisible());
        w.ZemkoXPButton5->click();
        QVERIFY(w.Frame2->isVisible());

        QList<int> adimlar;
        QByteArray dorduncu_adimda;
        connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&](int v) {
            adimlar << v;
            if (v == 80)
                dorduncu_adimda = ozet(o.vt_yolu());
        });
        w.ZemkoXPButton7->click();
        QVERIFY(w.frame_geriyukle->isVisible());
        goruntu_kaydet(&w, QStringLiteral("frm_geriyukleme_ilerleme"));
        QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
        // Four ticks, then the copy's own progress up to 100.
        QCOMPARE(adimlar.mid(0, 5), (QList<int>{0, 20, 40, 60, 80}));
        QCOMPARE(adimlar.last(), 100);
        QVERIFY(std::is_sorted(adimlar.cbegin(), adimlar.cend()));
        QCOMPARE(dorduncu_adimda, once);
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.son_mesaj(), QStringLiteral("Geri Yükleme İşlemi Başarıyla Tamamlandı."));
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::bilgi);
        QCOMPARE(musteri_sayisi(o.vt_yolu()), 2);
        QVERIFY(program_veritabani_mi(o.vt_yolu()));
        QCOMPARE(baslatilan.programlar, QStringList{o.klasor() + QStringLiteral("/Tarsolin")});
        QCOMPARE(o.bitisler, QList<int>{0});
        QVERIFY(!w.isVisible());
        // No temporary file is left in the Data folder; the main program is
        // asked to check the restored book in full at its next start.
        QCOMPARE(QDir(o.klasor() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".Tarsolin.denetlenecek"), QStringLiteral("Tarsolin.ksd")}));
    }

    // A restored book whose request for a full check cannot be written is
    // restored all the same, and the user is told that the request is missing.
    void denetim_istegi_yazilamaz()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 2);
        QVERIFY(!yedek.isEmpty());
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("SONRADAN EKLENEN"));
        QVERIFY(QDir().mkdir(o.klasor() + QStringLiteral("/Data/.Tarsolin.denetlenecek")));
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        QString not_;
        QCOMPARE(yedekten_geri_yukle(yedek, yollar, &not_), geri_yukleme_sonucu::tamam);
        QVERIFY2(not_.startsWith(QStringLiteral("Ancak ana programın geri yüklenen veritabanını")), qPrintable(not_));
        QCOMPARE(musteri_sayisi(o.vt_yolu()), 2);
    }

    // Files that are no database of this program are refused, most before
    // the confirmation (their schema is read); damage that only the page
    // check finds is refused by the restore itself, which checks the copy
    // once before it takes the database's place. The database stays as it
    // was and the user may choose another file.
    void yabanci_dosya_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("onaydan_once");
        QTest::addColumn<QString>("neden"); // words of the reason the message gives
        QTest::newRow("metin dosyası") << "metin" << true << QString();
        QTest::newRow("boş dosya") << "bos" << true << QString();
        QTest::newRow("başka bir veritabanı") << "baska" << true << QString();
        QTest::newRow("tetikleyici") << "create trigger sil after insert on hareketler begin delete from hareketler; end"
                                     << true << QString();
        QTest::newRow("görünüm") << "create view ozet as select * from hareketler" << true << QString();
        QTest::newRow("yabancı dizin") << "create unique index ix_tek on hareketler(musterino)" << true << QString();
        QTest::newRow("değiştirilmiş tablo") << "drop table hesapdurumlari; create table hesapdurumlari (x)" << true << QString();
        QTest::newRow("yarıda kesilmiş yedek") << "yarim" << true << QString();
        QTest::newRow("bozuk sayfa") << "bozuk" << false << QString();
        // Values that the schema allows but the program never writes: the
        // copy's check refuses them before they reach the book.
        QTest::newRow("sayaç sınırda") << "delete from sqlite_sequence where name = 'hareketler'; insert into "
                                          "sqlite_sequence values ('hareketler', 9223372036854775807)"
                                       << false << QString();
        QTest::newRow("metin tutar") << "insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, "
                                        "borc) values (1, '2024-03-05', '10:00:00', '05.03.2024 10:00', "
                                        "'20240305100000', 'SATIŞ', 'abc')"
                                     << false << QString();
        QTest::newRow("blob tutar") << "insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, "
                                       "alacak) values (1, '2024-03-05', '10:00:00', '05.03.2024 10:00', "
                                       "'20240305100000', 'TAHSİLAT', x'00ff')"
                                    << false << QString();
        QTest::newRow("geçersiz tarih") << "insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, "
                                           "islemtipi, borc) values (1, '2024-02-30', '10:00:00', '30.02.2024 10:00', "
                                           "'20240230100000', 'SATIŞ', 10000)"
                                        << false << QString();
        // What no save can write, the copy's check refuses too, with the
        // reason: the caps of a save, keys and references, dates and times,
        // the counter, one row where there is one, the file's size.
        const auto hareket = [](const QString& degerler) {
            return QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, borc, "
                                  "alacak) values ") + degerler;
        };
        const QString gun = QStringLiteral("'2024-03-05', '10:00:00', '05.03.2024 10:00', '20240305100000'");
        QTest::newRow("en büyük tam sayı tutar")
            << hareket(QStringLiteral("(1, %1, 'SATIŞ', 9223372036854775807, null)").arg(gun)) << false
            << "'borc' tutarı";
        QTest::newRow("eksi tutar") << hareket(QStringLiteral("(1, %1, 'TAHSİLAT', null, -10000)").arg(gun)) << false
                                    << "'alacak' tutarı";
        QTest::newRow("müşteri toplamı tavanı aşıyor")
            << hareket(QStringLiteral("(1, %1, 'SATIŞ', 5000000000000000000, null), (1, %1, 'ALIŞ', null, "
                                      "4000000000000000001)")
                           .arg(gun))
            << false << "1 numaralı müşterinin";
        QTest::newRow("müşteri toplamı 64 biti aşıyor")
            << hareket(QStringLiteral("(1, %1, 'SATIŞ', 9000000000000000000, null), (1, %1, 'SATIŞ', "
                                      "9000000000000000000, null)")
                           .arg(gun))
            << false << "en büyük tutarı";
        QTest::newRow("bütün hareketlerin toplamı tavanı aşıyor")
            << QStringLiteral("insert into musterikart (musterikodu) values ('M00002'); ")
                   + hareket(QStringLiteral("(1, %1, 'SATIŞ', 5000000000000000000, null), (2, %1, 'SATIŞ', "
                                            "5000000000000000000, null)")
                                 .arg(gun))
            << false << "Bütün hareketlerin";
        QTest::newRow("eksi müşteri numarası")
            << "insert into musterikart (musterino, musterikodu) values (-5, 'M-5')" << false << "1'den küçük";
        QTest::newRow("hareketin müşteri numarası sıfır") << hareket(QStringLiteral("(0, %1, 'SATIŞ', 10000, null)").arg(gun))
                                                         << false << "1'den küçük";
        QTest::newRow("müşterisi olmayan hareket") << hareket(QStringLiteral("(99, %1, 'SATIŞ', 10000, null)").arg(gun))
                                                   << false << "müşterisi olmayan";
        QTest::newRow("saat 25:61") << hareket(QStringLiteral("(1, '2024-03-05', '25:61:00', '05.03.2024 25:61', "
                                                              "'20240305256100', 'SATIŞ', 10000, null)"))
                                    << false << "geçerli bir saat değil";
        QTest::newRow("zaman tarihe uymuyor")
            << hareket(QStringLiteral("(1, '2024-03-05', '10:00:00', '06.03.2024 10:00', '20240305100000', 'SATIŞ', "
                                      "10000, null)"))
            << false << "uyuşmuyor";
        QTest::newRow("bilinmeyen işlem tipi") << hareket(QStringLiteral("(1, %1, 'HEDİYE', 10000, null)").arg(gun))
                                               << false << "işlem tipi";
        QTest::newRow("iki müşteri sayacı")
            << "insert into son_musterino values (1); insert into son_musterino values (1)" << false << "tek satır";
        QTest::newRow("sayaç müşterilerden az") << "insert into son_musterino values (0)" << false
                                                << "Müşteri sayacı ('son_musterino') geçersiz";
        QTest::newRow("sayaç numaralanandan çok") << "insert into son_musterino values (7)" << false
                                                  << "Müşteri sayacı ('son_musterino') geçersiz";
        QTest::newRow("eksi sayaç") << "insert into son_musterino values (-1)" << false << "müşteri sayacı geçersiz";
        QTest::newRow("çift kayıt sayacı") << "insert into sqlite_sequence values ('musterikart', 1)" << false
                                           << "birden çok";
        QTest::newRow("iki firma satırı")
            << "insert into firmabilgileri default values; insert into firmabilgileri default values" << false
            << "Firma bilgileri";
        QTest::newRow("iki şifre satırı") << "insert into sifreleme default values; insert into sifreleme default values"
                                          << false << "Şifre ayarları";
        QTest::newRow("seyrek büyütülmüş dosya") << "seyrek" << true << "sayfalarından büyük (256,1 MB dosyada 0,1 MB veri)";
    }

    void yabanci_dosya()
    {
        QFETCH(QString, tur);
        QFETCH(bool, onaydan_once);
        QFETCH(QString, neden);
        test_ortami o;
        baslatma_kaydi baslatilan;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        const QString dosya = o.klasor() + QStringLiteral("/kok/yabanci.ydk");
        if (tur == QLatin1String("metin")) {
            QVERIFY(dosya_yaz(dosya, "Bu bir yedek dosyasi degil.\n"));
        } else if (tur == QLatin1String("bos")) {
            QVERIFY(dosya_yaz(dosya, {}));
        } else if (tur == QLatin1String("yarim") || tur == QLatin1String("bozuk")) {
            for (int i = 0; i < 300; ++i)
                o.musteri_ekle(QStringLiteral("K%1").arg(i), QString(200, QChar(u'A' + i % 26)));
            const QString tam = yedek_hazirla(o, 0, QStringLiteral("tam.ydk"));
            QFile f(tam);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray icerik = f.readAll();
            if (tur == QLatin1String("yarim"))
                icerik = icerik.left(int(f.size() / 2));
            else
                icerik.replace(icerik.size() - 4096, 4096, QByteArray(4096, '\x55'));
            QVERIFY(dosya_yaz(dosya, icerik));
        } else if (tur == QLatin1String("baska")) {
            dosyada_calistir(dosya, QStringLiteral("create table notlar (metin text); insert into notlar values ('x')"));
        } else if (tur == QLatin1String("seyrek")) {
            // Grown without data (a sparse file): copied, it would be a
            // book and a daily backup of that size.
            QVERIFY(veritabani_yedekle(o.vt_yolu(), dosya));
            QVERIFY(QFile::resize(dosya, QFileInfo(dosya).size() + (256 << 20)));
        } else {
            // A sound backup with something crafted into it.
            QVERIFY(veritabani_yedekle(o.vt_yolu(), dosya));
            dosyada_calistir(dosya, tur);
        }
        const int musteri = musteri_sayisi(o.vt_yolu());
        const QByteArray once = ozet(o.vt_yolu());
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));

        frm_geriyukleme w(yollar);
        w.show();
        w.txt_konum->setText(dosya);
        QVERIFY(w.ZemkoXPButton5->isEnabled());
        w.ZemkoXPButton5->click();
        QCOMPARE(w.Frame2->isVisible(), !onaydan_once);
        if (!onaydan_once) {
            w.ZemkoXPButton7->click();
            QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
            QCOMPARE(baslatilan.programlar, QStringList{yollar.ana_program});
        } else {
            QVERIFY(o.bitisler.isEmpty());
            QVERIFY(baslatilan.programlar.isEmpty());
        }
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().contains(QStringLiteral("Tarsolin'e ait bir yedek dosyası değil")), qPrintable(o.son_mesaj()));
        QVERIFY2(o.son_mesaj().contains(neden), qPrintable(o.son_mesaj()));
        QCOMPARE(ozet(o.vt_yolu()), once);

        QString hata;
        QCOMPARE(yedekten_geri_yukle(dosya, yollar, &hata), geri_yukleme_sonucu::yabanci_dosya);
        QVERIFY2(hata.contains(neden), qPrintable(hata));
        QCOMPARE(ozet(o.vt_yolu()), once);
        QCOMPARE(musteri_sayisi(o.vt_yolu()), musteri);
        QCOMPARE(QDir(o.klasor() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Tarsolin.ksd")});
    }

    // Whatever the program writes comes back: customers through the card
    // (the counter), movements of every kind through the entry's save, with
    // a customer's amounts at the cap of a save, one deleted, the company
    // details and the password.
    void kaydedilen_geri_yuklenir()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString bos = QStringLiteral("");
        musteri_bilgisi m{bos, bos, bos, bos, bos, bos, bos, bos, QStringLiteral("PAZARTESİ")};
        m.musterikodu = QStringLiteral("M00001");
        m.adisoyadi = QStringLiteral("AHMET YILMAZ");
        const qint64 a = musteri_kaydet(m, 0);
        m.musterikodu = QStringLiteral("M00002");
        const qint64 b = musteri_kaydet(m, 0);
        m.musterikodu = QStringLiteral("M00003");
        const qint64 c = musteri_kaydet(m, 0);
        const auto kaydet = [](qint64 musteri, islem_turu tur, const QString& ilk, const QString& ikinci) {
            islem_girdisi g;
            g.tur = tur;
            g.musterino = QString::number(musteri);
            g.an = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
            g.ilk_tutar = ilk;
            g.ikinci_tutar = ikinci;
            return islem_kaydet(g);
        };
        kaydet(a, islem_turu::alis, QStringLiteral("1.250,50"), QStringLiteral("250"));
        kaydet(a, islem_turu::satis, QStringLiteral("10"), QStringLiteral("0"));
        kaydet(a, islem_turu::odeme, QStringLiteral("3"), {});
        kaydet(a, islem_turu::tahsilat, QStringLiteral("4,25"), {});
        // All movements' amounts at the cap of a save: 900 trillion lira.
        kaydet(b, islem_turu::satis, QStringLiteral("800.000.000.000.000"), QStringLiteral("99.999.999.998.482,25"));
        const qint64 silinecek = kaydet(b, islem_turu::odeme, QStringLiteral("0"), {});
        QVERIFY(hareket_sil(silinecek));
        QCOMPARE(musteri_hesabini_sil(c, silme_modu::sil), 0);
        firma_kaydi f;
        f.firmaadi = QStringLiteral("ŞEN TİCARET");
        firma_kaydi_yaz(f);
        sifre_kaydi_yaz({true, QStringLiteral("xyz")});
        const QString yedek = yedek_hazirla(o, 0);
        QVERIFY(!yedek.isEmpty());
        const int musteri = musteri_sayisi(o.vt_yolu());
        o.musteri_ekle(QStringLiteral("M00009"), QStringLiteral("SONRADAN"));
        QString hata;
        QCOMPARE(yedekten_geri_yukle(yedek, pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools")), &hata),
                 geri_yukleme_sonucu::tamam);
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(musteri_sayisi(o.vt_yolu()), musteri);
    }

    // What is checked is what is restored: a backup replaced by another
    // file after "Geri Yükle" (between the check and the copy, where the
    // file was once checked in place) is refused, since the copy itself is
    // checked before it takes the book's place.
    void denetlenen_dosya_geri_yuklenir()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 2);
        QVERIFY(!yedek.isEmpty());
        const QString kotu = o.klasor() + QStringLiteral("/kok/kotu.ydk");
        QVERIFY(veritabani_yedekle(o.vt_yolu(), kotu));
        dosyada_calistir(kotu, QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, "
                                              "islemtipi, borc) values (1, '2024-03-05', '10:00:00', "
                                              "'05.03.2024 10:00', '20240305100000', 'SATIŞ', 'abc')"));
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("SONRADAN EKLENEN"));
        const QByteArray once = ozet(o.vt_yolu());
        frm_geriyukleme w(pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools")));
        w.show();
        w.txt_konum->setText(yedek);
        w.ZemkoXPButton5->click();
        QVERIFY(w.Frame2->isVisible());
        QVERIFY(bekle([&] { return w.dosya_denetlendi(); }));
        QVERIFY(QFile::remove(yedek));
        QVERIFY(QFile::rename(kotu, yedek));
        w.ZemkoXPButton7->click();
        QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(o.son_mesaj().contains(QStringLiteral("'borc'")), qPrintable(o.son_mesaj()));
        QCOMPARE(ozet(o.vt_yolu()), once);
        QCOMPARE(musteri_sayisi(o.vt_yolu()), 3);
    }

    // A backup that another program left beside files of its own: a journal
    // of a change cut short, or a -wal with changes not yet in the file, is
    // said as such, before the confirmation, and nothing is replaced; a
    // backup in WAL mode with nothing waiting is restored, and the book it
    // becomes is in the program's own mode.
    void yan_dosyali_yedek_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("neden");
        QTest::newRow("yarım değişikliğin günlüğü") << "gunluk" << "Dosyanın yanında yarım kalmış bir değişikliğin günlüğü var";
        QTest::newRow("bekleyen WAL") << "bekleyen_wal" << "Dosya WAL kipinde ve yanındaki";
        QTest::newRow("WAL kipinde yedek") << "wal" << QString();
    }
    void yan_dosyali_yedek()
    {
        QFETCH(QString, tur);
        QFETCH(QString, neden);
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 2);
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("SONRADAN EKLENEN"));
        const QString dosya = o.klasor() + QStringLiteral("/kok/baska.ydk");
        if (tur == QLatin1String("gunluk")) {
            yarim_islem_birak(yedek, dosya);
        } else {
            QVERIFY(QFile::copy(yedek, dosya));
            dosyada_calistir(dosya, QStringLiteral("PRAGMA journal_mode=WAL"));
            if (tur == QLatin1String("bekleyen_wal")) {
                QFile f(dosya + QStringLiteral("-wal"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(8192, 'w'));
            }
        }
        const QByteArray once = ozet(o.vt_yolu());
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        frm_geriyukleme w(yollar);
        w.show();
        w.txt_konum->setText(dosya);
        w.ZemkoXPButton5->click();
        if (!neden.isEmpty()) {
            QVERIFY(!w.Frame2->isVisible());
            QCOMPARE(o.mesajlar.size(), 1);
            QCOMPARE(o.mesajlar[0].simge, mesaj_simgesi::kritik);
            QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Seçilen yedek dosyası bu hâliyle geri yüklenemez.\n") + neden),
                     qPrintable(o.son_mesaj()));
            QCOMPARE(ozet(o.vt_yolu()), once);
            QCOMPARE(yedekten_geri_yukle(dosya, yollar), geri_yukleme_sonucu::yabanci_dosya);
            QCOMPARE(ozet(o.vt_yolu()), once);
            return;
        }
        QVERIFY(w.Frame2->isVisible());
        w.ZemkoXPButton7->click();
        QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
        QCOMPARE(o.son_mesaj(), QStringLiteral("Geri Yükleme İşlemi Başarıyla Tamamlandı."));
        QCOMPARE(dosya_gunluk_kipi(o.vt_yolu()), 1);
        QCOMPARE(musteri_sayisi(o.vt_yolu()), 2);
        QVERIFY(butun_mu(o.vt_yolu()));
        QCOMPARE(QDir(o.klasor() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".Tarsolin.denetlenecek"), QStringLiteral("Tarsolin.ksd")}));
    }

    // A main program killed in the middle of a save left its journal. The
    // restore rolls it back into the old file before the new one takes the
    // name, so no journal is left that could be rolled into the restored
    // file; the restored database is whole and keeps the database's own
    // permissions. A journal that cannot be rolled back (a database file
    // that cannot be written) is never thrown away: the restore stops and
    // says so, and both files stay as they were.
    void yarim_islemli_veritabani_data()
    {
        QTest::addColumn<bool>("yazilabilir");
        QTest::newRow("geri alınır") << true;
        QTest::newRow("geri alınamaz") << false;
    }
    void yarim_islemli_veritabani()
    {
        QFETCH(bool, yazilabilir);
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 3);
        veritabani_kapat();
        QVERIFY(QFile::copy(o.vt_yolu(), o.klasor() + QStringLiteral("/eski.ksd")));
        yarim_islem_birak(o.klasor() + QStringLiteral("/eski.ksd"), o.vt_yolu());
        const QString gunluk = o.vt_yolu() + QStringLiteral("-journal");
        QVERIFY(QFileInfo(gunluk).size() > 0);
        const auto izinler = yazilabilir ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup : QFile::ReadOwner;
        QFile::setPermissions(o.vt_yolu(), izinler);
        const auto izin_once = QFile::permissions(o.vt_yolu());
        const QByteArray vt_once = ozet(o.vt_yolu()), gunluk_once = ozet(gunluk);
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        QString neden;
        geri_yukleme_sonucu sonuc;
        {
            izin_kisiti kisit;
            sonuc = yedekten_geri_yukle(yedek, yollar, &neden);
        }
        QCOMPARE(QFile::permissions(o.vt_yolu()), izin_once);
        QFile::setPermissions(o.vt_yolu(), QFile::permissions(o.vt_yolu()) | QFile::WriteOwner);
        if (yazilabilir) {
            QCOMPARE(sonuc, geri_yukleme_sonucu::tamam);
            QVERIFY(!QFileInfo::exists(gunluk));
            QVERIFY(butun_mu(o.vt_yolu()));
            QCOMPARE(musteri_sayisi(o.vt_yolu()), 3);
            QVERIFY(program_veritabani_mi(o.vt_yolu()));
        } else {
            QCOMPARE(sonuc, geri_yukleme_sonucu::kopyalanamadi);
            QVERIFY2(neden.startsWith(QStringLiteral("Veritabanının yarım kalmış bir işlemi geri alınamadı")),
                     qPrintable(neden));
            QCOMPARE(ozet(o.vt_yolu()), vt_once);
            QCOMPARE(ozet(gunluk), gunluk_once);
        }
    }

    // Copies that a killed restore left in the Data folder are removed when
    // the restore program starts (and the main program does not run).
    void baslarken_yarim_kopyalar_silinir()
    {
        program_klasoru_kopyasi k;
        const QString veri = k.klasor + QStringLiteral("/Data");
        for (const QString& ad : {QStringLiteral(".tarsolin-Ab12Cd.tmp"), QStringLiteral(".tarsolin-Ab12Cd.tmp-journal")})
            QVERIFY(dosya_yaz(veri + u'/' + ad, QByteArray(8192, 'x')));
        QProcess p;
        k.hazirla(p, {QString::fromLatin1(baslatma_kodu)});
        p.start();
        QVERIFY(p.waitForStarted());
        QVERIFY(bekle([&] { return !QFileInfo::exists(veri + QStringLiteral("/.tarsolin-Ab12Cd.tmp")); }, 10000));
        QVERIFY(!QFileInfo::exists(veri + QStringLiteral("/.tarsolin-Ab12Cd.tmp-journal")));
        QCOMPARE(p.state(), QProcess::Running);
        p.kill();
        p.waitForFinished();
    }

    // A copy that cannot be made, or a main program still running on the
    // database: nothing is replaced, the failure is told, and the main
    // program is started on the data as they are.
    void basarisiz_geri_yukleme()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 1);
        o.musteri_ekle(QStringLiteral("M00009"), QStringLiteral("SON"));
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        const QByteArray once = ozet(o.vt_yolu());

        {
            tek_kopya_kilidi ana_program(QStringLiteral("Tarsolin"), o.klasor() + QStringLiteral("/Data"));
            QCOMPARE(ana_program.al(), tek_kopya_kilidi::sonuc::alindi);
            QCOMPARE(yedekten_geri_yukle(yedek, yollar), geri_yukleme_sonucu::program_acik);
            QCOMPARE(ozet(o.vt_yolu()), once);
        }

        // No Data folder: the copy fails.
        QTemporaryDir bos;
        const pirvaska_yollari eksik = pirvaska_yollari_bul(bos.path() + QStringLiteral("/Tools"));
        QCOMPARE(yedekten_geri_yukle(yedek, eksik), geri_yukleme_sonucu::kopyalanamadi);

        frm_geriyukleme w(eksik);
        w.show();
        w.txt_konum->setText(yedek);
        w.ZemkoXPButton5->click();
        w.ZemkoXPButton7->click();
        QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
        QVERIFY2(o.son_mesaj().startsWith(QStringLiteral("Geri Yükleme İşlemi Gerçekleştirilemedi.Lütfen Tekrar "
                                                         "Deneyiniz.\n\nData klasöründe kilit dosyası "
                                                         "oluşturulamıyor: klasör ya da dosya bulunamadı")),
                 qPrintable(o.son_mesaj()));
        QCOMPARE(o.mesajlar.last().simge, mesaj_simgesi::kritik);
        QCOMPARE(baslatilan.programlar, QStringList{eksik.ana_program});
        QVERIFY(QDir(bos.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(ozet(o.vt_yolu()), once);
    }

    // The progress frame covers the buttons, but the keyboard still reaches
    // the focused "Evet": a second press while the restore runs starts
    // nothing (no second copy, no reset of the bar, one message).
    void calisirken_ikinci_evet()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 2);
        QVERIFY(!yedek.isEmpty());
        o.musteri_ekle(QStringLiteral("M00003"), QStringLiteral("SONRADAN EKLENEN"));
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));

        frm_geriyukleme w(yollar);
        w.show();
        w.txt_konum->setText(yedek);
        w.ZemkoXPButton5->click();
        QList<int> adimlar;
        bool tikta = false;
        connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&](int v) {
            adimlar << v;
            if (v == 40 && !tikta) {
                tikta = true;
                QTest::keyClick(w.ZemkoXPButton7, Qt::Key_Space);
            }
        });
        kopya_tutucu tut([](const vt_kopyasi& k) { return k.adim_sayisi() == 1; });
        w.ZemkoXPButton7->click();
        QVERIFY(bekle([&] { return tut.tutuldu(); }));
        QTest::keyClick(w.ZemkoXPButton7, Qt::Key_Space);
        tut.birak();
        QVERIFY(bekle([&] { return !o.bitisler.isEmpty(); }));
        QVERIFY(tikta);
        QCOMPARE(adimlar.mid(0, 5), (QList<int>{0, 20, 40, 60, 80}));
        QVERIFY(std::is_sorted(adimlar.cbegin(), adimlar.cend()));
        QCOMPARE(o.mesajlar.size(), 1);
        QCOMPARE(o.son_mesaj(), QStringLiteral("Geri Yükleme İşlemi Başarıyla Tamamlandı."));
        QCOMPARE(musteri_sayisi(o.vt_yolu()), 2);
        QCOMPARE(baslatilan.programlar.size(), 1);
        QCOMPARE(QDir(o.klasor() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral(".Tarsolin.denetlenecek"), QStringLiteral("Tarsolin.ksd")}));
    }

    // Closing the window before the fifth tick restores nothing and starts
    // the main program once; closing it untouched starts it too.
    void kapatma()
    {
        test_ortami o;
        baslatma_kaydi baslatilan;
        const QString yedek = yedek_hazirla(o, 1);
        o.musteri_ekle(QStringLiteral("M00009"), QStringLiteral("SON"));
        const QByteArray once = ozet(o.vt_yolu());
        const pirvaska_yollari yollar = pirvaska_yollari_bul(o.klasor() + QStringLiteral("/Tools"));
        {
            frm_geriyukleme w(yollar);
            w.show();
            w.txt_konum->setText(yedek);
            w.ZemkoXPButton5->click();
            w.ZemkoXPButton7->click();
            QVERIFY(bekle([&] { return w.ProgressBar1->value() >= 40; }));
            w.close();
            // The ticks stopped with the close, so no fifth one can come.
            QVERIFY(!w.Timer1->isActive());
            QVERIFY(!w.frame_geriyukle->suruyor());
            QVERIFY(kuyruk_islensin());
            QCOMPARE(ozet(o.vt_yolu()), once);
            QVERIFY(o.mesajlar.isEmpty());
            QCOMPARE(baslatilan.programlar, QStringList{yollar.ana_program});
        }
        {
            frm_geriyukleme w(yollar);
            w.show();
            w.close();
            QCOMPARE(baslatilan.programlar.size(), 2);
        }
        QVERIFY(o.bitisler.isEmpty());
    }
};

QTEST_MAIN(test_geri_yukleme)
#include "test_geri_yukleme.moc"
