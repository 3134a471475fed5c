#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/registry/RegistroIntegracao.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramento.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/db/Field.h"
#include "platform/format/DateTime.h"
#include "platform/json/Json.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace talvo::integrations {

TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

const QColor TF_IntegracaoMonitoramentoViagens::corDestaque = QColor(0x00, 0x78, 0xD7);

namespace {

const QString kEmpresa = QStringLiteral("codigo_empresa = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)");

const char* const kParametros = R"(select layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, codigo_pgr_padrao,
       id_api_ravex, id_empresa_ravex, id_embarcador_ravex, id_api_apisul, cnpj_embarcador_apisullog
  from talvo_ven.parametros
 where codigo_empresa = :codigo_empresa)";

const char* const kParametrosIntegracao = R"(select a.id_integracao_api, a.nome integracao, trim(a.dominio) operador, a.usuario, a.senha,
       trim(a.token) token, upper(r.nome_recurso) nome_recurso, a.url || r.stored_procedure recurso,
       r.id_integracao_recurso, to_date(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') dataInicial
  from talvo_mat.integracao_api a, talvo_mat.integracao_recurso r
 where r.id_integracao_api = a.id_integracao_api
   and a.id_integracao_api = :id_integracao_api
   and upper(r.nome_recurso) = upper(:nome_recurso))";

const char* const kValidaToken = R"(select a.nome integracao, r.nome_recurso, a.token, r.ponteiro_integracao ponteiro,
       to_char(to_date(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + 120 / 1440, 'dd/mm/yyyy hh24:mi:ss') validade_token,
       r.frequencia
  from talvo_mat.integracao_api a, talvo_mat.integracao_recurso r
 where r.id_integracao_api = a.id_integracao_api
   and a.id_integracao_api = :id_integracao_api
   and upper(r.nome_recurso) = upper(:nome_recurso))";

// One row per order of the load; the vehicle is required, the driver is not.
const char* const kRomaneio = R"(select nvl(r.id_viagem_trafegus, 0) id_viagem_trafegus,
       nvl(p.rota_monitoramento_id, '0') rota_monitoramento_id,
       lpad(p.sequencial_pedido, 15, '0') sequencial_pedido,
       nvl(r.status_monitoramento, '0') status_monitoramento,
       r.sequencial_romaneio,
       decode(p.rota_monitoramento_id, null, 1, 0) rota_monitoramento_pendente,
       r.codigo_veiculo, r.codigo_motorista,
       replace(r.placa_veiculo, ' ', '') placa_veiculo,
       decode(e.tipo_rodado, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7, null) tipo_rodado,
       en.cpf_cnpj cpf_cnpj_motorista, f.nome, f.id_entidade id_entidade_motorista, f.id_motorista_trafegus,
       r.polyline_roteirizador
  from talvo_ven.romaneio r, talvo_ven.pedido p, talvo_fro.equipamento e, talvo_rh.funcionario f, talvo_ven.entidade en
 where p.sequencial_romaneio = r.sequencial_romaneio
   and e.codigo_equipamento = r.codigo_veiculo
   and f.codigo_funcionario (+) = r.codigo_motorista
   and en.id_entidade (+) = f.id_entidade
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
 order by p.ordem_carregamento, p.sequencial_pedido)";

const char* const kValidaStatusRomaneio = R"(select nvl(status_monitoramento, '0') status_monitoramento,
       substr(to_char(id_integracao_apisul), 1, instr(to_char(id_integracao_apisul), '/') - 1) NumeroSMP,
       substr(to_char(id_integracao_apisul), instr(to_char(id_integracao_apisul), '/') + 1) AnoSMP
  from talvo_ven.romaneio
 where sequencial_romaneio = :sequencial_romaneio
   and codigo_empresa = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa))";

const char* const kBuscaAjudanteRomaneio = R"(select t.razao_social, m.nome motorista_nome,
       a1.id_entidade id_entidade_entregador, e1.cpf_cnpj cpf_cnpj_entregador, a1.nome entregador_nome,
       a2.id_entidade id_entidade_entregador2, e2.cpf_cnpj cpf_cnpj_entregador2, a2.nome entregador_nome2,
       substr(talvo_fro.descricao_equipamento(r.codigo_veiculo), 1, 100) veiculo_descricao,
       decode(r.codigo_entregador, null, decode(r.codigo_entregador2, null, 0, 1), 1) possui_entregador
  from talvo_ven.romaneio r, talvo_ven.transportadora t, talvo_rh.funcionario m,
       talvo_rh.funcionario a1, talvo_ven.entidade e1, talvo_rh.funcionario a2, talvo_ven.entidade e2
 where t.sequencial_transportadora (+) = r.sequencial_transportadora
   and m.codigo_funcionario (+) = r.codigo_motorista
   and a1.codigo_funcionario (+) = r.codigo_entregador
   and e1.id_entidade (+) = a1.id_entidade
   and a2.codigo_funcionario (+) = r.codigo_entregador2
   and e2.id_entidade (+) = a2.id_entidade
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

const char* const kValidaRotaIdRomaneio = R"(select p.rota_monitoramento_id, p.sequencial_pedido
  from talvo_ven.pedido p, talvo_ven.romaneio r
 where p.sequencial_romaneio = r.sequencial_romaneio
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
   and p.rota_monitoramento_id is null
 order by p.sequencial_pedido)";

const char* const kValidaRotaMonitoramentoPOI = R"(select distinct p.rota_monitoramento_poi, p.rota_monitoramento_id
  from talvo_ven.pedido p, talvo_ven.romaneio r
 where p.sequencial_romaneio = r.sequencial_romaneio
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
   and p.rota_monitoramento_poi is not null
 order by p.rota_monitoramento_id, p.rota_monitoramento_poi)";

// The order with its customer (the shipment customer when set) and delivery place.
const char* const kPedido = R"(select p.sequencial_pedido, p.data_entrega, p.data_emissao,
       (select sum(ip.quantidade * ip.valor_unitario) from talvo_ven.item_pedido ip
         where ip.sequencial_pedido = p.sequencial_pedido) valor,
       p.observacao, c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social,
       substr(talvo.so_numero(talvo_ven.pkg_entidade.telefone_entidade(c.id_entidade)), 1, 20) TELEFONE,
       c.e_mail, c.contato,
       decode(le.sequencial_local_entrega, null,
              c.endereco || decode(c.numero, null, '', ', ' || c.numero),
              le.endereco || decode(le.numero, null, '', ', ' || le.numero)) ENDERECO,
       nvl(decode(le.sequencial_local_entrega, null, c.bairro, le.bairro), ' ') BAIRRO,
       substr(talvo.so_numero(decode(le.sequencial_local_entrega, null, c.cep, le.cep)), 1, 10) CEP,
       nvl(nvl(le.longitude, c.longitude), 0) longitude, nvl(nvl(le.latitude, c.latitude), 0) latitude,
       nvl(le.uf, c.uf) UF, nvl(le.cidade, c.cidade) cidade,
       decode(le.uf, null, 'cliente', 'localEntrega') identificaUF,
       decode(le.uf, null, c.id_cidade_ravex, le.id_cidade_ravex) id_cidade_Ravex,
       decode(le.uf, null, c.id_uf_ravex, le.id_uf_ravex) id_uf_ravex,
       p.sequencial_local_entrega, tc.id_integracao_ravex grupoReferenciaId,
       c.id_integracao_ravex pontoReferenciaId, p.id_integracao_ravex ped_integracao_ravex
  from talvo_ven.pedido p, talvo_fin.cliente c, talvo_fin.local_entrega le, talvo_fin.tipo_cliente tc
 where c.codigo_cliente = nvl(p.codigo_cliente_remessa, p.codigo_cliente)
   and le.sequencial_local_entrega (+) = p.sequencial_local_entrega
   and tc.sequencial_tipo_cliente (+) = c.sequencial_tipo_cliente
   and p.sequencial_pedido = :sequencial_pedido
   and p.codigo_empresa = decode(:codigo_empresa, 0, p.codigo_empresa, :codigo_empresa))";

const char* const kValidaClienteRavex = R"(select c.codigo_cliente, c.sequencial_tipo_cliente, c.id_integracao_ravex cliente_integracao_ravex,
       tc.id_integracao_ravex tipo_cliente_integracao_ravex
  from talvo_fin.cliente c, talvo_fin.tipo_cliente tc
 where tc.sequencial_tipo_cliente (+) = c.sequencial_tipo_cliente
   and c.codigo_cliente = :codigo_cliente)";

void prepara(db::Query& q, const char* sql)
{
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
}

QString texto(db::Query& q, const char* campo)
{
    db::Field* f = q.FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

ui::TColor corTColor(const QColor& cor)
{
    return (cor.blue() << 16) | (cor.green() << 8) | cor.red();
}

QString numeroTexto(double valor)
{
    return QString::number(valor, 'f', 0);
}

QPushButton* botao(QWidget* dono, const char* nome, const QString& caption, bool visivel)
{
    auto* b = new QPushButton(caption, dono);
    b->setObjectName(QString::fromLatin1(nome));
    b->setVisible(visivel);
    return b;
}

dataaware::TDBText* dbTexto(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo)
{
    auto* t = new dataaware::TDBText(QString::fromLatin1(nome), dono);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    return t;
}

} // namespace

QString MensagemStatusRetorno(int status)
{
    if (status == 400 || status == 404)
        return QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
    if (status == 401)
        return QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
    if (status == 403)
        return QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
    if (status >= 400 && status <= 499)
        return QStringLiteral("Falha de Comunicação");
    return {};
}

void ValidaStatusRetorno(int status)
{
    const QString mensagem = MensagemStatusRetorno(status);
    if (!mensagem.isEmpty())
        throw std::runtime_error(mensagem.toStdString());
}

QString TipoLogIntegracaoViagem(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("INCLUSÃO");
    case 1: return QStringLiteral("ALTERAÇÃO");
    case 2: return QStringLiteral("CONSULTA");
    case 3: return QStringLiteral("EXCLUSÃO");
    case 4: return QStringLiteral("PATCH");
    default: return {};
    }
}

QString SituacaoLogIntegracaoViagem(int status, int& resolve)
{
    resolve = 1;
    if (status >= 200 && status <= 299) {
        resolve = 0;
        return QStringLiteral("Integração Concluida");
    }
    if (status >= 300 && status <= 414)
        return QStringLiteral("Integração Pendente (Cliente)");
    if (status >= 500 && status <= 511)
        return QStringLiteral("Integração Pendente (Servidor)");
    if (status == 999)
        return QStringLiteral("Integração Pendente (Falha)");
    return QStringLiteral("ERRO DESCONHECIDO");
}

QString MascaraSegredosJson(const QString& json, const QStringList& membros)
{
    json::Json j = json::parse(json);
    if (!json::isValid(j) || !j.is_object())
        return json;
    bool mudou = false;
    for (const QString& m : membros) {
        const std::string chave = m.toStdString();
        if (j.contains(chave)) {
            j[chave] = "********";
            mudou = true;
        }
    }
    return mudou ? json::toText(j) : json;
}

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(QStringLiteral("Integração Monioramento de Viagem"));
    resize(809, 468);
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));

    {
        const QString env = qEnvironmentVariable("TALVO_TRAFEGUS_APP");
        const QSettings settings;
        codigoAppTrafegus = env.isEmpty() ? settings.value(QStringLiteral("integracoes/trafegus_app_codigo")).toString() : env;
    }

    preparaConsultas({
             {&Q_Parametros, kParametros},
             {&Q_ParametrosIntegracao, kParametrosIntegracao},
             {&Q_ValidaToken, kValidaToken},
             {&Q_Romaneio, kRomaneio},
             {&Q_ValidaStatusRomaneio, kValidaStatusRomaneio},
             {&Q_BuscaAjudanteRomaneio, kBuscaAjudanteRomaneio},
             {&Q_ValidaRotaIdRomaneio, kValidaRotaIdRomaneio},
             {&Q_ValidaRotaMonitoramentoPOI, kValidaRotaMonitoramentoPOI},
             {&Q_Pedido, kPedido},
             {&Q_ValidaClienteRavex, kValidaClienteRavex}});
    preparaTrafegus();
    preparaRavex();
    preparaApisul();
    DS_Romaneio.SetDataSet(&Q_Romaneio);

    auto* layoutJanela = new QVBoxLayout(this);
    pnlRomaneio = new QFrame(this);
    pnlRomaneio->setObjectName(QStringLiteral("pnlRomaneio"));
    auto* cab = new QHBoxLayout(pnlRomaneio);
    cab->addWidget(new QLabel(QStringLiteral("Romaneio:"), pnlRomaneio));
    dbRomaneio = dbTexto(pnlRomaneio, "dbRomaneio", &DS_Romaneio, "sequencial_romaneio");
    cab->addWidget(dbRomaneio);
    cab->addWidget(new QLabel(QStringLiteral("Transportador:"), pnlRomaneio));
    dbCodTransportador = dbTexto(pnlRomaneio, "dbCodTransportador", &DS_Romaneio, "id_entidade_motorista");
    cab->addWidget(dbCodTransportador);
    dbTransportador = dbTexto(pnlRomaneio, "dbTransportador", &DS_Romaneio, "nome");
    cab->addWidget(dbTransportador);
    cab->addWidget(new QLabel(QStringLiteral("Placa:"), pnlRomaneio));
    dbPlaca = dbTexto(pnlRomaneio, "dbPlaca", &DS_Romaneio, "placa_veiculo");
    cab->addWidget(dbPlaca);
    cab->addStretch();
    layoutJanela->addWidget(pnlRomaneio);

    gbProgresso = new QGroupBox(QStringLiteral(" Progresso "), this);
    gbProgresso->setObjectName(QStringLiteral("gbProgresso"));
    auto* prog = new QVBoxLayout(gbProgresso);
    memoRetorno = new dataaware::TRichEdit(QStringLiteral("memoRetorno"), gbProgresso);
    memoRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoRetorno->SetReadOnly(true);
    prog->addWidget(memoRetorno);
    mmRequest = new QPlainTextEdit(gbProgresso);
    mmRequest->setObjectName(QStringLiteral("mmRequest"));
    mmRequest->setVisible(false);
    prog->addWidget(mmRequest);
    layoutJanela->addWidget(gbProgresso, 1);

    pnlOperacoes = new QGroupBox(QStringLiteral("Operações"), this);
    pnlOperacoes->setObjectName(QStringLiteral("pnlOperacoes"));
    auto* ops = new QHBoxLayout(pnlOperacoes);
    btn_Envia = botao(pnlOperacoes, "btn_Envia", QStringLiteral("Envia"), true);
    btnCorrige = botao(pnlOperacoes, "btnCorrige", QStringLiteral("Resolve"), true);
    btnCancela = botao(pnlOperacoes, "btnCancela", QStringLiteral("Cancela"), true);
    btnEnviaCarga = botao(pnlOperacoes, "btnEnviaCarga", QStringLiteral("Envia Carga"), false);
    btnProcessaRetorno = botao(pnlOperacoes, "btnProcessaRetorno", QStringLiteral("Processa Retorno"), false);
    btnCancelaRota = botao(pnlOperacoes, "btnCancelaRota", QStringLiteral("Cancelar Rotas"), false);
    btnEnviaPedidos = botao(pnlOperacoes, "btnEnviaPedidos", QStringLiteral("Envia Pedidos"), false);
    btnApisulEnvia = botao(pnlOperacoes, "btnApisulEnvia", QStringLiteral("Envia Apisul"), false);
    btnApisulEnvia->setStyleSheet(QStringLiteral("color: blue;"));
    btnApisulCancela = botao(pnlOperacoes, "btnApisulCancela", QStringLiteral("Cancela Apisul"), false);
    btnApisulBusca = botao(pnlOperacoes, "btnApisulBusca", QStringLiteral("Busca Apisul"), false);
    btnApisulBusca->setStyleSheet(QStringLiteral("color: blue;"));
    for (QPushButton* b : {btn_Envia, btnCorrige, btnCancela, btnEnviaCarga, btnProcessaRetorno, btnCancelaRota,
                           btnEnviaPedidos, btnApisulEnvia, btnApisulCancela, btnApisulBusca})
        ops->addWidget(b);
    ops->addStretch();
    layoutJanela->addWidget(pnlOperacoes);

    auto liga = [this](QPushButton* b, void (TF_IntegracaoMonitoramentoViagens::*h)(QObject*)) {
        connect(b, &QPushButton::clicked, this, [this, b, h] { ui::guarded([&] { (this->*h)(b); }); });
    };
    liga(btn_Envia, &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick);
    liga(btnCorrige, &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick);
    liga(btnCancela, &TF_IntegracaoMonitoramentoViagens::btnCancelaClick);
    liga(btnEnviaCarga, &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick);
    liga(btnProcessaRetorno, &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick);
    liga(btnCancelaRota, &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick);
    liga(btnEnviaPedidos, &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick);
}

void TF_IntegracaoMonitoramentoViagens::preparaConsultas(
    std::initializer_list<std::pair<db::Query*, const char*>> consultas)
{
    for (auto [q, sql] : consultas)
        prepara(*q, sql);
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens()
{
    if (F_IntegracaoMonitoramentoViagens == this)
        F_IntegracaoMonitoramentoViagens = nullptr;
}

QString TF_IntegracaoMonitoramentoViagens::layout()
{
    return Q_Parametros.Active() ? texto(Q_Parametros, "layout_integracao") : QString();
}

QString TF_IntegracaoMonitoramentoViagens::romaneioTexto() const
{
    return numeroTexto(vSequencialRomaneio);
}

QString TF_IntegracaoMonitoramentoViagens::recurso()
{
    return texto(Q_ParametrosIntegracao, "recurso");
}

void TF_IntegracaoMonitoramentoViagens::abreRomaneio(db::Query& q)
{
    q.Close();
    if (db::Param* p = q.Params().FindParam(QStringLiteral("codigo_empresa")))
        p->SetAsInteger(vCodigoEmpresa);
    if (db::Param* p = q.Params().FindParam(QStringLiteral("sequencial_romaneio")))
        p->SetAsFloat(vSequencialRomaneio);
    q.Open();
}

void TF_IntegracaoMonitoramentoViagens::FormShow(QObject*)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
    Q_Parametros.Open();
    const QString letra = layout();
    const QString base = QStringLiteral("Integração Monioramento de Viagem");
    auto escolhe = [&](const char* campo, const char* nome) {
        vIdApi = Q_Parametros.FieldByName(QString::fromLatin1(campo))->AsInteger();
        // The caption goes through the global, as the callers hand it the instance.
        QWidget* janela = F_IntegracaoMonitoramentoViagens ? static_cast<QWidget*>(F_IntegracaoMonitoramentoViagens) : this;
        janela->setWindowTitle(base + QStringLiteral(" - ") + QString::fromUtf8(nome));
    };
    if (letra == u"P")
        escolhe("id_api_carga_pathfind", "PathFind");
    else if (letra == u"T")
        escolhe("id_api_carga_trafegus", "Trafegus");
    else if (letra == u"X")
        escolhe("id_api_ravex", "Ravex");
    else if (letra == u"A")
        escolhe("id_api_apisul", "ApisulLog");
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double)
{
    abreRomaneio(Q_Romaneio);
    const QString letra = layout();
    if (letra == u"P") {
        dbCodTransportador->SetDataField(QStringLiteral("codigo_motorista"));
        dbTransportador->SetDataField(QStringLiteral("nome"));
    }
    if (letra == u"T") {
        abreRomaneio(Q_BuscaAjudanteRomaneio);
        abreRomaneio(Q_InserirViagemTrafegus);
    }
}

void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString& vProcesso)
{
    if (layout() != u"X")
        return;
    if (vProcesso == u"EnviaPedidoRavex") {
        Q_Pedido.Close();
        Q_Pedido.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
        Q_Pedido.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
        Q_Pedido.Open();
        Q_ValidaClienteRavex.Close();
        Q_ValidaClienteRavex.ParamByName(QStringLiteral("codigo_cliente"))
            ->SetAsFloat(Q_Pedido.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat());
        Q_ValidaClienteRavex.Open();
        vCodigoCliente = Q_ValidaClienteRavex.FieldByName(QStringLiteral("codigo_cliente"))->AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex.FieldByName(QStringLiteral("sequencial_tipo_cliente"))->AsFloat();
    } else if (vProcesso == u"MonitoramentoRavex") {
        abreRomaneio(Q_ViagemFaturada);
        abreRomaneio(Q_Entregas);
        abreRomaneio(Q_NotasFiscais);
    }
}

QString TF_IntegracaoMonitoramentoViagens::motivoFalha() const
{
    if (!restResponse.transportOk() && !restResponse.error.message.isEmpty())
        return restResponse.error.message;
    // A huge reply goes to the red line and the row only as far as a log copy goes.
    return TextoParaLog(restResponse.text());
}

void TF_IntegracaoMonitoramentoViagens::tratarFalhaHandler(const std::exception& e, bool textoStatus, bool sem404,
                                                          const QString& recursoLog)
{
    const QString mensagem = QString::fromUtf8(e.what());
    const bool abortada = mensagem.toUpper() == u"OPERATION ABORTED";
    // A call that got no usable reply (refused redirect, time-out, broken reply) leaves its
    // reason in the row instead of the bare abort.
    const bool semResposta = !restResponse.transportOk() && !restResponse.error.message.isEmpty();
    QString textoLog;
    if (textoStatus) {
        const int status = restResponse.status;
        if ((status == 404 && !sem404) || status == 400 || status == 403 || status == 401)
            textoLog = MensagemStatusRetorno(status);
        else if (!abortada)
            textoLog = mensagem;
        else if (semResposta)
            textoLog = restResponse.error.message;
        vJsonRetorno = textoLog;
        exibirLog(textoLog, Qt::red);
    } else {
        vJsonRetorno = abortada && semResposta ? restResponse.error.message : mensagem;
        exibirLog(vJsonRetorno, Qt::black);
    }
    // The row of a failure awaits resolution even when the provider answered with a success
    // code (a release refused with 200): it never takes the success row.
    const int status = vStatusCode >= 200 && vStatusCode <= 299 ? 999 : vStatusCode;
    GravaLogIntegracaoViagem(recursoLog, 0, vIdentificador, vJsonRetorno, vJsonEnvio, romaneioTexto(), status, vIdApi);
}

#define TALVO_HANDLER(nome, acao, operacao, textoStatus, sem404, recursoDaFalha)                                       \
    void TF_IntegracaoMonitoramentoViagens::nome(QObject*)                                                             \
    {                                                                                                                  \
        actionButton = QStringLiteral(acao);                                                                           \
        vRecurso.clear();                                                                                              \
        vJsonEnvio.clear();                                                                                            \
        vJsonRetorno.clear();                                                                                          \
        vIdentificador.clear();                                                                                        \
        try {                                                                                                          \
            operacao(vIdApi, layout());                                                                                \
        } catch (const std::exception& e) {                                                                            \
            tratarFalhaHandler(e, textoStatus, sem404, recursoDaFalha);                                                \
        }                                                                                                              \
    }

TALVO_HANDLER(btn_EnviaClick, "Envia", OperacaoEnvia, true, false, vRecurso)
TALVO_HANDLER(btnCorrigeClick, "Resolve", OperacaoResolve, false, false, texto(Q_ParametrosIntegracao, "nome_recurso"))
TALVO_HANDLER(btnEnviaCargaClick, "Envia Carga", OperacaoEnviaCarga, true, true,
              texto(Q_ParametrosIntegracao, "nome_recurso"))
TALVO_HANDLER(btnEnviaPedidosClick, "Envia Pedido", OperacaoEnviaPedido, false, false,
              texto(Q_ParametrosIntegracao, "nome_recurso"))
TALVO_HANDLER(btnProcessaRetornoClick, "Processa Retorno", OperacaoRoteirizadorRetorno, false, false,
              texto(Q_ParametrosIntegracao, "nome_recurso"))
TALVO_HANDLER(btnCancelaRotaClick, "Cancela Rota", OperacaoRoteirizadorCancelaRotas, false, false,
              texto(Q_ParametrosIntegracao, "nome_recurso"))

#undef TALVO_HANDLER

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), ui::mtConfirmation, {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    actionButton = QStringLiteral("Cancela");
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    try {
        OperacaoCancela(vIdApi, layout());
    } catch (const std::exception& e) {
        tratarFalhaHandler(e, false, false, texto(Q_ParametrosIntegracao, "nome_recurso"));
    }
}

void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const QString&, QByteArray& SOAPRequest)
{
    mmRequest->setPlainText(QString::fromUtf8(SOAPRequest));
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI, const QString& AIntegracao)
{
    vViagemFaturada = false;
    vErro = false;
    if (AIntegracao != u"A" && !ValidaParametrizacao(AIntegracao))
        return {};
    if (!vErro && !Autenticacao(AIdAPI, AIntegracao == u"A" ? QStringLiteral("SMP") : QStringLiteral("Authenticate"),
                                AIntegracao))
        return {};
    if (vErro)
        return {};
    const QString letra = layout();
    if (letra == u"P") {
        exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), Qt::black);
        if (ConfirmarCarregamento(AIdAPI, QStringLiteral("confirmarCarregamento")))
            LiberarViagem(AIdAPI, QStringLiteral("consultarliberacaoViagem"));
    } else if (letra == u"T") {
        if (vErro || !BuscarVeiculoTrafegus(AIdAPI, QStringLiteral("BuscarVeiculo")))
            return {};
        if (vErro || !BuscarMotorista(AIdAPI, QStringLiteral("BuscarMotorista")))
            return {};
        abreRomaneio(Q_BuscaAjudanteRomaneio);
        if (Q_BuscaAjudanteRomaneio.FieldByName(QStringLiteral("possui_entregador"))->AsInteger() == 1
            && (vErro || !BuscarAjudante(AIdAPI, QStringLiteral("BuscarAjudante"))))
            return {};
        if (vErro || !BuscarTransportador(AIdAPI, QStringLiteral("BuscarTransportador")))
            return {};
        if (vErro || !InserirViagem(AIdAPI, QStringLiteral("InserirViagem")))
            return {};
        if (!vErro)
            AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    } else if (letra == u"X") {
        EnviaViagemFaturadaRavex(AIdAPI);
    } else if (letra == u"A") {
        btnApisulEnviaClick(btnApisulEnvia);
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI, const QString& AIntegracao)
{
    // A flag left by an earlier operation of this window must not end this one silently.
    vErro = false;
    if (AIntegracao != u"A" && !ValidaParametrizacao(AIntegracao))
        return {};
    if (!Autenticacao(AIdAPI, AIntegracao == u"A" ? QStringLiteral("SMP") : QStringLiteral("Authenticate"), AIntegracao))
        return {};
    const QString letra = layout();
    const QString status = texto(Q_ValidaStatusRomaneio, "status_monitoramento");
    if (letra == u"P") {
        if (status == u"1")
            LiberarViagem(AIdAPI, QStringLiteral("liberarViagem"));
        else if (status == u"2")
            ConsultarLiberacaoViagem(AIdAPI, QStringLiteral("consultaliberacaoViagem"));
    } else if (letra == u"T") {
        if (status == u"1")
            AtualizarViagem(AIdAPI, QStringLiteral("AtualizarViagem"));
    } else if (letra == u"A") {
        btnApisulBuscaClick(btnApisulBusca);
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (AIntegracao != u"A" && !ValidaParametrizacao(AIntegracao))
        return {};
    if (!vErro && !Autenticacao(AIdAPI, AIntegracao == u"A" ? QStringLiteral("SMP") : QStringLiteral("Authenticate"),
                                AIntegracao))
        return {};
    const QString letra = layout();
    const QString status = texto(Q_ValidaStatusRomaneio, "status_monitoramento");
    if (letra == u"P") {
        ReverterLiberacaoViagem(AIdAPI, QStringLiteral("reverterliberacaoViagem"));
    } else if (letra == u"T") {
        if (status == u"1" || status == u"2")
            CancelarViagem(AIdAPI, QStringLiteral("cancelarViagem"));
    } else if (letra == u"X") {
        cancelarViagemFaturada(AIdAPI, QStringLiteral("cancelarViagemFaturada"));
    } else if (letra == u"A") {
        btnApisulCancelaClick(btnApisulCancela);
    }
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"), AIntegracao))
        return {};
    const plugin::RoutingContext* roteirizacao = plugin::hostContexts().routing;
    if (!roteirizacao || !roteirizacao->campo(QStringLiteral("CODIGO")).isValid()) {
        exibirLog(QStringLiteral("Atenção, nenhum veículo selecionado na janela de roteirização"), Qt::red);
        return {};
    }
    EnviaCargaRavex(AIdAPI, roteirizacao->campo(QStringLiteral("CODIGO")).toDouble());
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"), AIntegracao))
        return {};
    EnviaPedidosRavex(AIdAPI);
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"), AIntegracao))
        return {};
    obterRotas(AIdAPI, QStringLiteral("obterRotas"));
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIntegracao) || !Autenticacao(AIdAPI, QStringLiteral("Authenticate"), AIntegracao))
        return {};
    cancelarRota(AIdAPI, QStringLiteral("cancelarRota"));
    return {};
}

QString TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(double, const QString&)
{
    return {};
}

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracaoViagem(const QString& ARecurso, int ATipo,
                                                                 const QString& AIdentificador,
                                                                 const QString& AJsonRetorno, const QString& AJsonEnvio,
                                                                 const QString& AChave, int AStatus, double AIdApi)
{
    gravaLog(ARecurso, ATipo, AIdentificador, AJsonRetorno, AJsonEnvio, AChave, AStatus, AIdApi, true);
}

void TF_IntegracaoMonitoramentoViagens::gravaLog(const QString& ARecurso, int ATipo, const QString& AIdentificador,
                                                 const QString& AJsonRetorno, const QString& AJsonEnvio,
                                                 const QString& AChave, int AStatus, double AIdApi, bool carimba)
{
    const QString rotulo = TipoLogIntegracaoViagem(ATipo);
    const QString identificador = AIdentificador.isEmpty() ? rotulo : AIdentificador + QStringLiteral(" ") + rotulo;
    int resolve = 1;
    const QString situacao = SituacaoLogIntegracaoViagem(AStatus, resolve);

    Q_ParametrosIntegracao.Close();
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("id_integracao_api"))->SetAsFloat(AIdApi);
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ARecurso);
    Q_ParametrosIntegracao.Open();
    if (Q_ParametrosIntegracao.IsEmpty())
        return;
    const double idRecurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_recurso"))->AsFloat();
    const QString agora = format::DateTimeToStr(relogio());
    const QString retorno = TextoParaLog(AJsonRetorno.left(2000));
    executa(QStringLiteral(
                "INSERT INTO talvo_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, "
                "identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao) "
                "VALUES (:id, :recurso, :momento, :identificador, :chave, :situacao, :envio, :retorno, :mensagem, "
                ":resolve)"),
            {{QStringLiteral("id"), Sequence(QStringLiteral("talvo_mat.sq_integracao_log"))},
             {QStringLiteral("recurso"), idRecurso},
             {QStringLiteral("momento"), agora},
             {QStringLiteral("identificador"), identificador},
             {QStringLiteral("chave"), AChave},
             {QStringLiteral("situacao"), situacao},
             {QStringLiteral("envio"), AJsonEnvio},
             {QStringLiteral("retorno"), retorno},
             {QStringLiteral("mensagem"), layout() == u"T" ? TextoParaLog(vMsgRetorno) : retorno},
             {QStringLiteral("resolve"), resolve}});
    // The routes' pointer moves only after a whole import (the handler's row names the
    // resource as registered, in capitals).
    if (carimba && ARecurso.compare(u"obterRotas", Qt::CaseInsensitive) != 0)
        executa(QStringLiteral("UPDATE talvo_mat.integracao_recurso SET ponteiro_integracao = :momento "
                               "WHERE id_integracao_recurso = :recurso"),
                {{QStringLiteral("momento"), agora}, {QStringLiteral("recurso"), idRecurso}});
}

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString& json, const QString& value) const
{
    return integrations::getCamposJsonString(json, value);
}

void TF_IntegracaoMonitoramentoViagens::executa(const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) {
        db::Param* p = q.ParamByName(nome);
        if (valor.isNull())
            p->Clear();
        else if (valor.typeId() == QMetaType::Double)
            p->SetAsFloat(valor.toDouble());
        else if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong)
            p->SetAsInteger(valor.toLongLong());
        else if (valor.typeId() == QMetaType::QDateTime)
            p->SetAsDateTime(valor.toDateTime());
        else
            p->SetAsString(valor.toString());
    }
    q.ExecSQL();
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString& ANome)
{
    return double(frame::ProximoValorSequencia(ANome));
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, const QColor& cor)
{
    if (exibirLogNoGerenciador && exibirLogNoGerenciador(texto, cor))
        return;
    memoRetorno->AddLine(texto + QStringLiteral("\n"), corTColor(cor), corTColor(cor) != 0);
    memoRetorno->repaint();
    QApplication::processEvents();
}

void TF_IntegracaoMonitoramentoViagens::falha(int status, const QString& recurso, const QString& envio,
                                              const QString& identificador)
{
    vStatusCode = status;
    vRecurso = recurso;
    vJsonEnvio = envio;
    vIdentificador = identificador;
}

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(const QString& AIntegracao)
{
    bool resultado = true;
    auto falhou = [&](const QString& rotulo, const QString& identificador, const QString& mensagem) {
        falha(999, rotulo, QString(), identificador);
        exibirLog(mensagem, Qt::red);
        vErro = true;
        resultado = false;
    };
    const QString mensagemApi = QStringLiteral(
        "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
        "Comerciais, aba Sistema Monitoramento");
    abreRomaneio(Q_ValidaStatusRomaneio);
    const QString status = texto(Q_ValidaStatusRomaneio, "status_monitoramento").isEmpty()
        ? QStringLiteral("0")
        : texto(Q_ValidaStatusRomaneio, "status_monitoramento");
    const QString carga = romaneioTexto();
    auto nulo = [&](const char* campo) { return texto(Q_Parametros, campo).isEmpty(); };

    if (AIntegracao == u"P") {
        if (nulo("id_api_carga_pathfind"))
            falhou(QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"), mensagemApi);
        else if (status != u"3" && actionButton == u"Cancela")
            falhou(QStringLiteral("Validação Romaneio "), QStringLiteral("Viagem não liberada"),
                   QStringLiteral("Atenção viagem não liberada!"));
    }
    if (AIntegracao == u"T") {
        if (nulo("id_api_carga_trafegus"))
            falhou(QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"), mensagemApi);
        else if (nulo("codigo_pgr_padrao"))
            falhou(QStringLiteral("Parametrização"), QStringLiteral("Código PGR Padrão não encontrada"),
                   QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
                                  "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        if (status == u"1" && actionButton == u"Envia")
            falhou(QStringLiteral("Validação Romaneio Trafegus"), carga,
                   QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == u"3" && actionButton == u"Cancela")
            falhou(QStringLiteral("Validação Romaneio Trafegus"), carga, QStringLiteral("Atenção, Viagem Cancelada"));
    }
    if (AIntegracao == u"X") {
        if (nulo("id_api_ravex"))
            falhou(QStringLiteral("Parametrização"), QStringLiteral("API não encontrada"), mensagemApi);
        return resultado;
    }

    const bool p = AIntegracao == u"P", t = AIntegracao == u"T";
    const QString rotulo = p ? QStringLiteral("Validação Romaneio Pathfind")
                             : (t ? QStringLiteral("Validação Romaneio Trafegus") : vRecurso);
    if (status == u"0" && actionButton == u"Resolve")
        falhou(rotulo, carga, QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
    const bool liberada = status == u"3" && (actionButton == u"Envia" || actionButton == u"Resolve");
    const bool emLiberacao = status == u"2" && actionButton == u"Envia";
    if (liberada || emLiberacao) {
        if (p)
            falhou(rotulo, carga,
                   liberada ? QStringLiteral("Viagem Liberada")
                            : QStringLiteral("Viagem em Liberação, utilize a opção Resolve"));
        else if (t)
            falhou(rotulo, carga,
                   liberada ? QStringLiteral("Atenção Viagem Cancelada") : QStringLiteral("Atenção Viagem Enviada!"));
        else {
            vStatusCode = 999;
            vJsonEnvio.clear();
            vIdentificador = carga;
        }
    }
    if (!p)
        return resultado;

    abreRomaneio(Q_ValidaRotaIdRomaneio);
    if (!Q_ValidaRotaIdRomaneio.IsEmpty())
        falhou(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem id de monitoramento"),
               QStringLiteral("Atenção, pedido ") + texto(Q_ValidaRotaIdRomaneio, "sequencial_pedido")
                   + QStringLiteral(" não possui id de monitoramento informado "));
    if (!resultado)
        return false;
    abreRomaneio(Q_ValidaRotaMonitoramentoPOI);
    if (Q_ValidaRotaMonitoramentoPOI.IsEmpty())
        falhou(QStringLiteral("Validação Romaneio"), QStringLiteral("Pedido sem poi de monitoramento"),
               QStringLiteral("Atenção, pedido ") + QStringLiteral(" não possui poi de monitoramento informado "));
    return resultado;
}

bool TF_IntegracaoMonitoramentoViagens::verificaRecurso(double AIdAPI, const QString& ARecurso, const QString& ARotulo)
{
    Q_ParametrosIntegracao.Close();
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("id_integracao_api"))->SetAsFloat(AIdAPI);
    Q_ParametrosIntegracao.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ARecurso);
    Q_ParametrosIntegracao.Open();
    bool ok = true;
    if (texto(Q_ParametrosIntegracao, "usuario").isEmpty() || texto(Q_ParametrosIntegracao, "senha").isEmpty()) {
        falha(999, ARotulo, QString(), QStringLiteral("Autenticação Pendente"));
        exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), Qt::red);
        ok = false;
    }
    if (texto(Q_ParametrosIntegracao, "nome_recurso") != ARecurso.toUpper()) {
        falha(999, ARotulo, QString(), QStringLiteral("Recurso Pendente"));
        exibirLog(QStringLiteral("Atenção, recurso ") + ARecurso + QStringLiteral(" não parametrizado na API ")
                      + numeroTexto(AIdAPI) + QStringLiteral(", verifique no console de Integração."),
                  Qt::red);
        ok = false;
    }
    return ok;
}

bool TF_IntegracaoMonitoramentoViagens::iniciaPasso(double AIdAPI, const QString& ARecurso, const QString& ARotulo,
                                                    const QString& inicio, bool aborta)
{
    if (!inicio.isEmpty())
        exibirLog(inicio, Qt::black);
    if (verificaRecurso(AIdAPI, ARecurso, ARotulo))
        return true;
    if (aborta)
        ui::Abort();
    return false;
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const QString& ARecurso, const QString& AIntegracao)
{
    exibirLog(QStringLiteral("Executando Autenticação"), Qt::black);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("Authenticate")))
        vErro = true;
    if (vErro)
        ui::Abort();
    const QString usuario = texto(Q_ParametrosIntegracao, "usuario");
    const QString senha = texto(Q_ParametrosIntegracao, "senha");
    if (AIntegracao == u"T") {
        autenticador_ = net::HttpAuth::basic(usuario, senha);
        return true;
    }
    if (AIntegracao != u"P" && AIntegracao != u"X")
        return true;

    Q_ValidaToken.Close();
    Q_ValidaToken.ParamByName(QStringLiteral("id_integracao_api"))->SetAsFloat(AIdAPI);
    Q_ValidaToken.ParamByName(QStringLiteral("nome_recurso"))->SetAsString(ARecurso);
    Q_ValidaToken.Open();
    const QString guardado = texto(Q_ValidaToken, "token");
    const QDateTime validade = QDateTime::fromString(texto(Q_ValidaToken, "validade_token"),
                                                     QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!guardado.isEmpty() && validade.isValid() && relogio() <= validade) {
        accessToken = guardado;
        autenticador_ = net::HttpAuth::bearer(accessToken);
        return true;
    }

    const bool ravex = AIntegracao == u"X";
    const QString chave = ravex ? QStringLiteral("access_token") : QStringLiteral("token");
    QString envio;      // the request as recorded: never with the secret
    QString retorno;
    int status = -1;
    bool ok = false;
    try {
        restResponse = net::HttpResponse();
        net::HttpRequest pedido;
        pedido.method = QStringLiteral("POST");
        pedido.url = recurso();
        pedido.totalTimeoutMs = tempoLimiteMs;
        if (ravex) {
            const net::OAuth2TokenRequest grant = net::OAuth2TokenRequest::passwordGrant(pedido.url, usuario, senha);
            QStringList partes;
            for (const auto& [nome, valor] : grant.fields)
                partes << QString::fromLatin1(QUrl::toPercentEncoding(nome)) + u'='
                        + QString::fromLatin1(QUrl::toPercentEncoding(valor));
            pedido.body = partes.join(u'&').toUtf8();
            pedido.contentType = QStringLiteral("application/x-www-form-urlencoded");
            envio = QStringLiteral("{}");
        } else {
            json::Json corpo = json::Json::object();
            corpo["operationCode"] = texto(Q_ParametrosIntegracao, "operador").toStdString();
            corpo["userCode"] = usuario.toStdString();
            corpo["uuid"] = senha.toStdString();
            pedido.body = json::toUtf8(corpo);
            pedido.contentType = QStringLiteral("application/json");
            envio = MascaraSegredosJson(QString::fromUtf8(pedido.body), {QStringLiteral("uuid")});
        }
        restResponse = restClient.send(pedido);
        if (!restResponse.transportOk())
            throw net::HttpException(restResponse);
        status = restResponse.status;
        retorno = restResponse.text();
        const json::Json resposta = json::parse(retorno);
        if (!json::isValid(resposta) || !resposta.is_object() || !resposta.contains(chave.toStdString()))
            throw std::runtime_error("token");
        const QString novo = json::text(resposta[chave.toStdString()]);
        executa(QStringLiteral("UPDATE talvo_mat.integracao_api SET token = :token WHERE id_integracao_api = :id"),
                {{QStringLiteral("token"), novo},
                 {QStringLiteral("id"), Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_api"))->AsFloat()}});
        accessToken = novo;
        // The reply carries a live token: it is logged masked.
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Atualização Token"),
                                 MascaraSegredosJson(retorno, {chave}), envio, romaneioTexto(), status, AIdAPI);
        ok = true;
    } catch (const std::exception&) {
        falha(status >= 0 ? status : vStatusCode, QStringLiteral("Authenticate"), envio,
              QStringLiteral("Validação Token Pendente"));
        // The reply, or why none came (a refused redirect, a time-out).
        const QString motivo = MascaraSegredosJson(motivoFalha(), {chave});
        exibirLog(QStringLiteral("Erro ao executar ") + motivo, Qt::red);
        vErro = true;
        // A failed request keeps the resource's time: the older token must not live on for it.
        gravaLog(ARecurso, 0, QStringLiteral("Atualização Token Falha"), motivo, envio, romaneioTexto(), 999, AIdAPI, false);
    }
    autenticador_ = net::HttpAuth::bearer(accessToken);
    return ok;
}

const net::HttpResponse& TF_IntegracaoMonitoramentoViagens::envia(const Chamada& chamada)
{
    // Every call starts from the defaults: nothing of the previous call's request is left.
    restClientContentType = QStringLiteral("applicationx/www-form-urlencoded");
    restResponse = net::HttpResponse();
    net::HttpRequest pedido;
    pedido.method = chamada.method;
    pedido.url = chamada.url;
    pedido.body = chamada.body.toUtf8();
    pedido.contentType = chamada.contentType;
    pedido.auth = autenticador_;
    pedido.totalTimeoutMs = tempoLimiteMs;
    if (chamada.trafegus)
        pedido.headers.append({QStringLiteral("X-App-Trafegus"), codigoAppTrafegus});
    restResponse = restClient.send(pedido);
    if (!restResponse.transportOk() || restResponse.status >= 500)
        throw net::HttpException(restResponse);
    // The providers answer JSON: a cut-off or broken reply is no success, whatever its code.
    if (restResponse.status >= 200 && restResponse.status <= 299 && !restResponse.body.trimmed().isEmpty()
        && !json::isValid(json::parse(restResponse.text())))
        throw std::runtime_error("Retorno da API inválido");
    return restResponse;
}

void TF_IntegracaoMonitoramentoViagens::definirRomaneio(double codigoEmpresa, double sequencialRomaneio)
{
    vCodigoEmpresa = static_cast<int>(codigoEmpresa);
    vSequencialRomaneio = sequencialRomaneio;
}

QString TF_IntegracaoMonitoramentoViagens::textoRetorno() const
{
    return memoRetorno->toPlainText();
}

namespace {

// The document window's client of the layout "R" service.
class ViagemMonitoramentoSoap : public IViagemMonitoramentoSoap {
public:
    void EnviarViagemMonitoramento(double sequencialRomaneio, double codigoEmpresa, bool gravar, QString& xmlEnvio,
                                   QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno) override
    {
        integrations::EnviarViagemMonitoramento(sequencialRomaneio, codigoEmpresa, gravar, xmlEnvio, xmlRetorno,
                                                codigoRetorno, mensagemRetorno);
    }
    void CancelarViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj, double codigoEmpresa,
                                     bool gravar, QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno) override
    {
        integrations::CancelarViagemMonitoramento(idViagem, romaneio, cnpj, codigoEmpresa, gravar, xmlRetorno, codigoRetorno,
                                                  mensagemRetorno);
    }
};

} // namespace

std::unique_ptr<IViagemMonitoramentoSoap> criarClienteViagemMonitoramentoSoap()
{
    return std::make_unique<ViagemMonitoramentoSoap>();
}

std::unique_ptr<IMonitoramentoViagem> criarJanelaMonitoramentoViagem()
{
    return std::make_unique<TF_IntegracaoMonitoramentoViagens>();
}

} // namespace talvo::integrations
