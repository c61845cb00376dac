#pragma once

// Keeps one data object in one file and replaces that file safely: a save writes a temporary
// file, then makes the current file's content the backup and renames the temporary file over
// the current file; a load tries the current file and falls back to the backup. See
// FileProviderBase for the order of those steps and the rules that keep unreadable files.

#include <memory>
#include <string>

#include "host/storage/data_object_events.h"
#include "host/storage/data_provider.h"
#include "host/storage/file_provider_base.h"

namespace Halden::Storage {

template <class T>
class FileProvider : public FileProviderBase, public IDataProviderMutable<T> {
public:
    FileProvider(std::string path, std::shared_ptr<IFileSystemStorage> storage,
                 std::shared_ptr<IDataSerializer> serializer)
        : FileProviderBase(std::move(path), std::move(storage), std::move(serializer)) {}

    std::shared_ptr<T> Data() const override { return _data; }

    void SetData(std::shared_ptr<T> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    // Without data nothing is written. A failure while writing the temporary file leaves the
    // current file and the backup as they were.
    void Save() override {
        if (_data == nullptr) {
            return;
        }
        OnBeforeSave();
        std::shared_ptr<T> data = _data;
        SaveWith([this, &data](Engine::Stream& stream) { Serializer().Serialize(stream, *data); });
    }

    // Deletes the current, backup and temporary files; the held object stays.
    void Delete() override { DeleteFiles(); }

    void LoadOrCreate() override {
        LoadResult created = LoadResult::Created;
        if (Exists()) {
            try {
                Load();
                return;
            } catch (...) {
                OnLoadFailed(std::current_exception());
                created = LoadResult::CreatedReplacingUnreadable;
            }
        }
        _data = std::make_shared<T>();
        SetLastLoadResult(created);
    }

    void Clear() override { _data = nullptr; }

    virtual void Load() {
        std::shared_ptr<T> loaded;
        LoadWith([this, &loaded](Engine::Stream& stream) {
            loaded = Serializer().template Deserialize<T>(stream);
            return loaded != nullptr;
        });
        _data = std::move(loaded);
        OnAfterLoad();
    }

    virtual void Create() { _data = std::make_shared<T>(); }

protected:
    virtual void OnAfterLoad() { NotifyAfterLoad(_data.get()); }

    virtual void OnBeforeSave() { NotifyBeforeSave(_data.get()); }

private:
    std::shared_ptr<T> _data;
};

}  // namespace Halden::Storage
