// Venumor and the regional formats: the five values after a run from any
// earlier state, a running program following a change of the file (its
// windows too), and the stored texts keeping their fixed formats whatever
// the file says.
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "movements/core/hareket.h"
#include "movements/frm_islem.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteriekstresi.h"
#include "shell/acicilar.h"
#include "common/bolgesel.h"
#include "common/para.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/kutular.h"
#include "support/rapor_ac.h"
#include "support/test_ortami.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using degerler = QMap<QString, QString>;

// The five values a Venumor run must leave in the file. bes_deger compares the whole file against
// this map, plus sOther when that key was kept, so any extra key Venumor wrote would fail the
// comparison.
const degerler venumor_degerleri = {
    {QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("dd.MM.yyyy")},
    {QLatin1String(bolgesel_anahtar_uzun_tarih), QStringLiteral("dd MMMM yyyy dddd")},
    {QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral(",")},
    {QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(".")},
    {QLatin1String(bolgesel_anahtar_saat), QStringLiteral("HH:mm:ss")},
};

// The settings file that Venumor writes under the configuration folder `ayar`.
QString ayar_dosyasi(const QString& ayar) { return ayar + QStringLiteral("/Tarsolin/bolgesel.ini"); }

// Sets each pair of `d` in the INI file and leaves keys not in `d` as they were, so an empty map
// writes nothing. QSettings writes its changes when it is destroyed at the end of this function,
// so the file holds the values once yaz returns.
void yaz(const QString& dosya, const degerler& d)
{
    QSettings s(dosya, QSettings::IniFormat);
    for (auto it = d.cbegin(); it != d.cend(); ++it)
        s.setValue(it.key(), it.value());
}

// Reads every key back as text. Comparing the result with a whole map therefore also catches keys
// that should not be there. A file that does not exist gives an empty map.
degerler oku(const QString& dosya)
{
    QSettings s(dosya, QSettings::IniFormat);
    degerler d;
    for (const QString& k : s.allKeys())
        d.insert(k, s.value(k).toString());
    return d;
}

// Runs the built Venumor with its configuration folder at `ayar`.
bool venumor_calistir(const QString& ayar, int* kod = nullptr)
{
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // With XDG_CONFIG_HOME pointed at the temporary folder, the file the run writes is the one
    // ayar_dosyasi names.
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ayar);
    // Both display variables are dropped, so the child process has no display to reach.
    ortam.remove(QStringLiteral("DISPLAY"));
    ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VENUMOR_PROGRAMI), {});
    // A run that takes longer than ten seconds fails, and `kod` is left untouched.
    if (!p.waitForFinished(10000))
        return false;
    if (kod)
        *kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Success also requires that Venumor printed nothing on standard output. Standard error is not
    // read.
    return p.readAllStandardOutput().isEmpty();
}
} // namespace

// Qt Test runs each private slot as a test. A slot that has a companion ending in _data runs once
// for each row that companion adds.
class test_venumor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whatever the file held, a run leaves Venumor's five values; values of
    // its own that someone keeps in the file stay. A second run changes nothing.
    void bes_deger_data()
    {
        QTest::addColumn<bool>("dosya_var");
        QTest::addColumn<degerler>("once");
        QTest::newRow("dosya yok") << false << degerler{};
        // The file is created empty in bes_deger, because yaz with an empty map would not create
        // it.
        QTest::newRow("boş dosya") << true << degerler{};
        // All five values are foreign formats, and one key belongs to the user. The five must be
        // overwritten and the user's key must survive.
        QTest::newRow("hepsi başka") << true
                                    << degerler{{QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("yyyy/MM/dd")},
                                                {QLatin1String(bolgesel_anahtar_uzun_tarih), QStringLiteral("d MMMM yyyy")},
                                                {QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral(".")},
                                                {QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(" ")},
                                                {QLatin1String(bolgesel_anahtar_saat), QStringLiteral("h:mm tt")},
                                                {QStringLiteral("sOther"), QStringLiteral("kalsın")}};
        // Only the time format is present, so the run must add the other four and replace this
        // one.
        QTest::newRow("bir kısmı") << true
                                  << degerler{{QLatin1String(bolgesel_anahtar_saat), QStringLiteral("HH.mm")},
                                              {QStringLiteral("sOther"), QStringLiteral("kalsın")}};
    }
    void bes_deger()
    {
        QFETCH(bool, dosya_var);
        QFETCH(degerler, once);
        QTemporaryDir ayar;
        const QString dosya = ayar_dosyasi(ayar.path());
        if (dosya_var) {
            // QFile does not create parent folders, so the folder is made first.
            QDir().mkpath(QFileInfo(dosya).absolutePath());
            QFile f(dosya);
            // Opening write-only creates the file with zero bytes. yaz then adds the rows' values,
            // if there are any.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            yaz(dosya, once);
        }
        degerler beklenen = venumor_degerleri;
        if (once.contains(QStringLiteral("sOther")))
            beklenen.insert(QStringLiteral("sOther"), QStringLiteral("kalsın"));
        // The second run starts from what the first one left and must leave the same file, so a
        // repeated run changes nothing.
        for (int tur = 0; tur < 2; ++tur) {
            int kod = -1;
            QVERIFY(venumor_calistir(ayar.path(), &kod));
            QCOMPARE(kod, 0);
            QCOMPARE(oku(dosya), beklenen);
        }
        // The program reads the same five formats from it.
        bolgesel_dosya_yolu_ayarla(dosya);
        // The program's reader, pointed at this file, must give exactly a default-constructed
        // bolgesel_bicimler.
        QVERIFY(bolgesel() == bolgesel_bicimler{});
        // The empty path stops later tests from reading this file, which QTemporaryDir deletes
        // when the function returns.
        bolgesel_dosya_yolu_ayarla({});
    }

    // The running program follows the file: Venumor's run, and values
    // written into it by hand; the stored texts keep their fixed formats.
    void calisan_program()
    {
        cekirdek_ortami o(false);
        QTemporaryDir ayar;
        const QString dosya = ayar_dosyasi(ayar.path());
        QDir().mkpath(QFileInfo(dosya).absolutePath());
        // These four values differ from Venumor's, and the long-date key is left unset.
        yaz(dosya, {{QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("yyyy/MM/dd")},
                    {QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral(".")},
                    {QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(",")},
                    {QLatin1String(bolgesel_anahtar_saat), QStringLiteral("HH.mm.ss")}});
        bolgesel_dosya_yolu_ayarla(dosya);
        bolgesel_izleyici::ornek()->izle();
        // The spy counts reloads from here on. The asserts below check formatting against the file
        // as it stands.
        QSignalSpy degisti(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti);

        const QDate gun(2024, 3, 5);
        const QDateTime an(gun, QTime(14, 7, 9));
        const para tutar = para::oku(QStringLiteral("1234.5")).value_or(para());
        // With "yyyy/MM/dd", 5 March 2024 becomes 2024/03/05. With "." as decimal and "," as
        // thousands separator, 1234.5 becomes 1,234.50.
        QCOMPARE(tarih_metni(gun), QStringLiteral("2024/03/05"));
        QCOMPARE(saat_metni(an.time()), QStringLiteral("14.07.09"));
        QCOMPARE(tutar.bicimle(), QStringLiteral("1,234.50"));
        // The stored timestamp ignores the file and always uses dd.MM.yyyy HH:mm:ss.
        QCOMPARE(islem_zaman_metni(an), QStringLiteral("05.03.2024 14:07:09"));
        QCOMPARE(zaman_kes(islem_zaman_metni(an)).tarih, QStringLiteral("2024-03-05"));

        QVERIFY(venumor_calistir(ayar.path()));
        // The watcher reloads on its own, so the test polls until the formats equal Venumor's
        // defaults.
        QVERIFY(bekle([&] { return bolgesel() == bolgesel_bicimler{}; }));
        QVERIFY(degisti.count() >= 1);
        QCOMPARE(tarih_metni(gun), QStringLiteral("05.03.2024"));
        // "dd MMMM yyyy dddd" writes the month and weekday names. 5 March 2024 was a Tuesday, so
        // the result is "Salı".
        QCOMPARE(uzun_tarih_metni(gun), QStringLiteral("05 Mart 2024 Salı"));
        QCOMPARE(saat_metni(an.time()), QStringLiteral("14:07:09"));
        // The separators swap, so 1234.5 becomes 1.234,50.
        QCOMPARE(tutar.bicimle(), QStringLiteral("1.234,50"));

        // A value written by hand while the program runs.
        const int simdiye_dek = degisti.count();
        // Only the short-date key changes. The other keys keep Venumor's values, because yaz
        // leaves them alone.
        yaz(dosya, {{QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("dd-MM-yyyy")}});
        QVERIFY(bekle([&] { return degisti.count() > simdiye_dek; }));
        QCOMPARE(tarih_metni(gun), QStringLiteral("05-03-2024"));
        QCOMPARE(islem_zaman_metni(an), QStringLiteral("05.03.2024 14:07:09"));
        const zaman_kesitleri k = zaman_kes(islem_zaman_metni(an));
        QCOMPARE(k.tarih, QStringLiteral("2024-03-05"));
        // zaman drops the seconds, and tarihsaat packs the same moment as yyyyMMddHHmmss:
        // 20240305140709.
        QCOMPARE(k.zaman, QStringLiteral("05.03.2024 14:07"));
        QCOMPARE(k.tarihsaat, QStringLiteral("20240305140709"));
        QCOMPARE(iso_tarih(gun), QStringLiteral("2024-03-05"));
        bolgesel_dosya_yolu_ayarla({});
    }

    // What is on screen follows a change of the file at once, without a new
    // selection or a new run: the panel's balance and grid, the entry
    // window's amount that is not being edited (the one being edited keeps
    // what the user typed), the open reports' totals, grids, criteria and
    // date boxes. A figure that the window has cleared stays cleared.
    void ekran_izler()
    {
        test_ortami o;
        // The clock is fixed so the dated window contents do not depend on when the test runs.
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(16, 20, 31)));
        const qint64 m = o.musteri_ekle(QStringLiteral("M00012"), QStringLiteral("AYŞE YILMAZ"));
        // The raw amount is in ten-thousandths: 12345000 / 10000 = 1234.50 TL. The movement is
        // dated inside the report's March range.
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), QVariant(12345000LL), QVariant(), QStringLiteral("2024-03-05"));
        pencere_ac(QStringLiteral("frm_prgpanel"));
        frm_prgpanel* p = frm_prgpanel::ornek();
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ 1.234,50 TL BORÇLUDUR."));

        auto* rapor = static_cast<frm_musteri_hareket_raporu*>(rapor_calistir(QStringLiteral("hareket_raporu")));
        rapor->Check1->click();
        rapor->DTPicker1->setDate(QDate(2024, 3, 1));
        rapor->DTPicker2->setDate(QDate(2024, 3, 31));
        rapor->button_raporla->click();
        QCOMPARE(rapor->lbl_alt_toplamtutar->text(), QStringLiteral("1.234,50 TL"));
        QVERIFY(rapor->txt_sorgu->text().contains(QStringLiteral("01.03.2024 - 31.03.2024")));
        auto* ekstre = static_cast<frm_musteriekstresi*>(rapor_calistir(QStringLiteral("ekstre"), QStringLiteral("M00012")));
        QCOMPARE(ekstre->lbl_alt_bakiye->text(), QStringLiteral("1.234,50 TL"));
        auto* durum = static_cast<frm_hesap_durum*>(rapor_calistir(QStringLiteral("musteridurumlari")));
        QVERIFY(durum);
        QCOMPARE(durum->lbl_alt_toplamborc->text(), QStringLiteral("1.234,50 TL"));
        ekstre->lbl_alt_toplamalacak->clear(); // as after a failed read

        p->kart->button_islem_satis->click();
        frm_islem* w = frm_islem::frm_satis();
        // 5000000 raw is 500.00, set as a value rather than typed. After the change it must be
        // reformatted to 500.00.
        w->txt_odedigitutar->deger_ayarla(para::ham(5000000)); // 500,00, left as shown
        w->txt_toplamtutar->setFocus();
        QTRY_VERIFY(w->txt_toplamtutar->hasFocus());
        w->txt_toplamtutar->setText(QStringLiteral("1234,5")); // being typed

        QList<QSignalSpy*> izgaralar;
        // The spies are attached before the file changes, so a dataChanged emitted by the reformat
        // is counted. Each spy is deleted after its check.
        for (sorgu_modeli* model : {p->hareketler->Data2, rapor->Data1, ekstre->Data1, durum->Data1})
            izgaralar << new QSignalSpy(model, &sorgu_modeli::dataChanged);
        QSignalSpy degisti(bolgesel_izleyici::ornek(), &bolgesel_izleyici::degisti);
        bolgesel_izleyici::ornek()->izle();
        // This writes the path test_ortami set up, which is the file the program is watching.
        yaz(bolgesel_dosya_yolu(), {{QLatin1String(bolgesel_anahtar_kisa_tarih), QStringLiteral("yyyy/MM/dd")},
                                    {QLatin1String(bolgesel_anahtar_ondalik), QStringLiteral(".")},
                                    {QLatin1String(bolgesel_anahtar_binlik), QStringLiteral(",")}});
        QVERIFY(bekle([&] { return degisti.count() > 0; }));

        // 1234.5 with "." as decimal and "," as thousands separator becomes 1,234.50.
        QCOMPARE(p->hareketler->lbl_alt_bakiye->text(), QStringLiteral("1,234.50"));
        QCOMPARE(p->hareketler->lbl_alt_hesapdurumu->text(), QStringLiteral("MÜŞTERİ 1,234.50 TL BORÇLUDUR."));
        QCOMPARE(w->txt_odedigitutar->text(), QStringLiteral("500.00"));
        QCOMPARE(w->txt_toplamtutar->text(), QStringLiteral("1234,5"));
        QCOMPARE(rapor->lbl_alt_toplamtutar->text(), QStringLiteral("1,234.50 TL"));
        QVERIFY(rapor->txt_sorgu->text().contains(QStringLiteral("2024/03/01 - 2024/03/31")));
        QCOMPARE(rapor->DTPicker1->text(), QStringLiteral("2024/03/01"));
        QCOMPARE(ekstre->lbl_alt_bakiye->text(), QStringLiteral("1,234.50 TL"));
        QVERIFY(ekstre->lbl_alt_toplamalacak->text().isEmpty());
        QCOMPARE(durum->lbl_alt_toplamborc->text(), QStringLiteral("1,234.50 TL"));
        for (QSignalSpy* s : izgaralar) {
            QVERIFY(!s->isEmpty());
            delete s;
        }
        QStringList satir;
        // This collects every column of the report's first row. If the check fails, the message
        // shows the row joined with '|'.
        for (int i = 0; i < rapor->Data1->columnCount(); ++i)
            satir << rapor->Data1->data(rapor->Data1->index(0, i)).toString();
        QVERIFY2(satir.contains(QStringLiteral("2024/03/05")) && satir.contains(QStringLiteral("1,234.50 TL")),
                 qPrintable(satir.join(u'|')));
        // Saves an image of the MDI area with the new formats, under the name given.
        goruntu_kaydet(o.mdi(), QStringLiteral("bolgesel_degisti"));
        // The empty value lets the clock run again for anything that follows.
        saat_sabitle({});
    }
};

// QTEST_MAIN creates the application object, which the windows opened by these tests need, and
// runs the slots in declaration order.
QTEST_MAIN(test_venumor)
#include "test_venumor.moc"
