/*
 * Exports the orders of a load to the traceability service and records how it went.
 * EnviarIntegracaoSafeTrace checks the company's parameters, lists the load's orders and takes
 * them one at a time: MontaPedido reads boxes and slaughter entries into an object,
 * GravaXMLSafeTrace stores its XML, and EnviaXMLSafeTrace reads that XML back from the table and
 * passes it to the library. Storing therefore has to come before sending, and a run without
 * storing sends what an earlier run left. The load's row carries the outcome, E or P, and a
 * failure also queues a notification before it is raised to the caller.
 */
#include "integrations/traceability/SafeTrace.h"
#include "integrations/traceability/ISafeTrace.h"

#include "integrations/registry/SessaoIntegracao.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Windows1252.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextEdit>

#include <dlfcn.h>
#include <memory>
#include <stdexcept>

namespace talvo::integrations {
namespace {

using namespace safetrace;

// The error type raised by the helpers here. The text is kept as UTF-8, because toStdString
// encodes it so, which is why the handlers below read what() back with QString::fromUtf8.
struct Falha : std::runtime_error {
    explicit Falha(const QString& texto)
        : std::runtime_error(texto.toStdString())
    {
    }
};

// Hands back a query with its text set but not yet opened: the caller binds the parameters and
// then calls Open or ExecSQL. Without a database argument it runs on the main connection. The
// query keeps a pointer to the database it is given, so that database must outlive it.
std::unique_ptr<db::Query> consulta(const QString& sql, db::Database* banco = nullptr)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(banco ? banco : &frame::Data_Base());
    q->SQL().SetText(sql);
    return q;
}

// The group of a customer: the head office's CNPJ, else its own.
const char* const kGrupoParticipa =
    "EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE G WHERE NVL(G.CGC_MATRIZ, G.CGC) = NVL(C.CGC_MATRIZ, C.CGC) "
    "AND G.ATIVO_SAFE_TRACE = 1)";

// Serves two callers with one statement: with :SEQUENCIAL_PEDIDO at 0 it lists every participating
// order of the load, with an id it narrows to that order. Orders whose company has the integration
// switched off or null drop out.
QString sqlPedidos()
{
    // The shared group condition refers to the customer by the alias C, so a statement that embeds
    // it must name TALVO_FIN.CLIENTE that way. One active member is enough to bring in the orders
    // of its whole group.
    return QStringLiteral(
               "SELECT P.SEQUENCIAL_PEDIDO, PA.DESTINATARIO_SAFE_TRACE, E.SIF, COUNT(*) OVER () QTDE "
               "FROM TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C, TALVO_VEN.PARAMETROS PA, TALVO_FIS.EMPRESA E "
               "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
               "AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND NVL(PA.INTEGRA_SAFE_TRACE, 0) = 1 AND ")
        + kGrupoParticipa
        + QStringLiteral(" AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                         "AND (:SEQUENCIAL_PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) "
                         "ORDER BY P.SEQUENCIAL_PEDIDO");
}

// Gives the boxes of one order, one row per box and outgoing invoice. The invoice is an inner
// join, so an order without one yields no boxes. The product code is the 13-digit EAN registered
// for the order's company, else the first 13 characters of the product's own barcode.
QString sqlCaixas()
{
    return QStringLiteral(
               "SELECT LE.ID_LOTE_ENTRADA, LE.ID_TABELA_PCP, "
               "NVL((SELECT SUBSTR(EAN.CODIGO_EAN, 1, 13) FROM TALVO_VEN.PRODUTO_EAN EAN "
               "WHERE EAN.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND EAN.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
               "AND EAN.PADRAO = '13'), SUBSTR(PR.CODIGO_BARRA, 1, 13)) CODIGO_PRODUTO, "
               "SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO, IPL.PESO, SUBSTR(LE.NUMERO_CAIXA, 1, 15) ID_CAIXA, "
               "LE.DATA_PRODUCAO DATA_DESOSSA, LE.DATA_ABATE INTER, "
               "LE.CODIGO_SIF, NS.NOTA_SAIDA, LE.ID_PALLET_EXPEDICAO, TALVO.SO_NUMERO(C.CGC) CNPJ_DESTINO "
               "FROM TALVO_PCP.LOTE_ENTRADA LE, TALVO_VEN.ITEM_PEDIDO_LOTE IPL, TALVO_VEN.ITEM_PEDIDO IP, "
               "TALVO_VEN.PRODUTO PR, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C, TALVO_MAT.NOTA_SAIDA NS "
               "WHERE IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE "
               "AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO "
               "AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
               "AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND ")
        + kGrupoParticipa
        + QStringLiteral(" AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY LE.ID_LOTE_ENTRADA, NS.NOTA_SAIDA");
}

// The raw material of a lot made here (the production order's slaughter date and SIF) or
// received (the received item's).
const char* const kMateriaPrima =
    "SELECT INTER, SIF FROM ("
    "SELECT NVL(LE.DATA_ABATE, OP.DATA_ABATE) INTER, OP.SIF, 1 ORDEM "
    "FROM TALVO_PCP.LOTE_ENTRADA LE, TALVO_PCP.TABELA_PCP TP, TALVO_PCP.ORDEM_PRODUCAO OP "
    "WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL "
    "AND TP.ID_TABELA_PCP = LE.ID_TABELA_PCP AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP "
    "UNION ALL "
    "SELECT NVL(LE.DATA_ABATE, IRP.DATA_ABATE) INTER, IRP.SIF, 2 ORDEM "
    "FROM TALVO_PCP.LOTE_ENTRADA LE, TALVO_VEN.ITEM_RECEPCAO_PRODUTO IRP "
    "WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO) "
    "ORDER BY ORDEM";

// The columns of an entry; `t` gives the name of each slaughter-side table (with the
// plant's database link appended for another plant's slaughter).
QString colunasEntrada(const std::function<QString(const char*)>& t, const char* tabela, const char* pesagem)
{
    // The first two markers are the aliases of the production table and of the weighing, since the
    // two callers name them differently; %5 occurs twice and receives the same table both times.
    // The MAX subqueries reduce several invoices, GTAs or species groups of a purchase order to
    // one value, so they add no rows. The aliases left fixed in the text (F, LE, Q and those of
    // the slaughter side) must exist in the caller's FROM.
    return QStringLiteral(
               "SELECT %1.ID_TABELA_PCP NUMERO_PEDIDO, LA.DATA_ABATE, "
               "LA.SEQUENCIAL_LOTE LOTE_ABATE, RA.SEQUENCIAL_ABATE, RA.SEXO, Q.BANDA, RA.QTDE_DENTES, "
               "QC.DESCRICAO ACABAMENTO, DECODE(Q.BANDA, 1, CP.PESO1, CP.PESO2) PESO_CARCACA, "
               "%2.DATA_PESAGEM DATA_DESOSSA, "
               "%2.ID_PESAGEM_DESOSSA LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO, EA.SIF SIF_FRIGORIFICO, "
               "EA.RAZAO_SOCIAL RAZAO_FRIGORIFICO, TALVO.SO_NUMERO(EA.CNPJ) CNPJ_FRIGORIFICO, EA.UF UF_FRIGORIFICO, "
               "EA.CIDADE MUNICIPIO_FRIGORIFICO, PRU.NOME NOME_PROPRIEDADE, "
               "DECODE(PRU.CPF_CNPJ, NULL, EN.NOME, PRU.NOME) RAZAO_PROPRIEDADE, "
               "TALVO.SO_NUMERO(NVL(PRU.CPF_CNPJ, EN.CPF_CNPJ)) CNPJ_PROPRIEDADE, CI.UF UF_PROPRIEDADE, "
               "CI.DESCRICAO MUNICIPIO_PROPRIEDADE, CI.LATITUDE, CI.LONGITUDE, PRU.NIRF, PRU.CAR, "
               "PRU.ID_PROPRIEDADE_RURAL COD_PROPRIEDADE, "
               "(SELECT MAX(NFP.NUMERO) FROM %3 NFP WHERE NFP.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE, "
               "(SELECT MAX(G.NUMERO) FROM %4 G, %5 RG WHERE RG.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO "
               "AND G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO) GTA, LE.CODIGO_SIF SIF_DESOSSA, "
               "(SELECT MAX(GE.DESCRICAO) FROM %5 RG, %6 IRG, %7 EG, %8 GE "
               "WHERE RG.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO AND IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO "
               "AND EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) TIPO_PROTEINA ")
        .arg(QString::fromLatin1(tabela), QString::fromLatin1(pesagem), t("TALVO_PEC.NOTA_FISCAL_PRODUTOR"),
             t("TALVO_PEC.GTA"), t("TALVO_PEC.RECEBIMENTO_GADO"), t("TALVO_PEC.ITEM_RECEBIMENTO_GADO"),
             t("TALVO_PEC.ESPECIE_GADO"), t("TALVO_PEC.GRUPO_ESPECIE"));
}

// The slaughter side of the joins, from the quarter Q on.
QString abate(const std::function<QString(const char*)>& t, bool donoDaOrdem)
{
    // Begins with a comma and ends inside the WHERE: the caller's FROM list must stop at the
    // quarter Q, and its own conditions must follow with AND. The first arg call fills %1 to %9
    // and leaves %10 for the second. With donoDaOrdem the owner comes from the purchase order and
    // a farm without a matching CEP drops out; otherwise the owner is the farm's entity and the
    // outer joins keep such a farm, with empty city and state.
    return QStringLiteral(
               ", %1 RA, %2 CP, %3 QC, %4 LA, %5 EA, %6 OCG, %7 PRU, %8 EN, %9 CE, %10 CI "
               "WHERE RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE AND CP.ID_CARCACA_PESAGEM = RA.ID_CARCACA_PESAGEM "
               "AND QC.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE "
               "AND EA.CODIGO_EMPRESA = RA.CODIGO_EMPRESA AND OCG.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO "
               "AND PRU.ID_PROPRIEDADE_RURAL = OCG.ID_PROPRIEDADE_RURAL ")
               .arg(t("TALVO_PEC.REGISTRO_ABATE"), t("TALVO_PEC.CARCACA_PESAGEM"), t("TALVO_PEC.QUALIDADE_CARCACA"),
                    t("TALVO_PEC.LOTE_ABATE"), t("TALVO_FIS.EMPRESA"), t("TALVO_PEC.ORDEM_COMPRA_GADO"),
                    t("TALVO_PEC.PROPRIEDADE_RURAL"), t("TALVO_VEN.ENTIDADE"), t("TALVO_FIN.CEP"))
               .arg(t("TALVO_FIN.CIDADE"))
        + (donoDaOrdem ? QStringLiteral("AND EN.ID_ENTIDADE = OCG.ID_ENTIDADE_PROPRIETARIO "
                                        "AND CE.CEP = PRU.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE ")
                       : QStringLiteral("AND EN.ID_ENTIDADE = PRU.ID_ENTIDADE "
                                        "AND CE.CEP (+) = PRU.CEP AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE "));
}

// Covers weighings whose lot has its own quarters. Just the names passed through t can move to
// another plant; production tables, weighings, lots and quarters are read here in either case. The
// list goes into the statement as text, so it must be a non-empty, comma-separated series of
// numbers.
QString parteDireta(const std::function<QString(const char*)>& t, const QString& lista)
{
    return colunasEntrada(t, "TP", "PD")
        + QStringLiteral("FROM TALVO_PCP.TABELA_PCP TP, TALVO_PCP.FAMILIA F, TALVO_PCP.ORDEM_PRODUCAO OP, "
                         "TALVO_PEC.PESAGEM_DESOSSA PD, TALVO_PCP.LOTE_ENTRADA LE, TALVO_PCP.QUARTEIO Q")
        + abate(t, false)
        + QStringLiteral("AND F.ID_FAMILIA = TP.ID_FAMILIA AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP "
                         "AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA "
                         "AND Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA "
                         "   AND TP.ID_TABELA_PCP IN (   ")
        + lista + QStringLiteral(" )");
}

// A weighing whose lot has no slaughter record: the lot is the product of an earlier
// production table, whose own weighings lead to the carcasses.
QString parteAnterior(const QString& lista)
{
    // This path reads the slaughter tables of this database alone, so the naming function returns
    // each name unchanged.
    const auto local = [](const char* nome) { return QString::fromLatin1(nome); };
    // Here TP is the table the boxes belong to, and T0 the earlier one that made the lot LP; the
    // columns are taken from T0 and its weighing PD0. NOT EXISTS keeps this part to lots without a
    // slaughter record. For example, if table 20 used a lot produced by table 10, asking for 20
    // gives entries whose NUMERO_PEDIDO is 10.
    return colunasEntrada(local, "T0", "PD0")
        + QStringLiteral("FROM TALVO_PCP.TABELA_PCP TP, TALVO_PCP.ORDEM_PRODUCAO OP, TALVO_PEC.PESAGEM_DESOSSA PD, "
                         "TALVO_PCP.LOTE_ENTRADA LP, TALVO_PCP.TABELA_PCP T0, TALVO_PCP.FAMILIA F, "
                         "TALVO_PCP.ORDEM_PRODUCAO OP0, TALVO_PEC.PESAGEM_DESOSSA PD0, TALVO_PCP.LOTE_ENTRADA LE, "
                         "TALVO_PCP.QUARTEIO Q")
        + abate(local, true)
        + QStringLiteral("AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO "
                         "AND LP.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA "
                         "AND NOT EXISTS (SELECT 1 FROM TALVO_PCP.QUARTEIO QX WHERE QX.ID_LOTE_ENTRADA = LP.ID_LOTE_ENTRADA "
                         "AND QX.ID_REGISTRO_ABATE IS NOT NULL) "
                         "AND T0.ID_TABELA_PCP = LP.ID_TABELA_PCP AND T0.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO "
                         "AND F.ID_FAMILIA = T0.ID_FAMILIA AND OP0.ID_TABELA_PCP = T0.ID_TABELA_PCP "
                         "AND PD0.ID_ORDEM_PRODUCAO = OP0.ID_ORDEM_PRODUCAO AND LE.ID_LOTE_ENTRADA = PD0.ID_LOTE_ENTRADA "
                         "AND Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA "
                         "   AND TP.ID_TABELA_PCP IN (   ")
        + lista + QStringLiteral(" )");
}

// The link of the plant that supplied the order's received raw material, when it is one
// this session knows: the name read from the table is never spliced into a statement
// unchecked.
QString linkDoPedido(qlonglong pedido)
{
    // Several supplying units may answer; ordering by name makes the choice repeatable, as only
    // the first row is used.
    auto q = consulta(QStringLiteral(
        "SELECT DISTINCT U.DBLINK FROM TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR, TALVO.UNIDADE U "
        "WHERE CIR.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND U.CODIGO_UNIDADE = CIR.CODIGO_UNIDADE "
        "AND U.DBLINK IS NOT NULL ORDER BY 1"));
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
    q->Open();
    // No link means the raw material needs no other plant, which the caller takes as a reason to
    // leave out the remote part.
    if (q->IsEmpty())
        return {};
    const QString link = q->FieldByName("DBLINK")->AsString().trimmed();
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    // A database link cannot be bound as a parameter, so it has to become part of the statement's
    // text. Two conditions apply before that: the name has the form of a plain identifier, and the
    // connection knows a link of that name in upper case. Failing either stops the order with an
    // error instead of sending it without the remote entries.
    if (!nome.match(link).hasMatch() || !frame::Data_Base().connection().link(link.toUpper().toStdString()))
        throw Falha(QStringLiteral("O link de banco de dados \"%1\" da unidade do pedido %2 não está configurado.")
                        .arg(link)
                        .arg(pedido));
    return link.toUpper();
}

std::int64_t numero64(const QString& texto, const char* campo)
{
    // The contract's field is a 64-bit integer, so the text must be a whole number once its outer
    // blanks are gone. An empty text fails as well: a box with no product code, or a customer with
    // no CNPJ, stops the order here, and the message names the field at fault.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw Falha(QStringLiteral("'%1' não é um número válido (%2)").arg(texto, QString::fromLatin1(campo)));
    return n;
}

QString texto(const db::Query& q, const char* campo)
{
    return q.FieldByName(QString::fromLatin1(campo))->AsString();
}

// Dates travel as "YYYY-MM-DD HH24:MI:SS UTC" (a day alone: "YYYY-MM-DD UTC"), empty when none.
QString dataUtc(const db::Query& q, const char* campo, bool comHora = true)
{
    const db::Field* f = q.FieldByName(QString::fromLatin1(campo));
    // A null leaves before the suffix is added, so the field stays empty and does not carry a bare
    // "UTC".
    if (f->IsNull())
        return {};
    return f->AsDateTime().toString(comHora ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(" UTC");
}

// MontaRomaneioSafeTrace: the order as a "pedido" of the load.
pedido* MontaPedido(qlonglong idPedido, qlonglong idRomaneio)
{
    // An empty slaughter table marks a plant that does no slaughtering of its own. Slaughter date
    // and SIF of each box are then looked up through the lot's raw material and not taken from the
    // lot itself.
    auto registros = consulta(QStringLiteral(" SELECT COUNT(1)QTDE FROM TALVO_PEC.REGISTRO_ABATE "));
    registros->Open();
    const bool materiaPrima = registros->FieldByName("QTDE")->AsInteger() == 0;

    // The caller got this order's id from the same statement, so a row is expected here; the
    // fields below are read without testing for an empty result.
    auto pedidos = consulta(sqlPedidos());
    pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(idRomaneio);
    pedidos->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(idPedido);
    pedidos->Open();
    // Held by a unique_ptr while it is being filled, so an error raised by a later query or number
    // conversion still frees it.
    auto objeto = std::make_unique<pedido>();
    objeto->numeroPedido = QString::number(idPedido);
    objeto->emailRetorno = texto(*pedidos, "DESTINATARIO_SAFE_TRACE");
    objeto->sifFrigorifico = texto(*pedidos, "SIF");
    objeto->siglaWebService = QStringLiteral("SAFETRACE");

    Array_Of_caixa caixas;
    QStringList tabelas;
    auto q = consulta(sqlCaixas());
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(idPedido);
    q->Open();
    // Each row becomes one box, and its production table, if it has one, is noted for the entries
    // read afterwards.
    for (; !q->Eof(); q->Next()) {
        auto* c = new caixa;
        caixas.push_back(c);
        // Boxes carry file code 2, the slaughter entries further down carry 1.
        c->codigoArquivo = 2;
        c->numeroPedido = QString::number(idPedido).left(10);
        // Raises when the code is not numeric, which ends the whole order and not just this box.
        c->codigoProduto = numero64(texto(*q, "CODIGO_PRODUTO"), "codigoProduto");
        c->nomeProduto = texto(*q, "NOME_PRODUTO");
        c->pesoLiquidoProduto = PesoSafeTrace(q->FieldByName("PESO")->AsFloat());
        c->idCaixa = texto(*q, "ID_CAIXA");
        c->dataDesossa = dataUtc(*q, "DATA_DESOSSA");
        auto* lote = new loteDesossa;
        c->loteDesossa = lote;
        // Slaughter is sent as a day without the time, unlike the deboning date above.
        lote->inter = dataUtc(*q, "INTER", false);
        c->sifFrigorifico = texto(*q, "CODIGO_SIF");
        // Runs one extra query per box and replaces both values set above. When the lot leads to
        // no raw material they become empty; the lot's own date and SIF are not kept as a
        // fallback. If both branches of the query answer, the production order comes first through
        // ORDEM.
        if (materiaPrima) {
            auto mp = consulta(QString::fromLatin1(kMateriaPrima));
            mp->ParamByName("ID_LOTE_ENTRADA")->SetAsInteger(q->FieldByName("ID_LOTE_ENTRADA")->AsLargeInt());
            mp->Open();
            lote->inter = mp->IsEmpty() ? QString() : dataUtc(*mp, "INTER", false);
            c->sifFrigorifico = mp->IsEmpty() ? QString() : texto(*mp, "SIF");
        }
        c->numeroNota = texto(*q, "NOTA_SAIDA");
        c->palete = texto(*q, "ID_PALLET_EXPEDICAO");
        c->cnpjDestino = numero64(texto(*q, "CNPJ_DESTINO"), "cnpjDestino");
        // A box without a production table is still sent, but it adds nothing to the list from
        // which the entries are found.
        if (!q->FieldByName("ID_TABELA_PCP")->IsNull())
            tabelas << QString::number(q->FieldByName("ID_TABELA_PCP")->AsLargeInt());
    }
    objeto->caixas = caixas;

    Array_Of_entrada entradas;
    // Without any production table the IN list would be empty and the statement invalid, so the
    // entries are skipped.
    if (!tabelas.isEmpty()) {
        // Built from integers converted to text, so nothing but digits and commas reaches the
        // statement: tables 10 and 12 give "10,12".
        const QString lista = tabelas.join(u',');
        const auto local = [](const char* nome) { return QString::fromLatin1(nome); };
        // Up to three parts are combined: this plant's slaughter, the supplying plant's slaughter
        // when the order has a link, and lots that came from an earlier production table.
        QStringList partes{parteDireta(local, lista)};
        const QString link = linkDoPedido(idPedido);
        // Appends the link to each slaughter-side name, so with a link FILIAL2 the table
        // TALVO_PEC.GTA is read as TALVO_PEC.GTA@FILIAL2. The lambda holds link by reference,
        // which is fine because it is used up within this call.
        if (!link.isEmpty())
            partes << parteDireta([&](const char* nome) { return QString::fromLatin1(nome) + "@" + link; }, lista);
        partes << parteAnterior(lista);
        // UNION matches columns by position and drops rows that are equal throughout, so a carcass
        // side found by two parts with the same data is sent once. All parts take their columns
        // from colunasEntrada; a column added to one alone would break the statement.
        auto e = consulta(QStringLiteral("SELECT DISTINCT X.*, COUNT(*) OVER () QTDE FROM (") + partes.join(QStringLiteral(" UNION "))
                          + QStringLiteral(") X ORDER BY NUMERO_PEDIDO, LOTE_ABATE, SEQUENCIAL_ABATE, BANDA"));
        e->Open();
        for (; !e->Eof(); e->Next()) {
            auto* n = new entrada;
            entradas.push_back(n);
            n->codigoArquivo = 1;
            n->numeroPedido = texto(*e, "NUMERO_PEDIDO");
            n->dataAbate = dataUtc(*e, "DATA_ABATE");
            n->loteAbate = texto(*e, "LOTE_ABATE");
            n->sequencialAbateLote = texto(*e, "SEQUENCIAL_ABATE");
            n->sexo = texto(*e, "SEXO");
            n->idBanda = texto(*e, "BANDA");
            // Teeth are sent as a number, while most other columns go as the text the query
            // returns.
            n->qtdeDentes = e->FieldByName("QTDE_DENTES")->AsInteger();
            n->acabamento = texto(*e, "ACABAMENTO");
            n->pesoCarcacaQuente = PesoSafeTrace(e->FieldByName("PESO_CARCACA")->AsFloat());
            n->dataDesossa = dataUtc(*e, "DATA_DESOSSA");
            n->loteDesossa = texto(*e, "LOTE_DESOSSA");
            n->nomeQuarto = texto(*e, "NOME_QUARTO");
            n->sifFrigorifico = texto(*e, "SIF_FRIGORIFICO");
            n->razaosocialFrigorifico = texto(*e, "RAZAO_FRIGORIFICO");
            // Like the farm's number below, it must be numeric: one entry with an empty or
            // malformed value ends the order.
            n->cnpjFrigorifico = numero64(texto(*e, "CNPJ_FRIGORIFICO"), "cnpjFrigorifico");
            n->ufFrigorifico = texto(*e, "UF_FRIGORIFICO");
            n->municipioFrigorifico = texto(*e, "MUNICIPIO_FRIGORIFICO");
            n->nomePropriedade = texto(*e, "NOME_PROPRIEDADE");
            n->razaoSocialPropriedade = texto(*e, "RAZAO_PROPRIEDADE");
            n->cnpjPropriedade = numero64(texto(*e, "CNPJ_PROPRIEDADE"), "cnpjPropriedade");
            n->ufPropriedade = texto(*e, "UF_PROPRIEDADE");
            n->nirfPropriedade = texto(*e, "NIRF");
            n->municipioPropriedade = texto(*e, "MUNICIPIO_PROPRIEDADE");
            n->latitudePropriedade = texto(*e, "LATITUDE");
            n->longitudePropriedade = texto(*e, "LONGITUDE");
            n->CAR = texto(*e, "CAR");
            n->codPropriedade = texto(*e, "COD_PROPRIEDADE");
            n->nfPropriedade = texto(*e, "NF_PROPRIEDADE");
            n->GTA = texto(*e, "GTA");
            n->sifDesossa = texto(*e, "SIF_DESOSSA");
            // The protein type belongs to the order, not to the entry, so each row overwrites it
            // and the last one in the sort order remains.
            objeto->tipoProteina = texto(*e, "TIPO_PROTEINA");
        }
    }
    // With no entries the loop above never set the type, so it is given an empty text here.
    if (entradas.empty())
        objeto->tipoProteina = QString();
    objeto->entradas = entradas;
    // Ownership leaves this function with the raw pointer; the caller places it in the load's list
    // of orders.
    return objeto.release();
}

// Writes one XML row per key value, updating it when it exists and inserting it otherwise. Table,
// key column and sequence become part of the statement's text, so they must be fixed names from
// the code; the key's value and the XML are bound.
void gravaXml(const QString& tabela, const char* chave, qlonglong valor, const QString& sequencia, const QString& xml)
{
    auto existe = consulta(QStringLiteral("SELECT COUNT(1) QTDE FROM %1 WHERE %2 = :CHAVE").arg(tabela, QString::fromLatin1(chave)));
    existe->ParamByName("CHAVE")->SetAsInteger(valor);
    existe->Open();
    const bool atualiza = existe->FieldByName("QTDE")->AsInteger() > 0;
    // Both statements use the same two parameters, which lets the binding below serve either. The
    // update renews the XML, the generation time and the user, and leaves SITUACAO and
    // ENVIADO_MANUAL as they were. The name of the id column follows from the table's ending:
    // _PEDIDO selects ID_SAFETRACE_PEDIDO, otherwise ID_SAFETRACE.
    auto q = consulta(atualiza
                          ? QStringLiteral("UPDATE %1 SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, "
                                           "USUARIO_GERACAO = USER WHERE %2 = :CHAVE")
                                .arg(tabela, QString::fromLatin1(chave))
                          : QStringLiteral("INSERT INTO %1 (%3, %2, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, "
                                           "ENVIADO_MANUAL) VALUES (%4.NEXTVAL, :CHAVE, :XML_REMESSA, SYSDATE, USER, 'E', 0)")
                                .arg(tabela, QString::fromLatin1(chave),
                                     tabela.endsWith(QLatin1String("_PEDIDO")) ? QStringLiteral("ID_SAFETRACE_PEDIDO")
                                                                             : QStringLiteral("ID_SAFETRACE"),
                                     sequencia));
    q->ParamByName("CHAVE")->SetAsInteger(valor);
    q->ParamByName("XML_REMESSA")->SetAsMemo(xml);
    q->ExecSQL();
}

// Stores the XML of the load under its number, then that of each order under the order's. The
// order rows are the ones EnviaXMLSafeTrace sends.
void GravaXMLSafeTrace(const romaneio& carga, qlonglong idRomaneio)
{
    QString xml;
    // Serialization of the load has its own handler, so its message can be told from a failure to
    // write the rows.
    try {
        xml = GeraXMLSafeTrace(carga);
    } catch (const std::exception& e) {
        throw Falha(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ")
                    + QString::fromUtf8(e.what()));
    }
    try {
        gravaXml(QStringLiteral("TALVO_VEN.SAFETRACE"), "SEQUENCIAL_ROMANEIO", idRomaneio,
                 QStringLiteral("TALVO_VEN.SQ_SAFETRACE"), xml);
        // The order number was made from an integer in MontaPedido, so turning the text back into
        // a number gives the same key.
        for (const pedido* p : carga.pedidos.value())
            gravaXml(QStringLiteral("TALVO_VEN.SAFETRACE_PEDIDO"), "SEQUENCIAL_PEDIDO", p->numeroPedido.value().toLongLong(),
                     QStringLiteral("TALVO_VEN.SQ_SAFETRACE_PEDIDO"), GeraXMLSafeTrace(*p));
    } catch (const std::exception& e) {
        throw Falha(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + QString::fromUtf8(e.what()));
    }
}

using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);

// Loads the library for a single call and unloads it again, passing all texts in Windows-1252, the
// encoding envioXML declares for the body it posts. A missing file, a failed load, an absent
// function and an exception are each raised as Falha; a failed transmission comes back as ordinary
// text containing "FALHA", which the caller has to look for.
QString chamaBiblioteca(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha)
{
    // The folder given by the data module comes first; the running program's own folder is used
    // when that module does not exist.
    const QString pasta = frame::DataModule_Library ? frame::DataModule_Library->hostProgramFolder()
                                                    : QCoreApplication::applicationDirPath();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("libDLLSafeTrace.so"));
    if (!QFileInfo::exists(arquivo))
        throw Falha(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
    // RTLD_NOW resolves the library's symbols at once, so a missing dependency is reported here
    // and not in the middle of a send. RTLD_LOCAL keeps its symbols from being offered to
    // libraries loaded later.
    void* biblioteca = dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        throw Falha(QString::fromLocal8Bit(dlerror()));
    // Unloads the library on each way out, exceptions included. It is created after the null test,
    // so dlclose always gets a valid handle.
    struct Descarrega {
        void* b;
        ~Descarrega() { dlclose(b); }
    } descarrega{biblioteca};
    // The cast is not checked by the compiler: the signature must stay equal to that of envioXML,
    // with the address, XML, user and password in this order. All four are plain C strings, so
    // swapping two of them would still compile.
    const auto envio = reinterpret_cast<EnvioXML>(dlsym(biblioteca, "envioXML"));
    if (!envio)
        throw Falha(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + QString::fromLocal8Bit(dlerror()));
    try {
        // The converted texts need names of their own, since the library receives bare pointers
        // into them and they must live until the call returns.
        const QByteArray a = format::toWindows1252(endereco), x = format::toWindows1252(xml),
                         u = format::toWindows1252(usuario), s = format::toWindows1252(senha);
        const char* resposta = envio(a.constData(), x.constData(), u.constData(), s.constData());
        // The reply's memory belongs to the library. It is copied into a QString while the library
        // is still loaded, because the unloading object is destroyed after the return value has
        // been built.
        return format::fromWindows1252(QByteArray(resposta ? resposta : ""));
    } catch (const std::exception& e) {
        throw Falha(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + QString::fromUtf8(e.what()));
    }
}

QString EnviaXMLSafeTrace(const QString& endereco, const QString& usuario, const QString& senha, qlonglong idPedido,
                          qlonglong idRomaneio)
{
    // Declared before the query that uses its database, so that query is destroyed first.
    SessaoIntegracao sessao(true);
    db::Database& banco = sessao.banco();
    {
        // Sets the company in the database package for this session before anything is read. The
        // number comes from the connection's DEFAULT COMPANY parameter; a missing or non-numeric
        // value leads to company 1.
        db::Query empresa;
        empresa.SetDatabase(&banco);
        empresa.SQL().Add(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;"));
        bool ok = false;
        const double codigo = banco.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
        empresa.ParamByName("empresa")->SetAsFloat(ok ? codigo : 1);
        empresa.ExecSQL();
    }
    // Reads the stored XML, not the object just built, and asks for the load as well, so an order
    // that has moved to another load is not sent with this one.
    auto q = consulta(QStringLiteral(
                          "SELECT SP.XML_REMESSA FROM TALVO_VEN.SAFETRACE_PEDIDO SP, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C "
                          "WHERE SP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
                          "AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
                          "AND C.ATIVO_SAFE_TRACE = 1 AND SP.XML_REMESSA IS NOT NULL"),
                      &banco);
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(idPedido);
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(idRomaneio);
    q->Open();
    // Each stored row is sent separately and the replies are joined with commas, so a "FALHA" in
    // one of them is still found in the joined text.
    QStringList respostas;
    for (; !q->Eof(); q->Next())
        respostas << chamaBiblioteca(endereco, texto(*q, "XML_REMESSA"), usuario, senha);
    return respostas.join(QStringLiteral(", "));
}

// Records the load's state: "E" also stamps the time and user of the sending, while any other
// value sets 'P' and leaves the stamps of an earlier sending in place.
void marcaCarga(qlonglong idRomaneio, const QString& situacao)
{
    auto q = consulta(situacao == u"E"
                          ? QStringLiteral("UPDATE TALVO_VEN.SAFETRACE SET SITUACAO = 'E', DATA_ENVIO = SYSDATE, "
                                           "USUARIO_ENVIO = USER WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")
                          : QStringLiteral("UPDATE TALVO_VEN.SAFETRACE SET SITUACAO = 'P' "
                                           "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(idRomaneio);
    q->ExecSQL();
}

// Queues an e-mail about the failed load in the notification table. It lets no standard exception
// out: a problem here is shown in a dialog, so the caller can still raise the error that started
// it.
void NotificaFalhaSafeTrace(const QString& destinatario, const QString& resposta, double empresa, const QVariant& modelo,
                            qlonglong idRomaneio)
{
    try {
        // The local name hides the helper texto inside this block, which is why the fields are
        // read directly. The outer join returns the template even when it has no notification
        // process.
        auto texto = consulta(QStringLiteral(
            "SELECT PN.REMETENTE_DEFAULT, AT.ID_PROCESSO_NOTIFICACAO, AT.ASSUNTO, AT.MENSAGEM "
            "FROM TALVO.AUTO_TEXTO AT, TALVO.PROCESSO_NOTIFICACAO PN "
            "WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO AND PN.ID_PROCESSO_NOTIFICACAO (+) = AT.ID_PROCESSO_NOTIFICACAO"));
        texto->ParamByName("ID_AUTO_TEXTO")->SetAsFloat(modelo.toDouble());
        texto->Open();
        auto carga = consulta(QStringLiteral(
            "SELECT ID_SAFETRACE FROM TALVO_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        carga->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(idRomaneio);
        carga->Open();

        QString mensagem = texto->FieldByName("MENSAGEM")->AsString();
        // A template that is missing or has no message falls back to a fixed text holding the same
        // tag, so the replacement below works for both.
        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
        mensagem += resposta;
        // Done after the reply is appended and without regard to case, so a template may write the
        // tag in small letters; for load 4512 it becomes "4512".
        mensagem.replace(QStringLiteral("<SEQUENCIAL_ROMANEIO>"), QString::number(idRomaneio), Qt::CaseInsensitive);
        QString assunto = texto->FieldByName("ASSUNTO")->AsString();
        if (assunto.isEmpty())
            assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");

        const qint64 id = frame::ProximoValorSequencia(QStringLiteral("TALVO.SQ_NOTIFICACAO"));
        // The block commits by itself, so the notification stays even if the caller rolls back
        // after the error. The commit covers whatever else is pending on this connection too.
        auto q = consulta(QStringLiteral(
            "BEGIN INSERT INTO TALVO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
            "TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES "
            "(:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, "
            ":ASSUNTO, :MENSAGEM, 0, 'TALVO_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA); COMMIT; END;"));
        q->ParamByName("ID_NOTIFICACAO")->SetAsInteger(id);
        q->ParamByName("ID_PROCESSO_NOTIFICACAO")->SetValue(texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->Value());
        q->ParamByName("REMETENTE")->SetAsString(texto->FieldByName("REMETENTE_DEFAULT")->AsString());
        q->ParamByName("DESTINATARIO")->SetAsString(destinatario);
        q->ParamByName("ASSUNTO")->SetAsString(assunto);
        q->ParamByName("MENSAGEM")->SetAsMemo(mensagem);
        // Links the notification to the load's row; when nothing was ever stored for the load the
        // key stays empty.
        q->ParamByName("CHAVE")->SetAsString(carga->IsEmpty() ? QString() : carga->FieldByName("ID_SAFETRACE")->AsString());
        q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
        q->ExecSQL();
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()), ui::mtError,
                       {ui::mbOK});
    }
}

} // namespace

// Formats a weight with three decimals, a point before them and commas between thousands, whatever
// the system's locale: 1234567.8914 becomes "1,234,567.891" and 12.5 becomes "12.500".
QString PesoSafeTrace(double peso)
{
    QString digitos = QString::number(peso, 'f', 3);
    // The sign is set aside before grouping; otherwise "-123" would count as four characters and
    // come out as "-,123".
    const bool negativo = digitos.startsWith(u'-');
    if (negativo)
        digitos.remove(0, 1);
    const int ponto = digitos.indexOf(u'.');
    QString inteiro = digitos.left(ponto);
    // Works from right to left, so an insertion does not shift the positions still to come. For
    // "1234567" commas go in at 4 and then at 1; for "123456" at 3 alone, since stopping above 0
    // avoids a leading comma.
    for (int i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u',');
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + digitos.mid(ponto);
}

// Sends the load's orders one after another and stops at the first failure. Orders already sent
// are not undone, and the load is left as 'P'; running it again starts from the first order,
// because the list does not look at what was sent before.
void EnviarIntegracaoSafeTrace(bool grava, double empresa, double numeroRomaneio)
{
    auto parametros = consulta(QStringLiteral(
        "SELECT NVL(INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, HOST_SAFE_TRACE, URL_SAFE_TRACE, "
        "TRIM(USUARIO_SAFE_TRACE) USUARIO_SAFE_TRACE, TRIM(SENHA_SAFE_TRACE) SENHA_SAFE_TRACE, "
        "DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    parametros->Open();
    // A company without parameters or with the integration off is no error: the call returns with
    // nothing sent or marked.
    if (parametros->IsEmpty() || parametros->FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() != 1)
        return;
    const QString endereco = texto(*parametros, "URL_SAFE_TRACE");
    const QString usuario = texto(*parametros, "USUARIO_SAFE_TRACE");
    const QString senha = texto(*parametros, "SENHA_SAFE_TRACE");
    const QString destinatario = texto(*parametros, "DESTINATARIO_SAFE_TRACE");
    const QVariant modelo = parametros->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->Value();
    // The parameter checks stand outside the try block below, so a missing setting is raised
    // directly, without changing the load's state or queuing a notification.
    if (endereco.isEmpty())
        throw Falha(QStringLiteral("URL do webservice não está parametrizado!"));
    if (usuario.isEmpty())
        throw Falha(QStringLiteral("O Usuário do webservice não está parametrizado!"));
    if (senha.isEmpty())
        throw Falha(QStringLiteral("A Senha do webservice não está parametrizado!"));
    if (destinatario.isEmpty())
        throw Falha(QStringLiteral(
            "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));

    // The number arrives as a double and any fraction is cut off.
    const qlonglong idRomaneio = qlonglong(numeroRomaneio);
    // Declared outside the try block so that the handler can put the last reply received into the
    // notification.
    QString resposta;
    try {
        auto pedidos = consulta(sqlPedidos());
        pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(idRomaneio);
        // Zero asks for all participating orders of the load.
        pedidos->ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(0);
        pedidos->Open();
        // The ids are collected first, so the cursor has been read to its end before orders are
        // built, stored and sent.
        QList<qlonglong> ids;
        for (; !pedidos->Eof(); pedidos->Next())
            ids << pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsLargeInt();
        for (const qlonglong id : ids) {
            // A new load object per order: each XML sent or stored in this pass holds that order
            // alone.
            romaneio carga;
            Array_Of_pedido lista;
            try {
                lista.push_back(MontaPedido(id, idRomaneio));
            } catch (const std::exception& e) {
                throw Falha(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + QString::fromUtf8(e.what()));
            }
            carga.pedidos = lista;
            // Without storing, the XML from an earlier run is sent. The order has still been built
            // above, so faulty data stops the sending in this case too.
            if (grava)
                GravaXMLSafeTrace(carga, idRomaneio);
            resposta = EnviaXMLSafeTrace(endereco, usuario, senha, id, idRomaneio);
            // The library reports trouble in its reply and not by an exception, as in "FALHA HTTP
            // 500: ". The comparison ignores case, so a service reply that mentions "falha"
            // anywhere also counts as a failure.
            if (resposta.toUpper().contains(QLatin1String("FALHA")))
                throw Falha(resposta + QStringLiteral(" Pedido: ") + QString::number(id));
            // Repeated after each order, so the load already reads "E" while later orders are
            // pending; a failure among those turns it to "P" in the handler.
            marcaCarga(idRomaneio, QStringLiteral("E"));
        }
    } catch (const std::exception& e) {
        // The state is written before the notification, so the load is already marked should the
        // notification open its error dialog.
        marcaCarga(idRomaneio, QStringLiteral("P"));
        NotificaFalhaSafeTrace(destinatario, resposta, empresa, modelo, idRomaneio);
        throw Falha(QStringLiteral("Falha no envio do XML. Erro: ") + QString::fromUtf8(e.what()));
    }
}

// Appends one line to the log, in bold unless the colour is black, and shows it at once even while
// a long send keeps the program busy. Without a log window it does nothing.
void ExibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor)
{
    if (!log)
        return;
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // A cursor of its own on the document leaves the user's position and selection in the widget
    // alone.
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is opened only when there is text already, so the log does not start with an
    // empty line.
    if (!log->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(texto, formato);
    if (log->isEnabled() && log->isVisible())
        log->setFocus();
    log->repaint();
    // Lets pending events through so the window stays alive. Their handlers run inside this call,
    // so a caller must be ready for the user to act in the middle of a send.
    QApplication::processEvents();
}

void TSafeTrace::EnviarIntegracaoSafeTrace(bool grava, double empresa, double romaneio)
{
    // The namespace is needed: without it the name would find this method itself and recurse
    // without end.
    integrations::EnviarIntegracaoSafeTrace(grava, empresa, romaneio);
}

void TSafeTrace::ExibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor)
{
    // Qualified for the same reason, so the call reaches the free function above.
    integrations::ExibirLogSafeTrace(log, texto, cor);
}

} // namespace talvo::integrations
