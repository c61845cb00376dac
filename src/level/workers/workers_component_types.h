#pragma once

namespace Game {

// Registers the workers' component types (workers, their targets, quarries, the offline workers
// and the processing graph), so that scene and prefab files can name them.
void RegisterWorkersComponentTypes();

// The registrations of each file's components, which RegisterWorkersComponentTypes() calls in turn:
// each compiles in the file that defines its components, beside their fields' conversions. A file
// whose components the list registers in two runs has a function for each, so that the order of
// registration stays the list's.
void RegisterAiResourceCollectorComponentTypes();
void RegisterAiResourceCollectorFactoryComponentTypes();
void RegisterWaterWorkerComponentTypes();
void RegisterAiCollectorTargetsComponentTypes();
void RegisterAiResourceQuarryHandlerComponentTypes();
void RegisterOfflineLocationBehavioursComponentTypes();
void RegisterResourceProcessingGraphComponentTypes();
void RegisterConstructionTransportComponentTypes();

}  // namespace Game
