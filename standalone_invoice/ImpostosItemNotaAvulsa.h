#pragma once
// Tax routines of a stand-alone invoice item without a window: ICMS relief, DIFAL
// and poverty fund, monophasic fuel ICMS, the situation rules that decide which tax
// edits may be typed, the PIS/COFINS rule of method B, the operation value, the
// taxable-unit quantity and the export checks. The item editor reads the row and the
// registers, runs these and writes the results back. Amounts are rounded only where
// a rounding is named; a value that would divide by zero or by a negative number is
// refused with ErroCalculoItem and leaves the values untouched.

#include "standalone_invoice/CalculoItemNotaAvulsa.h"

#include <QDate>
#include <QString>

#include <optional>

namespace talvo::standalone_invoice {

// ---- ICMS relief ----

struct ClienteDesoneracao {
    QString suframa;
    QDate validadeSuframa;
    int orgaoPublico = 0;
};

// SUFRAMA clients with a registration valid on the exit date (outside operation 'B')
// and public bodies get the plain value.
bool DesoneracaoPlana(const ClienteDesoneracao& c, const QDate& dataSaida, const QString& operacaoCategoria);

// The plain relief: rate × base / 100, to cents.
double ValorDesoneracaoPlana(double aliquota, double base);

// The relief columns of the row.
struct DesoneracaoItem {
    double VALOR_DESONERACAO = 0;
    QString MOTIVO_DESONERACAO_ICMS;
    QString COD_AJUSTE_ICMS_DESONERADO;
};

struct EntradaDesoneracao {
    double valorTotal = 0;
    double valorOperacao = 0; // M
    double aliquota = 0;      // A, ALIQUOTA_DESONERACAO
    double reducao = 0;       // R, REDUCAO_BASE_ICMS
    int exigeBeneficio = 0;   // the company's exige_beneficio_fiscal_icms
    int possuiResolucao = 0;  // the benefit row's resolution flag
    bool beneficioDaSituacao = false; // the company lists the situation as a benefit
    int tipoTributacao = 0, diferimento = 0, tipoReducao = 0;
    QString codigoAjuste;     // the benefit's adjustment code
};

// The state-resolution relief; changes `item` only as the rules say (set, clear or
// nothing). A rate of 100 or more is refused where the formula would divide by it.
void CalculaDesoneracaoSefaz33(DesoneracaoItem& item, const EntradaDesoneracao& e);

// ---- DIFAL ----

struct DestinatarioDifal {
    int naoContribuinte = 0, indicador = 0, consumidorFinal = 0;
};

struct ValoresDifal {
    double BASE_CALCULO_ICMS = 0, VALOR_ICMS_NFE = 0, VALOR_TOTAL = 0, ICMS = 0;
    double BASE_CALCULO_ICMS_UF_DESTINO = 0, ALIQ_ICMS_INTERNA_UF_DESTINO = 0, ALIQ_INT_REDUCAO_DEST_DIFAL = 0;
    double ALIQUOTA_ICMS_INTER = 0, PERCENTUAL_ICMS_INTER_PART = 0;
    double VALOR_ICMS_INTER_UF_DESTINO = 0, VALOR_ICMS_INTER_UF_REM = 0;
    double PERCENTUAL_COMBATE_POBREZA = 0, VALOR_COMBATE_POBREZA = 0;
    QString FORMA_CALCULO_DIFAL;
};

extern const char* const kMensagemDifalGrupoNaoCalcula;

// Computes the DIFAL by the ICMS group's form `formaGrupo` ('N', 'U' or 'D') and the
// recipient; returns the information message to show, empty when there is none.
QString CalculaDifal(ValoresDifal& v, const QString& formaGrupo, const DestinatarioDifal& d);

// The DIFAL page exists for CFOPs beginning with 6 or 7.
bool PaginaDifalVisivel(const QString& cfop);

// ---- Monophasic fuel ICMS ----

bool CSTMonofasica(const QString& situacao, bool flagMonofasica);
QString SufixoSituacao(const QString& situacao);

struct ParametrosMonofasicos {
    double adRemRetidoAnteriormente = 0, reducaoAdRem = 0, adRem = 0, icmsDiferido = 0;
    double aliquotaDestino = 0, indiceMistura = 0;
    int motivoReducaoAdRem = 9;
    QString codigoProdutoAnp;
};

struct ValoresMonofasicos {
    double ICMS = 0, BASE_CALCULO_ICMS = 0, VALOR_ICMS_NFE = 0, REDUCAO_BASE_ICMS = 0, ICMS_DIFERIDO = 0;
    double PERCENTUAL_INDICE_MISTURA = 0, PERCENTUAL_DESTINO = 0;
    double QBCMONORETEN = 0, ADREMICMSRETEN = 0, VICMSMONORETEN = 0;
    double QBCMONORET = 0, ADREMICMSRET = 0, VICMSMONORET = 0, VICMSMONOOP = 0, VICMSMONODIF = 0;
    int MOTREDADREM = 9;
    QString CODIGO_PRODUTO_ANP;
};

// The row filled from the loaded ad rem parameters, by situation.
void PreencheParametrosMonofasicos(ValoresMonofasicos& v, const QString& situacao, bool cstMonofasica,
                                   const ParametrosMonofasicos& p);

// The monophasic bases and amounts for quantity `q` in the taxable unit; `baseLiberada`
// keeps a typed ICMS base. A blend index of 100 is refused for situation 15.
void CalculaICMSMonofasico(ValoresMonofasicos& v, const QString& sufixo, double q, bool baseLiberada);

// Which edits the monophasic situation lets the user type; nullopt: unchanged.
struct HabilitacaoMonofasica {
    std::optional<bool> aliquotaIcms;
    bool reducao = true, diferimento = true, desoneracao = true;
    bool adRemRetencao = false, adRemRetidoAnteriormente = false;
    bool outrosPainel = false;
    bool alterado = false; // false: the suffix changes nothing
};
HabilitacaoMonofasica HabilitaCamposMonofasicos(bool cstMonofasica, const QString& sufixo);

// Captions of the ICMS page for the situation.
struct LegendasIcms {
    QString aliquota, percentual, base, valor;
};
LegendasIcms LegendasSituacaoIcms(const QString& situacao);

// ---- Situation rules ----

struct TiposSituacao {
    int TT = 0, TR = 0, ST = 0; // ICMS: taxation, reduction, substitution
    int TI = 0, ZI = 0;         // IPI: taxation, at rate zero
    int TP = 0, ZP = 0;         // PIS
    int TC = 0, ZC = 0;         // COFINS
};

struct RegrasSituacao {
    // ICMS
    bool reducaoIcms = false, aliquotaIcms = false, liberaBaseIcms = false;
    bool zeraReducao = false, zeraIcms = false, zeraBaseManual = false;
    bool complementoBase = false, complementoValor = false;
    // ICMS substitution
    bool substituicao = false, zeraAliquotaSt = false, zeraSt = false, zeraReducaoSt = false;
    bool reducaoStComplemento = false;
    // IPI
    bool ipi = false, zeraIpi = false;
    // PIS and COFINS
    bool situacaoPisCofinsEditavel = false;
    bool aliquotaPis = false, aliquotaCofins = false;
    bool liberaBasePis = false, liberaBaseCofins = false, liberaBasePis2 = false, liberaBaseCofins2 = false;
    bool zeraPis = false, zeraBasePis = false, zeraCofins = false, zeraBaseCofins = false;
    // Situation 090 on an ICMS-transfer note: base, rate and amount typed by hand.
    bool transferencia090 = false;
};

// `complementar` is the note's complement flag, `transferencia` its ICMS-transfer flag
// and `icms` the row's ICMS rate.
RegrasSituacao AvaliaSituacao(const TiposSituacao& t, const QString& situacaoIcms, const QString& metodoPisCofins,
                              int complementar, double transferencia, double icms);

// ---- PIS/COFINS method B ----

struct RegraPisCofins {
    int regra = 0;
    int consumidor = 0;
    QString situacao;
    double aliquotaPis = 0, aliquotaCofins = 0;
    QString naturezaReceita, observacao;
};

// The first rule row that applies: client exception, final consumer or individual by
// CFOP, by CFOP, the classification (with its final-consumer columns for such clients).
struct CandidatosPisCofins {
    std::optional<RegraPisCofins> cliente, cfopFisica, cfop, classificacao, classificacaoFisica;
    bool consumidorOuFisica = false;
};
std::optional<RegraPisCofins> EscolheRegraPisCofins(const CandidatosPisCofins& c);

// The message of a rule row without a situation.
struct MensagemPisCofins {
    QString texto;
    bool informacao = true; // false: warning
};
MensagemPisCofins MensagemRegraSemSituacao(const RegraPisCofins& r, const QString& classificacao,
                                           const QString& cliente, const QString& cfop);
extern const char* const kMensagemSemClassificacao;

// ---- Product choice: the ICMS group item of the product ----

// The group item's plain columns that depend on the client's regime.
struct LinhaGrupoIcms {
    QString cst, cstSimplesNacional, cstConsumidorFinal;
    std::optional<double> aliquota, aliquotaSimplesNacional, aliquotaConsumidorFinal;
    std::optional<double> reducao, reducaoSimplesNacional, reducaoConsumidorFinal;
    std::optional<double> icmsDiferido, icmsDiferidoSimplesNacional, icmsDiferidoConsumidorFinal;
    int excecaoSimplesNacional = 0;
};
struct ColunasGrupoIcms {
    QString situacao;
    double aliquota = 0, reducao = 0, icmsDiferido = 0;
};
// By the client's simplified regime `simples` and final-consumer flag.
ColunasGrupoIcms ColunasGrupoIcmsCliente(const LinhaGrupoIcms& l, int simples, int consumidorFinal);

// The presumed-credit benefit must carry its four settlement codes; empty when it does.
QString MensagemCreditoPresumido(const QString& uf, const QString& codigoAjuste, const QString& codigoAjusteApuracao,
                                 const QString& idHistorico, const QString& observacao);

// The monophasic columns a new product item takes from its group item.
struct MonofasicoGrupoIcms {
    double aliquotaMonofasica = 0, adRemReten = 0, adRemRet = 0, aliquotaBeneficio = 0;
    double indiceMistura = 0, aliquotaDestino = 0;
    int motivoReducao = 9;
    QString codigoProdutoAnp;
};
void DefaultsMonofasicosProduto(ValoresMonofasicos& v, const QString& situacao, const MonofasicoGrupoIcms& g);

// ---- Value routines ----

struct NotaValorOperacao {
    bool encontrada = false;
    int notaComplemento = 0;
    QString pontoVenda, idCupom;
};
double ValorOperacaoItem(const NotaValorOperacao& n, const QString& unidade, double quantidade, double peso,
                         double valorUnitario, double valorTotal, double descontoValor);

double QuantidadeUnidadeTributavel(const QString& unidadeItem, const QString& unidadeTributavel, double quantidade);

// ---- Export ----

struct ConfiguracaoExportacao {
    bool pagina = false, referencias = false, notaEntrada = false, notaSaida = false;
};
ConfiguracaoExportacao ConfiguraAbaExportacao(double utilizaExportacao, const QString& subOperacao, double indireta,
                                              double lote);

// The quantity the references must add up to: the weight for "KG" exactly, else the quantity.
double QuantidadeExportavel(const QString& unidade, double quantidade, double peso);
// Empty when the references' rounded sum equals the quantity.
QString MensagemQuantidadeExportada(double totalReferencias, double quantidadeItem);

// Before a reference is posted; empty when it may be.
QString RecusaReferenciaExportacao(const QString& numeroRe, double quantidadeExportada, bool lote,
                                   double quantidadeLote);

} // namespace talvo::standalone_invoice
