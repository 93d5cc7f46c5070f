#pragma once
// The openers of the program's windows, used by the main window's menus and
// the top panel's buttons: "hide then show" the single instance (the movement
// report only "shows" it).
#include <QString>

// `ad` is the window's name (frm_prgpanel): hide then show. With "_goster"
// appended (frm_prgpanel_goster): show only, as the start-up steps do.
void pencere_ac(const QString& ad);
// Whether a window of that name can be opened in this build.
bool pencere_var(const QString& ad);
