/*
 * Keeps a reference to one UI text and lists it as a record field; beyond that it adds nothing to
 * Engine::Behaviour.
 */
#pragma once

// A storehouse that is not built yet: only its label.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class PlaceholderStorehouse : public Engine::Behaviour {
public:
    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    void SetText(Engine::Ref<Engine::UI::UIText> text) { _text = std::move(text); }

    // The string "_text" is the field's name in the record, apart from the member pointer, so
    // renaming the member alone leaves that name unchanged.
    template <class Self = PlaceholderStorehouse>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_text", &Self::_text)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _text;
};

RUNTIME_TYPE_NAME(PlaceholderStorehouse, "Game.PlaceholderStorehouse");

}  // namespace Game
