/*
 * Tests saving and loading against real files in the data folder that the fixture's SaveFiles
 * shares with the launched game. A test lays out damaged, foreign or oddly typed files, lets the
 * game or a SaveFiles act, and reads back what is left. Much of it checks that content is kept
 * under another name before its slot is written over. Writing, replacing and deleting return
 * something that is true on failure, so EXPECT_FALSE means success there, while readSlot is true
 * when it gives a record. The last tests fork, so that a kill or a memory limit hits a child
 * process.
 */
#include "core/maingame.h"
#include "core/sample_save.h"
#include "core/save/read_limits.h"
#include "core/save/save_json.h"
#include "engine/platform/files.h"
#include "support/game_test.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SaveFilesTest : public GameTest {
protected:
    // Goes around writeSlot, so the content is something that a SaveFiles has neither read nor
    // written itself.
    void lay(int slot, const std::string& content) { ASSERT_FALSE(replaceFile(files.slotPath(slot), content)); }

    SaveFiles files{options.dataFolder};
};

TEST_F(SaveFilesTest, OnlySlotsThatParseAreInUse) {
    lay(0, "");
    lay(1, "{\"IsNew\":false}\n");
    // Parsing stops at the first line break, and the space before it does no harm.
    lay(2, "{\"IsNew\":false} \nthe second line is never read");
    lay(3, "{\"IsNew\":false,\"XXMoney\":");
    launch();
    game().BuildSaveDataList();
    EXPECT_EQ(game().saveslotsopen, 3);
    EXPECT_FALSE(game().AllSaveData[2].IsNew);
}

TEST_F(SaveFilesTest, AnUnreadableSlotIsSetAsideBeforeItIsWrittenOver) {
    // The second round finds the name .unreadable taken and has to use .unreadable.1, so the first
    // file survives.
    for (const char* damaged : {"the first damaged file", "the second damaged file"}) {
        lay(1, damaged);
        EXPECT_FALSE(files.readSlot(1));
        EXPECT_FALSE(files.writeSlot(1, sampleSave()));
        // By now the slot holds the record just written, so a second write must not set another
        // file aside.
        EXPECT_FALSE(files.writeSlot(1, sampleSave()));
    }
    EXPECT_EQ(readFile(files.slotPath(1)), toJson(sampleSave()) + "\n");
    EXPECT_EQ(readFile(files.slotPath(1) + ".unreadable"), "the first damaged file");
    EXPECT_EQ(readFile(files.slotPath(1) + ".unreadable.1"), "the second damaged file");
    EXPECT_FALSE(fileExists(files.slotPath(1) + ".unreadable.2"));
}

TEST_F(SaveFilesTest, ASlotThatListsAsFreeIsSetAsideBeforeItIsWrittenOver) {
    // All three parse, yet read as new: one says so, and the other two leave IsNew at its default
    // of true. The slot is offered as free, but what it held must still be kept.
    for (const char* free :
         {R"({"IsNew":true,"XXMoney":900.0})", R"({"SaveLevel":1,"XXMoney":900.0})", R"({                  })"}) {
        // A new object for each round, so nothing remembered from the round before can influence
        // this one.
        SaveFiles fresh(options.dataFolder);
        lay(2, free);
        ASSERT_TRUE(fresh.readSlot(2).value().IsNew) << free;
        EXPECT_FALSE(fresh.writeSlot(2, sampleSave()));
        EXPECT_FALSE(fresh.writeSlot(2, sampleSave()));
        EXPECT_EQ(readFile(fresh.slotPath(2) + ".unreadable"), free);
        EXPECT_EQ(readFile(fresh.slotPath(2)), toJson(sampleSave()) + "\n");
        ASSERT_FALSE(deleteFile(fresh.slotPath(2) + ".unreadable"));
    }
}

// As two copies of the game on one folder would, where no lock keeps the second one out.
TEST_F(SaveFilesTest, AGameThatAnotherCopySavedIsKeptBesideAndNeverSavedOver) {
    const std::string slot = files.slotPath(0);
    const auto line = [](int deliveries) { return toJson(sampleSave(deliveries)) + "\n"; };
    lay(0, line(6));
    SaveFiles first(options.dataFolder);
    SaveFiles second(options.dataFolder);
    ASSERT_TRUE(first.readSlot(0));
    ASSERT_TRUE(second.readSlot(0));

    // The first copy read 6 deliveries and now finds 10, so it keeps that file as .changed before
    // it writes 7.
    ASSERT_FALSE(second.writeSlot(0, sampleSave(10)));
    ASSERT_FALSE(first.writeSlot(0, sampleSave(7)));
    EXPECT_EQ(readFile(slot + ".changed"), line(10));
    EXPECT_EQ(readFile(slot), line(7));

    // The file still holds the 7 that this copy wrote, so there is nothing to keep.
    ASSERT_FALSE(first.writeSlot(0, sampleSave(8)));
    EXPECT_FALSE(fileExists(slot + ".changed.1")) << "a copy's own save was taken for another's";
    // The second copy last wrote 10 and finds 8, which goes to the next unused name.
    ASSERT_FALSE(second.writeSlot(0, sampleSave(11)));
    EXPECT_EQ(readFile(slot + ".changed.1"), line(8));
    EXPECT_EQ(readFile(slot), line(11));
}

TEST_F(SaveFilesTest, ASlotChangedInPlaceIsKeptWhenItIsSavedOverOrDeleted) {
    const std::string slot = files.slotPath(0);
    const std::string restored = toJson(sampleSave(10)) + "\n";
    for (const bool deleting : {false, true}) {
        ASSERT_FALSE(files.writeSlot(0, sampleSave(6)));
        {
            // Truncating keeps the same file on disk, so the change has to be noticed although no
            // other file took its place. The scope closes the stream, which puts the text on disk
            // before the slot is used.
            std::ofstream inPlace(slot, std::ios::binary | std::ios::trunc);
            inPlace << restored;
        }
        EXPECT_FALSE(deleting ? files.deleteSlot(0) : files.writeSlot(0, sampleSave(7)));
        EXPECT_EQ(readFile(slot + ".changed"), restored) << deleting;
        EXPECT_EQ(fileExists(slot), !deleting);
        // Frees the name, so that the second round can expect it without a number.
        ASSERT_FALSE(deleteFile(slot + ".changed"));
    }
}

// None of them may keep the title from offering its options.
TEST_F(SaveFilesTest, WhatIsNoRegularFileCountsAsUnreadable) {
    // A plain open of a pipe for reading waits until a writer comes, and /dev/zero never ends, so
    // reading either like an ordinary file would hang the launch.
    ASSERT_EQ(mkfifo(files.slotPath(0).c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(files.settingsPath().c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", files.slotPath(1));
    std::filesystem::create_directory(files.slotPath(2));
    lay(3, toJson(sampleSave()) + "\n");
    // Growing the file adds zeros after the line break. The first line remains a whole record, so
    // the size alone makes the slot unreadable.
    std::filesystem::resize_file(files.slotPath(3), largestPlayerFile + 1);
    play("until /focus/mmbuttonwidget start");
    EXPECT_EQ(game().saveslotsopen, 4);
    EXPECT_EQ(readFile(files.settingsPath()), toJson(SettingsSave{}) + "\n");
}

TEST_F(SaveFilesTest, AFailedSaveIsReportedAndTheGameGoesOn) {
    launch();
    std::vector<bool> results;
    game().saved.connect([&](bool written) { results.push_back(written); });
    // A missing folder is no failure: the save that follows must create it again and report true.
    // A file standing in its place can't be worked around, so the second save reports false.
    std::filesystem::remove_all(options.dataFolder);
    game().SubmitMiscInfo();
    std::filesystem::remove_all(options.dataFolder);
    ASSERT_FALSE(replaceFile(options.dataFolder, "a file where the folder should be"));
    game().SubmitMiscInfo();
    EXPECT_EQ(results, (std::vector{true, false}));
    EXPECT_NE(state("/log").find("Could not save slot 0"), std::string::npos);
}

TEST_F(SaveFilesTest, SettingsAreMendedAndWrittenBackAtLaunch) {
    ASSERT_FALSE(replaceFile(files.settingsPath(),
                             R"({"musicvolume":40,"DoRumble":false,"ForceButtonStyle":9,)"
                             R"("SoundVolume":"loud","TargetFrameRate":60.5,"TipDisplay":false})"));
    options.platform = PlatformKind::Android;
    launch();
    // The misfits go back to their defaults, while DoRumble and TipDisplay keep the values from
    // the file. FullScreen is not in the file and comes out true on this platform.
    EXPECT_EQ(readFirstLine(files.settingsPath()),
              toJson(SettingsSave{.DoRumble = false, .FullScreen = true, .TipDisplay = false}));
    EXPECT_EQ(values.BuildVersion, buildversion::google);
}

TEST_F(SaveFilesTest, EachFileEndsWithThePlatformsLineBreakAndReadsBack) {
    for (const auto& [platform, lineBreak] : {std::pair{PlatformKind::Linux, "\n"}, {PlatformKind::Windows, "\r\n"}}) {
        options.platform = platform;
        launch();
        save().XXMoney = 12.5;
        game().SubmitMiscInfo();
        EXPECT_EQ(readFile(files.settingsPath()), toJson(game().Settings) + lineBreak);
        EXPECT_EQ(readFile(files.slotPath(0)), toJson(save()) + lineBreak);

        // A second launch on the same folder shows that the line break just written, \r\n
        // included, doesn't stop the slot from being read.
        launch();
        game().BuildSaveDataList();
        EXPECT_EQ(game().AllSaveData[0].XXMoney, 12.5);
    }
}

TEST_F(SaveFilesTest, AProcessKilledWhileSavingLeavesAWholeSlot) {
    // The two differ greatly in length, so a partly written or mixed file would match neither
    // line.
    const std::array records{sampleSave(3), sampleSave(3000)};
    const std::array lines{toJson(records[0]) + "\n", toJson(records[1]) + "\n"};
    // Gives the slot whole content even if the child is killed before its first write finishes.
    ASSERT_FALSE(files.writeSlot(0, records[0]));
    Random random(1);
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Runs in both processes, each closing its own copy of the write end. The parent's read
        // below returns 0 once both are closed, which proves that the child is running before the
        // delay starts.
        close(started[1]);
        // The child never leaves this loop, so it can't go on to run the rest of the test.
        // Starting at round changes which record it writes first.
        if (saver == 0)
            for (int turn = round;; ++turn) (void)files.writeSlot(0, records[turn % 2]);

        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // A random delay of up to 8 milliseconds makes the kill land at different points of a
        // write.
        usleep(random.range(0, 8000));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so nothing can still change the slot while it is read.
        waitpid(saver, nullptr, 0);
        const std::optional<std::string> left = readFile(files.slotPath(0));
        ASSERT_TRUE(left == lines[0] || left == lines[1]) << "round " << round;
    }
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t time = 0; time < times; ++time) text += piece;
    return text;
}

// Takes a count of at least 1, since count - 1 would wrap around at 0. A count of 3 gives {},{},{}
// in the list.
std::string messages(std::size_t count) {
    return R"({"IsNew":false,"Messages":[)" + repeated("{},", count - 1) + "{}]}";
}

// A file that the game could never have written costs no more to read than one it did: it is unreadable.
TEST_F(SaveFilesTest, ASlotPastTheLimitsIsUnreadableAndSetAside) {
    lay(0, messages(mostIds));
    EXPECT_TRUE(files.readSlot(0));
    // One entry too many, one level too deep when the outer object is counted, and one text that
    // alone fills the allowed size. The last two sit in a member that records don't have, so
    // skipped content is held to the limits too.
    const std::string past[] = {
        messages(mostIds + 1),
        R"({"IsNew":false,"Unknown":)" + std::string(deepestNesting, '[') + std::string(deepestNesting, ']') + "}",
        R"({"IsNew":false,"Unknown":")" + std::string(largestSaveFile, 'x') + "\"}",
    };
    for (const std::string& content : past) {
        lay(1, content);
        EXPECT_FALSE(files.readSlot(1)) << content.substr(0, 40);
        EXPECT_FALSE(files.writeSlot(1, sampleSave()));
        EXPECT_EQ(readFile(files.slotPath(1) + ".unreadable"), content);
        ASSERT_FALSE(deleteFile(files.slotPath(1) + ".unreadable"));
    }
}

// Without taking any memory for it.
std::size_t addressSpaceInUse() {
    // A buffer on the stack and plain system calls are used because a stream could allocate. One
    // byte is left unread, so the text stays terminated by a zero.
    std::array<char, 64> statm{};
    const int file = open("/proc/self/statm", O_RDONLY);
    const ssize_t length = read(file, statm.data(), statm.size() - 1);
    close(file);
    const std::size_t pages = length > 0 ? std::strtoull(statm.data(), nullptr, 10) : 0;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Leaves this process that much more memory than it uses. What it freed before but still holds is taken up first, and
// never given back, so the limit is all there is.
void limitMemory(std::size_t headroom) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlim_t most = limit.rlim_max;
    // With the limit at what is already in use, the process can't grow, and malloc can serve only
    // from memory that it already holds.
    limit.rlim_cur = addressSpaceInUse();
    setrlimit(RLIMIT_AS, &limit);
    // Takes the largest blocks first and halves the size at each failure down to 64 bytes, so that
    // hardly a gap remains. The blocks are never freed, so this belongs in a process that is about
    // to end.
    for (std::size_t size = std::size_t{64} << 20; size >= 64; size /= 2)
        while (malloc(size) != nullptr) {
        }
    // The soft limit can't be raised above the hard one, hence the smaller of the two.
    limit.rlim_cur = std::min<rlim_t>(most, addressSpaceInUse() + headroom);
    setrlimit(RLIMIT_AS, &limit);
}

// Whatever a file holds, and however little memory is left to read it in, reading it never ends the game: a file that
// doesn't fit in the memory there is unreadable.
TEST_F(SaveFilesTest, ReadingWithLittleMemoryLeftNeverEndsTheGame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs far more address space than the test leaves";
#endif
    lay(0, messages(std::size_t{1} << 20));
    lay(1, R"({"IsNew":false,"AllDeliveryScore":[)" + repeated("12.345678901234567,", mostDeliveries - 1) + "1]}");
    constexpr std::size_t megabyte = std::size_t{1} << 20;
    // Slot, memory left, and whether the slot must be readable. Slot 1 fails with 2 megabytes and
    // succeeds with 256, which shows that memory and not its content decides.
    const std::tuple<int, std::size_t, bool> readings[] = {
        {0, 256 * megabyte, false}, {1, 2 * megabyte, false}, {1, 256 * megabyte, true}};
    for (const auto& [slot, headroom, reads] : readings) {
        const pid_t reader = fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            limitMemory(headroom);
            // As in the game, where nothing catches what escapes.
            [&]() noexcept { _exit(files.readSlot(slot) ? 1 : 0); }();
        }
        int status = 0;
        waitpid(reader, &status, 0);
        // An exception that leaves the noexcept lambda in the child ends it by a signal and fails
        // here. A normal exit gives 1 for a slot that was read and 0 for an unreadable one.
        ASSERT_TRUE(WIFEXITED(status)) << "slot " << slot << " ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), reads ? 1 : 0) << "slot " << slot;
    }
}

} // namespace
