#include "integrations/registry/RegistroIntegracao.h"

#include "platform/json/Json.h"

namespace talvo::integrations {
namespace {

QChar letra(const QString& operacao)
{
    return operacao.isEmpty() ? QChar() : operacao.at(0);
}

} // namespace

QString RetornaMetodo(const QString& operacao)
{
    switch (letra(operacao).unicode()) {
    case 'I': return QStringLiteral("POST");
    case 'U': return QStringLiteral("PUT");
    case 'G': return QStringLiteral("GET");
    case 'D': return QStringLiteral("DELETE");
    default: return QStringLiteral("PATCH");
    }
}

QString RotuloOperacao(const QString& operacao)
{
    switch (letra(operacao).unicode()) {
    case 'I': return QStringLiteral("INCLUSÃO");
    case 'U': return QStringLiteral("ALTERAÇÃO");
    case 'G': return QStringLiteral("CONSULTA");
    case 'D': return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

QString RetornaOperacao(const QString& operacao)
{
    switch (letra(operacao).unicode()) {
    case 'I': return QStringLiteral("insert");
    case 'D': return QStringLiteral("delete");
    default: return QStringLiteral("update");
    }
}

SituacaoIntegracao SituacaoPorCodigo(int statusCode)
{
    const QString pendencias = QStringLiteral("Integração com pendências");
    if (statusCode >= 200 && statusCode <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (statusCode >= 300 && statusCode <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
    if (statusCode >= 500 && statusCode <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
    if (statusCode == kConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

SituacaoIntegracao SituacaoDeFalha(int statusCode)
{
    if (statusCode >= 200 && statusCode <= 299)
        return SituacaoPorCodigo(0);
    return SituacaoPorCodigo(statusCode);
}

QString RetornaJsonErro(const QString& texto)
{
    return json::toText(json::standardError(texto));
}

QString TextoParaLog(const QString& original)
{
    // A text column holds no NUL: the log keeps the reply with U+FFFD in its place, and the
    // failure row is written rather than refused.
    QString texto = original;
    texto.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    if (texto.size() * 3 <= kLimiteTextoLog) // within the limit whatever the characters
        return texto;
    const QByteArray bytes = texto.toUtf8();
    if (bytes.size() <= kLimiteTextoLog)
        return texto;
    qsizetype corte = kLimiteTextoLog;
    while (corte > 0 && (static_cast<unsigned char>(bytes.at(corte)) & 0xC0) == 0x80)
        --corte; // never half a character
    return QString::fromUtf8(bytes.left(corte)) + QStringLiteral("\n[retorno cortado no log: %1 bytes no total]").arg(bytes.size());
}

} // namespace talvo::integrations
