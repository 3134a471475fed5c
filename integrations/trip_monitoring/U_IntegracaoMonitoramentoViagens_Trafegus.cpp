// Trafegus: the vehicle, driver, assistant and carrier the trip needs, the trip itself, its
// activation and cancellation. HTTP Basic, and every request carries X-App-Trafegus.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "platform/db/Field.h"
#include "platform/json/Json.h"
#include "platform/ui/Guard.h"

#include <QTimeZone>

namespace talvo::integrations {
namespace {

// Looks up the trip's vehicle, driver, assistant and carrier at Trafegus, registers the missing
// ones, then posts the trip as JSON built from Oracle queries and later activates or cancels it. A
// step checks its resource, fills a Chamada, sends it and reads the shared restResponse, which the
// next request replaces. buscaTrafegus and atualizaTrafegus hold the common look-up and update
// flow, fed by a small struct per record. Outcomes travel mainly through vMsgRetorno, vErro and
// the log, since a refused registration still returns true. Activation and cancellation need the
// id that InserirViagem stores in id_viagem_trafegus.
const char* const kInserirViagem = R"(select r.sequencial_romaneio viag_codigo_externo,
       decode((select count(*) from talvo_mat.nota_saida n
                where n.sequencial_romaneio = r.sequencial_romaneio
                  and n.uf_dest <> n.uf), 0, '1', '2') viag_ttra_codigo,
       pa.codigo_pgr_padrao viag_pgpg_codigo, t.cgc DOCUMENTO_TRANSPORTADOR, t.razao_social RAZAO_SOCIAL, t.id_entidade,
       (select trim(to_char(sum(n.valor_total), '999999999990D00')) from talvo_mat.nota_saida n
         where n.sequencial_romaneio = r.sequencial_romaneio) viag_valor_carga
  from talvo_ven.romaneio r, talvo_ven.transportadora t, talvo_ven.parametros pa
 where t.sequencial_transportadora (+) = r.sequencial_transportadora
   and pa.codigo_empresa = r.codigo_empresa
   and nvl(r.situacao, 'A') <> 'C'
   and exists (select 1 from talvo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio)
   and r.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and r.codigo_empresa = decode(:CODIGO_EMPRESA, 0, r.codigo_empresa, :CODIGO_EMPRESA))";

// As in the other queries, a company code of 0 turns the last condition into the column compared
// with itself, so the shipment is found in whichever company it belongs to; another value
// restricts it to that company.
const char* const kVeiculo = R"(select e.numero_placa placa, e.uf_placa UF_PLACA
  from talvo_ven.romaneio r, talvo_fro.equipamento e
 where e.codigo_equipamento = r.codigo_veiculo
   and r.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and r.codigo_empresa = decode(:CODIGO_EMPRESA, 0, r.codigo_empresa, :CODIGO_EMPRESA))";

// The tax number comes from the entity record, reached through the employee's id_entidade. Both
// joins are inner, so a shipment without a driver, or a driver without an entity, gives no row and
// the trip goes out with an empty motoristas array.
const char* const kMotorista = R"(select f.nome motorista_nome, en.cpf_cnpj cpf_moto
  from talvo_ven.romaneio r, talvo_rh.funcionario f, talvo_ven.entidade en
 where f.codigo_funcionario = r.codigo_motorista
   and en.id_entidade = f.id_entidade
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

// The coordinates are those of the customer record that has the company's own cgc. The outer join
// keeps the company row when there is no such customer, with empty coordinates. When several
// customers share the cgc, the order puts the lowest codigo_cliente first, and
// MontaJsonViagemTrafegus reads just that first row.
const char* const kOrigem = R"(select r.sequencial_romaneio, e.fantasia nome_fantasia, e.endereco, e.cep, e.numero, e.bairro,
       e.cidade, e.uf, c.latitude refe_latitude, c.longitude refe_longitude, c.codigo_cliente
  from talvo_ven.romaneio r, talvo_fis.empresa e, talvo_fin.cliente c
 where e.codigo_empresa = r.codigo_empresa
   and c.cgc (+) = e.cgc
   and r.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
 order by c.codigo_cliente)";

// The stops: the shipment customer when the order has one; the delivery place over the
// customer's address; exported stops ('EX') are not monitored.
#define TALVO_PARADA(endereco)                                                                                         \
    "select c.codigo_cliente CODIGO_CLIENTE, c.nome_fantazia NOME_FANTAZIA,\n"                                        \
    "       substr(translate(c.nome_fantazia, 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA,\n"                                 \
    "       " endereco " ENDERECO,\n"                                                                                  \
    "       decode(le.sequencial_local_entrega, null, c.numero, le.numero) NUMERO,\n"                                  \
    "       decode(le.sequencial_local_entrega, null, c.cidade, le.cidade) MUNICIPIO,\n"                               \
    "       substr(decode(le.sequencial_local_entrega, null, c.bairro, le.bairro), 1, 30) BAIRRO,\n"                   \
    "       decode(le.sequencial_local_entrega, null, c.uf, le.uf) ESTADO,\n"                                          \
    "       talvo.so_numero(decode(le.sequencial_local_entrega, null, c.cep, le.cep)) CEP,\n"                          \
    "       substr(decode(le.sequencial_local_entrega, null, c.latitude, le.latitude), 1, 10) LATITUDE,\n"             \
    "       substr(decode(le.sequencial_local_entrega, null, c.longitude, le.longitude), 1, 10) LONGITUDE,\n"          \
    "       replace(replace(replace(c.cgc, '.', ''), '/', ''), '-', '') CNPJ,\n"                                       \
    "       (select ci.codigo_municipio_ibge from talvo_fin.cidade ci\n"                                               \
    "         where ci.id_cidade = decode(le.sequencial_local_entrega, null, c.codigo_cidade, le.codigo_cidade))\n"    \
    "         CODIGO_MUNICIPIO_IBGE,\n"                                                                                \
    "       p.ordem_carregamento ORDEM_CARREGAMENTO\n"                                                                 \
    "  from talvo_ven.pedido p, talvo_fin.cliente c, talvo_fin.local_entrega le\n"                                     \
    " where c.codigo_cliente = nvl(p.codigo_cliente_remessa, p.codigo_cliente)\n"                                      \
    "   and le.sequencial_local_entrega (+) = p.sequencial_local_entrega\n"                                            \
    "   and nvl(decode(le.sequencial_local_entrega, null, c.uf, le.uf), ' ') <> 'EX'\n"                                \
    "   and p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"                                                            \
    "   and p.codigo_empresa = decode(:codigo_empresa, 0, p.codigo_empresa, :codigo_empresa)\n"

// The decode tests the key of the delivery place, not the column itself, so an order with a
// delivery place takes the whole address from it. A street left empty there stays empty and does
// not fall back to the customer's street. The translate swaps the three accented capitals for
// plain ones, character by character.
#define TALVO_RUA "translate(decode(le.sequencial_local_entrega, null, c.endereco, le.endereco), 'ÇÃÕ', 'CAO')"
// Kept as a macro because the same expression is pasted twice into the address of kLocalEntrega,
// once to measure the number and once to append it; the two must stay identical for the length sum
// to hold.
#define TALVO_NUM "decode(le.sequencial_local_entrega, null, c.numero, le.numero)"

// Street, comma and number together fit in 50 characters: with number '1250' the street is cut to
// 49 - 4 = 45, and 45 + 1 + 4 = 50. Without a number the street may take 49 and the text ends in
// the comma. The distinct folds several orders for one place into a single stop, but
// ORDEM_CARREGAMENTO is among the columns, so the same place under two loading orders stays as two
// stops.
const char* const kLocalEntrega =
    "select distinct CODIGO_CLIENTE, NOME_FANTASIA, ENDERECO, NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, LATITUDE,\n"
    "       LONGITUDE, CNPJ, CODIGO_MUNICIPIO_IBGE, ORDEM_CARREGAMENTO\n"
    "  from (" TALVO_PARADA("substr(" TALVO_RUA ", 1, 49 - nvl(length(" TALVO_NUM "), 0)) || ',' || " TALVO_NUM) ")\n"
    " order by ORDEM_CARREGAMENTO, CODIGO_CLIENTE";

// The destination is the stop with the lowest ordem_carregamento, ties going to the lowest
// sequencial_pedido. The rownum test must stay outside the ordered select, because Oracle numbers
// the rows before it sorts them; inside, it would keep an arbitrary order. The number is not
// appended here, so the street may use all 50 characters.
const char* const kClienteUltimaEntrega =
    "select * from (" TALVO_PARADA("substr(" TALVO_RUA ", 1, 50)") " order by p.ordem_carregamento, p.sequencial_pedido)\n"
    " where rownum = 1";

#undef TALVO_PARADA
#undef TALVO_RUA
#undef TALVO_NUM

// The joins run from the freight document through its trip orders down to the invoices, so a
// document that covers three invoices of the customer would come three times without the distinct.
// The column names must match those of kConhecimentoUltimaEntrega, since one lambda in
// MontaJsonViagemTrafegus reads both.
const char* const kConhecimentos = R"(select distinct ct.numero_cte NUMERO_DOCUMENTO,
       ct.valor_prestacao_servico_total VALOR_PRESTACAO_SERVICO_TOTAL, ct.id_cte ID_CTE
  from talvo_fis.cte ct, talvo_fis.cte_viagem cv, talvo_fis.cte_viagem_pedido cvp, talvo_mat.nota_saida n
 where cv.id_cte = ct.id_cte
   and cvp.id_cte_viagem = cv.id_cte_viagem
   and n.sequencial_nota_saida = cvp.sequencial_nota_saida
   and ct.situacao = 'A'
   and n.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and n.codigo_cliente = :CODIGO_CLIENTE
   and n.codigo_empresa = decode(:codigo_empresa, 0, n.codigo_empresa, :codigo_empresa)
 order by ct.id_cte)";

// The shipment is tested as well as the document, so invoices of the same document that left on
// another shipment are not listed. The situation of the document is not tested again: both queries
// that supply ID_CTE have already kept only 'A'.
const char* const kNFeConhecimentos = R"(select n.nota_saida vnfi_numero, n.sequencial_pedido vnfi_pedido, n.valor_total vnfi_valor
  from talvo_mat.nota_saida n, talvo_fis.cte_viagem cv, talvo_fis.cte_viagem_pedido cvp
 where cv.id_cte = :ID_CTE
   and cvp.id_cte_viagem = cv.id_cte_viagem
   and n.sequencial_nota_saida = cvp.sequencial_nota_saida
   and n.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and n.codigo_empresa = decode(:codigo_empresa, 0, n.codigo_empresa, :codigo_empresa)
 order by n.nota_saida)";

// One document at most, for the destination: lowest loading order first, then lowest id_cte. The
// sort is done in the inner select and the cut in the outer one, for the same rownum reason as in
// kClienteUltimaEntrega.
const char* const kConhecimentoUltimaEntrega = R"(select * from (
select ct.numero_cte NUMERO_DOCUMENTO, ct.valor_prestacao_servico_total VALOR_PRESTACAO_SERVICO_TOTAL, ct.id_cte ID_CTE
  from talvo_fis.cte ct, talvo_fis.cte_viagem cv, talvo_fis.cte_viagem_pedido cvp, talvo_mat.nota_saida n,
       talvo_ven.pedido p
 where cv.id_cte = ct.id_cte
   and cvp.id_cte_viagem = cv.id_cte_viagem
   and n.sequencial_nota_saida = cvp.sequencial_nota_saida
   and p.sequencial_pedido = n.sequencial_pedido
   and ct.situacao = 'A'
   and n.sequencial_romaneio = :SEQUENCIAL_ROMANEIO
   and n.codigo_empresa = decode(:codigo_empresa, 0, n.codigo_empresa, :codigo_empresa)
 order by p.ordem_carregamento, ct.id_cte)
 where rownum = 1)";

// A column absent from the query and a null value both give an empty string, so callers can read
// optional columns without a test, but cannot tell the two cases apart. A mistyped column name
// therefore shows up as an empty value in the request, not as an error.
QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

std::string s(const QString& t)
{
    return t.toStdString();
}

// ISO 8601 with milliseconds and the workstation's UTC offset.
QString iso(const QDateTime& t)
{
    // Fixes the offset in force at that instant; the clock digits stay the same. The text and the
    // suffix built below then come from one value and cannot disagree.
    const QDateTime local = t.toOffsetFromUtc(t.offsetFromUtc());
    QString texto = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int offset = local.offsetFromUtc();
    // The absolute value is split and the sign written apart, so a negative offset does not give
    // negative parts. For -12600 seconds, h = 3 and m = 1800 / 60 = 30, which gives '-03:30'; an
    // offset of 0 gives '+00:00'.
    const int h = std::abs(offset) / 3600, m = (std::abs(offset) % 3600) / 60;
    texto += (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    return texto;
}

// The reasons of a refused registration: the member as JSON text, empty when absent.
QString membroJson(const QString& resposta, const char* nome)
{
    const json::Json j = json::parse(resposta);
    if (!json::isValid(j) || !j.is_object())
        return {};
    const auto it = j.find(nome);
    return it == j.end() ? QString() : json::toText(*it);
}

// The plain value of a member at the top level of the answer, where membroJson gives its JSON
// text. Nested members are not searched, and a missing one gives an empty string.
QString membroTopo(const QString& resposta, const char* nome)
{
    const json::Json j = json::parse(resposta);
    if (!json::isValid(j) || !j.is_object() || !j.contains(nome))
        return {};
    return json::text(j[nome]);
}

} // namespace

// Ties each query member to its text. It has to run before InserirViagem and BuscarTransportador,
// which bind parameters by name and open the queries without setting any SQL. A parameter renamed
// in a text must be renamed where it is bound too.
void TF_IntegracaoMonitoramentoViagens::preparaTrafegus()
{
    preparaConsultas({
             {&Q_InserirViagemTrafegus, kInserirViagem},
             {&Q_VeiculoTrafegus, kVeiculo},
             {&Q_MotoristaTrafegus, kMotorista},
             {&Q_OrigemEmpresaTrafegus, kOrigem},
             {&Q_LocalEntregaTrafegus, kLocalEntrega},
             {&Q_ConhecimentosTrafegus, kConhecimentos},
             {&Q_NFeConhecimentosTrafegus, kNFeConhecimentos},
             {&Q_ClienteUltimaEntregaTrafegus, kClienteUltimaEntrega},
             {&Q_ConhecimentoUltimaEntregaTrafegus, kConhecimentoUltimaEntrega}});
}

// What differs between the look-ups that share buscaTrafegus. The registration and the record key
// are functions because each is needed on one branch only: registra when the provider returned no
// code, chave when it returned one.
struct TF_IntegracaoMonitoramentoViagens::BuscaTrafegus {
    QString inicio, rotulo;         // start line; label of the checks and the failure
    QString sufixo;                 // appended to the address: the record's key
    QString identificador;          // of the row and the failure
    bool limpaMensagem = false;     // the row's message starts empty once the status passed
    QString naoEncontrado;          // black line before the registration
    std::function<bool()> registra; // the registration of a record the provider lacks
    QString encontrado;             // green line
    // Key written to the log row: the shipment for a vehicle, the entity for a driver.
    QString chaveLog;
    // The statement must use both parameter names, since buscaTrafegus binds the two whatever the
    // record is.
    QString sql;                    // the provider's code (:codigo) onto the record (:chave)
    std::function<QVariant()> chave;
    QString mensagemFalha;
};

// A record looked up at Trafegus: registered when unknown, else its code stored; a failure
// is the handler's, raised again after its red line.
bool TF_IntegracaoMonitoramentoViagens::buscaTrafegus(double AIdAPI, const QString& ARecurso, const BuscaTrafegus& b)
{
    // The step is started before recurso() is read for the address, the order kept by the other
    // methods here: resource check first, address second.
    iniciaPasso(AIdAPI, ARecurso, b.rotulo, b.inicio);
    Chamada c;
    c.url = recurso() + b.sufixo;
    c.trafegus = true;
    try {
        envia(c);
        // Runs before the body is read, so a status it rejects by exception goes to the handler
        // and is not mistaken for an unknown record, which would start a registration.
        ValidaStatusRetorno(restResponse.status);
        if (b.limpaMensagem)
            vMsgRetorno.clear();
        const QString resposta = restResponse.text();
        const QString codigo = getCamposJsonString(resposta, QStringLiteral("codigo"));
        // An accepted status without a code means that the provider does not have the record;
        // this, and not the HTTP status, is what leads to the registration.
        if (codigo.isEmpty()) {
            exibirLog(b.naoEncontrado, Qt::black);
            return b.registra();
        }
        vMsgRetorno = QStringLiteral("Sucesso");
        exibirLog(b.encontrado, Qt::darkGreen);
        // A look-up sends no body, so the address is logged in the place where the sending methods
        // log theirs.
        GravaLogIntegracaoViagem(ARecurso, 2, b.identificador, resposta, c.url, b.chaveLog, restResponse.status, AIdAPI);
        executa(b.sql, {{QStringLiteral("codigo"), codigo}, {QStringLiteral("chave"), b.chave()}});
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, b.rotulo, QString(), b.identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(b.mensagemFalha + restResponse.text(), Qt::red);
        throw;
    }
}

// Works on the current row of Q_Romaneio, which the caller must have opened. The plate is the key
// at the provider, while the returned code is stored under codigo_veiculo.
bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double AIdAPI, const QString& ARecurso)
{
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    BuscaTrafegus b;
    b.inicio = QStringLiteral("Buscando veículo");
    b.rotulo = QStringLiteral("BuscarVeiculo");
    b.sufixo = placa;
    b.identificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    b.limpaMensagem = true;
    b.naoEncontrado = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
    // The result of the registration becomes the result of the look-up. EnviarVeiculoTrafegus
    // returns true on a refusal too, so the refusal has to be read from vErro or vMsgRetorno.
    b.registra = [this, AIdAPI] { return EnviarVeiculoTrafegus(AIdAPI, QStringLiteral("EnviarVeiculo")); };
    b.encontrado = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
    b.chaveLog = romaneioTexto();
    b.sql = QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :chave");
    // Read when the code is about to be stored, so Q_Romaneio must still be on the same row by
    // then.
    b.chave = [this] { return QVariant(Q_Romaneio.FieldByName(QStringLiteral("codigo_veiculo"))->AsFloat()); };
    b.mensagemFalha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// The driver is searched by tax number and updated by entity, both from the current row of
// Q_Romaneio. limpaMensagem stays false, so vMsgRetorno keeps its earlier text until the look-up
// or the registration sets it.
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double AIdAPI, const QString& ARecurso)
{
    BuscaTrafegus b;
    b.inicio = QStringLiteral("Buscando motorista");
    b.rotulo = QStringLiteral("BuscarMotorista");
    b.sufixo = campo(Q_Romaneio, "cpf_cnpj_motorista");
    b.identificador = QStringLiteral("BuscarMotorista Romaneio: ") + romaneioTexto();
    b.naoEncontrado = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
    // a refused registration has said so: the look-up goes on
    b.registra = [this, AIdAPI] {
        EnviarMotorista(AIdAPI, QStringLiteral("EnviarMotorista"));
        return true;
    };
    b.encontrado = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
    b.chaveLog = campo(Q_Romaneio, "id_entidade_motorista");
    b.sql = QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :chave");
    b.chave = [this] { return QVariant(Q_Romaneio.FieldByName(QStringLiteral("id_entidade_motorista"))->AsFloat()); };
    b.mensagemFalha = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// Handles one assistant, the current row of Q_BuscaAjudanteRomaneio; moving through the rows is
// left to the caller. It does not use buscaTrafegus because the steps differ: the log row is
// written before the code is tested, for known and unknown assistants alike, and vMsgRetorno is
// not changed here.
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("BuscarAjudante"), QStringLiteral("Buscando Ajudante"));
    const QString identificador = QStringLiteral("BuscarAjudante Romaneio:") + romaneioTexto();
    Chamada c;
    c.url = recurso() + campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
    c.trafegus = true;
    try {
        envia(c);
        ValidaStatusRetorno(restResponse.status);
        const QString resposta = restResponse.text();
        GravaLogIntegracaoViagem(ARecurso, 2, identificador, resposta, c.url,
                                 campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador"), restResponse.status, AIdAPI);
        // The registration has its own step and its own log row, so an unknown assistant leaves
        // the look-up's row followed by the registration's.
        if (getCamposJsonString(resposta, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante"), Qt::darkGreen);
            EnviarAjudante(AIdAPI, QStringLiteral("EnviarAjudante"));
            return true;
        }
        exibirLog(QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante"), Qt::black);
        // Assistants are employees as well, so their code goes into the same column as a driver's,
        // id_motorista_trafegus, found by the entity.
        executa(QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade"),
                {{QStringLiteral("codigo"), membroTopo(resposta, "codigo")},
                 {QStringLiteral("entidade"),
                  Q_BuscaAjudanteRomaneio.FieldByName(QStringLiteral("id_entidade_entregador"))->AsFloat()}});
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("BuscarAjudante"), QStringLiteral("{}"), identificador);
        exibirLog(QStringLiteral("Atenção! Falha na Busca do Ajudante - ") + restResponse.text(), Qt::red);
        throw;
    }
}

// Builds the body from queries that InserirViagem has already opened; only the freight documents
// of a stop and the invoices of a document are opened here, once per parent row. Columns are sent
// as JSON strings, numbers included, and an empty column becomes "". No row in
// Q_InserirViagemTrafegus gives an empty viagem array.
QString TF_IntegracaoMonitoramentoViagens::MontaJsonViagemTrafegus()
{
    // One address object for both the stops and the destination, which is possible because both
    // queries come from the same macro and share their column names.
    auto parada = [this](db::Query& q, bool soRua) {
        Q_UNUSED(soRua);
        json::Json o = json::Json::object();
        o["vloc_descricao"] = s(campo(q, "NOME_FANTASIA"));
        o["logradouro"] = s(campo(q, "ENDERECO"));
        o["complemento"] = "";
        o["cep"] = s(campo(q, "CEP"));
        o["numero"] = s(campo(q, "NUMERO"));
        o["bairro"] = s(campo(q, "BAIRRO"));
        o["cida_descricao_ibge"] = s(campo(q, "CODIGO_MUNICIPIO_IBGE"));
        o["sigla_estado"] = s(campo(q, "ESTADO"));
        o["pais"] = "";
        o["refe_latitude"] = s(campo(q, "LATITUDE"));
        o["refe_longitude"] = s(campo(q, "LONGITUDE"));
        return o;
    };
    // Takes the query as a parameter because the document may come from a stop or from the
    // destination. It reopens the single invoice query on each call, so the rows of one document
    // must be copied into notas before the next document is handled.
    auto conhecimento = [this](db::Query& cte) {
        json::Json o = json::Json::object();
        o["vlco_numero"] = s(campo(cte, "NUMERO_DOCUMENTO"));
        o["vlco_valor"] = s(campo(cte, "VALOR_PRESTACAO_SERVICO_TOTAL"));
        // Closed before the new values are bound, so that the Open below runs the query again for
        // this document instead of keeping the rows of the previous one.
        Q_NFeConhecimentosTrafegus.Close();
        Q_NFeConhecimentosTrafegus.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(vSequencialRomaneio);
        Q_NFeConhecimentosTrafegus.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
        Q_NFeConhecimentosTrafegus.ParamByName(QStringLiteral("ID_CTE"))->SetAsFloat(
            cte.FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
        Q_NFeConhecimentosTrafegus.Open();
        json::Json notas = json::Json::array();
        for (Q_NFeConhecimentosTrafegus.First(); !Q_NFeConhecimentosTrafegus.Eof(); Q_NFeConhecimentosTrafegus.Next()) {
            json::Json n = json::Json::object();
            n["vnfi_numero"] = s(campo(Q_NFeConhecimentosTrafegus, "vnfi_numero"));
            n["vnfi_pedido"] = s(campo(Q_NFeConhecimentosTrafegus, "vnfi_pedido"));
            n["vnfi_valor"] = s(campo(Q_NFeConhecimentosTrafegus, "vnfi_valor"));
            notas.push_back(std::move(n));
        }
        o["notas_fiscais"] = std::move(notas);
        return o;
    };

    // Read once, so the forecast start and end of the trip are measured from the same instant.
    const QDateTime agora = relogio();
    json::Json viagens = json::Json::array();
    for (Q_InserirViagemTrafegus.First(); !Q_InserirViagemTrafegus.Eof(); Q_InserirViagemTrafegus.Next()) {
        json::Json v = json::Json::object();
        // The shipment number is the trip's external code.
        v["viag_codigo_externo"] = s(campo(Q_InserirViagemTrafegus, "viag_codigo_externo"));
        // '1' when no invoice of the shipment goes to another state, '2' as soon as one does:
        // three invoices inside the state give '1', and a fourth with a uf_dest different from uf
        // changes it to '2'.
        v["viag_ttra_codigo"] = s(campo(Q_InserirViagemTrafegus, "viag_ttra_codigo"));
        v["viag_pgpg_codigo"] = s(campo(Q_InserirViagemTrafegus, "viag_pgpg_codigo"));
        // The carrier is outer joined in the query, so a shipment without one still gives a trip,
        // with an empty document.
        v["documento_transportador"] = s(campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"));
        // The D in the number mask writes the decimal separator of the database session, which may
        // be a comma; '1234,50' becomes '1234.50'. The mask has no group separator, so the decimal
        // one is all there is to replace.
        v["viag_valor_carga"] = s(campo(Q_InserirViagemTrafegus, "viag_valor_carga").replace(u',', u'.'));
        json::Json veiculos = json::Json::array();
        // The loop starts from First because the same open query is read again for each trip row.
        for (Q_VeiculoTrafegus.First(); !Q_VeiculoTrafegus.Eof(); Q_VeiculoTrafegus.Next())
            veiculos.push_back({{"placa", s(campo(Q_VeiculoTrafegus, "placa"))}});
        v["veiculos"] = std::move(veiculos);
        json::Json motoristas = json::Json::array();
        for (Q_MotoristaTrafegus.First(); !Q_MotoristaTrafegus.Eof(); Q_MotoristaTrafegus.Next())
            motoristas.push_back({{"cpf_moto", s(campo(Q_MotoristaTrafegus, "cpf_moto"))}});
        v["motoristas"] = std::move(motoristas);
        // Ten minutes ahead for the start and 24 hours ahead for the end, both from agora: at
        // 10:00 the trip is forecast from 10:10 until 10:00 of the next day.
        v["viag_previsao_inicio"] = s(iso(agora.addSecs(600)));
        v["viag_previsao_fim"] = s(iso(agora.addSecs(24 * 3600)));
        // The route is read from the first row, wherever the cursor had been left before.
        Q_Romaneio.First();
        v["coordenadas"] = s(campo(Q_Romaneio, "polyline_roteirizador"));

        json::Json origem = json::Json::object();
        // No loop and no First: the query has just been opened, so it is on its first row, the one
        // with the lowest customer code.
        origem["vloc_descricao"] = s(campo(Q_OrigemEmpresaTrafegus, "nome_fantasia"));
        origem["logradouro"] = s(campo(Q_OrigemEmpresaTrafegus, "endereco"));
        origem["complemento"] = "";
        origem["cep"] = s(campo(Q_OrigemEmpresaTrafegus, "cep"));
        origem["numero"] = s(campo(Q_OrigemEmpresaTrafegus, "numero"));
        origem["bairro"] = s(campo(Q_OrigemEmpresaTrafegus, "bairro"));
        origem["cida_descricao_ibge"] = s(campo(Q_OrigemEmpresaTrafegus, "cidade"));
        origem["sigla_estado"] = s(campo(Q_OrigemEmpresaTrafegus, "uf"));
        origem["pais"] = "";
        origem["refe_latitude"] = s(campo(Q_OrigemEmpresaTrafegus, "refe_latitude"));
        origem["refe_longitude"] = s(campo(Q_OrigemEmpresaTrafegus, "refe_longitude"));
        v["origem"] = std::move(origem);

        json::Json locais = json::Json::array();
        for (Q_LocalEntregaTrafegus.First(); !Q_LocalEntregaTrafegus.Eof(); Q_LocalEntregaTrafegus.Next()) {
            json::Json local = parada(Q_LocalEntregaTrafegus, false);
            // Run again for each stop with that stop's customer, since the documents are tied to
            // the customer and not to the address.
            Q_ConhecimentosTrafegus.Close();
            Q_ConhecimentosTrafegus.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsFloat(vSequencialRomaneio);
            Q_ConhecimentosTrafegus.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
            Q_ConhecimentosTrafegus.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(
                Q_LocalEntregaTrafegus.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat());
            Q_ConhecimentosTrafegus.Open();
            // A stop without documents goes out without the conhecimentos member at all, not with
            // an empty array.
            if (!Q_ConhecimentosTrafegus.IsEmpty()) {
                json::Json ctes = json::Json::array();
                for (Q_ConhecimentosTrafegus.First(); !Q_ConhecimentosTrafegus.Eof(); Q_ConhecimentosTrafegus.Next())
                    ctes.push_back(conhecimento(Q_ConhecimentosTrafegus));
                local["conhecimentos"] = std::move(ctes);
            }
            locais.push_back(std::move(local));
        }
        v["locais"] = std::move(locais);

        // The destination is added apart from locais, and kLocalEntrega does not leave it out, so
        // the same place appears in both.
        json::Json destino = parada(Q_ClienteUltimaEntregaTrafegus, true);
        if (!Q_ConhecimentoUltimaEntregaTrafegus.IsEmpty())
            destino["conhecimentos"] = json::Json::array({conhecimento(Q_ConhecimentoUltimaEntregaTrafegus)});
        v["destino"] = std::move(destino);
        viagens.push_back(std::move(v));
    }
    json::Json corpo = json::Json::object();
    corpo["viagem"] = std::move(viagens);
    // Indented by two spaces; this text is both what is sent and what goes into the log row.
    return QString::fromStdString(corpo.dump(2));
}

// Two try blocks keep apart a failure while reading the data and building the body from a failure
// while sending. Both record the failure and raise it again. An answer without cod_viagem is a
// refusal, not an exception: it sets vErro and the method still returns true.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("InserirViagem"), QStringLiteral("Enviando Viagem"));
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + romaneioTexto();
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    c.trafegus = true;
    try {
        // Reads the shipment again, so the route and the other columns are the current ones when
        // the body is built.
        abreRomaneio(Q_Romaneio);
        // The queries that do not depend on a stop or a document. Each of them must have both
        // parameters, as the loop binds the two without a test; the ones with a further parameter
        // are opened in MontaJsonViagemTrafegus.
        for (db::Query* q : {&Q_InserirViagemTrafegus, &Q_VeiculoTrafegus, &Q_MotoristaTrafegus,
                             &Q_OrigemEmpresaTrafegus, &Q_LocalEntregaTrafegus, &Q_ClienteUltimaEntregaTrafegus,
                             &Q_ConhecimentoUltimaEntregaTrafegus}) {
            q->Close();
            for (const char* nome : {"SEQUENCIAL_ROMANEIO"})
                q->ParamByName(QString::fromLatin1(nome))->SetAsFloat(vSequencialRomaneio);
            // Bound in upper case while some of the texts write :codigo_empresa, and kMotorista
            // also :sequencial_romaneio, so this counts on ParamByName ignoring case.
            q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(vCodigoEmpresa);
            q->Open();
        }
        // Inside the first try because the body is built while further queries are opened, and
        // these can fail too. Until it succeeds c.body is unset, and that is what the handler
        // records.
        c.body = MontaJsonViagemTrafegus();
    } catch (const std::exception&) {
        falha(restResponse.status, ARecurso, c.body, identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - "), Qt::red);
        throw;
    }
    vMsgRetorno.clear();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        const int status = restResponse.status;
        // The text and the status are copied first; a status rejected here goes to the handler,
        // which reads the reasons from restResponse again because these locals are out of its
        // scope.
        ValidaStatusRetorno(status);
        const QString codViagem = getCamposJsonString(resposta, QStringLiteral("cod_viagem"));
        if (!codViagem.isEmpty()) {
            vStatusCode = status;
            // Sets the monitoring status to 1 and keeps the provider's id; AtualizarViagem and
            // CancelarViagem put that id in their address and move the status to 2 and 3.
            executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 1, id_viagem_trafegus = :viagem "
                                   "WHERE sequencial_romaneio = :romaneio"),
                    {{QStringLiteral("viagem"), codViagem}, {QStringLiteral("romaneio"), vSequencialRomaneio}});
            exibirLog(QStringLiteral("Viagem enviado com sucesso!"), Qt::darkGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            vViagemFaturada = true;
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, romaneioTexto(), status, AIdAPI);
        } else {
            // The reasons may come under either name: mensagem is tried first, error only when the
            // first is absent.
            QString razoes = membroJson(resposta, "mensagem");
            if (razoes.isEmpty())
                razoes = membroJson(resposta, "error");
            exibirLog(razoes, Qt::red);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            // The HTTP status was accepted although no trip was created, so 999 is written in its
            // place and the row does not look like a success.
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, romaneioTexto(), 999, AIdAPI);
        }
        return true;
    } catch (const std::exception&) {
        const QString resposta = restResponse.text();
        QString razoes = membroJson(resposta, "mensagem");
        if (razoes.isEmpty())
            razoes = membroJson(resposta, "error");
        // Recorded under the trip's own resource: no resource is registered under the label "enviarViagem",
        // so a failed send would leave no row to resolve.
        falha(restResponse.status, ARecurso, c.body, identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + razoes, Qt::red);
        throw;
    }
}

// Opens Q_InserirViagemTrafegus itself, as the carrier's document is a column of that query, and
// EnviarTransportador then reads the same row. No code is stored on the local carrier: the trip
// names it by its document.
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Buscando Transportador"), Qt::black);
    abreRomaneio(Q_InserirViagemTrafegus);
    // A resource that fails the check ends the step here, before an address is built from it.
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("BuscarTransportador")))
        ui::Abort();
    const QString documento = campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString identificador = QStringLiteral("BuscarTransportador Romaneio: ") + romaneioTexto();
    Chamada c;
    c.url = recurso() + documento;
    c.trafegus = true;
    vMsgRetorno.clear();
    try {
        envia(c);
        ValidaStatusRetorno(restResponse.status);
        const QString resposta = restResponse.text();
        if (getCamposJsonString(resposta, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador"), Qt::darkGreen);
            // Called inside the try, so a std::exception from the registration also passes through
            // the handler below.
            return EnviarTransportador(AIdAPI, QStringLiteral("EnviarTransportador"));
        }
        exibirLog(QStringLiteral("Transportador encontrado"), Qt::darkGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        GravaLogIntegracaoViagem(ARecurso, 2, identificador, resposta, c.url, documento, restResponse.status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("BuscarTransportador"), QStringLiteral("{}"), identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na Busca do Transportador - ") + restResponse.text(), Qt::red);
        throw;
    }
}

namespace {

// A registration body: {"<membro>": [ { pairs } ]}.
QString corpoCadastro(const char* membro, const QList<QPair<const char*, QString>>& pares)
{
    json::Json o = json::Json::object();
    for (const auto& [k, v] : pares)
        o[k] = v.toStdString();
    json::Json corpo = json::Json::object();
    corpo[membro] = json::Json::array({o});
    return json::toText(corpo);
}

// The body of an update: the object alone, without the outer member and the list of corpoCadastro,
// because the address already says which record is meant.
QString corpoSimples(const QList<QPair<const char*, QString>>& pares)
{
    json::Json o = json::Json::object();
    for (const auto& [k, v] : pares)
        o[k] = v.toStdString();
    return json::toText(o);
}

} // namespace

// Must follow BuscarTransportador, which leaves Q_InserirViagemTrafegus open on the carrier's row.
// The HTTP status is not validated: success depends only on codigo_transportador being in the
// answer, so an answer with an error status can still have its reason shown as a refusal.
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("EnviarTransportador"), QStringLiteral("Enviando Transportador"));
    const QString documento = campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString identificador = QStringLiteral("EnviarTransportador Romaneio: ") + romaneioTexto();
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    c.trafegus = true;
    c.body = corpoCadastro("transportador", {{"documento_transportador", documento},
                                             {"tipo_pessoa", QStringLiteral("pjur")},
                                             {"nome", campo(Q_InserirViagemTrafegus, "razao_social")},
                                             {"razao_social", campo(Q_InserirViagemTrafegus, "razao_social")}});
    vMsgRetorno.clear();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (!getCamposJsonString(resposta, QStringLiteral("codigo_transportador")).isEmpty()) {
            exibirLog(QStringLiteral("Transportador enviado com sucesso!"), Qt::darkGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, documento, restResponse.status, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Falha! ") + getCamposJsonString(resposta, QStringLiteral("error")), Qt::red);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            // The refusal is logged with the body that was sent and with 999 instead of the HTTP
            // status.
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, documento, 999, AIdAPI);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("EnviarTransportador"), c.body, identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Transportador - ")
                      + getCamposJsonString(restResponse.text(), QStringLiteral("error")),
                  Qt::red);
        // Ends the step after the failure was recorded. No return follows, so the method depends
        // on Abort not coming back.
        ui::Abort();
    }
}

// Registers the driver of the current row of Q_Romaneio and stores the returned code on the
// employee. A refusal is shown, logged as 999 and flagged in vErro, but the method returns true;
// only an exception leads to Abort.
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("EnviarMotorista"), QStringLiteral("Enviando Motorista"));
    const QString identificador = QStringLiteral("EnviarMotorista Romaneio: ") + romaneioTexto();
    const QString entidade = campo(Q_Romaneio, "id_entidade_motorista");
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    c.trafegus = true;
    c.body = corpoCadastro("motorista", {{"cpf_motorista", campo(Q_Romaneio, "cpf_cnpj_motorista")},
                                         {"nome", campo(Q_Romaneio, "nome")}});
    vMsgRetorno.clear();
    // Declared outside the try so the handler can show the reasons. It is still empty when the
    // request itself fails or the answer cannot be read.
    QString erros;
    try {
        envia(c);
        const QString resposta = restResponse.text();
        const json::Json j = json::parse(resposta);
        // An answer that is not a JSON object, such as an HTML error page, is raised as a failure
        // of its own. Without this it would pass as a refusal with no reason, as no code would be
        // found in it.
        if (!json::isValid(j) || !j.is_object())
            throw std::runtime_error("resposta");
        erros = membroJson(resposta, "error");
        const QString codigo = getCamposJsonString(resposta, QStringLiteral("codigo_motorista"));
        if (!codigo.isEmpty()) {
            executa(QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade"),
                    {{QStringLiteral("codigo"), codigo}, {QStringLiteral("entidade"), entidade}});
            exibirLog(QStringLiteral("Motorista enviado com sucesso!"), Qt::darkGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, entidade, restResponse.status, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Falha! ") + erros, Qt::red);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, entidade, 999, AIdAPI);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("EnviarMotorista"), c.body, identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Motorista - ") + erros, Qt::red);
        ui::Abort();
    }
}

// Registers the assistant of the current row of Q_BuscaAjudanteRomaneio. The answer is logged as
// soon as it arrives, before it is known whether it holds a code, and the outcome is shown in the
// log lines only: vMsgRetorno and vErro are not changed here.
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("EnviarAjudante"), QStringLiteral("Enviando ajudante"));
    const QString identificador = QStringLiteral("EnviarAjudante Romaneio: ") + romaneioTexto();
    const QString entidade = campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    c.trafegus = true;
    c.body = corpoCadastro("ajudante", {{"cpf_ajudante", campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador")},
                                        {"nome", campo(Q_BuscaAjudanteRomaneio, "entregador_nome")}});
    try {
        envia(c);
        const QString resposta = restResponse.text();
        GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, entidade, restResponse.status, AIdAPI);
        // The provider returns an assistant's code as codigo_embarcador, not under a name like the
        // codigo_motorista of a driver; AtualizarAjudante reads the same member.
        const QString codigo = getCamposJsonString(resposta, QStringLiteral("codigo_embarcador"));
        if (!codigo.isEmpty()) {
            executa(QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :entidade"),
                    {{QStringLiteral("codigo"), codigo}, {QStringLiteral("entidade"), entidade}});
            exibirLog(QStringLiteral("Ajudante enviado com sucesso!"), Qt::darkGreen);
        } else {
            exibirLog(QStringLiteral("Falha! ") + getCamposJsonString(resposta, QStringLiteral("error")), Qt::red);
            // Second row for a refusal: the first one has the HTTP status, this one 999.
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, entidade, 999, AIdAPI);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("EnviarAjudante"), c.body, identificador);
        exibirLog(QStringLiteral("Atenção! Falha no Envio do Ajudante - ")
                      + getCamposJsonString(restResponse.text(), QStringLiteral("error")),
                  Qt::red);
        ui::Abort();
    }
}

// Called by BuscarVeiculoTrafegus for a plate the provider does not know, with Q_Romaneio still on
// the shipment. The code from the answer is stored on the equipment, after which the outcome goes
// to vMsgRetorno.
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("EnviarVeiculo"), QStringLiteral("Enviando veículo"));
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    const QString identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    Chamada c;
    c.method = QStringLiteral("POST");
    c.url = recurso();
    c.trafegus = true;
    c.body = corpoCadastro("veiculo", {{"placa", placa}, {"tipo_veiculo", campo(Q_Romaneio, "tipo_rodado")}});
    try {
        envia(c);
        const QString resposta = restResponse.text();
        // Cleared only once an answer has arrived; if the request throws, the handler sets the
        // message itself.
        vMsgRetorno.clear();
        const QString codigo = getCamposJsonString(resposta, QStringLiteral("codigo_veiculo"));
        if (!codigo.isEmpty()) {
            executa(QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_trafegus = :codigo "
                                   "WHERE codigo_equipamento = :veiculo"),
                    {{QStringLiteral("codigo"), codigo}, {QStringLiteral("veiculo"), campo(Q_Romaneio, "codigo_veiculo")}});
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, romaneioTexto(), restResponse.status,
                                     AIdAPI);
            exibirLog(QStringLiteral("Veículo enviado com sucesso!"), Qt::darkGreen);
        } else {
            // Taken as JSON text, so a list of errors is shown whole.
            exibirLog(QStringLiteral("Falha! ") + membroJson(resposta, "error"), Qt::red);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("EnviarVeiculo"), c.body, identificador);
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha no Envio de Veículo - ") + membroJson(restResponse.text(), "error"),
                  Qt::red);
        ui::Abort();
    }
}

// Activates a trip that InserirViagem has created. A refusal and a success both return true, and
// vMsgRetorno tells them apart; an exception is recorded and ends in Abort.
bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Efetivando Viagem"), Qt::black);
    // Opened again to get the id_viagem_trafegus that InserirViagem wrote to the table.
    abreRomaneio(Q_Romaneio);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("AtualizarViagem")))
        ui::Abort();
    Chamada c;
    c.method = QStringLiteral("PUT");
    // The registered address has the placeholder :id_viagem in it; with id 4521 that part becomes
    // 4521. This differs from the look-ups, which append their key to the end.
    c.url = recurso().replace(QStringLiteral(":id_viagem"), campo(Q_Romaneio, "id_viagem_trafegus"));
    c.trafegus = true;
    c.body = QStringLiteral(R"( {"status_viagem":{"id_novo_status":1}})");
    vMsgRetorno.clear();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        // Only 201 counts as activated. Another status, 200 included, shows the answer in red and
        // leaves status_monitoramento as it was.
        if (restResponse.status == 201) {
            vStatusCode = 201;
            executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 2 WHERE sequencial_romaneio = :romaneio"),
                    {{QStringLiteral("romaneio"), vSequencialRomaneio}});
            exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), Qt::darkGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
        } else {
            exibirLog(resposta, Qt::red);
            vMsgRetorno = QStringLiteral("Falha");
        }
        // Outside the if, so a refusal leaves a row as well, here with its real HTTP status.
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Efetivando viagem"), resposta, c.body, romaneioTexto(),
                                 restResponse.status, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("efetivarviagem"), c.body, QStringLiteral("Efetivando viagem Pendente"));
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + restResponse.text(), Qt::red);
        ui::Abort();
    }
}

// Same path as AtualizarViagem with another status in the body, but a failure is handled
// differently: it is recorded and returned as false, without Abort, so the caller goes on and must
// test the result. A refused cancellation returns true.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("CancelarViagem"), Qt::black);
    abreRomaneio(Q_Romaneio);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("CancelarViagem")))
        ui::Abort();
    Chamada c;
    c.method = QStringLiteral("PUT");
    c.url = recurso().replace(QStringLiteral(":id_viagem"), campo(Q_Romaneio, "id_viagem_trafegus"));
    c.trafegus = true;
    c.body = QStringLiteral(R"( {"status_viagem":{"id_novo_status":2}})");
    try {
        envia(c);
        const QString resposta = restResponse.text();
        // The local status changes to 3 only after the provider has answered 201, so a shipment is
        // not marked as cancelled while the trip still runs there.
        if (restResponse.status == 201) {
            vStatusCode = 201;
            executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = :romaneio"),
                    {{QStringLiteral("romaneio"), vSequencialRomaneio}});
            exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Cancelamento viagem"), resposta, c.body,
                                     romaneioTexto(), 201, AIdAPI);
        } else {
            exibirLog(resposta, Qt::red);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("CancelarViagem"), c.body, QStringLiteral("Cancelamento viagem Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + restResponse.text()
                      + QStringLiteral(", verique no console de integração"),
                  Qt::red);
        return false;
    }
}

// What differs between the updates that share atualizaTrafegus. The key is a plain value here,
// read before the request, while the code is a function because it can only be taken from the
// answer, and its member name depends on the record.
struct TF_IntegracaoMonitoramentoViagens::AtualizacaoTrafegus {
    QString inicio, rotulo;         // start line; label of the checks and the failure
    QString sufixo;                 // appended to the address: the record's key at the provider
    QString corpo;
    QString linha;                  // black line of an update answered 200
    QString sql;                    // the provider's code (:codigo) onto the record (:chave)
    std::function<QString(const QString& resposta)> codigo;
    QVariant chave;
    QString identificador, chaveLog, mensagemFalha;
};

// Sends a PUT for a record the provider already knows and stores the code it returns. Only a 200
// changes the local record and writes a log row; another status that raises nothing also returns
// true. An exception is recorded and ends in Abort.
bool TF_IntegracaoMonitoramentoViagens::atualizaTrafegus(double AIdAPI, const QString& ARecurso,
                                                        const AtualizacaoTrafegus& a)
{
    iniciaPasso(AIdAPI, ARecurso, a.rotulo, a.inicio);
    Chamada c;
    c.method = QStringLiteral("PUT");
    c.url = recurso() + a.sufixo;
    c.trafegus = true;
    c.body = a.corpo;
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200) {
            exibirLog(a.linha, Qt::black);
            // Stored before the log row is written, so an update that fails goes to the handler
            // without leaving a row of success behind.
            executa(a.sql, {{QStringLiteral("codigo"), a.codigo(resposta)}, {QStringLiteral("chave"), a.chave}});
            GravaLogIntegracaoViagem(ARecurso, 1, a.identificador, resposta, c.body, a.chaveLog, restResponse.status, AIdAPI);
        }
        return true;
    } catch (const std::exception&) {
        // The failure is recorded under the shipment, whatever identificador the struct has for
        // the row of success.
        falha(restResponse.status, a.rotulo, c.body, romaneioTexto());
        exibirLog(a.mensagemFalha + restResponse.text(), Qt::red);
        ui::Abort();
    }
}

// The driver is addressed by the provider's own code, so a look-up or a registration must have
// stored id_motorista_trafegus first. The assistant and the vehicle are addressed by tax number
// and plate instead.
bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(double AIdAPI, const QString& ARecurso)
{
    const QString entidade = campo(Q_Romaneio, "id_entidade_motorista");
    AtualizacaoTrafegus a;
    a.inicio = QStringLiteral("Atualizando motorista");
    a.rotulo = QStringLiteral("AtualizarMotorista");
    a.sufixo = campo(Q_Romaneio, "id_motorista_trafegus");
    a.corpo = corpoSimples({{"cpf_motorista", campo(Q_Romaneio, "cpf_cnpj_motorista")}, {"nome", campo(Q_Romaneio, "nome")}});
    a.linha = QStringLiteral("Atualizando motorista");
    a.sql = QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :chave");
    // The update's answer has the code as codigo, whereas the registration's has it as
    // codigo_motorista.
    a.codigo = [](const QString& resposta) { return membroTopo(resposta, "codigo"); };
    a.chave = entidade;
    a.identificador = romaneioTexto();
    a.chaveLog = entidade;
    a.mensagemFalha = QStringLiteral("Atenção! Falha na Atualização do Motorista - ");
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

// Takes the assistant from the current row of Q_BuscaAjudanteRomaneio. The tax number is both the
// end of the address and a member of the body, and the code is stored in the column that drivers
// use.
bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(double AIdAPI, const QString& ARecurso)
{
    const QString entidade = campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
    const QString cpf = campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
    AtualizacaoTrafegus a;
    a.inicio = QStringLiteral("Atualizando judante");
    a.rotulo = QStringLiteral("AtualizarAjudante");
    a.sufixo = cpf;
    a.corpo = corpoSimples({{"cpf_ajudante", cpf}, {"nome", campo(Q_BuscaAjudanteRomaneio, "entregador_nome")}});
    a.linha = QStringLiteral("Atualizando motorista");
    a.sql = QStringLiteral("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = :codigo WHERE id_entidade = :chave");
    a.codigo = [](const QString& resposta) { return membroTopo(resposta, "codigo_embarcador"); };
    a.chave = entidade;
    a.identificador = romaneioTexto();
    a.chaveLog = entidade;
    a.mensagemFalha = QStringLiteral("Atenção! Falha na Atualização do Ajudante - ");
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

// The plate identifies the vehicle at the provider and in the log row, while codigo_veiculo is the
// key of the local record that gets the code.
bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(double AIdAPI, const QString& ARecurso)
{
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    AtualizacaoTrafegus a;
    a.inicio = QStringLiteral("Atualizando veículo");
    a.rotulo = QStringLiteral("AtualizarVeiculo");
    a.sufixo = placa;
    a.corpo = corpoSimples({{"placa", placa}, {"tipo_veiculo", campo(Q_Romaneio, "tipo_rodado")}});
    a.linha = QStringLiteral("Atualizando veículo");
    a.sql = QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_trafegus = :codigo WHERE codigo_equipamento = :chave");
    // Captures this because getCamposJsonString is a member; the other two updates use the free
    // function membroTopo and capture nothing.
    a.codigo = [this](const QString& resposta) { return getCamposJsonString(resposta, QStringLiteral("codigo")); };
    a.chave = campo(Q_Romaneio, "codigo_veiculo");
    a.identificador = placa;
    a.chaveLog = romaneioTexto();
    a.mensagemFalha = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

} // namespace talvo::integrations
