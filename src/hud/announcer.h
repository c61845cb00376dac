#pragma once

// The HUD's announcer: a short word or line flashed in the middle of the screen with a coloured
// outline, either a random exclamation of its good or bad list or a given text. A show pops the
// text in over 0.4 s (peak scale 1.2) on real time and draws the outline in 0.1 s later; with a
// time above 0 the text hides by itself time + 0.4 s of game time later, and a new show cancels
// that pending hide. Hiding takes 0.2 s and deactivates the object. An empty list shows nothing.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class Announcer final : public Engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.4f;
    static constexpr float ShowPeakScale = 1.2f;
    static constexpr float OutlineDelay = 0.1f;
    static constexpr float OutlineDuration = 0.2f;
    static constexpr float HideDuration = 0.2f;
    // How long ShowGood and ShowBad keep their word up.
    static constexpr float WordTime = 0.8f;

    // `time` at or below 0 keeps the text until Hide; no colour takes the good one.
    void Show(const std::string& text, float time,
              std::optional<Engine::Color> outlineColor = std::nullopt);
    void ShowGood();
    // A good word that stays until Hide.
    void ShowGoodInfinite();
    void ShowBad();
    void Hide();

    // The text shown last.
    std::string Text() const { return _text ? _text->Text() : std::string(); }

    // Scene configuration, before the announcer wakes.
    struct Parts {
        Engine::Ref<Engine::UI::UIText> text;
        Engine::Ref<Engine::UI::Outline> outline;
        Engine::Color goodOutlineColor;
        Engine::Color badOutlineColor;
        std::vector<std::string> good;
        std::vector<std::string> bad;
    };

    void SetParts(Parts parts);

    // Raised with each text as its show starts; the headless front end follows it.
    static Runtime::Event<const Announcer&, const std::string&>& Shown();

    template <class Self = Announcer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text),
                          Field("_outline", &Self::_outline),
                          Field("_goodOutlineColor", &Self::_goodOutlineColor),
                          Field("_badOutlineColor", &Self::_badOutlineColor),
                          Field("_good", &Self::_good),
                          Field("_bad", &Self::_bad)};
    }

protected:
    // The text and the outline start invisible; the outline's distance is kept as its width.
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowRandom(const std::vector<std::string>& words, float time, const Engine::Color& color);

    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Outline> _outline;
    Engine::Color _goodOutlineColor{0.2f, 0.6f, 0.1f, 1};
    Engine::Color _badOutlineColor{0.7f, 0.1f, 0.1f, 1};
    std::vector<std::string> _good;
    std::vector<std::string> _bad;
    float _outlineWidth = 0;
};

RUNTIME_TYPE_NAME(Announcer, "Game.Announcer");

// The conversions of the announcer's fields compile once, in announcer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(Announcer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(Announcer);

}  // namespace Game
