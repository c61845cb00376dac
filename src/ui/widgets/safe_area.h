#pragma once

// Fits a UI element to the device's safe area: stretches it over its parent and insets each side
// by the screen's cut-out on that side (notches, rounded corners, system bars), in canvas units.
//
// Applying it: nothing while the component applies its own change, is disabled or its object is
// inactive. Without a canvas among the element's parents it logs "Cannot find canvas in parent."
// each time. The insets are the screen's margins around the safe area in whole pixels (cut
// towards zero), 0 on an ignored side, times the canvas's scale factor; each inset above 0 is
// then reduced by the expansion of its side, not below 0, when an expansion is set and its
// platforms include Android (the build platform of this client). Nothing changes when the anchors
// and offsets already match. When it applies is set by LayoutTrigger: when loaded, before the
// first frame, when enabled, and when the rectangle changes size (then once more in any case).

#include <cstdint>
#include <optional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/driven_rect_transform_tracker.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

enum class LayoutTrigger : std::uint8_t {
    None = 0,
    Loaded = 1,
    FirstFrame = 2,
    Enabled = 4,
    SizeChanged = 8,
};

RUNTIME_FLAG_ENUM(LayoutTrigger)

// The platforms an expansion of the safe area applies on. Its own flags: the live-ops platform
// list numbers its members differently.
enum class Platforms : std::uint8_t {
    None = 0,
    iOS = 1,
    Android = 2,
};

RUNTIME_FLAG_ENUM(Platforms)

class SafeArea : public Engine::Behaviour, public Engine::UI::RectTransformDimensionsListener {
public:
    static constexpr LayoutTrigger DefaultLayoutTrigger =
        LayoutTrigger::Loaded | LayoutTrigger::Enabled | LayoutTrigger::SizeChanged;

    // Scene configuration, given before the element loads.
    struct Setup {
        LayoutTrigger layoutTrigger = DefaultLayoutTrigger;
        bool ignoreTop = false;
        bool ignoreRight = false;
        bool ignoreBottom = false;
        bool ignoreLeft = false;
        std::optional<Engine::UI::RectOffset> expandArea = std::nullopt;
        Platforms expandPlatforms = Platforms::iOS;
        // Read only on iOS builds.
        bool doNotExpandOnOldIphones = true;
    };

    void Configure(const Setup& setup) { _setup = setup; }

    void UpdateRectTransform();

    // The screen's size and the device's safe area, in pixels.
    static void GetScreenData(Engine::Vector2& screenSize, Engine::Rect& safeArea);

    // The expansion the last application used.
    const Engine::UI::RectOffset& Expand() const { return _expand; }

    const Engine::UI::DrivenRectTransformTracker& Tracker() const { return _transformTracker; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

private:
    const Engine::Ref<Engine::UI::RectTransform>& Rect();

    Setup _setup;
    Engine::UI::DrivenRectTransformTracker _transformTracker;
    Engine::Ref<Engine::UI::RectTransform> _rectTransform;
    Engine::Ref<Engine::UI::Canvas> _canvas;
    bool _layoutLocked = false;
    Engine::UI::RectOffset _expand;
};

RUNTIME_TYPE_NAME(SafeArea, "Loomwork.UI.SafeArea")

}  // namespace Loomwork::UI
