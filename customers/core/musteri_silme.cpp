/*
 * Deletes a customer's movements, and in sil mode the card too, within one transaction. It also
 * derives the five-digit confirmation code from a random double.
 */
#include "customers/core/musteri_silme.h"

#include "common/veritabani.h"

#include <QRandomGenerator>
#include <cmath>

int musteri_hesabini_sil(qint64 musterino, silme_modu mod)
{
    vt_islemi islem;
    QSqlQuery q = sorgu_calistir(QStringLiteral("delete from hareketler where musterino=?"), {musterino});
    // The count is taken from the movements' delete only; removing the card adds nothing to it.
    const int silinen = q.numRowsAffected();
    if (mod == silme_modu::sil)
        sorgu_calistir(QStringLiteral("delete from musterikart where musterino=?"), {musterino});
    islem.tamamla();
    return silinen;
}

QString guvenlik_kodu(double r)
{
    // For r = 0.5 the product is 49326167, giving "49326". For r = 0.00001 it is 986, giving only
    // "986".
    const double n = std::floor(r * 98652334.0);
    return QString::number(qint64(n < 0 ? -n : n)).left(5);
}

QString guvenlik_kodu_uret() { return guvenlik_kodu(QRandomGenerator::global()->generateDouble()); }
