#pragma once

#include <string>

#include "host/app_host/i_app_host_action.h"
#include "platform/runtime/type_info.h"

namespace Halden {

// A start-up step that loads one scene additively, in layer Application, main queue, without a
// service name. A scene that is already loaded gives the warning "Scene '<name>' is already
// loaded." and no second copy. A scene the application does not have fails the action.
// Cancellation is observed between frames of the loading, as a cancellation error; the loading
// itself goes on in the engine.
class EngineLoadSceneAction final : public IAppHostAction {
public:
    explicit EngineLoadSceneAction(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return _sceneName; }

    AppHostLayer Layer() const override { return AppHostLayer::Application; }

    AppHostQueue Queue() const override { return AppHostQueue::Main; }

    const std::string& ServiceName() const override { return _noServiceName; }

    Runtime::Task<> Execute(IAppHost& appHost,
                            Runtime::CancellationToken cancellationToken) override;

    // The full name of the type.
    std::string ToString() const override;

private:
    std::string _sceneName;
    std::string _noServiceName;
};

RUNTIME_TYPE_NAME(EngineLoadSceneAction, "Halden.EngineLoadSceneAction")

}  // namespace Halden
