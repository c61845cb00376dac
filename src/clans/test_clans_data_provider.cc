/*
 * Plays the part of a clan server by starting detached coroutines that wait, draw random data and
 * then call the caller's callback. Page requests go through `ClansPage` or `UsersPage` into a task
 * that waits, throws the dice and fills a page entry by entry, while the other waiting operations
 * pass a closure to `AnswerAfter`. Tasks own copies of their arguments and a pointer to `Shared`,
 * so none of them reaches back into the provider. The role last drawn is the one value that a call
 * leaves behind for later calls. Chat and resource request calls skip the waits and answer before
 * they return.
 */
#include "clans/test_clans_data_provider.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "backend/publisher/group_models.h"
#include "backend/publisher/publisher_web_calls.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "extensions/core/tarn_random.h"
#include "platform/gameserver/api_realtime.h"
#include "platform/runtime/console.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/guid.h"
#include "platform/runtime/task.h"

namespace Game::Clans {

using Sunmeadow::Nakama::NakamaResultCode;
using Token = Runtime::CancellationToken;
using UsersList = std::shared_ptr<::Nakama::ApiGroupUserList>;

// Nothing here changes after construction. The `Sources` functions are called when a page is being
// made, not when it is requested, so the page shows the player as they are after the first wait.
struct TestClansDataProvider::Shared {
    Sources sources;
    TestClansPools pools;
};

namespace OfflineAnswers {

// One value for the whole process: it is written when `GetUserClanRole` answers and read by
// `LocalPlayer`, so a role drawn through one provider shows up in the pages of another and
// outlives both.
GroupUserState lastUserState = GroupUserState::Member;

// Five throws in six.
bool DiceSucceeds() {
    return Tarn::Random::ThrowDice(6) != 0;
}

Status Success(std::string source) {
    return {NakamaResultCode::Success, TestClansDataProvider::kSuccessMessage, std::move(source)};
}

Status Failure(std::string source) {
    return {NakamaResultCode::ServerError, TestClansDataProvider::kErrorMessage, std::move(source)};
}

// A cursor that is not a whole decimal number reads as the first page.
int PageStart(const std::optional<std::string>& cursor) {
    int start = 0;
    if (!cursor)
        return 0;
    const char* end = cursor->data() + cursor->size();
    const auto [at, error] = std::from_chars(cursor->data(), end, start);
    // The error check covers an empty text, one that starts with no digit and a number too large
    // for `int`; `at == end` turns down trailing characters, and the last test negative numbers.
    // So "40" gives 40, while "40x", "abc" and "-20" all give 0.
    return error == std::errc() && at == end && start >= 0 ? start : 0;
}

// The cursor is simply the index of the next entry: start 40 with 20 entries gives "60". The limit
// is compared by subtraction so that the sum is not formed when it would overflow, and the result
// then stays at the largest `int`. `count` must not be negative, or the subtraction itself could
// overflow; both callers clamp it.
std::string NextCursor(int start, int count) {
    return std::to_string(start > std::numeric_limits<int>::max() - count
                              ? std::numeric_limits<int>::max()
                              : start + count);
}

// False when the wait was cut short: the operation then ends without an answer. Callers keep
// the result in a local before testing it: awaited inside a condition, it crashed on resuming.
Runtime::Task<bool> Wait(int minMs, int maxMs, Token token) {
    // Only a cancellation becomes false. Another exception from the delay passes through to the
    // awaiting task.
    bool waited = true;
    try {
        co_await Runtime::Delay(TestClansDataGenerator::Draw(minMs, maxMs), token);
    } catch (const Runtime::OperationCanceledException&) {
        waited = false;
    }
    co_return waited;
}

// Both the token and `answer` are taken by value, since the coroutine is still waiting long after
// the function that started it has returned. `answer` runs once, or not at all when the wait is
// cut short.
Runtime::Task<> AnswerAfter(int minMs, int maxMs, Token token, std::function<void()> answer) {
    const bool waited = co_await Wait(minMs, maxMs, std::move(token));
    if (waited)
        answer();
}

// How drawing a page ended: `Cut` when a wait was cut short (nothing is answered), `Cancelled`
// when the cancellation came after a wait had ended (an error is answered).
enum class PageEnd {
    Filled,
    Cut,
    Cancelled
};

// Draws entry 0 to count - 1, waiting 20-99 ms after each.
Runtime::Task<PageEnd> DrawPage(int count, Token token, std::function<void(int)> draw) {
    // A count of zero is filled at once, without a wait. With 20 entries the waits add up to at
    // least 20 x 20 = 400 ms, on top of the wait before the page.
    for (int i = 0; i < count; ++i) {
        draw(i);
        const bool waited = co_await Wait(20, 99, token);
        if (!waited)
            co_return PageEnd::Cut;
        // The token can be cancelled after the delay has finished but before this line runs, and
        // the delay then reports nothing. The test also follows the last entry, so even a complete
        // page can end as `Cancelled`.
        if (token.IsCancellationRequested())
            co_return PageEnd::Cancelled;
    }
    co_return PageEnd::Filled;
}

// Makes one page of clans in a fixed order: first wait, dice, entries, answer. It calls `callback`
// without testing it, so `ClansPage` must pass one that is not empty.
Runtime::Task<> ClansPageTask(std::shared_ptr<const TestClansDataProvider::Shared> shared,
                              Token token, Answer<std::shared_ptr<ClansList>> callback,
                              std::optional<std::string> name, std::optional<bool> isFull,
                              std::optional<int> requiredLevel, std::optional<std::string> cursor,
                              std::optional<std::string> language, std::optional<bool> isOpen) {
    const std::string source = "GenerateClans";
    const bool waited = co_await Wait(100, 199, token);
    if (!waited)
        co_return;
    if (!DiceSucceeds()) {
        // A lost throw is a success without a list here, whereas `UsersPageTask` reports an error.
        // A caller therefore has to test the pointer and not just the status code.
        callback(Success(source), nullptr);
        co_return;
    }
    const int start = PageStart(cursor);
    // A negative page size counts as zero: the page is then empty and its cursor points back at
    // its own start.
    const int count = std::max(0, shared->sources.ElementsPerPage);
    auto page = std::make_shared<ClansList>();
    // The closure holds references to this coroutine's locals and parameters. They stay valid
    // because the frame is suspended here until `DrawPage` has finished.
    const PageEnd end = co_await DrawPage(count, token, [&](int i) {
        page->Clans.push_back(TestClansDataGenerator::GetRandomClan(
            shared->pools, start + i, name, isFull, requiredLevel, language, isOpen));
    });
    // Entries drawn so far are thrown away in both cases, so a caller never receives a partly
    // filled page.
    if (end != PageEnd::Filled) {
        if (end == PageEnd::Cancelled)
            callback(Failure(source), nullptr);
        co_return;
    }
    page->Cursor = NextCursor(start, count);
    callback(Success(source), std::move(page));
}

std::optional<::Nakama::ApiGroupUser> LocalPlayer(const TestClansDataProvider::Sources& sources) {
    const auto profile = sources.Profile ? sources.Profile() : std::nullopt;
    if (!profile)
        return std::nullopt;
    const auto account = sources.AccountUserId ? sources.AccountUserId() : std::nullopt;
    const std::string name = sources.PlayerName ? sources.PlayerName() : std::string();
    ::Nakama::ApiGroupUser entry;
    // Without an account each call makes a new id, so the player's id differs from page to page
    // and cannot be used to recognise them.
    entry.user.id = account ? *account : Runtime::Guid::NewGuid().ToString();
    // The drawn role applies only to a player with an account; otherwise the state is 0, the
    // clan's owner.
    entry.state = account ? static_cast<int>(lastUserState) : 0;
    entry.user.username = name.empty() ? TestClansDataProvider::kLocalPlayerName : name;
    entry.user.displayName = entry.user.username;
    entry.user.avatarUrl = profile->FlagData;
    entry.user.metadata = profile->Metadata.ToString();
    return entry;
}

// Makes one page of clan members or, with `joinRequests`, of people asking to join. The steps are
// those of `ClansPageTask`, except that a lost throw is an error and a member page begins with the
// local player. `callback` must not be empty.
Runtime::Task<> UsersPageTask(std::shared_ptr<const TestClansDataProvider::Shared> shared,
                              Token token, bool joinRequests, Answer<UsersList> callback,
                              std::optional<std::string> cursor) {
    const std::string source = "GetClanUsers";
    const bool waited = co_await Wait(100, 199, token);
    if (!waited)
        co_return;
    if (!DiceSucceeds()) {
        callback(Failure(source), nullptr);
        co_return;
    }
    auto page = std::make_shared<::Nakama::ApiGroupUserList>();
    if (!joinRequests) {
        // Without the player's own profile the page cannot be made.
        auto player = LocalPlayer(shared->sources);
        if (!player) {
            callback(Failure(source), nullptr);
            co_return;
        }
        // The player goes in before the random entries and on every member page, not just the
        // first. The page size does not count them: with 20 per page the list holds 21.
        page->groupUsers.push_back(std::move(*player));
    }
    // The start serves only to work out the next cursor. The users are drawn without an index, so
    // asking for the same cursor twice gives different people.
    const int start = PageStart(cursor);
    const int count = std::max(0, shared->sources.ElementsPerPage);
    const PageEnd end = co_await DrawPage(count, token, [&](int) {
        page->groupUsers.push_back(
            TestClansDataGenerator::GetRandomClanUser(shared->pools, joinRequests));
    });
    if (end != PageEnd::Filled) {
        if (end == PageEnd::Cancelled)
            callback(Failure(source), nullptr);
        co_return;
    }
    page->cursor = NextCursor(start, count);
    callback(Success(source), std::move(page));
}

// Answers inside the call itself, with an error and an empty `T`: a null pointer or an optional
// without a value. The warning is logged even when there is no callback.
template <class T>
void RefuseRequest(const std::string& source, const Answer<T>& callback) {
    Runtime::Console::LogWarning(TestClansDataProvider::kResourceRequestMessage);
    if (callback)
        callback(Failure(source), T{});
}

// The same refusal for operations whose callback takes a status and no value.
void RefuseRequest(const std::string& source, const Done& callback) {
    Runtime::Console::LogWarning(TestClansDataProvider::kResourceRequestMessage);
    if (callback)
        callback(Failure(source));
}

}  // namespace OfflineAnswers

TestClansDataProvider::TestClansDataProvider(Sources sources, TestClansPools pools)
    : _shared(std::make_shared<Shared>(Shared{std::move(sources), std::move(pools)})) {}

// Tasks that are still waiting keep `Shared` alive through their own pointers, so they can end
// after the provider is gone.
TestClansDataProvider::~TestClansDataProvider() {
    _cancellation.Cancel();
}

GroupUserState TestClansDataProvider::LastUserState() {
    return OfflineAnswers::lastUserState;
}

void TestClansDataProvider::ClansPage(Answer<std::shared_ptr<ClansList>> callback,
                                      std::optional<std::string> name, std::optional<bool> isFull,
                                      std::optional<int> requiredLevel,
                                      std::optional<std::string> cursor,
                                      std::optional<std::string> language,
                                      std::optional<bool> isOpen) {
    // The page task calls the callback untested, and calling an empty `std::function` throws, so a
    // missing one is replaced by one that does nothing.
    if (!callback)
        callback = [](const Status&, std::shared_ptr<ClansList>) {
        };
    // The task is deliberately not awaited; its outcome reaches the caller through the callback
    // alone.
    static_cast<void>(OfflineAnswers::ClansPageTask(
        _shared, _cancellation.Token(), std::move(callback), std::move(name), isFull, requiredLevel,
        std::move(cursor), std::move(language), isOpen));
}

// A search by name asks for clans that are not full and leaves level, language and openness to the
// generator.
void TestClansDataProvider::GetClans(Answer<std::shared_ptr<ClansList>> callback,
                                     std::string nameFilter, std::optional<std::string> cursor) {
    ClansPage(std::move(callback), std::move(nameFilter), false, std::nullopt, std::move(cursor),
              std::nullopt, std::nullopt);
}

// The unnamed flag has no effect on the clans drawn. No name is passed on, so the generator uses
// its default one.
void TestClansDataProvider::GetClans(Answer<std::shared_ptr<ClansList>> callback,
                                     std::optional<std::string> cursor, std::optional<bool> isOpen,
                                     std::optional<bool> isFull, std::optional<bool>,
                                     std::optional<int> requiredLevel,
                                     std::optional<std::string> languageFilter) {
    ClansPage(std::move(callback), std::nullopt, isFull, requiredLevel, std::move(cursor),
              std::move(languageFilter), isOpen);
}

void TestClansDataProvider::UsersPage(bool joinRequests, Answer<UsersList> callback,
                                      std::optional<std::string> cursor) {
    if (!callback)
        callback = [](const Status&, UsersList) {
        };
    static_cast<void>(OfflineAnswers::UsersPageTask(_shared, _cancellation.Token(), joinRequests,
                                                    std::move(callback), std::move(cursor)));
}

// The clan id is ignored: any id gets a fresh random page.
void TestClansDataProvider::GetClanmates(std::string, Answer<UsersList> callback,
                                         std::optional<std::string> cursor) {
    UsersPage(false, std::move(callback), std::move(cursor));
}

void TestClansDataProvider::GetJoinRequests(std::string, Answer<UsersList> callback,
                                            std::optional<std::string> cursor) {
    UsersPage(true, std::move(callback), std::move(cursor));
}

// No dice are thrown here, so the answer is a success unless the wait is cut short. Each call
// draws another clan, unrelated to the one before.
void TestClansDataProvider::GetUserClan(Answer<std::shared_ptr<Clan>> callback) {
    static_cast<void>(OfflineAnswers::AnswerAfter(
        50, 499, _cancellation.Token(), [shared = _shared, callback = std::move(callback)] {
            auto clan = TestClansDataGenerator::GetRandomClan(shared->pools,
                                                              TestClansDataGenerator::Draw(0, 255));
            if (callback)
                callback(OfflineAnswers::Success("GetUserClan"), std::move(clan));
        }));
}

void TestClansDataProvider::GetUserClanRole(std::string, std::string,
                                            Answer<std::optional<GroupUserState>> callback) {
    static_cast<void>(OfflineAnswers::AnswerAfter(
        100, 299, _cancellation.Token(), [callback = std::move(callback)] {
            // The role is stored before the callback runs, so a callback that reads
            // `LastUserState` or asks for clanmates already sees it. It is drawn even without a
            // callback, while a cancelled wait leaves the earlier role in place.
            OfflineAnswers::lastUserState =
                static_cast<GroupUserState>(TestClansDataGenerator::GetRandomUserState());
            if (callback)
                callback(OfflineAnswers::Success("GetUserClanRole"), OfflineAnswers::lastUserState);
        }));
}

void TestClansDataProvider::MostlySucceeds(int minMs, int maxMs, std::string source,
                                           Done callback) {
    static_cast<void>(OfflineAnswers::AnswerAfter(
        minMs, maxMs, _cancellation.Token(),
        [source = std::move(source), callback = std::move(callback)] {
            // The dice are thrown after the wait, and only if somebody is listening.
            if (callback)
                callback(OfflineAnswers::DiceSucceeds() ? OfflineAnswers::Success(source)
                                                        : OfflineAnswers::Failure(source));
        }));
}

// This and the operations below that use `MostlySucceeds` ignore their arguments and differ only
// in their wait and in the source name put into the status.
void TestClansDataProvider::AddUserToClan(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "AddUserToClan", std::move(callback));
}

void TestClansDataProvider::TransferClanOwnership(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "TransferClanOwnership", std::move(callback));
}

void TestClansDataProvider::PromoteUserToAdmin(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "PromoteUserToAdmin", std::move(callback));
}

void TestClansDataProvider::DemoteUserToMember(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "DemoteUserToMember", std::move(callback));
}

void TestClansDataProvider::KickUser(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "KickUser", std::move(callback));
}

void TestClansDataProvider::BanUser(std::string, std::string, Done callback) {
    MostlySucceeds(100, 299, "BanUser", std::move(callback));
}

// The model is filled from the arguments before the wait, and the answer hands back a clan made
// from it. The metadata is ignored and no dice are thrown, so creating a clan does not fail.
void TestClansDataProvider::CreateClan(std::string name, std::string description,
                                       std::string language, std::string flag, bool isOpen,
                                       int maxMembers, std::optional<int> requiredLevel,
                                       const ClanMetadata&,
                                       Answer<std::shared_ptr<Clan>> callback) {
    ::Nakama::GroupModel group;
    group.Id = Runtime::Guid::NewGuid().ToString();
    group.Name = std::move(name);
    group.Description = std::move(description);
    group.AvatarUrl = std::move(flag);
    group.LangTag = std::move(language);
    group.Open = isOpen;
    group.MaxCount = maxMembers;
    // A new clan starts with one member.
    group.EdgeCount = 1;
    group.Filters.Filter1 = requiredLevel;
    static_cast<void>(OfflineAnswers::AnswerAfter(
        50, 199, _cancellation.Token(), [group = std::move(group), callback = std::move(callback)] {
            if (callback)
                callback(OfflineAnswers::Success("CreateClan"), std::make_shared<Clan>(group));
        }));
}

void TestClansDataProvider::EditClan(std::string, std::string, std::string, std::string,
                                     std::string, bool, std::optional<int>, const ClanMetadata&,
                                     Done callback) {
    MostlySucceeds(50, 199, "EditClan", std::move(callback));
}

void TestClansDataProvider::JoinClan(std::string, Done callback) {
    MostlySucceeds(50, 199, "JoinClan", std::move(callback));
}

void TestClansDataProvider::LeaveClan(std::string, Done callback) {
    MostlySucceeds(50, 199, "LeaveClan", std::move(callback));
}

void TestClansDataProvider::DeleteClan(std::string, Done callback) {
    MostlySucceeds(50, 199, "DeleteClan", std::move(callback));
}

// The callback runs before this function returns and does not depend on the cancellation, so it
// still answers after `CancelAllOperations`. The join is null in spite of the success, and callers
// have to allow for that.
void TestClansDataProvider::JoinChat(std::string, Answer<std::shared_ptr<ChatJoin>> callback) {
    if (callback)
        callback(OfflineAnswers::Success("JoinChat"), nullptr);
}

void TestClansDataProvider::LeaveChat(std::string, Done callback) {
    if (callback)
        callback(OfflineAnswers::Success("LeaveChat"));
}

void TestClansDataProvider::GetChatHistory(
    std::string, Answer<std::shared_ptr<::Nakama::ApiChannelMessageList>> callback, bool,
    std::optional<std::string>) {
    if (callback)
        callback(OfflineAnswers::Success("GetChatHistory"), nullptr);
}

void TestClansDataProvider::GetResourceRequestConfig(
    Answer<std::shared_ptr<Quillbay::Services::ResourceRequestConfig>> callback) {
    OfflineAnswers::RefuseRequest("GetResourceRequestConfig", callback);
}

void TestClansDataProvider::GetMyResourceRequest(
    Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) {
    OfflineAnswers::RefuseRequest("GetMyResourceRequest", callback);
}

void TestClansDataProvider::CloseMyResourceRequest(
    Answer<std::optional<Quillbay::Services::ResourceRequestData>> callback) {
    OfflineAnswers::RefuseRequest("CloseMyResourceRequest", callback);
}

void TestClansDataProvider::CreateResourceRequest(std::string, ResourceType, Done callback) {
    OfflineAnswers::RefuseRequest("CreateResourceRequest", callback);
}

void TestClansDataProvider::RespondToResourceRequest(
    std::string, std::string, ResourceType, int,
    Answer<std::optional<Quillbay::Services::SendRequestedResourceResult>> callback) {
    OfflineAnswers::RefuseRequest("RespondToResourceRequest", callback);
}

// A page task that sees the cancellation just after a finished wait still answers, with an error;
// the other waiting tasks end silently.
void TestClansDataProvider::CancelAllOperations() {
    _cancellation.Cancel();
}

}  // namespace Game::Clans
