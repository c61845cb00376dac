/*
 * Keeps loaded data objects in a list and writes them to storage on request, on pause and on
 * close. A handler component on a scene object that survives scene loads receives the engine's
 * messages: a pause calls SaveAll through Instance(), while its destruction raises the event that
 * the constructor subscribed to. The save paths meet in SaveObject, which runs the object's hook
 * and then writes.
 */
#include "host/framework/game_data_manager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork {

namespace {

// Never destroyed at exit: the manager talks to the engine, which may be gone by then.
GameDataManager*& HeldManager() {
    static GameDataManager* manager = nullptr;
    return manager;
}

}  // namespace

// The pointer is cleared after the delete so that the next Instance() builds a new manager with a
// handler of its own.
RUNTIME_PROCESS_RESET(Host, [] {
    delete HeldManager();
    HeldManager() = nullptr;
});

void GameDataManagerEventsHandler::OnApplicationPause(bool paused) {
    if (paused) {
        _lastSaveFrame = Engine::Time::FrameCount();
        GameDataManager::Instance().SaveAll();
    }
}

void GameDataManagerEventsHandler::OnDestroy() {
    // A pause in frame 120 followed by destruction in frame 120 raises nothing; destruction in
    // frame 121 does. The initial -1 lets a handler that never saw a pause raise the event.
    if (_lastSaveFrame != Engine::Time::FrameCount()) {
        ApplicationClosing.Raise();
    }
}

GameDataManager& GameDataManager::Instance() {
    GameDataManager*& manager = HeldManager();
    if (manager == nullptr) {
        manager = new GameDataManager();
    }
    return *manager;
}

GameDataManager::GameDataManager() : _dataStorage(std::make_unique<PlayerPrefsGameDataStorage>()) {
    Engine::Ref<Engine::SceneObject> object =
        Engine::SceneObject::Create("GameDataManagerEventsHandler");
    _eventsHandler = object->AddComponent<GameDataManagerEventsHandler>();
    Engine::Object::DontDestroyOnLoad(object.Get());
    _applicationClosing =
        _eventsHandler->ApplicationClosing.Subscribe(this, &GameDataManager::OnApplicationClosing);
}

GameDataManager::~GameDataManager() {
    if (_eventsHandler.IsSet()) {
        // Unsubscribed before the object is destroyed, because the handler's OnDestroy can raise
        // ApplicationClosing and would call into a manager that is being torn down.
        _applicationClosing.Reset();
        if (Engine::Ref<Engine::SceneObject> object = _eventsHandler->SceneObject()) {
            Engine::Object::Destroy(object.Get());
        }
    }
}

std::shared_ptr<IGameData> GameDataManager::GetData(std::string_view identifier) const {
    const Entry* entry = Find(identifier);
    return entry != nullptr ? entry->data : nullptr;
}

bool GameDataManager::Save(std::string_view identifier) {
    const Entry* entry = Find(identifier);
    if (entry == nullptr) {
        return false;
    }
    Entry held = *entry;  // the hooks may change the list
    return SaveObject(held.identifier, *held.data, held.record);
}

void GameDataManager::SaveAll() {
    // The copy shares ownership, so an object that a hook removes stays alive through the loop. An
    // object that a hook loads is not in the copy and waits for the next save.
    std::vector<Entry> held = _dataObjects;
    for (const Entry& entry : held) {
        SaveObject(entry.identifier, *entry.data, entry.record);
    }
}

void GameDataManager::Remove(std::string_view identifier) {
    std::erase_if(_dataObjects,
                  [identifier](const Entry& e) { return e.identifier == identifier; });
    // Runs even when nothing was held, so a text that was never loaded is deleted too.
    _dataStorage->Remove(std::string(identifier));
}

void GameDataManager::OnApplicationClosing() {
    std::vector<Entry> held = _dataObjects;
    for (const Entry& entry : held) {
        entry.data->OnApplicationClose();
    }
    // Takes a fresh copy of the list, so objects loaded by the close hooks are saved as well.
    SaveAll();
}

bool GameDataManager::IsBlank(std::string_view identifier) {
    // True for an empty string too. The unsigned char matters: std::isspace is undefined for
    // negative char values.
    return std::all_of(identifier.begin(), identifier.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The result points into _dataObjects and is valid only until the list changes. Identifiers are
// compared exactly, case included.
const GameDataManager::Entry* GameDataManager::Find(std::string_view identifier) const {
    auto found = std::find_if(_dataObjects.begin(), _dataObjects.end(),
                              [identifier](const Entry& e) { return e.identifier == identifier; });
    return found != _dataObjects.end() ? &*found : nullptr;
}

bool GameDataManager::SaveObject(const std::string& identifier, IGameData& data,
                                 Runtime::ConstRecordRef record) {
    // Runs first so that the hook's changes reach the written text. It stands outside the try, so
    // an error from a hook ends a running SaveAll, while a failed write is logged and the loop
    // goes on.
    data.OnBeforeSave();
    try {
        _dataStorage->Save(identifier, record);
        return true;
    } catch (...) {
        Runtime::Console::LogException(std::current_exception());
        return false;
    }
}

}  // namespace Loomwork
