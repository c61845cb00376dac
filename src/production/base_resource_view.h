#pragma once

// A pooled visual that flies once from a sender to a receiver in a short arc (half a second,
// a unit above the line at both ends and two in the middle) and goes back to its pool. Both
// holders' poses are read every frame, so moving holders are followed; a holder that is
// destroyed ends the flight. While the levels draw no outlines, the view draws none either.

#include <cmath>
#include <numbers>

#include "content/factories/typed_factory.h"
#include "platform/engine/component.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "production/resource_holder.h"
#include "world/renderer_strokes.h"

namespace Game {

template <class T>
class BaseResourceView : public TypedFactoryProduct<T> {
public:
    // Holders are components (storages, collectors, zones).
    void Initialize(IResourceHolder& sender, IResourceHolder& receiver) {
        _sender = &sender;
        _receiver = &receiver;
        _senderLife =
            Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(&sender));
        _receiverLife =
            Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(&receiver));
        Helpers::RemoveObjectStrokesWhenAsked(*this->SceneObject());
        this->StartRoutine(MoveRoutine());
    }

protected:
    virtual Engine::Routine MoveRoutine() {
        float t = 0;
        while (true) {
            co_yield nullptr;
            if (t >= 1 || !_senderLife || !_receiverLife) {
                break;
            }
            t += 2 * Engine::Time::DeltaTime();
            const Engine::Vector3 start =
                _sender->GetPose(ResourceType::Money).Position() + Engine::Vector3::Up();
            const Engine::Vector3 end = _receiver->GetPose(ResourceType::Money).Position();
            const float height = std::sin(std::numbers::pi_v<float> * t) + 1;
            this->Transform().SetPosition(start + (end - start) * Engine::Mathf::Clamp01(t)
                                          + Engine::Vector3::Up() * height);
        }
        this->Destroy();
    }

private:
    IResourceHolder* _sender = nullptr;
    IResourceHolder* _receiver = nullptr;
    Engine::Ref<Engine::Component> _senderLife;
    Engine::Ref<Engine::Component> _receiverLife;
};

}  // namespace Game
