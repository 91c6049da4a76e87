#pragma once
// Puts an MDI sub-window restored from maximised or minimised back at the
// place and size it had before. Qt restores it at least at its least size,
// which would undo a tile smaller than that.
#include <QObject>
#include <QRect>

class QMdiSubWindow;

class NormalGeometry : public QObject {
public:
    // Watches the sub-window for as long as it lives.
    explicit NormalGeometry(QMdiSubWindow* sub);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* sub_;
    QRect normal_;
};
