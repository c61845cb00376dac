/*
 * Keeps one file together with a backup and temporary files, leaving the encoding to the callbacks
 * passed in by the typed provider. LoadWith tries the current file, then the backup, and SaveWith
 * writes a temporary file before it touches either. The two are linked by _stableUnreadable: a
 * load that had to skip a broken current file sets it, and the next save then keeps that file
 * aside instead of turning it into the backup. When neither file loads, OnLoadFailed moves them
 * out of the way so that a new object can be saved.
 */
#include "host/storage/file_provider_base.h"

#include "platform/engine/file_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Halden::Storage {

namespace {

constexpr const char* kTempSuffix = ".tmp";

const char* StateName(FileProviderBase::StateType state) {
    switch (state) {
    case FileProviderBase::StateType::Stable:
        return "Stable";
    case FileProviderBase::StateType::Backup:
        return "Backup";
    case FileProviderBase::StateType::Temp:
        return "Temp";
    }
    // Null marks a value outside the enumerators; GetPath then reports the number, so a state of 7
    // gives the message "7".
    return nullptr;
}

}  // namespace

FileProviderBase::FileProviderBase(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                                   std::shared_ptr<IDataSerializer> serializer)
    : _storage(std::move(storage))
    , _serializer(std::move(serializer))
    , _path(std::move(path)) {}

// A backup alone counts as existing, since LoadWith can load from it. A leftover temporary file
// does not count.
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
        return Engine::FileSystem::WithSuffix(_path, kTempSuffix);
    }
    const char* name = StateName(state);
    throw Runtime::NotImplementedException(
        name != nullptr ? name : std::to_string(static_cast<int>(state)));
}

// Sets the flag and the load result only on success; on failure it throws and both keep their
// earlier values.
void FileProviderBase::LoadWith(const std::function<bool(Engine::Stream&)>& read) {
    std::vector<std::exception_ptr> failures;
    failures.reserve(2);
    if (TryLoad(StateType::Stable, read, failures)) {
        _stableUnreadable = false;
        _lastLoadResult = LoadResult::Loaded;
        return;
    }
    if (TryLoad(StateType::Backup, read, failures)) {
        // TryLoad records nothing for a missing file, so an entry here means the current file
        // exists but could not be read. With a broken current file and a good backup there is one
        // failure, and the flag protects that backup in the next save. With no current file the
        // list is empty and the backup loads without a warning.
        _stableUnreadable = !failures.empty();
        _lastLoadResult = LoadResult::LoadedFromBackup;
        if (_stableUnreadable) {
            Runtime::Console::LogWarning(Runtime::ExceptionMessage(failures.front())
                                         + " The backup '" + GetAbsoluteBackupPath()
                                         + "' was loaded instead.");
        }
        return;
    }
    // Neither attempt recorded a failure, so neither file exists. One failure is rethrown as it
    // is, while two are bundled so that the reason for each file survives.
    if (failures.empty()) {
        throw Runtime::FileNotFoundException("File not found.", GetAbsolutePath());
    }
    if (failures.size() > 1) {
        throw Runtime::AggregateException(std::move(failures));
    }
    std::rethrow_exception(failures.front());
}

// Returns false both for a missing and for an unreadable file; only the latter adds an entry to
// failures, which is how LoadWith tells them apart.
bool FileProviderBase::TryLoad(StateType state, const std::function<bool(Engine::Stream&)>& read,
                               std::vector<std::exception_ptr>& failures) {
    std::string path = GetPath(state);
    if (!_storage->FileExists(path)) {
        return false;
    }
    const std::string shown = Resolved(path);
    bool hasObject = false;
    try {
        // Opening and ModifyLoadStream are inside the try, so their failures also count against
        // this file and the backup still gets its turn.
        std::unique_ptr<Engine::Stream> stream = ModifyLoadStream(_storage->OpenFile(path));
        hasObject = read(*stream);
        stream->Close();
    } catch (const Runtime::IOException& error) {
        // I/O errors keep their type while other failures become invalid-data errors, so a caller
        // can tell an access problem from bad content. The original exception is kept as the inner
        // one.
        failures.push_back(std::make_exception_ptr(
            Runtime::IOException("File '" + shown + "' could not be read: " + error.Message(),
                                 std::current_exception())));
        return false;
    } catch (...) {
        failures.push_back(std::make_exception_ptr(
            Runtime::InvalidDataException("File '" + shown + "' could not be read: "
                                              + Runtime::ExceptionMessage(std::current_exception()),
                                          std::current_exception())));
        return false;
    }
    // The callback finished but found no object, as with the JSON text null; this counts as
    // unreadable too.
    if (!hasObject) {
        failures.push_back(std::make_exception_ptr(
            Runtime::InvalidDataException("File '" + shown + "' has invalid data.")));
        return false;
    }
    return true;
}

void FileProviderBase::SaveWith(const std::function<void(Engine::Stream&)>& write) {
    const std::string temp = GetPath(StateType::Temp);
    const std::string stable = GetPath(StateType::Stable);
    {
        // The inner scope destroys the stream before the renames below. If writing throws, the
        // current file and the backup have not been touched.
        std::unique_ptr<Engine::Stream> stream = ModifySaveStream(_storage->CreateFile(temp));
        write(*stream);
        stream->Close();  // synced
    }
    // The current file stays in place until the new one replaces it in one step.
    if (_storage->FileExists(stable)) {
        if (_stableUnreadable) {
            // The backup is the copy that loaded, so overwriting it with the broken file would
            // lose the last good data.
            std::string aside = UnreadablePath(stable);
            _storage->LinkOrCopyFile(stable, aside);
            Runtime::Console::LogWarning("The file '" + Resolved(stable)
                                         + "' could not be read; it was kept as '" + Resolved(aside)
                                         + "' and the backup was kept.");
        } else {
            const std::string backup = GetPath(StateType::Backup);
            // The next backup is built under its own temporary name, so an interrupted copy cannot
            // damage the existing backup.
            const std::string nextBackup = Engine::FileSystem::WithSuffix(backup, kTempSuffix);
            _storage->LinkOrCopyFile(stable, nextBackup);
            _storage->MoveFile(nextBackup, backup, true);
        }
    }
    _storage->MoveFile(temp, stable, true);
    // Reset only after the final move; a save that fails earlier keeps the flag, and the next
    // attempt spares the backup again.
    _stableUnreadable = false;
}

void FileProviderBase::OnLoadFailed(const std::exception_ptr& failure) {
    Runtime::Console::Log("Failed to load file '" + GetAbsolutePath() + "'. Create new instead.");
    Runtime::Console::LogError(Runtime::ExceptionText(failure));
    _stableUnreadable = false;
    for (StateType state : {StateType::Stable, StateType::Backup}) {
        std::string path = GetPath(state);
        if (!_storage->FileExists(path)) {
            continue;
        }
        // Each move has its own try, so a failure with one file is logged without stopping the
        // other or keeping the caller from creating its new object.
        try {
            std::string aside = UnreadablePath(path);
            _storage->MoveFile(path, aside);
            Runtime::Console::LogWarning("The unreadable file '" + Resolved(path)
                                         + "' was moved to '" + Resolved(aside) + "'.");
        } catch (...) {
            Runtime::Console::LogError("The unreadable file '" + Resolved(path)
                                       + "' could not be moved aside: "
                                       + Runtime::ExceptionMessage(std::current_exception()));
        }
    }
}

// Picks a name not yet taken in this storage, so files kept from earlier failures are not
// overwritten.
std::string FileProviderBase::UnreadablePath(const std::string& path) const {
    return Engine::FileSystem::UnusedPath(
        Engine::FileSystem::WithSuffix(path, Engine::FileSystem::UnreadableSuffix()),
        [this](const std::string& candidate) { return _storage->FileExists(candidate); });
}

void FileProviderBase::DeleteFiles() {
    const std::string backup = GetPath(StateType::Backup);
    // Includes both temporary names, which an interrupted save may have left behind.
    for (const std::string& path : {GetPath(StateType::Stable), backup, GetPath(StateType::Temp),
                                    Engine::FileSystem::WithSuffix(backup, kTempSuffix)}) {
        if (_storage->FileExists(path)) {
            _storage->DeleteFile(path);
        }
    }
    _stableUnreadable = false;
}

}  // namespace Halden::Storage
