#include "host/framework/loom_game_settings.h"

#include "platform/engine/resources.h"

namespace Loomwork {

namespace {

Engine::Ref<LoomGameSettings<>>& Held() {
    static Engine::Ref<LoomGameSettings<>> instance;
    return instance;
}

}  // namespace

Engine::Ref<LoomGameSettings<>> LoomGameSettings<>::GetInstance(bool createIfNotExists) {
    Engine::Ref<LoomGameSettings<>>& instance = Held();
    if (instance) {
        return instance;
    }
    instance = Engine::Resources::Load<LoomGameSettings<>>(AssetName);
    if (!instance && createIfNotExists) {
        instance = Engine::Ref<LoomGameSettings<>>(
            Engine::ScriptableObject::CreateInstance<LoomGameSettings<>>());
    }
    return instance;
}

void LoomGameSettings<>::ResetDeveloperBuildSettings() {
    _buildConfiguration = BuildConfiguration::Release;
    _developmentBuildSettings.ResetToDefault();
}

void LoomGameSettings<>::ResetInstance() {
    Held() = {};
}

}  // namespace Loomwork
