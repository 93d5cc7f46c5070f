// The windows the panel opens for the customer on the card: the movement
// entry windows, the delete confirmation and the movement filter dialog.
#include "customers/frm_hareketsorgu.h"
#include "customers/frm_musterisil.h"
#include "customers/frm_prgpanel.h"
#include "customers/hareket_bolumu.h"
#include "customers/kart_bolumu.h"
#include "customers/liste_bolumu.h"
#include "movements/core/hareket.h"
#include "movements/frm_islem.h"
#include "common/ui/guvenli_adim.h"

#include <QLabel>

secili_musteri frm_prgpanel::kart_musterisi() const
{
    secili_musteri m = kart->musteri();
    m.bakiye = hareketler->bakiye_metni();
    return m;
}

void frm_prgpanel::cocugu_ac(alt_pencere* w)
{
    // A window shown again keeps one connection, not one per opening.
    disconnect(w, nullptr, this, nullptr);
    connect(w, &alt_pencere::kapandi, this, [this] { setEnabled(true); });
    cocuk_goster(this, w);
}

// ---------------------------------------------------------------- movements

frm_islem* frm_prgpanel::islem_penceresi_ac(islem_turu tur)
{
    frm_islem* w = frm_islem::ornek(tur);
    cocugu_ac(w);
    w->musteri_ayarla(kart_musterisi());
    // The receipt prints the balance as the panel shows it when it is made.
    w->bakiye_kaynagi_ayarla([p = QPointer<frm_prgpanel>(this)] { return p ? p->hareketler->bakiye_metni() : QString(); });
    connect(w, &frm_islem::kaydedildi, this, [this](qint64 no) {
        istisnasiz([&] { hareketler->yeniden_oku(no); },
                   QStringLiteral("Hareket kaydedildi, ancak müşteri paneli yenilenemedi."));
    });
    connect(w, &frm_islem::silindi, this, [this] {
        istisnasiz([this] { silmeden_sonra_goster(); },
                   QStringLiteral("Hareket silindi, ancak müşteri paneli yenilenemedi."));
    });
    return w;
}

void frm_prgpanel::yeni_islem_ac(islem_turu tur)
{
    if (musterino() < 1)
        return;
    islem_penceresi_ac(tur)->yeni_islem();
}

void frm_prgpanel::islem_goster()
{
    // The movement is read whole before a window is touched, so the window
    // never holds half of one.
    if (const std::optional<acilan_hareket> h = hareketler->gecerli_hareketi_oku(musterino()))
        islem_penceresi_ac(h->tur)->hareket_doldur(*h);
}

// ---------------------------------------------------------------- delete and reset

void frm_prgpanel::sil_tiklandi()
{
    if (liste->bos_mu())
        return;
    silme_penceresi_ac();
}

void frm_prgpanel::sifirla_tiklandi()
{
    // Decided from the balance itself, never from its label's text (which
    // the regional formats may write in a way that no longer reads): only
    // for the customer on the card, and only when there is something to
    // reset.
    const qint64 no = musterino();
    if (no < 1 || !hareketler->sifirlanacak_bakiye_var(no))
        return;
    silme_penceresi_ac()->sifirla_modu();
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
        liste->musteri_listesi_yenile();
        kart->lbl_ust_musteri_info->clear();
        kart->clear_textboxs();
        // Nothing of the deleted customer stays on the panel, even when the
        // list is now empty and no other customer takes its place.
        kart->musterino_yaz(0);
        hareketler->musteri_hareket_listele(0);
    }
    silmeden_sonra_goster();
}

void frm_prgpanel::silmeden_sonra_goster()
{
    musteri_sec();
    // With an empty list the card keeps its customer: its movements and
    // balance are read again, so nothing deleted stays on screen.
    if (liste->bos_mu() && musterino() >= 1)
        hareketler->yeniden_oku(musterino());
}

// ---------------------------------------------------------------- filter

void frm_prgpanel::hareket_bul_tiklandi()
{
    if (musterino() < 1)
        return;
    frm_hareketsorgu* w = frm_hareketsorgu::ornek();
    cocugu_ac(w);
    w->musteri_ayarla(kart_musterisi());
    connect(w, &frm_hareketsorgu::hareketler_secildi, this, [this](const kayit_kaynagi& kaynak, bool suzulmus) {
        QString hata;
        if (!hareketler->hareket_kaynagi_ayarla(kaynak, &hata, suzulmus))
            uyari_goster(QStringLiteral("Hatalı sorgulama : ") + hata);
    });
}
