// The panel's buttons that open the delete confirmation and the movement
// filter dialog.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "shell/common/para.h"
#include "shell/common/sorgu_modeli.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// Disables the panel and shows the delete confirmation for the customer on
// the card.
frm_musterisil* silme_penceresi_ac(frm_prgpanel* panel)
{
    frm_musterisil* w = frm_musterisil::ornek();
    cocuk_goster(panel, w);
    w->lbl_musterino->setText(panel->lbl_musterino->text());
    w->lbl_musterikodu->setText(panel->txt_bilgi[0]->text());
    w->lbl_adisoyadi->setText(panel->txt_bilgi[2]->text());
    w->lbl_firmaadi->setText(panel->txt_bilgi[1]->text());
    return w;
}
} // namespace

void frm_prgpanel::sil_tiklandi()
{
    if (!Data1 || Data1->rowCount() < 1)
        return;
    silme_penceresi_ac(this);
}

void frm_prgpanel::sifirla_tiklandi()
{
    // Decided from the balance itself, never from its label's text (which
    // the regional formats may write in a way that no longer reads): only
    // for the customer on the card, and only when its balance is above zero
    // or could not be computed (its movements may be what breaks the sums).
    const qint64 no = musterino();
    if (no < 1)
        return;
    if (bakiye_musterino_ != no)
        musteri_hareket_alt_toplam(QString::number(no));
    if (bakiye_ && bakiye_->mutlak() <= para())
        return;
    silme_penceresi_ac(this)->sifirla_modu();
}

void frm_prgpanel::hareket_bul_tiklandi()
{
    if (musterino() < 1)
        return;
    cocuk_goster(this, frm_hareketsorgu::ornek());
}
