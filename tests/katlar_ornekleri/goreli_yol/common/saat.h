#pragma once
// The ground floor reaching up into the shell by a relative path.
#include "../shell/frm_anamenu.h"
