/*
 * Makes the automatic daily backup of the database as a dated file under the drive root, and turns
 * the outcome of a finished copy into the text the user is shown. gunun_yedegi_isi and
 * kitap_denetimi_isi both make today's folders first, then set up a vt_kopyasi with the same
 * source, the same target path and the schema-and-values checker. gunun_yedegini_al first sorts
 * out the files beside the book and runs the daily copy only when that step did not refuse. It
 * then collects every message. kopya_sonucu_bildirimi reads the copy's error kind and mode; on
 * damage it writes a record beside the book and makes the open book read-only.
 * en_yeni_gunluk_yedek picks the newest backup by the date written in its path, not by file times.
 */
#include "shell/core/gunluk_yedek.h"

#include "common/ayarlar.h"
#include "common/saat.h"
#include "common/veritabani.h"
#include "common/vt_semasi.h"
#include "platform/dosya.h"
#include "platform/kitap_yanlari.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// The root of the daily tree: en_yeni_gunluk_yedek searches under it, and start-up cleanup clears
// half-made copies from it.
QString gunluk_kok() { return surucu_koku(program_klasoru()) + QStringLiteral("/Dolvaren_YEDEK/Tarsolin"); }

// The day's folders, each made on its own; one that exists already is no failure.
void gunun_klasorlerini_yap(const QDate& d)
{
    // Each level is made with a one-level mkdir, top down, so every parent exists before its
    // child. Results are not checked; whether the target can be written is left to the copy
    // itself.
    const QString kok = surucu_koku(program_klasoru());
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1").arg(d.year()));
    // The month has no zero padding (March is "3"), which matches the path that
    // gunluk_yedek_dosyasi builds.
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2").arg(d.year()).arg(d.month()));
}

// Beside the engine's check: the program's schema, and values the program
// writes (a backup with others could not be restored).
bool kitap_denetleyicisi(sqlite3* db, QString* neden)
{
    // The && stops early: the values check runs only after the schema passed, so `neden` holds the
    // reason from whichever check failed first.
    return program_semasi_uygun(db, neden) && program_degerleri_uygun(db, neden);
}

} // namespace

QString gunluk_yedek_dosyasi(const QString& klasor, const QDate& tarih)
{
    // Year, month and day go in as plain integers, so 15 March 2024 gives .../2024/3/15.ydk, the
    // form en_yeni_gunluk_yedek parses back.
    return surucu_koku(klasor)
        + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2/%3.ydk").arg(tarih.year()).arg(tarih.month()).arg(tarih.day());
}

bool gunun_yedegi_var() { return QFileInfo::exists(gunluk_yedek_dosyasi(program_klasoru(), bugun())); }

QString en_yeni_gunluk_yedek()
{
    QString en_yeni;
    QDate en_yeni_gun;
    // Walks every .ydk file in all subfolders; a missing root yields no files and an empty result.
    QDirIterator it(gunluk_kok(), {QStringLiteral("*.ydk")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // The grandparent folder is the year, the parent the month and the base name the day. A
        // non-numeric part becomes 0 through toInt and gives an invalid date, so stray files are
        // skipped. Example: .../2024/3/15.ydk reads as 2024-03-15.
        const QDate gun(QFileInfo(f.absolutePath()).dir().dirName().toInt(), QDir(f.absolutePath()).dirName().toInt(),
                        f.completeBaseName().toInt());
        // Strictly greater, so on equal dates the first file met is kept.
        if (gun.isValid() && (!en_yeni_gun.isValid() || gun > en_yeni_gun)) {
            en_yeni_gun = gun;
            en_yeni = f.absoluteFilePath();
        }
    }
    return en_yeni;
}

std::unique_ptr<vt_kopyasi> gunun_yedegi_isi()
{
    const QDate d = bugun();
    gunun_klasorlerini_yap(d);
    auto is = std::make_unique<vt_kopyasi>(veritabani_yolu(), gunluk_yedek_dosyasi(program_klasoru(), d));
    // The full integrity check, not the quicker page check that kitap_denetimi_isi may choose.
    is->denetim_ayarla(vt_kopyasi::denetim::butunluk);
    is->esitleme_beklenmiyor();
    is->siniflandir(true);
    is->denetleyici_ayarla(kitap_denetleyicisi);
    return is;
}

std::unique_ptr<vt_kopyasi> kitap_denetimi_isi(bool tam)
{
    const QDate d = bugun();
    gunun_klasorlerini_yap(d);
    // Same source and target path as the daily copy, but in check-only mode.
    auto is = std::make_unique<vt_kopyasi>(veritabani_yolu(), gunluk_yedek_dosyasi(program_klasoru(), d),
                                           vt_kopyasi::kip::yalniz_denetim);
    // `tam` picks the full integrity check; otherwise only the pages are checked.
    is->denetim_ayarla(tam ? vt_kopyasi::denetim::butunluk : vt_kopyasi::denetim::sayfalar);
    is->siniflandir(true);
    is->denetleyici_ayarla(kitap_denetleyicisi);
    return is;
}

QString kopya_sonucu_bildirimi(const vt_kopyasi& is, bool onarimdan_sonra)
{
    // The outcomes are tested in order: source unreadable, copy unreadable during the check, then
    // damage found. The mode and whether the copy was placed choose the wording.
    if (is.hata_turu() == vt_kopyasi::sorun::kaynak_okunamadi)
        return (is.kipi() == vt_kopyasi::kip::yalniz_denetim
                    ? QStringLiteral("Veritabanı açılışta denetlenemedi: dosyası kopyalanamadı.\n\n")
                    : QStringLiteral("Bugünün otomatik yedeği alınamadı: veritabanı dosyası kopyalanamadı.\n"
                                     "Yedek, program bir sonraki açılışta yeniden denenecek.\n\n"))
            + is.hata();
    // A check that could not read the copy to its end found nothing: the
    // book is not taken for damaged, and the check comes again.
    if (is.hata_turu() == vt_kopyasi::sorun::denetlenemedi) {
        const QString bozuk_degil = QStringLiteral("Bu, veritabanının bozuk olduğu anlamına gelmez; ");
        if (is.kipi() == vt_kopyasi::kip::yalniz_denetim)
            return QStringLiteral("Veritabanı açılışta denetlenemedi: kopyası denetlenirken okunamadı. ") + bozuk_degil
                + QStringLiteral("denetim, program bir sonraki açılışta yeniden yapılacak.\n\n") + is.hata();
        // A copy that was already in place and then failed its check is named by its target path.
        if (is.yerlesti())
            return QStringLiteral("Alınan yedek (%1) denetlenemedi: denetlenirken okunamadı ve denetlenmemiş bir yedek "
                                  "bırakılmamak için silindi. ")
                       .arg(is.hedef())
                + bozuk_degil + QStringLiteral("yedeklemeyi yeniden deneyin.\n\n") + is.hata();
        return QStringLiteral("Bugünün otomatik yedeği alınamadı: kopyası denetlenirken okunamadı. ") + bozuk_degil
            + QStringLiteral("yedek, program bir sonraki açılışta yeniden denenecek.\n\n") + is.hata();
    }
    // Every other outcome, success included, gives an empty text.
    if (is.hata_turu() != vt_kopyasi::sorun::denetim)
        return {};
    QString bas;
    if (is.kipi() == vt_kopyasi::kip::yalniz_denetim)
        bas = QStringLiteral("Veritabanı açılışta denetlendi ve bozuk bulundu.");
    else if (is.yerlesti())
        bas = QStringLiteral("Alınan yedek (%1) denetimde bozuk çıktı ve silindi: veritabanı dosyası kopyalandığı "
                             "anda bozuktu.")
                  .arg(is.hedef());
    else
        bas = QStringLiteral("Bugünün otomatik yedeği alınamadı: veritabanı dosyası bozuk.\n"
                             "Bozuk bir kopya yedek olarak saklanmadı.");
    // A copy that only the schema check refused: the book does not open
    // anyway, and says why there.
    if (is.bozukluk() == bozukluk_turu::yok)
        return bas + QStringLiteral("\n\n") + is.hata();
    // The newest daily backup goes into the record as the copy to restore from, along with whether
    // the check followed a rebuild.
    const bozukluk_kaydi k = bozukluk_kaydi_kur(veritabani_yolu(), is.bozukluk(), is.uyusmazliklar(), is.hata(),
                                                en_yeni_gunluk_yedek(), onarimdan_sonra);
    // The open book goes read-only in any case; a record that could not be
    // written does not stand for the next start, which is said.
    QString neden;
    const bool yazildi = bozukluk_kaydi_yaz(k, &neden);
    // Read-only is applied even when the record could not be written.
    salt_okunur_yap(bozukluk_metni(k));
    QString m = bas + QStringLiteral("\n\n") + is.hata() + QStringLiteral("\n\n") + bozukluk_metni(k, false);
    if (!yazildi)
        m += QStringLiteral("\n\nBu bulgu veritabanının yanına kaydedilemedi (%1): program bir sonraki açılışta "
                            "veritabanını yeniden denetleyene dek onu bozuk bilmeyebilir. Yedeği geri yüklemeden önce "
                            "hiçbir kayıt yapmayın.")
                 .arg(neden);
    return m;
}

bool gunun_yedegini_al(QString* bildirim)
{
    QStringList metinler;
    const yan_dosya_sonucu yan = kitap_yanlarini_duzenle(veritabani_yolu(), en_yeni_gunluk_yedek());
    if (yan.t != yan_dosya_sonucu::tur::temiz)
        metinler << yan.metin;
    bool tamam = false;
    // On a refusal no copy runs and the result stays false; a side-file text that is not clean
    // comes before the copy's message.
    if (yan.t != yan_dosya_sonucu::tur::ret) {
        const auto is = gunun_yedegi_isi();
        // Only a copy that finished as bitti counts as made.
        tamam = is->tamamla() == vt_kopyasi::durum::bitti;
        const QString s = kopya_sonucu_bildirimi(*is);
        if (!s.isEmpty())
            metinler << s;
    }
    // `bildirim` may be null; it gets an empty text when nothing was said.
    if (bildirim)
        *bildirim = metinler.join(QStringLiteral("\n\n"));
    return tamam;
}

int yarim_kopyalari_temizle_baslangicta()
{
    // The removal counts from the data folder and from the daily tree are added together.
    return yarim_kopyalari_temizle(veri_klasoru()) + yarim_kopyalari_temizle(gunluk_kok(), true);
}
