#pragma once

// For the screen and alert tests: the widget tests' host and scene, with a user-input service
// whose back-button chain the test holds.

#include <memory>

#include "ui/widgets/widgets_test_support.h"

namespace Loomwork {
class BackButtonController;
}

namespace Loomwork::UI::Testing {

class ScreensTest : public WidgetTest {
protected:
    ScreensTest();
    ~ScreensTest() override;

    std::shared_ptr<BackButtonController> _chain;
};

}  // namespace Loomwork::UI::Testing
