#pragma once

// A rewarded button that takes time off a timer: its two captions (the ad's and the ticket's)
// say how many whole minutes one use takes off, and it stands 100 units wider than its info
// block when it controls its width.

#include <tuple>

#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

class TimeReduceRewardedButton final : public Engine::Behaviour {
public:
    static constexpr float kExtraWidth = 100;

    // Both captions show `seconds` / 60 whole minutes (a negative time as 0).
    void SetReduceTime(int seconds);

    const Engine::Ref<Game::TicketRewardedVideoButtonModule>& PayButton() const {
        return _ticketRewardedVideoButtonModule;
    }

    // Scene configuration.
    void SetParts(Engine::Ref<Game::TicketRewardedVideoButtonModule> module,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> rewardButtonText,
                  Engine::Ref<Loomwork::Localization::LocalizedTextModule> ticketButtonText,
                  Engine::Ref<Engine::UI::RectTransform> buttonInfo, bool controlButtonWidth) {
        _ticketRewardedVideoButtonModule = std::move(module);
        _rewardButtonTextModule = std::move(rewardButtonText);
        _ticketButtonTextModule = std::move(ticketButtonText);
        _buttonInfo = std::move(buttonInfo);
        _controlButtonWidth = controlButtonWidth;
    }

    template <class Self = TimeReduceRewardedButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_rewardButtonTextModule", &Self::_rewardButtonTextModule),
            Field("_ticketButtonTextModule", &Self::_ticketButtonTextModule),
            Field("_buttonInfo", &Self::_buttonInfo),
            Field("controlButtonWidth", &Self::_controlButtonWidth)};
    }

protected:
    void OnEnable() override { AdjustWidth(); }

private:
    void AdjustWidth();

    Engine::Ref<Game::TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _rewardButtonTextModule;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _ticketButtonTextModule;
    Engine::Ref<Engine::UI::RectTransform> _buttonInfo;
    bool _controlButtonWidth = true;
};

RUNTIME_TYPE_NAME(TimeReduceRewardedButton, "Game.TimeReduceRewardedButton");

// The conversions of the button's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimeReduceRewardedButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TimeReduceRewardedButton);

}  // namespace Game
