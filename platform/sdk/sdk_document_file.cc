/*
 * Reads a whole JSON file into a record and gives a failed read and a refused parse the same
 * ending: the file is moved aside, its new place logged and false returned.
 */
#include "platform/sdk/sdk_document_file.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Sdk {

bool ReadDocumentFile(const std::string& path, Runtime::RecordRef document, std::string_view what) {
    if (!Engine::FileSystem::FileExists(path)) {
        return false;
    }
    try {
        auto stream = Engine::FileStream::OpenRead(path);
        std::vector<std::uint8_t> bytes = Engine::ReadToEnd(*stream);
        // Closed before the parse, so the stream no longer holds the file if it has to be moved.
        stream->Close();
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (Runtime::PopulateFromJsonText(text, document)) {
            return true;
        }
    } catch (const std::exception&) {
        // Not rethrown, so control falls through to the move below.
        Runtime::Console::LogException(std::current_exception());
    }
    Runtime::Console::LogError("Unreadable " + std::string(what) + " file moved to '"
                               + Engine::FileSystem::MoveAsUnreadable(path) + "'.");
    return false;
}

}  // namespace Sdk
