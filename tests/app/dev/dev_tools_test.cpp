// vantor-dev: the CSV reader and writer, and the program's subcommands run by its path on small
// sheets in a temporary folder.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config_scene.h"
#include "csv.h"
#include "localization_tools.h"
#include "subcommands.h"
#include "support/test_run.h"

namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::string>;

// Binary mode keeps "\r\n" as it is, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // child process is started.
    std::ofstream(path, std::ios::binary) << text;
}

// A sheet record: the key, eight columns of other languages, the Dutch text.
std::string sheetLine(const std::string& key, const std::string& text) {
    // The text is the tenth field, after the key and eight others. Nothing is quoted here: a key
    // or text with a comma, quote or line break must come in already quoted.
    return key + ",en,de,sp,chsm,fr,ru,ptbr,x," + text + ",after\n";
}

// The outcome of one run of the program; code stays -1 when the process did not exit normally.
struct Ran {
    int code = -1;
    std::string out;
    std::string err;
};

// Gives each test a fresh folder for its sheets and the captured output, and removes it with all
// its contents afterwards.
class DevProgram : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing_support::makeTempDir("vantor-dev"); }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path file(const std::string& name) const { return dir_ / name; }

    // Runs the program through the shell and waits for it. Single quotes keep spaces and the like
    // in an argument intact, so an argument must not contain a single quote itself. Each run
    // overwrites out.txt and err.txt, which is why both are read back before returning.
    Ran run(const std::vector<std::string>& args) const {
        std::string command = VANTOR_DEV_BIN;
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " >'" + file("out.txt").string() + "' 2>'" + file("err.txt").string() + "'";
        Ran ran;
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so the code has to be extracted
        // from it.
        ran.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ran.out = readAll(file("out.txt"));
        ran.err = readAll(file("err.txt"));
        return ran;
    }

    fs::path dir_;
};

TEST(Csv, ReadsTheTrickyRecords) {
    struct Case {
        const char* text;
        std::vector<Fields> records;
    };
    // The rules these pin down: the last record needs no line break; "\n", "\r\n" and a lone "\r"
    // each end a record; a blank line is a record with one empty field; a leading byte order mark
    // is dropped; a quote inside an unquoted field is an ordinary character; empty text has no
    // records.
    const Case cases[] = {
        {"a,b,c\n", {{"a", "b", "c"}}},
        {"a,b", {{"a", "b"}}},
        {"a,,\n,\n", {{"a", "", ""}, {"", ""}}},
        {"\"x, y\",z\n", {{"x, y", "z"}}},
        {"\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
        {"\"one\ntwo\r\nthree\",end\n", {{"one\ntwo\r\nthree", "end"}}},
        {"a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"\xef\xbb\xbfkey,\xd0\x9f\xd1\x80\xd0\xb8\xe4\xbd\xa0\xf0\x9f\x8e\xb2\n",
         {{"key", "\xd0\x9f\xd1\x80\xd0\xb8\xe4\xbd\xa0\xf0\x9f\x8e\xb2"}}},
        {"x,5\" tall\n", {{"x", "5\" tall"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        dev::CsvResult csv = dev::readCsv(c.text);
        ASSERT_TRUE(csv.ok()) << c.text << ": " << csv.error;
        std::vector<Fields> got;
        for (const dev::CsvRecord& record : csv.records) got.push_back(record.fields);
        EXPECT_EQ(got, c.records) << c.text;
    }
    // Records begin on the line of their first field, also after a quoted line break.
    dev::CsvResult csv = dev::readCsv("a\n\"b\nc\",d\ne\n");
    ASSERT_EQ(csv.records.size(), 3u);
    EXPECT_EQ(csv.records[1].line, 2u);
    EXPECT_EQ(csv.records[2].line, 4u);
}

TEST(Csv, NamesTheLineOfWhatItCannotRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"a,b\nc,\"open\nstill open\n", "line 2: a quoted field is not closed"},
        {"a\nb\n\"q\"x,y\n", "line 3: a character follows the closing quote of a field"},
        {"ok\nbad \xff byte\n", "line 2: the text is not UTF-8"},
        {"ok\n\xc3\n", "line 2: the text is not UTF-8"},
        {"\xc0\xaf\n", "line 1: the text is not UTF-8"},
    };
    for (const Case& c : cases) {
        dev::CsvResult csv = dev::readCsv(c.text);
        EXPECT_EQ(csv.error, c.error) << c.text;
        // One bad line discards everything, including the good records before it.
        EXPECT_TRUE(csv.records.empty()) << c.text;
    }
}

TEST(Csv, WritesWhatItReadsBack) {
    const Fields fields = {"plain",    "a,b", "say \"hi\"",  "two\nlines",
                           " padded ", "",    "\xe4\xbd\xa0"};
    const std::string line = dev::csvRecord(fields);
    // Commas, quotes, line breaks and outer spaces bring on quoting; the empty field and the
    // non-ASCII one stay bare. The record carries no line break of its own, so the caller adds it.
    EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded \",,\xe4\xbd\xa0");
    dev::CsvResult csv = dev::readCsv(line);
    ASSERT_EQ(csv.records.size(), 1u);
    EXPECT_EQ(csv.records[0].fields, fields);
}

TEST(Csv, AKeyCellListsItsKeysTrimmedWithoutEmptyPieces) {
    EXPECT_EQ(dev::keysOfField(" first ,second,, third\t"), (Fields{"first", "second", "third"}));
    EXPECT_EQ(dev::keysOfField("  one  "), (Fields{"one"}));
    // A cell of nothing but separators and blanks gives no keys, not a list of empty ones.
    EXPECT_TRUE(dev::keysOfField(" , ,").empty());
}

TEST_F(DevProgram, HelpListsEverySubcommandAndStrangersAreRefused) {
    // The second, empty list runs the program without arguments, which must act like "help".
    for (const std::vector<std::string>& args : {std::vector<std::string>{"help"}, {}}) {
        Ran help = run(args);
        EXPECT_EQ(help.code, 0);
        // The names come from the program's own table, so a subcommand added there without a help
        // line fails here.
        for (const dev::Subcommand& command : dev::subcommands())
            EXPECT_NE(help.out.find("vantor-dev " + std::string(command.name)), std::string::npos)
                << command.name;
    }
    Ran stranger = run({"frobnicate"});
    // An unknown subcommand or a wrong number of arguments exits with 2; trouble with the files
    // themselves exits with 1 in the tests below.
    EXPECT_EQ(stranger.code, 2);
    EXPECT_NE(stranger.err.find("\"frobnicate\""), std::string::npos);
    Ran tooFew = run({"loc-compare", "only-one.csv"});
    EXPECT_EQ(tooFew.code, 2);
    EXPECT_EQ(tooFew.err, "usage: vantor-dev loc-compare SHEET.csv LANGUAGE_FILE\n");
}

TEST_F(DevProgram, ExportWritesOneLinePerRecordWithCommentsAloneAndLineBreaksEscaped) {
    // A key starting with "#" is written alone and its text dropped, and an empty key gives an
    // empty line. In "tip_a, tip_b" both kinds of line break become a backslash and an n, so the
    // text needs no quotes any more, while the key keeps them for its comma.
    writeAll(file("sheet.csv"), sheetLine("# The match", "ignored") + sheetLine("", "") +
                                    sheetLine("roll", "Gooien") +
                                    sheetLine("\"tip_a, tip_b\"", "\"Eerst\nDan\r\nKlaar\"") +
                                    sheetLine("ends", "\"Eindigt over \"") +
                                    sheetLine("quote", "\"Zeg \"\"ja\"\", nu\"") +
                                    sheetLine("score", "\xc3\xa9\xc3\xa9n punt"));
    Ran ran = run({"loc-export", file("sheet.csv").string(), file("localization_du.txt").string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    EXPECT_EQ(ran.out, "reading cvs\nwriting cvs\nfinished cvs\n");
    EXPECT_EQ(readAll(file("localization_du.txt")),
              "# The match\n"
              "\n"
              "roll,Gooien\n"
              "\"tip_a, tip_b\",Eerst\\nDan\\nKlaar\n"
              "ends,\"Eindigt over \"\n"
              "quote,\"Zeg \"\"ja\"\", nu\"\n"
              "score,\xc3\xa9\xc3\xa9n punt\n");
}

TEST_F(DevProgram, ExportRefusesAnExistingFileAShortRecordAndAMissingSheet) {
    writeAll(file("sheet.csv"), sheetLine("roll", "Gooien"));
    writeAll(file("taken.txt"), "keep me\n");
    Ran taken = run({"loc-export", file("sheet.csv").string(), file("taken.txt").string()});
    EXPECT_EQ(taken.code, 1);
    EXPECT_NE(taken.err.find("exists already"), std::string::npos) << taken.err;
    // The refused run must leave the old content untouched.
    EXPECT_EQ(readAll(file("taken.txt")), "keep me\n");

    writeAll(file("short.csv"), sheetLine("roll", "Gooien") + "# note\n" +
                                    sheetLine("hold", "\"Vast\nhouden\"") +
                                    "win,en,de,sp,chsm,fr,ru,ptbr,x\n");
    Ran shortRecord = run({"loc-export", file("short.csv").string(), file("du.txt").string()});
    EXPECT_EQ(shortRecord.code, 1);
    EXPECT_NE(shortRecord.err.find("short.csv: line 2: 1 fields"), std::string::npos)
        << shortRecord.err;
    EXPECT_FALSE(fs::exists(file("du.txt")));

    writeAll(file("short.csv"), sheetLine("roll", "Gooien") +
                                    sheetLine("hold", "\"Vast\nhouden\"") +
                                    "win,en,de,sp,chsm,fr,ru,ptbr,x\n");
    shortRecord = run({"loc-export", file("short.csv").string(), file("du.txt").string()});
    EXPECT_EQ(shortRecord.code, 1);
    EXPECT_NE(shortRecord.err.find("short.csv: line 4: 9 fields"), std::string::npos)
        << shortRecord.err;
    // A failed export leaves no partial file behind.
    EXPECT_FALSE(fs::exists(file("du.txt")));

    Ran missing = run({"loc-export", file("none.csv").string(), file("du.txt").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("none.csv: cannot be read"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(file("du.txt")));
}

TEST_F(DevProgram, CompareListsTheLanguageFileKeysTheSheetLacksInFileOrder) {
    // Supplies the keys roll, hold, release and reroll: the second cell is split and trimmed, and
    // its empty piece is skipped.
    writeAll(file("sheet.csv"), sheetLine("roll", "Gooien") +
                                    sheetLine("\" hold , release,, reroll \"", "x") +
                                    sheetLine("# comment", "") + sheetLine("", ""));
    writeAll(file("localization_en"),
             "roll,Roll\n"
             "win,You won\n"
             "\"hold,lose\",Hold\n"
             "release,Release\n"
             "tip,\"Roll, then choose\"\n"
             "win,Again\n"
             "reroll,Roll again\n");
    Ran ran = run({"loc-compare", file("sheet.csv").string(), file("localization_en").string()});
    EXPECT_EQ(ran.code, 0) << ran.err;
    // Of the cell "hold,lose" only lose is missing. The key win occurs twice in the file but is
    // listed once, at its first place. Missing keys are a result, not a failure, so the exit code
    // stays 0.
    EXPECT_EQ(ran.out, "reading cvs1\nreading cvs2\nfinished cvs2\nFile: " +
                           file("sheet.csv").string() + " missing:\nwin\nlose\ntip\n");

    writeAll(file("complete"), "roll,Roll\nreroll,Again\n");
    ran = run({"loc-compare", file("sheet.csv").string(), file("complete").string()});
    EXPECT_EQ(ran.code, 0);
    // With nothing missing the heading still appears, and nothing follows it.
    EXPECT_TRUE(ran.out.ends_with(" missing:\n")) << ran.out;

    writeAll(file("broken"), "roll,\"Roll\n");
    ran = run({"loc-compare", file("sheet.csv").string(), file("broken").string()});
    EXPECT_EQ(ran.code, 1);
    EXPECT_NE(ran.err.find("broken: line 1: a quoted field is not closed"), std::string::npos);
    ran = run({"loc-compare", file("none.csv").string(), file("complete").string()});
    EXPECT_EQ(ran.code, 1);
    // The sheet is read first, so a missing one stops the run before the second progress line.
    EXPECT_EQ(ran.out, "reading cvs1\n");
}

TEST_F(DevProgram, TheProjectsOwnLanguageFilesReadAsCsv) {
    // Against a sheet without records every key of a language file counts as missing, so the
    // listing shows what was read from it.
    writeAll(file("empty.csv"), "");
    for (const char* language : {"en", "de", "sp", "chsm", "du", "fr", "ru", "ptbr"}) {
        const fs::path path = fs::path(VANTOR_TEST_CONTENT_DIR) / "common" / "localization" /
                              (std::string("localization_") + language);
        Ran ran = run({"loc-compare", file("empty.csv").string(), path.string()});
        EXPECT_EQ(ran.code, 0) << language << ": " << ran.err;
        // The key right after the heading is the first in the file, so each language file has to
        // begin with upper_1s.
        EXPECT_NE(ran.out.find("missing:\nupper_1s\n"), std::string::npos) << language;
    }
}

TEST(ConfigScene, EachApplicationIdHasItsOwnKeyPairAndAStrangerChangesNothing) {
    std::vector<std::string> gameKeys;
    for (std::string_view id : dev::ConfigSceneScript::knownAppIds()) {
        dev::ConfigSceneScript config;
        config.appId = id;
        config.Start();
        EXPECT_EQ(config.statusText, "FINISHED!");
        EXPECT_EQ(config.analyticsGameKey.size(), 32u) << id;
        EXPECT_EQ(config.analyticsSecretKey.size(), 40u) << id;
        EXPECT_EQ(config.analyticsGameKey.find_first_not_of("0123456789abcdef"), std::string::npos);
        gameKeys.push_back(config.analyticsGameKey);
    }
    // Adding or removing an application id means changing this count too.
    EXPECT_EQ(gameKeys.size(), 10u);
    std::sort(gameKeys.begin(), gameKeys.end());
    // std::unique only drops equal neighbours, so the sort must come first; an unchanged end means
    // that no two ids share a game key.
    EXPECT_EQ(std::unique(gameKeys.begin(), gameKeys.end()), gameKeys.end());

    dev::ConfigSceneScript stranger;
    stranger.appId = "ios_free_x";
    stranger.analyticsGameKey = "before";
    // An unknown id is reported by the return value, and the fields keep what they held: the
    // preset game key stays and the secret stays empty.
    EXPECT_FALSE(stranger.prepareValues());
    EXPECT_EQ(stranger.analyticsGameKey, "before");
    EXPECT_TRUE(stranger.analyticsSecretKey.empty());
}

TEST_F(DevProgram, ConfigShowsTheBuildsKeysWithTheSecretMasked) {
    Ran ran = run({"config"});
    EXPECT_EQ(ran.code, 0) << ran.err;
    // The expected keys are computed here by the same class with its default id, so the test holds
    // no copy of them.
    dev::ConfigSceneScript config;
    config.Start();
    EXPECT_NE(ran.out.find("appId gp_free\nversion 2.9.3\nanalyticsGameKey " +
                           config.analyticsGameKey + "\n"),
              std::string::npos)
        << ran.out;
    EXPECT_EQ(ran.out.find(config.analyticsSecretKey), std::string::npos);
    // Of the 40 characters the first 36 appear as stars and the last four in clear.
    EXPECT_NE(ran.out.find(std::string(36, '*') + config.analyticsSecretKey.substr(36)),
              std::string::npos);
    EXPECT_TRUE(ran.out.ends_with("FINISHED!\n"));
    Ran stranger = run({"config", "nowhere"});
    EXPECT_EQ(stranger.code, 1);
    EXPECT_NE(stranger.err.find("known: ios_free, "), std::string::npos);
}

// Every test popup and test scene comes up and is written as a picture; a name that is none is
// refused. Phones in the Blue edition, and one tablet in the Quillmoor edition.
TEST_F(DevProgram, EveryTestPopupAndSceneWritesItsPicture) {
    const std::vector<std::vector<std::string>> runs = {
        {"popup", "rate"},          {"popup", "tournament-result"},
        {"popup", "single-lost"},   {"popup", "single-won"},
        {"popup", "single-draw"},   {"popup", "input-test"},
        {"popup", "debug-console"}, {"scene", "games-list"},
        {"scene", "stats"},         {"popup", "input-test", "--tablet", "--edition", "quillmoor"},
    };
    // args is a copy, since the picture option is appended to it. The file name is built before
    // that from the plain words, so the tablet run of input-test gets a file of its own beside the
    // phone's.
    for (std::vector<std::string> args : runs) {
        std::string name;
        for (const std::string& arg : args) name += (name.empty() ? "" : "_") + arg;
        const fs::path shot = file(name + ".png");
        args.insert(args.end(), {"--shot", shot.string()});
        Ran ran = run(args);
        EXPECT_EQ(ran.code, 0) << name << ": " << ran.err;
        // The existence check comes first because fs::file_size throws for a missing file.
        EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 0) << name;
    }
    for (const char* kind : {"popup", "scene"}) {
        Ran stranger = run({kind, "nothing-of-the-kind", "--shot", file("none.png").string()});
        EXPECT_EQ(stranger.code, 2) << kind;
        EXPECT_NE(stranger.err.find("\"nothing-of-the-kind\""), std::string::npos) << stranger.err;
        // A refused name must not leave a picture behind either.
        EXPECT_FALSE(fs::exists(file("none.png")));
    }
}

}  // namespace

namespace {

// The demo plays to its closing screen and photographs each of its thirteen taps and the closing
// screen; in the tests of the match screen's demo the finger is checked against each control.
TEST_F(DevProgram, TheDemoPlaysToItsClosingScreenWithAPictureOfEveryTap) {
    const fs::path folder = file("demo");
    Ran ran = run({"demo", "--shot", folder.string()});
    // Stops the test here on failure, because iterating over a folder that was never made would
    // throw.
    ASSERT_EQ(ran.code, 0) << ran.err;
    EXPECT_NE(ran.out.find("tap 13: "), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("closing screen"), std::string::npos) << ran.out;
    std::size_t pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    // Thirteen taps and the closing screen make 14, and the closing picture takes the next number
    // after the last tap.
    EXPECT_EQ(pictures, 14u);
    EXPECT_TRUE(fs::exists(folder / "14-closing-screen.png"));
    // A word the subcommand does not know is refused as a usage error.
    EXPECT_EQ(run({"demo", "stray-word"}).code, 2);
}

}  // namespace
