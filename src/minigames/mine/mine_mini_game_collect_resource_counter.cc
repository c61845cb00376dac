/*
 * Shows a "+N" label that rises and fades where a resource was collected. Create takes a counter
 * from the factory, sets its count and places it; Initialize then starts ShowRoutine, which
 * animates it and ends in Destroy. The showing flag lets OnDisable end a counter that is switched
 * off midway.
 */
#include "minigames/mine/mine_mini_game_collect_resource_counter.h"

#include <algorithm>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "world/view/palette.h"

namespace Game {

// Returns an empty reference when the factory, its template or the template's text is missing, so
// callers must check the result.
Engine::Ref<MineMiniGameCollectResourceCounter>
MineMiniGameCollectResourceCounter::Create(Engine::Transform& parent,
                                           const Engine::Vector3& position, int count) {
    const Engine::Ref<MineMiniGameCollectResourceCounterFactory>& factory =
        MineMiniGameCollectResourceCounterFactory::Instance();
    if (!factory || !factory->Template() || !factory->Template()->_text) {
        Runtime::Console::LogWarning("Have no template for the mine's resource counters.");
        return {};
    }
    Engine::Ref<MineMiniGameCollectResourceCounter> counter = factory->Create(&parent);
    // Starts from zero whatever the instance held, so a count of 5 reads "+5".
    counter->_value = 0;
    counter->AddCount(count);
    counter->Initialize(position);
    return counter;
}

Runtime::Event<const std::string&>& MineMiniGameCollectResourceCounter::Shown() {
    static Runtime::Event<const std::string&> event;
    return event;
}

// Adds to the amount shown: 5 and then 3 reads "+8". The sum saturates, so it cannot overflow into
// a negative number.
void MineMiniGameCollectResourceCounter::AddCount(int count) {
    _value = Runtime::SafePlus(_value, count);
    _text->SetText("+" + std::to_string(_value));
}

void MineMiniGameCollectResourceCounter::Initialize(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    Engine::Color tint =
        Engine::Color::Lerp(Engine::Color::White(), Palette::TextBeige, Engine::Random::Value());
    tint.a = 0;
    _text->SetColor(tint);
    // An inactive counter starts no routine and stays transparent.
    if (IsActiveAndEnabled()) {
        StartRoutine(ShowRoutine());
    }
}

Engine::Routine MineMiniGameCollectResourceCounter::ShowRoutine() {
    _isShowing = true;
    Shown().Raise(_text->Text());
    Engine::Color color = _text->Color();
    for (float t = 0;;) {
        // InExpo holds the label nearly opaque for most of the rise and drops it at the end: at t
        // = 0.5 alpha is still about 0.97.
        color.a = Engine::Easing::Evaluate(Engine::Easing::Function::InExpo, 1, 0, t);
        _text->SetColor(color);
        _text->Transform().SetLocalPosition({0, RiseUnits * t, 0});
        if (t >= 1) {
            break;
        }
        co_yield nullptr;
        // The clamp to 1 makes the last pass draw exactly the full rise at alpha 0 before the loop
        // ends.
        t = std::min(t + Engine::Time::UnscaledDeltaTime() / ShowSeconds, 1.0f);
    }
    Destroy();
}

void MineMiniGameCollectResourceCounter::Destroy() {
    // Cleared first, so an OnDisable set off by the base call does not destroy the counter again.
    _isShowing = false;
    FactoryProduct::Destroy();
}

void MineMiniGameCollectResourceCounter::OnDisable() {
    if (_isShowing) {
        Destroy();
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameCollectResourceCounter)
ENGINE_COMPONENT_TYPE(MineMiniGameCollectResourceCounter)
RUNTIME_RECORD_CONVERSIONS(MineMiniGameCollectResourceCounterFactory)
ENGINE_COMPONENT_TYPE(MineMiniGameCollectResourceCounterFactory)

}  // namespace Game
