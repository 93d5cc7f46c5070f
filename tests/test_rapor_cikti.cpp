// Report output shared by the report windows: header sort, export dialog,
// the HTML page in both layouts, the printed report through the engine.
#include "platform/ui/adimli_is.h"
#include "platform/ui/rapor_motoru.h"
#include "platform/ui/rapor_sayfalayici.h"
#include "reports/core/rapor_cikti.h"
#include "reports/rapor_penceresi.h"
#include "platform/ui/rapor_onizleme.h"
#include "support/rapor_ac.h"
#include "common/saat.h"
#include "common/sorgu_modeli.h"
#include "common/ui/izgara.h"
#include "common/veritabani.h"
#include "support/test_ortami.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <sys/stat.h>

namespace {
// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails a
// byte comparison instead of stopping the test.
QByteArray dosya_oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// Builds a source over one customer's movements, with the customer number bound to the placeholder
// rather than written into the SQL. Sorting by hareketno ascending returns rows in insert order,
// and the byte-for-byte expectations depend on that order.
kayit_kaynagi hareket_kaynagi(qint64 musterino)
{
    kayit_kaynagi k;
    k.secim = QStringLiteral("select * from hareketler");
    k.kosul(QStringLiteral("musterino=?"), {musterino});
    k.sirala(QStringLiteral("hareketno"), QStringLiteral("asc"));
    return k;
}

const QString hucre_kapanis = QStringLiteral("</font></td>");

// A customer with `adet` sales on 01.03.2024, of 1, 2, 3 ... lira.
qint64 satisli_musteri(test_ortami& t, int adet)
{
    // Amounts are stored in units of 1/10000 lira: i * 10000 is i lira. For example, 3 gives
    // 30000, which shows as 3,00.
    const qint64 m = t.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
    // The inserts run inside one vt_islemi and are completed with tamamla before the customer
    // number is returned.
    vt_islemi islem;
    for (int i = 1; i <= adet; ++i)
        t.hareket_ekle(m, QStringLiteral("SATIŞ"), i * 10000LL, QVariant(), QStringLiteral("2024-03-01"));
    islem.tamamla();
    return m;
}

// A small page of our own pieces, to check the layouts' fixed fragments.
rapor_sayfasi kucuk_sayfa(sayfa_duzeni duzen)
{
    // Each piece uses an odd tag such as F, B, I, V or K. That makes every fragment easy to find
    // in the output and shows whether the writer copied it unchanged.
    rapor_sayfasi p;
    p.duzen = duzen;
    p.baslik_ogesi = QStringLiteral("<title>Deneme</title>");
    p.govde_boslugu = true;
    // The writer places the text marker inside this opening tag, just before its '>'. The expected
    // page therefore reads "<td F" + marker + ">".
    p.firma_hucresi = QStringLiteral("<td F>");
    // The ampersand and angle brackets must come out escaped. The Turkish letters must come out as
    // code-page bytes.
    p.firma = QStringLiteral("ŞEN & OĞUL <LTD>");
    p.rapor_basligi_hucresi = QStringLiteral("<td B>");
    // sabit pieces are copied unchanged. deger pieces are escaped, and the cell they sit in gets
    // the text marker.
    p.bilgi_tablosu = {sabit(QStringLiteral("<table I><tr><td>")), deger(QStringLiteral("İ<ı")),
                       sabit(QStringLiteral("</td></tr></table>"))};
    p.veri_tablosu_acilis = QStringLiteral("<table V>");
    p.kriter_satiri = {sabit(QStringLiteral("<tr><td K>")), deger(QStringLiteral("a&b")),
                       sabit(QStringLiteral("</td></tr>"))};
    p.kriter_metni = QStringLiteral("RAPOR KRİTERLERİ: x<y");
    // The columns in order are date, money and text. Each has a header fragment, a label fragment,
    // an opening cell fragment, a bound field and a format.
    p.sutunlar = {
        {QStringLiteral("<th1>"), QStringLiteral("<l1>"), QStringLiteral("<td c1>"), QStringLiteral("tarih"), hucre_bicimi::tarih},
        {QStringLiteral("<th2>"), QStringLiteral("<l2>"), QStringLiteral("<td c2='>'>"), QStringLiteral("borc"), hucre_bicimi::para},
        {QStringLiteral("<th3>"), QStringLiteral("<l3>"), QStringLiteral("<td c3><font x>"), QStringLiteral("aciklama"), hucre_bicimi::metin},
    };
    // A money total carries its number; a balance with its side stays a
    // text; the third value stands outside any cell: nothing to mark.
    p.toplamlar = {sabit(QStringLiteral("<table T><tr><td T1>")), deger(QStringLiteral("1.234,50 TL")),
                   sabit(QStringLiteral("</td><td T2>x</td><td T3>")), deger(QStringLiteral("1.234,50 TL (B)")),
                   sabit(QStringLiteral("</td>")), deger(QStringLiteral("y")), sabit(QStringLiteral("</tr></table>"))};
    // The trailing apostrophe opens the quotation that the success message closes after the file
    // path.
    p.basari_sozleri = QStringLiteral("Deneme Raporu '");
    return p;
}
} // namespace

// Each test gets its own test_ortami, which holds the data, the folders and the collected
// messages.
class test_rapor_cikti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The clock is fixed at 05.03.2024 10:00. The report date and the default export names ending
    // in "_05_03_2024" depend on it. The save-dialog hook and the PDF target start out empty.
    void init()
    {
        t = std::make_unique<test_ortami>();
        saat_sabitle(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
    }
    // The hooks are reset before the environment is destroyed. A lambda a test installed often
    // captures that test's locals by reference, so it must not survive the test.
    void cleanup()
    {
        kayit_diyalogu_ayarla({});
        rapor_motoru::pdf_hedefi_ayarla({});
        adim_gozlemcisi_ayarla({});
        t.reset();
    }

    // The whole file, byte for byte: head, the layout's fixed fragments in
    // order, escaped values, money and dates, Windows-1254 bytes, numeric
    // references for what the code page cannot hold, CR LF at the end only,
    // and an existing longer file replaced. For office programs every cell
    // that holds a value or a text field is marked as text ("=SUM(1;2)"
    // never runs, "00123" keeps its zeros) and every written money cell
    // carries its exact value, as a total that reads as money does; the
    // shown texts stay as they are.
    void sayfa_bayt_bayt_data()
    {
        // The same data run through both layouts. The rows are identical, and only the fixed
        // fragments around them differ.
        QTest::addColumn<int>("duzen");
        QTest::newRow("standart") << int(sayfa_duzeni::standart);
        QTest::newRow("hareket raporu") << int(sayfa_duzeni::hareket_raporu);
    }
    void sayfa_bayt_bayt()
    {
        QFETCH(int, duzen);
        // In the first movement the note mixes Turkish letters, markup characters, a euro sign, a
        // character outside the code page, an emoji and a newline.
        const qint64 m = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 h1 = t->hareket_ekle(m, QStringLiteral("SATIŞ"), 12345000, QVariant(), QStringLiteral("2024-03-01"));
        t->sql(QStringLiteral("update hareketler set aciklama=? where hareketno=?"),
               {QStringLiteral("şğİı <b>&€ Ω😀\nikinci"), h1});
        // The amount column is null here, so this row's money cell must stay empty with no number
        // attached.
        t->hareket_ekle(m, QStringLiteral("TAHSİLAT"), QVariant(), 0, QStringLiteral("2024-03-02"));
        // Zero still counts as a value, unlike the null above. The cell must carry sdval='0' and
        // show 0,00.
        const qint64 h3 = t->hareket_ekle(m, QStringLiteral("SATIŞ"), 0, QVariant(), QStringLiteral("2024-03-03"));
        // -12345 is -1.2345 lira. The exact value goes into sdval, and the shown text is rounded
        // to -1,23.
        const qint64 h4 = t->hareket_ekle(m, QStringLiteral("SATIŞ"), -12345, QVariant(), QStringLiteral("2024-03-04"));
        // This note looks like a spreadsheet formula, and the next looks like a number with
        // leading zeros. Both must stay text in the output.
        t->sql(QStringLiteral("update hareketler set aciklama=? where hareketno=?"), {QStringLiteral("=SUM(1;2)"), h3});
        t->sql(QStringLiteral("update hareketler set aciklama=? where hareketno=?"), {QStringLiteral("00123"), h4});

        const rapor_sayfasi p = kucuk_sayfa(sayfa_duzeni(duzen));
        // M is the attribute pair that marks a cell as text for office programs. It is added to
        // every value or text cell except date and money cells.
        const QString M = QStringLiteral(" style='mso-number-format:\"\\@\"' sdnum='1033;0;@'");
        // P is the number format attached after sdval on money cells in the data rows.
        const QString P = QStringLiteral(" sdnum='1033;0;#,##0.00'");
        QString e = QStringLiteral("<html><head><meta http-equiv='Content-Language' content='tr'>"
                                   "<meta http-equiv='Content-Type' content='text/html; charset=windows-1254'>"
                                   "<title>Deneme</title></head><body>");
        // Row delimiters differ by layout: the transaction report layout indents them with two
        // spaces.
        QString tr = QStringLiteral("<tr>"), trk = QStringLiteral("</tr>");
        // In the standard layout the firm cell, report title cell, information table and criteria
        // row come from the page's own fragments. Each value in them is escaped and marked.
        if (p.duzen == sayfa_duzeni::standart) {
            e += QStringLiteral(
                " <table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#111111' width='100%' id='AutoNumber1'>"
                "<tr><td F%1>ŞEN &amp; OĞUL &lt;LTD&gt;</font></b></td></tr>"
                "<tr><td width='100%' colspan='2'>&nbsp;</td></tr>"
                "<tr><td B><td width='50%'><p align='right'><b><font face='Verdana' size='2'>Rapor Tarihi : 05.03.2024</font></b></td></tr>"
                "<tr><td width='50%'>&nbsp;</td><td width='50%'>&nbsp;</td></tr></table>"
                "<table I><tr><td%1>İ&lt;ı</td></tr></table>"
                "<table border='0' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#111111' width='100%' id='AutoNumber5'>"
                "<tr><td width='100%'>&nbsp;</td></tr></table>"
                "<table V><tr><td K%1>a&amp;b</td></tr>").arg(M);
        } else {
            // In the transaction report layout the firm name and the criteria text go into fixed
            // cells. The page's bilgi_tablosu, kriter_satiri and veri_tablosu_acilis fragments do
            // not appear at all.
            tr = QStringLiteral("  <tr>");
            trk = QStringLiteral("  </tr>");
            e += QStringLiteral(
                "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#E9E9E9' width='142%' id='AutoNumber1' height='99'>"
                "  <tr>    <td width='100%' colspan='2' height='19'%1><b><font face='Verdana'>ŞEN &amp; OĞUL &lt;LTD&gt;</font></b></td>  </tr>"
                "  <tr>    <td width='100%' colspan='2' height='19'>&nbsp;</td>  </tr>"
                "  <tr>    <td width='50%' height='19'><u><b><font face='Verdana' size='2'>MÜŞTERİ    HAREKET RAPORU</font></b></u></td>"
                "    <td width='50%' height='19'>    <p align='right'><font face='Verdana' size='2'><u><b>Rapor Tarihi :</b></u>    05.03.2024</font></td>  </tr>"
                "  <tr>    <td width='100%' colspan='2' height='19'>&nbsp;</td>  </tr>"
                "  <tr>    <td width='100%' colspan='2' bgcolor='#E9E9E9' height='19'%1>RAPOR KRİTERLERİ: x&lt;y</td>  </tr>"
                "</table>"
                "<table border='1' cellpadding='0' cellspacing='0' style='border-collapse: collapse' bordercolor='#C0C0C0' width='142%' id='AutoNumber2' height='36'>").arg(M);
        }
        // The header row writes each column's header fragment followed by its label fragment, in
        // column order, with no escaping.
        e += tr + QStringLiteral("<th1><l1><th2><l2><th3><l3>") + trk;
        // A data row: the date cell is left unmarked. The money cell gets its value attributes
        // before its real '>'. The text cell gets M inside the td, ahead of the font tag.
        const auto satir = [&](const QString& tarih, const QString& para_niteligi, const QString& para, const QString& metin) {
            e += tr + QStringLiteral("<td c1>") + tarih + QStringLiteral("</font></td><td c2='>'") + para_niteligi +
                 QStringLiteral(">") + para + QStringLiteral("</font></td><td c3") + M + QStringLiteral("><font x>") + metin +
                 QStringLiteral("</font></td>") + trk;
        };
        // 12345000 gives sdval 1234.5 and shows 1.234,50. In the note, <, > and & become entities,
        // and the newline stays a bare LF.
        satir(QStringLiteral("01.03.2024"), QStringLiteral(" sdval='1234.5'") + P, QStringLiteral("1.234,50"),
              QStringLiteral("şğİı &lt;b&gt;&amp;€ Ω😀\nikinci"));
        satir(QStringLiteral("02.03.2024"), QString(), QString(), QString()); // no value: an empty cell, no number
        satir(QStringLiteral("03.03.2024"), QStringLiteral(" sdval='0'") + P, QStringLiteral("0,00"),
              QStringLiteral("=SUM(1;2)"));
        satir(QStringLiteral("04.03.2024"), QStringLiteral(" sdval='-1.2345'") + P, QStringLiteral("-1,23"),
              QStringLiteral("00123"));
        // The money total gets its exact value and a format that includes "TL". The balance with
        // "(B)" is only marked as text. The trailing "y" sits outside any cell and is left
        // unmarked.
        e += QStringLiteral("</table><p>&nbsp;</p><table T><tr><td T1 sdval='1234.5' sdnum='1033;0;#,##0.00 \"TL\"'>"
                            "1.234,50 TL</td><td T2>x</td><td T3") + M +
             QStringLiteral(">1.234,50 TL (B)</td>y</tr></table></body></html>");

        // A longer file already sits at the path. A shorter page must replace it completely;
        // leftover bytes from the old file would break the exact comparison.
        const QString yol = t->klasor() + QStringLiteral("/sayfa.xls");
        {
            QFile eski(yol);
            QVERIFY(eski.open(QIODevice::WriteOnly));
            eski.write(QByteArray(200000, 'x'));
        }
        // With no model, only the header row is written. The second call then writes over this
        // first result too.
        QVERIFY(rapor_print_file(p, nullptr, yol) == true); // no model: header row alone
        sorgu_modeli model;
        model.kaynak_ayarla(hareket_kaynagi(m));
        // The model is loaded with the same customer's movements, so the four rows above appear in
        // insert order.
        QVERIFY(rapor_print_file(p, &model, yol));

        const QByteArray b = dosya_oku(yol);
        // Expected bytes are built in UTF-8 and then mapped by hand. Characters the code page
        // lacks become decimal references, as the table lists.
        QByteArray beklenen = e.toUtf8();
        // Into Windows-1254 by hand, so the test does not share the encoder.
        const QList<std::pair<QByteArray, QByteArray>> ceviri = {
            {"ş", "\xFE"}, {"ğ", "\xF0"}, {"İ", "\xDD"}, {"ı", "\xFD"}, {"Ş", "\xDE"}, {"Ğ", "\xD0"},
            {"Ü", "\xDC"}, {"€", "\x80"}, {"Ω", "&#937;"}, {"😀", "&#128512;"}};
        for (const auto& [u, c] : ceviri)
            beklenen.replace(u, c);
        // Only the page as a whole ends with CR LF.
        beklenen += "\r\n";
        QCOMPARE(b, beklenen);
        // Exactly one CR LF, so the LF inside the first note is not widened.
        QCOMPARE(b.count("\r\n"), 1);
        QVERIFY(b.endsWith("</html>\r\n"));
        // One success message for each of the two writes.
        QCOMPARE(t->mesajlar.size(), 2);
        QCOMPARE(t->mesajlar.last().metin, QStringLiteral("Deneme Raporu '") + yol + QStringLiteral("' dosyasına başarıyla aktarıldı."));
        QCOMPARE(t->mesajlar.last().simge, mesaj_simgesi::bilgi);
    }

    // A note's bytes as the book holds them, whatever they are, come out as
    // QString::fromUtf8 reads them: a sequence that is not the shortest
    // whole form of a character (C0 BC, the overlong "<") is one U+FFFD per
    // byte and never the character it hides, which would pass the escaping.
    void bozuk_utf8_data()
    {
        // Each row stores raw bytes as a note and names the exact bytes expected between the note
        // cell's opening and its closing.
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QByteArray>("beklenen");
        // Each replacement character is written as this numeric reference, because the code page
        // cannot hold it.
        const QByteArray r = "&#65533;";
        QTest::newRow("iki baytlık uzun '<'") << QByteArray("a\xC0\xBC" "b") << "a" + r + r + "b";
        QTest::newRow("üç baytlık uzun '<'") << QByteArray("\xE0\x80\xBC") << r + r + r;
        QTest::newRow("dört baytlık uzun '<'") << QByteArray("\xF0\x80\x80\xBC") << r + r + r + r;
        QTest::newRow("uzun '&'") << QByteArray("\xC0\xA6") << r + r;
        QTest::newRow("vekil") << QByteArray("\xED\xA0\x80") << r + r + r;
        QTest::newRow("U+10FFFF ötesi") << QByteArray("\xF4\x90\x80\x80") << r + r + r + r;
        QTest::newRow("yarım dizi") << QByteArray("\xC3(") << r + "(";
        QTest::newRow("sonda yarım dizi") << QByteArray("x\xE2\x82") << "x" + r + r;
        QTest::newRow("başsız devam baytı") << QByteArray("\x80<") << r + "&lt;";
        // Valid Turkish letters become single code-page bytes, and the '<' after them is still
        // escaped.
        QTest::newRow("geçerli Türkçe") << QByteArray("\xC5\x9E\xC4\xB0<") << QByteArray("\xDE\xDD&lt;");
        QTest::newRow("geçerli dört bayt") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("&#128512;");
    }
    void bozuk_utf8()
    {
        QFETCH(QByteArray, bayt);
        QFETCH(QByteArray, beklenen);
        const qint64 m = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 h = t->hareket_ekle(m, QStringLiteral("SATIŞ"), 10000LL, QVariant(), QStringLiteral("2024-03-01"));
        // The bytes are cast to text so the column holds them as a text value. The model then
        // reads them through UTF-8 decoding unchanged.
        t->sql(QStringLiteral("update hareketler set aciklama = cast(? as text) where hareketno = ?"), {bayt, h});
        sorgu_modeli model;
        model.kaynak_ayarla(hareket_kaynagi(m));
        const QString yol = t->klasor() + QStringLiteral("/utf8.xls");
        // One row, standard layout. The page's third column reads aciklama, so the note lands in
        // the "<font x>" cell.
        QVERIFY(rapor_print_file(kucuk_sayfa(sayfa_duzeni::standart), &model, yol));
        const QByteArray b = dosya_oku(yol);
        // The note's cell is the row's last: its text follows its opening.
        const QByteArray acilis = "<font x>";
        // The header row holds no "<font x>", so the last match is the single data row's note
        // cell.
        const qsizetype bas = b.lastIndexOf(acilis);
        QVERIFY(bas >= 0);
        const qsizetype icerik = bas + acilis.size();
        // The cell's content runs up to the first closing after its opening.
        QCOMPARE(b.mid(icerik, b.indexOf("</font></td>", icerik) - icerik), beklenen);
    }

    // A read that fails on the third row: no page is kept (neither a new
    // file nor a temporary one; an existing file stays as it was), no
    // success message, and a Turkish message that says what failed. The
    // printed report shows nothing of the rows it read either.
    void okuma_hatasi_data()
    {
        // The failing read runs once with no file at the path and once over an existing file. The
        // existing file must survive byte for byte.
        QTest::addColumn<bool>("eski_dosya");
        QTest::newRow("yeni dosya") << false;
        QTest::newRow("var olan dosya") << true;
    }
    void okuma_hatasi()
    {
        QFETCH(bool, eski_dosya);
        const qint64 m = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        for (int i = 1; i <= 5; ++i)
            t->hareket_ekle(m, QStringLiteral("SATIŞ"), i * 10000LL, QVariant(), QStringLiteral("2024-03-01"));
        // A function of this connection that fails on its third call.
        hata_islevi ucuncude;
        // The function is registered on the connection, and its counter is read through the
        // ucuncude object.
        hata_islevi_kur("ucuncude_hata", &ucuncude);
        kayit_kaynagi k;
        k.secim = QStringLiteral("select tarih, ucuncude_hata(borc) as borc, aciklama from hareketler");
        k.kosul(QStringLiteral("musterino=?"), {m});
        k.sirala(QStringLiteral("hareketno"), QStringLiteral("asc"));
        // The counter starts far below zero, so the model's initial load of five rows never
        // reaches the failing call.
        ucuncude.cagri = -100;
        sorgu_modeli model;
        model.kaynak_ayarla(k);
        // All five rows loaded. Any failure below therefore comes from reading the rows again
        // during the write.
        QCOMPARE(model.rowCount(), 5);

        // A fresh folder, so the file listing counts only the target and any temporary file the
        // writer might leave. Hidden entries are included.
        const QString klasor = t->klasor() + QStringLiteral("/disa");
        QVERIFY(QDir().mkpath(klasor));
        const QString yol = klasor + QStringLiteral("/ekstre.xls");
        if (eski_dosya) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        // Resetting to 0 makes the third call of the write fail.
        ucuncude.cagri = 0;
        QVERIFY(!rapor_print_file(kucuk_sayfa(sayfa_duzeni::standart), &model, yol));
        // Nothing is left over after the failure: zero files, or only the original file.
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden).size(), eski_dosya ? 1 : 0);
        if (eski_dosya)
            QCOMPARE(dosya_oku(yol), QByteArray("eski"));
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        const QString mesaj = t->mesajlar[0].metin;
        // The message names the path, then says in Turkish that the rows could not be read and no
        // file was written.
        QVERIFY2(mesaj.startsWith(QStringLiteral("Rapor '") + yol + QStringLiteral("' dosyasına yazılamadı.\n"
                                                                                  "Raporun satırları okunamadı; dosya yazılmadı.\n")),
                 qPrintable(mesaj));
        // The Turkish explanation is followed by the database's own text as a detail.
        QVERIFY(mesaj.contains(QStringLiteral("disk hatası")));
        QVERIFY(mesaj.contains(QStringLiteral("(Ayrıntı: disk I/O error)")));
        QVERIFY(!mesaj.contains(QStringLiteral("başarıyla")));

        // The printed report: no PDF, the database's message instead of the
        // printer's.
        rapor_motoru motor;
        // The movement template is bound to the same model, with the given window title.
        rapor_motoru_hazirla(&motor, QStringLiteral("med.ksr"), &model, QStringLiteral("Yazdır"));
        const QString pdf = klasor + QStringLiteral("/ekstre.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // The counter is reset again, so the print's reading hits the third-call failure as well.
        ucuncude.cagri = 0;
        QVERIFY(!print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("A")}}));
        // The failed print leaves no PDF at the target.
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(t->mesajlar.size(), 2);
        QCOMPARE(t->mesajlar[1].simge, mesaj_simgesi::kritik);
        // The message is the database one, not the generic printer message. It says the report was
        // not shown.
        QVERIFY2(t->mesajlar[1].metin.startsWith(QStringLiteral("Rapor yazdırılamadı.\nRaporun satırları okunamadı; "
                                                                "rapor gösterilmedi.\n")),
                 qPrintable(t->mesajlar[1].metin));
        QVERIFY(t->mesajlar[1].metin.contains(QStringLiteral("(Ayrıntı: disk I/O error)")));
        // The same source prints once it reads.
        ucuncude.cagri = -100;
        QVERIFY(print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("A")}}));
        QVERIFY(QFile::exists(pdf));
    }

    // A read that fails once the preview stands (while it counts the
    // pages): the preview closes, and the database's message says why.
    void onizlemede_okuma_hatasi()
    {
        // 400 rows, enough that reading continues after the preview window has opened.
        satisli_musteri(*t, 400);
        hata_islevi ucuncude;
        // The failing call is moved out to 300. With 400 rows, the failure comes partway through
        // the rows rather than on the first calls.
        ucuncude.kacinci = 300;
        hata_islevi_kur("sonra_hata", &ucuncude);
        kayit_kaynagi k;
        k.secim = QStringLiteral("select tarih, sonra_hata(borc) as borc, aciklama, belgeno from hareketler");
        k.sirala(QStringLiteral("hareketno"), QStringLiteral("asc"));
        // The counter is kept out of reach while the model loads, then reset to 0 before printing.
        ucuncude.cagri = -100000;
        sorgu_modeli model;
        model.kaynak_ayarla(k);
        ucuncude.cagri = 0;
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("med.ksr"), &model, QStringLiteral("Yazdır"));
        bool kapandi = false;
        // onizlemede runs the print and passes the open preview to the second callback. That
        // callback waits until the preview is hidden.
        QVERIFY(onizlemede([&] { QVERIFY(!print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("A")}})); },
                           [&](rapor_onizleme* o) { kapandi = bekle([o] { return !o->isVisible(); }); }));
        QVERIFY(kapandi);
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        QVERIFY2(t->mesajlar[0].metin.startsWith(QStringLiteral("Rapor yazdırılamadı.\nRaporun satırları okunamadı; ")),
                 qPrintable(t->mesajlar[0].metin));
        QVERIFY(t->mesajlar[0].metin.contains(QStringLiteral("(Ayrıntı: disk I/O error)")));
    }

    // The page is written in steps with a progress bar; "Vazgeç" leaves no
    // file, an existing one as it was, and says nothing.
    void sayfa_vazgec()
    {
        // Fifty rows, so the write runs through more than one progress step.
        const qint64 m = satisli_musteri(*t, 50);
        sorgu_modeli model;
        model.kaynak_ayarla(hareket_kaynagi(m));
        const QString klasor = t->klasor() + QStringLiteral("/disa");
        QVERIFY(QDir().mkpath(klasor));
        const QString yol = klasor + QStringLiteral("/ekstre.xls");
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        int adim = 0;
        // The observer is called for each progress dialog step. On the first call it clicks the
        // dialog's button, which is the cancel button.
        adim_gozlemcisi_ayarla([&](QProgressDialog* d) {
            if (++adim == 1)
                d->findChild<QPushButton*>()->click();
        });
        // A cancelled write reports failure.
        QVERIFY(!rapor_print_file(kucuk_sayfa(sayfa_duzeni::standart), &model, yol));
        adim_gozlemcisi_ayarla({});
        // No further steps come after the cancel.
        QCOMPARE(adim, 1);
        // A cancel is silent: no error message and no success message.
        QVERIFY(t->mesajlar.isEmpty());
        // Only the original file is left in the folder, with no temporary file beside it.
        QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ekstre.xls")});
        QCOMPARE(dosya_oku(yol), QByteArray("eski"));
        // Without "Vazgeç" the same page is written.
        QVERIFY(rapor_print_file(kucuk_sayfa(sayfa_duzeni::standart), &model, yol));
        QVERIFY(dosya_oku(yol).endsWith("</html>\r\n"));
    }

    void yazilamayan_dosya()
    {
        const rapor_sayfasi p = kucuk_sayfa(sayfa_duzeni::standart);
        // A folder that does not exist, and a name that is a folder.
        const QString yok = t->klasor() + QStringLiteral("/yok/sayfa.doc");
        QVERIFY(!rapor_print_file(p, nullptr, yok));
        QVERIFY(!QFile::exists(yok));
        QCOMPARE(t->mesajlar.size(), 1);
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        // The message starts with the path in the same form as the other write failures.
        QVERIFY(t->mesajlar[0].metin.startsWith(QStringLiteral("Rapor '") + yok + QStringLiteral("' dosyasına yazılamadı.")));
        // Why, in Turkish; the system's own text only as a detail.
        QVERIFY2(t->mesajlar[0].metin.contains(QStringLiteral("\nDosya oluşturulamadı. Klasörün var olduğunu")),
                 qPrintable(t->mesajlar[0].metin));
        QVERIFY2(t->mesajlar[0].metin.contains(QStringLiteral("\n(Ayrıntı: ")), qPrintable(t->mesajlar[0].metin));

        // This path is the Reports folder itself, an existing directory used here as a file name.
        const QString klasor = t->klasor() + QStringLiteral("/Reports");
        QVERIFY(!rapor_print_file(p, nullptr, klasor));
        // The folder must still be a folder after the failed write.
        QVERIFY(QFileInfo(klasor).isDir());
        QCOMPARE(t->mesajlar.size(), 2);
        QCOMPARE(t->mesajlar[1].simge, mesaj_simgesi::kritik);
        QVERIFY2(t->mesajlar[1].metin.contains(QStringLiteral("\nDosya oluşturulamadı.")), qPrintable(t->mesajlar[1].metin));
    }

    // DESC first, then alternating over any column; the order is replaced,
    // the criteria and their bound values kept; an empty grid changes nothing.
    void baslik_siralamasi()
    {
        // Three movements for the first customer, with out-of-order dates and document numbers B,
        // A, C. The other customer's large sale must never appear, which shows the criteria
        // survive each sort.
        const qint64 m = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        const qint64 baska = t->musteri_ekle(QStringLiteral("M00002"), QStringLiteral("VELİ"));
        t->hareket_ekle(m, QStringLiteral("SATIŞ"), 10000, QVariant(), QStringLiteral("2024-03-01"), QStringLiteral("10:00:00"), QStringLiteral("B"));
        t->hareket_ekle(m, QStringLiteral("SATIŞ"), 30000, QVariant(), QStringLiteral("2024-03-03"), QStringLiteral("10:00:00"), QStringLiteral("A"));
        t->hareket_ekle(m, QStringLiteral("SATIŞ"), 20000, QVariant(), QStringLiteral("2024-03-02"), QStringLiteral("10:00:00"), QStringLiteral("C"));
        t->hareket_ekle(baska, QStringLiteral("SATIŞ"), 99990000, QVariant());

        sorgu_modeli model;
        // Column 0 is the date and column 1 is the document number. The header index selects the
        // field to sort by.
        model.sutun_ekle(QStringLiteral("tarih"), QStringLiteral("Tarih"), hucre_bicimi::tarih);
        model.sutun_ekle(QStringLiteral("belgeno"), QStringLiteral("Belge No"));
        QString yon;

        // Empty grid: nothing happens.
        kayit_kaynagi bos = hareket_kaynagi(9999);
        // Customer 9999 has no movements. Sorting an empty grid returns false and leaves the
        // direction string unchanged.
        model.kaynak_ayarla(bos);
        QVERIFY(!header_sort(&model, 0, yon));
        QCOMPARE(yon, QString());

        model.kaynak_ayarla(hareket_kaynagi(m));
        auto belgeler = [&] {
            QStringList s;
            for (int i = 0; i < model.rowCount(); ++i)
                s << model.deger(i, QStringLiteral("belgeno")).toString();
            return s.join(QString());
        };
        // The first click sorts descending: dates 03, 02, 01 give documents A, C, B.
        QVERIFY(header_sort(&model, 0, yon));
        QCOMPARE(yon, QStringLiteral("DESC"));
        QCOMPARE(belgeler(), QStringLiteral("ACB"));
        // The next click, even on another column, flips the direction to ascending: A, B, C.
        QVERIFY(header_sort(&model, 1, yon));
        QCOMPARE(yon, QStringLiteral("ASC"));
        QCOMPARE(belgeler(), QStringLiteral("ABC"));
        // Another click flips it back to descending: C, B, A.
        QVERIFY(header_sort(&model, 1, yon));
        QCOMPARE(yon, QStringLiteral("DESC"));
        QCOMPARE(belgeler(), QStringLiteral("CBA"));
        // The order clause is replaced, never appended, so the SQL holds exactly one " order by ".
        QCOMPARE(model.kaynak().sql().count(QStringLiteral(" order by "), Qt::CaseInsensitive), 1);
        // The bound customer number is kept through each re-sort.
        QCOMPARE(model.kaynak().degerler, QVariantList{m});

        // The translation table turns a bound field into the sort expression.
        const QHash<QString, QString> ceviri{{QStringLiteral("belgeno"), QStringLiteral("tarih")}};
        // The table maps the clicked field belgeno to tarih. The direction flips to ascending, so
        // dates 01, 02, 03 give B, C, A.
        QVERIFY(header_sort(&model, 1, yon, &ceviri));
        QCOMPARE(model.kaynak().siralama, QStringLiteral("tarih ASC"));
        QCOMPARE(belgeler(), QStringLiteral("BCA"));

        // A page written now lists the grid's order; the grid stays on its row.
        QTableView izgara;
        // The grid is put on its third row before writing, to check that writing the page does not
        // move it.
        izgara_hazirla(&izgara, &model);
        satira_git(&izgara, 2);
        const QString yol = t->klasor() + QStringLiteral("/sira.doc");
        rapor_sayfasi p = kucuk_sayfa(sayfa_duzeni::standart);
        // The third column now reads belgeno, so the page's note cells show the document numbers
        // in the grid's current order.
        p.sutunlar[2].alan = QStringLiteral("belgeno");
        QVERIFY(rapor_print_file(p, &model, yol));
        const QByteArray b = dosya_oku(yol);
        QVERIFY(b.indexOf("<font x>B<") < b.indexOf("<font x>C<"));
        QVERIFY(b.indexOf("<font x>C<") < b.indexOf("<font x>A<"));
        QCOMPARE(gecerli_satir(&izgara), 2);
    }

    // Default names, titles and filters; cancel writes nothing and shows
    // nothing; the Word and the Excel export write the same bytes; the name
    // is used as typed.
    void disa_aktarma()
    {
        // When the flag is true, the fixed date is appended as day_month_year, and the type
        // chooses the extension.
        QCOMPARE(disa_aktarma_adi(QStringLiteral("Musteri_Ekstre_M00012_"), true, disa_aktarma_turu::word),
                 QStringLiteral("Musteri_Ekstre_M00012_05_03_2024.doc"));
        // When the flag is false, no date is added, only the extension.
        QCOMPARE(disa_aktarma_adi(QStringLiteral("Rapor"), false, disa_aktarma_turu::excel), QStringLiteral("Rapor.xls"));

        QList<kayit_diyalogu_istegi> istekler;
        QString secilen;
        // The hook records every request and returns secilen. An empty secilen stands for a
        // cancelled dialog.
        kayit_diyalogu_ayarla([&](const kayit_diyalogu_istegi& i) {
            istekler << i;
            return secilen;
        });
        const rapor_sayfasi p = kucuk_sayfa(sayfa_duzeni::standart);
        int yazilan = 0;
        // Counts how often export_dialog calls the writer. The writer result is ignored here.
        auto yaz = [&](const QString& f) {
            ++yazilan;
            rapor_print_file(p, nullptr, f);
        };
        // Dialog cancelled: the writer is never called and no message appears.
        export_dialog(disa_aktarma_turu::word, QStringLiteral("Musteri_Ekstre_M00012_"), true, nullptr, yaz);
        QCOMPARE(yazilan, 0);
        QVERIFY(t->mesajlar.isEmpty());
        QCOMPARE(istekler[0].baslik, QStringLiteral("MS Word Dosyası Olarak Kaydet"));
        QCOMPARE(istekler[0].filtre, QStringLiteral("Word Dosyası (*.doc)"));
        QCOMPARE(istekler[0].varsayilan_ad, QStringLiteral("Musteri_Ekstre_M00012_05_03_2024.doc"));

        // A name with no extension must be used as typed. The file is checked under exactly this
        // path below.
        secilen = t->klasor() + QStringLiteral("/uzantisiz");
        export_dialog(disa_aktarma_turu::word, QStringLiteral("X_"), true, nullptr, yaz);
        const QString word = secilen;
        secilen = t->klasor() + QStringLiteral("/b.xls");
        export_dialog(disa_aktarma_turu::excel, QStringLiteral("X_"), true, nullptr, yaz);
        // The third request belongs to the Excel export.
        QCOMPARE(istekler[2].baslik, QStringLiteral("MS Excel Dosyası Olarak Kaydet"));
        QCOMPARE(istekler[2].filtre, QStringLiteral("Excel Dosyası (*.xls)"));
        QCOMPARE(istekler[2].varsayilan_ad, QStringLiteral("X_05_03_2024.xls"));
        QCOMPARE(yazilan, 2);
        QVERIFY(QFile::exists(word));
        // Word and Excel exports of the same page have identical bytes.
        QCOMPARE(dosya_oku(word), dosya_oku(secilen));
    }

    void formul_cozumu_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("deger");
        // A formula is name='value'. The value runs from the quote after the first '=' to the last
        // quote, so inner quotes and "=' " stay in the value.
        QTest::newRow("düz") << "f_firmainfo='ŞEN LTD'" << true << "f_firmainfo" << "ŞEN LTD";
        QTest::newRow("kesme işaretli") << "f_firmaadi='ALİ'NİN DÜKKANI'" << true << "f_firmaadi" << "ALİ'NİN DÜKKANI";
        // For "f_a='O''", the value between the first and last quote is O'.
        QTest::newRow("sonda kesme") << "f_a='O''" << true << "f_a" << "O'";
        QTest::newRow("içinde =') ") << "f_sorgu='x=' and y'" << true << "f_sorgu" << "x=' and y";
        QTest::newRow("boş değer") << "f_a=''" << true << "f_a" << "";
        // No quotes, a missing closing quote, or an empty name all make the text invalid.
        QTest::newRow("tırnaksız") << "f_a=x" << false << "" << "";
        QTest::newRow("kapanmamış") << "f_a='x" << false << "" << "";
        QTest::newRow("adsız") << "='x'" << false << "" << "";
    }
    void formul_cozumu()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(QString, ad);
        QFETCH(QString, deger);
        QString a, d;
        // The name and value are checked only when the text parses.
        QCOMPARE(rapor_motoru::formul_coz(metin, &a, &d), gecerli);
        if (gecerli) {
            QCOMPARE(a, ad);
            QCOMPARE(d, deger);
        }
    }

    // The statement's template rendered to PDF: company line, formulas with
    // apostrophes and markup characters (shown as written, never as markup),
    // rows, totals, the column headers on every page and the page numbers.
    void sablon_pdf()
    {
        const qint64 m = t->musteri_ekle(QStringLiteral("M00001"), QStringLiteral("ALİ"));
        {
            vt_islemi islem;
            // 120 rows of 1.234,50 lira plus i lira, with document numbers BLG000 to BLG119,
            // zero-padded to three digits.
            for (int i = 0; i < 120; ++i)
                t->hareket_ekle(m, QStringLiteral("SATIŞ"), 12345000 + i * 10000, QVariant(), QStringLiteral("2024-03-01"),
                                QStringLiteral("10:00:00"), QStringLiteral("BLG%1").arg(i, 3, 10, QLatin1Char('0')));
            islem.tamamla();
        }
        // This note holds markup and must appear in the PDF text exactly as written.
        t->sql(QStringLiteral("update hareketler set aciklama='<i>not</i> & x' where belgeno='BLG007'"));
        sorgu_modeli model;
        model.kaynak_ayarla(hareket_kaynagi(m));
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("med.ksr"), &model, QStringLiteral("Müşteri Hesap Ekstresi Yazdır"));
        const QString pdf = t->klasor() + QStringLiteral("/ekstre.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // Formula values with markup characters and apostrophes, passed by name to the engine.
        QVERIFY(print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("ŞEN & <OĞUL> <b>LTD</b>")},
                                      {QStringLiteral("f_musterikodu"), QStringLiteral("M00001")},
                                      {QStringLiteral("f_firmaadi"), QStringLiteral("ALİ'NİN DÜKKANI")},
                                      {QStringLiteral("f_adisoyadi"), QStringLiteral("ALİ")},
                                      {QStringLiteral("f_sorgumetni"), QStringLiteral("RAPOR KRİTERLERİ: Belge No=O'NE, ")},
                                      {QStringLiteral("f_toplamborc"), QStringLiteral("1.234,50 TL")},
                                      {QStringLiteral("f_toplamalacak"), QStringLiteral("0,00 TL")},
                                      {QStringLiteral("f_bakiye"), QStringLiteral("1.234,50 TL (B)")},
                                      {QStringLiteral("f_devredenbakiye"), QStringLiteral("0,00 TL (B)")}}));
        QVERIFY(t->mesajlar.isEmpty());
        // The stored formula keeps the apostrophe in the value unescaped, in the name='value'
        // form.
        QCOMPARE(motor.formul(2), QStringLiteral("f_firmaadi='ALİ'NİN DÜKKANI'"));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        // When the variable is set, a copy of the PDF is kept in that folder for inspection.
        if (qEnvironmentVariableIsSet("TARSOLIN_GORUNTU"))
            QFile::copy(pdf, qEnvironmentVariable("TARSOLIN_GORUNTU") + QStringLiteral("/med.pdf"));
        // Without pdftotext the page cannot be read back: the test command
        // installs it (poppler-utils).
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext yok: PDF metni denetlenemedi");
        // The PDF's text is read back, and the checks below search that text.
        const QString metin = pdf_metni(pdf);
        QVERIFY2(metin.contains(QStringLiteral("ŞEN & <OĞUL> <b>LTD</b>")), qPrintable(metin.left(2000)));
        QVERIFY(metin.contains(QStringLiteral("<i>not</i> & x")));
        QVERIFY(metin.contains(QStringLiteral("ALİ'NİN DÜKKANI")));
        QVERIFY(metin.contains(QStringLiteral("Belge No=O'NE")));
        QVERIFY(metin.contains(QStringLiteral("Rapor Tarihi : 05.03.2024")));
        QVERIFY(metin.contains(QStringLiteral("1.234,50")));
        QVERIFY(metin.contains(QStringLiteral("01.03.2024")));
        QVERIFY(metin.contains(QStringLiteral("BLG000")));
        QVERIFY(metin.contains(QStringLiteral("BLG119")));
        QVERIFY(metin.contains(QStringLiteral("MEVCUT BAKİYE")));
        // Pages are separated by form feeds.
        const QStringList sayfalar = metin.split(u'\f', Qt::SkipEmptyParts);
        // 120 rows must run to at least three pages.
        QVERIFY2(sayfalar.size() >= 3, qPrintable(QString::number(sayfalar.size())));
        // A trailing empty segment after the last form feed is not a page, so it is left out of
        // the total n used in "Sayfa i / n".
        const int n = int(sayfalar.size()) - (sayfalar.last().trimmed().isEmpty() ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            // Every page that lists rows repeats the headers (a last page
            // may hold the totals alone).
            if (sayfalar[i].contains(QStringLiteral("BLG")))
                QVERIFY2(sayfalar[i].contains(QStringLiteral("Ödeme Şekli")), qPrintable(QStringLiteral("sayfa %1").arg(i + 1)));
            QVERIFY(sayfalar[i].contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n)));
        }
    }

    // Every template the program ships reads and renders (no rows).
    void sevk_edilen_sablonlar()
    {
        // Every shipped template in the environment's Reports folder, which must include med.ksr.
        const QStringList adlar = QDir(t->klasor() + QStringLiteral("/Reports")).entryList({QStringLiteral("*.ksr")});
        QVERIFY(adlar.contains(QStringLiteral("med.ksr")));
        for (const QString& ad : adlar) {
            rapor_motoru motor;
            // No model, so each template is rendered with an empty row set.
            rapor_motoru_hazirla(&motor, ad, nullptr, ad);
            const QString pdf = t->klasor() + u'/' + ad + QStringLiteral(".pdf");
            // On failure the template name and the engine's last error go into the test message.
            QVERIFY2(motor.pdf_yaz(pdf), qPrintable(ad + QStringLiteral(": ") + motor.son_hata()));
        }
    }

    // A template too large or nested too deeply is refused as a broken one,
    // before its layout starts (which took seconds at 16 nested tables,
    // minutes at 500, and crashed at 20,000); a moderate nesting prints.
    void sablon_sinirlari_data()
    {
        // Each row names a construct, a nesting depth, whether the template must print, and a word
        // the refusal error must contain.
        QTest::addColumn<QString>("oge");
        QTest::addColumn<int>("derinlik");
        QTest::addColumn<bool>("basilir");
        QTest::addColumn<QString>("neden");
        QTest::newRow("4 tablo") << "table" << 4 << true << "";
        QTest::newRow("16 tablo") << "table" << 16 << false << "derin";
        QTest::newRow("500 tablo") << "table" << 500 << false << "derin";
        QTest::newRow("20.000 tablo") << "table" << 20000 << false << "büyük";
        QTest::newRow("60 öğe") << "b" << 60 << true << "";
        QTest::newRow("20.000 öğe") << "b" << 20000 << false << "derin";
        // Cells, rows and paragraphs left open close as siblings do.
        QTest::newRow("kapanmamış hücreler") << "td" << 200 << true << "";
        // Closing tags between the columns in the file do not close what
        // the headers opened: the header row nests them all.
        QTest::newRow("sütunlar arasında kapanışlar") << "sutun" << 8 << false << "derin";
        // Each part of the page (head, above the rows, totals) is laid out
        // on its own: what one leaves open does not go on in the next.
        QTest::newRow("bölümler arasında kapanışlar") << "bolum" << 8 << true << "";
    }
    void sablon_sinirlari()
    {
        QFETCH(QString, oge);
        QFETCH(int, derinlik);
        QFETCH(bool, basilir);
        QFETCH(QString, neden);
        QString ic;
        // Depth levels of table, row and cell wrap the formula, each level closed again after it.
        if (oge == QLatin1String("table")) {
            ic = QStringLiteral("<table border='1'><tr><td>").repeated(derinlik) + QStringLiteral("{f_firmainfo}") +
                 QStringLiteral("</td></tr></table>").repeated(derinlik);
        } else if (oge == QLatin1String("td")) {
            // Half the depth as unclosed cells with paragraphs, half as unclosed rows with a break
            // and an image. For example, 200 gives 100 of each.
            ic = QStringLiteral("<table><tr>") + QStringLiteral("<td><p>x").repeated(derinlik / 2) +
                 QStringLiteral("<tr><td>y<br><img src='a.png'/>").repeated(derinlik / 2) + QStringLiteral("</table>");
        } else {
            // The named element is simply nested depth times around the formula.
            ic = (u'<' + oge + u'>').repeated(derinlik) + QStringLiteral("{f_firmainfo}") + (QStringLiteral("</") + oge + u'>').repeated(derinlik);
        }
        QString sablon = QStringLiteral("<!-- <table><table> -->\n<rapor baslik=\"Derin\">\n<ust>") + ic +
                         QStringLiteral("</ust>\n<sutunlar><sutun alan=\"belgeno\">Belge</sutun></sutunlar>\n</rapor>\n");
        // Depth levels of nested tables, used by the column and section cases.
        const QString ac = QStringLiteral("<table border='1'><tr><td>").repeated(derinlik);
        const QString kapa = QStringLiteral("</td></tr></table>").repeated(derinlik);
        // Six columns, each opening the tables inside its tag and closing them after it. The
        // nesting built up in the header row must still count.
        if (oge == QLatin1String("sutun")) {
            sablon = QStringLiteral("<rapor baslik=\"Derin\">\n<sutunlar>\n");
            for (int i = 0; i < 6; ++i)
                sablon += QStringLiteral("<sutun alan=\"belgeno\">") + ac + QStringLiteral("Belge</sutun>") + kapa + u'\n';
            sablon += QStringLiteral("</sutunlar>\n</rapor>\n");
        } else if (oge == QLatin1String("bolum")) {
            sablon = QStringLiteral("<rapor baslik=\"Derin\">\n<sayfa_basi>") + ac + QStringLiteral("{f_firmainfo}</sayfa_basi>") + kapa +
                     QStringLiteral("\n<ust>") + ac + QStringLiteral("üst</ust>") + kapa +
                     QStringLiteral("\n<sutunlar><sutun alan=\"belgeno\">Belge</sutun></sutunlar>\n<alt>") + ac +
                     QStringLiteral("alt</alt>") + kapa + QStringLiteral("\n</rapor>\n");
        }
        {
            QFile f(t->klasor() + QStringLiteral("/Reports/derin.ksr"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(sablon.toUtf8());
        }
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("derin.ksr"), nullptr, QStringLiteral("Yazdır"));
        const QString pdf = t->klasor() + QStringLiteral("/derin.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // The print result and the PDF's existence must both match the row's basilir.
        QCOMPARE(print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("ŞEN")}}), basilir);
        QCOMPARE(QFile::exists(pdf), basilir);
        if (!basilir) {
            QVERIFY2(motor.son_hata().contains(neden), qPrintable(motor.son_hata()));
            // A refused template shows the same message as a missing printer, while the engine's
            // own error keeps the reason.
            QCOMPARE(t->son_mesaj(), yazici_mesaji());
        }
    }

    // The engine reads nothing but its own files: a template that is not a
    // regular file (a FIFO, a device, a folder) or is too large is refused
    // at once with the printer message, never waited on or read whole; so
    // is one whose page head leaves no room for a row.
    void sablon_dosyasi_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("neden");
        QTest::newRow("FIFO") << "fifo" << "bir dosya değil";
        QTest::newRow("/dev/zero") << "sifir" << "bir dosya değil";
        QTest::newRow("klasör") << "klasor" << "bir dosya değil";
        QTest::newRow("çok büyük") << "buyuk" << "çok büyük";
        QTest::newRow("sayfaya sığmayan sayfa başı") << "uzun_bas" << "sayfaya sığmıyor";
    }
    void sablon_dosyasi()
    {
        QFETCH(QString, tur);
        QFETCH(QString, neden);
        const QString yol = t->klasor() + QStringLiteral("/Reports/deneme.ksr");
        // A named pipe at the template path, which a plain read would block on.
        if (tur == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(yol).constData(), 0600), 0);
        } else if (tur == QLatin1String("sifir")) {
            // A link to /dev/zero, which never ends.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), yol));
        } else if (tur == QLatin1String("klasor")) {
            // A directory at the template path.
            QVERIFY(QDir().mkpath(yol));
        } else if (tur == QLatin1String("buyuk")) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // More than 300 KiB of body makes the template too large to read.
            f.write("<rapor baslik=\"B\"><sutunlar><sutun alan=\"belgeno\">Belge</sutun></sutunlar><ust>");
            f.write(QByteArray(300 * 1024, 'x'));
            f.write("</ust></rapor>");
        } else {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Two hundred paragraphs in the page head, leaving no room on the page for a row.
            f.write("<rapor baslik=\"B\"><sayfa_basi>");
            f.write(QByteArray("<p>BAŞ</p>").repeated(200));
            f.write("</sayfa_basi><sutunlar><sutun alan=\"belgeno\">Belge</sutun></sutunlar></rapor>");
        }
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("deneme.ksr"), nullptr, QStringLiteral("Yazdır"));
        const QString pdf = t->klasor() + QStringLiteral("/x.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        QVERIFY(!print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("A")}}));
        QVERIFY2(motor.son_hata().contains(neden), qPrintable(motor.son_hata()));
        QCOMPARE(t->son_mesaj(), yazici_mesaji());
        // A refused template never produces a PDF.
        QVERIFY(!QFile::exists(pdf));
    }

    // Images and style sheets that a template names come only from the
    // Reports folder, only as regular files below their limits; anything
    // else is left out (the report prints without it) and never waited on.
    void sablon_kaynaklari_data()
    {
        // Each row puts one resource reference into the page head and says whether it must load.
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("okunur");
        QTest::newRow("Reports içinde resim") << "<img src=\"logo.png\">" << true;
        QTest::newRow("/dev/zero") << "<img src=\"/dev/zero\">" << false;
        QTest::newRow("FIFO") << "<img src=\"boru.png\">" << false;
        QTest::newRow("file:///etc/passwd") << "<img src=\"file:///etc/passwd\">" << false;
        QTest::newRow("CSS url()") << "<p style=\"background-image: url(/etc/hostname)\">x</p>" << false;
        QTest::newRow("dışarıdaki stil") << "<link rel=\"stylesheet\" type=\"text/css\" href=\"../disari.css\"><p>x</p>" << false;
        QTest::newRow("@import") << "<style>@import url(\"/etc/hostname\");</style><p>x</p>" << false;
        QTest::newRow("dışarı bağlantı") << "<img src=\"bag.png\">" << false;
        QTest::newRow("çok büyük resim") << "<img src=\"buyuk.png\">" << false;
        QTest::newRow("web adresi") << "<img src=\"http://example.com/a.png\">" << false;
    }
    void sablon_kaynaklari()
    {
        QFETCH(QString, html);
        QFETCH(bool, okunur);
        const QString klasor = t->klasor() + QStringLiteral("/Reports");
        // A real 40×20 image inside Reports, the only row expected to load.
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        QVERIFY(logo.save(klasor + QStringLiteral("/logo.png")));
        // A FIFO with an image name, which must be refused without being opened for reading.
        QCOMPARE(::mkfifo(QFile::encodeName(klasor + QStringLiteral("/boru.png")).constData(), 0600), 0);
        QVERIFY(logo.save(t->klasor() + QStringLiteral("/disari.png")));
        // A link inside Reports that points to an image outside it.
        QVERIFY(QFile::link(t->klasor() + QStringLiteral("/disari.png"), klasor + QStringLiteral("/bag.png")));
        {
            QFile f(t->klasor() + QStringLiteral("/disari.css"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("p { color: red; }");
            QFile b(klasor + QStringLiteral("/buyuk.png"));
            QVERIFY(b.open(QIODevice::WriteOnly));
            // Resized to 5 MiB with no image content, to exceed the size limit.
            QVERIFY(b.resize(5 * 1024 * 1024));
        }
        {
            QFile f(klasor + QStringLiteral("/kaynak.ksr"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The reference sits in the page head before the formula.
            f.write((QStringLiteral("<rapor baslik=\"Kaynak\">\n<sayfa_basi>") + html +
                     QStringLiteral("{f_firmainfo}</sayfa_basi>\n<sutunlar><sutun alan=\"belgeno\">Belge</sutun></sutunlar>\n</rapor>\n"))
                        .toUtf8());
        }
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, QStringLiteral("kaynak.ksr"), nullptr, QStringLiteral("Yazdır"));
        // The formula is set directly, because the paginator below is built without print_report
        // filling it in.
        motor.formul_ayarla(0, QStringLiteral("f_firmainfo='ŞEN'"));
        const std::unique_ptr<rapor_sayfalayici> s = motor.sayfalayici_olustur();
        QVERIFY2(s, qPrintable(motor.son_hata()));
        // Drawn once, so that what is read only when drawn is asked for too.
        QImage sayfa(100, 70, QImage::Format_RGB32);
        {
            QPainter p(&sayfa);
            // Drawing page 0 makes the paginator request resources that are fetched only during
            // painting.
            QVERIFY(s->ciz(p, 0));
        }
        // The rejected list is empty only in the readable case.
        QCOMPARE(s->reddedilen_kaynaklar().isEmpty(), okunur);
        const QString pdf = t->klasor() + QStringLiteral("/kaynak.pdf");
        rapor_motoru::pdf_hedefi_ayarla(pdf);
        // In every case the report still prints, with or without the resource.
        QVERIFY(print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("ŞEN")}}));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // Any failure of a print shows the printer message with the critical icon.
    void yazdirma_hatasi_data()
    {
        QTest::addColumn<QString>("sablon");
        QTest::addColumn<QString>("icerik");
        // Missing template: with empty content no file is written.
        QTest::newRow("şablon yok") << "yok.ksr" << "";
        QTest::newRow("bozuk şablon") << "bozuk.ksr" << "<html>rapor değil</html>";
    }
    void yazdirma_hatasi()
    {
        QFETCH(QString, sablon);
        QFETCH(QString, icerik);
        // Only the broken-template row writes its file.
        if (!icerik.isEmpty()) {
            QFile f(t->klasor() + QStringLiteral("/Reports/") + sablon);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(icerik.toUtf8());
        }
        rapor_motoru motor;
        rapor_motoru_hazirla(&motor, sablon, nullptr, QStringLiteral("Yazdır"));
        rapor_motoru::pdf_hedefi_ayarla(t->klasor() + QStringLiteral("/x.pdf"));
        QVERIFY(!print_report(&motor, {{QStringLiteral("f_firmainfo"), QStringLiteral("A")}}));
        QCOMPARE(t->mesajlar.size(), 1);
        // Both failures show the same fixed printer message.
        QCOMPARE(t->mesajlar[0].metin, QStringLiteral("Sisteminize bağlı herhangi bir yazıcı bulunamadı.Lütfen BAŞLAT>AYARLAR>YAZICILAR bölümünden sisteminize yazıcı ekleyiniz."));
        QCOMPARE(t->mesajlar[0].simge, mesaj_simgesi::kritik);
        // The formula is stored in name='value' form even though printing failed.
        QCOMPARE(motor.formul(0), QStringLiteral("f_firmainfo='A'"));
    }

private:
    // Created in init and reset in cleanup, so no data or folders carry over between tests.
    std::unique_ptr<test_ortami> t;
};

// Generates main, which runs each private slot with init and cleanup around it.
QTEST_MAIN(test_rapor_cikti)
#include "test_rapor_cikti.moc"
