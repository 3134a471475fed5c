#include "host/MainWindow.h"
#include "host/Host.h"

#include "platform/ui/Guard.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QToolBar>
#include <QTreeWidget>

namespace talvo::host {

MainWindow::MainWindow(Host& host, QWidget* parent)
    : QMainWindow(parent)
    , host_(host)
{
    setObjectName("F_Host");
    setWindowTitle("Talvo - plug-ins");
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("TV_Exports");
    tree_->setHeaderLabels({"Entry point", "Kind"});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setCentralWidget(tree_);

    auto* tools = addToolBar("Entry points");
    tools->setObjectName("TB_Main");
    tools->addAction("&Open window", this, &MainWindow::callSelected);
    tools->addAction("&Quit", this, &QWidget::close);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &MainWindow::callSelected);

    resize(720, 560);
    fill();
}

void MainWindow::fill()
{
    tree_->clear();
    for (const auto& name : Host::pluginNames()) {
        auto* top = new QTreeWidgetItem(tree_, {name});
        ui::guarded([&] {
            auto& lib = host_.load(name);
            for (const auto& e : lib.exports()) {
                auto kind = plugin::kindName(plugin::kindOfExport(e));
                new QTreeWidgetItem(top, {QString::fromStdString(e), QString::fromLatin1(kind)});
            }
        });
        top->setExpanded(true);
    }
}

void MainWindow::callSelected()
{
    auto* item = tree_->currentItem();
    if (!item || !item->parent())
        return;
    const QString pluginName = item->parent()->text(0);
    const std::string entry = item->text(0).toStdString();
    ui::guarded([&] {
        auto* lib = host_.loaded(pluginName);
        if (!lib)
            return;
        if (plugin::kindOfExport(entry) == plugin::ExportKind::Window)
            lib->openWindow(entry, true);
        else
            QMessageBox::information(this, "Talvo",
                                     QString("%1 is called by the plug-in's windows or the print command.")
                                         .arg(item->text(0)));
    });
}

} // namespace talvo::host
