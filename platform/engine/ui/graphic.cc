/*
 * Tracks what has changed on a graphic and rebuilds just that. Setters compare, store and mark;
 * marking sets a dirty flag and queues the graphic with CanvasUpdateRegistry, whose pass later
 * calls Rebuild. Mesh and material have separate flags, so a colour change leaves the material
 * alone. Rendered alpha stays outside this path: fading it marks nothing.
 */
#include "platform/engine/ui/graphic.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/runtime/process_resets.h"

namespace Engine::UI {

namespace {

Ref<Engine::Material>& SharedDefaultMaterial() {
    static Ref<Engine::Material> material;
    return material;
}

// Drops the shared material, so the next DefaultMaterial call makes a new one.
RUNTIME_PROCESS_RESET(Engine, [] { SharedDefaultMaterial() = {}; });

}  // namespace

void Graphic::SetColor(const Engine::Color& color) {
    if (_color == color) {
        return;
    }
    _color = color;
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The field's address identifies the fade. Killing the running one comes first, also for an
    // immediate change, or it would go on overwriting the new alpha.
    Tweens::KillTarget(&_renderedAlpha);
    if (duration <= 0) {
        _renderedAlpha = alpha;
        return;
    }
    Tweens::To(
        Ref<Object>::From(this), [this] { return _renderedAlpha; },
        [this](float value) { _renderedAlpha = value; }, alpha, duration)
        .SetTarget(&_renderedAlpha)
        .SetTimeMode(ignoreTimeScale ? TimeMode::Unscaled : TimeMode::Scaled);
}

Ref<Engine::Material> Graphic::Material() const {
    return _material ? _material : KindDefaultMaterial();
}

void Graphic::SetMaterial(Ref<Engine::Material> material) {
    if (_material == material) {
        return;
    }
    _material = std::move(material);
    SetMaterialDirty();
}

const Ref<Engine::Material>& Graphic::DefaultMaterial() {
    Ref<Engine::Material>& material = SharedDefaultMaterial();
    // Made on first use, and again after a reset has emptied the reference.
    if (!material) {
        material = Engine::Material::Create("Default UI Material");
    }
    return material;
}

Ref<Texture2D> Graphic::MainTexture() const {
    return Texture2D::WhiteTexture();
}

Engine::Rect Graphic::LayoutRect() const {
    const Ref<Engine::SceneObject> owner = SceneObject();
    const Ref<RectTransform> rect = owner ? owner->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->Rect() : Engine::Rect{};
}

void Graphic::SetVerticesDirty() {
    // A mark can be dropped here because OnEnable marks both mesh and material.
    if (!IsActiveAndEnabled()) {
        return;
    }
    _verticesDirty = true;
    CanvasUpdateRegistry::RegisterForRebuild(*this);
}

void Graphic::SetMaterialDirty() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _materialDirty = true;
    CanvasUpdateRegistry::RegisterForRebuild(*this);
}

void Graphic::OnPopulateMesh(VertexHelper& builder) {
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Color32 color = Color32::From(Color());
    builder.AddVert({rect.XMin(), rect.YMin(), 0}, color, {0, 0});
    builder.AddVert({rect.XMin(), rect.YMax(), 0}, color, {0, 1});
    builder.AddVert({rect.XMax(), rect.YMax(), 0}, color, {1, 1});
    builder.AddVert({rect.XMax(), rect.YMin(), 0}, color, {1, 0});
    // The corners run from (XMin, YMin) by way of (XMin, YMax), and the two triangles share the
    // diagonal between vertices 0 and 2. The indices count from 0, so the builder must be empty on
    // entry.
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild(VertexHelper& builder) {
    if (_materialDirty) {
        // Cleared before the work, so a mark made during the rebuild survives for the next pass.
        // If the work throws, the flag stays clear and the graphic waits for a new mark.
        _materialDirty = false;
        _renderedMaterial = MaterialForRendering();
        _renderedTexture = MainTexture();
        ++_materialRebuilds;
    }
    if (_verticesDirty) {
        _verticesDirty = false;
        builder.Clear();
        OnPopulateMesh(builder);
        // The stored mesh is replaced after OnPopulateMesh has finished; if that throws, the
        // previous mesh and the count stay.
        builder.FillMesh(_mesh);
        ++_meshRebuilds;
    }
}

}  // namespace Engine::UI
