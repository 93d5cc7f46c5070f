#pragma once
#include <QString>
// Opens a web page or a folder with the desktop's handler; failures are
// returned, never shown.
bool web_sayfasi_ac(const QString& adres);
bool klasor_ac(const QString& klasor);

// The maker's pages.
inline constexpr const char* firma_web_sitesi = "https://www.dolvaren.com.tr/";
inline constexpr const char* firma_destek_sayfasi = "https://www.dolvaren.com.tr/destek/";
inline constexpr const char* firma_canli_destek_sayfasi = "https://www.dolvaren.com.tr/canli-destek/";
