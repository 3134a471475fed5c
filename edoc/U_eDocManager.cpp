#include "edoc/U_eDocManager.h"

#include "framework/CodificaURL.h"
#include "platform/net/Encoding.h"
#include "platform/net/HttpClient.h"

#include <QRegularExpression>

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");

QString texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Cuts the next field off the front of `resto`: the text before the delimiter, or the
// whole rest when no delimiter follows.
QString proximoCampo(QString& resto, const QString& delimitador)
{
    const int p = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (p < 0) {
        QString campo = resto;
        resto.clear();
        return campo;
    }
    QString campo = resto.left(p);
    resto = resto.mid(p + delimitador.size());
    return campo;
}

} // namespace

QString textoAte(const QString& s, const QString& marcador)
{
    const int p = s.indexOf(marcador);
    return p < 0 ? QString() : s.left(p);
}

QString textoDepois(const QString& s, const QString& marcador, int pular)
{
    const int p = s.indexOf(marcador);
    return p < 0 ? s : s.mid(p + marcador.size() + pular);
}

QString textoLimpo(QString s)
{
    s.replace(u'|', u' ');
    s.replace(u';', u' ');
    return s.trimmed();
}

QString cnpjManager(const QString& cnpj)
{
    static const QRegularExpression outros(QStringLiteral("[^0-9A-Z]"));
    return cnpj.toUpper().remove(outros);
}

QString cookieManager(QString cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    cnpj = cnpjManager(cnpj);
    // The manager reads its credentials from the cookie as stored; a character that
    // separates the cookie's fields would change them, so such values are refused.
    const QList<QPair<QString, QString>> partes{{QStringLiteral("Grupo"), grupo},
                                                {QStringLiteral("Usuario"), usuario},
                                                {QStringLiteral("Senha"), senha}};
    for (const auto& [nome, valor] : partes) {
        for (QChar c : valor) {
            if (c == u';' || c == u'&' || c == u'=' || c == u'\r' || c == u'\n')
                throw ErroManager(QStringLiteral("Atenção! O parâmetro ") + nome
                                  + QStringLiteral(" do Gerenciador e-Doc contém caracteres não permitidos (; & = ou quebra de linha)!"));
        }
    }
    return QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo + QStringLiteral("&usuario=")
        + usuario + QStringLiteral("&senha=") + senha + QStringLiteral(";");
}

ErroManager::ErroManager(const QString& texto)
    : std::runtime_error(texto.toStdString())
    , texto_(texto)
{
}

ManagerEdoc::ManagerEdoc() = default;
ManagerEdoc::~ManagerEdoc() = default;

void ManagerEdoc::configurar(const ParametrosManager& p, const QVariant& cnpj)
{
    if (p.edoc_host.isNull() || texto(p.edoc_host).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Host não configurado!"));
    if (p.edoc_porta.isNull() || texto(p.edoc_porta).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Porta não configurada!"));
    if (p.edoc_grupo.isNull() || texto(p.edoc_grupo).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Grupo não configurado!"));
    if (p.edoc_usuario.isNull() || texto(p.edoc_usuario).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Usuario não configurado!"));
    if (p.edoc_senha.isNull() || texto(p.edoc_senha).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Senha não configurada!"));
    if (p.edoc_delimitador.isNull() || texto(p.edoc_delimitador).isEmpty())
        throw ErroManager(QStringLiteral("Atenção! Delimitador não configurado!"));
    QString numero = cnpj.isNull() ? texto(p.cnpj) : texto(cnpj);
    const QString cookie = cookieManager(numero, texto(p.edoc_grupo), texto(p.edoc_usuario), texto(p.edoc_senha));
    ServerURL = QStringLiteral("http://") + texto(p.edoc_host) + QStringLiteral(":") + texto(p.edoc_porta);
    cookie_ = cookie;
    delimitador = texto(p.edoc_delimitador);
}

QString ManagerEdoc::enviar(const QString& metodo, const QString& caminho, const QByteArray& corpo, const QString& tipo)
{
    if (!http_) {
        net::HttpSettings ajustes;
        ajustes.cookiesEnabled = true;
        http_ = std::make_unique<net::HttpClient>(ajustes);
    }
    if (aoRequisitar)
        aoRequisitar(metodo, caminho);
    net::HttpRequest r;
    r.method = metodo;
    r.url = ServerURL + caminho;
    r.body = corpo;
    r.contentType = tipo;
    r.accept = QStringLiteral("*/*");
    r.connectTimeoutMs = tempoConexaoMs;
    r.totalTimeoutMs = tempoTotalMs;
    if (!cookie_.isEmpty())
        r.headers << net::HttpHeader{QStringLiteral("Cookie"), cookie_};
    r.headers << net::HttpHeader{QStringLiteral("Content-Language"), QStringLiteral("pt-br")};
    const net::HttpResponse resposta = http_->send(r);
    switch (resposta.error.kind) {
    case net::ErrorKind::None:
        break;
    case net::ErrorKind::HttpStatus:
        throw ErroManager(resposta.statusLine.isEmpty() ? QStringLiteral("HTTP %1").arg(resposta.status)
                                                        : resposta.statusLine);
    case net::ErrorKind::Timeout:
        throw ErroManager(resposta.error.message + kCR + QStringLiteral("O Gerenciador e-Doc não respondeu em %1 segundos. "
                                                                        "Verifique o serviço e tente novamente.")
                                                             .arg(qMax(1, (tempoTotalMs + 999) / 1000)));
    default:
        throw ErroManager(resposta.error.message);
    }
    return resposta.text();
}

QString ManagerEdoc::get(const QString& caminho)
{
    return enviar(QStringLiteral("GET"), caminho, {}, {});
}

QString ManagerEdoc::postForm(const QString& caminho, const CamposForm& campos)
{
    return enviar(QStringLiteral("POST"), caminho, net::formJoinRaw(campos),
                  QStringLiteral("application/x-www-form-urlencoded"));
}

QString ManagerEdoc::postBlob(const QString& caminho, const QStringList& linhas)
{
    QString junto;
    for (const QString& l : linhas)
        junto += l + QStringLiteral("\r\n");
    return enviar(QStringLiteral("POST"), caminho, framework::CodificaURL(junto).toUtf8(),
                  QStringLiteral("application/x-www-form-urlencoded"));
}

QString ManagerEdoc::postTexto(const QString& caminho, const QString& texto)
{
    return enviar(QStringLiteral("POST"), caminho, framework::CodificaURL(texto).toUtf8(),
                  QStringLiteral("application/x-www-form-urlencoded"));
}

QString ManagerEdoc::nfeEnvia(const QString& tx2)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/nfe/envia"), {{QStringLiteral("arquivo"), framework::CodificaURL(tx2)}});
}

QString ManagerEdoc::nfeConsultaLote(const QString& lote)
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                              "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=")
               + lote);
}

QString ManagerEdoc::nfeConsultaChave(const QString& chave)
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                              "email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=")
               + chave);
}

QString ManagerEdoc::nfeConsultaXmlCancelamento(const QString& chave)
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=")
               + chave);
}

QString ManagerEdoc::nfeXml(const QString& chave)
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + chave);
}

QString ManagerEdoc::nfeResolve(const QString& chave)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
}

QString ManagerEdoc::nfeDescarta(const QString& chave)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
}

// The justification is typed by the user: encoded, so an "&" or "=" in it stays text.
QString ManagerEdoc::nfeCancela(const QString& chave, const QString& justificativa, const QString& cnpj,
                                const QString& grupo)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
                    {{QStringLiteral("ChaveNota"), chave + QStringLiteral("&Justificativa=") + framework::CodificaURL(justificativa)},
                     {QStringLiteral("CNPJ"), cnpj},
                     {QStringLiteral("Grupo"), grupo}});
}

QString ManagerEdoc::nfseCancela(const QString& nomeCidade, const QString& serieRps, const QString& numRps,
                                 const QString& idIntegracao, const QString& cnpj, const QString& grupo)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/nfse/cancela"),
                    {{QStringLiteral("NomeCidade"), nomeCidade},
                     {QStringLiteral("SerieRPS"), serieRps},
                     {QStringLiteral("NumRPS"), numRps},
                     {QStringLiteral("IDIntegracao"), idIntegracao},
                     {QStringLiteral("CNPJ"), cnpj},
                     {QStringLiteral("Grupo"), grupo}});
}

QString ManagerEdoc::cteCancela(const QString& chave, const QString& justificativa, const QString& fuso,
                                const QString& cnpj, const QString& grupo)
{
    return postForm(QStringLiteral("/ManagerAPIWeb/cte/cancela"),
                    {{QStringLiteral("ChaveNota"), chave + QStringLiteral("&Justificativa=") + framework::CodificaURL(justificativa)
                                                       + QStringLiteral("&fuso=") + fuso},
                     {QStringLiteral("CNPJ"), cnpj},
                     {QStringLiteral("Grupo"), grupo}});
}

QString ManagerEdoc::nfeEmail(const QString& destinatario, const QString& chave, const QString& cco, const QString& cc,
                              const QString& assunto, const QString& texto, const QString& anexaPdf)
{
    return postBlob(QStringLiteral("/ManagerAPIWeb/nfe/email"),
                    {QStringLiteral("EmailDestinatario=") + destinatario, QStringLiteral("ChaveNota=") + chave,
                     QStringLiteral("EmailCCo=") + cco, QStringLiteral("EmailCC=") + cc,
                     QStringLiteral("Assunto=") + assunto, QStringLiteral("Texto=") + texto,
                     QStringLiteral("AnexaPDF=") + anexaPdf});
}

QString ManagerEdoc::nfeStatus()
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
}

QString ManagerEdoc::nfeModo(const QString& modo)
{
    return get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + modo);
}

QString ManagerEdoc::nfseExportaXml(const QString& dtInicial, const QString& dtFinal, const QString& nInicial,
                                    const QString& nFinal, const QString& tipo, const QString& nomeCidade,
                                    const QString& url, const QString& cnpj)
{
    return postBlob(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"),
                    {QStringLiteral("DtInicial=") + dtInicial, QStringLiteral("DtFinal=") + dtFinal,
                     QStringLiteral("NInicial=") + nInicial, QStringLiteral("NFinal=") + nFinal,
                     QStringLiteral("Tipo=") + tipo, QStringLiteral("NomeCidade=") + nomeCidade,
                     QStringLiteral("URL=") + url, QStringLiteral("CNPJ=") + cnpj});
}

QString ManagerEdoc::numeracaoAutomatica(const QString& tipo)
{
    const QString retorno = get(QStringLiteral("/ManagerAPIWeb/") + tipo.toLower() + QStringLiteral("/modo?GetConfig=1"));
    validaException(retorno);
    for (QString linha : retorno.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        linha = linha.trimmed();
        if (linha.startsWith(QStringLiteral("NumeroAutomatico="), Qt::CaseInsensitive))
            return linha.mid(17).trimmed();
    }
    return {};
}

void ManagerEdoc::validaException(const QString& retorno) const
{
    if (!retorno.toUpper().contains(QStringLiteral("EXCEPTION")))
        return;
    QString s = retorno;
    const int d = delimitador.isEmpty() ? -1 : s.indexOf(delimitador);
    if (d >= 0)
        s = s.mid(d + delimitador.size());
    const int p = delimitador.isEmpty() ? -1 : s.indexOf(delimitador);
    if (p < 0)
        throw ErroManager(QStringLiteral(" ") + s);
    throw ErroManager(s.left(p) + QStringLiteral(" ") + s.mid(p + delimitador.size()));
}

bool ManagerEdoc::validaExceptionSemRetornarExcecao(const QString& retorno)
{
    return retorno.toUpper().contains(QStringLiteral("EXCEPTION"));
}

QString textoModoManager(const QString& modo)
{
    if (modo == QLatin1String("FS-DA"))
        return QStringLiteral("FSDA");
    if (modo == QLatin1String("SVC-AN"))
        return QStringLiteral("SVCAN");
    if (modo == QLatin1String("SVC-RS"))
        return QStringLiteral("SVCRS");
    return modo;
}

QString extrairXmlProcessado(const QString& resto, const QString& fechamento)
{
    const QString xml = resto.mid(9);
    const int p = xml.indexOf(fechamento);
    return p < 0 ? xml : xml.left(p + fechamento.size());
}

void lerRetornoConsulta(const QString& linha, TRetornoManager& r, double id, const QString& delimitador, AbaEdoc aba,
                        const DescricaoSituacao& descricao)
{
    r.id_documento = id;
    try {
        const bool marcaEpec = linha.contains(QStringLiteral(" EPEC "));
        QString resto = linha;
        r.protocolo = proximoCampo(resto, delimitador);
        r.chaveAcesso = proximoCampo(resto, delimitador);
        r.digitoChaveAcesso = r.chaveAcesso.right(1);
        r.formaEmissao = r.chaveAcesso.mid(34, 1);
        r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        r.EPEC = r.modeloDocumento == QLatin1String("55") && (marcaEpec || r.formaEmissao == QLatin1String("4"));
        r.codigoRetorno = proximoCampo(resto, delimitador);
        r.descricaoRetorno = proximoCampo(resto, delimitador);
        r.situacao = proximoCampo(resto, delimitador);
        r.eMailEnviado = proximoCampo(resto, delimitador);
        r.destinatariosEmail = proximoCampo(resto, delimitador);
        r.dataCancelamento = proximoCampo(resto, delimitador);
        r.dataAutorizacao = proximoCampo(resto, delimitador);
        r.numero_documento = proximoCampo(resto, delimitador);
        r.serie_documento = proximoCampo(resto, delimitador);
        r.protocoloCancelamento = proximoCampo(resto, delimitador);
        if (aba == AbaEdoc::MDFe) {
            r.dataEncerramento = proximoCampo(resto, delimitador);
            r.protocoloEncerramento = proximoCampo(resto, delimitador);
        } else if (!resto.trimmed().isEmpty()) {
            const bool cte = aba == AbaEdoc::CTe || aba == AbaEdoc::Viagem;
            r.xmlDestinatario =
                extrairXmlProcessado(resto, cte ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>"));
        }

        const QString w = r.situacao.toUpper();
        const QString motivo = r.descricaoRetorno.toUpper();
        const bool autorizadoOuEpec = motivo.contains(QStringLiteral("AUTORIZADO")) || r.EPEC;
        bool decidido = true;
        if (w == QLatin1String("ENCERRADA"))
            r.situacao = QStringLiteral("E");
        else if (w == QLatin1String("AUTORIZADA"))
            r.situacao = QStringLiteral("A");
        else if (w == QLatin1String("CANCELADA"))
            r.situacao = QStringLiteral("C");
        else if (w == QLatin1String("DENEGADA"))
            r.situacao = QStringLiteral("G");
        else if ((w == QLatin1String("REJEITADA") || w == QLatin1String("INUTILIZADA")) && !autorizadoOuEpec)
            r.situacao = QStringLiteral("D");
        else
            decidido = false;
        if (!decidido && (w == QLatin1String("REJEITADA") || w == QLatin1String("RECEBIDA")) && autorizadoOuEpec)
            r.situacao = QStringLiteral("P");
        if (motivo.contains(QStringLiteral("INDEVIDO")) || motivo.contains(QStringLiteral("EXISTE CT-E JA AUTORIZADO"))
            || motivo.contains(QStringLiteral("LOTE EM PROCESSAMENTO")) || motivo.contains(QStringLiteral("DUPLICIDADE")))
            r.situacao = QStringLiteral("P");
        if (aba == AbaEdoc::MDFe && motivo.contains(QStringLiteral("POSTERIOR A DATA/HORA")))
            r.situacao = QStringLiteral("P");

        if (!r.situacao.isEmpty())
            r.descricaoSituacao = aba == AbaEdoc::NFSe || !descricao ? r.situacao : descricao(r.situacao);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! ") + kCR
                          + QString::fromUtf8(e.what()));
    }
}

StatusServico lerStatusServico(const QString& retorno)
{
    StatusServico st;
    QString s = retorno;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s = s.trimmed();
    s = textoDepois(s, QStringLiteral("AMBIENTE="));
    st.ambiente = textoLimpo(textoAte(s, QStringLiteral("MODOATUAL")));
    s = textoDepois(s, QStringLiteral("MODOATUAL="));
    st.modo = textoLimpo(textoAte(s, QStringLiteral("SCAN=")));
    const QString m = st.modo.toUpper();
    if (m == QLatin1String("NORMAL"))
        st.itemModo = 0;
    else if (m == QLatin1String("FSDA") || m == QLatin1String("FS"))
        st.itemModo = 1;
    else if (m == QLatin1String("SVCAN") || m == QLatin1String("SVCRS"))
        st.itemModo = 2;
    else if (m == QLatin1String("EPEC"))
        st.itemModo = 3;
    s = textoDepois(s, QStringLiteral("SCAN="), 3);
    st.scan = textoLimpo(textoAte(s, QStringLiteral("NORMAL=")));
    s = textoDepois(s, QStringLiteral("NORMAL="), 3);
    st.sefaz = textoLimpo(textoAte(s, QStringLiteral("[Estatística]")));
    return st;
}

QString textoRetornoModo(const QString& retorno, const QString& delimitador)
{
    const int p = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
    return (p < 0 ? retorno : retorno.mid(p + delimitador.size())).trimmed();
}

} // namespace talvo::edoc
