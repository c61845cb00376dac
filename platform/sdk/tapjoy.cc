/*
 * Plays the part of the Tapjoy SDK from a script: a request is noted in the call list and its
 * answer posted to the main thread, so events arrive through the queue and not from inside the
 * request. Placements are looked up in a list of shared_ptr, and the posted answer holds one, so
 * the object lives until its callback has run. Whether connection and currency requests are
 * answered is decided at the call, while balances are read when the answer runs. A process reset
 * replaces state and subscribers together.
 */
#include "platform/sdk/tapjoy.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/find_objects.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"
#include "platform/runtime/saturating_math.h"

namespace Sdk {

namespace {

struct TapjoyRecord {
    Tapjoy::Script script;
    std::vector<std::string> calls;
    std::string connectedKey;
    bool connected = false;
    // Placements whose callbacks are still to come hold on to themselves through these.
    std::vector<std::shared_ptr<TJPlacement>> placements;
};

TapjoyRecord& TapjoyState() {
    static TapjoyRecord state;
    return state;
}

// The callbacks' subscribers, dropped with a process reset like the script.
struct Callbacks {
    Runtime::Event<> connectSuccess;
    Runtime::Event<int, std::string> connectFailed;
    Runtime::Event<int, std::string> connectWarning;
    Runtime::Event<std::string, int> balance;
    Runtime::Event<std::string> balanceFailure;
    Runtime::Event<std::string, int> spend;
    Runtime::Event<std::string> spendFailure;
    Runtime::Event<TJPlacement*> requestSuccess;
    Runtime::Event<TJPlacement*, std::string> requestFailure;
    Runtime::Event<TJPlacement*> contentReady;
    Runtime::Event<TJPlacement*> contentShow;
    Runtime::Event<TJPlacement*> contentDismiss;
};

// Held by pointer so that a reset can swap the whole set without assigning events; a reference to
// an event taken before that must not be used afterwards.
std::unique_ptr<Callbacks>& CallbacksHolder() {
    static std::unique_ptr<Callbacks> callbacks = std::make_unique<Callbacks>();
    return callbacks;
}

Callbacks& GetCallbacks() {
    return *CallbacksHolder();
}

RUNTIME_PROCESS_RESET(Engine, [] {
    TapjoyState() = TapjoyRecord();
    CallbacksHolder() = std::make_unique<Callbacks>();
});

void Record(std::string call) {
    TapjoyState().calls.push_back(std::move(call));
}

// Keeps the placement alive until the answer posted for it has run.
void PostFor(TJPlacement* placement, std::function<void(TJPlacement*)> answer) {
    // The list turns the raw pointer into an owner. A placement that is not listed, such as one
    // not made by CreatePlacement, gets no answer.
    for (const std::shared_ptr<TJPlacement>& each : TapjoyState().placements) {
        if (each.get() == placement) {
            Runtime::MainThreadContext::Post(
                [keep = each, answer = std::move(answer)] { answer(keep.get()); });
            return;
        }
    }
}

}  // namespace

TJPlacement::TJPlacement(std::string name) : _name(std::move(name)) {}

// Copies held by posted answers and timers count as owners too, so a placement still waiting for a
// callback has a use count above 1 and survives the sweep.
std::shared_ptr<TJPlacement> TJPlacement::CreatePlacement(const std::string& name) {
    auto placement = std::make_shared<TJPlacement>(name);
    std::vector<std::shared_ptr<TJPlacement>>& placements = TapjoyState().placements;
    // Only placements someone else still holds can get callbacks that matter.
    std::erase_if(placements, [](const auto& each) { return each.use_count() == 1; });
    placements.push_back(placement);
    return placement;
}

// A failure clears the flags at once, while a success updates them only when the answer runs. With
// noContent the request still succeeds, but contentReady is not raised.
void TJPlacement::RequestContent() {
    Record("RequestContent " + _name);
    const Tapjoy::Script& script = Tapjoy::Scripted();
    if (script.requestFailure) {
        _contentAvailable = false;
        _contentReady = false;
        PostFor(this, [error = *script.requestFailure](TJPlacement* placement) {
            GetCallbacks().requestFailure.Raise(placement, error);
        });
        return;
    }
    const bool content = !script.noContent;
    PostFor(this, [content](TJPlacement* placement) {
        // Set before the events, so a subscriber that reacts right away finds the flags up to
        // date.
        placement->_contentAvailable = content;
        placement->_contentReady = content;
        GetCallbacks().requestSuccess.Raise(placement);
        if (content) {
            GetCallbacks().contentReady.Raise(placement);
        }
    });
}

void TJPlacement::ShowContent() {
    Record("ShowContent " + _name);
    const Tapjoy::Script& script = Tapjoy::Scripted();
    // With dismissWithoutShow there is no show event and nothing is earned, but the dismissal
    // still comes. The choice is captured here, so changing it while the wall is open has no
    // effect on this showing.
    const bool show = !script.dismissWithoutShow;
    PostFor(this, [show](TJPlacement* placement) {
        if (show) {
            GetCallbacks().contentShow.Raise(placement);
        }
    });
    // The player spends a while on the wall; its offers pay as it closes.
    const auto wait = static_cast<std::int64_t>(std::max(0.0, script.wallSeconds) * 1e9);
    // The wait is in nanoseconds: wallSeconds of 1.5 gives 1,500,000,000, and a negative value
    // counts as 0.
    for (const std::shared_ptr<TJPlacement>& each : TapjoyState().placements) {
        if (each.get() == this) {
            Runtime::MainThreadContext::AddTimer(
                Runtime::Clock::MonotonicNanoseconds() + wait, [keep = each, show] {
                    // Balance and earning are read as the wall closes. The credit comes before the
                    // dismissal, so a subscriber that asks for the balance there gets the new one.
                    if (show) {
                        Tapjoy::Script& current = Tapjoy::Scripted();
                        current.balance = Runtime::SafePlus(current.balance, current.wallEarning);
                    }
                    GetCallbacks().contentDismiss.Raise(keep.get());
                });
        }
    }
}

Runtime::Event<TJPlacement*>& TJPlacement::OnRequestSuccess() {
    return GetCallbacks().requestSuccess;
}

Runtime::Event<TJPlacement*, std::string>& TJPlacement::OnRequestFailure() {
    return GetCallbacks().requestFailure;
}

Runtime::Event<TJPlacement*>& TJPlacement::OnContentReady() {
    return GetCallbacks().contentReady;
}

Runtime::Event<TJPlacement*>& TJPlacement::OnContentShow() {
    return GetCallbacks().contentShow;
}

Runtime::Event<TJPlacement*>& TJPlacement::OnContentDismiss() {
    return GetCallbacks().contentDismiss;
}

bool Tapjoy::IsValidSdkKey(const std::string& key) {
    return key.size() == kSdkKeyLength && std::ranges::all_of(key, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
           });
}

void Tapjoy::Connect(const std::string& sdkKey) {
    Record("Connect");
    // Kept before any check, so ConnectedKey also shows a key that was refused or left unanswered.
    TapjoyState().connectedKey = sdkKey;
    if (!Scripted().connectAnswered) {
        return;
    }
    if (!IsValidSdkKey(sdkKey)) {
        Runtime::MainThreadContext::Post(
            [] { GetCallbacks().connectFailed.Raise(1, "Invalid SDK key."); });
        return;
    }
    // The flag changes when the answer runs, just before the event, so subscribers to the event
    // already see IsConnected as true.
    Runtime::MainThreadContext::Post([] {
        TapjoyState().connected = true;
        GetCallbacks().connectSuccess.Raise();
    });
}

bool Tapjoy::IsConnected() {
    return TapjoyState().connected;
}

void Tapjoy::GetCurrencyBalance() {
    Record("GetCurrencyBalance");
    if (!Scripted().currencyAnswered) {
        return;
    }
    Runtime::MainThreadContext::Post([] {
        const Script& script = Scripted();
        if (script.balanceFailure) {
            GetCallbacks().balanceFailure.Raise(*script.balanceFailure);
        } else {
            GetCallbacks().balance.Raise(script.currencyName, script.balance);
        }
    });
}

void Tapjoy::SpendCurrency(int amount) {
    Record("SpendCurrency " + std::to_string(amount));
    if (!Scripted().currencyAnswered) {
        return;
    }
    Runtime::MainThreadContext::Post([amount] {
        // Checked when the answer runs, so spends queued together count against each other: from
        // 100, spending 30 reports 70, and a following 71 is refused. A negative amount is refused
        // because subtracting it would add to the balance; 0 passes and reports the balance
        // unchanged.
        Script& script = Scripted();
        if (script.spendFailure) {
            GetCallbacks().spendFailure.Raise(*script.spendFailure);
        } else if (amount < 0 || amount > script.balance) {
            GetCallbacks().spendFailure.Raise("Balance too low");
        } else {
            script.balance -= amount;
            GetCallbacks().spend.Raise(script.currencyName, script.balance);
        }
    });
}

Runtime::Event<>& Tapjoy::OnConnectSuccess() {
    return GetCallbacks().connectSuccess;
}

Runtime::Event<int, std::string>& Tapjoy::OnConnectFailed() {
    return GetCallbacks().connectFailed;
}

Runtime::Event<int, std::string>& Tapjoy::OnConnectWarning() {
    return GetCallbacks().connectWarning;
}

Runtime::Event<std::string, int>& Tapjoy::OnGetCurrencyBalanceResponse() {
    return GetCallbacks().balance;
}

Runtime::Event<std::string>& Tapjoy::OnGetCurrencyBalanceResponseFailure() {
    return GetCallbacks().balanceFailure;
}

Runtime::Event<std::string, int>& Tapjoy::OnSpendCurrencyResponse() {
    return GetCallbacks().spend;
}

Runtime::Event<std::string>& Tapjoy::OnSpendCurrencyResponseFailure() {
    return GetCallbacks().spendFailure;
}

Tapjoy::Script& Tapjoy::Scripted() {
    return TapjoyState().script;
}

const std::vector<std::string>& Tapjoy::Calls() {
    return TapjoyState().calls;
}

const std::string& Tapjoy::ConnectedKey() {
    return TapjoyState().connectedKey;
}

Engine::Ref<TapjoyComponent> TapjoyComponent::FindInstance() {
    // Searched for at each call, so no reference to the component is kept here.
    return Engine::FindAnyObjectByType<TapjoyComponent>();
}

}  // namespace Sdk
