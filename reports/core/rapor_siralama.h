#pragma once
// The six orders of the movement lists' "Sıralama" choice (the statement and
// the movement report over all customers).
#include <QString>
#include <QStringList>

const QStringList& hareket_siralamalari();
// The order expression of a list text, with `tablo` ("" or "hareketler.")
// before the field; a text that is none of the six gives the first order.
QString hareket_siralama_ifadesi(const QString& metin, const QString& tablo = {});
