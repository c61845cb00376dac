/*
 * Shows a short-lived amount or icon over a world point, then destroys the widget. Both Create
 * functions take a widget from their factory, fill it and go through Initialize, which stores the
 * point and starts ShowRoutine. From then on Place keeps the widget's scene object over the point
 * while the routine lifts the graphic in its local position. The _initialized flag ties the two
 * together: it holds from Initialize until the routine ends.
 */
#include "production/collect_resource_indicator.h"

#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_icons.h"
#include "production/widget_helpers.h"
#include "ui/widgets/graphic_alpha.h"

namespace Game {

void CollectResourceIndicator::Initialize(Engine::UI::Graphic& graphic,
                                          const Engine::Vector3& spawnPoint,
                                          const Engine::Color& color) {
    _graphic = Engine::Ref<Engine::UI::Graphic>::From(&graphic);
    _spawnPoint = spawnPoint;
    graphic.SetColor(color);
    // Set before Place, which does nothing while the flag is false.
    _initialized = true;
    Place();
    StartRoutine(ShowRoutine());
}

void CollectResourceIndicator::Place() {
    if (_initialized) {
        PlaceOverWorldPoint(*SceneObject(), _spawnPoint);
    }
}

Engine::Routine CollectResourceIndicator::ShowRoutine() {
    Loomwork::UI::SetGraphicAlpha(*_graphic, 1);
    float t = 0;
    while (true) {
        // The yield comes before the test, so the step that brings t to 1 still gets its frame.
        // With frames of 0.25 s the graphic stands at 18.75, 37.5, 56.25 and 75 units, and the
        // fifth resume ends the loop.
        co_yield nullptr;
        if (t >= 1) {
            break;
        }
        t += Engine::Time::DeltaTime();
        _graphic->Transform().SetLocalPosition({0, 75 * t, 0});
        Loomwork::UI::SetGraphicAlpha(*_graphic, 1 - Engine::EvaluateEase(Engine::Ease::InExpo, t));
    }
    // Cleared first, so a later LateUpdate no longer moves the widget to the old point.
    _initialized = false;
    Destroy();
}

Engine::Ref<CollectResourceCounter> CollectResourceCounter::Create(const Engine::Transform& pose,
                                                                   int count) {
    const Engine::Ref<CollectResourceCounterFactory>& factory =
        CollectResourceCounterFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<CollectResourceCounter> counter = factory->Create();
    counter->InitializeAt(pose);
    // Must follow InitializeAt, which resets the value to 0: a reused counter that last showed 7
    // then shows 3 for a count of 3, not 10.
    counter->AddCount(count);
    return counter;
}

void CollectResourceCounter::SetValue(int value) {
    _value = value;
    if (_amountText) {
        _amountText->SetValue(value);
    }
}

void CollectResourceCounter::InitializeAt(const Engine::Transform& pose) {
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    const Engine::Vector3 spawnPoint =
        pose.Position() + Engine::Vector3{x, y, z} + Engine::Vector3::Up() * 2;
    // A factor of 0 gives white and 1 the full tint; 0.5 with the default tint gives (0.98, 0.935,
    // 0.85).
    Engine::Color color =
        Engine::Color::Lerp(Engine::Color::White(), _tintColor, Engine::Random::Value());
    // ShowRoutine sets the alpha to 1 when it starts.
    color.a = 0;
    SetValue(0);
    Initialize(*_text, spawnPoint, color);
}

Engine::Ref<CollectResourceIcon> CollectResourceIcon::Create(ResourceType type,
                                                             const Engine::Transform& pose) {
    const Engine::Ref<CollectResourceIconFactory>& factory = CollectResourceIconFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<CollectResourceIcon> icon = factory->Create();
    SetResourceIcon(*icon->_image, type);
    icon->Initialize(*icon->_image, pose.Position() + Engine::Vector3::Up() * 2.15f,
                     Engine::Color::White());
    return icon;
}

RUNTIME_RECORD_CONVERSIONS(CollectResourceCounter)
RUNTIME_RECORD_CONVERSIONS(CollectResourceIcon)

void RegisterCollectResourceIndicatorComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CollectResourceCounter>();
    ComponentTypes::Register<CollectResourceCounterFactory>();
    ComponentTypes::Register<CollectResourceIcon>();
    ComponentTypes::Register<CollectResourceIconFactory>();
}

}  // namespace Game
