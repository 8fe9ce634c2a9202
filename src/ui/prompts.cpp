#include "ui/prompts.h"

#include <QFileInfo>

namespace kq7::ui {

QString chooseSaveFile(Prompts& prompts, const FileDialogSetup& setup) {
    for (;;) {
        const QString path = prompts.saveFileName(setup);
        if (path.isEmpty()) return {};
        if (!QFileInfo::exists(path)) return path;
        if (prompts.askYesNo(path + QStringLiteral("はすでに存在します.上書きしますか？"))) return path;
    }
}

QString chooseOpenFile(Prompts& prompts, const FileDialogSetup& setup, const std::function<void()>& beforeEachDialog) {
    for (;;) {
        if (beforeEachDialog) beforeEachDialog();
        const QString path = prompts.openFileName(setup);
        if (path.isEmpty()) return {};
        if (QFileInfo::exists(path)) return path;
        prompts.message(QStringLiteral("指定のファイルは存在しません．ファイル名を確認下さい．"));
    }
}

}  // namespace kq7::ui
