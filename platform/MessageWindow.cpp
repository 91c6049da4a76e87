/*
 * Builds a message dialog on a grid: an icon, an indent, a scroll area holding a plain-text label,
 * and a button box across the bottom. The constructor adds the buttons first. FitText then
 * measures what the layout needs beside the text, picks a wrap width from the text's line and word
 * widths, and fixes the label and area sizes so that the fixed-size layout fits the screen. A
 * click or Esc sets answer_, and key presses add Ctrl+C copying and plain mnemonic letters.
 * RunMessageWindow converts the strings, runs the box modally and returns its answer.
 */
#include "platform/MessageWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/BreakableText.h"
#include "platform/Latin1.h"
#include "platform/PathText.h"
#include "platform/ShortenedText.h"

namespace {

// A box is as wide as its text up to the usual width, its lines wrapped
// beyond; a word wider than that widens it up to the widest, and breaks
// beyond. In pixels, as the screen allows.
constexpr int kUsualWidth = 500;
constexpr int kWidestWidth = 800;
// The border a window manager draws round a window is seldom thicker.
constexpr int kFrameBorder = 4;

// The constructor calls this only when the icon is not None, so Confirmation is the case that
// reaches the question picture.
QStyle::StandardPixmap Picture(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MsgIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MsgIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MsgIcon::Confirmation:
    case MsgIcon::None: break;
    }
    return QStyle::SP_MessageBoxQuestion;
}

// Any button other than Yes, No or Cancel, Ok included, maps to Ok.
MsgResult ResultOf(QDialogButtonBox::StandardButton button)
{
    switch (button) {
    case QDialogButtonBox::Yes: return MsgResult::Yes;
    case QDialogButtonBox::No: return MsgResult::No;
    case QDialogButtonBox::Cancel: return MsgResult::Cancel;
    default: break;
    }
    return MsgResult::Ok;
}

// The widest of the pieces of the text that the separator parts, in pixels.
int Widest(const QString& text, const QRegularExpression& separator, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& piece : text.split(separator))
        widest = std::max(widest, metrics.horizontalAdvance(piece));
    return static_cast<int>(std::ceil(widest));
}

// The width the text wraps at, given the usual and the widest width of the text.
int WrapWidth(const QString& text, const QFontMetricsF& metrics, int usual, int widest)
{
    // With usual 440 and widest 740: if the longest line is 300 px the box wraps at 300. If it is
    // 1200 px and its widest word is 600, the box wraps at max(600,440)=600. A 5000 px path gives
    // 740, and it breaks there.
    const int lines = Widest(text, QRegularExpression("\n"), metrics);
    if (lines <= std::min(usual, widest))
        return lines;
    const int words = Widest(text, QRegularExpression("\\s"), metrics);
    return std::min(std::max(words, usual), widest);
}

}  // namespace

MessageWindow::MessageWindow(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                             QWidget* parent)
    : QDialog(parent), text_(new QLabel), area_(new QScrollArea), buttons_(new QDialogButtonBox)
{
    setWindowTitle(caption);
    // Laid out as a standard box: the icon, an indent, the text, and the
    // buttons under them, one spacing further down.
    auto* layout = new QGridLayout(this);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (icon != MsgIcon::None) {
        auto* picture = new QLabel;
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(style()->standardIcon(Picture(icon), nullptr, this).pixmap(size, size));
        layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    }
    // The text sits in column 1 with no icon and in column 2 after one; the spacer before it is 15
    // px or 7 px wide.
    const int column = icon == MsgIcon::None ? 1 : 2;  // the text's; an indent before it, smaller after an icon
    layout->addItem(new QSpacerItem(column == 1 ? 15 : 7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0,
                    column - 1, 2, 1);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    // The keys go from button to button: neither the text nor its scroll
    // area takes the focus.
    text_->setFocusPolicy(Qt::NoFocus);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setWidget(text_);
    layout->addWidget(area_, 0, column, Qt::AlignLeft | Qt::AlignTop);
    layout->setColumnStretch(column, 1);
    // The buttons go in before FitText, because SizeBesideText counts the button box's width and
    // height.
    QPushButton* first = AddButtons(buttons);
    layout->addWidget(buttons_, 2, 0, 1, column + 1);
    // The text is shortened before it is measured, so every width below comes from the shortened
    // text.
    FitText(ShortenedText(text));
    first->setFocus();
}

QPushButton* MessageWindow::AddButtons(MsgButtons buttons)
{
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    // Only Ok replaces this, so YesNo and YesNoCancel both default to Yes.
    QDialogButtonBox::StandardButton first = QDialogButtonBox::Yes;
    switch (buttons) {
    case MsgButtons::Ok:
        first = QDialogButtonBox::Ok;
        buttons_->setStandardButtons(QDialogButtonBox::Ok);
        escape_ = MsgResult::Ok;
        break;
    case MsgButtons::YesNo:
        buttons_->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        escape_ = MsgResult::No;
        break;
    case MsgButtons::YesNoCancel:
        buttons_->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        escape_ = MsgResult::Cancel;
        break;
    }
    // Starting at the Esc answer means that closing the box without a click gives that answer.
    answer_ = escape_;
    buttons_->button(first)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        answer_ = ResultOf(buttons_->standardButton(button));
        accept();
    });
    return buttons_->button(first);
}

void MessageWindow::reject()
{
    answer_ = escape_;
    QDialog::reject();
}

void MessageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(CopyText());
        return;
    }
    // Shift is allowed, so a letter typed with or without it answers the button.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
    if (QAbstractButton* button = plain ? ButtonOfLetter(event->key()) : nullptr) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QAbstractButton* MessageWindow::ButtonOfLetter(int key) const
{
    for (QAbstractButton* button : buttons_->buttons()) {
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (!letter.isEmpty() && letter[0].key() == key)
            return button;
    }
    return nullptr;
}

QString MessageWindow::CopyText() const
{
    const QString rule = "---------------------------\n";
    QString names;
    // Names are listed in this fixed order, whatever the layout shows, with the mnemonic
    // ampersands removed; the break characters are taken out of the text below.
    for (QDialogButtonBox::StandardButton kind : {QDialogButtonBox::Ok, QDialogButtonBox::Yes, QDialogButtonBox::No,
                                                   QDialogButtonBox::Cancel})
        if (QPushButton* button = buttons_->button(kind))
            names += button->text().remove('&') + "   ";
    return rule + windowTitle() + "\n" + rule + text_->text().remove(QChar(kBreakChance)) + "\n" + rule + names +
           "\n" + rule;
}

// The window's size less its text's: margins, icon, indent and buttons.
QSize MessageWindow::SizeBesideText()
{
    // The area is set far larger than the icon or the buttons, so it alone sets its row and
    // column. The hint less this size then leaves the rest: a 3290x3250 hint gives 90x50. FitText
    // later replaces this fixed size.
    const QSize large(4 * kWidestWidth, 4 * kWidestWidth);  // beyond the icon's height and the buttons' width
    area_->setFixedSize(large);
    layout()->invalidate();
    return layout()->totalSizeHint() - large;
}

void MessageWindow::FitText(const QString& text)
{
    const QSize beside = SizeBesideText();
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // A border of at least 4 px is assumed, whatever the style reports.
    const int border = std::max(style()->pixelMetric(QStyle::PM_DefaultFrameWidth), kFrameBorder);
    const QSize frame(2 * border, title + 2 * border);  // a window manager's
    // This is the space left for the text on the available screen once the title bar, the borders
    // and the other parts are taken off.
    const QSize room = screen()->availableGeometry().size() - frame - beside;
    const int scrollBar = area_->verticalScrollBar()->sizeHint().width();
    const QFontMetricsF metrics(text_->font());
    // The scroll bar's width is held back, so that one can still be added without passing the
    // screen.
    const int widest = std::min(kWidestWidth - beside.width(), room.width() - scrollBar);
    const int width = WrapWidth(text, metrics, kUsualWidth - beside.width(), widest);
    text_->setText(BreakableText(text, metrics, width));
    text_->setWordWrap(true);
    // The label gets exactly the height that its wrapped lines need at this width.
    text_->setFixedSize(width, text_->heightForWidth(width));
    const bool scrolls = text_->height() > room.height();
    const int lineHeight = text_->fontMetrics().lineSpacing();
    area_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area_->verticalScrollBar()->setSingleStep(lineHeight);
    // The room is rounded down to whole lines, but kept to at least one: 700 px at 17 px a line
    // gives 697, that is 41 lines.
    const int wholeLines = std::max(lineHeight, room.height() - room.height() % lineHeight);
    area_->setFixedSize(width + (scrolls ? scrollBar : 0), scrolls ? wholeLines : text_->height());
}

MsgResult RunMessageWindow(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons)
{
    // The active window, which may be null, is the parent; exec blocks until the box closes, and
    // the answer is read afterwards.
    MessageWindow box(DisplayText(text), Latin1(caption), icon, buttons, QApplication::activeWindow());
    box.exec();
    return box.Answer();
}
