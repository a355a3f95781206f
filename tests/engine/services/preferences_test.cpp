/*
 * Runs engine::Preferences against real files in a temporary folder made afresh for each test, and
 * judges it both by its getters and by what lies on disk afterwards: file contents, permission
 * bits, inode and folder listing. The file's path goes through a "data" subfolder that setup
 * leaves out, so the first save has to create it. Saved values are mostly read back through
 * another Preferences object on the same path, which shows that they came from the file and not
 * from memory.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "support/log_watch.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string,
        // and dir is taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "vantor-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "data" / "preferences.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    static unsigned mode(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 0777;
    }
    static ino_t inode(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_ino;
    }
    // Directory order is unspecified, so the names are sorted before tests compare them or index
    // into them. The iterator throws if the data folder is missing, so something must have created
    // it first.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(file.parent_path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::LogWatch watch;
    fs::path dir;
    fs::path file;
};

TEST_F(PreferencesTest, RoundTripsEveryTypeThroughThePrivateFile) {
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.getString("token", "none"), "none");
        EXPECT_EQ(prefs.getInt("level", 3), 3);
        EXPECT_FALSE(prefs.has("level"));
        prefs.setString("token", "abc \"def\" é");
        prefs.setInt("level", -7);
        // The largest 64-bit value has no exact double, so a detour through floating point
        // anywhere on the way would show up here.
        prefs.setInt64("chips", std::numeric_limits<std::int64_t>::max());
        prefs.setFloat("volume", 0.1f);
        prefs.setBool("music", false);
        // Set and removed before the first save, so this key must not turn up in the file.
        prefs.setString("scratch", "x");
        prefs.remove("scratch");
        EXPECT_TRUE(prefs.unsaved());
        ASSERT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.unsaved());
    }
    EXPECT_EQ(mode(file), 0600u);
    EXPECT_EQ(mode(file.parent_path()), 0700u);  // the folder did not exist
    EXPECT_EQ(entries(), std::vector<std::string>{"preferences.json"});

    Preferences prefs(file);
    EXPECT_EQ(prefs.getString("token"), "abc \"def\" é");
    EXPECT_EQ(prefs.getInt("level"), -7);
    EXPECT_EQ(prefs.getInt64("chips"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
    EXPECT_FALSE(prefs.getBool("music", true));
    EXPECT_FALSE(prefs.has("scratch"));
    // A value read as another type: leniently where it can be, the fallback where it cannot.
    EXPECT_EQ(prefs.getString("level"), "-7");
    EXPECT_EQ(prefs.getInt("token", 5), 5);
    EXPECT_EQ(prefs.getInt("chips", 5), 5);  // out of range for an int
    EXPECT_EQ(prefs.getFloat("token", 2.5f), 2.5f);

    prefs.removeAll();
    EXPECT_FALSE(prefs.has("token"));
    ASSERT_TRUE(prefs.save());
    // The fallback 9 comes back only if the save after removeAll really dropped the stored -7.
    EXPECT_EQ(Preferences(file).getInt("level", 9), 9);
}

TEST_F(PreferencesTest, WritesOnlyWhatChanged) {
    Preferences prefs(file);
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(fs::exists(file));  // nothing to write, not even a folder

    prefs.setInt("level", 4);
    prefs.setFloat("volume", 0.5f);
    ASSERT_TRUE(prefs.save());
    ino_t written = inode(file);

    prefs.setInt("level", 4);  // the same values again
    prefs.setFloat("volume", 0.5f);
    // Removing a key that is not there must not count as a change either.
    prefs.remove("missing");
    EXPECT_FALSE(prefs.unsaved());
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(inode(file), written);  // a save replaces the file, so this one wrote nothing

    prefs.setInt("level", 5);
    ASSERT_TRUE(prefs.save());
    EXPECT_NE(inode(file), written);
}

TEST_F(PreferencesTest, ChangesAreSavedOnDestruction) {
    // The temporary object dies at the end of this statement, so its destructor has written the
    // file before the next line opens it.
    Preferences(file).setBool("music", true);
    EXPECT_TRUE(Preferences(file).getBool("music"));
}

TEST_F(PreferencesTest, LeftoverTemporariesDoNotDisturbLoading) {
    {
        Preferences prefs(file);
        prefs.setString("token", "kept");
        ASSERT_TRUE(prefs.save());
    }
    // What a save cut short by a crash leaves behind.
    write(file.parent_path() / "preferences.json.tmp-Ab12Cd", "{\"token\": \"half");
    write(file.parent_path() / "preferences.json.tmp-Zz99Yy", "");
    Preferences prefs(file);
    EXPECT_EQ(prefs.getString("token"), "kept");
    // Nothing was saved since the leftovers were written, so opening and reading the preferences
    // is enough to clear them away.
    EXPECT_EQ(entries(), std::vector<std::string>{"preferences.json"});
    EXPECT_FALSE(watch.contains("damaged"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndKept) {
    // In turn: an object cut off midway, an empty file, valid JSON whose root is no object, a byte
    // that is not valid UTF-8, and a second value after the first.
    const std::string damage[] = {"{\"token\": \"abc", "", "[1, 2]", "{\"a\": \"\xff\"}", "1 2"};
    for (const auto& text : damage) {
        SCOPED_TRACE(text);
        // Clears what the previous round set aside, so that the count of two below is exact.
        fs::remove_all(file.parent_path());
        write(file, text);
        {
            Preferences prefs(file);
            EXPECT_FALSE(prefs.has("token"));
            EXPECT_TRUE(watch.contains("damaged"));
            prefs.setString("token", "new");
            ASSERT_TRUE(prefs.save());
        }
        auto names = entries();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "preferences.json");
        EXPECT_TRUE(names[1].starts_with("preferences.json.damaged-")) << names[1];
        // What follows the prefix has to start with a number, or stoll throws. It ignores anything
        // after the digits.
        std::string seconds = names[1].substr(std::string("preferences.json.damaged-").size());
        EXPECT_GT(std::stoll(seconds), 1600000000LL);
        EXPECT_EQ(read(file.parent_path() / names[1]), text);
        EXPECT_EQ(Preferences(file).getString("token"), "new");
        watch.clear();
    }
    // A second damage in the same second keeps the first one too.
    write(file, "{");
    Preferences first(file);
    write(file, "[");
    Preferences second(file);
    // The three are the file set aside in the last round of the loop and the two from here.
    // Neither object has saved, so no new preferences.json stands beside them.
    EXPECT_EQ(entries().size(), 3u);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesPending) {
    watch.expectError("cannot save");
    // A plain file now occupies the folder's path, so the folder can be neither created nor
    // entered.
    write(dir / "data", "a file where the folder should be");
    Preferences prefs(file);
    prefs.setInt("level", 2);
    EXPECT_FALSE(prefs.save());
    EXPECT_TRUE(prefs.unsaved());
    EXPECT_EQ(prefs.getInt("level"), 2);
    fs::remove(dir / "data");
    // The same object tries again with no further set call, so the change must have stayed pending
    // through the failure.
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(file).getInt("level"), 2);
}

}  // namespace
