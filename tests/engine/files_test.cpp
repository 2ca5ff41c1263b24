/*
 * Tests writing, reading and locking on a real file system, with child processes where a second
 * program matters. inChild() starts one and returns when it is ready, and killChildren() ends them
 * abruptly, as a crash would. The writing tests look for torn files, writes through links and
 * leftovers of interrupted saves. The locking tests check that a folder has one holder at a time,
 * whatever happens to the files in it.
 */
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FilesTest : public testing::Test {
protected:
    FilesTest() { std::filesystem::create_directories(folder); }
    ~FilesTest() override { std::filesystem::remove_all(folder); }

    // Runs `ready` in a child process, and then `work` until the child is killed. It is ready when this returns.
    void inChild(
        const std::function<void()>& ready, const std::function<void()>& work = [] { pause(); }) {
        // Serves as a signal: when the child closes its end, the parent's read returns.
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            ready();
            close(started[1]);
            // Does not return, so the child cannot run on into the rest of the test or delete the
            // folder in a destructor.
            for (;;) work();
        }
        // The parent holds a copy of the writing end too. Left open, it would keep the read below
        // waiting forever.
        close(started[1]);
        char nothing = 0;
        // Nothing is sent, so 0 bytes, the end of the pipe, is what to expect.
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        children.push_back(child);
    }

    void killChildren() {
        // SIGKILL cannot be caught, so no destructor in the child runs. Waiting afterwards makes
        // sure that the processes are gone before the test goes on, and clearing the list keeps
        // their numbers from being signalled again.
        for (const pid_t child : children) kill(child, SIGKILL);
        for (const pid_t child : children) waitpid(child, nullptr, 0);
        children.clear();
    }

    const std::string folder = std::filesystem::temp_directory_path() / ("dedezoda-files-" + Random().uniqueId());
    const std::string file = folder + "/slot.txt";
    std::vector<pid_t> children;
};

TEST_F(FilesTest, TwoWritersOfOneFileNeverLeaveItTorn) {
    // Long enough for a write to take a while.
    const std::array contents{std::string(300'000, 'a') + "\n", std::string(200'000, 'b') + "\n"};
    // The file exists before the writers start, so the reader has no excuse to find it missing. A
    // failed read is an empty optional, which differs from both contents and counts as torn.
    ASSERT_FALSE(replaceFile(file, contents[0]));
    for (const std::string& content : contents) inChild([] {}, [&] { (void)replaceFile(file, content); });
    int torn = 0;
    for (int read = 0; read < 3000; ++read) {
        const std::optional<std::string> seen = readFile(file);
        torn += seen != contents[0] && seen != contents[1];
    }
    // Stopped before the folder is deleted, or the writers would go on putting files into it.
    killChildren();
    EXPECT_EQ(torn, 0);
}

TEST_F(FilesTest, ALinkWhereATemporaryFileMightGoIsNeverWrittenThrough) {
    const std::string outside = folder + "-outside";
    ASSERT_FALSE(replaceFile(outside, "not the game's"));
    // Two names a temporary file could have, the second with this process's number and a count of
    // 0. A save that opened such a link for writing would change the file outside.
    for (const std::string& name : {file + ".tmp", file + "." + std::to_string(getpid()) + "-0.tmp"})
        std::filesystem::create_symlink(outside, name);
    for (int save = 0; save < 3; ++save) ASSERT_FALSE(replaceFile(file, "saved\n"));
    EXPECT_EQ(readFile(outside), "not the game's");
    EXPECT_EQ(readFile(file), "saved\n");
    std::filesystem::remove(outside);
}

TEST_F(FilesTest, WhatAWriteCutShortLeftBehindIsRemovedAndNothingElse) {
    const std::string outside = folder + "-outside";
    ASSERT_FALSE(replaceFile(outside, "not the game's"));
    // The form to be removed is the file's full name, a dot, digits, a dash, digits and ".tmp".
    const std::vector<std::string> leftovers{file + ".4242-0.tmp", file + ".17-12.tmp"};
    // Each of these misses that form in some way: no numbers, a letter for a digit, a file not
    // asked about, one more ending, or a single number.
    const std::vector<std::string> kept{file,
                                        folder + "/notes.tmp",
                                        folder + "/slot.txt.tmp",
                                        file + ".x-1.tmp",
                                        folder + "/.12-3.tmp",
                                        folder + "/notes.2024-1.tmp",
                                        folder + "/my backup.7-7.tmp",
                                        folder + "/other.txt.5-5.tmp",
                                        file + ".5-5.tmp.tmp",
                                        file + ".5.tmp"};
    for (const std::string& name : leftovers) ASSERT_FALSE(replaceFile(name, "cut"));
    for (const std::string& name : kept) ASSERT_FALSE(replaceFile(name, "kept"));
    // A link with a leftover's name is removed itself, while the file it points to stays as it
    // was.
    std::filesystem::create_symlink(outside, file + ".99-1.tmp");

    removeLeftoverTemporaries({file, folder + "/missing.txt"});
    for (const std::string& name : leftovers) EXPECT_FALSE(fileExists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fileExists(name)) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(file + ".99-1.tmp"));
    EXPECT_EQ(readFile(outside), "not the game's");
    std::filesystem::remove(outside);
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndPlayersFilesOnlyUpToALimit) {
    // A byte order mark and a Windows line ending: readFirstLine() drops both and readFile() keeps
    // them. The literal is split because the "f" of "first" would otherwise be read as one more
    // hex digit.
    ASSERT_FALSE(replaceFile(folder + "/regular", "\xEF\xBB\xBF"
                                                  "first\r\nsecond"));
    // Opening a pipe that has no writer would normally block, and /dev/zero has no end, so a
    // careless read of either would hang the test.
    ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder + "/zeros");
    std::filesystem::create_directory(folder + "/folder");
    std::filesystem::create_symlink(folder + "/regular", folder + "/link");
    ASSERT_FALSE(replaceFile(folder + "/huge", "{}\n"));
    // One byte over the limit. The first line is still short, so it is the size of the file that
    // gets it refused.
    std::filesystem::resize_file(folder + "/huge", largestPlayerFile + 1);

    for (const char* unreadable : {"/pipe", "/zeros", "/folder", "/missing"}) {
        EXPECT_FALSE(readFile(folder + unreadable)) << unreadable;
        EXPECT_FALSE(readFirstLine(folder + unreadable)) << unreadable;
    }
    EXPECT_FALSE(readFirstLine(folder + "/huge"));
    EXPECT_EQ(readFirstLine(folder + "/link"), "first");
    EXPECT_EQ(readFile(folder + "/link"), "\xEF\xBB\xBF"
                                          "first\r\nsecond");
}

TEST_F(FilesTest, AFolderIsHeldByOneLockAtATimeUntilItsProcessEnds) {
    {
        // The lock lasts as long as this object. A second one is refused even within the same
        // process, and after the block the folder is free again.
        const FolderLock first(folder);
        EXPECT_FALSE(first.heldElsewhere());
        EXPECT_TRUE(FolderLock(folder).heldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).heldElsewhere());

    // Static, so that it outlives the function and is held until the child is killed. The folders
    // on the way do not exist yet and are made by the lock.
    inChild([&] { static const FolderLock held(folder + "/made/on/the/way"); });
    EXPECT_TRUE(FolderLock(folder + "/made/on/the/way").heldElsewhere());
    killChildren();
    EXPECT_FALSE(FolderLock(folder + "/made/on/the/way").heldElsewhere());
}

// Whatever becomes of a file in the folder, or of the folder's place, a second lock is refused while the first holds.
TEST_F(FilesTest, NothingDoneInOrToTheFolderLetsASecondLockIn) {
    const std::string away = folder + "-away";
    // Each state laid before the first lock is tried with each thing done while it holds, 3 × 4 =
    // 12 rounds.
    const std::pair<const char*, std::function<void()>> before[] = {
        {"a lock file that is a socket",
         [&] {
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX};
             const std::string path = folder + "/.lock";
             // The path must fit a fixed array. One byte is held back for the closing zero, which
             // the initialiser has already put there.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             // Closing the socket leaves its file in place, and that file is what the lock then
             // meets.
             close(listener);
         }},
        {"a lock file nobody may open",
         [&] {
             ASSERT_FALSE(replaceFile(folder + "/.lock", ""));
             std::filesystem::permissions(folder + "/.lock", std::filesystem::perms::none);
         }},
        {"nothing", [] {}},
    };
    const std::pair<const char*, std::function<void()>> during[] = {
        {"the lock file deleted", [&] { std::filesystem::remove(folder + "/.lock"); }},
        {"the lock file replaced", [&] { ASSERT_FALSE(replaceFile(folder + "/.lock", "")); }},
        {"every file deleted",
         [&] {
             for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry);
         }},
        {"the folder moved away and back",
         [&] {
             // The folder is the same one after its return, but for a moment its path led nowhere.
             std::filesystem::rename(folder, away);
             std::filesystem::rename(away, folder);
         }},
    };
    for (const auto& [laid, lay] : before)
        for (const auto& [done, doing] : during) {
            // Starts each round afresh; the first lock of the round before has ended with the
            // loop's body.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            lay();
            const FolderLock first(folder);
            EXPECT_TRUE(first.held()) << laid;
            doing();
            EXPECT_TRUE(FolderLock(folder).heldElsewhere()) << laid << ", " << done;
        }
}

TEST_F(FilesTest, AFolderThatCantBeLockedIsNeitherHeldHereNorElsewhere) {
    // A file stands where a parent folder is needed, so the folder cannot be made. That is a third
    // outcome besides held and held elsewhere, and failure() reports it.
    ASSERT_FALSE(replaceFile(file, "a file where the folder should be"));
    const FolderLock lock(file + "/data");
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_TRUE(lock.failure());
}

} // namespace
