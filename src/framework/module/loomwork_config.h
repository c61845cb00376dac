#pragma once

// The framework module's configuration: the screen settings.

#include <memory>

#include "ui/screens/ui_screen_config.h"

namespace Loomwork {

class LoomworkConfig {
public:
    // A new configuration with a new UIScreenConfig of the defaults.
    static std::shared_ptr<LoomworkConfig> CreateDefault() {
        auto config = std::make_shared<LoomworkConfig>();
        config->SetUiScreen(std::make_shared<UIScreenConfig>());
        return config;
    }

    // Must be present when the module configures.
    const std::shared_ptr<UIScreenConfig>& UiScreen() const { return _uiScreen; }

    void SetUiScreen(std::shared_ptr<UIScreenConfig> config) { _uiScreen = std::move(config); }

private:
    std::shared_ptr<UIScreenConfig> _uiScreen;
};

}  // namespace Loomwork
