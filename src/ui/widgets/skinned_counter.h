/*
 * Holds three view references and two sets of three colours, and lists all nine by name for the
 * runtime's record conversion. Setting views or colours only stores them: painting happens when a
 * state is chosen, and the state itself is not remembered. So the views have to be in place before
 * the number or a state is set, and a caller that swaps views has to set both again.
 */
#pragma once

// A number on a badge with an active and an inactive colour set for its text, its back image
// and its optional stroke image. A set's back and stroke colours can be replaced; they apply at
// the next SetActive or SetInactive.
//
//     counter->SetCounter(index + 1);
//     reached ? counter->SetActive() : counter->SetInactive();

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SkinnedCounter final : public Engine::Behaviour {
public:
    // Replaces all three references together. The old views keep their last number and colours,
    // and the new ones get neither here.
    void SetViews(Engine::Ref<Engine::UI::UIText> counter, Engine::Ref<Engine::UI::Image> back,
                  Engine::Ref<Engine::UI::Image> stroke) {
        _counter = std::move(counter);
        _backImage = std::move(back);
        _strokeImage = std::move(stroke);
    }

    // The number as a plain integer.
    void SetCounter(int value);

    void SetActive();
    void SetInactive();

    // Leaves the set's text colour alone; apart from its default, that one is reachable from
    // outside only through Fields.
    void SetActiveColors(const Engine::Color& back, const Engine::Color& stroke) {
        _activeBackColor = back;
        _activeStrokeColor = stroke;
    }

    void SetInactiveColors(const Engine::Color& back, const Engine::Color& stroke) {
        _inactiveBackColor = back;
        _inactiveStrokeColor = stroke;
    }

    // Each name is written by hand beside its member pointer, so renaming a member leaves the
    // field's name as it was, and a new member is not in the record until it is added here.
    template <class Self = SkinnedCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_counter", &Self::_counter),
                          Field("_backImage", &Self::_backImage),
                          Field("_strokeImage", &Self::_strokeImage),
                          Field("_inactiveTextColor", &Self::_inactiveTextColor),
                          Field("_inactiveBackColor", &Self::_inactiveBackColor),
                          Field("_inactiveStrokeColor", &Self::_inactiveStrokeColor),
                          Field("_activeTextColor", &Self::_activeTextColor),
                          Field("_activeBackColor", &Self::_activeBackColor),
                          Field("_activeStrokeColor", &Self::_activeStrokeColor)};
    }

private:
    void Paint(const Engine::Color& text, const Engine::Color& back, const Engine::Color& stroke);

    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::UI::Image> _backImage;
    Engine::Ref<Engine::UI::Image> _strokeImage;
    // With these defaults the back is white in both sets, so text and stroke alone tell the states
    // apart: gray when inactive, black when active.
    Engine::Color _inactiveTextColor = Engine::Color::Gray();
    Engine::Color _inactiveBackColor = Engine::Color::White();
    Engine::Color _inactiveStrokeColor = Engine::Color::Gray();
    Engine::Color _activeTextColor = Engine::Color::Black();
    Engine::Color _activeBackColor = Engine::Color::White();
    Engine::Color _activeStrokeColor = Engine::Color::Black();
};

RUNTIME_TYPE_NAME(SkinnedCounter, "Game.SkinnedCounter")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SkinnedCounter);

}  // namespace Game
