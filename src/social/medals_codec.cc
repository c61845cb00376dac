#include "social/medals_codec.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "settings/medals_settings.h"
#include "social/medal.h"
#include "social/medal_factory.h"

namespace Game {

namespace {

// A decimal integer with an optional sign and surrounding white space; none for anything else,
// a number beyond the int range included.
std::optional<std::int32_t> ParseMedalNumber(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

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
    const std::size_t count = std::min(entries.size(), kMaxDecodedMedalEntries);
    for (std::size_t e = 0; e < count; ++e) {
        const std::string& entry = entries[e];
        std::string id;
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
                const std::optional<std::int32_t> value = ParseMedalNumber(part);
                if (!value) {
                    Runtime::Console::LogError(
                        std::string(index == 1 ? "Invalid medal level: " : "Invalid medal slot: ")
                        + std::string(part));
                }
                (index == 1 ? level : slot) = value.value_or(-1);
            } else {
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
        slots[static_cast<std::size_t>(slot)] = factory.CreateMedal(id, level, slot, now, true);
    }
    return slots;
}

}  // namespace Game
