#pragma once
// Comma-separated values as the localisation sheets and language files hold them: fields split by
// commas, records by line breaks (LF, CRLF or CR); a field that begins with a double quote runs to
// the matching quote, may hold commas and line breaks, and writes a quote as two. The text is
// UTF-8; a byte-order mark at the start is skipped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dev {

struct CsvRecord {
    std::vector<std::string> fields;
    // The line of the text on which the record begins, from 1.
    std::size_t line = 0;
};

struct CsvResult {
    std::vector<CsvRecord> records;
    // Empty when the whole text was read; otherwise what is wrong and on which line.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads every record of `text`. A final line break ends the last record and makes none of its
// own; any other empty line is a record of one empty field. A quote left open, a character
// between a closing quote and the next comma or line break, and bytes that are not UTF-8 are
// errors, and no record is returned with them.
CsvResult readCsv(std::string_view text);

// One field as it is written: quoted (its quotes doubled) when it holds a comma, a quote or a
// line break, or begins or ends with a blank; otherwise as it stands.
std::string csvField(std::string_view field);
// The fields joined by commas, without a line break.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace dev
