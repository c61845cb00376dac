#pragma once

// Cooperative cancellation: a CancellationTokenSource requests cancellation, the
// CancellationTokens it hands out let work notice it.
//
// - Cancel() runs the registered callbacks synchronously, in registration order; a callback
//   registered on an already cancelled token runs at once inside Register. When callbacks throw,
//   the rest still run and Cancel then throws an AggregateException of their errors.
// - A CancellationTokenRegistration unregisters its callback when disposed or destroyed
//   (RAII, so a registration never outlives the scope that needed it by accident); Register
//   is [[nodiscard]] for that reason. Keep the registration for as long as the callback should
//   stay registered.
// - The source's state lives as long as the source or any of its tokens: a linked source keeps
//   listening to its parents, and a pending CancelAfter still fires, while its tokens are held.
//   Dispose() ends both; afterwards Cancel, CancelAfter and Token throw ObjectDisposedException,
//   and a moved-from source behaves as disposed.
// - Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace Runtime {

namespace Detail {
class CancellationState;
}

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() noexcept = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;

    ~CancellationTokenRegistration() { Dispose(); }

    // Removes the callback when it has not run yet; later calls do nothing.
    void Dispose() noexcept;

private:
    friend class CancellationToken;

    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state,
                                  std::uint64_t id) noexcept;

    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    // The token that is never cancelled.
    CancellationToken() noexcept = default;

    static CancellationToken None() noexcept { return {}; }

    bool IsCancellationRequested() const noexcept;

    // False for None: nothing can ever cancel it.
    bool CanBeCanceled() const noexcept { return _state != nullptr; }

    [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

    // Throws OperationCanceledException ("The operation was canceled.") once cancelled.
    void ThrowIfCancellationRequested() const;

    // Tokens of the same source.
    friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

private:
    friend class CancellationTokenSource;

    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) noexcept
        : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    virtual ~CancellationTokenSource();

    bool IsCancellationRequested() const noexcept;

    CancellationToken Token() const;

    void Cancel();

    // Cancels once the runtime clock has moved `millisecondsDelay` on, at a pump of the
    // main-thread context; a later call replaces the pending one. A negative delay throws
    // ArgumentOutOfRangeException.
    void CancelAfter(int millisecondsDelay);

    // Stops a pending CancelAfter, detaches from the parents of a linked source and drops the
    // registered callbacks. Idempotent.
    void Dispose() noexcept;

    // A source that is cancelled as soon as any of the given tokens is (at once when one already
    // is).
    static CancellationTokenSource
    CreateLinkedTokenSource(std::span<const CancellationToken> tokens);

    template <class... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const Tokens&... rest) {
        const CancellationToken tokens[] = {first, rest...};
        return CreateLinkedTokenSource(std::span<const CancellationToken>(tokens));
    }

private:
    Detail::CancellationState& LiveState() const;

    std::shared_ptr<Detail::CancellationState> _state;
};

}  // namespace Runtime
