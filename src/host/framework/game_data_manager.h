#pragma once

// The framework's self-contained store for small data objects: each object lives in the engine's
// preferences as one JSON text under an identifier (by default the full name of its type), is
// loaded on first request, kept in memory, and written back when the application pauses or
// closes. Independent of the host; nothing needs registering.
//
// A stored text that cannot be read is replaced by a new default object and the error is logged
// (the text itself is kept, see PlayerPrefsGameDataStorage); a failing write is logged and the
// others are still written. Errors of the objects' own hooks reach the caller.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/game_data_storage.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/console.h"
#include "platform/runtime/event.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

// The scene component through which the GameDataManager hears the application pause and close:
// a pause saves every object; the destruction at application close raises ApplicationClosing,
// unless a pause save already ran in that very frame.
class GameDataManagerEventsHandler final : public Engine::Behaviour {
public:
    Runtime::Event<> ApplicationClosing;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    int _lastSaveFrame = -1;
};

// A data object kept by the GameDataManager.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual void OnAfterLoad() = 0;
    virtual void OnBeforeSave() = 0;
    virtual void OnApplicationClose() = 0;
};

// A data object the manager can keep: a record (data_record.h) that is IGameData.
template <class T>
concept GameDataRecord = Runtime::Record<T> && std::derived_from<T, IGameData>;

class GameDataManager {
public:
    // Created on first use and kept for the run.
    static GameDataManager& Instance();

    // The full name of the type, namespace included.
    template <class T>
    static std::string GetIdentifierFromType() {
        return Runtime::TypeOf<T>()->FullName();
    }

    static std::string GetIdentifierFromType(Runtime::TypeKey type) { return type->FullName(); }

    // The object held under `identifier`, or nothing.
    std::shared_ptr<IGameData> GetData(std::string_view identifier) const;

    // As a T; nothing when none is held; an invalid-cast error when the held object is no T.
    template <class T>
    std::shared_ptr<T> GetData(std::string_view identifier) const {
        std::shared_ptr<IGameData> data = GetData(identifier);
        if (data == nullptr) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (typed == nullptr) {
            throw Runtime::InvalidCastException();
        }
        return typed;
    }

    // The object held under `identifier` (blank: the type's identifier); else the stored one,
    // or a new T when none is stored or it cannot be read. A newly held object hears OnAfterLoad.
    template <GameDataRecord T>
    std::shared_ptr<T> Load(std::string identifier = {}) {
        if (IsBlank(identifier)) {
            identifier = GetIdentifierFromType<T>();
        }
        if (GetData(identifier) != nullptr) {
            return GetData<T>(identifier);
        }
        std::shared_ptr<T> data;
        try {
            data = _dataStorage->Load<T>(identifier);
        } catch (...) {
            Runtime::Console::LogException(std::current_exception());
        }
        if (data == nullptr) {
            data = std::make_shared<T>();
        }
        _dataObjects.push_back({identifier, data, Runtime::ConstRecordRef(*data)});
        static_cast<IGameData&>(*data).OnAfterLoad();
        return data;
    }

    // False when nothing is held under `identifier`.
    bool Save(std::string_view identifier);

    // Hears OnBeforeSave, then is written under `identifier` (blank: the type's identifier).
    // False, with the error logged, when writing fails.
    template <GameDataRecord T>
    bool Save(std::string identifier, const std::shared_ptr<T>& data) {
        return SaveObject(IsBlank(identifier) ? GetIdentifierFromType<T>() : std::move(identifier),
                          *data, Runtime::ConstRecordRef(*data));
    }

    // Every held object, in the order they were loaded.
    void SaveAll();

    // Forgets the object and deletes its stored text.
    void Remove(std::string_view identifier);

    // OnApplicationClose of every held object, then SaveAll.
    void OnApplicationClosing();

    ~GameDataManager();
    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

private:
    struct Entry {
        std::string identifier;
        std::shared_ptr<IGameData> data;
        Runtime::ConstRecordRef record;  // the held object as its own record type
    };

    GameDataManager();

    static bool IsBlank(std::string_view identifier);
    const Entry* Find(std::string_view identifier) const;
    bool SaveObject(const std::string& identifier, IGameData& data, Runtime::ConstRecordRef record);

    std::vector<Entry> _dataObjects;
    std::unique_ptr<IGameDataStorage> _dataStorage;
    Engine::Ref<GameDataManagerEventsHandler> _eventsHandler;
    Runtime::ScopedSubscription _applicationClosing;
};

}  // namespace Loomwork
