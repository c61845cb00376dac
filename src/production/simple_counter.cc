/*
 * Spawns and animates a short-lived text over a world point. Create takes a counter from the
 * factory and Initialize fills it, then starts the routine that fades, lifts and finally destroys
 * it. Two movements add up: Place keeps the whole object over the world point on every LateUpdate,
 * while ShowRoutine shifts only the text inside it. The text reference has to be set before
 * Initialize.
 */
#include "production/simple_counter.h"

#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/widget_helpers.h"
#include "ui/widgets/graphic_alpha.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/location.h"

namespace Game {

Engine::Ref<SimpleCounter> SimpleCounter::Create(int count, const Engine::Vector3& position,
                                                 const Engine::Color& color) {
    const Engine::Ref<SimpleCounterFactory>& factory = SimpleCounterFactory::Instance();
    if (!factory) {
        return {};
    }
    const Engine::Ref<Location>& location = Location::Instance();
    // Without a location the key is false, the same as for a level that is not an arena.
    Engine::Ref<SimpleCounter> counter = factory->Create(location && location->IsArena());
    if (counter) {
        counter->Initialize(count, position, color);
    }
    return counter;
}

void SimpleCounter::SetValue(int value) {
    _value = value;
    if (value == 0) {
        const std::string dodge =
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString("dodge_key");
        _text->SetText(Runtime::CultureInfo::CurrentCulture()->ToUpper(dodge));
    } else {
        // std::to_string writes the minus itself, so only positive values need a sign added.
        _text->SetText((value > 0 ? "+" : "") + std::to_string(value));
    }
}

void SimpleCounter::Initialize(int count, const Engine::Vector3& position,
                               const Engine::Color& color) {
    SetValue(count);
    _position = position;
    _text->SetColor(color);
    // Has to precede Place, which does nothing while the flag is false.
    _initialized = true;
    Place();
    StartRoutine(ShowRoutine());
}

Engine::Color SimpleCounter::TextColor() const {
    return _text ? _text->Color() : Engine::Color::White();
}

void SimpleCounter::OnDisable() {
    // Stops Place from moving a disabled counter; the zero alpha below keeps the old text from
    // showing when the object is enabled again.
    _initialized = false;
    if (_text) {
        Loomwork::UI::SetGraphicAlpha(*_text, 0);
    }
}

void SimpleCounter::Place() {
    if (_initialized) {
        PlaceOverWorldPoint(*SceneObject(), _position);
    }
}

Engine::Routine SimpleCounter::ShowRoutine() {
    Engine::UI::UIText& text = *_text;
    text.CrossFadeAlpha(0, 0, true);
    text.Transform().SetLocalPosition(Engine::Vector3::Zero());
    text.CrossFadeAlpha(1, 0, true);
    co_yield nullptr;
    text.CrossFadeAlpha(1, 0.2f, true);
    float t = 0;
    while (t < 1) {
        t += Engine::Time::DeltaTime();
        // The height is computed from `t`, not accumulated, and the last step may overshoot: from
        // 0.95 a frame of 0.1 s gives 1.05, so 78.75 units.
        text.Transform().SetLocalPosition(Engine::Vector3::Up() * 75 * t);
        co_yield nullptr;
    }
    text.CrossFadeAlpha(0, 0.2f, true);
    // Waits as long as the fade lasts; destroying the counter sooner would cut it off.
    co_yield Engine::WaitForSeconds{0.2f};
    Destroy();
}

RUNTIME_RECORD_CONVERSIONS(SimpleCounter)
RUNTIME_RECORD_CONVERSIONS(SimpleCounterFactory)

void RegisterSimpleCounterComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<SimpleCounter>();
    ComponentTypes::Register<SimpleCounterFactory>();
}

}  // namespace Game
