/*
 * Drives the Vimlo main window and its editor form through their menu handlers, checking the log
 * list, the files written beside each circuit and which commands stay enabled. File and message
 * dialogs are scripted: a test queues paths in dialogs.files before any click that asks for a
 * file, then reads back the requests made and the boxes shown. The fixture links the editor to the
 * main window and shows it, and it records the program's ini file so that TearDown can require it
 * unchanged. Tests that must act during a run schedule a zero-delay single-shot timer before
 * starting it, so the callback fires from inside the run's event processing.
 */
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

#include "engine/app/Form3.h"
#include "engine/app/FormVimlo.h"
#include "formats/ExclusiveLock.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "tests/platform/ModalAnswers.h"
#include "tests/platform/ScriptedDialogs.h"
#include "tests/support/TempFolder.h"
#include "tests/vimlo/Circuits.h"

namespace fs = std::filesystem;

class VimloWindows : public testing::Test {
protected:
    void SetUp() override
    {
        vimlo.SetEditor(&form3);
        vimlo.show();
        // The snapshot is taken after the window is shown, so any ini write made by a later menu
        // action fails TearDown.
        iniBefore = ReadBytes(IniFile::BesideProgram().Path());
    }
    void TearDown() override
    {
        EXPECT_EQ(ReadBytes(IniFile::BesideProgram().Path()), iniBefore);  // menu runs leave it alone
    }

    // Returns the window's list entries in order as std::strings, or an empty vector when nothing
    // has been logged.
    std::vector<std::string> Log() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < vimlo.Memo1->count(); ++i)
            lines.push_back(vimlo.Memo1->item(i)->text().toStdString());
        return lines;
    }
    // Writes the text to a file of that name in the temporary folder and returns the joined path,
    // the same form the tests use to predict output paths.
    std::string Circuit(const std::string& name, const std::string& text)
    {
        WriteBytes(folder / name, text);
        return folder / name;
    }
    // Describes the state every finished run must return to; Abort is left out because it starts
    // enabled and is disabled after a completed run.
    void ExpectIdle() const
    {
        EXPECT_FALSE(vimlo.Running());
        EXPECT_TRUE(vimlo.Open2->isEnabled());
        EXPECT_TRUE(vimlo.Edit1->isEnabled());
        EXPECT_TRUE(vimlo.Exit1->isEnabled());
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    TFormVimlo vimlo{""};
    // Members are built in declaration order, so vimlo already exists when the editor is
    // constructed from it.
    TForm3 form3{vimlo};
    std::string iniBefore;
};

TEST_F(VimloWindows, StartsIdleWithItsCaptionsAndNeverRunsByItself)
{
    EXPECT_EQ(vimlo.windowTitle().toStdString(), "Vimlo V3.0");
    EXPECT_EQ(form3.windowTitle().toStdString(), "Edit");
    // Abort starts enabled, unlike after a completed run; on an idle window neither a timer tick
    // nor Abort may log anything.
    EXPECT_TRUE(vimlo.Abort1->isEnabled());
    vimlo.Timer1Timer();
    vimlo.Abort1Click();  // while idle: nothing
    EXPECT_TRUE(Log().empty());
    ExpectIdle();
}

TEST_F(VimloWindows, OpenRunsTheChosenFileAndStaysOpen)
{
    std::string path = Circuit("low.crc", kLowPass);
    dialogs.files = {path};
    vimlo.Open2Click();

    // Only one file request is made, and it opens in the program's folder with the crc filter and
    // extension.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initialDir, ProgramFolder());
    EXPECT_EQ(dialogs.requests[0].filter, "CRC Files|*.crc");
    EXPECT_EQ(dialogs.requests[0].defaultExt, "crc");
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "low.crc: 4 branches, 5 nodes.");
    EXPECT_EQ(log[1], "Numerator:");
    EXPECT_EQ(log[2], "1 Terms");
    EXPECT_EQ(log[3], "Denominator:");
    EXPECT_EQ(log[4], "2 Terms");
    // The elapsed time varies, so only the shape of the line is checked.
    EXPECT_TRUE(std::regex_match(log[5], std::regex("Time: [0-9]+ millisec"))) << log[5];
    // Output goes beside the input with the extension changed to fdt, and a par file is written
    // next to it.
    EXPECT_EQ(log[6], "Out in: " + folder / "low.fdt");
    EXPECT_TRUE(fs::exists(folder / "low.fdt"));
    EXPECT_TRUE(fs::exists(folder / "low.par"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(vimlo.isVisible());
    EXPECT_FALSE(vimlo.Abort1->isEnabled());
    ExpectIdle();
}

TEST_F(VimloWindows, AccentedFileNamesShowAsTheyAreInTheLogAndTheEditorCaption)
{
    // The escaped bytes of the name must reach the log and the editor caption unchanged.
    std::string path = Circuit("r\xC3\xA9seau.crc", kLowPass);
    dialogs.files = {path};
    vimlo.Open2Click();
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "r\xC3\xA9seau.crc: 4 branches, 5 nodes.");
    EXPECT_EQ(log[6], "Out in: " + folder / "r\xC3\xA9seau.fdt");

    // Edit asks for a file again, so the same path is queued a second time.
    dialogs.files = {path};
    vimlo.Edit1Click();
    EXPECT_EQ(form3.windowTitle().toStdString(), "Edit " + path);
}

TEST_F(VimloWindows, RejectedLineEndsTheRunWithNothingLoggedOrWritten)
{
    dialogs.files = {Circuit("bad.crc", kRejected)};
    vimlo.Open2Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // A single box names the rejected line, and neither output file is created.
    EXPECT_EQ(dialogs.shown[0].text, "Error in line 2");
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(fs::exists(folder / "bad.fdt"));
    EXPECT_FALSE(fs::exists(folder / "bad.par"));
    EXPECT_TRUE(vimlo.isVisible());
    ExpectIdle();
}

// A circuit whose fixed edges close a loop ends a run from the menu with its
// error box, not the program: the editor's text and the window stay, the
// earlier results are kept, and the next run goes as always.
TEST_F(VimloWindows, InvalidCircuitEndsTheMenuRunAndTheWindowStays)
{
    std::string path = Circuit("loop.crc", kLowPass);
    dialogs.files = {path};
    vimlo.Open2Click();
    // These are the first run's results, used to prove that the failing run leaves them byte for
    // byte.
    const std::string fdt = ReadBytes(folder / "loop.fdt"), par = ReadBytes(folder / "loop.par");
    form3.Load(path);
    // The editor holds unsaved text for the same file; the failed run must neither reload nor
    // overwrite it.
    form3.Memo1->setPlainText("unsaved");
    // The circuit keeps its name but gets new content, so the second run targets the same output
    // files.
    WriteBytes(path, kLoop);

    dialogs.files = {path};
    vimlo.Open2Click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Invalid Circuit!\r\nCheck the circuit schematic!");
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(ReadBytes(folder / "loop.fdt"), fdt);
    EXPECT_EQ(ReadBytes(folder / "loop.par"), par);
    // Besides the circuit and its earlier results, no lock or partial output remains in the
    // folder.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"loop.crc", "loop.fdt", "loop.par"}));
    EXPECT_EQ(form3.Memo1->toPlainText().toStdString(), "unsaved");
    EXPECT_TRUE(vimlo.isVisible());
    EXPECT_FALSE(vimlo.Abort1->isEnabled());
    ExpectIdle();

    // A fresh run afterwards still completes and produces the full seven-line log.
    dialogs.files = {Circuit("low.crc", kLowPass)};
    vimlo.Open2Click();
    ASSERT_EQ(Log().size(), 7u);
    EXPECT_EQ(Log()[4], "2 Terms");
}

// Another run holds the results: the log says so while the window waits,
// and once it is over the run logs as always.
TEST_F(VimloWindows, WaitForAnotherRunIsLoggedThenTheRunGoesOn)
{
    dialogs.files = {Circuit("low.crc", kLowPass)};
    // Holding the lock file that sits beside low.fdt makes the run wait before it writes.
    ExclusiveLock other(folder / "low.fdt.lock");
    ASSERT_EQ(other.TryLock(), ExclusiveLock::Result::Locked);
    std::vector<std::string> waitingLog;
    bool running = false;
    // Fires once the waiting run processes events: it records the log and the running flag, tries
    // a second run, then releases the lock so the wait can end.
    QTimer::singleShot(0, &vimlo, [&] {
        waitingLog = Log();
        running = vimlo.Running();
        form3.Run1Click();  // ignored while waiting
        other.Release();
    });
    vimlo.Open2Click();

    // Exactly one waiting line is logged before the lock is released.
    EXPECT_EQ(waitingLog, std::vector<std::string>{"Waiting for another run writing low.fdt..."});
    EXPECT_TRUE(running);
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0], "low.crc: 4 branches, 5 nodes.");
    EXPECT_EQ(log[4], "2 Terms");
    EXPECT_TRUE(fs::exists(folder / "low.fdt"));
    EXPECT_TRUE(dialogs.shown.empty());
    ExpectIdle();
}

// While the run waits for another one, Abort is the command that acts: it
// gives the wait up, with nothing written, and the window is idle again.
TEST_F(VimloWindows, AbortGivesUpTheWaitForAnotherRun)
{
    dialogs.files = {Circuit("low.crc", kLowPass)};
    ExclusiveLock other(folder / "low.fdt.lock");
    ASSERT_EQ(other.TryLock(), ExclusiveLock::Result::Locked);
    QTimer giveUp;  // without the fix the wait would never end
    // Releasing the lock after three seconds keeps the test bounded even if Abort does not end the
    // wait.
    giveUp.callOnTimeout([&] { other.Release(); });
    giveUp.start(3000);
    bool onlyAbort = false;
    QTimer::singleShot(0, &vimlo, [&] {
        // While the run waits, Abort is the only enabled command.
        onlyAbort = vimlo.Abort1->isEnabled() && !vimlo.Open2->isEnabled() && !vimlo.Edit1->isEnabled()
            && !vimlo.Exit1->isEnabled();
        vimlo.Abort1Click();
    });
    vimlo.Open2Click();

    EXPECT_TRUE(onlyAbort);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Waiting for another run writing low.fdt...", "Simulation Aborted!"}));
    // The lock file stays because this test's holder still owns it; no fdt or par file is written.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"low.crc", "low.fdt.lock"}));
    EXPECT_TRUE(dialogs.shown.empty());
    ExpectIdle();
}

// During a run only Abort acts: closing, a second run and the timer's
// progress line are seen from inside the run's event processing.
TEST_F(VimloWindows, AbortStopsALongRunAndOnlyAbortActsDuringIt)
{
    dialogs.files = {Circuit("ladder.crc", Ladder(18))};
    bool seen = false, openEnabled = true, stillVisible = false;
    std::string progress;
    QTimer::singleShot(0, &vimlo, [&] {
        seen = vimlo.Running();
        openEnabled = vimlo.Open2->isEnabled() || vimlo.Edit1->isEnabled() || vimlo.Exit1->isEnabled();
        // Closing during a run must leave the window shown.
        vimlo.close();
        stillVisible = vimlo.isVisible();
        form3.Run1Click();  // ignored while running
        // A timer tick during a run appends a progress line made only of digits, which is read
        // back as the last entry.
        vimlo.Timer1Timer();
        progress = vimlo.Memo1->item(vimlo.Memo1->count() - 1)->text().toStdString();
        vimlo.Abort1Click();
    });
    vimlo.Open2Click();

    EXPECT_TRUE(seen);
    EXPECT_FALSE(openEnabled);
    EXPECT_TRUE(stillVisible);
    EXPECT_TRUE(std::regex_match(progress, std::regex("[0-9]+"))) << progress;
    std::vector<std::string> log = Log();
    // The log ends with the abort line after the denominator's term count, with no Time or Out
    // line.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "ladder.crc: 38 branches, 22 nodes.");
    EXPECT_TRUE(std::regex_match(log[4], std::regex("[0-9]+ Terms"))) << log[4];
    EXPECT_EQ(log[5], "Simulation Aborted!");
    EXPECT_TRUE(dialogs.shown.empty());  // the big-output question is for command-line runs
    EXPECT_TRUE(vimlo.isVisible());
    ExpectIdle();
}

// Answering No to the big-output question aborts; offscreen, a command-line
// run that did not complete closes the window (the program then fails).
TEST_F(VimloWindows, NoToTheBigOutputQuestionAbortsTheCommandLineRun)
{
    // Every question box this test shows gets No as its reply.
    dialogs.answer = MsgResult::No;
    // The second argument marks a command-line run, the kind that asks the big-output question.
    vimlo.RunAnalysis(Circuit("ladder.crc", Ladder(14)), true);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The output files for this circuit\r\ncould requires tens of MegaBytes!\r\nDo you want to proceed?");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), "Simulation Aborted!");
    EXPECT_FALSE(vimlo.isVisible());
}

// The engine's boxes in their real windows answer the keys of a standard
// box: Space the focused button, Tab moving the focus from Yes to No.
TEST_F(VimloWindows, ItsBoxesAnswerTheKeysOfAStandardBox)
{
    // Real message boxes are used here, closed by the key presses that AnswerByKeys queues.
    dialogs.realBoxes = true;
    for (const char* circuit : {kRejected, kLoop}) {
        AnswerByKeys({QKeyCombination(Qt::Key_Space)});
        dialogs.files = {Circuit("bad.crc", circuit)};
        vimlo.Open2Click();
        // Clears any keys the box did not use, so they cannot answer a later box.
        DropPendingAnswers();
    }
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Error in line 2");
    EXPECT_EQ(dialogs.shown[1].text, "Invalid Circuit!\r\nCheck the circuit schematic!");
    ExpectIdle();

    AnswerByKeys({QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Space)});
    vimlo.RunAnalysis(Circuit("ladder.crc", Ladder(14)), true);
    DropPendingAnswers();
    // The third box is the big-output question, and Tab then Space answers it No, so the run
    // aborts.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), "Simulation Aborted!");
}

// A run ended by an exception (here thrown by the big-output question's box)
// lets go of its results before the box that shows it: nothing of the run is
// left, and another run on them need not wait for the box.
TEST_F(VimloWindows, RunEndedByAnExceptionFreesTheResultsBeforeItsBox)
{
    // Throws on the Yes/No question; for any other box it first records the folder's names and
    // whether the output lock can be taken at that moment.
    struct Failing : ScriptedDialogs {
        MsgResult Message(const std::string& text, const std::string& caption, MsgIcon icon,
                          MsgButtons buttons) override
        {
            if (buttons == MsgButtons::YesNo)
                throw std::runtime_error("out of memory");
            names = folder.Names();
            ExclusiveLock next(folder / "ladder.fdt.lock");
            // This succeeds only if the failed run has already released its lock before showing
            // the box.
            free = next.TryLock() == ExclusiveLock::Result::Locked;
            return ScriptedDialogs::Message(text, caption, icon, buttons);
        }
        const TempFolder& folder;
        explicit Failing(const TempFolder& f) : folder(f) {}
        bool free = false;
        std::vector<std::string> names;
    } failing(folder);
    vimlo.RunAnalysis(Circuit("ladder.crc", Ladder(14)), true);
    ASSERT_EQ(failing.shown.size(), 1u);
    // The exception's message becomes the text of the box.
    EXPECT_EQ(failing.shown[0].text, "out of memory");
    EXPECT_TRUE(failing.free);
    // Only the circuit remains: no output file and no lock file.
    EXPECT_EQ(failing.names, std::vector<std::string>{"ladder.crc"});
    EXPECT_FALSE(vimlo.Running());
}

TEST_F(VimloWindows, EditorLoadsSavesAsAndRuns)
{
    std::string path = Circuit("low.crc", kLowPass);
    dialogs.files = {path};
    vimlo.Edit1Click();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(form3.windowTitle().toStdString(), "Edit " + path);
    EXPECT_EQ(form3.CurrentFile(), path);
    EXPECT_EQ(form3.Memo1->toPlainText().toStdString(),
              "low pass\nV1 1 0 1 1\nR1 1 2 1000 0\nC1 2 0 1e-6 0\n.OUT 2\n.END");

    form3.Memo1->setPlainText("edited\nV1 1 0 1 1\nR1 1 2 1000 0\nR2 2 0 1000 0\n.OUT 2\n");
    std::string copy = folder / "copy.crc";
    dialogs.files = {copy};
    form3.SaveAs1Click();
    // Save As opens in the folder of the current file and defaults to the crc extension.
    EXPECT_EQ(dialogs.requests.back().initialDir, folder.Folder());
    EXPECT_EQ(dialogs.requests.back().defaultExt, "crc");
    // Saving writes CRLF line ends and always ends the file with exactly one, whether or not the
    // text had a final newline.
    EXPECT_EQ(ReadBytes(copy), "edited\r\nV1 1 0 1 1\r\nR1 1 2 1000 0\r\nR2 2 0 1000 0\r\n.OUT 2\r\n");
    // The file the editor loaded is left untouched by Save As.
    EXPECT_EQ(ReadBytes(path), kLowPass);
    EXPECT_EQ(form3.windowTitle().toStdString(), "Edit " + copy);

    form3.Memo1->setPlainText("run\nV1 1 0 1 1\nR1 1 2 1000 0\nC1 2 0 1e-6 0\n.OUT 2");
    // Run first saves the editor text to the current file, then runs it in the main window.
    form3.Run1Click();
    EXPECT_EQ(ReadBytes(copy), "run\r\nV1 1 0 1 1\r\nR1 1 2 1000 0\r\nC1 2 0 1e-6 0\r\n.OUT 2\r\n");
    ASSERT_EQ(Log().size(), 7u);
    EXPECT_EQ(Log()[0], "copy.crc: 4 branches, 5 nodes.");
    EXPECT_TRUE(fs::exists(folder / "copy.fdt"));
    EXPECT_TRUE(vimlo.isVisible());

    form3.Exit1Click();
    EXPECT_FALSE(form3.isVisible());
}

TEST_F(VimloWindows, EditorWithoutAFileRunsNothing)
{
    form3.Run1Click();
    form3.Save1Click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // With no file loaded, Run tries to save under an empty name and reports that it cannot create
    // the file; Save shows the second box.
    EXPECT_EQ(dialogs.shown[0].text, "Cannot create file \"\"");
    EXPECT_TRUE(Log().empty());

    // For a missing file, Edit reports it and leaves the editor hidden with no current file.
    dialogs.files = {folder / "missing.crc"};
    vimlo.Edit1Click();
    EXPECT_EQ(dialogs.shown.back().text, "Cannot open file \"" + folder / "missing.crc" + "\"");
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(form3.CurrentFile(), "");
}

TEST_F(VimloWindows, ExitClosesTheWindow)
{
    vimlo.Exit1Click();
    EXPECT_FALSE(vimlo.isVisible());
}
