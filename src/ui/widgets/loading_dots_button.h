#pragma once

// A button that shows loading dots while it cannot be pressed: its switcher's content 0 is the
// dots, content 1 the button's normal face. Its click listeners are the button's.

#include <functional>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {
class LoomButton;
}  // namespace Loomwork::UI

namespace Game {

class ContentSwitcher;

class LoadingDotsButton final : public Engine::Behaviour {
public:
    Runtime::EventSubscription AddOnClick(std::function<void()> listener);
    void RemoveOnClick(Runtime::EventSubscription listener);

    bool Interactable() const;
    void SetInteractable(bool value);

    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button,
                  Engine::Ref<ContentSwitcher> contentSwitcher) {
        _button = std::move(button);
        _contentSwitcher = std::move(contentSwitcher);
    }

    template <class Self = LoadingDotsButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_contentSwitcher", &Self::_contentSwitcher)};
    }

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<ContentSwitcher> _contentSwitcher;
};

RUNTIME_TYPE_NAME(LoadingDotsButton, "Game.LoadingDotsButton")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LoadingDotsButton);

}  // namespace Game
