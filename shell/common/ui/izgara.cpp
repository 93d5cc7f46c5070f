#include "shell/common/ui/izgara.h"

#include "shell/common/sorgu_modeli.h"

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
    izgara->verticalHeader()->setDefaultSectionSize(20);
    izgara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    izgara->horizontalHeader()->setSectionsClickable(true);
    izgara->horizontalHeader()->setHighlightSections(false);
    izgara->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    izgara->horizontalHeader()->setStretchLastSection(true);
    izgara->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: #2F5D9E; selection-color: white; gridline-color: #D0D7E2; }"));
    for (int i = 0; i < genislikler.size(); ++i)
        izgara->setColumnWidth(i, genislikler[i]);
}

int gecerli_satir(QTableView* izgara)
{
    if (!izgara->model() || izgara->model()->rowCount() == 0)
        return -1;
    const QModelIndex i = izgara->currentIndex();
    return i.isValid() ? i.row() : 0;
}

void satira_git(QTableView* izgara, int satir)
{
    QAbstractItemModel* m = izgara->model();
    if (!m)
        return;
    if (satir >= m->rowCount()) {
        while (m->canFetchMore({}) && satir >= m->rowCount())
            m->fetchMore({});
    }
    if (m->rowCount() == 0)
        return;
    satir = std::clamp(satir, 0, m->rowCount() - 1);
    izgara->setCurrentIndex(m->index(satir, std::max(0, izgara->currentIndex().column())));
    izgara->scrollTo(izgara->currentIndex());
}
