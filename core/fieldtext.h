#pragma once

#include <QString>

#include <optional>

// Texts kept to a field's length. Lengths count UTF-16 code units, as the
// edits do; a cut falls only where a character as a reader sees it ends (a
// grapheme cluster: a letter with its accents, a surrogate pair, an emoji
// with its modifiers and joiners, a flag), so no text ends in a bare "e"
// that was typed as an "é", or in half an emoji.

// The longest start of text that holds at most width code units and ends
// where a character ends; empty for a width below 1.
QString cutToWidth(const QString &text, int width);

// Code units [from, to) of an edited text.
struct TextSpan
{
    qsizetype from = 0;
    qsizetype to = 0;

    bool isEmpty() const { return to <= from; }
};

// What to take out of an edit's text so that it keeps to width, after a
// typing or a paste that ended at cursor turned `before` into `after`:
// the end of what came in, so that of the new text only its longest start
// that fits and ends where a character ends stays; nothing when after fits.
// Should before itself be longer than width, the whole text is cut as
// cutToWidth does.
//
// replaced is the span of before that the edit took the place of (its
// selection, or an empty span at its cursor), where the edit can tell it.
// Without it, where the new text began is worked out from the two texts,
// which cannot tell a selected "e" pasted over with "é" from an accent put
// after the "e": the first must not keep the pasted "e" alone. A span that
// does not fit the two texts is not used.
TextSpan fieldOverflow(const QString &before, const QString &after, qsizetype cursor, int width,
                       std::optional<TextSpan> replaced = std::nullopt);
