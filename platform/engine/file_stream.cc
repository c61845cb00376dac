/*
 * Wraps a POSIX file descriptor that is opened either for reading or for writing, never both.
 * Failed system calls become I/O exceptions carrying the path and the system's error text. Close
 * is the step that syncs written data and reports late errors, so a writer has to call it;
 * ReplaceFileText does so before its rename.
 */
#include "platform/engine/file_stream.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/file_system.h"
#include "platform/runtime/exception.h"

namespace Engine {

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

}  // namespace

std::unique_ptr<FileStream> FileStream::OpenRead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since building the message may itself change errno.
        int error = errno;
        if (error == ENOENT) {
            throw Runtime::FileNotFoundException("Could not find file '" + path + "'.", path);
        }
        throw Runtime::IOException("Could not open file '" + path + "': " + ErrorText(error));
    }
    return std::unique_ptr<FileStream>(new FileStream(path, fd, false));
}

std::unique_ptr<FileStream> FileStream::Create(const std::string& path,
                                               FilePermissions permissions) {
    mode_t mode = permissions == FilePermissions::OwnerOnly ? 0600 : 0666;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        int error = errno;
        throw Runtime::IOException("Could not create file '" + path + "': " + ErrorText(error));
    }
    auto stream = std::unique_ptr<FileStream>(new FileStream(path, fd, true));
    // The mode given to open applies only to a file it creates. An existing 0644 file would keep
    // its rights, so they are narrowed to 0600 here, before any data is written.
    if (permissions == FilePermissions::OwnerOnly && ::fchmod(fd, 0600) != 0) {
        stream->Fail("create", errno);
    }
    return stream;
}

FileStream::FileStream(std::string path, int fd, bool writable)
    : _path(std::move(path))
    , _fd(fd)
    , _writable(writable) {}

FileStream::~FileStream() {
    // Reached with an open descriptor when Close was not called: nothing is synced and no error is
    // reported.
    if (_fd >= 0) {
        ::close(_fd);
    }
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    if (!CanRead()) {
        throw Runtime::NotSupportedException("Stream does not support reading.");
    }
    // Returns after one successful read, which may fill less than the buffer; 0 means the end of
    // the file, or an empty buffer. Only a call interrupted by a signal is repeated.
    for (;;) {
        ssize_t count = ::read(_fd, buffer.data(), buffer.size());
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            Fail("read", errno);
        }
    }
}

void FileStream::Write(std::span<const std::uint8_t> data) {
    if (!CanWrite()) {
        throw Runtime::NotSupportedException("Stream does not support writing.");
    }
    while (!data.empty()) {
        ssize_t count = ::write(_fd, data.data(), data.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", errno);
        }
        // The system may take only a part: of 10 bytes with 4 written, the last 6 go round again.
        data = data.subspan(static_cast<std::size_t>(count));
    }
}

void FileStream::Close() {
    if (_fd < 0) {
        return;
    }
    int fd = _fd;
    // Given up before anything can fail, so that neither a second Close nor the destructor closes
    // a number the system may have reused.
    _fd = -1;
    int error = 0;
    if (_writable && ::fsync(fd) != 0) {
        error = errno;
    }
    // A sync error is kept over a later close error, as it came first. The descriptor is closed
    // even when the sync failed.
    if (::close(fd) != 0 && errno != EINTR && error == 0) {
        error = errno;
    }
    if (error != 0) {
        Fail("write", error);
    }
}

void FileStream::Fail(const char* action, int error) const {
    throw Runtime::IOException(std::string("Could not ") + action + " file '" + _path
                               + "': " + ErrorText(error));
}

void ReplaceFileText(const std::string& path, std::string_view text, FilePermissions permissions) {
    std::string temporary = FileSystem::WithSuffix(path, ".tmp");
    FileSystem::CreateDirectories(FileSystem::DirectoryName(path));
    // Any exception up to the end of Close leaves `path` with its old content, because only the
    // move touches it.
    auto stream = FileStream::Create(temporary, permissions);
    WriteText(*stream, text);
    stream->Close();
    FileSystem::MoveFile(temporary, path, true);
}

}  // namespace Engine
