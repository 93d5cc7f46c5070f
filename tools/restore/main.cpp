// Pirvaska: copies a backup back over the database of the program folder
// above it and starts the main program again. It runs only when started by
// the main program with the launch code, and only once at a time.
#include "platform/tek_kopya.h"
#include "platform/vt_kopyasi.h"
#include "shell/common/ui/mesaj.h"
#include "shell/common/ui/tema.h"
#include "tools/restore/frm_geriyukleme.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    // Checked before Qt reads the command line, so that nothing is taken away.
    if (!baslatma_kodu_dogru_mu(argc, argv))
        return 1;
    QApplication uygulama(argc, argv);
    uygulama.setApplicationName(QStringLiteral("Pirvaska"));
    const pirvaska_yollari yollar = pirvaska_yollari_bul(QCoreApplication::applicationDirPath());
    const QString veri = QFileInfo(yollar.veritabani).absolutePath();
    turkce_yukle(uygulama);
    // Both locks lie beside the database: whatever the environment, a copy
    // of either program on the same data meets them.
    tek_kopya_kilidi kilit(QStringLiteral("Pirvaska"), veri);
    switch (kilit.al()) {
    case tek_kopya_kilidi::sonuc::alindi:
        break;
    case tek_kopya_kilidi::sonuc::baska_kopya:
        return 1;
    case tek_kopya_kilidi::sonuc::hata:
        hata_goster(QStringLiteral("Geri yükleme programı başlatılamadı: Data klasöründe kilit dosyası "
                                   "oluşturulamıyor (%1).\nLütfen Data klasörüne yazma izniniz olduğunu ve diskte "
                                   "yer bulunduğunu kontrol ediniz.")
                        .arg(kilit.hata()));
        ana_programi_baslat(yollar);
        return 1;
    }
    // Copies that a killed restore left half-made, when the main program
    // does not run (it cleans them itself at its next start otherwise).
    {
        tek_kopya_kilidi ana_program(QStringLiteral("Tarsolin"), veri);
        if (ana_program.al() == tek_kopya_kilidi::sonuc::alindi)
            yarim_kopyalari_temizle(veri);
    }
    tema_uygula(uygulama);

    frm_geriyukleme pencere(yollar);
    pencere.show();
    return uygulama.exec();
}
