#include <memory>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

// The language the game's texts show in: once the localization service is ready, and after each
// change.
void WatchLocalization(FrontEnd& frontEnd) {
    using Loomwork::Localization::LocalizationService;
    const auto shown = std::make_shared<bool>(false);
    frontEnd.Keep(LocalizationService::Instance().ChangedCurrentCulture().Subscribe([&frontEnd] {
        frontEnd.Show("Localization", LocalizationService::Instance().CurrentCultureName());
    }));
    frontEnd.EachFrame([&frontEnd, shown] {
        if (!*shown && LocalizationService::Instance().IsReady()) {
            *shown = true;
            frontEnd.Show("Localization", LocalizationService::Instance().CurrentCultureName());
        }
    });
}

}  // namespace Game
