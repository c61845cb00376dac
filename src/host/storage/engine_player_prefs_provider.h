#pragma once

// Keeps one data object as one text value under one key of the engine's preferences, through a
// text serializer (JSON). There is no backup and no temporary copy: the preference store
// replaces the value as a whole, and Save() asks the store to write itself to disk.
//
// A stored value that cannot be read is copied to "<key>.unreadable" by LoadOrCreate before the
// new object may overwrite it. Output that is not UTF-8 text (BSON) is refused, leaving the
// stored value as it was.

#include <memory>
#include <string>

#include "host/storage/data_object_events.h"
#include "host/storage/data_provider.h"
#include "host/storage/data_serializer.h"
#include "platform/engine/memory_stream.h"
#include "platform/engine/player_prefs.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/utf8_validation.h"

namespace Halden::Storage {

template <class T>
class EnginePlayerPrefsProvider : public IDataProviderMutable<T> {
public:
    EnginePlayerPrefsProvider(std::string key, std::shared_ptr<IDataSerializer> serializer)
        : _serializer(std::move(serializer))
        , _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

    void SetKey(std::string key) { _key = std::move(key); }

    std::shared_ptr<T> Data() const override { return _data; }

    void SetData(std::shared_ptr<T> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    void Save() override {
        if (_data == nullptr) {
            return;
        }
        OnBeforeSave();
        Engine::MemoryStream stream(kInitialCapacity);
        _serializer->Serialize(stream, *_data, true);
        std::string text(stream.Bytes().begin(), stream.Bytes().end());
        if (!Runtime::IsValidUtf8(text)) {
            throw Runtime::InvalidDataException("The data for key '" + _key
                                                + "' is not UTF-8 text and cannot be stored.");
        }
        Engine::PlayerPrefs::SetString(_key, std::move(text));
        Engine::PlayerPrefs::Save();
    }

    // Removes the key; the store writes the removal with its next save.
    void Delete() override { Engine::PlayerPrefs::DeleteKey(_key); }

    void LoadOrCreate() override {
        if (Engine::PlayerPrefs::HasKey(_key)) {
            try {
                Load();
                return;
            } catch (...) {
                Runtime::Console::Log("Failed to load data from key '" + _key
                                      + "'. Create new instead.");
                Runtime::Console::LogError(Runtime::ExceptionText(std::current_exception()));
                Engine::PlayerPrefs::KeepAsUnreadable(_key);
            }
        }
        _data = std::make_shared<T>();
    }

    void Clear() override { _data = nullptr; }

    virtual bool Exists() const { return Engine::PlayerPrefs::HasKey(_key); }

    // Fails on a missing key too (the empty text holds no object); on failure Data() stays.
    virtual void Load() {
        Engine::MemoryStream stream(kInitialCapacity);
        Engine::WriteText(stream, Engine::PlayerPrefs::GetString(_key));
        stream.SetPosition(0);
        std::shared_ptr<T> loaded;
        try {
            loaded = _serializer->Deserialize<T>(stream);
        } catch (...) {
            throw Runtime::InvalidDataException(
                "Key '" + _key
                    + "' could not be read: " + Runtime::ExceptionMessage(std::current_exception()),
                std::current_exception());
        }
        if (loaded == nullptr) {
            throw Runtime::InvalidDataException("Key '" + _key + "' has invalid data.");
        }
        _data = std::move(loaded);
        OnAfterLoad();
    }

    virtual void Create() { _data = std::make_shared<T>(); }

protected:
    virtual void OnAfterLoad() { NotifyAfterLoad(_data.get()); }

    virtual void OnBeforeSave() { NotifyBeforeSave(_data.get()); }

private:
    static constexpr std::size_t kInitialCapacity = 1024;

    std::shared_ptr<IDataSerializer> _serializer;
    std::string _key;
    std::shared_ptr<T> _data;
};

}  // namespace Halden::Storage
