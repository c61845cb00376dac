#pragma once

// Layout helpers that keep a screen's content clear of the banner advertisement at the bottom
// of the screen (AdsBanner), and two that fix a canvas up when it is enabled:
// - BannerPlacement: a spacer that takes the banner's height when enabled while a banner shows;
// - BannerScalableArea: shrinks and lifts a popup's content once per banner appearance so that
//   its bottom edge stays above the 150-unit banner band, 20 units clear; back to scale 1 when
//   the banner goes;
// - ButtonsContainer: a button row lifted by 100 when created while a banner shows;
// - CanvasRebuildHelper: lays its rectangle out one frame after it is enabled;
// - CanvasRotationHandler: its object's world rotation back to the identity when enabled.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class BannerPlacement final : public Engine::Behaviour {
public:
    void SetParts(Engine::Ref<Engine::UI::LayoutElement> layoutElement, float bannerHeight);

    template <class Self = BannerPlacement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_layoutElement", &Self::_layoutElement),
                          Field("_bannerHeight", &Self::_bannerHeight)};
    }

protected:
    // Only here: a banner that comes later takes no room.
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    float _bannerHeight = 200;
};

RUNTIME_TYPE_NAME(BannerPlacement, "BannerPlacement")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BannerPlacement);

class BannerScalableArea final : public Engine::Behaviour {
public:
    // The band's top stays this far clear of the content.
    static constexpr float OffsetFromBottom = 20;
    // The banner band's height, measured from the parent's bottom edge.
    static constexpr float BannerBandHeight = 150;

    [[nodiscard]] static bool IsAdsActive();

    bool IsActive() const { return _isActive; }

    // The area works from now on.
    void Activate() { _isActive = true; }

    void SetContentRect(Engine::Ref<Engine::UI::RectTransform> popup);
    void UpdateOffset();
    // The overlap of the content's bottom edge with the band (plus the clearance); true above 0.
    [[nodiscard]] bool ShouldScale(float& intersectHeight) const;
    void AddOffset(float height);
    void ResetOffset();

    bool IsOffsetApplied() const { return _currentBannerState; }

    void SetParts(bool shouldActiveOnStart, Engine::Ref<Engine::UI::RectTransform> parentRect,
                  Engine::Ref<Engine::UI::RectTransform> scaleRect,
                  Engine::Ref<Engine::UI::RectTransform> contentTransform);

    template <class Self = BannerScalableArea>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shouldActiveOnStart", &Self::_shouldActiveOnStart),
                          Field("_parentRect", &Self::_parentRect),
                          Field("_scaleRect", &Self::_scaleRect),
                          Field("_contentTransform", &Self::_contentTransform)};
    }

protected:
    void Start() override;
    void Update() override;

private:
    bool _shouldActiveOnStart = false;
    Engine::Ref<Engine::UI::RectTransform> _parentRect;
    Engine::Ref<Engine::UI::RectTransform> _scaleRect;
    Engine::Ref<Engine::UI::RectTransform> _contentTransform;
    bool _currentBannerState = false;
    bool _isActive = false;
};

RUNTIME_TYPE_NAME(BannerScalableArea, "BannerScalableArea")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BannerScalableArea);

class ButtonsContainer final : public Engine::Behaviour {
public:
    static constexpr float BannerLift = 100;

protected:
    void Awake() override;
};

RUNTIME_TYPE_NAME(ButtonsContainer, "ButtonsContainer")

class CanvasRebuildHelper final : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

RUNTIME_TYPE_NAME(CanvasRebuildHelper, "CanvasRebuildHelper")

class CanvasRotationHandler final : public Engine::Behaviour {
protected:
    void OnEnable() override;
};

RUNTIME_TYPE_NAME(CanvasRotationHandler, "CanvasRotationHandler")

// The component types above and `BannerRelativeScale`, for the scenes that name them.
void RegisterBannerLayoutComponentTypes();

}  // namespace Game
