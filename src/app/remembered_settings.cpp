/*
 * Keeps the editor's remembered choices in one INI file through a QSettings object owned by the
 * instance. The constructor first judges the file (is it a file, is it well formed, can it be
 * read), and any problem empties what was read, so every getter falls back to its default. Each
 * choice has a fixed key; folders and window geometries add a dialog kind or object name to a
 * prefix. forget empties the file and stops later geometry saves for the rest of the run.
 */
#include "app/remembered_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QWidget>

namespace kq7::app {

namespace {

const QString kLanguage = QStringLiteral("language");
const QString kInputPort = QStringLiteral("midi/input");
const QString kOutputPort = QStringLiteral("midi/output");
// Prefixes ending in a slash, so each dialog kind or window object name becomes its own key in one
// INI group.
const QString kFolders = QStringLiteral("folders/");
const QString kGeometry = QStringLiteral("geometry/");
const QString kLiveEditing = QStringLiteral("liveEditing");
const QString kLibraryFolder = QStringLiteral("library/folder");

// Whether the file is what this program writes: UTF-8 text of sections, key=value lines
// and comments. QSettings reads much else without complaint (a line without "=" is
// passed over), and a half-read file is no better than none.
bool wellFormed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;  // reported as unreadable, or absent
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return false;
    // Each line must be blank, a comment starting with ; or #, a [section] with a non-empty name,
    // or a key that starts with none of =, [ or whitespace, then = and any value; surrounding
    // whitespace is allowed.
    static const QRegularExpression line(QStringLiteral("^\\s*(|[;#].*|\\[[^\\]]+\\]|[^=\\[\\s][^=]*=.*)\\s*$"));
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        QString trimmed = l;
        // A file with CRLF line ends leaves a \r on each line after splitting on \n, which the
        // control-character check below would otherwise reject.
        if (trimmed.endsWith(QLatin1Char('\r'))) trimmed.chop(1);
        if (!line.match(trimmed).hasMatch()) return false;
        for (const QChar c : trimmed)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t')) return false;
    }
    return true;
}

QString readProblem(const QString& path, QSettings::Status status) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("RememberedSettings", "%1 はファイルではありません．").arg(path);
    // Format is judged before access, so a readable but garbled file is reported as malformed;
    // wellFormed passes files it cannot open, leaving them to the access check.
    if (status == QSettings::FormatError || !wellFormed(path))
        return QCoreApplication::translate("RememberedSettings", "%1 の形式が正しくありません．").arg(path);
    if (status == QSettings::AccessError || (info.exists() && !info.isReadable()))
        return QCoreApplication::translate("RememberedSettings", "%1 を読めません．").arg(path);
    return {};
}

}  // namespace

QString RememberedSettings::defaultPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("kq7-editor/kq7-editor.conf"));
}

RememberedSettings::RememberedSettings(const QString& path)
    : path_(path), settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {
    // An empty problem covers both a good file and a missing one, since none of the checks fires
    // for a path that does not exist.
    problem_ = readProblem(path_, settings_->status());
    // Whatever was read of a bad file is not trusted: the defaults, and the file is
    // written anew at the next change.
    if (!problem_.isEmpty()) settings_->clear();
}

RememberedSettings::~RememberedSettings() = default;

LanguageChoice RememberedSettings::language() const {
    return languageChoiceFromKey(settings_->value(kLanguage).toString());
}

void RememberedSettings::setLanguage(LanguageChoice choice) { settings_->setValue(kLanguage, languageChoiceKey(choice)); }

QString RememberedSettings::inputPort() const { return settings_->value(kInputPort).toString(); }
QString RememberedSettings::outputPort() const { return settings_->value(kOutputPort).toString(); }

void RememberedSettings::setPorts(const QString& input, const QString& output) {
    settings_->setValue(kInputPort, input);
    settings_->setValue(kOutputPort, output);
}

QString RememberedSettings::folder(const QString& kind) const {
    // An empty kind has no key of its own: reading gives an empty folder and setFolder ignores it,
    // so nothing is stored under the bare prefix.
    return kind.isEmpty() ? QString() : settings_->value(kFolders + kind).toString();
}

void RememberedSettings::setFolder(const QString& kind, const QString& folder) {
    if (!kind.isEmpty()) settings_->setValue(kFolders + kind, folder);
}

void RememberedSettings::rememberGeometry(const QWidget& window) {
    // After forget, the window places saved as the program ends do not refill the file that was
    // just emptied.
    if (forgotten_) return;
    settings_->setValue(kGeometry + window.objectName(), window.saveGeometry());
}

bool RememberedSettings::restoreGeometry(QWidget& window) const {
    const QByteArray kept = settings_->value(kGeometry + window.objectName()).toByteArray();
    // QWidget::restoreGeometry moves a window whose screen is gone onto the nearest one.
    return !kept.isEmpty() && window.restoreGeometry(kept);
}

bool RememberedSettings::liveEditing() const { return settings_->value(kLiveEditing, true).toBool(); }
void RememberedSettings::setLiveEditing(bool on) { settings_->setValue(kLiveEditing, on); }
QString RememberedSettings::libraryFolder() const { return settings_->value(kLibraryFolder).toString(); }
void RememberedSettings::setLibraryFolder(const QString& folder) { settings_->setValue(kLibraryFolder, folder); }

void RememberedSettings::forget() {
    settings_->clear();
    // Writes the emptied file at once instead of waiting for the next change or destruction.
    settings_->sync();
    forgotten_ = true;
}

void RememberedSettings::sync() { settings_->sync(); }

}  // namespace kq7::app
