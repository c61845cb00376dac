#pragma once

// A four-part version number: major.minor.build.revision.

#include <optional>
#include <string>
#include <string_view>

namespace Loomwork {

struct Version {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    // The four numbers joined by points: "1.52.0.7".
    std::string ToString() const;

    bool operator==(const Version&) const = default;
};

// The parts of a version text "major.minor[.build[.revision]]" of non-negative decimal numbers;
// the parts left out are -1. None when the text is not of that form.
struct VersionText {
    int major;
    int minor;
    int build;
    int revision;
};

std::optional<VersionText> ParseVersionText(std::string_view text);

}  // namespace Loomwork
