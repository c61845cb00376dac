// The clans manager's operations that change clans on the server, and the guarded opening of the
// clan screens.

#include <utility>

#include "backend/client/account.h"
#include "clans/clan.h"
#include "clans/clan_data_cache.h"
#include "clans/clan_user.h"
#include "clans/clan_user_info.h"
#include "clans/clans_analytics.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "platform/runtime/exception.h"

namespace Game::Clans {

namespace {

// Sends clan changes to the server through the data provider and brings the local state into line
// with the reply. Joining, leaving, deleting and member changes go through two shared helpers that
// invalidate the cache, send the request and turn the status into a bool; creating and editing
// call the provider directly and then reload the clan. Provider replies hold the manager weakly,
// so one that arrives after the manager is gone is dropped without running the caller's callback.
// The screen openers wait for content first, and a flag per screen turns away repeated calls.
constexpr const char* kNoClanRequestKeyOfOperations = "no_clan_request_key";
constexpr const char* kClansScreenContentOfOperations = "ClansScreen";
constexpr const char* kClanUserInfoScreenContentOfOperations = "ClanUserInfoScreen";

// Callers may pass no callback, and calling an empty std::function throws, so results go through
// this check.
void AnswerOperation(const ClansManager::BoolCallback& callback, bool result) {
    if (callback) {
        callback(result);
    }
}

}  // namespace

// Shared path for requests that need just a clan id. It dereferences _dataProvider unchecked, so
// the caller must have tested it first; JoinClan and LeaveOrDelete both do.
void ClansManager::PerformOperationWithClan(
    std::function<void(IClansDataProvider&, std::string, Done)> action,
    std::optional<std::string> clanId, BoolCallback callback) {
    if (!action) {
        throw Runtime::ArgumentNullException("action");
    }
    // The cache is invalidated before the request goes out, so it stays invalidated even when the
    // server then refuses the operation.
    if (_dataCache) {
        _dataCache->Invalidate();
    }
    action(*_dataProvider, clanId.value_or(std::string()),
           [weak = Weak(), callback](const Status& status) {
               // The locked pointer also keeps the manager alive while the caller's callback runs.
               if (const auto self = weak.lock()) {
                   AnswerOperation(callback, self->ValidateResultSuccessful(status));
               }
           });
}

// Like PerformOperationWithClan, but for an action on one member of the player's own clan, whose
// id it looks up itself. The caller must have checked _dataProvider here too.
void ClansManager::PerformOperationWithUser(
    std::function<void(IClansDataProvider&, std::string, std::string, Done)> action,
    std::string userId, BoolCallback callback) {
    if (!action) {
        throw Runtime::ArgumentNullException("action");
    }
    // GetClan falls back on the cached clan, so the operation can run before the server has
    // delivered the clan. With neither, the answer is false, and the cache is left as it was
    // because this return comes before the invalidation.
    const std::shared_ptr<Clan> clan = GetClan();
    if (!clan) {
        AnswerOperation(callback, false);
        return;
    }
    if (_dataCache) {
        _dataCache->Invalidate();
    }
    action(*_dataProvider, clan->Id(), std::move(userId),
           [weak = Weak(), callback](const Status& status) {
               if (const auto self = weak.lock()) {
                   AnswerOperation(callback, self->ValidateResultSuccessful(status));
               }
           });
}

// The new clan in the reply serves only as proof of success; the manager's own state is filled by
// the reload that follows.
void ClansManager::CreateClan(std::string name, std::string description, std::string language,
                              std::string flag, bool isOpen, int maxMembers,
                              std::optional<int> requiredLevel, BoolCallback callback,
                              std::function<void()> onClanCreated) {
    if (_dataCache) {
        _dataCache->Invalidate();
    }
    if (!_dataProvider) {
        AnswerOperation(callback, false);
        return;
    }
    _dataProvider->CreateClan(
        std::move(name), std::move(description), std::move(language), std::move(flag), isOpen,
        maxMembers, requiredLevel, ClanMetadata{},
        [weak = Weak(), callback, onClanCreated](const Status& status, std::shared_ptr<Clan> clan) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            if (clan && status.IsSuccess()) {
                // Runs between the creation and the reload, so at this point the manager has not
                // yet loaded the new clan.
                if (onClanCreated) {
                    onClanCreated();
                }
                // The caller's callback is handed on to the load, so it reports on the reload and
                // not on the creation itself. Passing false for useCache asks for the clan from
                // the server.
                self->LoadUserClan(callback, false);
                return;
            }
            // An answer without a clan fails even with a success status.
            self->NotifyNakamaError(status);
            AnswerOperation(callback, false);
        });
}

void ClansManager::EditClan(std::string name, std::string description, std::string language,
                            std::string flag, bool isOpen, std::optional<int> requiredLevel,
                            BoolCallback callback) {
    const std::shared_ptr<Clan> clan = GetClan();
    if (!_dataProvider || !clan) {
        // The caller hears false first, and then LocalErrorHandled listeners get the message key.
        // The same key is used whether the provider or the clan is absent.
        AnswerOperation(callback, false);
        LocalErrorHandled(kNoClanRequestKeyOfOperations);
        return;
    }
    _dataProvider->EditClan(clan->Id(), std::move(name), std::move(description),
                            std::move(language), std::move(flag), isOpen, requiredLevel,
                            ClanMetadata{}, [weak = Weak(), callback](const Status& status) {
                                const auto self = weak.lock();
                                if (!self) {
                                    return;
                                }
                                // The edit's reply carries a status but no clan, so the changed
                                // values reach the manager through an uncached reload, which then
                                // answers the callback.
                                if (self->ValidateResultSuccessful(status)) {
                                    self->LoadUserClan(callback, false);
                                } else {
                                    AnswerOperation(callback, false);
                                }
                            });
}

// HasActiveClan also counts a cached clan, so a player whose clan is known only from the cache is
// refused as well. Success is just passed to the callback; unlike CreateClan, nothing is loaded
// here.
void ClansManager::JoinClan(std::string clanId, BoolCallback callback) {
    if (!_dataProvider || HasActiveClan()) {
        AnswerOperation(callback, false);
        return;
    }
    PerformOperationWithClan([](IClansDataProvider& provider, std::string id,
                                Done done) { provider.JoinClan(std::move(id), std::move(done)); },
                             std::move(clanId), std::move(callback));
}

// Leaving and deleting differ only in the provider call; both end with the player having no clan.
// A failed request leaves the local clan, role and own entry unchanged.
void ClansManager::LeaveOrDelete(std::function<void(IClansDataProvider&, std::string, Done)> action,
                                 BoolCallback callback) {
    if (!_dataProvider) {
        AnswerOperation(callback, false);
        return;
    }
    const std::shared_ptr<Clan> clan = GetClan();
    PerformOperationWithClan(std::move(action), clan ? std::optional(clan->Id()) : std::nullopt,
                             [weak = Weak(), callback](bool success) {
                                 // The callback runs before the local state is cleared, so it can
                                 // still read the clan that was left or deleted.
                                 AnswerOperation(callback, success);
                                 const auto self = weak.lock();
                                 if (!self || !success) {
                                     return;
                                 }
                                 self->SetMyselfRole(std::nullopt);
                                 // Cleared ahead of SetClan, so that ClanChanged listeners no
                                 // longer find the old member entry.
                                 self->_myselfClanUser = nullptr;
                                 self->SetClan(nullptr);
                                 if (self->_dataCache) {
                                     // Comes after SetClan, which itself writes to the cache. The
                                     // check is needed because Deinit drops the cache and may have
                                     // run while the request was under way.
                                     self->_dataCache->SoftClear();
                                 }
                             });
}

void ClansManager::LeaveClan(BoolCallback callback) {
    LeaveOrDelete([](IClansDataProvider& provider, std::string id,
                     Done done) { provider.LeaveClan(std::move(id), std::move(done)); },
                  std::move(callback));
}

void ClansManager::DeleteClan(BoolCallback callback) {
    LeaveOrDelete([](IClansDataProvider& provider, std::string id,
                     Done done) { provider.DeleteClan(std::move(id), std::move(done)); },
                  std::move(callback));
}

// A successful accept is reported to analytics as a processed join request with true; KickUser
// reports a declined one with false.
void ClansManager::AddUserToClan(std::string userId, BoolCallback callback) {
    if (!_dataProvider) {
        AnswerOperation(callback, false);
        return;
    }
    PerformOperationWithUser(
        [](IClansDataProvider& provider, std::string clanId, std::string user, Done done) {
            provider.AddUserToClan(std::move(clanId), std::move(user), std::move(done));
        },
        userId,
        [weak = Weak(), callback, userId](bool success) {
            AnswerOperation(callback, success);
            const auto self = weak.lock();
            // Analytics exist only between Init and Deinit, so they are tested when the reply
            // arrives and not when the request is sent.
            if (success && self && self->_analytics) {
                self->_analytics->TrackJoinRequestProcessed(userId, true);
            }
        });
}

// One provider call serves both removing a member and declining a request; the user's state
// decides which of the two analytics events is sent. A user without UserData has no id to send and
// is answered with false.
void ClansManager::KickUser(const std::shared_ptr<ClanUser>& user, BoolCallback callback) {
    if (!_dataProvider || !user || !user->UserData()) {
        AnswerOperation(callback, false);
        return;
    }
    const std::string userId = user->UserData()->Id;
    PerformOperationWithUser(
        [](IClansDataProvider& provider, std::string clanId, std::string id, Done done) {
            provider.KickUser(std::move(clanId), std::move(id), std::move(done));
        },
        userId,
        [weak = Weak(), callback, user, userId](bool success) {
            AnswerOperation(callback, success);
            const auto self = weak.lock();
            if (!success || !self || !self->_analytics) {
                return;
            }
            // The state is read from the shared user object after the callback has run, so a
            // callback that changes it also changes which event is tracked.
            if (user->State() == GroupUserState::JoinRequest) {
                self->_analytics->TrackJoinRequestProcessed(userId, false);
            } else {
                self->_analytics->TrackKickUser(userId, user->State());
            }
        });
}

// The player's role as a number for analytics, with -1 when neither the memory nor the cache holds
// a role.
int ClansManager::ChangerRoleNumber() const {
    const std::optional<GroupUserState> role = MyselfRole();
    return role ? static_cast<int>(*role) : -1;
}

// Common body of the transfer, demotion and promotion. The server call comes in as `action`, while
// `transfer` affects only the analytics.
void ClansManager::ChangeRole(
    std::function<void(IClansDataProvider&, std::string, std::string, Done)> action,
    const std::shared_ptr<ClanUser>& user, BoolCallback callback, bool transfer) {
    if (!_dataProvider || !user || !user->UserData()) {
        AnswerOperation(callback, false);
        return;
    }
    const std::string userId = user->UserData()->Id;
    // Taken before the request because `user` is shared and its state may be overwritten by the
    // time the reply is handled. For a promotion, this keeps the member's former role while
    // user->State() can already give the new one.
    const int oldRole = static_cast<int>(user->State());
    PerformOperationWithUser(
        std::move(action), userId,
        [weak = Weak(), callback, user, userId, oldRole, transfer](bool success) {
            // Must stay ahead of the tracking below, which reads the new role that the callback
            // sets on `user`.
            AnswerOperation(callback, success);
            const auto self = weak.lock();
            if (!success || !self || !self->_analytics) {
                return;
            }
            // The screens set the member's new role in their callback.
            const int changer = self->ChangerRoleNumber();
            self->_analytics->TrackRoleChange(userId, changer, oldRole,
                                              static_cast<int>(user->State()));
            // A transfer changes two people's roles, so it sends two events: one for the chosen
            // member and one for the player, recorded as going from Superadmin to Admin.
            if (transfer) {
                self->_analytics->TrackRoleChange(self->MyUserId(), changer,
                                                  static_cast<int>(GroupUserState::Superadmin),
                                                  static_cast<int>(GroupUserState::Admin));
            }
        });
}

// Passes true for `transfer`, so the player's own step down is tracked too; the demotion and
// promotion below pass false.
void ClansManager::TransferClanOwnership(const std::shared_ptr<ClanUser>& user,
                                         BoolCallback callback) {
    ChangeRole(
        [](IClansDataProvider& provider, std::string clanId, std::string id, Done done) {
            provider.TransferClanOwnership(std::move(clanId), std::move(id), std::move(done));
        },
        user, std::move(callback), true);
}

void ClansManager::DemoteUserToMember(const std::shared_ptr<ClanUser>& user,
                                      BoolCallback callback) {
    ChangeRole(
        [](IClansDataProvider& provider, std::string clanId, std::string id, Done done) {
            provider.DemoteUserToMember(std::move(clanId), std::move(id), std::move(done));
        },
        user, std::move(callback), false);
}

void ClansManager::PromoteUserToAdmin(const std::shared_ptr<ClanUser>& user,
                                      BoolCallback callback) {
    ChangeRole(
        [](IClansDataProvider& provider, std::string clanId, std::string id, Done done) {
            provider.PromoteUserToAdmin(std::move(clanId), std::move(id), std::move(done));
        },
        user, std::move(callback), false);
}

void ClansManager::TryOpenClansScreen(bool openChat, std::function<void()> shownCallback) {
    if (_isScreenOpening) {
        return;
    }
    // Set before the wait starts, so that an answer arriving before WaitForContent returns can
    // still clear it. Set afterwards, it would stay true and block later calls.
    _isScreenOpening = true;
    ClansServices::Current().WaitForContent(
        kClansScreenContentOfOperations,
        [weak = Weak(), openChat, shownCallback = std::move(shownCallback)](bool present) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            // Cleared before the content check, so a failed wait allows another try. From here on,
            // this flag does not guard the open screen.
            self->_isScreenOpening = false;
            if (!present) {
                return;
            }
            // The shown callback is passed on only for the clans screen; opening the chat passes
            // none.
            ClansServices::Current().OpenClansScreen(openChat, openChat ? nullptr : shownCallback);
        });
}

// Unlike the clans screen's flag, this one stays set while the screen is open and is cleared when
// the screen gives its result.
void ClansManager::TryOpenClanUserInfoScreen(
    const ClanUserInfoInput& input, std::function<void(const ClanUserInfoResult&)> callback,
    std::function<void()> shown) {
    if (_isClanUserInfoScreenActive) {
        return;
    }
    _isClanUserInfoScreenActive = true;
    ClansServices::Current().WaitForContent(
        kClanUserInfoScreenContentOfOperations,
        [weak = Weak(), input, callback = std::move(callback),
         shown = std::move(shown)](bool present) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!present) {
                // Without content no screen opens and no result will come, so the flag is released
                // here. Neither `shown` nor `callback` runs in this case.
                self->_isClanUserInfoScreenActive = false;
                return;
            }
            ClansServices::Current().OpenClanUserInfoScreen(
                input,
                [weak = self->Weak(), callback](const ClanUserInfoResult& result) {
                    // Only the flag needs the manager; the caller still gets the result if the
                    // manager has gone while the screen was open.
                    if (const auto manager = weak.lock()) {
                        manager->_isClanUserInfoScreenActive = false;
                    }
                    if (callback) {
                        callback(result);
                    }
                },
                shown);
        });
}

}  // namespace Game::Clans
