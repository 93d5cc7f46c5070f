#include "common/kayit_kaynagi.h"

kayit_kaynagi& kayit_kaynagi::kosul(const QString& parca, const QVariantList& d)
{
    kosullar << parca;
    degerler << d;
    return *this;
}

kayit_kaynagi& kayit_kaynagi::sirala(const QString& alan, const QString& yon)
{
    siralama = alan + u' ' + yon;
    return *this;
}

QString kayit_kaynagi::sql() const
{
    QString s = secim;
    if (!kosullar.isEmpty())
        s += QStringLiteral(" where ") + kosullar.join(QStringLiteral(" and "));
    if (!siralama.isEmpty())
        s += QStringLiteral(" order by ") + siralama;
    if (sinir > 0)
        s += QStringLiteral(" limit %1").arg(sinir);
    return s;
}

QString sort_direction_cevir(QString& sort_direction)
{
    sort_direction = sort_direction == QLatin1String("DESC") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    return sort_direction;
}

QString onek_kosulu(const QString& alan) { return QStringLiteral("(%1 >= ? and %1 < ?)").arg(alan); }

QVariantList onek_degerleri(const QString& onek)
{
    return {onek, onek + QString::fromUcs4(U"\U0010FFFF")};
}
