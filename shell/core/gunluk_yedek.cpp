#include "shell/core/gunluk_yedek.h"

#include "platform/dosya.h"
#include "shell/common/ayarlar.h"
#include "shell/common/saat.h"

#include <QDir>

QString gunluk_yedek_dosyasi(const QString& klasor, const QDate& tarih)
{
    return surucu_koku(klasor)
        + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2/%3.ydk").arg(tarih.year()).arg(tarih.month()).arg(tarih.day());
}

bool gunun_yedegini_al()
{
    const QString kok = surucu_koku(program_klasoru());
    // Each folder is made on its own; one that exists already is no failure.
    const QDate d = bugun();
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin"));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1").arg(d.year()));
    QDir().mkdir(kok + QStringLiteral("/Dolvaren_YEDEK/Tarsolin/%1/%2").arg(d.year()).arg(d.month()));
    return veritabani_yedekle(veritabani_yolu(), gunluk_yedek_dosyasi(program_klasoru(), d));
}
