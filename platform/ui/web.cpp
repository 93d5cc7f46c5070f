/*
 * Hands a web address or a local folder to the desktop's handler and returns whether it opened.
 */
#include "platform/ui/web.h"

#include <QDesktopServices>
#include <QUrl>

bool web_sayfasi_ac(const QString& adres) { return QDesktopServices::openUrl(QUrl(adres)); }

// A local path becomes a file URL, so the folder opens rather than being read as a web address.
bool klasor_ac(const QString& klasor) { return QDesktopServices::openUrl(QUrl::fromLocalFile(klasor)); }
