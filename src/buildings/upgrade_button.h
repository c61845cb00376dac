/*
 * Declares a button whose look is driven from outside: the owner hands over the parts once, then
 * reports time and state as they change. The colour sets are plain values held by the button, and
 * both they and the part references are listed as record fields, so they can come from data as
 * well as from SetParts.
 */
#pragma once

// The buy button of an upgrade row: the waiting time of the level it buys (hidden when there is
// none) and an active or inactive colour set over its three layers and its text.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UpgradeButton final : public Engine::Behaviour {
public:
    // One colour for each of the three layers and one for the text. There are no setters for
    // single colours, so a set is replaced as a whole.
    class ColorSet {
    public:
        ColorSet() = default;

        // All four arguments have the same type, so a swapped pair still compiles: the order is
        // outline, side, top, text.
        ColorSet(Engine::Color outline, Engine::Color side, Engine::Color top, Engine::Color text)
            : _outlineColor(outline)
            , _sideColor(side)
            , _topColor(top)
            , _textColor(text) {}

        const Engine::Color& OutlineColor() const { return _outlineColor; }

        const Engine::Color& SideColor() const { return _sideColor; }

        const Engine::Color& TopColor() const { return _topColor; }

        const Engine::Color& TextColor() const { return _textColor; }

        template <class Self = ColorSet>
        static constexpr auto Fields() {
            using Runtime::Field;
            // Each name is paired with the member it stands for; a new colour needs an entry here
            // to be part of the record.
            return std::tuple{Field("_outlineColor", &Self::_outlineColor),
                              Field("_sideColor", &Self::_sideColor),
                              Field("_topColor", &Self::_topColor),
                              Field("_textColor", &Self::_textColor)};
        }

    private:
        // White is the default for all four, so a set that was never filled paints everything
        // white.
        Engine::Color _outlineColor = Engine::Color::White();
        Engine::Color _sideColor = Engine::Color::White();
        Engine::Color _topColor = Engine::Color::White();
        Engine::Color _textColor = Engine::Color::White();
    };

    // Gives callers the inner button itself. The active flag changes colours only and leaves this
    // button's own state alone.
    const Engine::Ref<Engine::UI::Button>& Button() const { return _button; }

    // `time` in seconds: shown in the upgrade timer format when above 0, else hidden; then the
    // colours of `active`.
    void UpgateState(float time, bool active);

    // Switches the colours without touching the waiting time, for when only the state has changed.
    void UpdateColor(bool active);

    // Paints the given set without storing it, so the next UpdateColor or UpgateState goes back to
    // one of the two stored sets.
    void ApplyColorSet(const ColorSet& colorSet);

    // Everything SetParts needs, by name. References left empty are allowed for the text and the
    // three layers, which are checked before use.
    struct Parts {
        Engine::Ref<Engine::UI::Button> button;
        Engine::Ref<Engine::UI::UIText> timeText;
        Engine::Ref<Engine::UI::Graphic> outline;
        Engine::Ref<Engine::UI::Graphic> side;
        Engine::Ref<Engine::UI::Graphic> top;
        ColorSet activeColorSet;
        ColorSet inactiveColorSet;
    };

    // Replaces all parts at once: a member left out of `parts` clears the one held before.
    void SetParts(Parts parts);

    template <class Self = UpgradeButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The two colour sets are nested records with Fields of their own.
        return std::tuple{Field("_button", &Self::_button),
                          Field("_timeText", &Self::_timeText),
                          Field("_outline", &Self::_outline),
                          Field("_side", &Self::_side),
                          Field("_top", &Self::_top),
                          Field("_activeColorSet", &Self::_activeColorSet),
                          Field("_inactiveColorSet", &Self::_inactiveColorSet)};
    }

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _timeText;
    Engine::Ref<Engine::UI::Graphic> _outline;
    Engine::Ref<Engine::UI::Graphic> _side;
    Engine::Ref<Engine::UI::Graphic> _top;
    ColorSet _activeColorSet;
    ColorSet _inactiveColorSet;
};

RUNTIME_TYPE_NAME(UpgradeButton, "Game.UpgradeButton");

// The conversions of UpgradeButton's fields compile once, in upgrade_button.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UpgradeButton);

}  // namespace Game
