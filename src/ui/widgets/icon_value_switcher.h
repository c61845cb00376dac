#pragma once

// A switcher over icon ids: the image shows the sprite that the settings asset T gives for the
// id. T is a ScriptableSingleton that implements IIconProvider.

#include <concepts>
#include <string>

#include "platform/engine/ui/image.h"
#include "ui/widgets/i_icon_provider.h"
#include "ui/widgets/value_switcher.h"

namespace Loomwork::UI {

template <std::derived_from<IIconProvider> T>
class IconValueSwitcher
    : public ValueSwitcher<std::string, Engine::UI::Image, IconValueSwitcher<T>> {
public:
    // Shows no picture, for a value that is not in the list, until the next change.
    void ShowNoIcon() { this->CurrentValueView()->SetSprite(nullptr); }

protected:
    void RefreshView(const std::string& value) override {
        this->CurrentValueView()->SetSprite(T::Instance()->GetSprite(value));
    }
};

}  // namespace Loomwork::UI
