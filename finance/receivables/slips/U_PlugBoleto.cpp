#include "finance/receivables/slips/U_PlugBoleto.h"

#include "finance/receivables/slips/FMXUtils.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/format/Windows1252.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <optional>

namespace talvo::finance {

namespace {

std::optional<ConfiguracaoPlugBoleto>& configuracao()
{
    static std::optional<ConfiguracaoPlugBoleto> c;
    return c;
}

EntregaArquivo& imprimePdf()
{
    static EntregaArquivo f = [](const QString& a) { return frame::ImprimeArquivo(a); };
    return f;
}

EntregaArquivo& abrePdf()
{
    static EntregaArquivo f = [](const QString& a) { return frame::AbreArquivo(a); };
    return f;
}

const QColor kVermelho(Qt::red);
const QColor kVerde(0, 128, 0);

void consulta(db::Query& q, const QStringList& linhas)
{
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(linhas);
}

QString campoTexto(const db::DataSet& d, const char* nome)
{
    const db::Field* f = d.FindField(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
}

// JSON text as it goes on the wire: the characters themselves, never "\u" escapes that
// would have to be undone (and could not be for every character).
QString texto(const json::Json& j)
{
    return json::toText(j, false);
}

QByteArray corpo(const QString& t)
{
    return format::toWindows1252(t);
}

QString textoResposta(const net::HttpResponse& r)
{
    return r.text();
}

json::Json objetoResposta(const QString& t)
{
    json::Json j = json::parse(t);
    if (!json::isValid(j) || !j.is_object())
        throw PlugBoletoError(QStringLiteral("Resposta inválida do serviço de boletos: %1").arg(t.left(200)));
    return j;
}

const json::Json& membro(const json::Json& j, const char* nome)
{
    if (!j.is_object() || !j.contains(nome))
        throw PlugBoletoError(QStringLiteral("Resposta do serviço de boletos sem o membro %1").arg(QString::fromLatin1(nome)));
    return j.at(nome);
}

const json::Json& primeiro(const json::Json& a, const char* nome)
{
    if (!a.is_array() || a.empty())
        throw PlugBoletoError(QStringLiteral("Resposta do serviço de boletos sem elementos em %1").arg(QString::fromLatin1(nome)));
    return a.at(0);
}

QString textoJson(const json::Json& v)
{
    return json::text(v);
}

// A transport failure (no usable reply) raised as the operation's error.
void verificaTransporte(const net::HttpResponse& r)
{
    if (!r.transportOk())
        throw PlugBoletoError(r.error.message.isEmpty() ? QStringLiteral("Falha de comunicação com o serviço de boletos")
                                                        : r.error.message);
}

void exigeHttps(const QString& base)
{
    if (base.isEmpty() || QUrl(base).scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0)
        throw PlugBoletoError(QStringLiteral("O endereço do serviço de boletos deve usar HTTPS: \"%1\"").arg(base));
}

bool ehPdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-");
}

} // namespace

ConfiguracaoPlugBoleto ConfiguracaoPlugBoleto::fromApplicationSettings()
{
    QSettings s;
    s.beginGroup(QStringLiteral("plugboleto"));
    ConfiguracaoPlugBoleto c;
    c.baseProducao = s.value(QStringLiteral("base_producao"), QStringLiteral("https://plugboleto.com.br")).toString();
    c.baseHomologacao = s.value(QStringLiteral("base_homologacao"), QStringLiteral("https://homologacao.plugboleto.com.br")).toString();
    c.baseApiProducao = s.value(QStringLiteral("base_api_producao"), QStringLiteral("https://api.plugboleto.com.br")).toString();
    c.baseApiHomologacao
        = s.value(QStringLiteral("base_api_homologacao"), QStringLiteral("https://api-homologacao.plugboleto.com.br")).toString();
    c.cnpjSh = s.value(QStringLiteral("cnpj_sh")).toString();
    c.tokenSh = s.value(QStringLiteral("token_sh")).toString();
    c.cnpjCedente = s.value(QStringLiteral("cnpj_cedente")).toString();
    // A service that presents a certificate of its own authority (a plant's proxy, the demo's
    // loopback service) is trusted for this client alone.
    const QString ca = s.value(QStringLiteral("ca_file")).toString();
    if (!ca.isEmpty())
        c.http.tls.caFile = ca;
    return c;
}

const ConfiguracaoPlugBoleto& ConfiguracaoAtualPlugBoleto()
{
    if (!configuracao())
        configuracao() = ConfiguracaoPlugBoleto::fromApplicationSettings();
    return *configuracao();
}

void DefineConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& c)
{
    configuracao() = c;
}

void DefineEntregaPdfPlugBoleto(EntregaArquivo imprime, EntregaArquivo abre)
{
    imprimePdf() = std::move(imprime);
    abrePdf() = std::move(abre);
}

// ---- addresses

QString TServicosPlugBoleto::servico(const char* caminho) const
{
    const QString base = Producao == QLatin1String("1") ? m_cfg.baseProducao : m_cfg.baseHomologacao;
    exigeHttps(base);
    return base + QString::fromLatin1(caminho);
}

QString TServicosPlugBoleto::api(const char* caminho) const
{
    const QString base = Producao == QLatin1String("1") ? m_cfg.baseApiProducao : m_cfg.baseApiHomologacao;
    exigeHttps(base);
    return base + QString::fromLatin1(caminho);
}

QString TServicosPlugBoleto::IncluiServicoBoleto() const { return servico("/api/v1/boletos/lote"); }
QString TServicosPlugBoleto::ConsultaBoleto() const { return servico("/api/v1/boletos"); }
QString TServicosPlugBoleto::DescartaServicoBoleto() const { return servico("/api/v1/boletos/descarta/lote"); }
QString TServicosPlugBoleto::SolicitandoPDF() const { return servico("/api/v1/boletos/impressao/lote"); }
QString TServicosPlugBoleto::ProtocoloPDF() const { return api("/api/v1/boletos/impressao/lote/"); }
// The paths below are not used by any operation yet; they follow the environment too.
QString TServicosPlugBoleto::ConsultaRemessaAlteracao() const { return servico("/api/v1/boletos/altera/lote/"); }
QString TServicosPlugBoleto::ConsultaRemessaBaixa() const { return servico("/api/v1/boletos/baixa/lote/"); }
QString TServicosPlugBoleto::GeraArquivoRemessa() const { return servico("/api/v1/remessas/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaAlteracao() const { return servico("/api/v1/boletos/altera/lote"); }
QString TServicosPlugBoleto::GeraArquivoRemessaBaixa() const { return servico("/api/v1/boletos/baixa/lote"); }
QString TServicosPlugBoleto::IncluiContaCorrente() const { return servico("/api/v1/cedentes/contas"); }
QString TServicosPlugBoleto::AlteraContaCorrente() const { return servico("/api/v1/cedentes/contas/"); }
QString TServicosPlugBoleto::IncluiConvenioConta() const { return servico("/api/v1/cedentes/contas/convenios"); }
QString TServicosPlugBoleto::AlteraConvenioConta() const { return api("/api/v1/cedentes/contas/convenios/"); }
QString TServicosPlugBoleto::UploadArquivoRetornoRemessa() const { return servico("/api/v1/retornos"); }
QString TServicosPlugBoleto::ConsultaArquivoRetornoRemessa() const { return servico("/api/v1/retornos/"); }

// ---- HTTP set-up

ClientePlugBoleto::ClientePlugBoleto(const db::DataSet& dados, const ConfiguracaoPlugBoleto& cfg)
    : m_cfg(cfg), m_http(std::make_unique<net::HttpClient>(cfg.http))
{
    AtualizaCabecalhos(dados);
}

ClientePlugBoleto::~ClientePlugBoleto() = default;

void ClientePlugBoleto::AtualizaCabecalhos(const db::DataSet& dados)
{
    const db::Field* cnpj = dados.FindField(QStringLiteral("CNPJ"));
    m_cabecalhos = {{QStringLiteral("cnpj-sh"), m_cfg.cnpjSh},
                    {QStringLiteral("token-sh"), m_cfg.tokenSh},
                    {QStringLiteral("cnpj-cedente"), cnpj ? cnpj->AsString() : m_cfg.cnpjCedente}};
}

net::HttpResponse ClientePlugBoleto::get(const QString& url)
{
    net::HttpRequest r;
    r.method = QStringLiteral("GET");
    r.url = url;
    r.headers = m_cabecalhos;
    r.contentType = QStringLiteral("application/json");
    return m_http->send(r);
}

net::HttpResponse ClientePlugBoleto::post(const QString& url, const QString& t)
{
    net::HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = url;
    r.headers = m_cabecalhos;
    r.contentType = QStringLiteral("application/json");
    r.body = corpo(t);
    return m_http->send(r);
}

std::unique_ptr<ClientePlugBoleto> CriaHttpPlugBoleto(const db::DataSet& DataSet)
{
    return std::make_unique<ClientePlugBoleto>(DataSet);
}

void DefineAmbientePlugBoleto(const db::DataSet& DataSet, TServicosPlugBoleto& Servico)
{
    const db::Field* f = DataSet.FindField(QStringLiteral("conta_homologada"));
    Servico.Producao = f ? f->AsString() : QStringLiteral("0");
}

void VerificaAmbienteUnicoPlugBoleto(db::DataSet& DataSet, const std::function<bool(const db::DataSet&)>& Requisitado)
{
    // Only "1" is production; the payee is the CNPJ column as stored.
    auto chave = [&DataSet] {
        const db::Field* h = DataSet.FindField(QStringLiteral("conta_homologada"));
        const db::Field* c = DataSet.FindField(QStringLiteral("CNPJ"));
        return std::make_pair(h && h->AsString() == QLatin1String("1"), c ? c->AsString() : QString());
    };
    DataSet.First();
    if (DataSet.Eof())
        return;
    const auto primeira = chave();
    const QString titulo = campoTexto(DataSet, "SEQUENCIAL_TITULO_RECEBER");
    QStringList diferentes;
    for (DataSet.Next(); !DataSet.Eof(); DataSet.Next())
        if (Requisitado(DataSet) && chave() != primeira)
            diferentes << campoTexto(DataSet, "SEQUENCIAL_TITULO_RECEBER");
    DataSet.First();
    if (!diferentes.isEmpty())
        throw PlugBoletoError(QStringLiteral("Nenhum boleto foi enviado: o ambiente ou o cedente dos títulos %1 difere do "
                                             "título %2, o primeiro da operação. Envie-os em outra operação.")
                                  .arg(diferentes.join(QStringLiteral(", ")), titulo));
}

// ---- log and title columns

void GravaLogPlugBoleto(const QString& Json, const QString& JsonRetorno, const QString& Mensagem,
                        const QString& Resultado, double Titulo)
{
    try {
        db::Query q;
    consulta(q, {" begin ", "   talvo_fin.pkg_historico_plugboleto.inserir_log(:p_sequencial_titulo_receber, ",
                                ":p_json,", ":p_json_retorno,", ":p_resultado,", ":p_mensagem);", " end;"});
        q.ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetAsFloat(Titulo);
        q.ParamByName(QStringLiteral("p_json"))->SetAsString(Json);
        q.ParamByName(QStringLiteral("p_json_retorno"))->SetAsString(JsonRetorno);
        q.ParamByName(QStringLiteral("p_resultado"))->SetAsString(Resultado);
        q.ParamByName(QStringLiteral("p_mensagem"))->SetAsString(Mensagem);
        q.ExecSQL();
    } catch (...) {
        // The exchange log never stops a registration.
    }
}

void GravaIntegracaoPlugBoleto(const QString& IdIntegracao, int Titulo, const QString& TipoRemessa)
{
    db::Query q;
    consulta(q, {"UPDATE TALVO_FIN.TITULO_RECEBER ", "SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO, ",
                            "TIPO_REMESSA = :TIPO_REMESSA ", " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER "});
    q.ParamByName(QStringLiteral("ID_INTEGRACAO"))->SetAsString(IdIntegracao);
    q.ParamByName(QStringLiteral("TIPO_REMESSA"))->SetAsString(TipoRemessa);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(Titulo);
    q.ExecSQL();
}

QString BuscaTipoRemessaConta(double Conta)
{
    db::Query q;
    consulta(q, {"SELECT TIPO_REMESSA FROM TALVO_FIN.CONTA_CORRENTE",
                            " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"});
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->SetAsFloat(Conta);
    q.Open();
    return q.Eof() ? QString() : q.Fields()[0]->AsString();
}

void EscreveMensagemMemo(MemoPlugBoleto* Memo, const QString& Texto, const QColor& Cor)
{
    if (Memo)
        Memo->EscreveMensagem(Texto, Cor);
}

// ---- reply readers

QString LeResultadoPlugBoleto(const json::Json& Resposta)
{
    const json::Json& sucesso = membro(membro(Resposta, "_dados"), "_sucesso");
    return texto(sucesso) != QLatin1String("[]") ? QStringLiteral("SUCESSO") : QStringLiteral("ERRO");
}

QString LeIdIntegracaoSucesso(const json::Json& Resposta)
{
    return textoJson(membro(primeiro(membro(membro(Resposta, "_dados"), "_sucesso"), "_sucesso"), "idintegracao"));
}

QString LeIdIntegracaoFalha(const json::Json& Resposta)
{
    const json::Json& falha = primeiro(membro(membro(Resposta, "_dados"), "_falha"), "_falha");
    const json::Json& dados = membro(falha, "_dados");
    return dados.is_object() && dados.contains("idintegracao") ? textoJson(dados.at("idintegracao")) : QString();
}

QString LeMensagemErroPlugBoleto(const QString& Resposta)
{
    const json::Json j = objetoResposta(Resposta);
    const json::Json& erros = membro(membro(primeiro(membro(membro(j, "_dados"), "_falha"), "_falha"), "_erro"), "erros");
    return texto(erros).remove(u'{').remove(u'}');
}

// ---- building the slips

namespace {

QString primeiroValor(const QStringList& linhas, const char* parametro, const QVariant& valor)
{
    db::Query q;
    consulta(q, linhas);
    q.ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
    q.Open();
    return q.Eof() ? QString() : q.Fields()[0]->AsString();
}

QVariant valorCampo(const db::DataSet& d, const char* nome)
{
    const db::Field* f = d.FindField(QString::fromLatin1(nome));
    return f ? f->Value() : QVariant();
}

double numeroCampo(const db::DataSet& d, const char* nome)
{
    const db::Field* f = d.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// One placeholder; a database error keeps the text as it was.
void substitui(QString& t, const char* marca, const std::function<QString()>& valor)
{
    if (!t.contains(QString::fromUtf8(marca)))
        return;
    try {
        t.replace(QString::fromUtf8(marca), valor());
    } catch (const std::exception&) {
    }
}

QString observacao(db::DataSet& titulos, db::Query& obs)
{
    obs.Close();
    for (int i = 0; i < obs.Params().Count(); ++i) {
        db::Param* p = obs.Params()[i];
        if (const db::Field* f = titulos.FindField(p->Name()))
            p->SetValue(f->Value());
    }
    obs.Open();
    QString t = obs.Eof() ? QString() : campoTexto(obs, "OBSERVACAO_BOLETO");
    const QVariant titulo = valorCampo(titulos, "SEQUENCIAL_TITULO_RECEBER");
    substitui(t, "<numero nota>", [&] {
        return primeiroValor({"SELECT NS.NOTA_SAIDA FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS",
                              " WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                              "   AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"},
                             "SEQUENCIAL_TITULO_RECEBER", titulo);
    });
    substitui(t, "<numero pedido>", [&] {
        return primeiroValor({"SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_VEN.PEDIDO P",
                              " WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                              "   AND P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"},
                             "SEQUENCIAL_TITULO_RECEBER", titulo);
    });
    substitui(t, "<codigo cliente>", [&] { return campoTexto(titulos, "CODIGO_CLIENTE"); });
    substitui(t, "<codigo agente>", [&] { return campoTexto(titulos, "CODIGO_REPRESENTANTE"); });
    substitui(t, "<valor abatimento>", [&] {
        const double v = numeroCampo(titulos, "DESCONTO_ABATIMENTO");
        return v > 0 ? QStringLiteral(" Conceder Abatimento de R$") + format::FormatFloat(QStringLiteral(",0.00"), v)
                + QStringLiteral(" sobre o Valor do Título")
                     : QString();
    });
    substitui(t, "<valor_multa>", [&] { return format::FormatFloat(QStringLiteral("####0.00"), numeroCampo(titulos, "VALOR_MULTA")); });
    substitui(t, "<dias protesto>", [&] {
        const double d = numeroCampo(titulos, "DIAS_PROTESTO");
        return d > 0 ? QStringLiteral("Sujeito a Protesto após ") + format::FloatToStr(d) + QStringLiteral(" dias do Vencimento")
                     : QString();
    });
    return t;
}

} // namespace

QStringList LinhasMensagemBoleto(const QString& observacao)
{
    QStringList linhas;
    if (observacao.trimmed().isEmpty())
        return linhas;
    QString t = observacao;
    t.remove(u'\r').remove(u'\n');
    for (int n = 0; n < 8; ++n) {
        const int ponto = t.indexOf(u'.');
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        linhas << TFMXUtils::RemoveAcento(t.left(ponto + 1).trimmed().left(70));
        t.remove(0, ponto + 1);
    }
    return linhas;
}

QString MontaJsonBoletos(db::DataSet* Titulos, const ListaCampos& Lista, db::Query& ObservacaoBanco)
{
    if (!Titulos)
        return QString();
    json::Json lista = json::Json::array();
    for (Titulos->First(); !Titulos->Eof(); Titulos->Next()) {
        json::Json objeto = MontaObjeto(Lista, *Titulos);
        const QStringList linhas = LinhasMensagemBoleto(observacao(*Titulos, ObservacaoBanco));
        for (int i = 0; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                objeto[QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()]
                    = linhas[i].toStdString();
        lista.push_back(objeto);
    }
    return texto(lista);
}

// ---- registration

void EnviarBoletosPlugBoleto(db::DataSet& Titulos, db::Query& ObservacaoBanco, MemoPlugBoleto* Memo)
{
    // One environment and one payee for the whole operation, those of the first row.
    VerificaAmbienteUnicoPlugBoleto(Titulos, [](const db::DataSet& d) {
        return campoTexto(d, "ID_INTEGRACAO_PLUGBOLETO").trimmed().isEmpty();
    });
    auto http = CriaHttpPlugBoleto(Titulos);
    TServicosPlugBoleto servico;
    DefineAmbientePlugBoleto(Titulos, servico);
    const json::Json boletos = json::parse(MontaJsonBoletos(&Titulos, ListaCamposBoleto(), ObservacaoBanco));
    Titulos.First();

    QStringList erros, sucessos;
    // Lines collected before a failure that ends the run go out with it.
    auto termina = [&](const QString& falha) {
        if (Memo) {
            if (!erros.isEmpty())
                EscreveMensagemMemo(Memo, erros.join(u'\n'), kVermelho);
            if (!sucessos.isEmpty())
                EscreveMensagemMemo(Memo, sucessos.join(u'\n'), kVerde);
        }
        QStringList tudo = Memo ? QStringList() : erros + sucessos;
        tudo << falha;
        throw PlugBoletoError(tudo.join(u'\n'));
    };

    for (std::size_t i = 0; i < boletos.size(); ++i, Titulos.Next()) {
        if (!campoTexto(Titulos, "ID_INTEGRACAO_PLUGBOLETO").trimmed().isEmpty())
            continue;
        tLogBoleto log;
        log.sequencial_ttulo_receber = numeroCampo(Titulos, "SEQUENCIAL_TITULO_RECEBER");
        const QString nn = campoTexto(Titulos, "NUMERO_TITULO_BANCO");
        std::optional<QString> falha;
        try {
            log.json_envio = QStringLiteral("[") + texto(boletos.at(i)) + QStringLiteral("]");
            const net::HttpResponse r = http->post(servico.IncluiServicoBoleto(), log.json_envio);
            verificaTransporte(r);
            log.json_retorno = textoResposta(r);
            if (r.error.kind == net::ErrorKind::HttpStatus) {
                log.resultado = QStringLiteral("Erro");
                log.mensagem = log.json_retorno;
                if (r.status == 400) {
                    if (Memo)
                        erros << QStringLiteral("Boleto com o título nosso número ") + nn + QStringLiteral(" não foi incluído. ")
                              << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                                                "Convenio Número. Campos Obrigatórios. ");
                    else
                        ui::MessageDlg(QStringLiteral(" Boleto ") + nn
                                           + QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ")
                                           + QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                                       ui::mtWarning, {ui::mbOK});
                } else if (r.status == 403) {
                    if (Memo)
                        erros << QStringLiteral("Boleto com título nosso número ") + nn + QStringLiteral(" não foi incluído. ")
                              << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                    else
                        ui::MessageDlg(QStringLiteral(" Boleto ") + nn
                                           + QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "),
                                       ui::mtWarning, {ui::mbOK});
                } else {
                    erros << QStringLiteral("Boleto com título nosso número ") + nn + QStringLiteral(" não foi incluído. ")
                          << QStringLiteral("HTTP %1: %2").arg(r.status).arg(log.json_retorno);
                }
            } else if (r.status != 200) {
                // A reply the service does not give for an inclusion: the title is not registered.
                log.resultado = QStringLiteral("Erro");
                log.mensagem = QStringLiteral("Resposta inesperada do serviço de boletos (HTTP %1)").arg(r.status);
                erros << QStringLiteral("Boleto com título nosso número ") + nn + QStringLiteral(" não foi incluído. ")
                      << log.mensagem;
            } else {
                const json::Json resposta = objetoResposta(log.json_retorno);
                const double conta = numeroCampo(Titulos, "SEQ_CONTA_CORRENTE_DEFAULT");
                const int titulo = int(log.sequencial_ttulo_receber);
                if (LeResultadoPlugBoleto(resposta) == QLatin1String("SUCESSO")) {
                    const QString id = LeIdIntegracaoSucesso(resposta);
                    log.mensagem = QStringLiteral("Boleto com título nosso número ") + nn + QStringLiteral(" foi incluído.");
                    sucessos << log.mensagem;
                    log.resultado = QStringLiteral("Sucesso");
                    GravaIntegracaoPlugBoleto(id, titulo, BuscaTipoRemessaConta(conta));
                } else {
                    const QString id = LeIdIntegracaoFalha(resposta);
                    log.resultado = QStringLiteral("Erro");
                    log.mensagem = LeMensagemErroPlugBoleto(log.json_retorno);
                    if (!id.isEmpty())
                        GravaIntegracaoPlugBoleto(id, titulo, BuscaTipoRemessaConta(conta));
                    else
                        erros << QStringLiteral("Ocorreu um erro:") + log.mensagem;
                }
            }
        } catch (const PlugBoletoError& e) {
            log.resultado = QStringLiteral("Erro");
            log.mensagem = e.texto();
            falha = e.texto();
        } catch (const std::exception& e) {
            log.resultado = QStringLiteral("Erro");
            log.mensagem = QString::fromUtf8(e.what());
            falha = log.mensagem;
        }
        GravaLogPlugBoleto(log.json_envio, log.json_retorno, log.mensagem, log.resultado, log.sequencial_ttulo_receber);
        if (falha)
            termina(*falha);
    }
    if (Memo) {
        if (!erros.isEmpty())
            EscreveMensagemMemo(Memo, erros.join(u'\n'), kVermelho);
        if (!sucessos.isEmpty())
            EscreveMensagemMemo(Memo, sucessos.join(u'\n'), kVerde);
    } else if (!erros.isEmpty()) {
        throw PlugBoletoError(erros.join(u'\n'));
    }
}

// ---- consult, PDF and discard

bool SituacaoPermitePdf(const QString& Situacao)
{
    // Every situation goes on to the PDF request: a slip in failure is recognised by the
    // request's reply and discarded there.
    Q_UNUSED(Situacao);
    return true;
}

QString NomeArquivoPlugBoleto(const QDate& data, const QString& idIntegracao)
{
    QString id;
    for (QChar c : idIntegracao)
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'-' || c == u'_')
            id += c;
    return QStringLiteral("pb_%1_%2.pdf").arg(data.toString(QStringLiteral("dd-MM-yyyy")), id);
}

QString MontaJsonSolicitacaoPdf(const db::DataSet* DataSet, const ListaCampos& Lista, const QStringList& Ids)
{
    if (!DataSet)
        return QString();
    json::Json objeto = MontaObjeto(Lista, *DataSet);
    QStringList limpos;
    for (const QString& id : Ids)
        limpos << TFMXUtils::ReplaceCommaText(id);
    json::Json boletos = json::Json::array();
    for (const QString& id : limpos) {
        // An id that reads as a JSON value (a number, true, false, null) goes as that value.
        json::Json v = json::parse(id);
        if (json::isValid(v) && (v.is_number() || v.is_boolean() || v.is_null()) && !id.trimmed().isEmpty())
            boletos.push_back(v);
        else
            boletos.push_back(id.trimmed().toStdString());
    }
    objeto["Boletos"] = boletos;
    return texto(objeto);
}

QString LeProtocoloPlugBoleto(const QString& Reply)
{
    const json::Json j = objetoResposta(Reply);
    if (!j.contains("_dados"))
        throw PlugBoletoError(QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado"));
    return textoJson(membro(j.at("_dados"), "protocolo"));
}

void InsereTituloReceberBoleto(const TDadosBoleto& Dados, const QString& Origem, const QString& Justificativa)
{
    db::Query q;
    consulta(q, {" INSERT INTO TALVO_FIN.TITULO_RECEBER_BOLETO (", "ID_TITULO_RECEBER_BOLETO, ",
                            "SEQUENCIAL_TITULO_RECEBER, ", "NOME_ARQUIVO, ", "BOLETO_IMPRESSO, ", "USUARIO_CRIACAO, ",
                            "DATA_CRIACAO, ", "ORIGEM, ", "VALOR_BOLETO, ", "JUSTIFICATIVA) ", " VALUES (",
                            "TALVO_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, ", ":SEQUENCIAL_TITULO_RECEBER, ",
                            ":NOME_ARQUIVO, ", ":BOLETO_IMPRESSO, ", "USER, ", "SYSDATE, ", ":ORIGEM, ", ":VALOR_BOLETO, ",
                            ":JUSTIFICATIVA)"});
    const bool conhecida = Origem == QLatin1String("FINANCEIRO") || Origem == QLatin1String("GESTAO_VENDAS");
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(Dados.sequencialTitulo);
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(Dados.nomeArquivo);
    q.ParamByName(QStringLiteral("BOLETO_IMPRESSO"))->SetAsBlob(Dados.arquivoBoleto);
    q.ParamByName(QStringLiteral("ORIGEM"))
        ->SetAsString(Origem == QLatin1String("FINANCEIRO") ? QStringLiteral("M")
                      : Origem == QLatin1String("GESTAO_VENDAS") ? QStringLiteral("A")
                                                                 : QString());
    q.ParamByName(QStringLiteral("VALOR_BOLETO"))->SetAsFloat(Dados.valorBoleto);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA"))->SetAsString(conhecida ? Justificativa : QString());
    // A slip that could not be stored fails its title: the caller must not report it stored.
    q.ExecSQL();
}

void DescartarBoletoPlugBoleto(const db::DataSet& DataSet, const QString& IdIntegracao)
{
    auto http = CriaHttpPlugBoleto(DataSet);
    TServicosPlugBoleto servico;
    DefineAmbientePlugBoleto(DataSet, servico);
    json::Json corpoDescarte = json::Json::array({IdIntegracao.toStdString()});
    const net::HttpResponse r = http->post(servico.DescartaServicoBoleto(), texto(corpoDescarte));
    verificaTransporte(r);
    if (r.error.kind == net::ErrorKind::HttpStatus)
        throw PlugBoletoError(QStringLiteral("HTTP %1: %2").arg(r.status).arg(textoResposta(r)));
    objetoResposta(textoResposta(r));
    // A discarded slip is gone at the service: the title may be registered again.
    db::Query q;
    consulta(q, {"UPDATE TALVO_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL",
                            " WHERE ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO"});
    q.ParamByName(QStringLiteral("ID_INTEGRACAO"))->SetAsString(IdIntegracao);
    q.ExecSQL();
}

namespace {

// A refusal of the service as the operation's error.
void verificaRecusa(const net::HttpResponse& r)
{
    verificaTransporte(r);
    if (r.error.kind == net::ErrorKind::HttpStatus)
        throw PlugBoletoError(QStringLiteral("HTTP %1: %2").arg(r.status).arg(r.text()));
}

bool possuiBoletoGuardado(const QVariant& titulo)
{
    db::Query q;
    consulta(q, {"SELECT SEQUENCIAL_TITULO_RECEBER", " FROM TALVO_FIN.TITULO_RECEBER_BOLETO ",
                            "  WHERE SEQUENCIAL_TITULO_RECEBER = :PARAMETRO"});
    q.ParamByName(QStringLiteral("PARAMETRO"))->SetValue(titulo);
    q.Open();
    return !q.Eof();
}

} // namespace

void ConsultarBoletoPlugBoleto(db::DataSet& DataSet, const QString& Origem, const QString& Modo, const QString& Justificativa)
{
    VerificaAmbienteUnicoPlugBoleto(DataSet, [](const db::DataSet& d) {
        const db::Field* f = d.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        return f && !f->IsNull();
    });
    auto consultaHttp = CriaHttpPlugBoleto(DataSet);
    auto pdfHttp = CriaHttpPlugBoleto(DataSet);
    auto downloadHttp = CriaHttpPlugBoleto(DataSet);
    auto falhaHttp = CriaHttpPlugBoleto(DataSet);
    TServicosPlugBoleto servico;
    DefineAmbientePlugBoleto(DataSet, servico);
    for (; !DataSet.Eof(); DataSet.Next()) {
        const db::Field* campoId = DataSet.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (!campoId || campoId->IsNull())
            continue;
        const QString id = campoId->AsString();
        tLogBoleto log;
        log.sequencial_ttulo_receber = numeroCampo(DataSet, "SEQUENCIAL_TITULO_RECEBER");
        std::optional<QString> falha;
        try {
            const QString url = servico.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + id;
            log.json_envio = url;
            const net::HttpResponse c = consultaHttp->get(url);
            verificaRecusa(c);
            log.json_retorno = c.text();
            const json::Json dados = membro(objetoResposta(log.json_retorno), "_dados");
            if (texto(dados) != QLatin1String("[]")
                && SituacaoPermitePdf(textoJson(membro(primeiro(dados, "_dados"), "situacao")))) {
                const net::HttpResponse p
                    = pdfHttp->post(servico.SolicitandoPDF(), MontaJsonSolicitacaoPdf(&DataSet, ListaCamposPdf(), {id}));
                verificaRecusa(p);
                log.json_retorno = p.text();
                if (log.json_retorno.contains(QLatin1String("FALHA"))) {
                    const net::HttpResponse f = falhaHttp->get(servico.ConsultaBoleto() + QStringLiteral("?idIntegracao=") + id);
                    verificaRecusa(f);
                    const QString motivo
                        = textoJson(membro(primeiro(membro(objetoResposta(f.text()), "_dados"), "_dados"), "motivo"));
                    DescartarBoletoPlugBoleto(DataSet, id);
                    ui::MessageDlg(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                                   ui::mtWarning, {ui::mbOK});
                    throw PlugBoletoError(motivo.isEmpty() ? QStringLiteral("Boleto em situação de Falha") : motivo);
                }
                const bool processando = log.json_retorno.contains(QLatin1String("PROCESSANDO"));
                if (processando)
                    log.mensagem = QStringLiteral("Impressão em processamento");
                const QString protocolo = LeProtocoloPlugBoleto(log.json_retorno);
                QThread::msleep(100);
                const net::HttpResponse pdf = downloadHttp->get(servico.ProtocoloPDF() + protocolo);
                verificaRecusa(pdf);
                // Only a PDF is a slip: anything else is neither stored nor printed.
                if (!ehPdf(pdf.body))
                    throw PlugBoletoError(processando ? QStringLiteral("Impressão em processamento")
                                                      : QStringLiteral("O serviço de boletos não devolveu o PDF do boleto."));
                const QVariant titulo = valorCampo(DataSet, "SEQUENCIAL_TITULO_RECEBER");
                const bool guarda = Modo == QLatin1String("TITULOS_RECEBER")
                    || (Modo == QLatin1String("E-DOC") && !possuiBoletoGuardado(titulo));
                if (guarda) {
                    TDadosBoleto d;
                    d.sequencialTitulo = log.sequencial_ttulo_receber;
                    d.valorBoleto = numeroCampo(DataSet, "VALOR");
                    d.arquivoBoleto = pdf.body;
                    d.nomeArquivo = NomeArquivoPlugBoleto(QDate::currentDate(), id);
                    InsereTituloReceberBoleto(d, Origem, Justificativa);
                }
            }
            log.resultado = QStringLiteral("Sucesso");
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const PlugBoletoError& e) {
            falha = e.texto();
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        if (falha) {
            log.resultado = QStringLiteral("Erro");
            log.mensagem = *falha;
        }
        GravaLogPlugBoleto(log.json_envio, log.json_retorno, log.mensagem, log.resultado, log.sequencial_ttulo_receber);
        if (falha)
            throw PlugBoletoError(*falha);
    }
}

void SolicitarPdfBoletosPlugBoleto(db::Query& Query, const QString& Modo, MemoPlugBoleto* Memo, const QString& Pasta)
{
    QString pasta = Pasta.isEmpty() ? QDir::tempPath() : Pasta;
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    const QString arquivo = pasta + QStringLiteral("MERVANEPlugBoleto.pdf");
    Query.Close();
    Query.Open();
    VerificaAmbienteUnicoPlugBoleto(Query, [](const db::DataSet& d) {
        const db::Field* f = d.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        return f && !f->IsNull();
    });
    TServicosPlugBoleto servico;
    DefineAmbientePlugBoleto(Query, servico);
    auto consultaHttp = CriaHttpPlugBoleto(Query);
    auto pdfHttp = CriaHttpPlugBoleto(Query);
    auto downloadHttp = CriaHttpPlugBoleto(Query);
    QStringList ids;
    for (Query.First(); !Query.Eof(); Query.Next())
        if (const db::Field* f = Query.FindField(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")); f && !f->IsNull())
            ids << f->AsString();
    Query.First();

    auto recusa = [](const net::HttpResponse& r) {
        verificaTransporte(r);
        if (r.error.kind != net::ErrorKind::HttpStatus)
            return false;
        if (r.status == 400 || r.status == 401 || r.status == 403 || r.status == 404) {
            ui::MessageDlg(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), ui::mtWarning,
                           {ui::mbOK});
            ui::Abort();
        }
        return true;
    };

    const net::HttpResponse c
        = consultaHttp->get(servico.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + TFMXUtils::ReplaceCommaText(ids.join(u',')));
    if (recusa(c))
        return;
    const json::Json dados = membro(objetoResposta(c.text()), "_dados");
    if (texto(dados) == QLatin1String("[]"))
        EscreveMensagemMemo(Memo, QStringLiteral("Não foi possível solicitar os Boletos"), kVermelho);
    QStringList permitidos;
    if (dados.is_array())
        for (const json::Json& b : dados)
            if (SituacaoPermitePdf(textoJson(membro(b, "situacao"))))
                permitidos << textoJson(membro(b, "idintegracao"));

    const net::HttpResponse p = pdfHttp->post(servico.SolicitandoPDF(), MontaJsonSolicitacaoPdf(&Query, ListaCamposPdf(), permitidos));
    if (recusa(p))
        return;
    const QString protocolo = LeProtocoloPlugBoleto(p.text());
    QThread::msleep(100);
    const net::HttpResponse pdf = downloadHttp->get(servico.ProtocoloPDF() + protocolo);
    if (recusa(pdf))
        return;
    if (!ehPdf(pdf.body))
        throw PlugBoletoError(p.text().contains(QLatin1String("PROCESSANDO"))
                                  ? QStringLiteral("Impressão em processamento")
                                  : QStringLiteral("O serviço de boletos não devolveu o PDF do boleto."));
    QFile::remove(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf.body) != pdf.body.size())
        throw PlugBoletoError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
    f.close();
    if (Modo == QLatin1String("Print"))
        imprimePdf()(arquivo);
    else if (Modo == QLatin1String("Open"))
        abrePdf()(arquivo);
}

} // namespace talvo::finance
