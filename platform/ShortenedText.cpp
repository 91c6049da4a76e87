#include "platform/ShortenedText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

constexpr char16_t kEllipsis = u'\u2026';

// The boundary between characters at the position, else the one before it
// or after it. Only the text near it is looked at: no character is as long.
qsizetype CharacterBoundary(const QString& text, qsizetype at, bool after)
{
    constexpr qsizetype kNear = 32;
    const qsizetype from = std::max<qsizetype>(0, at - kNear);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.mid(from, at - from + kNear));
    characters.setPosition(at - from);
    if (!characters.isAtBoundary())
        after ? characters.toNextBoundary() : characters.toPreviousBoundary();
    return from + characters.position();
}

}  // namespace

QString ShortenedText(const QString& text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    const qsizetype half = std::max<qsizetype>(0, (most - 1) / 2);
    const qsizetype headEnd = CharacterBoundary(text, half, false);
    const qsizetype tailStart = CharacterBoundary(text, text.size() - half, true);
    return text.left(headEnd) + QChar(kEllipsis) + text.mid(tailStart);
}
