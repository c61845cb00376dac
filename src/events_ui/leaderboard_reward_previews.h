#pragma once

// What a place of the running event's leaderboard wins, shown from its row: the preview
// processors and the medal chest's info screen. A chest of resources and equipment is shown in a
// preview bubble at the row's pin point; a chest that holds a medal opens the info screen
// instead, with every reward of the place in cells (medals, equipment, resources). A place that
// no reward tier covers, or a tier naming no chest, logs one line and shows nothing.
//
//     processor->RequestPreview(place, pinPoint, 0, {}, false);
//     GameEventLeaderboardInfoScreen::Show("GameEventLeaderboardInfoScreen", {.Place = 1});

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/reward_chests_settings.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;

namespace UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
class IBackButtonPressedEventArgs;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class ChestPreviewBubble;
class IProduct;
class ProductViewItem;

// The content of the chest that the running event's leaderboard gives for `place`; none, with
// one error line, without the event's leaderboard settings, a tier covering the place or the
// tier's chest.
[[nodiscard]] std::optional<ChestRewardData> LeaderboardPlaceRewardContent(int place);

class LeaderboardRewardPreviewProcessor : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Shows what `target` (a place) wins; answers the bubble shown, or none.
    virtual Engine::Ref<ChestPreviewBubble> RequestPreview(int target,
                                                           const Engine::Vector3& pinPoint,
                                                           int type, Callback onComplete,
                                                           bool forceUpdateLayout) = 0;
};

RUNTIME_TYPE_NAME(LeaderboardRewardPreviewProcessor, "Game.LeaderboardRewardPreviewProcessor");

class LeaderboardRewardBubbleProcessor : public LeaderboardRewardPreviewProcessor {
public:
    [[nodiscard]] virtual Engine::Ref<ChestPreviewBubble> GetPreviewBubble(int type) const = 0;
    virtual void SetPreviewBubble(Engine::Ref<ChestPreviewBubble> previewBubble, int type) = 0;
};

RUNTIME_TYPE_NAME(LeaderboardRewardBubbleProcessor, "Game.LeaderboardRewardBubbleProcessor");

// A row's reward preview button: a click asks its processor for its place's preview of its type
// and reports the click, whichever board the row belongs to; a row given no place logs instead.
// The recycled list's rows are no scene objects, so a row holds its request as a value.
class LeaderboardRewardPreviewRequest {
public:
    static constexpr int kNoPlace = -1;

    // Keeps the processor; a second call replaces it, so a click still asks once.
    void Initialize(Engine::Ref<LeaderboardRewardPreviewProcessor> processor) {
        _processor = std::move(processor);
    }

    void SetPlace(int place) { _place = place; }

    void SetType(int type) { _type = type; }

    int Place() const { return _place; }

    void Click(const Engine::Vector3& pinPoint) const;

private:
    Engine::Ref<LeaderboardRewardPreviewProcessor> _processor;
    int _place = kNoPlace;
    int _type = 0;
};

// The event leaderboard's processor: one bubble for every type.
class GameEventRewardPreviewProcessor final : public LeaderboardRewardBubbleProcessor {
public:
    Engine::Ref<ChestPreviewBubble> RequestPreview(int target, const Engine::Vector3& pinPoint,
                                                   int type, Callback onComplete,
                                                   bool forceUpdateLayout) override;

    [[nodiscard]] Engine::Ref<ChestPreviewBubble> GetPreviewBubble(int type) const override;
    void SetPreviewBubble(Engine::Ref<ChestPreviewBubble> previewBubble, int type) override;

    template <class Self = GameEventRewardPreviewProcessor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_previewBubble", &Self::_previewBubble)};
    }

private:
    Engine::Ref<ChestPreviewBubble> _previewBubble;
};

RUNTIME_TYPE_NAME(GameEventRewardPreviewProcessor, "Game.GameEventRewardPreviewProcessor");

struct GameEventLeaderboardInfoScreenParameters {
    int Place = 0;
};

// The medal chest's popup: a cell per reward of the place. It takes input once its show has
// started; the back button does nothing before that.
class GameEventLeaderboardInfoScreen final
    : public Loomwork::UI::UIScreen<GameEventLeaderboardInfoScreen,
                                    GameEventLeaderboardInfoScreenParameters> {
public:
    using Parameters = GameEventLeaderboardInfoScreenParameters;

    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kShadeAlpha = 0.5f;

    GameEventLeaderboardInfoScreen();
    ~GameEventLeaderboardInfoScreen() override;

    int Place() const { return _place; }

    // The reward cells, in the order medals, equipment, resources.
    const std::vector<Engine::Ref<ProductViewItem>>& Items() const { return _items; }

    // Where the event's own decoration stands, when its looks have one.
    const Engine::Ref<Engine::SceneObject>& DecorRoot() const { return _decorRoot; }

    // Closes with no result while the screen takes input; else does nothing.
    void ForceClose();
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventLeaderboardInfoScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rewardItemTemplate", &Self::_rewardItemTemplate),
                          Field("_rewardsGrid", &Self::_rewardsGrid),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_touchBlocker", &Self::_touchBlocker),
                          Field("_shade", &Self::_shade),
                          Field("_popupView", &Self::_popupView),
                          Field("_decorRoot", &Self::_decorRoot)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

private:
    void PrepareElementsBeforeShow();
    // The event's decoration under the decoration root.
    void InitializeElements();
    void RequestPreview(int place);
    void CreateProductView(const std::shared_ptr<const IProduct>& product);
    void ShowElements();
    void InternalClose();

    Engine::Ref<ProductViewItem> _rewardItemTemplate;
    Engine::Ref<Engine::SceneObject> _rewardsGrid;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _popupView;
    Engine::Ref<Engine::SceneObject> _decorRoot;

    int _place = 0;
    std::vector<Engine::Ref<ProductViewItem>> _items;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardInfoScreen, "Game.GameEventLeaderboardInfoScreen");

// The conversions of the processor's and the screen's fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventRewardPreviewProcessor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventRewardPreviewProcessor);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardInfoScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardInfoScreen);

}  // namespace Game
