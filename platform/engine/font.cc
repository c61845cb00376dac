/*
 * Loads fonts as resources by path and tracks which of a font's glyphs are in its atlas. Glyphs
 * come from SetCharacterInfo, but GetCharacterInfo gives them out only after
 * RequestCharactersInTexture has added them.
 */
#include "platform/engine/font.h"

#include <memory>

#include "platform/engine/resources.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"

namespace Engine {

namespace {

// Held by pointer so that the process reset drops the event with its listeners; the next
// TextureRebuilt() makes a new one, and references from before the reset are dangling.
std::unique_ptr<Runtime::Event<Font&>>& RebuiltEvent() {
    static std::unique_ptr<Runtime::Event<Font&>> event;
    return event;
}

}  // namespace

RUNTIME_PROCESS_RESET(Engine, [] { RebuiltEvent().reset(); });

Runtime::Event<Font&>& Font::TextureRebuilt() {
    auto& event = RebuiltEvent();
    if (!event) {
        event = std::make_unique<Runtime::Event<Font&>>();
    }
    return *event;
}

const Ref<Engine::Material>& Font::Material() const {
    // Made on the first call, hence the mutable field; it takes the name the font has then.
    if (!_material.IsSet()) {
        _material = Engine::Material::Create(Name());
        _material->SetMainTexture(Texture2D::Create(Name() + " atlas", 256, 256));
    }
    return _material;
}

void Font::RequestCharactersInTexture(std::u32string_view characters, int size) {
    (void)size;  // the stand-in's glyphs do not depend on it
    bool added = false;
    for (const char32_t character : characters) {
        // Characters without a glyph are skipped, and repeats insert nothing: "aab" with `a`
        // already present adds only `b`.
        if (_glyphs.contains(character) && _inAtlas.insert(character).second) {
            added = true;
        }
    }
    if (added) {
        // Raised once, after the whole set is updated, so a listener requesting the same
        // characters again causes no further event.
        TextureRebuilt().Raise(*this);
    }
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size) const {
    (void)size;
    const auto found = _glyphs.find(character);
    if (found == _glyphs.end() || !_inAtlas.contains(character)) {
        info = {};
        return false;
    }
    info = found->second;
    return true;
}

Ref<Font> Font::Load(const std::string& path) {
    if (!Resources::IsRegistered(path)) {
        Resources::Register(path, [path]() -> std::shared_ptr<Object> {
            return Resources::LoadData(
                path, [&path](std::string_view text) -> std::shared_ptr<Object> {
                    auto font = std::make_shared<Font>();
                    if (!Runtime::PopulateFromJsonText(text, Runtime::RecordRef(*font))) {
                        return nullptr;
                    }
                    // DataConverter writes this name and reads it back through Load, so it must
                    // stay the path.
                    font->SetName(path);
                    return font;
                });
        });
    }
    return Resources::Load<Font>(path);
}

}  // namespace Engine
