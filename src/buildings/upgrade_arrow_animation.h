#pragma once

// A looping "upgrade" hint of arrows that appear one after another: arrow i starts i seconds
// after the component is enabled, then loops every 2 s (grows in 0.5 s, slides across in 1 s,
// goes behind its siblings and shrinks in 0.5 s), on unscaled time. Disabling stops every arrow;
// enabling starts the stagger again.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UpgradeArrowAnimation final : public Engine::Behaviour {
public:
    // Where an arrow starts and ends its slide, in its local units.
    static constexpr float StartX = -7;
    static constexpr float EndX = 7;

    void SetArrows(std::vector<Engine::Ref<Engine::SceneObject>> arrows) {
        _arrows = std::move(arrows);
    }

    template <class Self = UpgradeArrowAnimation>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_arrows", &Self::_arrows)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoop(const Engine::Ref<Engine::SceneObject>& arrow);

    std::vector<Engine::Ref<Engine::SceneObject>> _arrows;
};

RUNTIME_TYPE_NAME(UpgradeArrowAnimation, "Game.UpgradeArrowAnimation");

// The conversions of UpgradeArrowAnimation's fields compile once, in upgrade_arrow_animation.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeArrowAnimation);

}  // namespace Game
