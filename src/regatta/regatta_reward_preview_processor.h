#pragma once

// What a reward of the race board wins, shown in a preview bubble at a pin point: a place's
// final reward (the reward covering the place) or an ongoing reward's marker (the reward whose
// target is the marker's score). Without the current league, or without a matching reward, one
// error line and no bubble.
//
//     processor->RequestPreview(900, pinPoint, RegattaRewardPreviewProcessor::Ongoing, {}, true);

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {
class ChestPreviewBubble;
}

namespace Game::Regatta {

struct RegattaLeagueConfig;
struct RegattaReward;

class RegattaRewardPreviewProcessor final : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    enum RewardType {
        Final = 0,
        Ongoing = 1
    };

    // The bubble shown, or none.
    Engine::Ref<ChestPreviewBubble> RequestPreview(int target, const Engine::Vector3& pinPoint,
                                                   RewardType type, Callback onComplete,
                                                   bool forceUpdateLayout);

    [[nodiscard]] Engine::Ref<ChestPreviewBubble> GetPreviewBubble(RewardType type) const;
    void SetPreviewBubble(Engine::Ref<ChestPreviewBubble> previewBubble, RewardType type);

    // The final reward covering `place` (the last whose target is at or below it) or the ongoing
    // reward whose target is `target`; none without one.
    [[nodiscard]] static const RegattaReward* FindReward(const RegattaLeagueConfig& league,
                                                         int target, RewardType type);

    template <class Self = RegattaRewardPreviewProcessor>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_previewBubbleOngoing", &Self::_previewBubbleOngoing),
                          Field("_previewBubbleFinal", &Self::_previewBubbleFinal)};
    }

private:
    Engine::Ref<ChestPreviewBubble> _previewBubbleOngoing;
    Engine::Ref<ChestPreviewBubble> _previewBubbleFinal;
};

RUNTIME_TYPE_NAME(RegattaRewardPreviewProcessor, "Game.Regatta.RegattaRewardPreviewProcessor");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaRewardPreviewProcessor);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaRewardPreviewProcessor);

}  // namespace Game::Regatta
