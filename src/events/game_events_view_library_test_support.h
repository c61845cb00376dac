#pragma once

// The shipped event looks for the content tests: the built-in catalogue and the spring fair's
// bundle as the content server's, and the built-in view library as the "GameEventsViewLibrary"
// resource, with the shipped pictures they name. Call inside a content test, whose folders and
// scene are set up. The looks' cards and templates are made of the event screens' types: a test
// that has not registered them is served the looks without them.

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game::Testing {

// The text of a shipped file.
std::string ReadShippedFile(const std::filesystem::path& path);

// `bundle` without the objects that hold a component of a type this test has not registered
// (the event screens' info card, forced-completion card and templates, made of types the events
// library's tests do not have), their children and the fields that name them; padded to the
// bundle's size. Empty when every type is registered.
std::string WithRegisteredTypesOnly(const std::string& bundle);

// The shipped texture list's pictures, registered as the game registers them; the data folder
// stays the test's.
void RegisterShippedPictures();

// With `editLooks`, the fair's looks (the fields of its view content) are changed first.
void ServeShippedEventLooks(
    const std::function<void(nlohmann::ordered_json& looks)>& editLooks = {});

}  // namespace Game::Testing
