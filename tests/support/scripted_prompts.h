#pragma once
// A Prompts that answers from a script and records what was asked, for window tests.

#include <QString>
#include <QStringList>
#include <deque>
#include <stdexcept>

#include "ui/prompts.h"

namespace kq7::testing {

class ScriptedPrompts final : public ui::Prompts {
public:
    // Answers, consumed in order. An unscripted question or dialog fails the test run
    // loudly instead of blocking.
    std::deque<bool> answers;
    std::deque<QString> openNames;
    std::deque<QString> saveNames;

    QStringList informations, errors, questions;
    int openDialogs = 0, saveDialogs = 0;

    void information(QWidget*, const QString& text) override { informations << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    bool question(QWidget*, const QString& text, ui::QuestionIcon) override {
        questions << text;
        return next(answers, "question: " + text);
    }
    QString openFileName(QWidget*, const QString&, const QString&) override {
        ++openDialogs;
        return next(openNames, QStringLiteral("open dialog"));
    }
    QString saveFileName(QWidget*, const QString&, const QString&) override {
        ++saveDialogs;
        return next(saveNames, QStringLiteral("save dialog"));
    }

private:
    template <typename T>
    static T next(std::deque<T>& queue, const QString& what) {
        if (queue.empty()) throw std::logic_error(("unscripted " + what).toStdString());
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace kq7::testing
