#pragma once
// TF_Instrucao_Titulo ("Instruções"): gives bank collection instructions to one or
// many open receivable titles at once. On its own it finds the titles with filters
// and owns its transaction; the goods-return wizard opens it in returns mode on the
// returned order's titles, with the instruction chosen from the return, the value
// taken from the return and every instruction related to the return, inside the
// wizard's transaction.

#include "framework/C_Filter.h"
#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Query.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

namespace talvo::plugin {
class ReturnContext;
}

namespace talvo::finance {

class TF_Instrucao_Titulo;

// Rounds to cents, half up by the third decimal with a tolerance of 0.0001; negative
// values have their cents cut toward zero.
double Truncar(double Valor);

// The search condition for an operator of the fixed list: the SQL that follows the
// column and the value bound to :PALAVRA_PESQUISA.
struct PredicadoPesquisa {
    QString sql;
    QString valor;
};
PredicadoPesquisa Predicado(const QString& operador, const QString& palavra);

// What a returns instruction is worth for the current title.
double ValorInstrucaoDevolucao(const plugin::ReturnContext& retorno, double valor, double abatimento,
                               double valorAberto);
// A value as plain decimal text in the session's number format, so that the database
// reads the stored complement back as the same number.
QString TextoDecimalSessao(double valor);

// The current account chosen for a species-change instruction.
class TContaCorrente {
public:
    void carregaDados(double sequencial);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
    double getNumeroConta() const { return numeroConta; }
    double getCodigoBanco() const { return codigoBanco; }
    const QString& getDescricaoConta() const { return descricaoConta; }
    const QString& getNomeBanco() const { return nomeBanco; }
    const QString& getCodigoAgencia() const { return codigoAgencia; }
    const QString& getNomeAgencia() const { return nomeAgencia; }

private:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;
};

// "Detalhes Instrução": complement, date and remark of the pending row.
class TF_Instrucao_Titulo_Detalhe : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo_Detalhe(TF_Instrucao_Titulo* janela);

    dataaware::TDBEdit* DBEdit_Complemento;
    dataaware::TDBDateEdit* DBDateEdit_Data;
    dataaware::TDBMemo* DBMemo_Observacao;

    void B_OKClick(QObject* Sender) override;
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TF_Instrucao_Titulo* janela_;
};

class TF_Instrucao_Titulo : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(QWidget* parent = nullptr);
    ~TF_Instrucao_Titulo() override;

    bool devolucao = false;
    double valor_total = 0;
    TContaCorrente* contaCorrenteSelecionada;
    // Returns mode: the return the window reads, its order and its id.
    plugin::ReturnContext* retorno = nullptr;
    double pedidoDevolucao = 0;
    double idDevolucao = 0;

    // Filters.
    dataaware::TDBLookupComboBox* DBLookupComboBox1; // company
    QCheckBox* CheckBox1;                            // "Período"
    QDateEdit* DataInicial;
    QDateEdit* DataFinal;
    dataaware::TComboBox* ComboPeriodo;              // "Vencimento" / "Emissão"
    QCheckBox* CheckBox2;                            // "Todos os Títulos de Pastas Fechadas"
    QCheckBox* cbEspecie;
    dataaware::TEdit* edEspecie;
    dataaware::TSpeedButton* SpeedButton1;
    QLabel* lbEspecie;
    dataaware::TComboBox* ComboBox1;                 // column
    dataaware::TComboBox* ComboBox2;                 // operator
    dataaware::TEdit* Edit_Pesquisa;
    dataaware::TRadioGroup* RadioCaixa;              // "&Maiúsculas" / "Mi&núsculas" / "&Idêntico"
    dataaware::TSpeedButton* B_Pesquisa;
    dataaware::TSpeedButton* SpeedButton2;           // "Pesquisar e &Incluir"
    dataaware::TSpeedButton* b_seleciona;
    dataaware::TDBGrid* DBGrid1;
    // The instruction.
    dataaware::TEdit* Edit_Instrucao;
    dataaware::TSpeedButton* b_instrucao;
    QLabel* Lb_Instrucao;
    dataaware::TEdit* Edit_Especie;
    dataaware::TSpeedButton* b_especie;
    QLabel* Lb_Especie;
    QWidget* PanelMoraMulta;
    QLabel* Lb_Mora;
    QLabel* Lb_Multa;
    QWidget* PanelConta;
    dataaware::TEdit* EdtEmpresaLocal;
    dataaware::TSpeedButton* b_pesquisaEmpresaLocal;
    QLabel* LbEmpresaLocal;
    dataaware::TEdit* EdtContaCorrente;
    dataaware::TSpeedButton* b_pesquisaContaCorrente;
    QLabel* LbContaCorrente;
    QLabel* LbBanco;
    QLabel* LbAgencia;
    // Pending list.
    dataaware::TDBGrid* DBGrid2;
    QLabel* Lb_Total;
    dataaware::TSpeedButton* b_adiciona;
    dataaware::TSpeedButton* b_remove;
    dataaware::TSpeedButton* b_confirmar;

    db::Query* Q_Titulo;
    db::Query* Q_Auxiliar;
    db::Query* Q_Empresa;
    db::Query* Q_Parametros_Financeiro;
    db::ClientDataSet* Q_Instrucao;
    dataaware::DataSource* DS_Titulo;
    dataaware::DataSource* DS_Empresa;
    dataaware::DataSource* DS_Instrucao;
    TF_Instrucao_Titulo_Detalhe* F_Detalhe;

    void FormShow(QObject* Sender) override;
    // False keeps the window open.
    bool FormClose();
    void b_instrucaoClick();
    void Edit_InstrucaoExit();
    void b_especieClick();
    void Edit_EspecieExit();
    void B_PesquisaClick();
    void SpeedButton2Click();
    void b_selecionaClick();
    void b_adicionaClick();
    void b_removeClick();
    void b_confirmarClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void cbEspecieClick();
    void SpeedButton1Click();
    void edEspecieExit();
    void Ordena_Titulos(const QString& campo);
    void Montar_SQL_Titulo();
    void Atualiza_Dados();
    void Valida_Empresa_Local(bool pesquisa);
    bool Valida_Conta_Corrente(bool pesquisa);
    void Exibe_Mora_Multa(bool alteraEspecie, double especie);
    bool Instrucao_Altera_Especie();

    // The four base title statements: all open, by due date, by issue date, closed folders.
    static QString SqlTitulos(int base);

private:
    void abreTitulos();
    void vincula(db::Query& q);
    void preparaComplemento(bool temComplemento, const QString& tipo);
    void preencheLinha(const QVariant& especie);
    void fechaLinha();
    void atualizaTotal();
    QStringList candidatasConta(double banco, double empresa) const;

    QString sql_anterior_titulo;
    QString sql_apos_pesquisa;
    QString sql_apos_pesquisa2;
    QString filtro_pesquisar_incluir;
    QString palavra_;
};

// The goods-return wizard's opening: the order's titles through the given statement,
// the instruction preset, the filters locked (also the period, company and select-all
// unless it is the integral-return page); shown modally and released.
void AbreInstrucaoDevolucao(QWidget* dono, const QString& sqlTitulos, double pedido, const QVariant& codigoInstrucao,
                            const QString& descricaoInstrucao, bool integral, double idDevolucao);

} // namespace talvo::finance
