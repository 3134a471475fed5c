#pragma once
// The decisions of the freight bill windows, without widgets: which commands a bill's
// state allows, the save rules that need no database, the title parameters of an
// issue, and the freight values.

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace talvo::invoicing {

// Enabled state of the list's commands for the bill under the cursor.
struct ComandosFrete {
    bool exclui = false;
    bool imprime = false;
    bool libera = false;
    bool visualiza = true;
    bool cancela = false;
    bool manifesto = false;
    bool imprimeManifesto = false;
    bool liberarEmissao = false;
    QString legendaLiberar;
};

// `visualizaAtual` is the preview button's state before the move (a CT-e company in
// homologation keeps it).
ComandosFrete comandosFrete(const QString& situacao, int liberado, const QString& situacaoCte, int utilizaCte,
                            int ambienteCte, bool visualizaAtual);

inline const QString LegendaLiberarEmissao = QStringLiteral("Libera&r p/ Emissão");
inline const QString LegendaLiberarAlteracao = QStringLiteral("Libera&r p/ Alteração");

// The commands that act on every selected bill read each bill's stored state again
// and refuse a bill whose state does not allow them.
enum class AcaoFrete { Excluir, Imprimir, Cancelar, VoltarPendente };
// Empty when the action may act on a bill in `situacao`; else the message naming the bill.
QString recusaAcaoFrete(AcaoFrete acao, const QString& situacao, const QString& numeroCtrc);

// A failing save rule: its message, whether it is an error box (else information),
// and the field whose control takes the focus.
struct FalhaGravacao {
    QString mensagem;
    bool erro = false;
    QString campo;
};

// The save rules that look at the bill's own values only, in their order: the
// number, the issue date, the CT-e requirements (for a CT-e company) and the parties,
// cargo, cities and CFOP every bill needs. `valor` gives a column of the bill;
// `semAliquotaReducao` tells whether the bill's tax situation asks for a reduction
// rate that is 0 (a CT-e rule that needs the database).
std::optional<FalhaGravacao> regrasGravacaoFrete(const std::function<QVariant(const QString&)>& valor,
                                                 bool utilizaCte, const std::function<bool()>& semAliquotaReducao);

// What the title step decided for one bill.
struct DecisaoTitulos {
    bool coligada = false;     // group freight
    bool configuracao = false; // "gerar_titulo_frete_ctrc" = 1
    bool terceiros = false;    // outsider freight
    bool pedeDados() const { return coligada || configuracao || terceiros; }
    bool operator==(const DecisaoTitulos&) const = default;
};

// The title data the dialog wrote into the list.
struct DadosTitulos {
    QString objeto_custo;
    QString observacao;
    QDateTime vencimento_pagar;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    QDateTime vencimento_receber;
    QString observacao_receber;
    QString empenho_receber;
    QString empenho_pagar;
};

// The nine title parameters of gera_nota after the key, in the block's order.
struct ParametrosGeraNota {
    QVariant objeto_custo_pagar;
    QVariant observacao;
    QVariant vencimento_pagar;
    QVariant objeto_custo_receber;
    QVariant especie_cobranca_receber;
    QVariant vencimento_receber;
    QVariant observacao_receber;
    QVariant empenho_receber;
    QVariant empenho_pagar;
};

// Raises the conversion error of a code that is not a number.
ParametrosGeraNota parametrosGeraNota(const DecisaoTitulos& decisao, const DadosTitulos& dados,
                                      const QDateTime& dataServidor);

// Why the title data cannot issue the bill; empty when they can. `incluiTituloPagar`
// is the cargo nature's flag.
QString faltaDadosTitulos(const DecisaoTitulos& decisao, const DadosTitulos& dados, bool incluiTituloPagar);

// Freight value of a weight in kg at a value per ton: to 3 decimals, then 2, ties to even.
double subtotalFrete(double pesoKg, double valorTonelada);
// Base of calculation, and the total with the ICMS when the payer pays it.
double baseCalculoFrete(double subtotal, double secCat, double despesas, double pedagio, double outros);
double totalFrete(double base, double icms, bool icmsPagoTomador);

// Every carriage return and line feed becomes one blank; the length stays.
QString RemoveChar(const QString& Line);

} // namespace talvo::invoicing
