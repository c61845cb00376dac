#pragma once

// The bar that counts a running upgrade down: its fill is the elapsed share of the timer and
// its text the time left in the upgrade timer format. It shows while a timer runs and goes
// away by itself the frame the timer has run out, switching its companion objects with it.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

class TimeContainer;

class UpgradeTimeProgressBar final : public Engine::Behaviour {
public:
    Runtime::Event<bool> StateChanged;

    // Keeps the timer (none for no upgrade) and shows the bar exactly while it runs. The timer
    // must outlive the bar's use of it (the save keeps it until the upgrade completes).
    void Initialize(const TimeContainer* timer);

    // A timer is set and its elapsed time is below its interval.
    bool IsActive() const;

    const TimeContainer* Container() const { return _container; }

    // Shows or hides the bar and the objects to enable, the objects to disable the other way.
    void SetActive(bool value);

    struct Parts {
        Engine::Ref<Loomwork::UI::RoundedRectFillImage> progressBar;
        Engine::Ref<Engine::UI::UIText> progressBarTimer;
        std::vector<Engine::Ref<Engine::SceneObject>> objectsToEnable;
        std::vector<Engine::Ref<Engine::SceneObject>> objectsToDisable;
    };

    void SetParts(Parts parts);

    template <class Self = UpgradeTimeProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_progressBar", &Self::_progressBar),
                          Field("_progressBarTimer", &Self::_progressBarTimer),
                          Field("_objectsToEnable", &Self::_objectsToEnable),
                          Field("_objectsToDisable", &Self::_objectsToDisable)};
    }

protected:
    void Update() override;

private:
    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _progressBar;
    Engine::Ref<Engine::UI::UIText> _progressBarTimer;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToEnable;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;
    const TimeContainer* _container = nullptr;
};

RUNTIME_TYPE_NAME(UpgradeTimeProgressBar, "Game.UpgradeTimeProgressBar");

// The conversions of UpgradeTimeProgressBar's fields compile once, in upgrade_time_progress_bar.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeTimeProgressBar);

}  // namespace Game
