#include "library/patch_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <system_error>

namespace kq7::library {

namespace {

// A batch goes to the UI thread at least this often, so the list grows while it is read.
constexpr int kBatchMs = 12;
constexpr int kBatchEntries = 64;
// The UI thread takes deliveries for this long at a time (at least one a turn, and no more
// when the next would likely take it past this).
constexpr int kDrainMs = 6;

// Threads that read the files at once.
constexpr int kReaders = 6;

// The scan's threads give way to the UI thread: reading a warm folder is all CPU, and the
// window must stay quick while it runs.
void lowerThreadPriority() { setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10); }

QString clean(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

bool isBelow(const QString& path, const QString& folder) {
    return path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

}  // namespace

struct PatchLibrary::Scan {
    int generation = 0;
    QString root;
    QString below;
    QHash<QString, PatchEntry> known;  // what the list holds below `below`, by path
    std::shared_ptr<std::atomic<bool>> cancel;
};

PatchLibrary::PatchLibrary(QObject* parent) : QObject(parent), cancel_(std::make_shared<std::atomic<bool>>(false)) {
    changeTimer_.setSingleShot(true);
    // Several changes in a row (a copy of many files) make one rescan.
    changeTimer_.setInterval(150);
    connect(&changeTimer_, &QTimer::timeout, this, &PatchLibrary::rescanChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PatchLibrary::directoryChanged);
}

PatchLibrary::~PatchLibrary() { stopScans(); }

void PatchLibrary::stopScans() {
    cancel_->store(true);
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
    workers_.clear();
    {
        std::lock_guard lock(deliveriesMutex_);
        deliveries_.clear();
    }
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    scansRunning_ = 0;
}

void PatchLibrary::setFolder(const QString& folder) {
    stopScans();
    ++generation_;
    changeTimer_.stop();
    changedFolders_.clear();
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!entries_.isEmpty()) {
        const QStringList gone = entries_.keys();
        entries_.clear();
        Q_EMIT entriesGone(gone);
    }
    root_ = clean(folder);
    if (!QDir().mkpath(root_)) {
        setProblem(QCoreApplication::translate("PatchLibrary", "The library folder %1 cannot be made.").arg(root_));
        return;
    }
    startScan(root_);
}

void PatchLibrary::setProblem(const QString& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    Q_EMIT folderProblemChanged(problem_);
}

void PatchLibrary::startScan(const QString& below) {
    auto scan = std::make_shared<Scan>();
    scan->generation = generation_;
    scan->root = root_;
    scan->below = below;
    scan->cancel = cancel_;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if (below == root_ || isBelow(it.key(), below)) scan->known.insert(it.key(), it.value());
    // A finished worker is joined before the next starts; only one reads at a time.
    for (std::thread& worker : workers_)
        if (worker.joinable()) worker.join();
    workers_.clear();
    ++scansRunning_;
    if (scansRunning_ == 1) Q_EMIT scanStarted();
    workers_.emplace_back([this, scan] { runScan(scan); });
}

void PatchLibrary::runScan(std::shared_ptr<Scan> scan) {
    lowerThreadPriority();
    QSet<QString> seen;
    QStringList folders;
    QString problem;

    // The files are read by a few readers while this thread walks the folders: a folder not
    // in the page cache costs one disk wait a file, and the disk serves several at once.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QString> toRead;
    bool walked = false;
    qsizetype listed = 0;  // under `mutex`
    QList<PatchEntry> batch;  // under `mutex`, as is `sinceBatch`
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    const auto post = [&] {
        if (batch.isEmpty()) return;
        deliver({.generation = scan->generation, .batch = std::move(batch), .listed = listed, .finished = false, .below = {}, .seen = {},
                 .folders = {}, .problem = {}});
        batch.clear();
        sinceBatch.restart();
    };
    const auto read = [&] {
        lowerThreadPriority();
        for (;;) {
            QString path;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return walked || !toRead.empty() || scan->cancel->load(); });
                if (scan->cancel->load() || toRead.empty()) return;
                path = std::move(toRead.front());
                toRead.pop_front();
            }
            const auto known = scan->known.constFind(path);
            if (known != scan->known.cend()) {
                const QFileInfo info(path);
                if (known->modified == info.lastModified() && known->size == info.size()) continue;
            }
            PatchEntry entry = readEntry(scan->root, path);
            std::lock_guard lock(mutex);
            batch.append(std::move(entry));
            if (batch.size() >= kBatchEntries || sinceBatch.elapsed() >= kBatchMs) post();
        }
    };
    std::vector<std::thread> readers;
    try {
        for (int i = 0; i < kReaders; ++i) readers.emplace_back(read);
    } catch (const std::system_error&) {
        // No more threads to be had: fewer readers, or this thread reads after its walk.
    }

    const QFileInfo belowInfo(scan->below);
    if (!belowInfo.isDir() || !belowInfo.isReadable()) {
        if (scan->below == scan->root) {
            problem = belowInfo.exists()
                          ? QCoreApplication::translate("PatchLibrary", "The library folder %1 cannot be read.").arg(scan->root)
                          : QCoreApplication::translate("PatchLibrary", "The library folder %1 is gone.").arg(scan->root);
        }
    } else {
        folders << scan->below;
        QDirIterator it(scan->below, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext() && !scan->cancel->load()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir()) {
                folders << info.absoluteFilePath();
                continue;
            }
            if (!isPatchFileName(info.fileName())) continue;
            QString path = info.absoluteFilePath();
            seen.insert(path);
            {
                std::lock_guard lock(mutex);
                toRead.push_back(std::move(path));
                ++listed;
            }
            wake.notify_one();
        }
    }
    {
        std::lock_guard lock(mutex);
        walked = true;
    }
    wake.notify_all();
    read();  // what is left, beside the readers
    for (std::thread& reader : readers) reader.join();
    if (scan->cancel->load()) return;
    post();
    deliver({.generation = scan->generation, .batch = {}, .listed = listed, .finished = true, .below = scan->below, .seen = std::move(seen),
             .folders = std::move(folders), .problem = problem});
}

void PatchLibrary::deliver(Delivery delivery) {
    std::lock_guard lock(deliveriesMutex_);
    deliveries_.push_back(std::move(delivery));
    if (drainPosted_) return;
    drainPosted_ = true;
    QMetaObject::invokeMethod(this, &PatchLibrary::drain, Qt::QueuedConnection);
}

void PatchLibrary::drain() {
    QElapsedTimer slice;
    slice.start();
    qint64 lastNs = 0;  // what the last delivery of this turn took: the next may take as long
    for (;;) {
        Delivery delivery;
        {
            std::lock_guard lock(deliveriesMutex_);
            if (deliveries_.empty()) {
                drainPosted_ = false;
                return;
            }
            if (lastNs > 0 && slice.nsecsElapsed() + lastNs > kDrainMs * 1'000'000) {
                // The rest in a later turn: the window paints and takes keys between. A
                // timer, not a posted call: posted calls one after another would keep the
                // event loop from its timers and input.
                QTimer::singleShot(1, this, &PatchLibrary::drain);
                return;
            }
            delivery = std::move(deliveries_.front());
            deliveries_.pop_front();
        }
        const qint64 before = slice.nsecsElapsed();
        if (delivery.finished)
            finishScan(delivery.generation, delivery.below, delivery.seen, delivery.folders, delivery.problem);
        else
            takeBatch(delivery.generation, delivery.batch, delivery.listed);
        lastNs = std::max<qint64>(slice.nsecsElapsed() - before, 1);
    }
}

void PatchLibrary::takeBatch(int generation, const QList<PatchEntry>& batch, qsizetype listed) {
    if (generation != generation_) return;
    if (listed > entries_.capacity()) {
        entries_.reserve(listed);
        Q_EMIT entriesExpected(listed);
    }
    for (const PatchEntry& entry : batch) entries_.insert(entry.path, entry);
    Q_EMIT entriesFound(batch);
}

void PatchLibrary::finishScan(int generation, const QString& below, const QSet<QString>& seen,
                              const QStringList& folders, const QString& problem) {
    if (generation != generation_) return;
    QStringList gone;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
        if ((below == root_ || isBelow(it.key(), below)) && !seen.contains(it.key())) gone << it.key();
    for (const QString& path : gone) entries_.remove(path);
    if (!gone.isEmpty()) Q_EMIT entriesGone(gone);

    const QStringList watched = watcher_.directories();
    QStringList add;
    for (const QString& folder : folders)
        if (!watched.contains(folder)) add << folder;
    if (!add.isEmpty()) watcher_.addPaths(add);
    // The folder that vanished is watched again once it is back; its parent tells.
    if (!problem.isEmpty()) {
        const QString parent = QFileInfo(root_).absolutePath();
        if (QFileInfo(parent).isDir() && !watcher_.directories().contains(parent)) watcher_.addPath(parent);
    }
    if (below == root_) {
        setProblem(problem);
        const QString parent = QFileInfo(root_).absolutePath();
        if (problem.isEmpty() && parent != root_ && watcher_.directories().contains(parent)) watcher_.removePath(parent);
    }

    --scansRunning_;
    if (!changedFolders_.isEmpty() && !changeTimer_.isActive()) {
        rescanChanged();
    } else if (scansRunning_ == 0) {
        Q_EMIT scanFinished();
    }
}

void PatchLibrary::directoryChanged(const QString& path) {
    // The parent of the library folder is watched only while the folder is gone.
    changedFolders_.insert(isBelow(path, root_) ? clean(path) : root_);
    changeTimer_.start();
}

void PatchLibrary::rescanChanged() {
    if (changedFolders_.isEmpty() || scansRunning_ > 0) return;
    // The uppermost changed folder covers the ones below it.
    QString below;
    for (const QString& folder : std::as_const(changedFolders_))
        if (below.isEmpty() || folder.size() < below.size()) below = folder;
    for (auto it = changedFolders_.begin(); it != changedFolders_.end();)
        it = (*it == below || isBelow(*it, below)) ? changedFolders_.erase(it) : std::next(it);
    if (!problem_.isEmpty() && QFileInfo(root_).isDir()) below = root_;
    startScan(below);
}

void PatchLibrary::fileAdded(const QString& path) {
    const PatchEntry entry = readEntry(root_, clean(path));
    entries_.insert(entry.path, entry);
    Q_EMIT entriesFound({entry});
}

void PatchLibrary::fileRemoved(const QString& path) {
    if (entries_.remove(clean(path)) > 0) Q_EMIT entriesGone({clean(path)});
}

void PatchLibrary::fileRenamed(const QString& from, const QString& to) {
    fileRemoved(from);
    fileAdded(to);
}

}  // namespace kq7::library
