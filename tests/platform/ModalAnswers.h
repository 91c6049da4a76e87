#pragma once
// Modal dialogs answered by the test: an answer runs on the next modal
// dialog once it shows, and no test waits for a dialog nobody answers.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "tests/platform/WaitFor.h"

// The answers not used yet.
inline std::vector<QPointer<QTimer>>& PendingAnswers()
{
    static std::vector<QPointer<QTimer>> pending;
    return pending;
}

// Runs the answer on the next modal dialog once it shows, however long the
// event loop runs before it; an answer never used fails the test at its end
// (DropPendingAnswers). A dialog still open after the answer is rejected, so
// that no test waits for it.
inline void AnswerModal(std::function<void(QDialog&)> answer)
{
    auto* poll = new QTimer;
    PendingAnswers().emplace_back(poll);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(5);
}

// True once the keyboard focus is on a widget of the dialog.
inline bool HasTheKeyboard(const QDialog& dialog)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == &dialog;
}

// Answers the next modal dialog by pressing the keys where it has its focus,
// once it has the keyboard; the keys must close it.
inline void AnswerByKeys(std::vector<QKeyCombination> keys)
{
    AnswerModal([keys](QDialog& dialog) {
        ASSERT_TRUE(WaitFor([&] { return HasTheKeyboard(dialog); }));
        for (QKeyCombination key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(dialog.isVisible()) << "the keys answer the dialog";
    });
}

// An answer left at the end of a test would answer the next test's dialog.
inline void DropPendingAnswers()
{
    for (QPointer<QTimer>& poll : PendingAnswers())
        if (poll && poll->isActive()) {
            ADD_FAILURE() << "a modal dialog that was to be answered was not shown";
            delete poll;
        }
    PendingAnswers().clear();
}
