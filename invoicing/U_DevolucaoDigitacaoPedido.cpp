/*
 * Edits an order created for a goods return: header, items, notes and discounts. FormShow reads
 * the company's parameters, which choose between entry by sales team and by region; after that the
 * exit handlers check each typed or looked-up code and fill in the descriptions and keys. Header
 * changes are cached in Q_Pedido, checked by QPedidoBeforePost and written by gravaCabecalho,
 * which has to run before items are added because they refer to the stored order. Items are
 * changed through Q_Item_Pedido and read again after a post, and FormClose hands the finished
 * order to FechaPedidoDevolucao. The wizard owns the header dataset and supplies the return's
 * context, so the handlers must cope with there being none.
 */
#include "invoicing/U_DevolucaoDigitacaoPedido.h"

#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "invoicing/U_DevolucaoItemPreco.h"
#include "invoicing/U_DevolucaoItens.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "invoicing/U_DevolucaoPedidoChecagem.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// Takes the statement as separate lines and binds it to the shared connection. The parameters
// still have to be set before Open.
std::unique_ptr<db::Query> consulta(const QStringList& sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// Chooses the binding from the value: null or blank text becomes a typed NULL, other text is bound
// as text, and the rest as a number. So "  " binds NULL, "12" binds the text 12 and 12.0 the
// number. Dates do not fit here, since the last branch converts to double; ClienteExit binds its
// date directly.
void param(db::Query& q, const char* nome, const QVariant& v)
{
    auto* p = q.ParamByName(QString::fromLatin1(nome));
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
        // A cleared parameter has no value to take a type from, so one is set before clearing.
        p->SetDataType(db::ftFloat);
        p->Clear();
    } else if (v.typeId() == QMetaType::QString)
        p->SetAsString(v.toString());
    else
        p->SetAsFloat(v.toDouble());
}

// Zero is not empty here: "0" is a text like others. Exits that treat 0 as "not filled in" test
// for it separately.
bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Brazilian format with two decimals: 1234.5 gives "1.234,50".
QString moeda(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

// Creates the header dataset and its update statements, both owned by `dono`, and returns it
// closed. The caller binds SEQUENCIAL_PEDIDO and opens it, or inserts into it. `update` is
// optional and receives the update object.
db::Query* CriaQueryPedidoDevolucao(QObject* dono, db::UpdateSQL** update)
{
    // Two columns are worked out from the order's totals. SITUACAO_PEDIDO is 'C' when there is at
    // least one item and the total reaches the minimum order, else 'E': 3 items worth 500 against
    // a minimum of 400 give 'C', against 600 'E'. CONDICAO_PEDIDO is 'FATURADO' once an outgoing
    // note exists, 'ABERTO' while there is no romaneio and 'EXPEDIDO' otherwise. Cancelled orders,
    // with SITUACAO 'C', are filtered out, and a null situation counts as 'A'.
    auto* q = new db::Query(dono);
    q->setObjectName(QStringLiteral("Q_Pedido"));
    q->SetDatabase(&frame::Data_Base());
    // With cached updates a Post stays in memory; the row reaches the database with ApplyUpdates,
    // as in gravaCabecalho.
    q->SetCachedUpdates(true);
    // One statement for orders with and without a sales team: the team columns come
    // from sub-selects, empty when the order has none.
    q->SQL().setLines({
        QStringLiteral("SELECT /* PRG #5123 */ X.*,"),
        QStringLiteral("       CASE WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,"),
        QStringLiteral("       CASE WHEN X.NOTA_SAIDA > 0 THEN 'FATURADO' WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,"),
        QStringLiteral("       X.VALOR_TOTAL VALOR_TOTAL_GERAL, X.PESO TOTAL_PESO, 1 TOTAL_PEDIDO"),
        QStringLiteral("  FROM (SELECT P.*, TRUNC(P.DATA_EMISSAO) EMISSAO,"),
        QStringLiteral("        (SELECT RV.NOME FROM TALVO_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA) REGIAO_VENDA,"),
        QStringLiteral("        (SELECT E.CODIGO_ENTIDADE FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) CODIGO_ENTIDADE_CLIENTE,"),
        QStringLiteral("        (SELECT E.CPF_CNPJ FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) CGC_CLIENTE,"),
        QStringLiteral("        (SELECT E.FANTASIA FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) NOME_FANTASIA_CLIENTE,"),
        QStringLiteral("        (SELECT C.RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("        (SELECT C.SEQUENCIAL_SITUACAO_CLIENTE FROM TALVO_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE) SEQUENCIAL_SITUACAO_CLIENTE,"),
        QStringLiteral("        CAST(NULL AS VARCHAR2(10)) TABELA_CLIENTE,"),
        QStringLiteral("        (SELECT T.NUMERO_TABELA FROM TALVO_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO) NUMERO_TABELA,"),
        QStringLiteral("        (SELECT T.DESCRICAO FROM TALVO_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO) DESCRICAO_TABELA_PRECO,"),
        QStringLiteral("        (SELECT CP.CODIGO_CONDICAO_PAGAMENTO FROM TALVO_VEN.CONDICAO_PAGAMENTO CP WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO) CODIGO_CONDICAO_PAGAMENTO,"),
        QStringLiteral("        (SELECT CP.DESCRICAO FROM TALVO_VEN.CONDICAO_PAGAMENTO CP WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO) DESCRICAO_CONDICAO_PAGAMENTO,"),
        QStringLiteral("        (SELECT E.CODIGO_ENTIDADE FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE) CODIGO_ENTIDADE_REPRESENTANTE,"),
        QStringLiteral("        (SELECT R.RAZAO_SOCIAL FROM TALVO_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE) RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("        (SELECT E.FANTASIA FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE) NOME_FANTASIA_REPRESENTANTE,"),
        QStringLiteral("        (SELECT EC.DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA) DESCRICAO_ESPECIE_COBRANCA,"),
        QStringLiteral("        (SELECT CA.DESCRICAO FROM TALVO_VEN.CATEGORIA_PEDIDO CA WHERE CA.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO) DESCRICAO_CATEGORIA,"),
        QStringLiteral("        NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO"),
        QStringLiteral("                             ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)"),
        QStringLiteral("               FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR"),
        QStringLiteral("              WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,"),
        QStringLiteral("        NVL((SELECT ER.PEDIDO_MINIMO FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES ER"),
        QStringLiteral("              WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,"),
        QStringLiteral("        (SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,"),
        QStringLiteral("        (SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,"),
        QStringLiteral("        NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE ELSE NVL(PR.PESO_LIQUIDO, 0) * I.QUANTIDADE END)"),
        QStringLiteral("               FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR"),
        QStringLiteral("              WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO,"),
        QStringLiteral("        (SELECT RO.NUMERO_LACRE FROM TALVO_VEN.ROMANEIO RO WHERE RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) NUMERO_LACRE,"),
        QStringLiteral("        (SELECT EM.RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA EM WHERE EM.CODIGO_EMPRESA = P.CODIGO_EMPRESA) RAZAO_SOCIAL,"),
        QStringLiteral("        CAST(NULL AS VARCHAR2(60)) DESCRICAO_SECAO_COMERCIAL,"),
        QStringLiteral("        (SELECT EV.CODIGO_EQUIPE_VENDA FROM TALVO_VEN.EQUIPE_VENDA EV WHERE EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA) CODIGO_EQUIPE_VENDA,"),
        QStringLiteral("        (SELECT EV.DESCRICAO FROM TALVO_VEN.EQUIPE_VENDA EV WHERE EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA) DESCRICAO_EQUIPE_VENDA"),
        QStringLiteral("          FROM TALVO_VEN.PEDIDO P"),
        QStringLiteral("         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("           AND P.SEQUENCIAL_PEDIDO > 0) X"),
        QStringLiteral(" WHERE NVL(X.SITUACAO, 'A') <> 'C'"),
    });
    // The SELECT mixes table columns with sub-selects and constants, so the writes are spelled out
    // here. They touch TALVO_VEN.PEDIDO alone; names, descriptions and totals are there for
    // display and are not stored.
    auto* u = new db::UpdateSQL(dono);
    u->setObjectName(QStringLiteral("UPD_Pedido"));
    // Empty discounts and commission are stored as 0, an empty customer order as 'S/N' and an
    // empty market as 'I'. The row is found by the OLD_ value of the key, the one it had before
    // the edit. SITUACAO, NUMERO_PEDIDO and ORDEM_CARREGAMENTO are not in this list, so an edit of
    // the order leaves them as the insert wrote them.
    u->ModifySQL().setLines({
        QStringLiteral("UPDATE /* PRG #5123 */ TALVO_VEN.PEDIDO"),
        QStringLiteral("   SET DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("       CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,"),
        QStringLiteral("       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,"),
        QStringLiteral("       COMISSAO = NVL(:COMISSAO, 0), DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA,"),
        QStringLiteral("       SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,"),
        QStringLiteral("       DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0), DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),"),
        QStringLiteral("       DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0), DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),"),
        QStringLiteral("       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'), PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,"),
        QStringLiteral("       MERCADO = NVL(:MERCADO, 'I'), OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,"),
        QStringLiteral("       VALOR_FRETE = :VALOR_FRETE, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA, USUARIO_DIGITACAO = :USUARIO_DIGITACAO,"),
        QStringLiteral("       FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,"),
        QStringLiteral("       DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"),
    });
    // The column list and the VALUES list are matched by position. MERCADO needs no default here,
    // because QPedidoAfterInsert has filled it by then.
    u->InsertSQL().setLines({
        QStringLiteral("INSERT /* PRG #5123 */ INTO TALVO_VEN.PEDIDO"),
        QStringLiteral("  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"),
        QStringLiteral("   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA,"),
        QStringLiteral("   DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE,"),
        QStringLiteral("   OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, MERCADO,"),
        QStringLiteral("   ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE,"),
        QStringLiteral("   :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,"),
        QStringLiteral("   NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0), NVL(:DESCONTO_ESPECIAL, 0),"),
        QStringLiteral("   NVL(:PEDIDO_CLIENTE, 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA, :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA,"),
        QStringLiteral("   :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA,"),
        QStringLiteral("   :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)"),
    });
    u->DeleteSQL().setLines({
        QStringLiteral("DELETE /* PRG #5123 */ FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"),
    });
    q->SetUpdateObject(u);
    // Together with the condition P.SEQUENCIAL_PEDIDO > 0, the value 0 makes an early Open return
    // no row instead of failing on an unbound parameter.
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(0);
    // The formats are set after opening, when the fields of the result can be looked up by name.
    q->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral(",0.00"));
        d.FieldByName(QStringLiteral("TOTAL_PESO"))->SetDisplayFormat(QStringLiteral(",0.0"));
        d.FieldByName(QStringLiteral("VALOR_TOTAL_GERAL"))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    if (update)
        *update = u;
    return q;
}

// Builds the window and wires its handlers without opening a query; the data is read in FormShow.
// `pedido` is borrowed, `assistente` may be null, and the header events set here replace those the
// dataset had before.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente* assistente,
                                                         db::Query* pedido, QWidget* parent)
    : framework::TF_DetailGrid2(parent), Q_Pedido(pedido), assistente_(assistente)
{
    setObjectName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    SetCaption(QStringLiteral("Digitação Pedido"));
    MainTable = Q_Pedido;
    DS_Pedido = new dataaware::DataSource(this);
    DS_Pedido->setObjectName(QStringLiteral("DS_Pedido"));
    DS_Pedido->SetDataSet(Q_Pedido);
    // These handlers sit on a dataset that the window does not own, which is why the destructor
    // takes them off again.
    Q_Pedido->AfterInsert = [this](db::DataSet&) { QPedidoAfterInsert(); };
    Q_Pedido->BeforePost = [this](db::DataSet&) { QPedidoBeforePost(); };

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    auto* cabecalho = new QGridLayout;
    coluna->addLayout(cabecalho);
    // Makes an edit bound to a header column. A width of 0 leaves it free to stretch.
    auto edit = [&](const char* nome, const char* campo, int largura) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Pedido);
        e->SetDataField(QString::fromLatin1(campo));
        if (largura)
            e->setMaximumWidth(largura);
        return e;
    };
    auto botao = [&](const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), corpo);
    };
    // A description box next to a code: bound to the header but read-only and outside the Tab
    // order, so the keyboard goes from code to code.
    auto nome = [&](const char* campo) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->SetDataSource(DS_Pedido);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Shared by reference with `campo`, which takes the next grid row on each call, so the order
    // of the calls below is the order on screen.
    int linha = 0;
    // Puts label, edit, optional look-up button and optional description into one container.
    // `painel` hands the container back for the rows that are shown or hidden as a whole: region,
    // team and section.
    auto campo = [&](const QString& rotulo, dataaware::TDBEdit* e, dataaware::TSpeedButton* b, const char* descricao,
                     QWidget** painel = nullptr) {
        auto* w = new QWidget(corpo);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(rotulo, w);
        l->setMinimumWidth(110);
        l->setBuddy(e);
        h->addWidget(l);
        h->addWidget(e);
        if (b)
            h->addWidget(b);
        if (descricao)
            h->addWidget(nome(descricao), 1);
        else
            h->addStretch(1);
        cabecalho->addWidget(w, linha++, 0);
        if (painel)
            *painel = w;
    };
    DBEdit8 = edit("DBEdit8", "NUMERO_PEDIDO", 120);
    DBEdit8->SetReadOnly(true);
    DBEdit8->setFocusPolicy(Qt::NoFocus);
    DBEdit8->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 14pt;"));
    campo(QStringLiteral("Pedido"), DBEdit8, nullptr, nullptr);
    DBEdit2 = edit("DBEdit2", "CODIGO_EMPRESA", 70);
    SpeedButton1 = botao("SpeedButton1");
    campo(QStringLiteral("Empresa"), DBEdit2, SpeedButton1, "RAZAO_SOCIAL");
    DBEdit7 = edit("DBEdit7", "SEQUENCIAL_REGIAO_VENDA", 70);
    SpeedButton2 = botao("SpeedButton2");
    campo(QStringLiteral("Região"), DBEdit7, SpeedButton2, "REGIAO_VENDA", &pnlRegiao);
    // Region and team rows are both built; FormShow shows one of them according to the company's
    // entry filter.
    dbEquipeVenda = edit("dbEquipeVenda", "CODIGO_EQUIPE_VENDA", 70);
    b_EquipeVenda = botao("b_EquipeVenda");
    campo(QStringLiteral("Equipe Venda"), dbEquipeVenda, b_EquipeVenda, "DESCRICAO_EQUIPE_VENDA", &pnlEquipe);
    DBEdit1 = edit("DBEdit1", "CODIGO_ENTIDADE_REPRESENTANTE", 70);
    b_representante = botao("b_representante");
    campo(QStringLiteral("Agente"), DBEdit1, b_representante, "NOME_FANTASIA_REPRESENTANTE");
    DBEdit4 = edit("DBEdit4", "CODIGO_ENTIDADE_CLIENTE", 70);
    b_Cliente = botao("b_Cliente");
    campo(QStringLiteral("Cliente"), DBEdit4, b_Cliente, "NOME_FANTASIA_CLIENTE");
    DBEdit9 = edit("DBEdit9", "ID_SECAO_COMERCIAL", 70);
    b_secao = botao("b_secao");
    campo(QStringLiteral("Seção"), DBEdit9, b_secao, "DESCRICAO_SECAO_COMERCIAL", &pnlSecao);
    DBEdit3 = edit("DBEdit3", "SEQUENCIAL_CATEGORIA_PEDIDO", 70);
    B_Categoria = botao("B_Categoria");
    campo(QStringLiteral("Categoria"), DBEdit3, B_Categoria, "DESCRICAO_CATEGORIA");
    DBEdit5 = edit("DBEdit5", "NUMERO_TABELA", 70);
    B_TabelaPreco = botao("B_TabelaPreco");
    campo(QStringLiteral("Tabela Preço"), DBEdit5, B_TabelaPreco, "DESCRICAO_TABELA_PRECO");
    DBEdit6 = edit("DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", 70);
    B_CondicaoPagamento = botao("B_CondicaoPagamento");
    campo(QStringLiteral("Cond. Pagamento"), DBEdit6, B_CondicaoPagamento, "DESCRICAO_CONDICAO_PAGAMENTO");
    DBEdit11 = edit("DBEdit11", "ID_ESPECIE_COBRANCA", 70);
    B_EspeciePagamento = botao("B_EspeciePagamento");
    campo(QStringLiteral("Espécie Pagamento"), DBEdit11, B_EspeciePagamento, "DESCRICAO_ESPECIE_COBRANCA");
    {
        auto* w = new QWidget(corpo);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(QStringLiteral("Emissão"), w);
        l->setMinimumWidth(110);
        h->addWidget(l);
        // The issue date is shown but not typed: QPedidoAfterInsert sets it for a new order.
        auto* emissao = nome("DATA_EMISSAO");
        emissao->setMaximumWidth(110);
        h->addWidget(emissao);
        // Not bound to a column. It tells whether a delivery date is wanted, and DataEntregaClick
        // enables or clears DATA_ENTREGA accordingly.
        cbDataEntrega = new dataaware::TCheckBox(w);
        cbDataEntrega->setObjectName(QStringLiteral("cbDataEntrega"));
        cbDataEntrega->setText(QStringLiteral("Data Entrega"));
        h->addWidget(cbDataEntrega);
        dbDataEntrega = edit("dbDataEntrega", "DATA_ENTREGA", 110);
        h->addWidget(dbDataEntrega);
        h->addStretch(1);
        cabecalho->addWidget(w, linha++, 0);
    }
    // Customer's credit.
    auto* credito = new QGroupBox(QStringLiteral("Situação do Cliente "), corpo);
    auto* gc = new QGridLayout(credito);
    // Credit figures are plain labels without a data binding; abreCredito writes them when the
    // window is shown and when the customer changes.
    auto valor = [&](const QString& rotulo, int col) {
        gc->addWidget(new QLabel(rotulo, credito), 0, col);
        auto* l = new dataaware::TLabel(credito);
        l->setAlignment(Qt::AlignRight);
        gc->addWidget(l, 1, col);
        return l;
    };
    lbLimitePedido = valor(QStringLiteral("Limite p/ Pedido"), 0);
    lbLimiteCredito = valor(QStringLiteral("Limite Crédito"), 1);
    lbDebito = valor(QStringLiteral("Débito"), 2);
    lbSaldo = valor(QStringLiteral("Saldo"), 3);
    // Placed beside the first four rows of the header, in the second grid column.
    cabecalho->addWidget(credito, 0, 1, 4, 1, Qt::AlignTop);

    PageControl1 = new dataaware::TPageControl(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    coluna->addWidget(PageControl1, 1);
    // Items.
    auto* produtos = new QWidget(PageControl1);
    auto* vp = new QVBoxLayout(produtos);
    auto* botoes = new QHBoxLayout;
    b_adiciona = new dataaware::TSpeedButton(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona Itens"), QString(), produtos);
    b_Composicao = new dataaware::TSpeedButton(QStringLiteral("b_Composicao"), QStringLiteral("&Composição"),
                                               QStringLiteral("Inclui Produto Composição"), produtos);
    SpeedButton4 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton4"), QStringLiteral("Exclui Item"), QString(), produtos);
    b_devolucao = new dataaware::TSpeedButton(QStringLiteral("b_devolucao"), QStringLiteral("&Devolução"), QString(), produtos);
    for (auto* b : {b_adiciona, b_Composicao, SpeedButton4, b_devolucao})
        botoes->addWidget(b);
    botoes->addStretch(1);
    vp->addLayout(botoes);

    Q_Item_Pedido = new db::Query(this);
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetDatabase(&frame::Data_Base());
    // An item change is likewise held in memory until ApplyUpdates, which the AfterPost handler
    // and the delete button call.
    Q_Item_Pedido->SetCachedUpdates(true);
    // The unit is shown as 'UN' or 'KG', while the table works with 'U' and 'P'; QItemBeforePost
    // turns it back before the row is written. For unit items the total goes through the net
    // weight: 10 units of 2.5 kg at 4.00 give 100.00. EXPEDIDO counts the dispatched boxes whose
    // product is the item's own.
    Q_Item_Pedido->SQL().setLines({
        QStringLiteral("SELECT /*PRG #5122*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_PEDIDO, I.QUANTIDADE,"),
        QStringLiteral("       I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA, I.VALOR_UNITARIO_MINIMO, I.PESO_MINIMO_NEGOCIADO, I.DESCONTO,"),
        QStringLiteral("       I.MODO_EMBARQUE, I.EXPEDIDO EXPEDIDO_ITEM, I.QUANTIDADE_FATURAMENTO, I.UNIDADE_MEDIDA_FATURAMENTO,"),
        QStringLiteral("       I.VALOR_UNITARIO_FATURAMENTO, CAST(NULL AS DATE) DATA_VALIDADE,"),
        QStringLiteral("       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UN' ELSE 'KG' END TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END DESC_UNIDADE,"),
        QStringLiteral("       P.CODIGO_PRODUTO, P.DESCRICAO NOME, P.SEQUENCIAL_LINHA, P.PESO_BRUTO, P.PESO_LIQUIDO,"),
        QStringLiteral("       ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(P.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO"),
        QStringLiteral("                  ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2) VALOR_TOTAL,"),
        QStringLiteral("       (SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("           AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) EXPEDIDO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND I.SEQUENCIAL_ITEM_PEDIDO > 0"),
        QStringLiteral("   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
    });
    UpdQ_Item_Pedido = new db::UpdateSQL(this);
    UpdQ_Item_Pedido->setObjectName(QStringLiteral("UpdQ_Item_Pedido"));
    // There is an update and a delete statement but none for inserting, as rows reach the item
    // table by other routes than this grid. VALOR_TOTAL is left out because it is calculated in
    // the SELECT.
    UpdQ_Item_Pedido->ModifySQL().setLines({
        QStringLiteral("UPDATE TALVO_VEN.ITEM_PEDIDO"),
        QStringLiteral("   SET QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,"),
        QStringLiteral("       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,"),
        QStringLiteral("       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,"),
        QStringLiteral("       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    });
    UpdQ_Item_Pedido->DeleteSQL().setLines({
        QStringLiteral("DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    });
    Q_Item_Pedido->SetUpdateObject(UpdQ_Item_Pedido);
    // Order 0 has no items, so the grid starts empty until ReabreItens binds the real number.
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(0);
    // Runs at each opening, and ReabreItens opens the query anew after a post, so the change
    // handlers and formats are put back on the fields every time.
    Q_Item_Pedido->AfterOpen = [this](db::DataSet& d) {
        // Leaving a changed quantity or unit value shows the row's new total.
        for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO"})
            d.FieldByName(QString::fromLatin1(c))->OnChange = [this](db::Field&) { RecalculaTotalLinha(); };
        d.FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO"})
            d.FieldByName(QString::fromLatin1(c))->SetDisplayFormat(QStringLiteral("###,##0.00"));
    };
    // Items come only from the returned goods or a composition.
    Q_Item_Pedido->AfterInsert = [](db::DataSet& d) { d.Cancel(); };
    // An abort raised in this handler stops the post, and the row stays in editing.
    Q_Item_Pedido->BeforePost = [this](db::DataSet&) { QItemBeforePost(); };
    Q_Item_Pedido->AfterPost = [this](db::DataSet&) {
        // Read before ReabreItens closes the dataset; Locate needs it to return to the item the
        // user had just changed.
        const QVariant item = Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->Value();
        Q_Item_Pedido->ApplyUpdates();
        Q_Item_Pedido->CommitUpdates();
        // Reading the items again replaces the total estimated in the grid by the one the database
        // computes, and refreshes the two totals below.
        ReabreItens();
        Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
    };
    DS_Item_Pedido = new dataaware::DataSource(this);
    DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
    Q_Peso = new db::Query(this);
    Q_Peso->setObjectName(QStringLiteral("Q_Peso"));
    Q_Peso->SetDatabase(&frame::Data_Base());
    // Each line is rounded to two decimals before the sum, so the total equals the sum of the
    // totals in the grid. The weight takes the quantity of 'P' items as it is and multiplies the
    // others by the net weight: 10 kg plus 3 units of 2.5 kg give 17.5.
    Q_Peso->SQL().setLines({
        QStringLiteral("SELECT /*PRG #5122*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE"),
        QStringLiteral("                               ELSE NVL(P.PESO_LIQUIDO, 0) * I.QUANTIDADE END), 0) PESO_BRUTO,"),
        QStringLiteral("       NVL(SUM(ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(P.PESO_LIQUIDO, 0) * I.VALOR_UNITARIO"),
        QStringLiteral("                          ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2)), 0) VALOR_TOTAL_GERAL"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    });
    DBGrid1 = new dataaware::TDBGrid(produtos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Item_Pedido);
    DBGrid1->SetOptions(dataaware::dgEditing | dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize);
    // Positions matter: FormShow hides the last three, columns 7 to 9 counted from 0, by index.
    // The trailing `true` marks a column as read-only.
    DBGrid1->SetColumns({
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), {}, true},
        {QStringLiteral("NOME"), QStringLiteral("Descrição"), {}, true},
        {QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), {}, true},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade")},
        {QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und"), {}, true},
        {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário")},
        {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), {}, true},
        {QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), QStringLiteral("Unidade Faturamento")},
        {QStringLiteral("QUANTIDADE_FATURAMENTO"), QStringLiteral("Quantidade Faturamento")},
        {QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), QStringLiteral("Vr. Unitário Faturamento")},
    });
    vp->addWidget(DBGrid1, 1);
    auto* totais = new QHBoxLayout;
    totais->addStretch(1);
    totais->addWidget(new QLabel(QStringLiteral("Valor Total Pedido"), produtos));
    lbValorTotal = new dataaware::TLabel(produtos);
    lbValorTotal->setObjectName(QStringLiteral("lbValorTotal"));
    totais->addWidget(lbValorTotal);
    totais->addWidget(new QLabel(QStringLiteral("Peso Total Pedido"), produtos));
    lbPesoTotal = new dataaware::TLabel(produtos);
    lbPesoTotal->setObjectName(QStringLiteral("lbPesoTotal"));
    totais->addWidget(lbPesoTotal);
    vp->addLayout(totais);
    PageControl1->addTab(produtos, QStringLiteral("&Produtos"));
    // Notes.
    auto* obs = new QWidget(PageControl1);
    auto* vo = new QHBoxLayout(obs);
    // Both notes made with this lambda are header columns, so they are saved along with the order.
    auto memo = [&](const QString& titulo, const char* campoMemo) {
        auto* g = new QGroupBox(titulo, obs);
        auto* l = new QVBoxLayout(g);
        auto* m = new dataaware::TDBMemo(g);
        m->SetDataSource(DS_Pedido);
        m->SetDataField(QString::fromLatin1(campoMemo));
        l->addWidget(m);
        vo->addWidget(g);
    };
    memo(QStringLiteral("Obs. Expedição"), "OBSERVACAO");
    memo(QStringLiteral("Obs. Faturamento"), "OBSERVACAO_NOTA");
    {
        auto* g = new QGroupBox(QStringLiteral(" Obs. Romaneio "), obs);
        auto* l = new QVBoxLayout(g);
        // Not bound to the order. The text stays in the memo until FormClose passes it on in
        // observacoesRomaneio.
        mmObsRomaneio = new dataaware::TMemo(g);
        mmObsRomaneio->setObjectName(QStringLiteral("mmObsRomaneio"));
        l->addWidget(mmObsRomaneio);
        vo->addWidget(g);
    }
    PageControl1->addTab(obs, QStringLiteral("&Observações"));
    // Discounts.
    tsDescontos = new QWidget(PageControl1);
    auto* gd = new QGridLayout(tsDescontos);
    // Makes one percentage row at grid row `l` and returns its edit, whose visibility
    // Visualiza_Descontos controls.
    auto desconto = [&](const QString& rotulo, const char* nomeEdit, const char* campoDesc, int l) {
        gd->addWidget(new QLabel(rotulo, tsDescontos), l, 0);
        auto* e = new dataaware::TDBEdit(tsDescontos);
        e->setObjectName(QString::fromLatin1(nomeEdit));
        e->SetDataSource(DS_Pedido);
        e->SetDataField(QString::fromLatin1(campoDesc));
        e->setMaximumWidth(80);
        gd->addWidget(e, l, 1);
        gd->addWidget(new QLabel(QStringLiteral("%"), tsDescontos), l, 2);
        return e;
    };
    edtDescontoPromocional = desconto(QStringLiteral("Desconto Promocional"), "edtDescontoPromocional", "DESCONTO_PROMOCIONAL", 0);
    edtDescontoDuplicata = desconto(QStringLiteral("Desconto Financeiro"), "edtDescontoDuplicata", "DESCONTO_DUPLICATA", 1);
    edtDescontoEspecial = desconto(QStringLiteral("Desconto Especial"), "edtDescontoEspecial", "DESCONTO_ESPECIAL", 2);
    gd->setRowStretch(3, 1);
    gd->setColumnStretch(3, 1);
    // The third tab, so its index is 2, the number FormShow and Visualiza_Descontos use to show or
    // hide it. A tab inserted before it would shift that number.
    PageControl1->addTab(tsDescontos, QStringLiteral("Descontos"));

    Q_Credito_Cliente = new db::Query(this);
    Q_Credito_Cliente->setObjectName(QStringLiteral("Q_Credito_Cliente"));
    Q_Credito_Cliente->SetDatabase(&frame::Data_Base());
    // Debt is the sum of the customer's receivable titles. Pending orders are those of the same
    // company that are neither billed nor cancelled, without the order being edited, which would
    // otherwise count against its own limit.
    Q_Credito_Cliente->SQL().setLines({
        QStringLiteral("SELECT /*PRG #5122*/ NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO,"),
        QStringLiteral("       NVL((SELECT SUM(T.VALOR) FROM TALVO_FIN.TITULO_RECEBER T WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 0) LIMITE_DEBITO,"),
        QStringLiteral("       NVL((SELECT SUM(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0)) FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I"),
        QStringLiteral("             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("               AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND NVL(P.SITUACAO, 'A') NOT IN ('F', 'C')), 0) PEDIDOS_PENDENTES"),
        QStringLiteral("  FROM TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
    });

    formLayout()->addWidget(corpo, 1);

    // Look-ups and their exits.
    auto liga = [this](dataaware::TDBEdit* e, dataaware::TSpeedButton* b, std::function<void()> busca,
                       void (TF_DevolucaoDigitacaoPedido::*saida)()) {
        // Joins an edit to its look-up: the button and F3 run the same function, and leaving the
        // edit runs the check given in `saida`.
        if (b)
            b->OnClick = [busca](QObject*) { ui::guarded(busca); };
        if (b)
            e->OnKeyDown = [b, busca](QObject*, ui::Word& key, ui::TShiftState) {
                // F3 respects the button's state, so disabling the button also closes the keyboard
                // way to the search.
                if (key == ui::VK_F3 && b->Enabled())
                    ui::guarded(busca);
            };
        if (saida)
            e->OnExit = [this, saida](QObject*) { ui::guarded([&] { (this->*saida)(); }); };
    };
    // The numbers after the statement are the result column, the column searched by default and
    // the default operator. Here column 1, the company code, is the answer, and the search starts
    // on column 2, the name.
    liga(DBEdit2, SpeedButton1, [this] {
        pesquisa(DBEdit2, QStringLiteral("SELECT CODIGO_EMPRESA \"Código Empresa\", '(' || LPAD(CODIGO_EMPRESA, 2, '0') || ') ' || RAZAO_SOCIAL \"Razão Social\""
                                         " FROM TALVO_FIS.EMPRESA EMPRESA WHERE TALVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1"),
                 1, 2, 1, &TF_DevolucaoDigitacaoPedido::EmpresaExit);
    }, &TF_DevolucaoDigitacaoPedido::EmpresaExit);
    // The statement is put together when the search starts, so it sees the permission FormShow has
    // read by then. With visualizarPedidos at 0 the list is limited to the user's regions, the
    // same limit RegiaoExit applies to a typed code.
    liga(DBEdit7, SpeedButton2, [this] {
        QString sql = QStringLiteral("SELECT SEQUENCIAL_REGIAO_VENDA \"Código\", NOME \"Nome\" FROM TALVO_FIN.REGIAO_VENDA");
        if (visualizarPedidos == 0)
            sql += QStringLiteral(" WHERE SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA FROM TALVO_FIN.REGIAO_USUARIO WHERE USUARIO = USER)");
        pesquisa(DBEdit7, sql, 1, 2, 1, &TF_DevolucaoDigitacaoPedido::RegiaoExit);
    }, &TF_DevolucaoDigitacaoPedido::RegiaoExit);
    // Limited to the teams the connected database user is assigned to, as in EquipeVendaExit.
    liga(dbEquipeVenda, b_EquipeVenda, [this] {
        pesquisa(dbEquipeVenda, QStringLiteral("SELECT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\""
                                               " FROM TALVO_VEN.EQUIPE_VENDA EV, TALVO_VEN.EQUIPE_VENDA_USUARIO U"
                                               " WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER ORDER BY EV.DESCRICAO"),
                 1, 2, 1, &TF_DevolucaoDigitacaoPedido::EquipeVendaExit);
    }, &TF_DevolucaoDigitacaoPedido::EquipeVendaExit);
    liga(DBEdit1, b_representante, [this] {
        QString sql;
        // In region mode the agents come from the order's region; otherwise they come from the
        // sales teams of the connected user. DISTINCT is needed because an agent can be reached
        // through several link rows.
        if (vFiltro_digitacao_pedido == QLatin1String("R")) {
            sql = QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\""
                                 " FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E, TALVO_FIN.REGIAO_REPRESENTANTE RR,"
                                 " TALVO_FIN.REGIAO_USUARIO RU, TALVO_FIN.REGIAO_VENDA RV"
                                 " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                                 " AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                                 " AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND RV.SEQUENCIAL_REGIAO_VENDA = %1")
                      .arg(qlonglong(Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->AsFloat()));
            // Without the wider permission, the region must also be one of the user's own.
            if (visualizarPedidos == 0)
                sql += QStringLiteral(" AND RU.USUARIO = USER");
        } else {
            sql = QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\""
                                 " FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E, TALVO_VEN.EQUIPE_VENDA_MEMBRO M,"
                                 " TALVO_VEN.EQUIPE_VENDA_USUARIO U, TALVO_VEN.EQUIPE_VENDA EV"
                                 " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                                 " AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                                 " AND U.USERNAME = USER");
            // A blank or "0" team means that none is chosen, and the list then covers the user's
            // teams together.
            const QString equipe = Q_Pedido->FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"))->AsString().trimmed();
            // The team code is stored text: bound as a quoted literal with its quotes doubled.
            if (!equipe.isEmpty() && equipe != QLatin1String("0"))
                sql += QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = '%1'").arg(QString(equipe).replace(u'\'', QStringLiteral("''")));
        }
        pesquisa(DBEdit1, sql, 1, 2, 1, &TF_DevolucaoDigitacaoPedido::RepresentanteExit);
    }, &TF_DevolucaoDigitacaoPedido::RepresentanteExit);
    // Offers just the sections linked to the order's customer. The description is the first column
    // here, so the code to return is column 2.
    liga(DBEdit9, b_secao, [this] {
        pesquisa(DBEdit9, QStringLiteral("SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM TALVO_VEN.SECAO_COMERCIAL S"
                                         " WHERE EXISTS (SELECT 1 FROM TALVO_VEN.SECAO_COMERCIAL_CLIENTE C WHERE C.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
                                         " AND C.CODIGO_CLIENTE = %1)")
                              .arg(qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat())),
                 2, 1, 3, &TF_DevolucaoDigitacaoPedido::SecaoExit);
    }, &TF_DevolucaoDigitacaoPedido::SecaoExit);
    // Uses the statement CategoriaExit checks against, so a category chosen from the list also
    // passes the check.
    liga(DBEdit3, B_Categoria, [this] { pesquisa(DBEdit3, sqlCategorias(true), 1, 1, 3, &TF_DevolucaoDigitacaoPedido::CategoriaExit); },
         &TF_DevolucaoDigitacaoPedido::CategoriaExit);
    liga(DBEdit4, b_Cliente, [this] {
        // The agent is a number read from the header, never typed text.
        QString sql = QStringLiteral("SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\""
                                     " FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.ENTIDADE E"
                                     " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE");
        const QVariant rep = Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
        // Without an agent in the header the list is not narrowed to one portfolio; ClienteExit
        // still checks the pair afterwards.
        if (!vazio(rep))
            sql += QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = %1").arg(qlonglong(rep.toDouble()));
        // By region, only the customers of the order's region.
        if (vFiltro_digitacao_pedido == QLatin1String("R"))
            sql += QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = %1")
                       .arg(qlonglong(Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->AsFloat()));
        // Added last because the optional conditions above have to stand before ORDER BY.
        sql += QStringLiteral(" ORDER BY E.FANTASIA");
        pesquisa(DBEdit4, sql, 1, 2, 1, &TF_DevolucaoDigitacaoPedido::ClienteExit);
    }, &TF_DevolucaoDigitacaoPedido::ClienteExit);
    liga(DBEdit5, B_TabelaPreco, [this] {
        const QVariant rep = Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
        // Cancelled tables are left out, a null flag counting as not cancelled, and the agent must
        // be linked to the table.
        QString sql = QStringLiteral("SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" FROM TALVO_VEN.TABELA_PRECO T,"
                                     " TALVO_VEN.TABELA_PRECO_REPRESENTANTE R WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                                     " AND NVL(T.CANCELADO, 0) <> 1 AND R.CODIGO_REPRESENTANTE = %1")
                          .arg(qlonglong(rep.toDouble()));
        // With the company's decentralised flag on, tables belong to a company, and the list keeps
        // to those of the order's company.
        if (tabela_preco_descentralizada == 1)
            sql += QStringLiteral(" AND T.CODIGO_EMPRESA = %1")
                       .arg(qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat()));
        pesquisa(DBEdit5, sql, 2, 1, 1, &TF_DevolucaoDigitacaoPedido::TabelaPrecoExit);
    }, &TF_DevolucaoDigitacaoPedido::TabelaPrecoExit);
    liga(DBEdit6, B_CondicaoPagamento, [this] {
        const QVariant cli = Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
        // Payment conditions hang on the customer's situation, so this list is empty until a
        // customer is set.
        pesquisa(DBEdit6, QStringLiteral("SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\""
                                         " FROM TALVO_VEN.CONDICAO_PAGAMENTO CP, TALVO_FIN.CONDICAO_SITUACAO S, TALVO_FIN.CLIENTE C"
                                         " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
                                         " AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = %1")
                              .arg(qlonglong(cli.toDouble())),
                 2, 1, 1, &TF_DevolucaoDigitacaoPedido::CondicaoPagamentoExit);
    }, &TF_DevolucaoDigitacaoPedido::CondicaoPagamentoExit);
    liga(DBEdit11, B_EspeciePagamento, [this] {
        const double cli = Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
        const double rep = Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->AsFloat();
        const QString tipo = QStringLiteral(
            "DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', E.TIPO) \"Tipo\"");
        // The source follows especie_pagamento_cliente: not 0 reads the kinds authorised for the
        // customer, 0 those of the agent. ClienteExit sets the flag, and EspeciePagamentoExit
        // checks against the same source.
        const QString sql = especie_pagamento_cliente != 0
            ? QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", %1 FROM TALVO_FIN.ESPECIE_COBRANCA E,"
                             " TALVO_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND X.CODIGO_CLIENTE = %2")
                  .arg(tipo).arg(qlonglong(cli))
            : QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", %1 FROM TALVO_FIN.ESPECIE_COBRANCA E,"
                             " TALVO_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND X.CODIGO_REPRESENTANTE = %2")
                  .arg(tipo).arg(qlonglong(rep));
        pesquisa(DBEdit11, sql, 2, 1, 1, &TF_DevolucaoDigitacaoPedido::EspeciePagamentoExit);
    }, &TF_DevolucaoDigitacaoPedido::EspeciePagamentoExit);
    // Replaces the key handler that `liga` has just installed, so it must come after that call and
    // has to repeat the F3 case.
    DBEdit11->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3 && B_EspeciePagamento->Enabled())
            ui::guarded([&] { B_EspeciePagamento->click(); });
        else if (key == ui::VK_RETURN && b_adiciona->Enabled())
            ui::guarded([&] { b_adicionaClick(); });
    };
    cbDataEntrega->OnClick = [this](QObject*) { ui::guarded([&] { DataEntregaClick(); }); };
    b_adiciona->OnClick = [this](QObject*) { ui::guarded([&] { b_adicionaClick(); }); };
    b_Composicao->OnClick = [this](QObject*) { ui::guarded([&] { b_ComposicaoClick(); }); };
    SpeedButton4->OnClick = [this](QObject*) { ui::guarded([&] { SpeedButton4Click(); }); };
    b_devolucao->OnClick = [this](QObject*) { ui::guarded([&] { b_devolucaoClick(); }); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* coluna) {
        ui::guarded([&] { framework::OrdenaPesquisaPorColuna(DBGrid1, coluna); });
    };
    // Letters pressed in the grid change the unit of the current item, which has no editable
    // column of its own.
    DBGrid1->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key >= 'A' && key <= 'Z')
            ui::guarded([&] { UnidadeTecla(QChar(key)); });
    };
    // Stays off until b_adicionaClick has put items into the order.
    b_Composicao->SetEnabled(false);
    FirstTabField = DBEdit2;
    resize(900, 640);
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    // The order dataset is the wizard's and outlives this window.
    Q_Pedido->AfterInsert = nullptr;
    // Both handlers captured this window. Left in place, the next insert or post on the wizard's
    // dataset would call into a destroyed object.
    Q_Pedido->BeforePost = nullptr;
}

// Null without a wizard, and the wizard itself may return none, so callers test the result before
// using it.
plugin::ReturnContext* TF_DevolucaoDigitacaoPedido::contexto() const
{
    return assistente_ ? assistente_->contexto() : nullptr;
}

// True while the header has changes in progress, in an existing order or a new one. Code that sets
// header fields relies on it.
bool TF_DevolucaoDigitacaoPedido::editandoCabecalho() const
{
    return Q_Pedido->State() == db::dsEdit || Q_Pedido->State() == db::dsInsert;
}

// Does nothing while the header is merely being browsed. Otherwise Post comes first and runs
// QPedidoBeforePost; if that refuses, its exception leaves here before the database is touched.
// ApplyUpdates then sends the row and CommitUpdates clears the cache.
void TF_DevolucaoDigitacaoPedido::gravaCabecalho()
{
    if (editandoCabecalho()) {
        Q_Pedido->Post();
        Q_Pedido->ApplyUpdates();
        Q_Pedido->CommitUpdates();
    }
}

// Common path of the look-up buttons: run the search, put the answer into the column the edit is
// bound to, then run that edit's exit check.
void TF_DevolucaoDigitacaoPedido::pesquisa(dataaware::TDBEdit* campo, const QString& sql, int resultado, int padrao,
                                           int operador, void (TF_DevolucaoDigitacaoPedido::*saida)())
{
    campo->setFocus();
    const QVariant v = framework::F_PesquisaGlobal2->Open(sql, resultado, padrao, operador, framework::pgWordSearch);
    // A null answer means nothing was chosen, and the order stays as it was.
    if (v.isNull())
        return;
    // A field takes a value just while the dataset is in edit or insert state.
    if (!editandoCabecalho())
        Q_Pedido->Edit();
    // Setting the field from code is not the same as leaving the edit, so the exit handler is
    // called here to check the code and load its description.
    Q_Pedido->FieldByName(campo->DataField())->SetValue(v);
    (this->*saida)();
}

// Fills a new header before the user sees it. It runs on each Insert on the dataset, including the
// one in B_NovoClick.
void TF_DevolucaoDigitacaoPedido::QPedidoAfterInsert()
{
    auto* ctx = contexto();
    const double empresa = ctx ? ctx->empresa : 0;
    double pedido = 0;
    if (assistente_ && ctx) {
        // The wizard numbers the order itself and keeps the number, so that it and FormClose refer
        // to the same order. It must be called before `pedido` is read.
        assistente_->NumeraNovoPedido();
        pedido = assistente_->pedido;
    } else {
        // Without the wizard's context the company is 0, and the number and its occurrence record
        // are made here instead.
        pedido = ProximoPedido(empresa);
        GravaOcorrenciaPedido(pedido, empresa);
    }
    auto f = [&](const char* nome) { return Q_Pedido->FieldByName(QString::fromLatin1(nome)); };
    f("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    f("CODIGO_EMPRESA")->SetAsFloat(empresa);
    f("USUARIO_DIGITACAO")->SetAsString(frame::UsuarioBanco());
    f("MERCADO")->SetAsString(QStringLiteral("I"));
    f("SITUACAO")->SetAsString(QStringLiteral("A"));
    // Midnight of the current day, so the dates carry no time part.
    const QDateTime hoje = QDate::currentDate().startOfDay();
    f("DATA_CHEGADA")->SetAsDateTime(hoje);
    f("DATA_EMISSAO")->SetAsDateTime(hoje);
    f("PERCENTUAL_FATURAMENTO")->SetAsString(QStringLiteral("0"));
    f("PERCENTUAL_RECEBIMENTO")->SetAsString(QStringLiteral("0"));
    // A new order's visible number is its key written as text.
    f("NUMERO_PEDIDO")->SetAsString(QString::number(qlonglong(pedido)));
    f("ORDEM_CARREGAMENTO")->SetAsFloat(0);
    // The name is looked up here because the sub-select that normally supplies it runs just when
    // the query is opened.
    if (empresa != 0)
        f("RAZAO_SOCIAL")->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                            QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
}

// Runs the order checks on a copy of the header and stops the post if they refuse. The copy lets
// the checks settle values of their own, which are then written back.
void TF_DevolucaoDigitacaoPedido::QPedidoBeforePost()
{
    QVariantMap pedido;
    for (int i = 0; i < Q_Pedido->FieldCount(); ++i) {
        db::Field* f = Q_Pedido->Fields()[i];
        // Upper-case names give the checks one spelling to look for, whatever case the dataset
        // reports.
        pedido.insert(f->FieldName().toUpper(), f->Value());
    }
    // The checks depend on how the window stands, so its filter, flags and the state of the price
    // table button travel with the header.
    JanelaPedidoDevolucao janela;
    janela.filtroDigitacao = vFiltro_digitacao_pedido;
    janela.especiePagamentoCliente = especie_pagamento_cliente;
    janela.tabelaPrecoHabilitada = B_TabelaPreco->Enabled();
    janela.visualizarPedidos = visualizarPedidos;
    try {
        // The second argument tells a new order from a changed one.
        VerificaPedidoDevolucao(pedido, Q_Pedido->State() == db::dsInsert, janela);
    } catch (const ui::SilentAbort&) {
        // In team mode an order without a team sends the user back to that box. The panel must be
        // visible, since a hidden edit cannot take the focus.
        if (vFiltro_digitacao_pedido == QLatin1String("E") && pnlEquipe->isVisible()
            && vazio(pedido.value(QStringLiteral("ID_EQUIPE_VENDA"))))
            dbEquipeVenda->setFocus();
        // Raised again so that the post is still stopped; the catch is there for the focus alone.
        throw;
    }
    // What the checks settled goes back into the order.
    for (auto it = pedido.cbegin(); it != pedido.cend(); ++it) {
        db::Field* f = Q_Pedido->FindField(it.key());
        // Just the values that differ are set, and keys the dataset has no column for are skipped.
        if (f && f->Value() != it.value())
            f->SetValue(it.value());
    }
}

// Brings the window in line with the company's parameters, the user's rights and the order's
// state. B_NovoClick calls it again after an insert, so it must set both the shown and the hidden
// case of each control rather than rely on the constructor. The parameters come first because the
// later steps test them.
void TF_DevolucaoDigitacaoPedido::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    auto* ctx = contexto();
    // The return's company wins over the one in the header when there is a wizard context.
    const QVariant empresa = ctx ? QVariant(ctx->empresa) : Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    auto parametro = [&](const char* coluna) {
        return frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.PARAMETROS"), QString::fromLatin1(coluna),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    };
    vFiltroCategoriaVenda = parametro("FILTRO_CATEGORIA_PEDIDO").toInt();
    vFiltro_digitacao_pedido = parametro("FILTRO_DIGITACAO_PEDIDO").toString();
    // "E" means entry by sales team; another value, or none, shows the region instead.
    pnlEquipe->setVisible(vFiltro_digitacao_pedido == QLatin1String("E"));
    pnlRegiao->setVisible(vFiltro_digitacao_pedido != QLatin1String("E"));
    tabela_preco_descentralizada = parametro("TABELA_PRECO_DESCENTRALIZADA").toInt();
    LimiteItensPedido = frame::ValorConfiguracao(QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();
    // 0 limits the regions and agents offered to the user's own; 1 also opens the payment
    // condition of an existing order.
    visualizarPedidos = VerificaPermissaoPedidos().visualizarPedidos;
    const bool novo = Q_Pedido->State() == db::dsInsert;
    if (!novo) {
        // An order that already has a delivery date opens with the box ticked.
        cbDataEntrega->setChecked(!Q_Pedido->FieldByName(QStringLiteral("DATA_ENTREGA"))->IsNull());
        Visualiza_Descontos();
    } else
        PageControl1->setTabVisible(2, false);
    dbDataEntrega->setEnabled(cbDataEntrega->isChecked());
    // Hidden until ClienteExit finds that the customer has sections.
    pnlSecao->setVisible(false);
    // Must run before temItens is read, which looks at the rows just opened.
    ReabreItens();
    abreCredito();
    const bool temItens = !Q_Item_Pedido->IsEmpty();
    // Existing items were priced from the current table, so the table can be changed just while
    // there are none and the customer has no table of his own.
    const bool tabelaLivre = vazio(Q_Pedido->FieldByName(QStringLiteral("TABELA_CLIENTE"))->Value()) && !temItens;
    DBEdit5->setEnabled(tabelaLivre);
    B_TabelaPreco->SetEnabled(tabelaLivre);
    // A new order may take a payment condition freely; in an existing one the wider order
    // permission is needed.
    const bool condicao = novo || visualizarPedidos == 1;
    DBEdit6->setEnabled(condicao);
    B_CondicaoPagamento->SetEnabled(condicao);
    PageControl1->setCurrentIndex(0);
    b_devolucao->setVisible(Historico_Pedido);
    b_devolucao->SetEnabled(Historico_Pedido);
    // The three billing columns appear just where the company bills by its own criterion.
    const bool faturamento = parametro("HABILITA_CRITERIO_FATURAMENTO").toInt() == 1;
    for (int c = 7; c < 10; ++c)
        DBGrid1->setColumnHidden(c, !faturamento);
    // Called after the entry filter is read, because the filter decides whether the agent box is
    // locked.
    representanteConectado(novo);
    DBEdit2->setFocus();
}

// Finds out whether the database user is a sales agent, by way of the employee record that shares
// the entity. In team mode an agent starts a new order under his own code, and his type decides
// whether he may choose another.
void TF_DevolucaoDigitacaoPedido::representanteConectado(bool novo)
{
    auto q = consulta({QStringLiteral("SELECT E.CODIGO_ENTIDADE, E.FANTASIA, R.*"),
                       QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E, TALVO_RH.FUNCIONARIO F"),
                       QStringLiteral(" WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND F.ID_ENTIDADE = E.ID_ENTIDADE"),
                       QStringLiteral("   AND F.USERNAME = :USUARIO")});
    param(*q, "USUARIO", frame::UsuarioBanco());
    q->Open();
    vRepresentanteDigitando = !q->IsEmpty();
    // R.* with FindField accepts a database whose agent table lacks this column; the type is then
    // empty.
    const db::Field* tipo = q->FindField(QStringLiteral("TIPO_AGENTE"));
    vTipoRepresentante = vRepresentanteDigitando && tipo ? tipo->AsString() : QString();
    auto f = [&](const char* n) { return Q_Pedido->FieldByName(QString::fromLatin1(n)); };
    if (vRepresentanteDigitando) {
        // Outside team mode an agent's controls stay as they are.
        if (vFiltro_digitacao_pedido != QLatin1String("E"))
            return;
        if (novo) {
            f("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->Value());
            f("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
            f("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName(QStringLiteral("FANTASIA"))->Value());
        }
        // Types "S" and "G" may pick another agent; the remaining types are held to their own
        // code.
        const bool livre = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
        DBEdit1->SetReadOnly(!livre);
        b_representante->SetEnabled(livre);
        return;
    }
    // A user who is no agent starts a new order with the agent blank and free to choose. An
    // existing order keeps its agent.
    if (novo)
        for (const char* n : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE"})
            f(n)->Clear();
    DBEdit1->SetReadOnly(false);
    b_representante->SetEnabled(true);
}

// Builds the list of categories open to this order. `pesquisa` adds the ordering for the search
// window; CategoriaExit asks for the bare statement because it wraps it in an outer SELECT.
QString TF_DevolucaoDigitacaoPedido::sqlCategorias(bool pesquisa) const
{
    // Numbers from the header only; the category filter picks the links read.
    const qlonglong empresa = qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    const qlonglong rep = qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->AsFloat());
    const qlonglong cli = qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat());
    // A category without a company restriction passes, a null flag counting as none; a restricted
    // one needs a row for the order's company.
    const QString empresaOk = QStringLiteral(
        " AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM TALVO_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
        " WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = %1))").arg(empresa);
    // One SELECT through a link table, matched by agent or customer code. With `tipo` given it
    // gains a fourth column holding that letter, which the union needs for its ordering.
    auto ramo = [&](const char* tipo, const QString& tabela, const QString& coluna, qlonglong chave) {
        return QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\","
                              " C.CATEGORIA_DEFAULT \"Default\"%1 FROM TALVO_VEN.CATEGORIA_PEDIDO C, %2 L"
                              " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L.%3 = %4")
                   .arg(tipo ? QStringLiteral(", '%1' \"Tipo\"").arg(QString::fromLatin1(tipo)) : QString(), tabela, coluna)
                   .arg(chave)
            + empresaOk;
    };
    const QString porRep = QStringLiteral("TALVO_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"), porCli = QStringLiteral("TALVO_VEN.CATEGORIA_PEDIDO_CLIENTE");
    const QString codRep = QStringLiteral("CODIGO_REPRESENTANTE"), codCli = QStringLiteral("CODIGO_CLIENTE");
    // 0 takes the agent's categories, 1 the customer's, and other values both together. Ordering
    // by column 3 descending puts the default category at the top.
    if (vFiltroCategoriaVenda == 0)
        return ramo(nullptr, porRep, codRep, rep) + (pesquisa ? QStringLiteral(" ORDER BY 3 DESC") : QString());
    if (vFiltroCategoriaVenda == 1)
        return ramo(nullptr, porCli, codCli, cli) + (pesquisa ? QStringLiteral(" ORDER BY 3 DESC") : QString());
    // The letter makes the rows of the two halves differ, so UNION keeps a category twice when
    // both agent and customer have it.
    const QString uniao = ramo("R", porRep, codRep, rep) + QStringLiteral(" UNION ") + ramo("C", porCli, codCli, cli);
    if (!pesquisa)
        return uniao;
    // Column 4 is the letter. Filter 2 sorts it descending, agent ("R") before customer ("C");
    // other values sort it ascending, customer first.
    return uniao + (vFiltroCategoriaVenda == 2 ? QStringLiteral(" ORDER BY 4 DESC, 3 DESC, 1 DESC") : QStringLiteral(" ORDER BY 4, 3, 1 DESC"));
}

// Turns the typed team code into the team's key. Just the connected user's teams match, and the
// check is skipped when the code is blank or the record is unchanged.
void TF_DevolucaoDigitacaoPedido::EquipeVendaExit()
{
    db::Field* codigo = Q_Pedido->FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"));
    if (vazio(codigo->Value()) || !frame::RegistroAlterado(Q_Pedido))
        return;
    auto q = consulta({QStringLiteral("SELECT EV.DESCRICAO, EV.ID_EQUIPE_VENDA FROM TALVO_VEN.EQUIPE_VENDA EV, TALVO_VEN.EQUIPE_VENDA_USUARIO U"),
                       QStringLiteral(" WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER"),
                       QStringLiteral("   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO")});
    param(*q, "CODIGO", codigo->AsString());
    q->Open();
    // An unknown team clears both description and key without a message here. The empty key is
    // what QPedidoBeforePost looks at when the checks refuse the order.
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA"))->SetValue(q->IsEmpty() ? QVariant() : q->Fields()[0]->Value());
    Q_Pedido->FieldByName(QStringLiteral("ID_EQUIPE_VENDA"))->SetValue(q->IsEmpty() ? QVariant() : q->Fields()[1]->Value());
}

// Translates the agent's entity code into the agent key used by the rest of the order, in the way
// the entry filter asks for, then loads what depends on the agent: the order form and the
// discounts.
void TF_DevolucaoDigitacaoPedido::RepresentanteExit()
{
    db::Field* entidade = Q_Pedido->FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"));
    if (vazio(entidade->Value()) || entidade->AsFloat() == 0 || !frame::RegistroAlterado(Q_Pedido))
        return;
    auto f = [&](const char* n) { return Q_Pedido->FieldByName(QString::fromLatin1(n)); };
    // Region mode looks the entity up directly. An unknown code empties the key and the name
    // instead of raising a message.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        auto q = consulta({QStringLiteral("SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E"),
                           QStringLiteral(" WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :ENTIDADE")});
        param(*q, "ENTIDADE", entidade->AsFloat());
        q->Open();
        f("CODIGO_REPRESENTANTE")->SetValue(q->IsEmpty() ? QVariant() : q->Fields()[0]->Value());
        f("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->IsEmpty() ? QVariant() : q->Fields()[1]->Value());
    } else if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        // Team mode accepts the agent just as a member of one of the user's teams, narrowed to the
        // team in the header when there is one.
        QStringList sql{QStringLiteral("SELECT DISTINCT R.CODIGO_REPRESENTANTE, E.FANTASIA"),
                        QStringLiteral("  FROM TALVO_FIN.REPRESENTANTE R, TALVO_VEN.ENTIDADE E, TALVO_VEN.EQUIPE_VENDA_MEMBRO M,"),
                        QStringLiteral("       TALVO_VEN.EQUIPE_VENDA_USUARIO U, TALVO_VEN.EQUIPE_VENDA EV"),
                        QStringLiteral(" WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"),
                        QStringLiteral("   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"),
                        QStringLiteral("   AND U.USERNAME = USER AND E.CODIGO_ENTIDADE = :ENTIDADE")};
        const QString equipe = f("CODIGO_EQUIPE_VENDA")->AsString().trimmed();
        const bool comEquipe = !equipe.isEmpty() && equipe != QLatin1String("0");
        // The condition and its parameter depend on the same flag: a parameter may be bound just
        // when the statement names it.
        if (comEquipe)
            sql << QStringLiteral("   AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE");
        auto q = consulta(sql);
        param(*q, "ENTIDADE", entidade->AsFloat());
        if (comEquipe)
            param(*q, "EQUIPE", equipe);
        q->Open();
        if (q->IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"),
                           ui::mtWarning, {ui::mbOK});
            // A connected agent may have this box locked, so the focus goes back to it for other
            // users alone.
            if (!vRepresentanteDigitando)
                DBEdit1->setFocus();
            ui::Abort();
        }
        f("CODIGO_REPRESENTANTE")->SetValue(q->Fields()[0]->Value());
        f("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->Fields()[1]->Value());
    }
    // SELECT * with FindField tolerates an agent table without VENDA_PADRAO; FORMA_PEDIDO is then
    // emptied.
    auto r = consulta({QStringLiteral("SELECT * FROM TALVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE")});
    param(*r, "REPRESENTANTE", f("CODIGO_REPRESENTANTE")->Value());
    r->Open();
    const db::Field* venda = r->FindField(QStringLiteral("VENDA_PADRAO"));
    f("FORMA_PEDIDO")->SetValue(venda && !r->IsEmpty() ? venda->Value() : QVariant());
    // The permitted discounts belong to the agent, so they are worked out again once his key is
    // set.
    Visualiza_Descontos();
}

// A customer's section carries its own price table. Choosing the section fills the section's name
// and the table's number and description together.
void TF_DevolucaoDigitacaoPedido::SecaoExit()
{
    db::Field* secao = Q_Pedido->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL"));
    if (vazio(secao->Value()) || !frame::RegistroAlterado(Q_Pedido))
        return;
    // Two of the three columns are called DESCRICAO, so the values are read by position below.
    auto q = consulta({QStringLiteral("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO"),
                       QStringLiteral("  FROM TALVO_VEN.SECAO_COMERCIAL S, TALVO_VEN.SECAO_COMERCIAL_CLIENTE C, TALVO_VEN.TABELA_PRECO T"),
                       QStringLiteral(" WHERE C.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL AND T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"),
                       QStringLiteral("   AND C.CODIGO_CLIENTE = :CLIENTE AND S.ID_SECAO_COMERCIAL = :SECAO")});
    param(*q, "CLIENTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    param(*q, "SECAO", secao->AsFloat());
    q->Open();
    // A section that is not linked to this customer leaves the header as it is.
    if (q->IsEmpty())
        return;
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_SECAO_COMERCIAL"))->SetValue(q->Fields()[0]->Value());
    Q_Pedido->FieldByName(QStringLiteral("NUMERO_TABELA"))->SetValue(q->Fields()[1]->Value());
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))->SetValue(q->Fields()[2]->Value());
}

// Accepts just a category the look-up would also offer, by searching for the code inside the same
// statement.
void TF_DevolucaoDigitacaoPedido::CategoriaExit()
{
    db::Field* categoria = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (vazio(categoria->Value()) || categoria->AsFloat() == 0 || !frame::RegistroAlterado(Q_Pedido))
        return;
    // The quoted column aliases are case and accent sensitive in Oracle, so they must match those
    // written in sqlCategorias exactly.
    auto q = consulta({QStringLiteral("SELECT X.\"Descrição\" FROM (") + sqlCategorias(false)
                       + QStringLiteral(") X WHERE X.\"Código\" = :CATEGORIA")});
    param(*q, "CATEGORIA", categoria->AsFloat());
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), ui::mtWarning, {ui::mbOK});
        // The focus is set before the abort, because nothing after ui::Abort() runs.
        DBEdit3->setFocus();
        ui::Abort();
    }
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))->SetValue(q->Fields()[0]->Value());
}

// Reads the customer's credit position and writes the four labels. Without a customer the code is
// bound as NULL, no row matches and the figures show as zero.
void TF_DevolucaoDigitacaoPedido::abreCredito()
{
    Q_Credito_Cliente->Close();
    param(*Q_Credito_Cliente, "CODIGO_CLIENTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    param(*Q_Credito_Cliente, "CODIGO_EMPRESA", Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    // This is the order left out of the pending sum.
    param(*Q_Credito_Cliente, "SEQUENCIAL_PEDIDO", Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value());
    Q_Credito_Cliente->Open();
    double limite = 0, debito = 0, pendentes = 0;
    if (!Q_Credito_Cliente->IsEmpty()) {
        limite = Q_Credito_Cliente->FieldByName(QStringLiteral("LIMITE_CREDITO"))->AsFloat();
        debito = Q_Credito_Cliente->FieldByName(QStringLiteral("LIMITE_DEBITO"))->AsFloat();
        pendentes = Q_Credito_Cliente->FieldByName(QStringLiteral("PEDIDOS_PENDENTES"))->AsFloat();
    }
    // The customer's order limit, where the customer table has it.
    double limitePedido = 0;
    {
        auto c = consulta({QStringLiteral("SELECT * FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE")});
        param(*c, "CLIENTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
        c->Open();
        if (const db::Field* f = c->FindField(QStringLiteral("LIMITE_PEDIDO")); f && !c->IsEmpty())
            limitePedido = f->AsFloat();
    }
    lbLimitePedido->SetCaption(moeda(limitePedido));
    lbLimiteCredito->SetCaption(moeda(limite));
    lbDebito->SetCaption(moeda(debito));
    // The balance is limit less debt less pending orders: 1000, 300 and 200 give 500. It may be
    // negative, and the order limit plays no part in it.
    lbSaldo->SetCaption(moeda(limite - debito - pendentes));
}

// Loads the items of the header's order from the database and refreshes the totals. It is the
// common last step after items are posted, added or replaced.
void TF_DevolucaoDigitacaoPedido::ReabreItens()
{
    const QVariant pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    Q_Item_Pedido->Close();
    // A header without a number binds 0, which matches no item, so the grid is emptied.
    param(*Q_Item_Pedido, "SEQUENCIAL_PEDIDO", pedido.isNull() ? QVariant(0.0) : pedido);
    Q_Item_Pedido->Open();
    mostraTotais();
}

// The sums come from the database and not from the grid, so an edit that has not been posted is
// not counted yet.
void TF_DevolucaoDigitacaoPedido::mostraTotais()
{
    Q_Peso->Close();
    const QVariant pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    param(*Q_Peso, "SEQUENCIAL_PEDIDO", pedido.isNull() ? QVariant(0.0) : pedido);
    Q_Peso->Open();
    lbValorTotal->SetCaption(moeda(Q_Peso->FieldByName(QStringLiteral("VALOR_TOTAL_GERAL"))->AsFloat()));
    // Weight shows one decimal: 17.5 gives "17,5".
    lbPesoTotal->SetCaption(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                .toString(Q_Peso->FieldByName(QStringLiteral("PESO_BRUTO"))->AsFloat(), 'f', 1));
}

// Just refreshes the name beside the code. It has no check for an unchanged record and does not
// refuse a code.
void TF_DevolucaoDigitacaoPedido::EmpresaExit()
{
    Q_Pedido->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                           QStringLiteral("CODIGO_EMPRESA"), QString(),
                                           Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()));
}

// Loads the region's name, within the user's regions when visualizarPedidos is 0.
void TF_DevolucaoDigitacaoPedido::RegiaoExit()
{
    db::Field* regiao = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    db::Field* nome = Q_Pedido->FieldByName(QStringLiteral("REGIAO_VENDA"));
    // An empty region or 0 clears the name, so that no old name stays beside it.
    if (regiao->IsNull() || regiao->AsFloat() == 0) {
        nome->Clear();
        return;
    }
    QString condicao;
    if (visualizarPedidos == 0)
        condicao = QStringLiteral("SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA FROM TALVO_FIN.REGIAO_USUARIO WHERE USUARIO = USER)");
    const QVariant v = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                               QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), condicao, regiao->Value());
    nome->SetValue(v);
    // A region the limited user cannot reach brings the focus back without a message; the order
    // checks at the post come later.
    if (v.isNull() && visualizarPedidos == 0)
        DBEdit7->setFocus();
}

// Checks the customer and then prepares what follows from him: discounts, credit, section, price
// table, payment condition and payment kind. The refusals come before CODIGO_CLIENTE is set, so a
// refused customer does not reach the order's key. The defaults fill empty fields and leave chosen
// values alone.
void TF_DevolucaoDigitacaoPedido::ClienteExit()
{
    db::Field* entidade = Q_Pedido->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE"));
    if (vazio(entidade->Value()) || !frame::RegistroAlterado(Q_Pedido))
        return;
    // The count of sections comes along here and later decides between the section row and the
    // customer's own price table.
    auto q = consulta({QStringLiteral("SELECT /*PRG #5122*/ C.CODIGO_CLIENTE, E.FANTASIA,"),
                       QStringLiteral("       (SELECT COUNT(*) FROM TALVO_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO"),
                       QStringLiteral("  FROM TALVO_VEN.ENTIDADE E, TALVO_FIN.CLIENTE C"),
                       QStringLiteral(" WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE")});
    param(*q, "CODIGO_ENTIDADE", entidade->AsFloat());
    q->Open();
    if (q->IsEmpty())
        return;
    const double cliente = q->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    const int temSecao = q->FieldByName(QStringLiteral("TEM_SECAO"))->AsInteger();
    // The same refusals the post repeats: today's order, a blocked customer, another agent's customer.
    auto hoje = consulta({QStringLiteral("SELECT 1 FROM TALVO_VEN.PEDIDO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND TRUNC(DATA_EMISSAO) = :HOJE"),
                          QStringLiteral("   AND SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO")});
    param(*hoje, "CODIGO_CLIENTE", cliente);
    // Takes the day from the database server, and as a date without time, because it is compared
    // with TRUNC(DATA_EMISSAO).
    hoje->ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(frame::DataServidor().date().startOfDay());
    // The order being edited is left out, or it would be reported as its own duplicate.
    param(*hoje, "SEQUENCIAL_PEDIDO", Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
    hoje->Open();
    // A second order on the same day is allowed once the user confirms; an answer other than Yes
    // abandons the exit.
    if (!hoje->IsEmpty()
        && ui::MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                          ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        ui::Abort();
    auto bloqueio = consulta({QStringLiteral("SELECT TIPO FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE C1 WHERE C1.CODIGO_CLIENTE = :CLIENTE"),
                              QStringLiteral("   AND C1.DATA = (SELECT MAX(C2.DATA) FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE C2 WHERE C2.CODIGO_CLIENTE = :CLIENTE)")});
    param(*bloqueio, "CLIENTE", cliente);
    bloqueio->Open();
    // Just the latest history row counts: a customer blocked once and released later passes, and
    // so does one without history.
    if (!bloqueio->IsEmpty() && bloqueio->Fields()[0]->AsString() == QLatin1String("B")) {
        ui::MessageDlg(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    auto carteira = consulta({QStringLiteral("SELECT 1 FROM TALVO_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :REPRESENTANTE")});
    param(*carteira, "CLIENTE", cliente);
    param(*carteira, "REPRESENTANTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
    carteira->Open();
    // The customer must be linked to the agent in the header. With no agent set, NULL matches no
    // row and the customer is refused.
    if (carteira->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Esse Cliente não é desse Representante!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    // From here on the new customer stands in the header; Visualiza_Descontos and abreCredito read
    // CODIGO_CLIENTE from it, so they have to follow this line.
    Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(cliente);
    Q_Pedido->FieldByName(QStringLiteral("NOME_FANTASIA_CLIENTE"))->SetValue(q->FieldByName(QStringLiteral("FANTASIA"))->Value());
    Visualiza_Descontos();
    abreCredito();
    // The section row appears just for customers who have sections.
    pnlSecao->setVisible(temSecao > 0);
    // The customer's own price table, when he has no sections and none was typed.
    if (temSecao == 0 && vazio(Q_Pedido->FieldByName(QStringLiteral("NUMERO_TABELA"))->Value())) {
        // The customer's own table, where the customer table has the column.
        auto proprio = consulta({QStringLiteral("SELECT * FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE")});
        param(*proprio, "CLIENTE", cliente);
        proprio->Open();
        // The column may be absent from the customer table, so it is looked for rather than
        // assumed.
        const db::Field* seqTabela = proprio->FindField(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
        bool achou = false;
        if (seqTabela && !proprio->IsEmpty() && !seqTabela->IsNull()) {
            auto tabela = consulta({QStringLiteral("SELECT T.NUMERO_TABELA, T.DESCRICAO FROM TALVO_VEN.TABELA_PRECO T"),
                                    QStringLiteral(" WHERE T.SEQUENCIAL_TABELA_PRECO = :TABELA AND NVL(T.CANCELADO, 0) <> 1")});
            param(*tabela, "TABELA", seqTabela->AsFloat());
            tabela->Open();
            // A cancelled table counts as not found, and the choice then stays with the user.
            achou = !tabela->IsEmpty();
            if (achou) {
                Q_Pedido->FieldByName(QStringLiteral("NUMERO_TABELA"))->SetValue(tabela->Fields()[0]->Value());
                Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))->SetValue(tabela->Fields()[1]->Value());
            }
        }
        // A table found for the customer is fixed; without one the box and its button are opened.
        DBEdit5->setEnabled(!achou);
        B_TabelaPreco->SetEnabled(!achou);
    }
    if (vazio(Q_Pedido->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->Value())) {
        auto cond = consulta({QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO FROM TALVO_VEN.CONDICAO_PAGAMENTO CP,"),
                              QStringLiteral("       TALVO_FIN.CONDICAO_SITUACAO S, TALVO_FIN.CLIENTE C"),
                              QStringLiteral(" WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"),
                              QStringLiteral("   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = :CLIENTE")});
        param(*cond, "CLIENTE", cliente);
        cond->Open();
        // Filled in just when a single condition is authorised. With two or more the user has to
        // choose.
        if (cond->RecordCount() == 1) {
            Q_Pedido->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"))->SetValue(cond->Fields()[0]->Value());
            Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"))->SetValue(cond->Fields()[1]->Value());
        }
    }
    if (vazio(Q_Pedido->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value())) {
        auto esp = consulta({QStringLiteral("SELECT X.ID_ESPECIE_COBRANCA,"),
                             QStringLiteral("       (SELECT E.DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA) DESCRICAO,"),
                             QStringLiteral("       X.PADRAO FROM TALVO_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE X.CODIGO_CLIENTE = :CLIENTE")});
        param(*esp, "CLIENTE", cliente);
        esp->Open();
        // Decides for the look-up and for EspeciePagamentoExit whether the customer's own list or
        // the agent's applies.
        especie_pagamento_cliente = esp->IsEmpty() ? 0 : 1;
        int padroes = 0;
        QVariant id, descricao;
        // Counts the kinds marked as default and keeps the last one seen. It is used just when the
        // count is exactly 1, so flags of 1, 0, 1 fill in nothing.
        for (esp->First(); !esp->Eof(); esp->Next())
            if (esp->Fields()[2]->AsInteger() == 1) {
                ++padroes;
                id = esp->Fields()[0]->Value();
                descricao = esp->Fields()[1]->Value();
            }
        if (especie_pagamento_cliente == 1 && padroes == 1) {
            Q_Pedido->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(id);
            Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))->SetValue(descricao);
        }
    }
    // Goes to the section when the customer has any, otherwise to the category. An edit that is
    // disabled is passed over.
    if (pnlSecao->isVisible() && DBEdit9->isEnabled())
        DBEdit9->setFocus();
    else if (DBEdit3->isEnabled())
        DBEdit3->setFocus();
}

// The price table must be linked to the order's agent, and to the order's company as well where
// tables are decentralised. A refusal aborts before the description is changed.
void TF_DevolucaoDigitacaoPedido::TabelaPrecoExit()
{
    db::Field* numero = Q_Pedido->FieldByName(QStringLiteral("NUMERO_TABELA"));
    if (vazio(numero->Value()) || numero->AsFloat() == 0 || !frame::RegistroAlterado(Q_Pedido))
        return;
    QStringList sql{QStringLiteral("SELECT 1 FROM TALVO_VEN.TABELA_PRECO_REPRESENTANTE R, TALVO_VEN.TABELA_PRECO T"),
                    QStringLiteral(" WHERE R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :NUMERO"),
                    QStringLiteral("   AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE")};
    // The same flag is tested again further down, so that CODIGO_EMPRESA is bound exactly when
    // this line was added.
    if (tabela_preco_descentralizada == 1)
        sql << QStringLiteral("   AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    auto q = consulta(sql);
    param(*q, "NUMERO", numero->AsFloat());
    param(*q, "REPRESENTANTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
    if (tabela_preco_descentralizada == 1)
        param(*q, "CODIGO_EMPRESA", Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.TABELA_PRECO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("NUMERO_TABELA"), QStringLiteral("CODIGO_EMPRESA = %1")
                                               .arg(qlonglong(Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat())),
                                           numero->AsFloat()));
}

// Accepts a condition just when it is linked to the customer's situation. Unlike most other exits
// it does not ask whether the record changed, so a filled code is checked each time the box is
// left.
void TF_DevolucaoDigitacaoPedido::CondicaoPagamentoExit()
{
    db::Field* codigo = Q_Pedido->FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
    // The code is text, so "0" is compared as text; it counts as not filled in.
    if (vazio(codigo->Value()) || codigo->AsString().trimmed() == QLatin1String("0"))
        return;
    auto q = consulta({QStringLiteral("SELECT CP.DESCRICAO FROM TALVO_VEN.CONDICAO_PAGAMENTO CP, TALVO_FIN.CONDICAO_SITUACAO S, TALVO_FIN.CLIENTE C"),
                       QStringLiteral(" WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"),
                       QStringLiteral("   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"),
                       QStringLiteral("   AND CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO AND C.CODIGO_CLIENTE = :CLIENTE")});
    param(*q, "CODIGO", codigo->AsString());
    param(*q, "CLIENTE", Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO"))->SetValue(q->Fields()[0]->Value());
}

// Checks the payment kind against the same source the look-up offers, the customer's list or the
// agent's.
void TF_DevolucaoDigitacaoPedido::EspeciePagamentoExit()
{
    db::Field* especie = Q_Pedido->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (vazio(especie->Value()) || especie->AsFloat() == 0 || !frame::RegistroAlterado(Q_Pedido))
        return;
    // One flag picks the table, the key column and the message, which have to agree: with 1 the
    // customer's table is searched by CODIGO_CLIENTE, with 0 the agent's by CODIGO_REPRESENTANTE.
    const bool doCliente = especie_pagamento_cliente != 0;
    auto q = consulta({doCliente ? QStringLiteral("SELECT 1 FROM TALVO_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :ID AND CODIGO_CLIENTE = :CHAVE")
                                 : QStringLiteral("SELECT 1 FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :ID AND CODIGO_REPRESENTANTE = :CHAVE")});
    param(*q, "ID", especie->AsFloat());
    param(*q, "CHAVE", Q_Pedido->FieldByName(doCliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(doCliente ? QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!")
                                 : QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), especie->AsFloat()));
}

// Shows the discounts that agent and customer are allowed. It runs when the window opens on an
// existing order and again after the agent or the customer changes.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    // The permissions are read where the tables have them; a missing one is no permission.
    auto permissao = [](const QString& tabela, const QString& chave, const QVariant& valor, const char* coluna) {
        // The table and key names come from the constants below, since names cannot be bound; the
        // value itself is a parameter.
        auto q = consulta({QStringLiteral("SELECT * FROM %1 WHERE %2 = :CHAVE").arg(tabela, chave)});
        param(*q, "CHAVE", valor);
        q->Open();
        const db::Field* f = q->FindField(QString::fromLatin1(coluna));
        // A missing column, a missing row or a value other than 1 means no permission.
        return f && !q->IsEmpty() && f->AsInteger() == 1;
    };
    const QVariant rep = Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value();
    const QVariant cli = Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value();
    const QString repr = QStringLiteral("TALVO_FIN.REPRESENTANTE"), codRep = QStringLiteral("CODIGO_REPRESENTANTE");
    const bool promocional = permissao(repr, codRep, rep, "DESCONTO_PROMOCIONAL");
    // The granted-discount permission governs the financial discount, kept in DESCONTO_DUPLICATA.
    const bool concedido = permissao(repr, codRep, rep, "DESCONTO_CONCEDIDO");
    // The special discount needs both permissions, the agent's and the customer's; the customer is
    // not read when the agent lacks his.
    const bool especial = permissao(repr, codRep, rep, "DESCONTO_ESPECIAL")
        && permissao(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), cli, "PERMITIR_DESCONTO_ESPECIAL");
    // With no discount permitted the tab has nothing to show and is hidden as a whole.
    if (!promocional && !concedido && !especial) {
        PageControl1->setTabVisible(2, false);
        return;
    }
    PageControl1->setTabVisible(2, true);
    // Hides a discount that is not permitted and, while the header is being edited, sets it to 0,
    // so that a percentage typed for an earlier agent or customer is not saved. In browse state
    // the field cannot be written and is just hidden.
    auto zera = [&](bool permitido, dataaware::TDBEdit* e, const char* campoDesc) {
        e->setVisible(permitido);
        if (!permitido && editandoCabecalho())
            Q_Pedido->FieldByName(QString::fromLatin1(campoDesc))->SetAsFloat(0);
    };
    zera(promocional, edtDescontoPromocional, "DESCONTO_PROMOCIONAL");
    zera(concedido, edtDescontoDuplicata, "DESCONTO_DUPLICATA");
    zera(especial, edtDescontoEspecial, "DESCONTO_ESPECIAL");
}

// Follows the delivery date box: ticked, the date opens for typing; unticked, it is cleared and
// the focus moves on.
void TF_DevolucaoDigitacaoPedido::DataEntregaClick()
{
    dbDataEntrega->setEnabled(cbDataEntrega->isChecked());
    if (cbDataEntrega->isChecked()) {
        dbDataEntrega->setFocus();
        return;
    }
    // A field can be cleared just in edit or insert state; while browsing the stored date stays.
    if (editandoCabecalho())
        Q_Pedido->FieldByName(QStringLiteral("DATA_ENTREGA"))->Clear();
    if (Q_Pedido->State() == db::dsInsert)
        DBEdit1->setFocus();
    else
        DBEdit3->setFocus();
}

// Copies the returned goods of the wizard's context into the order. It does nothing without a
// context or without its item dataset.
void TF_DevolucaoDigitacaoPedido::b_adicionaClick()
{
    // The button is tested again because the Enter key on the payment kind also leads here.
    if (!b_adiciona->Enabled() || !b_adiciona->isVisible())
        return;
    auto* ctx = contexto();
    if (!ctx || !ctx->itens)
        return;
    // The order must be in the database before items are written for it. If the checks refuse the
    // header, the exception leaves before an item is added.
    gravaCabecalho();
    // The header goes back to editing, so the user can go on with it after the save.
    if (Q_Pedido->State() != db::dsEdit)
        Q_Pedido->Edit();
    const double pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    AdicionaItensDevolucao(pedido, ctx->idDevolucaoPedido, ctx->tipoDevolucao, *ctx->itens, LimiteItensPedido);
    ReabreItens();
    DBGrid1->setFocus();
    // Switched off after one run, so the same returned goods are not added twice; deleting an item
    // switches it on again.
    b_adiciona->SetEnabled(false);
    b_Composicao->SetEnabled(true);
}

// Replaces the current item by its composition. It needs a current item and, like adding, a stored
// header.
void TF_DevolucaoDigitacaoPedido::b_ComposicaoClick()
{
    if (Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == db::dsInsert)
        return;
    gravaCabecalho();
    if (Q_Pedido->State() != db::dsEdit)
        Q_Pedido->Edit();
    // An unfinished change is dropped, since the row is about to be replaced.
    if (Q_Item_Pedido->State() == db::dsEdit)
        Q_Item_Pedido->Cancel();
    // The unit code of the return's current returned item, else the replaced item's own.
    QString unidade;
    auto* ctx = contexto();
    if (ctx && ctx->itens && !ctx->itens->IsEmpty())
        if (const db::Field* f = ctx->itens->FindField(QStringLiteral("TIPO_UNIDADE_MEDIDA")))
            unidade = f->AsString();
    // Without a unit from the return, the displayed one is translated: "UN" gives "U", and another
    // value gives "P".
    if (unidade.isEmpty())
        unidade = Q_Item_Pedido->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString() == QLatin1String("UN")
            ? QStringLiteral("U")
            : QStringLiteral("P");
    // The item is still identified by its old key here; ReabreItens then loads the rows that took
    // its place.
    SubstituiPorComposicao(Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat(), unidade);
    ReabreItens();
    DBGrid1->setFocus();
}

// Deletes the current item from the database at once: Delete marks it in the cache and
// ApplyUpdates sends it. A change in progress is cancelled first.
void TF_DevolucaoDigitacaoPedido::SpeedButton4Click()
{
    if (Q_Item_Pedido->IsEmpty())
        return;
    if (Q_Item_Pedido->State() == db::dsEdit)
        Q_Item_Pedido->Cancel();
    Q_Item_Pedido->Delete();
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
    // The returned goods may be added again after an item has been removed.
    b_adiciona->SetEnabled(true);
    mostraTotais();
}

// Sets the unit from one letter: G, K or P give "KG", N or U give "UN", and other letters change
// nothing.
void TF_DevolucaoDigitacaoPedido::UnidadeTecla(QChar tecla)
{
    if (Q_Item_Pedido->IsEmpty())
        return;
    const QChar t = tecla.toUpper();
    QString und;
    if (t == QLatin1Char('G') || t == QLatin1Char('K') || t == QLatin1Char('P'))
        und = QStringLiteral("KG");
    else if (t == QLatin1Char('N') || t == QLatin1Char('U'))
        und = QStringLiteral("UN");
    else
        return;
    if (Q_Item_Pedido->State() != db::dsEdit)
        Q_Item_Pedido->Edit();
    // Writes the display form; QItemBeforePost stores it as "U" or "P".
    Q_Item_Pedido->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->SetAsString(und);
}

// Called when the quantity or the unit value changes, to show the line's new total before it is
// saved. The handler is attached to those two fields, so setting VALOR_TOTAL does not call it
// again.
void TF_DevolucaoDigitacaoPedido::RecalculaTotalLinha()
{
    if (Q_Item_Pedido->IsEmpty())
        return;
    auto f = [&](const char* n) { return Q_Item_Pedido->FieldByName(QString::fromLatin1(n)); };
    const QString und = f("TIPO_UNIDADE_MEDIDA")->AsString();
    const double qtd = f("QUANTIDADE")->AsFloat(), unit = f("VALOR_UNITARIO")->AsFloat();
    // The same rule as the stored total: net weight for items priced per unit.
    const double total = (und == QLatin1String("UN") || und == QLatin1String("U"))
        ? ArredondaValores(2, qtd * f("PESO_LIQUIDO")->AsFloat() * unit)
        : ArredondaValores(2, qtd * unit);
    if (Q_Item_Pedido->State() != db::dsEdit)
        Q_Item_Pedido->Edit();
    f("VALOR_TOTAL")->SetAsFloat(total);
}

// Checks and prices an item before its post. It refuses a product outside the order's price table,
// collects header and item values for RegrasPrecoItemDevolucao and takes over the prices that come
// back.
void TF_DevolucaoDigitacaoPedido::QItemBeforePost()
{
    auto f = [&](const char* n) { return Q_Item_Pedido->FieldByName(QString::fromLatin1(n)); };
    db::Field* und = f("TIPO_UNIDADE_MEDIDA");
    // Accepts both the displayed and the stored form, so a row already translated is not changed
    // again: "UN" and "U" give "U", the rest "P".
    const QString codigo = und->AsString() == QLatin1String("UN") || und->AsString() == QLatin1String("U")
        ? QStringLiteral("U")
        : QStringLiteral("P");
    // The product must be in the order's price table.
    auto preco = consulta({QStringLiteral("SELECT 1 FROM TALVO_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :PRODUTO AND SEQUENCIAL_TABELA_PRECO = :TABELA")});
    param(*preco, "PRODUTO", f("SEQUENCIAL_PRODUTO")->AsFloat());
    param(*preco, "TABELA", Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->Value());
    preco->Open();
    if (preco->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Este produto não pertence à esta tabela! "), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    auto h = [&](const char* n) { return Q_Pedido->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    ItemPrecoDevolucao item;
    item.sequencialTabelaPreco = h("SEQUENCIAL_TABELA_PRECO");
    item.codigoEmpresa = h("CODIGO_EMPRESA");
    item.codigoCliente = h("CODIGO_CLIENTE");
    item.sequencialCondicaoPagamento = h("SEQUENCIAL_CONDICAO_PAGAMENTO");
    item.dataEmissao = Q_Pedido->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    item.sequencialRegiaoVenda = h("SEQUENCIAL_REGIAO_VENDA");
    item.codigoRepresentante = h("CODIGO_REPRESENTANTE");
    item.idEspecieCobranca = h("ID_ESPECIE_COBRANCA");
    item.idSecaoComercial = h("ID_SECAO_COMERCIAL");
    item.sequencialProduto = f("SEQUENCIAL_PRODUTO")->AsFloat();
    item.codigoProduto = f("CODIGO_PRODUTO")->AsString();
    item.sequencialLinha = f("SEQUENCIAL_LINHA")->AsFloat();
    item.tipoUnidade = codigo;
    item.quantidade = f("QUANTIDADE")->AsFloat();
    item.pesoBruto = f("PESO_BRUTO")->AsFloat();
    item.valorUnitario = f("VALOR_UNITARIO")->AsFloat();
    item.valorUnitarioTabela = f("VALOR_UNITARIO_TABELA")->AsFloat();
    // 0 when the window runs without a return context.
    item.tipoDevolucao = contexto() ? contexto()->tipoDevolucao : 0;
    const PrecoItemDevolucao r = RegrasPrecoItemDevolucao(item);
    // The update statement writes this field as it stands, so it must hold the stored code by now;
    // the reopening after the post shows "UN" or "KG" again.
    und->SetAsString(codigo);
    f("VALOR_UNITARIO_TABELA")->SetAsFloat(r.valorUnitarioTabela);
    // The minimum value and weight are replaced just when the rules have calculated them;
    // otherwise the item keeps its own.
    if (r.calculado) {
        f("VALOR_UNITARIO_MINIMO")->SetAsFloat(r.valorUnitarioMinimo);
        f("PESO_MINIMO_NEGOCIADO")->SetAsFloat(r.pesoMinimoNegociado);
    }
}

// Saves the current order and starts another in the same window.
void TF_DevolucaoDigitacaoPedido::B_NovoClick(QObject*)
{
    // Going into edit makes gravaCabecalho post, and so run the checks, even when the header was
    // not touched.
    if (!editandoCabecalho())
        Q_Pedido->Edit();
    gravaCabecalho();
    // Fires QPedidoAfterInsert, which numbers the order and fills its defaults, before FormShow
    // adapts the controls to the insert state.
    Q_Pedido->Insert();
    FormShow(this);
    b_adiciona->SetEnabled(true);
}

// Saves and closes. The edit state is forced for the same reason as in B_NovoClick, so an
// untouched order is checked too.
void TF_DevolucaoDigitacaoPedido::B_GravaClick(QObject*)
{
    // Set before Close, because FormClose reports it to the closing step.
    efetivado = true;
    if (!editandoCabecalho())
        Q_Pedido->Edit();
    gravaCabecalho();
    Close();
}

// Hands the order over when the window closes, whether it was confirmed or left by another way;
// `efetivado` tells the two apart. The base class decides first, and if it keeps the window open
// nothing is handed over.
void TF_DevolucaoDigitacaoPedido::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == framework::caNone)
        return;
    auto* ctx = contexto();
    FechamentoPedidoDevolucao f;
    f.pedido = assistente_ ? assistente_->pedido : Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    // The wizard may not have a number yet, in which case the header's own key is used.
    if (f.pedido == 0)
        f.pedido = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
    f.idDevolucao = ctx ? ctx->idDevolucaoPedido : 0;
    f.efetivado = efetivado;
    f.empresa = Q_Pedido->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    f.dataEmissao = Q_Pedido->FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime().date();
    f.sequencialRegiaoVenda = Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))->Value();
    f.observacoesRomaneio = mmObsRomaneio->toPlainText();
    // Vehicle plate, seal and carrier are known to the wizard alone; without its context they keep
    // their initial values.
    if (ctx) {
        f.placaVeiculo = ctx->placaVeiculo;
        f.numeroLacre = ctx->numeroLacre;
        f.sequencialTransportadora = ctx->sequencialTransportadora;
    }
    // A false answer keeps the window open.
    if (!FechaPedidoDevolucao(f))
        Action = framework::caNone;
}

// Opens the titles window in history mode for this order. The order dataset is passed as it
// stands, and the receivable title may be null when no history context exists.
void TF_DevolucaoDigitacaoPedido::b_devolucaoClick()
{
    if (!Historico_Pedido)
        return;
    plugin::OrderHistoryContext* historico = plugin::hostContexts().orderHistory;
    finance::payables::TF_AprovacaoTituloPagarDetalhe janela(this);
    janela.titulo_historico = true;
    janela.TituloHistorico = historico ? historico->tituloReceber : nullptr;
    janela.PedidoHistorico = MainTable;
    janela.ShowModal();
}

// Shows a stored return order for reading, outside a running return. A temporary wizard supplies
// the header dataset the window needs.
void MostraPedidoDevolucaoLeitura(QWidget* dono, double sequencialPedido)
{
    TF_DevolucaoMercadoriaAssistente assistente(dono);
    assistente.Q_Pedido->Close();
    assistente.Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(sequencialPedido);
    assistente.Q_Pedido->Open();
    // Declared after the wizard, so it is destroyed first; its destructor still writes to the
    // wizard's dataset.
    TF_DevolucaoDigitacaoPedido janela(&assistente, assistente.Q_Pedido, dono);
    frame::HabilitaControles(&janela, false);
    // Must follow the general disabling, which would otherwise leave the user without the exit
    // button.
    janela.B_Sair->SetEnabled(true);
    db::Query* tabela = assistente.Q_Pedido;
    janela.AlteraRegistro(tabela);
}

namespace {
// The return details window opens the return order through the entry, which lives above it.
const bool pedidoDevolucaoRegistrado = [] {
    // Stores the function while static objects are initialised, so the payables window can call it
    // without depending on this module. The bool is there to give the initialiser something to run
    // for.
    finance::payables::AbrePedidoDevolucao() = &MostraPedidoDevolucaoLeitura;
    return true;
}();
} // namespace

} // namespace talvo::invoicing
