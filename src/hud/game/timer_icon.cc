/*
 * Runs a pooled countdown icon from its creation to its return to the factory. Both Create
 * overloads take a product from Make and pass it to the matching Initialize, which stops the old
 * countdown in Begin, starts the new one, places the icon in its row and shows it. The timer's
 * ended event leads to Hide, which fades the icon and schedules its return. `_shown` ties the two
 * ends together: Show sets it, and Hide does its work only while it is set.
 */
#include "hud/game/timer_icon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/game_hud_manager.h"
#include "hud/ui_animation_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/time_span.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

namespace {

constexpr float kShowSeconds = 0.2f;
// Longer than the 0.2 s fade, so the icon has been invisible for about 0.3 s when it goes back.
constexpr float kReturnDelaySeconds = 0.5f;

// A negative time becomes an empty span: Seconds(-3) gives zero, not three seconds backwards.
Runtime::TimeSpan Seconds(float seconds) {
    return Runtime::TimeSpan::FromSeconds(std::max(0.0f, seconds));
}

}  // namespace

// The event is a local static, built on the first call and shared by all icons, so a listener can
// subscribe before any icon exists.
Runtime::Event<const TimerIcon&>& TimerIcon::Shown() {
    static Runtime::Event<const TimerIcon&> event;
    return event;
}

Runtime::Event<const TimerIcon&>& TimerIcon::Hidden() {
    static Runtime::Event<const TimerIcon&> event;
    return event;
}

Engine::Ref<TimerIcon> TimerIcon::Make(TimerIconType type) {
    const Engine::Ref<TimerIconFactory>& factory = TimerIconFactory::Instance();
    if (!factory || !factory->GetTemplate(type)) {
        Runtime::Console::LogWarning("TimerIcon: no template for timer icons of type "
                                     + std::string(Runtime::EnumName(type)));
        return {};
    }
    // The loop walks a local list, so icons that leave the factory while being destroyed cannot
    // upset the iteration.
    if (type == TimerIconType::Pet) {
        // One pet at a time: the icon of the pet before goes, even while it is still hiding.
        const std::vector<Engine::Ref<TimerIcon>> active = factory->ActiveProducts();
        for (const Engine::Ref<TimerIcon>& icon : active) {
            if (icon && icon->Type() == TimerIconType::Pet) {
                icon->Destroy();
            }
        }
    }
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    Engine::Transform* row = hud ? hud->TimerIconsRoot() : nullptr;
    return factory->Create(type, row);
}

Engine::Ref<TimerIcon> TimerIcon::Create(TimerIconType type,
                                         const Engine::Ref<Engine::Sprite>& icon, float time,
                                         RemainingTime getTime) {
    Engine::Ref<TimerIcon> product = Make(type);
    if (product) {
        product->Initialize(icon, time, std::move(getTime));
    }
    return product;
}

Engine::Ref<TimerIcon> TimerIcon::Create(TimerIconType type,
                                         const Engine::Ref<Engine::Sprite>& icon, float time,
                                         float currentTime) {
    Engine::Ref<TimerIcon> product = Make(type);
    if (product) {
        product->Initialize(icon, time, currentTime);
    }
    return product;
}

void TimerIcon::Initialize(const Engine::Ref<Engine::Sprite>& icon, float time,
                           RemainingTime getTime) {
    // Calling an empty std::function throws, so a missing reader is replaced by one that answers
    // with `time`.
    if (!getTime) {
        getTime = [time] {
            return time;
        };
    }
    Begin(icon);
    _timer->Start([getTime = std::move(getTime)] { return Seconds(getTime()); }, Seconds(time));
    // Sorting has to follow the start of the timer, because water-worker icons are compared by the
    // time left on it.
    SortIcons();
    Show();
}

void TimerIcon::Initialize(const Engine::Ref<Engine::Sprite>& icon, float time, float currentTime) {
    Begin(icon);
    _timer->Start(static_cast<double>(std::max(0.0f, currentTime)), Seconds(time));
    SortIcons();
    Show();
}

// Without a new sprite the image keeps the one it has. `_timer` is used unchecked, so Awake must
// have run before this.
void TimerIcon::Begin(const Engine::Ref<Engine::Sprite>& icon) {
    if (icon && _icon) {
        _icon->SetSprite(icon);
    }
    _timer->Stop(true);
}

void TimerIcon::Show() {
    _shown = true;
    if (_canvas) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvas, 0, kShowSeconds);
    }
    Shown().Raise(*this);
}

void TimerIcon::Hide() {
    if (!_shown) {
        return;
    }
    // Cleared before the timer is stopped: if stopping raised the ended event, the nested Hide
    // would return at once instead of raising Hidden twice.
    _shown = false;
    _timer->Stop(true);
    if (_canvas) {
        UIAnimationExtensions::HideCanvasGroup(*_canvas, 0, kShowSeconds);
    }
    Hidden().Raise(*this);
    DestroyWithDelay(kReturnDelaySeconds, false);
}

float TimerIcon::CurrentTime() const {
    return _timer ? static_cast<float>(_timer->GetCurrentTimeSpan().TotalSeconds()) : 0.0f;
}

void TimerIcon::SortIcons() {
    if (Type() != TimerIconType::WarerWorker) {
        if (_firstSibling) {
            Transform().SetAsFirstSibling();
        } else {
            Transform().SetAsLastSibling();
        }
        return;
    }
    const Engine::Ref<TimerIconFactory>& factory = TimerIconFactory::Instance();
    std::vector<Engine::Ref<TimerIcon>> workers;
    if (factory) {
        for (const Engine::Ref<TimerIcon>& icon : factory->ActiveProducts()) {
            if (icon && icon->Type() == TimerIconType::WarerWorker) {
                workers.push_back(icon);
            }
        }
    }
    // Icons with equal time left keep the order in which the factory lists them.
    std::stable_sort(workers.begin(), workers.end(), [](const auto& a, const auto& b) {
        return a->CurrentTime() > b->CurrentTime();
    });
    // Each icon moves to the end in turn, so the last one moved stands last. Times of 30, 90 and
    // 60 are sorted to 90, 60, 30 and end up in that order behind the other icons.
    for (const Engine::Ref<TimerIcon>& icon : workers) {
        icon->Transform().SetAsLastSibling();
    }
}

void TimerIcon::Awake() {
    _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    _ended = _timer->Ended().Subscribe([this] { Hide(); });
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    // The icon starts transparent and at zero scale, so nothing is seen before Show animates it.
    if (_canvas) {
        _canvas->SetAlpha(0);
        _canvas->Transform().SetLocalScale({0, 0, 0});
    }
}

void TimerIcon::OnDestroy() {
    // The subscription holds a bare `this`, so it goes before the timer is disposed; no ended
    // event can then call Hide on an icon being torn down.
    _ended.Reset();
    if (_timer) {
        _timer->Dispose();
    }
    if (_canvas) {
        Engine::Tweens::Kill(_canvas.Get());
        Engine::Tweens::KillTarget(_canvas.Get());
    }
}

RUNTIME_RECORD_CONVERSIONS(TimerIcon)
ENGINE_COMPONENT_TYPE(TimerIcon)
RUNTIME_RECORD_CONVERSIONS(TimerIconFactory)
ENGINE_COMPONENT_TYPE(TimerIconFactory)

}  // namespace Game
