/*
 * Resolves the paths it is given and hands them to the engine's file functions, keeping nothing
 * between calls but the resolver and the permissions. Operations that produce a file first try to
 * create its folder; looking up, opening and deleting do not.
 */
#include "host/storage/file_system_storage.h"

#include "host/storage/path_resolver.h"
#include "platform/engine/file_system.h"

namespace Halden::Storage {

namespace {

// A folder that cannot be created is reported by the file operation that follows.
void TryCreateFolderOf(const std::string& path) {
    std::string folder = Engine::FileSystem::DirectoryName(path);
    // A bare file name has no folder part, so there is nothing to create.
    if (folder.empty()) {
        return;
    }
    try {
        Engine::FileSystem::CreateDirectories(folder);
    } catch (const std::exception&) {
    }
}

}  // namespace

FileSystemStorage::FileSystemStorage(std::shared_ptr<const IPathResolver> pathResolver,
                                     Engine::FilePermissions permissions)
    : _pathResolver(std::move(pathResolver))
    , _permissions(permissions) {}

// A rooted result resolves to itself, so callers may pass a path that was already resolved.
std::string FileSystemStorage::ResolvePath(const std::string& path) const {
    if (Engine::FileSystem::IsPathRooted(path) || _pathResolver == nullptr) {
        return path;
    }
    // Without an answer from the resolver, "save.json" stays relative and is then looked up from
    // the working directory.
    return _pathResolver->GetPath(path).value_or(path);
}

bool FileSystemStorage::FileExists(const std::string& path) const {
    return Engine::FileSystem::FileExists(ResolvePath(path));
}

std::unique_ptr<Engine::Stream> FileSystemStorage::CreateFile(const std::string& path) {
    // Resolved first, because the folder to create is that of the final path, not of the name
    // passed in.
    std::string resolved = ResolvePath(path);
    TryCreateFolderOf(resolved);
    return Engine::FileStream::Create(resolved, _permissions);
}

std::unique_ptr<Engine::Stream> FileSystemStorage::OpenFile(const std::string& path) {
    return Engine::FileStream::OpenRead(ResolvePath(path));
}

void FileSystemStorage::DeleteFile(const std::string& path) {
    Engine::FileSystem::DeleteFile(ResolvePath(path));
}

void FileSystemStorage::MoveFile(const std::string& source, const std::string& destination,
                                 bool overwrite) {
    // Only the destination's folder is prepared; the source is expected to exist already.
    std::string resolvedDestination = ResolvePath(destination);
    TryCreateFolderOf(resolvedDestination);
    // The rename replaces the destination in one step, so there is no moment without it.
    Engine::FileSystem::MoveFile(ResolvePath(source), resolvedDestination, overwrite);
}

void FileSystemStorage::LinkOrCopyFile(const std::string& source, const std::string& destination) {
    std::string resolvedDestination = ResolvePath(destination);
    TryCreateFolderOf(resolvedDestination);
    Engine::FileSystem::LinkOrCopyFile(ResolvePath(source), resolvedDestination);
}

}  // namespace Halden::Storage
