#pragma once
// The load-list side of the manager-mode window without widgets: the undo of a load
// list's invoicing (its checks and its row-by-row transactions), and the small look-ups
// the send and the MDF-e pages ask of a load list.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::integrations {
class IReclassificacao;
}

namespace talvo::edoc {

// A selected row of the load-list (or CT-e, MDF-e) list as the undo reads it.
struct LinhaFaturamento {
    double idNotaFiscal = 0;
    double sequencialRomaneio = 0;
    double sequencialPedido = 0;
    double sequencialNotaSaida = 0;
    QString situacao;
    bool reentrega = false;            // REENTREGA "Sim"
    bool cteImportadoTerceiro = false; // cte_importado_terceiro = 1
};

enum class AbaFaturamento { NFe, CTe, MDFe };

// The warning that refuses the undo for this selection; empty when it may go. A row not in
// typing passes when its order was invoiced (`pedidoFaturado` above 0: a failing read
// counts as no), it is a CT-e of another issuer, or a re-delivery.
QString verificaSelecaoFaturamento(const std::vector<LinhaFaturamento>& selecao, AbaFaturamento aba,
                                   const std::function<double(const LinhaFaturamento&)>& pedidoFaturado);

// SEQUENCIAL_PEDIDO_FATURADO of the note's outgoing note; 0 when it cannot be read.
double pedidoFaturadoNota(const LinhaFaturamento& linha);

// True when the load list has an order item booked to an entry product account whose
// material has an EFD item type, with batches: its undo is told to the webhook service.
bool RomaneioPossuiReclassificacao(double sequencialRomaneio);

// The company and model ("58" when unset) of an MDF-e; false (0 and empty) without the row.
bool DadosMDFe(double idMdfe, double& codigoEmpresa, QString& modelo);

// Undoes the invoicing of the selected rows, each in its own transaction on the shared
// session: the reclassification notice, the package call, the retained-ICMS reversal and
// the removal of its control rows. A failing row is rolled back and raised; the rows
// before it stay undone.
class DesfazerFaturamento {
public:
    // Whether the webhook integration has the "Reclassificacao" resource; replaceable in tests.
    std::function<bool()> recursoReclassificacao;
    std::function<std::unique_ptr<integrations::IReclassificacao>()> criarReclassificacao;

    DesfazerFaturamento();
    void executar(const std::vector<LinhaFaturamento>& selecao);

    // The notice for one load list ("D" on undo); raises "Erro ao comunicar com o WebHooks "
    // + CR + the reason.
    void reclassificarWebhook(const QString& AId_Reclassificacao, const QString& AOperacao);
    // Gives back to the incoming notes the units this outgoing note's control rows used.
    static void estornarIcmsStRetido(double sequencialNotaSaida);
    static void excluirControleIcmsStRetido(double sequencialNotaSaida);
};

} // namespace talvo::edoc
