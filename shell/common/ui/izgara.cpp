/*
 * Sets up read-only table views bound to a sorgu_modeli, then reads and moves their current row.
 * izgara_hazirla fixes the view's behaviour, column widths and colours, and routes the model's
 * okuma_hatasi to hata_goster. gecerli_satir and satira_git work through whatever model the view
 * holds, and both treat a view without a model or without rows as having no row.
 */
#include "shell/common/ui/izgara.h"

#include "shell/common/sorgu_modeli.h"
#include "shell/common/ui/mesaj.h"

#include <QHeaderView>

void izgara_hazirla(QTableView* izgara, sorgu_modeli* model, const QList<int>& genislikler)
{
    izgara->setModel(model);
    izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->setAlternatingRowColors(true);
    izgara->setWordWrap(false);
    izgara->setSortingEnabled(false);
    izgara->verticalHeader()->setVisible(false);
    // Every row is a fixed 20 pixels high, and the user cannot resize rows.
    izgara->verticalHeader()->setDefaultSectionSize(20);
    izgara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    izgara->horizontalHeader()->setSectionsClickable(true);
    izgara->horizontalHeader()->setHighlightSections(false);
    izgara->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    izgara->horizontalHeader()->setStretchLastSection(true);
    izgara->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: #2F5D9E; selection-color: white; gridline-color: #D0D7E2; }"));
    // Widths go to columns 0, 1, … in list order. A shorter list leaves the later columns at their
    // default width, and the last column still stretches to fill the view.
    for (int i = 0; i < genislikler.size(); ++i)
        izgara->setColumnWidth(i, genislikler[i]);
    // A page that can't be read while the grid paints is reported once the
    // painting is over, never from inside it.
    QObject::connect(model, &sorgu_modeli::okuma_hatasi, izgara, [](const QString& m) { hata_goster(m); },
                     Qt::QueuedConnection);
}

int gecerli_satir(QTableView* izgara)
{
    if (!izgara->model() || izgara->model()->rowCount() == 0)
        return -1;
    const QModelIndex i = izgara->currentIndex();
    // When there are rows but no current index, row 0 is reported, so callers get -1 only for an
    // empty or missing model.
    return i.isValid() ? i.row() : 0;
}

void satira_git(QTableView* izgara, int satir)
{
    QAbstractItemModel* m = izgara->model();
    if (!m || m->rowCount() == 0)
        return;
    // Example: with 10 rows, -3 becomes 0 and 25 becomes 9.
    satir = std::clamp(satir, 0, m->rowCount() - 1);
    // The current column is kept. Without a current index column() is -1, and max turns it into 0.
    izgara->setCurrentIndex(m->index(satir, std::max(0, izgara->currentIndex().column())));
    izgara->scrollTo(izgara->currentIndex());
}
