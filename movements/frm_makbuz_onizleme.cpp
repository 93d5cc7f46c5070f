#include "movements/frm_makbuz_onizleme.h"

static QString kayit_adi_of(islem_turu tur)
{
    return tur == islem_turu::tahsilat ? QStringLiteral("frm_tahsilat_onizleme")
                                       : QStringLiteral("frm_odeme_onizleme");
}

frm_makbuz_onizleme* frm_makbuz_onizleme::ornek(islem_turu tur)
{
    return tekil<frm_makbuz_onizleme>(kayit_adi_of(tur), [tur] { return new frm_makbuz_onizleme(tur); });
}

bool frm_makbuz_onizleme::yuklu(islem_turu tur) { return yuklu_pencere(kayit_adi_of(tur)) != nullptr; }

frm_makbuz_onizleme::frm_makbuz_onizleme(islem_turu tur)
    : alt_pencere(kayit_adi_of(tur),
                  tur == islem_turu::tahsilat ? QStringLiteral("TAHSİLAT MAKBUZU YAZDIR")
                                              : QStringLiteral("ÖDEME MAKBUZU YAZDIR")),
      tur_(tur == islem_turu::tahsilat ? islem_turu::tahsilat : islem_turu::odeme)
{
}

void frm_makbuz_onizleme::veri_yaz(const QString&, const QString&, const QString&, const QString&,
                                   const QString&, const QString&, const QString&, const QString&)
{
}

bool frm_makbuz_onizleme::yazdir(int) { return false; }

void frm_makbuz_onizleme::yukle() { pencere_ortala(this); }
