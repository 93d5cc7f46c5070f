// The start-up password gate of the main window and the locking of its menus.
#include "shell/acicilar.h"
#include "common/sifre_kaydi.h"
#include "common/ui/mesaj.h"
#include "common/ui/pencere.h"
#include "common/ui/program.h"
#include "common/veritabani.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_panel_ust.h"
#include "shell/frm_sifregiris.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

void frm_anamenu::sifre_sor_kontrol()
{
    std::optional<sifre_kaydi> kayit;
    try {
        kayit = sifre_kaydi_oku();
    } catch (const veritabani_hatasi& e) {
        // A password setting that cannot be read must not open the program.
        hata_goster(QStringLiteral("HATA ALGILANDI: Program şifresi ayarları okunamadı; güvenlik için program "
                                   "açılmadan kapanıyor.\n\n")
                    + e.aciklama());
        program_bitir(1);
        return;
    }
    if (!kayit) {
        // No password settings yet: the customer panel opens at once; the
        // top panel is shown too so that the company and the clock appear.
        kapi_ = kapi_durumu::acik;
        menuleri_etkinlestir(true);
        goster(frm_panel_ust::ornek());
        pencere_ac(QStringLiteral("frm_prgpanel_goster"));
        return;
    }
    if (kayit->sifresor) {
        lock_program();
        // The prompt unlocks through this window, the only one that asks it.
        connect(frm_sifregiris::ornek(), &frm_sifregiris::sifre_dogrulandi, this, &frm_anamenu::unlock_program,
                Qt::UniqueConnection);
        pencere_ac(QStringLiteral("frm_sifregiris"));
    } else {
        unlock_program();
    }
}

void frm_anamenu::lock_program()
{
    kapi_ = kapi_durumu::kilitli;
    menuleri_etkinlestir(false);
    frm_panel_ust* p = frm_panel_ust::ornek();
    if (QWidget* c = p->cerceve())
        c->hide();
    else
        p->hide();
    mnu_m01->menuAction()->setVisible(false);
    mnu_m02->menuAction()->setVisible(false);
    mnu_m03->menuAction()->setVisible(false);
}

void frm_anamenu::unlock_program()
{
    kapi_ = kapi_durumu::acik;
    menuleri_etkinlestir(true);
    goster(frm_panel_ust::ornek());
    mnu_m01->menuAction()->setVisible(true);
    mnu_m02->menuAction()->setVisible(true);
    mnu_m03->menuAction()->setVisible(true);
    if (!frm_panel_ust::ornek()->lbl_firmainfo->text().isEmpty())
        Timer2->start();
    else
        pencere_ac(QStringLiteral("frm_firmabilgileri_goster"));
}
