#pragma once
// A grid model over a kayit_kaynagi: rows are fetched lazily as the grid
// scrolls; money columns (INTEGER ten-thousandths) and ISO dates are shown in
// the regional formats.
#include "common/kayit_kaynagi.h"
#include "common/satir_okuyucu.h"

#include <QHash>
#include <QSqlQueryModel>

using sutun_bicimi = hucre_bicimi;

class sorgu_modeli : public QSqlQueryModel {
    Q_OBJECT
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Runs the source; throws veritabani_hatasi when the database refuses it
    // (the model then keeps its previous rows).
    void kaynak_ayarla(const kayit_kaynagi& kaynak);
    // Runs the current source again (keeps it when it is empty).
    void yenile();
    // Shows no rows and holds `kaynak` as the source without running it (a
    // read that failed: the previous rows must not stay, and a refresh or a
    // new order runs the intended query).
    void bosalt(const kayit_kaynagi& kaynak);
    const kayit_kaynagi& kaynak() const { return kaynak_; }

    // Column captions and the fields they show, in grid order.
    void sutun_ekle(const QString& alan, const QString& baslik, sutun_bicimi bicim = sutun_bicimi::metin);
    QString sutun_alani(int sutun) const;

    // Fetches every row (for readers that need the count or the last row).
    void hepsini_getir();
    // The value of `alan` in `satir` (raw, as the database holds it).
    QVariant deger(int satir, const QString& alan) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    struct sutun {
        QString alan, baslik;
        sutun_bicimi bicim;
    };
    QList<sutun> sutunlar_;
    kayit_kaynagi kaynak_;
    QHash<QString, int> kayit_sirasi_;
};
