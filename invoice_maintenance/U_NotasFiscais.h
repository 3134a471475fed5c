#pragma once
// TF_NotasFiscais: the home window of the invoice maintenance library. The outgoing
// invoices of one company and period that carry an access key, by the situations the
// user ticks; from the grid's invoice the user opens the detail editor, the change
// history, the correction letters, the NF-e events and the document manager, and the
// ticked invoices' XML or DANFE go to a folder (several of them in one zip file).
//
// MainTable holds every invoice of the filters and is what the buttons act on; the grid
// shows Query1, the same list limited to invoices with an access key. A button locates
// the grid's invoice in MainTable first and does nothing when it is not there.

#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/StoredProc.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QDateEdit>

#include <array>
#include <functional>

namespace talvo::standalone_invoice {
class TComboEmpresas;
}

namespace talvo::invoice_maintenance {

class TF_NotasFiscais;

// The invoice detail editor's maker, given the list whose invoice it edits; by default
// the library's own editor. Without one, "&Altera" has nothing to open.
std::function<framework::TF_DetailGrid5*(TF_NotasFiscais*)>& FabricaNotasFiscaisDetalhe();

// The correction-letter and NF-e event windows, opened for one invoice; each returns
// when its window has closed (the letters' count of the invoice for the first).
struct JanelasNotaFiscal {
    std::function<qint16(const QString& mensageiro, qint32 id_nota_fiscal)> cartasCorrecao;
    std::function<void(double id_nota_fiscal)> eventos;
};
JanelasNotaFiscal& JanelasDaNotaFiscal();
// The windows this library has built.
JanelasNotaFiscal JanelasPadrao();

class TF_NotasFiscais : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_NotasFiscais(QWidget* parent = nullptr);
    ~TF_NotasFiscais() override;

    dataaware::TPanel* Panel1;
    standalone_invoice::TComboEmpresas* combo_empresas;
    QDateEdit* VuvoduDateTimeEdit1;
    QDateEdit* VuvoduDateTimeEdit2;
    QCheckBox* CkbEmEmissao;
    QCheckBox* CkbEmitidas;
    QCheckBox* CkbCanceladas;
    QCheckBox* CkbDenegadas;
    db::Query* Query1;
    db::UpdateSQL* UpdateSQL1;
    dataaware::DataSource* DataSource1;
    QWidget* gridNotas;
    dataaware::TcxGridDBTableView* cxDBTNotas;
    db::Query* Q_Empresa;
    dataaware::DataSource* DS_Empresa;
    db::Query* Q_ParametrosNFe;
    db::StoredProc* SP_DESCRICAO_SITUACAO_TELAS;
    ui::FolderDialog* siSelecionaPasta;
    dataaware::TSpeedButton* btnHistorico;
    dataaware::TSpeedButton* btnCartaCorrecao;
    dataaware::TSpeedButton* btnEventos;
    dataaware::TSpeedButton* Btn_Edoc;
    dataaware::TSpeedButton* btnXML;
    dataaware::TSpeedButton* btnDanfe;
    dataaware::TSpeedButton* btnSelecionarTodos;
    dataaware::TSpeedButton* btnDesmarcarTodos;
    dataaware::TSpeedButton* btnInverterSelecao;

    // Created at the first showing, released with the window.
    framework::TF_DetailGrid5* F_NotasFiscaisDetalhe = nullptr;

    // The four situation boxes: Em Emissão, Emitida, Cancelada, Denegada.
    std::array<QCheckBox*, 4> caixasSituacao() const;

    void FormShow(QObject* Sender) override;
    void MainTableBeforeOpen(db::DataSet& DataSet);
    void Query1BeforeOpen(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterScroll(db::DataSet& DataSet);
    void B_LocalizaClick(QObject* Sender) override;
    void VuvoduDateTimeEdit2Exit(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void cxDBTNotasDblClick(QObject* Sender);
    void btnHistoricoClick(QObject* Sender);
    void btnCartaCorrecaoClick(QObject* Sender);
    void btnEventosClick(QObject* Sender);
    void Btn_EdocClick(QObject* Sender);
    void btnXMLClick(QObject* Sender);
    void btnDanfeClick(QObject* Sender);
    void btnSelecionarTodosClick(QObject* Sender);
    void btnDesmarcarTodosClick(QObject* Sender);
    void btnInverterSelecaoClick(QObject* Sender);

    int ContaNotasSelecionadas() const;
    // Mode 0: XML files; 1: DANFE PDFs.
    void ExportarDocumentos(int Modo);

private:
    void ligaFiltros(db::DataSet& DataSet);
    // MainTable on the grid's invoice; false (MainTable left as it was) when the grid has
    // no current invoice or MainTable does not hold it.
    bool localizaNotaDaGrade();
    void marcaTodas(const std::function<int(int valor)>& novoValor);
};

extern TF_NotasFiscais* F_NotasFiscais;

// Ex_F_NotasFiscais: a new list window; modal after the server-clock check and freed
// afterwards, or shown modeless and kept by the library.
void AbreNotasFiscais(bool modal);

} // namespace talvo::invoice_maintenance
