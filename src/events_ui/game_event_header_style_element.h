#pragma once

// Header texts of an event screen that follow the running event's looks: in capitals when the
// looks ask for them, otherwise as written. Checked once, when the screen starts.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Game {

class GameEventHeaderStyleElement final : public Engine::Behaviour {
public:
    using HeaderElements = std::vector<Engine::Ref<Loomwork::Localization::LocalizedTextModule>>;

    const HeaderElements& Headers() const { return _headerElements; }

    void SetHeaders(HeaderElements headers) { _headerElements = std::move(headers); }

    template <class Self = GameEventHeaderStyleElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_headerElements", &Self::_headerElements)};
    }

protected:
    void Start() override;

private:
    HeaderElements _headerElements;
};

RUNTIME_TYPE_NAME(GameEventHeaderStyleElement, "Game.GameEventHeaderStyleElement");

}  // namespace Game
