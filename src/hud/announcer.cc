/*
 * Flashes a text and its outline by starting tweens and a timed hide. Show is the one way in:
 * ShowGood, ShowGoodInfinite and ShowBad pick a word and pass it on, and Hide plays the way out,
 * called by the timer or from outside. Both first kill what still runs on the same text and
 * outline, so the latest call wins. SetParts has to come before Awake, which takes the outline's
 * full width from the part.
 */
#include "hud/announcer.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/tweening/tweening_extensions.h"

namespace Game {

namespace {

using Loomwork::TweeningExtensions;

// The outline's colour alpha and its distance (the same in x and y) move together.
void TweenOutline(Engine::UI::Outline& outline, float alpha, float width, Engine::Ease ease,
                  float delay) {
    // The lambdas hold a bare pointer, so neither tween may outlive the outline; OnDestroy ends
    // both through the id set here.
    const Engine::Ref<Engine::Object> owner(Engine::Ref<Engine::UI::Outline>::From(&outline));
    Engine::UI::Outline* target = &outline;
    Engine::Tweens::To(
        owner, [target] { return target->EffectColor().a; },
        [target](float a) { target->SetEffectColor(target->EffectColor().WithAlpha(a)); }, alpha,
        Announcer::OutlineDuration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(target);
    // Reads x alone but writes both axes, so a distance of (3, -3) in the scene comes back as (3,
    // 3).
    Engine::Tweens::To(
        owner, [target] { return target->EffectDistance().x; },
        [target](float w) {
            target->SetEffectDistance({w, w});
        },
        width, Announcer::OutlineDuration)
        .SetEase(ease)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(target);
}

}  // namespace

// One event for all announcers, made on first use, which is why the announcer is passed along with
// the text.
Runtime::Event<const Announcer&, const std::string&>& Announcer::Shown() {
    static Runtime::Event<const Announcer&, const std::string&> event;
    return event;
}

void Announcer::SetParts(Parts parts) {
    _text = std::move(parts.text);
    _outline = std::move(parts.outline);
    _goodOutlineColor = parts.goodOutlineColor;
    _badOutlineColor = parts.badOutlineColor;
    _good = std::move(parts.good);
    _bad = std::move(parts.bad);
}

void Announcer::Awake() {
    if (_text) {
        _text->SetColor(_text->Color().WithAlpha(0));
    }
    if (_outline) {
        _outline->SetEffectColor(_outline->EffectColor().WithAlpha(0));
        // Read before the distance is zeroed; the other way round each show would grow the outline
        // to 0.
        _outlineWidth = _outline->EffectDistance().x;
        _outline->SetEffectDistance({0, 0});
    }
}

void Announcer::OnDestroy() {
    if (_outline) {
        Engine::Tweens::Kill(_outline.Get());
    }
}

void Announcer::Show(const std::string& text, float time,
                     std::optional<Engine::Color> outlineColor) {
    const Engine::Color color = outlineColor.value_or(_goodOutlineColor);
    // A finished Hide leaves the object inactive, so it is switched on before anything is started
    // on it.
    SceneObject()->SetActive(true);
    StopAllRoutines();  // a pending hide among them
    // Without a text nothing is shown: no outline, no timed hide and no event.
    if (!_text) {
        return;
    }
    Engine::UI::Graphic* graphic = _text.Get();
    Engine::Tweens::Kill(graphic);
    _text->SetText(text);
    // A bounce killed half-way leaves its scale behind, so the new one starts from 1.
    _text->Transform().SetLocalScale(Engine::Vector3::One());
    TweeningExtensions::DOShowBounce(*graphic, ShowDuration, ShowPeakScale);
    if (_outline) {
        Engine::Tweens::Kill(_outline.Get());
        // Only the alpha restarts from 0; the distance goes on from where the last show or hide
        // left it.
        _outline->SetEffectColor(color.WithAlpha(0));
        TweenOutline(*_outline, 1, _outlineWidth, Engine::Ease::InQuad, OutlineDelay);
    }
    if (time > 0) {
        // A word of 0.8 s hides 1.2 s after its show, as the pop-in does not count towards its
        // time.
        Tarn::Extensions::EngineClassesExtensions::Delayed(
            *this, [this] { Hide(); }, time + ShowDuration);
    }
    Shown().Raise(*this, text);
}

void Announcer::ShowRandom(const std::vector<std::string>& words, float time,
                           const Engine::Color& color) {
    // An empty list has no valid index to draw, so it returns before the random call.
    if (words.empty()) {
        return;
    }
    Show(words[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(words.size())))],
         time, color);
}

void Announcer::ShowGood() {
    ShowRandom(_good, WordTime, _goodOutlineColor);
}

void Announcer::ShowGoodInfinite() {
    ShowRandom(_good, -1, _goodOutlineColor);
}

void Announcer::ShowBad() {
    ShowRandom(_bad, WordTime, _badOutlineColor);
}

void Announcer::Hide() {
    if (_text) {
        Engine::UI::Graphic* graphic = _text.Get();
        Engine::Tweens::Kill(graphic);
        auto [alpha, scale] = TweeningExtensions::DOHideBounce(*graphic, HideDuration);
        // The object goes inactive only once the fade is done, and the announcer may be gone by
        // then. Without a text there is no fade, and the object stays active.
        alpha.OnComplete([self = Engine::Ref<Announcer>::From(this)] {
            if (self) {
                self->SceneObject()->SetActive(false);
            }
        });
    }
    if (_outline) {
        Engine::Tweens::Kill(_outline.Get());
        // No delay here: at 0.2 s the outline takes as long as the text's fade, so both are gone
        // when the object switches off.
        TweenOutline(*_outline, 0, 0, Engine::Ease::OutQuad, 0);
    }
}

RUNTIME_RECORD_CONVERSIONS(Announcer)
ENGINE_COMPONENT_TYPE(Announcer)

}  // namespace Game
