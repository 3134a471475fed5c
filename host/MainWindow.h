#pragma once
// The host's main window: menus by area listing every window and print a person can
// open, who serves each, and a status line with the session.

#include "host/Catalog.h"

#include <QMainWindow>
#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

namespace talvo::host {

class Host;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Host& host, QWidget* parent = nullptr);
    ~MainWindow() override;

    const std::vector<CatalogEntry>& catalog() const { return catalog_; }
    // Opens an entry as its menu item does; the window opened (null for a print or
    // when it could not open: the reason was shown).
    QWidget* open(const CatalogEntry& entry);
    QString statusText() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void openItem(QTreeWidgetItem* item);
    void print(const CatalogEntry& entry);
    void bind();

    Host& host_;
    QTreeWidget* tree_ = nullptr;
    std::vector<CatalogEntry> catalog_;
    // The host's windows opened from here: closed with it, before the frame goes.
    QList<QPointer<QWidget>> opened_;
};

} // namespace talvo::host
