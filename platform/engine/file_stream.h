#pragma once

// A stream over a file of the operating system.
//
// A stream created for writing reaches the device before Close() returns (the data is flushed
// and synced), so a file that is renamed into place afterwards is complete even after a power
// loss. Failures are I/O errors naming the file.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/stream.h"

namespace Engine {

// Access rights of files the system creates.
enum class FilePermissions {
    Default,    // read and write for everyone the process's file-creation mask allows
    OwnerOnly,  // read and write for the owner only (0600), for files that hold credentials
};

class FileStream final : public Stream {
public:
    // Opens an existing file for reading.
    static std::unique_ptr<FileStream> OpenRead(const std::string& path);

    // Creates the file, or empties an existing one, for writing. With OwnerOnly an existing
    // file's rights are narrowed too.
    static std::unique_ptr<FileStream>
    Create(const std::string& path, FilePermissions permissions = FilePermissions::Default);

    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool CanRead() const override { return _fd >= 0 && !_writable; }

    bool CanWrite() const override { return _fd >= 0 && _writable; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> data) override;

    void Flush() override {}

    void Close() override;

    const std::string& Path() const { return _path; }

private:
    FileStream(std::string path, int fd, bool writable);

    [[noreturn]] void Fail(const char* action, int error) const;

    std::string _path;
    int _fd;
    bool _writable;
};

// Writes `text` to a temporary file beside `path` ("name.tmp.ext") and renames it over `path`,
// creating the folder: a reader finds the old content or the new one, never a torn file.
void ReplaceFileText(const std::string& path, std::string_view text,
                     FilePermissions permissions = FilePermissions::Default);

}  // namespace Engine
