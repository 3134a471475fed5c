#pragma once
// Value computations of a stand-alone invoice item and of the note totals, without
// a window: the item editor gathers the row and the note's inputs, runs these and
// writes the results back; the header editor does the same for its totals.
// Amounts are doubles stored as computed except where a rounding is named.

#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace talvo::standalone_invoice {

// Two decimals by the third decimal digit, half up; the 0.0001 keeps values such as
// 1.005, stored just below, from going down.
double Truncar(double Valor);
// Two decimals (every caller passes 2), ties to the even neighbour.
double RedondaValores(double Vr, int Casas);
// Decimals the database rounds an ICMS base and amount to: whole units for a
// company of country 5860 on a note in the national currency, cents otherwise.
int CasasArredondaNoBanco(int codigoPaisEmpresa, int codigoIndice, int moedaNacional);

// A value the user has to correct before the item can be computed: the window
// shows the message as an error and keeps the editor open.
class ErroCalculoItem : public std::runtime_error {
public:
    explicit ErroCalculoItem(const QString& mensagem);
    QString mensagem;
};

// The item row's columns the computation reads and writes.
struct ValoresItem {
    QString TIPO = QStringLiteral("P");
    QString CODIGO_UNIDADE_MEDIDA;
    QString CODIGO_SITUACAO_TRIBUTARIA;
    QString SEQUENCIAL_PRODUTO;
    double QUANTIDADE = 0, PESO = 0, VALOR_UNITARIO = 0, VALOR_TOTAL = 0;
    double DESCONTO_PERCENTUAL = 0, DESCONTO_VALOR = 0, DESPESAS_ACESSORIAS = 0;
    double IPI = 0, IPI_VALOR = 0, BASE_CALCULO_IPI = 0;
    double ICMS = 0, REDUCAO_BASE_ICMS = 0, BASE_CALCULO_ICMS = 0, VALOR_ICMS_NFE = 0, ICMS_DIFERIDO = 0;
    double BASE_ICMS_MANUAL = 0, BASE_PIS_MANUAL = 0, BASE_COFINS_MANUAL = 0;
    double BASE_CALCULO_PIS = 0, ALIQUOTA_PERCENTUAL_PIS = 0, VALOR_PIS_NFE = 0;
    double BASE_CALCULO_COFINS = 0, ALIQUOTA_PERCENTUAL_COFINS = 0, VALOR_COFINS_NFE = 0;
    double BASE_CALCULO_ICMS_UF_DESTINO = 0, ALIQ_ICMS_INTERNA_UF_DESTINO = 0, PERCENTUAL_COMBATE_POBREZA = 0;
    double VALOR_ICMS_INTER_UF_DESTINO = 0, VALOR_COMBATE_POBREZA = 0;
    double ISS = 0, BASE_CALCULO_ISS = 0, VALOR_ISS = 0;
};

// PIS/COFINS base deductions, 1 = deduct (the ICMS group's when it has an exception,
// else the company's).
struct DeducoesPisCofins {
    int grupoPossuiExcecao = 0;
    int grupoIcmsPis = 0, grupoIcmsCofins = 0, grupoFecpPis = 0, grupoFecpCofins = 0;
    int empresaIcmsPis = 0, empresaIcmsCofins = 0, empresaFecpPis = 0, empresaFecpCofins = 0;
};

// What the computation reads outside the row.
struct ContextoItem {
    double totalProdutosNota = 0;   // the note's TOTAL_PRODUTOS
    double despesasNota = 0;        // the note's DESPESAS_ACESSORIAS
    QString notaPdv = QStringLiteral("0");
    QString ramoAtividade;
    int notaComplementar = 0;
    double notaServicoEletronica = 0;
    double nfeTransferenciaIcms = 0;
    int somaIpiBaseIcms = 0;
    int indicador = 9, consumidorFinal = 0; // the recipient's, from Q_Entidade
    bool painelMonofasicoVisivel = false;
    // Quantity, weight or unit price differ from the values their edits had when entered.
    bool valoresAlterados = false;
    DeducoesPisCofins deducoes;
    // The database's ROUND (half away from zero) to `casasBanco` decimals.
    std::function<double(double valor, int casas)> arredondaNoBanco;
    int casasBanco = 2;
};

// The editor's working fields the computation keeps between runs.
struct EstadoCalculoItem {
    QString campoDesconto;            // "VALOR", "PERC" or anything else: no discount
    double valorTotalProdutosNota = 0;
    double v_base_cheia = 0;
    bool V_CSTTributacaoMonofasica = false;
};

// What the caller must run afterwards with its own routines.
struct SeguimentoCalculo {
    bool calculaMonofasico = false; // CalculaICMSMonofasico
    bool calculaDifal = false;      // CalculaDifal
};

bool SituacaoMonofasica(const QString& situacao);

// Total from quantity or weight and unit price, then discount, expenses share, IPI,
// ICMS, PIS and COFINS.
SeguimentoCalculo Valor_Total(ValoresItem& item, const ContextoItem& ctx, EstadoCalculoItem& estado);
// Unit price from the entered total; computes no ICMS, PIS or COFINS.
SeguimentoCalculo Valor_Unitario(ValoresItem& item, const ContextoItem& ctx, EstadoCalculoItem& estado);
// Service tax of an electronic service note; nothing for any other note.
void CalculaISS(ValoresItem& item, double notaServicoEletronica);

// One item as the note totals read it.
struct ItemTotais {
    QString CODIGO_UNIDADE_MEDIDA;
    double VALOR_TOTAL = 0, QUANTIDADE = 0, PESO = 0, VALOR_UNITARIO = 0;
    double DESCONTO_VALOR = 0, DESCONTO_PERCENTUAL = 0;
    double INSS = 0, IRRF = 0, ISS = 0, IPI = 0, IPI_VALOR = 0;
    double VALOR_ICMS_ST = 0, VICMSMONORETEN = 0;
};

struct CabecalhoTotais {
    double TOTAL_PRODUTOS = 0, VALOR_IPI = 0, DESPESAS_ACESSORIAS = 0, VALOR_TOTAL = 0;
    double VICMSMONORETEN = 0, DESCONTO_VALOR = 0, PESO_BRUTO = 0, PESO_LIQUIDO = 0;
    double QUANTIDADE_VOLUMES = 0, VALOR_ICMS_ST = 0;
};

struct ContextoTotais {
    double descontosNota = 0; // sum of the note's discount rows
    double incideIss = 0;
    int lancarItemValorTotal = 0;
    int notaComplementar = 0;
};

// The note totals from its items, written into `cab` (which carries the stored
// TOTAL_PRODUTOS, VALOR_IPI and DESPESAS_ACESSORIAS in).
void Calcula_Valores(const std::vector<ItemTotais>& itens, const ContextoTotais& ctx, CabecalhoTotais& cab);

} // namespace talvo::standalone_invoice
