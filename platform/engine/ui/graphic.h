#pragma once

// The base of drawn UI elements: a colour (its alpha fades the element), a material, the texture
// it samples, whether it catches pointer input, and the mesh it builds.
//
// Rebuilds: a change that alters the mesh calls SetVerticesDirty, one that alters what is sampled
// SetMaterialDirty; the canvas update pass (CanvasUpdateRegistry, a phase of its own after
// LateUpdate) then rebuilds each marked graphic once: the mesh through OnPopulateMesh, the
// material by taking the current texture. Graphics that are disabled or inactive are skipped
// and rebuilt in full once enabled again; a change of the element's rectangle marks the mesh.
// Each graphic counts its rebuilds, so "nothing changed, nothing rebuilt" can be checked.
// Derived graphics that override OnEnable or OnDisable call these first.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/texture.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/vertex_helper.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class Graphic : public Behaviour, public RectTransformDimensionsListener {
public:
    // A graphic that keeps its colour elsewhere overrides both.
    virtual const Engine::Color& Color() const { return _color; }

    // Marks the mesh when the colour changes (it is baked into the vertices).
    virtual void SetColor(const Engine::Color& color);

    // The alpha the canvas renderer multiplies the graphic by, apart from its colour (1 unless
    // faded).
    float RenderedAlpha() const { return _renderedAlpha; }

    // Fades the rendered alpha to `alpha` over `duration` seconds of game time (real time with
    // `ignoreTimeScale`), at once for 0; a new fade replaces a running one.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    bool RaycastTarget() const { return _raycastTarget; }

    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The material set on the graphic, else its kind's default (the default UI material unless
    // a kind has its own).
    Ref<Engine::Material> Material() const;
    void SetMaterial(Ref<Engine::Material> material);

    // One material without a texture, shared by every graphic that has none of its own.
    static const Ref<Engine::Material>& DefaultMaterial();

    // The texture the graphic samples: the engine's white texture unless a graphic says otherwise.
    virtual Ref<Texture2D> MainTexture() const;

    // The element's rectangle in its own space (empty without a rect transform).
    Engine::Rect LayoutRect() const;

    // The rectangle snapped to pixels. The stand-in draws no pixels, so it is LayoutRect().
    Engine::Rect GetPixelAdjustedRect() const { return LayoutRect(); }

    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }

    // Ignored while the graphic is not running (enabling it rebuilds everything anyway). A
    // graphic that never draws may ignore them always.
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();

    // What the last rebuild pass made: the mesh, and the texture the material update took.
    const UIMesh& Mesh() const { return _mesh; }

    const Ref<Texture2D>& RenderedTexture() const { return _renderedTexture; }

    // The material the last material update rendered with (MaterialForRendering).
    const Ref<Engine::Material>& RenderedMaterial() const { return _renderedMaterial; }

    int MeshRebuildCount() const { return _meshRebuilds; }

    int MaterialRebuildCount() const { return _materialRebuilds; }

    template <class Self = Graphic>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Property("enabled", &Self::Enabled, &Self::SetEnabled),
            Runtime::Property("color", &Self::Color, &Self::SetColor),
            Runtime::Property("raycastTarget", &Self::RaycastTarget, &Self::SetRaycastTarget),
            Runtime::Field("material", &Self::_material)};
    }

protected:
    Graphic() = default;

    // Fills `builder` (already cleared) with the mesh; by default one quad over the pixel-adjusted
    // rectangle in the graphic's colour, UVs 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& builder);

    virtual Ref<Engine::Material> KindDefaultMaterial() const { return DefaultMaterial(); }

    // The material a material update renders with: Material() itself.
    virtual Ref<Engine::Material> MaterialForRendering() { return Material(); }

    void OnEnable() override { SetAllDirty(); }

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    friend class CanvasUpdateRegistry;

    // The pass's work for this graphic: whatever is marked, once.
    void Rebuild(VertexHelper& builder);

    Engine::Color _color = Engine::Color::White();
    float _renderedAlpha = 1;
    bool _raycastTarget = true;
    Ref<Engine::Material> _material;
    bool _verticesDirty = false;
    bool _materialDirty = false;
    // In the registry's queue for the next pass.
    bool _queued = false;
    UIMesh _mesh;
    Ref<Texture2D> _renderedTexture;
    Ref<Engine::Material> _renderedMaterial;
    int _meshRebuilds = 0;
    int _materialRebuilds = 0;
};

RUNTIME_TYPE_NAME(Graphic, "Engine.UI.Graphic")

// A graphic that masks can clip. The stand-in keeps the flag; it clips nothing.
class MaskableGraphic : public Graphic {
public:
    bool Maskable() const { return _maskable; }

    void SetMaskable(bool value) { _maskable = value; }

    // What the masking step makes of `baseMaterial`: the stand-in has no masks, so the material
    // itself. Kinds that write their own parameters override it.
    virtual Ref<Engine::Material> GetModifiedMaterial(const Ref<Engine::Material>& baseMaterial) {
        return baseMaterial;
    }

    template <class Self = MaskableGraphic>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<Graphic, Self>(),
            std::tuple{Runtime::Property("maskable", &Self::Maskable, &Self::SetMaskable)});
    }

protected:
    MaskableGraphic() = default;

    Ref<Engine::Material> MaterialForRendering() override {
        return GetModifiedMaterial(Material());
    }

private:
    bool _maskable = true;
};

RUNTIME_TYPE_NAME(MaskableGraphic, "Engine.UI.MaskableGraphic")

}  // namespace Engine::UI
