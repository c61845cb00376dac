#pragma once

// A burst of rays around the element's origin (its pivot, not the centre of its rectangle): a
// star of RaysCount rays, the first along +x and the others counter-clockwise, whose tips lie on
// the largest circle that fits the element and which are joined at an inner circle, with the
// inner points halfway between the rays. 3N + 1 vertices and 3N triangles.
//
// Default mode: each ray is a quad standing on the inner circle and the inner disc a fan; the
// inner points take their own place in the sprite, or its centre with the centre filled. Muddy
// mode: every triangle fans out from the centre and the inner points take the sprite's rim, so
// its centre-to-rim shading runs along each ray. A count of 1 or less is raised to 2 for good
// when the mesh is built, with a warning.

#include <cstdint>

#include "platform/engine/ui/vertex_helper.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/base_sprite_image.h"

namespace Loomwork::UI {

enum class RaysImageMode : std::uint8_t {
    Default = 0,
    Muddy = 1,
};

class RaysImage : public BaseSpriteImage {
public:
    // The setters do nothing for the stored value; otherwise they store it and rebuild the mesh.
    RaysImageMode Mode() const { return _mode; }

    void SetMode(RaysImageMode mode);

    int RaysCount() const { return _raysCount; }

    void SetRaysCount(int count);

    float RayWidth() const { return _rayWidth; }

    void SetRayWidth(float width);

    float InnerRadius() const { return _innerRadius; }

    void SetInnerRadius(float radius);

    // Scene configuration: the inner points of the default mode take the sprite's centre.
    void SetFillCenter(bool value) { _fillCenter = value; }

    // Half the smaller side of the layout rectangle.
    float GetOuterRadius() const;

    // clamp01((normal + 1) / 2) per component.
    static Engine::Vector2 GetUvForNormal(const Engine::Vector2& normal);

    // clamp01((normal * radius + 1) / 2) per component, `radius` relative to the outer radius.
    static Engine::Vector2 GetUvForPointOnCircle(const Engine::Vector2& normal, float radius);

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;

private:
    // Each adds one vertex in the graphic's colour and answers its index.
    int AddVertex(Engine::UI::VertexHelper& builder, const Engine::Vector2& point,
                  const Engine::Vector2& uv) const;
    // An inner point at `angle` on the circle of `radius`, its UV by the mode.
    int AddPointOnCircle(Engine::UI::VertexHelper& builder, float angle, float radius,
                         float outerRadius) const;
    // normal * radius + (normal.y, -normal.x) * offset, at the UV of the normal.
    int AddPointOnTangent(Engine::UI::VertexHelper& builder, const Engine::Vector2& normal,
                          float radius, float offset) const;

    int _raysCount = 6;
    float _rayWidth = 10;
    float _innerRadius = 20;
    RaysImageMode _mode = RaysImageMode::Default;
    bool _fillCenter = false;
};

RUNTIME_TYPE_NAME(RaysImage, "Loomwork.UI.RaysImage")

}  // namespace Loomwork::UI
