#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: a complementary ("C") or
// substitute ("S") title for the editor's current title. It proposes the new
// number, species, bank, account, due date and value kind; "&Gravar" has the
// database convert the title, "&Desfazer" undoes it while the new slip is not
// printed, and the print button makes the new title's slip. The read-only
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza shows the new title.

#include "framework/C_Consult_Form5.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

#include <QString>

class QLineEdit;
class QLabel;
class QDateEdit;
class QButtonGroup;
class QGroupBox;

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public framework::TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TF_Titulo_Receber_Novo_Detalhe* detalhe);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() override;

    QString v_origem_processo;
    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double OldCodBanco = 0;
    double NewCodBanco = 0;

    QLabel* txtCliente;
    QLineEdit* edtTitulo;
    QLineEdit* edtContaContabil;
    dataaware::TSpeedButton* btnContaContabil;
    QLabel* txtDescricaoContaContabil;
    QLineEdit* edtEspecieCobranca;
    dataaware::TSpeedButton* btnEspecieCobranca;
    QLabel* txtDescricaoEspecieCobranca;
    QLineEdit* edtBanco;
    dataaware::TSpeedButton* btnBanco;
    QLabel* txtDescricaoBanco;
    QLineEdit* edtContaCorrente;
    dataaware::TSpeedButton* btnContaCorrente;
    QLabel* txtDescricaoContaCorrente;
    QDateEdit* edtDataVencimento;
    QLabel* txtValor;
    QGroupBox* cxRadioGroupValor;
    QButtonGroup* grupoValor; // 0 "Aberto", 1 "Atualizado"
    dataaware::TSpeedButton* B_Gravar;

    db::Query* Q_NumeroTitulo;
    db::Query* Q_LocalizaTitulo;
    db::Query* Q_VerificaBoleto;
    db::Query* Q_TituloReceberGerado;
    dataaware::DataSource* DS_TituloReceberGerado;
    db::Query* Q_Obs_Banco;
    db::Query* Q_ParametrosPlugBoleto;
    db::Query* Q_SolicitaPlugBoleto;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action);
    void B_GravarClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);
    void b_detalheClick(QObject* Sender);
    void btnContaContabilClick(QObject* Sender);
    void edtContaContabilExit();
    void btnEspecieCobrancaClick(QObject* Sender);
    void edtEspecieCobrancaExit();
    void btnBancoClick(QObject* Sender);
    void edtBancoEnter();
    void edtBancoExit();
    void edtContaCorrenteExit();
    void btnContaCorrenteClick(QObject* Sender);
    void cxRadioGroupValorClick();
    QVariant pesquisaContaCorrente(int colunaRetorno);
    QString TipoParametrizacao(double ATituloReceber);
    void habilitaQueriesPlugBoleto();
    void fechaQueriesPlugBoleto();
    // "Atualizado" (true) or "Aberto".
    bool valorAtualizado() const;
    // The proposed number for the source title.
    QString CalculaNumeroTitulo(double sequencial);

private:
    void LimpaContaCorrente();
    void mostraValor();
    double tituloGerado() const;
    db::Query& origem() const;
    QString filtroEmpresa(const QString& coluna) const;

    TF_Titulo_Receber_Novo_Detalhe* detalhe_;
};

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public framework::TF_Consult_Form5 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* parent, dataaware::DataSource* fonte);
};

} // namespace talvo::finance
