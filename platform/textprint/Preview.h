#pragma once
// The preview window: the job's pages as they will print, page by page, with zoom, the
// print button in the state the layout set, and the set-up button.

#include "platform/textprint/Job.h"

#include <QDialog>
#include <exception>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace talvo::textprint {

class TRDprint;

class TRDprintPreview : public QDialog {
    Q_OBJECT

public:
    TRDprintPreview(TRDprint& printer, Job job, JobSettings settings, QWidget* parent = nullptr);

    int pageCount() const { return int(job_.pages.size()); }
    int currentPage() const { return page_; }   // from 0
    void showPage(int index);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    // An exception the print raised through OnCancel; Fechar raises it again once the
    // window is closed, so a cancelled print stops the layout as a direct one would.
    std::exception_ptr pendingException() const { return pending_; }

    // Prints the job as Fechar would without preview; a printer error is shown here.
    void print();
    void openSetup();

private:
    void refresh();

    TRDprint& printer_;
    Job job_;
    JobSettings settings_;
    int page_ = 0;
    int zoom_ = 100;
    std::exception_ptr pending_;

    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QPushButton* printButton_;
    QPushButton* setupButton_;
    QScrollArea* scroll_;
    QLabel* image_;
};

} // namespace talvo::textprint
