// EditorWindow, the builder: tabs, group boxes, controls and their value boxes, laid out
// from the window's control table.

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "editors/edit_comfort.h"
#include "editors/editor_window.h"
#include "editors/editor_window_parts.h"
#include "forms/switched_captions.h"

namespace kq7::editors {

using detail::kVariantLeft;
using detail::kVariantTop;
using detail::qs;

namespace {
constexpr int kBarHeight = 130;
constexpr int kBoxMargin = 10;
constexpr int kBoxFrame = 8;  // what a group box's frame takes of its width, at most
constexpr int kStripSpacing = 14;
constexpr int kOptionGap = 10;  // between the options (lists, radio groups, ...) of a row
constexpr std::size_t kTabsInSight = 12;
constexpr int kScrollingTabsWidth = 980;
constexpr int kBoxGap = 8;  // between the group boxes of a tab
// The boxes inside a box stand beside its bars when together they are no wider than this
// (or than a box of fixed width), below them otherwise.
constexpr int kBesideWidth = 820;
// What a window frame may take beyond the window, before the window is shown and the
// frame is known: the border and a title bar.
constexpr QSize kFrameAllowance(16, 40);

QString valueBoxName(const Control& c) {
    if (!c.valueBox.empty()) return qs(c.valueBox);
    QString name = qs(c.name);
    if (name.endsWith(QLatin1String("_Bar"))) name.chop(4);
    return name + QLatin1String("_Edit");
}

// Union of the geometries of a widget's children, hidden ones included.
QRect childrenBounds(const QWidget* parent) {
    QRect bounds;
    for (auto* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) bounds |= child->geometry();
    return bounds;
}

// Controls that belong to a bar, and the note combos of its tempo sync, stand below it.
bool standsBelowABar(const Control& c, std::span<const Control> siblings) {
    return !c.bar.empty() || std::ranges::any_of(siblings, [&](const Control& o) {
               return o.kind == Kind::Check && o.combo == c.name;
           });
}

QLabel* centeredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}
}  // namespace

EditorWindow::EditorWindow(const WindowTable& table, QWidget* parent) : QDialog(parent), table_(table) {
    setObjectName(qs(table.className));
    setWindowTitle(qs(table.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    QFont font;
    // A proportional Gothic that shows Japanese and Latin text alike.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("MS PGothic")});
    font.setPixelSize(12);
    setFont(font);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    // Every block's tab in sight; only MULTI TAP DELAY's row of 23 tabs, wider than a
    // screen, scrolls.
    tabs_->setUsesScrollButtons(table.tabs.size() > kTabsInSight);
    if (tabs_->usesScrollButtons()) tabs_->setMinimumWidth(kScrollingTabsWidth);  // as wide as the widest windows
    for (const auto& tab : table.tabs) buildTab(tab);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    registerWidget(table.okButton, ok);
    ok->setDefault(true);
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"), this);
    registerWidget("Cancel_BitBtn", cancel);
    for (auto* button : {ok, cancel}) button->setMinimumWidth(88);
    connect(ok, &QPushButton::clicked, this, &EditorWindow::Ok_BitBtnClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The tabs scroll in a window larger than the screen; OK and Cancel stay in sight.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(tabs_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(scroller_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(table.sizeable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);

    orderTabKey();
    wireBehaviours();
    setDefaults();
    wireEdited();
    comfort_ = new EditComfort(*this, buttons);
    fitScreen();
}

void EditorWindow::setPrompts(ui::Prompts& prompts) { comfort_->setPrompts(prompts); }

void EditorWindow::showEvent(QShowEvent* event) {
    fitScreen();  // the screen it opens on may differ from the one it was made on
    QDialog::showEvent(event);
}

// The whole tab widget when the screen has room for it, else as much as the screen holds,
// with scroll bars for the rest.
void EditorWindow::fitScreen() {
    const QSize whole = tabs_->sizeHint().expandedTo(tabs_->minimumSizeHint()).expandedTo(tabs_->minimumSize());
    tabs_->setMinimumSize(whole);
    QSize frame = kFrameAllowance;
    if (isVisible()) frame = frame.expandedTo(frameGeometry().size() - geometry().size());
    scroller_->setFixedSize(whole);
    const QSize chrome = layout()->totalSizeHint() - whole;  // margins and the buttons' column
    const QSize room = screen()->availableGeometry().size() - frame - chrome;
    QSize view = whole.boundedTo(room);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    for (int pass = 0; pass < 2; ++pass) {  // a scroll bar across takes room along
        if (view.width() < whole.width()) view.setHeight(std::min(whole.height() + bar, room.height()));
        if (view.height() < whole.height()) view.setWidth(std::min(whole.width() + bar, room.width()));
    }
    if (table_.sizeable) {
        scroller_->setMinimumSize(view);
        scroller_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        scroller_->setFixedSize(view);
    }
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::widget(std::string_view name) const { return widgets_.value(qs(name)); }

void EditorWindow::registerWidget(std::string_view name, QWidget* widget) {
    if (name.empty()) return;
    if (widgets_.contains(qs(name)))  // the table would address two widgets by one name
        throw std::logic_error(std::string(table_.className) + ": two widgets named \"" + std::string(name) + "\"");
    widget->setObjectName(qs(name));
    widgets_.insert(qs(name), widget);
}

void EditorWindow::buildTab(const Tab& tab) {
    auto* page = new QWidget(tabs_);
    page->setProperty("tableTab", static_cast<int>(&tab - table_.tabs.data()));  // its place while tabs move
    int x = kVariantLeft;
    int headerBottom = 0;
    auto placeInHeader = [&](QWidget* w, int top) {
        w->adjustSize();
        w->move(x, top);
        x += w->width() + 16;
        headerBottom = std::max(headerBottom, w->geometry().bottom());
    };
    if (!tab.banner.empty()) {
        auto* banner = new QLabel(qs(tab.banner), page);
        QFont font = banner->font();
        font.setPixelSize(29);
        font.setItalic(true);
        banner->setFont(font);
        banner->setStyleSheet(QStringLiteral("color: red"));
        placeInHeader(banner, 4);
    }
    if (!tab.onOff.empty()) {
        auto* onOff = new RadioGroup(QStringLiteral("EFFECT ON/OFF"), lists::kOffOn, 2, page);
        registerWidget(tab.onOff, onOff);
        placeInHeader(onOff, 4);
        tabPages_.insert(qs(tab.onOff), page);
    }
    ComboBox* typeCombo = nullptr;
    if (!tab.typeCombo.empty()) {
        auto* cell = new QWidget(page);
        auto* v = new QVBoxLayout(cell);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(new QLabel(QStringLiteral("EFFECT TYPE :"), cell));
        typeCombo = new ComboBox(tab.types, cell);
        registerWidget(tab.typeCombo, typeCombo);
        v->addWidget(typeCombo);
        placeInHeader(cell, 10);
    }
    for (const auto& c : tab.header) {
        placeInHeader(buildControl(c, page), 4);
        tabPages_.insert(qs(c.name), page);
    }
    Q_ASSERT(headerBottom < kVariantTop);

    Variants variants{&tab, typeCombo, {}};
    int top = headerBottom > 0 ? kVariantTop : 8;
    int left = kVariantLeft;
    int rowBottom = top;
    for (const auto& box : tab.boxes) {
        if (!box.in.empty()) continue;
        QWidget* w = buildGroupBox(tab, box, page);
        const QSize hint = w->sizeHint();
        // A box of fixed width grows only where its texts need more (another font).
        const int width = box.width > 0 ? std::max(box.width, w->minimumSizeHint().width()) : hint.width();
        if (box.variant >= 0) {
            w->setGeometry(kVariantLeft, kVariantTop, width, hint.height());
            w->hide();
            if (variants.boxes.size() <= static_cast<std::size_t>(box.variant))
                variants.boxes.resize(static_cast<std::size_t>(box.variant) + 1);
            variants.boxes[static_cast<std::size_t>(box.variant)] = w;
        } else {
            if (box.newRow && left > kVariantLeft) {
                left = kVariantLeft;
                top = rowBottom + kBoxGap;
            }
            w->setGeometry(left, top, width, hint.height());
            left += w->width() + kBoxGap;
            rowBottom = std::max(rowBottom, w->geometry().bottom() + 1);
        }
    }
    if (!variants.boxes.empty()) variants_.push_back(std::move(variants));
    if (tab.typeSwitch == TypeSwitch::CompLimit) compLimitCombo_ = typeCombo;
    if (typeCombo) tabPages_.insert(qs(tab.typeCombo), page);

    const QRect bounds = childrenBounds(page);
    page->setMinimumSize(bounds.right() + 1 + kVariantLeft, bounds.bottom() + 1 + 12);
    tabs_->addTab(page, qs(tab.caption));
}

// The Tab key goes through each tab's controls in reading order, which the table's order
// gives: the tab's header row, then box by box its rows of options, its bars (each with its
// value boxes and what stands below it), the boxes inside it (a page control's tabs before
// its pages); then OK and Cancel.
void EditorWindow::orderTabKey() {
    std::vector<QWidget*> chain{tabs_};
    for (const auto& tab : table_.tabs) {
        if (!tab.onOff.empty()) appendTabOrder({.name = tab.onOff, .kind = Kind::Radio}, chain);
        if (!tab.typeCombo.empty()) chain.push_back(widget(tab.typeCombo));
        for (const auto& c : tab.header) appendTabOrder(c, chain);
        for (const auto& box : tab.boxes)
            if (box.in.empty()) appendBoxTabOrder(tab, box, chain);
    }
    chain.push_back(widget(table_.okButton));
    chain.push_back(widget("Cancel_BitBtn"));
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void EditorWindow::appendBoxTabOrder(const Tab& tab, const GroupBox& box, std::vector<QWidget*>& chain) const {
    for (const auto& c : box.controls)
        if (c.kind != Kind::Bar && !standsBelowABar(c, box.controls)) appendTabOrder(c, chain);
    for (const auto& c : box.controls) {
        if (c.kind != Kind::Bar) continue;
        appendTabOrder(c, chain);
        for (const auto& s : box.controls) {
            if (s.kind == Kind::Bar || s.bar != c.name) continue;
            appendTabOrder(s, chain);
            if (!s.combo.empty()) chain.push_back(widget(s.combo));
        }
    }
    std::string_view pageControl;
    for (const auto& inner : tab.boxes) {
        if (inner.in != box.name) continue;
        if (!inner.pageControl.empty() && inner.pageControl != pageControl) {  // its page tabs first
            pageControl = inner.pageControl;
            chain.push_back(widget(pageControl));
        }
        appendBoxTabOrder(tab, inner, chain);
    }
}

void EditorWindow::appendTabOrder(const Control& row, std::vector<QWidget*>& chain) const {
    QWidget* w = widget(row.name);
    if (!w) return;
    if (auto* radio = qobject_cast<RadioGroup*>(w)) {
        for (auto* button : radio->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) chain.push_back(button);
        return;
    }
    chain.push_back(w);
    if (auto* bar = qobject_cast<TrackBar*>(w)) {
        if (bar->valueBox()) chain.push_back(bar->valueBox());
        if (bar->secondBox()) chain.push_back(bar->secondBox());
    }
}

QWidget* EditorWindow::buildGroupBox(const Tab& tab, const GroupBox& box, QWidget* parent) {
    QWidget* group = box.pageControl.empty() ? new QGroupBox(qs(box.caption), parent) : new QWidget(parent);
    registerWidget(box.name, group);
    auto* v = new QVBoxLayout(group);
    v->setContentsMargins(kBoxMargin, 6, kBoxMargin, 8);
    v->setSpacing(8);

    // Bars stand side by side, in rows where a bar starts a new one.
    // Each row with its bars' widths; owned here until it is laid out, so that a window
    // whose table is refused while it is built leaves nothing behind.
    std::vector<std::pair<std::unique_ptr<QHBoxLayout>, int>> barRows;
    for (const auto& c : box.controls) {
        if (c.kind != Kind::Bar) continue;
        if (barRows.empty() || c.newRow) barRows.emplace_back(std::make_unique<QHBoxLayout>(), 0);
        QWidget* strip = buildBarStrip(c, box.controls, group);
        barRows.back().second += strip->sizeHint().width();
        barRows.back().first->addWidget(strip, 0, Qt::AlignTop);
    }
    // Bars spread out as far as `room` lets them (0: side by side at the usual gap); the
    // widest row's width.
    for (auto& [strips, stripsWidth] : barRows) strips->addStretch();
    auto spreadBars = [&](int room) {
        int widest = 0;
        for (auto& [strips, stripsWidth] : barRows) {
            const int gaps = std::max(1, static_cast<int>(strips->count()) - 2);
            const int gap = room > 0 ? (room - stripsWidth) / gaps : kStripSpacing;
            strips->setSpacing(std::clamp(gap, 4, kStripSpacing));
            widest = std::max(widest, strips->sizeHint().width());
        }
        return widest;
    };
    const int inside = box.width - 2 * kBoxMargin - kBoxFrame;
    int barsWidth = spreadBars(box.width > 0 ? inside : 0);

    std::vector<QWidget*> options;
    for (const auto& c : box.controls) {
        if (c.kind == Kind::Bar || standsBelowABar(c, box.controls)) continue;
        options.push_back(buildControl(c, group));
        options.back()->setProperty("newRow", c.newRow);
    }

    auto inner = std::make_unique<QHBoxLayout>();
    QTabWidget* pages = nullptr;
    for (const auto& b : tab.boxes) {
        if (b.in != box.name) continue;
        if (b.pageControl.empty()) {
            inner->addWidget(buildGroupBox(tab, b, group), 0, Qt::AlignTop);
            continue;
        }
        if (!pages || pages->objectName() != qs(b.pageControl)) {
            pages = new QTabWidget(group);
            pages->setUsesScrollButtons(false);  // every page's tab in sight
            registerWidget(b.pageControl, pages);
            inner->addWidget(pages, 0, Qt::AlignTop);
        }
        pages->addTab(buildGroupBox(tab, b, pages), qs(b.caption));
    }
    // The boxes inside stand beside the bars where the box has room for both, so that a box
    // is not twice as tall as its bars.
    const int innerWidth = inner->count() > 0 ? inner->sizeHint().width() : 0;
    bool beside = false;
    if (!barRows.empty() && innerWidth > 0) {
        const int besideBars = spreadBars(box.width > 0 ? inside - innerWidth - kStripSpacing : 0);
        beside = besideBars + kStripSpacing + innerWidth <= (box.width > 0 ? inside : kBesideWidth);
        barsWidth = beside ? besideBars + kStripSpacing + innerWidth : spreadBars(box.width > 0 ? inside : 0);
    }

    // Options flow in rows as wide as the box (or its bars) allow.
    const int limit = box.width > 0 ? inside : std::max(barsWidth, 420);
    QHBoxLayout* row = nullptr;
    int used = 0;  // widths of the row so far, each with the gap after it
    for (auto* w : options) {
        const int width = w->sizeHint().width();
        const bool newRow = w->property("newRow").toBool();
        if (!row || newRow || used + width > limit) {
            row = new QHBoxLayout;
            row->setSpacing(kOptionGap);
            row->addStretch();  // keeps the row left-aligned; widgets go before it
            v->addLayout(row);
            used = 0;
        }
        // A check box stands level with the boxes of its captioned neighbours.
        row->insertWidget(row->count() - 1, w, 0, qobject_cast<QCheckBox*>(w) ? Qt::AlignBottom : Qt::AlignTop);
        used += width + kOptionGap;
    }
    if (innerWidth > 0) inner->addStretch();  // keeps them to the left
    QBoxLayout* bars = v;
    if (beside) {
        auto* both = new QHBoxLayout;
        both->setSpacing(kStripSpacing);
        v->addLayout(both);
        bars = new QVBoxLayout;
        bars->setSpacing(v->spacing());
        both->addLayout(bars);
        both->addLayout(inner.release(), 1);
    }
    for (auto& [strips, stripsWidth] : barRows) bars->addLayout(strips.release());
    if (beside)
        bars->addStretch();
    else if (innerWidth > 0)
        v->addLayout(inner.release());
    v->addStretch();
    return group;
}

QWidget* EditorWindow::buildControl(const Control& c, QWidget* parent) {
    controls_.push_back(&c);
    auto captioned = [&](QWidget* control, bool beside) -> QWidget* {
        if (c.caption.empty()) return control;
        auto* cell = new QWidget(parent);
        QBoxLayout* layout = beside ? static_cast<QBoxLayout*>(new QHBoxLayout(cell)) : new QVBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(beside ? 6 : 2);
        auto* label = new QLabel(qs(c.caption), cell);
        registerWidget(c.label, label);
        layout->addWidget(label);
        control->setParent(cell);
        layout->addWidget(control);
        if (!beside) layout->addStretch();
        return cell;
    };
    switch (c.kind) {
        case Kind::Combo: {
            auto* combo = new ComboBox(c.items, parent);
            registerWidget(c.name, combo);
            // "HIGH CUT :" stands beside its list, "LO-MD F" above it.
            return captioned(combo, c.caption.ends_with(':'));
        }
        case Kind::Radio: {
            auto* radio = new RadioGroup(qs(c.caption), c.items, c.columns, parent);
            registerWidget(c.name, radio);
            return radio;
        }
        case Kind::Check: {
            auto* check = new CheckBox(qs(c.caption), parent);
            registerWidget(c.name, check);
            return check;
        }
        case Kind::UpDown: {
            auto* upDown = new UpDown(c, parent);
            registerWidget(c.name, upDown);
            registerWidget(c.valueBox, upDown->edit());
            upDown->edit()->setToolTip(qs(c.hint));
            upDown->setFixedWidth(upDown->fontMetrics().horizontalAdvance(QStringLiteral("-100")) + 40);
            return captioned(upDown, false);
        }
        case Kind::Bar:
            break;
    }
    Q_ASSERT(false);
    return nullptr;
}

QWidget* EditorWindow::buildBarStrip(const Control& c, std::span<const Control> siblings, QWidget* parent) {
    controls_.push_back(&c);
    auto* strip = new QWidget(parent);
    auto* v = new QVBoxLayout(strip);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);

    auto* caption = centeredLabel(qs(c.caption), strip);
    registerWidget(c.label, caption);
    if (const auto captions = forms::switchedCaptions(c.label); !captions.empty()) {
        int width = 0;  // room for the longest caption of a switch
        for (auto text : captions) width = std::max(width, caption->fontMetrics().horizontalAdvance(qs(text)));
        caption->setMinimumWidth(width + 2);
    }
    v->addWidget(caption);

    auto* bar = new TrackBar(c, strip);
    registerWidget(c.name, bar);
    bar->setFixedHeight(kBarHeight);
    bar->setToolTip(qs(c.hint));
    caption->setToolTip(qs(c.hint));

    // Scale marks at the top end, the middle and the bottom end, as the value box shows them.
    auto* scale = new QVBoxLayout;
    scale->setContentsMargins(0, 0, 0, 0);
    auto mark = [&](const QString& text) {
        auto* label = new QLabel(text, strip);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    auto shown = [&](int position) { return QString::fromStdString(displayText(c.rule, position)); };
    if (!c.scaleTop.empty()) {
        scale->addWidget(mark(qs(c.scaleTop)));
        scale->addStretch();
        scale->addWidget(mark(qs(c.scaleBottom)));
    } else {
        scale->addWidget(mark(shown(c.min)));
        scale->addStretch();
        if ((c.min + c.max) % 2 == 0) {
            scale->addWidget(mark(shown((c.min + c.max) / 2)));
            scale->addStretch();
        }
        scale->addWidget(mark(shown(c.max)));
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addStretch();
    row->addLayout(scale);
    row->addWidget(bar);
    auto* unit = new QLabel(qs(c.unit), strip);
    unit->setMinimumWidth(c.unit.empty() ? 0 : unit->sizeHint().width());
    row->addWidget(unit, 0, Qt::AlignVCenter);
    row->addStretch();
    v->addLayout(row);

    auto* box = new ValueBox(strip);
    registerWidget(valueBoxName(c).toStdString(), box);
    bar->setValueBox(box);
    v->addWidget(box, 0, Qt::AlignHCenter);
    if (!c.secondBox.empty()) {
        auto* second = new ValueBox(strip);
        registerWidget(c.secondBox, second);
        bar->setSecondBox(second, c.secondRule);
        v->addWidget(second, 0, Qt::AlignHCenter);
        if (!c.captionBelow.empty()) v->addWidget(centeredLabel(qs(c.captionBelow), strip));
    }

    // What belongs to the bar, left-aligned in a block centred below it.
    auto* below = new QWidget(strip);
    auto* column = new QVBoxLayout(below);
    column->setContentsMargins(0, 2, 0, 0);
    column->setSpacing(3);
    for (const auto& s : siblings) {
        if (s.kind == Kind::Bar || s.bar != c.name) continue;
        column->addWidget(buildControl(s, below), 0, Qt::AlignLeft);
        for (const auto& n : siblings)
            if (!s.combo.empty() && n.name == s.combo) column->addWidget(buildControl(n, below), 0, Qt::AlignRight);
    }
    if (column->count() > 0)
        v->addWidget(below, 0, Qt::AlignHCenter);
    else
        delete below;
    v->addStretch();
    return strip;
}

}  // namespace kq7::editors
