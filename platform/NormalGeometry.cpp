#include "platform/NormalGeometry.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWindowStateChangeEvent>

namespace {

bool Normal(Qt::WindowStates state)
{
    return !(state & (Qt::WindowMaximized | Qt::WindowMinimized));
}

}  // namespace

NormalGeometry::NormalGeometry(QMdiSubWindow* sub) : QObject(sub), sub_(sub)
{
    sub->installEventFilter(this);
    // Qt reports the change once it has given the sub-window its geometry.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (!Normal(before) && Normal(now) && normal_.isValid())
            sub_->setGeometry(normal_);
    });
}

// The filter sees a change of state before the sub-window does, while its
// geometry is still the normal one. Qt's own changes of the active flag are
// overrides.
bool NormalGeometry::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (!change->isOverride() && Normal(change->oldState()) && !Normal(sub_->windowState()))
            normal_ = sub_->geometry();
    }
    return false;
}
