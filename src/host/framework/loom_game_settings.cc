/*
 * Keeps one settings reference for the process and fills it on demand, first from the resources,
 * then with a new base object. Whatever is held wins over later lookups. The process reset empties
 * it, so the next call loads again.
 */
#include "host/framework/loom_game_settings.h"

#include "platform/engine/resources.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

Engine::Ref<LoomGameSettings<>>& HeldSettings() {
    static Engine::Ref<LoomGameSettings<>> instance;
    return instance;
}

}  // namespace

RUNTIME_PROCESS_RESET(Host, [] { HeldSettings() = {}; });

Engine::Ref<LoomGameSettings<>> LoomGameSettings<>::GetInstance(bool createIfNotExists) {
    Engine::Ref<LoomGameSettings<>>& instance = HeldSettings();
    if (instance) {
        return instance;
    }
    instance = Engine::Resources::Load<LoomGameSettings<>>(AssetName);
    // Without the flag a failed load leaves nothing held, so the next call looks the resource up
    // again.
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

RUNTIME_ENUM_MEMBERS(BuildConfiguration, Release, Staging, Development)

}  // namespace Loomwork
