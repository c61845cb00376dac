/*
 * Collects group filter fields and turns them into JSON text for the web calls. The modifier keeps
 * a map of set values and a set of removed fields; setting or resetting a field takes it out of
 * the other one, so a field is never in both. The query keeps one comparison per field and
 * serializes each as its own text.
 */
#include "backend/publisher/group_models.h"

#include <nlohmann/json.hpp>

namespace Nakama {

namespace {

using Json = nlohmann::json;

}  // namespace

GroupFiltersModifier& GroupFiltersModifier::SetFilter(int id, int value) {
    if (_removedFilters) {
        _removedFilters->erase(id);
    }
    if (!_filters) {
        _filters.emplace();
    }
    (*_filters)[id] = std::to_string(value);
    return *this;
}

// The text is stored already quoted as JSON, so GetFilters can parse both kinds of value alike.
// Bytes that are not valid UTF-8 are replaced, where a plain dump would throw.
GroupFiltersModifier& GroupFiltersModifier::SetFilter(int id, const std::string& value) {
    if (_removedFilters) {
        _removedFilters->erase(id);
    }
    if (!_filters) {
        _filters.emplace();
    }
    (*_filters)[id] = Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    return *this;
}

GroupFiltersModifier& GroupFiltersModifier::ResetFilter(int id) {
    if (_filters) {
        _filters->erase(id);
    }
    if (!_removedFilters) {
        _removedFilters.emplace();
    }
    _removedFilters->insert(id);
    return *this;
}

std::optional<std::string> GroupFiltersModifier::GetFilters() const {
    if (!_filters) {
        return std::nullopt;
    }
    // Starting from an object makes set-then-reset give {} instead of null.
    Json object = Json::object();
    for (const auto& [id, value] : *_filters) {
        object[std::to_string(id)] = Json::parse(value);
    }
    return object.dump();
}

std::optional<std::string> GroupFiltersModifier::GetRemovedFilters() const {
    if (!_removedFilters) {
        return std::nullopt;
    }
    Json array = Json::array();
    for (const int id : *_removedFilters) {
        array.push_back(id);
    }
    return array.dump();
}

GroupFiltersQuery& GroupFiltersQuery::SetFilter(int id, ComparisonOperation operation, int value) {
    _filters[id] = {operation, value};
    return *this;
}

std::vector<std::string> GroupFiltersQuery::GetSerializedFilters() const {
    std::vector<std::string> texts;
    for (const auto& [id, filter] : _filters) {
        texts.push_back(Json{
            {"Id", id}, {"Operation", static_cast<int>(filter.operation)}, {"Value", filter.value}}
                            .dump());
    }
    return texts;
}

}  // namespace Nakama
