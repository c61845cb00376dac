#pragma once

// For tests that place hint arrows: the scene's hint-arrow factory with one template of each kind.

namespace Game::Testing {

void AddHintArrowFactory();

}  // namespace Game::Testing
