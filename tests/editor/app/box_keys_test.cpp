// The program's questions in their real boxes, answered by keys as a
// standard box is: the default button has the focus, Tab and the arrows
// move it, Space and Return answer the focused button, a letter its button.
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "platform/BreakableText.h"

#include "tests/editor/app/SchematicFrame.h"
#include "viewer/app/ChildWin.h"
#include "viewer/model/FDT.h"

namespace {

struct BoxKeys {
    const char* name;
    std::vector<QKeyCombination> keys;
    MsgResult answer;
};

void PrintTo(const BoxKeys& c, std::ostream* out)
{
    *out << c.name;
}

constexpr QKeyCombination Plain(Qt::Key key)
{
    return QKeyCombination(key);
}

const BoxKeys kYesNoCancel[] = {
    {"Space", {Plain(Qt::Key_Space)}, MsgResult::Yes},
    {"TabSpace", {Plain(Qt::Key_Tab), Plain(Qt::Key_Space)}, MsgResult::No},
    {"TabReturn", {Plain(Qt::Key_Tab), Plain(Qt::Key_Return)}, MsgResult::No},
    {"RightReturn", {Plain(Qt::Key_Right), Plain(Qt::Key_Return)}, MsgResult::No},
    {"N", {Plain(Qt::Key_N)}, MsgResult::No},
    {"LeftSpace", {Plain(Qt::Key_Left), Plain(Qt::Key_Space)}, MsgResult::Cancel},
    {"Esc", {Plain(Qt::Key_Escape)}, MsgResult::Cancel},
};

class CloseQuestionKeys : public testing::TestWithParam<BoxKeys> {
protected:
    bool IsOpen(TFormSch* w) const
    {
        auto children = f.form->Children();
        return std::find(children.begin(), children.end(), w) != children.end();
    }

    SchematicFrame f;
};

}  // namespace

// Ctrl+F4 on a modified schematic: Yes saves it and closes the window, No
// closes it and leaves the file, Cancel keeps both.
TEST_P(CloseQuestionKeys, AnswerTheQuestion)
{
    const BoxKeys& c = GetParam();
    f.New();
    TFormSch* w = &f.New();
    w->SaveSchemaAs(f.folder / "named.sch");
    const std::string saved = ReadBytes(f.folder / "named.sch");
    Place(*w, w->Resistore, 100, 100);
    f.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.form.get()));
    f.dialogs.realBoxes = true;
    AnswerByKeys(c.keys);
    Key(*w, Qt::Key_F4, Qt::ControlModifier);
    ProcessEvents();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(IsOpen(w), c.answer == MsgResult::Cancel);
    EXPECT_EQ(ReadBytes(f.folder / "named.sch") != saved, c.answer == MsgResult::Yes);
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseQuestionKeys, testing::ValuesIn(kYesNoCancel),
                         [](const testing::TestParamInfo<BoxKeys>& c) { return c.param.name; });

namespace {

const BoxKeys kYesNo[] = {
    {"Return", {Plain(Qt::Key_Return)}, MsgResult::Yes},
    {"Y", {Plain(Qt::Key_Y)}, MsgResult::Yes},
    {"TabReturn", {Plain(Qt::Key_Tab), Plain(Qt::Key_Return)}, MsgResult::No},
    {"RightReturn", {Plain(Qt::Key_Right), Plain(Qt::Key_Return)}, MsgResult::No},
    {"TabSpace", {Plain(Qt::Key_Tab), Plain(Qt::Key_Space)}, MsgResult::No},
    {"N", {Plain(Qt::Key_N)}, MsgResult::No},
    {"Esc", {Plain(Qt::Key_Escape)}, MsgResult::No},
};

class ReplaceQuestionKeys : public testing::TestWithParam<BoxKeys> {
protected:
    Frame f;
};

}  // namespace

// Save As of a result onto another pair: only Yes replaces it.
TEST_P(ReplaceQuestionKeys, AnswerTheQuestion)
{
    const BoxKeys& c = GetParam();
    f.Start().OpenFile(f.Example("rc_lowpass"));
    auto* window = dynamic_cast<TMDIChild*>(f.form->ActiveChild());
    ASSERT_TRUE(window);
    window->Model()->SetCompoValue(0, 2.2e-6);
    const std::string other = f.Example("sallen_key");
    const std::string before = ReadBytes(other);
    f.dialogs.files = {other};
    f.dialogs.realBoxes = true;
    AnswerByKeys(c.keys);
    f.form->FileSaveAsItemClick();
    DropPendingAnswers();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].text, other + "\r\nalready exists. Replace it?");
    EXPECT_EQ(ReadBytes(other) != before, c.answer == MsgResult::Yes);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReplaceQuestionKeys, testing::ValuesIn(kYesNo),
                         [](const testing::TestParamInfo<BoxKeys>& c) { return c.param.name; });

// A schematic naming a subcircuit of a million characters: its error box
// shows the beginning and the end of the name, and Space answers it.
TEST(HugeMessage, TheBoxShowsAtOnceAndSpaceAnswersIt)
{
    SchematicFrame f;
    const std::string name(1000000, 's');
    const std::string path = f.folder / "huge.sch";
    WriteBytes(path, "X#180#180#0#X1#" + name + "\r\n");
    f.dialogs.realBoxes = true;
    QString shown;
    AnswerModal([&](QDialog& box) {
        shown = box.findChild<QScrollArea*>()->widget()->property("text").toString().remove(QChar(kBreakChance));
        ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(box); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(box.isVisible());
    });
    f.form->OpenFile(path);
    ASSERT_EQ(f.Messages(), std::vector<std::string>{"Error: SubCircuit " + name + " Undefined!"});
    EXPECT_LT(shown.size(), 10001);
    EXPECT_TRUE(shown.startsWith("Error: SubCircuit sss"));
    EXPECT_TRUE(shown.endsWith("sss Undefined!"));
    EXPECT_TRUE(f.form->Children().empty());
}
