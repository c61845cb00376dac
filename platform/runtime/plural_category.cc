#include "platform/runtime/plural_category.h"

#include <map>
#include <memory>
#include <mutex>

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include "platform/runtime/culture_info.h"

namespace Runtime {

namespace {

// The rules of each culture, made at its first count: ICU builds them from its data, too slowly
// for every tick of a countdown. None where ICU has no rules.
const icu::PluralRules* RulesOf(const std::string& cultureName) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::PluralRules>> rules;
    const std::lock_guard lock(mutex);
    auto [it, added] = rules.try_emplace(cultureName);
    if (added) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = cultureName.empty()
                                       ? icu::Locale::getEnglish()
                                       : icu::Locale::forLanguageTag(cultureName, status);
        if (U_SUCCESS(status)) {
            it->second.reset(icu::PluralRules::forLocale(locale, status));
        }
        if (U_FAILURE(status)) {
            it->second.reset();
        }
    }
    return it->second.get();
}

}  // namespace

std::string PluralCategory(const CultureInfo& culture, long long count) {
    const icu::PluralRules* rules = RulesOf(culture.Name());
    if (rules == nullptr) {
        return count == 1 ? "one" : "other";
    }
    std::string category;
    rules->select(static_cast<double>(count)).toUTF8String(category);
    return category;
}

}  // namespace Runtime
