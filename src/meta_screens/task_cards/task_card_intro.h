#pragma once

// The simplified task card of the scripted first-play intro, which has no mission logic: an icon,
// the description with its target as {0}, a progress bar and a tip button that runs the intro's
// own "show me" step. The intro script sets it up when it wakes and shows it once the session
// runs; a script without an active card leaves it uninitialised and hidden.

#include <functional>
#include <tuple>

#include "host/framework/singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

struct TaskCardIntroData;
class UIProgressBar;

class TaskCardIntro final : public Loomwork::Singleton<TaskCardIntro> {
public:
    static constexpr float ShowMaxScale = 1.15f;
    static constexpr float ShowMinScale = 0.95f;
    static constexpr float ShowStep = 0.1f;
    static constexpr float HideDelay = 0.15f;
    static constexpr float HideTime = 0.2f;

    void Initialize(const TaskCardIntroData& data);
    void ShowCard(float delay);
    void UpdateValue(int value);
    void HideCard();
    // The tip button's press: the intro's tip, when it gave one.
    void ShowTarget();
    // Points at the card once per run of the game, and only once its task is performed.
    void ShowCardTutorial();

    [[nodiscard]] int CurrentValue() const { return _currentValue; }

    [[nodiscard]] int TargetValue() const { return _targetValue; }

    [[nodiscard]] bool IsInitialized() const { return _initialized; }

    [[nodiscard]] bool IsPerformed() const { return _performed; }

    void SetIsPerformed(bool value) { _performed = value; }

    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Loomwork::UI::LoomButton> tipButton;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        Engine::Ref<UIProgressBar> progressBar;
    };

    // The scene's references, for a card built in code (before it wakes).
    void SetParts(Parts parts);

    template <class Self = TaskCardIntro>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_tipButton", &Self::_tipButton), Field("_icon", &Self::_icon),
                          Field("_description", &Self::_description),
                          Field("_progressBar", &Self::_progressBar)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Loomwork::UI::LoomButton> _tipButton;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<UIProgressBar> _progressBar;

    int _targetValue = 1;
    int _currentValue = 0;
    std::function<void()> _tipAction;
    bool _initialized = false;
    bool _performed = false;
    Runtime::ScopedSubscription _tipClick;
};

RUNTIME_TYPE_NAME(TaskCardIntro, "TaskCardIntro")

// The conversions of the card's fields compile once, in task_card_intro.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardIntro);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TaskCardIntro);

}  // namespace Game
