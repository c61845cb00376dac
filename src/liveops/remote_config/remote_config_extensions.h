#pragma once

// The builder rows that apply remote configuration: each adds the "RemoteConfig" configure
// action of the CommonServices layer (Main queue), which runs when the host configures. A
// target row merges its text into the target then (RemoteConfigUtils::ApplyRemoteConfig); the
// platform row runs its action only when the platform set includes Android (the remote
// configuration arrives through the Android SDK). Arguments are checked when the row is added.

#include <functional>
#include <string>

#include "host/app_host/app_host_action.h"
#include "host/app_host/i_app_host_builder.h"
#include "liveops/remote_config/platforms.h"
#include "liveops/remote_config/remote_config_utils.h"
#include "platform/runtime/exception.h"

namespace Loomwork {

class RemoteConfigExtensions {
public:
    RemoteConfigExtensions() = delete;

    using JsonFunc = std::function<std::string()>;

    // A null target fails with ArgumentNullException naming "target"; an empty text adds
    // nothing. The target must outlive the host's configure.
    template <class T>
    static Halden::IAppHostBuilder& ApplyRemoteConfig(Halden::IAppHostBuilder& builder, T* target,
                                                      std::string json) {
        RequireTarget(target);
        if (json.empty()) {
            return builder;
        }
        return AddMerge(builder, [target, json = std::move(json)] {
            RemoteConfigUtils::ApplyRemoteConfig(target, json);
        });
    }

    // The text is asked for when the action runs; an empty function fails naming "jsonFunc".
    template <class T>
    static Halden::IAppHostBuilder& ApplyRemoteConfig(Halden::IAppHostBuilder& builder, T* target,
                                                      JsonFunc jsonFunc) {
        RequireTarget(target);
        RequireJsonFunc(jsonFunc);
        return AddMerge(builder, [target, jsonFunc = std::move(jsonFunc)] {
            RemoteConfigUtils::ApplyRemoteConfig(target, jsonFunc());
        });
    }

    // The rows above with the framework's settings asset as the target; nothing without the
    // asset.
    static Halden::IAppHostBuilder& ApplyRemoteGameSettings(Halden::IAppHostBuilder& builder,
                                                            std::string json);
    static Halden::IAppHostBuilder& ApplyRemoteGameSettings(Halden::IAppHostBuilder& builder,
                                                            JsonFunc jsonFunc);

    // An empty action fails with ArgumentNullException naming "action".
    static Halden::IAppHostBuilder& ApplyRemoteConfig(Halden::IAppHostBuilder& builder,
                                                      Platforms platforms,
                                                      void (*action)(Halden::IAppHost&));

private:
    template <class T>
    static void RequireTarget(const T* target) {
        if (target == nullptr) {
            throw Runtime::ArgumentNullException("target");
        }
    }

    static void RequireJsonFunc(const JsonFunc& jsonFunc) {
        if (!jsonFunc) {
            throw Runtime::ArgumentNullException("jsonFunc");
        }
    }

    static Halden::IAppHostBuilder& AddMerge(Halden::IAppHostBuilder& builder,
                                             std::function<void()> merge);
};

}  // namespace Loomwork
