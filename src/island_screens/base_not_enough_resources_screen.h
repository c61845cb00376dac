#pragma once

// The screen a feature opens when the player lacks a resource (the tool) it sells on the spot:
// a row of exchange offers, each giving an amount of the tool for a rewarded ad, a ticket or a
// price. The first gain closes the screen and hands (the row's position, the granted sets, the
// placement) to OnClose; the row has already put the tool into the player's storage. The
// header and description keep the scene's texts unless the opener overrides them. With
// ShouldUseDifferentSaveIdForEachExchange each row counts its uses and cooldown under its own
// ad placement (the placement followed by 0, 1, ...); otherwise rows of one tool share them.
// The screen sets the purchase-tracking context unless one is set, and clears it when it
// closes. The close button and the back button close it at any time; every tween runs on
// unscaled time with the screen as its id. A screen of a feature of its own derives from it and
// lays out its own rows (SetExchangeOffers), through AddExchangeRow for the exchange offers, so
// that the first gain and the closing stay this screen's.
//
//     BaseNotEnoughResourcesScreen::Show({.Placement = "resource_seller", .ToolType = Wood, ...});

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

struct BaseNotEnoughResourcesScreenParameters {
    using Gained =
        std::function<void(Engine::Vector3, const std::vector<ResourceSet>&, const std::string&)>;

    // The rows' source placement and the purchase-tracking context.
    std::string Placement;
    ResourceType ToolType = ResourceType::None;
    // The offer row; none uses the screen's own.
    Engine::Ref<BaseExchangeResourceItem> ExchangeViewTemplate;
    std::vector<ResourceItemExchangeRate> ExchangeRates;
    std::string RewardedVideoPlacement;
    std::string TicketPlacement;
    // Once the screen has loaded, with the tool.
    std::function<void(ResourceType)> OnScreenLoaded;
    // Once, when a row gained the tool, before the screen closes.
    Gained OnClose;
    // Empty keeps the scene's text.
    std::string HeaderKeyOverride;
    std::string DescriptionOverride;
    bool ShouldUseDifferentSaveIdForEachExchange = false;
    // The screen that asked, which the rows of a derived screen may lead back to.
    Engine::Ref<Loomwork::UI::UIScreenBase> ParentScreen;
};

class BaseNotEnoughResourcesScreen
    : public Loomwork::UI::UIScreen<BaseNotEnoughResourcesScreen,
                                    BaseNotEnoughResourcesScreenParameters> {
public:
    using Parameters = BaseNotEnoughResourcesScreenParameters;

    static constexpr float kShadeAlpha = 0.8f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kHideSeconds = 0.2f;

    // Whether one is open; an opener shows no second.
    [[nodiscard]] static bool IsOpen();

    // In the order they stand.
    const std::vector<Engine::Ref<BaseExchangeResourceItem>>& ExchangeRows() const {
        return _exchangeRows;
    }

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

    template <class Self = BaseNotEnoughResourcesScreen>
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
            Field("_description", &Self::_description)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

    // Lays out the rows: one exchange row per rate; the rows' parent hidden without any.
    virtual void SetExchangeOffers();

    const Parameters& ScreenParameters() const { return _parameters; }

    // The opener's row template, else the screen's own; none without either.
    const BaseExchangeResourceItem* RowTemplate() const;

    const Engine::Ref<Engine::SceneObject>& RowsParent() const { return _exhcangeViewsParent; }

    // A row under the rows' parent whose gain closes the screen.
    void AddExchangeRow(const BaseExchangeResourceItem& rowTemplate,
                        const ResourceItemExchangeRate& rate, const std::string& adPlacement);

private:
    void CloseWithGain(Engine::Vector3 position, const std::vector<ResourceSet>& gained,
                       const std::string& placement);

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Image> _toolIcon;
    Engine::Ref<Engine::SceneObject> _exhcangeViewsParent;
    Engine::Ref<BaseExchangeResourceItem> _defaultExchangeViewTemplate;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _header;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;

    Parameters _parameters;
    PurchaseTrackingClaim _trackingData;
    std::vector<Engine::Ref<BaseExchangeResourceItem>> _exchangeRows;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(BaseNotEnoughResourcesScreen, "Game.BaseNotEnoughResourcesScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BaseNotEnoughResourcesScreen);

}  // namespace Game
