#pragma once
// The bank-slip generation engine. Never shown: the electronic-document windows and
// the receivable-title windows create it, set its public fields, put note ids (key
// 9) or title ids (key 10) into TALVO.CLAUSULA_IN, call one method and release it.
// For each title it makes (or reuses) the slip's PDF, stores it with its digitable
// line and instruction lines, queues the e-mail to the customer, and at the end
// merges the run's PDFs into one file that is opened or printed.

#include "finance/receivables/slips/Duplicata.h"
#include "finance/receivables/slips/RegrasBoleto.h"
#include "framework/C_Filter.h"
#include "platform/boleto/ContaCorrente.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace talvo::db {
class Query;
}
namespace talvo::report {
class Report;
}
namespace talvo::dataaware {
class TSpeedButton;
}

namespace talvo::finance {

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// Set once a missing sender or recipient has been written to an electronic-document
// window's log; cleared whenever a generation window is created.
extern bool vAvisoNotificacaoExibido;

// Where the run's files and the automation route's slips go. Production hands them to
// the desktop (open, print, qpdf merge) and to the printer; tests record them.
struct SaidaBoleto {
    std::function<bool(const QString& arquivo)> abre;
    std::function<bool(const QString& arquivo)> imprime;
    std::function<QString(const QStringList& arquivos, const QString& nome)> mescla;
    std::function<void(boleto::ContaCorrente& conta)> imprimeCobreBemX;
    // A laser slip: printed without preview, or previewed.
    std::function<void(boleto::TgbTitulo& titulo, bool imprimir)> laser;
};
SaidaBoleto& Saida();
// Back to the desktop's programs.
void SaidaPadrao();

class TF_eDocImpressaoBoleto;

// The title's bank number, made by the database when the title has none; a
// transaction of this step's own is committed, the caller's is left to the caller.
QString NossoNumeroTitulo(double SequencialTitulo);
// Note, order, customer and agent of a title, for the observation's placeholders.
ValoresObservacao ValoresObservacaoTitulo(double SequencialTitulo);

// The homologation check of a title's slip configuration (U_ValidacaoHomologacaoBoleto
// by default); tests put their own in.
struct HomologacaoBoleto {
    std::function<void(TF_eDocImpressaoBoleto&)> ValidaHomologacaoBoletoTitulo;
    std::function<bool()> QuantidadeDivergenciasHomologacao;
};
HomologacaoBoleto& Homologacao();

class TF_eDocImpressaoBoleto : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(int Value) { FEnviaBoletoApenasSeNaoExistir = Value; }

    double Empresa = 0;
    int Imprimir = 1;
    double ID_SERASA_PEFIN_ITEM = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    // A clerk's own Visualiza is told when no slip is stored; the batch roads skip it.
    bool AvisaBoletoNaoArmazenado = false;
    bool VDivergenciaHomologacao = false;
    // The slips are those of a return of entry.
    bool NotaDevolucao = false;
    // Why the last e-mail was not queued (empty when it was, or was not asked for).
    QString MotivoNotificacao;

    // Read by the homologation check.
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;

    db::Query* Q_Impressao_Boleto_Laser;
    db::Query* Q_Impressao_Boleto_Avulsa_Laser;
    db::Query* Q_Parametros;
    db::Query* Q_ParametrosFinanceiro;
    db::Query* Q_DadosCedente;
    db::Query* Q_Observacao_Banco;
    db::Query* Q_AgenciaBoleto;
    db::Query* qryDadosEmail;
    db::Query* qryEntidade;
    // The trade-bill page of the notes under key 8; the electronic-document windows
    // open the statement and preview the report themselves.
    db::Query* Q_Duplicata;
    std::unique_ptr<FonteDuplicata> ppBDEPpDuplicata;
    std::unique_ptr<report::Report> ppRpDuplicata;
    dataaware::TSpeedButton* B_ImpressaoLaser;

    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    QString carregarBoleto(double SequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    void b_SairClick(QObject* Sender);
    // The hidden laser button: a slip per title of the notes under key 9, printed or
    // previewed by Imprimir.
    void B_ImpressaoLaserClick(QObject* Sender);

private:
    void FormCreate();
    // Message box and silent abort, or the text raised for a title window.
    [[noreturn]] void recusa(const QString& texto);
    bool ExisteBoletoTitulo(double SequencialTitulo);
    QString GeraNossoNumero(double SequencialTitulo);
    void GravaBoletoGerado(const QString& caminho, const QString& Origem, const QStringList& mensagem,
                           const BoletoPreenchido& preenchido, const QString& linhaDigitavel,
                           const QString& Justificativa, double valor, double SequencialTitulo);
    ValoresObservacao LeValoresObservacao(double SequencialTitulo);
    LinhaBoleto AbreAgencia(const LinhaBoleto& linha);
    // The slip of the current row through the bank-slip layer: the PDF path.
    QString GeraPDFTitulo(const LinhaBoleto& linha, int OpcaoValor, const QString& Origem,
                          const QString& Justificativa);
    // The automation route for the current row; false with the reason shown.
    void ImprimeBoletoCobreBemX(const LinhaBoleto& linha);
    bool JanelaEDocMostraAba(bool incluiNFe) const;

    int FEnviaBoletoApenasSeNaoExistir = 0;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString Metodo_Faturamento;
    QString NumeroBoletoTitulo;
    double Seq_Titulo = 0;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    QString sql_boleto_laser;
    QString sql_boleto_avulso;
    std::unique_ptr<boleto::ContaCorrente> CobreBemX;
};

// The two texts of the slip statement: titles reached through outer-joined notes,
// and the stand-alone invoices' text that requires the note.
QStringList TextoBoletoLaser();
QStringList TextoBoletoAvulso();

} // namespace talvo::finance
