/*
 * Turkish upper-casing and file-name date tags; both change a copy character by character, so the
 * result always keeps the input's length.
 */
#include "shell/common/metin.h"

QString buyuk_harf(const QString& metin)
{
    QString sonuc = metin;
    for (QChar& c : sonuc) {
        if (c == u'i')
            c = QChar(0x0130);
        else if (c == QChar(0x0131))
            c = u'I';
        else if (!c.isSurrogate())
            c = c.toUpper();
    }
    return sonuc;
}

QString tarih_etiketi_yap(const QString& tarih_metni)
{
    QString s = tarih_metni;
    for (QChar& c : s)
        if (c == u'/' || c == u'\\' || c == u'.' || c == u' ')
            c = u'_';
    return s;
}
