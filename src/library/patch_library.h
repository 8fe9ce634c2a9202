#pragma once
// The patch files of the library folder as the library window lists them: a scan on a
// worker thread hands its findings to the UI thread in small batches (the window paints
// and takes keys while a large folder is read), and the folder is watched, so files that
// other programs add, rename or remove come and go without a restart.

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "library/library_folder.h"

namespace kq7::library {

class PatchLibrary : public QObject {
    Q_OBJECT
public:
    explicit PatchLibrary(QObject* parent = nullptr);
    ~PatchLibrary() override;

    // Lists the folder anew (made when missing); the entries of the previous folder go.
    void setFolder(const QString& folder);
    const QString& folder() const { return root_; }
    bool scanning() const { return scansRunning_ > 0; }
    const QHash<QString, PatchEntry>& entries() const { return entries_; }

    // Changes the program made itself, told at once rather than when the watcher notices.
    void fileAdded(const QString& path);
    void fileRemoved(const QString& path);
    void fileRenamed(const QString& from, const QString& to);

Q_SIGNALS:
    void scanStarted();
    // New files, and files whose contents changed (same path).
    void entriesFound(const QList<kq7::library::PatchEntry>& entries);
    void entriesGone(const QStringList& paths);
    // A scan has listed this many files so far: room for them can be made while the list
    // is still short, not in one long step when it fills up.
    void entriesExpected(qsizetype count);
    void scanFinished();
    // The folder cannot be made, read or has gone; empty once it can be read again.
    void folderProblemChanged(const QString& problem);

private:
    struct Scan;
    // What a worker hands over: a batch of entries, or the end of its scan.
    struct Delivery {
        int generation = 0;
        QList<PatchEntry> batch;
        qsizetype listed = 0;  // files the scan has listed so far
        bool finished = false;
        QString below;
        QSet<QString> seen;
        QStringList folders;
        QString problem;
    };
    void deliver(Delivery delivery);
    // Takes deliveries for a few milliseconds, then lets the event loop run.
    void drain();
    void startScan(const QString& below);
    void runScan(std::shared_ptr<Scan> scan);
    void takeBatch(int generation, const QList<PatchEntry>& batch, qsizetype listed);
    void finishScan(int generation, const QString& below, const QSet<QString>& seen, const QStringList& folders,
                    const QString& problem);
    void setProblem(const QString& problem);
    void directoryChanged(const QString& path);
    void rescanChanged();
    void stopScans();

    QString root_;
    QString problem_;
    QHash<QString, PatchEntry> entries_;
    QFileSystemWatcher watcher_;
    QTimer changeTimer_;
    QSet<QString> changedFolders_;
    int generation_ = 0;
    int scansRunning_ = 0;
    std::vector<std::thread> workers_;
    std::mutex deliveriesMutex_;
    std::deque<Delivery> deliveries_;
    bool drainPosted_ = false;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace kq7::library

Q_DECLARE_METATYPE(kq7::library::PatchEntry)
