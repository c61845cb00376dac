#pragma once

// The loot of a gems mine: one card per resource, counting up from zero while icons leap from
// the mine's icon into the cards; a tap sends the icons to the backpack point and closes the
// screen with no result. Optionally a prize preview stage comes first (a chest or a building
// skin), which a tap, or the preview's end when cards follow, completes with a flash before the
// cards show.
//
// At most IconsPerCard icons fly for a card; each landing adds its share of the amount and the
// last one completes it. A tap while icons still fly lands them at once without counting them,
// so the card shows only what had landed by itself; the fly-out then empties and hides the cards.
// The icons' flights and fly-out follow the game's time scale with the icon as the tween id; the
// other tweens run on unscaled time with the screen as the id.
//
//     GemsMineLootScreen::Show({.IsRewardsEnabled = true, .MineIconPosition = at,
//                               .Resources = {{ResourceType::Ruby, 12}}}, closed);

#include <tuple>
#include <utility>
#include <vector>

#include "events_ui/game_event_product_preview.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/loot_resource_indicator.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

struct GemsMineLootScreenParameters {
    bool IsPreviewEnabled = false;
    bool IsRewardsEnabled = true;
    // World position (x, y) the icons start from.
    Engine::Vector2 MineIconPosition;
    // The loot; entries below 1 get no card, a second entry of a type no icons of its own.
    std::vector<std::pair<ResourceType, int>> Resources;
    // The prize of the preview stage: a chest, else a building skin shown for 2 s.
    Engine::Ref<Engine::SceneObject> LootChestTemplate;
    Engine::Ref<Engine::SceneObject> BuildingSkinTemplate;
};

class GemsMineLootScreen final
    : public Loomwork::UI::UIScreen<GemsMineLootScreen, GemsMineLootScreenParameters> {
public:
    using Parameters = GemsMineLootScreenParameters;

    static constexpr int IconsPerCard = 10;
    static constexpr float IconSize = 154;
    static constexpr float IconStartSize = 67;
    static constexpr float FirstIconDelaySeconds = 0.2f;
    static constexpr float IconDelaySeconds = 0.2f;
    static constexpr float IconGrowSeconds = 0.25f;
    static constexpr float JumpSeconds = 0.4f;
    static constexpr float JumpHeight = 250;
    static constexpr float FadeInDelaySeconds = 0.6f;
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float TapLabelDelaySeconds = 0.7f;
    static constexpr float FlyOutFirstDelaySeconds = 0.1f;
    static constexpr float FlyOutTypeDelaySeconds = 0.05f;
    static constexpr float FlyOutSeconds = 0.4f;
    static constexpr float FlyOutFadeSeconds = 0.5f;
    static constexpr float BuildingSkinPreviewSeconds = 2;

    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::UI::UIText> tapToContinue;
        Engine::Ref<Engine::UI::Image> flash;
        Engine::Ref<GameEventProductPreview> productPreview;
        Engine::Ref<Engine::SceneObject> descriptionPanel;
        Engine::Ref<Engine::UI::RectTransform> grid;
        Engine::Ref<LootResourceIndicator> resourceCardSource;
        Engine::Ref<Engine::UI::RectTransform> root;
        Engine::Ref<Engine::SceneObject> backpackPoint;
    };

    void SetViews(Views views);

    // The cards in the order they were made.
    const std::vector<Engine::Ref<LootResourceIndicator>>& Cards() const { return _items; }

    // The icons of a card's type still on the screen.
    int FlyingIcons(ResourceType type) const;

    bool IsPreviewStage() const { return _isPreviewStage; }

    bool TakesTaps() const { return _touchBlocker && _touchBlocker->IsInteractable(); }

    void EnableInteraction(bool enable);

    // The touch blocker's tap: completes the current stage.
    void CompleteStage();

    // The prize preview's end; it completes the stage only in the preview stage and when the
    // cards follow.
    void OnPreviewCompleted();

    template <class Self = GemsMineLootScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_tapToContinue", &Self::_tapToContinue),
                          Field("_flash", &Self::_flash),
                          Field("_productPreview", &Self::_productPreview),
                          Field("_descriptionPanel", &Self::_descriptionPanel),
                          Field("_grid", &Self::_grid),
                          Field("_resourceCardSource", &Self::_resourceCardSource),
                          Field("_root", &Self::_root),
                          Field("_backpackPoint", &Self::_backpackPoint)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    struct Icon {
        Engine::Ref<Engine::UI::Image> image;
        // The share of the amount this icon's landing adds.
        int share = 0;
        bool landed = false;
    };

    struct Card {
        Engine::Ref<LootResourceIndicator> indicator;
        int amount = 0;
        int counted = 0;
        std::vector<Icon> icons;
    };

    void SetUpPreview();
    void SetUpRewards();
    void Prepare();
    void Present();
    void FlyIcons();
    void Land(Card& card, Icon& icon, bool counted);
    void StartRewardsStage();
    void CompletePreview();
    void HidePreview();
    void CloseWithFlyOut();
    void KillIconTweens();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _tapToContinue;
    Engine::Ref<Engine::UI::Image> _flash;
    Engine::Ref<GameEventProductPreview> _productPreview;
    Engine::Ref<Engine::SceneObject> _descriptionPanel;
    Engine::Ref<Engine::UI::RectTransform> _grid;
    Engine::Ref<LootResourceIndicator> _resourceCardSource;
    Engine::Ref<Engine::UI::RectTransform> _root;
    Engine::Ref<Engine::SceneObject> _backpackPoint;

    Parameters _screenParameters;
    bool _isPreviewStage = false;
    bool _isCompleted = false;
    float _tapToContinueAlpha = 1;
    std::vector<Engine::Ref<LootResourceIndicator>> _items;
    // By type, in the order of the types' first cards.
    std::vector<std::pair<ResourceType, Card>> _cards;
    Runtime::ScopedSubscription _tap;
    Runtime::ScopedSubscription _previewEnded;
};

RUNTIME_TYPE_NAME(GemsMineLootScreen, "Game.GemsMineLootScreen");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GemsMineLootScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GemsMineLootScreen);

// Registers the event screens' component types, so that scene files can name them.
void RegisterEventsUiComponentTypes();

}  // namespace Game
