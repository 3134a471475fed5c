#pragma once
// The host's window for a person: the entry points of both plug-ins, and a way to call them.

#include <QMainWindow>

class QTreeWidget;

namespace talvo::host {

class Host;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Host& host, QWidget* parent = nullptr);

private:
    void fill();
    void callSelected();

    Host& host_;
    QTreeWidget* tree_ = nullptr;
};

} // namespace talvo::host
