/*
 * Turns a localisation sheet into a language file, and lists the keys that a language file has and
 * a sheet lacks. Both commands load their input through readFile, which reports a failure itself,
 * so they just return 1 after it. exportSheet builds the whole output in memory before it creates
 * the file, so a bad record leaves nothing on disk. compareSheet gathers the keys of both files
 * and looks them up in a set.
 */
#include "localization_tools.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "csv.h"

namespace dev {
namespace {

// The text's column of the sheet, from 0.
constexpr std::size_t kTextField = 9;

// The result is a view into the argument, so it must not outlive that text. Text of nothing but
// white space gives an empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The records of a CSV file, or nothing when it could not be read (said on `err`).
std::optional<std::vector<CsvRecord>> readFile(const std::filesystem::path& path,
                                               std::ostream& err) {
    // Binary, so that line breaks reach readCsv just as the file holds them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << fmt::format("{}: cannot be read\n", path.string());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CsvResult csv = readCsv(text);
    if (!csv.ok()) {
        err << fmt::format("{}: {}\n", path.string(), csv.error);
        return std::nullopt;
    }
    return std::move(csv.records);
}

std::vector<std::string> keysOfFile(const std::vector<CsvRecord>& records) {
    std::vector<std::string> keys;
    for (const CsvRecord& record : records) {
        // front() needs a field to be there; readCsv gives even an empty line one. A single first
        // field may list several keys.
        std::vector<std::string> more = keysOfField(record.fields.front());
        keys.insert(keys.end(), more.begin(), more.end());
    }
    return keys;
}

std::string escapedLineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CRLF becomes one escape, not two. The escape is a backslash and an n, which keeps a
            // text of several lines on one line of the output.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> keysOfField(std::string_view field) {
    std::vector<std::string> keys;
    for (std::size_t start = 0;;) {
        const std::size_t comma = field.find(',', start);
        // "a, b,,c" gives a, b and c. With no comma left, the count is larger than the rest of the
        // field and substr stops at its end.
        std::string_view key = trimmed(field.substr(start, comma - start));
        if (!key.empty()) keys.emplace_back(key);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return keys;
}

int exportSheet(const std::filesystem::path& sheet, const std::filesystem::path& out,
                std::ostream& log, std::ostream& err) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone also counts as
    // existing.
    if (std::filesystem::exists(std::filesystem::symlink_status(out, ec))) {
        err << fmt::format("{}: exists already; not overwritten\n", out.string());
        return 1;
    }
    log << "reading cvs\n";
    std::optional<std::vector<CsvRecord>> records = readFile(sheet, err);
    if (!records) return 1;
    std::string text;
    for (const CsvRecord& record : *records) {
        // Tested before the key is looked at, so records with an empty key or a # need ten fields
        // as well; one with nine ends the export.
        if (record.fields.size() <= kTextField) {
            err << fmt::format("{}: line {}: {} fields, the text is the {}th\n", sheet.string(),
                               record.line, record.fields.size(), kTextField + 1);
            return 1;
        }
        const std::string& key = record.fields.front();
        if (key.empty() || key.starts_with('#'))
            text += key;
        else
            text += csvRecord({key, escapedLineBreaks(record.fields[kTextField])});
        text += '\n';
    }

    log << "writing cvs\n";
    // Made only when no file of that name is there, so that none is replaced.
    std::FILE* file = std::fopen(out.c_str(), "wx");
    if (file == nullptr) {
        err << fmt::format("{}: cannot be created\n", out.string());
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may reach the disk, or fail to, only then.
    if (std::fclose(file) != 0 || !written) {
        err << fmt::format("{}: could not be written whole\n", out.string());
        // What is removed is this call's own partial file, since "wx" fails on one that was there
        // before.
        std::filesystem::remove(out, ec);
        return 1;
    }
    log << "finished cvs\n";
    return 0;
}

int compareSheet(const std::filesystem::path& sheet, const std::filesystem::path& languageFile,
                 std::ostream& log, std::ostream& err) {
    log << "reading cvs1\n";
    std::optional<std::vector<CsvRecord>> sheetRecords = readFile(sheet, err);
    if (!sheetRecords) return 1;
    const std::vector<std::string> sheetKeys = keysOfFile(*sheetRecords);
    log << "reading cvs2\n";
    std::optional<std::vector<CsvRecord>> languageRecords = readFile(languageFile, err);
    if (!languageRecords) return 1;
    const std::vector<std::string> languageKeys = keysOfFile(*languageRecords);
    log << "finished cvs2\n";

    log << "File: " << sheet.string() << " missing:\n";
    // The comparison goes one way: keys that only the sheet has are not listed. Missing keys do
    // not change the return value.
    const std::unordered_set<std::string> inSheet(sheetKeys.begin(), sheetKeys.end());
    // Keeps a key that the language file repeats from being listed twice, while the list stays in
    // that file's order.
    std::unordered_set<std::string> reported;
    for (const std::string& key : languageKeys)
        if (!inSheet.contains(key) && reported.insert(key).second) log << key << '\n';
    return 0;
}

}  // namespace dev
