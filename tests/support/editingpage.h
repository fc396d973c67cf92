#pragma once

#include "dialogtest.h"
#include "optionframetest.h"

#include "imageviewerwidget.h"
#include "iqeditingframe.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace testsupport {

// An editing page as the main window holds it, with its controls found by
// name; a picture of it is kept when the test fails.
struct EditingPage
{
    IQEditingFrame page;
    QSignalSpy changed{&page, &IQEditingFrame::imageChanged};
    GrabOnFailure grab{&page};

    EditingPage() { page.resize(1200, 860); }

    bool show()
    {
        page.show();
        return QTest::qWaitForWindowExposed(&page);
    }

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return testsupport::control<T>(const_cast<IQEditingFrame *>(&page), name);
    }

    QListWidget *strip() const { return control<QListWidget>("fileListWidget"); }
    ImageViewerWidget *viewer() const { return page.findChild<ImageViewerWidget *>(); }
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    bool enabled(const char *button) const { return control(button)->isEnabled(); }
    bool frameControlsShown() const { return !control("pageFrame")->isHidden(); }

    void edit(const char *name, Input input, const QString &argument)
    {
        applyInput(control(name), input, argument);
    }
};

} // namespace testsupport
