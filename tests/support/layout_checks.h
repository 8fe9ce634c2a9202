#pragma once
// Checks that a window gives each text and control the room it asks for, whatever font it
// gets: what the widget tests of every window run, tab by tab and page by page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTabBar>
#include <QWidget>

#include <string>

namespace kq7::testing {

inline std::string widgetName(const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
}

// Children that a layout or the window places side by side (a plain panel, a group box or a
// dialog): a complex widget's own parts (a tab widget's bar over its frame, a spin box's
// edit) may overlap by design.
inline bool placesItsChildren(const QWidget* parent) {
    const QMetaObject* kind = parent->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(parent) || qobject_cast<const QDialog*>(parent);
}

// A scroll area's content may be larger than what shows of it; that is what it is for.
inline bool insideAScrollArea(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) &&
           static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent;
}

// Below `root` (and root itself): no layout squeezed below the room it needs, every child
// inside its parent, no two siblings overlapping, and every text (captions, buttons, radio
// buttons, check boxes, lists, spin boxes, the tabs of a tab bar) at least as large as it asks.
inline void expectRoomForEverything(QWidget* root, const std::string& where) {
    SCOPED_TRACE(where);
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisible()) continue;
        const std::string name = widgetName(w);
        if (w->layout()) {
            const QSize need = w->layout()->totalMinimumSize();
            EXPECT_LE(need.width(), w->width()) << name << " squeezed";
            EXPECT_LE(need.height(), w->height()) << name << " squeezed";
        }
        if (w != root && w->parentWidget() && !insideAScrollArea(w)) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << name << " reaches out of " << widgetName(w->parentWidget());
        }
        const bool isText = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        auto* tabBar = qobject_cast<QTabBar*>(w);
        // A row of tabs wider than any window scrolls by choice; every other shows all its tabs.
        if (isText || (tabBar && !tabBar->usesScrollButtons())) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << name << " \"" << w->property("text").toString().toStdString()
                                                         << "\" cut";
            EXPECT_GE(w->height(), w->sizeHint().height()) << name << " cut";
        }
        if (!placesItsChildren(w)) continue;
        const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto* a : children) {
            if (!a->isVisible() || a->isWindow()) continue;
            for (auto* b : children) {
                if (a < b && b->isVisible() && !b->isWindow()) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << widgetName(a) << " overlaps " << widgetName(b);
                }
            }
        }
    }
}

// Sets the application's font to `pixels` (the desktop's font, as a larger font setting
// gives it) for the life of the object; 0 leaves it alone.
class DesktopFont {
public:
    explicit DesktopFont(int pixels) : saved_(QApplication::font()) {
        if (pixels <= 0) return;
        QFont font = saved_;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(saved_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

private:
    QFont saved_;
};

}  // namespace kq7::testing
