#pragma once

namespace Game {

// The registrations of the settlement houses' components, each in the file that defines them,
// which the workers' list calls (RegisterWorkersComponentTypes()): the workers' templates carry
// them.
void RegisterSettlementWorkersHandlerComponentTypes();
void RegisterWorkerControlHandlerComponentTypes();
void RegisterWorkerTypeSelectionScreenComponentTypes();
// The settlement's shell beaches: their zones, spawn points and the spawn cycle.
void RegisterResourceSpawnPointComponentTypes();
// The museum building's handler that opens the museum once it is bought.
void RegisterSettlementMuseumComponentTypes();
// The research lab's handler, which drops a blueprint pickup at the hero for each one bought.
void RegisterSettlementResearchLabComponentTypes();

}  // namespace Game
