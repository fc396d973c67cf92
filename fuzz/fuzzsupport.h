#pragma once

// What the fuzz targets share: their seeds are written by code, into the
// folder that VELLUMIX_FUZZ_SEEDS names, by LLVMFuzzerInitialize, which then
// ends the process (fuzz/run.sh and the CTest replay both rely on that).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define VELLUMIX_FUZZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLUMIX_FUZZ_ASAN 1
#endif
#endif
#ifdef VELLUMIX_FUZZ_ASAN
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fuzzsupport {

inline void write(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A file a fixture maker wrote, with one more byte: the target's choice byte.
inline QByteArray withChoice(const QString &path, char choice)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    return bytes.isEmpty() ? bytes : bytes + choice;
}

// Runs writeSeeds(folder) and exits when seeds are asked for; returns otherwise.
template<typename WriteSeeds>
void writeWhenAsked(WriteSeeds writeSeeds)
{
    const QString folder = qEnvironmentVariable("VELLUMIX_FUZZ_SEEDS");
    if (folder.isEmpty())
        return;
    QDir(folder).mkpath(QStringLiteral("."));
    writeSeeds(QDir(folder));
    std::exit(0);
}

// Decoder warnings about broken input would drown the fuzzer's own output.
inline void silenceMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// A folder of the run's own for the files the code under test wants to
// read; on tmpfs where there is one, since a file is written per input.
inline QString workFolder()
{
    static const auto folder = QDir(QStringLiteral("/dev/shm")).exists()
        ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/vellumix-fuzz-XXXXXX"))
        : std::make_unique<QTemporaryDir>();
    return folder->path();
}

// Writes the input but for its last byte (the target's choice byte) to the
// work file "input.<suffix>"; its path, or empty text when it cannot.
inline QString writeInputFile(const uint8_t *data, size_t size, const char *suffix)
{
    const QString path = workFolder() + QStringLiteral("/input.") + QLatin1String(suffix);
    QFile file(path);
    if (size == 0 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(reinterpret_cast<const char *>(data), qint64(size - 1));
    return path;
}

// Runs once-per-process set-up of a system library whose own leaks are not
// ours to find (the leak checker ignores what it allocates).
template<typename SetUp>
void withoutLeakChecks(SetUp setUp)
{
#ifdef VELLUMIX_FUZZ_ASAN
    __lsan_disable();
#endif
    setUp();
#ifdef VELLUMIX_FUZZ_ASAN
    __lsan_enable();
#endif
}

// The GUI application that pixmaps and text need, made once and never
// destroyed (libFuzzer ends the process without returning from main).
inline void startGuiApplication(char *program)
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char *argv[] = {program, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace fuzzsupport
