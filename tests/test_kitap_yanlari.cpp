// The journal beside a book at a start: a save of this program killed at
// any point of any size (in a child process, SIGKILL) is rolled back
// silently to the book as it was; a journal that is not shown to be the
// book's own is never applied, and the book is checked as it lies; a check
// that cannot run is no finding; and what the checks find is recorded.
#include "customers/core/musteri_silme.h"
#include "platform/kitap_yanlari.h"
#include "platform/vt_kopyasi.h"
#include "shell/core/gunluk_yedek.h"
#include "shell/core/yedekleme.h"
#include "common/ayarlar.h"
#include "common/veritabani.h"
#include "support/cekirdek_ortami.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <sqlite3.h>

namespace {
olum_ani an_adi(const QString& s)
{
    if (s == QLatin1String("tasma"))
        return olum_ani::tasma;
    if (s == QLatin1String("kayit"))
        return olum_ani::kayit;
    if (s == QLatin1String("gunluk"))
        return olum_ani::gunluk;
    return s == QLatin1String("esitleme") ? olum_ani::esitleme : olum_ani::yok;
}

// The child's work, from its arguments:
//   sifirla <book> <customer> <point> <n>  the program's reset of a customer's account
//   ham <file> <point> <n> <sql>           statements of another program on the file
// It ends with 3 when it was not killed, 2 when it could not begin.
int cocuk(const QStringList& a)
{
    if (a.size() < 5)
        return 2;
    if (a[1] == QLatin1String("sifirla") && a.size() == 6) {
        veritabani_yolu_ayarla(a[2]);
        if (auto hata = veritabani_ac()) {
            std::fprintf(stderr, "%s\n", qPrintable(*hata));
            return 2;
        }
        olum_anini_kur(vt_tutamaci(), an_adi(a[4]), a[5].toInt());
        try {
            musteri_hesabini_sil(a[3].toLongLong(), silme_modu::sifirla);
        } catch (const veritabani_hatasi& h) {
            std::fprintf(stderr, "%s\n", qPrintable(h.aciklama()));
            return 2;
        }
        return 3;
    }
    if (a[1] == QLatin1String("ham") && a.size() == 6) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(a[2]).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return 2;
        olum_anini_kur(db, an_adi(a[3]), a[4].toInt());
        if (sqlite3_exec(db, a[5].toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            return 2;
        }
        return 3;
    }
    return 2;
}

// Runs this test program as a child that does `is` (see cocuk()); true when
// the child was killed, as the point it names was reached.
bool cocukta_oldur(const QStringList& is, QString* cikti)
{
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("TARSOLIN_COCUK"), QStringLiteral("1"));
    p.setProcessEnvironment(ortam);
    p.start(QCoreApplication::applicationFilePath(), is);
    const bool bitti = p.waitForFinished(240000);
    if (!bitti) {
        p.kill();
        p.waitForFinished();
    }
    *cikti = QStringLiteral("çıkış %1: %2").arg(p.exitCode()).arg(QString::fromUtf8(p.readAllStandardError()));
    return bitti && p.exitStatus() == QProcess::CrashExit;
}

// ------------------------------------------------------------ books
// A book with customer M00001 holding `adet` movements with notes of
// `not_boyu` characters, and a second customer with 10 that nothing here
// touches. 100,000 movements with 200-character notes make a book of about
// 80 MB; a reset of that customer changes more pages than the program's
// 64 MB cache holds, so its transaction spills them into the book before
// its commit. Returns the first customer's number.
qint64 hareketli_kitap(cekirdek_ortami& o, int adet, int not_boyu = 20)
{
    const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
    const qint64 ikinci = o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA"));
    vt_islemi is;
    const QString ekle = QStringLiteral(
        "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < ?) "
        "INSERT INTO hareketler (musterino, tarih, saat, zaman, tarihsaat, belgeno, islemtipi, odemesekli, teslimalan, "
        "aciklama, borc, alacak) SELECT ?, date('2020-01-01', '+' || (i % 1500) || ' days'), '10:00:00', "
        "'01.01.2020 10:00', '20200101100000', 'B' || i, CASE i % 2 WHEN 0 THEN 'SATIŞ' ELSE 'TAHSİLAT' END, 'Nakit', "
        "'X', substr(hex(randomblob(?)), 1, ?), 100000 + i % 7, CASE i % 2 WHEN 1 THEN 50000 END FROM s");
    o.sql(ekle, {adet, m, not_boyu, not_boyu});
    o.sql(ekle, {10, ikinci, 20, 20});
    is.tamamla();
    return m;
}

// The book's customers with their movements' count and sums, one text each.
QStringList bakiyeler(const QString& vt)
{
    QStringList l;
    // As the file lies: a journal beside it is not read.
    sqlite3* db = nullptr;
    const QByteArray adres = QUrl::fromLocalFile(vt).toEncoded() + "?immutable=1";
    sqlite3_open_v2(adres.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "select m.musterino, m.firmaadi, m.adisoyadi, count(h.hareketno), total(h.borc), total(h.alacak) "
                       "from musterikart m left join hareketler h using (musterino) group by m.musterino",
                       -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        QStringList alan;
        for (int i = 0; i < 6; ++i)
            alan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        l << alan.join(u':');
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return l;
}

QStringList kurtarma_klasorleri(const cekirdek_ortami& o)
{
    return QDir(o.klasor() + QStringLiteral("/Kurtarma")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QStringList klasordeki_dosyalar(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class test_kitap_yanlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A save of this program killed half-way, whatever its size and
    // wherever it stood: before anything reached the book, while the
    // transaction spilled its pages into the book, or in the middle of the
    // commit. Its journal is the book's own (page 1 first, whatever the
    // size), it is rolled back without a word, and the book is exactly the
    // one before the save. The start's check is then the full one: a book
    // whose index disagreed with its table before the save is found so,
    // which the quick check of the pages does not.
    void kendi_yarim_kaydi_data()
    {
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("not_boyu");
        QTest::addColumn<QString>("an");
        QTest::addColumn<int>("kacinci");
        QTest::addColumn<bool>("dizin_bozuk");
        QTest::newRow("40 hareket, kitaba bir şey yazılmadan") << 40 << 20 << "gunluk" << 2 << false;
        QTest::newRow("40 hareket, kayıt yazılırken") << 40 << 20 << "kayit" << 2 << false;
        QTest::newRow("2.000 hareket, kayıt yazılırken") << 2000 << 20 << "kayit" << 20 << false;
        QTest::newRow("100.000 hareket, önbellek taşarken") << 100000 << 200 << "tasma" << 2000 << false;
        QTest::newRow("100.000 hareket, kayıt yazılırken") << 100000 << 200 << "kayit" << 3000 << false;
        QTest::newRow("dizini bozuk kitapta 2.000 hareket") << 2000 << 20 << "kayit" << 20 << true;
    }
    void kendi_yarim_kaydi()
    {
        QFETCH(int, adet);
        QFETCH(int, not_boyu);
        QFETCH(QString, an);
        QFETCH(int, kacinci);
        QFETCH(bool, dizin_bozuk);
        cekirdek_ortami o;
        const qint64 m = hareketli_kitap(o, adet, not_boyu);
        veritabani_kapat();
        if (dizin_bozuk)
            dizin_bozuklugu_yap(o.vt_yolu(), adet + 3); // a movement of the other customer
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        const QStringList bakiye_once = bakiyeler(o.vt_yolu());

        QString cikti;
        QVERIFY2(cocukta_oldur({QStringLiteral("sifirla"), o.vt_yolu(), QString::number(m), an, QString::number(kacinci)},
                               &cikti),
                 qPrintable(cikti));
        const QString gunluk = o.vt_yolu() + QStringLiteral("-journal");
        QVERIFY(QFileInfo(gunluk).size() > 0);
        if (an == QLatin1String("gunluk")) {
            // Nothing is in the book yet, and the journal's header is not
            // written: the engine would only delete it.
            QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
            QVERIFY(!sicak_gunluk_var_mi(o.vt_yolu()));
        } else {
            // Pages of the save are in the book: without the journal it is
            // half-written.
            QVERIFY(dosya_ozeti(o.vt_yolu()) != once);
            QVERIFY(sicak_gunluk_var_mi(o.vt_yolu()));
            QCOMPARE(gunlugun_sahibi(o.vt_yolu()), gunluk_sahibi::kitabin);
        }

        const yan_dosya_sonucu s = kitap_yanlarini_duzenle(o.vt_yolu(), {});
        QCOMPARE(s.t, yan_dosya_sonucu::tur::temiz);
        QVERIFY(!sicak_gunluk_var_mi(o.vt_yolu()));
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(kurtarma_klasorleri(o).isEmpty());
        QCOMPARE(bakiyeler(o.vt_yolu()), bakiye_once);
        // The start's check of the book is the full one after a rollback.
        QCOMPARE(tam_denetim_istendi(), an != QLatin1String("gunluk"));
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from hareketler where musterino = ?"), {m}).toInt(), adet);
        const auto denetim = kitap_denetimi_isi(tam_denetim_istendi());
        denetim->tamamla();
        const QString bildirim = kopya_sonucu_bildirimi(*denetim);
        if (!dizin_bozuk) {
            QCOMPARE(bildirim, QString());
            QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
            return;
        }
        // The index that disagreed with its table before the save: the
        // quick check of the pages would not have seen it.
        QVERIFY2(bildirim.startsWith(QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu."))
                     && bildirim.contains(QStringLiteral("missing from index")),
                 qPrintable(bildirim));
        const auto kayit = bozukluk_kaydi_oku();
        QVERIFY(kayit && kayit->t == bozukluk_kaydi::tur::celiski);
        veritabani_kapat();
        QVERIFY(program_veritabani_mi(o.vt_yolu()));
    }

    // A journal that is not shown to be the book's own is never applied:
    // it goes into a recovery folder (with a copy of the book as it lay,
    // when it may be the book's own from another program), the book is
    // checked as it lies and opens, and the message says so and names the
    // kept files. What the check finds decides how the book opens.
    void yabanci_gunluk_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("sahip");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QStringList>("saklanan");
        QTest::addColumn<int>("kayit"); // -1: none, else bozukluk_kaydi::tur
        const QString yabanci = QStringLiteral("Veritabanının yanında başka bir veritabanı dosyasına ait");
        const QString belirsiz = QStringLiteral("Veritabanının yanında yarım kalmış bir işlemin günlüğü (Tarsolin.ksd-journal) "
                                                "bulundu, ama bu veritabanına ait olduğu gösterilemiyor");
        const QStringList gunluk{QStringLiteral("Tarsolin.ksd-journal")};
        const QStringList ikisi{QStringLiteral("Tarsolin.ksd"), QStringLiteral("Tarsolin.ksd-journal")};
        QTest::newRow("kopyasında durdurulan VACUUM") << "vacuum" << int(gunluk_sahibi::yabanci) << yabanci << gunluk << -1;
        QTest::newRow("kopyasında durdurulan değişiklik") << "kopya" << int(gunluk_sahibi::belirsiz) << belirsiz << ikisi << -1;
        QTest::newRow("başka bir kitabın kazası") << "baska" << int(gunluk_sahibi::yabanci) << yabanci << gunluk << -1;
        QTest::newRow("başka bir kitabın 1. sayfasız kazası")
            << "baska_sayfasiz" << int(gunluk_sahibi::yabanci) << yabanci << gunluk << -1;
        QTest::newRow("bozuk kitap, başka bir kitabın kazası")
            << "bozuk" << int(gunluk_sahibi::yabanci) << yabanci << gunluk << int(bozukluk_kaydi::tur::diger);
        QTest::newRow("başka bir programın kazası, kitap tutarlı")
            << "arac_tutarli" << int(gunluk_sahibi::belirsiz) << belirsiz << ikisi << -1;
        QTest::newRow("başka bir programın kazası, dizinler tutmuyor")
            << "arac_dizin" << int(gunluk_sahibi::belirsiz) << belirsiz
            << (ikisi + QStringList{QStringLiteral("uyusmayan_kayitlar.txt")}) << int(bozukluk_kaydi::tur::celiski);
        QTest::newRow("tanınmayan günlük") << "cop" << int(gunluk_sahibi::bos)
                                           << "Veritabanının yanında tanınmayan bir günlük dosyası" << gunluk << -1;
    }
    void yabanci_gunluk()
    {
        QFETCH(QString, tur);
        QFETCH(int, sahip);
        QFETCH(QString, bas);
        QFETCH(QStringList, saklanan);
        QFETCH(int, kayit);
        cekirdek_ortami o;
        // 20 customers with 100 movements each.
        for (int i = 1; i <= 20; ++i) {
            const qint64 m = o.musteri_ekle(QStringLiteral("M%1").arg(i, 5, 10, QChar(u'0')), QStringLiteral("MÜŞTERİ %1").arg(i),
                                            QStringLiteral("FİRMA %1").arg(i));
            vt_islemi is;
            for (int j = 0; j < 100; ++j)
                o.hareket_ekle(m, QStringLiteral("SATIŞ"), 100000 + j, QVariant());
            is.tamamla();
        }
        o.sql(QStringLiteral("update hareketler set teslimalan = 'X'"));
        veritabani_kapat();
        const QString gunluk = o.vt_yolu() + QStringLiteral("-journal");
        const QString kopya = o.klasor() + QStringLiteral("/kopya.ksd");
        QString cikti;
        const auto kopyada_oldur = [&](const QString& hazirlik, const QString& an, int kacinci, const QString& sql) {
            QVERIFY(QFile::copy(o.vt_yolu(), kopya));
            dosyada_calistir(kopya, hazirlik);
            QVERIFY2(cocukta_oldur({QStringLiteral("ham"), kopya, an, QString::number(kacinci), sql}, &cikti),
                     qPrintable(cikti));
            QVERIFY(QFile::copy(kopya + QStringLiteral("-journal"), gunluk));
        };
        if (tur == QLatin1String("vacuum")) {
            // One customer's movements changed in the copy, and a second
            // VACUUM of it killed once its pages are in the file.
            kopyada_oldur(QStringLiteral("update hareketler set borc = borc + 10000 where musterino = 3; VACUUM"),
                          QStringLiteral("esitleme"), 1, QStringLiteral("VACUUM"));
        } else if (tur == QLatin1String("kopya")) {
            // Its company names changed in the copy; then names and movements
            // changed there with a small cache, killed as pages spill.
            kopyada_oldur(QStringLiteral("update musterikart set firmaadi = 'BAŞKA ' || musterino"), QStringLiteral("tasma"), 2,
                          QStringLiteral("PRAGMA cache_size=1; BEGIN; UPDATE musterikart SET adisoyadi = 'YABANCI ' || "
                                         "musterino; UPDATE hareketler SET teslimalan = 'Z'"));
        } else if (tur == QLatin1String("baska") || tur == QLatin1String("bozuk")) {
            if (tur == QLatin1String("bozuk"))
                tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("hareketler"));
            const QString baska = o.klasor() + QStringLiteral("/baska.ksd");
            yarim_islem_birak(QStringLiteral(TARSOLIN_PROGRAM_DIR "/Data/Tarsolin.ksd"), baska);
            QVERIFY(QFile::copy(baska + QStringLiteral("-journal"), gunluk));
        } else if (tur == QLatin1String("baska_sayfasiz")) {
            // Another book's transaction that never touched its page 1:
            // the size it records before the transaction is not the book's.
            const QString baska = o.klasor() + QStringLiteral("/baska.ksd");
            QVERIFY(QFile::copy(QStringLiteral(TARSOLIN_PROGRAM_DIR "/Data/Tarsolin.ksd"), baska));
            QFile::setPermissions(baska, QFile::ReadOwner | QFile::WriteOwner);
            dosyada_calistir(baska, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                                   "3000) INSERT INTO musterikart (musterikodu, adisoyadi) SELECT 'Y' || i, "
                                                   "'YARIM ' || i FROM n"));
            QVERIFY2(cocukta_oldur({QStringLiteral("ham"), baska, QStringLiteral("tasma"), QStringLiteral("3"),
                                    QStringLiteral("PRAGMA cache_size=1; BEGIN; UPDATE musterikart SET adisoyadi = 'B' || "
                                                   "musterino")},
                                   &cikti),
                     qPrintable(cikti));
            QVERIFY(QFile::copy(baska + QStringLiteral("-journal"), gunluk));
        } else if (tur.startsWith(QLatin1String("arac"))) {
            // Another program on the book itself, with a small cache, killed
            // while it writes pages into the book: a field no index holds,
            // or one that indexes hold, half changed.
            const QString alan = tur == QLatin1String("arac_tutarli") ? QStringLiteral("teslimalan = 'Y'")
                                                                      : QStringLiteral("borc = borc + 1");
            QVERIFY2(cocukta_oldur({QStringLiteral("ham"), o.vt_yolu(), QStringLiteral("tasma"), QStringLiteral("5"),
                                    QStringLiteral("PRAGMA cache_size=1; BEGIN; UPDATE hareketler SET ") + alan},
                                   &cikti),
                     qPrintable(cikti));
        } else {
            QFile f(gunluk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'Z'));
        }
        QVERIFY(sicak_gunluk_var_mi(o.vt_yolu()));
        QCOMPARE(int(gunlugun_sahibi(o.vt_yolu())), sahip);
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        const QStringList bakiye_once = bakiyeler(o.vt_yolu());

        const yan_dosya_sonucu s = kitap_yanlarini_duzenle(o.vt_yolu(), {});
        QCOMPARE(s.t, yan_dosya_sonucu::tur::bildirim);
        QVERIFY2(s.metin.startsWith(bas), qPrintable(s.metin));
        QVERIFY(!QFileInfo::exists(gunluk));
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        const QStringList k = kurtarma_klasorleri(o);
        QCOMPARE(k.size(), 1);
        const QString klasor = o.klasor() + QStringLiteral("/Kurtarma/") + k[0];
        QVERIFY2(s.metin.contains(klasor), qPrintable(s.metin));
        QCOMPARE(klasordeki_dosyalar(klasor), saklanan);
        if (saklanan.contains(QStringLiteral("Tarsolin.ksd")))
            QCOMPARE(dosya_ozeti(klasor + QStringLiteral("/Tarsolin.ksd")), once);
        if (sahip == int(gunluk_sahibi::belirsiz)) {
            // Checked before it opens: the check's word is in the message.
            QVERIFY2(s.metin.contains(kayit < 0 ? QStringLiteral("sağlam bulundu; olduğu gibi açılıyor")
                                                : QStringLiteral("bozuk bulundu")),
                     qPrintable(s.metin));
            QVERIFY(!tam_denetim_istendi());
        } else if (sahip == int(gunluk_sahibi::yabanci)) {
            // Another file's journal says nothing of the book: it opens, and
            // the start-up's check of it is the full one.
            QVERIFY2(s.metin.endsWith(QStringLiteral("Veritabanı olduğu gibi açılıyor; program onu şimdi baştan sona "
                                                     "denetleyecek.")),
                     qPrintable(s.metin));
            QVERIFY(tam_denetim_istendi());
            QCOMPARE(veritabani_ac(), std::nullopt);
            const auto denetim = kitap_denetimi_isi(true);
            denetim->tamamla();
            kopya_sonucu_bildirimi(*denetim);
            veritabani_kapat();
        }
        const auto bulunan = bozukluk_kaydi_oku();
        QCOMPARE(bulunan ? int(bulunan->t) : -1, kayit);
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        if (kayit >= 0)
            return;
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(veritabani_yazilamiyor(), std::nullopt);
        veritabani_kapat();
        QCOMPARE(bakiyeler(o.vt_yolu()), bakiye_once);
    }

    // A check that does not run to its end (here: reads of the file fail)
    // has found nothing: it is said as a failure, never taken for damage.
    void denetim_yapilamadi_data()
    {
        QTest::addColumn<QString>("nerede");
        QTest::newRow("dosyanın denetimi") << "dosya";
        QTest::newRow("elle alınan yedeğin denetimi") << "elle_yedek";
        QTest::newRow("açılışta kitabın denetimi") << "acilis";
        QTest::newRow("başka programın günlüğü kaldırıldıktan sonra") << "gunluk";
    }
    void denetim_yapilamadi()
    {
        QFETCH(QString, nerede);
        cekirdek_ortami o;
        hareketli_kitap(o, 2000);
        if (nerede == QLatin1String("dosya")) {
            veritabani_kapat();
            okuma_arizasi ariza(QStringLiteral("/Tarsolin.ksd"), 32 * 4096); // past the schema's pages
            QString neden;
            QVERIFY(!program_veritabani_mi(o.vt_yolu(), &neden));
            QVERIFY2(neden.startsWith(QStringLiteral("Veritabanı dosyası denetlenemedi. Veritabanı dosyası okunurken ya da "
                                                     "yazılırken bir disk hatası oluştu.")),
                     qPrintable(neden));
            return;
        }
        if (nerede == QLatin1String("elle_yedek")) {
            const QString klasor = o.klasor() + QStringLiteral("/yedekler");
            const auto is = elle_yedek_isi(o.vt_yolu(), klasor, klasor + QStringLiteral("/Tarsolin_1.ydk"));
            okuma_arizasi ariza(QStringLiteral("/Tarsolin_1.ydk"), 4096);
            QCOMPARE(is->tamamla(), vt_kopyasi::durum::hata);
            QVERIFY(is->yerlesti() && is->hata_turu() == vt_kopyasi::sorun::denetlenemedi);
            const QString m_ = kopya_sonucu_bildirimi(*is);
            QVERIFY2(m_.contains(QStringLiteral("denetlenemedi")) && m_.contains(QStringLiteral("bozuk olduğu anlamına gelmez"))
                         && !m_.contains(QStringLiteral("bozuk bulundu")) && !m_.contains(QStringLiteral("kopyalandığı anda bozuktu")),
                     qPrintable(m_));
            QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
            QCOMPARE(veritabani_yazilamiyor(), std::nullopt);
            return;
        }
        if (nerede == QLatin1String("acilis")) {
            // The start's check reads a copy of the book.
            const auto is = kitap_denetimi_isi(true);
            okuma_arizasi ariza(QStringLiteral(".tmp"), 32 * 4096);
            QCOMPARE(is->tamamla(), vt_kopyasi::durum::hata);
            QCOMPARE(is->hata_turu(), vt_kopyasi::sorun::denetlenemedi);
            const QString m_ = kopya_sonucu_bildirimi(*is);
            QVERIFY2(m_.startsWith(QStringLiteral("Veritabanı açılışta denetlenemedi: kopyası denetlenirken okunamadı. "
                                                  "Bu, veritabanının bozuk olduğu anlamına gelmez; denetim, program bir "
                                                  "sonraki açılışta yeniden yapılacak.\n\nDosya denetlenirken sonuna "
                                                  "kadar okunamadı.\nVeritabanı dosyası okunurken")),
                     qPrintable(m_));
            QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
            QCOMPARE(veritabani_yazilamiyor(), std::nullopt);
            return;
        }
        // Another program killed on the book: its journal is set aside, and
        // the book is checked before it opens.
        veritabani_kapat();
        QString cikti;
        QVERIFY2(cocukta_oldur({QStringLiteral("ham"), o.vt_yolu(), QStringLiteral("tasma"), QStringLiteral("5"),
                                QStringLiteral("PRAGMA cache_size=1; BEGIN; UPDATE hareketler SET teslimalan = 'Y'")},
                               &cikti),
                 qPrintable(cikti));
        QCOMPARE(gunlugun_sahibi(o.vt_yolu()), gunluk_sahibi::belirsiz);
        yan_dosya_sonucu s;
        {
            okuma_arizasi ariza(QStringLiteral("/Tarsolin.ksd"), 32 * 4096);
            s = kitap_yanlarini_duzenle(o.vt_yolu(), {});
        }
        QCOMPARE(s.t, yan_dosya_sonucu::tur::bildirim);
        QVERIFY2(s.metin.contains(QStringLiteral("Veritabanı olduğu gibi açılıyor, ancak denetlenemedi: Dosya "
                                                 "denetlenirken sonuna kadar okunamadı.\nVeritabanı dosyası okunurken"))
                     && s.metin.contains(QStringLiteral("bir sonraki açılışta yeniden baştan sona denetleyecek")),
                 qPrintable(s.metin));
        QVERIFY(!sicak_gunluk_var_mi(o.vt_yolu()));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
        QVERIFY(tam_denetim_istendi());
        QVERIFY(butun_mu(o.vt_yolu()));
    }

    // The request for a full check and the record of damage are written
    // checked: where they cannot be written, the caller hears why.
    void bulgu_yazilamaz()
    {
        cekirdek_ortami o;
        hareketli_kitap(o, 2000);
        veritabani_kapat();
        tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("hareketler"));
        QCOMPARE(veritabani_ac(), std::nullopt);
        const QString veri = o.klasor() + QStringLiteral("/Data");
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::ExeOwner);
        QString neden, bildirim;
        bool istendi = true;
        {
            izin_kisiti kisit;
            istendi = tam_denetim_iste(o.vt_yolu(), &neden);
            const auto is = kitap_denetimi_isi(true);
            is->tamamla();
            bildirim = kopya_sonucu_bildirimi(*is);
        }
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!istendi);
        QVERIFY2(neden.contains(QStringLiteral(".Tarsolin.denetlenecek yazılamadı")), qPrintable(neden));
        QVERIFY(!tam_denetim_istendi());
        QVERIFY2(bildirim.startsWith(QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu."))
                     && bildirim.contains(QStringLiteral("Bu bulgu veritabanının yanına kaydedilemedi")),
                 qPrintable(bildirim));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
        // The open book is kept from writes all the same.
        QVERIFY(veritabani_yazilamiyor());
    }
};

int main(int argc, char* argv[])
{
    test_katmanini_kur();
    QCoreApplication uygulama(argc, argv);
    if (qEnvironmentVariableIsSet("TARSOLIN_COCUK"))
        return cocuk(uygulama.arguments());
    test_kitap_yanlari t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_kitap_yanlari.moc"
