/*
 * Turns the screen's margins around the safe area into the offsets of a fully stretched rectangle.
 * The lifecycle and size-change handlers all end in UpdateRectTransform, which computes the
 * insets, compares them with the current layout and writes only on a difference. Its writes can
 * raise the size-change handler again, so a lock flag shared between the two stops the recursion.
 * While enabled, the element also registers the properties it controls with a tracker.
 */
#include "ui/widgets/safe_area.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/runtime/console.h"

namespace Loomwork::UI {

namespace {

using Engine::UI::DrivenTransformProperties;

// Compares the squared distance, so 1e-10 means points closer than 0.00001 units count as equal.
bool NearlyEqual(const Engine::Vector2& a, const Engine::Vector2& b) {
    const Engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

// The element's own change: every property the safe area sets.
constexpr DrivenTransformProperties kDriven =
    DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::AnchoredPositionY
    | DrivenTransformProperties::AnchoredPositionZ | DrivenTransformProperties::AnchorMinX
    | DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxX
    | DrivenTransformProperties::AnchorMaxY | DrivenTransformProperties::SizeDeltaX
    | DrivenTransformProperties::SizeDeltaY;

}  // namespace

void SafeArea::GetScreenData(Engine::Vector2& screenSize, Engine::Rect& safeArea) {
    screenSize = {static_cast<float>(Engine::Screen::Width()),
                  static_cast<float>(Engine::Screen::Height())};
    safeArea = Engine::Screen::SafeArea();
}

const Engine::Ref<Engine::UI::RectTransform>& SafeArea::Rect() {
    // Looked up on first use and kept; while nothing is found, each call searches again.
    if (!_rectTransform) {
        _rectTransform = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    }
    return _rectTransform;
}

void SafeArea::UpdateRectTransform() {
    // Rect() comes last and also fills the cache, so the dereference further down has a transform
    // to work on.
    if (_layoutLocked || !Enabled() || !SceneObject()->ActiveInHierarchy() || !Rect()) {
        return;
    }
    if (!_canvas) {
        _canvas = SceneObject()->GetComponentInParent<Engine::UI::Canvas>();
    }
    if (!_canvas) {
        Runtime::Console::LogError("Cannot find canvas in parent.");
        return;
    }
    Engine::Vector2 screen;
    Engine::Rect safe;
    GetScreenData(screen, safe);
    // Whole pixels, cut towards zero.
    auto inset = [](float pixels, bool ignored) {
        // The cut comes before the scaling: 10.8 pixels at scale 2 give 20, not 21.
        return ignored ? 0.0f : static_cast<float>(static_cast<int>(pixels));
    };
    const float scale = _canvas->ScaleFactor();
    float left = inset(safe.x, _setup.ignoreLeft) * scale;
    float bottom = inset(safe.y, _setup.ignoreBottom) * scale;
    float right = inset(screen.x - (safe.x + safe.width), _setup.ignoreRight) * scale;
    float top = inset(screen.y - (safe.y + safe.height), _setup.ignoreTop) * scale;

    // The flag test means that an expansion left on the default platforms, iOS alone, yields zero
    // offsets here.
    _expand = _setup.expandArea && Runtime::HasFlag(_setup.expandPlatforms, Platforms::Android)
                  ? *_setup.expandArea
                  : Engine::UI::RectOffset{};
    auto reduce = [](float& side, int by) {
        // A side without an inset is skipped, so even a negative expansion cannot create one
        // there; on a side above 0 it would widen the inset.
        if (side > 0) {
            side = std::max(0.0f, side - static_cast<float>(by));
        }
    };
    reduce(left, _expand.left);
    reduce(right, _expand.right);
    reduce(top, _expand.top);
    reduce(bottom, _expand.bottom);

    Engine::UI::RectTransform& rect = *Rect();
    const Engine::Vector2 offsetMin{left, bottom};
    // The upper offset is measured from the parent's top right corner, so insets point inwards as
    // negatives: 90 at the top gives (0, -90).
    const Engine::Vector2 offsetMax{-right, -top};
    if (NearlyEqual(rect.AnchorMin(), {0, 0}) && NearlyEqual(rect.AnchorMax(), {1, 1})
        && NearlyEqual(rect.OffsetMin(), offsetMin) && NearlyEqual(rect.OffsetMax(), offsetMax)) {
        return;
    }
    // Each setter below may report a size change, which calls this method again while only part of
    // the values is written; the lock makes those calls return at once.
    _layoutLocked = true;
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    _layoutLocked = false;
}

void SafeArea::Awake() {
    if (Runtime::HasFlag(_setup.layoutTrigger, LayoutTrigger::Loaded)) {
        UpdateRectTransform();
    }
}

void SafeArea::Start() {
    if (Runtime::HasFlag(_setup.layoutTrigger, LayoutTrigger::FirstFrame)) {
        UpdateRectTransform();
    }
}

void SafeArea::OnEnable() {
    if (Runtime::HasFlag(_setup.layoutTrigger, LayoutTrigger::Enabled)) {
        UpdateRectTransform();
    }
    if (Rect()) {
        // Registered whatever the trigger is, since a size change can apply the layout in any
        // configuration.
        _transformTracker.Add(Rect(), kDriven);
    }
}

void SafeArea::OnDisable() {
    _transformTracker.Clear();
    if (Rect()) {
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*Rect());
    }
}

void SafeArea::OnRectTransformDimensionsChange() {
    if (Runtime::HasFlag(_setup.layoutTrigger, LayoutTrigger::SizeChanged)) {
        UpdateRectTransform();
    }
    UpdateRectTransform();
}

}  // namespace Loomwork::UI
