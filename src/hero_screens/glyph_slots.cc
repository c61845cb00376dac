/*
 * Shows and animates the glyph and link of a slot, and runs the popup that picks a glyph kind.
 * SetState compares the old and new state to choose between an instant swap and an animation; the
 * link's fill tween goes through FillProgressSetter, which decides when TrailActivated is raised.
 * Running tweens are killed before a new animation and on destruction, because their callbacks
 * reach back into the slot. In the popup a click passes from a ResourceSelector to
 * GlyphSelector::Select, which reports the kind and then hides.
 */
#include "hero_screens/glyph_slots.h"

#include <cstdlib>
#include <utility>

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/graphic_alpha.h"

namespace Game {

namespace {

// Anything but Special gives the common glyph, None included, so callers rule out None first.
ResourceType GlyphOf(GlyphSlot::State state) {
    return state == GlyphSlot::State::Special ? ResourceType::GlyphSpecial
                                              : ResourceType::GlyphCommon;
}

}  // namespace

void GlyphSlot::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { Pressed.Raise(*this); });
    }
}

void GlyphSlot::OnDestroy() {
    KillTweens();
    Behaviour::OnDestroy();
}

// The link and hiding tweens carry the slot as their id. The drop-in from DOShowDrop is not given
// that id here, so the pictures' own tweens are killed too.
void GlyphSlot::KillTweens() {
    Engine::Tweens::Kill(this);
    for (const Engine::Ref<Engine::UI::Image>& glyph : _glyphs) {
        if (glyph) {
            Engine::Tweens::Kill(glyph.Get());
        }
    }
}

// Sets the fill and the flag directly instead of through FillProgressSetter, so TrailActivated is
// not raised.
void GlyphSlot::Init(State state) {
    _state = state;
    SetGlyphsState(state, false);
    if (state == State::None) {
        _isTrailActivated = false;
        if (_link) {
            _link->SetFillAmount(0);
            _link->SceneObject()->SetActive(false);
        }
    } else {
        // A glyph that was there already: its link is complete and raises nothing.
        _isTrailActivated = true;
        if (_link) {
            _link->SetFillAmount(1);
            _link->SceneObject()->SetActive(true);
        }
    }
}

void GlyphSlot::SetState(State state) {
    const State previous = _state;
    _state = state;
    // The distance between the enum values picks the path: Common (1) to Special (2) is 1 and
    // swaps at once, while None (-1) to Common is 2 and to Special 3, which animate. Renumbering
    // the states would change this.
    if (std::abs(static_cast<int>(state) - static_cast<int>(previous)) < 2) {
        SetGlyphsState(state, false);
        return;
    }
    // A hiding tween still running would otherwise switch off the picture that is now being
    // placed.
    KillTweens();
    SetGlyphsState(state, true);
    if (!_link) {
        return;
    }
    Engine::UI::Image& link = *_link;
    if (state == State::None) {
        Engine::UI::UiTweens::Fade(link, 0, FadeDuration)
            .SetId(this)
            .OnComplete([shown = Engine::Ref<Engine::UI::Image>(_link)] {
                // The callback holds a reference to the image and checks it, since the image may
                // be gone when the fade ends.
                if (shown) {
                    shown->SceneObject()->SetActive(false);
                }
            });
        return;
    }
    // Restores the opacity that an earlier fade-out took to 0.
    link.SetColor(Engine::Color::White());
    link.SceneObject()->SetActive(true);
    // Going through the setter with 0 also clears _isTrailActivated, so the coming fill can raise
    // the event again.
    FillProgressSetter(0);
    // The fill starts after 0.25 s and ends at 0.55 s. The usual OutExpo curve passes one half
    // after a tenth of its time, so TrailActivated comes about 0.28 s after the placing.
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>::From(this), [this] { return FillProgressGetter(); },
        [this](float value) { FillProgressSetter(value); }, 1.0f, FillDuration)
        .SetDelay(FillDelay)
        .SetEase(Engine::Ease::OutExpo)
        .SetId(this);
}

void GlyphSlot::SetButtonEnable(bool enable) {
    if (_button) {
        _button->SetEnabled(enable);
    }
}

float GlyphSlot::FillProgressGetter() const {
    return _link ? _link->FillAmount() : 0.0f;
}

void GlyphSlot::FillProgressSetter(float value) {
    if (!_link) {
        return;
    }
    _link->SetFillAmount(value);
    if (value > 0.5f && !_isTrailActivated) {
        // Set before raising, so a handler that sets the fill above one half again does not raise
        // a second event. Exactly 0.5 does not raise; it re-arms.
        _isTrailActivated = true;
        TrailActivated.Raise();
    } else if (value <= 0.5f && _isTrailActivated) {
        _isTrailActivated = false;
    }
}

void GlyphSlot::SetGlyphsState(State state, bool animate) {
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const Engine::Ref<Engine::UI::Image>& glyph = _glyphs[i];
        if (!glyph) {
            continue;
        }
        Engine::SceneObject& object = *glyph->SceneObject();
        if (state != State::None) {
            object.SetActive(true);
            // The last picture of several keeps its own (the glyph's frame).
            if (i + 1 < _glyphs.size() || _glyphs.size() == 1) {
                // Of three pictures the first two take the icon; a single picture takes it
                // although it is also the last.
                SetResourceIcon(*glyph, GlyphOf(state));
            }
            if (animate) {
                Loomwork::TweeningExtensions::DOShowDrop(*glyph, DropDuration, DropScale);
            } else {
                // The hiding animation ends at alpha 0 and scale 1.2, so an instant show puts both
                // back.
                Loomwork::UI::SetGraphicAlpha(*glyph, 1);
                glyph->Transform().SetLocalScale(Engine::Vector3::One());
            }
        } else if (animate) {
            Engine::TransformTweens::Scale(glyph->Transform(), DropScale, FadeDuration)
                .SetEase(Engine::Ease::OutSine)
                .SetDelay(HideDelay)
                .SetId(this);
            // Runs alongside the scaling with the same delay and length, so the picture is
            // switched off after 0.1 + 0.15 = 0.25 s.
            Engine::UI::UiTweens::Fade(*glyph, 0, FadeDuration)
                .SetEase(Engine::Ease::OutSine)
                .SetDelay(HideDelay)
                .SetId(this)
                .OnComplete([hidden = Engine::Ref<Engine::UI::Image>(glyph)] {
                    if (hidden) {
                        hidden->SceneObject()->SetActive(false);
                    }
                });
        } else {
            object.SetActive(false);
        }
    }
}

void ResourceSelector::Awake() {
    if (_button) {
        // The type is read at the click, so a later SetParts changes what is reported.
        _click = _button->OnClick.Subscribe([this] { ResourceSelected.Raise(_resourceType); });
    }
}

void GlyphSelector::Show(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    SceneObject()->SetActive(true);
    if (_canvasGroup) {
        // Finishes a bounce still under way, so that the new one does not start from a half-scaled
        // panel.
        Engine::Tweens::Complete(_canvasGroup.Get());
        Loomwork::TweeningExtensions::DOShowBounce(*_canvasGroup, ShowSeconds, ShowScale);
    }
}

void GlyphSelector::Hide() {
    SceneObject()->SetActive(false);
}

void GlyphSelector::OnEnable() {
    // Starting from an empty list keeps one subscription per button; a doubled one would report a
    // click twice.
    _subscriptions.clear();
    for (const Engine::Ref<ResourceSelector>& selector : _selectors) {
        if (selector) {
            _subscriptions.push_back(
                selector->ResourceSelected.Subscribe([this](ResourceType type) { Select(type); }));
        }
    }
    if (_closeButton) {
        _subscriptions.push_back(
            _closeButton->OnClick.Subscribe([this] { Select(ResourceType::None); }));
    }
}

void GlyphSelector::OnDisable() {
    _subscriptions.clear();
}

void GlyphSelector::OnDestroy() {
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
    Behaviour::OnDestroy();
}

// Listeners run while the popup is still active. Hide comes last because it leads to OnDisable,
// which drops the subscriptions, including the one delivering this click; a listener that calls
// Show again is therefore overruled.
void GlyphSelector::Select(ResourceType type) {
    ResourceSelected.Raise(type);
    Hide();
}

RUNTIME_RECORD_CONVERSIONS(GlyphSlot)
RUNTIME_RECORD_CONVERSIONS(ResourceSelector)
RUNTIME_RECORD_CONVERSIONS(GlyphSelector)

void RegisterGlyphSlotsComponentTypes() {
    Engine::ComponentTypes::Register<GlyphSlot>();
    Engine::ComponentTypes::Register<ResourceSelector>();
    Engine::ComponentTypes::Register<GlyphSelector>();
}

}  // namespace Game
