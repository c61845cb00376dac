/*
 * Sends each entry to the innermost capture or to a standard stream, then offers it to the
 * subscribed receivers. Write is the common path; entries that a receiver writes during delivery
 * are queued and raised by the Write already running. Captures form a chain through their previous
 * pointers, so they must end in reverse order of creation.
 */
#include "platform/runtime/console.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <thread>

#include "platform/runtime/exception.h"
#include "platform/runtime/log_message_received.h"

namespace Runtime {

namespace {

struct ConsoleState {
    ConsoleCapture* capture = nullptr;
    // Indexed by the numeric value of LogType, 0 to 4, so this size and that of _savedModes must
    // grow with the enum.
    StackTraceLogType modes[5] = {StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                  StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                  StackTraceLogType::ScriptOnly};
    Event<const std::string&, const std::string&, LogType> received;
    // Entries waiting for the receivers while one is being delivered.
    std::deque<std::pair<LogType, std::string>> pending;
    bool delivering = false;
    // The receivers are the main thread's: the thread that first wrote or subscribed.
    std::thread::id mainThread = std::this_thread::get_id();
};

ConsoleState& CurrentConsole() {
    static ConsoleState state;
    return state;
}

}  // namespace

void Console::LogException(const std::exception_ptr& error) {
    Write(LogType::Exception, ExceptionText(error));
}

void Console::Write(LogType type, std::string_view message) {
    ConsoleState& state = CurrentConsole();
    bool withStackTrace = GetStackTraceLogType(type) != StackTraceLogType::None;
    if (state.capture != nullptr) {
        state.capture->_entries.push_back({type, std::string(message), withStackTrace});
    } else {
        std::FILE* stream = type == LogType::Log ? stdout : stderr;
        std::fwrite(message.data(), 1, message.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    // Entries from other threads end here, already captured or printed but not delivered to
    // receivers.
    if (state.received.Empty() || std::this_thread::get_id() != state.mainThread) {
        return;
    }
    // The text is copied because a nested Write returns before its entry is delivered, when the
    // caller's view may no longer be valid.
    state.pending.emplace_back(type, std::string(message));
    // Reached when a receiver writes: the outer loop raises this entry once the current one is
    // finished, which keeps order and avoids recursion.
    if (state.delivering) {
        return;
    }
    state.delivering = true;
    static const std::string noStackTrace;
    while (!state.pending.empty()) {
        // The entry is moved out and popped before it is raised, since receivers may add to the
        // queue meanwhile.
        const auto [pendingType, pendingMessage] = std::move(state.pending.front());
        state.pending.pop_front();
        try {
            state.received.Raise(pendingMessage, noStackTrace, pendingType);
        } catch (...) {
            // A failing receiver must not take the entry's writer down with it.
        }
    }
    // Reached even after a receiver throws, because the loop swallows the error. Were the flag
    // left set, later entries would queue up undelivered.
    state.delivering = false;
}

Event<const std::string&, const std::string&, LogType>& LogMessageReceived() {
    return CurrentConsole().received;
}

StackTraceLogType Console::GetStackTraceLogType(LogType type) {
    return CurrentConsole().modes[static_cast<int>(type)];
}

void Console::SetStackTraceLogType(LogType type, StackTraceLogType mode) {
    CurrentConsole().modes[static_cast<int>(type)] = mode;
}

ConsoleCapture::ConsoleCapture() : _previous(CurrentConsole().capture) {
    ConsoleState& state = CurrentConsole();
    // The settings are saved but not reset, so a nested capture starts with those of the outer
    // one.
    std::copy(std::begin(state.modes), std::end(state.modes), std::begin(_savedModes));
    state.capture = this;
}

ConsoleCapture::~ConsoleCapture() {
    ConsoleState& state = CurrentConsole();
    std::copy(std::begin(_savedModes), std::end(_savedModes), std::begin(state.modes));
    state.capture = _previous;
}

std::vector<std::string> ConsoleCapture::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(_entries.size());
    for (const ConsoleEntry& entry : _entries) {
        messages.push_back(entry.message);
    }
    return messages;
}

}  // namespace Runtime
