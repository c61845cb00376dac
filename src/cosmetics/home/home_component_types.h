#pragma once

namespace Game {

// The home's components: the purchase button, its factory and its money module.
void RegisterHomeComponentTypes();

}  // namespace Game
