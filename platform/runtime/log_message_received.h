#pragma once

// The receivers of the engine console's entries (console.h): every entry written on the main
// thread (the thread that first wrote to the console or subscribed here) reaches them with its
// message, its stack trace (always empty, as a headless build has none) and its kind, captured
// or not. Entries of other threads reach the output and captures only. An entry that a receiver
// writes is delivered after the current one, never from inside it; a receiver that fails does
// not stop the writer.

#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/event.h"

namespace Runtime {

// Main thread only.
Event<const std::string&, const std::string&, LogType>& LogMessageReceived();

}  // namespace Runtime
