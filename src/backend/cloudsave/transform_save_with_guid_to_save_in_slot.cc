/*
 * Turns the newest legacy save into slot data in three steps that must keep their order: list
 * every declaration of the user, repack one save, then delete the old collection. DoMigrationAsync
 * drives them, and RepackAsync reads the header and lets ReadLegacyTextAsync rebuild the save text
 * from its blocks. A repack that finds nothing to move returns normally and the deletion still
 * follows, while an exception in listing or repacking leaves the old objects where they are. The
 * coroutines take their arguments by value, because they outlive the expressions that start them.
 */
#include "backend/cloudsave/transform_save_with_guid_to_save_in_slot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/cloudsave/blocks_encoder.h"
#include "backend/cloudsave/cloud_save_service_utils.h"
#include "backend/cloudsave/legacy_save_utils.h"
#include "backend/cloudsave/qbs_cloud_save_client.h"
#include "backend/services/quillbay_services_client.h"
#include "host/app_host/task_extensions.h"
#include "platform/runtime/base64.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/task_pool.h"

namespace Loomwork::Nakama::CloudSave::Migrations {

namespace {

using Declaration = Quillbay::Services::ApiStorageDeclaration;
using Client = std::shared_ptr<QuillbayServicesClient>;

// The defaults matter: a header without a usable BlocksCount keeps 0, which ReadLegacyTextAsync
// refuses as broken.
struct LegacySaveHeader {
    std::string Id;
    int BlocksCount = 0;
    std::string Compression;
    // JSON text; none when absent or null.
    std::optional<std::string> Metadata;
};

// A field that is missing or of the wrong type keeps its default, so such a save is judged later
// by its blocks. A value that is not an object throws instead, which ends the migration before
// anything is deleted.
LegacySaveHeader ReadHeader(const std::string& value) {
    const nlohmann::ordered_json json = Runtime::ParseJson(value);
    if (!json.is_object()) {
        throw Runtime::InvalidDataException("The legacy save header is not a JSON object.");
    }
    LegacySaveHeader header;
    if (const auto id = json.find("Id"); id != json.end() && id->is_string()) {
        header.Id = id->get<std::string>();
    }
    if (const auto count = json.find("BlocksCount");
        count != json.end() && count->is_number_integer()) {
        // Clamped while still 64 bits wide, so the cast cannot wrap: 5000000000 becomes INT32_MAX
        // and -7 becomes -1. The range check in ReadLegacyTextAsync then sees an honest number.
        header.BlocksCount =
            static_cast<int>(std::clamp<std::int64_t>(count->get<std::int64_t>(), -1, INT32_MAX));
    }
    if (const auto compression = json.find("Compression");
        compression != json.end() && compression->is_string()) {
        header.Compression = compression->get<std::string>();
    }
    if (const auto metadata = json.find("Metadata");
        metadata != json.end() && !metadata->is_null()) {
        // Turned back into text because the upload takes metadata as JSON text; the ordered type
        // keeps the keys in their stored order.
        header.Metadata = metadata->dump();
    }
    return header;
}

// Every declaration of the user, in pages of 100; a repeated cursor or too many pages are
// invalid data.
Runtime::Task<std::vector<Declaration>> ListAllAsync(Client client,
                                                     Runtime::CancellationToken token) {
    std::vector<Declaration> all;
    std::optional<std::string> cursor;
    std::vector<std::string> seen;
    for (int page = 0;; ++page) {
        // Tested before the request, so at most MaxPages requests go out, and a listing that ends
        // on the last allowed page still succeeds through the break below.
        if (page == QBSCloudSaveClient::MaxPages) {
            throw Runtime::InvalidDataException("The storage listing has too many pages.");
        }
        auto listing =
            client->ListUsersStorageDeclarationsAsync(QBSCloudSaveClient::PageSize, cursor, token);
        Quillbay::Services::ApiStorageDeclarationsList list = co_await listing;
        std::ranges::move(list.Declarations, std::back_inserter(all));
        if (list.Cursor.empty()) {
            break;
        }
        // Compared with every earlier cursor and not just the last one, so a longer loop such as
        // A, B, A is caught too.
        if (std::ranges::find(seen, list.Cursor) != seen.end()) {
            throw Runtime::InvalidDataException("The storage listing repeats its cursor.");
        }
        seen.push_back(list.Cursor);
        cursor = std::move(list.Cursor);
    }
    co_return all;
}

// The save text of the legacy header, none when its blocks do not hang together.
Runtime::Task<std::optional<std::string>>
ReadLegacyTextAsync(Client client, LegacySaveHeader header, Runtime::CancellationToken token) {
    const std::int64_t maxBlocks = QBSCloudSaveClient::MaxSaveCharacters / 1024;
    // Checked before any key is built, so a wildly large count in the header costs no memory and
    // no request. Counts of 0 and -1 end here as well.
    if (header.BlocksCount < 1 || header.BlocksCount > maxBlocks) {
        co_return std::nullopt;
    }
    std::vector<std::string> keys;
    for (int index = 0; index < header.BlocksCount; ++index) {
        keys.push_back(LegacySaveUtils::GetBlockStorageKey(header.Id, index));
    }
    auto reading = client->ReadStorageObjectsAsync(
        Transform_SaveWithGuid_To_SaveInSlot::OldStorageCollection, keys, token);
    std::vector<::Nakama::ApiStorageObject> objects = co_await reading;
    // Fewer objects than keys means that a block is gone, and a partial save must not be uploaded.
    if (objects.size() != keys.size()) {
        co_return std::nullopt;
    }
    // Joined in index order, whatever order the server answered in.
    std::ranges::sort(objects, {}, [&](const ::Nakama::ApiStorageObject& object) {
        // Orders by position in the key list, not by key text, which would put "-block-10" before
        // "-block-2".
        return std::ranges::find(keys, object.key) - keys.begin();
    });
    if (header.Compression.empty()) {
        // A single uncompressed block holds the save text itself, with no payload wrapper to take
        // off.
        if (objects.size() == 1) {
            co_return objects.front().value;
        }
        // Each payload is a piece of one JSON string with its escapes still in place. The pieces
        // are joined between quotes and parsed once, so an escape cut by a block border is still
        // read whole: the payloads {\"a\": and 1} give {"a":1}.
        std::string literal = "\"";
        for (const ::Nakama::ApiStorageObject& object : objects) {
            literal += CloudSaveRawBlock::GetPayload(object.value);
        }
        literal += "\"";
        std::string text = nlohmann::json::parse(literal).get<std::string>();
        co_return text;
    }
    if (header.Compression != GZipBase64BlocksEncoder::EncoderId) {
        co_return std::nullopt;
    }
    // Joined before decoding, since a block need not end on a whole base64 group.
    std::string base64;
    for (const ::Nakama::ApiStorageObject& object : objects) {
        base64 += CloudSaveRawBlock::GetPayload(object.value);
    }
    // Built apart from the co_await: this compiler mishandles temporaries inside one.
    auto inflating = Runtime::TaskPool::Run<std::optional<std::string>>(
        [base64 = std::move(base64)](const Runtime::TaskPool::CancelFlag& cancelled) {
            // The text was moved into the closure, so the pool's work owns its input and does not
            // reach into the coroutine's frame.
            return std::optional<std::string>(GZipBase64BlocksEncoder::InflateText(
                Runtime::Base64::Decode(base64), 1024, cancelled));
        },
        token);
    co_return co_await inflating;
}

Runtime::Task<> RepackAsync(Client client, LoggerPtr logger, int slot,
                            std::vector<Declaration> declarations,
                            Runtime::CancellationToken token) {
    const std::string oldCollection = Transform_SaveWithGuid_To_SaveInSlot::OldStorageCollection;
    // One object in the new collection is enough, whatever its slot: data in slot 2 also stops a
    // move into slot 1.
    if (std::ranges::any_of(declarations, [](const Declaration& declaration) {
            return declaration.Collection
                   == Transform_SaveWithGuid_To_SaveInSlot::NewStorageCollection;
        })) {
        co_return;
    }
    // Points into the by-value parameter, which lives in the coroutine frame, so it stays valid
    // across the awaits below. The vector must not change after this.
    const Declaration* newest = nullptr;
    for (const Declaration& declaration : declarations) {
        if (declaration.Collection != oldCollection
            || !LegacySaveUtils::IsHeaderStorageKey(declaration.Key)) {
            continue;
        }
        // A declaration without a time counts as the oldest possible, yet is still taken when it
        // is the sole candidate. On equal times the one listed first stays.
        const auto created = declaration.CreateTime.value_or(Runtime::DateTime::MinValue());
        if (!newest || created > newest->CreateTime.value_or(Runtime::DateTime::MinValue())) {
            newest = &declaration;
        }
    }
    if (!newest) {
        co_return;
    }
    auto headerRead = client->ReadStorageObjectAsync(oldCollection, newest->Key, token);
    const std::optional<::Nakama::ApiStorageObject> headerObject = co_await headerRead;
    if (!headerObject) {
        co_return;
    }
    const LegacySaveHeader header = ReadHeader(headerObject->value);
    auto reading = ReadLegacyTextAsync(client, header, token);
    std::optional<std::string> text = co_await reading;
    if (!text) {
        LogError(logger, "Save '" + header.Id + "' is missing or broken. Skip migration.");
        co_return;
    }
    LogInfo(logger,
            "Migrate legacy save '" + header.Id + "' to slot " + std::to_string(slot) + ".");
    const auto cloudSaveClient =
        QBSCloudSaveClient::Create(client, CloudSaveServiceUtils::DefaultBlockSize, logger);
    auto uploading =
        cloudSaveClient->UploadCloudSaveAsync(slot, std::move(text), header.Metadata, token);
    // Awaited to the end, because the caller starts deleting the legacy blocks as soon as this
    // returns.
    co_await uploading;
}

Runtime::Task<> DeleteLegacyAsync(Client client, std::vector<std::string> keys,
                                  Runtime::CancellationToken token) {
    auto deleting = client->DeleteStorageObjectsAsync(
        Transform_SaveWithGuid_To_SaveInSlot::OldStorageCollection, std::move(keys), token);
    co_await deleting;
}

}  // namespace

const std::string& Transform_SaveWithGuid_To_SaveInSlot::Id() const {
    static const std::string id = "Transform_SaveWithGuid_To_SaveInSlot";
    return id;
}

Runtime::Task<> Transform_SaveWithGuid_To_SaveInSlot::DoMigrationAsync(
    std::shared_ptr<QuillbayServicesClient> client, LoggerPtr logger,
    Runtime::CancellationToken token) {
    // Copied before the first suspension; the rest of the coroutine uses no member of this object.
    const int slot = _slot;
    auto listing = ListAllAsync(client, token);
    std::vector<Declaration> declarations = co_await listing;
    // Collected before the declarations are moved into the repack. Every key of the old collection
    // counts, even one that is no valid header key and so could not be chosen as a save.
    std::vector<std::string> legacyKeys;
    for (const Declaration& declaration : declarations) {
        if (declaration.Collection == OldStorageCollection) {
            legacyKeys.push_back(declaration.Key);
        }
    }
    auto repacking = RepackAsync(client, logger, slot, std::move(declarations), token);
    co_await repacking;
    if (!legacyKeys.empty()) {
        Halden::Threading::TaskExtensions::Forget(
            DeleteLegacyAsync(client, std::move(legacyKeys), token));
    }
}

}  // namespace Loomwork::Nakama::CloudSave::Migrations
