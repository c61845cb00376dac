/*
 * Splits text into fields in one forward pass, one row per call, with the position kept between
 * calls. The reader holds a view of the text, so the text must outlive it.
 */
#include "platform/runtime/csv_reader.h"

namespace Runtime {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(std::string_view text, char separator)
    : _text(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text)
    , _separator(separator) {}

bool CsvReader::ReadRow(std::vector<std::string>& fields) {
    fields.clear();
    // Empty lines are no rows.
    while (_position < _text.size() && (_text[_position] == '\n' || _text[_position] == '\r')) {
        ++_position;
    }
    // Tested after the skipping, so trailing line breaks yield no extra row.
    if (_position >= _text.size()) {
        return false;
    }
    std::string field;
    bool quoted = false;
    while (_position < _text.size()) {
        char c = _text[_position++];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (_position < _text.size() && _text[_position] == '"') {
                field += '"';
                ++_position;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            // A quote opens a quoted part anywhere in a field: ab"c,d" reads as abc,d.
            quoted = true;
        } else if (c == _separator) {
            fields.push_back(std::move(field));
            // A moved-from string has unspecified content, so it is emptied before reuse.
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c == '\r' && _position < _text.size() && _text[_position] == '\n') {
            ++_position;
            break;
        } else {
            field += c;
        }
    }
    // The last field has no separator behind it: "c," gives "c" and then an empty field.
    fields.push_back(std::move(field));
    return true;
}

}  // namespace Runtime
