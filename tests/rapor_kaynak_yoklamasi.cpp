// A report run in a process of its own, for a test that watches which files
// it opens: the template's PDF through the engine, then the preview's first
// page drawn at one and at two device pixels per pixel.
//
//   rapor_kaynak_yoklamasi PROGRAM_FOLDER TEMPLATE PDF
//
// Prints "bitti" and ends with 0 once everything was drawn.
#include "common/ayarlar.h"
#include "platform/ui/rapor_motoru.h"
#include "platform/ui/rapor_onizleme.h"
#include "platform/ui/rapor_sayfalayici.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication uygulama(argc, argv);
    const QStringList a = uygulama.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "kullanım: rapor_kaynak_yoklamasi PROGRAM_FOLDER TEMPLATE PDF\n");
        return 2;
    }
    program_klasoru_ayarla(a[1]);
    rapor_motoru motor;
    motor.sablon_ayarla(a[1] + QStringLiteral("/Reports/") + a[2]);
    motor.formul_ayarla(0, QStringLiteral("f_firmainfo='ŞEN'"));
    rapor_motoru::pdf_hedefi_ayarla(a[3]);
    if (!motor.calistir(5)) {
        std::fprintf(stderr, "PDF: %s\n", qPrintable(motor.son_hata()));
        return 1;
    }
    rapor_motoru::pdf_hedefi_ayarla({});
    const std::unique_ptr<rapor_sayfalayici> s = motor.sayfalayici_olustur();
    if (!s) {
        std::fprintf(stderr, "önizleme: %s\n", qPrintable(motor.son_hata()));
        return 1;
    }
    rapor_onizleme onizleme(s.get(), QStringLiteral("Yoklama"), nullptr);
    onizleme.show();
    onizleme.grab();
    for (const qreal dpr : {1.0, 2.0})
        if (onizleme.sayfa_resmi(0, 0.2, dpr).isNull())
            return 1;
    std::printf("bitti\n");
    return 0;
}
