#pragma once

// A HUD timer icon: an offer's (or a water worker's) icon with its countdown, in the HUD's row
// of timer icons (GameHudManager's root, else under its factory, which the level holds). Create
// shows one: a new Pet icon first returns the shown ones, since a single pet rides at a time;
// other kinds stand side by side. An icon shows over 0.2 s, hides when its countdown ends and
// goes back to the pool 0.5 s of game time later. Water-worker icons are ordered longest first,
// so the one that ends soonest stands last; any other icon goes first in the row (or last
// without `_firstSibling`).

#include <functional>
#include <memory>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "offers/timer_icon_type.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/timer_view.h"

namespace Engine {
class Sprite;
}

namespace Loomwork::Timer {
class TweenTimerController;
}

namespace Game {

class TimerIcon : public TypedFactoryProduct<TimerIconType> {
public:
    using RemainingTime = std::function<float()>;

    // A shown icon of the kind, counting what `getTime` tells against a span of `time` seconds;
    // none (with a warning naming the kind) when the factory or the kind's template is missing.
    static Engine::Ref<TimerIcon> Create(TimerIconType type,
                                         const Engine::Ref<Engine::Sprite>& icon, float time,
                                         RemainingTime getTime);
    // The same, counting `currentTime` seconds down on the device clock.
    static Engine::Ref<TimerIcon> Create(TimerIconType type,
                                         const Engine::Ref<Engine::Sprite>& icon, float time,
                                         float currentTime);

    // Sets the sprite when one is given, starts the countdown, sorts the icon into its row and
    // shows it. Without `getTime` the time left is read once, as `time`.
    void Initialize(const Engine::Ref<Engine::Sprite>& icon, float time, RemainingTime getTime);
    void Initialize(const Engine::Ref<Engine::Sprite>& icon, float time, float currentTime);

    void Show();
    // Stops the countdown, hides over 0.2 s and returns to the factory 0.5 s later.
    void Hide();

    // Seconds left; 0 without a countdown.
    float CurrentTime() const;

    // Shown and not hiding.
    bool IsShown() const { return _shown; }

    const Engine::Ref<Engine::UI::Image>& IconImage() const { return _icon; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvas, Engine::Ref<Engine::UI::Image> icon,
                  Engine::Ref<Loomwork::Timer::TimerView> timerView) {
        _canvas = std::move(canvas);
        _icon = std::move(icon);
        _timerView = std::move(timerView);
    }

    void SetFirstSibling(bool value) { _firstSibling = value; }

    // Raised for each icon as it shows and as it starts hiding; the headless front end follows it.
    static Runtime::Event<const TimerIcon&>& Shown();
    static Runtime::Event<const TimerIcon&>& Hidden();

    template <class Self = TimerIcon>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct, Self>(),
                              std::tuple{Field("_canvas", &Self::_canvas),
                                         Field("_icon", &Self::_icon),
                                         Field("_timerView", &Self::_timerView),
                                         Field("_firstSibling", &Self::_firstSibling)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Ref<TimerIcon> Make(TimerIconType type);
    void Begin(const Engine::Ref<Engine::Sprite>& icon);
    void SortIcons();

    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::Timer::TimerView> _timerView;
    bool _firstSibling = true;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _ended;
    bool _shown = false;
};

RUNTIME_TYPE_NAME(TimerIcon, "Game.TimerIcon");

class TimerIconFactory final : public TypedFactory<TimerIconFactory, TimerIcon, TimerIconType> {};

RUNTIME_TYPE_NAME(TimerIconFactory, "Game.TimerIconFactory");

// The conversions of these components' fields compile once, in timer_icon.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimerIcon);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TimerIcon);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TimerIconFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TimerIconFactory);

}  // namespace Game
