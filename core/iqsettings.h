#pragma once

#include <QString>

#include <memory>

class QSettings;
class QVariant;

// The program's own persistent choices in "IQSettings.ini" (INI, application
// data folder): language, the last folder of each chooser, batch qualities.
// Every setter writes the file at once, so nothing needs saving at exit, and
// the getters read through the file every time (no cached copies here).
// GUI thread only.
class IQSettings
{
public:
    // The process-wide store, created on first use and kept until the end.
    static IQSettings *instance();

    // A store on a file of its own; the program itself only uses instance().
    explicit IQSettings(const QString &fileName);
    ~IQSettings();

    IQSettings(const IQSettings &) = delete;
    IQSettings &operator=(const IQSettings &) = delete;

    int language() const;
    int jpegQuality() const;
    int webpQuality() const;
    int gifQuality() const;
    int tiffCompression() const;
    int overwrite() const;
    int showGuide() const;
    int combineAsGif() const;

    void setLanguage(int value);
    void setJpegQuality(int value);
    void setWebpQuality(int value);
    void setGifQuality(int value);
    void setTiffCompression(int value);
    void setOverwrite(int value);
    void setShowGuide(int value);
    void setCombineAsGif(int value);

    // Folder getters never hand out a folder that is gone: they fall back to
    // defaultFolder() without touching the stored text.
    QString lastOpenDir() const;
    QString lastStampDir() const;
    QString lastSaveDir() const;
    QString lastBatchDir() const;
    QString lastBatchRenameDir() const;

    void setLastOpenDir(const QString &folder);
    void setLastStampDir(const QString &folder);
    void setLastSaveDir(const QString &folder);
    void setLastBatchDir(const QString &folder);
    void setLastBatchRenameDir(const QString &folder);

    // The first Pictures folder that exists, else home, else the current folder.
    static QString defaultFolder();

    // Where instance() keeps its file.
    static QString defaultFileName();

private:
    int number(const QString &key, const QVariant &fallback) const;
    void setNumberText(const QString &key, int value);
    QString folder(const QString &key) const;
    void write(const QString &key, const QVariant &value);

    std::unique_ptr<QSettings> m_settings;
};
