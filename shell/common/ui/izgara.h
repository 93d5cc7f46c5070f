#pragma once
// Data grids: read-only, whole-row selection, the current row clearly marked,
// columns of fixed widths (never sized to their contents); the model reads
// the rows around what is shown and reports a page it could not read.
#include <QTableView>

class sorgu_modeli;

void izgara_hazirla(QTableView* izgara, sorgu_modeli* model, const QList<int>& genislikler = {});
// The row the grid stands on (-1 without rows).
int gecerli_satir(QTableView* izgara);
// Moves the grid to a row (clamped) and makes it current.
void satira_git(QTableView* izgara, int satir);
