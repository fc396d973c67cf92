#include "filenamevalidator.h"

#include "fieldtext.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Without a width, any length goes. With one, it keeps the text it last
// accepted, which is what the next typing or paste went into, and the
// selection or cursor that edit replaces: one such validator per edit.
class FileNameValidator : public QValidator
{
public:
    explicit FileNameValidator(QObject *parent, int width = -1, const QString &start = QString())
        : QValidator(parent)
        , width(width)
        , accepted(start)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        static const QString refused = QStringLiteral("\\/:*?\"<>|");
        for (const QChar c : std::as_const(input)) {
            if (refused.contains(c))
                return Invalid;
        }
        if (width < 0)
            return Acceptable;
        // The edit takes over a text changed here, cursor included.
        const TextSpan cut = fieldOverflow(accepted, input, pos, width, replaced);
        if (!cut.isEmpty()) {
            input.remove(cut.from, cut.to - cut.from);
            if (pos > cut.from)
                pos = int(std::max(cut.from, pos - (cut.to - cut.from)));
        }
        accepted = input;
        return Acceptable;
    }

    void setReplaced(const TextSpan &span) { replaced = span; }

private:
    const int width;
    mutable QString accepted;
    TextSpan replaced;
};

// What the edit's next typing or paste takes the place of.
TextSpan selectedSpan(const QLineEdit *edit)
{
    if (!edit->hasSelectedText())
        return {edit->cursorPosition(), edit->cursorPosition()};
    return {edit->selectionStart(), edit->selectionStart() + edit->selectionLength()};
}

} // namespace

QValidator *createFileNameValidator(QObject *parent)
{
    return new FileNameValidator(parent);
}

void makeFileNameField(QLineEdit *edit, int width)
{
    edit->setMaxLength(32767); // QLineEdit's own default, the largest it takes
    auto *validator = new FileNameValidator(edit, width, edit->text());
    // By the time the validator sees an edit's text the selection it
    // replaced is gone, and the two texts alone cannot always tell where the
    // new text began; the selection is noted here as it changes. The edit
    // tells of a change only after its validator has seen the text.
    const auto noteSelection = [edit, validator] { validator->setReplaced(selectedSpan(edit)); };
    QObject::connect(edit, &QLineEdit::selectionChanged, validator, noteSelection);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, validator, noteSelection);
    noteSelection();
    edit->setValidator(validator);
}
