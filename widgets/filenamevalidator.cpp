#include "filenamevalidator.h"

#include "fieldtext.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Without a width, any length goes. With one, it keeps the text it last
// accepted, which is what the next typing or paste went into: one such
// validator per edit.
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
        const TextSpan cut = fieldOverflow(accepted, input, pos, width);
        if (!cut.isEmpty()) {
            input.remove(cut.from, cut.to - cut.from);
            if (pos > cut.from)
                pos = int(std::max(cut.from, pos - (cut.to - cut.from)));
        }
        accepted = input;
        return Acceptable;
    }

private:
    const int width;
    mutable QString accepted;
};

} // namespace

QValidator *createFileNameValidator(QObject *parent)
{
    return new FileNameValidator(parent);
}

void makeFileNameField(QLineEdit *edit, int width)
{
    edit->setMaxLength(32767); // QLineEdit's own default, the largest it takes
    edit->setValidator(new FileNameValidator(edit, width, edit->text()));
}
