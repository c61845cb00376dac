#pragma once

// File and folder operations on paths of the operating system. Failures are I/O errors naming
// the path.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class FileSystem {
public:
    // Whether `path` names an existing regular file.
    static bool FileExists(const std::string& path);

    // Creates the folder and its missing parents.
    static void CreateDirectories(const std::string& path);

    // Deletes the file; a missing file is not an error.
    static void DeleteFile(const std::string& path);

    // Renames `source` to `destination` in one step. An existing destination is replaced when
    // `overwrite` is set and refused otherwise. The rename is synced to the device.
    static void MoveFile(const std::string& source, const std::string& destination,
                         bool overwrite = false);

    // Makes `destination` hold what `source` holds, durably, leaving `source` in place: a hard
    // link when the file system allows one (nothing is copied; the rights are the source's),
    // else a copy with the source's rights, synced. An existing `destination` is deleted first,
    // so it is meant for names that no reader relies on. A linked file shares its content with
    // the source: files of this system are replaced by renames, never rewritten in place.
    static void LinkOrCopyFile(const std::string& source, const std::string& destination);

    // Whether the path starts at the root of the file system.
    static bool IsPathRooted(std::string_view path);

    // Whether `name` names a file inside a folder and nothing else: not empty, no separator,
    // not "." or "..", no NUL. Names that come from data pass this before they become paths.
    static bool IsPlainFileName(std::string_view name);

    // `path` appended to `folder` with one separator; a rooted `path` is returned as it is.
    static std::string Combine(std::string_view folder, std::string_view path);

    // `suffix` inserted between the file name and its extension (the part from the last point
    // of the last path segment), or appended when there is no extension:
    // "gamesave.json" + ".bak" gives "gamesave.bak.json", "store/data" gives "store/data.bak".
    static std::string WithSuffix(std::string_view path, std::string_view suffix);

    // ".unreadable-<UTC time as yyyyMMddTHHmmssZ>": marks a file set aside because it could
    // not be read, so that a new one can take its place without destroying it.
    static std::string UnreadableSuffix();

    // `path` when `exists(path)` is false, else the first free one of "<name>-2<ext>",
    // "<name>-3<ext>", ...
    static std::string UnusedPath(const std::string& path,
                                  const std::function<bool(const std::string&)>& exists);

    // Moves the file to a free name with UnreadableSuffix() and returns that name.
    static std::string MoveAsUnreadable(const std::string& path);

    // The folder part of `path` (before its last separator), empty when there is none.
    static std::string DirectoryName(std::string_view path);
};

}  // namespace Engine
