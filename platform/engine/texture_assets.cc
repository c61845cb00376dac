/*
 * Turns a JSON list into loaders: each entry that passes its checks registers a function under its
 * path, and the texture or sprite is built when that function runs. A sprite names its texture by
 * path and fetches it through Resources at that moment, so the two are tied by the path alone. A
 * bad entry costs only itself, while an unreadable list ends the call before anything is
 * registered.
 */
#include "platform/engine/texture_assets.h"

#include <exception>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

namespace {

struct TextureEntry {
    std::string path;
    // Sizes start at 0, which IsSide refuses, so an entry that leaves one unset is skipped.
    int width = 0;
    int height = 0;

    // The quoted names are the keys looked for in the JSON text.
    template <class Self = TextureEntry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("path", &Self::path),
                          Runtime::Field("width", &Self::width),
                          Runtime::Field("height", &Self::height)};
    }
};

// A picture cut out of a listed texture (an atlas), in the texture's pixels.
struct SpriteEntry {
    std::string path;
    std::string texture;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    template <class Self = SpriteEntry>
    static constexpr auto Fields() {
        return std::tuple{
            Runtime::Field("path", &Self::path),   Runtime::Field("texture", &Self::texture),
            Runtime::Field("x", &Self::x),         Runtime::Field("y", &Self::y),
            Runtime::Field("width", &Self::width), Runtime::Field("height", &Self::height)};
    }
};

struct TextureList {
    std::vector<TextureEntry> textures;
    std::vector<SpriteEntry> sprites;

    template <class Self = TextureList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("textures", &Self::textures),
                          Runtime::Field("sprites", &Self::sprites)};
    }
};

bool IsSide(int pixels) {
    return pixels >= 1 && pixels <= TextureAssets::MaxSide;
}

// False for a text that is no JSON list of the kind, as for one that does not fit it.
bool ReadTextureList(const std::string& text, TextureList& list) {
    try {
        return Runtime::PopulateFromJsonText(text, Runtime::RecordRef(list));
    } catch (const std::exception&) {
        // A thrown parse error and a false result become the same answer, so the caller has one
        // failure path.
        return false;
    }
}

}  // namespace

int TextureAssets::Register(const std::string& listPath) {
    const std::optional<std::string> text = Resources::LoadText(listPath);
    TextureList list;
    // The missing asset is tested first, so *text is read only when there is one. A list left
    // partly filled by a failed read is dropped here.
    if (!text || !ReadTextureList(*text, list)) {
        Runtime::Console::LogError("The texture list \"" + listPath + "\" cannot be read.");
        return 0;
    }
    int registered = 0;
    for (const TextureEntry& entry : list.textures) {
        if (entry.path.empty() || !IsSide(entry.width) || !IsSide(entry.height)) {
            Runtime::Console::LogWarning("The texture list \"" + listPath
                                         + "\" has an entry without a path or size.");
            continue;
        }
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "Huge" stays whole while
        // "Splash/PatternRaid" becomes "PatternRaid".
        const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
        // Captures copies, because the entry belongs to a list that is gone once Register returns.
        Resources::Register(entry.path, [name, width = entry.width, height = entry.height] {
            return std::static_pointer_cast<Object>(
                Texture2D::Create(name, width, height).Shared());
        });
        ++registered;
    }
    for (const SpriteEntry& entry : list.sprites) {
        // The far edge may touch the limit: x 8128 with width 64 ends at 8192 and passes, x 8129
        // does not. The bound is MaxSide, not the size of the named texture, which is not looked
        // up here.
        const bool inside = entry.x >= 0 && entry.y >= 0 && entry.width >= 1 && entry.height >= 1
                            && entry.x + entry.width <= MaxSide
                            && entry.y + entry.height <= MaxSide;
        if (entry.path.empty() || entry.texture.empty() || !inside) {
            Runtime::Console::LogWarning("The texture list \"" + listPath
                                         + "\" has a sprite without a path, texture or area.");
            continue;
        }
        const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
        Resources::Register(entry.path, [name, entry] {
            // If the texture does not load, the sprite is still made, and its UV rectangles are
            // zero.
            const Ref<Texture2D> texture = Resources::Load<Texture2D>(entry.texture);
            return std::static_pointer_cast<Object>(
                Sprite::Create(name, texture, {entry.x, entry.y, entry.width, entry.height})
                    .Shared());
        });
        ++registered;
    }
    // Counts accepted entries, so a path listed twice counts twice.
    return registered;
}

}  // namespace Engine
