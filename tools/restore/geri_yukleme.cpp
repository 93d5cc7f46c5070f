#include "tools/restore/geri_yukleme.h"

#include "tools/restore/yedek_denetimi.h"

#include "common/ayarlar.h"
#include "common/bolgesel.h"
#include "common/veritabani.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstring>

namespace {
std::function<void(const QString&)> g_baslatici;
}

pirvaska_yollari pirvaska_yollari_bul(const QString& kendi_klasoru)
{
    pirvaska_yollari y;
    y.ana_klasor = QFileInfo(QDir::cleanPath(kendi_klasoru)).path();
    y.veritabani = y.ana_klasor + QStringLiteral("/Data/Tarsolin.ksd");
    y.ana_program = y.ana_klasor + QStringLiteral("/Tarsolin");
    return y;
}

bool baslatma_kodu_dogru_mu(int argc, const char* const argv[])
{
    return argc == 2 && argv[1] && std::strcmp(argv[1], baslatma_kodu) == 0;
}

bool yedek_adi_mi(const QString& yol) { return yol.endsWith(QLatin1String("ydk"), Qt::CaseSensitive); }

QString boyut_metni(qint64 bayt)
{
    // Hundredths of a MB, exactly, with a tie going to the even digit.
    constexpr qint64 mb = 1024 * 1024;
    const qint64 pay = bayt * 100;
    qint64 yuzde = pay / mb;
    const qint64 kalan = pay % mb;
    if (2 * kalan > mb || (2 * kalan == mb && yuzde % 2 != 0))
        ++yuzde;
    // A file too small for a hundredth of a MB is not said to be empty.
    if (yuzde == 0 && bayt > 0)
        return QStringLiteral("%1 bayt").arg(bayt);
    QString metin = QString::number(yuzde / 100);
    const qint64 kusur = yuzde % 100;
    if (kusur != 0) {
        QString k = QStringLiteral("%1").arg(kusur, 2, 10, QLatin1Char('0'));
        if (k.endsWith(u'0'))
            k.chop(1);
        metin += bolgesel().ondalik + k;
    }
    return metin + QStringLiteral(" MB");
}

geri_yukleme_sonucu geri_yuklemeyi_hazirla(const QString& yedek, const pirvaska_yollari& yollar, geri_yukleme_isi& is,
                                           QString* hata)
{
    // The database must not be in use: a running main program would go on
    // writing into the file that the restore replaces.
    const QString veri = QFileInfo(yollar.veritabani).absolutePath();
    is.kilit = std::make_unique<tek_kopya_kilidi>(QStringLiteral("Tarsolin"), veri);
    switch (is.kilit->al()) {
    case tek_kopya_kilidi::sonuc::alindi:
        break;
    case tek_kopya_kilidi::sonuc::baska_kopya:
        if (hata)
            *hata = QStringLiteral("Ana program çalışıyor.");
        is.kilit.reset();
        return geri_yukleme_sonucu::program_acik;
    case tek_kopya_kilidi::sonuc::hata:
        if (hata)
            *hata = QStringLiteral("Data klasöründe kilit dosyası oluşturulamıyor: ") + is.kilit->hata();
        is.kilit.reset();
        return geri_yukleme_sonucu::kopyalanamadi;
    }
    // A file far larger than its pages (a sparse one of gigabytes) is
    // refused before it is copied; the copy's check finds it too.
    if (QFileInfo(yedek).isFile() && !yedek_boyutu_uygun(yedek, hata)) {
        is.kilit.reset();
        return geri_yukleme_sonucu::yabanci_dosya;
    }
    yarim_kopyalari_temizle(veri);
    is.kopya = std::make_unique<vt_kopyasi>(yedek, yollar.veritabani, vt_kopyasi::kip::degistir);
    is.kopya->denetim_ayarla(vt_kopyasi::denetim::sayfalar);
    is.kopya->denetleyici_ayarla(yedek_uygun_mu);
    return geri_yukleme_sonucu::tamam;
}

geri_yukleme_sonucu geri_yukleme_sonucu_bul(const vt_kopyasi& kopya, const pirvaska_yollari& yollar, QString* not_)
{
    switch (kopya.hata_turu()) {
    case vt_kopyasi::sorun::yok: {
        // The restore checked the backup's pages and values; the main
        // program's next start checks it in full, indexes and all.
        QString neden;
        if (!tam_denetim_iste(yollar.veritabani, &neden) && not_)
            *not_ = QStringLiteral("Ancak ana programın geri yüklenen veritabanını ilk açılışında baştan sona "
                                   "denetlemesini isteyen dosya Data klasörüne yazılamadı (%1); o denetim ilk günlük "
                                   "yedekte yapılacak.")
                        .arg(neden);
        return geri_yukleme_sonucu::tamam;
    }
    case vt_kopyasi::sorun::kaynak_yok:
    case vt_kopyasi::sorun::kaynak_okunamadi:
    case vt_kopyasi::sorun::denetim:
        return geri_yukleme_sonucu::yabanci_dosya;
    default:
        return geri_yukleme_sonucu::kopyalanamadi;
    }
}

geri_yukleme_sonucu yedekten_geri_yukle(const QString& yedek, const pirvaska_yollari& yollar, QString* hata)
{
    geri_yukleme_isi is;
    const geri_yukleme_sonucu s = geri_yuklemeyi_hazirla(yedek, yollar, is, hata);
    if (s != geri_yukleme_sonucu::tamam)
        return s;
    if (is.kopya->tamamla() != vt_kopyasi::durum::bitti && hata)
        *hata = is.kopya->hata();
    return geri_yukleme_sonucu_bul(*is.kopya, yollar, hata);
}

void ana_program_baslaticisi_ayarla(std::function<void(const QString&)> baslatici) { g_baslatici = std::move(baslatici); }

void ana_programi_baslat(const pirvaska_yollari& yollar)
{
    if (g_baslatici) {
        g_baslatici(yollar.ana_program);
        return;
    }
    QProcess::startDetached(yollar.ana_program, {}, yollar.ana_klasor);
}
