#pragma once

// Runs the publisher SDK's work on the main thread. An action posted on the main thread runs at
// once; from another thread it joins a locked queue that the main thread swaps out and runs, in
// order, at its next pump. A failing action is logged ("[QKMainThreadDispatcher] Action error:
// ...") and the rest still run. A query from another thread waits until the main thread has run
// it, at most kQueryTimeoutSeconds; a failing or unanswered query logs "[RunOnMainThreadWithResult]
// exception: ..." and answers its type's default. The main thread is the one that first used the
// service (the SDK's start).

#include <functional>
#include <memory>
#include <utility>

namespace QuillKitInternal {

class QKThreadService {
public:
    static constexpr double kQueryTimeoutSeconds = 5.0;

    static void RunOnMainThread(std::function<void()> action);

    template <class T>
    static T RunOnMainThreadWithResult(std::function<T()> query) {
        auto result = std::make_shared<T>();
        if (!RunQuery([result, query = std::move(query)] { *result = query(); })) {
            return T{};
        }
        return std::move(*result);
    }

    // Makes the calling thread the main thread when no thread is yet.
    static void Initialize();
    static bool IsMainThread();

private:
    // True when `query` ran without failing.
    static bool RunQuery(std::function<void()> query);
};

}  // namespace QuillKitInternal
