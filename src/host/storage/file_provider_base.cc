#include "host/storage/file_provider_base.h"

#include "platform/engine/file_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {

namespace {

const char* StateName(FileProviderBase::StateType state) {
    switch (state) {
    case FileProviderBase::StateType::Stable:
        return "Stable";
    case FileProviderBase::StateType::Backup:
        return "Backup";
    case FileProviderBase::StateType::Temp:
        return "Temp";
    }
    return nullptr;
}

}  // namespace

FileProviderBase::FileProviderBase(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                                   std::shared_ptr<IDataSerializer> serializer)
    : _storage(std::move(storage))
    , _serializer(std::move(serializer))
    , _path(std::move(path)) {}

bool FileProviderBase::Exists() const {
    return _storage->FileExists(GetPath(StateType::Stable))
           || _storage->FileExists(GetPath(StateType::Backup));
}

std::string FileProviderBase::GetPath(StateType state) const {
    switch (state) {
    case StateType::Stable:
        return _path;
    case StateType::Backup:
        return Engine::FileSystem::WithSuffix(_path, ".bak");
    case StateType::Temp:
        return Engine::FileSystem::WithSuffix(_path, ".tmp");
    }
    const char* name = StateName(state);
    throw Runtime::NotImplementedException(
        name != nullptr ? name : std::to_string(static_cast<int>(state)));
}

void FileProviderBase::LoadWith(const std::function<bool(Engine::Stream&)>& read) {
    std::vector<std::exception_ptr> failures;
    failures.reserve(2);
    if (TryLoad(StateType::Stable, read, failures)) {
        _stableUnreadable = false;
        return;
    }
    if (TryLoad(StateType::Backup, read, failures)) {
        _stableUnreadable = !failures.empty();
        return;
    }
    if (failures.empty()) {
        throw Runtime::FileNotFoundException("File not found.", GetPath(StateType::Stable));
    }
    if (failures.size() > 1) {
        throw Runtime::AggregateException(std::move(failures));
    }
    std::rethrow_exception(failures.front());
}

bool FileProviderBase::TryLoad(StateType state, const std::function<bool(Engine::Stream&)>& read,
                               std::vector<std::exception_ptr>& failures) {
    std::string path = GetPath(state);
    if (!_storage->FileExists(path)) {
        return false;
    }
    bool hasObject = false;
    try {
        std::unique_ptr<Engine::Stream> stream = ModifyLoadStream(_storage->OpenFile(path));
        hasObject = read(*stream);
        stream->Close();
    } catch (const Runtime::IOException& error) {
        failures.push_back(std::make_exception_ptr(
            Runtime::IOException("File '" + path + "' could not be read: " + error.Message(),
                                 std::current_exception())));
        return false;
    } catch (...) {
        failures.push_back(std::make_exception_ptr(
            Runtime::InvalidDataException("File '" + path + "' could not be read: "
                                              + Runtime::ExceptionMessage(std::current_exception()),
                                          std::current_exception())));
        return false;
    }
    if (!hasObject) {
        failures.push_back(std::make_exception_ptr(
            Runtime::InvalidDataException("File '" + path + "' has invalid data.")));
        return false;
    }
    return true;
}

void FileProviderBase::SaveWith(const std::function<void(Engine::Stream&)>& write) {
    std::string temp = GetPath(StateType::Temp);
    std::string stable = GetPath(StateType::Stable);
    {
        std::unique_ptr<Engine::Stream> stream = ModifySaveStream(_storage->CreateFile(temp));
        write(*stream);
        stream->Close();
    }
    if (_storage->FileExists(stable)) {
        if (_stableUnreadable) {
            std::string aside = MoveAsideAsUnreadable(stable);
            Runtime::Console::LogWarning("The file '" + stable
                                         + "' could not be read; it was moved to '" + aside
                                         + "' and the backup was kept.");
        } else {
            _storage->MoveFile(stable, GetPath(StateType::Backup), true);
        }
    }
    _stableUnreadable = false;
    if (_storage->FileExists(temp)) {
        _storage->MoveFile(temp, stable);
    }
}

void FileProviderBase::OnLoadFailed(const std::exception_ptr& failure) {
    Runtime::Console::Log("Failed to load file '" + _path + "'. Create new instead.");
    Runtime::Console::LogError(Runtime::ExceptionText(failure));
    _stableUnreadable = false;
    for (StateType state : {StateType::Stable, StateType::Backup}) {
        std::string path = GetPath(state);
        if (!_storage->FileExists(path)) {
            continue;
        }
        try {
            std::string aside = MoveAsideAsUnreadable(path);
            Runtime::Console::LogWarning("The unreadable file '" + path + "' was moved to '" + aside
                                         + "'.");
        } catch (...) {
            Runtime::Console::LogError("The unreadable file '" + path
                                       + "' could not be moved aside: "
                                       + Runtime::ExceptionMessage(std::current_exception()));
        }
    }
}

std::string FileProviderBase::MoveAsideAsUnreadable(const std::string& path) {
    std::string aside = Engine::FileSystem::UnusedPath(
        Engine::FileSystem::WithSuffix(path, Engine::FileSystem::UnreadableSuffix()),
        [this](const std::string& candidate) { return _storage->FileExists(candidate); });
    _storage->MoveFile(path, aside);
    return aside;
}

void FileProviderBase::DeleteFiles() {
    for (StateType state : {StateType::Stable, StateType::Backup, StateType::Temp}) {
        std::string path = GetPath(state);
        if (_storage->FileExists(path)) {
            _storage->DeleteFile(path);
        }
    }
    _stableUnreadable = false;
}

}  // namespace Halden::Storage
