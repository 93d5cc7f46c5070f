// What a report template can make the program open: a report run in a
// process of its own (rapor_kaynak_yoklamasi: the PDF through the engine,
// the preview's first page at one and two device pixels per pixel) is
// watched with strace. Whatever a template names, nothing outside the
// Reports folder is opened but what any report run opens (the program's
// libraries, Qt's plugins, the fonts and their caches, the locale, the
// user lookup at start) and the PDF being written; no FIFO and no device
// is opened at all, and the run never waits.
#include "support/cekirdek_ortami.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>

namespace {
// One open of a file by the watched process: the name as asked for, made
// absolute.
struct acilis {
    QString yol;
    bool basarili = false;
};

QString strace_metni(QString s)
{
    // strace writes a name's quotes and backslashes escaped.
    s.replace(QLatin1String("\\\""), QLatin1String("\""));
    s.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return s;
}

// The opens of a log of `strace -f -y -s 4096 -e trace=open,openat`.
QList<acilis> acilislar(const QString& gunluk)
{
    QFile f(gunluk);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression satir(QStringLiteral(
        "\\bopen(?:at)?\\((?:(AT_FDCWD|\\d+)(?:<([^>]*)>)?, )?\"((?:[^\"\\\\]|\\\\.)*)\"[^)]*(?:\\)\\s*=\\s*(-?\\d+))?"));
    QList<acilis> l;
    while (!f.atEnd()) {
        const QString s = QString::fromUtf8(f.readLine());
        const auto e = satir.match(s);
        if (!e.hasMatch())
            continue;
        QString yol = strace_metni(e.captured(3));
        // A relative name counts from the folder it was opened in.
        if (!yol.startsWith(u'/'))
            yol = e.captured(2) + u'/' + yol;
        l.append({QDir::cleanPath(yol), !e.captured(4).isEmpty() && e.captured(4).toInt() >= 0});
    }
    return l;
}
} // namespace

class test_sablon_kaynaklari : public QObject {
    Q_OBJECT

    std::unique_ptr<cekirdek_ortami> t;
    QString reports, disari, cikti;

    void dosya_yaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(yol));
        f.write(icerik);
    }

    // Runs the report of a template whose page head is `html` under
    // strace, from `calisma` as the working folder; the opens, and false
    // (with the reason) when the run waited or failed.
    bool calistir(const QString& html, QList<acilis>* l, QString* neden)
    {
        const QString ad = QStringLiteral("yoklama.ksr");
        QFile f(reports + u'/' + ad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *neden = QStringLiteral("şablon yazılamadı");
            return false;
        }
        f.write((QStringLiteral("<rapor baslik=\"Yoklama\">\n<sayfa_basi>") + html
                 + QStringLiteral("<p>{f_firmainfo}</p></sayfa_basi>\n<ust>") + html
                 + QStringLiteral("</ust>\n<sutunlar><sutun alan=\"belgeno\">Belge") + html
                 + QStringLiteral("</sutun></sutunlar>\n<alt>") + html + QStringLiteral("</alt>\n</rapor>\n"))
                    .toUtf8());
        f.close();
        const QString gunluk = t->klasor() + QStringLiteral("/strace.log");
        const QString pdf = cikti + QStringLiteral("/yoklama.pdf");
        QFile::remove(pdf);
        QProcess p;
        p.setWorkingDirectory(t->klasor() + QStringLiteral("/a/b"));
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-s"),
                                           QStringLiteral("4096"), QStringLiteral("-e"),
                                           QStringLiteral("trace=open,openat"), QStringLiteral("-o"), gunluk,
                                           QStringLiteral(RAPOR_KAYNAK_YOKLAMASI), t->klasor(), ad, pdf});
        if (!p.waitForStarted()) {
            *neden = QStringLiteral("strace başlatılamadı (kurulu mu?): ") + p.errorString();
            return false;
        }
        // A run of a page takes a second or two: one that has not ended
        // after a minute waits for something that never comes.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            *l = acilislar(gunluk);
            *neden = QStringLiteral("rapor bitmedi: bir şeyi bekliyor");
            return false;
        }
        *l = acilislar(gunluk);
        const QString cikis = QString::fromLocal8Bit(p.readAll());
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !cikis.contains(QLatin1String("bitti"))) {
            *neden = QStringLiteral("rapor çalışmadı: ") + cikis;
            return false;
        }
        if (!QFileInfo(pdf).isFile() || QFileInfo(pdf).size() == 0) {
            *neden = QStringLiteral("PDF yazılmadı");
            return false;
        }
        if (l->isEmpty()) {
            *neden = QStringLiteral("strace günlüğü okunamadı");
            return false;
        }
        return true;
    }

    // Where a report run may open files: the Reports folder, the PDF and its
    // folder (where it is written before it takes its name), and what any
    // program of the system opens.
    bool izinli_mi(const QString& yol) const
    {
        const QString ev = QDir::homePath();
        const QString onbellek = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QString ayar = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QStringList klasorler = {
            reports, cikti,
            // The program's libraries and Qt's plugins, beside the program too.
            QStringLiteral("/lib"), QStringLiteral("/lib64"), QStringLiteral("/usr/lib"), QStringLiteral("/usr/lib64"),
            QStringLiteral("/usr/local/lib"), QFileInfo(QStringLiteral(RAPOR_KAYNAK_YOKLAMASI)).absolutePath(),
            // Fonts and their configuration and caches.
            QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts"),
            QStringLiteral("/usr/share/fontconfig"), QStringLiteral("/etc/fonts"), QStringLiteral("/var/cache/fontconfig"),
            onbellek + QStringLiteral("/fontconfig"), ev + QStringLiteral("/.fontconfig"),
            // The locale, the time zone, Qt's own data, the processors.
            QStringLiteral("/usr/share/locale"), QStringLiteral("/usr/share/zoneinfo"), QStringLiteral("/usr/share/qt6"),
            QStringLiteral("/usr/share/X11"), QStringLiteral("/sys/devices/system/cpu"),
            // The program's own settings.
            ayar + QStringLiteral("/Tarsolin")};
        for (const QString& k : klasorler)
            if (yol == k || yol.startsWith(k + u'/'))
                return true;
        return yol == QLatin1String("/etc/ld.so.cache") || yol == QLatin1String("/etc/localtime");
    }

    QHash<QString, int> sayilar(const QList<acilis>& l)
    {
        QHash<QString, int> h;
        for (const acilis& a : l)
            ++h[a.yol];
        return h;
    }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<cekirdek_ortami>(false);
        reports = QFileInfo(t->klasor() + QStringLiteral("/Reports")).canonicalFilePath();
        disari = t->klasor() + QStringLiteral("/disari");
        cikti = t->klasor() + QStringLiteral("/cikti");
        QVERIFY(QDir().mkpath(disari));
        QVERIFY(QDir().mkpath(cikti));
        QVERIFY(QDir().mkpath(t->klasor() + QStringLiteral("/a/b")));
        // A picture and a style sheet outside Reports, a FIFO outside and
        // inside, a link in Reports to a device, and a picture where
        // "../../x" leads from the working folder.
        const QByteArray png = QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAFklEQVR4nGNgYGD4z8DAwMDAwMDAAAANAAH/1SSOnQAAAABJRU5ErkJggg==");
        dosya_yaz(disari + QStringLiteral("/resim.png"), png);
        dosya_yaz(t->klasor() + QStringLiteral("/x"), png);
        dosya_yaz(disari + QStringLiteral("/stil.css"), "p { color: red; }");
        QCOMPARE(::mkfifo(QFile::encodeName(disari + QStringLiteral("/boru")).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(reports + QStringLiteral("/boru.png")).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), reports + QStringLiteral("/sifir.png")));
        dosya_yaz(reports + QStringLiteral("/logo.png"), png);
    }
    void cleanup() { t.reset(); }

    void disari_acmaz_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("mutlak yolla FIFO") << "<img src=\"%D/boru\">";
        QTest::newRow("mutlak yolla PNG") << "<img src=\"%D/resim.png\" width=\"20\" height=\"20\">";
        QTest::newRow("mutlak yolla PNG, boyutsuz") << "<img src=\"%D/resim.png\">";
        QTest::newRow("file:// adresi") << "<img src=\"file://%D/resim.png\">";
        QTest::newRow("/etc/passwd") << "<img src=\"/etc/passwd\">";
        QTest::newRow("/dev/zero") << "<img src=\"/dev/zero\">";
        QTest::newRow("/dev/urandom") << "<img src=\"/dev/urandom\">";
        QTest::newRow("../../x") << "<img src=\"../../x\">";
        QTest::newRow("HTML varlığıyla yazılmış yol") << "<img src=\"&#47;etc&#47;passwd\">";
        QTest::newRow("CSS url()") << "<p style=\"background-image: url(%D/resim.png)\">x</p>";
        QTest::newRow("CSS url() tırnaklı") << "<p style='background-image: url(\"%D/resim.png\")'>x</p>";
        QTest::newRow("<link>") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"%D/stil.css\"><p>x</p>";
        QTest::newRow("@import") << "<style>@import url(\"%D/stil.css\"); @import \"/etc/passwd\";</style><p>x</p>";
        QTest::newRow("background niteliği")
            << "<table background=\"%D/resim.png\"><tr><td background=\"/dev/zero\">x</td></tr></table>";
        QTest::newRow("Reports içinde FIFO") << "<img src=\"boru.png\">";
        QTest::newRow("Reports içinde aygıta bağlantı") << "<img src=\"sifir.png\">";
        QTest::newRow("Reports içinde resim") << "<img src=\"logo.png\">";
    }
    void disari_acmaz()
    {
        QFETCH(QString, html);
        html.replace(QLatin1String("%D"), disari);
        // What a report run opens with a template that names nothing.
        QList<acilis> temel, bu;
        QString neden;
        QVERIFY2(calistir(QStringLiteral("<p>yalın</p>"), &temel, &neden), qPrintable(neden));
        const QHash<QString, int> temel_sayilari = sayilar(temel);
        const bool tamam = calistir(html, &bu, &neden);
        const QHash<QString, int> bu_sayilari = sayilar(bu);
        QStringList yasak;
        for (auto it = bu_sayilari.cbegin(); it != bu_sayilari.cend(); ++it) {
            const QString& yol = it.key();
            struct stat st {};
            const bool ozel = ::stat(QFile::encodeName(yol).constData(), &st) == 0 && !S_ISREG(st.st_mode)
                && !S_ISDIR(st.st_mode);
            // The user lookup at start (/etc/passwd among it) no more often
            // than any run makes it.
            const bool temelde = it.value() <= temel_sayilari.value(yol) && !yol.startsWith(QLatin1String("/dev/"));
            if (ozel || yol.startsWith(QLatin1String("/dev/")) || (!izinli_mi(yol) && !temelde))
                yasak << QStringLiteral("%1 (%2 kez)").arg(yol).arg(it.value());
        }
        QVERIFY2(yasak.isEmpty(), qPrintable(QStringLiteral("açılan dosyalar: ") + yasak.join(QStringLiteral(", "))));
        QVERIFY2(tamam, qPrintable(neden));
        // The picture inside Reports is read; nothing else of the folder
        // but the template and that picture.
        if (html.contains(QLatin1String("logo.png")))
            QVERIFY(bu_sayilari.contains(reports + QStringLiteral("/logo.png")));
    }
};

QTEST_GUILESS_MAIN(test_sablon_kaynaklari)
#include "test_sablon_kaynaklari.moc"
