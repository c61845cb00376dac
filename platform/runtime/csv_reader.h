#pragma once

// Reads comma-separated text row by row, with the usual quoting: a field in double quotes may
// hold separators, line breaks and doubled quotes (""). Lines end with "\n" or "\r\n"; a UTF-8
// byte-order mark at the start is skipped, and so are empty lines (a table saved with a trailing
// blank line reads the same). An unclosed quote runs to the end of the text.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Runtime {

class CsvReader {
public:
    explicit CsvReader(std::string_view text, char separator = ',');

    // The next row's fields; false at the end of the text.
    bool ReadRow(std::vector<std::string>& fields);

private:
    std::string_view _text;
    std::size_t _position = 0;
    char _separator;
};

}  // namespace Runtime
