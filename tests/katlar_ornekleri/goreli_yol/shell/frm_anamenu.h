/*
 * Declares frm_anamenu only, the shell header that the ground-floor sample reaches.
 */
#pragma once
class frm_anamenu;
