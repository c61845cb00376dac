#pragma once

// What the player has just obtained in a live event: with a preview, the item's description on
// the preview stage (a pet staged with the hero riding it, or alone at the screen's pet place),
// which the first tap (or, when the rewards follow, the stage's own end) closes with a fade;
// without one, a grid of the obtained products that bounce in one after another and close on the
// first tap once the last has appeared. A tap while the screen fades in or out is not taken; the
// closing fade runs once.
//
//     GameEventStorePreviewScreen::Show(parameters, [](const auto&) { goOn(); });

#include <string>
#include <tuple>
#include <vector>

#include "events/game_event_store_preview_parameters.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/reward_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
class Sprite;

namespace UI {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Game {

class GameEventProductPreview;
class GameEventProductRewardItem;
class GameEventStoreProductCharacter;

// The description the screen shows for a previewed reward of one type.
struct GameEventStorePreviewDescriptionInfo {
    RewardType rewardType = RewardType::None;
    Engine::Ref<Engine::Sprite> icon;
    std::string descriptionKey;

    template <class Self = GameEventStorePreviewDescriptionInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("rewardType", &Self::rewardType), Field("icon", &Self::icon),
                          Field("descriptionKey", &Self::descriptionKey)};
    }
};

class GameEventStorePreviewScreen final
    : public Loomwork::UI::UIScreen<GameEventStorePreviewScreen, GameEventStorePreviewParameters> {
public:
    using Parameters = GameEventStorePreviewParameters;

    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kHintDelaySeconds = 0.7f;
    static constexpr float kOneProductCellSize = 404;
    static constexpr float kProductCellSize = 202;

    // The previewed reward's description type: None without a preview.
    [[nodiscard]] static RewardType PreviewDescriptionType(const Parameters& parameters);

    // The product cells in their order, each in its reward type's colours.
    const std::vector<Engine::Ref<GameEventProductRewardItem>>& Items() const { return _items; }

    bool IsPreviewStage() const { return _isPreviewStage; }

    // The staged pet's model and its rider; none without them.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> StagedPet() const;

    const Engine::Ref<GameEventStoreProductCharacter>& StagedRider() const { return _stagedRider; }

    bool IsCompleted() const { return _isCompleted; }

    [[nodiscard]] bool TakesTaps() const;

    // The description shown under the preview; empty when its panel is hidden.
    [[nodiscard]] std::string DescriptionText() const;

    // The touch blocker's tap.
    void SkipPreview();
    // Unless completed already: the closing fade.
    void CompletePreview();
    void EnableInteraction(bool enable);

    template <class Self = GameEventStorePreviewScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_tapToContinue", &Self::_tapToContinue),
                          Field("_productPreview", &Self::_productPreview),
                          Field("_characters", &Self::_characters),
                          Field("_petLocalPosition", &Self::_petLocalPosition),
                          Field("_petLocalRotation", &Self::_petLocalRotation),
                          Field("_petLocalScale", &Self::_petLocalScale),
                          Field("_descriptionPanel", &Self::_descriptionPanel),
                          Field("_descriptionIcon", &Self::_descriptionIcon),
                          Field("_description", &Self::_description),
                          Field("_descriptionInfos", &Self::_descriptionInfos),
                          Field("_grid", &Self::_grid),
                          Field("_rewardItemTemplate", &Self::_rewardItemTemplate)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void InitializePreview();
    void StagePet();
    void InitializeProducts();
    void Prepare();
    void Present();
    void ShowProducts();
    void CompleteStage();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::UIText> _tapToContinue;
    Engine::Ref<GameEventProductPreview> _productPreview;
    // One template per character type; the hero rides a staged pet.
    std::vector<Engine::Ref<GameEventStoreProductCharacter>> _characters;
    // Where a pet shown without its rider stands (rotation in degrees).
    Engine::Vector3 _petLocalPosition;
    Engine::Vector3 _petLocalRotation;
    Engine::Vector3 _petLocalScale{1, 1, 1};
    Engine::Ref<Engine::SceneObject> _descriptionPanel;
    Engine::Ref<Engine::UI::Image> _descriptionIcon;
    Engine::Ref<Engine::UI::UIText> _description;
    std::vector<GameEventStorePreviewDescriptionInfo> _descriptionInfos;
    Engine::Ref<Engine::UI::GridLayoutGroup> _grid;
    Engine::Ref<GameEventProductRewardItem> _rewardItemTemplate;

    Parameters _screenParameters;
    bool _isCompleted = false;
    bool _isPreviewStage = false;
    float _tapToContinueAlpha = 1;
    std::vector<Engine::Ref<GameEventProductRewardItem>> _items;
    Engine::Ref<GameEventStoreProductCharacter> _stagedRider;
    Runtime::ScopedSubscription _tap;
    Runtime::ScopedSubscription _previewEnded;
};

RUNTIME_TYPE_NAME(GameEventStorePreviewDescriptionInfo,
                  "Game.GameEventStorePreviewDescriptionInfo");
RUNTIME_TYPE_NAME(GameEventStorePreviewScreen, "Game.GameEventStorePreviewScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStorePreviewDescriptionInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStorePreviewScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStorePreviewScreen);

}  // namespace Game
