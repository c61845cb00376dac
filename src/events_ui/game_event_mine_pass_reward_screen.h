#pragma once

// What a loaded mine cart gave: the level's first free and first premium reward. Without the
// event's premium the locked pair shows, its premium slot wobbling every 1.2 s, with a button
// that offers the premium; a purchase while the screen is open switches to the unlocked pair.
// The panel pops in over 0.2 s and fades out over 0.75 s when the close button or the shade is
// tapped. An empty history logs "Rewards history is empty" and closes at once.
//
//     GameEventMinePassRewardScreen::Show("GameEventMinePassRewardScreen", {container}, closed);

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "events_ui/mine_pass_reward_models.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventsController;
class MinePassContainer;
class ProductViewItem;

// The mine-pass screens' pop: the panel scales in with an overshoot while the shade returns to
// its colour; on the way out both fade over 0.75 s. Unscaled, tagged with the animation.
class MinePassRewardScreenAnimation final : public Engine::Behaviour {
public:
    static constexpr float ShowUnFadeDuration = 0.2f;
    static constexpr float ShowFadeDuration = 0.75f;
    static constexpr float ElementScaleSeconds = 0.3f;
    static constexpr float ElementFirstDelay = 0.2f;
    static constexpr float ElementStepDelay = 0.05f;

    void AnimateInPreparation();
    // `onComplete` once the panel stands, when it is interactable.
    void AnimateIn(std::function<void()> onComplete);
    void AnimateOut(std::function<void()> onComplete);
    void KillTweens();

    // Fades `animation` out, then runs `then`; at once without an animation.
    static void AnimateOutThen(const Engine::Ref<MinePassRewardScreenAnimation>& animation,
                               std::function<void()> then);

    template <class Self = MinePassRewardScreenAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_shade", &Self::_shade), Field("_btnShade", &Self::_btnShade),
                          Field("_animatedElements", &Self::_animatedElements)};
    }

protected:
    void OnDestroy() override { KillTweens(); }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::Button> _btnShade;
    std::vector<Engine::Ref<Engine::SceneObject>> _animatedElements;
    float _shadeAlpha = 0;
    bool _shadeRemembered = false;
};

struct GameEventMinePassRewardScreenInput {
    std::shared_ptr<const Game::MinePassContainer> Container;
};

class GameEventMinePassRewardScreen final
    : public Loomwork::UI::UIScreen<GameEventMinePassRewardScreen,
                                    GameEventMinePassRewardScreenInput> {
public:
    using Input = GameEventMinePassRewardScreenInput;

    static constexpr float WobbleWaitSeconds = 0.8f;
    static constexpr float WobbleSeconds = 0.4f;
    static constexpr float WobbleDegrees = 20;

    struct ViewData {
        bool PremiumPassActive = false;
        MinePassRewardModel CommonRewardModel =
            MinePassRewardModel::Placeholder(MinePassRewardState::HiddenCommon);
        MinePassRewardModel PremiumRewardModel =
            MinePassRewardModel::Placeholder(MinePassRewardState::HiddenPremium);
    };

    // The data of the container's last history entry; none, with the log line, for an empty
    // history.
    [[nodiscard]] static std::optional<ViewData> BuildViewData(const MinePassContainer* container,
                                                               bool premiumPassActive);

    void UpdateView(const std::optional<ViewData>& viewData);

    // The close button's and the shade's tap: the panel fades out, then the screen closes.
    void RequestClose();

    // The slots of the pair in use, the free one first; none while nothing is shown.
    [[nodiscard]] std::vector<Engine::Ref<ProductViewItem>> ShownSlots() const;

    [[nodiscard]] bool IsShowPremiumButtonShown() const;

    const Engine::Ref<ProductViewItem>& LockedPremiumSlot() const {
        return _premiumRewardPremiumLocked;
    }

    template <class Self = GameEventMinePassRewardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_closeButton", &Self::_closeButton),
            Field("_shadeButton", &Self::_shadeButton),
            Field("_showPremiumButton", &Self::_showPremiumButton),
            Field("_popupAnimation", &Self::_popupAnimation),
            Field("_commonRewardPremiumUnlocked", &Self::_commonRewardPremiumUnlocked),
            Field("_premiumRewardPremiumUnlocked", &Self::_premiumRewardPremiumUnlocked),
            Field("_commonRewardPremiumLocked", &Self::_commonRewardPremiumLocked),
            Field("_premiumRewardPremiumLocked", &Self::_premiumRewardPremiumLocked)};
    }

protected:
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    void Refresh();
    void StartWobble();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::UI::Button> _shadeButton;
    Engine::Ref<Loomwork::UI::LoomButton> _showPremiumButton;
    Engine::Ref<MinePassRewardScreenAnimation> _popupAnimation;
    Engine::Ref<ProductViewItem> _commonRewardPremiumUnlocked;
    Engine::Ref<ProductViewItem> _premiumRewardPremiumUnlocked;
    Engine::Ref<ProductViewItem> _commonRewardPremiumLocked;
    Engine::Ref<ProductViewItem> _premiumRewardPremiumLocked;

    Input _input;
    std::weak_ptr<GameEventsController> _gameEventsController;
    bool _shown = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MinePassRewardScreenAnimation, "Game.MinePassRewardScreenAnimation");
RUNTIME_TYPE_NAME(GameEventMinePassRewardScreen, "Game.GameEventMinePassRewardScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MinePassRewardScreenAnimation);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MinePassRewardScreenAnimation);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventMinePassRewardScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventMinePassRewardScreen);

}  // namespace Game
