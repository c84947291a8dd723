/*
 * Checks the INI profile functions and the path helpers against files in a fresh test::TestFolder.
 * The Profile fixture names files inside that folder and wraps GetPrivateProfileString so each
 * test gets the returned count and text together. Tests write with WritePrivateProfileString and
 * compare exact file contents, then cover refused input, failed writes, links, permissions, and
 * how bare, Windows-style and literal names become real paths.
 */
#include "platform/Profile.h"

#include "platform/Paths.h"
#include "DiscoLleno.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tesk::win {
namespace {

namespace fs = std::filesystem;

class Profile : public testing::Test {
protected:
    std::string File(const char* name = "Test.INI") const { return folder_.File(name); }
    void Write(const std::string& text) const { folder_.Write("Test.INI", text); }
    std::string Contents() const { return folder_.Read("Test.INI"); }

    // Passes size, not the 256-byte buffer length, so the default 50 sets where long values are
    // cut.
    std::pair<DWORD, std::string> Read(const char* section, const char* key, const char* fallback,
                                       DWORD size = 50) const {
        char buffer[256] = {};
        const DWORD n = GetPrivateProfileString(section, key, fallback, buffer, size, File().c_str());
        return {n, buffer};
    }

    test::TestFolder folder_;
};

TEST_F(Profile, AMissingFileGivesTheFallbackLessItsTrailingBlanks) {
    // Trailing blanks of the fallback are dropped and leading ones kept: " 5  " gives " 5", 2
    // characters; a null fallback gives an empty string and 0.
    EXPECT_EQ(Read("S", "k", " 5  "), (std::pair<DWORD, std::string>{2, " 5"}));
    EXPECT_EQ(Read("S", "k", nullptr), (std::pair<DWORD, std::string>{0, ""}));
}

TEST_F(Profile, WritingCreatesTheFileAndReadingFindsSectionAndKeyInAnyCase) {
    ASSERT_EQ(WritePrivateProfileString("TESK - BROLAN", "AppPath", "/games/tesk/", File().c_str()), TRUE);
    // The section and key are written in the case given, one per line.
    EXPECT_EQ(Contents(), "[TESK - BROLAN]\nAppPath=/games/tesk/\n");
    EXPECT_EQ(Read("tesk - brolan", "APPPATH", "").second, "/games/tesk/");
}

TEST_F(Profile, ReadingTrimsBlanksAndQuotesButAPresentEmptyKeyGivesNothing) {
    Write("[S]\n  spaced  =   two words  \nquoted=\" kept \"\nempty=\n");
    EXPECT_EQ(Read("S", "spaced", "x").second, "two words");
    EXPECT_EQ(Read("S", "quoted", "x").second, " kept ");
    // A key that exists with an empty value gives 0 and an empty string, not the fallback.
    EXPECT_EQ(Read("S", "empty", "7"), (std::pair<DWORD, std::string>{0, ""}));
}

TEST_F(Profile, ALongValueIsCutToTheBufferLessOne) {
    const std::string sixty(60, 'v');
    WritePrivateProfileString("S", "k", sixty.c_str(), File().c_str());
    // 60 characters into a 50-byte buffer leave 49 characters plus the terminator, and the count
    // is 49.
    EXPECT_EQ(Read("S", "k", ""), (std::pair<DWORD, std::string>{49, std::string(49, 'v')}));
}

TEST_F(Profile, WritingReplacesInPlaceAndAddsAtTheEndOfTheSection) {
    Write("; saved game\n[Piezas]\nPieza0=1\n\n[Wall]\nA=1\n");
    WritePrivateProfileString("piezas", "Pieza0", "2", File().c_str());
    WritePrivateProfileString("Piezas", "Pieza1", "3", File().c_str());
    WritePrivateProfileString("Jugadores", "N", "4", File().c_str());
    // piezas matched [Piezas] whatever the case and the header kept its own case; Pieza1 went
    // after the section's last key, before its blank line, and the new section went at the end of
    // the file.
    EXPECT_EQ(Contents(), "; saved game\n[Piezas]\nPieza0=2\nPieza1=3\n\n[Wall]\nA=1\n[Jugadores]\nN=4\n");
}

TEST_F(Profile, ANullValueDeletesTheKey) {
    Write("[S]\na=1\nb=2\n");
    EXPECT_EQ(WritePrivateProfileString("S", "a", nullptr, File().c_str()), TRUE);
    EXPECT_EQ(Contents(), "[S]\nb=2\n");
    // Deleting a key that is not there still succeeds and changes nothing.
    EXPECT_EQ(WritePrivateProfileString("S", "zz", nullptr, File().c_str()), TRUE);
    EXPECT_EQ(Contents(), "[S]\nb=2\n");
}

TEST_F(Profile, TextThatWouldBreakTheLinesIsRefusedAndTheFileKept) {
    Write("[S]\na=1\n");
    // A newline in the value, '=' in the key or ']' in the section would change the file's
    // structure, so each call fails.
    EXPECT_EQ(WritePrivateProfileString("S", "a", "1\n[Other]", File().c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileString("S", "a=b", "1", File().c_str()), FALSE);
    EXPECT_EQ(WritePrivateProfileString("S]", "a", "1", File().c_str()), FALSE);
    EXPECT_EQ(Contents(), "[S]\na=1\n");
}

TEST_F(Profile, AFileThatCannotBeWrittenIsLeftAsItWas) {
    std::ofstream(File("Blocked.INI")) << "[S]\na=1\n";
    {
        test::DiscoLleno disco(4); // the new text cannot be written
        EXPECT_EQ(WritePrivateProfileString("S", "a", "2", File("Blocked.INI").c_str()), FALSE);
    }
    // Once disco is gone, reading must still give the old value.
    char buffer[8];
    GetPrivateProfileString("S", "a", "", buffer, sizeof buffer, File("Blocked.INI").c_str());
    EXPECT_STREQ(buffer, "1");
}

// A settings file kept elsewhere and linked into place.
TEST_F(Profile, WritingThroughALinkWritesItsTargetAndKeepsTheLink) {
    fs::create_directories(folder_.path() / "dotfiles");
    folder_.Write("dotfiles/Test.INI", "[S]\na=1\n");
    // The link's target is relative to the folder the link sits in.
    fs::create_symlink("dotfiles/Test.INI", File());
    EXPECT_EQ(WritePrivateProfileString("S", "a", "2", File().c_str()), TRUE);
    // The link must still be a link, not replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(folder_.Read("dotfiles/Test.INI"), "[S]\na=2\n");
}

TEST_F(Profile, AWrittenFileKeepsItsPermissions) {
    Write("[S]\na=1\n");
    fs::permissions(File(), fs::perms(0640));
    EXPECT_EQ(WritePrivateProfileString("S", "a", "2", File().c_str()), TRUE);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms(0640));
    EXPECT_EQ(Contents(), "[S]\na=2\n");
}

TEST_F(Profile, AFileNameWithoutAFolderLiesInTheConfigurationFolder) {
    // setenv changes the environment for the rest of this process.
    setenv("XDG_CONFIG_HOME", folder_.path().c_str(), 1);
    EXPECT_EQ(WritePrivateProfileString("S", "k", "v", "Bare.INI"), TRUE);
    EXPECT_TRUE(fs::exists(folder_.path() / "Bare.INI"));
    // A backslash-separated name reaches the same file.
    const std::string windowsStyle = folder_.path().string() + "\\Bare.INI";
    char buffer[8];
    GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, windowsStyle.c_str());
    EXPECT_STREQ(buffer, "v");
}

TEST(Paths, BackslashesBecomeSlashesAndRunsCollapse) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\x", "C:/x"}, {"/a/b\\Midi\\1.MID", "/a/b/Midi/1.MID"}, {"/a/\\\\b", "/a/b"}, {"", ""}, {"\\", "/"}};
    for (auto [windows, native] : cases) EXPECT_EQ(platform::NativePath(windows), native) << windows;
}

TEST(Paths, ALiteralPathIsTakenAsItIs) {
    EXPECT_EQ(platform::NativePath(platform::LiteralPath("/a/b\\c//d:e")), "/a/b\\c//d:e");
    EXPECT_EQ(platform::NativePath(platform::LiteralPath("")), "");
}

TEST_F(Profile, ALiteralPathNamesTheFileWithItsBackslashes) {
    // The backslash here is part of the file name, not a folder separator.
    const std::string name = File("my\\game.TSK");
    EXPECT_EQ(WritePrivateProfileString("S", "k", "v", platform::LiteralPath(name).c_str()), TRUE);
    EXPECT_TRUE(fs::is_regular_file(name));
    EXPECT_FALSE(fs::exists(File("my")));
    char buffer[8];
    GetPrivateProfileString("S", "k", "", buffer, sizeof buffer, platform::LiteralPath(name).c_str());
    EXPECT_STREQ(buffer, "v");
}

TEST(Paths, TheWindowsDirectoryIsTheConfigurationFolder) {
    setenv("XDG_CONFIG_HOME", "/tmp/tesk-config/", 1);
    char buffer[144];
    // The trailing slash is dropped, leaving 16 characters.
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 16u);
    EXPECT_STREQ(buffer, "/tmp/tesk-config");
    char small[4];
    // A buffer that is too small gets 17: the 16 characters plus the terminator.
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), 17u) << "the size needed";

    setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(platform::ConfigurationFolder(), "/home/someone/.config");
}

TEST(Paths, TheProgramFolderHoldsTheRunningExecutable) {
    // platform_tests is the executable that runs these tests.
    EXPECT_TRUE(fs::exists(fs::path(platform::ProgramFolder()) / "platform_tests"));
}

} // namespace
} // namespace tesk::win
