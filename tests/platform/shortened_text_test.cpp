/*
 * Checks ShortenedText, which returns a text within the limit unchanged and otherwise joins its
 * beginning and end with an ellipsis, never splitting a character.
 */
#include <gtest/gtest.h>

#include "platform/ShortenedText.h"

TEST(ShortenedText, ATextWithinTheLimitStaysAsItIs)
{
    // An empty text, a short one, and one exactly kLongestMessage code units long.
    for (const QString text : {QString(), QString("Error in line 2"), QString(kLongestMessage, 'n')})
        EXPECT_EQ(ShortenedText(text), text);
    EXPECT_EQ(ShortenedText("abcde", 5), "abcde");
}

// The beginning and the end around an ellipsis, within the limit.
TEST(ShortenedText, ALongerTextKeepsItsBeginningAndItsEnd)
{
    const QString text = "Cannot create file \"" + QString(1000000, 'n') + ".xch\"";
    const QString shortened = ShortenedText(text);
    EXPECT_LE(shortened.size(), kLongestMessage);
    EXPECT_GE(shortened.size(), kLongestMessage - 2);
    // 4999 code units on each side plus the ellipsis make 9999.
    EXPECT_EQ(shortened, text.left(4999) + QChar(u'\u2026') + text.right(4999));
    // With a limit of 5: two code units, the ellipsis and two more.
    EXPECT_EQ(ShortenedText("abcdefghijk", 5), QString("ab") + QChar(u'\u2026') + "jk");
}

// A character of two code units, a letter with its accent and a line end
// of CR LF are never cut at the ellipsis.
TEST(ShortenedText, CharactersStayWhole)
{
    const QString smiley = QString::fromUtf8("\U0001F600");
    const QString accented = QString::fromUtf8("e\u0301");
    for (const QString& character : {smiley, accented, QString("\r\n")}) {
        // With a limit of 9, a head of 3 or 4 makes the cut fall either right before the character
        // or inside it.
        for (qsizetype head : {3, 4}) {
            const QString text = QString(head, 'a') + character + QString(20, 'b') + character + QString(head, 'c');
            const QString shortened = ShortenedText(text, 9);
            const qsizetype cut = shortened.indexOf(QChar(u'\u2026'));
            ASSERT_GE(cut, 0);
            EXPECT_TRUE(text.startsWith(shortened.left(cut))) << head;
            EXPECT_TRUE(text.endsWith(shortened.mid(cut + 1))) << head;
            for (const QString& part : {shortened.left(cut), shortened.mid(cut + 1)}) {
                // Its first and last code units appear only as often as the whole character, so no
                // half of it is left beside the ellipsis.
                EXPECT_EQ(part.count(character.left(1)), part.count(character)) << head << " " << part.toStdString();
                EXPECT_EQ(part.count(character.right(1)), part.count(character)) << head << " " << part.toStdString();
            }
        }
    }
}
