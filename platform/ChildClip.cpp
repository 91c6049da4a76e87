/*
 * Keeps a widget at no less than its least size inside its parent and masks off whatever lies
 * outside the parent's contents, through one filter object that the widget owns. Start creates
 * that object at most once per widget. Its constructor and eventFilter grow the widget and redo
 * the mask at each resize of the widget or its parent. End deletes the object and clears the mask.
 */
#include "platform/ChildClip.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

namespace {

ChildClip* ClipOf(QWidget* child)
{
    return child->findChild<ChildClip*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void ChildClip::Start(QWidget* child)
{
    // A second Start on the same child does nothing, so one filter never runs twice.
    if (!ClipOf(child))
        new ChildClip(child);
}

bool ChildClip::End(QWidget* child)
{
    ChildClip* clip = ClipOf(child);
    if (!clip)
        return false;
    delete clip;
    child->clearMask();
    return true;
}

ChildClip::ChildClip(QWidget* child) : QObject(child), child_(child), frame_(child->parentWidget())
{
    child->installEventFilter(this);
    if (frame_)
        frame_->installEventFilter(this);
    KeepLeastSize();
    ClipToFrame();
}

bool ChildClip::eventFilter(QObject* watched, QEvent* event)
{
    // resizing_ is set while KeepLeastSize resizes the child itself, so any Resize that this
    // brings passes through untouched.
    if (event->type() != QEvent::Resize || resizing_)
        return false;
    // The child's layout has just been given the small size; it lays out
    // again at the larger one, and the resize to the small size is dropped.
    bool dropped = watched == child_ && KeepLeastSize();
    ClipToFrame();
    return dropped;
}

bool ChildClip::KeepLeastSize()
{
    QSize given = child_->size();
    QSize least = child_->minimumSizeHint().expandedTo(child_->minimumSize());
    if (given.width() >= least.width() && given.height() >= least.height())
        return false;
    resizing_ = true;
    child_->resize(given.expandedTo(least));
    resizing_ = false;
    return true;
}

void ChildClip::ClipToFrame()
{
    QRect whole = child_->rect();
    // The frame's contents rect is moved into the child's coordinates: child at (4,24), contents
    // (4,24,200,100) gives (0,0,200,100), and a 300x150 child is masked to 200x100.
    QRect shown = frame_ ? whole.intersected(frame_->contentsRect().translated(-child_->pos())) : whole;
    if (shown == whole) {
        if (!child_->mask().isEmpty())
            child_->clearMask();
    } else {
        child_->setMask(shown);
    }
}
