/*
 * fileDialogFolder picks where a file dialog starts, and caseInsensitiveFilter widens each filter
 * entry's patterns. chooseSaveFile and chooseOpenFile loop over Prompts until the answer is
 * usable, and they make the overwrite and existence checks themselves.
 */
#include "ui/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kq7::ui {

QString fileDialogFolder(const QString& lastUsed) {
    const QString candidates[] = {lastUsed, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QDir(folder).absolutePath();
    return QDir::homePath();
}

QString caseInsensitiveFilter(const QString& filter) {
    // "name(patterns)", where the name may itself end in the patterns the user reads.
    static const QRegularExpression entry(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    QStringList out;
    for (const QString& item : filter.split(QStringLiteral(";;"))) {
        const QRegularExpressionMatch m = entry.match(item.trimmed());
        if (!m.hasMatch()) {
            // An entry without a trailing parenthesised list passes through unchanged.
            out << item;
            continue;
        }
        QStringList patterns;
        for (const QString& p : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            for (const QString& variant : {p, p.toUpper(), p.toLower()})
                if (!patterns.contains(variant)) patterns << variant;
        // The text before the last parentheses is what the dialog shows.
        const QString shown = m.captured(1).contains(QLatin1Char('(')) ? m.captured(1).trimmed() : item.trimmed();
        out << shown + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString chooseSaveFile(Prompts& prompts, const FileDialogSetup& setup) {
    for (;;) {
        const QString path = prompts.saveFileName(setup);
        if (path.isEmpty()) return {};
        if (!QFileInfo::exists(path)) return path;
        // Answering No brings the dialog back rather than cancelling.
        if (prompts.askYesNo(path + QCoreApplication::translate("Prompts", "はすでに存在します.上書きしますか？"))) return path;
    }
}

QString chooseOpenFile(Prompts& prompts, const FileDialogSetup& setup, const std::function<void()>& beforeEachDialog) {
    for (;;) {
        if (beforeEachDialog) beforeEachDialog();
        const QString path = prompts.openFileName(setup);
        if (path.isEmpty()) return {};
        if (QFileInfo::exists(path)) return path;
        // The loop then reopens the dialog, running beforeEachDialog again.
        prompts.message(QCoreApplication::translate("Prompts", "指定のファイルは存在しません．ファイル名を確認下さい．"));
    }
}

}  // namespace kq7::ui
