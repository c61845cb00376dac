#pragma once

// Gives a data class T a process-wide Instance() kept by the GameDataManager under the full name
// of T. T derives GameDataSingleton<T> and registers its name with RUNTIME_TYPE_NAME. The cached
// instance is process state: the process reset forgets it.

#include <memory>
#include <string>

#include "host/framework/game_data_manager.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

template <class T>
class GameDataSingleton : public IGameData {
public:
    // Loaded on first use and cached.
    static const std::shared_ptr<T>& Instance() {
        std::shared_ptr<T>& instance = Cached();
        if (instance == nullptr) {
            [[maybe_unused]] static const bool registered = Runtime::ProcessResets::Register(
                Runtime::ResetLayer::Host, [] { Cached() = nullptr; });
            std::string identifier = GameDataManager::GetIdentifierFromType<T>();
            instance = GameDataManager::Instance().Load<T>(identifier);
            static_cast<GameDataSingleton&>(*instance)._identifier = std::move(identifier);
        }
        return instance;
    }

    bool Save() { return GameDataManager::Instance().Save(_identifier); }

    void OnAfterLoad() override {}

    void OnBeforeSave() override {}

    void OnApplicationClose() override {}

private:
    static std::shared_ptr<T>& Cached() {
        static std::shared_ptr<T> instance;
        return instance;
    }

    std::string _identifier;
};

}  // namespace Loomwork
