#include "hud/effects/world_helpers.h"

#include "game/play/game_session.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/character_tool.h"

namespace Game {

void ResetPlayerCharacterToolTrigger::OnEndInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnEndInteraction(player);
    if (const auto tools = player.SceneObject()->GetComponentInParent<CharacterToolController>()) {
        tools->SelectTool(CharacterAction::None);
    }
}

void MultiStageUpdateUIAction::OnEnable() {
    if (_view) {
        _view->UpdateView(_owner ? _owner->PurchasedStages() : 0, false);
    }
}

void MultiStageUpdateUIAction::StageCompleted(int stage) {
    if (_view) {
        _view->UpdateView(stage, true);
    }
}

void WorkerAutoEmployer::OnEnable() {
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        _running = session->OnRunning.Subscribe(this, &WorkerAutoEmployer::OnRunning);
    }
}

void WorkerAutoEmployer::OnDisable() {
    _running.Reset();
}

void WorkerAutoEmployer::OnRunning() {
    if (!_workerHandler
        || _workerHandler->ActiveResourceCollectorType()
               != AIResourceCollectorType::UnemployedCollector
        || !_workerHandler->IsResourceCollectorAvailable(_workerToEmploy)) {
        return;
    }
    if (_workerHandler->SwitchResourceCollector(_workerToEmploy)) {
        WorkerSwitched.Raise(_workerHandler->ResourceCollector());
    }
}

RUNTIME_RECORD_CONVERSIONS(MultiStageUpdateUIAction)
RUNTIME_RECORD_CONVERSIONS(WorkerAutoEmployer)

}  // namespace Game
