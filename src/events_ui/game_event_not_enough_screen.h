#pragma once

// The screen the main event screen opens when the player lacks one of the event's resources (the
// tool): where to get it. With the event's hint section for the tool it shows the section's title
// and description (the scene's own texts when the section names none), one exchange row for the
// first offered rate and one hint row per target section, which takes the main screen to that
// tab and closes this one; without a section, one exchange row per offered rate. A row's granted
// tool closes the screen and hands (the row's position, the granted sets, the placement) to
// OnClose. The close button and the back button close it at any time, even while it opens. The
// screen sets the purchase-tracking context unless one is set, and clears it when it closes.
// Every tween runs on unscaled time with the screen as its id.
//
//     GameEventNotEnoughScreen::Show({.Placement = "game_event_screen", .ToolType = tool, ...});

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "publisher/analytics/purchase_tracking_claim.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/not_enough_screen_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
namespace Localization {
class LocalizedTextModule;
}

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class BaseExchangeResourceItem;
class GameEventHintView;
class GameEventScreenFull;

struct GameEventNotEnoughScreenParameters {
    using Granted =
        std::function<void(Engine::Vector3, const std::vector<ResourceSet>&, const std::string&)>;

    // The request's placement: the rows' source placement and the purchase-tracking context.
    std::string Placement;
    ResourceType ToolType = ResourceType::None;
    // The exchange row; none uses the screen's own.
    Engine::Ref<BaseExchangeResourceItem> ExchangeViewTemplate;
    std::vector<ResourceItemExchangeRate> ExchangeRates;
    std::string RewardedVideoPlacement;
    std::string TicketPlacement;
    // Once the screen has loaded, with the tool.
    std::function<void(ResourceType)> OnScreenLoaded;
    // When a row granted the tool, before the screen closes.
    Granted OnClose;
    // The main event screen that asked, whose tabs the hint rows select.
    Engine::Ref<GameEventScreenFull> EventScreen;
};

class GameEventNotEnoughScreen final
    : public Loomwork::UI::UIScreen<GameEventNotEnoughScreen, GameEventNotEnoughScreenParameters> {
public:
    using Parameters = GameEventNotEnoughScreenParameters;

    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kHideSeconds = 0.2f;

    // The exchange rows and the hint rows, in the order they stand.
    const std::vector<Engine::Ref<BaseExchangeResourceItem>>& ExchangeRows() const {
        return _exchangeRows;
    }

    const std::vector<Engine::Ref<GameEventHintView>>& HintViews() const { return _hintViews; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Header() const {
        return _header;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Description() const {
        return _description;
    }

    ResourceType Tool() const { return _parameters.ToolType; }

    // Once per opening, with no result, whatever asks for it.
    void CloseScreen();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventNotEnoughScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_closeButton", &Self::_closeButton),
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_shade", &Self::_shade),
            Field("_toolIcon", &Self::_toolIcon),
            Field("_exhcangeViewsParent", &Self::_exhcangeViewsParent),
            Field("_defaultExchangeViewTemplate", &Self::_defaultExchangeViewTemplate),
            Field("_header", &Self::_header),
            Field("_description", &Self::_description),
            Field("_resourceHintTemplate", &Self::_resourceHintTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void SetExchangeOffers();
    void AddExchangeRow(const BaseExchangeResourceItem& rowTemplate,
                        const ResourceItemExchangeRate& rate);
    void CloseGranting(Engine::Vector3 position, const std::vector<ResourceSet>& granted,
                       const std::string& placement);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Image> _toolIcon;
    Engine::Ref<Engine::SceneObject> _exhcangeViewsParent;
    Engine::Ref<BaseExchangeResourceItem> _defaultExchangeViewTemplate;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _header;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<GameEventHintView> _resourceHintTemplate;

    Parameters _parameters;
    PurchaseTrackingClaim _trackingData;
    std::vector<Engine::Ref<BaseExchangeResourceItem>> _exchangeRows;
    std::vector<Engine::Ref<GameEventHintView>> _hintViews;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventNotEnoughScreen, "Game.GameEventNotEnoughScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventNotEnoughScreen);

}  // namespace Game
