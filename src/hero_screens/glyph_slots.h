#pragma once

// The rune circle's small parts:
// - GlyphSlot: one place of the circle, empty or holding a common or a special glyph, with an
//   optional link image that fills when a glyph is placed; TrailActivated is raised once as the
//   fill passes one half (never for a glyph the slot was initialised with).
// - GlyphSelector: the popup that asks which kind of glyph to place; it reports the chosen kind,
//   or None when closed, and hides.
// - ResourceSelector: one button of that popup, standing for one glyph kind.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"

namespace Game {

class GlyphSlot final : public Engine::Behaviour {
public:
    enum class State : std::int32_t {
        None = -1,
        Common = 1,
        Special = 2
    };

    static constexpr float FadeDuration = 0.15f;
    static constexpr float FillDelay = 0.25f;
    static constexpr float FillDuration = 0.3f;
    static constexpr float DropDuration = 0.3f;
    static constexpr float DropScale = 1.2f;
    static constexpr float HideDelay = 0.1f;

    Runtime::Event<GlyphSlot&> Pressed;
    Runtime::Event<> TrailActivated;

    State CurrentState() const { return _state; }

    // The state without animation; a glyph given here counts its link as activated already.
    void Init(State state);

    // The animated change: placing into an empty slot or taking out animates the pictures and
    // the link; common and special swap at once.
    void SetState(State state);

    void SetButtonEnable(bool enable);

    // The link's fill (0 without a link).
    float FillProgressGetter() const;
    void FillProgressSetter(float value);

    void SetParts(Engine::Ref<Engine::UI::Button> button, Engine::Ref<Engine::UI::Image> link,
                  std::vector<Engine::Ref<Engine::UI::Image>> glyphs) {
        _button = std::move(button);
        _link = std::move(link);
        _glyphs = std::move(glyphs);
    }

    template <class Self = GlyphSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_link", &Self::_link),
                          Field("_glyphs", &Self::_glyphs)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetGlyphsState(State state, bool animate);
    void KillTweens();

    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _link;
    std::vector<Engine::Ref<Engine::UI::Image>> _glyphs;
    State _state = State::None;
    bool _isTrailActivated = false;
    Runtime::ScopedSubscription _click;
};

class ResourceSelector final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceType> ResourceSelected;

    ResourceType Type() const { return _resourceType; }

    void SetParts(Engine::Ref<Loomwork::UI::LoomButton> button, ResourceType type) {
        _button = std::move(button);
        _resourceType = type;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    template <class Self = ResourceSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button),
                          Field("_resourceType", &Self::_resourceType)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    ResourceType _resourceType = ResourceType::None;
    Runtime::ScopedSubscription _click;
};

class GlyphSelector final : public Engine::Behaviour {
public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float ShowScale = 1.1f;

    // The chosen glyph kind; None when the player closed the popup.
    Runtime::Event<ResourceType> ResourceSelected;

    // At the world position, bouncing in.
    void Show(const Engine::Vector3& position);

    void Hide();

    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                  Engine::Ref<Engine::UI::Button> closeButton,
                  std::vector<Engine::Ref<ResourceSelector>> selectors) {
        _canvasGroup = std::move(canvasGroup);
        _closeButton = std::move(closeButton);
        _selectors = std::move(selectors);
    }

    template <class Self = GlyphSelector>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_closeButton", &Self::_closeButton),
                          Field("_selectors", &Self::_selectors)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Select(ResourceType type);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _closeButton;
    std::vector<Engine::Ref<ResourceSelector>> _selectors;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GlyphSlot, "Game.GlyphSlot");
RUNTIME_TYPE_NAME(ResourceSelector, "Game.ResourceSelector");
RUNTIME_TYPE_NAME(GlyphSelector, "Game.GlyphSelector");

// The conversions of these components' fields compile once, in glyph_slots.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceSelector);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GlyphSelector);

}  // namespace Game
