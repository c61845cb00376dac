#pragma once

// UI images that keep the engine image's mesh and get their look from a shader whose parameters
// they write into a private copy of their material.
//
// Each class has one shared default material, made on first use from its shader (the pattern
// images check that the shader exists: without it they log "Shader '<name>' not found." and
// share the default UI material instead). Whenever the element's material is refreshed, the
// masking step's result is compared with the last one: a new one replaces the private copy (made
// at run time, never saved; the old copy is destroyed); the class's parameters are then written
// into the copy, every time, and the copy is rendered. Disabling the element destroys its copy;
// the next refresh makes a new one. Setters ask for a material refresh only when the value
// changes: sprites and stop lists by identity, colours and vectors within a squared distance of
// 1e-10, floats approximately (TileSize exactly).

#include <array>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/gradient_stop.h"

namespace Loomwork::UI {

class MaterialDrivenImage : public Engine::UI::Image {
public:
    Engine::Ref<Engine::Material>
    GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) override;

    // This element's copy; none before the first refresh and after a disable.
    const Engine::Ref<Engine::Material>& ModifiedMaterial() const { return _modifiedMaterial; }

protected:
    // `shader` names the class's shader; with `reportMissing` a missing one is an error and the
    // default UI material serves.
    MaterialDrivenImage(std::string shader, bool reportMissing)
        : _shader(std::move(shader))
        , _reportMissing(reportMissing) {}

    Engine::Ref<Engine::Material> KindDefaultMaterial() const override;

    virtual void WriteParameters(Engine::Material& material) = 0;

    void OnDisable() override;

    // Store `value` in `field` and refresh the material unless they are the same.
    void Store(Engine::Color& field, const Engine::Color& value);
    void Store(Engine::Vector2& field, const Engine::Vector2& value);
    void StoreApproximately(float& field, float value);

    template <class T>
    void StoreIdentical(T& field, T value) {
        if (field != value) {
            field = std::move(value);
            SetMaterialDirty();
        }
    }

private:
    std::string _shader;
    bool _reportMissing;
    Engine::Ref<Engine::Material> _defaultMaterial;
    Engine::Ref<Engine::Material> _modifiedMaterial;
};

class ColorRampImage : public MaterialDrivenImage {
public:
    ColorRampImage() : MaterialDrivenImage("Loomwork/UI/ColorRampTexture", false) {}

    const Engine::Ref<Engine::Sprite>& ColorRamp() const { return _colorRamp; }

    void SetColorRamp(Engine::Ref<Engine::Sprite> ramp) { StoreIdentical(_colorRamp, ramp); }

protected:
    // "_Ramp": the ramp's texture.
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Ref<Engine::Sprite> _colorRamp;
};

RUNTIME_TYPE_NAME(ColorRampImage, "Loomwork.UI.ColorRampImage")

class GlobalCheckerboardImage : public MaterialDrivenImage {
public:
    GlobalCheckerboardImage() : MaterialDrivenImage("Loomwork/UI/GlobalCheckerboard", false) {}

    const Engine::Color& ColorA() const { return _colorA; }

    void SetColorA(const Engine::Color& color) { Store(_colorA, color); }

    const Engine::Color& ColorB() const { return _colorB; }

    void SetColorB(const Engine::Color& color) { Store(_colorB, color); }

    float TileSize() const { return _tileSize; }

    void SetTileSize(float size) { StoreIdentical(_tileSize, size); }

protected:
    // "_ColorA", "_ColorB", "_Size".
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Color _colorA = Engine::Color::White();
    Engine::Color _colorB{0, 0, 0, 1};
    float _tileSize = 1;
};

RUNTIME_TYPE_NAME(GlobalCheckerboardImage, "Loomwork.UI.GlobalCheckerboardImage")

class LinearMultipleGradientImage : public MaterialDrivenImage {
public:
    static constexpr int MaxGradientStopsCount = 8;

    LinearMultipleGradientImage()
        : MaterialDrivenImage("Loomwork/UI/LinearMultipleGradient", false) {}

    const Engine::Vector2& GradientDirection() const { return _gradientDirection; }

    void SetGradientDirection(const Engine::Vector2& direction) {
        Store(_gradientDirection, direction);
    }

    const GradientStops& Stops() const { return _stops; }

    void SetStops(GradientStops stops) { StoreIdentical(_stops, std::move(stops)); }

protected:
    // "_GradientDirection" (x, y, 0, 0), "_GradientStopsCount", "_GradientStopColors" and
    // "_GradientStopLocations" (eight each; entries past the count keep what an earlier, longer
    // list left). Only the first eight stops of a longer list are passed.
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Vector2 _gradientDirection{1, 0};
    GradientStops _stops = std::make_shared<std::vector<GradientStop>>(
        std::vector<GradientStop>{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 0}, 1}});
    std::array<Engine::Color, MaxGradientStopsCount> _stopColors{};
    std::array<float, MaxGradientStopsCount> _stopLocations{};
};

RUNTIME_TYPE_NAME(LinearMultipleGradientImage, "Loomwork.UI.LinearMultipleGradientImage")

class MaskedFillImage : public MaterialDrivenImage {
public:
    MaskedFillImage() : MaterialDrivenImage("Loomwork/UI/MaskedFillImage", false) {}

    const Engine::Ref<Engine::Sprite>& Fill() const { return _fill; }

    void SetFill(Engine::Ref<Engine::Sprite> fill) { StoreIdentical(_fill, fill); }

    float Ratio() const { return _ratio; }

    void SetRatio(float ratio) { StoreApproximately(_ratio, ratio); }

    // Its own colour, replacing the graphic's: a change refreshes the material only; the
    // vertices take it at their next rebuild.
    const Engine::Color& Color() const override { return _color; }

    void SetColor(const Engine::Color& color) override { Store(_color, color); }

protected:
    // "_Fill" (the fill's texture), "_Ratio", "_Color".
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Ref<Engine::Sprite> _fill;
    float _ratio = 1;
    Engine::Color _color = Engine::Color::White();
};

RUNTIME_TYPE_NAME(MaskedFillImage, "Loomwork.UI.MaskedFillImage")

class OverlayByChannelsImage : public MaterialDrivenImage {
public:
    OverlayByChannelsImage() : MaterialDrivenImage("Loomwork/UI/OverlayByChannels", false) {}

    // The graphic's own colour.
    const Engine::Color& OverlayRChannel() const { return Color(); }

    void SetOverlayRChannel(const Engine::Color& color) {
        SetColor(color);
        SetMaterialDirty();
    }

    const Engine::Color& OverlayGChannel() const { return _overlayGChannel; }

    void SetOverlayGChannel(const Engine::Color& color) { Store(_overlayGChannel, color); }

    const Engine::Color& OverlayBChannel() const { return _overlayBChannel; }

    void SetOverlayBChannel(const Engine::Color& color) { Store(_overlayBChannel, color); }

protected:
    // "_OverlayRChannel" (the graphic's colour), "_OverlayGChannel", "_OverlayBChannel".
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Color _overlayGChannel{0, 0, 0, 0};
    Engine::Color _overlayBChannel{0, 0, 0, 0};
};

RUNTIME_TYPE_NAME(OverlayByChannelsImage, "Loomwork.UI.OverlayByChannelsImage")

// The pattern's colour is PatternColor: Color is the graphic's own.
class RepetitivePatternImageBase : public MaterialDrivenImage {
public:
    const Engine::Color& PatternColor() const { return _color; }

    void SetPatternColor(const Engine::Color& color) { Store(_color, color); }

    float AspectRatio() const { return _aspectRatio; }

    // At least 0.001.
    void SetAspectRatio(float ratio) { StoreApproximately(_aspectRatio, std::max(ratio, 0.001f)); }

    float Scale() const { return _scale; }

    void SetScale(float scale) { StoreApproximately(_scale, scale); }

    float LineShift() const { return _lineShift; }

    void SetLineShift(float shift) { StoreApproximately(_lineShift, shift); }

    float LineSpacing() const { return _lineSpacing; }

    void SetLineSpacing(float spacing) { StoreApproximately(_lineSpacing, spacing); }

    float Spacing() const { return _spacing; }

    void SetSpacing(float spacing) { StoreApproximately(_spacing, spacing); }

    float OffsetX() const { return _offsetX; }

    void SetOffsetX(float offset) { StoreApproximately(_offsetX, offset); }

    float OffsetY() const { return _offsetY; }

    void SetOffsetY(float offset) { StoreApproximately(_offsetY, offset); }

protected:
    using MaterialDrivenImage::MaterialDrivenImage;

    // "_Color", "_AspectRatio", "_Scale", "_LineShift", "_LineSpacing", "_Spacing", "_OffsetX",
    // "_OffsetY".
    void WriteParameters(Engine::Material& material) override;

private:
    Engine::Color _color = Engine::Color::White();
    float _aspectRatio = 1;
    float _scale = 1;
    float _lineShift = 0;
    float _lineSpacing = 0;
    float _spacing = 0;
    float _offsetX = 0;
    float _offsetY = 0;
};

// Passes its rectangle's width over height too ("_RectTransformAspect"), taken when it loads and
// whenever the rectangle changes (an element 0 high passes what the division gives).
class RepetitivePatternImageLocal : public RepetitivePatternImageBase {
public:
    RepetitivePatternImageLocal()
        : RepetitivePatternImageBase("Loomwork/UI/RepetitivePattern-local", true) {}

    float RectTransformAspectRatio() const { return _rectTransformAspectRatio; }

protected:
    void Awake() override;
    void OnRectTransformDimensionsChange() override;
    void WriteParameters(Engine::Material& material) override;

private:
    void TakeAspect();

    float _rectTransformAspectRatio = 0;
};

RUNTIME_TYPE_NAME(RepetitivePatternImageLocal, "Loomwork.UI.RepetitivePatternImageLocal")

class RepetitivePatternImageWorld : public RepetitivePatternImageBase {
public:
    RepetitivePatternImageWorld()
        : RepetitivePatternImageBase("Loomwork/UI/RepetitivePattern-world", true) {}
};

RUNTIME_TYPE_NAME(RepetitivePatternImageWorld, "Loomwork.UI.RepetitivePatternImageWorld")

// Registers the seven shader names above as built-in shader assets.
void RegisterMaterialImageShaders();

}  // namespace Loomwork::UI
