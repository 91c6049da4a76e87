// The List of Values opens in the frame at its own size with every control
// laid out inside the part of it that shows.
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegion>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "tests/editor/app/Frame.h"
#include "viewer/app/ChildWin.h"
#include "viewer/app/FormLista.h"

namespace {

// The part of a child that shows in its sub-window, in the child's pixels.
QRegion ShownPart(QWidget* child)
{
    QRegion part = QRegion(child->parentWidget()->contentsRect().translated(-child->pos())) & child->rect();
    return child->mask().isEmpty() ? part : part & child->mask();
}

// True when the whole control shows.
bool Shows(QWidget* control, QWidget* child)
{
    QRect whole(control->mapTo(child, QPoint(0, 0)), control->size());
    return (QRegion(whole) - ShownPart(child)).isEmpty();
}

}  // namespace

// Opened from a result window and filled, its Poles/Zeros button and its
// table with the table's scroll bars are whole.
TEST(ValueListWindow, OpensWithEveryControlInSight)
{
    Frame f;
    f.dialogs.files.push_back(f.Example("rc_lowpass"));
    f.Start().FileOpenItemClick();
    auto* result = dynamic_cast<TMDIChild*>(f.form->ActiveChild());
    ASSERT_TRUE(result);
    result->ListofValues1->trigger();
    auto* list = dynamic_cast<TFormLista*>(f.form->ActiveChild());
    ASSERT_TRUE(list);
    list->Campi->item(0)->setCheckState(Qt::Checked);
    list->NumP->clear();
    QTest::keyClicks(list->NumP, "10");
    QTest::mouseClick(list->SpeedButton3, Qt::LeftButton);
    ASSERT_TRUE(list->Grid->isVisible());
    ProcessEvents();
    EXPECT_TRUE(Shows(list->Button1, list));
    EXPECT_TRUE(Shows(list->Grid, list));
    EXPECT_TRUE(f.dialogs.shown.empty());
}
