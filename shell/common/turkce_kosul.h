#pragma once
// Text criteria that ignore letter case by the Turkish rules: "istanbul"
// finds "İSTANBUL" but not "ISTANBUL", "ışık" finds "IŞIK", "fatura" finds
// "Fatura no". Both sides are folded to upper case the same way: i -> İ,
// ı -> I, ç ğ ö ş ü â î û to their capitals, a-z to A-Z; every other
// character stays as it is. The database side uses SQLite's own functions
// only (LIKE, which folds a-z; substr() for the places of the Turkish
// letters; replace() and upper() to fold a whole field), so no function of
// ours is needed to read the file. The typed text is a bound value and is
// taken literally (% and _ are no wildcards).
#include <QString>
#include <QVariantList>

// The typed text folded as the database side folds a field.
QString turkce_katla(const QString& metin);
// The SQL expression that folds `ifade` (a field name; code text only).
QString turkce_katla_sql(const QString& ifade);

// One condition for a kayit_kaynagi: SQL with "?" places and their values.
struct turkce_kosul {
    QString sql;
    QVariantList degerler;
};
// The field begins with the text (an empty text: every field that holds a
// text). A NULL field matches nothing.
turkce_kosul turkce_onek_kosulu(const QString& alan, const QString& metin);
// The whole field equals the text.
turkce_kosul turkce_esit_kosulu(const QString& alan, const QString& metin);
