/*
 * Builds short display strings. Both id functions test for the same prefix and return new strings,
 * so a result outlives the view passed in.
 */
#include "game/helpers/text_helpers.h"

#include "platform/runtime/format.h"

namespace Game {
namespace {

constexpr std::string_view kSocialIdPrefix = "T:_";
constexpr std::size_t kShortIdLength = 10;
constexpr std::size_t kLongestWholePrefixedId = 13;

}  // namespace

std::string StringFormats::ToXString(int value) {
    return Runtime::Format("x{0:0}", value);
}

std::string SocialUtilities::TrimSocialID(std::string_view id) {
    if (id.starts_with(kSocialIdPrefix)) {
        id.remove_prefix(kSocialIdPrefix.size());
    }
    return std::string(id);
}

std::string SocialUtilities::TrimShortSocialID(std::string_view id) {
    if (id.starts_with(kSocialIdPrefix)) {
        const std::string_view rest = id.substr(kSocialIdPrefix.size());
        // The prefix counts toward the limit of 13: "T:_" plus 10 characters keeps all 10, while
        // an id of 14 characters loses its last one.
        return std::string(id.size() <= kLongestWholePrefixedId ? rest
                                                                : rest.substr(0, kShortIdLength));
    }
    return std::string(id.size() < kShortIdLength + 1 ? id : id.substr(0, kShortIdLength));
}

}  // namespace Game
