/*
 * dialogButtonRow makes the default button and Cancel with namedButton and connects each click to
 * a member slot of the dialog. It returns a right-aligned row, which the caller adds to its own
 * layout.
 */
#pragma once
// The pair of buttons at the bottom right of a dialog: the default one and Cancel.

#include <QHBoxLayout>
#include <QPushButton>

namespace kq7::ui {

inline QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

struct ButtonSpec {
    const char* name;
    const char* caption;
};

template <typename Dialog>
QHBoxLayout* dialogButtonRow(Dialog* dialog, ButtonSpec first, void (Dialog::*onFirst)(), ButtonSpec cancel,
                             void (Dialog::*onCancel)()) {
    auto* ok = namedButton(first.name, QString::fromUtf8(first.caption), dialog);
    // Enter pressed anywhere in the dialog presses this button.
    ok->setDefault(true);
    auto* no = namedButton(cancel.name, QString::fromUtf8(cancel.caption), dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, onFirst);
    QObject::connect(no, &QPushButton::clicked, dialog, onCancel);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(no);
    return row;
}

}  // namespace kq7::ui
