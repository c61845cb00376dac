#pragma once

// The screens' fixture with a purchase widget's three ways built in code.

#include "buildings/building_screens_test_support.h"

namespace Engine {
class Transform;
}

namespace Game {
class BuyProductModule;
}

namespace Game::Testing {

class BuyProductTest : public BuildingScreensTest {
protected:
    // Gives `module` its ways under `widget`: "Store", "Video" (with its ticket and ad buttons)
    // and "Price"; call it before the module wakes.
    static void AddBuyProductParts(BuyProductModule& module, Engine::Transform& widget);
};

}  // namespace Game::Testing
