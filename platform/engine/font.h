#pragma once

// A font asset of the built-in resources, loaded by its path ("Fonts/Default"); its name is that
// path. Fonts are told apart by identity (the resources give one object per path).
//
// A dynamic font also keeps glyphs in an atlas texture (its material's main texture) and their
// metrics: its own size, ascent and line height, and per character the advance, the box around
// the pen on the baseline and the atlas corners. The stand-in's glyphs are set by whoever plays
// the font's maker (a front end, a test) and do not scale with the requested size. Requesting
// characters adds the missing ones to the atlas, which then counts as rebuilt: every listener of
// TextureRebuilt hears it, with the font.

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {

// A glyph's metrics at a size: font pixels around the pen on the baseline, and where the glyph
// lies in the atlas (fractions of its size).
struct CharacterInfo {
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;
    Vector2 uvBottomRight;
    Vector2 uvBottomLeft;
};

class Font : public ScriptableObject {
public:
    Font() = default;

    // Every font's atlas rebuilds, process-wide.
    static Runtime::Event<Font&>& TextureRebuilt();

    // The font at `path`, filled from the JSON text asset there; empty when there is none.
    static Ref<Font> Load(const std::string& path);

    const std::string& FamilyName() const { return _familyName; }

    // The size the metrics are given at, and the font's ascent and line height in its pixels.
    int FontSize() const { return _fontSize; }

    int Ascent() const { return _ascent; }

    int LineHeight() const { return _lineHeight; }

    void SetMetrics(int fontSize, int ascent, int lineHeight) {
        _fontSize = fontSize;
        _ascent = ascent;
        _lineHeight = lineHeight;
    }

    // The material that draws the atlas; made with the font.
    const Ref<Engine::Material>& Material() const;

    // What the font's maker gives for `character` once it is in the atlas.
    void SetCharacterInfo(char32_t character, const CharacterInfo& info) {
        _glyphs[character] = info;
    }

    // Puts the characters into the atlas; a rebuild when some were missing.
    void RequestCharactersInTexture(std::u32string_view characters, int size);

    // The glyph of a character in the atlas; false (and an empty glyph) otherwise.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size) const;

    template <class Self = Font>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("familyName", &Self::_familyName)};
    }

private:
    std::string _familyName;
    int _fontSize = 16;
    int _ascent = 16;
    int _lineHeight = 16;
    mutable Ref<Engine::Material> _material;
    std::unordered_map<char32_t, CharacterInfo> _glyphs;
    std::unordered_set<char32_t> _inAtlas;
};

RUNTIME_TYPE_NAME(Font, "Engine.Font")

}  // namespace Engine

// A font reference in a data document: the font's path, or null for none.
template <>
struct Runtime::DataConverter<Engine::Ref<Engine::Font>> {
    static void Write(DataWriter& writer, const Engine::Ref<Engine::Font>& font) {
        if (font.IsSet()) {
            writer.WriteString(font->Name());
        } else {
            writer.WriteNull();
        }
    }

    static void Read(DataReader& reader, Engine::Ref<Engine::Font>& font) {
        font = reader.IsNull() ? Engine::Ref<Engine::Font>()
                               : Engine::Font::Load(std::string(reader.ReadString()));
    }
};
