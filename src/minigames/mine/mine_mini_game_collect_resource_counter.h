#pragma once

// The floating "+N" over a spot where collected resources puff out, a pooled product of the
// mine's counter factory: tinted between white and beige, it rises 75 units in one second of
// real time while it fades out (ease in-expo), then goes back to its factory. Disabled while it
// shows, it goes back at once.
//
//     MineMiniGameCollectResourceCounter::Create(parent, burstPoint, 2);

#include <string>
#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Game {

class MineMiniGameCollectResourceCounter final : public FactoryProduct {
public:
    static constexpr float RiseUnits = 75;
    static constexpr float ShowSeconds = 1;

    // A counter from the counter factory under `parent` at the world position showing `count`;
    // under an inactive parent it stays still until it is destroyed. None, with a warning,
    // without the factory (the resources are credited all the same).
    static Engine::Ref<MineMiniGameCollectResourceCounter>
    Create(Engine::Transform& parent, const Engine::Vector3& position, int count);

    // Raised with the text of each counter that starts to rise.
    static Runtime::Event<const std::string&>& Shown();

    int Value() const { return _value; }

    void AddCount(int count);

    bool IsShowing() const { return _isShowing; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    // Back to the factory.
    void Destroy() override;

    template <class Self = MineMiniGameCollectResourceCounter>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_text", &Self::_text)};
    }

protected:
    void OnDisable() override;

private:
    void Initialize(const Engine::Vector3& position);
    Engine::Routine ShowRoutine();

    Engine::Ref<Engine::UI::UIText> _text;
    bool _isShowing = false;
    int _value = 0;
};

RUNTIME_TYPE_NAME(MineMiniGameCollectResourceCounter, "Game.MineMiniGameCollectResourceCounter");

// The mine's floating counters, one template (the mine screen's and the event mine page's).
class MineMiniGameCollectResourceCounterFactory final
    : public Factory<MineMiniGameCollectResourceCounterFactory,
                     MineMiniGameCollectResourceCounter> {
public:
    template <class Self = MineMiniGameCollectResourceCounterFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(MineMiniGameCollectResourceCounterFactory,
                  "Game.MineMiniGameCollectResourceCounterFactory");

// The conversions of these types' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameCollectResourceCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameCollectResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameCollectResourceCounterFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameCollectResourceCounterFactory);

}  // namespace Game
