#pragma once
// The status memo of the main window as the parts of the shell write to it.

#include <QPlainTextEdit>
#include <QString>

namespace kq7::app {

class StatusLog {
public:
    virtual ~StatusLog() = default;
    virtual void clear() = 0;
    virtual void append(const QString& line) = 0;
};

// The memo widget itself.
class MemoLog final : public StatusLog {
public:
    explicit MemoLog(QPlainTextEdit& memo) : memo_(memo) {}
    void clear() override { memo_.clear(); }
    void append(const QString& line) override { memo_.appendPlainText(line); }

private:
    QPlainTextEdit& memo_;
};

}  // namespace kq7::app
