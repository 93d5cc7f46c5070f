#include "common/sorgu_modeli.h"

#include "common/bolgesel.h"
#include "common/para.h"
#include "common/veritabani.h"

#include <QSqlRecord>

void sorgu_modeli::kaynak_ayarla(const kayit_kaynagi& kaynak)
{
    QSqlQuery q(vt());
    if (!q.prepare(kaynak.sql()))
        throw veritabani_hatasi(q.lastError());
    for (const QVariant& d : kaynak.degerler)
        q.addBindValue(d);
    if (!q.exec())
        throw veritabani_hatasi(q.lastError());
    kaynak_ = kaynak;
    setQuery(std::move(q));
    kayit_sirasi_.clear();
    const QSqlRecord r = record();
    for (int i = 0; i < r.count(); ++i)
        kayit_sirasi_.insert(r.fieldName(i), i);
}

void sorgu_modeli::yenile()
{
    if (!kaynak_.bos_mu())
        kaynak_ayarla(kaynak_);
}

void sorgu_modeli::bosalt(const kayit_kaynagi& kaynak)
{
    kayit_kaynagi k = kaynak; // may be this model's own source
    clear();
    kaynak_ = std::move(k);
    kayit_sirasi_.clear();
}

void sorgu_modeli::sutun_ekle(const QString& alan, const QString& baslik, sutun_bicimi bicim)
{
    sutunlar_.append({alan, baslik, bicim});
}

QString sorgu_modeli::sutun_alani(int s) const
{
    if (s >= 0 && s < sutunlar_.size())
        return sutunlar_[s].alan;
    return record().fieldName(s);
}

void sorgu_modeli::hepsini_getir()
{
    while (canFetchMore())
        fetchMore();
}

QVariant sorgu_modeli::deger(int satir, const QString& alan) const
{
    const auto it = kayit_sirasi_.constFind(alan);
    if (it == kayit_sirasi_.cend() || satir < 0 || satir >= rowCount())
        return {};
    // Fields beyond the shown columns are read too: address them directly.
    return QSqlQueryModel::data(createIndex(satir, it.value()), Qt::DisplayRole);
}

int sorgu_modeli::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!sutunlar_.isEmpty())
        return int(sutunlar_.size());
    return QSqlQueryModel::columnCount(parent);
}

QVariant sorgu_modeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (sutunlar_.isEmpty())
        return QSqlQueryModel::data(index, role);
    const sutun& s = sutunlar_[index.column()];
    const bool sayi = s.bicim == sutun_bicimi::para || s.bicim == sutun_bicimi::para_tl;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(sayi ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return hucre_metni(deger(index.row(), s.alan), s.bicim);
}

QVariant sorgu_modeli::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < sutunlar_.size())
        return sutunlar_[section].baslik;
    return QSqlQueryModel::headerData(section, o, role);
}
