#include "edoc/U_Inutilizacao.h"

#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/net/Encoding.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::edoc {

namespace {

IInutilizarNFe* g_inutilizarNFe = nullptr;

const QString kCR = QStringLiteral("\r");

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A number field as the window sends it: integral values without decimals.
QString numeroTexto(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && d == static_cast<double>(static_cast<qint64>(d)))
        return QString::number(static_cast<qint64>(d));
    return texto(v).trimmed();
}

std::unique_ptr<db::Query> consulta(db::Database* banco, const QString& sql)
{
    auto q = std::make_unique<db::Query>();
    if (banco)
        q->SetDatabase(banco);
    else
        q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().setLines({sql});
    return q;
}

// Deletes from `s` everything up to and including the first `marca` (nothing when missing).
QString depoisDe(const QString& s, QChar marca)
{
    const int p = s.indexOf(marca);
    return p < 0 ? s : s.mid(p + 1);
}

} // namespace

void registrarInutilizarNFe(IInutilizarNFe* janela)
{
    g_inutilizarNFe = janela;
}

IInutilizarNFe* inutilizarNFeRegistrado()
{
    return g_inutilizarNFe;
}

// --- client ---

ClienteInutilizacao::ClienteInutilizacao() = default;
ClienteInutilizacao::~ClienteInutilizacao() = default;

void ClienteInutilizacao::configurar(const QString& host, const QString& porta, const QString& cnpj,
                                     const QString& grupo, const QString& usuario, const QString& senha)
{
    cookie_ = cookieManager(cnpj, grupo, usuario, senha);
    ServerURL = QStringLiteral("http://") + host + QStringLiteral(":") + porta;
}

QByteArray ClienteInutilizacao::corpoForm(const CamposForm& campos)
{
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += net::urlEncode(nome).toUtf8() + '=' + net::urlEncode(valor).toUtf8();
    }
    return corpo;
}

QString ClienteInutilizacao::postForm(const QString& caminho, const CamposForm& campos)
{
    if (!http_) {
        net::HttpSettings ajustes;
        ajustes.cookiesEnabled = true;
        http_ = std::make_unique<net::HttpClient>(ajustes);
    }
    net::HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = ServerURL + caminho;
    r.body = corpoForm(campos);
    r.contentType = QStringLiteral("application/x-www-form-urlencoded");
    r.accept = QStringLiteral("text/html, */*");
    r.userAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    r.connectTimeoutMs = tempoConexaoMs;
    r.totalTimeoutMs = tempoTotalMs;
    if (!cookie_.isEmpty())
        r.headers << net::HttpHeader{QStringLiteral("Cookie"), cookie_};
    const net::HttpResponse resposta = http_->send(r);
    switch (resposta.error.kind) {
    case net::ErrorKind::None:
        break;
    case net::ErrorKind::HttpStatus:
        throw ErroManager(resposta.statusLine.isEmpty() ? QStringLiteral("HTTP %1").arg(resposta.status)
                                                        : resposta.statusLine);
    case net::ErrorKind::Timeout:
        throw ErroManager(resposta.error.message + kCR
                          + QStringLiteral("O Gerenciador e-Doc não respondeu em %1 segundos. "
                                           "Verifique o serviço e tente novamente.")
                                .arg(qMax(1, (tempoTotalMs + 999) / 1000)));
    default:
        throw ErroManager(resposta.error.message);
    }
    return resposta.text();
}

// --- replies ---

void validaExceptionInutilizacao(const QString& retorno)
{
    const QString maiusculo = retorno.toUpper();
    const bool aceito = !retorno.contains(QStringLiteral("EXCEPTION")) && !maiusculo.contains(QStringLiteral("REJEICAO"))
        && !retorno.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive) && maiusculo.contains(QStringLiteral("|102|"));
    if (aceito)
        return;
    throw ErroManager(depoisDe(depoisDe(retorno, u','), u','));
}

RetornoInutilizacao lerRetornoInutilizacao(const QString& retorno, TipoInutilizacao tipo)
{
    QString s = retorno.trimmed();
    s.replace(u'|', u' ');
    s.replace(u';', u' ');
    RetornoInutilizacao r;
    const int branco = s.indexOf(u' ');
    r.protocolo = branco < 0 ? s : s.left(branco);
    s = branco < 0 ? QString() : s.mid(branco + 1);
    s = tipo == TipoInutilizacao::CTe ? depoisDe(s, u' ') : depoisDe(s, u',');
    r.mensagem = s;
    return r;
}

std::optional<FalhaEntrada> verificaEntrada(const EntradaInutilizacao& e, TipoInutilizacao tipo)
{
    if (e.numeroInicial.isNull())
        return FalhaEntrada{QStringLiteral("O Campo faixa inicial deve ser preenchido!")};
    if (e.numeroFinal.isNull())
        return FalhaEntrada{QStringLiteral("O Campo faixa final deve ser preenchido!")};
    if (e.serie.isNull())
        return FalhaEntrada{QStringLiteral("O Campo Série deve ser preenchido!")};
    if (tipo == TipoInutilizacao::CTe && e.idEntidadeEmit.isNull())
        return FalhaEntrada{QStringLiteral("O Emitente deve ser preenchido!")};
    if (e.numeroFinal.toDouble() < e.numeroInicial.toDouble())
        return FalhaEntrada{QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), true};
    if (e.motivo.size() < 15)
        return FalhaEntrada{QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!")};
    return std::nullopt;
}

// --- the voiding ---

Inutilizacao::Inutilizacao(db::Database* banco, TipoInutilizacao tipo)
    : banco_(banco)
    , tipo_(tipo)
{
}

Inutilizacao::~Inutilizacao() = default;

QString Inutilizacao::sqlHistorico(TipoInutilizacao tipo)
{
    if (tipo == TipoInutilizacao::CTe)
        return QStringLiteral("SELECT n.*, SUBSTR(n.motivo, 1, 250) motivo_formatado /*9037*/"
                              "  FROM talvo_fis.cte_inutilizacao n"
                              " WHERE n.numero_protocolo IS NOT NULL AND n.id_entidade_emit = :id_entidade_emit"
                              " ORDER BY data_criacao DESC");
    return QStringLiteral(
        "SELECT n.*, SUBSTR(n.motivo, 1, 250) motivo_formatado, p.mensageiro /*9037*/"
        "  FROM talvo_mat.inutilizacao_nfe n, talvo_nfe.parametros p"
        " WHERE n.numero_protocolo IS NOT NULL AND n.codigo_empresa = :codigo_empresa"
        "   AND p.codigo_empresa = :codigo_empresa AND :nota_servico_eletronica = 0"
        " UNION ALL "
        "SELECT n.*, SUBSTR(n.motivo, 1, 250) motivo_formatado, 'M' mensageiro"
        "  FROM talvo_mat.inutilizacao_nfe n, talvo_ven.parametros p"
        " WHERE n.numero_protocolo IS NOT NULL AND n.codigo_empresa = p.codigo_empresa"
        "   AND n.serie = p.serie_nfse AND n.codigo_empresa = :codigo_empresa AND :nota_servico_eletronica = 1"
        " ORDER BY data_criacao DESC");
}

bool Inutilizacao::inutiliza()
{
    if (const auto falha = verificaEntrada(entrada, tipo_)) {
        ui::MessageDlg(falha->texto, falha->aviso ? ui::mtWarning : ui::mtError, {ui::mbOK});
        return false;
    }
    const QVariant idAntes = idGravado_;
    try {
        enviaInutilizacao(numeroTexto(entrada.numeroInicial), numeroTexto(entrada.numeroFinal), codigoEmpresa,
                          numeroTexto(entrada.serie), entrada.motivo);
    } catch (const ErroManager& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR + e.texto(), ui::mtError,
                       {ui::mbOK});
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kCR + QString::fromUtf8(e.what()),
                       ui::mtError, {ui::mbOK});
    }
    return idGravado_ != idAntes;
}

void Inutilizacao::enviaInutilizacao(const QString& ini, const QString& fin, const QVariant& empresa,
                                     const QString& serie, const QString& motivo)
{
    if (tipo_ == TipoInutilizacao::CTe)
        enviaCTe(ini, fin, empresa, serie, motivo);
    else
        enviaNFe(ini, fin, empresa, serie, motivo);
}

void Inutilizacao::enviaNFe(const QString& ini, const QString& fin, const QVariant& empresa, const QString& serie,
                            const QString& motivo)
{
    auto q = consulta(banco_, QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YY') ano, p.edoc_usuario, p.edoc_host, p.edoc_porta,"
                                             "       p.edoc_grupo, p.edoc_senha, talvo.so_alfanumerico(e.cgc) cnpj, p.mensageiro"
                                             "  FROM talvo_nfe.parametros p, talvo_fis.empresa e"
                                             " WHERE p.codigo_empresa = e.codigo_empresa AND p.codigo_empresa = :codigo_empresa"));
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    q->Open();
    const int ano = q->FieldByName(QStringLiteral("ano"))->AsString().toInt();
    const QString cnpj = q->FieldByName(QStringLiteral("cnpj"))->AsString();
    const auto campo = [&](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); };

    const bool servico = tipo_ == TipoInutilizacao::NFSe;
    if (!servico && campo("mensageiro") != QLatin1String("M")) {
        IInutilizarNFe* nativo = inutilizarNFeRegistrado();
        if (!nativo)
            throw ErroManager(QStringLiteral("A janela da NF-e em modo nativo não está aberta."));
        const ResultadoInutilizacao r = nativo->InutilizarNFe(ano, cnpj, QStringLiteral("55"), serie, ini, fin, motivo);
        ui::MessageDlg(r.codigoRetorno + QStringLiteral(" - ") + r.descricaoRetorno, ui::mtInformation, {ui::mbOK});
        if (r.codigoRetorno != QLatin1String("102"))
            return;
        const QVariant id = gravar(r.protocolo);
        // The row stays saved even when its XML cannot be stored: the voiding happened.
        gravaXMLInutilizacao(id, r.xml);
        return;
    }

    cliente_.configurar(campo("edoc_host"), campo("edoc_porta"), cnpj, campo("edoc_grupo"), campo("edoc_usuario"),
                        campo("edoc_senha"));
    const QString caminho = servico ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza") : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
    const QString retorno = cliente_.postForm(caminho, {{QStringLiteral("Grupo"), campo("edoc_grupo")},
                                                        {QStringLiteral("CNPJ"), cnpj},
                                                        {QStringLiteral("Ano"), QString::number(ano)},
                                                        {QStringLiteral("Serie"), serie},
                                                        {QStringLiteral("NFIni"), ini},
                                                        {QStringLiteral("NFFin"), fin},
                                                        {QStringLiteral("Justificativa"), motivo}});
    validaExceptionInutilizacao(retorno);
    aceitar(retorno);
}

void Inutilizacao::enviaCTe(const QString& ini, const QString& fin, const QVariant& empresa, const QString& serie,
                            const QString& motivo)
{
    auto q = consulta(banco_, QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YY') ano, p.edoc_usuario, p.edoc_host, p.edoc_porta,"
                                             "       p.edoc_grupo, p.edoc_senha, talvo.so_alfanumerico(ent.cpf_cnpj) cnpj, p.mensageiro"
                                             "  FROM talvo_nfe.parametros p, talvo_fis.empresa e, talvo_ven.entidade ent"
                                             " WHERE p.codigo_empresa = e.codigo_empresa AND p.codigo_empresa = :codigo_empresa"
                                             "   AND ent.id_entidade = :id_entidade"));
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa);
    q->ParamByName(QStringLiteral("id_entidade"))->SetValue(entrada.idEntidadeEmit);
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Parâmetros não cadastrados para empresa ") + numeroTexto(empresa)
                           + QStringLiteral("! Por Favor verifique!"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    const auto campo = [&](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString(); };
    const int ano = campo("ano").toInt();

    auto emitente = consulta(banco_, QStringLiteral("SELECT talvo.so_alfanumerico(e.cpf_cnpj) cnpj, e.nome FROM talvo_ven.entidade e"
                                                    " WHERE e.id_entidade = :id_entidade"));
    emitente->ParamByName(QStringLiteral("id_entidade"))->SetValue(entrada.idEntidadeEmit);
    emitente->Open();
    const QString cnpjEmitente = emitente->FieldByName(QStringLiteral("cnpj"))->AsString();

    if (campo("mensageiro") != QLatin1String("M")) {
        ui::MessageDlg(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de "
                                      "produção o serviço de Inutilização de CT-e será desativado pela SEFAZ conforme "
                                      "Norma Técnica 2023.001"),
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    cliente_.configurar(campo("edoc_host"), campo("edoc_porta"), campo("cnpj"), campo("edoc_grupo"), campo("edoc_usuario"),
                        campo("edoc_senha"));
    CamposForm campos{{QStringLiteral("Ano"), QString::number(ano)},
                      {QStringLiteral("cnpj"), cnpjEmitente},
                      {QStringLiteral("Serie"), serie},
                      {QStringLiteral("CTIni"), ini},
                      {QStringLiteral("CTFin"), fin},
                      {QStringLiteral("Justificativa"), motivo}};
    QString linhas;
    for (const auto& [nome, valor] : campos)
        linhas += nome + QStringLiteral("=") + valor + QStringLiteral("\r\n");
    campos << qMakePair(QStringLiteral("arquivo"), framework::CodificaURL(linhas));
    const QString retorno = cliente_.postForm(QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), campos);
    validaExceptionInutilizacao(retorno);
    aceitar(retorno);
}

void Inutilizacao::aceitar(const QString& retornoManager)
{
    const RetornoInutilizacao r = lerRetornoInutilizacao(retornoManager, tipo_);
    protocolo_ = r.protocolo;
    retorno_ = r.mensagem;
    gravar(r.protocolo);
    ui::MessageDlg(r.mensagem, ui::mtInformation, {ui::mbOK});
}

QVariant Inutilizacao::gravar(const QString& protocolo)
{
    const bool cte = tipo_ == TipoInutilizacao::CTe;
    auto seq = consulta(banco_, cte ? QStringLiteral("SELECT talvo_fis.sq_cte_inutilizacao.NEXTVAL id FROM dual")
                                    : QStringLiteral("SELECT talvo_mat.sq_inutilizacao_nfe.NEXTVAL id FROM dual"));
    seq->Open();
    const QVariant id = seq->Fields()[0]->Value();
    auto q = consulta(banco_, cte ? QStringLiteral("INSERT INTO talvo_fis.cte_inutilizacao (id_cte_inutilizacao, serie,"
                                                   " numero_inicial, numero_final, data_criacao, usuario_criacao, motivo,"
                                                   " codigo_empresa, numero_protocolo, id_entidade_emit)"
                                                   " VALUES (:id, :serie, :numero_inicial, :numero_final, SYSDATE, USER,"
                                                   " :motivo, :codigo_empresa, :numero_protocolo, :extra)")
                                  : QStringLiteral("INSERT INTO talvo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie,"
                                                   " numero_inicial, numero_final, data_criacao, usuario_criacao, motivo,"
                                                   " codigo_empresa, numero_protocolo, indicador_operacao)"
                                                   " VALUES (:id, :serie, :numero_inicial, :numero_final, SYSDATE, USER,"
                                                   " :motivo, :codigo_empresa, :numero_protocolo, :extra)"));
    q->ParamByName(QStringLiteral("id"))->SetValue(id);
    q->ParamByName(QStringLiteral("serie"))->SetAsString(numeroTexto(entrada.serie));
    q->ParamByName(QStringLiteral("numero_inicial"))->SetValue(entrada.numeroInicial);
    q->ParamByName(QStringLiteral("numero_final"))->SetValue(entrada.numeroFinal);
    q->ParamByName(QStringLiteral("motivo"))->SetAsString(entrada.motivo);
    q->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(cte && semEmpresa ? QVariant() : codigoEmpresa);
    q->ParamByName(QStringLiteral("numero_protocolo"))->SetAsString(protocolo);
    q->ParamByName(QStringLiteral("extra"))->SetValue(cte ? entrada.idEntidadeEmit : QVariant(entrada.indicadorOperacao));
    q->ExecSQL();
    idGravado_ = id;
    // A new empty row; the CT-e issuer comes back when its field is left again.
    const int operacao = entrada.indicadorOperacao;
    entrada = EntradaInutilizacao{};
    entrada.indicadorOperacao = operacao;
    return id;
}

void Inutilizacao::gravaXMLInutilizacao(const QVariant& id, const QString& xml)
{
    try {
        auto q = consulta(banco_, QStringLiteral("UPDATE talvo_mat.inutilizacao_nfe SET xml = :xml"
                                                 " WHERE id_inutilizacao_nfe = :ID_INUTILIZACAO_NFE"));
        q->ParamByName(QStringLiteral("xml"))->SetAsMemo(xml);
        q->ParamByName(QStringLiteral("ID_INUTILIZACAO_NFE"))->SetValue(id);
        q->ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar o XML da inutilizacao!") + kCR + QString::fromUtf8(e.what()));
    }
}

} // namespace talvo::edoc
