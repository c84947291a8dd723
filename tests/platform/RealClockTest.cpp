// The scheduler on the real clock, driven by Qt's event loop. Its own test
// program: the other tests switch the clock to virtual for good.

#include "platform/EventLoop.h"
#include "platform/Scheduler.h"
#include "platform/Shell.h"
#include "platform/forms/App.h"
#include "platform/forms/Form.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Timer.h"
#include "TestFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace tesk::platform {
namespace {

TEST(RealClock, QtsEventLoopDrivesTheTimersAndTheyTickInANestedLoop) {
    Scheduler& scheduler = Scheduler::Get();
    ASSERT_FALSE(scheduler.UsesVirtualClock());
    int ticks = 0;
    int nested = 0;
    // On its first tick the outer timer waits in a nested loop until the inner one has ticked
    // three times, so the inner timer must keep firing inside it.
    const auto outer = scheduler.Create([&] {
        if (++ticks == 1) RunNestedLoop([&] { return nested >= 3; }); // a modal wait inside a tick
    });
    const auto inner = scheduler.Create([&] { ++nested; });
    scheduler.Start(outer, 1);
    scheduler.Start(inner, 2);
    // The deadline bounds the wait so a stalled clock ends in failed expectations instead of a
    // hang.
    const std::int64_t deadline = scheduler.Now() + 10000;
    RunNestedLoop([&] { return ticks >= 3 || scheduler.Now() > deadline; });
    EXPECT_GE(ticks, 3);
    EXPECT_GE(nested, 3);
    scheduler.Destroy(outer);
    scheduler.Destroy(inner);
}

TEST(RealClock, HeldTimersWaitOutTheNestedLoop) {
    Scheduler& scheduler = Scheduler::Get();
    int ticks = 0;
    const auto id = scheduler.Create([&] { ++ticks; });
    scheduler.Start(id, 1);
    const std::int64_t until = scheduler.Now() + 20;
    // With timers and input held, the timer must not tick while this loop runs.
    RunNestedLoop([&] { return scheduler.Now() >= until; }, {.timers = false, .input = false});
    EXPECT_EQ(ticks, 0);
    const std::int64_t deadline = scheduler.Now() + 10000;
    // Once a normal loop runs, the held tick comes through.
    RunNestedLoop([&] { return ticks > 0 || scheduler.Now() > deadline; });
    EXPECT_GE(ticks, 1);
    scheduler.Destroy(id);
}

TEST(RealClock, ARealMessageBoxAsksYesOrNoWithItsIconAndTitleAndTimersGoOn) {
    int ticks = 0;
    const auto id = Scheduler::Get().Create([&] { ++ticks; });
    Scheduler::Get().Start(id, 1);
    std::string seen;
    // Answers the box once it is up and a few ticks went by inside it.
    QTimer answer;
    // Polls every 2 for the active modal widget and acts only once the box is up and three
    // scheduler ticks have passed inside it.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || ticks < 3) return;
        // Records title, text, 1 for a question icon and the button count, which gives the
        // expected "|12".
        seen = box->windowTitle().toStdString() + "|" + box->text().toStdString() + "|" +
               std::to_string(box->icon() == QMessageBox::Question) + std::to_string(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    answer.start(2);
    EXPECT_EQ(forms::MsgBox("Do you want to abort this game?", forms::vbYesNo + forms::vbQuestion, "TESK - BROLAN"),
              forms::vbNo);
    EXPECT_EQ(seen, "TESK - BROLAN|Do you want to abort this game?|12");
    EXPECT_GE(ticks, 3);
    Scheduler::Get().Destroy(id);
}

TEST(RealClock, TheProgramRunsUntilItsLastFormUnloads) {
    int argc = 1;
    char name[] = "program";
    char* argv[] = {name, nullptr};
    // Declared outside the setup lambda so the form outlives RunProgram and can be checked after
    // it returns.
    std::unique_ptr<forms::Form> form;
    std::unique_ptr<forms::Timer> timer;
    const int code = forms::RunProgram(argc, argv, [&] {
        form = std::make_unique<forms::Form>(50, 50);
        timer = std::make_unique<forms::Timer>(*form, 5, true);
        // The tick unloads the only form, which ends RunProgram with code 0.
        timer->Tick.Connect([&] { form->Unload(); });
        form->Show();
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form->Loaded());
}

TEST(RealClock, ShellExecuteStartsAProgramNamedTheWindowsWayWithoutWaiting) {
    namespace fs = std::filesystem;
    const test::TestFolder temporary;
    const fs::path& folder = temporary.path();
    const fs::path program = folder / "About";
    // The script writes a file named started next to itself, the sign that it ran.
    std::ofstream(program) << "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n";
    fs::permissions(program, fs::perms::owner_all);

    // The Windows-style name, with a backslash and an .exe suffix, must reach the file About.
    const std::string windowsName = folder.string() + "\\About.exe";
    // A result above 32 means success; the call returns without waiting for the program, so the
    // loop below waits for its file.
    EXPECT_GT(win::ShellExecute(win::HWND(), "open", windowsName.c_str(), nullptr, nullptr, win::SW_HIDE), 32);
    const std::int64_t deadline = Scheduler::Get().Now() + 10000;
    RunNestedLoop([&] { return fs::exists(folder / "started") || Scheduler::Get().Now() > deadline; });
    EXPECT_TRUE(fs::exists(folder / "started"));

    const std::string missing = folder.string() + "\\Nothing.exe";
    // A missing program gives 2, the file-not-found code.
    EXPECT_EQ(win::ShellExecute(win::HWND(), "open", missing.c_str(), nullptr, nullptr, win::SW_HIDE), 2);
}

} // namespace
} // namespace tesk::platform
