// The database file: the program's own schema checked when a book is opened
// and the indexes an earlier build lacked, copies made in steps and checked
// before they are kept, the journal a crash leaves behind, the leftovers of
// killed copies, and the lock of the running copy.
#include "platform/dizin_uyusmazligi.h"
#include "platform/kitap_yanlari.h"
#include "platform/sayac_katmani.h"
#include "platform/tek_kopya.h"
#include "platform/vt_kopyasi.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "shell/core/gunluk_yedek.h"
#include "support/cekirdek_ortami.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>

namespace {
bool dosya_yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(icerik) == icerik.size();
}

// name -> sql of the indexes in a database file.
QMap<QString, QString> indeksler(const QString& vt)
{
    QMap<QString, QString> m;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(vt).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "select name, sql from sqlite_master where type = 'index' and sql is not null", -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        m.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))),
                 QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return m;
}

QString sevk_vt() { return QStringLiteral(TARSOLIN_PROGRAM_DIR "/Data/Tarsolin.ksd"); }

// A book of some megabytes: more pages than one copy step takes.
void hareketlerle_doldur(cekirdek_ortami& o, int adet)
{
    const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
    vt_islemi is;
    for (int i = 0; i < adet; ++i)
        o.sql(QStringLiteral("insert into hareketler (musterino, tarih, saat, zaman, tarihsaat, islemtipi, aciklama, "
                             "borc) values (?, '2024-03-05', '10:00:00', '05.03.2024 10:00', '20240305100000', "
                             "'SATIŞ', ?, ?)"),
              {m, QString(300, QChar(u'a' + i % 26)), qint64(i) * 10000});
    is.tamamla();
}

QStringList klasordeki_dosyalar(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A WAL-mode database at `kaynak` changed by `sql`, with the change still in
// its -wal: the -wal and -shm are copied to `hedef`-wal and -shm (or, with
// `kitapla`, the database file too) while the change waits in them.
void wal_birak(const QString& kaynak, const QString& sql, const QString& hedef, bool kitapla = false)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(kaynak).constData(), &db);
    const QByteArray s = "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; " + sql.toUtf8();
    QCOMPARE(sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const char* ek : {"-wal", "-shm"}) {
        QFile::remove(hedef + QLatin1String(ek));
        QVERIFY(QFile::copy(kaynak + QLatin1String(ek), hedef + QLatin1String(ek)));
    }
    if (kitapla) {
        QFile::remove(hedef);
        QVERIFY(QFile::copy(kaynak, hedef));
    }
    sqlite3_close(db);
}

// The folders made under the book's recovery root.
QStringList kurtarma_klasorleri(const cekirdek_ortami& o)
{
    return QDir(o.klasor() + QStringLiteral("/Kurtarma")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// A customer with 40 movements: the rows a foreign file must not take away.
qint64 kirk_hareketli_musteri(cekirdek_ortami& o)
{
    const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
    vt_islemi is;
    for (int i = 0; i < 40; ++i)
        o.hareket_ekle(m, QStringLiteral("SATIŞ"), 500000, QVariant());
    is.tamamla();
    return m;
}
} // namespace

class test_vt_dosyasi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Statements that SQLite reads alike compare equal; a string literal's
    // case is part of its meaning.
    void sql_normali_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("esit");
        QTest::newRow("boşluk ve harf") << "CREATE INDEX ix ON t(a, b)" << "create   index IX\n on T ( a ,b )" << true;
        QTest::newRow("yorumlar") << "create index ix on t(a) -- son" << "create /* x */ index ix on t(a)" << true;
        QTest::newRow("tırnaklı ad") << "create index \"ix\" on [t](`a`)" << "create index ix on t(a)" << true;
        QTest::newRow("ifade") << "create index ix on t(replace(replace(a,'ı','i'),'İ','i'))"
                               << "CREATE INDEX ix ON t ( REPLACE( REPLACE(a, 'ı', 'i'), 'İ', 'i') )" << true;
        QTest::newRow("metin harfi") << "create index ix on t(a) where a = 'X'" << "create index ix on t(a) where a = 'x'"
                                     << false;
        QTest::newRow("başka sütun") << "create index ix on t(a)" << "create index ix on t(b)" << false;
        QTest::newRow("desc") << "create index ix on t(a)" << "create index ix on t(a desc)" << false;
    }
    void sql_normali()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, esit);
        QCOMPARE(sql_normallestir(a) == sql_normallestir(b), esit);
    }

    // A book whose schema is not the program's own is refused at opening,
    // and the refusal writes nothing into it.
    void yabanci_sema_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("neden");
        QTest::newRow("tetikleyici") << "create trigger sil after insert on hareketler begin delete from hareketler; end"
                                     << "'sil' tetikleyicisi";
        QTest::newRow("görünüm") << "create view ozet as select * from musterikart" << "'ozet' görünümü";
        QTest::newRow("yabancı dizin") << "create unique index ix_tek on hareketler(musterino)"
                                       << "programa ait olmayan 'ix_tek' dizini";
        QTest::newRow("fazla tablo") << "create table notlar (metin text)" << "programa ait olmayan 'notlar' tablosu";
        QTest::newRow("eksik tablo") << "drop table hesapdurumlari" << "'hesapdurumlari' tablosu yok";
        QTest::newRow("sütun türü") << "drop table son_musterino; create table son_musterino (musterino text)"
                                    << "'son_musterino' tablosunun yapısı";
        QTest::newRow("eksik sütun") << "drop table sifreleme; create table sifreleme (sifresor integer not null "
                                        "default 0)"
                                     << "'sifreleme' tablosunun yapısı";
    }
    void yabanci_sema()
    {
        QFETCH(QString, sql);
        QFETCH(QString, neden);
        cekirdek_ortami o(false);
        dosyada_calistir(o.vt_yolu(), sql);
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        const auto hata = veritabani_ac();
        QVERIFY(hata);
        QVERIFY2(hata->contains(neden), qPrintable(*hata));
        QVERIFY(hata->startsWith(QStringLiteral("Veritabanı dosyasının yapısı bu programınkine uymuyor")));
        veritabani_kapat();
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(!program_semasi_mi(o.vt_yolu()));
        QVERIFY(!program_veritabani_mi(o.vt_yolu()));
    }

    // A book of an earlier build: an index it lacks is created, one defined
    // otherwise under the program's name is rebuilt, one written in another
    // layout (case, blanks, a comment) is the program's own and stays.
    void eski_kitabin_dizinleri()
    {
        cekirdek_ortami o(false);
        const QMap<QString, QString> bizim = indeksler(sevk_vt());
        QVERIFY(bizim.size() >= 3);
        QStringList adlar = bizim.keys();
        const QString eksik = adlar.takeFirst();
        const QString baska = adlar.takeFirst();
        QString bicimli;
        for (const QString& a : adlar)
            if (!bizim[a].contains(u'\''))
                bicimli = a;
        QVERIFY(!bicimli.isEmpty());
        // The same index in capitals and other blanks after its name.
        const QString ozgun = bizim[bicimli];
        const qsizetype ad_sonu = ozgun.indexOf(bicimli) + bicimli.size();
        const QString bicimli_sql = QStringLiteral("CREATE INDEX ") + bicimli
            + ozgun.mid(ad_sonu).toUpper().replace(QStringLiteral(" "), QStringLiteral("  \n "));
        dosyada_calistir(o.vt_yolu(), QStringLiteral("drop index %1; drop index %2; create index %2 on musterikart(aciklama); "
                                                     "drop index %3; %4")
                                          .arg(eksik, baska, bicimli, bicimli_sql));
        const QString bicimli_kayit = indeksler(o.vt_yolu()).value(bicimli);
        QVERIFY(bicimli_kayit != ozgun);

        // The two indexes to make are told as they go, and the engine's
        // reports stop with them.
        QList<QPair<int, int>> bildirilen;
        indeks_ilerlemesi_ayarla([&](int yapilan, int toplam) { bildirilen << qMakePair(yapilan, toplam); });
        QCOMPARE(veritabani_ac(), std::nullopt);
        indeks_ilerlemesi_ayarla({});
        QVERIFY(bildirilen.contains(qMakePair(0, 2)) && bildirilen.contains(qMakePair(1, 2)));
        for (qsizetype i = 1; i < bildirilen.size(); ++i)
            QVERIFY(bildirilen[i].first >= bildirilen[i - 1].first && bildirilen[i].second == 2);
        const qsizetype sayi = bildirilen.size();
        QCOMPARE(tek_deger(QStringLiteral("with recursive s(n) as (select 1 union all select n + 1 from s where n < 100000) "
                                          "select count(*) from s"))
                     .toInt(),
                 100000);
        QCOMPARE(bildirilen.size(), sayi);
        // The index work's small cache is the connection's own again.
        QCOMPARE(tek_deger(QStringLiteral("pragma cache_size")).toInt(), -65536);
        veritabani_kapat();
        const QMap<QString, QString> simdi = indeksler(o.vt_yolu());
        QCOMPARE(simdi.keys(), bizim.keys());
        for (auto it = bizim.cbegin(); it != bizim.cend(); ++it)
            QCOMPARE(sql_normallestir(simdi[it.key()]), sql_normallestir(it.value()));
        QCOMPARE(simdi[bicimli], bicimli_kayit);
        QVERIFY(butun_mu(o.vt_yolu()));
    }

    // A read-only book opens for reading even when it lacks an index: nothing
    // is written into it.
    void salt_okunur_kitap()
    {
        cekirdek_ortami o(false);
        const QString ad = indeksler(sevk_vt()).firstKey();
        dosyada_calistir(o.vt_yolu(), QStringLiteral("drop index %1").arg(ad));
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        {
            izin_kisiti kisit;
            QCOMPARE(veritabani_ac(), std::nullopt);
            QCOMPARE(tek_deger(QStringLiteral("select count(*) from musterikart")).toInt(), 0);
            veritabani_kapat();
        }
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(!indeksler(o.vt_yolu()).contains(ad));
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A write the engine refuses says in Turkish what happened and what to
    // do, the engine's own text kept as a detail; a book that cannot be
    // written is found before any save.
    void motor_hatalari_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("turkce");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("acilista");
        QTest::newRow("salt okunur dosya") << "dosya" << "salt okunur" << "attempt to write a readonly database" << true;
        QTest::newRow("salt okunur klasör") << "klasor" << "Data klasörü salt okunur"
                                            << "attempt to write a readonly database" << true;
        QTest::newRow("disk dolu") << "dolu" << "Diskte yer kalmadı" << "database or disk is full" << false;
        // The engine says a full disk for it too.
        QTest::newRow("kayıt numaraları sonunda") << "sayac" << "'musterikart' tablosunun kayıt numaraları sonuna ulaşmış"
                                                 << "database or disk is full" << false;
        QTest::newRow("kilitli") << "kilitli" << "başka bir işlem tarafından kullanılıyor" << "database is locked" << true;
        QTest::newRow("silinmiş dosya") << "silinmis" << "program çalışırken silinmiş ya da yeri değiştirilmiş"
                                        << "attempt to write a readonly database" << true;
    }
    void motor_hatalari()
    {
        QFETCH(QString, durum);
        QFETCH(QString, turkce);
        QFETCH(QString, motor);
        QFETCH(bool, acilista);
        cekirdek_ortami o(false);
        const QString veri = o.klasor() + QStringLiteral("/Data");
        sqlite3* diger = nullptr;
        if (durum == QLatin1String("dosya"))
            QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner);
        else if (durum == QLatin1String("klasor"))
            QFile::setPermissions(veri, QFile::ReadOwner | QFile::ExeOwner);
        std::optional<izin_kisiti> kisit;
        kisit.emplace();
        QCOMPARE(veritabani_ac(), std::nullopt);
        if (durum == QLatin1String("dolu")) {
            const int sayfa = tek_deger(QStringLiteral("PRAGMA page_count")).toInt();
            tek_deger(QStringLiteral("PRAGMA max_page_count = %1").arg(sayfa));
        } else if (durum == QLatin1String("kilitli")) {
            // Another connection is in the middle of a write.
            sqlite3_open(QFile::encodeName(o.vt_yolu()).constData(), &diger);
            QCOMPARE(sqlite3_exec(diger, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_busy_timeout(vt_tutamaci(), 0);
        } else if (durum == QLatin1String("silinmis")) {
            QVERIFY(QFile::remove(o.vt_yolu()));
        } else if (durum == QLatin1String("sayac")) {
            sorgu_calistir(QStringLiteral("delete from sqlite_sequence where name = 'musterikart'"));
            sorgu_calistir(QStringLiteral("insert into sqlite_sequence (name, seq) values ('musterikart', 9223372036854775807)"));
        }
        const auto acilista_bulunan = veritabani_yazilamiyor();
        QCOMPARE(bool(acilista_bulunan), acilista);
        QString kayitta;
        try {
            vt_islemi is;
            sorgu_calistir(QStringLiteral("insert into musterikart (musterikodu, adisoyadi, aciklama) values (?, ?, ?)"),
                           {QStringLiteral("M00001"), QStringLiteral("AHMET"), QString(20000, u'x')});
            is.tamamla();
        } catch (const veritabani_hatasi& h) {
            kayitta = h.aciklama();
        }
        sqlite3_close(diger);
        veritabani_kapat();
        kisit.reset();
        QFile::setPermissions(veri, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::WriteOwner);

        for (const QString& m : {acilista_bulunan.value_or(kayitta), kayitta}) {
            QVERIFY2(m.contains(turkce), qPrintable(m));
            QVERIFY2(m.contains(QStringLiteral("\n(Ayrıntı: ") + motor), qPrintable(m));
        }
        if (durum == QLatin1String("sayac"))
            QVERIFY2(!kayitta.contains(QStringLiteral("Diskte yer kalmadı")), qPrintable(kayitta));
    }

    // A -wal beside the book is never read: the opening refuses while it
    // lies there, and the start-up moves it (and the -shm) into a dated
    // recovery folder and says so; the book stays as it was.
    void yabanci_wal_data()
    {
        QTest::addColumn<bool>("eski_kopya");
        QTest::newRow("başka bir veritabanının") << false;
        QTest::newRow("kitabın eski bir kopyasının") << true;
    }
    void yabanci_wal()
    {
        QFETCH(bool, eski_kopya);
        cekirdek_ortami o;
        const qint64 m = kirk_hareketli_musteri(o);
        veritabani_kapat();
        const QString diger = o.klasor() + QStringLiteral("/diger.ksd");
        if (eski_kopya)
            QVERIFY(QFile::copy(o.vt_yolu(), diger));
        wal_birak(diger,
                  eski_kopya ? QStringLiteral("delete from hareketler where musterino = %1").arg(m)
                             : QStringLiteral("create table notlar (metin text); insert into notlar values ('x')"),
                  o.vt_yolu());
        const QByteArray once = dosya_ozeti(o.vt_yolu());

        const auto acilis = veritabani_ac();
        QVERIFY(acilis && acilis->contains(QStringLiteral("Tarsolin.ksd-wal")));
        const yan_dosya_sonucu s = kitap_yanlarini_duzenle(o.vt_yolu(), {});
        QCOMPARE(s.t, yan_dosya_sonucu::tur::bildirim);
        QVERIFY2(s.metin.startsWith(QStringLiteral("Veritabanının yanında ona ait olmayan dosyalar bulundu "
                                                   "(Tarsolin.ksd-wal, Tarsolin.ksd-shm)")),
                 qPrintable(s.metin));
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QCOMPARE(klasordeki_dosyalar(o.klasor() + QStringLiteral("/Data")), QStringList{QStringLiteral("Tarsolin.ksd")});
        const QStringList k = kurtarma_klasorleri(o);
        QCOMPARE(k.size(), 1);
        QVERIFY(s.metin.contains(o.klasor() + QStringLiteral("/Kurtarma/") + k[0]));
        QCOMPARE(klasordeki_dosyalar(o.klasor() + QStringLiteral("/Kurtarma/") + k[0]),
                 (QStringList{QStringLiteral("Tarsolin.ksd-shm"), QStringLiteral("Tarsolin.ksd-wal")}));
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from hareketler where musterino = ?"), {m}).toInt(), 40);
        QVERIFY(butun_mu(o.vt_yolu()));
    }

    // A book that another tool left in WAL mode: what waits in its -wal is
    // written into it and it goes back to the rollback journal, told.
    void wal_kipindeki_kitap()
    {
        cekirdek_ortami o;
        const qint64 m = kirk_hareketli_musteri(o);
        veritabani_kapat();
        const QString calisma = o.klasor() + QStringLiteral("/calisma.ksd");
        QVERIFY(QFile::copy(o.vt_yolu(), calisma));
        wal_birak(calisma, QStringLiteral("delete from hareketler where hareketno = 1"), o.vt_yolu(), true);
        QCOMPARE(dosya_gunluk_kipi(o.vt_yolu()), 2);

        const yan_dosya_sonucu s = kitap_yanlarini_duzenle(o.vt_yolu(), {});
        QCOMPARE(s.t, yan_dosya_sonucu::tur::bildirim);
        QVERIFY2(s.metin.startsWith(QStringLiteral("Veritabanı başka bir programla açılıp WAL kipine alınmıştı.")),
                 qPrintable(s.metin));
        QCOMPARE(dosya_gunluk_kipi(o.vt_yolu()), 1);
        QCOMPARE(klasordeki_dosyalar(o.klasor() + QStringLiteral("/Data")), QStringList{QStringLiteral("Tarsolin.ksd")});
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from hareketler where musterino = ?"), {m}).toInt(), 39);
    }

    // A commit that the engine reports as failed after the transaction
    // reached the file (the lock could not be let go) is stored, and says
    // nothing; one that a full disk stops is not stored and says so.
    void kayit_sonucu_data()
    {
        QTest::addColumn<int>("ariza");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("kilit bırakılamadı") << int(hata_katmani::ariza::kilit_birakma) << QString();
        QTest::newRow("disk dolu") << int(hata_katmani::ariza::yazma_dolu) << "Diskte yer kalmadı";
    }
    void kayit_sonucu()
    {
        QFETCH(int, ariza);
        QFETCH(QString, mesaj);
        cekirdek_ortami o(false);
        hata_katmani katman;
        QCOMPARE(veritabani_ac(), std::nullopt);
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        QString hata;
        try {
            vt_islemi is;
            o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
            katman.kur(hata_katmani::ariza(ariza));
            is.tamamla();
        } catch (const veritabani_hatasi& h) {
            hata = h.aciklama();
        }
        QVERIFY(katman.tetiklendi());
        QVERIFY2(mesaj.isEmpty() ? hata.isEmpty() : hata.startsWith(mesaj), qPrintable(hata));
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from musterikart")).toInt(), mesaj.isEmpty() ? 1 : 0);
        veritabani_kapat();
        if (!mesaj.isEmpty())
            QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        QVERIFY(butun_mu(o.vt_yolu()));
    }

    // A confirmed save survives a power cut: the deletion of the journal
    // that ends every commit is synced to its folder too.
    void kayit_klasoru_esitler()
    {
        cekirdek_ortami o(false);
        hata_katmani katman;
        QCOMPARE(veritabani_ac(), std::nullopt);
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA"));
        QCOMPARE(katman.gunluk_silmeleri, (QList<bool>{true, true}));
    }

    // Damage that only the full integrity check finds (an index that no
    // longer matches its table) passes the quick check of the pages; the
    // full check of a copy finds it and tells it from damage of the tables
    // by building a file afresh from the copy's tables, and an index whose
    // entries disagree with the table's rows from one that only lost
    // entries. Damaged copies are never kept.
    void kopyanin_butunluk_denetimi_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("bozukluk");
        QTest::newRow("sağlam") << "saglam" << int(bozukluk_turu::yok);
        QTest::newRow("yalnız dizin") << "dizin" << int(bozukluk_turu::dizin);
        QTest::newRow("dizin ile tablo uyuşmuyor") << "celiski" << int(bozukluk_turu::celiski);
        QTest::newRow("tablo sayfası") << "sayfa" << int(bozukluk_turu::diger);
    }
    void kopyanin_butunluk_denetimi()
    {
        QFETCH(QString, tur);
        QFETCH(int, bozukluk);
        cekirdek_ortami o;
        hareketlerle_doldur(o, 2000);
        veritabani_kapat();
        if (tur == QLatin1String("dizin"))
            tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("ix_hareketler_tarih"));
        else if (tur == QLatin1String("celiski"))
            dizin_bozuklugu_yap(o.vt_yolu(), 5);
        else if (tur == QLatin1String("sayfa"))
            tablo_sayfasini_boz(o.vt_yolu(), QStringLiteral("hareketler"));
        // A disagreement of values passes the quick check of the pages.
        QCOMPARE(program_veritabani_mi(o.vt_yolu()), tur == QLatin1String("saglam") || tur == QLatin1String("celiski"));
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        const QString hedef = klasor + QStringLiteral("/kopya.ydk");
        vt_kopyasi k(o.vt_yolu(), hedef);
        k.denetim_ayarla(vt_kopyasi::denetim::butunluk);
        k.siniflandir(true);
        k.denetleyici_ayarla(program_semasi_uygun);
        const bool saglam = tur == QLatin1String("saglam");
        QCOMPARE(k.tamamla(), saglam ? vt_kopyasi::durum::bitti : vt_kopyasi::durum::hata);
        QCOMPARE(int(k.bozukluk()), bozukluk);
        QCOMPARE(klasordeki_dosyalar(klasor), saglam ? QStringList{QStringLiteral("kopya.ydk")} : QStringList{});
        if (!saglam) {
            QCOMPARE(k.hata_turu(), vt_kopyasi::sorun::denetim);
            QVERIFY2(k.hata().contains(tur == QLatin1String("celiski") ? QStringLiteral("missing from index")
                                                                        : QStringLiteral("(Ayrıntı: ")),
                     qPrintable(k.hata()));
        }
        QCOMPARE(uyusmazlik_ozeti(k.uyusmazliklar()),
                 tur == QLatin1String("celiski")
                     ? QStringList{QStringLiteral("hareket no 5 (müşteri M00001): borç tabloda 1.681,72 TL, dizinde 4,00 TL")}
                     : QStringList{});
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
    }

    // Each index is read as it lies and held against its table: the rows
    // on which they differ are named with both values, whichever side was
    // damaged; an index page that cannot be read loses its entries, and the
    // index is named, not its rows.
    void dizin_tablo_uyusmazligi_data()
    {
        QTest::addColumn<QString>("bozma");
        QTest::addColumn<QStringList>("ozet");
        QTest::newRow("sağlam") << "" << QStringList{};
        QTest::newRow("tablodaki kod") << "tablo_kod"
                                       << QStringList{QStringLiteral("müşteri no 1 (kodu N00001): müşteri kodu tabloda "
                                                                     "\"N00001\", dizinde \"M00001\"")};
        QTest::newRow("tablodaki ödeme günü")
            << "tablo_gun"
            << QStringList{QStringLiteral("müşteri no 1 (kodu M00001): ödeme günü tabloda \"ÇAR\\xff\\xffAMBA\", dizinde "
                                          "\"ÇARŞAMBA\"")};
        QTest::newRow("dizindeki kod") << "dizin_kod"
                                       << QStringList{QStringLiteral("müşteri no 2 (kodu M00002): müşteri kodu tabloda "
                                                                     "\"M00002\", dizinde \"M00009\"")};
        QTest::newRow("dizinin altındaki borç")
            << "borc" << QStringList{QStringLiteral("hareket no 3 (müşteri M00001): borç tabloda 1.687,72 TL, dizinde 10,00 TL")};
        QStringList yedi;
        for (int i = 1; i <= 5; ++i)
            yedi << QStringLiteral("hareket no %1 (müşteri M00001): borç tabloda 1.687,72 TL, dizinde 10,00 TL").arg(i);
        QTest::newRow("yedi hareket") << "yedi_borc" << (yedi << QStringLiteral("… ve 2 kayıt daha"));
        QTest::newRow("okunamayan dizin sayfası") << "dizin_sayfasi" << QStringList{};
    }
    void dizin_tablo_uyusmazligi()
    {
        QFETCH(QString, bozma);
        QFETCH(QStringList, ozet);
        cekirdek_ortami o;
        const qint64 m = o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"), {}, QStringLiteral("ÇARŞAMBA"));
        o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA"));
        for (int i = 0; i < 7; ++i)
            o.hareket_ekle(m, QStringLiteral("SATIŞ"), 100000, QVariant());
        veritabani_kapat();
        const QString vt = o.vt_yolu();
        if (bozma == QLatin1String("tablo_kod"))
            sayfada_degistir(vt, QStringLiteral("musterikart"), "M00001", "N00001");
        else if (bozma == QLatin1String("tablo_gun"))
            sayfada_degistir(vt, QStringLiteral("musterikart"), "ÇARŞAMBA", "ÇAR\xff\xff" "AMBA");
        else if (bozma == QLatin1String("dizin_kod"))
            sayfada_degistir(vt, QStringLiteral("ix_musterikart_musterikodu"), "M00002", "M00009");
        else if (bozma == QLatin1String("borc"))
            dizin_bozuklugu_yap(vt, 3);
        else if (bozma == QLatin1String("yedi_borc"))
            for (int i = 1; i <= 7; ++i)
                dizin_bozuklugu_yap(vt, i);
        else if (bozma == QLatin1String("dizin_sayfasi"))
            tablo_sayfasini_boz(vt, QStringLiteral("ix_hareketler_tarih"));
        // What the engine's own check says of each.
        QCOMPARE(butun_mu(vt), bozma.isEmpty());

        const uyusmazlik_sonucu s = dizin_uyusmazliklari(vt);
        QVERIFY2(s.tamamlandi, qPrintable(s.hata));
        QCOMPARE(uyusmazlik_ozeti(s), ozet);
        QCOMPARE(s.okunamayan_dizinler,
                 bozma == QLatin1String("dizin_sayfasi") ? QStringList{QStringLiteral("ix_hareketler_tarih")} : QStringList{});
    }

    // A book found damaged opens read-only, with the record's text as the
    // reason of every refused write, until the file is another one; what
    // only looks at it goes on.
    void bozuk_kitap_salt_okunur()
    {
        cekirdek_ortami o;
        const qint64 m = kirk_hareketli_musteri(o);
        bozukluk_kaydi k;
        k.ayrinti = QStringLiteral("row 5 missing from index");
        k.yedek = QStringLiteral("/yedek/1.ydk");
        QVERIFY(bozukluk_kaydi_yaz(k));
        veritabani_kapat();
        const QByteArray once = dosya_ozeti(o.vt_yolu());
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from hareketler where musterino = ?"), {m}).toInt(), 40);
        const auto neden = veritabani_yazilamiyor();
        QVERIFY(neden && neden->contains(QStringLiteral("Yedekten Geri Yükle")) && neden->contains(k.yedek));
        QString kayitta;
        try {
            o.musteri_ekle(QStringLiteral("M00002"), QStringLiteral("AYŞE KAYA"));
        } catch (const veritabani_hatasi& h) {
            kayitta = h.aciklama();
        }
        QVERIFY2(kayitta.startsWith(QStringLiteral("Değişiklik kaydedilemedi: veritabanı salt okunur açık.\n\nVeritabanı "
                                                   "dosyası bozuk")),
                 qPrintable(kayitta));
        // Pragmas that set a value are writes too, whatever they set.
        for (const char* ayar : {"PRAGMA user_version = 5", "PRAGMA main.user_version(6)", "PRAGMA journal_mode = WAL",
                                 "PRAGMA writable_schema = 1", "PRAGMA schema_version = 99", "PRAGMA application_id = 7"}) {
            QVERIFY_THROWS_EXCEPTION(veritabani_hatasi, sorgu_calistir(QLatin1String(ayar)));
        }
        QCOMPARE(tek_deger(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        QCOMPARE(tek_deger(QStringLiteral("PRAGMA writable_schema")).toInt(), 0);
        // The balance reports still run: their scratch table is the
        // connection's own meanwhile.
        {
            // In one transaction, as the reports write it: one of the
            // connection's own, as the book cannot be written.
            vt_islemi is;
            o.sql(QStringLiteral("delete from hesapdurumlari"));
            o.sql(QStringLiteral("insert into hesapdurumlari (musterino, bakiye) values (?, ?)"), {m, 2000000});
            is.tamamla();
        }
        QCOMPARE(tek_deger(QStringLiteral("select count(*) from hesapdurumlari")).toInt(), 1);
        veritabani_kapat();
        QCOMPARE(dosya_ozeti(o.vt_yolu()), once);
        // Another file under the book's name: the record is not about it.
        const QString yeni = o.klasor() + QStringLiteral("/yeni.ksd");
        QVERIFY(QFile::copy(o.vt_yolu(), yeni));
        QVERIFY(QFile::remove(o.vt_yolu()));
        QVERIFY(QFile::rename(yeni, o.vt_yolu()));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(veritabani_yazilamiyor(), std::nullopt);
    }

    // A copy in steps: the pages go over in several steps, the bar only
    // grows, the page check runs beside the steps, and the copy has the rows
    // and the permissions of the database and nothing else is left.
    void adim_adim_kopya()
    {
        cekirdek_ortami o;
        hareketlerle_doldur(o, 6000);
        veritabani_kapat();
        QFile::setPermissions(o.vt_yolu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        const QString hedef = klasor + QStringLiteral("/kopya.ydk");

        vt_kopyasi k(o.vt_yolu(), hedef);
        k.adim_suresi_ayarla(0);
        k.denetleyici_ayarla(program_semasi_uygun);
        QList<int> yuzdeler;
        vt_kopyasi::durum d;
        while ((d = k.adim()) == vt_kopyasi::durum::suruyor)
            yuzdeler << k.yuzde();
        yuzdeler << k.yuzde();
        QCOMPARE(d, vt_kopyasi::durum::bitti);
        QCOMPARE(k.hata_turu(), vt_kopyasi::sorun::yok);
        QVERIFY2(k.adim_sayisi() >= 5, qPrintable(QString::number(k.adim_sayisi())));
        QVERIFY(std::is_sorted(yuzdeler.cbegin(), yuzdeler.cend()));
        QVERIFY(std::any_of(yuzdeler.cbegin(), yuzdeler.cend(), [](int y) { return y > 0 && y < 50; }));
        QVERIFY(std::any_of(yuzdeler.cbegin(), yuzdeler.cend(), [](int y) { return y >= 50 && y < 100; }));
        QCOMPARE(yuzdeler.last(), 100);
        QCOMPARE(dosyadan_sayi(hedef, QStringLiteral("select count(*) from hareketler")), 6000);
        QCOMPARE(QFile::permissions(hedef), QFile::permissions(o.vt_yolu()));
        QCOMPARE(klasordeki_dosyalar(klasor), QStringList{QStringLiteral("kopya.ydk")});
        QVERIFY(program_veritabani_mi(hedef));
    }

    // Copies that are refused: no file under the target's name (an existing
    // one stays as it was) and no temporary file.
    void kopya_reddi_data()
    {
        QTest::addColumn<QString>("kaynak");
        QTest::addColumn<int>("sorun");
        QTest::newRow("hedef var") << "hedef_var" << int(vt_kopyasi::sorun::hedef_var);
        QTest::newRow("bozuk sayfa") << "bozuk" << int(vt_kopyasi::sorun::denetim);
        QTest::newRow("boş dosya") << "bos" << int(vt_kopyasi::sorun::kaynak_okunamadi);
        QTest::newRow("metin dosyası") << "metin" << int(vt_kopyasi::sorun::kaynak_okunamadi);
        QTest::newRow("tetikleyici") << "tetikleyici" << int(vt_kopyasi::sorun::denetim);
        QTest::newRow("kaynak yok") << "yok" << int(vt_kopyasi::sorun::kaynak_yok);
    }
    void kopya_reddi()
    {
        QFETCH(QString, kaynak);
        QFETCH(int, sorun);
        cekirdek_ortami o;
        hareketlerle_doldur(o, 2000);
        veritabani_kapat();
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        const QString hedef = klasor + QStringLiteral("/kopya.ydk");
        QString vt = o.vt_yolu();
        if (kaynak == QLatin1String("hedef_var")) {
            QVERIFY(dosya_yaz(hedef, "önceki yedek"));
        } else if (kaynak == QLatin1String("bozuk")) {
            // The last page of the file overwritten with rubbish.
            QFile f(vt);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(f.size() - 4096));
            f.write(QByteArray(4096, '\x55'));
        } else if (kaynak == QLatin1String("bos")) {
            QVERIFY(dosya_yaz(vt, {}));
        } else if (kaynak == QLatin1String("metin")) {
            QVERIFY(dosya_yaz(vt, QByteArray("Bu bir veritabanı değil.\n").repeated(500)));
        } else if (kaynak == QLatin1String("tetikleyici")) {
            dosyada_calistir(vt, QStringLiteral("create trigger sil after insert on hareketler begin "
                                                "delete from hareketler; end"));
        } else {
            vt = o.klasor() + QStringLiteral("/yok.ksd");
        }
        const QByteArray hedef_once = dosya_ozeti(hedef);

        vt_kopyasi k(vt, hedef);
        k.denetleyici_ayarla(program_semasi_uygun);
        QCOMPARE(k.tamamla(), vt_kopyasi::durum::hata);
        QCOMPARE(int(k.hata_turu()), sorun);
        QVERIFY(!k.hata().isEmpty());
        if (kaynak == QLatin1String("hedef_var")) {
            QCOMPARE(dosya_ozeti(hedef), hedef_once);
            QCOMPARE(klasordeki_dosyalar(klasor), QStringList{QStringLiteral("kopya.ydk")});
        } else {
            QVERIFY(klasordeki_dosyalar(klasor).isEmpty());
        }
    }

    // A replaced database that another name still leads to (a symbolic
    // link in its place, a second hard link) is never shortened: only its
    // name in the target folder goes over to the copy.
    void degistirilen_dosyanin_baska_adi_data()
    {
        QTest::addColumn<bool>("sembolik");
        QTest::newRow("sembolik bağ") << true;
        QTest::newRow("ikinci ad") << false;
    }
    void degistirilen_dosyanin_baska_adi()
    {
        QFETCH(bool, sembolik);
        cekirdek_ortami o;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        veritabani_kapat();
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        QVERIFY(QDir().mkpath(klasor));
        const QString hedef = klasor + QStringLiteral("/Tarsolin.ksd");
        const QString diger = klasor + QStringLiteral("/diger.ksd");
        // Large enough to be freed in steps; sparse, so it costs no disk.
        const qint64 boy = qint64(200) << 20;
        {
            QFile f(diger);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write("ESKI"), qint64(4));
            QVERIFY(f.resize(boy));
        }
        if (sembolik)
            QVERIFY(QFile::link(diger, hedef));
        else
            QCOMPARE(::link(QFile::encodeName(diger).constData(), QFile::encodeName(hedef).constData()), 0);

        vt_kopyasi k(o.vt_yolu(), hedef, vt_kopyasi::kip::degistir);
        QCOMPARE(k.tamamla(), vt_kopyasi::durum::bitti);
        QVERIFY(!QFileInfo(hedef).isSymLink());
        QCOMPARE(dosyadan_sayi(hedef, QStringLiteral("select count(*) from musterikart where musterikodu = 'M00001'")), 1);
        QCOMPARE(QFileInfo(diger).size(), boy);
        QFile f(diger);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(4), QByteArray("ESKI"));
        QCOMPARE(klasordeki_dosyalar(klasor), (QStringList{QStringLiteral("Tarsolin.ksd"), QStringLiteral("diger.ksd")}));
    }

    // A file that shrinks while it is checked (another program cut it), or
    // a disk's read error under the check, ends the check with a message
    // that it could not be read to its end: the process goes on, and nothing
    // is said or recorded about the book's damage. The start's check through
    // a copy, the daily backup (checked before it takes its name) and a
    // manual backup (after).
    void okunamayan_denetim_data()
    {
        QTest::addColumn<int>("kip");
        QTest::addColumn<bool>("sonra");
        QTest::addColumn<bool>("kisalir");
        QTest::newRow("açılış denetimi, dosya kısalır") << int(vt_kopyasi::kip::yalniz_denetim) << false << true;
        QTest::newRow("günün yedeği, dosya kısalır") << int(vt_kopyasi::kip::yeni) << false << true;
        QTest::newRow("elle yedek, dosya kısalır") << int(vt_kopyasi::kip::yeni) << true << true;
        QTest::newRow("açılış denetimi, okuma hatası") << int(vt_kopyasi::kip::yalniz_denetim) << false << false;
        QTest::newRow("elle yedek, okuma hatası") << int(vt_kopyasi::kip::yeni) << true << false;
    }
    void okunamayan_denetim()
    {
        QFETCH(int, kip);
        QFETCH(bool, sonra);
        QFETCH(bool, kisalir);
        cekirdek_ortami o;
        hareketlerle_doldur(o, 6000);
        veritabani_kapat();
        const qint64 boy = QFileInfo(o.vt_yolu()).size();
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        QVERIFY(QDir().mkpath(klasor));
        const QString hedef = klasor + QStringLiteral("/kopya.ydk");
        // Once a quarter of the file is read, the file under the check loses
        // its second half, or that read fails as a failing disk's does.
        QString kisaltilan;
        bool ariza = false;
        okuma_kancasi_ayarla([&](qint64 okunan) {
            if (ariza || okunan < boy / 4)
                return SQLITE_OK;
            ariza = true;
            if (!kisalir)
                return SQLITE_IOERR_READ;
            const QStringList gizli = QDir(klasor).entryList({QStringLiteral(".tarsolin-*.tmp")}, QDir::Files | QDir::Hidden);
            kisaltilan = sonra ? hedef : klasor + u'/' + gizli.value(0);
            if (::truncate(QFile::encodeName(kisaltilan).constData(), boy / 2) != 0)
                kisaltilan = QStringLiteral("kısaltılamadı");
            return SQLITE_OK;
        });
        vt_kopyasi k(o.vt_yolu(), hedef, vt_kopyasi::kip(kip));
        k.denetim_ayarla(vt_kopyasi::denetim::butunluk, sonra);
        k.siniflandir(true);
        const vt_kopyasi::durum d = k.tamamla();
        okuma_kancasi_ayarla({});
        QVERIFY(ariza);
        QVERIFY2(!kisalir || kisaltilan.endsWith(QLatin1String(".tmp")) || kisaltilan == hedef, qPrintable(kisaltilan));
        QCOMPARE(d, vt_kopyasi::durum::hata);
        QCOMPARE(k.hata_turu(), vt_kopyasi::sorun::denetlenemedi);
        QCOMPARE(k.bozukluk(), bozukluk_turu::yok);
        const QString beklenen = kisalir ? QStringLiteral("Denetlenen dosya denetim sürerken değişti: boyu %1 bayttan %2 "
                                                          "bayta indi.")
                                               .arg(boy)
                                               .arg(boy / 2)
                                         : QStringLiteral("Dosya denetlenirken sonuna kadar okunamadı.\nVeritabanı dosyası "
                                                          "okunurken ya da yazılırken bir disk hatası oluştu.");
        QVERIFY2(k.hata().startsWith(beklenen), qPrintable(k.hata()));
        // No copy is kept, unread.
        QVERIFY(klasordeki_dosyalar(klasor).isEmpty());
        // Told as a check that could not read, with nothing recorded about
        // the book, which can still be written.
        const QString bildirim = kopya_sonucu_bildirimi(k);
        QVERIFY2(bildirim.contains(QStringLiteral("denetlenirken okunamadı")) && bildirim.endsWith(k.hata()),
                 qPrintable(bildirim));
        QCOMPARE(bozukluk_kaydi_oku(), std::nullopt);
        QCOMPARE(veritabani_ac(), std::nullopt);
        QCOMPARE(veritabani_yazilamiyor(), std::nullopt);
    }

    // A copy stopped half-way, by request or by going away, leaves nothing.
    void yarida_kalan_kopya()
    {
        cekirdek_ortami o;
        hareketlerle_doldur(o, 4000);
        veritabani_kapat();
        const QString klasor = o.klasor() + QStringLiteral("/kok");
        {
            vt_kopyasi k(o.vt_yolu(), klasor + QStringLiteral("/a.ydk"));
            k.adim_suresi_ayarla(0);
            QCOMPARE(k.adim(), vt_kopyasi::durum::suruyor);
            QCOMPARE(k.adim(), vt_kopyasi::durum::suruyor);
            QCOMPARE(klasordeki_dosyalar(klasor).size(), 1); // the hidden copy being made
            k.iptal();
            QCOMPARE(k.adim(), vt_kopyasi::durum::hata);
            QCOMPARE(k.hata_turu(), vt_kopyasi::sorun::iptal);
            QVERIFY(klasordeki_dosyalar(klasor).isEmpty());
        }
        {
            vt_kopyasi k(o.vt_yolu(), klasor + QStringLiteral("/b.ydk"));
            k.adim_suresi_ayarla(0);
            k.adim();
            k.adim();
        }
        QVERIFY(klasordeki_dosyalar(klasor).isEmpty());
    }

    // The journal that a save killed half-way leaves: rolled back into its
    // own database, which is whole again; never deleted while it cannot be
    // rolled back.
    void sicak_gunluk()
    {
        cekirdek_ortami o;
        o.musteri_ekle(QStringLiteral("M00001"), QStringLiteral("AHMET YILMAZ"));
        veritabani_kapat();
        const QString kaza = o.klasor() + QStringLiteral("/Data/kaza.ksd");
        const QString gunluk = kaza + QStringLiteral("-journal");
        yarim_islem_birak(o.vt_yolu(), kaza);
        QVERIFY(QFileInfo(gunluk).size() > 0);
        // Without its journal the file is damaged.
        const QString gunluksuz = o.klasor() + QStringLiteral("/Data/gunluksuz.ksd");
        QVERIFY(QFile::copy(kaza, gunluksuz));
        QVERIFY(!program_veritabani_mi(gunluksuz));

        QFile::setPermissions(kaza, QFile::ReadOwner);
        const QByteArray gunluk_once = dosya_ozeti(gunluk);
        {
            izin_kisiti kisit;
            QString neden;
            QVERIFY(!sicak_gunlugu_geri_al(kaza, &neden));
            QVERIFY(neden.startsWith(QStringLiteral("Veritabanının yarım kalmış bir işlemi geri alınamadı")));
        }
        QCOMPARE(dosya_ozeti(gunluk), gunluk_once);

        QFile::setPermissions(kaza, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(sicak_gunlugu_geri_al(kaza));
        QVERIFY(!QFileInfo::exists(gunluk));
        QVERIFY(butun_mu(kaza));
        QCOMPARE(dosyadan_sayi(kaza, QStringLiteral("select count(*) from musterikart")), 2001);
        QCOMPARE(dosyadan_sayi(kaza, QStringLiteral("select count(*) from musterikart where aciklama <> ''")), 0);
    }

    // Leftovers of killed copies go; a copy that another process is still
    // making stays, and so do other files.
    void yarim_kopyalar()
    {
        QTemporaryDir d;
        const QString k = d.path();
        QDir().mkpath(k + QStringLiteral("/2024/3"));
        for (const QString& ad : {QStringLiteral(".tarsolin-aaaaaa.tmp"), QStringLiteral(".tarsolin-aaaaaa.tmp-journal"),
                                  QStringLiteral(".tarsolin-bbbbbb.tmp-journal"), QStringLiteral("Tarsolin.ksd"),
                                  QStringLiteral("2024/3/.tarsolin-cccccc.tmp"), QStringLiteral("2024/3/7.ydk")})
            QVERIFY(dosya_yaz(k + u'/' + ad, "x"));
        // A copy under way in another process: the engine holds its lock.
        const QString suren = k + QStringLiteral("/.tarsolin-dddddd.tmp");
        QProcess sqlite;
        sqlite.start(QStringLiteral(SQLITE3_PROGRAMI), {suren});
        QVERIFY(sqlite.waitForStarted());
        sqlite.write("BEGIN EXCLUSIVE; CREATE TABLE t (x); SELECT 'hazir';\n");
        QVERIFY(bekle([&] { return sqlite.readAllStandardOutput().contains("hazir") || sqlite.state() != QProcess::Running; }));
        QCOMPARE(sqlite.state(), QProcess::Running);

        QCOMPARE(yarim_kopyalari_temizle(k), 3);
        QStringList kalan = klasordeki_dosyalar(k);
        kalan.removeAll(QStringLiteral(".tarsolin-dddddd.tmp-journal"));
        QCOMPARE(kalan, (QStringList{QStringLiteral(".tarsolin-dddddd.tmp"), QStringLiteral("Tarsolin.ksd")}));
        QCOMPARE(yarim_kopyalari_temizle(k, true), 1);
        QCOMPARE(klasordeki_dosyalar(k + QStringLiteral("/2024/3")), QStringList{QStringLiteral("7.ydk")});

        sqlite.closeWriteChannel();
        sqlite.kill();
        sqlite.waitForFinished();
        QVERIFY(yarim_kopyalari_temizle(k) >= 1);
        QCOMPARE(klasordeki_dosyalar(k), QStringList{QStringLiteral("Tarsolin.ksd")});
    }

    // The lock of the running copy: whatever a killed run left in the file,
    // the next start takes the lock; a second copy does not get it, whatever
    // its temporary folder.
    void kilit_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("dosya yok") << QByteArray();
        QTest::newRow("boş dosya") << QByteArray("");
        QTest::newRow("bozuk içerik") << QByteArray("\xff\xfe\x00kilit", 8);
        QTest::newRow("yaşayan başka bir süreç") << QByteArray("1\nbaska-makine\ninit\n");
        QTest::newRow("biten süreç") << QByteArray("999999\n");
    }
    void kilit()
    {
        QFETCH(QByteArray, icerik);
        QTemporaryDir d;
        const QByteArray eski_tmp = qgetenv("TMPDIR");
        tek_kopya_kilidi ilk(QStringLiteral("Tarsolin"), d.path());
        QCOMPARE(ilk.dosya(), d.path() + QStringLiteral("/.Tarsolin.lock"));
        if (!icerik.isNull())
            QVERIFY(dosya_yaz(ilk.dosya(), icerik));
        qputenv("TMPDIR", QFile::encodeName(d.path() + QStringLiteral("/a")));
        QCOMPARE(ilk.al(), tek_kopya_kilidi::sonuc::alindi);
        QCOMPARE(ilk.al(), tek_kopya_kilidi::sonuc::alindi);

        qputenv("TMPDIR", QFile::encodeName(d.path() + QStringLiteral("/b")));
        tek_kopya_kilidi ikinci(QStringLiteral("Tarsolin"), d.path());
        QCOMPARE(ikinci.al(), tek_kopya_kilidi::sonuc::baska_kopya);
        tek_kopya_kilidi baska_program(QStringLiteral("Pirvaska"), d.path());
        QCOMPARE(baska_program.al(), tek_kopya_kilidi::sonuc::alindi);

        ilk.birak();
        QVERIFY(!QFileInfo::exists(ilk.dosya()));
        QCOMPARE(ikinci.al(), tek_kopya_kilidi::sonuc::alindi);
        if (eski_tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", eski_tmp);
    }

    // A folder where no lock can be made is told apart from another copy.
    void kilit_yazilamayan_klasor()
    {
        QTemporaryDir d;
        QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::ExeOwner);
        {
            izin_kisiti kisit;
            tek_kopya_kilidi k(QStringLiteral("Tarsolin"), d.path());
            QCOMPARE(k.al(), tek_kopya_kilidi::sonuc::hata);
            QVERIFY2(k.hata().startsWith(QStringLiteral("erişim izni yok")), qPrintable(k.hata()));
        }
        QFile::setPermissions(d.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(test_vt_dosyasi)
#include "test_vt_dosyasi.moc"
