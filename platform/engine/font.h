#pragma once

// A font asset of the built-in resources, loaded by its path ("Fonts/Default"); its name is that
// path. The stand-in holds no glyphs: text components store strings, and fonts are told apart by
// identity (the resources give one object per path).

#include <string>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Font : public ScriptableObject {
public:
    Font() = default;

    // The font at `path`, filled from the JSON text asset there; empty when there is none.
    static Ref<Font> Load(const std::string& path);

    const std::string& FamilyName() const { return _familyName; }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("familyName", &Font::_familyName)};
    }

private:
    std::string _familyName;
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
