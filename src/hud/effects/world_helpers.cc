/*
 * Gives level components their reactions to a hero leaving a zone, a character waking, a building
 * stage finishing and the island starting to run. A reaction whose needed reference is absent does
 * nothing. The skin changer acts once, as it wakes, while the auto-employer listens to the session
 * for as long as it is enabled.
 */
#include "hud/effects/world_helpers.h"

#include "game/play/game_session.h"
#include "platform/engine/component_types.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/scene.h"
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

void CharacterSkinChanger::Awake() {
    const std::string scene = SceneObject()->Scene().Name();
    for (const SceneMeshPair& pair : _sceneMeshesMap) {
        if (pair.sceneName == scene && pair.meshSource) {
            ReplaceSkinnedMesh(*pair.meshSource);
            return;
        }
    }
}

void CharacterSkinChanger::ReplaceSkinnedMesh(const Engine::SkinnedMeshRenderer& source) {
    if (!_currentRenderer) {
        return;
    }
    auto renderer = SceneObject()->AddComponent<Engine::SkinnedMeshRenderer>();
    if (const Engine::Ref<Engine::Mesh>& mesh = source.SharedMesh()) {
        // The mesh is copied piece by piece, so changes to the character's mesh do not reach the
        // source. The sub-mesh count is set before the triangles, whose calls name an index below
        // it.
        auto copy = Engine::Ref<Engine::Mesh>(std::make_shared<Engine::Mesh>());
        copy->SetName(mesh->Name());
        copy->SetVertices(mesh->Vertices());
        copy->SetColors(mesh->Colors());
        copy->SetUV(mesh->UV());
        copy->SetSubMeshCount(mesh->SubMeshCount());
        for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
            copy->SetTriangles(mesh->GetTriangles(subMesh), subMesh);
        }
        if (!mesh->Normals().empty()) {
            copy->RecalculateNormals();  // the stand-in's meshes take their normals from faces
        }
        copy->SetReadable(mesh->IsReadable());
        renderer->SetSharedMesh(copy);
    }
    std::vector<Engine::Ref<Engine::Material>> materials;
    for (const Engine::Ref<Engine::Material>& material : source.SharedMaterials()) {
        // An empty slot is kept empty, so the materials after it hold their index.
        materials.push_back(material ? Engine::Material::Create(*material) : material);
    }
    renderer->SetSharedMaterials(std::move(materials));
    renderer->SetBones(_currentRenderer->Bones());
    for (const auto& [index, weight] : source.BlendShapeWeights()) {
        renderer->SetBlendShapeWeight(index, weight);
    }
    // The field is reassigned after this call; the other way round, the new renderer would be
    // destroyed. The bones were read from the old one above.
    Engine::Object::Destroy(_currentRenderer.Get());
    _currentRenderer = renderer;
}

void MultiStageUpdateUIAction::OnEnable() {
    if (_view) {
        // Without an owner the view is told 0 stages.
        _view->UpdateView(_owner ? _owner->PurchasedStages() : 0, false);
    }
}

void MultiStageUpdateUIAction::StageCompleted(int stage) {
    if (_view) {
        _view->UpdateView(stage, true);
    }
}

void WorkerAutoEmployer::OnEnable() {
    // With no session at this moment nothing is subscribed, and the employer stays idle until it
    // is enabled again.
    if (const Engine::Ref<GameSession>& session = GameSession::Instance()) {
        _running = session->OnRunning.Subscribe(this, &WorkerAutoEmployer::OnRunning);
    }
}

void WorkerAutoEmployer::OnDisable() {
    _running.Reset();
}

void WorkerAutoEmployer::OnRunning() {
    // Checked at each start, so a house staffed by an earlier one returns here.
    if (!_workerHandler
        || _workerHandler->ActiveResourceCollectorType()
               != AIResourceCollectorType::UnemployedCollector
        || !_workerHandler->IsResourceCollectorAvailable(_workerToEmploy)) {
        return;
    }
    if (_workerHandler->SwitchResourceCollector(_workerToEmploy)) {
        // Raised after the switch, so ResourceCollector() gives the new worker; a refused switch
        // raises nothing.
        WorkerSwitched.Raise(_workerHandler->ResourceCollector());
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterSkinChanger::SceneMeshPair)
RUNTIME_RECORD_CONVERSIONS(CharacterSkinChanger)
ENGINE_COMPONENT_TYPE(CharacterSkinChanger)
RUNTIME_RECORD_CONVERSIONS(MultiStageUpdateUIAction)
ENGINE_COMPONENT_TYPE(MultiStageUpdateUIAction)
RUNTIME_RECORD_CONVERSIONS(WorkerAutoEmployer)
ENGINE_COMPONENT_TYPE(WorkerAutoEmployer)

}  // namespace Game
