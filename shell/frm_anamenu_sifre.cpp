// The start-up password gate of the main window and the locking of its menus.
#include "shell/acicilar.h"
#include "shell/common/ui/mesaj.h"
#include "shell/common/ui/pencere.h"
#include "shell/common/ui/program.h"
#include "shell/common/veritabani.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_panel_ust.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

void frm_anamenu::sifre_sor_kontrol()
{
    QVariant sor;
    bool satir_var = false;
    try {
        QSqlQuery q = sorgu_calistir(QStringLiteral("select sifresor from sifreleme limit 1"));
        satir_var = q.next();
        if (satir_var)
            sor = q.value(0);
    } catch (const veritabani_hatasi& e) {
        // A password setting that cannot be read must not open the program.
        hata_goster(QStringLiteral("HATA ALGILANDI: ") + e.aciklama());
        program_bitir(1);
        return;
    }
    if (!satir_var) {
        // No password settings yet: the customer panel opens at once; the
        // top panel is shown too so that the company and the clock appear.
        kapi_ = kapi_durumu::acik;
        menuleri_etkinlestir(true);
        goster(frm_panel_ust::ornek());
        pencere_ac(QStringLiteral("frm_prgpanel_goster"));
        return;
    }
    if (sor.toString().trimmed() == QLatin1String("1")) {
        lock_program();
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
