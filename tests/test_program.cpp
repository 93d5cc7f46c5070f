// The built program as a user starts it: the splash's timed steps, the daily
// backup, the main window staying up, what killed runs left behind (a lock
// file, half copies), and a second copy ending by itself.
#include "platform/dosya.h"
#include "shell/common/saat.h"
#include "shell/common/veritabani.h"
#include "shell/core/gunluk_yedek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class test_program : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslar_yedekler_ve_ikinci_kopyayi_durdurur()
    {
        QTemporaryDir dizin;
        QVERIFY(dizin.isValid());
        const QString kaynak = QStringLiteral(TARSOLIN_PROGRAM_DIR);
        const QString klasor = dizin.path() + QStringLiteral("/Tarsolin");
        QVERIFY(QDir().mkpath(klasor + "/Data"));
        QVERIFY(QDir().mkpath(dizin.path() + "/ev"));
        QVERIFY(QFile::copy(kaynak + "/Tarsolin", klasor + "/Tarsolin"));
        QVERIFY(QFile::copy(kaynak + "/Data/Tarsolin.ksd", klasor + "/Data/Tarsolin.ksd"));
        QFile(klasor + "/Data/Tarsolin.ksd").setPermissions(QFile::ReadOwner | QFile::WriteOwner);

        // Backups go under the root of the program's file system, or the
        // home folder when that is "/": point the home folder into the test.
        qputenv("HOME", QFile::encodeName(dizin.path() + "/ev"));
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("HOME", dizin.path() + "/ev");
        ortam.insert("QT_QPA_PLATFORM", "offscreen");
        ortam.insert("XDG_CONFIG_HOME", dizin.path() + "/ev/.config");

        // A lock file that a run killed while writing it left empty, and
        // the hidden half copies that runs killed during a copy left.
        QStringList yarim_kopyalar = {klasor + "/Data/.tarsolin-k1ll3d.tmp",
                                      klasor + "/Data/.tarsolin-k1ll3d.tmp-journal"};
        const QString gunluk_kok = QFileInfo(gunluk_yedek_dosyasi(klasor, QDate(2024, 1, 5))).absolutePath();
        if (gunluk_kok.startsWith(dizin.path())) {
            QVERIFY(QDir().mkpath(gunluk_kok));
            yarim_kopyalar << gunluk_kok + "/.tarsolin-aBcDeF.tmp";
        }
        for (const QString& ad : yarim_kopyalar + QStringList{klasor + "/Data/.Tarsolin.lock"}) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        QProcess ilk;
        ilk.setProcessEnvironment(ortam);
        ilk.start(klasor + "/Tarsolin", {});
        QVERIFY(ilk.waitForStarted(5000));
        // The splash hands over to the main window after about two seconds.
        QVERIFY(!ilk.waitForFinished(3500));
        QCOMPARE(ilk.state(), QProcess::Running);

        const QString yedek = gunluk_yedek_dosyasi(klasor, bugun());
        QVERIFY2(QFile::exists(yedek), qPrintable(yedek));
        for (const QString& ad : yarim_kopyalar)
            QVERIFY2(!QFileInfo::exists(ad), qPrintable(ad));
        QVERIFY(program_veritabani_mi(yedek));

        // A second copy of the same program ends by itself, without a
        // window, whatever its temporary folder.
        QProcess ikinci;
        QVERIFY(QDir().mkpath(dizin.path() + "/baska_tmp"));
        ortam.insert("TMPDIR", dizin.path() + "/baska_tmp");
        ikinci.setProcessEnvironment(ortam);
        ikinci.start(klasor + "/Tarsolin", {});
        QVERIFY(ikinci.waitForFinished(10000));
        QVERIFY(ikinci.exitCode() != 0);
        QCOMPARE(ilk.state(), QProcess::Running);

        ilk.kill();
        ilk.waitForFinished(5000);
        if (surucu_koku(klasor) != dizin.path() + "/ev")
            QFile::remove(yedek); // a backup outside the test's own folder
    }
};

QTEST_GUILESS_MAIN(test_program)
#include "test_program.moc"
