// Apisul: the load reported as an SMP (monitored-trip request) over SOAP, its state read
// back and its cancellation. The send goes through the window's HTTPRIO, so its request
// text lands in mmRequest; the search and the cancellation use a client of their own.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/soap_contracts/ISMP.h"

#include "platform/dataaware/RichEdit.h"
#include "platform/db/Field.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Guard.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include <stdexcept>

namespace talvo::integrations {
namespace {

// The carrier is joined without (+), so a load that has no carrier gives no row at all, and
// MontaSMPApisul reports it with the same error as a load that does not exist. A :codigo_empresa
// of 0 turns the company filter into a comparison of the column with itself, so the load is then
// found by its number alone. The plate loses blanks and dashes: "ABC-1234" is read as "ABC1234".
const char* const kRomaneioApisul = R"(select r.sequencial_romaneio, r.codigo_veiculo, r.codigo_motorista,
       replace(replace(r.placa_veiculo, ' ', ''), '-', '') placa_veiculo,
       nvl(r.status_monitoramento, '0') status_monitoramento,
       t.razao_social transportadora_nome, t.cgc transportadora_cnpj,
       r.data_saida estimativainicio, r.data_saida, e.cgc cnpj_empresa, r.hora_saida horario_saida,
       r.observacoes, e.uf, r.id_tipo_operacao_transp
  from talvo_ven.romaneio r, talvo_fis.empresa e, talvo_ven.transportadora t
 where e.codigo_empresa = r.codigo_empresa
   and t.sequencial_transportadora = r.sequencial_transportadora
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

// A null :id_tipo_operacao_transp matches no row here, because SQL equality with null is never
// true; the caller then reads the code as 0.
const char* const kTipoOperacaoApisul = R"(select codigo_integracao_apisullog
  from talvo_ven.tipo_operacao_transp
 where id_tipo_operacao_transp = :id_tipo_operacao_transp)";

// Fleet type and carrier are outer-joined, so a vehicle lacking either is still reported with
// those fields blank. The vehicle itself is an inner join: a load without one yields no rows and
// the request goes out with an empty vehicle list.
const char* const kVeiculoApisul = R"(select e.codigo_equipamento codigo_veiculo,
       replace(replace(r.placa_veiculo, ' ', ''), '-', '') placa, e.uf_placa, tf.codigo_tipo,
       tf.descricao tipofrota, t.cgc transportadora_cnpj, e.numero_rastreador RASTREADOR,
       e.id_fabricante_rastreador ID_FABRICANTE, e.id_tipo_comunicacao_rastreador ID_TIPO_COMUNICACAO
  from talvo_ven.romaneio r, talvo_fro.equipamento e, talvo_fro.tipo_frota tf, talvo_ven.transportadora t
 where e.codigo_equipamento = r.codigo_veiculo
   and tf.codigo_tipo (+) = e.codigo_tipo_frota
   and t.sequencial_transportadora (+) = r.sequencial_transportadora
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

// Despite its alias, TipoMotorista describes the document: it is 2 for an entity of type 'J' and 1
// for the others, and MontaSMPApisul stores it in IdTipoDocumento.
const char* const kMotoristaApisul = R"(select f.nome motorista_nome, en.cpf_cnpj cpf_cnpj_moto,
       decode(en.tipo_entidade, 'J', 2, 1) TipoMotorista
  from talvo_ven.romaneio r, talvo_rh.funcionario f, talvo_ven.entidade en
 where f.codigo_funcionario = r.codigo_motorista
   and en.id_entidade = f.id_entidade
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

// A customer stop per order of the load: the shipment customer when set, the delivery place
// over the customer's address; stops abroad ('EX') are not monitored.
#define APISUL_RUA "translate(decode(le.sequencial_local_entrega, null, c.endereco, le.endereco), 'ÇÃÕ', 'CAO')"
// The outer join leaves sequencial_local_entrega null when the order has no delivery place, so the
// decode falls back to the customer's column. The test is on the key, not on the value: a delivery
// place with a blank number stays blank and does not borrow the customer's.
#define APISUL_NUM "decode(le.sequencial_local_entrega, null, c.numero, le.numero)"
// Shared by the stop list and the cargo query. Its columns must keep the number, order and types
// of the company row they are united with in kLocalEntregaApisul. The text ends inside the where
// clause, so a user can append further "and" conditions. The street is cut so that street, comma
// and number fit in 50 characters: with number "120" the street keeps 49 - 3 = 46, and 46 + 1 + 3
// = 50.
#define APISUL_PARADA                                                                                                  \
    "select 1 TIPO_PONTO, p.ordem_carregamento ORDEM, c.codigo_cliente CODIGO_CLIENTE,\n"                              \
    "       substr(translate(c.nome_fantazia, 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA,\n"                                 \
    "       substr(" APISUL_RUA ", 1, 49 - nvl(length(" APISUL_NUM "), 0)) || ',' || " APISUL_NUM " ENDERECO,\n"       \
    "       substr(" APISUL_NUM ", 1, 30) NUMERO,\n"                                                                   \
    "       substr(decode(le.sequencial_local_entrega, null, c.cidade, le.cidade), 1, 30) MUNICIPIO,\n"                \
    "       substr(decode(le.sequencial_local_entrega, null, c.bairro, le.bairro), 1, 30) BAIRRO,\n"                   \
    "       decode(le.sequencial_local_entrega, null, c.uf, le.uf) ESTADO,\n"                                          \
    "       talvo.so_numero(decode(le.sequencial_local_entrega, null, c.cep, le.cep)) CEP,\n"                          \
    "       substr(decode(le.sequencial_local_entrega, null, c.latitude, le.latitude), 1, 10) LATITUDE,\n"             \
    "       substr(decode(le.sequencial_local_entrega, null, c.longitude, le.longitude), 1, 10) LONGITUDE,\n"          \
    "       substr(replace(replace(replace(c.cgc, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"                        \
    "       (select ci.codigo_municipio_ibge from talvo_fin.cidade ci\n"                                               \
    "         where ci.id_cidade = decode(le.sequencial_local_entrega, null, c.codigo_cidade, le.codigo_cidade))\n"    \
    "         CODIGO_MUNICIPIO_IBGE,\n"                                                                                \
    "       'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA,\n"                                                      \
    "       (select sum(v.valor_contabil_total) from talvo_ven.v_relacao_faturamento v\n"                              \
    "         where v.sequencial_pedido = p.sequencial_pedido\n"                                                       \
    "           and v.sequencial_romaneio = p.sequencial_romaneio) VALOR,\n"                                           \
    "       p.sequencial_pedido SEQUENCIAL_PEDIDO\n"                                                                   \
    "  from talvo_ven.pedido p, talvo_fin.cliente c, talvo_fin.local_entrega le\n"                                     \
    " where c.codigo_cliente = nvl(p.codigo_cliente_remessa, p.codigo_cliente)\n"                                      \
    "   and le.sequencial_local_entrega (+) = p.sequencial_local_entrega\n"                                            \
    "   and nvl(decode(le.sequencial_local_entrega, null, c.uf, le.uf), ' ') <> 'EX'\n"                                \
    "   and p.sequencial_romaneio = :sequencial_romaneio\n"                                                            \
    "   and p.codigo_empresa = decode(:codigo_empresa, 0, p.codigo_empresa, :codigo_empresa)\n"

// The company first, as the origin; then the customer stops, the last loaded first.
const char* const kLocalEntregaApisul =
    "select * from (\n"
    "select 0 TIPO_PONTO, 0 ORDEM, e.codigo_empresa CODIGO_CLIENTE, e.razao_social NOME_FANTASIA,\n"
    "       e.endereco ENDERECO, e.numero NUMERO, e.cidade MUNICIPIO, to_char(null) BAIRRO, e.uf ESTADO, e.cep CEP,\n"
    "       to_char(null) LATITUDE, to_char(null) LONGITUDE, to_char(null) CNPJ,\n"
    "       to_number(null) CODIGO_MUNICIPIO_IBGE, to_char(null) PROJETO, to_char(null) TIPO_CARGA,\n"
    "       to_number(null) VALOR, to_number(null) SEQUENCIAL_PEDIDO\n"
    "  from talvo_ven.romaneio r, talvo_fis.empresa e\n"
    " where e.codigo_empresa = r.codigo_empresa\n"
    "   and r.sequencial_romaneio = :sequencial_romaneio\n"
    "   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)\n"
    "union all\n" APISUL_PARADA ")\n"
    " order by TIPO_PONTO, ORDEM desc, SEQUENCIAL_PEDIDO";

// The same stop narrowed to one order by the appended condition; MontaSMPApisul runs it once per
// customer stop for the project and cargo type.
const char* const kCargaApisul = "select * from (" APISUL_PARADA "   and p.sequencial_pedido = :sequencial_pedido)";

#undef APISUL_PARADA
#undef APISUL_RUA
#undef APISUL_NUM

const char* const kFusoHorario = "select fuso_horario from talvo_mat.estado where uf = :pUF";

// A null value and a column absent from the result both come back as an empty string, so a
// misspelt column name shows up as blank data and not as an error.
QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Null or absent columns become 0, which then travels to the provider as the id; callers that must
// tell "no value" from 0 have to test the field themselves.
int inteiro(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

const QColor azul = Qt::blue;
const QColor verde = QColor(0x00, 0x80, 0x00);

// The provider states that release a load for a new request. The match is exact, accents and case
// included, so a status worded in another way leaves the load tied to its SMP.
bool SMPReutilizavel(const QString& status)
{
    return status == u"Cancelada" || status == u"Não aprovada" || status == u"Recusada";
}

// "Código: 12 - texto" (success and warnings) or "Código: 12 - Mensagem: texto" (errors).
template <class A>
QStringList mensagens(const A& lista, const char* separador)
{
    // Null entries are skipped, so the result can be shorter than the list, and an empty result
    // means that nothing usable was sent. The send relies on this when it tests the success lines.
    QStringList linhas;
    for (const smp::RetornoMensagem2* m : lista)
        if (m)
            linhas << QStringLiteral("Código: ") + QString::number(m->Codigo()) + QString::fromUtf8(separador)
                    + m->Mensagem();
    return linhas;
}

// The request as the log keeps it: the access token never goes there in clear.
QString semToken(const QString& request)
{
    // Group 1 keeps the opening tag with its optional namespace prefix and group 2 the start of
    // the closing one, so the XML stays readable: "<ns1:token>12345</ns1:token>" becomes
    // "<ns1:token>********</ns1:token>". Any log row that stores the request has to pass through
    // here.
    static const QRegularExpression token(QStringLiteral("(<(?:\\w+:)?token>)[^<]*(</)"));
    return QString(request).replace(token, QStringLiteral("\\1********\\2"));
}

} // namespace

// Must run before any of the Apisul handlers: it gives the queries their statements and installs
// the request hook.
void TF_IntegracaoMonitoramentoViagens::preparaApisul()
{
    preparaConsultas({
             {&Q_RomaneioApisul, kRomaneioApisul},
             {&Q_TipoOPeracaoApisul, kTipoOperacaoApisul},
             {&Q_VeiculoApisul, kVeiculoApisul},
             {&Q_MotoristaApisul, kMotoristaApisul},
             {&Q_LocalEntregaApisul, kLocalEntregaApisul},
             {&Q_CargaApisul, kCargaApisul}});
    // The lambda captures this, which holds because HTTPRIO is a member and does not outlive the
    // window. The send's log rows read the request back from mmRequest, so without the hook they
    // would carry no request for the call.
    HTTPRIO.OnBeforeExecute = [this](const QString& metodo, QByteArray& request) { HTTPRIOBeforeExecute(metodo, request); };
}

// Uses a query of its own, so no cursor of the window moves. An unknown state and a null zone both
// give an empty string, and the departure time is then built without an offset.
QString TF_IntegracaoMonitoramentoViagens::BuscaFusoHorario(const QString& UF)
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL().SetText(QString::fromLatin1(kFusoHorario));
    q.ParamByName(QStringLiteral("pUF"))->SetAsString(UF);
    q.Open();
    return q.IsEmpty() ? QString() : campo(q, "fuso_horario");
}

// Reads the row on which Q_ParametrosIntegracao currently stands, so that query must already be
// positioned on the Apisul resource. Blank text, letters and values beyond the int range all
// raise, and token keeps its former value then. The send calls this inside its try block and logs
// the failure; the search and the cancellation call it outside theirs, so the error reaches their
// caller.
int TF_IntegracaoMonitoramentoViagens::tokenApisul()
{
    bool ok = false;
    const int valor = campo(Q_ParametrosIntegracao, "token").toInt(&ok);
    if (!ok)
        throw std::runtime_error("Token de acesso da API não é um número inteiro, verifique no Console de Integração");
    token = valor;
    return valor;
}

// Builds the whole request from freshly opened queries and raises when the load, its date or its
// time is missing. Vehicles, drivers and stops are allocated with new, put in arrays of pointers
// and handed to the trip through those arrays; the caller owns the returned trip and must keep it
// alive until the call has ended.
std::unique_ptr<smp::SMPModeloIntegracao2> TF_IntegracaoMonitoramentoViagens::MontaSMPApisul()
{
    abreRomaneio(Q_RomaneioApisul);
    if (Q_RomaneioApisul.IsEmpty())
        throw std::runtime_error(("Romaneio " + romaneioTexto() + " não encontrado ou sem transportadora").toStdString());
    // The day comes from one column and the time from another, so both must be present before the
    // text is put together.
    db::Field* saida = Q_RomaneioApisul.FieldByName(QStringLiteral("data_saida"));
    db::Field* horario = Q_RomaneioApisul.FieldByName(QStringLiteral("horario_saida"));
    if (saida->IsNull() || horario->IsNull())
        throw std::runtime_error(("Romaneio " + romaneioTexto() + " sem data e horário de saída").toStdString());
    const QString fuso = BuscaFusoHorario(campo(Q_RomaneioApisul, "uf"));
    // The parts are joined into an XML Schema date-time. A departure at 08:30:00 in a state whose
    // zone is "-03:00" ends in "T08:30:00.000-03:00".
    const QString inicio = format::FormatDateTime(QStringLiteral("yyyy-mm-dd"), saida->AsDateTime()) + u'T'
        + format::TimeToStr(horario->AsDateTime()) + QStringLiteral(".000") + fuso;

    std::unique_ptr<smp::SMPModeloIntegracao2> viagem = std::make_unique<smp::SMPModeloIntegracao>();
    viagem->DataInicioViagem = new soap::TXSDateTime(soap::TXSDateTime::parse(inicio.toStdString()));

    Q_TipoOPeracaoApisul.Close();
    // A missing operation type is bound as null, not as the 0 that a numeric read could supply;
    // the query then finds nothing and IdTipoOperacao becomes 0.
    if (db::Field* tipo = Q_RomaneioApisul.FieldByName(QStringLiteral("id_tipo_operacao_transp")); tipo->IsNull())
        Q_TipoOPeracaoApisul.ParamByName(QStringLiteral("id_tipo_operacao_transp"))->Clear();
    else
        Q_TipoOPeracaoApisul.ParamByName(QStringLiteral("id_tipo_operacao_transp"))->SetAsFloat(tipo->AsFloat());
    Q_TipoOPeracaoApisul.Open();
    viagem->IdTipoOperacao = static_cast<smp::I16>(inteiro(Q_TipoOPeracaoApisul, "codigo_integracao_apisullog"));
    // Taken from Q_Parametros, which this method does not open: it has to stand on the company's
    // row beforehand.
    viagem->CNPJEmbarcador = campo(Q_Parametros, "cnpj_embarcador_apisullog");
    viagem->CNPJTransportadora = campo(Q_RomaneioApisul, "TRANSPORTADORA_CNPJ");
    viagem->Observacao = campo(Q_RomaneioApisul, "OBSERVACOES");

    abreRomaneio(Q_VeiculoApisul);
    smp::ArrayOfVeiculoModeloIntegracao veiculos;
    for (Q_VeiculoApisul.First(); !Q_VeiculoApisul.Eof(); Q_VeiculoApisul.Next()) {
        auto* v = new smp::VeiculoModeloIntegracao;
        // Stored before it is filled; the array holds the pointer, so the fields set below still
        // reach the trip.
        veiculos.push_back(v);
        v->EmitenteCNPJ = campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ");
        v->IdTipoClassificacao = smp::I16(1);
        v->TipoVeiculo = campo(Q_VeiculoApisul, "TIPOFROTA");
        v->IdPerfil = smp::I16(1);
        v->IdTipoFaturamento = smp::U8(2);
        v->Placa = campo(Q_VeiculoApisul, "PLACA");
        v->Autonomo = true;
        // Each vehicle holds its own tracker array, so each tracker is freed once.
        auto* r = new smp::RastreadorModeloIntegracao;
        // A tracker entry is added for every vehicle, even when the equipment has none registered:
        // the ids are then 0 and the number is empty.
        r->IdFabricante = inteiro(Q_VeiculoApisul, "ID_FABRICANTE");
        r->EmitenteCNPJ = campo(Q_VeiculoApisul, "TRANSPORTADORA_CNPJ");
        r->Numero = campo(Q_VeiculoApisul, "RASTREADOR");
        r->IdTipoComunicacao = static_cast<smp::U8>(inteiro(Q_VeiculoApisul, "ID_TIPO_COMUNICACAO"));
        smp::ArrayOfRastreadorModeloIntegracao rastreadores;
        rastreadores.push_back(r);
        v->Rastreadores = rastreadores;
    }
    viagem->Veiculos = veiculos;

    abreRomaneio(Q_MotoristaApisul);
    smp::ArrayOfMotoristaModeloIntegracao motoristas;
    for (Q_MotoristaApisul.First(); !Q_MotoristaApisul.Eof(); Q_MotoristaApisul.Next()) {
        auto* m = new smp::MotoristaModeloIntegracao;
        motoristas.push_back(m);
        m->Nome = campo(Q_MotoristaApisul, "motorista_nome");
        m->IdTipoMotorista = smp::I16(1);
        m->NumeroDocumento = campo(Q_MotoristaApisul, "cpf_cnpj_moto");
        m->IdTipoDocumento = static_cast<smp::I16>(inteiro(Q_MotoristaApisul, "TipoMotorista"));
    }
    viagem->Motoristas = motoristas;

    abreRomaneio(Q_LocalEntregaApisul);
    smp::ArrayOfSMPPontoModeloIntegracao pontos;
    // Marks the origin by position alone, so it depends on the query's sort: TIPO_PONTO 0 (the
    // company) comes before 1 (the customers). Loading orders 1, 2, 3 give the stops company, 3,
    // 2, 1. Oracle sorts nulls first in a descending order, so an order with no loading position
    // comes right after the company.
    bool primeiro = true;
    for (Q_LocalEntregaApisul.First(); !Q_LocalEntregaApisul.Eof(); Q_LocalEntregaApisul.Next()) {
        auto* p = new smp::SMPPontoModeloIntegracao;
        pontos.push_back(p);
        const QString nome = campo(Q_LocalEntregaApisul, "NOME_FANTASIA");
        p->Identificador = campo(Q_LocalEntregaApisul, "CODIGO_CLIENTE") + QStringLiteral(" - ") + nome;
        p->Apelido = nome;
        // A customer's street already ends with "," and the number: the number goes once.
        const QString endereco = campo(Q_LocalEntregaApisul, "ENDERECO");
        const QString numero = u',' + campo(Q_LocalEntregaApisul, "NUMERO");
        // "RUA A,120" with number "120" is left alone, while the company's "RUA B" with number
        // "10" becomes "RUA B,10". A customer without a number has "RUA A," and the suffix is just
        // ",", so it is not doubled either.
        p->Endereco = endereco.endsWith(numero) ? endereco : endereco + numero;
        p->Cidade = campo(Q_LocalEntregaApisul, "MUNICIPIO");
        p->Estado = campo(Q_LocalEntregaApisul, "ESTADO");
        p->Pais = QStringLiteral("BR");
        p->CEP = campo(Q_LocalEntregaApisul, "CEP");
        p->TempoPermanencia = 1;
        // The origin is type 1 and later stops are type 2; only the latter carry cargo.
        p->IdTipoPontoSMP = smp::U8(primeiro ? 1 : 2);
        if (!primeiro) {
            // The parameters change with each stop, so the query is closed and reopened; otherwise
            // it would keep the previous order's row.
            Q_CargaApisul.Close();
            Q_CargaApisul.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
            Q_CargaApisul.ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(vSequencialRomaneio);
            Q_CargaApisul.ParamByName(QStringLiteral("sequencial_pedido"))
                ->SetAsFloat(Q_LocalEntregaApisul.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
            Q_CargaApisul.Open();
            auto* carga = new smp::SMPPontoCargaModeloIntegracao;
            smp::ArrayOfSMPPontoCargaModeloIntegracao cargas;
            cargas.push_back(carga);
            // The copy holds the same pointer, so the fields filled in below still reach the stop.
            p->Cargas = cargas;
            carga->Projeto = campo(Q_CargaApisul, "PROJETO");
            carga->TipoCarga = campo(Q_CargaApisul, "TIPO_CARGA");
            // An order without billed notes has no value: it travels as 0.
            QString valor = campo(Q_LocalEntregaApisul, "VALOR").replace(u',', u'.');
            // TXSDecimal gets a decimal point whatever separator the field's text used: "1234,5"
            // is passed as "1234.5".
            carga->ValorCarga = new soap::TXSDecimal(valor.isEmpty() ? QStringLiteral("0") : valor);
        }
        primeiro = false;
    }
    viagem->Pontos = pontos;
    return viagem;
}

// Registers the load once. Q_ParametrosIntegracao must stand on the resource row, since the token,
// resource name and API id are read from it. Results are told through the coloured lines, the log
// row and vViagemFaturada; the log status is 200 for an accepted request, 400 for one the provider
// refused and 500 for an exception.
void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(QObject*)
{
    const QString recurso = campo(Q_ParametrosIntegracao, "nome_recurso");
    const double idApi = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_api"))->AsFloat();
    const QString carga = romaneioTexto();
    // Reopened on each click so that the check sees the load as stored now, not as it was when the
    // window was loaded. A load that already has an SMP ends here, with no call and no log row,
    // and vViagemFaturada is left as it was.
    abreRomaneio(Q_ValidaStatusRomaneio);
    if (!campo(Q_ValidaStatusRomaneio, "AnoSMP").isEmpty()) {
        exibirLog(QStringLiteral("Romaneio já possui SMP"), verde);
        return;
    }
    try {
        exibirLog(QStringLiteral("Enviando Romaneio:") + carga, Qt::black);
        // Inside the try on purpose of the outcome: a bad token or an incomplete load is shown in
        // red and logged as 500 by the outer handler, before anything is sent.
        tokenApisul();
        std::unique_ptr<smp::SMPModeloIntegracao2> viagem = MontaSMPApisul();
        std::unique_ptr<smp::RetornoInsereSMP2> retorno;
        try {
            HTTPRIO.timeoutMs = tempoLimiteMs;
            // The raw pointer is only lent to the call; viagem still owns the request. HTTPRIO is
            // passed in so that the hook set by preparaApisul sees this request, and its time-out
            // must be set before the call.
            retorno = smp::GetISMP(false, QString(), &HTTPRIO)->InsereSMP(token, viagem.get());
            if (!retorno)
                throw std::runtime_error("Resposta do serviço SMP sem resultado");
        } catch (const std::exception& e) {
            const QString erro = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
            exibirLog(erro, Qt::red);
            GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("InsereSMP"), erro, semToken(mmRequest->toPlainText()), carga, 500,
                                     idApi);
            // retorno may be null at this point, so nothing below may run.
            ui::Abort();
        }
        if (retorno->TransacaoOk()) {
            const QStringList sucesso = mensagens(retorno->MensagensSucesso(), " - ");
            for (const QString& linha : sucesso)
                exibirLog(linha, verde);
            // A reply that carries the SMP's number and year registered it, success message or
            // not: left unstored, the next send would register a second SMP.
            if (!sucesso.isEmpty() || (retorno->NumeroSMP.specified() && retorno->AnoSMP.specified())) {
                // Number and year are kept in one text column as "number/year": number 4512 and
                // year 24 are stored as "4512/24". The search and the cancellation need both parts
                // to address the SMP.
                executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = '7', "
                                       "id_integracao_apisul = :id WHERE sequencial_romaneio = :romaneio"),
                        {{QStringLiteral("id"),
                          QString::number(retorno->NumeroSMP()) + u'/' + QString::number(retorno->AnoSMP())},
                         {QStringLiteral("romaneio"), vSequencialRomaneio}});
                // Set after the update has run, so a failing update jumps to the outer handler and
                // leaves the flag unchanged for the window that reads viagemFaturada().
                vViagemFaturada = true;
            }
            // Warnings are shown but do not change the outcome; the row below is still logged as
            // 200.
            for (const QString& linha : mensagens(retorno->MensagensAviso(), " - "))
                exibirLog(linha, azul);
            exibirLog(QStringLiteral("SMP Inserido"), verde);
            // The row stores memoRetorno's text as it stands now, so lines meant for the log have
            // to be shown before this call.
            GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("InsereSMP"), memoRetorno->toPlainText(),
                                     semToken(mmRequest->toPlainText()), carga, 200, idApi);
        } else {
            for (const QString& linha : mensagens(retorno->MensagensErro(), " - Mensagem: "))
                exibirLog(linha, Qt::red);
            GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("InsereSMP"), memoRetorno->toPlainText(),
                                     semToken(mmRequest->toPlainText()), carga, 400, idApi);
        }
    } catch (const std::exception& e) {
        // Reports failures outside the service call, such as an invalid token or a load without
        // departure time. It does not abort: the method returns normally and the caller learns of
        // the failure from the text.
        const QString erro = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
        exibirLog(erro, Qt::red);
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("InsereSMP"), erro, semToken(mmRequest->toPlainText()), carga, 500,
                                 idApi);
    }
}

// Asks the provider for the state of the stored SMP and, when that state is final without a valid
// SMP, frees the load so that btnApisulEnviaClick accepts it again. It needs the same positioned
// Q_ParametrosIntegracao as the send.
void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(QObject*)
{
    const QString recurso = campo(Q_ParametrosIntegracao, "nome_recurso");
    const double idApi = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_api"))->AsFloat();
    const QString carga = romaneioTexto();
    abreRomaneio(Q_ValidaStatusRomaneio);
    if (campo(Q_ValidaStatusRomaneio, "NumeroSMP").isEmpty()) {
        exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), azul);
        return;
    }
    exibirLog(QStringLiteral("Iniciando Busca Romaneio:") + carga, Qt::black);
    tokenApisul();
    std::unique_ptr<smp::RetornoBuscaSMP2> retorno;
    try {
        smp::BuscaSMPModeloIntegracao busca;
        // toInt gives 0 for text that is no number; the check above has only ruled out an empty
        // one.
        busca.NumeroSMP = campo(Q_ValidaStatusRomaneio, "NumeroSMP").toInt();
        busca.AnoSMP = static_cast<smp::I16>(campo(Q_ValidaStatusRomaneio, "AnoSMP").toInt());
        // This service object has its own transport, so the window's time-out has to be set on it
        // again. mmRequest is not refreshed by this call, which is why the log rows here pass an
        // empty request.
        std::unique_ptr<smp::ISMP> servico = smp::GetISMP();
        servico->HTTPRIO().timeoutMs = tempoLimiteMs;
        retorno = servico->BuscaSMP(token, &busca);
        if (!retorno)
            throw std::runtime_error("Resposta do serviço SMP sem resultado");
    } catch (const std::exception& e) {
        const QString erro = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
        exibirLog(erro, Qt::red);
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("BuscaSMP"), erro, QString(), carga, 500, idApi);
        ui::Abort();
    }
    if (retorno->TransacaoOk()) {
        // A reply without an SMP counts as an empty status, which is not reusable, so the load
        // keeps its number.
        const QString status = retorno->SMP() ? retorno->SMP()->Status() : QString();
        exibirLog(status, verde);
        if (SMPReutilizavel(status)) {
            exibirLog(QStringLiteral("Executando update para reutilização do SMP"), azul);
            // Undoes what the send stored: both columns go back together, as a status of '0' with
            // the old id left in place would describe a load that is at once unsent and
            // registered.
            executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = '0', id_integracao_apisul = NULL "
                                   "WHERE sequencial_romaneio = :romaneio"),
                    {{QStringLiteral("romaneio"), vSequencialRomaneio}});
            exibirLog(QStringLiteral("Update concluído"), verde);
        }
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("BuscaSMP"), memoRetorno->toPlainText(), QString(), carga,
                                 200, idApi);
    } else {
        for (const QString& linha : mensagens(retorno->MensagensErro(), " - Mensagem: "))
            exibirLog(linha, Qt::red);
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("BuscaSMP"), memoRetorno->toPlainText(), QString(), carga,
                                 400, idApi);
    }
}

// Cancels the stored SMP at the provider first and clears it locally only afterwards, so a failed
// or refused call leaves the load's number available for another try.
void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(QObject*)
{
    const QString recurso = campo(Q_ParametrosIntegracao, "nome_recurso");
    const double idApi = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_api"))->AsFloat();
    const QString carga = romaneioTexto();
    // Comes before the SMP check, so an invalid token raises even for a load that has nothing to
    // cancel.
    tokenApisul();
    abreRomaneio(Q_ValidaStatusRomaneio);
    if (campo(Q_ValidaStatusRomaneio, "NumeroSMP").isEmpty()) {
        exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), azul);
        return;
    }
    exibirLog(QStringLiteral("Cancelando Romaneio:") + carga, Qt::black);
    std::unique_ptr<smp::RetornoCancelaSMP2> retorno;
    try {
        smp::CancelaSMPModeloIntegracao cancela;
        cancela.NumeroSMP = campo(Q_ValidaStatusRomaneio, "NumeroSMP").toInt();
        cancela.AnoSMP = static_cast<smp::I16>(campo(Q_ValidaStatusRomaneio, "AnoSMP").toInt());
        std::unique_ptr<smp::ISMP> servico = smp::GetISMP();
        servico->HTTPRIO().timeoutMs = tempoLimiteMs;
        retorno = servico->CancelaSMP(token, &cancela);
        if (!retorno)
            throw std::runtime_error("Resposta do serviço SMP sem resultado");
    } catch (const std::exception& e) {
        const QString erro = QStringLiteral("Erro: ") + QString::fromUtf8(e.what());
        exibirLog(erro, Qt::red);
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("CancelamentoSMP"), erro, QString(), carga, 400, idApi);
        // Leaves before retorno is read, as it may be null, and before the update that would
        // release the load.
        ui::Abort();
    }
    if (retorno->TransacaoOk()) {
        // An accepted transaction is not enough: the load is released only when the reply also
        // says that the SMP was cancelled.
        if (retorno->SMPCancelada()) {
            // The same reset as in the search, after which the load can be sent as new.
            executa(QStringLiteral("UPDATE talvo_ven.romaneio SET status_monitoramento = '0', id_integracao_apisul = NULL "
                                   "WHERE sequencial_romaneio = :romaneio"),
                    {{QStringLiteral("romaneio"), vSequencialRomaneio}});
            GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("CancelamentoSMP"), memoRetorno->toPlainText(), QString(),
                                     carga, 200, idApi);
            exibirLog(QStringLiteral("Cancelamento SMP Concluído"), verde);
        }
    } else {
        // On a refusal the provider's reasons are shown first, so that the log row below includes
        // them; the load's columns stay untouched.
        for (const QString& linha : mensagens(retorno->MensagensErro(), " - Mensagem: "))
            exibirLog(linha, Qt::red);
        GravaLogIntegracaoViagem(recurso, 0, QStringLiteral("CancelamentoSMP"), memoRetorno->toPlainText(), QString(),
                                 carga, 400, idApi);
    }
}

} // namespace talvo::integrations
