#pragma once

// The widgets that rise over a collector when it picks resources up: CollectResourceCounter
// shows the amount, CollectResourceIcon a resource's icon. Each is a pooled screen widget over a
// world point: placed at the point's screen position every frame, it rises 75 units and fades
// (in-expo) over a second, then goes back to its factory.

#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/ui_int_text_value.h"

namespace Engine {
class Transform;
}

namespace Game {

class CollectResourceIndicator : public FactoryProduct {
public:
    const Engine::Vector3& SpawnPoint() const { return _spawnPoint; }

    // Stores the point, colours the graphic, places the widget and starts the rise.
    void Initialize(Engine::UI::Graphic& graphic, const Engine::Vector3& spawnPoint,
                    const Engine::Color& color);

protected:
    void LateUpdate() override { Place(); }

private:
    void Place();
    Engine::Routine ShowRoutine();

    Engine::Ref<Engine::UI::Graphic> _graphic;
    Engine::Vector3 _spawnPoint;
    bool _initialized = false;
};

class CollectResourceCounter : public CollectResourceIndicator {
public:
    // A counter from its factory at `pose`, showing `count`; none without a factory.
    static Engine::Ref<CollectResourceCounter> Create(const Engine::Transform& pose, int count);

    int Value() const { return _value; }

    void SetValue(int value);

    void AddCount(int count) { SetValue(_value + count); }

    void SetParts(Engine::Ref<Engine::UI::UIText> text,
                  Engine::Ref<Loomwork::UI::UIIntTextValue> amountText) {
        _text = std::move(text);
        _amountText = std::move(amountText);
    }

    // The colour the random tint leans to.
    void SetTintColor(const Engine::Color& color) { _tintColor = color; }

    template <class Self = CollectResourceCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_amountText", &Self::_amountText),
                          Field("_tintColor", &Self::_tintColor)};
    }

private:
    // At the pose plus a random offset in [-1, 1] on each axis, 2 up; white tinted at random
    // towards the tint colour, fully transparent until it shows; value 0.
    void InitializeAt(const Engine::Transform& pose);

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Loomwork::UI::UIIntTextValue> _amountText;
    // The palette's beige of texts.
    Engine::Color _tintColor{0.96f, 0.87f, 0.7f, 1};
    int _value = 0;
};

RUNTIME_TYPE_NAME(CollectResourceCounter, "Game.CollectResourceCounter");

class CollectResourceIcon : public CollectResourceIndicator {
public:
    // An icon of `type` from its factory, 2.15 above `pose`; none without a factory.
    static Engine::Ref<CollectResourceIcon> Create(ResourceType type,
                                                   const Engine::Transform& pose);

    void SetImage(Engine::Ref<Engine::UI::Image> image) { _image = std::move(image); }

    template <class Self = CollectResourceIcon>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_image", &Self::_image)};
    }

private:
    Engine::Ref<Engine::UI::Image> _image;
};

RUNTIME_TYPE_NAME(CollectResourceIcon, "Game.CollectResourceIcon");

class CollectResourceCounterFactory final
    : public Factory<CollectResourceCounterFactory, CollectResourceCounter> {};

RUNTIME_TYPE_NAME(CollectResourceCounterFactory, "Game.CollectResourceCounterFactory");

class CollectResourceIconFactory final
    : public Factory<CollectResourceIconFactory, CollectResourceIcon> {};

RUNTIME_TYPE_NAME(CollectResourceIconFactory, "Game.CollectResourceIconFactory");

// The conversions of these components' fields compile once, in collect_resource_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CollectResourceIcon);

}  // namespace Game
