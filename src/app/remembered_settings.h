#pragma once
// The choices kept between runs, in the user's configuration folder
// ($XDG_CONFIG_HOME/kq7-editor/kq7-editor.conf, an INI file): the MIDI ports by name, the
// folder of each kind of file dialog, the language, where the windows stood, send while editing, and (for
// later use) the library folder. A file that cannot be read or is
// garbled gives the defaults; the program starts all the same.

#include <QByteArray>
#include <QString>
#include <memory>

#include "app/language.h"
#include "ui/qt_prompts.h"

class QSettings;
class QWidget;

namespace kq7::app {

class RememberedSettings final : public ui::FolderMemory {
public:
    // The settings file in the user's configuration folder.
    static QString defaultPath();

    explicit RememberedSettings(const QString& path = defaultPath());
    ~RememberedSettings() override;

    const QString& path() const { return path_; }
    // Why the file could not be used (empty when it could, or when there is none yet).
    const QString& problem() const { return problem_; }

    LanguageChoice language() const;
    void setLanguage(LanguageChoice choice);

    // The chosen ports by name; empty for none.
    QString inputPort() const;
    QString outputPort() const;
    void setPorts(const QString& input, const QString& output);

    QString folder(const QString& kind) const override;
    void setFolder(const QString& kind, const QString& folder) override;

    // A window's place and size (QWidget::saveGeometry), by its object name.
    void rememberGeometry(const QWidget& window);
    // Puts a window where it was; one kept on a screen that is gone comes back onto a
    // present one. False when nothing was kept for it.
    bool restoreGeometry(QWidget& window) const;

    // Send while editing: on unless it was switched off.
    bool liveEditing() const;
    void setLiveEditing(bool on);
    QString libraryFolder() const;
    void setLibraryFolder(const QString& folder);

    // Forgets everything: the file is emptied, and window places are no longer kept in
    // this run (the windows would otherwise be kept again as the program ends).
    void forget();
    // Writes what changed; also done when the object goes.
    void sync();

private:
    QString path_;
    QString problem_;
    std::unique_ptr<QSettings> settings_;
    bool forgotten_ = false;
};

}  // namespace kq7::app
