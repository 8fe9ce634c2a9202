#include "ui/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace kq7::ui {

void QtPrompts::information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QString::fromUtf8(kApplicationTitle), text);
}

void QtPrompts::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QString::fromUtf8(kApplicationTitle), text);
}

bool QtPrompts::question(QWidget* parent, const QString& text, QuestionIcon icon) {
    QMessageBox box(icon == QuestionIcon::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    QString::fromUtf8(kApplicationTitle), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::openFileName(QWidget* parent, const QString& filter, const QString& start) {
    return QFileDialog::getOpenFileName(parent, QString(), start, filter);
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& filter, const QString& start) {
    return QFileDialog::getSaveFileName(parent, QString(), start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

}  // namespace kq7::ui
