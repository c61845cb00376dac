#pragma once

// What a clan chat message says, as the JSON object text of the channel message's content: a
// "code" (0 or absent: a text, 100: a resource request; 500 stays local) and the kind's own keys.
// Peers write these objects, so every reader tolerates any text: a content that is not a JSON
// object, or has a code the chat does not show, reads as nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game {
enum class ResourceType : std::int32_t;
}

namespace Game::Clans {

enum class ChatMessageProgressType : std::int32_t {
    None = 0,
    Failure = 1
};

enum class ChatMessageContentType : std::int32_t {
    Message = 0,
    ResourceRequest = 100,
    System = 500
};

class ChatMessageContent {
public:
    virtual ~ChatMessageContent() = default;

    int Code = 0;

    ChatMessageContentType MessageContentType() const {
        return static_cast<ChatMessageContentType>(Code);
    }

    virtual bool IsValid() const { return true; }

    // The object with its JSON keys.
    virtual std::string ToJson() const;

    // A text for "code" 0 or absent, a resource request for 100, none for any other code or a
    // text that is not a JSON object.
    [[nodiscard]] static std::shared_ptr<ChatMessageContent> Parse(const std::string& json);
};

class TextMessageContent final : public ChatMessageContent {
public:
    TextMessageContent() = default;
    // Stores the text through the bad-word filter; one read from a peer stays as received.
    [[nodiscard]] static std::shared_ptr<TextMessageContent> FromPlayer(std::string_view text);

    std::string Message;

    // Some text other than white space.
    bool IsValid() const override;
    std::string ToJson() const override;
};

class ResourceRequestMessageContent final : public ChatMessageContent {
public:
    ResourceRequestMessageContent() {
        Code = static_cast<int>(ChatMessageContentType::ResourceRequest);
    }

    ResourceRequestMessageContent(int target, ResourceType type);

    // Reads the keys of a JSON object text directly, whatever its "code"; none when the text is
    // not a JSON object. The counts are held to [0, target].
    [[nodiscard]] static std::shared_ptr<ResourceRequestMessageContent>
    Read(const std::string& json);

    int CollectedResourceCount() const { return _collected; }

    // Held to [0, target].
    void SetCollectedResourceCount(int count);

    int TargetResourceCount() const { return _target; }

    const std::string& ResourceName() const { return _resource; }

    // The named resource type, -1 for a name that is none.
    ResourceType Resource() const;

    bool IsValid() const override;

    bool IsEmpty() const { return _collected == 0; }

    bool IsFullyFunded() const { return _collected >= _target; }

    int LeftToFund() const { return _target - _collected; }

    std::string ToJson() const override;

private:
    int _collected = 0;
    int _target = 0;
    std::string _resource;
    mutable std::optional<ResourceType> _type;
};

class SystemMessageContent final : public ChatMessageContent {
public:
    SystemMessageContent() { Code = static_cast<int>(ChatMessageContentType::System); }

    SystemMessageContent(std::string messageKey, std::string userName);

    // A kick's content ("State" is the removed member's former group state); throws
    // Runtime::FormatException for a text that is not a JSON object.
    [[nodiscard]] static SystemMessageContent Read(const std::string& json);

    std::string MessageKey;
    std::string UserName;
    std::optional<int> State;
};

}  // namespace Game::Clans
