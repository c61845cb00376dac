#pragma once

// The file access of the file provider. Every operation takes a path as the provider knows it
// (usually a bare file name) and resolves it first.

#include <memory>
#include <string>

#include "platform/engine/file_stream.h"
#include "platform/engine/stream.h"

namespace Halden::Storage {

class IPathResolver;

class IFileSystemStorage {
public:
    virtual ~IFileSystemStorage() = default;

    virtual std::string ResolvePath(const std::string& path) const = 0;
    virtual bool FileExists(const std::string& path) const = 0;

    // A writable stream on a new or emptied file; its folder is created when missing.
    virtual std::unique_ptr<Engine::Stream> CreateFile(const std::string& path) = 0;

    virtual std::unique_ptr<Engine::Stream> OpenFile(const std::string& path) = 0;
    virtual void DeleteFile(const std::string& path) = 0;

    // Renames in one step; an existing destination is replaced only with `overwrite`.
    virtual void MoveFile(const std::string& source, const std::string& destination,
                          bool overwrite = false) = 0;

    // Gives `destination` the content of `source`, which stays (Engine::FileSystem::
    // LinkOrCopyFile): an existing destination is replaced, not in one step.
    virtual void LinkOrCopyFile(const std::string& source, const std::string& destination) = 0;
};

class FileSystemStorage : public IFileSystemStorage {
public:
    // Without a resolver, paths are used as they are. `permissions` applies to created files.
    explicit FileSystemStorage(
        std::shared_ptr<const IPathResolver> pathResolver = nullptr,
        Engine::FilePermissions permissions = Engine::FilePermissions::Default);

    // A rooted path is returned unchanged; otherwise the resolver's answer, or `path` itself
    // when there is no resolver or it has no answer.
    std::string ResolvePath(const std::string& path) const override;

    bool FileExists(const std::string& path) const override;
    std::unique_ptr<Engine::Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<Engine::Stream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void MoveFile(const std::string& source, const std::string& destination,
                  bool overwrite = false) override;
    void LinkOrCopyFile(const std::string& source, const std::string& destination) override;

private:
    std::shared_ptr<const IPathResolver> _pathResolver;
    Engine::FilePermissions _permissions;
};

}  // namespace Halden::Storage
