#pragma once
// TF_eDocImpressaoDocumentos: the accompanying documents of a road transport for the CT-e
// under key 16: the service contract with a subcontracted carrier and the carrier's
// declaration (templates filled for one CT-e at a time, the CT-e under key 17), the
// freight letter and the trip's fuelling statement (printed by the window that opened
// this one).

#include "edoc/templates/U_EditorTexto.h"
#include "edoc/templates/U_ImprimeDocumento.h"
#include "framework/C_Print_Form5.h"
#include "platform/report/Report.h"

#include <functional>
#include <memory>

namespace talvo::dataaware {
class TCheckBox;
class DataSource;
} // namespace talvo::dataaware

namespace talvo::edoc {

class TF_eDoc;

// What the opening window prints itself; both document windows answer it.
class DocumentosTransporte {
public:
    virtual ~DocumentosTransporte() = default;
    virtual void imprimeCartaFrete(bool p_imprimir) = 0;
    virtual void previewAbastecimentoViagem(bool p_imprimir) = 0;
};

// A document window as DocumentosTransporte.
template <class Janela>
class DocumentosTransporteDe : public DocumentosTransporte {
public:
    explicit DocumentosTransporteDe(Janela& j) : janela(j) {}
    void imprimeCartaFrete(bool p_imprimir) override { janela.imprimeCartaFrete(p_imprimir); }
    void previewAbastecimentoViagem(bool p_imprimir) override { janela.previewAbastecimentoViagem(p_imprimir); }
    Janela& janela;
};

class TF_eDocImpressaoDocumentos : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    TF_eDocImpressaoDocumentos(QWidget* parent, DocumentosTransporte* origem);
    ~TF_eDocImpressaoDocumentos() override;

    dataaware::TCheckBox* chkContrato;
    dataaware::TCheckBox* chkDeclaracao;
    dataaware::TCheckBox* chkCartaFrete;
    dataaware::TCheckBox* chkAbastecimento;
    db::Query* ppQ_Reports;
    dataaware::DataSource* ppDS_Reports;
    std::unique_ptr<PipelineModelo> pp_Reports;

    QString DiretorioTemp;
    QString Software;
    std::unique_ptr<report::Report> CurrentReport;
    int cont = 0;
    EditorOffice editor;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

    // Kind "R" (report, with pipelines) or "D" (word processor); details follow their master.
    void CriaDadosModelo(const QString& tipo, double modelo);
    void RemoveDadosModelo(double modelo);
    // "RBspd_" + name, or nullptr.
    db::Query* dadosModelo(const QString& nome) const;
    // After a master query moved: its detail queries read again.
    void masterAfterScroll(db::DataSet& mestre);

    void NovoRelatorioModelo();
    void VisualizaRelatorioModelo(double modelo);
    void ImprimeRelatorioModelo(double modelo);

    // Replaced by the tests: sends a report to its printer; shows a report.
    static std::function<void(report::Report&)>& imprimeRelatorio();
    static std::function<void(QWidget* dono, report::Report&)>& visualizaRelatorio();

private:
    void executa(QObject* Sender);
    void preparaRelatorio(double modelo);
    void documentoTexto(double modelo, bool imprimir);
    DocumentosTransporte* origem_;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

// The CT-e are under key 16 (the caller's): the window owned by `dono`, shown modally,
// released.
void abreImpressaoDocumentos(QWidget* dono, DocumentosTransporte& origem);
// The manager window's documents flow opens this window.
void registrarImpressaoDocumentos();

} // namespace talvo::edoc
