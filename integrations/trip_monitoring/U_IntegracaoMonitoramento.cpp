/*
 * Sends the trip of a load to the monitoring web service, or cancels it there, and keeps a copy of
 * the exchange and its outcome on the load's row. A send reads the company's parameters, fills a
 * Viagem from the database with deliveries, invoices and items nested in it, renders a copy as
 * XML, calls the service and stores the result. A cancellation takes the same path without the
 * loading step. Throughout, a return code above 0 means the service accepted, and it decides which
 * status is stored. Exceptions of the exchange end as a message to the caller.
 */
#include "integrations/trip_monitoring/U_IntegracaoMonitoramento.h"

#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/xml/Xml.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>

namespace talvo::integrations {
namespace {

using namespace ravex;

// The romaneio itself unless it hands its load over, and the loads transshipped from it.
#define CONJUNTO_ROMANEIOS                                                                               \
    "(SELECT R0.SEQUENCIAL_ROMANEIO FROM TALVO_VEN.ROMANEIO R0 WHERE R0.SEQUENCIAL_ROMANEIO = :ROMANEIO " \
    "AND NVL(R0.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0 "                                                     \
    "UNION SELECT R1.SEQUENCIAL_ROMANEIO FROM TALVO_VEN.ROMANEIO R1 WHERE R1.SEQUENCIAL_ROMANEIO_MESTRE = :MESTRE " \
    "AND R1.TRANSBORDO_CARGA = 1)"

const char* const kSqlParametros =
    "SELECT UTILIZA_MONITORAMENTO_VIAGEM, WEB_SERVICE_HOST, WEB_SERVICE_URL, WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA, "
    "CAMINHO_EXPORTACAO_XML, CODIGO_CANCELAMENTO, TIPO_MONITORAMENTO, LAYOUT_INTEGRACAO "
    "FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The outer joins let a load without a driver, a driver's entity or a weighing still give its row.
// The remaining joins are inner: a load whose company has no matching postal code, city or
// parameters, or whose sales region is missing, gives no row at all, and CarregarViagemRomaneio
// then fills nothing.
const char* const kSqlViagem =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, R.SEQUENCIAL_TRANSPORTADORA, CD.CODIGO_MUNICIPIO_IBGE, "
    "RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME NOME_REGIAO, PR.TEMPERATURA_MINIMA, PR.TEMPERATURA_MAXIMA, "
    "F.NOME NOME_MOTORISTA, R.PLACA_VEICULO, ET.FONE, PR.TIPO_MONITORAMENTO, PS.PESO_BRUTO "
    "FROM TALVO_VEN.ROMANEIO R, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CD, TALVO_FIN.REGIAO_VENDA RV, "
    "TALVO_RH.FUNCIONARIO F, TALVO_VEN.ENTIDADE ET, TALVO_PEC.PESAGEM PS, TALVO_VEN.PARAMETROS PR "
    "WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND CE.CEP = E.CEP AND CD.ID_CIDADE = CE.CODIGO_CIDADE "
    "AND RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA "
    "AND ET.ID_ENTIDADE(+) = F.ID_ENTIDADE AND PS.ID_PESAGEM(+) = R.ID_PESAGEM "
    "AND PR.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// One row per delivery place, or per customer for the orders without one.
const char* const kSqlEntregas =
    "SELECT MAX(X.BAIRRO) BAIRRO, MAX(X.CIDADE) CIDADE, MAX(X.CODIGO) CODIGO, MAX(X.ENDERECO) ENDERECO, "
    "MAX(X.LATITUDE) LATITUDE, MAX(X.LONGITUDE) LONGITUDE, MAX(X.REFERENCIA) REFERENCIA, MAX(X.SEQUENCIA) SEQUENCIA, "
    "MAX(X.CODIGO_CLIENTE) CODIGO_CLIENTE, MAX(X.SEQUENCIAL_LOCAL_ENTREGA) SEQUENCIAL_LOCAL_ENTREGA, "
    "MAX(X.ESTIMATIVA_INICIO) ESTIMATIVA_INICIO, MAX(X.ESTIMATIVA_FIM) ESTIMATIVA_FIM, MAX(X.CUBAGEM) CUBAGEM, "
    "MAX(X.PESO) PESO, MAX(X.VALOR) VALOR, COUNT(*) OVER () QTDE_REG FROM ("
    "SELECT DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.BAIRRO, LE.BAIRRO) BAIRRO, "
    "DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.CIDADE, LE.CIDADE) CIDADE, "
    "DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.CGC, LE.CODIGO_LOCAL) CODIGO, "
    "DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.ENDERECO || ' ' || CL.NUMERO, LE.ENDERECO || ' ' || LE.NUMERO) ENDERECO, "
    "NVL(DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.LATITUDE, LE.LATITUDE), '0') LATITUDE, "
    "NVL(DECODE(PD.SEQUENCIAL_LOCAL_ENTREGA, NULL, CL.LONGITUDE, LE.LONGITUDE), '0') LONGITUDE, "
    "CL.RAZAO_SOCIAL REFERENCIA, PD.ORDEM_CARREGAMENTO SEQUENCIA, CL.CODIGO_CLIENTE, "
    "NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) SEQUENCIAL_LOCAL_ENTREGA, "
    "MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA_INICIO, "
    "MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA_FIM, 0 CUBAGEM, 0 PESO, 0 VALOR, "
    "NVL(TO_CHAR(PD.SEQUENCIAL_LOCAL_ENTREGA), 'C' || CL.CODIGO_CLIENTE) GRUPO "
    "FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PD, TALVO_FIN.CLIENTE CL, TALVO_FIN.LOCAL_ENTREGA LE "
    "WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE "
    "AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PD.SEQUENCIAL_LOCAL_ENTREGA AND NS.SITUACAO = 'I' "
    "AND PD.SEQUENCIAL_ROMANEIO IN " CONJUNTO_ROMANEIOS ") X GROUP BY X.GRUPO ORDER BY 8";

// An invoice belongs to a delivery by its order's place or, when the order has no place, by its
// customer. The first test turns a missing place into -1, not 0, so that the 0 passed for a
// delivery without a place matches nothing there and the customer test decides. The window
// functions repeat the latest date and the row count on each row, so the count can be read from
// the first one.
const char* const kSqlNotas =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, PD.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL NOME_VENDEDOR, RP.FONE FONE_VENDEDOR, "
    "RP.E_MAIL EMAIL_VENDEDOR, MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA, NS.NOTA_SAIDA, NS.SERIE, "
    "NS.OBSERVACOES_CORPO || ' ' || NS.OBSERVACOES_ADICIONAIS OBSERVACOES, NS.PESO_BRUTO PESO, "
    "NS.PESO_LIQUIDO, CL.RAZAO_SOCIAL REFERENCIA, PD.ORDEM_CARREGAMENTO SEQUENCIA, NS.VALOR_TOTAL VALOR, "
    "COUNT(*) OVER () QTDE_REG "
    "FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PD, TALVO_FIN.CLIENTE CL, TALVO_FIN.REPRESENTANTE RP "
    "WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE "
    "AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE AND NS.SITUACAO = 'I' "
    "AND NS.SEQUENCIAL_ROMANEIO IN " CONJUNTO_ROMANEIOS " "
    "AND (NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, -1) = :SEQUENCIAL_LOCAL_ENTREGA "
    "OR (PD.CODIGO_CLIENTE = :CODIGO_CLIENTE AND NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) = 0)) "
    "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

// The items with a summary of the lots of their product on the invoice's order. The gross
// weight shipped is summed over the order items alone, so that an item with several lots
// counts once.
const char* const kSqlItens =
    "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO UNIDADE, ISP.QUANTIDADE, ISP.VALOR_UNITARIO, ISP.PESO, "
    "DECODE(NVL(LE.PESO, 0), 0, BE.PESO_BRUTO_EXPEDIDO, NVL(LE.TARA1, LE.TARA2) + LE.PESO) PESO_TOTAL_BRUTO, "
    "LE.DATA_PRODUCAO, LE.DATA_VALIDADE, COUNT(*) OVER () QTDE_REG "
    "FROM TALVO_VEN.ITEM_SAIDA_PRODUTO ISP, TALVO_VEN.PRODUTO PR, TALVO_MAT.UNIDADE_MEDIDA UM, "
    "(SELECT IP.SEQUENCIAL_PRODUTO, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO, MIN(L.DATA_VALIDADE) DATA_VALIDADE, "
    "SUM(NVL(IPL.PESO, 0)) PESO, SUM(L.TARA_TOTAL) TARA1, "
    "SUM(NVL(L.QUANTIDADE, 0) * NVL(P2.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) + NVL(P2.EMBALAGEM_COLETIVA, 0)) TARA2 "
    "FROM TALVO_MAT.NOTA_SAIDA N2, TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.ITEM_PEDIDO_LOTE IPL, TALVO_PCP.LOTE_ENTRADA L, "
    "TALVO_VEN.PRODUTO P2, TALVO_VEN.EMBALAGEM E "
    "WHERE N2.SEQUENCIAL_NOTA_SAIDA = :NOTA_LOTES AND IP.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO "
    "AND IPL.SEQUENCIAL_ITEM_PEDIDO(+) = IP.SEQUENCIAL_ITEM_PEDIDO AND L.ID_ITEM_PEDIDO_LOTE(+) = IPL.ID_ITEM_PEDIDO_LOTE "
    "AND P2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND E.SEQUENCIAL_EMBALAGEM(+) = P2.SEQUENCIAL_EMBALAGEM "
    "GROUP BY IP.SEQUENCIAL_PRODUTO) LE, "
    "(SELECT IP.SEQUENCIAL_PRODUTO, SUM(DECODE(IP.MODO_EMBARQUE, 'B', IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_PESO, 0) "
    "+ DECODE(P2.TIPO_CLASSIFICACAO, 'CCO', 0, (NVL(P2.EMBALAGEM_INDIVIDUAL, 0) * NVL(P2.QUANTIDADE_EMBALAGEM, 0) "
    "+ NVL(E.PESO, 0) + NVL(P2.TARA_PRODUCAO, 0)) * IP.QUANTIDADE_FATURAR))) PESO_BRUTO_EXPEDIDO "
    "FROM TALVO_MAT.NOTA_SAIDA N2, TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.PRODUTO P2, TALVO_VEN.EMBALAGEM E "
    "WHERE N2.SEQUENCIAL_NOTA_SAIDA = :NOTA_EXPEDIDO AND IP.SEQUENCIAL_PEDIDO = N2.SEQUENCIAL_PEDIDO "
    "AND P2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND E.SEQUENCIAL_EMBALAGEM(+) = P2.SEQUENCIAL_EMBALAGEM "
    "GROUP BY IP.SEQUENCIAL_PRODUTO) BE "
    "WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO "
    "AND UM.CODIGO_UNIDADE_MEDIDA = NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) "
    "AND LE.SEQUENCIAL_PRODUTO(+) = ISP.SEQUENCIAL_PRODUTO AND BE.SEQUENCIAL_PRODUTO(+) = ISP.SEQUENCIAL_PRODUTO "
    "ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO";

// Each call makes a query of its own, owned by the returned pointer. The loaders depend on that:
// the deliveries' cursor stays open on its row while the invoices are read, and the invoices'
// cursor while the items are read.
std::unique_ptr<db::Query> consulta(const char* sql)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// CONJUNTO_ROMANEIOS names the same load twice, as the load itself and as the master of
// transshipped loads. A query that contains the fragment needs both parameters set before Open.
void conjunto(db::Query& q, double romaneio)
{
    q.ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    q.ParamByName("MESTRE")->SetAsFloat(romaneio);
}

QString campo(const db::Query& q, const char* nome)
{
    return q.FieldByName(QString::fromLatin1(nome))->AsString();
}

// Decimal text with "." whatever the number's origin; a null column is 0.
QString textoDecimal(double valor)
{
    // The fixed format gives no exponent and, whatever the locale, a point. As six decimals are
    // there to begin with, the loop stops at the point at the latest and cannot eat zeros of the
    // whole part: 12.5 goes from 12.500000 to 12.5, and 100 from 100.000000 to "100." and then
    // 100.
    QString t = QString::number(valor, 'f', 6);
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.'))
        t.chop(1);
    // A tiny negative such as -0.0000001 rounds to -0.000000 and would be left as -0.
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// The caller takes over the new object; in this code it ends up in a contract member.
TXSDecimal* decimal(double valor)
{
    return new TXSDecimal(textoDecimal(valor));
}

TXSDecimal* decimalCampo(const db::Query& q, const char* nome)
{
    const db::Field* f = q.FieldByName(QString::fromLatin1(nome));
    // Text columns, such as the coordinates of a delivery, do not pass through a double, so digits
    // beyond the six decimals of textoDecimal survive: "-23,5505199" becomes -23.5505199. Blank
    // text counts as 0, because an empty string is not a decimal.
    if (f->DataType() == db::ftString || f->DataType() == db::ftWideString || f->DataType() == db::ftMemo) {
        const QString t = f->AsString().trimmed().replace(',', '.');
        return new TXSDecimal(t.isEmpty() ? QStringLiteral("0") : t);
    }
    return decimal(f->AsFloat());
}

// A sum with one decimal place, as the service takes the totals.
TXSDecimal* decimalUmaCasa(double valor)
{
    // The trailing zero stays, unlike in textoDecimal: 1250 gives 1250.0, and 1234.56 gives
    // 1234.6.
    return new TXSDecimal(QString::number(valor, 'f', 1));
}

// The stored value marked UTC, not converted; a null date is the zero date.
QDateTime valorData(const db::Query& q, const char* nome)
{
    const db::Field* f = q.FieldByName(QString::fromLatin1(nome));
    // A null gives a real date and not an invalid QDateTime, so the comparisons and the day count
    // made with the result stay defined.
    return f->IsNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : f->AsDateTime();
}

// Keeps the date and the clock time and changes just the zone: a column holding 08:00 goes out as
// 08:00 UTC on any workstation. A conversion would shift the hour by the local offset.
TXSDateTime* dataUTC(const QDateTime& valor)
{
    return new TXSDateTime(QDateTime(valor.date(), valor.time(), QTimeZone::utc()), true);
}

// Fills the invoice's item list. The same invoice number goes into three parameters because
// kSqlItens restricts its two summaries, lots and shipped weight, separately from the item rows.
void carregaItens(NotaFiscal& nota, double sequencialNota)
{
    auto q = consulta(kSqlItens);
    q->ParamByName("NOTA_LOTES")->SetAsFloat(sequencialNota);
    q->ParamByName("NOTA_EXPEDIDO")->SetAsFloat(sequencialNota);
    q->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(sequencialNota);
    q->Open();
    ArrayOfItem itens;
    // The row count is a column of the rows themselves, so it can be read only when there is one.
    // The lower limit of 0 keeps a negative number from turning into a huge unsigned size.
    itens.resize(q->IsEmpty() ? 0 : std::size_t(std::max(0, q->FieldByName("QTDE_REG")->AsInteger())));
    std::size_t i = 0;
    // Both limits are needed: Eof ends the rows, and the size keeps the index inside the array
    // should there be more rows than counted.
    for (; !q->Eof() && i < itens.size(); q->Next(), ++i) {
        auto* item = new Item;
        itens[i] = item;
        item->Sequencia = std::uint8_t(i + 1); // eight bits wide: wraps after 255
        item->Codigo = campo(*q, "CODIGO_PRODUTO");
        item->Descricao = campo(*q, "DESCRICAO");
        item->Unidade = campo(*q, "UNIDADE");
        item->Quantidade = decimalCampo(*q, "QUANTIDADE");
        item->ValorUnitario = decimalCampo(*q, "VALOR_UNITARIO");
        item->PesoUnitario = decimalCampo(*q, "PESO");
        item->PesoTotalLiquido = decimalCampo(*q, "PESO");
        // The query takes the lots' tare plus their weight when the lots weigh anything, and the
        // gross weight shipped by the order items otherwise. Lots of 100 with a total tare of 4
        // give 104; a product whose lots add up to 0 takes PESO_BRUTO_EXPEDIDO.
        item->PesoTotalBruto = decimalCampo(*q, "PESO_TOTAL_BRUTO");
        item->CubagemUnitaria = decimal(0);
        item->PesoLiquidoUnitario = decimal(0);
        item->Lote = QStringLiteral(" ");
        item->FabricadoEm = dataUTC(valorData(*q, "DATA_PRODUCAO"));
        const QDateTime validade = valorData(*q, "DATA_VALIDADE");
        item->ValidoAte = dataUTC(validade);
        // Whole days, cut towards zero: 36 hours left count as 1, and a product that expired 12
        // hours ago counts as 0. Without a date in DATA_VALIDADE the zero date is used and the
        // result is a large negative number, beyond -45,000.
        item->DiasValidade = std::int32_t(QDateTime::currentDateTime().secsTo(validade) / 86400);
    }
    nota.Itens = itens;
}

// The invoices of one delivery; answers the sums of their values and weights.
void carregaNotas(Entrega& entrega, double romaneio, double localEntrega, double cliente, double& valor, double& peso)
{
    auto q = consulta(kSqlNotas);
    // The load set has to be bound here again, since this is a separate query from the one that
    // lists the deliveries.
    conjunto(*q, romaneio);
    q->ParamByName("SEQUENCIAL_LOCAL_ENTREGA")->SetAsFloat(localEntrega);
    q->ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
    q->Open();
    ArrayOfNotaFiscal notas;
    notas.resize(q->IsEmpty() ? 0 : std::size_t(std::max(0, q->FieldByName("QTDE_REG")->AsInteger())));
    std::size_t i = 0;
    for (; !q->Eof() && i < notas.size(); q->Next(), ++i) {
        auto* nota = new NotaFiscal;
        notas[i] = nota;
        nota->DivisaoEmpresarial = 1;
        nota->CodigoVendedor = campo(*q, "CODIGO_REPRESENTANTE");
        nota->NomeVendedor = campo(*q, "NOME_VENDEDOR");
        nota->FoneVendedor = campo(*q, "FONE_VENDEDOR");
        nota->EmailVendedor = campo(*q, "EMAIL_VENDEDOR");
        const QString branco = QStringLiteral(" ");
        // None of these members has a column in the query; going through their addresses gives
        // them all the same single space.
        for (soap::Member<QString>* m : {&nota->CodigoPromotor, &nota->CodigoSupervisor, &nota->CodigoGerente,
                                   &nota->NomePromotor, &nota->FonePromotor, &nota->EmailPromotor,
                                   &nota->NomeSupervisor, &nota->FoneSupervisor, &nota->EmailSupervisor,
                                   &nota->NomeGerente, &nota->FoneGerente, &nota->EmailGerente})
            *m = branco;
        nota->Cubagem = decimal(0);
        const QDateTime estimativa = valorData(*q, "ESTIMATIVA");
        // Start and end of the estimate are the same moment, the latest date among the invoices
        // this query returns.
        nota->EstimativaInicio = dataUTC(estimativa);
        nota->EstimativaFim = dataUTC(estimativa);
        // Runs a further query per invoice, keyed by the internal number SEQUENCIAL_NOTA_SAIDA and
        // not by the printed NOTA_SAIDA sent as Numero.
        carregaItens(*nota, q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
        nota->Numero = campo(*q, "NOTA_SAIDA");
        nota->Serie = q->FieldByName("SERIE")->AsInteger();
        nota->Observacoes = campo(*q, "OBSERVACOES");
        nota->Peso = decimalCampo(*q, "PESO");
        nota->PesoLiquido = decimalCampo(*q, "PESO_LIQUIDO");
        nota->Referencia = campo(*q, "REFERENCIA");
        nota->Sequencia = std::int16_t(q->FieldByName("SEQUENCIA")->AsInteger());
        nota->Valor = decimalCampo(*q, "VALOR");
        nota->TipoOperacao = QStringLiteral("E");
        // The sums are added to what the caller passed in and are not reset here, so the caller
        // has to start them at 0. They use the column values, not the decimal texts sent.
        valor += q->FieldByName("VALOR")->AsFloat();
        peso += q->FieldByName("PESO")->AsFloat();
    }
    // Assigned after the loop, when the slots are filled, so the member receives the complete list
    // whether it copies the array or shares it.
    entrega.NotasFiscais = notas;
}

} // namespace

// Fills the caller's object in place. When the load gives no row in kSqlViagem, the object stays
// exactly as it was passed in and no error is raised.
void CarregarViagemRomaneio(Viagem& viagem, double sequencialRomaneio)
{
    auto q = consulta(kSqlViagem);
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q->Open();
    if (q->IsEmpty())
        return;
    viagem.Identificador = campo(*q, "SEQUENCIAL_ROMANEIO");
    viagem.IdCliente = 0;
    viagem.IdEmbarcador = 0;
    viagem.IdUnidade = 0;
    viagem.IdCooperativa = 0;
    viagem.CNPJUnidade = campo(*q, "CGC");
    viagem.IdTransportadora = q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger();
    viagem.CodigoOrigem = campo(*q, "CODIGO_MUNICIPIO_IBGE");
    viagem.Origem = QStringLiteral(" ");
    viagem.Produto = QStringLiteral(" ");
    viagem.Observacoes = QStringLiteral(" ");
    viagem.CodigoDestino = campo(*q, "SEQUENCIAL_REGIAO_VENDA");
    viagem.Destino = campo(*q, "NOME_REGIAO");
    viagem.TemperaturaMinima = q->FieldByName("TEMPERATURA_MINIMA")->AsInteger();
    viagem.TemperaturaMaxima = q->FieldByName("TEMPERATURA_MAXIMA")->AsInteger();
    viagem.Motorista = campo(*q, "NOME_MOTORISTA");
    viagem.Placa = campo(*q, "PLACA_VEICULO");
    viagem.FoneMotorista = campo(*q, "FONE");
    viagem.Tipo = campo(*q, "TIPO_MONITORAMENTO");
    // The weighing is an outer join, so a load that was not weighed sends 0 here.
    viagem.Peso = decimalCampo(*q, "PESO_BRUTO");
    viagem.Cubagem = decimal(0);
    viagem.ViagemPrioritaria = 0;

    // The deliveries are grouped by place number, or by the letter C and the customer code when
    // the order has no place. Customer 12 without a place thus forms the group C12 and cannot fall
    // together with place 12. The rows come sorted by their eighth column, SEQUENCIA, the loading
    // order.
    auto e = consulta(kSqlEntregas);
    conjunto(*e, sequencialRomaneio);
    e->Open();
    ArrayOfEntrega entregas;
    // The window count is taken after the grouping, so it is the number of deliveries and not of
    // the invoices behind them.
    entregas.resize(e->IsEmpty() ? 0 : std::size_t(std::max(0, e->FieldByName("QTDE_REG")->AsInteger())));
    double valorViagem = 0;
    // Unset until the first delivery, so that no made-up starting date can win the comparisons
    // below.
    std::optional<QDateTime> inicio, fim;
    std::size_t i = 0;
    for (; !e->Eof() && i < entregas.size(); e->Next(), ++i) {
        auto* entrega = new Entrega;
        entregas[i] = entrega;
        entrega->Sequencia = std::int16_t(e->FieldByName("SEQUENCIA")->AsInteger());
        entrega->Codigo = campo(*e, "CODIGO");
        entrega->Referencia = campo(*e, "REFERENCIA");
        entrega->Latitude = decimalCampo(*e, "LATITUDE");
        entrega->Longitude = decimalCampo(*e, "LONGITUDE");
        const QDateTime ini = valorData(*e, "ESTIMATIVA_INICIO");
        const QDateTime fin = valorData(*e, "ESTIMATIVA_FIM");
        entrega->EstimativaInicio = dataUTC(ini);
        entrega->EstimativaFim = dataUTC(fin);
        entrega->Cubagem = decimalCampo(*e, "CUBAGEM");
        entrega->Endereco = campo(*e, "ENDERECO");
        entrega->Bairro = campo(*e, "BAIRRO");
        entrega->Cidade = campo(*e, "CIDADE");
        // The delivery query answers PESO and VALOR as constant zeros; the real totals are
        // gathered from the invoices by the next call.
        double valor = 0, peso = 0;
        // A delivery without a place passes 0 as its place, which makes kSqlNotas select by the
        // customer code instead.
        carregaNotas(*entrega, sequencialRomaneio, e->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->AsFloat(),
                     e->FieldByName("CODIGO_CLIENTE")->AsFloat(), valor, peso);
        entrega->Valor = decimalUmaCasa(valor);
        entrega->Peso = decimalUmaCasa(peso);
        // The trip adds up the unrounded values, so its total may differ from the sum of the
        // rounded ones: two deliveries of 10.04 are sent as 10.0 each and the trip as 20.1.
        valorViagem += valor;
        if (!inicio || ini < *inicio)
            inicio = ini;
        if (!fim || fin > *fim)
            fim = fin;
    }
    viagem.Entregas = entregas;
    viagem.Valor = decimalUmaCasa(valorViagem);
    // With no deliveries both dates are still unset, and the estimates of the trip are left
    // unassigned.
    if (inicio)
        viagem.EstimativaInicio = dataUTC(*inicio);
    if (fim)
        viagem.EstimativaFim = dataUTC(*fim);
}

namespace {

// Gives the name of the operation element in the copies; with "Response" added it also names the
// answer. A third value of TServico would come out as CancelarViagem, so it would need a case
// here.
const char* nomeServico(TServico servico)
{
    return servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

// Calls f with the object's members when it is one of the service's contracts.
template <class F>
bool visitaContrato(const soap::TRemotable& o, F&& f)
{
// The casts are tried in turn and the first that succeeds ends the search, so a class derived from
// another one in the list would have to stand before it. A contract missing from the list is not
// an error: visitaContrato answers false, objeto ignores that, and the copy shows an element
// without members. A new contract therefore needs a line here to appear in full.
#define RAVEX_VISITA(C)                                   \
    if (const auto* p = dynamic_cast<const C*>(&o)) {     \
        p->membros(f);                                    \
        return true;                                      \
    }
    RAVEX_VISITA(Retorno2)
    RAVEX_VISITA(StatusVeiculo2)
    RAVEX_VISITA(sgrCancelaProgramacaoResult2)
    RAVEX_VISITA(ReturnDataset)
    RAVEX_VISITA(ReturnDataset2)
    RAVEX_VISITA(sgrAdicionarProgramacaoResult)
    RAVEX_VISITA(sgrEditarProgramacaoResult)
    RAVEX_VISITA(Table1)
    RAVEX_VISITA(sgrRetornaReservasCliente)
    RAVEX_VISITA(sgrRetornaReservasClienteResult2)
    RAVEX_VISITA(Item)
    RAVEX_VISITA(NotaFiscal)
    RAVEX_VISITA(Entrega)
    RAVEX_VISITA(Viagem)
    RAVEX_VISITA(EntregaPlanejada)
    RAVEX_VISITA(ViagemPlanejada)
    RAVEX_VISITA(CoordenadaRoteiro)
    RAVEX_VISITA(RoteiroViagem)
    RAVEX_VISITA(DestinatarioProgramacao)
    RAVEX_VISITA(programacao)
    RAVEX_VISITA(Pessoa)
    RAVEX_VISITA(Motorista)
    RAVEX_VISITA(Cliente)
    RAVEX_VISITA(Transportadora)
    RAVEX_VISITA(Produto)
    RAVEX_VISITA(ItemAnomalia)
    RAVEX_VISITA(Anomalia)
    RAVEX_VISITA(ItemDevolucao)
    RAVEX_VISITA(RetornoDevolucao)
    RAVEX_VISITA(NotaEntregue)
    RAVEX_VISITA(Indicadores)
#undef RAVEX_VISITA
    return false;
}

// The stored copy of an exchange: every member as an element in wire order, dates in the
// workstation's time, decimals with ".", and only the trip's own lists filled in.
class Copia {
public:
    // Keeps a reference to the writer, which has to outlive the copy, and writes into whatever
    // element is open there at the time.
    Copia(xml::Writer& w, std::string ns, bool retorno, TServico servico)
        : w_(w), ns_(std::move(ns)), retorno_(retorno), resposta_(std::string(nomeServico(servico)) + "Response")
    {
    }

    // Writes one contract as an element and calls itself, through the list form of membro, for the
    // entries of nested lists. A request element takes the class name, such as Viagem. An answer
    // takes the response name, the same one GerarEnvelopeXML has just opened, so a stored answer
    // shows two nested ImportarViagemResponse elements.
    void objeto(const soap::TRemotable& o)
    {
        w_.startElement(ns_, retorno_ ? resposta_ : std::string(o.classInfo().name));
        visitaContrato(o, [this](const char* nome, const auto& valor) { membro(nome, valor); });
        w_.endElement();
    }

private:
    void texto(const char* nome, const QString& valor) { w_.textElement(ns_, nome, valor.toStdString()); }

    // membros passes each member with its own type, and overload resolution picks the form in
    // which it is written. A member of a type that none of these overloads accepts stops the
    // build.
    void membro(const char* nome, const QString& v) { texto(nome, v); }
    void membro(const char* nome, const TXMLData& v)
    {
        w_.startElement(ns_, nome);
        v.writeContent(w_);
        w_.endElement();
    }
    // A boolean would also satisfy the integer template below; this plain overload is preferred to
    // it, and without it true would be stored as 1.
    void membro(const char* nome, bool v) { texto(nome, v ? QStringLiteral("True") : QStringLiteral("False")); }
    // Widening to one type serves integers of different sizes, from the 8-bit item number to
    // 32-bit ids, with a single overload.
    template <class I>
        requires std::is_integral_v<I>
    void membro(const char* nome, I v)
    {
        texto(nome, QString::number(static_cast<long long>(v)));
    }
    void membro(const char* nome, TXSDateTime* v)
    {
        // The time was marked UTC by dataUTC without being converted, so the conversion here
        // shifts it: on a workstation at UTC-3 a column holding 08:00 reads 05:00 in the copy. A
        // missing date gives an empty element.
        texto(nome, v ? v->toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString());
    }
    void membro(const char* nome, TXSDecimal* v)
    {
        if (!v) {
            texto(nome, QString());
            return;
        }
        QString t = v->toString();
        // Zeros are cut only behind a point, otherwise 100 would shrink to 1. A total made by
        // decimalUmaCasa as 1250.0 is stored as 1250.
        if (t.contains('.')) {
            while (t.endsWith('0'))
                t.chop(1);
            if (t.endsWith('.'))
                t.chop(1);
        }
        texto(nome, t);
    }
    // A nested contract other than an entry of the trip's lists has no element.
    template <class C>
        requires std::is_base_of_v<soap::TRemotable, C>
    void membro(const char*, C*)
    {
    }
    // The constraint admits the contract array types and keeps them apart from single contracts,
    // which arrive as pointers.
    template <class A>
        requires std::is_base_of_v<soap::NamedArray<typename A::value_type>, A>
    void membro(const char* nome, const A& lista)
    {
        w_.startElement(ns_, nome);
        using T = std::remove_pointer_t<typename A::value_type>;
        // Decided at compile time. A Viagem thus goes down through its deliveries and invoices to
        // the items, while a list of another type leaves just its empty element. A new list inside
        // the trip has to be added to this test to be copied.
        if constexpr (std::is_same_v<T, Entrega> || std::is_same_v<T, NotaFiscal> || std::is_same_v<T, Item>) {
            for (const T* entrada : lista)
                if (entrada)
                    objeto(*entrada);
        }
        w_.endElement();
    }

    xml::Writer& w_;
    std::string ns_;
    bool retorno_;
    std::string resposta_;
};

} // namespace

// Renders a readable copy of an exchange for storing; the message that travels is produced by the
// service call, not here. Both callers pass the service URL as nameSpace. For an answer, login and
// password are not written at all, so they may be empty.
QString GerarEnvelopeXML(const soap::TRemotable& objeto, const QString& login, const QString& senha,
                         const QString& nameSpace, bool retorno, TServico servico)
{
    (void)senha; // the password never goes into a copy
    xml::WriteOptions opcoes;
    // The declaration is put in front by hand in the return statement; leaving the option on would
    // risk a second one.
    opcoes.declaration = false;
    xml::Writer w(opcoes);
    w.startElement(soap::Soap11EnvelopeNamespace, "Envelope", "soap");
    w.declareNamespace("http://www.w3.org/2001/XMLSchema", "xsd");
    w.declareNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    w.startElement("", "Body");
    const std::string ns = nameSpace.toStdString();
    w.startElement(ns, std::string(nomeServico(servico)) + (retorno ? "Response" : ""));
    if (!retorno) {
        w.textElement(ns, "Login", login.toStdString());
        w.textElement(ns, "Senha", "");
    }
    Copia(w, ns, retorno, servico).objeto(objeto);
    // The envelope, the body and the operation element get no endElement in this function; ending
    // them is left to finish.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + QString::fromStdString(w.finish());
}

// Stores both texts in either case and lets the code decide the rest. A code of 4711 gives status
// A, the server's date, the database user and protocol 4711. A code of 0 or -1 gives status P and
// clears date, user and protocol, which also wipes what an earlier accepted send had left on the
// row.
void GravarEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigoRetorno,
                              double sequencialRomaneio)
{
    auto q = consulta("UPDATE TALVO_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO_MONITORAMENTO, "
                      "XML_RETORNO_MONITORAMENTO = :XML_RETORNO_MONITORAMENTO, STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO, "
                      "DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO_MONITORAMENTO, "
                      "USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO_MONITORAMENTO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO_ENVIO_MONI"
                      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q->ParamByName("XML_ENVIO_MONITORAMENTO")->SetAsMemo(xmlEnvio);
    q->ParamByName("XML_RETORNO_MONITORAMENTO")->SetAsMemo(xmlRetorno);
    db::Param* data = q->ParamByName("DATA_ENVIO_MONITORAMENTO");
    db::Param* usuario = q->ParamByName("USUARIO_ENVIO_MONITORAMENTO");
    db::Param* protocolo = q->ParamByName("PROTOCOLO_ENVIO_MONI");
    if (codigoRetorno > 0) {
        q->ParamByName("STATUS_MONITORAMENTO")->SetAsString(QStringLiteral("A"));
        data->SetAsDateTime(frame::DataServidor());
        usuario->SetAsString(frame::UsuarioBanco());
        protocolo->SetAsInteger(codigoRetorno);
    } else {
        q->ParamByName("STATUS_MONITORAMENTO")->SetAsString(QStringLiteral("P"));
        // This branch makes no SetAs call that could type these parameters, so the type is given
        // by hand before the value is cleared to null.
        data->SetDataType(db::ftDateTime);
        data->Clear();
        usuario->SetDataType(db::ftString);
        usuario->Clear();
        protocolo->SetDataType(db::ftInteger);
        protocolo->Clear();
    }
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q->ExecSQL();
}

// Writes status C with date and user, and leaves the texts and the protocol of the send as they
// are. A code of 0 or below changes nothing, whatever the caller has checked.
void GravarCancelamentoMonitoramento(int codigoRetorno, double sequencialRomaneio)
{
    if (codigoRetorno <= 0)
        return;
    auto q = consulta("UPDATE TALVO_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS_MONITORAMENTO, "
                      "DATA_CANCELAMENTO_MONI = :DATA_CANCELAMENTO_MONI, USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO_MONI"
                      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q->ParamByName("STATUS_MONITORAMENTO")->SetAsString(QStringLiteral("C"));
    q->ParamByName("DATA_CANCELAMENTO_MONI")->SetAsDateTime(frame::DataServidor());
    q->ParamByName("USUARIO_CANCELAMENTO_MONI")->SetAsString(frame::UsuarioBanco());
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q->ExecSQL();
}

namespace {

// url, usuario and senha are not empty in a value returned by parametros. codigoCancelamento is
// not checked there and may be empty; the cancellation alone uses it.
struct Parametros {
    QString url, usuario, senha, codigoCancelamento;
};

// The company's service parameters when it monitors its trips by layout R and they are
// all filled in; otherwise the message to answer (empty when the company does not use it).
std::optional<Parametros> parametros(double codigoEmpresa, QString& mensagem)
{
    // There are three outcomes for the caller to tell apart: a value, no value with an empty
    // message when the company does not use this layout, and no value with a text naming the
    // missing parameter.
    auto q = consulta(kSqlParametros);
    q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
    q->Open();
    // The emptiness test has to come first, as the fields can be read only from an existing row.
    if (q->IsEmpty() || q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() != 1
        || campo(*q, "LAYOUT_INTEGRACAO") != QLatin1String("R"))
        return std::nullopt;
    Parametros p{campo(*q, "WEB_SERVICE_URL"), campo(*q, "WEB_SERVICE_USUARIO"), campo(*q, "WEB_SERVICE_SENHA"),
                 campo(*q, "CODIGO_CANCELAMENTO")};
    // Only the first gap is reported, in the order URL, user, password; a company missing all
    // three sees the others one at a time.
    if (p.url.isEmpty())
        mensagem = QStringLiteral("URL do webservice não está parametrizado!");
    else if (p.usuario.isEmpty())
        mensagem = QStringLiteral("O Usuário do webservice não está parametrizado!");
    else if (p.senha.isEmpty())
        mensagem = QStringLiteral("A Senha do webservice não está parametrizado!");
    else
        return p;
    return std::nullopt;
}

QString textoErro(const std::exception& e)
{
    return QStringLiteral("Falha no envio do XML. Erro: ") + QString::fromUtf8(e.what());
}

// Reduces an answer to code and text: Id 4711 with the message OK gives 4711 and "4711 - OK". A
// null answer counts as code 0 with the text "0 - ", which the storing functions treat as not
// accepted.
void resultado(const Retorno2* retorno, int& codigo, QString& mensagem)
{
    const int id = retorno ? retorno->Id.value() : 0;
    codigo = id;
    mensagem = QString::number(id) + QStringLiteral(" - ") + (retorno ? retorno->Mensagem.value() : QString());
}

} // namespace

namespace {

// Makes a new transport per exchange, with the module's time limit set before the service object
// receives it, so that a service which does not answer cannot hold the call without end.
std::shared_ptr<soap::THTTPRIO> remoto()
{
    auto rio = std::make_shared<soap::THTTPRIO>();
    rio->timeoutMs = tempoLimiteMonitoramentoMs;
    return rio;
}

} // namespace

void EnviarViagemMonitoramento(double sequencialRomaneio, double codigoEmpresa, bool gravar, QString& xmlEnvio,
                               QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno)
{
    // The output parameters are emptied first, so that an early return leaves nothing from a
    // previous call in them.
    xmlEnvio.clear();
    xmlRetorno.clear();
    mensagemRetorno.clear();
    QString mensagem;
    const std::optional<Parametros> p = parametros(codigoEmpresa, mensagem);
    // Stays at -1 until an answer has been read, which separates no exchange or a failed one from
    // an answer without an id, which gives 0.
    codigoRetorno = -1;
    mensagemRetorno = mensagem;
    if (!p)
        return;
    // The message's decimals are written with "." by the converter and the copies; nothing
    // process-wide is switched for it.
    try {
        auto servico = GetSiviraFullWebServiceSoap(false, p->url, remoto());
        // Lives on the stack and is passed by address, so it has to stay in scope until
        // ImportarViagem returns.
        Viagem viagem;
        CarregarViagemRomaneio(viagem, sequencialRomaneio);
        // Made before the call, so the caller still gets the text of the request when the service
        // fails.
        xmlEnvio = GerarEnvelopeXML(viagem, p->usuario, p->senha, p->url, false, TServico::ImportarViagem);
        const std::unique_ptr<Retorno2> retorno = servico->ImportarViagem(p->usuario, p->senha, &viagem);
        // Stands in for a null answer, so that the copy has its envelope with default members and
        // no null is dereferenced.
        Retorno2 vazio;
        xmlRetorno = GerarEnvelopeXML(retorno ? *retorno : vazio, QString(), QString(), p->url, true,
                                      TServico::ImportarViagem);
        // Has to come before the storing, which takes the status and the protocol from
        // codigoRetorno.
        resultado(retorno.get(), codigoRetorno, mensagemRetorno);
        if (gravar)
            GravarEnvioMonitoramento(xmlEnvio, xmlRetorno, codigoRetorno, sequencialRomaneio);
    } catch (const std::exception& e) {
        // An error while storing arrives here too. By then the service has answered, so
        // codigoRetorno keeps its code and only the message is replaced. When the call itself
        // fails, the code is still -1 and the load's row has not been touched.
        mensagemRetorno = textoErro(e);
    }
}

void CancelarViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj, double codigoEmpresa,
                                 bool gravar, QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno)
{
    xmlRetorno.clear();
    mensagemRetorno.clear();
    QString mensagem;
    // The same check as for a send: a company that does not use this layout gets -1 and an empty
    // message, and nothing is sent.
    const std::optional<Parametros> p = parametros(codigoEmpresa, mensagem);
    codigoRetorno = -1;
    mensagemRetorno = mensagem;
    if (!p)
        return;
    try {
        auto servico = GetSiviraFullWebServiceSoap(false, p->url, remoto());
        const std::unique_ptr<Retorno2> retorno =
            servico->CancelarViagem(p->usuario, p->senha, idViagem, romaneio, cnpj, p->codigoCancelamento);
        Retorno2 vazio;
        xmlRetorno = GerarEnvelopeXML(retorno ? *retorno : vazio, QString(), QString(), p->url, true,
                                      TServico::CancelarViagem);
        resultado(retorno.get(), codigoRetorno, mensagemRetorno);
        if (gravar && codigoRetorno > 0)
            GravarCancelamentoMonitoramento(codigoRetorno, romaneio.toDouble());
    } catch (const std::exception& e) {
        mensagemRetorno = textoErro(e);
    }
}

void ExibirLogMonitoramento(QTextEdit* log, const QString& linha, const QColor& cor)
{
    // A null log is allowed and makes the call do nothing.
    if (!log)
        return;
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // textCursor returns a copy, so moving it and inserting through it does not move the cursor of
    // the widget.
    QTextCursor c = log->textCursor();
    c.movePosition(QTextCursor::End);
    // The first line goes into the block an empty document already has; a new block there would
    // leave a blank line on top.
    if (!log->document()->isEmpty())
        c.insertBlock();
    c.insertText(linha, formato);
    // Gives the moved cursor back to the widget, which scrolls the new line into view.
    log->setTextCursor(c);
    if (log->isVisible() && log->isEnabled())
        log->setFocus();
    log->repaint();
    // Lets the window show the line while a long exchange is still running. Other pending events
    // are handled here as well, so a click may run its handler before this call returns, and
    // callers have to bear that.
    QApplication::processEvents();
}

} // namespace talvo::integrations
