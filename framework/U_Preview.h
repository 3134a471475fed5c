#pragma once
// TF_Preview: a report on screen before printing: page navigation, zoom, printing and
// keyboard scrolling around the viewer ppViewer1. Execute shows it modally; the report
// is generated once per showing, when the page box first takes the focus.

#include "framework/FrameworkForm.h"
#include "platform/report/Report.h"

#include <QScrollArea>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace talvo::framework {

enum class ZoomSetting { PageWidth, WholePage, Percentage };

// The page area: one page of a generated document at a time, scrolled in both directions.
class VisualizadorRelatorio : public QScrollArea {
    Q_OBJECT
public:
    explicit VisualizadorRelatorio(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const report::Document> document);
    const report::Document* document() const { return document_.get(); }
    int PageCount() const { return document_ ? document_->pageCount() : 0; }
    // 1-based; 0 while there is no document.
    int AbsolutePageNo() const { return page_; }
    void GotoPage(int page); // clamped to the pages there are
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }

    ZoomSetting zoomSetting() const { return zoomSetting_; }
    int ZoomPercentage() const { return zoomPercentage_; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(int percentage); // also sets the Percentage setting
    // The scale the page is drawn at (1.0 = 96 dots per inch).
    double scale() const;
    QString Status() const { return status_; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& status);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void setStatus(const QString& status);

    std::shared_ptr<const report::Document> document_;
    QLabel* pageLabel_;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int zoomPercentage_ = 100;
    QString status_;
};

class TF_Preview : public FrameworkForm {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);

    VisualizadorRelatorio* ppViewer1;
    QLabel* L_Status;
    dataaware::TSpeedButton* B_Sair;
    dataaware::TSpeedButton* B_Imprime;
    dataaware::TSpeedButton* B_Salva; // shown only where the preview offers saving
    QGroupBox* GroupPaginacao;
    dataaware::TSpeedButton* B_Primeira;
    dataaware::TSpeedButton* B_Anterior;
    QLineEdit* NumEdit1;
    dataaware::TSpeedButton* B_Proxima;
    dataaware::TSpeedButton* B_Ultima;
    QGroupBox* GroupZoom;
    QComboBox* cbZoom;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Imprime1;
    dataaware::TMenuItem* IrPagina1;
    dataaware::TMenuItem* Zoom1;
    dataaware::TMenuItem* Sair1;

    // Shows the report modally; the report, its data and its printer settings stay the caller's.
    void Execute(report::Report& Report);
    // The preview a listing shows: the whole page in view and a "Salvar" button that
    // writes the document as PDF (the default, and only, type offered).
    void ComoVisualizacaoDeListagem();
    void B_SalvaClick(QObject* Sender);

    void FormShow(QObject* Sender);
    void NumEdit1Enter();
    void NumEdit1Exit();
    void cbZoomChange(int index);
    void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    // One key of the page box; answers whether it was taken.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift);
    // How many times the report was generated into the viewer (once per showing).
    int geracoes() const { return geracoes_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    report::Report* report_ = nullptr;
    int zoomInicial_ = 0; // an index of cbZoom
    bool Executed = false;
    int geracoes_ = 0;
};

extern TF_Preview* F_Preview;

// Shows the report in a new preview window, freed when it closes; F_Preview names the
// window while it is open.
void VisualizaRelatorio(report::Report& Report);

// Makes TF_Preview the screen of this library's reports (those naming its token,
// frame::Biblioteca()) sent to the "Screen" device.
void InstalaVisualizacaoRelatorios();
// Takes this library's preview out again (before the library is unloaded).
void RemoveVisualizacaoRelatorios();

} // namespace talvo::framework
