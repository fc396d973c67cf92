#include "downloader.h"
#include "ui_downloader.h"

#include "lockedtemporary.h"
#include "updatenetworkmanager.h"
#include "updatesupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString partSuffix = QStringLiteral(".part");

const QString defaultFileName = QStringLiteral("QSU_Update.bin");

// What the transfer may hold before it is written: when the disk is slower
// than the network, the network waits rather than memory filling up.
constexpr qint64 readBufferBytes = 4 * 1024 * 1024;
// The piece read and written at a time.
constexpr qint64 writeChunkBytes = 256 * 1024;

// A name that stays one plain entry of the download folder: no folder
// separators of either system, no control characters, no "." or "..", and no
// longer than a file name may be here.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.toUtf8().size() > 255)
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

} // namespace

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Downloader)
    , manager(new UpdateNetworkManager)
{
    ui->setupUi(this);
    downloadDir.setPath(QDir::homePath() + QStringLiteral("/Downloads/"));

    setWindowIcon(QIcon());
    // A title bar without system menu or close button: the window ends through
    // its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    ui->openButton->setEnabled(false);
    ui->openButton->setVisible(false);

    connect(ui->stopButton, SIGNAL(clicked()), this, SLOT(cancelDownload()));
    connect(ui->openButton, SIGNAL(clicked()), this, SLOT(installUpdate()));

    setFixedSize(minimumSizeHint());
}

Downloader::~Downloader()
{
    delete ui;
    delete reply;
    // A transfer that the end of the program cut short leaves nothing.
    removePartFile();
    delete manager;
}

void Downloader::setDownloadDir(const QString &folder)
{
    if (downloadDir.absolutePath() != folder)
        downloadDir.setPath(folder);
}

QString Downloader::downloadDirPath() const
{
    return downloadDir.absolutePath();
}

void Downloader::setSha256(const QString &hex)
{
    expectedSha256 = sha256FromHex(hex);
}

float Downloader::roundToHundredths(float value)
{
    return std::round(value * 100.0f) / 100.0f;
}

void Downloader::setUrlId(QString url)
{
    urlId = url;
}

void Downloader::setFileName(QString file)
{
    if (isPlainFileName(file)) {
        fileName = file;
    } else {
        if (!file.isEmpty())
            qCWarning(lcUpdate) << "unusable download file name:" << file;
        fileName = defaultFileName;
    }
}

void Downloader::setUserAgentString(QString agent)
{
    userAgentString = agent;
}

void Downloader::setUseCustomInstallProcedures(bool custom)
{
    useCustomInstallProcedures = custom;
}

void Downloader::setMandatoryUpdate(bool mandatory_update)
{
    mandatoryUpdate = mandatory_update;
}

QString Downloader::partPath() const
{
    return downloadDir.filePath(fileName + partSuffix);
}

QString Downloader::finalPath() const
{
    return downloadDir.filePath(fileName);
}

void Downloader::startDownload(QUrl url)
{
    redirectCount = 0;
    keptPermissions = -1;
    beginDownload(url);
}

void Downloader::beginDownload(const QUrl &url)
{
    ui->progressBar->setValue(0);
    ui->stopButton->setText(tr("Stop"));
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("unknown"));

    clearUp();
    writeFailed = false;
    partFileOurs = false;
    writtenSha256.reset();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!userAgentString.isEmpty())
        request.setRawHeader("User-Agent", userAgentString.toUtf8());
    reply = manager->get(request);
    // Before the transfer starts: unbounded, a server faster than the disk
    // would have the whole download queued in memory.
    reply->setReadBufferSize(readBufferBytes);

    startTime = QDateTime::currentDateTime().toSecsSinceEpoch();

    if (!downloadDir.exists())
        downloadDir.mkpath(QStringLiteral("."));
    // The new file takes the place of an earlier one, and keeps its
    // permission bits.
    const int earlier = replacedPermissions(QFile::encodeName(finalPath()).constData());
    if (earlier >= 0)
        keptPermissions = earlier;
    removeEntry(finalPath());
    removeEntry(partPath());

    connect(reply, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
    connect(reply, SIGNAL(downloadProgress(qint64,qint64)), this, SLOT(updateProgress(qint64,qint64)));
    connect(reply, SIGNAL(finished()), this, SLOT(finished()));

    showNormal();
}

void Downloader::clearUp()
{
    partFile.reset();
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    reply->close();
    reply->deleteLater();
    reply = nullptr;
}

void Downloader::updateProgress(qint64 received, qint64 total)
{
    // The body of a redirection is not the download.
    if (!reply || reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return;

    ui->progressBar->setMinimum(0);
    if (total > 0) {
        ui->progressBar->setMaximum(100);
        ui->progressBar->setValue(int(received * 100 / total));
        calculateSizes(received, total);
        calculateTimeRemaining(received, total);
    } else {
        ui->progressBar->setMaximum(0);
        ui->progressBar->setValue(-1);
        ui->downloadLabel->setText(tr("Downloading Updates") + QStringLiteral("..."));
        ui->timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
    }
    // The data itself goes to disk as it arrives (onReadyRead), known size
    // or not.
}

void Downloader::calculateSizes(qint64 received, qint64 total)
{
    ui->downloadLabel->setText(downloadingText(received, total));
}

void Downloader::calculateTimeRemaining(qint64 received, qint64 total)
{
    const qint64 elapsed = QDateTime::currentDateTime().toSecsSinceEpoch() - startTime;
    if (elapsed < 1)
        return;
    ui->timeLabel->setText(timeRemainingText(received, total, elapsed));
}

QString Downloader::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%1 bytes").arg(bytes);
    if (bytes < 1048576)
        return tr("%1 KB").arg(bytes / 1024);
    return tr("%1 MB").arg(bytes / 1048576);
}

QString Downloader::downloadingText(qint64 received, qint64 total)
{
    return tr("Downloading updates") + QStringLiteral(" (") + sizeText(received) + QLatin1Char(' ') + tr("of")
        + QLatin1Char(' ') + sizeText(total) + QLatin1Char(')');
}

QString Downloader::timeRemainingText(qint64 received, qint64 total, qint64 elapsedSeconds)
{
    QString text;
    if (received <= 0 || elapsedSeconds <= 0) {
        // Nothing has arrived yet: there is no rate to estimate from.
        text = tr("unknown");
    } else {
        const double rate = double(received) / double(elapsedSeconds);
        // Capped so that the rounded counts below always fit.
        const double remaining = std::min(double(total - received) / rate, 1e12);
        if (remaining > 7200) {
            const qint64 hours = qint64(remaining / 3600 + 0.5);
            text = hours < 2 ? tr("about one hour") : tr("about %1 hours").arg(hours);
        } else if (remaining > 60) {
            const qint64 minutes = qint64(remaining / 60 + 0.5);
            text = minutes < 2 ? tr("1 minute") : tr("%1 minutes").arg(minutes);
        } else {
            const qint64 seconds = qint64(remaining + 0.5);
            text = seconds < 2 ? tr("1 second") : tr("%1 seconds").arg(seconds);
        }
    }
    return tr("Time remaining") + QStringLiteral(": ") + text;
}

void Downloader::writeFile(qint64, qint64)
{
    writeAvailable();
}

// Everything the reply holds goes into the ".part" file and the digest.
void Downloader::writeAvailable()
{
    // A cancelled or failed transfer is closed; what is left of it is not wanted.
    if (!reply || !reply->isOpen() || writeFailed)
        return;
    // The body of a redirection, or of an answer that reports an error (a
    // "Not Found" page), is not the download; dropped, so that it cannot fill
    // the bounded buffer and stall the transfer, nor fail to be written and
    // be reported in place of the error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid() || status >= 400) {
        reply->skip(reply->bytesAvailable());
        return;
    }
    if (reply->bytesAvailable() <= 0)
        return;
    if (!partFile && !openPartFile()) {
        failWrite();
        return;
    }
    while (reply->bytesAvailable() > 0) {
        const QByteArray chunk = reply->read(writeChunkBytes);
        if (chunk.isEmpty())
            break;
        if (partFile->write(chunk) != chunk.size()) {
            failWrite();
            return;
        }
        writtenSha256.addData(chunk);
    }
}

bool Downloader::openPartFile()
{
    // New only: the start removed the old one, so whatever holds the name
    // now (a link above all) is not ours to write through or to remove later.
    // It never allows more than the finished file will.
    const int handle = createFileWithPermissions(QFile::encodeName(partPath()).constData(), keptPermissions);
    if (handle < 0) {
        qCWarning(lcUpdate) << "cannot open" << partPath() << std::strerror(errno);
        return false;
    }
    // Unbuffered: what has been read is on disk, and a failing write shows
    // at once, not at some later flush.
    auto file = std::make_unique<QFile>();
    if (!file->open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        ::unlink(QFile::encodeName(partPath()).constData());
        return false;
    }
    partFile = std::move(file);
    partFileOurs = true;
    return true;
}

// The bytes cannot be kept: waiting for the disk would mean holding the rest
// of the transfer in memory. The transfer stops, and finished() reports it.
void Downloader::failWrite()
{
    if (partFile)
        qCWarning(lcUpdate) << "cannot write" << partPath() << partFile->errorString();
    writeFailed = true;
    partFile.reset();
    reply->abort();
}

void Downloader::finished()
{
    if (!reply)
        return;
    if (writeFailed && reply->error() == QNetworkReply::OperationCanceledError) {
        // Stopped by failWrite(), from inside the reply's own signal: the box
        // waits for the event loop.
        removeFiles();
        QMetaObject::invokeMethod(this, [this] { reportFailure(Failure::Write); }, Qt::QueuedConnection);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // Half a download is of no use; nothing resumes it.
        removePartFile();
        // A cancelled transfer ends quietly; the user asked for it.
        if (reply->error() != QNetworkReply::OperationCanceledError) {
            qCWarning(lcUpdate) << "download failed:" << reply->errorString();
            reportFailure(Failure::Download);
        }
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 307 || reply->rawHeaderList().contains("Location")) {
        followRedirect();
        return;
    }

    if (!storeDownload()) {
        removeFiles();
        reportFailure(writeFailed ? Failure::Write : Failure::Download);
        return;
    }
    emit downloadFinished(urlId, finalPath());
    installUpdate();
    clearUp();
    hide();
}

void Downloader::followRedirect()
{
    // Taken as written: the parsed header drops relative addresses.
    const QUrl location = QUrl::fromEncoded(reply->rawHeader("Location"));
    if (location.isEmpty() || !location.isValid() || ++redirectCount > maxUpdateRedirects) {
        qCWarning(lcUpdate) << "download redirection not followed:" << location.toDisplayString();
        reportFailure(Failure::Download);
        return;
    }
    const QUrl target = reply->url().resolved(location);
    clearUp();
    beginDownload(target);
}

// Puts the rest of the transfer into the ".part" file, checks it and gives it
// its final name. False leaves the caller to clean up; writeFailed tells
// whether it failed at writing.
bool Downloader::storeDownload()
{
    writeAvailable();
    if (writeFailed || reply->bytesAvailable() > 0) {
        qCWarning(lcUpdate) << "download not completely written:" << partPath();
        writeFailed = true;
        return false;
    }
    // A body without bytes still gives a file.
    if (!partFile && !openPartFile()) {
        writeFailed = true;
        return false;
    }
    // A file that came to the name meanwhile is replaced too, and so keeps
    // its permission bits.
    const int replaced = replacedPermissions(QFile::encodeName(finalPath()).constData());
    if (replaced >= 0)
        ::fchmod(partFile->handle(), mode_t(replaced));
    partFile->close();
    const bool written = partFile->error() == QFileDevice::NoError;
    partFile.reset();
    if (!written) {
        qCWarning(lcUpdate) << "cannot write" << partPath();
        writeFailed = true;
        return false;
    }
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 size = QFileInfo(partPath()).size();
    if (announced.isValid() && announced.toLongLong() != size) {
        qCWarning(lcUpdate) << "download has" << size << "bytes, announced" << announced.toLongLong();
        return false;
    }
    // Counted while it was written: the file is not read again.
    if (expectedSha256.isEmpty() || writtenSha256.result() != expectedSha256) {
        qCWarning(lcUpdate) << "download does not match its SHA-256 digest:" << partPath();
        return false;
    }
    // rename(2) replaces whatever entry holds the name, a link too, in one
    // step; QFile::rename would copy through a link it cannot rename over.
    if (std::rename(QFile::encodeName(partPath()).constData(), QFile::encodeName(finalPath()).constData()) != 0) {
        qCWarning(lcUpdate) << "cannot rename" << partPath() << "to" << finalPath();
        writeFailed = true;
        return false;
    }
    partFileOurs = false;
    return true;
}

bool Downloader::matchesSha256(const QString &path) const
{
    if (expectedSha256.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && hash.result() == expectedSha256;
}

// The entry itself, whatever it is: QFile::exists follows a link, and a
// dangling one at the part's name would stay and fail every later download.
// A folder stays.
void Downloader::removeEntry(const QString &path)
{
    ::unlink(QFile::encodeName(path).constData());
}

void Downloader::removePartFile()
{
    partFile.reset();
    if (partFileOurs)
        QFile::remove(partPath());
    partFileOurs = false;
}

void Downloader::removeFiles()
{
    removePartFile();
    QFile::remove(finalPath());
}

void Downloader::reportFailure(Failure failure)
{
    // A download that could not be written is not there to start: the box
    // says so, rather than that the package would not run.
    const QString text = failure == Failure::Write ? tr("Cannot find downloaded update!")
                                                   : tr("Cannot execute downloaded package!");
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Close);
    if (mandatoryUpdate)
        quitApplication();
}

void Downloader::installUpdate()
{
    if (useCustomInstallProcedures)
        return;

    ui->stopButton->setText(tr("Close"));
    ui->downloadLabel->setText(tr("Download complete!"));
    ui->timeLabel->setText(tr("The installer will open separately") + QStringLiteral("..."));

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    const QString text = mandatoryUpdate
        ? tr("In order to install the update, you may need to quit the application. This is a mandatory "
             "update, exiting now will close the application")
        : tr("In order to install the update, you may need to quit the application.");
    box.setText(QStringLiteral("<h3>") + text + QStringLiteral("</h3>"));
    box.setInformativeText(tr("Click \"OK\" to begin installing the update"));

    if (box.exec() == QMessageBox::Ok) {
        if (openDownload())
            quitApplication();
        return;
    }
    if (mandatoryUpdate)
        quitApplication();
    ui->openButton->setEnabled(true);
    ui->openButton->setVisible(true);
    ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
}

bool Downloader::openDownload()
{
    if (fileName.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Cannot find downloaded update!"), QMessageBox::Close);
        return false;
    }
    const QString path = finalPath();
    // Checked again right before it runs: the file may have changed since.
    if (!matchesSha256(path)) {
        qCWarning(lcUpdate) << "not starting" << path << "- it does not match its SHA-256 digest";
        removeFiles();
        reportFailure(Failure::Download);
        return false;
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    const bool ok = QProcess::startDetached(path, {}, QString());
    if (!ok)
        QMessageBox::critical(this, tr("Error"), tr("Cannot execute downloaded package!"), QMessageBox::Close);
    return ok;
}

void Downloader::cancelDownload()
{
    // Nothing running (never started, finished or already cleared away).
    if (!reply || reply->isFinished()) {
        if (mandatoryUpdate)
            quitApplication();
        hide();
        return;
    }

    QMessageBox box;
    box.setWindowTitle(tr("Updater"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setText(mandatoryUpdate ? tr("Are you sure you want to cancel the download? This is a mandatory update, "
                                     "exiting now will close the application")
                                : tr("Are you sure you want to cancel the download?"));
    if (box.exec() != QMessageBox::Yes)
        return;
    hide();
    // The transfer may have ended while the question was open.
    if (reply)
        reply->abort();
    if (mandatoryUpdate)
        quitApplication();
}

void Downloader::onReadyRead()
{
    writeAvailable();
}

void Downloader::onError(QNetworkReply::NetworkError)
{
}
