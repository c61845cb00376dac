#pragma once

// Texts that hold three forms of a counted word: "one", "few" (a dual reads as it) and "many"
// for the rest, chosen by the plural rule of the language the texts show in.

namespace Loomwork::Localization {

// One of the three given forms for `count` in the current culture's language (the invariant
// culture's without one).
[[nodiscard]] const char* PluralForm(long long count, const char* one, const char* few,
                                     const char* many);

}  // namespace Loomwork::Localization
