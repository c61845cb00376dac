#pragma once

// A switcher over localization keys: the view's key becomes the value, so it shows the localized
// text of that key.

#include <string>

#include "platform/runtime/type_info.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/value_switcher.h"

namespace Loomwork::UI {

class LocalizedTextValueSwitcher
    : public ValueSwitcher<std::string, Localization::LocalizedTextModule,
                           LocalizedTextValueSwitcher> {
protected:
    void RefreshView(const std::string& value) override { CurrentValueView()->SetKey(value); }
};

RUNTIME_TYPE_NAME(LocalizedTextValueSwitcher, "Loomwork.UI.LocalizedTextValueSwitcher")

}  // namespace Loomwork::UI
