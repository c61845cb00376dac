#include "devconsole/whole_number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Halden::DevConsole {

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The text without white space at its ends and without a leading '+' (from_chars takes only
// '-'); a '+' before another sign stays, so the conversion refuses it.
std::string_view Number(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

template <class T>
bool ConvertWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    T parsed{};
    const auto [at, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || at != end) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace

bool TryParseWholeNumber(std::string_view text, std::int32_t& value) {
    return ConvertWhole(Number(text), value);
}

bool TryParseWholeNumber(std::string_view text, float& value, FloatExponent exponent) {
    const std::string_view number = Number(text);
    // from_chars also reads the "inf" and "nan" words and hex: only the characters of a plain
    // decimal number pass.
    const char* allowed = exponent == FloatExponent::Allowed ? "0123456789+-.eE" : "0123456789+-.";
    if (number.find_first_not_of(allowed) != std::string_view::npos) {
        return false;
    }
    float parsed = 0;
    if (!ConvertWhole(number, parsed) || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace Halden::DevConsole
