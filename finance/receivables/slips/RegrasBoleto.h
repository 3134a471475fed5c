#pragma once
// How one row of the bank-slip statement becomes a slip: the title filled for the
// bank-slip layer, the observation with its placeholders, the instruction lines kept
// with the PDF, and the automation route's account and document. No window and no
// database: the generation window reads the rows and hands them in.

#include "platform/boleto/ContaCorrente.h"
#include "platform/boleto/Titulo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace talvo::db {
class DataSet;
}

namespace talvo::finance {

// One row of a statement: column name in upper case -> value (Null kept).
using LinhaBoleto = QVariantMap;
LinhaBoleto LinhaAtual(const db::DataSet& dados);

// The values the first placeholders read from the database for the current title.
struct ValoresObservacao {
    QString numeroNota;
    QString numeroPedido;
    QString codigoCliente;
    QString codigoAgente;
};

// Whether the observation stated the abatement and the protest days itself. A fresh
// one per title: what one title's observation said never decides another's slip.
struct EstadoObservacao {
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
};

// Placeholder operations: each replaces every occurrence of its placeholders (exact
// case) and leaves the text as it was when its value cannot be formatted.
QString SubstituiNumeroNota(const QString& texto, const QString& nota);
QString SubstituiNumeroPedido(const QString& texto, const QString& pedido);
QString SubstituiCodigoClienteAgente(const QString& texto, const QString& cliente, const QString& agente);
QString SubstituiValorAbatimento(const QString& texto, int gerarObsPadrao, int opcaoValor, double valor,
                                 EstadoObservacao& estado);
// The older print-options window's rule: the sentence whenever the amount is above 0.
QString SubstituiValorAbatimentoAntigo(const QString& texto, double valor);
QString SubstituiValorMulta(const QString& texto, const QVariant& valorMulta);
QString SubstituiDiasProtesto(const QString& texto, int gerarObsPadrao, const QVariant& dias, EstadoObservacao& estado);
QString SubstituiMulta(const QString& texto, const QVariant& multa);
// "<valor mora diaria>" is the day's interest as the slip charges it (the charges
// routine's amount a day), "<percentual mora diaria>" the species' rate.
QString SubstituiMoraDiaria(const QString& texto, double moraDia, const QVariant& percentual);
QString SubstituiDesconto(const QString& texto, const QVariant& valorDesconto, const QVariant& desconto);
QString SubstituiDataDesconto(const QString& texto, const QVariant& data);
QString SubstituiDataProtesto(const QString& texto, const QVariant& data);

enum class CadeiaJanela { Geracao, Antiga };

// The whole chain, in its order, over the current title's row; `calculoMora` (the
// company's CALCULO_MORA) says how the row's MORA_DIARIA reads. The older
// print-options window runs the same chain with its own abatement rule.
QString CadeiaObservacao(const QString& observacao, const LinhaBoleto& linha, const ValoresObservacao& valores,
                         int gerarObsPadrao, int opcaoValor, const QString& calculoMora, EstadoObservacao& estado,
                         CadeiaJanela janela = CadeiaJanela::Geracao);

// The observation statement of the older print-options window: the account's text
// unless it is only blanks and line breaks, else the bank's (:BANCO,
// :SEQUENCIAL_CONTA_CORRENTE).
QStringList TextoObservacaoBancoAntiga();

// The eight instruction lines stored with the PDF: the observation's sentences (each
// up to and including its "."; text after the last "." is a line too), trimmed and
// cut to 70 characters; without an observation, the slip's first eight instruction
// entries. Always eight entries.
QStringList OitoLinhasInstrucao(const QString& observacaoProcessada, const QStringList& instrucoes);

// The digits as a number of at least 14 digits, zeros in front; 15 zeros when the text
// has no digit. An alphanumeric CNPJ keeps its letters.
QString FormataNumero14(const QString& texto);

// What the generation window has read for the current title besides its row.
struct ContextoBoleto {
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    int OpcaoValor = 0;
    QString NumeroBoletoTitulo;
    LinhaBoleto dadosCedente;          // Q_DadosCedente (empty when no row)
    int descontoAbatimentoBoleto = 0;  // Q_Parametros
    bool temParametrosFinanceiro = false;
    int imprimeComprovanteEntrega = 0; // Q_ParametrosFinanceiro
    LinhaBoleto agencia;               // Q_AgenciaBoleto
    QVariant observacaoBoleto;         // Q_Observacao_Banco
    int gerarObsPadraoVariaveis = 0;
    ValoresObservacao valores;
    QDateTime agora;
};

struct BoletoPreenchido {
    QString localPagamento;   // first 70 characters, as stored
    QStringList linhas;       // the eight instruction lines
    QString observacao;       // after the placeholders
    bool observacaoPresente = false;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    EstadoObservacao estado;
};

// The bank whose observation the title reads: its correspondent when it has one.
QVariant BancoObservacao(const LinhaBoleto& linha);

// Fills a fresh title from the row. Raises format::ConvertError for a beneficiary
// code that is not a number; the bank-slip layer's errors come later, from
// CodigoBarra() and GerarPDF().
BoletoPreenchido PreencheTitulo(boleto::TgbTitulo& titulo, const LinhaBoleto& linha, const ContextoBoleto& contexto);

// The laser slip of one title: the print-options window's rules, or the generation
// window's with its own differences (full placeholder chain, file-name document
// number, posting agency). Fill a fresh title per call: nothing of another title
// reaches this one, and the observation state is this title's own.
enum class VarianteLaser { Opcoes, Geracao };
BoletoPreenchido PreencheTituloLaser(boleto::TgbTitulo& titulo, const LinhaBoleto& linha, const ContextoBoleto& contexto,
                                     VarianteLaser variante);

// The automation route. The caller checks the images path first.
struct ContextoCobreBemX {
    QString caminhoImagens;     // CAMINHO_IMAGENS_COBREBEMX
    QString smtpUsuario;        // settings
    QString smtpSenha;
    QString htmlBoleto;         // the bank's HTML_BOLETO_COBREBEMX
    QString Calculo_Mora;
    QString Calculo_Multa;
    int descontoAbatimentoBoleto = 0;
    QString observacao;         // after the placeholder chain (value option 0)
    bool observacaoTemAbatimento = false;
    QString NumeroBoletoTitulo;
    QDate hoje;
};
void PreparaContaCobreBemX(boleto::ContaCorrente& conta, const LinhaBoleto& linha, const LinhaBoleto& agencia,
                           const ContextoCobreBemX& contexto);
void PreparaTituloCobreBemX(boleto::ContaCorrente& conta, const LinhaBoleto& linha, const ContextoCobreBemX& contexto);

} // namespace talvo::finance
