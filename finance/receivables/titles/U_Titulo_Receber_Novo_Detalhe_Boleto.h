#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto ("Impressão Boleto"): the slip of one title.
// It asks for the base date, a justification and the value the slip carries, then
// routes the title: accounts set up for the registration service register, consult
// and fetch the PDF there; the others are generated and printed locally by the
// generation engine. The titles window drives it unseen, title after title (batch
// mode): there every refusal becomes an inconsistency of the title, never a box.

#include "framework/C_Print_Form5.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>

#include <functional>

class QDateEdit;
class QPlainTextEdit;
class QButtonGroup;
class QRadioButton;
class QGroupBox;

namespace talvo::finance {

class TF_eDocImpressaoBoleto;

// What the dialog hands to the generation engine and to the registration client.
// Production calls them; tests record the calls.
struct AcoesBoletoTitulo {
    std::function<bool(TF_eDocImpressaoBoleto&, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                       const QString& Justificativa)>
        gerarBoleto;
    std::function<bool(TF_eDocImpressaoBoleto&, double Titulo, bool Visualizar)> imprimeBoletoGerado;
    std::function<bool(TF_eDocImpressaoBoleto&, double Titulo)> gerarNotificacao;
    std::function<void(db::Query& Titulos, db::Query& ObservacaoBanco)> enviar;
    std::function<void(db::Query& Solicita, const QString& Modo, const QString& Justificativa)> consultar;
    std::function<void(db::Query& Solicita)> imprimePdf;
    // The title's slip row is stored: the detail window (when on screen) reloads its slips.
    std::function<void()> recarregaBoletosDetalhe;
};
AcoesBoletoTitulo& AcoesBoleto();
void AcoesBoletoPadrao();

// The titles window's list of why a title got no slip in a slip run.
void InsereInconsistencia(double SequencialTitulo, const QString& Descricao);

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

    QDateEdit* edtDataBase;
    QPlainTextEdit* mmJustificativa;
    QGroupBox* rdgValorDocumento;
    QButtonGroup* grupoValor;
    db::Query* qryParametrosFinanceiro;
    db::Query* Q_Obs_Banco;
    db::Query* Q_ParametrosPlugBoleto;
    db::Query* Q_SolicitaPlugBoleto;
    TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

    bool ImpressaoBoletoPelaTelaTituloReceber = false;

    void setSequencialTitulo(double vSequencialTitulo);
    double sequencialTitulo() const { return SequencialTitulo; }
    bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
    void habilitaOpcaoValorDocumento(bool habilitar);
    void HabilitaDesabilitaComponentes(bool habilitar);

    // Value option: 0 original, 1 open, 2 updated.
    int opcaoValor() const;
    void setOpcaoValor(int opcao);
    bool opcaoValorHabilitada() const;
    void rdgValorDocumentoClick();
    // The base date; invalid when cleared.
    QDate dataBase() const;
    void setDataBase(const QDate& data);

    void FormShow(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void B_EnviaClick(QObject* Sender);

    // "PB", "PM", "PA", another kind or empty.
    QString BuscaTipoRemessaTitulo() const;

private:
    void imprime(bool visualiza);
    void ValidaDataBase();
    void AbreQueriesPlugBoleto();
    void RestauraSQLPlugBoleto();
    void GeraNossoNumero();
    void defineDataBase(bool editavel);
    void fecha(bool visualiza);

    double SequencialTitulo = 0;
    bool NovoBoletoGerado = false;
    QString FSQLPlugBoleto;
};

// The titles query of the registration service for :TITULO_RECEBER.
QStringList TextoParametrosPlugBoleto();

} // namespace talvo::finance
