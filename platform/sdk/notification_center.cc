/*
 * Keeps notification channels and scheduled notifications in one document, which is read from its
 * file on first use and held in memory afterwards. Every changing method edits that document and
 * then writes it out whole, so memory and file move together. Sending under a chosen id first
 * finds a free number and then goes through the explicit-id method, which does the storing and
 * saving.
 */
#include "platform/sdk/notification_center.h"

#include <algorithm>
#include <optional>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/file_system.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "platform/sdk/sdk_document_file.h"

namespace Sdk {

namespace {

// What the platform keeps between runs of the game.
struct Document {
    std::vector<NotificationChannel> Channels;
    std::vector<ScheduledNotification> Notifications;
    // The last id the platform chose.
    std::int32_t LastId = 0;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Channels", &Document::Channels, Runtime::kReplace),
            Field("Notifications", &Document::Notifications, Runtime::kReplace),
            Field("LastId", &Document::LastId),
        };
    }
};

// A failed read yields a fresh document instead of one that may be partly filled.
Document ReadNotificationsDocument(const std::string& path) {
    Document document;
    if (!ReadDocumentFile(path, Runtime::RecordRef(document), "notifications")) {
        return Document();
    }
    return document;
}

std::optional<Document>& Loaded() {
    static std::optional<Document> document;
    return document;
}

// The reference stays valid until the held document is reset, so methods may keep it across calls
// to Save.
Document& StoredNotifications() {
    std::optional<Document>& document = Loaded();
    if (!document) {
        document = ReadNotificationsDocument(NotificationCenter::FilePath());
    }
    return *document;
}

void Save() {
    Engine::ReplaceFileText(NotificationCenter::FilePath(),
                            Runtime::ToJsonText(Runtime::RecordRef(StoredNotifications())));
}

}  // namespace

// Forgets the copy in memory but leaves the file, so the next access loads what was last saved.
RUNTIME_PROCESS_RESET(Engine, [] { Loaded().reset(); });

NotificationChannel NotificationCenter::GetNotificationChannel(const std::string& id) {
    const auto& channels = StoredNotifications().Channels;
    auto found =
        std::find_if(channels.begin(), channels.end(),
                     [&id](const NotificationChannel& channel) { return channel.Id == id; });
    // Returns a copy: changing it has no effect until it is passed to RegisterNotificationChannel.
    return found != channels.end() ? *found : NotificationChannel();
}

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& channels = StoredNotifications().Channels;
    auto found =
        std::find_if(channels.begin(), channels.end(),
                     [&channel](const NotificationChannel& c) { return c.Id == channel.Id; });
    // An existing channel is overwritten in full and keeps its place in the list; its old settings
    // are not merged with the new ones.
    if (found != channels.end()) {
        *found = channel;
    } else {
        channels.push_back(channel);
    }
    Save();
}

std::int32_t NotificationCenter::SendNotification(const Notification& notification,
                                                  const std::string& channelId) {
    Document& document = StoredNotifications();
    std::int32_t id = document.LastId;
    const auto taken = [&document](std::int32_t candidate) {
        return std::any_of(
            document.Notifications.begin(), document.Notifications.end(),
            [candidate](const ScheduledNotification& n) { return n.Id == candidate; });
    };
    // Steps past ids that explicit scheduling has already taken, and wraps from INT32_MAX to 1, so
    // 0 is not handed out. With LastId 4 and an explicit notification under 5, the loop tries 5,
    // finds it taken and settles on 6.
    do {
        id = id == INT32_MAX ? 1 : id + 1;
    } while (taken(id));
    // Set before the call below, because that call's Save is what writes LastId to the file.
    document.LastId = id;
    SendNotificationWithExplicitId(notification, channelId, id);
    return id;
}

// Leaves LastId alone, so explicit ids do not move the automatic numbering; SendNotification
// checks for clashes itself.
void NotificationCenter::SendNotificationWithExplicitId(const Notification& notification,
                                                        const std::string& channelId,
                                                        std::int32_t id) {
    auto& notifications = StoredNotifications().Notifications;
    auto found = std::find_if(notifications.begin(), notifications.end(),
                              [id](const ScheduledNotification& n) { return n.Id == id; });
    // Replacing in place keeps the notification's original position, which is why Scheduled lists
    // by first scheduling.
    if (found != notifications.end()) {
        *found = {id, channelId, notification};
    } else {
        notifications.push_back({id, channelId, notification});
    }
    Save();
}

void NotificationCenter::CancelNotification(std::int32_t id) {
    std::erase_if(StoredNotifications().Notifications,
                  [id](const ScheduledNotification& n) { return n.Id == id; });
    Save();
}

void NotificationCenter::CancelAllNotifications() {
    // Channels and LastId survive, so after ids 1 to 3 are cancelled the next automatic id is 4.
    StoredNotifications().Notifications.clear();
    Save();
}

std::vector<NotificationChannel> NotificationCenter::Channels() {
    return StoredNotifications().Channels;
}

std::vector<ScheduledNotification> NotificationCenter::Scheduled() {
    return StoredNotifications().Notifications;
}

std::string NotificationCenter::FilePath() {
    return Engine::FileSystem::Combine(Engine::ApplicationPaths::PersistentDataPath(),
                                       "local-notifications.json");
}

RUNTIME_ENUM_MEMBERS(Importance, None, Low, Default, High)

RUNTIME_ENUM_MEMBERS(LockScreenVisibility, Secret, Private, Public)

}  // namespace Sdk
