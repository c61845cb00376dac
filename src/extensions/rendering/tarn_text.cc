/*
 * Text is decoded into code points, wrapped into lines using the font's glyph widths, and built
 * into one mesh of quads, with further copies of the quads for shadow and outline. Setters mostly
 * record what is out of date, and UpdateView then redoes the material, the mesh or both. Opaque
 * texts share a cached material for each font atlas, while a translucent text owns a copy that
 * carries its alpha. When the font rebuilds its atlas, the text rebuilds its mesh, because its
 * texture coordinates come from the font's glyph data.
 */
#include "extensions/rendering/tarn_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include <unicode/uchar.h>
#include <utf8.h>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/hide_flags.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/runtime/process_resets.h"

namespace Tarn {

using Extensions::EngineClassesExtensions;

namespace {

// A static inside a function is built on first use, so the cache is ready whichever file's statics
// are initialised first.
std::vector<Engine::Ref<Engine::Material>>& Cache() {
    static std::vector<Engine::Ref<Engine::Material>> cache;
    return cache;
}

RUNTIME_PROCESS_RESET(Game, [] { Cache().clear(); });

// After decoding, one element is one code point, so the layout can index the text and ask the font
// for each glyph. The checked utf8to32 throws on malformed UTF-8.
std::u32string Decode(const std::string& text) {
    std::u32string decoded;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

}  // namespace

// Spaces are counted too, which makes this an upper bound on the quads that one copy of the text
// needs.
int TarnTextInfo::TotalCount() const {
    int count = 0;
    for (const auto& line : String) {
        count += static_cast<int>(line.size());
    }
    return count;
}

int TarnTextInfo::MaxLength() const {
    // max_element on an empty range returns its end, which must not be dereferenced.
    return Length.empty() ? 0 : *std::ranges::max_element(Length);
}

int TarnText::AlphaColor() {
    static const int id = Engine::Shader::PropertyToID("_AlphaColor");
    return id;
}

std::vector<Engine::Ref<Engine::Material>>& TarnText::MaterialsCache() {
    return Cache();
}

void TarnText::SetText(std::string text) {
    Set(_text, text, DirtyFlags::Mesh);
}

void TarnText::SetFont(Engine::Ref<Engine::Font> font) {
    if (font.Get() != _font.Get()) {
        _font = std::move(font);
        _dirty |= AllDirty;
    }
}

void TarnText::SetColor(const Engine::Color& color) {
    // Alpha is written to the material and the other channels go into the mesh, so they are marked
    // apart. A fade from 0.5 to 0.4 touches just the material and keeps the layout and the quads.
    if (color.a != _color.a) {
        _dirty |= DirtyFlags::Material;
    }
    if (color.r != _color.r || color.g != _color.g || color.b != _color.b) {
        _dirty |= DirtyFlags::Mesh;
    }
    _color = color;
}

void TarnText::SetSortingOrder(int order) {
    _sortingOrder = order;
    // The order goes to the renderer at once, without waiting for UpdateView.
    Renderer()->SetSortingOrder(order);
}

const Engine::Ref<Engine::MeshRenderer>& TarnText::Renderer() {
    if (!_rendererInternal) {
        _rendererInternal = SceneObject()->GetComponent<Engine::MeshRenderer>();
    }
    return _rendererInternal;
}

float TarnText::FirstLineHeight() const {
    // Scales the ascent from the font's own size to the size drawn: an ascent of 24 at font size
    // 32, drawn at 16, gives 12.
    return static_cast<float>(_font->Ascent()) / static_cast<float>(_font->FontSize())
           * static_cast<float>(_fontSize);
}

int TarnText::LineStep() const {
    // Whole-number division drops the fraction before scaling: a line height of 36 at font size 16
    // gives 2, so text of size 20 steps 40 plus _spacingY. A font size of 0 gives 0 here instead
    // of dividing by it.
    const int perPixel = _font->FontSize() != 0 ? _font->LineHeight() / _font->FontSize() : 0;
    return perPixel * _fontSize + _spacingY;
}

Engine::Vector2 TarnText::Size() {
    // A zero size stands for one not yet known and triggers a layout. With a first line of 12 and
    // a step of 20, three lines are 12 + 2 * 20 = 52 high. GetWrappedText returns nothing without
    // a font, so the font is not touched in that case.
    if (_size == Engine::Vector2()) {
        if (auto layout = GetWrappedText()) {
            const int lines = static_cast<int>(layout->String.size());
            _size = {static_cast<float>(layout->MaxLength()),
                     FirstLineHeight() + static_cast<float>(LineStep() * (lines - 1))};
        }
    }
    return _size;
}

void TarnText::UpdateView(bool requestCharacters) {
    if (!_font) {
        // Returning before the flags are reset keeps the pending changes for a later call, when a
        // font is set.
        return;
    }
    if (requestCharacters) {
        _font->RequestCharactersInTexture(Decode(_text), _fontSize);
    }
    // The material comes first because RebuildMesh reads the atlas size from it.
    if (Runtime::HasFlag(_dirty, DirtyFlags::Material)) {
        UpdateMaterial();
    }
    if (Runtime::HasFlag(_dirty, DirtyFlags::Mesh)) {
        RebuildMesh();
    }
    _dirty = DirtyFlags::None;
}

// Greedy word wrap: builder holds the words that fit, segmentStart marks the unfinished word,
// lineWidth counts both, and committedWidth stops at the last break. With glyphs 10 wide and
// _maxWidth 50, "ab cd ef" commits "ab" at 20 and "ab cd" at 50. The second space brings the width
// to 60, so "ab cd" is emitted with width 50 and reading resumes at "ef", which ends as a line of
// 20.
std::optional<TarnTextInfo> TarnText::GetWrappedText() {
    if (!_font || _maxWidth < 0 || _maxHeight < 0 || _text.empty()) {
        return std::nullopt;
    }
    const std::u32string text = Decode(_text);
    _font->RequestCharactersInTexture(text, _fontSize);
    const int step = LineStep();
    // A limited layout holds at most this many lines.
    const std::size_t maxLines = _maxHeight >= 1
                                     ? static_cast<std::size_t>(step != 0 ? _maxHeight / step : 0)
                                     : std::numeric_limits<std::size_t>::max();

    TarnTextInfo info;
    std::u32string builder;
    bool committed = false;
    std::size_t segmentStart = 0;
    int lineWidth = 0;
    int committedWidth = 0;
    const auto emit = [&](std::u32string line, int width) {
        if (info.String.size() >= maxLines) {
            return false;
        }
        info.Append(std::move(line), width);
        return true;
    };
    const auto startLine = [&](std::size_t start, int width) {
        builder.clear();
        committed = false;
        segmentStart = start;
        lineWidth = width;
        committedWidth = 0;
    };
    const auto appendWord = [&](std::size_t end) {
        // The space at a break is not part of either word, so it is put back when the next word
        // joins the line.
        if (committed) {
            builder += U' ';
        }
        builder.append(text, segmentStart, end - segmentStart);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            appendWord(i);
            // Once the limit is reached, the lines already taken are kept and the rest of the text
            // is cut.
            if (!emit(builder, lineWidth)) {
                return info;
            }
            startLine(i + 1, 0);
            continue;
        }
        Engine::CharacterInfo glyph;
        _font->GetCharacterInfo(c, glyph, _fontSize);
        const int advance = glyph.advance + _spacingX;
        // A space with no word before it is no break; it becomes part of the next word, so double
        // spaces survive. With _breakDigits set, a space right after a digit is no break either,
        // which holds "10 000" together as one word.
        if (c == U' ' && segmentStart < i
            && !(_breakDigits && i > 0 && u_isdigit(static_cast<UChar32>(text[i - 1])))) {
            appendWord(i);
            committed = true;
            // Taken before the space's own advance is added, so a line broken here is measured
            // without it.
            committedWidth = lineWidth;
            segmentStart = i + 1;
        }
        lineWidth += advance;
        // Widths are whole font pixels, so rounding them changes nothing.
        if (_maxWidth < 1 || lineWidth <= _maxWidth) {
            continue;
        }
        if (committed) {
            if (!emit(builder, committedWidth)) {
                return info;
            }
            // The unfinished word is read again on the new line.
            const std::size_t resume = segmentStart;
            startLine(resume, 0);
            // The loop's increment brings i back to resume. A committed break lies behind at least
            // one space, so resume is 1 or more and the subtraction cannot wrap round.
            i = resume - 1;
        } else if (segmentStart == i) {
            // A glyph alone wider than the line stays on it; a space there is dropped.
            if (c == U' ') {
                startLine(i + 1, 0);
            }
        } else {
            // A word longer than the line is cut before the current glyph, whose advance is taken
            // off again. With _maxWidth 30 and glyphs of 10, "abcde" gives "abc" with width 30 and
            // then "de".
            if (!emit(text.substr(segmentStart, i - segmentStart), lineWidth - advance)) {
                return info;
            }
            if (c == U' ') {
                startLine(i + 1, 0);
            } else {
                // The current glyph opens the new line and is not read again, so the width starts
                // at its advance and not at 0.
                startLine(i, advance);
            }
        }
    }
    if (segmentStart < text.size()) {
        appendWord(text.size());
    }
    // The last line is emitted even when empty, so a text ending in a newline gets an empty line
    // after it.
    emit(builder, lineWidth);
    if (info.String.empty()) {
        return std::nullopt;
    }
    return info;
}

void TarnText::RebuildMesh() {
    if (!_mesh) {
        _mesh = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        _mesh->MarkDynamic();
        _mesh->SetHideFlags(Engine::HideFlags::DontSave);
        _meshFilter->SetSharedMesh(_mesh);
    }
    // Has to precede the quads: the texture margins below are computed from the atlas of the
    // renderer's current material.
    UpdateMaterial();
    const std::optional<TarnTextInfo> layout = GetWrappedText();
    if (!layout) {
        _size = {};
        // With nothing to lay out, the old quads must go, or the previous text would stay visible.
        _mesh->Clear();
        return;
    }
    const bool shadow = IsShadowActive();
    const bool outline = IsOutlineActive();
    // With shadow and outline there are 1 + 1 + 8 = 10 copies: five characters then reserve 50
    // quads, 200 vertices and 300 indices.
    const int copies = 1 + (shadow ? 1 : 0) + (outline ? 8 : 0);
    const int total = layout->TotalCount();
    const auto quads = static_cast<std::size_t>(copies * total);
    std::vector<Engine::Vector3> vertices(quads * 4);
    std::vector<Engine::Color> colors(quads * 4);
    std::vector<Engine::Vector2> uv(quads * 4);
    // Indices start at 0, so quads left unfilled because of spaces are triangles with three equal
    // corners and draw nothing.
    std::vector<int> triangles(quads * 6);

    const Engine::Ref<Engine::Material> material = Renderer()->SharedMaterial();
    const Engine::Ref<Engine::Texture2D> atlas =
        material ? material->MainTexture() : Engine::Ref<Engine::Texture2D>();
    // Half a texel in texture coordinates, so an atlas 256 wide gives 0.5 / 256, about 0.00195.
    // Without an atlas the coordinates are left as the font gives them.
    const float du = atlas && atlas->Width() > 0 ? 0.5f / static_cast<float>(atlas->Width()) : 0;
    const float dv = atlas && atlas->Height() > 0 ? 0.5f / static_cast<float>(atlas->Height()) : 0;
    const float c = _characterSize;
    const auto quad = [&](std::size_t index, Engine::Vector3 pen, float offset,
                          const Engine::Color& color, const Engine::CharacterInfo& glyph) {
        // The quad is grown by half a unit on each side before _characterSize scales it.
        const float left = c * (pen.x + offset + static_cast<float>(glyph.minX) - 0.5f);
        const float right = c * (pen.x + offset + static_cast<float>(glyph.maxX) + 0.5f);
        const float top = c * (pen.y + static_cast<float>(glyph.maxY) + 0.5f);
        const float bottom = c * (pen.y + static_cast<float>(glyph.minY) - 0.5f);
        const float z = c * pen.z;
        const std::size_t v = index * 4;
        vertices[v] = {left, top, z};
        vertices[v + 1] = {right, top, z};
        vertices[v + 2] = {right, bottom, z};
        vertices[v + 3] = {left, bottom, z};
        std::fill_n(colors.begin() + static_cast<std::ptrdiff_t>(v), 4, color);
        const Engine::Vector2 inset(du, dv);
        const Engine::Vector2& tl = glyph.uvTopLeft;
        const Engine::Vector2& br = glyph.uvBottomRight;
        const bool flipped = tl.x > br.x || tl.y > br.y;
        uv[v] = flipped ? tl + inset : tl - inset;
        uv[v + 2] = flipped ? br - inset : br + inset;
        uv[v + 1] = {glyph.uvTopRight.x + du, glyph.uvTopRight.y - dv};
        uv[v + 3] = {glyph.uvBottomLeft.x - du, glyph.uvBottomLeft.y + dv};
        // Every index owns its own 4 vertices and 6 indices, so quads can be written in any order.
        // The two triangles share the diagonal from the first to the third corner.
        const std::size_t t = index * 6;
        const int first = static_cast<int>(v);
        triangles[t] = first;
        triangles[t + 1] = first + 1;
        triangles[t + 2] = first + 2;
        triangles[t + 3] = first;
        triangles[t + 4] = first + 2;
        triangles[t + 5] = first + 3;
    };

    static constexpr std::array<Engine::Vector2, 8> kOutlineDirections = {
        Engine::Vector2(1, 0),  Engine::Vector2(0, 1),  Engine::Vector2(-1, 0),
        Engine::Vector2(0, -1), Engine::Vector2(1, 1),  Engine::Vector2(1, -1),
        Engine::Vector2(-1, 1), Engine::Vector2(-1, -1)};
    const float firstLine = FirstLineHeight();
    const int step = LineStep();
    const int lines = static_cast<int>(layout->String.size());
    Engine::Vector3 pen;
    // Sets the baseline of the first line. Take a first line of 12, a step of 20 and three lines:
    // Top starts at 40 and puts the last baseline at 0, Bottom starts at -12 so that the text's
    // upper edge is at 0, and Center starts at 14, which spans 26 to -26 around the origin.
    switch (_vertical) {
    case VerticalAlignment::Center:
        pen.y = (static_cast<float>(step * (lines - 1)) - firstLine) / 2;
        break;
    case VerticalAlignment::Top:
        pen.y = static_cast<float>(step * (lines - 1));
        break;
    case VerticalAlignment::Bottom:
        pen.y = -firstLine;
        break;
    }
    // Copies lie block after block in the mesh: the shadow first if there is one, then the eight
    // outline copies, and the text itself last. Triangles are drawn in index order, so the text
    // comes out on top. With a total of 5, character 3 of copy 2 goes to slot 13.
    const auto slot = [total](int copy, int placed) {
        return static_cast<std::size_t>(copy * total + placed);
    };
    const Engine::Color solid = SolidColor();
    int placed = 0;
    for (int k = 0; k < lines; ++k) {
        const float width = static_cast<float>(layout->Length[static_cast<std::size_t>(k)]);
        // Each line is shifted by its own width: a line of 50 starts at -25 when centred and at
        // -50 when aligned right.
        const float offset = _horizontal == HorizontalAlignment::Center  ? -width / 2
                             : _horizontal == HorizontalAlignment::Right ? -width
                                                                         : 0.0f;
        for (const char32_t character : layout->String[static_cast<std::size_t>(k)]) {
            Engine::CharacterInfo glyph;
            _font->GetCharacterInfo(character, glyph, _fontSize);
            // A space moves the pen but takes no slot, so the unused slots gather at the end of
            // each copy's block.
            if (character != U' ') {
                if (outline) {
                    const int first = shadow ? 1 : 0;
                    for (int d = 0; d < 8; ++d) {
                        const Engine::Vector2 shift =
                            kOutlineDirections[static_cast<std::size_t>(d)] * _outlineSize;
                        quad(slot(first + d, placed),
                             {pen.x + shift.x, pen.y + shift.y, pen.z + _effectsShiftZ}, offset,
                             _outlineColor, glyph);
                    }
                }
                if (shadow) {
                    // The shadow is moved by twice the depth shift and the outline by one, which
                    // keeps text, outline and shadow at separate depths.
                    quad(slot(0, placed),
                         {pen.x + _shadowOffset.x, pen.y + _shadowOffset.y,
                          pen.z + 2 * _effectsShiftZ},
                         offset, _shadowColor, glyph);
                }
                quad(slot(copies - 1, placed), pen, offset, solid, glyph);
                ++placed;
            }
            pen.x += static_cast<float>(glyph.advance + _spacingX);
        }
        pen.y -= static_cast<float>(step);
        pen.x = 0;
        pen.z = 0;
    }
    // The same formula as in Size(), so the stored value agrees with what a layout on demand would
    // give.
    _size = {static_cast<float>(layout->MaxLength()),
             firstLine + static_cast<float>(step * (lines - 1))};
    // The old triangles go first, since they could point past the end of a shorter vertex list.
    _mesh->Clear();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetTriangles(std::move(triangles));
    _mesh->SetColors(std::move(colors));
    _mesh->SetUV(std::move(uv));
}

// Moves the text between the shared and its own material. Going from alpha 1 to 0.5 replaces the
// shared one with a private copy, 0.5 to 0.3 writes to that same copy, and a return to 1 destroys
// it and takes the shared one again.
void TarnText::UpdateMaterial() {
    Engine::MeshRenderer& renderer = *Renderer();
    const Engine::Ref<Engine::Material> current = renderer.SharedMaterial();
    const bool shared = ContainMaterial(current);
    // An alpha above 1 counts as opaque: it is never written into a shared material, which
    // every opaque text of the font draws with.
    if (_color.a >= 1) {
        if (shared) {
            return;
        }
        DestroyMaterial(current);
        Engine::Ref<Engine::Material> material = FindMaterial(_font);
        renderer.SetSharedMaterial(material ? material : CreateMaterial(_font, true));
        return;
    }
    // A shared material must be replaced before the alpha is written, or every other text drawn
    // with it would fade as well.
    if (shared || !current) {
        renderer.SetSharedMaterial(CreateMaterial(_font, false));
    }
    if (auto material = renderer.SharedMaterial()) {
        material->SetFloat(AlphaColor(), _color.a);
    }
}

Engine::Ref<Engine::Material> TarnText::FindMaterial(const Engine::Ref<Engine::Font>& font) {
    if (!font) {
        return {};
    }
    auto& cache = Cache();
    // Entries whose material no longer exists are dropped first, since the loop below reads each
    // one's texture.
    std::erase_if(cache, [](const Engine::Ref<Engine::Material>& material) { return !material; });
    const Engine::Ref<Engine::Texture2D>& atlas = font->Material()->MainTexture();
    for (const auto& material : cache) {
        // The atlas texture decides, not the font object, so fonts with the same atlas would share
        // a material.
        if (material->MainTexture() == atlas) {
            return material;
        }
    }
    return {};
}

Engine::Ref<Engine::Material> TarnText::CreateMaterial(const Engine::Ref<Engine::Font>& font,
                                                       bool addToCache) {
    if (!font) {
        return {};
    }
    Engine::Ref<Engine::Material> material = Engine::Material::Create(*font->Material());
    material->SetShaderName(std::string(Shader));
    material->SetHideFlags(Engine::HideFlags::DontSave);
    if (addToCache) {
        material->SetName(font->Name());
        // From here on FindMaterial can hand this material to other texts. A private copy stays
        // out of the cache, which is how the two kinds are told apart.
        Cache().push_back(material);
    } else {
        material->SetName("");
    }
    return material;
}

void TarnText::DestroyMaterial(const Engine::Ref<Engine::Material>& material) {
    if (!material) {
        return;
    }
    // The renderer lets go first, so that it is not left holding a destroyed material. That may
    // clear the renderer's own reference, so callers pass a reference of their own, as
    // UpdateMaterial and OnDestroy do with a local copy.
    if (Renderer()->SharedMaterial() == material) {
        Renderer()->SetSharedMaterial({});
    }
    EngineClassesExtensions::SafeDestroy(material.Get());
}

void TarnText::Awake() {
    _meshFilter = EngineClassesExtensions::GetRequiredComponent<Engine::MeshFilter>(*this);
    EngineClassesExtensions::GetRequiredComponent<Engine::MeshRenderer>(*this);
    _fontTextureRebuilt =
        Engine::Font::TextureRebuilt().Subscribe(this, &TarnText::OnFontTextureRebuilt);
}

void TarnText::OnDestroy() {
    // Unsubscribing comes first, so that an atlas rebuild can no longer call into a text whose
    // mesh is gone.
    _fontTextureRebuilt.Reset();
    EngineClassesExtensions::SafeDestroy(_mesh.Get());
    if (Renderer()) {
        const Engine::Ref<Engine::Material> material = Renderer()->SharedMaterial();
        // A cached material may still be in use by other texts, so just a private one is destroyed
        // here.
        if (!ContainMaterial(material)) {
            DestroyMaterial(material);
        }
    }
}

void TarnText::OnFontTextureRebuilt(Engine::Font& font) {
    // The event is shared by all fonts, so rebuilds of other fonts are ignored.
    if (&font != _font.Get()) {
        return;
    }
    _dirty |= DirtyFlags::Mesh;
    // UpdateView's own request for characters is skipped; the rebuild makes one through
    // GetWrappedText.
    UpdateView(false);
}

}  // namespace Tarn
