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
    // Only a balance above zero, as the panel shows it.
    QString metin = lbl_alt_bakiye->text().trimmed();
    if (metin.endsWith(QLatin1String(" TL")))
        metin.chop(3);
    const std::optional<para> bakiye = para::oku(metin);
    if (!bakiye || *bakiye <= para())
        return;
    silme_penceresi_ac(this)->sifirla_modu();
}

void frm_prgpanel::hareket_bul_tiklandi()
{
    if (musterino() < 1)
        return;
    cocuk_goster(this, frm_hareketsorgu::ornek());
}
