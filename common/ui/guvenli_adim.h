#pragma once
// A window's steps whose failure the user must see: a database step that may
// be refused, and the work of a slot, which must let no exception out (Qt's
// signals can't carry one back to the sender).
#include "common/ui/mesaj.h"

#include <QString>
#include <functional>
#include <optional>

// Runs `adim`; the database's explanation when it refused it, else nothing.
std::optional<QString> vt_hatasi(const std::function<void()>& adim);
// Runs `adim`; when the database refuses it, shows `mesaj` (which ends with
// its own separator) followed by the database's explanation, and returns
// false.
bool vt_adimi(const std::function<void()>& adim, const QString& mesaj,
              mesaj_simgesi simge = mesaj_simgesi::kritik);
// Runs the work of a slot: an exception that comes out of it is shown as
// `mesaj`, a blank line and the exception's text, and goes no further.
void istisnasiz(const std::function<void()>& is, const QString& mesaj);
