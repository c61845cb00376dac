#include "platform/engine/texture_assets.h"

#include <exception>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

namespace {

struct TextureEntry {
    std::string path;
    int width = 0;
    int height = 0;

    template <class Self = TextureEntry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("path", &Self::path),
                          Runtime::Field("width", &Self::width),
                          Runtime::Field("height", &Self::height)};
    }
};

struct TextureList {
    std::vector<TextureEntry> textures;

    template <class Self = TextureList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("textures", &Self::textures)};
    }
};

bool IsSide(int pixels) {
    return pixels >= 1 && pixels <= TextureAssets::MaxSide;
}

// False for a text that is no JSON list of the kind, as for one that does not fit it.
bool ReadList(const std::string& text, TextureList& list) {
    try {
        return Runtime::PopulateFromJsonText(text, Runtime::RecordRef(list));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int TextureAssets::Register(const std::string& listPath) {
    const std::optional<std::string> text = Resources::LoadText(listPath);
    TextureList list;
    if (!text || !ReadList(*text, list)) {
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
        const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
        Resources::Register(entry.path, [name, width = entry.width, height = entry.height] {
            return std::static_pointer_cast<Object>(
                Texture2D::Create(name, width, height).Shared());
        });
        ++registered;
    }
    return registered;
}

}  // namespace Engine
