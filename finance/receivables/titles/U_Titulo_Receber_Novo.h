#pragma once
// TF_Titulo_Receber_Novo ("Títulos a Receber"): the list of receivable titles, and
// the one host of the title dataset and the title editor. Other windows create it
// hidden, set its public fields and the query's parameters and insert, change or
// show one title through it; shown, it searches, selects, exports and prints.

#include "finance/receivables/titles/ConsultaTitulos.h"
#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::report {
class Report;
}

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Detalhe;
class FaixasGrade;

class TF_Titulo_Receber_Novo : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    db::Query* Q_Titulo_Receber;
    db::UpdateSQL* Upd_Titulo_Receber;
    dataaware::DataSource* DS_Titulo_Receber;
    db::Query* Q_Empresa;
    dataaware::DataSource* DS_Empresa;

    // Search panel.
    QComboBox* ComboBox1;            // search field
    QComboBox* ComboBox2;            // operator
    QLineEdit* Word_Search;
    QDateEdit* edtDataInicial;
    QDateEdit* edtDataFinal;
    QRadioButton* rbMaiusculas;
    QRadioButton* rbMinusculas;
    QRadioButton* rbIdentico;
    dataaware::TSpeedButton* B_Pesquisa;
    QCheckBox* CheckBox1; // Abertos
    QCheckBox* CheckBox2; // Liquidados
    QCheckBox* CheckBox3; // Vencidos
    dataaware::TDBLookupComboBox* DBLookupComboBox1;
    QCheckBox* ToggleSwitchFiltros;

    dataaware::TcxGrid* view_TituloReceber;
    FaixasGrade* faixasTituloReceber; // the bands over its column titles
    dataaware::TSpeedButton* b_exportar;
    dataaware::TSpeedButton* b_reabertura;
    dataaware::TSpeedButton* b_Boleto;
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* SelecionarTodos1;
    dataaware::TMenuItem* DesmarcarTodos1;
    dataaware::TMenuItem* InverterSelecao1;
    dataaware::TMenuItem* Exportar1;

    TF_Titulo_Receber_Novo_Detalhe* F_Detalhe = nullptr;

    // Public fields set by the callers.
    bool avulsa = false;
    bool cte = false;
    double id_cte = 0;
    bool consulta = false;
    int plano_contas_unificado = 0;
    double id_adiantamento_fornecedor = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    double telaAdiantamentoFornecedor = 0;
    double vSeqNotaSaida = 0;
    double vSeqPedido = 0;
    bool ConsultaParametrosCobranca = false;
    int BoletosNovos = 0;
    QString ImprimeVisualiza;
    QDate ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_PesquisaClick(QObject* Sender);
    void b_exportarClick(QObject* Sender);
    void b_reaberturaClick(QObject* Sender);
    void ComboBox1Change();
    void Word_SearchExit();
    void CheckBoxClick(QCheckBox* clicada);
    void DBLookupComboBox1Change();
    void SelecionarTodosClick();
    void DesmarcarTodosClick();
    void InverterSelecaoClick();
    // The grid's sort changed: (field, descending) in sort order.
    void OrdenacaoAlterada(const std::vector<std::pair<QString, bool>>& colunas);
    void view_TituloReceberTitleClick(dataaware::TColumn* Column, bool acrescenta);

    // Dataset events (the record rules).
    void Q_Titulo_ReceberBeforeOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterInsert(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterEdit(db::DataSet& DataSet);
    void Q_Titulo_ReceberBeforePost(db::DataSet& DataSet);
    void Q_Titulo_ReceberAfterPost(db::DataSet& DataSet);
    bool habilitarDataEmissao(const db::DataSet& DataSet) const;

    int ContaTitulosSelecionados() const;
    // Ticked rows whose title has no slip yet.
    int ContaBoletosNovos() const;
    // Slips of the ticked titles: new ones through the editor, the others printed
    // or viewed; a title that cannot get one gets an inconsistency row instead.
    void b_BoletoClick(QObject* Sender);
    void InsereInconsistencia(const QString& msg, double sequencial_titulo_receber);
    // The inconsistency list of a title ("Gerado" cell button).
    void MostraInconsistencias(double sequencial_titulo_receber);
    // The buttons of the "Gerado" cells of the rows that have inconsistencies.
    // From row `desde` on: the rows read later get theirs as they arrive.
    void MostraBotoesInconsistencia(int desde = 0);
    // Relates the titles listed under key 33 to the stand-alone note vSeqNotaSaida.
    void RelacionaTitulosNota();
    // The listing report of the list (built for each print).
    std::unique_ptr<report::Report> MontaRelatorio();
    // The record report of one title, asked for by the editor: previewed (0) or
    // stored as the title's approval attachment (1).
    void GeraRelatorio(int GeraArquivo, const QDate& Data, double Chave);

    const QString& OrdenacaoCxGrid() const { return OrdenacaoCxGrid_; }
    bool Selecionando() const { return vSelecao; }
    // The texts of the list statement as designed.
    const QString& SqlAnterior() const { return sql_anterior; }

private:
    void marcaTodos(int modo); // 1 all, 0 none, -1 invert
    void inicializaParametros();

    QString sql_anterior;
    bool vSelecao = false;
    QString OrdenacaoCxGrid_;
    QString cxcampoGrid;
    bool fg_OrdenacaoGrid = false;
    QString CALCULO_FATURAMENTO;
    std::vector<std::pair<QString, bool>> ordenacao_;
};

// The homologation divergence report printed after a slip run that met a
// configuration not homologated; it belongs to the bank-slip configuration check.
std::function<void()>& ImprimeDivergenciaHomologacao();

// The live instance (one at a time); the editor and the bank-slip windows reach the
// titles window through it.
extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

} // namespace talvo::finance
