#pragma once
// The localisation sheet's tools. The sheet is the spreadsheet of in-game texts saved as CSV: a
// record's first field holds its key (or several, separated by commas), its tenth field the
// Dutch text.

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

// The keys of a key field: each piece between commas, trimmed of white space, empty pieces left
// out.
std::vector<std::string> keysOfField(std::string_view field);

// Writes the Dutch language file `out` from the sheet: one line per record, a comment ("#...")
// or an empty key alone, any other key with its text, line breaks written as "\n". Progress goes
// to `log`, errors to `err`. Refuses (1) when `out` exists, when the sheet cannot be read or is
// not CSV, or when a record has fewer than ten fields; nothing is written then.
int exportSheet(const std::filesystem::path& sheet, const std::filesystem::path& out,
                std::ostream& log, std::ostream& err);

// Reports to `log`, one a line and in file order, the keys of the language file that the sheet
// lacks. 1 when either file cannot be read or is not CSV.
int compareSheet(const std::filesystem::path& sheet, const std::filesystem::path& languageFile,
                 std::ostream& log, std::ostream& err);

}  // namespace dev
