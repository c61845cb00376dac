#pragma once

// What FileProvider<T> does that does not depend on T: the three file names, loading with the
// fall-back to the backup, writing through the temporary file with the rotation to the backup,
// and keeping unreadable files. Every message names files by their full path.
//
// A save writes and syncs the temporary file, then links (or copies) the current file to a
// scratch name and renames that over the backup, then renames the temporary file over the
// current one. A current file exists at every instant: a save that stops at any step (a crash,
// a failed rename or sync) leaves the previous document or the new one to the next load.
//
// Beyond the plain rotation, three rules keep a save from being lost to a failed load:
// - a load that falls back to the backup logs at once why the current file could not be read;
// - after a load that fell back to the backup (the current file could not be read), the next
//   save keeps the unreadable current file under an "unreadable" name instead of rotating it
//   over the good backup;
// - when neither file can be read, LoadOrCreate moves both aside under an "unreadable" name
//   (the extension kept) before it starts a new object, and logs where they went.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/storage/data_serializer.h"
#include "host/storage/file_system_storage.h"
#include "platform/engine/stream.h"

namespace Halden::Storage {

class FileProviderBase {
public:
    enum class StateType : int {
        Stable = 0,  // the current file
        Backup = 1,
        Temp = 2,
    };

    // How the held object came to be, for reports.
    enum class LoadResult {
        None,                        // not loaded or created yet
        Loaded,                      // from the current file
        LoadedFromBackup,            // the current file could not be read
        Created,                     // there was no file
        CreatedReplacingUnreadable,  // no file could be read; they were set aside
    };

    virtual ~FileProviderBase() = default;

    // The file path the owner passed, usually a bare file name.
    const std::string& Path() const { return _path; }

    void SetPath(std::string path) { _path = std::move(path); }

    // The resolved path of the current file (support tooling uses it to locate the save).
    std::string GetAbsolutePath() const { return _storage->ResolvePath(_path); }

    std::string GetAbsoluteBackupPath() const {
        return _storage->ResolvePath(GetPath(StateType::Backup));
    }

    LoadResult LastLoadResult() const { return _lastLoadResult; }

    // The current file or the backup exists.
    virtual bool Exists() const;

protected:
    FileProviderBase(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                     std::shared_ptr<IDataSerializer> serializer);

    // "gamesave.json" gives gamesave.bak.json and gamesave.tmp.json; "data" gives data.bak.
    std::string GetPath(StateType state) const;

    virtual std::unique_ptr<Engine::Stream>
    ModifyLoadStream(std::unique_ptr<Engine::Stream> stream) {
        return stream;
    }

    virtual std::unique_ptr<Engine::Stream>
    ModifySaveStream(std::unique_ptr<Engine::Stream> stream) {
        return stream;
    }

    // Reads the current file, else the backup, with `read` (which returns false when the file
    // holds no object); a fall-back to the backup logs the current file's failure as a warning.
    // Fails with "File not found." when neither exists, with the one failure when one file
    // failed, with an aggregate of both when both failed.
    void LoadWith(const std::function<bool(Engine::Stream&)>& read);

    // Writes the temporary file with `write`, then rotates it into place.
    void SaveWith(const std::function<void(Engine::Stream&)>& write);

    // Logs the failed load and sets unreadable files aside; the caller then starts a new object.
    void OnLoadFailed(const std::exception_ptr& failure);

    void SetLastLoadResult(LoadResult result) { _lastLoadResult = result; }

    void DeleteFiles();

    IDataSerializer& Serializer() const { return *_serializer; }

private:
    bool TryLoad(StateType state, const std::function<bool(Engine::Stream&)>& read,
                 std::vector<std::exception_ptr>& failures);
    std::string UnreadablePath(const std::string& path) const;

    std::string Resolved(const std::string& path) const { return _storage->ResolvePath(path); }

    std::shared_ptr<IFileSystemStorage> _storage;
    std::shared_ptr<IDataSerializer> _serializer;
    std::string _path;
    // The last load fell back to the backup because the current file failed.
    bool _stableUnreadable = false;
    LoadResult _lastLoadResult = LoadResult::None;
};

}  // namespace Halden::Storage
