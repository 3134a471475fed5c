#pragma once
// The list of payable titles (TALVO_FIN.TITULO_PAGAR): filters by company, status and
// a word search, the coloured grid, and the title editor for a new, changed, viewed
// or deleted title. Its query Q_TituloPagar is the editor's record, so the record
// rules of a title (defaults, checks before a save, delete rules) live here.
//
// The goods-return wizard uses the window without showing it: it creates it, calls
// PodeGerarTituloDevolucao, opens the query as a search of the first company would,
// sets utiliza_devolucao and the v_*Devolucao fields, inserts into MainTable and shows
// the editor itself; afterwards SEQUENCIAL_TITULO_PAGAR of the current record is the
// key of the saved title.

#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    db::Query* Q_Empresa;
    db::Query* Q_TituloPagar;
    db::UpdateSQL* UpdateSQL1;
    dataaware::DataSource* DS_TituloPagar;
    db::Query* Q_BloqueiaAlteracaoTitulo;
    db::Query* Q_ValidaEmpresa;
    db::Query* Q_Ocorrencias;

    QComboBox* Combo_Empresa;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    dataaware::TSpeedButton* B_Pesquisa;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    dataaware::TSpeedButton* B_Recibo;
    dataaware::TDBGrid* DBGrid1;

    TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;
    TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

    QString sql_titulo_pagar;
    QString v_origem;
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0;
    double v_ClienteDevolucao = 0;
    double v_ValorDevolucao = 0;

    void FormShow(QObject* Sender) override;
    void B_PesquisaClick(QObject* Sender);
    void Combo_EmpresaCloseUp(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox4Click(QObject* Sender);
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    // Prints the payment receipts of the selected titles in the installation's layout.
    void B_ReciboClick(QObject* Sender);

    void Q_TituloPagarBeforeOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterOpen(db::DataSet& DataSet);
    void Q_TituloPagarAfterInsert(db::DataSet& DataSet);
    void Q_TituloPagarBeforePost(db::DataSet& DataSet);
    void Q_TituloPagarAfterPost(db::DataSet& DataSet);
    void Q_TituloPagarAfterEdit(db::DataSet& DataSet);
    void Q_TituloPagarAfterScroll(db::DataSet& DataSet);
    void Q_TituloPagarBeforeDelete(db::DataSet& DataSet);

    // Selects the company of that code in Combo_Empresa and positions Q_Empresa on it.
    void SelecionaEmpresa(double codigo);
    // The company of the current Q_Empresa row (0 for "<Todas>").
    double EmpresaSelecionada() const;

    bool RestringeTitulosUsuario();
    void AplicaOperadorCriterio(const QString& bloco);
    void AjustaTipoDesconto();
    int DiasEmissaoTituloAvulso();
    bool habilitarDataEmissao(db::DataSet& DataSet);
    bool ValidaDataEmissao(db::DataSet& DataSet);

    // For the goods-return wizard, before the return starts: the title of a return is
    // inserted and saved by the editor, so the user needs the insert and update rights.
    // Without them the user is told and the answer is false.
    static bool PodeGerarTituloDevolucao();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void preencheEmpresas();
    void defineParametrosPesquisa();
    // The origin choice of the editor after a post and when editing starts.
    void ajustaOrigemEditor();
};

} // namespace talvo::finance::payables
