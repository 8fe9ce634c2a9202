/*
 * Builds the version dialog. An icon and a sunken panel with the product line, a description and
 * the licence line sit on top. Below them, a heading and a two-column grid pair each caption with
 * the matching field of the SystemFacts passed in, and a centred OK button closes the dialog.
 * Every label gets an object name through one helper, and the whole layout fixes the dialog to its
 * natural size.
 */
#include "app/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/program_icon.h"
#include "kq7_version.h"

namespace kq7::app {

namespace {

// The parent takes ownership, so the label is deleted with the dialog; the object name is what
// tells the labels apart from outside.
QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TAboutBox::TAboutBox(const SystemFacts& facts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QCoreApplication::translate("TAboutBox", "ﾊﾞｰｼﾞｮﾝ情報"));
    // Naming the hints replaces Qt's default set, so only a title, a system menu and a close
    // button are requested.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* icon = label("ProgramIcon", QString(), this);
    icon->setPixmap(programIcon().pixmap(64, 64));
    // The fixed size keeps the layout from stretching the icon's cell past its 64×64 pixmap.
    icon->setFixedSize(64, 64);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // KQ7_VERSION is joined to the literal at compile time, so it must expand to a string literal.
    auto* product = label("ProductName", QStringLiteral("KQ-7 Editor   version " KQ7_VERSION), panel);
    product->setAlignment(Qt::AlignCenter);
    QFont big = product->font();
    // Scales whatever size the label inherits, e.g. a 9 pt font becomes 11.7 pt.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    product->setFont(big);
    auto* author = label("AuthorLabel", QStringLiteral("Patch editor and librarian for the KQ-7"), panel);
    author->setAlignment(Qt::AlignCenter);
    auto* license = label("LicenseLabel", QStringLiteral(KQ7_LICENSE_LINE), panel);
    license->setAlignment(Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(product);
    panelLayout->addWidget(author);
    panelLayout->addWidget(license);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(panel, 1);

    // The facts come from the running Linux system.
    auto* heading = label("Label1", QCoreApplication::translate("TAboutBox", "Linux情報"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    // Object name and text of the caption label, then object name and text of the value label.
    struct Row {
        const char* caption;
        const char* captionText;
        const char* value;
        QString text;
    };
    const Row rows[] = {
        {"Label2", "Version :", "Win_Version", facts.version},
        {"Label3", "BuildNumber :", "Build_Number", facts.build},
        {"Label4", "ComputerName :", "Computer_Name", facts.hostName},
        {"Label5", "UserName :", "User_Name", facts.userName},
        {"Label6", "Memory :", "Memory", facts.memory},
    };
    auto* grid = new QGridLayout;
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    // The bound 5 is the number of entries in rows; a new row needs both changed.
    for (int i = 0; i < 5; ++i) {
        const Row& row = rows[i];
        // Top alignment keeps each caption level with the first line of a value that wraps.
        grid->addWidget(label(row.caption, QString::fromLatin1(row.captionText), this), i, 0, Qt::AlignRight | Qt::AlignTop);
        auto* value = label(row.value, row.text, this);
        value->setWordWrap(true);
        // Selectable so the facts can be copied, though not edited.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setMinimumWidth(300);
        grid->addWidget(value, i, 1);
    }
    // Only the value column takes extra width.
    grid->setColumnStretch(1, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    // Closing through OK returns QDialog::Accepted.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes its layout's size hint and cannot be resized, so long
    // values wrap within the 300-pixel minimum rather than widen it without limit.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace kq7::app
