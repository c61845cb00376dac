#include "save/flag_data_container.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "platform/runtime/enum_traits.h"

namespace Game {

namespace {

// The part's member named by `text` as a decimal number (an optional sign, digits), or the
// member of value 0 when the text is no number or the number names no member.
template <class E>
E ParsePart(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end
        || Runtime::FindEnumMember(static_cast<E>(number)) == nullptr) {
        return static_cast<E>(0);
    }
    return static_cast<E>(number);
}

template <class E>
std::string NumberText(E value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

void FlagDataContainer::SetData(std::string_view data) {
    if (data.empty()) {
        SetDefaultFlag();
        return;
    }
    // Every space splits, so neighbouring spaces give empty parts.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t split = data.find(SplitChar); split != std::string_view::npos;
         split = data.find(SplitChar, start)) {
        parts.emplace_back(data.substr(start, split - start));
        start = split + 1;
    }
    parts.emplace_back(data.substr(start));
    SetData(parts);
}

void FlagDataContainer::SetData(std::span<const std::string> data) {
    if (data.size() < 5) {
        return;
    }
    _flagColorType = ParsePart<HavenloftColorType>(data[0]);
    _flagEmblemType = ParsePart<HavenloftEmblemType>(data[1]);
    _flagPatternType = ParsePart<HavenloftPatternType>(data[2]);
    _flagPatternColorType = ParsePart<HavenloftColorType>(data[3]);
    _flagEmblemColorType = ParsePart<HavenloftColorType>(data[4]);
    if (data.size() > 5) {
        _flageBorderType = ParsePart<HavenloftBorderType>(data[5]);
    }
}

std::string FlagDataContainer::ToString() const {
    std::string text;
    for (const std::string& part : ToArray()) {
        if (!text.empty()) {
            text += SplitChar;
        }
        text += part;
    }
    return text;
}

std::array<std::string, 6> FlagDataContainer::ToArray() const {
    return {NumberText(_flagColorType),       NumberText(_flagEmblemType),
            NumberText(_flagPatternType),     NumberText(_flagPatternColorType),
            NumberText(_flagEmblemColorType), NumberText(_flageBorderType)};
}

}  // namespace Game
