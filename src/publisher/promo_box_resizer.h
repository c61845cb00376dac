#pragma once

// A check of the cross-promotion box's size, which changes no size: whether the box's rectangle
// reaches the smallest edge the promo video needs at the resolution its canvas was laid out for
// (140 of 320 logical units of the reference width). The result is a status line for the
// developer ("Ref 1440×2960 (fallback (1440×2960)) | need ≥ 630 px | current 629×700 px | TOO
// SMALL").

#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace QuillKitInternal {

class PromoBoxResizer final : public Engine::Behaviour {
public:
    static constexpr float MinLogicalSize = 140;
    static constexpr float BaselineWidth = 320;

    // The editor's reset when the component is added: the check, with autoResizeOnAdd.
    void Reset();

    void Recalculate();

    // The override, else the reference of the nearest canvas scaler above that scales with the
    // screen, else 1440 × 2960; `source` tells which.
    [[nodiscard]] Engine::Vector2 GetReferenceResolution(std::string& source) const;

    void SetOverrideReferenceResolution(bool on, const Engine::Vector2& resolution) {
        _overrideReferenceResolution = on;
        _overrideRes = resolution;
    }

    const std::string& Status() const { return _status; }

    float MinPx() const { return _minPx; }

    const Engine::Vector2& RefRes() const { return _refRes; }

    const std::string& RefSource() const { return _refSource; }

    template <class Self = PromoBoxResizer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("autoResizeOnAdd", &Self::_autoResizeOnAdd),
                          Field("increase", &Self::_increase),
                          Field("overrideReferenceResolution", &Self::_overrideReferenceResolution),
                          Field("overrideRes", &Self::_overrideRes)};
    }

private:
    bool _autoResizeOnAdd = true;
    // Kept for the template's data: the check never resizes.
    bool _increase = true;
    bool _overrideReferenceResolution = false;
    Engine::Vector2 _overrideRes{1440, 2960};
    Engine::Vector2 _refRes;
    std::string _refSource;
    float _minPx = 0;
    std::string _status;
};

RUNTIME_TYPE_NAME(PromoBoxResizer, "QuillKit.PromoBoxResizer")

}  // namespace QuillKitInternal
