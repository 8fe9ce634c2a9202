#pragma once
// What the shell needs of the 36 algorithm editor windows.

#include <QMetaObject>
#include <functional>

#include "model/parameter_store.h"

class QWidget;

namespace kq7::app {

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Creates the editor windows that exist, once, in AlgorithmType order, owned by `parent`.
    virtual void createWindows(QWidget* parent) = 0;
    // False for an algorithm whose window is not part of this build.
    virtual bool hasEditorWindow(int algorithmType) const = 0;
    // Window controls into the store, and back. Both do nothing without a window.
    virtual void capture(int algorithmType, model::ParameterStore& store) const = 0;
    virtual void restore(int algorithmType, model::ParameterStore& store) = 0;
    // Shows the window modally. True when it was closed with OK; the window's accepted
    // flag is cleared before returning.
    virtual bool runEditor(int algorithmType) = 0;
    // Calls `handler` after the values of the algorithm's window changed (once per turn of
    // the event loop), until the connection is broken; nothing without a window.
    virtual QMetaObject::Connection onEdited(int algorithmType, std::function<void()> handler) {
        (void)algorithmType;
        (void)handler;
        return {};
    }
};

}  // namespace kq7::app
