/*
 * Builds the Qt widgets for each parameter kind and funnels their changes into one behaviour
 * signal that a window subscribes to through onBehaviour. A track bar keeps its value boxes in
 * step: a drag or a typed value passes through the display rule's accepted positions, refreshes
 * the boxes and only then emits behaviour. A combo box silences its signal while code sets its
 * index. asRawControl recovers the common interface from any widget.
 */
#include "editors/controls.h"

#include "ui/qt_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kq7::editors {

namespace {
QString text(lists::Item item) { return ui::qs(item); }

QStringList textsOf(std::span<const lists::Item> items) {
    QStringList texts;
    for (const lists::Item& item : items) texts << text(item);
    return texts;
}

// Tick interval and page step of a bar: every 10 with page 5 on 0..100 bars, every 4 with
// page 4 on the +-20 EQ bars, about ten ticks elsewhere.
std::pair<int, int> barSteps(const Control& row) {
    const int span = row.max - row.min;
    // A tick given by the row wins, and its page falls back to the tick when the row gives none.
    if (row.tick > 0) return {row.tick, row.page > 0 ? row.page : row.tick};
    if (span == 100) return {10, 5};
    if (span == 40) return {4, 4};
    // Example: a 0..127 bar has span 127, so ticks every 12 and a page of 6; the max keeps both at
    // least 1 on spans under 10 or 20.
    return {std::max(1, span / 10), std::max(1, span / 20)};
}
}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    // Sized for the text "-1800" plus 14 pixels, so every value box has the same width.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-1800")) + 14);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // The line edit handles the key first, so typing is taken; accepting Enter afterwards keeps
    // the press from reaching the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

TrackBar::TrackBar(const Control& row, QWidget* parent) : QSlider(Qt::Vertical, parent), rule_(row.rule) {
    // Minimum at the top; the arrow keys and the wheel move the thumb the way they point.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksBothSides);
    const auto [tick, page] = barSteps(row);
    setTickInterval(tick);
    setPageStep(page);
    setSingleStep(1);
    // The range is set before the value so the default is not clamped to an old range; the
    // connection comes after, so setting the default runs no behaviour.
    setRange(row.min, row.max);
    setValue(row.def);
    connect(this, &QSlider::valueChanged, this, &TrackBar::positionChanged);
}

void TrackBar::onBehaviour(QObject* context, std::function<void()> handler) {
    connect(this, &TrackBar::behaviour, context, std::move(handler));
}

void TrackBar::setValueBox(ValueBox* box) {
    valueBox_ = box;
    connectTyping(box, rule_);
    // Fills the new box at once; otherwise it would stay empty until the bar moves.
    refreshValueBox();
}

void TrackBar::setSecondBox(ValueBox* box, DisplayRule rule) {
    secondBox_ = box;
    secondRule_ = rule;
    connectTyping(box, rule);
    refreshValueBox();
}

// A typed value moves the bar as a drag would (its change runs the behaviour); the boxes
// then show the bar's texts again, so a value held at an end or refused shows what counts.
void TrackBar::connectTyping(ValueBox* box, DisplayRule rule) {
    connect(box, &QLineEdit::editingFinished, this, [this, box, rule] {
        // Text that gives no position leaves the bar where it is; the refresh below rewrites the
        // box with the bar's own text either way.
        if (const auto position = positionForText(rule, box->text().toStdString(), minimum(), maximum()))
            setValue(*position);
        refreshValueBox();
    });
}

void TrackBar::refreshValueBox() {
    if (valueBox_) valueBox_->setText(QString::fromStdString(displayText(rule_, value())));
    if (secondBox_) secondBox_->setText(QString::fromStdString(displayText(secondRule_, value())));
    // With the band on, its start follows the thumb; a repaint is asked only when the start really
    // moves.
    if (levelBand_ && selStart_ != value()) {
        selStart_ = value();
        update();
    }
}

void TrackBar::setLevelBand(bool on) {
    levelBand_ = on;
    // The band runs from the thumb's value to value 0.
    selStart_ = value();
    selEnd_ = 0;
    update();
}

void TrackBar::setBarEnabled(bool on) {
    setEnabled(on);
    if (valueBox_) valueBox_->setEnabled(on);
    if (secondBox_) secondBox_->setEnabled(on);
}

void TrackBar::positionChanged(int position) {
    // A position the rule refuses is swapped for an accepted one; only an accepted position
    // refreshes the boxes and emits behaviour, so one move runs the behaviour once.
    const int accepted = acceptedPosition(rule_, position);
    if (accepted != position) {
        setValue(accepted);  // runs this again with the accepted position
        return;
    }
    refreshValueBox();
    Q_EMIT behaviour();
}

// Drawn here rather than by the style: a plain channel (styles fill the part above the
// thumb, which reads upside down on a bar whose minimum is at the top), the level band,
// then ticks and thumb from the style.
void TrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int span = groove.height() - handle.height();
    // Maps a value to the y of the handle's centre; the value is clamped first, so a band end
    // outside the range still lands inside the groove.
    auto yOf = [&](int v) {
        return groove.top() + handle.height() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), std::clamp(v, minimum(), maximum()), span,
                                               opt.upsideDown);
    };
    const auto group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const int cx = groove.center().x();
    // Five pixels wide around the groove's centre, reaching 2 pixels past the minimum's and the
    // maximum's y.
    const QRect channel(cx - 2, yOf(minimum()) - 2, 5, yOf(maximum()) - yOf(minimum()) + 5);
    painter.setPen(palette().color(group, QPalette::Dark));
    painter.setBrush(palette().color(group, QPalette::Base));
    painter.drawRect(channel.adjusted(0, 0, -1, -1));
    if (levelBand_) {
        const int top = yOf(selStart_);
        const int bottom = yOf(selEnd_);
        // min and abs draw the band whichever way its ends lie; the +1 keeps a zero-length band
        // one pixel high.
        painter.fillRect(QRect(cx - 1, std::min(top, bottom), 3, std::abs(bottom - top) + 1),
                         palette().color(group, QPalette::Highlight));
    }
    // The style draws only ticks and handle, so its own groove does not paint over the channel and
    // band.
    opt.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
}

ComboBox::ComboBox(std::span<const lists::Item> items, QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (auto item : items) addItem(text(item));
    // currentIndexChanged fires for user and code changes alike; byCode_ lets only the user's
    // choices through.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!byCode_) Q_EMIT behaviour();
    });
}

void ComboBox::setRawValue(int value) {
    byCode_ = true;
    // A value outside the items clears the selection (index -1), and rawValue then reads -1.
    setCurrentIndex(value >= 0 && value < count() ? value : -1);
    byCode_ = false;
}

void ComboBox::onBehaviour(QObject* context, std::function<void()> handler) {
    connect(this, &ComboBox::behaviour, context, std::move(handler));
}

RadioGroup::RadioGroup(const QString& caption, std::span<const lists::Item> items, int columns, QWidget* parent)
    : ui::RadioGroup(caption, textsOf(items), columns, parent, Fill::AlongRows) {
    // The static_cast takes the base's layout to be a QGridLayout; only its margins and spacing
    // change here.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
}

void RadioGroup::onBehaviour(QObject* context, std::function<void()> handler) {
    connect(this, &RadioGroup::itemChanged, context, [handler = std::move(handler)](int) { handler(); });
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::toggled, this, &CheckBox::behaviour);
}

void CheckBox::onBehaviour(QObject* context, std::function<void()> handler) {
    connect(this, &CheckBox::behaviour, context, std::move(handler));
}

UpDown::UpDown(const Control& row, QWidget* parent) : QSpinBox(parent) {
    setRange(row.min, row.max);
    setValue(row.def);
    setAlignment(Qt::AlignCenter);
    lineEdit()->setReadOnly(true);
    connect(this, &QSpinBox::valueChanged, this, &UpDown::behaviour);
}

void UpDown::onBehaviour(QObject* context, std::function<void()> handler) {
    connect(this, &UpDown::behaviour, context, std::move(handler));
}

// Gives null for any widget that is not one of these controls.
RawControl* asRawControl(QWidget* widget) { return dynamic_cast<RawControl*>(widget); }

}  // namespace kq7::editors
