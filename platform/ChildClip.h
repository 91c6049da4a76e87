#pragma once
// Keeps an MDI child that a tile made smaller than its least size at that
// size: the part outside its sub-window is clipped off instead of the
// child's controls being squeezed over each other. Only a tile starts it: a
// child at a size of its own lays its controls out in that size.
#include <QObject>

class QWidget;

class ChildClip : public QObject {
    Q_OBJECT
public:
    // From now on the child, already in its sub-window, keeps at least its
    // least size, clipped where the sub-window is smaller.
    static void Start(QWidget* child);
    // The child whole again, laid out in its sub-window at the next resize
    // of it; false when it was not clipped.
    static bool End(QWidget* child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChildClip(QWidget* child);
    // The child grown to its least size where it is smaller; true if it was.
    bool KeepLeastSize();
    // Only the part of the child inside its sub-window's frame shows.
    void ClipToFrame();

    QWidget* child_;
    QWidget* frame_;
    bool resizing_ = false;
};
