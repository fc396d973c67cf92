#include "filenamevalidator.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

QValidator *createFileNameValidator(QObject *parent)
{
    static const QRegularExpression name(QStringLiteral(R"([^\\/:*?"<>|]*)"));
    return new QRegularExpressionValidator(name, parent);
}
