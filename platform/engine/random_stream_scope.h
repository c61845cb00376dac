#pragma once

// Routes the engine's draws (random.h), and so every helper drawn through them, to a named
// stream of their own (platform/runtime/random_stream.h) while the scope lives, so that what a
// feature draws for its own outcome does not move with the draws of the rest of the game. A
// generator a test installed still answers every draw. Scopes nest; main thread only. Keep a
// scope within one synchronous stretch: across a suspension, other code's draws would take it.

#include <string>
#include <string_view>

namespace Engine {

class [[nodiscard]] RandomStreamScope {
public:
    explicit RandomStreamScope(std::string_view name);
    ~RandomStreamScope();

    RandomStreamScope(const RandomStreamScope&) = delete;
    RandomStreamScope& operator=(const RandomStreamScope&) = delete;

private:
    std::string _name;
    const std::string* _previous;
};

}  // namespace Engine
