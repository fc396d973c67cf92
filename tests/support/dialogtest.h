#pragma once

#include "modalanswer.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <functional>

// Helpers for the dialog tests: answer the file choosers a dialog opens, read
// what they showed, and keep a picture of a dialog whose check failed.
namespace testsupport {

// What a file chooser showed.
struct ChooserLook {
    QString title;
    QString directory;
    QStringList nameFilters;
    QString defaultSuffix;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

// Records the chooser into look, then, as a user would, goes to `folder`
// (unless empty), types `name` into the chooser's own name field and
// accepts; an empty name cancels. A chooser still open afterwards (its
// replace question answered No) is cancelled.
inline std::function<void(QFileDialog *)> chooseIn(ChooserLook &look, const QString &folder, const QString &name)
{
    return [&look, folder, name](QFileDialog *dialog) {
        look.title = dialog->windowTitle();
        look.directory = dialog->directory().absolutePath();
        look.nameFilters = dialog->nameFilters();
        look.defaultSuffix = dialog->defaultSuffix();
        look.acceptMode = dialog->acceptMode();
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(name);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
        if (dialog->isVisible())
            dialog->reject();
    };
}

// The dialog's control of that object name, with a warning when there is none.
template<typename T = QWidget>
T *control(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// The entries of a combo box joined by "|".
inline QString comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items.join(QLatin1Char('|'));
}

// Keeps a picture of the widget when the test function fails, in the
// temporary folder, named after the test and its data row.
class GrabOnFailure
{
public:
    explicit GrabOnFailure(QWidget *widget)
        : m_widget(widget)
    {
    }
    GrabOnFailure(const GrabOnFailure &) = delete;
    GrabOnFailure &operator=(const GrabOnFailure &) = delete;

    ~GrabOnFailure()
    {
        if (!m_widget || !QTest::currentTestFailed())
            return;
        QString tag = QString::fromLatin1(QTest::currentDataTag());
        tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        const QString path = QDir::temp().filePath(
            QStringLiteral("%1-%2-%3.png")
                .arg(QLatin1String(m_widget->metaObject()->className()),
                     QLatin1String(QTest::currentTestFunction()), tag));
        if (m_widget->grab().save(path))
            qInfo("dialog at the failure: %s", qPrintable(path));
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace testsupport
