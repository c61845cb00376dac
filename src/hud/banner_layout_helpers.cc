/*
 * Keeps layouts clear of the ad banner. BannerPlacement and ButtonsContainer ask for the banner
 * once, on enabling or waking, while BannerScalableArea asks every frame while active and shrinks
 * its content when the banner would cover it. The canvas helpers at the end do not depend on the
 * banner: one rebuilds a layout a frame after enabling, the other clears a rotation.
 */
#include "hud/banner_layout_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hud/ads_banner.h"
#include "hud/banner_relative_scale.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The largest share of the parent an offset takes, so that the content keeps a size.
constexpr float kMaxOffsetRatio = 0.9f;

// Takes the Ref by value because the routine outlives the call that started it. The rectangle may
// be gone after the one-frame wait, so it is tested again.
Engine::Routine RebuildNextFrame(Engine::Ref<Engine::UI::RectTransform> rect) {
    co_yield nullptr;
    if (rect) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace

// --- BannerPlacement ---

void BannerPlacement::SetParts(Engine::Ref<Engine::UI::LayoutElement> layoutElement,
                               float bannerHeight) {
    _layoutElement = std::move(layoutElement);
    _bannerHeight = bannerHeight;
}

void BannerPlacement::OnEnable() {
    if (_layoutElement) {
        // Asked only on enabling: a banner that comes or goes later changes the height at the next
        // enabling.
        _layoutElement->SetPreferredHeight(AdsBanner::IsActive() ? _bannerHeight : 0.0f);
    }
}

void BannerPlacement::OnDisable() {
    if (_layoutElement) {
        _layoutElement->SetPreferredHeight(0);
    }
}

// --- BannerScalableArea ---

bool BannerScalableArea::IsAdsActive() {
    return AdsBanner::IsActive();
}

void BannerScalableArea::SetParts(bool shouldActiveOnStart,
                                  Engine::Ref<Engine::UI::RectTransform> parentRect,
                                  Engine::Ref<Engine::UI::RectTransform> scaleRect,
                                  Engine::Ref<Engine::UI::RectTransform> contentTransform) {
    _shouldActiveOnStart = shouldActiveOnStart;
    _parentRect = std::move(parentRect);
    _scaleRect = std::move(scaleRect);
    _contentTransform = std::move(contentTransform);
}

void BannerScalableArea::SetContentRect(Engine::Ref<Engine::UI::RectTransform> popup) {
    // Changes only what is measured; an offset already applied stays until the banner goes.
    _contentTransform = std::move(popup);
}

void BannerScalableArea::Start() {
    if (_shouldActiveOnStart) {
        _isActive = true;
    }
}

void BannerScalableArea::Update() {
    if (_isActive) {
        UpdateOffset();
    }
}

void BannerScalableArea::UpdateOffset() {
    const bool banner = IsAdsActive();
    // The state turns true only when an offset is applied. Until then the overlap is measured
    // every frame, so content that moves down later is still caught; afterwards it is not, as the
    // content has been scaled and its corner no longer shows the original overlap.
    if (banner && !_currentBannerState) {
        if (float overlap = 0; ShouldScale(overlap)) {
            AddOffset(overlap);
        }
    } else if (!banner && _currentBannerState) {
        ResetOffset();
    }
}

bool BannerScalableArea::ShouldScale(float& intersectHeight) const {
    intersectHeight = 0;
    if (!_contentTransform || !_parentRect) {
        return false;
    }
    // The content's bottom left corner in the parent's own space, so that it compares with the
    // parent's height.
    const Engine::Vector3 bottomLeft =
        _parentRect->Transform().InverseTransformPoint(_contentTransform->WorldCorners()[0]);
    const float parentHeight = _parentRect->Rect().height;
    // With the parent's origin at its centre, y + height / 2 is the corner's distance from the
    // bottom: y = -480 in a parent 1000 tall is 20. What the band and its margin reach above that
    // is the overlap, and at or below 0 nothing is covered.
    intersectHeight = BannerBandHeight - (bottomLeft.y + parentHeight / 2) + OffsetFromBottom;
    return intersectHeight > 0;
}

void BannerScalableArea::AddOffset(float height) {
    if (!_parentRect || !_scaleRect) {
        return;
    }
    const Engine::Rect parent = _parentRect->Rect();
    // A parent without height, or a height that is no number, gives no offset to compute.
    if (!(parent.height > 0) || !std::isfinite(height) || !std::isfinite(parent.width)) {
        return;
    }
    // Set only past the checks above, so that a parent without a usable size is tried again next
    // frame.
    _currentBannerState = true;
    // An overlap of 100 in a parent of 1000 gives a ratio of 0.1 and a scale of 0.9; at the
    // largest ratio the scale is still 0.1.
    const float ratio = std::clamp(height / parent.height, 0.0f, kMaxOffsetRatio);
    const float scale = 1 - ratio;
    _scaleRect->Transform().SetLocalScale(Engine::Vector3(scale, scale, 1));
    const Engine::Vector3 origin = _parentRect->Transform().Position();
    const Engine::Vector2 pivot = _scaleRect->Pivot();
    const float width = parent.width;
    const float tall = parent.height;
    Engine::Vector3 position = _scaleRect->Transform().Position();
    // Centred across the parent: a pivot of 0.5 adds nothing, and other pivots shift by their
    // share of the reduced width.
    position.x = origin.x + (width - ratio * width) * (pivot.x - 0.5f);
    // The last term lifts the area by half of the height given up. With a ratio of 0.1 and a
    // height of 1000 the centre rises by 50, so the 900 left reach the top and leave 100 free
    // below.
    position.y = origin.y + (tall - ratio * tall) * (pivot.y - 0.5f) + ratio * tall * 0.5f;
    _scaleRect->Transform().SetPosition(position);
}

void BannerScalableArea::ResetOffset() {
    _currentBannerState = false;
    if (_scaleRect) {
        // The earlier position is not remembered, so the rectangle has to be one that rests at
        // anchored position 0.
        _scaleRect->SetAnchoredPosition(Engine::Vector2(0, 0));
        _scaleRect->Transform().SetLocalScale(Engine::Vector3::One());
    }
}

// --- ButtonsContainer, CanvasRebuildHelper, CanvasRotationHandler ---

void ButtonsContainer::Awake() {
    if (!AdsBanner::IsActive()) {
        return;
    }
    if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        Engine::Vector2 position = rect->AnchoredPosition();
        // Lifted once on waking; nothing here lowers it again when the banner goes.
        position.y += BannerLift;
        rect->SetAnchoredPosition(position);
    }
}

void CanvasRebuildHelper::OnEnable() {
    // An object without a RectTransform passes an empty Ref, and the routine then ends without a
    // rebuild.
    StartRoutine(RebuildNextFrame(SceneObject()->GetComponent<Engine::UI::RectTransform>()));
}

void CanvasRotationHandler::OnEnable() {
    Transform().SetRotation(Engine::Quaternion::Identity());
}

RUNTIME_RECORD_CONVERSIONS(BannerPlacement)
RUNTIME_RECORD_CONVERSIONS(BannerScalableArea)

void RegisterBannerLayoutComponentTypes() {
    Engine::ComponentTypes::Register<BannerPlacement>();
    // Declared in its own header, but registered here with the rest.
    Engine::ComponentTypes::Register<BannerRelativeScale>();
    Engine::ComponentTypes::Register<BannerScalableArea>();
    Engine::ComponentTypes::Register<ButtonsContainer>();
    Engine::ComponentTypes::Register<CanvasRebuildHelper>();
    Engine::ComponentTypes::Register<CanvasRotationHandler>();
}

}  // namespace Game
