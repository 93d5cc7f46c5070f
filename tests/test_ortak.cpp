// Shared core: Turkish upper case, exact money, regional formats, record
// sources, the single-row settings tables and the daily backup.
#include "platform/dosya.h"
#include "reports/core/rapor_cikti.h"
#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/firma_kaydi.h"
#include "common/kayit_kaynagi.h"
#include "common/metin.h"
#include "common/para.h"
#include "common/saat.h"
#include "common/satir_okuyucu.h"
#include "common/sifre_kaydi.h"
#include "common/sorgu_modeli.h"
#include "common/turkce_siralama.h"
#include "common/veritabani.h"
#include "customers/core/hareket_listesi.h"
#include "shell/core/gunluk_yedek.h"
#include "support/cekirdek_ortami.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
// Runs `is` on a thread of its own: true when it ends within 10 s. A read
// still blocked on the FIFO `fifo` is then let go (a writer opens and closes
// it), so a failing test ends too.
bool beklemeden_biter(const std::function<void()>& is, const QString& fifo)
{
    // Atomic because the worker thread sets it while the test thread polls it.
    std::atomic<bool> bitti = false;
    std::thread t([&] {
        is();
        bitti = true;
    });
    // Polls the flag for up to 10000 ms; the result only records whether the job ended in time.
    const bool zamaninda = bekle([&] { return bitti.load(); }, 10000);
    // Opening the FIFO for writing with O_NONBLOCK succeeds only while a reader holds it; opening
    // and closing it at once gives that reader end-of-file, so its read returns. With no reader,
    // or an empty fifo path, the open fails and the loop just waits.
    while (!bitti) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        QTest::qWait(10);
    }
    // Joined before returning because the thread's lambda refers to bitti and is on this frame.
    t.join();
    return zamaninda;
}

// What takes the place of a settings file: a FIFO, a link to one elsewhere,
// a folder, or a regular file far larger than a settings file. Returns the
// FIFO that a blocked read waits on (empty when there is none).
QString duzensiz_dosya_koy(const QString& yol, const QString& tur, const QString& baska_klasor)
{
    // Whatever stood at the path goes first, so mkfifo and link do not fail on an existing file.
    QFile::remove(yol);
    if (tur == QStringLiteral("fifo")) {
        ::mkfifo(QFile::encodeName(yol).constData(), 0600);
        return yol;
    }
    if (tur == QStringLiteral("fifo bağlantısı")) {
        // The FIFO lies in another folder and the settings path is a symbolic link to it; the
        // FIFO's own path is returned because that is what a blocked read waits on.
        const QString fifo = baska_klasor + QStringLiteral("/fifo");
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QFile::link(fifo, yol);
        return fifo;
    }
    if (tur == QStringLiteral("klasör")) {
        QDir().mkpath(yol);
        return {};
    }
    // A regular file whose first entry is valid but which is padded with 1 MiB of ';': if it were
    // read at all, the date format would become yyyy/MM/dd, so seeing the default proves the size
    // check rejected it.
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("[General]\nsShortDate=yyyy/MM/dd\n");
        f.write(QByteArray(1024 * 1024, ';'));
    }
    return {};
}

bool fifo_mu(const QString& yol)
{
    struct stat b;
    // lstat does not follow links, so this reports whether the path itself is still a FIFO rather
    // than having been replaced by a regular file.
    return ::lstat(QFile::encodeName(yol).constData(), &b) == 0 && S_ISFIFO(b.st_mode);
}
} // namespace

// Tests of the shared core, run under QTEST_GUILESS_MAIN, so no window is ever created.
class test_ortak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buyuk_harf_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        // Turkish casing: dotted i becomes İ and dotless ı becomes I, unlike the default Latin
        // rule.
        QTest::newRow("istanbul ılıca") << "istanbul ılıca" << "İSTANBUL ILICA";
        QTest::newRow("çiğdem") << "çiğdem" << "ÇİĞDEM";
        QTest::newRow("zaten büyük") << "ŞEKER ÖĞÜT İ I" << "ŞEKER ÖĞÜT İ I";
        QTest::newRow("boş") << "" << "";
        QTest::newRow("rakam ve işaret") << "a-1 b/2, ş." << "A-1 B/2, Ş.";
        // ß stays one character instead of becoming SS, so the upper-case text keeps its length;
        // the second check below holds this for every row.
        QTest::newRow("ß uzunluğu korur") << "straße" << "STRAßE";
    }
    void buyuk_harf()
    {
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(::buyuk_harf(girdi), beklenen);
        QCOMPARE(::buyuk_harf(girdi).size(), girdi.size());
    }

    void para_oku_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<qlonglong>("ham");
        // Amounts are kept at four decimals: 1.234,50 is 1234.5 × 10000 = 12345000 raw, and 0,0005
        // is the smallest step, 5 raw.
        QTest::newRow("gruplu") << "1.234,50" << true << 12345000LL;
        QTest::newRow("düz") << "1234,5" << true << 12345000LL;
        QTest::newRow("tam") << "20" << true << 200000LL;
        QTest::newRow("eksi") << "-20,00" << true << -200000LL;
        QTest::newRow("dört ondalık") << "0,0005" << true << 5LL;
        QTest::newRow("boşluklu") << " 15,75 " << true << 157500LL;
        QTest::newRow("virgülle başlar") << ",5" << true << 5000LL;
        // The largest value that fits a signed 64-bit integer, read exactly with its four
        // decimals.
        QTest::newRow("büyük gruplu") << "922.337.203.685.477,5807" << true << 9223372036854775807LL;
        QTest::newRow("çok virgül") << "1,2,3" << false << 0LL;
        QTest::newRow("harf") << "12a" << false << 0LL;
        QTest::newRow("boş") << "" << false << 0LL;
        QTest::newRow("yalnız eksi") << "-" << false << 0LL;
        // Thousands groups must be three digits, so 12.34 is refused rather than read as 1234.
        QTest::newRow("yanlış grup") << "12.34" << false << 0LL;
        // A fifth decimal is refused, not rounded.
        QTest::newRow("beş ondalık") << "1,23456" << false << 0LL;
        // One unit above the largest readable value: 922337203685478 × 10000 exceeds the 64-bit
        // range.
        QTest::newRow("taşma") << "922.337.203.685.478" << false << 0LL;
        // 1234567890123456 × 10000 is about 1.2 × 10^19, beyond the 64-bit limit of about 9.22 ×
        // 10^18, so the text is refused.
        QTest::newRow("16 basamak") << "1234567890123456" << false << 0LL;
    }
    void para_oku()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(qlonglong, ham);
        // The separators are passed explicitly, so these rows do not depend on the regional
        // settings.
        const auto p = para::oku(metin, QStringLiteral(","), QStringLiteral("."));
        QCOMPARE(p.has_value(), gecerli);
        if (gecerli)
            QCOMPARE(p->ham_deger(), ham);
    }

    void para_bicim_data()
    {
        QTest::addColumn<qlonglong>("ham");
        QTest::addColumn<QString>("bicim");
        QTest::addColumn<QString>("duz");
        QTest::newRow("sıfır") << 0LL << "0,00" << "0";
        QTest::newRow("binli") << 12345000LL << "1.234,50" << "1234,5";
        QTest::newRow("milyon") << 12345678900LL << "1.234.567,89" << "1234567,89";
        QTest::newRow("eksi") << -12502500LL << "-1.250,25" << "-1250,25";
        // bicimle rounds to two decimals with halves away from zero: 50 raw is 0,005 and shows as
        // 0,01, and −50 as −0,01.
        QTest::newRow("yarım yukarı") << 50LL << "0,01" << "0,005";
        QTest::newRow("eksi yarım") << -50LL << "-0,01" << "-0,005";
        // −49 raw rounds to zero and is shown without a minus sign; duz_metin keeps three
        // decimals, so it shows −0,005.
        QTest::newRow("eksi, kuruşun yarısından az") << -49LL << "0,00" << "-0,005";
        // 12345 raw is 1,2345; at three decimals duz_metin rounds the half to the even digit,
        // giving 1,234, while bicimle gives 1,23.
        QTest::newRow("üç ondalık çift") << 12345LL << "1,23" << "1,234";
        // 9223372036854775800 is the largest raw value whose last two of four decimals are zero:
        // 922337203685477,5800.
        QTest::newRow("en büyük iki ondalık") << 9223372036854775800LL << "922.337.203.685.477,58" << "922337203685477,58";
    }
    void para_bicim()
    {
        QFETCH(qlonglong, ham);
        QFETCH(QString, bicim);
        QFETCH(QString, duz);
        QCOMPARE(para::ham(ham).bicimle(), bicim);
        // bicimle_tl is bicimle followed by " TL".
        QCOMPARE(para::ham(ham).bicimle_tl(), bicim + " TL");
        QCOMPARE(para::ham(ham).duz_metin(3), duz);
    }

    void bakiye_kurali_data()
    {
        QTest::addColumn<qlonglong>("borc");
        QTest::addColumn<qlonglong>("alacak");
        QTest::addColumn<qlonglong>("bakiye");
        QTest::addColumn<QString>("durum");
        // The balance is debit minus credit: 1500,00 − 2750,25 = −1250,25, and a negative balance
        // is (A).
        QTest::newRow("alacaklı") << 15000000LL << 27502500LL << -12502500LL << "(A)";
        // Zero counts as (B), like any positive balance.
        QTest::newRow("sıfır borçlu") << 1000000LL << 1000000LL << 0LL << "(B)";
        QTest::newRow("boş") << 0LL << 0LL << 0LL << "(B)";
        // The balance is rounded to two decimals with halves to even: 0,125 (1250 raw) becomes
        // 0,12 and 0,135 becomes 0,14.
        QTest::newRow("yarım çifte aşağı") << 1250LL << 0LL << 1200LL << "(B)";
        QTest::newRow("yarım çifte yukarı") << 1350LL << 0LL << 1400LL << "(B)";
        // 0 − 40 raw is −0,004, which rounds to zero and so gives (B).
        QTest::newRow("sıfıra yuvarlanan eksi") << 0LL << 40LL << 0LL << "(B)";
        QTest::newRow("eksi yarım") << 0LL << 1250LL << -1200LL << "(A)";
    }
    void bakiye_kurali()
    {
        QFETCH(qlonglong, borc);
        QFETCH(qlonglong, alacak);
        QFETCH(qlonglong, bakiye);
        QFETCH(QString, durum);
        const bakiye_sonucu b = bakiye_hesapla(para::ham(borc), para::ham(alacak));
        QCOMPARE(b.bakiye.ham_deger(), bakiye);
        QCOMPARE(b.durum(), durum);
    }

    void para_tasmasi()
    {
        // Money arithmetic throws std::overflow_error instead of wrapping.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, para::ham(9223372036854775807LL) + para::ham(1));
        // The largest value ends in …5807; rounding it to three decimals would raise it to …5810,
        // past the 64-bit limit, so this throws too.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, para::ham(9223372036854775807LL).yuvarla_cift(3));
    }

    void bolgesel_bicimler()
    {
        cekirdek_ortami o(false);
        const QDate d(2024, 3, 7);
        // Without a regional file the defaults apply: dd.MM.yyyy dates, long dates with the
        // Turkish month and day names, and two-digit HH:mm:ss times.
        QCOMPARE(tarih_metni(d), QStringLiteral("07.03.2024"));
        QCOMPARE(uzun_tarih_metni(d), QStringLiteral("07 Mart 2024 Perşembe"));
        QCOMPARE(saat_metni(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
        QCOMPARE(tarih_oku(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
        // A hand-written value is followed; the missing ones stay Venumor's.
        {
            QSettings s(bolgesel_dosya_yolu(), QSettings::IniFormat);
            s.setValue(QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("yyyy/MM/dd"));
            s.setValue(QLatin1String(bolgesel_anahtar_saat), QStringLiteral("H:mm:ss"));
        }
        bolgesel_yeniden_oku();
        QCOMPARE(tarih_metni(d), QStringLiteral("2024/03/07"));
        QCOMPARE(saat_metni(QTime(9, 5, 7)), QStringLiteral("9:05:07"));
        // Only the keys written are changed; the decimal separator keeps its default.
        QCOMPARE(bolgesel().ondalik, QStringLiteral(","));
        // Removing the file and reading again brings the defaults back.
        QFile::remove(bolgesel_dosya_yolu());
        bolgesel_yeniden_oku();
        QCOMPARE(tarih_metni(d), QStringLiteral("07.03.2024"));
    }

    // The separators are checked as they are read: a pair that money
    // could not be read back with gives way to "," and "." (a decimal
    // separator "0" once stored 100 as 1,00 TL); a sound pair is followed.
    void bolgesel_ayiricilar_data()
    {
        QTest::addColumn<QString>("ondalik");
        QTest::addColumn<QString>("binlik");
        QTest::addColumn<QString>("beklenen_ondalik");
        QTest::addColumn<QString>("beklenen_binlik");
        QTest::addColumn<QString>("yuz");
        QTest::newRow("rakam ondalık") << "0" << "." << "," << "." << "100,00";
        // A pair with one bad member is dropped as a whole: both separators return to "," and ".";
        // the same holds for the identical pair, the pair where one is contained in the other, and
        // the minus sign.
        QTest::newRow("rakam binlik") << "," << "1" << "," << "." << "100,00";
        QTest::newRow("ikisi aynı") << "." << "." << "," << "." << "100,00";
        QTest::newRow("biri ötekinin içinde") << "," << ",," << "," << "." << "100,00";
        QTest::newRow("eksi işareti") << "-" << "." << "," << "." << "100,00";
        // A sound pair is kept even though it swaps the defaults, and 100 is shown as 100.00.
        QTest::newRow("İngiliz düzeni") << "." << "," << "." << "," << "100.00";
        // A space is accepted as the thousands separator.
        QTest::newRow("boşluklu binlik") << "," << " " << "," << " " << "100,00";
    }
    void bolgesel_ayiricilar()
    {
        QFETCH(QString, ondalik);
        QFETCH(QString, binlik);
        QFETCH(QString, beklenen_ondalik);
        QFETCH(QString, beklenen_binlik);
        QFETCH(QString, yuz);
        cekirdek_ortami o(false);
        {
            QSettings s(bolgesel_dosya_yolu(), QSettings::IniFormat);
            s.setValue(QLatin1String(bolgesel_anahtar_ondalik), ondalik);
            s.setValue(QLatin1String(bolgesel_anahtar_binlik), binlik);
        }
        bolgesel_yeniden_oku();
        QCOMPARE(bolgesel().ondalik, beklenen_ondalik);
        QCOMPARE(bolgesel().binlik, beklenen_binlik);
        const para p = para::ham(1000000);
        QCOMPARE(p.bicimle(), yuz);
        // Whatever pair is in force, a formatted amount reads back to the same value.
        QCOMPARE(para::oku(p.bicimle()), std::optional<para>(p));
        // 1, the group separator, 234, the decimal separator, 5 (1.234,5 under the defaults) must
        // read as 12345000 raw.
        QCOMPARE(para::oku(QStringLiteral("1") + beklenen_binlik + QStringLiteral("234") + beklenen_ondalik + QStringLiteral("5")),
                 std::optional<para>(para::ham(12345000)));
    }

    // The clock's time to the minute under any time pattern: the seconds
    // go with their separator (or a quoted unit after them); the rest, the
    // AM/PM marker too, stays.
    void saniyesiz_saat_data()
    {
        QTest::addColumn<QString>("desen");
        QTest::addColumn<QString>("saniyesiz");
        QTest::addColumn<QString>("metin"); // at 20:04:07
        QTest::newRow("Venumor") << "HH:mm:ss" << "HH:mm" << "20:04";
        QTest::newRow("sıfırsız") << "H:mm:ss" << "H:mm" << "20:04";
        // At 20:04:07 a 12-hour pattern gives 8:04 with the ÖS marker, which is kept after the
        // seconds are removed.
        QTest::newRow("12 saat") << "h:mm:ss tt" << "h:mm tt" << "8:04 ÖS";
        QTest::newRow("12 saat sıfırlı") << "hh:mm:ss tt" << "hh:mm tt" << "08:04 ÖS";
        QTest::newRow("öğleden sonra başta") << "tt h:mm:ss" << "tt h:mm" << "ÖS 8:04";
        QTest::newRow("tek harfli") << "h:m:s t" << "h:m t" << "8:4 ÖS";
        QTest::newRow("noktalı") << "HH.mm.ss" << "HH.mm" << "20.04";
        // A quoted unit that follows the seconds ('sn') goes with them; the units of hours and
        // minutes stay.
        QTest::newRow("birimli") << "HH'sa' mm'dk' ss'sn'" << "HH'sa' mm'dk'" << "20sa 04dk";
        QTest::newRow("saniyesiz") << "HH:mm" << "HH:mm" << "20:04";
        // Seconds that come first go with the separator after them.
        QTest::newRow("saniye başta") << "ss:HH:mm" << "HH:mm" << "20:04";
    }
    void saniyesiz_saat()
    {
        QFETCH(QString, desen);
        QFETCH(QString, saniyesiz);
        QFETCH(QString, metin);
        cekirdek_ortami o(false);
        // The pattern is first converted on its own, then the same pattern is put in the regional
        // file and used through saat_dakika_metni.
        QCOMPARE(saniyesiz_desen(desen), saniyesiz);
        {
            QSettings s(bolgesel_dosya_yolu(), QSettings::IniFormat);
            s.setValue(QLatin1String(bolgesel_anahtar_saat), desen);
        }
        bolgesel_yeniden_oku();
        QCOMPARE(saat_dakika_metni(QTime(20, 4, 7)), metin);
    }

    // A regional settings file is read only when it is a regular file of a
    // settings file's size, and a value only when it is text as Venumor
    // writes it: anything else gives the defaults without waiting (a FIFO
    // once blocked the start) and "�" never shows in an amount.
    void bolgesel_okunamayan_dosya_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QByteArray>("icerik"); // the file's bytes, for a regular file
        QTest::newRow("fifo") << "fifo" << QByteArray();
        QTest::newRow("fifo bağlantısı") << "fifo bağlantısı" << QByteArray();
        QTest::newRow("klasör") << "klasör" << QByteArray();
        QTest::newRow("çok büyük") << "büyük" << QByteArray();
        // \xff is not valid UTF-8, so this value is discarded and the separator keeps its default.
        QTest::newRow("UTF-8 olmayan ayırıcı") << "" << QByteArray("[General]\nsDecimal=\xff\n");
        // A control character as a separator is refused in the same way.
        QTest::newRow("denetim karakterli ayırıcı") << "" << QByteArray("[General]\nsThousand=\x1f\n");
        QTest::newRow("UTF-8 olmayan tarih") << "" << QByteArray("[General]\nsShortDate=dd\xff" "MM\n");
    }
    void bolgesel_okunamayan_dosya()
    {
        QFETCH(QString, tur);
        QFETCH(QByteArray, icerik);
        cekirdek_ortami o(false);
        QTemporaryDir baska;
        const QString yol = bolgesel_dosya_yolu();
        QString fifo;
        // An empty kind means a regular file holding exactly the row's bytes; every other kind is
        // built by duzensiz_dosya_koy.
        if (tur.isEmpty()) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        } else {
            fifo = duzensiz_dosya_koy(yol, tur, baska.path());
        }
        // The re-read must end within 10 s; for kinds without a FIFO, the empty fifo path gives
        // the helper nothing to unblock.
        QVERIFY(beklemeden_biter([] { bolgesel_yeniden_oku(); }, fifo));
        // Every field must equal a default-constructed bolgesel_bicimler, so nothing from the
        // unreadable file got through.
        QVERIFY(bolgesel() == ::bolgesel_bicimler{});
        QCOMPARE(para::ham(12345000).bicimle(), QStringLiteral("1.234,50"));
        QCOMPARE(tarih_metni(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
        // A link to a regular file is followed.
        QFile::remove(yol);
        QDir(yol).removeRecursively();
        {
            QSettings s(baska.path() + QStringLiteral("/gercek.ini"), QSettings::IniFormat);
            s.setValue(QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("yyyy/MM/dd"));
        }
        QVERIFY(QFile::link(baska.path() + QStringLiteral("/gercek.ini"), yol));
        bolgesel_yeniden_oku();
        QCOMPARE(tarih_metni(QDate(2024, 3, 5)), QStringLiteral("2024/03/05"));
    }

    // Order.conf that is not a regular file: the listing takes the default
    // order without waiting, and a new order is not written into (or over)
    // what stands there or what a link points at.
    void siralama_dosyasi_duzenli_degil_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("fifo bağlantısı") << "fifo bağlantısı";
        QTest::newRow("klasör") << "klasör";
    }
    void siralama_dosyasi_duzenli_degil()
    {
        QFETCH(QString, tur);
        cekirdek_ortami o(false);
        QTemporaryDir baska;
        // The thing of the given kind is placed at the order file's own path.
        const QString fifo = duzensiz_dosya_koy(siralama_dosyasi(), tur, baska.path());
        QString siralama;
        QVERIFY(beklemeden_biter([&] { siralama = siralama_oku(); }, fifo));
        QCOMPARE(siralama, varsayilan_siralama());
        // The write is refused and reports false instead of writing through a link or into a FIFO.
        QVERIFY(!siralama_dosyaya_yaz(QStringLiteral("belgeno asc")));
        // The FIFO must still be a FIFO, or the folder still a folder: the refused write replaced
        // nothing.
        if (!fifo.isEmpty())
            QVERIFY(fifo_mu(fifo));
        else
            QVERIFY(QFileInfo(siralama_dosyasi()).isDir());
    }

    // Texts that become part of a file name never name another folder.
    void dosya_adina_uygun_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("eğik çizgi") << "Müşteri B/A Raporu" << "Müşteri B_A Raporu";
        QTest::newRow("ters eğik çizgi") << "M\\01" << "M_01";
        // The dots stay, but with the separators replaced the result is one name rather than a
        // path upward.
        QTest::newRow("üst klasör") << "../../etc" << ".._.._etc";
        // Control characters such as the newline and tab become underscores like the separators.
        QTest::newRow("denetim karakteri") << QStringLiteral("A\nB\tC") << "A_B_C";
        QTest::newRow("dokunulmaz") << "Musteri_Ekstre_M00012_" << "Musteri_Ekstre_M00012_";
    }
    void dosya_adina_uygun()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(::dosya_adina_uygun(metin), beklenen);
    }

    // A short date with path separators, blanks or a line break still makes
    // a single file name for the backups and the exports.
    void tarih_etiketi_dosya_adi()
    {
        cekirdek_ortami o(false);
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        {
            QSettings s(bolgesel_dosya_yolu(), QSettings::IniFormat);
            // A short date pattern holding both a slash and a backslash.
            s.setValue(QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("dd/MM\\yyyy"));
        }
        bolgesel_yeniden_oku();
        // The date printed with that pattern turns into a label that holds no separator.
        QCOMPARE(tarih_etiketi_yap(tarih_metni(QDate(2024, 3, 5))), QStringLiteral("05_03_2024"));
        QCOMPARE(tarih_etiketi_yap(QStringLiteral("05\n03")), QStringLiteral("05_03"));
        // The export name is the cleaned text, then the date label, then the .xls extension.
        QCOMPARE(disa_aktarma_adi(QStringLiteral("Musteri_Ekstre_A/B\\C_"), true, disa_aktarma_turu::excel),
                 QStringLiteral("Musteri_Ekstre_A_B_C_05_03_2024.xls"));
        saat_sabitle({});
    }

    // What no text may hold goes; everything else, pairs and all, stays.
    void gecersiz_karakterler_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // Lone surrogate halves are removed wherever they stand.
        QTest::newRow("eşsiz yüksek yarım sonda") << QStringLiteral("AB") + QChar(0xD83D) << "AB";
        QTest::newRow("eşsiz yüksek yarım arada") << QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B") << "AB";
        QTest::newRow("eşsiz alçak yarım") << QChar(0xDE00) + QStringLiteral("AB") << "AB";
        // A low half before a high half is not a valid pair, so both go and nothing remains.
        QTest::newRow("ters sıralı çift") << QString(QChar(0xDE00)) + QChar(0xD83D) << "";
        QTest::newRow("U+FFFF ve U+FFFE") << QStringLiteral("A") + QChar(0xFFFF) + QChar(0xFFFE) << "A";
        // U+FFFF, U+FFFE and U+FDD0 to U+FDEF are Unicode noncharacters and are removed.
        QTest::newRow("U+FDD0..U+FDEF") << QString(QChar(0xFDD0)) + QChar(0xFDEF) + QStringLiteral("Z") << "Z";
        // U+1FFFF is also a noncharacter; written as a surrogate pair it is removed as one
        // character.
        QTest::newRow("U+1FFFF") << QStringLiteral("A") + QChar(0xD83F) + QChar(0xDFFF) << "A";
        // A valid surrogate pair, such as an emoji, is kept.
        QTest::newRow("emoji kalır") << QStringLiteral("A😀B") << QStringLiteral("A😀B");
        QTest::newRow("Türkçe kalır") << QStringLiteral("ÇĞİÖŞÜçğıöşü") << QStringLiteral("ÇĞİÖŞÜçğıöşü");
        // The replacement character U+FFFD is ordinary text and stays.
        QTest::newRow("U+FFFD kalır") << QString(QChar(0xFFFD)) << QString(QChar(0xFFFD));
        QTest::newRow("denetim karakterleri") << QStringLiteral("05\x01\x07\x1b" "32") << "0532";
        // NUL, DEL, carriage return, newline and tab all go: only "ABC" is left.
        QTest::newRow("NUL, DEL, satır sonu, sekme") << QStringLiteral("A") + QChar(0) + QStringLiteral("B\x7f\r\n\tC")
                                                   << "ABC";
        // Bidirectional embedding, override and isolate controls are removed, while the plain
        // space stays.
        QTest::newRow("yön denetimleri") << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd\u202E e\u2066f\u2067g\u2068h\u2069")
                                         << "abcd efgh";
    }
    void gecersiz_karakterler()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(gecersiz_karakterleri_at(metin), beklenen);
    }

    void kayit_kaynagi_siralama()
    {
        kayit_kaynagi k;
        k.secim = QStringLiteral("select * from musterikart");
        // A prefix search becomes a range on the column, with two bound values, so characters such
        // as ', % and _ in the prefix need no escaping and act as plain text.
        k.kosul(onek_kosulu(QStringLiteral("firmaadi")), onek_degerleri(QStringLiteral("A'%_*")));
        // A second sirala replaces the first: only firmaadi remains, and the requested direction
        // comes out in lower case.
        k.sirala(QStringLiteral("adisoyadi"), QStringLiteral("DESC"));
        k.sirala(QStringLiteral("firmaadi"), QStringLiteral("ASC"));
        // One order: the text field in Turkish order, then the unique key.
        QCOMPARE(k.sql(), QStringLiteral("select * from musterikart where (firmaadi >= ? and firmaadi < ?) order by ")
                              + turkce_anahtar_ifadesi(QStringLiteral("firmaadi")) + QStringLiteral(" asc, musterino asc"));
        QCOMPARE(k.degerler.size(), 2);
        QString yon;
        // Each call flips the passed string and returns it: an empty string becomes DESC, then
        // ASC, then DESC again.
        QCOMPARE(sort_direction_cevir(yon), QStringLiteral("DESC"));
        QCOMPARE(sort_direction_cevir(yon), QStringLiteral("ASC"));
        QCOMPARE(sort_direction_cevir(yon), QStringLiteral("DESC"));
    }

    void onek_aramasi_harfi_harfine()
    {
        cekirdek_ortami o;
        o.musteri_ekle("M00001", "A%B");
        o.musteri_ekle("M00002", "AXB");
        o.musteri_ekle("M00003", "O'NEIL");
        auto say = [](const QString& onek) {
            return tek_deger(QStringLiteral("select count(*) from musterikart where ") + onek_kosulu("adisoyadi"),
                             onek_degerleri(onek))
                .toInt();
        };
        // % is matched as itself, so "A%" finds only A%B and not AXB.
        QCOMPARE(say("A%"), 1);
        QCOMPARE(say("A"), 2);
        // The quote needs no escaping, since the prefix goes in as a bound value.
        QCOMPARE(say("O'N"), 1);
        // An empty prefix matches every customer.
        QCOMPARE(say(""), 3);
    }

    // A read ends "done" only after every row; a step that fails part-way
    // ends "failed" with the engine's error, never as a short result.
    void satir_okuyucu_sonu()
    {
        cekirdek_ortami t;
        const qint64 m = t.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        // Five sales with debits of 1,00 to 5,00 (10000 raw per unit).
        for (int i = 1; i <= 5; ++i)
            t.hareket_ekle(m, QStringLiteral("SATIŞ"), i * 10000LL, QVariant());
        // A function of this connection that fails on its third call.
        hata_islevi ucuncude;
        hata_islevi_kur("ucuncude_hata", &ucuncude);

        {
            // The source is built from its parts: a select, one condition with its value and an
            // ordering by hareketno.
            satir_okuyucu o(kayit_kaynagi{QStringLiteral("select borc, tarih from hareketler"),
                                          {QStringLiteral("musterino=?")}, {m}, QStringLiteral("hareketno"), 0, {}});
            int n = 0;
            while (o.sonraki()) {
                ++n;
                // Column lookup ignores case: BORC finds the borc column.
                QCOMPARE(o.hucre(o.sutun(QStringLiteral("BORC")), hucre_bicimi::para_tl), QStringLiteral("%1,00 TL").arg(n));
                QCOMPARE(o.hucre(o.sutun(QStringLiteral("tarih")), hucre_bicimi::tarih), QStringLiteral("05.03.2024"));
            }
            QCOMPARE(n, 5);
            QCOMPARE(o.son_durum(), satir_okuyucu::durum::bitti);
            // Once finished, further calls keep returning false.
            QVERIFY(!o.sonraki());
            // denetle does not throw after a read that finished normally.
            o.denetle();
        }
        {
            // Rows come in hareketno order and the function fails on the third call, so exactly
            // two rows arrive before the failure.
            satir_okuyucu o(QStringLiteral("select ucuncude_hata(borc) from hareketler order by hareketno"));
            int n = 0;
            while (o.sonraki())
                ++n;
            QCOMPARE(n, 2);
            QVERIFY(o.basarisiz());
            // The error text carries the engine's own message.
            QVERIFY(o.hata().contains(QLatin1String("disk I/O error")));
            QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, o.denetle());
        }
        {
            // A statement that cannot be prepared fails at once: no row is produced and the
            // message names the unknown column.
            satir_okuyucu o(QStringLiteral("select nosuchcolumn from hareketler"));
            QVERIFY(o.basarisiz());
            QVERIFY(!o.sonraki());
            QVERIFY(o.hata().contains(QLatin1String("nosuchcolumn")));
        }
    }

    // A single-value read tells "no row" (invalid), "a NULL field" (null)
    // and "the read failed" (an exception) apart.
    void tek_deger_sonu()
    {
        cekirdek_ortami t;
        t.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        // The error function is set up with an engine code and the message it reports.
        hata_islevi ilkinde{1, SQLITE_CORRUPT, "database disk image is malformed"};
        hata_islevi_kur("hep_hata", &ilkinde);
        // No matching row gives an invalid QVariant, which is different from a NULL value.
        const QVariant satirsiz = tek_deger(QStringLiteral("select musterino from musterikart where musterikodu=?"), {"YOK"});
        QVERIFY(!satirsiz.isValid());
        const QVariant bos = tek_deger(QStringLiteral("select null from musterikart"));
        QVERIFY(bos.isValid() && bos.isNull());
        QCOMPARE(tek_deger(QStringLiteral("select adisoyadi from musterikart")).toString(), QStringLiteral("ALİ"));
        try {
            tek_deger(QStringLiteral("select hep_hata(musterino) from musterikart"));
            QFAIL("a failed read passed for a value");
        } catch (const veritabani_hatasi& h) {
            // Only the low 8 bits are compared, since SQLite extended result codes carry the
            // primary code there.
            QCOMPARE(h.kod() & 0xFF, SQLITE_CORRUPT);
            // The Turkish description of a corrupt database contains "bozuk", as in
            // motor_hatalari.
            QVERIFY2(h.aciklama().contains(QStringLiteral("bozuk")), qPrintable(h.aciklama()));
        }
    }

    // The company row: the fields go by position into the table's columns;
    // the first write adds the row, later ones change it (a second row that
    // another tool added stays as it is); a refused write leaves the row.
    void firma_kaydi_satiri()
    {
        cekirdek_ortami t;
        // An empty table gives no record and no company name, and neither call throws.
        QVERIFY(!firma_kaydi_oku());
        QVERIFY(!kayitli_firma_adi());
        firma_kaydi k;
        // alan(i) reaches the fields by position: 0 is firmaadi, 7 is email, 10 is vergino.
        for (int i = 0; i < firma_kaydi::alan_sayisi; ++i)
            k.alan(i) = QStringLiteral("D%1").arg(i);
        QCOMPARE(k.firmaadi, QStringLiteral("D0"));
        QCOMPARE(k.email, QStringLiteral("D7"));
        QCOMPARE(k.vergino, QStringLiteral("D10"));
        firma_kaydi_yaz(k);
        // Each field i is stored in the column that alan_adlari gives for i.
        for (int i = 0; i < firma_kaydi::alan_sayisi; ++i)
            QCOMPARE(t.deger(QStringLiteral("select %1 from firmabilgileri")
                                 .arg(QLatin1String(firma_kaydi::alan_adlari()[size_t(i)])))
                         .toString(),
                     QStringLiteral("D%1").arg(i));

        // A second write changes the existing row, and a field set to a null string reads back
        // equal to what was written.
        k.firmaadi = QStringLiteral("ŞEN TİCARET");
        k.web = QString();
        firma_kaydi_yaz(k);
        QCOMPARE(t.deger(QStringLiteral("select count(*) from firmabilgileri")).toInt(), 1);
        const std::optional<firma_kaydi> okunan = firma_kaydi_oku();
        QVERIFY(okunan);
        for (int i = 0; i < firma_kaydi::alan_sayisi; ++i)
            QCOMPARE(okunan->alan(i), k.alan(i));
        QCOMPARE(kayitli_firma_adi(), std::optional<QString>(QStringLiteral("ŞEN TİCARET")));

        // A row added by hand after the first; the next write changes only the first row by rowid,
        // so the result reads ÜÇÜNCÜ|İKİNCİ.
        t.sql(QStringLiteral("insert into firmabilgileri (firmaadi) values ('İKİNCİ')"));
        k.firmaadi = QStringLiteral("ÜÇÜNCÜ");
        firma_kaydi_yaz(k);
        QCOMPARE(t.deger(QStringLiteral("select group_concat(firmaadi, '|') from (select firmaadi from firmabilgileri "
                                        "order by rowid)"))
                     .toString(),
                 QStringLiteral("ÜÇÜNCÜ|İKİNCİ"));

        // query_only makes the database refuse writes, so the write throws and the stored name
        // stays ÜÇÜNCÜ.
        t.sql(QStringLiteral("PRAGMA query_only = 1"));
        k.firmaadi = QStringLiteral("YAZILMAZ");
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, firma_kaydi_yaz(k));
        t.sql(QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(kayitli_firma_adi(), std::optional<QString>(QStringLiteral("ÜÇÜNCÜ")));

        // An unreadable table is an error, never "no company".
        t.okuma_engelle(QStringLiteral("firmabilgileri"));
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, firma_kaydi_oku());
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, kayitli_firma_adi());
        t.okuma_serbest();
    }

    // The password row: whether the stored sifresor asks at start-up.
    void sifre_kaydi_sorusu_data()
    {
        QTest::addColumn<QVariant>("sifresor");
        QTest::addColumn<bool>("sor");
        // Only the value 1 asks for the password, whether stored as an integer or as text, with
        // surrounding blanks ignored; 0, 2 and other text do not.
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("metin 1") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("boşluklu 1") << QVariant(QStringLiteral(" 1 ")) << true;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("metin") << QVariant(QStringLiteral("evet")) << false;
    }
    void sifre_kaydi_sorusu()
    {
        QFETCH(QVariant, sifresor);
        QFETCH(bool, sor);
        cekirdek_ortami t;
        // With no row in the table there is no record.
        QVERIFY(!sifre_kaydi_oku());
        t.sql(QStringLiteral("insert into sifreleme (sifresor, sifre) values (?, 'xyz')"), {sifresor});
        const std::optional<sifre_kaydi> k = sifre_kaydi_oku();
        QVERIFY(k);
        QCOMPARE(k->sifresor, sor);
        QCOMPARE(k->sifre, QStringLiteral("xyz"));
    }

    // The password row is written as one row with sifresor 0 or 1; a refused
    // write adds nothing; a read that fails part-way is an error, never "no
    // password settings" (which would open the program without asking).
    void sifre_kaydi_satiri()
    {
        cekirdek_ortami t;
        t.sql(QStringLiteral("PRAGMA query_only = 1"));
        // With writes refused the call throws, and the table stays empty.
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, sifre_kaydi_yaz({true, QStringLiteral("abc")}));
        t.sql(QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(t.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 0);

        // Two writes still leave one row, holding the second write's values.
        sifre_kaydi_yaz({true, QStringLiteral("abc")});
        sifre_kaydi_yaz({false, QStringLiteral("")});
        QCOMPARE(t.deger(QStringLiteral("select count(*) from sifreleme")).toInt(), 1);
        // In SQLite a NULL in || makes the whole result NULL, so integer:0: shows both that
        // sifresor is stored as the integer 0 and that the empty password is stored as empty text.
        QCOMPARE(t.deger(QStringLiteral("select typeof(sifresor) || ':' || sifresor || ':' || sifre from sifreleme"))
                     .toString(),
                 QStringLiteral("integer:0:"));
        sifre_kaydi_yaz({true, QStringLiteral("d3f")});
        const std::optional<sifre_kaydi> k = sifre_kaydi_oku();
        QVERIFY(k && k->sifresor);
        QCOMPARE(k->sifre, QStringLiteral("d3f"));

        hata_islevi ilkinde{1, SQLITE_IOERR, "disk I/O error"};
        hata_islevi_kur("hep_hata", &ilkinde);
        // The table is renamed and a view of the same name is put in its place, so the read goes
        // through the failing function and fails part-way.
        t.sql(QStringLiteral("alter table sifreleme rename to sifreleme_asil"));
        t.sql(QStringLiteral("create view sifreleme as select hep_hata(sifresor) as sifresor, sifre from sifreleme_asil"));
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, sifre_kaydi_oku());
    }

    void motor_hatalari_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("salt okunur") << int(SQLITE_READONLY) << "attempt to write a readonly database" << "salt okunur";
        QTest::newRow("disk dolu") << int(SQLITE_FULL) << "database or disk is full" << "Diskte yer kalmadı";
        QTest::newRow("veritabanı değil") << int(SQLITE_NOTADB) << "file is not a database" << "bozuk";
        QTest::newRow("bozuk") << int(SQLITE_CORRUPT) << "database disk image is malformed" << "bozuk";
        QTest::newRow("kilitli") << int(SQLITE_BUSY) << "database is locked" << "başka bir işlem";
        // Both SQLITE_ERROR rows share one code; the engine text, integer overflow or no such
        // table, picks the sentence.
        QTest::newRow("taşma") << int(SQLITE_ERROR) << "integer overflow" << "toplamı";
        // Both disk I/O rows share one text; the extended code tells the short file apart from a
        // read error.
        QTest::newRow("kısa dosya") << int(SQLITE_IOERR_SHORT_READ) << "disk I/O error" << "beklenenden kısa";
        QTest::newRow("okuma hatası") << int(SQLITE_IOERR_READ) << "disk I/O error" << "disk hatası";
        QTest::newRow("durduruldu") << int(SQLITE_INTERRUPT) << "interrupted" << "durduruldu";
        QTest::newRow("yapı değişti") << int(SQLITE_SCHEMA) << "database schema has changed" << "yapısı işlem sırasında";
        QTest::newRow("tür") << int(SQLITE_MISMATCH) << "datatype mismatch" << "beklenen türde değil";
        QTest::newRow("eksik tablo") << int(SQLITE_ERROR) << "no such table: hareketler" << "beklediği bir tablo ya da alan yok";
        QTest::newRow("bellek") << int(SQLITE_NOMEM) << "out of memory" << "Bellek yetersiz";
    }
    void motor_hatalari()
    {
        QFETCH(int, kod);
        QFETCH(QString, motor);
        QFETCH(QString, beklenen);
        const QString s = motor_hatasi_metni(kod, motor);
        QVERIFY2(s.contains(beklenen), qPrintable(s));
        // The engine's own words only as the detail, after a Turkish sentence.
        QVERIFY(s.endsWith(QStringLiteral("\n(Ayrıntı: %1)").arg(motor)));
        // The message must not open with the generic failure sentence: each code gets its own
        // wording.
        QVERIFY(!s.startsWith(QStringLiteral("Veritabanı işlemi başarısız oldu.")));
    }

    void sorgu_modeli_bicimleri()
    {
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle("M00001", "ALİ");
        o.hareket_ekle(m, "SATIŞ", 12345000LL, QVariant());
        sorgu_modeli model;
        // Columns pick fields by name and give each a display format.
        model.sutun_ekle("tarih", "Tarih", hucre_bicimi::tarih);
        model.sutun_ekle("borc", "Borç", hucre_bicimi::para_tl);
        model.sutun_ekle("alacak", "Alacak", hucre_bicimi::para_tl);
        kayit_kaynagi k;
        k.secim = "select * from hareketler";
        k.kosul("musterino=?", {m});
        model.kaynak_ayarla(k);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("05.03.2024"));
        // 12345000 raw is shown with thousands grouping, two decimals and the TL suffix.
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("1.234,50 TL"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QString()); // unwritten amount
        // Fields that no column shows are still readable.
        QCOMPARE(model.deger(0, "islemtipi").toString(), QStringLiteral("SATIŞ"));
        // A refused source keeps the rows the model had.
        kayit_kaynagi bozuk = k;
        // An ordering on a column that does not exist makes the source fail when it is run.
        bozuk.siralama = "olmayan_alan desc";
        QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, model.kaynak_ayarla(bozuk));
        QCOMPARE(model.rowCount(), 1);
        // The model keeps its previous source as well as its rows.
        QCOMPARE(model.kaynak().sql(), k.sql());
    }

    void gunluk_yedek()
    {
        cekirdek_ortami o;
        o.musteri_ekle("M00001", "ALİ");
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        // The day's copy goes under the root, in folders by year and by month and in a file named
        // after the day, written without leading zeros: 1 March 2024 is 2024/3/1.ydk.
        const QString beklenen = o.klasor() + "/kok/Dolvaren_YEDEK/Tarsolin/2024/3/1.ydk";
        QCOMPARE(gunluk_yedek_dosyasi(o.klasor(), bugun()), beklenen);
        // True means a copy was made, and the file must be a database of the program.
        QVERIFY(gunun_yedegini_al());
        QVERIFY(QFile::exists(beklenen));
        QVERIFY(program_veritabani_mi(beklenen));
        const QByteArray ilk = [&] { QFile f(beklenen); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // A second start the same day leaves the day's file as it was.
        o.musteri_ekle("M00002", "VELİ");
        // The day's file already exists, so no copy is made and false is returned.
        QVERIFY(!gunun_yedegini_al());
        QFile f(beklenen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), ilk);
        // No temporary file is left behind.
        QCOMPARE(QDir(o.klasor() + "/kok/Dolvaren_YEDEK/Tarsolin/2024/3").entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The copy holds the rows of the moment it was made.
        {
            // A separate connection name leaves the program's own connection untouched.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "yedek_denetim");
            db.setDatabaseName(beklenen);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("select count(*) from musterikart") && q.next());
            // The copy holds one customer: the second was added after it was made.
            QCOMPARE(q.value(0).toInt(), 1);
        }
        // The connection is removed only after db and q have gone out of scope, since Qt warns
        // when a connection is removed while still in use.
        QSqlDatabase::removeDatabase("yedek_denetim");
        // A new month gets its folder; the 1st of the month is 1.ydk.
        saat_sabitle(QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
        QVERIFY(gunun_yedegini_al());
        QVERIFY(QFile::exists(o.klasor() + "/kok/Dolvaren_YEDEK/Tarsolin/2025/1/1.ydk"));
    }

    void gunluk_yedek_yazilamayan_kok()
    {
        cekirdek_ortami o;
        // The root points into a folder that does not exist.
        surucu_koku_ayarla(o.klasor() + "/yok/olmayan");
        QString bildirim;
        QVERIFY(!gunun_yedegini_al(&bildirim)); // silent failure, start-up goes on
        QVERIFY(bildirim.isEmpty());
    }

    // A database that is empty or damaged makes no daily copy: the user is
    // told, and the day's place stays free for a sound copy later that day.
    void gunluk_yedek_bozuk_veritabani_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("neden");
        QTest::newRow("boş dosya") << "bos" << "Bugünün otomatik yedeği alınamadı: veritabanı dosyası kopyalanamadı."
                                   << "Kaynak dosya boş: içinde veritabanı yok.";
        QTest::newRow("bozuk sayfa") << "bozuk" << "Bugünün otomatik yedeği alınamadı: veritabanı dosyası bozuk."
                                     << "Veritabanının sayfaları bozuk.\n(Ayrıntı: ";
    }
    void gunluk_yedek_bozuk_veritabani()
    {
        QFETCH(QString, tur);
        QFETCH(QString, bas);
        QFETCH(QString, neden);
        cekirdek_ortami o;
        {
            // Three hundred customers with 200-character names, in one transaction that tamamla
            // commits, make the file span many pages, so the last 4096 bytes lie inside real data.
            vt_islemi is;
            for (int i = 0; i < 300; ++i)
                o.musteri_ekle(QStringLiteral("K%1").arg(i), QString(200, QChar(u'A' + i % 26)));
            is.tamamla();
        }
        // The database is closed so the file can be copied and changed from outside.
        veritabani_kapat();
        QFile::copy(o.vt_yolu(), o.klasor() + "/saglam.ksd");
        {
            QFile f(o.vt_yolu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            if (tur == "bos") {
                // The empty-file case cuts the file to zero bytes; the other case overwrites its
                // last 4096 bytes with one filler byte.
                f.resize(0);
            } else {
                QVERIFY(f.seek(f.size() - 4096));
                f.write(QByteArray(4096, '\x55'));
            }
        }
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        const QString gunun = gunluk_yedek_dosyasi(o.klasor(), bugun());
        QString bildirim;
        QVERIFY(!gunun_yedegini_al(&bildirim));
        QVERIFY2(bildirim.startsWith(bas), qPrintable(bildirim));
        QVERIFY2(bildirim.contains(neden), qPrintable(bildirim));
        // The day's folder holds no file at all, neither a copy nor a leftover temporary.
        QVERIFY(QDir(QFileInfo(gunun).absolutePath()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // Repaired the same day: the day's copy is made.
        QFile::remove(o.vt_yolu());
        QFile::copy(o.klasor() + "/saglam.ksd", o.vt_yolu());
        QVERIFY(gunun_yedegini_al(&bildirim));
        QVERIFY(bildirim.isEmpty());
        QVERIFY(program_veritabani_mi(gunun));
    }

    // After a crash in the middle of a save the daily copy rolls the
    // unfinished transaction back first, then copies a whole database.
    void gunluk_yedek_kazadan_sonra()
    {
        cekirdek_ortami o;
        o.musteri_ekle("M00001", "ALİ");
        veritabani_kapat();
        QVERIFY(QFile::copy(o.vt_yolu(), o.klasor() + "/eski.ksd"));
        // Leaves the live database with the journal of an unfinished transaction, as checked on
        // the next line.
        yarim_islem_birak(o.klasor() + "/eski.ksd", o.vt_yolu());
        QVERIFY(QFileInfo::exists(o.vt_yolu() + "-journal"));
        saat_sabitle(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        QVERIFY(gunun_yedegini_al());
        const QString gunun = gunluk_yedek_dosyasi(o.klasor(), bugun());
        QVERIFY(program_veritabani_mi(gunun));
        // The copy holds the row count and aciklama values of the rolled-back state, not those of
        // the unfinished transaction.
        QCOMPARE(dosyadan_sayi(gunun, "select count(*) from musterikart"), 2001);
        QCOMPARE(dosyadan_sayi(gunun, "select count(*) from musterikart where aciklama <> ''"), 0);
        // The rollback has also been applied to the live database: its journal is gone and the
        // file is a valid database.
        QVERIFY(!QFileInfo::exists(o.vt_yolu() + "-journal"));
        QVERIFY(program_veritabani_mi(o.vt_yolu()));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, since these tests open no windows.
QTEST_GUILESS_MAIN(test_ortak)
#include "test_ortak.moc"
