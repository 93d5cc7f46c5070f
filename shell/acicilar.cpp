/*
 * Opens the program's windows by name. Two fixed tables map names to openers: acicilar holds every
 * openable window, and gostericiler holds the show-only openers of three windows. pencere_ac first
 * asks frm_anamenu whether the base name may open, with any "_goster" suffix removed. It then
 * tries an exact match in the main table, and after that a "_goster" name in the show-only table.
 * A name found in neither table does nothing.
 */
#include "shell/acicilar.h"

#include "customers/frm_prgpanel.h"
#include "reports/frm_hesap_durum.h"
#include "reports/frm_musteri_hareket_raporu.h"
#include "reports/frm_musteriekstresi.h"
#include "shell/common/ui/pencere.h"
#include "shell/frm_anamenu.h"
#include "shell/frm_firmabilgileri.h"
#include "shell/frm_programsifrele.h"
#include "shell/frm_sifregiris.h"
#include "shell/frm_programhakkinda.h"
#include "shell/frm_yedekleme.h"

#include <QHash>
#include <functional>

// The openers of every window, by name.
namespace {
using acici = std::function<void()>;

const QHash<QString, acici>& acicilar()
{
    // The table is built once, on the first call. Each lambda reaches its window only when that
    // opener runs, not when the table is built.
    static const QHash<QString, acici> a = {
        // shell
        {QStringLiteral("frm_firmabilgileri"), [] { gizle_goster(frm_firmabilgileri::ornek()); }},
        {QStringLiteral("frm_programsifrele"), [] { gizle_goster(frm_programsifrele::ornek()); }},
        {QStringLiteral("frm_sifregiris"), [] { goster(frm_sifregiris::ornek()); }},
        {QStringLiteral("frm_yedekleme"), [] { gizle_goster(frm_yedekleme::ornek()); }},
        {QStringLiteral("frm_programhakkinda"), [] { gizle_goster(frm_programhakkinda::ornek()); }},
        // customers
        {QStringLiteral("frm_prgpanel"), [] { gizle_goster(frm_prgpanel::ornek()); }},
        // balance and movement reports
        {QStringLiteral("frm_musteridurumlari"), [] { gizle_goster(frm_musteridurumlari()); }},
        {QStringLiteral("frm_alacaklilar"), [] { gizle_goster(frm_alacaklilar()); }},
        {QStringLiteral("frm_borclular"), [] { gizle_goster(frm_borclular()); }},
        {QStringLiteral("frm_musteri_hareket_raporu"), [] { goster(frm_musteri_hareket_raporu::ornek()); }},
        {QStringLiteral("frm_musteriekstresi"), [] { gizle_goster(frm_musteriekstresi::ornek()); }},
    };
    return a;
}

// "show" openers (the movement report's buttons, the start-up steps).
const QHash<QString, acici>& gostericiler()
{
    static const QHash<QString, acici> g = {
        {QStringLiteral("frm_firmabilgileri"), [] { goster(frm_firmabilgileri::ornek()); }},
        {QStringLiteral("frm_prgpanel"), [] { goster(frm_prgpanel::ornek()); }},
        {QStringLiteral("frm_musteri_hareket_raporu"), [] { goster(frm_musteri_hareket_raporu::ornek()); }},
    };
    return g;
}
} // namespace

// Only names of the main table count here, and none of its keys ends in "_goster".
bool pencere_var(const QString& ad) { return acicilar().contains(ad); }

// The 7 characters chopped off are "_goster", so "frm_prgpanel_goster" is checked at the gate as
// "frm_prgpanel". A refused name stops before any lookup.
void pencere_ac(const QString& ad)
{
    // Behind the start-up password nothing opens but its prompt.
    if (!frm_anamenu::pencere_acilabilir_mi(ad.endsWith(QLatin1String("_goster")) ? ad.chopped(7) : ad))
        return;
    // An exact name wins and returns at once, so a main-table opener is never also run as
    // show-only.
    const auto it = acicilar().constFind(ad);
    if (it != acicilar().cend()) {
        it.value()();
        return;
    }
    // "show only": the same window without the hide first.
    if (ad.endsWith(QLatin1String("_goster"))) {
        // "frm_prgpanel_goster" becomes "frm_prgpanel" here. Only frm_firmabilgileri, frm_prgpanel
        // and frm_musteri_hareket_raporu have show-only openers, so any other "_goster" name opens
        // nothing.
        const auto g = gostericiler().constFind(ad.chopped(7));
        if (g != gostericiler().cend())
            g.value()();
    }
}
