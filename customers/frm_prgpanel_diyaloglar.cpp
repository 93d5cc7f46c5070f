// The panel's buttons that open the delete confirmation and the movement
// filter dialog.
#include "customers/frm_prgpanel.h"

void frm_prgpanel::sil_tiklandi() {}

void frm_prgpanel::sifirla_tiklandi() {}

void frm_prgpanel::hareket_bul_tiklandi() {}
