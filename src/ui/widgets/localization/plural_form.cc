/*
 * Turns a count into one of three texts given by the caller, through the plural category of the
 * current culture; the result is one of the passed pointers, uncopied, and lives only as long as
 * that argument.
 */
#include "ui/widgets/localization/plural_form.h"

#include <string>

#include "platform/runtime/culture_info.h"
#include "platform/runtime/plural_category.h"
#include "ui/widgets/localization/localization_service.h"

namespace Loomwork::Localization {

const char* PluralForm(long long count, const char* one, const char* few, const char* many) {
    const Runtime::CulturePtr culture = LocalizationService::Instance().CurrentCulture();
    const std::string category = Runtime::PluralCategory(
        culture != nullptr ? *culture : *Runtime::CultureInfo::InvariantCulture(), count);
    if (category == "one")
        return one;
    return category == "few" || category == "two" ? few : many;
}

}  // namespace Loomwork::Localization
