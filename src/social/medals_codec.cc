/*
 * Stores the featured medals as text entries of the form "id level slot" and reads them back.
 * Encoding skips empty slots, since each entry carries its slot number. Decoding checks the parts
 * one by one, drops a bad entry with an error and goes on with the next, so one broken entry does
 * not cost the others.
 */
#include "social/medals_codec.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/string_utils.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medal_factory.h"

namespace Game {

std::vector<std::string> EncodeFeaturedMedals(const FeaturedMedals& featured) {
    std::vector<std::string> entries;
    for (const std::shared_ptr<Medal>& medal : featured) {
        if (medal) {
            entries.push_back(
                fmt::format("{0} {1} {2}", medal->Id(), medal->Level(), medal->SlotId()));
        }
    }
    return entries;
}

FeaturedMedals DecodeFeaturedMedals(const std::vector<std::string>& entries,
                                    const MedalFactory& factory, Runtime::DateTime now) {
    FeaturedMedals slots;
    // Entries past the limit are not looked at, which bounds the work on a long list.
    const std::size_t count = std::min(entries.size(), kMaxDecodedMedalEntries);
    for (std::size_t e = 0; e < count; ++e) {
        const std::string& entry = entries[e];
        std::string id;
        // Level and slot start at 0, so an entry that holds only an id decodes as grade 0 in slot
        // 0.
        std::int32_t level = 0;
        std::int32_t slot = 0;
        std::size_t start = 0;
        for (std::size_t index = 0;; ++index) {
            const std::size_t space = entry.find(' ', start);
            const std::string_view part = std::string_view(entry).substr(
                start, space == std::string::npos ? std::string::npos : space - start);
            if (index == 0) {
                if (factory.Settings().ContainsMedal(part)) {
                    id = part;
                } else {
                    Runtime::Console::LogError("Invalid medal id: " + std::string(part));
                }
            } else if (index == 1 || index == 2) {
                // A part that is no number becomes -1, which the check after the loop rejects.
                const std::optional<std::int32_t> value = Runtime::TryParseInt32(part);
                if (!value) {
                    Runtime::Console::LogError(
                        std::string(index == 1 ? "Invalid medal level: " : "Invalid medal slot: ")
                        + std::string(part));
                }
                (index == 1 ? level : slot) = value.value_or(-1);
            } else {
                // Extra parts are reported but do not spoil the entry: "ace 2 1 9" still puts
                // grade 2 into slot 1.
                Runtime::Console::LogError(
                    fmt::format("Invalid medal data, too many entries: {0}", index));
            }
            if (space == std::string::npos) {
                break;
            }
            start = space + 1;
        }
        if (id.empty() || level == -1 || slot < 0
            || slot >= static_cast<std::int32_t>(kFeaturedSlotsCount)) {
            Runtime::Console::LogError("Invalid medal data " + entry + ". Skipping");
            continue;
        }
        // Entries for the same slot replace one another, the last one staying. The level's upper
        // bound is left to the factory.
        slots[static_cast<std::size_t>(slot)] = factory.CreateMedal(id, level, slot, now, true);
    }
    return slots;
}

}  // namespace Game
