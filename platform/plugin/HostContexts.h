#pragma once
// Contexts that plug-in windows read from host windows the plug-in never creates
// (the billing window's load, the goods-return window, the order history, the
// certificate window). The host fills them and registers them here; the plug-ins
// find them through the same shared library. Each is empty until the windows that
// read it are built; they add their fields.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace talvo::db {
class Database;
class DataSet;
}

namespace talvo::plugin {

// The billing window's load: the load and company rows it has current, read by field
// name (lower case), the connection of the load row, and two switches of the window.
class BillingContext {
public:
    virtual ~BillingContext() = default;

    // Fields read: sequencial_romaneio, marchant (> 0: a cattle dealer's load),
    // distribuir ("C": a distribution load), codigo_empresa, frete.
    QVariantMap romaneio;
    // Field read: codigo_empresa (the company that numbers the notes).
    QVariantMap empresa;
    db::Database* database = nullptr;
    int adicionarBloqueado = 0;             // 1: no notes added on meat-plant companies
    bool permiteExcluirDistribuido = false; // deleting a note of a load already distributed

    QVariant campoRomaneio(const QString& nome) const { return romaneio.value(nome.toLower()); }
    QVariant campoEmpresa(const QString& nome) const { return empresa.value(nome.toLower()); }
};

class GoodsReturnContext {
public:
    virtual ~GoodsReturnContext() = default;
};

// The order history the return order entry was opened from (Historico_Pedido): the
// receivable title the return produced, as the row of a dataset whose current row holds
// SEQUENCIAL_TITULO_RECEBER, read by the return details window.
class OrderHistoryContext {
public:
    virtual ~OrderHistoryContext() = default;
    db::DataSet* tituloReceber = nullptr;
};

class CertificateContext {
public:
    virtual ~CertificateContext() = default;
};

// What the host has registered; a null member means the host window is not open.
struct HostContexts {
    BillingContext* billing = nullptr;
    GoodsReturnContext* goodsReturn = nullptr;
    OrderHistoryContext* orderHistory = nullptr;
    CertificateContext* certificate = nullptr;
    class ReturnNotesContext* returnNotes = nullptr;
    class RoutingContext* routing = nullptr;
};

HostContexts& hostContexts();

// The goods-return window's return, as the goods-return wizard and the return order
// entry read it, with the results the wizard writes back. The host registers it as
// hostContexts().goodsReturn; returnContext() finds it there.
class ReturnContext : public GoodsReturnContext {
public:
    int tipoDevolucao = 0;          // kind of return, 0 to 8 ("Devolução" ... "Devolução com Abatimento Outra Venda")
    int abrangencia = 0;            // 0 "Parcial", 1 "Integral"
    bool quebraPeso = false;        // "Quebra de Peso"
    double empresa = 0;
    double pedido = 0;              // SEQUENCIAL_PEDIDO of the returned order
    double notaSaida = 0;           // SEQUENCIAL_NOTA_SAIDA of its invoice
    int pedidoAgrupado = 0;         // 1: invoiced as part of a grouped order
    double cliente = 0;             // CODIGO_CLIENTE
    double favorecido = 0;          // supplier code under which the customer is paid
    double valorDevolucao = 0;
    // The returned items, one row a product: SEQUENCIAL_PRODUTO, DESCONTO, QUANTIDADE,
    // QUANTIDADE_CAIXAS, TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO and the billing columns.
    db::DataSet* itens = nullptr;
    // The company's financial return parameters by lower-case column name
    // (codigo_instrucao_parcial, codigo_instrucao_integral, codigo_bonificacao,
    // classificacao_sem_envio, devolucao_outra_venda_s_envio, devolucao_outra_venda_c_envio).
    QVariantMap parametros;
    // The open receivable titles of an order (parameter SEQUENCIAL_PEDIDO).
    QString sqlTitulos;
    // The open receivable titles with their values at a base date (parameters EMPRESA,
    // LOCAL, DATA_BASE; the settlement adds codigo and MES).
    QString sqlTituloAberto;
    // For the load list of the return order.
    double sequencialTransportadora = 0;
    QString placaVeiculo;
    QString numeroLacre;
    db::Database* database = nullptr;
    // The window's undo of the current item: reverses its return and removes it from
    // the item list.
    std::function<void()> desfazItem;

    // The current row of the window's return items (TOTAL_DESCONTO, TOTAL_DESCONTO_2,
    // TOTAL_VALOR_ICMS_ST, TOTAL_GERAL, DESCONTO_SOBREPRECO) and the representative's
    // COMPOSICAO: what a returns collection instruction is worth.
    double totalDesconto = 0;
    double totalDesconto2 = 0;
    double totalValorIcmsSt = 0;
    double totalGeral = 0;
    double descontoSobrepreco = 0;
    QString composicao;

    // Written by the wizard.
    double idDevolucaoPedido = 0;
    bool concluido = false;
    int assistenteAberto = 0;
};

// The registered goods-return context when it is a ReturnContext; nullptr otherwise.
inline ReturnContext* returnContext()
{
    return dynamic_cast<ReturnContext*>(hostContexts().goodsReturn);
}

// The return-notes window's print context: the three things the return-invoice layouts
// read of the window they are called from. The host registers it as
// hostContexts().returnNotes while the window prints; a layout called without it stops
// before it opens its job.
class ReturnNotesContext {
public:
    virtual ~ReturnNotesContext() = default;
    // ID_DEVOLUCAO_CLIENTE of the current row of the window's return list (Q_Devolucao);
    // null when the list has no row. It decides a hand-over, not what is printed.
    virtual QVariant devolucaoCorrente() const = 0;
    // The window's print dialog (PrintDialog1): true when the user confirms it.
    virtual bool confirmaImpressao() = 0;
    // The rural property whose address replaces the customer's (IdPropriedadeRural);
    // 0 or an id of no property: none.
    virtual double idPropriedadeRural() const = 0;
};

// The routing window's current row (vehicle and delivery grid of the route planning), read
// by the trip-monitoring window's vehicle registration and routing return by field name:
// CODIGO (equipment code), FRETE_PADRAO (default freight modality), DESCRICAO_TIPO_CLIENTE.
class RoutingContext {
public:
    virtual ~RoutingContext() = default;
    QVariantMap linha;   // keys in upper case
    QVariant campo(const QString& nome) const { return linha.value(nome.toUpper()); }
};

} // namespace talvo::plugin
