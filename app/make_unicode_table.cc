// make-unicode-table: writes the right-to-left table "UnicodeTable" of the built-in resources from
// UnicodeData.txt (Debian package unicode-data). Run it again after a Unicode update and commit the
// result:
//
//     make-unicode-table --output assets/Resources/UnicodeTable.bytes
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/runtime/exception.h"
#include "ui/widgets/localization/unicode_table_generator.h"

// Exits with 0 once the table is written, and with 1 when the generator rejects the text or the
// output cannot be written.
int main(int argc, char** argv) {
    Game::UnicodeTableOptions options;
    // A value here means the run ends now with that exit code; without one, the options are ready
    // to use.
    if (std::optional<int> exitCode = Game::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    const std::string& input = options.input;
    const std::string& output = options.output;

    std::ifstream source(input, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    try {
        // The whole table exists before the output is opened, since opening truncates it: text the
        // generator rejects leaves the previous table as it was.
        std::vector<std::uint8_t> table =
            Loomwork::Localization::Unicode::GenerateUnicodeTable(text);
        std::ofstream target(output, std::ios::binary | std::ios::trunc);
        target.write(reinterpret_cast<const char*>(table.data()),
                     static_cast<std::streamsize>(table.size()));
        // Closing flushes what is still buffered, so the test below also catches an error that
        // shows only at the last write, besides a failed open.
        target.close();
        if (!target) {
            std::cerr << "Cannot write " << output << "\n";
            return 1;
        }
        // Eight bytes lie outside the records and each record takes five: a table of 108 bytes
        // gives (108 - 8) / 5 = 20.
        std::cout << "Wrote " << (table.size() - 8) / 5 << " records to " << output << "\n";
    } catch (const Runtime::Exception& error) {
        std::cerr << input << ": " << error.Message() << "\n";
        return 1;
    }
    return 0;
}
