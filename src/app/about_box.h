#pragma once
// The version window: program name and version, and the machine it runs on.

#include <QDialog>

#include "app/system_facts.h"

namespace kq7::app {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The facts are read once, when the window is created.
    explicit TAboutBox(const SystemFacts& facts, QWidget* parent = nullptr);
};

}  // namespace kq7::app
