#pragma once
// The bundled user guide, shown beside the main window.

#include <QWidget>

namespace kq7::app {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

}  // namespace kq7::app
