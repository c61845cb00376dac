#pragma once

// The end-of-event screen: the final reward the event resources left over convert into, claimed
// by its claim button and by its close button alike, once per opening. The claim hands the
// reward over, finishes the event's activity a second later on the controller's host and closes
// the screen; it takes input only once its fade-in has ended. The event's looks may name its
// header.
//
//     GameEventEndedScreen::Show([closed](const auto&) { closed(); });

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEventEndedScreen final : public Loomwork::UI::UIScreen<GameEventEndedScreen> {
public:
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kFinishDelaySeconds = 1.0f;

    ResourceType RewardType() const { return _rewardType; }

    std::int32_t RewardAmount() const { return _rewardAmount; }

    const Engine::Ref<Engine::UI::UIText>& RewardAmountText() const { return _rewardAmountText; }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& HeaderText() const {
        return _headerText;
    }

    // The event's decoration behind the panel, when its looks bring one.
    const Engine::Ref<Engine::SceneObject>& Decor() const { return _decor; }

    // The scene's claim button or the event's looks' in its place.
    const Engine::Ref<Loomwork::UI::LoomButton>& ClaimButton() const { return _claimButton; }

    // Once the fade-in has ended and until the claim.
    [[nodiscard]] bool IsInteractable() const;

    // The claim button's and the close button's tap.
    void Claim();

    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventEndedScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root),
                          Field("_claimButton", &Self::_claimButton),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_backTransform", &Self::_backTransform),
                          Field("_headerText", &Self::_headerText),
                          Field("_rewardIcon", &Self::_rewardIcon),
                          Field("_rewardAmount", &Self::_rewardAmountText)};
    }

protected:
    void OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) override;
    void OnDestroy() override;

private:
    void UseEventClaimButton();
    void ShowHeader();
    void ShowReward();

    Engine::Ref<Engine::UI::CanvasGroup> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _claimButton;
    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<Engine::SceneObject> _backTransform;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _headerText;
    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<Engine::UI::UIText> _rewardAmountText;

    ResourceType _rewardType = ResourceType::None;
    std::int32_t _rewardAmount = 0;
    Engine::Ref<Engine::SceneObject> _decor;
    bool _claimed = false;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventEndedScreen, "Game.GameEventEndedScreen");

// The conversions of the screen's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventEndedScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventEndedScreen);

}  // namespace Game
