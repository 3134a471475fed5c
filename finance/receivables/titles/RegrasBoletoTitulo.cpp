#include "finance/receivables/titles/RegrasBoletoTitulo.h"

#include "frame/U_Rotinas.h"
#include "platform/format/Numbers.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace talvo::finance {

bool BotoesBoletoHabilitados(const SituacaoBotoesBoleto& s)
{
    return (s.possuiEspecieCobranca && !s.possuiNotaSaida && s.calculoFaturamento == QLatin1String("METODO_A"))
        || s.tipoEspecieCobranca == QLatin1String("CO") || s.origem == QLatin1String("F");
}

QString RecusaSituacaoNota(bool semNota, const QString& situacao, const QString& numero)
{
    if (semNota || situacao == QLatin1String("A"))
        return {};
    return QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + numero + QStringLiteral(" estiver Autorizada!");
}

QString RecusaLinhaLote(const QString& tipoCobranca, bool liquidado)
{
    if (tipoCobranca != QLatin1String("CO"))
        return QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
    if (liquidado)
        return QStringLiteral("Não é permitido gerar boleto de títulos liquidados!");
    return {};
}

QString MensagemHomologacaoLote(const QString& numeroConta, double especieCobranca)
{
    return QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" ") + numeroConta
        + QStringLiteral(" \", espécie de cobrança ") + format::FormatFloat(QStringLiteral("00000"), especieCobranca)
        + QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

QString NomeArquivoBoletoTemporario(const QString& nomeArquivo, double idBoleto)
{
    QString nome = frame::NomeArquivoValido(QFileInfo(nomeArquivo.trimmed()).fileName()).trimmed();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("Boleto%1.pdf").arg(qlonglong(idBoleto));
    return nome;
}

QString ConfirmacaoGeracaoBoletos(int selecionados)
{
    const QString s = selecionados > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s
        + QStringLiteral(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?");
}

NumeroTituloPartes SeparaNumeroTitulo(const QString& numero, const QString& separador)
{
    NumeroTituloPartes p;
    QString f = numero;
    if (!separador.isEmpty()) {
        f.replace(QLatin1Char('/'), separador);
        f.replace(QLatin1Char('-'), separador);
    }
    const int primeiro = separador.isEmpty() ? -1 : int(f.indexOf(separador));
    const int segundo = primeiro < 0 ? -1 : int(f.indexOf(separador, primeiro + separador.size()));
    QString parcela;
    if (primeiro < 0) {
        parcela = f;
    } else {
        p.prefixo = numero.left(primeiro);
        const int inicio = primeiro + int(separador.size());
        parcela = segundo < 0 ? f.mid(inicio) : f.mid(inicio, segundo - inicio);
        if (segundo >= 0)
            p.sufixo = numero.mid(segundo + separador.size());
    }
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    parcela.remove(naoDigito);
    p.parcela = parcela.isEmpty() ? 1 : parcela.toInt();
    return p;
}

} // namespace talvo::finance
