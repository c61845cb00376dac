#pragma once

// The composition root: a component of the first scene ("Main"). When it wakes it composes the
// application host with every service module the game has, in a fixed order, starts the host
// and removes its own object. The runner reads the host's run through HostRun().

#include <memory>
#include <optional>
#include <string>

#include "game/play/app_splash.h"
#include "game/play/game_manager.h"
#include "host/app_host/i_app_host.h"
#include "host/app_host/i_app_host_builder.h"
#include "host/framework/loom_game_settings.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Game {

// Where the game's server is and the keys it is reached with.
struct GameServerOptions {
    // Scheme and host ("http://127.0.0.1").
    std::string serverUrl;
    int port = 0;
    std::string serverKey;
    std::string appKey;
};

// What the runner adds to the composition.
struct BootstrapOptions {
    // A run action that fails, to try the failure path of the start-up.
    bool failStartup = false;
    // Set: written over the built-in settings' build configuration before any service reads
    // it, as a build pipeline stamps the asset.
    std::optional<Loomwork::BuildConfiguration> buildConfiguration;
    // Set: the publisher's services client signs in to this server at start.
    std::optional<GameServerOptions> gameServer;
    // Set: the support endpoint of this deployment; none leaves customer support off.
    std::optional<std::string> supportEndpoint;
};

class Bootstrap : public Engine::Behaviour {
public:
    static void SetOptions(BootstrapOptions options);

    // The run of the host the last bootstrap started; no operation before one woke.
    static const Runtime::Task<>& HostRun();

    // Adds the modules and actions to `builder` in their order. A row whose module is not built
    // yet adds nothing; each later area adds its own row here.
    static void Compose(Halden::IAppHostBuilder& builder, Engine::Ref<GameManager> gameManager);

    // The remote configuration of the publisher SDK applied over the settings.
    static void ApplyRemoteConfig(Halden::IAppHost& host);

    // The "GameManager" run action. It holds the manager's handle, not the bootstrap, which is
    // gone long before the action runs.
    static Runtime::Task<> OnAppInitializeAsync(Engine::Ref<GameManager> gameManager,
                                                Runtime::CancellationToken cancellation);

    // Scene configuration.
    void SetGameManager(Engine::Ref<GameManager> manager) { _gameManager = std::move(manager); }

    void SetSplashImage(Engine::Ref<Engine::Sprite> image) { _splashImage = std::move(image); }

    // The first scene as the runner loads it: the bootstrap, the game manager and the game clock;
    // with it the built-in scenes of the screens the game opens.
    static void RegisterMainScene();

protected:
    void Awake() override;

private:
    Engine::Ref<GameManager> _gameManager;
    Engine::Ref<Engine::Sprite> _splashImage;
};

RUNTIME_TYPE_NAME(Bootstrap, "Bootstrap")

}  // namespace Game
