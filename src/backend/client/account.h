#pragma once

// The signed-in player's account: the user id and the profile values the server keeps. Changing
// a value sends the whole profile through the client; values changed in one stretch of code
// travel in one request (the update yields once before it reads them). An update never fails
// its caller: it logs and stays unsynchronised, so the next change or update tries again. A change
// made while a request is under way joins the running update, which sends the values again once
// the request is answered.
//
// Main thread only. The client makes one per open connection and disposes it when the
// connection closes or a newer account replaces it; a disposed account keeps its texts readable
// and refuses changes. A running update holds the account, so it may end after the disposal; it
// still logs how it ended.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/client/optional_logger.h"
#include "platform/gameserver/api_account.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/task.h"

namespace Loomwork::Nakama {

class INakamaClient;

class IAccount {
public:
    virtual ~IAccount() = default;

    // The name keeps the interface's spelling.
    virtual bool IsSynchorized() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual void SetUserName(std::string value) = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual void SetDisplayName(std::string value) = 0;
    virtual const std::string& AvatarUrl() const = 0;
    virtual void SetAvatarUrl(std::string value) = 0;
    // Sent to the server as the user's language tag.
    virtual const std::string& Locale() const = 0;
    virtual void SetLocale(std::string value) = 0;
    virtual const std::string& Location() const = 0;
    virtual void SetLocation(std::string value) = 0;
    virtual const std::string& Timezone() const = 0;
    virtual void SetTimezone(std::string value) = 0;
    // In UTC; absent when the server's text does not read.
    virtual const std::optional<Runtime::DateTime>& CreateTime() const = 0;

    // Starts an update without waiting for it.
    virtual void UpdateAccount() = 0;
    [[nodiscard]] virtual Runtime::Task<> UpdateAccountAsync() = 0;
};

class Account final : public IAccount, public std::enable_shared_from_this<Account> {
public:
    // `connectionToken` is the connection's token at the load; its end cancels the updates.
    [[nodiscard]] static std::shared_ptr<Account>
    Create(std::weak_ptr<INakamaClient> client, const ::Nakama::ApiAccount& record,
           LoggerPtr logger, Runtime::CancellationToken connectionToken);

    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    bool IsSynchorized() const override { return _synchronized; }

    const std::string& UserId() const override { return _userId; }

    const std::string& UserName() const override { return _userName; }

    void SetUserName(std::string value) override { Change(_userName, std::move(value)); }

    const std::string& DisplayName() const override { return _displayName; }

    void SetDisplayName(std::string value) override { Change(_displayName, std::move(value)); }

    const std::string& AvatarUrl() const override { return _avatarUrl; }

    void SetAvatarUrl(std::string value) override { Change(_avatarUrl, std::move(value)); }

    const std::string& Locale() const override { return _locale; }

    void SetLocale(std::string value) override { Change(_locale, std::move(value)); }

    const std::string& Location() const override { return _location; }

    void SetLocation(std::string value) override { Change(_location, std::move(value)); }

    const std::string& Timezone() const override { return _timezone; }

    void SetTimezone(std::string value) override { Change(_timezone, std::move(value)); }

    const std::optional<Runtime::DateTime>& CreateTime() const override { return _createTime; }

    void UpdateAccount() override;
    Runtime::Task<> UpdateAccountAsync() override;

    // Once; later calls do nothing. A running update is not cancelled.
    void Dispose();

private:
    Account(std::weak_ptr<INakamaClient> client, const ::Nakama::ApiAccount& record,
            LoggerPtr logger, Runtime::CancellationToken connectionToken);

    void ThrowIfDisposed() const;
    void Change(std::string& field, std::string value);
    Runtime::Task<> UpdateAccountInternalAsync();
    ::Nakama::ApiAccountUpdate Values() const;

    std::weak_ptr<INakamaClient> _client;
    LoggerPtr _logger;
    Runtime::CancellationToken _connectionCancellationToken;
    std::optional<Runtime::Task<>> _updateAccountTask;
    bool _synchronized = false;
    bool _disposed = false;
    // Counts the changes; the running request holds the count it read the values at.
    std::uint64_t _changes = 0;
    std::uint64_t _sentChanges = 0;
    std::string _userId;
    std::string _userName;
    std::string _displayName;
    std::string _avatarUrl;
    std::string _locale;
    std::string _location;
    std::string _timezone;
    std::optional<Runtime::DateTime> _createTime;
};

}  // namespace Loomwork::Nakama
