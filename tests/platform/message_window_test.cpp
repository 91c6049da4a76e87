/*
 * Checks MessageWindow through its child widgets: the text label held by the scroll area, the push
 * buttons and the icon label, all found after the box is shown. The layout tests pass messages
 * from a short question up to a million characters and expect the whole text within the primary
 * screen, scrolling or shortened where needed. The answer tests drive the box by mouse, Escape,
 * closing and key sequences, then read Answer once the box is hidden. Keys are sent only after
 * ShowActive, since Press delivers them to the focused widget.
 */
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/BreakableText.h"
#include "platform/MessageWindow.h"
#include "platform/PathText.h"
#include "platform/ShortenedText.h"
#include "tests/platform/ModalAnswers.h"
#include "tests/platform/WaitFor.h"

namespace {

QLabel& TextOf(MessageWindow& box)
{
    // Assumes the box holds a scroll area whose widget is the text label; every text test reads
    // the label through this.
    auto* area = box.findChild<QScrollArea*>();
    return *qobject_cast<QLabel*>(area->widget());
}

// The box lies on the screen, and every line of its text has room in the
// label, which the scroll area can bring wholly into view.
void ExpectWholeTextOnScreen(MessageWindow& box, const QString& text)
{
    box.show();
    // Sizes are read only after the window is exposed, so they reflect the shown, laid-out box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // frameGeometry includes the title bar and borders, and availableGeometry leaves out task
    // bars, so the whole window must be usable on screen.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box.frameGeometry()))
        << box.frameGeometry().x() << "," << box.frameGeometry().y() << " " << box.frameGeometry().width() << "x"
        << box.frameGeometry().height() << " on " << QGuiApplication::primaryScreen()->availableGeometry().width() << "x"
        << QGuiApplication::primaryScreen()->availableGeometry().height();
    QLabel& label = TextOf(box);
    // The label may hold kBreakChance characters between the shown ones; once they are removed it
    // must equal the expected text, so nothing else was added or lost.
    EXPECT_EQ(QString(label.text()).remove(QChar(kBreakChance)), text);
    // A height of 1 << 24 (16777216 pixels) leaves the height open, so the word-wrapped rectangle
    // is what the text needs at the label's width.
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, label.width(), 1 << 24), Qt::TextWordWrap,
                                                          label.text());
    // A needed width above the label's own would mean a word too long to wrap, cut at the edge.
    EXPECT_LE(needed.width(), label.width()) << "no line is cut";
    EXPECT_LE(needed.height(), label.height());
    auto* area = box.findChild<QScrollArea*>();
    // The label must fit the viewport's width, and the viewport height plus the scroll range must
    // cover its height: a 500-pixel viewport over a 3000-pixel label needs a maximum of at least
    // 2500.
    EXPECT_LE(label.width(), area->viewport()->width());
    EXPECT_GE(area->viewport()->height() + area->verticalScrollBar()->maximum(), label.height());
}

QString CannotCreate(int nameBytes)
{
    // Both calls with the same byte count give the same text, so one serves as the message and the
    // other as the expected display.
    return DisplayText("Cannot create file \"filters/" + std::string(nameBytes, 'n') +
                       "\"\r\nIts name is too long for the file system!");
}

}  // namespace

TEST(MessageWindow, ALongFileNameIsShownWholeOnTheScreen)
{
    MessageWindow box(CannotCreate(250), "Error", MsgIcon::Error, MsgButtons::Ok);
    ExpectWholeTextOnScreen(box, CannotCreate(250));
    // A 250-byte name wraps within the screen without any need to scroll.
    EXPECT_FALSE(box.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

TEST(MessageWindow, AFileNameOfThousandsOfBytesIsShownWholeOnTheScreen)
{
    MessageWindow box(CannotCreate(4000), "Error", MsgIcon::Error, MsgButtons::Ok);
    // Only the fit is checked here; thousands of bytes may or may not need the scroll bar.
    ExpectWholeTextOnScreen(box, CannotCreate(4000));
}

TEST(MessageWindow, ATextTallerThanTheScreenScrolls)
{
    QString text;
    // 400 lines are expected to be taller than the screen, so the box scrolls rather than growing.
    for (int line = 1; line <= 400; ++line)
        text += QString("Error in line %1\r\n").arg(line);
    MessageWindow box(text, "Warning", MsgIcon::Warning, MsgButtons::YesNo);
    ExpectWholeTextOnScreen(box, text);
    EXPECT_TRUE(box.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

// A subcircuit's name of a million characters: the box shows its beginning
// and its end, laid out at once.
TEST(MessageWindow, AHugeTextIsShortenedInItsMiddle)
{
    const QString text = "Subcircuit \"" + QString(1000000, 'x') + "\" undefined!";
    MessageWindow box(text, "Error", MsgIcon::Error, MsgButtons::Ok);
    // The box is expected to shorten exactly as ShortenedText does with its default limit.
    ExpectWholeTextOnScreen(box, ShortenedText(text));
    const QString shown = QString(TextOf(box).text()).remove(QChar(kBreakChance));
    EXPECT_TRUE(shown.startsWith("Subcircuit \"xxx"));
    EXPECT_TRUE(shown.endsWith("xxx\" undefined!"));
}

// A short message keeps the size an unwrapped label has, unchanged, with
// the icon of a standard box.
TEST(MessageWindow, AShortMessageKeepsItsNaturalSize)
{
    // One plain question, one of two lines joined by CR LF, and one path short enough to stay on a
    // single line.
    for (const QString text : {"Save?", "Big?\r\nSure?", "Cannot create file \"filters/a.xch\""}) {
        MessageWindow box(text, "Confirm", MsgIcon::Confirmation, MsgButtons::YesNoCancel);
        ExpectWholeTextOnScreen(box, text);
        QLabel& label = TextOf(box);
        // Compared without removing kBreakChance, so a short text must get none at all.
        EXPECT_EQ(label.text(), text);
        // The label's size must equal the size hint of a plain QLabel of the same text, meaning no
        // wrapping width was forced on it.
        EXPECT_EQ(label.size(), QLabel(text).sizeHint()) << text.toStdString();
        EXPECT_FALSE(box.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        // The confirmation icon must be the style's question icon at the size used for message
        // boxes; any child label whose pixmap matches counts.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        const QImage question = box.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size, size).toImage();
        bool hasIcon = false;
        for (QLabel* picture : box.findChildren<QLabel*>())
            hasIcon = hasIcon || picture->pixmap().toImage() == question;
        EXPECT_TRUE(hasIcon);
    }
}

// The first button is the default; Esc and closing the window answer as a
// message box does.
TEST(MessageWindow, AnswersOfTheButtonsOfEscAndOfTheFrame)
{
    // first is the text of the one default button; escape is the answer that both Esc and closing
    // the frame give.
    struct Case {
        MsgButtons buttons;
        const char* first;
        MsgResult escape;
    };
    // Without a Cancel button Esc answers No; with one it answers Cancel.
    for (const Case c : {Case{MsgButtons::Ok, "OK", MsgResult::Ok}, Case{MsgButtons::YesNo, "Yes", MsgResult::No},
                         Case{MsgButtons::YesNoCancel, "Yes", MsgResult::Cancel}}) {
        SCOPED_TRACE(c.first);
        for (bool byEsc : {true, false}) {
            MessageWindow box("Sure?", "Confirm", MsgIcon::Confirmation, c.buttons);
            box.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
            std::vector<QString> defaults;
            for (QPushButton* button : box.findChildren<QPushButton*>())
                if (button->isDefault())
                    defaults.push_back(button->text().remove('&'));
            // Exactly one default button, and it is the first.
            EXPECT_EQ(defaults, std::vector<QString>{c.first});
            if (byEsc)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.Answer(), c.escape);
        }
    }
    const std::pair<const char*, MsgResult> clicks[] = {
        {"Yes", MsgResult::Yes}, {"No", MsgResult::No}, {"Cancel", MsgResult::Cancel}};
    // Each click must hide the box and give its button's answer.
    for (const auto& [text, answer] : clicks) {
        MessageWindow box("Save?", "Confirm", MsgIcon::Confirmation, MsgButtons::YesNoCancel);
        box.show();
        for (QPushButton* button : box.findChildren<QPushButton*>())
            if (button->text().remove('&') == text)
                QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.Answer(), answer) << text;
    }
}

namespace {

// Keys pressed one after another where the box has its focus, and the
// answer they give.
struct KeysCase {
    // Used as the suffix of the test's name and by PrintTo.
    const char* name;
    MsgButtons buttons;
    std::vector<QKeyCombination> keys;
    MsgResult answer;
};

// gtest prints a failing parameter through this, so a case shows as its name instead of its bytes.
void PrintTo(const KeysCase& c, std::ostream* out)
{
    *out << c.name;
}

// Turns a key without modifiers into a QKeyCombination, so it fits the same vector as Qt::ALT |
// Qt::Key_N.
constexpr QKeyCombination Plain(Qt::Key key)
{
    return QKeyCombination(key);
}

// The focus starts on the default first button: Tab or Right moves to No, so YesNoTabSpace answers
// No; two Tabs go round the two buttons back to Yes; Left, Up or Backtab from Yes reach Cancel;
// the letters N and Y answer at once, with or without Alt or Shift.
const KeysCase kKeysCases[] = {
    {"OkSpace", MsgButtons::Ok, {Plain(Qt::Key_Space)}, MsgResult::Ok},
    {"OkReturn", MsgButtons::Ok, {Plain(Qt::Key_Return)}, MsgResult::Ok},
    {"OkTabSpace", MsgButtons::Ok, {Plain(Qt::Key_Tab), Plain(Qt::Key_Space)}, MsgResult::Ok},
    {"YesNoSpace", MsgButtons::YesNo, {Plain(Qt::Key_Space)}, MsgResult::Yes},
    {"YesNoTabSpace", MsgButtons::YesNo, {Plain(Qt::Key_Tab), Plain(Qt::Key_Space)}, MsgResult::No},
    {"YesNoTabReturn", MsgButtons::YesNo, {Plain(Qt::Key_Tab), Plain(Qt::Key_Return)}, MsgResult::No},
    {"YesNoRightReturn", MsgButtons::YesNo, {Plain(Qt::Key_Right), Plain(Qt::Key_Return)}, MsgResult::No},
    {"YesNoTabTabSpace", MsgButtons::YesNo, {Plain(Qt::Key_Tab), Plain(Qt::Key_Tab), Plain(Qt::Key_Space)},
     MsgResult::Yes},
    {"YesNoN", MsgButtons::YesNo, {Plain(Qt::Key_N)}, MsgResult::No},
    {"YesNoAltN", MsgButtons::YesNo, {Qt::ALT | Qt::Key_N}, MsgResult::No},
    {"YesNoTabY", MsgButtons::YesNo, {Plain(Qt::Key_Tab), Plain(Qt::Key_Y)}, MsgResult::Yes},
    {"YesNoTabAltY", MsgButtons::YesNo, {Plain(Qt::Key_Tab), Qt::ALT | Qt::Key_Y}, MsgResult::Yes},
    {"YesNoEsc", MsgButtons::YesNo, {Plain(Qt::Key_Escape)}, MsgResult::No},
    {"YesNoCancelReturn", MsgButtons::YesNoCancel, {Plain(Qt::Key_Return)}, MsgResult::Yes},
    {"YesNoCancelTabSpace", MsgButtons::YesNoCancel, {Plain(Qt::Key_Tab), Plain(Qt::Key_Space)}, MsgResult::No},
    {"YesNoCancelTabTabReturn", MsgButtons::YesNoCancel, {Plain(Qt::Key_Tab), Plain(Qt::Key_Tab), Plain(Qt::Key_Return)},
     MsgResult::Cancel},
    {"YesNoCancelShiftTabReturn", MsgButtons::YesNoCancel, {Qt::SHIFT | Qt::Key_Backtab, Plain(Qt::Key_Return)},
     MsgResult::Cancel},
    {"YesNoCancelDownSpace", MsgButtons::YesNoCancel, {Plain(Qt::Key_Down), Plain(Qt::Key_Space)}, MsgResult::No},
    {"YesNoCancelLeftSpace", MsgButtons::YesNoCancel, {Plain(Qt::Key_Left), Plain(Qt::Key_Space)},
     MsgResult::Cancel},
    {"YesNoCancelUpReturn", MsgButtons::YesNoCancel, {Plain(Qt::Key_Up), Plain(Qt::Key_Return)}, MsgResult::Cancel},
    {"YesNoCancelN", MsgButtons::YesNoCancel, {Plain(Qt::Key_N)}, MsgResult::No},
    {"YesNoCancelShiftY", MsgButtons::YesNoCancel, {Qt::SHIFT | Qt::Key_Y}, MsgResult::Yes},
    {"YesNoCancelEsc", MsgButtons::YesNoCancel, {Plain(Qt::Key_Escape)}, MsgResult::Cancel},
};

class MessageWindowKeys : public testing::TestWithParam<KeysCase> {};

// Shows the box and waits until it has the keyboard.
void ShowActive(MessageWindow& box)
{
    box.show();
    // Keys reach the box only once its window has the keyboard, so each keyboard test waits for
    // that before pressing.
    box.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(box); }));
}

void Press(MessageWindow& box, QKeyCombination key)
{
    QWidget* focus = QApplication::focusWidget();
    // A key goes to the focused widget, as a real key press would, and to the box itself when
    // nothing has the focus.
    QTest::keyClick(focus ? focus : &box, key.key(), key.keyboardModifiers());
}

}  // namespace

// A box with a text tall enough to scroll, as the keys must work on any box.
TEST_P(MessageWindowKeys, AnswerAsAStandardBox)
{
    const KeysCase& c = GetParam();
    // One line, and 400 lines that make the scroll area scroll, whose keys must not take those
    // meant for the buttons.
    for (int lines : {1, 400}) {
        QString text = "Replace it?";
        for (int line = 1; line < lines; ++line)
            text += QString("\r\nline %1").arg(line);
        MessageWindow box(text, "Warning", MsgIcon::Warning, c.buttons);
        ShowActive(box);
        auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // The first key acts on the default button only if it starts with the focus.
        ASSERT_TRUE(focus && focus->isDefault()) << "the default button has the focus";
        for (QKeyCombination key : c.keys) {
            // Each key but the last must leave the box open.
            ASSERT_TRUE(box.isVisible()) << "answered before the last key";
            Press(box, key);
        }
        // A button's shortcut clicks it a moment later, as it shows pressed.
        EXPECT_TRUE(WaitFor([&] { return !box.isVisible(); })) << lines << " lines";
        EXPECT_EQ(box.Answer(), c.answer) << lines << " lines";
    }
}

// Each case's name ends its test's name, as in
// EveryKind/MessageWindowKeys.AnswerAsAStandardBox/YesNoTabSpace.
INSTANTIATE_TEST_SUITE_P(EveryKind, MessageWindowKeys, testing::ValuesIn(kKeysCases),
                         [](const testing::TestParamInfo<KeysCase>& c) { return c.param.name; });

// Tab and the arrows go round the buttons only; no other key answers.
TEST(MessageWindow, TheFocusStaysOnTheButtons)
{
    MessageWindow box("Sure?", "Confirm", MsgIcon::Confirmation, MsgButtons::YesNoCancel);
    ShowActive(box);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Backtab}) {
        // Four presses over the three buttons wrap round at least once, and the focus must land on
        // a push button each time.
        for (int i = 0; i < 4; ++i) {
            Press(box, Plain(key));
            EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget())) << key;
        }
    }
    for (Qt::Key key : {Qt::Key_C, Qt::Key_A, Qt::Key_PageDown, Qt::Key_F1})
        Press(box, Plain(key));
    // None of these keys may close the box.
    EXPECT_TRUE(box.isVisible());
}

// Ctrl+C copies the caption, the text and the buttons.
TEST(MessageWindow, CtrlCCopiesTheBox)
{
    // A name of 300 characters, so the copied text must match the message as passed even where the
    // label wraps it.
    const QString path = "filters/" + QString(300, 'n') + ".fdt";
    MessageWindow box(path + "\r\nalready exists. Replace it?", "Warning", MsgIcon::Warning, MsgButtons::YesNo);
    ShowActive(box);
    // Clearing first means an older clipboard text cannot pass the comparison.
    QApplication::clipboard()->clear();
    Press(box, Qt::CTRL | Qt::Key_C);
    // Copying gives no answer; the box stays open.
    EXPECT_TRUE(box.isVisible());
    // Dashed rules frame the caption, the text and the button row, with each button's text
    // followed by three spaces; the message keeps its own CR LF.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "---------------------------\nWarning\n---------------------------\n" + path.toStdString() +
                  "\r\nalready exists. Replace it?\n---------------------------\nYes   No   \n"
                  "---------------------------\n");
}
