/*
 * Turns a JSON sound list into loaders registered with Resources. Register reads the text asset,
 * fills a ClipList through the Fields descriptions, checks each entry and registers a function
 * that creates the clip when called. Bad entries are dropped one by one, while an unreadable list
 * stops the whole call.
 */
#include "platform/engine/audio_clip_assets.h"

#include <cmath>
#include <exception>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/json_codec.h"

namespace Engine {

namespace {

struct ClipEntry {
    std::string path;
    float length = 0;

    template <class Self = ClipEntry>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("path", &Self::path),
                          Runtime::Field("length", &Self::length)};
    }
};

struct ClipList {
    std::vector<ClipEntry> clips;

    template <class Self = ClipList>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("clips", &Self::clips)};
    }
};

// False for a text that is no JSON list of the kind, as for one that does not fit it.
bool ReadClipList(const std::string& text, ClipList& list) {
    try {
        return Runtime::PopulateFromJsonText(text, Runtime::RecordRef(list));
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int AudioClipAssets::Register(const std::string& listPath) {
    const std::optional<std::string> text = Resources::LoadText(listPath);
    ClipList list;
    // The order matters: the text is dereferenced only once it is known to exist.
    if (!text || !ReadClipList(*text, list)) {
        Runtime::Console::LogError("The sound list \"" + listPath + "\" cannot be read.");
        return 0;
    }
    int registered = 0;
    for (const ClipEntry& entry : list.clips) {
        // A length of 0 passes; NaN and infinity need the isfinite test, since neither is below 0.
        if (entry.path.empty() || !std::isfinite(entry.length) || entry.length < 0) {
            Runtime::Console::LogWarning("The sound list \"" + listPath
                                         + "\" has an entry without a path or length.");
            continue;
        }
        // For a path without a slash, rfind returns npos and adding 1 wraps to 0, so the whole
        // path becomes the name.
        const std::string name = entry.path.substr(entry.path.rfind('/') + 1);
        // Captures copies, because the list and its entries are gone once Register returns.
        Resources::Register(entry.path, [name, length = entry.length] {
            return std::static_pointer_cast<Object>(AudioClip::Create(name, length));
        });
        // Counts registrations, so a path listed twice adds two.
        ++registered;
    }
    return registered;
}

}  // namespace Engine
