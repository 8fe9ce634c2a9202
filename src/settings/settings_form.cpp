/*
 * Provides the base dialog of the settings windows and the widget helpers they are built from. A
 * SettingsForm starts at a fixed client size, then refits itself to its layout's size hint
 * whenever layout or polish events arrive. On its first show it connects every editable child
 * control to a zero-interval single-shot timer, so any burst of edits emits edited() once.
 * acceptSettings marks the dialog accepted before closing it. barColumn assembles a caption, an
 * inverted vertical bar with a painted band, a column of scale marks and a read-only value box
 * into one widget.
 */
#include "settings/settings_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace kq7::settings {

namespace {

// A vertical bar whose band runs from the thumb down to the bottom end, so that a higher
// thumb reads as more (the bottom is the end that shows the smallest number).
class SettingsBar : public QSlider {
public:
    explicit SettingsBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const auto group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        const int cx = groove.center().x();
        // The band's ends sit half a handle in from the groove ends, where the handle's centre
        // stops.
        const int top = groove.top() + handle.height() / 2;
        const int bottom = groove.bottom() - handle.height() / 2;
        painter.setPen(palette().color(group, QPalette::Dark));
        painter.setBrush(palette().color(group, QPalette::Base));
        painter.drawRect(QRect(cx - 2, top - 2, 5, bottom - top + 4));
        // Filled from the handle's centre down to the bottom end of the band.
        painter.fillRect(QRect(cx - 1, handle.center().y(), 3, bottom - handle.center().y() + 1),
                         palette().color(group, QPalette::Highlight));
        // The style draws only ticks and handle, so its own groove does not cover the painted
        // band.
        opt.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
    }
};

}  // namespace

SettingsForm::SettingsForm(const char* name, const QString& caption, QSize client, QWidget* parent)
    : QDialog(parent), client_(client) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The form stays fixed at the given size until the first layout request or polish refits it.
    setFixedSize(client);
}

// Never smaller than the client size given at construction.
QSize SettingsForm::sizeHint() const { return client_.expandedTo(QDialog::sizeHint()); }

// The size follows the layout whenever it changes (the font, a longer text).
bool SettingsForm::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // This runs after the base handling. setFixedSize is skipped when the minimum and maximum
    // already equal the hint.
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Polish) && layout()) {
        const QSize size = sizeHint();
        if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
    }
    if (event->type() == QEvent::Show) {
        // Controls are connected on the first show only, after the subclass constructor has
        // created all children; a set editedTimer_ marks that this has happened.
        if (!editedTimer_) watchEdits();
        Q_EMIT shown();
    }
    return handled;
}

void SettingsForm::watchEdits() {
    editedTimer_ = new QTimer(this);
    editedTimer_->setSingleShot(true);
    editedTimer_->setInterval(0);
    connect(editedTimer_, &QTimer::timeout, this, &SettingsForm::edited);
    const auto schedule = [this] {
        // Many changes in one pass of the event loop start the timer only once, and edited() fires
        // after control returns to the loop.
        if (!editedTimer_->isActive()) editedTimer_->start();
    };
    for (auto* w : findChildren<QAbstractSlider*>()) connect(w, &QAbstractSlider::valueChanged, this, schedule);
    for (auto* w : findChildren<QComboBox*>()) connect(w, &QComboBox::currentIndexChanged, this, schedule);
    for (auto* w : findChildren<QSpinBox*>()) connect(w, &QSpinBox::valueChanged, this, schedule);
    for (auto* w : findChildren<QAbstractButton*>())
        if (w->isCheckable()) connect(w, &QAbstractButton::toggled, this, schedule);
    for (auto* w : findChildren<QLineEdit*>())
        if (!w->isReadOnly()) connect(w, &QLineEdit::textChanged, this, schedule);
}

void SettingsForm::acceptSettings() {
    // Set before accept() closes the dialog, so the flag is already true for handlers of the
    // accepted signal.
    accepted_ = true;
    accept();
}

QComboBox* SettingsForm::list(const char* name, const QStringList& items) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    // An empty list stays at index −1.
    combo->setCurrentIndex(0);
    return combo;
}

QLabel* SettingsForm::label(const char* name, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QSpinBox* SettingsForm::upDown(const char* name, const char* editName, int min, int max) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(min, max);
    spin->setWrapping(false);
    spin->setValue(min);
    spin->setAlignment(Qt::AlignRight);
    // The number is chosen with the arrows (or the arrow keys), not typed.
    auto* edit = spin->findChild<QLineEdit*>();
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setReadOnly(true);
    edit->setMaxLength(3);
    spin->setMinimumWidth(72);
    return spin;
}

QPushButton* SettingsForm::button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(80);
    return b;
}

QBoxLayout* SettingsForm::okCancelBox(QPushButton* ok, QPushButton* cancel, Qt::Orientation orientation) {
    // ok becomes the default button, so Enter in the dialog presses it.
    ok->setDefault(true);
    auto* box = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The stretch comes first, pushing both buttons to the right or bottom end.
    box->addStretch();
    box->addWidget(ok);
    box->addWidget(cancel);
    return box;
}

QStringList itemTexts(std::span<const std::string_view> items) {
    QStringList out;
    // Sizes are passed explicitly, so the views need no terminating zero.
    for (std::string_view item : items) out << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    return out;
}

BarColumn barColumn(const BarSpec& row, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    auto* caption = new QLabel(row.caption, column);
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(caption, 0, 0, 1, 2);

    QSlider* bar = new SettingsBar(column);
    bar->setObjectName(QString::fromLatin1(row.bar));
    // Minimum at the top; the arrow keys and the wheel move the thumb the way they point.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(true);
    bar->setTickPosition(QSlider::TicksBothSides);
    bar->setRange(row.min, row.max);
    bar->setPageStep(row.page);
    bar->setTickInterval(row.tick);
    bar->setSingleStep(1);
    // The start position is set after the range, so it is clamped to min..max and not to the
    // default range.
    bar->setValue(row.position);
    bar->setMinimumHeight(120);

    auto* scale = new QWidget(column);
    auto* scaleColumn = new QVBoxLayout(scale);
    scaleColumn->setContentsMargins(0, 2, 0, 2);
    for (int i = 0; i < row.scale.size(); ++i) {
        // Stretches go only between marks, so the first mark sits at the top and the last at the
        // bottom, level with the bar's ends.
        if (i > 0) scaleColumn->addStretch();
        auto* mark = new QLabel(row.scale[i], scale);
        mark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scaleColumn->addWidget(mark);
    }
    grid->addWidget(scale, 1, 0);
    grid->addWidget(bar, 1, 1, Qt::AlignHCenter);

    auto* edit = new QLineEdit(column);
    edit->setObjectName(QString::fromLatin1(row.edit));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFocusPolicy(Qt::NoFocus);
    // Wide enough for "-200" plus padding.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-200")) + 16);
    grid->addWidget(edit, 2, 0, 1, 2, Qt::AlignHCenter);
    // Only the bar row grows with the column.
    grid->setRowStretch(1, 1);
    return {column, bar, edit};
}

}  // namespace kq7::settings
