#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/runtime/data_record.h"

namespace Loomwork::Localization {

// A key with the text to show while the localization service is not enabled, as settings and
// screens hold them for a module's SetKey.
class LocalizedStringValue {
public:
    LocalizedStringValue() = default;

    LocalizedStringValue(std::string key, std::string inactiveServiceText)
        : _key(std::move(key))
        , _inactiveServiceText(std::move(inactiveServiceText)) {}

    const std::string& Key() const { return _key; }

    const std::string& InactiveServiceText() const { return _inactiveServiceText; }

    template <class Self = LocalizedStringValue>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_key", &Self::_key),
                          Runtime::Field("_inactiveServiceText", &Self::_inactiveServiceText)};
    }

private:
    std::string _key;
    std::string _inactiveServiceText;
};

}  // namespace Loomwork::Localization
