#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

class SingleInstanceApplicationPrivate;

// The program's application object. Its constructor lets one process per key
// run: the first one registers in a small record that every start maps from a
// file of the user's, and listens on a local server of the same name; a later
// one with the same key announces itself to it over the local socket and ends
// the process with status 0. The key covers the application's identity,
// version, executable path and (PerUser) the user's login name, so each user
// and each installed copy has its own.
// GUI thread only.
class SingleInstanceApplication : public QApplication
{
    Q_OBJECT

public:
    // Bit flags for the constructor's options.
    enum Option {
        PerUser = 1,
        NotifySecondary = 4,
        KeyWithoutVersion = 8,
        KeyWithoutPath = 16,
    };

    SingleInstanceApplication(int &argc, char **argv, bool allowSecondary, int options, int timeoutMs,
                              const QString &userData = QString());
    ~SingleInstanceApplication() override;

    // A start that found no folder for the guard's files runs without the
    // guard, as its own primary.
    bool isPrimaryInstance() const;
    bool isSecondaryInstance() const;
    quint32 instanceIndex() const;
    qint64 primaryProcessId() const;
    QString primaryUserName() const;
    QString currentUserName() const;
    QStringList userDataList() const;

    // Sends one message to the primary; false in the primary itself.
    bool sendToPrimary(const QByteArray &message, int timeoutMs);

    // Stops being the primary while the process goes on: closes the server and
    // clears the record, so that a new copy started now (the restart after a
    // language change) becomes the primary instead of announcing itself to a
    // process that is about to end.
    void releasePrimary();

signals:
    void instanceStarted();
    void receivedMessage(uint instanceId, QByteArray message);

private:
    [[noreturn]] void abortWithError();
    // Takes the record's lock once more while the constructor waits for it.
    void lockAgainOrAbort();

    SingleInstanceApplicationPrivate *d = nullptr;
};
