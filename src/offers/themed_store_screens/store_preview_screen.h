#pragma once

// The celebration after a themed-store purchase, one screen per reward or group of rewards. It
// shows either the preview stage (the main reward staged on the prize preview: a chest flying
// in, the character the bought outfit, backpack or equipment is for, a building skin or a
// blueprint, with a description line) or the rewards stage (the rewarded products as tiles that
// bounce in 0.1 s apart). A tap on the screen completes the stage; in the preview stage with
// rewards to show the end of the preview does too. A completed preview stage fades out in 0.4 s,
// the rewards stage closes at once. Every tween runs on unscaled time with the screen as its id.
//
//     StorePreviewScreen::Show(parameters, [](const auto&) { next(); });

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "events/game_event_screen_colors.h"
#include "events_ui/game_event_product_reward_item.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/reward_settings.h"
#include "settings/game_events_settings.h"
#include "settings/wardrobe_character_type.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class GameEventProductPreview;
class GameEventStoreProductCharacter;
class IProduct;

struct StorePreviewScreenParameters {
    // The store's logo, copied under the screen's logo image; the image is hidden without one.
    Engine::Ref<Engine::SceneObject> LogoObject;
    bool IsPreviewEnabled = false;
    Engine::Ref<Engine::SceneObject> LootChestTemplate;
    WardrobeCharacterType CharacterType = WardrobeCharacterType::None;
    std::vector<std::string> OutfitItems;
    std::vector<std::string> BackPackItems;
    std::vector<std::string> EquipmentItems;
    std::string AnimationTrigger;
    Engine::Ref<Engine::SceneObject> BuildingSkinTemplate;
    Engine::Ref<Engine::Sprite> BlueprintIcon;
    std::string BlueprintId;
    // -1 for none.
    int PetType = -1;
    bool PetWithCharacter = true;
    // The rewards stage has tiles; in the preview stage the end of the preview completes it.
    bool IsRewardsEnabled = false;
    std::vector<std::shared_ptr<IProduct>> ProductRewards;
    Engine::Ref<Engine::SceneObject> RewardPreviewDecor;
    std::string StoreId;
    // The store's screen colours; without them the screen keeps its own.
    std::optional<GameEventScreenColorSchemeData> ColorScheme;
};

// A description line of the preview stage, chosen by the kind of the staged reward.
struct StorePreviewDescriptionInfo {
    RewardType rewardType = RewardType::None;
    Engine::Ref<Engine::Sprite> icon;
    std::string descriptionKey;

    template <class Self = StorePreviewDescriptionInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("rewardType", &Self::rewardType), Field("icon", &Self::icon),
                          Field("descriptionKey", &Self::descriptionKey)};
    }
};

// One rewarded product of the rewards stage, in the store's colours of its reward type.
class StorePreviewRewardTile final : public GameEventProductRewardItem {
public:
    template <class Self = StorePreviewRewardTile>
    static constexpr auto Fields() {
        return Runtime::InheritedFields<GameEventProductRewardItem, Self>();
    }
};

// What a preview screen shows as it opens.
struct StorePreviewShown {
    std::string storeId;
    bool previewStage = false;
    // The staged reward's kind ("Chest", "Bag"), empty for none.
    std::string staged;
    std::vector<std::string> items;
    std::string descriptionKey;
    std::vector<std::string> tiles;
    // The name of the logo's copy, empty for none.
    std::string logo;
    // Per tile, the main colour its store's look gave it, empty for none.
    std::vector<std::optional<Engine::Color>> tileColors;
    // The colour of each of the screen's colour elements, in order, when the store's scheme
    // coloured them.
    std::vector<Engine::Color> elementColors;
    // The store look's decoration the screen wears, empty for none.
    std::string decor;
    // The staged character (None for none) as it stands: its local Euler angles and position.
    WardrobeCharacterType character = WardrobeCharacterType::None;
    Engine::Vector3 characterAngles;
    Engine::Vector3 characterPosition;
};

Runtime::Event<const StorePreviewShown&>& StorePreviewsShown();

class StorePreviewScreen final
    : public Loomwork::UI::UIScreen<StorePreviewScreen, StorePreviewScreenParameters> {
public:
    using Parameters = StorePreviewScreenParameters;

    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kTapTextDelaySeconds = 0.7f;
    static constexpr float kTileCellSize = 225;
    static constexpr float kTimedPreviewSeconds = 2;

    // The touch blocker's tap: completes the current stage.
    void SkipPreview();
    void ProductPreview_OnPreviewCompleted();
    void EnableInteraction(bool enable);

    bool TakesTaps() const { return _touchBlocker && _touchBlocker->IsInteractable(); }

    bool IsPreviewStage() const { return _isPreviewStage; }

    const std::vector<Engine::Ref<StorePreviewRewardTile>>& Tiles() const { return _items; }

    template <class Self = StorePreviewScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_decorRoot", &Self::_decorRoot),
                          Field("_tapToContinue", &Self::_tapToContinue),
                          Field("_productPreview", &Self::_productPreview),
                          Field("_logo", &Self::_logo),
                          Field("_characters", &Self::_characters),
                          Field("_descriptionPanel", &Self::_descriptionPanel),
                          Field("_descriptionIcon", &Self::_descriptionIcon),
                          Field("_description", &Self::_description),
                          Field("_descriptionInfos", &Self::_descriptionInfos),
                          Field("_grid", &Self::_grid),
                          Field("_rewardItemTemplate", &Self::_rewardItemTemplate)};
    }

protected:
    void Awake() override;
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    // The staged reward's kind, or None when nothing is staged.
    RewardType SetUpElements();
    // The first character of the asked type, dressed and posed on the preview stage.
    void StageCharacter();
    void SetUpDescription(RewardType staged);
    void SetUpTiles();
    void Prepare();
    void Present();
    void StartRewardsStage();
    void CompleteStage();
    void CloseScreen();
    void Report(RewardType staged) const;

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _decorRoot;
    Engine::Ref<Engine::UI::UIText> _tapToContinue;
    Engine::Ref<GameEventProductPreview> _productPreview;
    Engine::Ref<Engine::UI::Image> _logo;
    std::vector<Engine::Ref<GameEventStoreProductCharacter>> _characters;
    Engine::Ref<Engine::SceneObject> _descriptionPanel;
    Engine::Ref<Engine::UI::Image> _descriptionIcon;
    Engine::Ref<Engine::UI::UIText> _description;
    std::vector<StorePreviewDescriptionInfo> _descriptionInfos;
    Engine::Ref<Engine::UI::RectTransform> _grid;
    Engine::Ref<StorePreviewRewardTile> _rewardItemTemplate;

    Parameters _screenParameters;
    bool _isCompleted = false;
    bool _isPreviewStage = false;
    float _tapToContinueAlpha = 1;
    std::vector<Engine::Ref<StorePreviewRewardTile>> _items;
    // The main colour each tile took from the store's look, none for a store without one.
    std::vector<std::optional<Engine::Color>> _tileColors;
    Engine::Ref<GameEventStoreProductCharacter> _stagedCharacter;
    Engine::Ref<Engine::SceneObject> _decor;
    Engine::Ref<Engine::SceneObject> _logoCopy;
    Runtime::ScopedSubscription _tap;
    Runtime::ScopedSubscription _previewEnded;
};

RUNTIME_TYPE_NAME(StorePreviewDescriptionInfo, "Game.StorePreviewScreen.DescriptionInfo");
RUNTIME_TYPE_NAME(StorePreviewRewardTile, "Game.StorePreviewRewardTile");
RUNTIME_TYPE_NAME(StorePreviewScreen, "Game.StorePreviewScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StorePreviewRewardTile);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(StorePreviewScreen);

}  // namespace Game
