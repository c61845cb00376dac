#pragma once

// The file provider the system uses: its file lies in the engine's persistent data folder and
// holds JSON text or one BSON document, optionally gzip-compressed. Files that hold credentials
// are created readable by their owner only (`permissions`).

#include <memory>
#include <string>

#include "host/storage/bson_data_serializer.h"
#include "host/storage/engine_file_system_storage.h"
#include "host/storage/file_provider.h"
#include "host/storage/gzip_stream.h"
#include "host/storage/json_data_serializer.h"
#include "host/storage/runtime_mode.h"

namespace Halden::Storage {

template <class T>
class JsonFileProvider : public FileProvider<T> {
public:
    explicit JsonFileProvider(
        std::string path, RuntimeMode useGzip = RuntimeMode::Disabled,
        RuntimeMode useBson = RuntimeMode::Disabled,
        Engine::FilePermissions permissions = Engine::FilePermissions::Default)
        : FileProvider<T>(
            std::move(path),
            std::make_shared<EngineFileSystemStorage>(EnginePathResolverRoot::PersistentDataPath,
                                                      std::string(), permissions),
            IsOn(useBson) ? std::shared_ptr<IDataSerializer>(std::make_shared<BsonDataSerializer>())
                          : std::make_shared<JsonDataSerializer>())
        , _useGzip(useGzip) {}

protected:
    std::unique_ptr<Engine::Stream>
    ModifyLoadStream(std::unique_ptr<Engine::Stream> stream) override {
        stream = FileProvider<T>::ModifyLoadStream(std::move(stream));
        if (IsOn(_useGzip)) {
            return std::make_unique<GZipStream>(std::move(stream), CompressionMode::Decompress);
        }
        return stream;
    }

    std::unique_ptr<Engine::Stream>
    ModifySaveStream(std::unique_ptr<Engine::Stream> stream) override {
        stream = FileProvider<T>::ModifySaveStream(std::move(stream));
        if (IsOn(_useGzip)) {
            return std::make_unique<GZipStream>(std::move(stream), CompressionMode::Compress);
        }
        return stream;
    }

private:
    RuntimeMode _useGzip;
};

}  // namespace Halden::Storage
