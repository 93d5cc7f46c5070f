#include "tools/restore/geri_yukleme.h"

#include "platform/dosya.h"
#include "platform/tek_kopya.h"
#include "shell/common/ayarlar.h"
#include "shell/common/bolgesel.h"
#include "shell/common/veritabani.h"

#include <QDir>
#include <QFile>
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

geri_yukleme_sonucu yedekten_geri_yukle(const QString& yedek, const pirvaska_yollari& yollar, QString* hata)
{
    if (!program_veritabani_mi(yedek, hata))
        return geri_yukleme_sonucu::yabanci_dosya;
    // The database must not be in use: a running main program would go on
    // writing into the file that the restore replaces.
    tek_kopya_kilidi ana_program(QStringLiteral("Tarsolin"), yollar.ana_klasor);
    if (!ana_program.al()) {
        if (hata)
            *hata = QStringLiteral("Ana program çalışıyor.");
        return geri_yukleme_sonucu::program_acik;
    }
    if (!dosya_degistir(yedek, yollar.veritabani, hata))
        return geri_yukleme_sonucu::kopyalanamadi;
    // A journal left by the old database belongs to it, not to the restored one.
    for (const char* ek : {"-journal", "-wal", "-shm"})
        QFile::remove(yollar.veritabani + QLatin1String(ek));
    return geri_yukleme_sonucu::tamam;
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
