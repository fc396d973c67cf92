#include "fieldtext.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The last place at or before position where a character ends. Whether one
// ends at a place depends on the text before it and on the code point that
// starts there, so only that much is looked at: a stored text of any length
// costs what its field does.
qsizetype characterEndAtOrBefore(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(),
                               std::min(text.size(), position + 2));
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    return std::max<qsizetype>(finder.toPreviousBoundary(), 0);
}

qsizetype sharedStart(const QString &a, const QString &b)
{
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype same = 0;
    while (same < most && a.at(same) == b.at(same))
        ++same;
    return same;
}

// Where the new text that ends at cursor began, at the latest. What came
// before it is the start both texts share, and it is at least as long as
// the text grew; of the two bounds the lower is the closer one.
qsizetype latestInsertionStart(const QString &before, const QString &after, qsizetype cursor)
{
    const qsizetype grown = std::max<qsizetype>(after.size() - before.size(), 0);
    qsizetype start = std::clamp<qsizetype>(std::min(sharedStart(before, after), cursor - grown), 0, cursor);
    // A pair whose second half changed counts as new as a whole.
    if (start > 0 && start < after.size() && after.at(start - 1).isHighSurrogate() && after.at(start).isLowSurrogate())
        --start;
    return start;
}

// True when taking replaced out of before and putting what ends at cursor
// in its place gives after: the texts agree before the span and after the
// new text.
bool explainsEdit(const TextSpan &replaced, const QString &before, const QString &after, qsizetype cursor)
{
    if (replaced.from < 0 || replaced.to < replaced.from || replaced.to > before.size() || replaced.from > cursor)
        return false;
    const QStringView was(before);
    const QStringView now(after);
    return was.size() - replaced.to == now.size() - cursor && was.left(replaced.from) == now.left(replaced.from)
           && was.mid(replaced.to) == now.mid(cursor);
}

qsizetype insertionStart(const QString &before, const QString &after, qsizetype cursor,
                         const std::optional<TextSpan> &replaced)
{
    if (replaced && explainsEdit(*replaced, before, after, cursor))
        return replaced->from;
    return latestInsertionStart(before, after, cursor);
}

} // namespace

QString cutToWidth(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    return text.left(characterEndAtOrBefore(text, width));
}

TextSpan fieldOverflow(const QString &before, const QString &after, qsizetype cursor, int width,
                       std::optional<TextSpan> replaced)
{
    if (after.size() <= width)
        return {};
    cursor = std::clamp<qsizetype>(cursor, 0, after.size());
    const qsizetype start = insertionStart(before, after, cursor, replaced);
    const qsizetype rest = after.size() - cursor; // what stood after the insertion
    const qsizetype room = qsizetype(width) - start - rest;
    if (room < 0)
        return {characterEndAtOrBefore(after, width), after.size()};
    return {std::max(start, characterEndAtOrBefore(after, start + room)), cursor};
}
