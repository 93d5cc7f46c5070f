// The panel's buttons that open the delete confirmation and the movement
// filter dialog.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "common/para.h"
#include "common/sorgu_modeli.h"

#include <QLabel>
#include <QLineEdit>

void frm_prgpanel::sil_tiklandi()
{
    if (!Data1 || Data1->rowCount() < 1)
        return;
    silme_penceresi_ac();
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
        musteri_hareket_alt_toplam(no);
    if (bakiye_ && bakiye_->mutlak() <= para())
        return;
    silme_penceresi_ac()->sifirla_modu();
}

void frm_prgpanel::hareket_bul_tiklandi()
{
    if (musterino() < 1)
        return;
    cocugu_ac(frm_hareketsorgu::ornek());
}

frm_musterisil* frm_prgpanel::silme_penceresi_ac()
{
    frm_musterisil* w = frm_musterisil::ornek();
    cocugu_ac(w);
    w->musteri_ayarla(kart_musterisi());
    connect(w, &frm_musterisil::silme_bitti, this, &frm_prgpanel::hesap_silindi);
    return w;
}

void frm_prgpanel::hesap_silindi(silme_modu mod, bool silindi)
{
    if (silindi && mod == silme_modu::sil) {
        musteri_listesi_yenile();
        lbl_ust_musteri_info->clear();
        clear_textboxs();
        // Nothing of the deleted customer stays on the panel, even when the
        // list is now empty and no other customer takes its place.
        lbl_musterino->setText(QStringLiteral("0"));
        musteri_hareket_listele(0);
    }
    silmeden_sonra_goster();
}

void frm_prgpanel::silmeden_sonra_goster()
{
    musteri_sec();
    // With an empty list the card keeps its customer: its movements and
    // balance are read again, so nothing deleted stays on screen.
    if (Data1->rowCount() < 1 && musterino() >= 1)
        hareket_bolumunu_oku(Data2->kaynak(), musterino());
}
