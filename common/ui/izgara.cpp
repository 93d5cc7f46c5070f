#include "common/ui/izgara.h"

#include "common/sorgu_modeli.h"
#include "common/ui/mesaj.h"
#include "common/ui/pencere.h"
#include "common/ui/tema.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyleOptionViewItem>

namespace {
void secim_rengi(QTableView* izgara, bool odakta)
{
    QPalette p = izgara->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, odakta ? renk::vurgu : renk::soluk_secim_zemini);
        p.setColor(g, QPalette::HighlightedText, odakta ? renk::secim_yazisi : renk::yazi);
    }
    izgara->setPalette(p);
}

// Follows the focus of the grids for the colour of their current row.
class odak_izleyici : public QObject {
public:
    static odak_izleyici* ornek()
    {
        static QPointer<odak_izleyici> o;
        if (!o)
            o = new odak_izleyici(qApp);
        return o;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            if (auto* g = qobject_cast<QTableView*>(o))
                secim_rengi(g, e->type() == QEvent::FocusIn);
        return false;
    }

private:
    using QObject::QObject;
};
// Qt's sort indicator after a header sort: on the column clicked, in the
// order the model took, as soon as it took it; kept while the grid shows the
// same order (a refresh, another customer in the same order), gone when
// another order comes. A sort that failed leaves the indicator as it was.
class siralama_gostergesi : public QObject {
public:
    siralama_gostergesi(QTableView* izgara, sorgu_modeli* model) : QObject(izgara), izgara_(izgara), model_(model)
    {
        QHeaderView* baslik = izgara->horizontalHeader();
        baslik->setSortIndicatorShown(false);
        // Before the window's own handler sorts, and once it has.
        connect(baslik, &QHeaderView::sectionClicked, this, [this](int sutun) { tiklanan_ = sutun; });
        connect(baslik, &QHeaderView::sectionClicked, this, [this] { tiklanan_ = -1; goster(); },
                Qt::QueuedConnection);
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            const QString siralama = model_->kaynak().siralama.simplified();
            if (tiklanan_ >= 0 && !siralama.isEmpty()) {
                sutun_ = tiklanan_;
                siralama_ = siralama;
                tiklanan_ = -1;
            } else if (siralama.compare(siralama_, Qt::CaseInsensitive) != 0) {
                sutun_ = -1;
            }
            goster();
        });
    }

private:
    void goster()
    {
        QHeaderView* baslik = izgara_->horizontalHeader();
        baslik->setSortIndicatorShown(sutun_ >= 0);
        if (sutun_ >= 0)
            baslik->setSortIndicator(sutun_, siralama_.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)
                                                 ? Qt::DescendingOrder
                                                 : Qt::AscendingOrder);
    }
    QTableView* izgara_;
    sorgu_modeli* model_;
    int tiklanan_ = -1, sutun_ = -1;
    QString siralama_;
};
} // namespace

void izgara_hazirla(QTableView* izgara, sorgu_modeli* model)
{
    izgara->setModel(model);
    izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    izgara->setAlternatingRowColors(true);
    izgara->setWordWrap(false);
    izgara->setSortingEnabled(false);
    // Tab leaves the grid instead of walking it cell by cell.
    izgara->setTabKeyNavigation(false);
    izgara->verticalHeader()->setVisible(false);
    izgara->verticalHeader()->setDefaultSectionSize(20);
    izgara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    izgara->horizontalHeader()->setSectionsClickable(true);
    izgara->horizontalHeader()->setHighlightSections(false);
    izgara->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    izgara->horizontalHeader()->setStretchLastSection(true);
    new siralama_gostergesi(izgara, model);
    // The grid with the focus shows it: a dark frame and its current row in
    // the strong colour; without the focus the row stays marked, lighter.
    izgara->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; border: 1px solid %2; }"
                                         "QTableView:focus { border: 1px solid %3; }")
                              .arg(renk::izgara_cizgisi.name(), renk::cerceve.name(), renk::odak_cercevesi.name()));
    secim_rengi(izgara, false);
    izgara->installEventFilter(odak_izleyici::ornek());
    // A page that can't be read while the grid paints is reported once the
    // painting is over, never from inside it.
    QObject::connect(model, &sorgu_modeli::okuma_hatasi, izgara, [](const QString& m) { hata_goster(m); },
                     Qt::QueuedConnection);
}

void sutun_genislikleri(QTableView* izgara, const QStringList& ornekler)
{
    QHeaderView* baslik = izgara->horizontalHeader();
    const int sutunlar = izgara->model() ? izgara->model()->columnCount() : 0;
    int toplam = 0;
    // Each caption with room for the sort indicator a header sort puts there.
    const bool gosterge = baslik->isSortIndicatorShown();
    baslik->setSortIndicatorShown(true);
    for (int i = 0; i < sutunlar; ++i) {
        int genislik = baslik->sectionSizeHint(i);
        if (i < ornekler.size() && !ornekler[i].isEmpty()) {
            // Measured as the grid's cells are drawn (margins of the style
            // included), plus the grid line.
            QStyleOptionViewItem o;
            o.initFrom(izgara->viewport());
            o.font = izgara->font();
            o.fontMetrics = QFontMetrics(o.font);
            o.features = QStyleOptionViewItem::HasDisplay;
            o.text = ornekler[i];
            o.widget = izgara;
            const QSize hucre = izgara->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), izgara);
            genislik = std::max(genislik, hucre.width() + (izgara->showGrid() ? 1 : 0));
        }
        izgara->setColumnWidth(i, genislik);
        toplam += genislik;
    }
    baslik->setSortIndicatorShown(gosterge);
    izgara->setProperty("sutun_toplami", toplam);
}

void izgaraya_gore_genislet(QWidget* pencere, QTableView* izgara)
{
    const int toplam = izgara->property("sutun_toplami").toInt();
    if (toplam <= 0) {
        esnek_boyut(pencere);
        return;
    }
    // The window is not shown yet: lay it out, nested layouts and all, so
    // that the grid has its real width.
    std::function<void(QWidget*)> yerlestir = [&](QWidget* w) {
        if (QLayout* y = w->layout())
            y->activate();
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            yerlestir(c);
    };
    yerlestir(pencere);
    const int gereken = toplam + 2 * izgara->frameWidth() + izgara->verticalScrollBar()->sizeHint().width();
    int genislik = pencere->width() + std::max(0, gereken - izgara->width());
    if (QMdiArea* alan = mdi_alani())
        genislik = std::min(genislik, alan->viewport()->width());
    genislik = std::max(genislik, pencere->width());
    if (genislik != pencere->width())
        pencere->setFixedWidth(genislik);
    // Where the client area is smaller, the grid gives up rows and columns.
    esnek_boyut(pencere);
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
    if (!m || m->rowCount() == 0)
        return;
    satir = std::clamp(satir, 0, m->rowCount() - 1);
    izgara->setCurrentIndex(m->index(satir, std::max(0, izgara->currentIndex().column())));
    izgara->scrollTo(izgara->currentIndex());
}
