// The island's look of the free-and-paid ladder's world buttons: the graphics style named by the
// session's colour preset and its entry's widget titles, as the HUD widget dresses itself.

#include <optional>

#include "bootstrap/island_analytics_services.h"
#include "save/free_paid_session_data.h"
#include "settings/free_paid_offer_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

std::optional<FreePaidWidgetStyle>
IslandOfferTraderServices::GetFreePaidWidgetStyle(const FreePaidSessionData& session) {
    const FreePaidOfferEntry* entry = session.OfferEntry();
    const FreePaidOfferGraphicsStyle* style = session.GraphicsStyle();
    if (style == nullptr) {
        return std::nullopt;
    }
    return FreePaidWidgetStyle{.widgetIcon = style->_widgetIcon.value_or(SpriteReference{}),
                               .labelTopColor = style->_widgetLabelTopColor,
                               .labelBottomColor = style->_widgetLabelBottomColor,
                               .titleKey = entry->WidgetTitleKey(),
                               .bottomTitleKey = entry->WidgetBottomTitleKey()};
}

}  // namespace Game
