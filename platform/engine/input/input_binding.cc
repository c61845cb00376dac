/*
 * Tells whether a binding path takes in a control path, working on views into the caller's strings
 * and keeping no state. The device is compared first; the rest is then either a usage looked up in
 * a table or a walk over both paths, segment by segment.
 */
#include "platform/engine/input/input_binding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine::Input {

namespace {

// The controls that serve a usage, by usage name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kUsages = {{
    {"Submit", "<Keyboard>/enter"},
    {"Submit", "<Gamepad>/buttonSouth"},
    {"Cancel", "<Keyboard>/escape"},
    {"Cancel", "<Gamepad>/buttonEast"},
}};

// The cast to unsigned char matters because std::tolower is undefined for negative char values
// other than EOF.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x))
                      == std::tolower(static_cast<unsigned char>(y));
           });
}

// "touch*" takes in "touch3" and also a bare "touch"; "primaryTouch" fails because the prefix must
// start the segment.
bool SegmentMatches(std::string_view pattern, std::string_view segment) {
    if (!pattern.empty() && pattern.back() == '*') {
        pattern.remove_suffix(1);
        return segment.size() >= pattern.size()
               && EqualsIgnoringCase(pattern, segment.substr(0, pattern.size()));
    }
    return EqualsIgnoringCase(pattern, segment);
}

// Splits at the first "/": the device and the rest.
std::pair<std::string_view, std::string_view> SplitDevice(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        return {path, {}};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

bool BindingPathMatches(std::string_view path, std::string_view control) {
    const auto [patternDevice, patternControl] = SplitDevice(path);
    const auto [device, rest] = SplitDevice(control);
    if (patternDevice != "*" && !EqualsIgnoringCase(patternDevice, device)) {
        return false;
    }
    // "{}" holds no usage name, so it falls through to the plain comparison.
    if (patternControl.size() > 2 && patternControl.front() == '{'
        && patternControl.back() == '}') {
        const std::string_view usage = patternControl.substr(1, patternControl.size() - 2);
        // Entries hold full control paths, so they are compared with the whole control rather than
        // with what follows its device.
        return std::any_of(kUsages.begin(), kUsages.end(), [&](const auto& entry) {
            return EqualsIgnoringCase(entry.first, usage)
                   && EqualsIgnoringCase(entry.second, control);
        });
    }
    std::string_view pattern = patternControl;
    std::string_view segments = rest;
    while (!pattern.empty() && !segments.empty()) {
        const auto [patternHead, patternTail] = SplitDevice(pattern);
        const auto [head, tail] = SplitDevice(segments);
        if (!SegmentMatches(patternHead, head)) {
            return false;
        }
        pattern = patternTail;
        segments = tail;
    }
    // Both sides must run out together: "<Touchscreen>/primaryTouch" against
    // "<Touchscreen>/primaryTouch/press" leaves "press" over, so it is no match.
    return pattern.empty() && segments.empty();
}

}  // namespace Engine::Input
