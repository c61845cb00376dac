/*
 * File operations on paths, and the path arithmetic they need. Moves and links end by syncing the
 * folders they changed, so that the new names survive a power loss as well as the data. Unreadable
 * files are set aside under a dated, unused name built from WithSuffix and UnusedPath. The path
 * functions work on text alone and take both slashes as separators.
 */
#include "platform/engine/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/file_stream.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& message, int error) {
    throw Runtime::IOException(message + ": " + std::strerror(error));
}

// Makes a rename in `folder` durable.
void SyncDirectory(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;  // the rename itself succeeded; not every file system lets folders be opened
    }
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool FileSystem::FileExists(const std::string& path) {
    struct stat info {};

    // stat follows symbolic links, so a link to a regular file counts. Folders, and paths that
    // stat fails on, give false.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void FileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        throw Runtime::IOException("Could not create folder '" + path + "': " + error.message());
    }
}

void FileSystem::DeleteFile(const std::string& path) {
    // A file that is already missing counts as deleted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail("Could not delete file '" + path + "'", errno);
    }
}

void FileSystem::MoveFile(const std::string& source, const std::string& destination,
                          bool overwrite) {
    if (!FileExists(source)) {
        throw Runtime::FileNotFoundException("Could not find file '" + source + "'.", source);
    }
    if (!overwrite && FileExists(destination)) {
        throw Runtime::IOException("The file '" + destination + "' already exists.");
    }
    // rename replaces an existing destination in one step, so a reader never finds the name
    // missing.
    if (::rename(source.c_str(), destination.c_str()) != 0) {
        Fail("Could not move file '" + source + "' to '" + destination + "'", errno);
    }
    std::string destinationFolder = DirectoryName(destination);
    SyncDirectory(destinationFolder);
    // Moving a/x to b/x changes two folders, and both need syncing; a rename within one folder
    // syncs it once.
    if (std::string sourceFolder = DirectoryName(source); sourceFolder != destinationFolder) {
        SyncDirectory(sourceFolder);
    }
}

void FileSystem::LinkOrCopyFile(const std::string& source, const std::string& destination) {
    if (!FileExists(source)) {
        throw Runtime::FileNotFoundException("Could not find file '" + source + "'.", source);
    }
    // link refuses an existing destination, so the old file has to go first.
    DeleteFile(destination);
    if (::link(source.c_str(), destination.c_str()) != 0) {
        int error = errno;
        // These errors mean that a link cannot be made here, for instance across devices, and a
        // copy is made instead. Others are reported.
        if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP
            && error != ENOSYS) {
            Fail("Could not link file '" + source + "' to '" + destination + "'", error);
        }

        struct stat info {};

        std::unique_ptr<FileStream> in = FileStream::OpenRead(source);
        // The copy stays private when the source is: 0600 & 0077 is 0 and gives OwnerOnly, while
        // 0644 & 0077 is 044 and gives Default.
        FilePermissions permissions =
            ::stat(source.c_str(), &info) == 0 && (info.st_mode & 0077) == 0
                ? FilePermissions::OwnerOnly
                : FilePermissions::Default;
        std::unique_ptr<FileStream> out = FileStream::Create(destination, permissions);
        out->Write(ReadToEnd(*in));
        out->Close();  // synced
        in->Close();
    }
    SyncDirectory(DirectoryName(destination));
}

// Puts the suffix before the extension: "a/save.json" with "-2" gives "a/save-2.json".
std::string FileSystem::WithSuffix(std::string_view path, std::string_view suffix) {
    std::size_t segment = path.find_last_of("/\\");
    segment = segment == std::string_view::npos ? 0 : segment + 1;
    std::size_t point = path.find_last_of('.');
    std::string result;
    // A point before the last segment belongs to a folder: "a.b/save" becomes "a.b/save-2". A
    // leading point in the name does count as an extension, so "a/.env" becomes "a/-2.env".
    if (point == std::string_view::npos || point < segment) {
        result = std::string(path);
        result += suffix;
        return result;
    }
    result = std::string(path.substr(0, point));
    result += suffix;
    result += path.substr(point);
    return result;
}

std::string FileSystem::UnreadableSuffix() {
    // Whole seconds in UTC: 1,000,000,000 gives ".unreadable-20010909T014640Z".
    std::time_t seconds =
        static_cast<std::time_t>(Runtime::Clock::UnixWallNanoseconds() / 1'000'000'000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, ".unreadable-%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::string FileSystem::UnusedPath(const std::string& path,
                                   const std::function<bool(const std::string&)>& exists) {
    std::string candidate = path;
    for (int n = 2; exists(candidate); ++n) {
        // Built from `path` each time, so suffixes don't pile up: a.txt, a-2.txt, a-3.txt. The
        // loop ends only when `exists` answers false.
        candidate = WithSuffix(path, "-" + std::to_string(n));
    }
    return candidate;
}

std::string FileSystem::MoveAsUnreadable(const std::string& path) {
    // The time has a resolution of one second, so a second file of the same name set aside within
    // it gets "-2".
    std::string target = UnusedPath(WithSuffix(path, UnreadableSuffix()),
                                    [](const std::string& p) { return FileExists(p); });
    MoveFile(path, target);
    return target;
}

bool FileSystem::IsPlainFileName(std::string_view name) {
    // The length is given because the set holds a null character, at which a plain literal would
    // end.
    return !name.empty() && name != "." && name != ".."
           && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A drive prefix is not recognised: "C:/x" is not rooted.
bool FileSystem::IsPathRooted(std::string_view path) {
    return !path.empty() && (path.front() == '/' || path.front() == '\\');
}

std::string FileSystem::Combine(std::string_view folder, std::string_view path) {
    // A rooted path wins and the folder is dropped. Otherwise "a" and "a/" both join with "b" as
    // "a/b".
    if (IsPathRooted(path) || folder.empty()) {
        return std::string(path);
    }
    std::string combined(folder);
    if (combined.back() != '/' && combined.back() != '\\') {
        combined += '/';
    }
    combined += path;
    return combined;
}

std::string FileSystem::DirectoryName(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos) {
        return {};
    }
    // Keeps the slash of the root: "/x" gives "/", while "a/b" gives "a". A bare name gives an
    // empty string, which SyncDirectory takes as the current folder.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace Engine
