/*
 * Runs a window's steps so that their failure reaches the user: a refused database step yields its
 * explanation, and a slot's standard exception becomes an error message.
 */
#include "common/ui/guvenli_adim.h"

#include "common/veritabani.h"

#include <exception>

std::optional<QString> vt_hatasi(const std::function<void()>& adim)
{
    // Only veritabani_hatasi is caught here; any other exception passes on to the caller.
    try {
        adim();
    } catch (const veritabani_hatasi& h) {
        return h.aciklama();
    }
    return std::nullopt;
}

bool vt_adimi(const std::function<void()>& adim, const QString& mesaj, mesaj_simgesi simge)
{
    const std::optional<QString> hata = vt_hatasi(adim);
    if (hata)
        mesaj_goster(mesaj + *hata, simge);
    return !hata;
}

void istisnasiz(const std::function<void()>& is, const QString& mesaj)
{
    try {
        is();
    } catch (const std::exception& h) {
        hata_goster(mesaj + QStringLiteral("\n\n") + QString::fromStdString(h.what()));
    }
}
