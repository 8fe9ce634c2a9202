/*
 * Adds undo, redo, A/B comparison, reset, randomize and block copy and paste to an editor window.
 * Showing the window starts a session that captures its values as A and as the first history
 * entry; hiding it ends the session. Each edit reaches commit, which captures the window into a
 * store and appends it to the history unless it equals shown_, the store last shown; drags and
 * held keys are committed only when let go. Undo, redo and A/B move between stored values through
 * apply, which restores them into the window and re-captures what it holds.
 */
#include "editors/edit_comfort.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <random>

#include "editors/editor_window.h"
#include "forms/patch_edits.h"
#include "forms/patch_values.h"
#include "ui/qt_prompts.h"
#include "ui/qt_text.h"

namespace kq7::editors {

namespace {
// Builds the refusal for a failed paste: a line naming the block, then the reason, with the
// control shown as "caption (name)" when it has a caption and by its name alone otherwise.
QString pasteRefusal(const forms::PasteError& e, const QString& blockTitle) {
    using Reason = forms::PasteError::Reason;
    const QString control =
        e.caption.empty()
            ? ui::qs(e.name)
            : QCoreApplication::translate("EditComfort", "%1 (%2)").arg(ui::qs(e.caption), ui::qs(e.name));
    QString reason;
    switch (e.reason) {
        case Reason::NoLines:
            reason = QCoreApplication::translate("EditComfort",
                                                 "The text holds no line of the form TAB | CAPTION | Name | value.");
            break;
        case Reason::NotALine:
            reason = QCoreApplication::translate("EditComfort",
                                                 "Line %1 is not of the form TAB | CAPTION | Name | value: %2")
                         .arg(e.line)
                         .arg(ui::qs(e.text));
            break;
        case Reason::NotInBlock:
            reason = QCoreApplication::translate("EditComfort", "Line %1: %2 is not a control of %3.")
                         .arg(e.line)
                         .arg(control, blockTitle);
            break;
        case Reason::NotAValue:
            reason = QCoreApplication::translate("EditComfort", "Line %1: %2 has no value '%3'.")
                         .arg(e.line)
                         .arg(control, ui::qs(e.text));
            break;
        case Reason::Repeated:
            reason = QCoreApplication::translate("EditComfort", "Line %1: %2 is named a second time.")
                         .arg(e.line)
                         .arg(control);
            break;
    }
    return QCoreApplication::translate("EditComfort", "Nothing was pasted into %1.").arg(blockTitle) +
           QLatin1Char('\n') + reason;
}

QPushButton* commandButton(const QString& caption, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(tip);
    button->setAccessibleName(caption);
    // Not auto-default, so Enter in the window does not press these buttons.
    button->setAutoDefault(false);
    button->setMinimumWidth(88);
    return button;
}

QString randomTip() {
    return QCoreApplication::translate("EditComfort",
                                       "Move every control a random distance from where it is (a block: "
                                       "right-click its frame or its tab)");
}

QString amountCaption(int amount) {
    return QCoreApplication::translate("EditComfort", "%1 %").arg(amount);
}
}  // namespace

EditComfort::EditComfort(EditorWindow& window, QBoxLayout* buttons) : QObject(&window), window_(window) {
    QWidget* cancel = window.widget("Cancel_BitBtn");
    auto* style = window.style();
    undo_ = commandButton(QCoreApplication::translate("EditComfort", "Undo"),
                          QCoreApplication::translate("EditComfort", "Undo the last change (Ctrl+Z)"), &window);
    undo_->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    undo_->setObjectName(QStringLiteral("Undo_Button"));
    redo_ = commandButton(
        QCoreApplication::translate("EditComfort", "Redo"),
        QCoreApplication::translate("EditComfort", "Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)"), &window);
    redo_->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    redo_->setObjectName(QStringLiteral("Redo_Button"));
    ab_ = commandButton(
        QCoreApplication::translate("EditComfort", "A/B"),
        QCoreApplication::translate("EditComfort",
                                    "Compare the values the window opened with (A) and the edited values (B) (Ctrl+B)"),
        &window);
    ab_->setObjectName(QStringLiteral("AB_Button"));
    ab_->setCheckable(true);
    auto* reset = commandButton(
        QCoreApplication::translate("EditComfort", "Reset"),
        QCoreApplication::translate("EditComfort",
                                    "Every control of the window to its default (a block: right-click its frame or "
                                    "its tab)"),
        &window);
    reset->setObjectName(QStringLiteral("Reset_Button"));
    auto* random = commandButton(QCoreApplication::translate("EditComfort", "Random"), randomTip(), &window);
    random_ = random;
    random->setObjectName(QStringLiteral("Random_Button"));
    auto* amounts = new QMenu(random);
    // Each amount gets its own menu entry; choosing one randomizes the whole window with a fresh
    // seed.
    for (int amount : forms::kRandomAmounts)
        amounts->addAction(amountCaption(amount), this,
                           [this, amount] { randomizeWithNewSeed(forms::windowBlock(window_.table()), amount); });
    random->setMenu(amounts);

    // Inserting at count() - 1 keeps the layout's last item last, so the spacing and every button
    // go before it.
    buttons->insertSpacing(buttons->count() - 1, 12);
    // The tab order runs on from the Cancel button; when the window has none, the chain starts at
    // Undo.
    QWidget* previous = cancel;
    for (QPushButton* button : {undo_, redo_, ab_, reset, random}) {
        buttons->insertWidget(buttons->count() - 1, button);  // above the stretch below the buttons
        if (previous) QWidget::setTabOrder(previous, button);
        previous = button;
    }
    connect(undo_, &QPushButton::clicked, this, &EditComfort::undo);
    connect(redo_, &QPushButton::clicked, this, &EditComfort::redo);
    connect(ab_, &QPushButton::clicked, this, &EditComfort::toggleAB);
    connect(reset, &QPushButton::clicked, this, &EditComfort::resetWindow);

    auto shortcut = [&](const QKeySequence& keys, void (EditComfort::*run)()) {
        // The shortcut is parented to the window, so Qt deletes it with the window.
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, run);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &EditComfort::undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &EditComfort::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &EditComfort::redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &EditComfort::toggleAB);

    // edited commits at once; a bar's release commits through commitSoon, on the next pass of the
    // event loop.
    connect(&window, &EditorWindow::edited, this, &EditComfort::commit);
    for (auto* bar : window.findChildren<TrackBar*>())
        connect(bar, &QSlider::sliderReleased, this, &EditComfort::commitSoon);
    window.installEventFilter(this);
    // The filter goes on the window and on every child present now, so key presses and releases
    // are seen whichever control has focus; children made later are not watched.
    for (auto* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    addBlockMenus();
    updateButtons();
}

EditComfort::~EditComfort() = default;

ui::Prompts& EditComfort::prompts() {
    // Injected prompts are used when set; otherwise a QtPrompts on the window is made on first use
    // and kept.
    if (prompts_) return *prompts_;
    if (!ownPrompts_) ownPrompts_ = std::make_unique<ui::QtPrompts>(&window_);
    return *ownPrompts_;
}

// Right-click on a block's frame (or on a control in it that has no menu of its own) or
// on its tab.
void EditComfort::addBlockMenus() {
    const auto& table = window_.table();
    for (const auto& tab : table.tabs)
        for (const auto& box : tab.boxes) {
            QWidget* frame = window_.widget(box.name);
            if (!frame) continue;
            frame->setContextMenuPolicy(Qt::CustomContextMenu);
            const QString title = ui::qs(box.caption);
            const std::string_view name = box.name;
            // The block is looked up again on each right-click, and the menu deletes itself once
            // closed.
            connect(frame, &QWidget::customContextMenuRequested, this, [this, frame, title, name](const QPoint& at) {
                QMenu* menu = blockMenu(forms::boxBlock(window_.table(), name), title, frame);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(frame->mapToGlobal(at));
            });
        }
    QTabWidget* tabs = window_.tabWidget();
    auto tabMenu = [this, tabs](QWidget* page, const QPoint& globalAt) {
        // The page's "tableTab" property gives its index into the window table (0 when absent);
        // the tab text gives the menu title.
        const int index = page->property("tableTab").toInt();
        const QString title = tabs->tabText(tabs->indexOf(page));
        QMenu* menu = blockMenu(forms::tabBlock(window_.table(), static_cast<std::size_t>(index)), title, page);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(globalAt);
    };
    tabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs->tabBar(), &QWidget::customContextMenuRequested, this, [tabs, tabMenu](const QPoint& at) {
        const int i = tabs->tabBar()->tabAt(at);
        // tabAt gives -1 away from any tab, and then no menu opens.
        if (i >= 0) tabMenu(tabs->widget(i), tabs->tabBar()->mapToGlobal(at));
    });
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(page, &QWidget::customContextMenuRequested, this,
                [page, tabMenu](const QPoint& at) { tabMenu(page, page->mapToGlobal(at)); });
    }
}

QMenu* EditComfort::blockMenu(std::vector<forms::TableControl> block, const QString& title, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("BlockMenu"));
    // The actions share one copy of the block through the shared pointer, which lives as long as
    // any of them.
    auto shared = std::make_shared<const std::vector<forms::TableControl>>(std::move(block));
    menu->addAction(QCoreApplication::translate("EditComfort", "Copy %1").arg(title), this,
                    [this, shared] { copyBlock(*shared); });
    QAction* paste =
        menu->addAction(QCoreApplication::translate("EditComfort", "Paste into %1").arg(title), this,
                        [this, shared, title] { pasteBlock(*shared, title, QGuiApplication::clipboard()->text()); });
    // Paste needs a session and clipboard text; both are read when the menu is built, not when the
    // entry is chosen.
    paste->setEnabled(editing_ && !QGuiApplication::clipboard()->text().isEmpty());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("EditComfort", "Reset %1").arg(title), this,
                    [this, shared] { resetBlock(*shared); })
        ->setEnabled(editing_);
    QMenu* random = menu->addMenu(QCoreApplication::translate("EditComfort", "Randomize %1").arg(title));
    random->setEnabled(editing_);
    for (int amount : forms::kRandomAmounts)
        random->addAction(amountCaption(amount), this,
                          [this, shared, amount] { randomizeWithNewSeed(*shared, amount); });
    return menu;
}

bool EditComfort::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // Only non-spontaneous Show and Hide count, the ones Qt sends when the window itself
            // is shown or hidden, not when the window system minimizes or restores it.
            if (watched == &window_ && !event->spontaneous()) begin();
            break;
        case QEvent::Hide:
            if (watched == &window_ && !event->spontaneous()) end();
            break;
        case QEvent::WindowDeactivate:  // a key let go elsewhere
            // The release of a held key never reaches this filter once another window has focus,
            // so losing focus ends the held key and commits.
            if (watched == &window_ && keyHeld_) {
                keyHeld_ = false;
                commitSoon();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // A held key repeats its presses: the change it makes is one step, taken when it
            // is let go.
            auto* key = static_cast<QKeyEvent*>(event);
            const bool modifier = key->key() == Qt::Key_Control || key->key() == Qt::Key_Shift ||
                                  key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
            // Modifiers and repeats are skipped, so Ctrl held alone does not block commits and
            // auto-repeat does not end the step early.
            if (modifier || key->isAutoRepeat()) break;
            keyHeld_ = event->type() == QEvent::KeyPress;
            if (!keyHeld_) commitSoon();
            break;
        }
        default:
            break;
    }
    return false;
}

model::ParameterStore EditComfort::captured() const {
    // Capture writes into a copy of shown_, so any parameter it leaves alone keeps the shown
    // value.
    model::ParameterStore store = shown_;
    window_.capture(store);
    return store;
}

void EditComfort::begin() {
    editing_ = true;
    showingA_ = false;
    keyHeld_ = false;
    // Cleared first so A is captured over an empty store rather than over the last session's
    // values.
    shown_ = {};
    a_ = captured();
    shown_ = a_;
    history_ = {a_};
    index_ = 0;
    updateButtons();
}

void EditComfort::end() {
    editing_ = false;
    showingA_ = false;
    history_.clear();
    index_ = 0;
    updateButtons();
}

void EditComfort::commitSoon() {
    QTimer::singleShot(0, this, &EditComfort::commit);
}

void EditComfort::commit() {
    if (!editing_ || keyHeld_) return;
    for (auto* bar : window_.findChildren<TrackBar*>())
        if (bar->isSliderDown()) return;  // a drag is one step, taken when the bar is let go
    const model::ParameterStore now = captured();
    // An unchanged capture adds no step, so repeated signals for one edit record it once.
    if (now == shown_) return;
    // With A shown and the current entry unlike A, the user is asked; on no, A is restored and the
    // change is dropped. When the current entry equals A, nothing is asked.
    if (showingA_) {
        // Editing A makes it the new edit; B's changes stay in the history.
        if (history_[index_] != a_ &&
            !prompts().askYesNo(QCoreApplication::translate("EditComfort",
                                                            "A is shown. Make A with this change the new edit?\n"
                                                            "The edited values (B) stay in the undo history."),
                                ui::QuestionIcon::Question)) {
            apply(a_);
            return;
        }
        showingA_ = false;
    }
    // Drops any redo entries past the current one before appending. Example: 4 entries with index_
    // 1 become 2, then 3 with index_ 2.
    history_.resize(index_ + 1);
    history_.push_back(now);
    ++index_;
    shown_ = now;
    updateButtons();
}

void EditComfort::apply(const model::ParameterStore& store) {
    // A copy is passed because restore takes a non-const store; shown_ is then re-captured so it
    // matches what the window shows after the restore.
    model::ParameterStore copy = store;
    shown_ = store;
    window_.restore(copy);
    shown_ = captured();
    updateButtons();
}

void EditComfort::change(const std::function<void(model::ParameterStore&)>& edit) {
    if (!editing_) return;
    // A pending edit is committed first as its own step; the edit is then made on shown_ and
    // committed as one more step.
    commit();
    model::ParameterStore store = shown_;
    edit(store);
    window_.restore(store);
    commit();
}

void EditComfort::undo() {
    commit();
    // The commit may add a step, so undo then returns to the state before that edit.
    if (!canUndo()) return;
    showingA_ = false;
    apply(history_[--index_]);
}

void EditComfort::redo() {
    commit();
    if (!canRedo()) return;
    showingA_ = false;
    apply(history_[++index_]);
}

void EditComfort::toggleAB() {
    if (editing_) {
        commit();
        showingA_ = !showingA_;
        // Going back to B shows the current history entry; B has no store of its own.
        apply(showingA_ ? a_ : history_[index_]);
    }
    updateButtons();
}

void EditComfort::resetWindow() {
    const int type = window_.algorithmType();
    // Reset covers every control of the table and is one undoable step through change.
    const auto controls = forms::tableControls(window_.table());
    change([&](model::ParameterStore& store) { forms::resetBlock(type, controls, store); });
}

void EditComfort::resetBlock(std::span<const forms::TableControl> block) {
    const int type = window_.algorithmType();
    change([&](model::ParameterStore& store) { forms::resetBlock(type, block, store); });
}

void EditComfort::randomize(std::span<const forms::TableControl> block, std::uint32_t seed, int amountPercent) {
    const int type = window_.algorithmType();
    change([&](model::ParameterStore& store) { forms::randomizeBlock(type, block, seed, amountPercent, store); });
}

void EditComfort::randomizeWithNewSeed(std::vector<forms::TableControl> block, int amountPercent) {
    // Each use draws a new seed; it is kept in lastSeed_ and shown with the amount in the button's
    // tip.
    lastSeed_ = std::random_device{}();
    randomize(block, lastSeed_, amountPercent);
    // The seed makes the patch again: from the defaults, `kq7-tool new --random` does.
    random_->setToolTip(
        randomTip() + QLatin1Char('\n') +
        QCoreApplication::translate("EditComfort", "Last: seed %1, %2 %").arg(lastSeed_).arg(amountPercent));
}

QString EditComfort::copyBlock(std::span<const forms::TableControl> block) {
    // The text is built from captured(), so it copies the values as the window shows them now.
    const QString text = QString::fromStdString(forms::blockText(window_.algorithmType(), captured(), block));
    QGuiApplication::clipboard()->setText(text);
    return text;
}

QString EditComfort::pasteBlock(std::span<const forms::TableControl> block, const QString& blockTitle,
                                const QString& text) {
    commit();
    // The paste is parsed into a copy of shown_ first; on an error the window is left as it was
    // and the refusal is shown and returned, and on success the result goes through change as one
    // step.
    model::ParameterStore store = shown_;
    if (const auto error = forms::pasteBlockText(window_.algorithmType(), block, text.toStdString(), store)) {
        const QString refusal = pasteRefusal(*error, blockTitle);
        prompts().error(refusal);
        return refusal;
    }
    change([&](model::ParameterStore& target) { target = store; });
    return {};
}

void EditComfort::updateButtons() {
    undo_->setEnabled(canUndo());
    redo_->setEnabled(canRedo());
    ab_->setEnabled(editing_);
    ab_->setChecked(showingA_);
    // The caption names the side shown, for sight and for screen readers alike.
    const QString caption = showingA_ ? QCoreApplication::translate("EditComfort", "A/B: A")
                                      : QCoreApplication::translate("EditComfort", "A/B: B");
    ab_->setText(caption);
    ab_->setAccessibleName(caption);
}

}  // namespace kq7::editors
