#pragma once

// The engine console: the one place log, warning, error, assertion and exception entries go.
//
// Entries are written to standard output (log) or standard error (the rest) unless a
// ConsoleCapture is active, which collects them instead so tests can assert on type and text.
// Each log type has a stack-trace setting; an entry records whether it was written with one.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

// The engine's console kinds, with their numeric values.
enum class LogType {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

enum class StackTraceLogType {
    None = 0,
    ScriptOnly = 1,
    Full = 2,
};

struct ConsoleEntry {
    LogType type;
    std::string message;
    bool withStackTrace;

    bool operator==(const ConsoleEntry&) const = default;
};

class Console {
public:
    static void Log(std::string_view message) { Write(LogType::Log, message); }

    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }

    static void LogError(std::string_view message) { Write(LogType::Error, message); }

    static void LogAssertion(std::string_view message) { Write(LogType::Assert, message); }

    // An exception entry with the exception's full text.
    static void LogException(const std::exception_ptr& error);

    static void Write(LogType type, std::string_view message);

    static StackTraceLogType GetStackTraceLogType(LogType type);
    static void SetStackTraceLogType(LogType type, StackTraceLogType mode);
};

// While alive, console entries are collected here instead of printed. Captures nest; the
// innermost one receives the entries. Stack-trace settings are restored when it ends.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<ConsoleEntry>& Entries() const { return _entries; }

    std::vector<std::string> Messages() const;

    void Clear() { _entries.clear(); }

private:
    friend class Console;

    std::vector<ConsoleEntry> _entries;
    ConsoleCapture* _previous;
    StackTraceLogType _savedModes[5];
};

}  // namespace Runtime
