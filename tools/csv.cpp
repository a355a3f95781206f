/*
 * Splits comma-separated text into records and writes fields and records back in the same form.
 * readCsv goes over the text twice: the first pass checks the encoding, and the second can then
 * split byte by byte, because commas, quotes and line breaks never occur inside a longer UTF-8
 * sequence. Both passes count lines alike, so their errors number them the same way.
 */
#include "csv.h"

#include <fmt/format.h>

namespace dev {
namespace {

// The length of the UTF-8 sequence at `at`, or 0 when it is not one.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong form
    // and is refused. C0 80 decodes to 0, which is under 0x80, while C3 A9 gives 3 << 6 | 0x29 =
    // 0xE9 and passes.
    unsigned int min = 0;
    unsigned int code = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, min = 0x80, code = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, min = 0x800, code = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, min = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text; without this test the loop below would read past
    // it.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    // Surrogates and values above 10FFFF are refused even when their bytes have the right pattern.
    if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

CsvResult readCsv(std::string_view text) {
    CsvResult result;
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);
    for (std::size_t i = 0, line = 1; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0) {
            result.error = fmt::format("line {}: the text is not UTF-8", line);
            return result;
        }
        // A CR with an LF after it is not counted, since the LF is counted on a later turn; CRLF
        // thus makes one line.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
        i += length;
    }

    std::size_t line = 1;
    std::size_t i = 0;
    const auto atLineBreak = [&] { return text[i] == '\n' || text[i] == '\r'; };
    // Steps over the line break at `i`.
    const auto skipLineBreak = [&] {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        ++i;
        ++line;
    };
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        // Each turn reads one field, so a record has at least one. A comma leads to another turn
        // even at the end of the text: "a," gives a and an empty field.
        for (;;) {
            std::string field;
            // A quote opens a quoted field only as its first character; in a"b it is kept as an
            // ordinary one.
            if (i < text.size() && text[i] == '"') {
                const std::size_t opened = line;
                ++i;
                for (;;) {
                    if (i == text.size()) {
                        result.records.clear();
                        result.error = fmt::format("line {}: a quoted field is not closed", opened);
                        return result;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (atLineBreak()) {
                        // A line break inside quotes is kept as it is written.
                        const std::size_t from = i;
                        // Called for its line count too, so that later records and errors keep the
                        // right line after a field of several lines.
                        skipLineBreak();
                        field.append(text.substr(from, i - from));
                        continue;
                    }
                    field += text[i++];
                }
                if (i < text.size() && text[i] != ',' && !atLineBreak()) {
                    result.records.clear();
                    result.error = fmt::format(
                        "line {}: a character follows the closing quote of a field", line);
                    return result;
                }
            } else {
                while (i < text.size() && text[i] != ',' && !atLineBreak()) field += text[i++];
            }
            record.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size()) skipLineBreak();
            break;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

std::string csvField(std::string_view field) {
    // A field holding say "hi" is written as "say ""hi""", which readCsv turns back into the same
    // text.
    const bool quoted = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
    if (!quoted) return std::string(field);
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// No fields and one empty field both give an empty string.
std::string csvRecord(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += csvField(fields[i]);
    }
    return out;
}

}  // namespace dev
