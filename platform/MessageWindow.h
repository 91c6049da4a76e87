#pragma once
// The window of a message box: the icon, caption, text and buttons of a
// standard box, fitted to the screen whatever the text. Lines wrap at blanks
// where they are wider than a box is; a word wider than the box breaks where
// the line ends; a text taller than the screen scrolls inside the box; a
// text far longer than any path is shortened in its middle.
// Its keys are a standard box's: the default button has the focus when the
// box opens; Space and Return answer the focused button; Tab, Shift+Tab and
// the arrows go from button to button (the text takes no focus); a button's
// underlined letter answers it with or without Alt; Ctrl+C copies the
// caption, text and buttons as plain text.
#include <QDialog>

#include "platform/Dialogs.h"

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    MessageWindow(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                  QWidget* parent = nullptr);
    // The button clicked. Esc and closing the window answer Cancel where
    // there is one, else No, else Ok.
    MsgResult Answer() const { return answer_; }
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The buttons; returns the default one.
    QPushButton* AddButtons(MsgButtons buttons);
    QSize SizeBesideText();
    void FitText(const QString& text);
    // The button whose underlined letter the key is, or nullptr.
    QAbstractButton* ButtonOfLetter(int key) const;
    // The box as plain text, framed by dashed lines.
    QString CopyText() const;

    QLabel* text_;
    QScrollArea* area_;
    QDialogButtonBox* buttons_;
    MsgResult answer_;
    MsgResult escape_;
};

// Shows the box over the active window until it is answered; the answer.
// The text may hold paths (PathText.h); the caption is the program's own.
MsgResult RunMessageWindow(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons);
