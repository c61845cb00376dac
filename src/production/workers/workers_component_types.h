#pragma once

namespace Game {

// Registers the workers' component types (workers, their targets, quarries, the offline workers
// and the processing graph), so that scene and prefab files can name them.
void RegisterWorkersComponentTypes();

}  // namespace Game
