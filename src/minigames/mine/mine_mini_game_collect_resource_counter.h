#pragma once

// The floating "+N" over a spot where collected resources puff out: tinted between white and
// beige, it rises 75 units in one second of real time while it fades out (ease in-expo), then
// goes. Disabled while it shows, it goes at once.
//
//     MineMiniGameCollectResourceCounter::Create(parent, burstPoint, 2);

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;

namespace UI {
class UIText;
}
}  // namespace Engine

namespace Game {

class MineMiniGameCollectResourceCounter final : public Engine::Behaviour {
public:
    static constexpr float RiseUnits = 75;
    static constexpr float ShowSeconds = 1;

    // A counter under `parent` at the world position showing `count`; under an inactive parent
    // it stays still until it is destroyed.
    static Engine::Ref<MineMiniGameCollectResourceCounter>
    Create(Engine::Transform& parent, const Engine::Vector3& position, int count);

    // Raised with the text of each counter that starts to rise.
    static Runtime::Event<const std::string&>& Shown();

    int Value() const { return _value; }

    void AddCount(int count);

    bool IsShowing() const { return _isShowing; }

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    void Destroy();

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

}  // namespace Game
