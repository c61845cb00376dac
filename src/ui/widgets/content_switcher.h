#pragma once

// Shows one child of a set: element i is active exactly when i is the index switched to; an
// index outside the set hides them all.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {

class ContentSwitcher final : public Engine::Behaviour {
public:
    void SwitchContent(int index);

    void SetContent(std::vector<Engine::Ref<Engine::SceneObject>> content) {
        _content = std::move(content);
    }

    template <class Self = ContentSwitcher>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_content", &Self::_content)};
    }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _content;
};

RUNTIME_TYPE_NAME(ContentSwitcher, "Game.ContentSwitcher")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ContentSwitcher);

}  // namespace Game
