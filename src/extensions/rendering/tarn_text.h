#pragma once

// A text drawn in the 3D world with its own mesh, outside the UI canvas: laid out with a
// dynamic font's glyphs (wrapped within a maximum width, limited in lines by a maximum height,
// aligned, spaced), one quad per glyph in one mesh, with an outline or a drop shadow as extra
// copies of every glyph. Colour travels in the vertex colours and opacity in a material
// property, so that all opaque texts of one font atlas share one material and batch together;
// a translucent text owns its material until it is opaque again.
//
// Property changes only mark the text dirty; the mesh and the material are rebuilt at most
// once per frame (also while the scene is edited), and at once when the font's atlas was
// rebuilt. Sizes are in font pixels; `characterSize` scales them to local units.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/font.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/event.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"

namespace Tarn {

enum class HorizontalAlignment : std::int32_t {
    Center = 0,
    Left = 1,
    Right = 2
};
enum class VerticalAlignment : std::int32_t {
    Center = 0,
    Top = 1,
    Bottom = 2
};
enum class TextEffect : std::int32_t {
    None = 0,
    Outline = 1,
    Shadow = 2
};
RUNTIME_FLAG_ENUM(TextEffect)

// What a rebuild must redo.
enum class DirtyFlags : std::int32_t {
    None = 0,
    Mesh = 1,
    Material = 2
};
RUNTIME_FLAG_ENUM(DirtyFlags)

// The lines of a layout and their widths in font pixels, index by index.
struct TarnTextInfo {
    std::vector<std::u32string> String;
    std::vector<int> Length;

    // Characters of every line, spaces included.
    int TotalCount() const;
    int MaxLength() const;

    void Append(std::u32string text, int length) {
        String.push_back(std::move(text));
        Length.push_back(length);
    }
};

class TarnText final : public Engine::Behaviour {
public:
    static constexpr std::string_view Shader = "TarnText/Alpha";
    // The id of the shader's float property "_AlphaColor", which receives the opacity.
    static int AlphaColor();
    static constexpr DirtyFlags AllDirty = DirtyFlags::Mesh | DirtyFlags::Material;

    // The shared materials made so far, one per font atlas, kept for the whole run.
    static std::vector<Engine::Ref<Engine::Material>>& MaterialsCache();

    explicit TarnText(float characterSize = 1, float effectsShiftZ = 0.1f)
        : _characterSize(characterSize)
        , _effectsShiftZ(effectsShiftZ) {}

    // UTF-8; a line feed starts a new line.
    const std::string& Text() const { return _text; }

    void SetText(std::string text);

    const Engine::Ref<Engine::Font>& Font() const { return _font; }

    void SetFont(Engine::Ref<Engine::Font> font);

    int FontSize() const { return _fontSize; }

    void SetFontSize(int size) { Set(_fontSize, size, DirtyFlags::Mesh); }

    HorizontalAlignment Horizontal() const { return _horizontal; }

    void SetHorizontal(HorizontalAlignment value) { Set(_horizontal, value, DirtyFlags::Mesh); }

    VerticalAlignment Vertical() const { return _vertical; }

    void SetVertical(VerticalAlignment value) { Set(_vertical, value, DirtyFlags::Mesh); }

    // Added to every character's advance and to the line step.
    int SpacingX() const { return _spacingX; }

    void SetSpacingX(int spacing) { Set(_spacingX, spacing, DirtyFlags::Mesh); }

    int SpacingY() const { return _spacingY; }

    void SetSpacingY(int spacing) { Set(_spacingY, spacing, DirtyFlags::Mesh); }

    // The wrap width: 0 wraps nothing, a negative width shows no text.
    int MaxWidth() const { return _maxWidth; }

    void SetMaxWidth(int width) { Set(_maxWidth, width, DirtyFlags::Mesh); }

    // Limits the lines to as many line steps as fit: 0 limits nothing, negative shows no text.
    int MaxHeight() const { return _maxHeight; }

    void SetMaxHeight(int height) { Set(_maxHeight, height, DirtyFlags::Mesh); }

    // A space right after a decimal digit of any script does not end a word, so a number with
    // spaces between its thousands stays on one line.
    bool BreakDigits() const { return _breakDigits; }

    void SetBreakDigits(bool value) { Set(_breakDigits, value, DirtyFlags::Mesh); }

    TextEffect Effect() const { return _effect; }

    void SetEffect(TextEffect effect) { Set(_effect, effect, DirtyFlags::Mesh); }

    // Outline and shadow settings are always stored; they mark the mesh only while their
    // effect is on. Colours and vectors count as changed from a squared distance of 1e-10.
    float OutlineSize() const { return _outlineSize; }

    void SetOutlineSize(float size) { Set(_outlineSize, size, OutlineMarks()); }

    const Engine::Color& OutlineColor() const { return _outlineColor; }

    void SetOutlineColor(const Engine::Color& color) { Set(_outlineColor, color, OutlineMarks()); }

    const Engine::Vector2& ShadowOffset() const { return _shadowOffset; }

    void SetShadowOffset(const Engine::Vector2& offset) {
        Set(_shadowOffset, offset, ShadowMarks());
    }

    const Engine::Color& ShadowColor() const { return _shadowColor; }

    void SetShadowColor(const Engine::Color& color) { Set(_shadowColor, color, ShadowMarks()); }

    // Red, green and blue go to the vertices, alpha to the material.
    const Engine::Color& Color() const { return _color; }

    void SetColor(const Engine::Color& color);

    Engine::Color SolidColor() const { return {_color.r, _color.g, _color.b, 1}; }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int order);

    bool Dirty() const { return _dirty != DirtyFlags::None; }

    bool IsOutlineActive() const { return Runtime::HasFlag(_effect, TextEffect::Outline); }

    bool IsShadowActive() const { return Runtime::HasFlag(_effect, TextEffect::Shadow); }

    bool IsNoEffectsActive() const { return _effect == TextEffect::None; }

    // The mesh renderer of the object, looked up again when the cached one is gone.
    const Engine::Ref<Engine::MeshRenderer>& Renderer();

    // The layout's size in font pixels: measured when still (0, 0), refreshed by each build.
    Engine::Vector2 Size();

    // Without a font nothing happens and the marks stay.
    void UpdateView(bool requestCharacters);

    // The line layout; none without a font or text, or for a negative maximum size.
    std::optional<TarnTextInfo> GetWrappedText();

    void RebuildMesh();
    void UpdateMaterial();

    // The cached material drawing the font's atlas (destroyed ones dropped on the way).
    static Engine::Ref<Engine::Material> FindMaterial(const Engine::Ref<Engine::Font>& font);
    // A copy of the font's material with this text's shader; a cached one is named after the
    // font, a private one has no name.
    static Engine::Ref<Engine::Material> CreateMaterial(const Engine::Ref<Engine::Font>& font,
                                                        bool addToCache);

    static bool ContainMaterial(const Engine::Ref<Engine::Material>& material) {
        return material && !material->Name().empty();
    }

    void DestroyMaterial(const Engine::Ref<Engine::Material>& material);

    const Engine::Ref<Engine::Mesh>& Mesh() const { return _mesh; }

protected:
    void Awake() override;

    void Update() override { UpdateView(true); }

    void OnDestroy() override;

private:
    // Stores a changed value and adds the marks (== on colours and vectors is approximate).
    template <class V>
    void Set(V& field, const V& value, DirtyFlags marks) {
        if (!(field == value)) {
            field = value;
            _dirty |= marks;
        }
    }

    DirtyFlags OutlineMarks() const {
        return IsOutlineActive() ? DirtyFlags::Mesh : DirtyFlags::None;
    }

    DirtyFlags ShadowMarks() const {
        return IsShadowActive() ? DirtyFlags::Mesh : DirtyFlags::None;
    }

    void OnFontTextureRebuilt(Engine::Font& font);

    // The first line's height and the line step (Algorithms of the layout).
    float FirstLineHeight() const;
    int LineStep() const;

    std::string _text;
    Engine::Ref<Engine::Font> _font;
    int _fontSize = 24;
    float _characterSize;
    Engine::Color _color = Engine::Color::White();
    HorizontalAlignment _horizontal = HorizontalAlignment::Center;
    VerticalAlignment _vertical = VerticalAlignment::Center;
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxWidth = 0;
    int _maxHeight = 0;
    bool _breakDigits = true;
    TextEffect _effect = TextEffect::None;
    float _outlineSize = 0;
    Engine::Color _outlineColor = {1, 0, 0, 1};
    Engine::Vector2 _shadowOffset = {3, -3};
    Engine::Color _shadowColor = {0, 0, 0, 0.3f};
    float _effectsShiftZ;

    Engine::Ref<Engine::Mesh> _mesh;
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Runtime::ScopedSubscription _fontTextureRebuilt;
    Engine::Ref<Engine::MeshRenderer> _rendererInternal;
    int _sortingOrder = 0;
    Engine::Vector2 _size;
    DirtyFlags _dirty = AllDirty;
};

RUNTIME_TYPE_NAME(TarnText, "Tarn.TarnText")

}  // namespace Tarn
