#pragma once
// A message far longer than any path would take a box minutes to lay out:
// such a text keeps its beginning and its end around an ellipsis.
#include <QString>

// The most characters a box shows.
inline constexpr qsizetype kLongestMessage = 10000;

// The text as it is when it has at most `most` characters; else its first
// and last characters, cut between characters, around an ellipsis, `most`
// characters in all or a few fewer.
QString ShortenedText(const QString& text, qsizetype most = kLongestMessage);
