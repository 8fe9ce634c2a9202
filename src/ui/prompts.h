#pragma once
// Every message box and file dialog of the program goes through Prompts, so that the
// windows can be driven by scripted answers in tests.

#include <QString>

class QWidget;

namespace kq7::ui {

inline constexpr const char* kApplicationTitle = "KQ-7 Editor";

enum class QuestionIcon { Warning, Question };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A plain message with the application title as caption and an OK button.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // An error with the stop icon, caption "KQ-7 Editor", OK button.
    virtual void error(QWidget* parent, const QString& text) = 0;
    // Yes/No question, caption "KQ-7 Editor"; true for Yes.
    virtual bool question(QWidget* parent, const QString& text, QuestionIcon icon) = 0;
    // File dialogs; an empty result means the user cancelled. `filter` is a Qt name
    // filter list ("Name (*.ext);;Other (*)"); `start` a folder or a proposed file.
    virtual QString openFileName(QWidget* parent, const QString& filter, const QString& start) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& filter, const QString& start) = 0;
};

// The real thing: QMessageBox and QFileDialog. The save dialog asks nothing about
// overwriting; the callers ask with their own texts.
class QtPrompts final : public Prompts {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text, QuestionIcon icon) override;
    QString openFileName(QWidget* parent, const QString& filter, const QString& start) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& start) override;
};

}  // namespace kq7::ui
