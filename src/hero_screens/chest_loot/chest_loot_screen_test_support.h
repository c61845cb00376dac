#pragma once

// The shipped "ChestLootScreen" scene, registered for the tests that open the screen.

namespace Game::Testing {

void AddChestLootScreenScene();

}  // namespace Game::Testing
