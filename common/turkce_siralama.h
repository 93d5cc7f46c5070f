#pragma once
// Turkish alphabetical order for text sorts: A B C Ç D E F G Ğ H I İ J K L M N
// O Ö P R S Ş T U Ü V Y Z, each lower-case letter with its own upper case (ı
// with I, i with İ), digits before letters.
//
// The order is one sort key, built two ways that give the same bytes:
//
// - turkce_anahtar_ifadesi(alan): an SQL expression made only of SQLite's
//   built-in upper() and replace(). It folds the text to Turkish upper case
//   and writes every Turkish letter as its Latin base letter followed by "~"
//   (a byte above Z), so that Ç comes after every C and before D. Being
//   built-in, it can stand in an index (data/schema.sql holds such indexes),
//   and the database file stays usable by any SQLite program.
// - turkce_anahtar(): the same key computed here; the collation "turkce"
//   (turkce_siralama_kaydet) compares two texts by their keys without making
//   them. A sort that has no index uses the collation: comparing is much
//   cheaper than computing the SQL expression for every row. The collation
//   is registered on the program's connection only and never stands in the
//   schema.
//
// Texts whose keys are equal ("ali" and "ALİ") sort together; other
// characters keep their byte order.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct sqlite3;

// The collation's name in SQL ("x collate turkce").
inline constexpr const char turkce_harmanlama[] = "turkce";

// The key expression of a column or expression, e.g. "hareketler.aciklama".
QString turkce_anahtar_ifadesi(const QString& alan);

// The key of a UTF-8 text: the bytes turkce_anahtar_ifadesi() gives in SQL.
QByteArray turkce_anahtar(QByteArrayView utf8);

// <0, 0 or >0 as the keys of two UTF-8 texts compare byte by byte.
int turkce_karsilastir(QByteArrayView a, QByteArrayView b);

// Registers the collation "turkce" on a connection; false when SQLite refuses.
bool turkce_siralama_kaydet(sqlite3* db);
