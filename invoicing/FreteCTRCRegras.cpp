/*
 * Holds the rules of the freight lists and the freight dialog as functions that keep no state. One
 * group decides from the situation letters which commands are enabled and why an action is
 * refused; another checks the fields before saving. The rest prepares the payable and receivable
 * data for generating the note and computes the freight amounts. Refusals come back as text or as
 * an optional, where empty means the action may go on.
 */
#include "invoicing/FreteCTRCRegras.h"

#include "platform/format/Numbers.h"
#include "platform/format/Rounding.h"

namespace talvo::invoicing {

// Starts from the release state, then lets the CT-e settings override it. Without CT-e, a released
// freight in situation "I" can be cancelled, set back and put on a manifest, but neither printed
// nor deleted; in "P" it can only be printed, deleted and viewed.
ComandosFrete comandosFrete(const QString& situacao, int liberado, const QString& situacaoCte, int utilizaCte,
                            int ambienteCte, bool visualizaAtual)
{
    ComandosFrete c;
    c.exclui = situacao == QLatin1String("P");
    if (liberado != 1) {
        c.legendaLiberar = LegendaLiberarEmissao;
        c.liberarEmissao = true;
    } else {
        c.legendaLiberar = LegendaLiberarAlteracao;
        // This restriction to situation "D" holds only without CT-e; with CT-e in use the command
        // is enabled again further down.
        c.liberarEmissao = situacaoCte == QLatin1String("D");
    }
    const auto porSituacao = [&] {
        c.imprime = situacao == QLatin1String("P");
        c.libera = situacao != QLatin1String("P");
        c.cancela = situacao == QLatin1String("I");
        c.manifesto = c.cancela;
        c.imprimeManifesto = c.cancela;
    };
    if (utilizaCte != 1) {
        porSituacao();
        c.visualiza = true;
        return c;
    }
    c.liberarEmissao = true;
    // Outside production the view command keeps the state the caller passed in; the production
    // branch switches it off.
    c.visualiza = visualizaAtual;
    if (ambienteCte != 1) {
        porSituacao();
    } else {
        // Production: the electronic document prints, the paper commands rest.
        c.imprime = situacao == QLatin1String("P");
        c.visualiza = c.cancela = c.libera = c.manifesto = c.imprimeManifesto = false;
    }
    return c;
}

// Repeats the situation tests of comandosFrete for one freight and returns the message to show, or
// an empty string when the action is allowed. Cancelling one in "P" is refused, for example, while
// printing it is allowed.
QString recusaAcaoFrete(AcaoFrete acao, const QString& situacao, const QString& numeroCtrc)
{
    switch (acao) {
    case AcaoFrete::Excluir:
        if (situacao != QLatin1String("P"))
            return QStringLiteral("O CTRC %1 não está pendente e não pode ser excluído!").arg(numeroCtrc);
        break;
    case AcaoFrete::Imprimir:
        if (situacao != QLatin1String("P"))
            return QStringLiteral("O CTRC %1 não está pendente e não será emitido!").arg(numeroCtrc);
        break;
    case AcaoFrete::Cancelar:
        if (situacao != QLatin1String("I"))
            return QStringLiteral("O CTRC %1 não está impresso e não pode ser cancelado!").arg(numeroCtrc);
        break;
    case AcaoFrete::VoltarPendente:
        if (situacao == QLatin1String("P"))
            return QStringLiteral("O CTRC %1 já está pendente!").arg(numeroCtrc);
        break;
    }
    return {};
}

namespace {

bool vazio(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty();
}

bool vazioOuZero(const QVariant& v)
{
    return vazio(v) || v.toDouble() == 0;
}

} // namespace

// Returns the first rule broken, with its message and field, so the order of the checks decides
// what the user sees first. semAliquotaReducao is asked only with CT-e, once the six fields before
// it are filled.
std::optional<FalhaGravacao> regrasGravacaoFrete(const std::function<QVariant(const QString&)>& valor,
                                                 bool utilizaCte, const std::function<bool()>& semAliquotaReducao)
{
    const auto falha = [](const char* msg, const char* campo) {
        return std::optional<FalhaGravacao>(FalhaGravacao{QString::fromUtf8(msg), false, QString::fromLatin1(campo)});
    };
    if (vazio(valor(QStringLiteral("NUMERO_CTRC"))))
        return falha("É necessário Informar o número CTRC!", "NUMERO_CTRC");
    if (vazio(valor(QStringLiteral("DATA_EMISSAO"))))
        return falha("É necessário Informar a data de Emissão!", "DATA_EMISSAO");
    if (utilizaCte) {
        static const struct {
            const char* campo;
            const char* mensagem;
        } cte[] = {
            {"ID_CIDADE_COLETA", "É necessário Informar o Local de Coleta!"},
            {"TOTAL_FATURA", "É necessário Informar o Valor da Fatura!"},
            {"ID_CIDADE_ENTREGA", "É necessário Informar o Local da Entrega!"},
            {"ID_ENTIDADE_REMETENTE", "É necessário Informar dados do Remetente!"},
            {"ID_ENTIDADE_DESTINATARIO", "É necessário Informar dados do Destinatário!"},
            {"SITUACAO_TRIBUTACAO_ICMS", "É necessário Informar a Situação Tributária do ICMS!"},
        };
        for (const auto& r : cte)
            if (vazio(valor(QString::fromLatin1(r.campo))))
                return falha(r.mensagem, r.campo);
        if (semAliquotaReducao())
            return falha("É necessário informar o campo Alíquota de Redução!", "ALIQUOTA_REDUCAO");
        static const struct {
            const char* campo;
            const char* mensagem;
        } cte2[] = {
            {"CODIGO_NATUREZA_OPERACAO", "É necessário Informar o CFOP."},
            {"QUEMPAGA", "É necessário Informar o campo Quem Paga do Frete!"},
            {"CODIGO_VEICULO", "É necessário Informar o campo Código Veículo!"},
        };
        for (const auto& r : cte2)
            if (vazio(valor(QString::fromLatin1(r.campo))))
                return falha(r.mensagem, r.campo);
    }
    static const struct {
        const char* campo;
        const char* mensagem;
    } sempre[] = {
        {"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!"},
        {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!"},
        {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!"},
        {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!"},
        {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!"},
    };
    // These rules also run after the CT-e ones and are stricter about ids: a collection city of 0
    // passes the CT-e table, which only looks for missing values, and is refused here.
    for (const auto& r : sempre)
        if (vazioOuZero(valor(QString::fromLatin1(r.campo))))
            return falha(r.mensagem, r.campo);
    if (vazio(valor(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))))
        return falha("O campo CFOP não foi informado!", "CODIGO_NATUREZA_OPERACAO");
    return std::nullopt;
}

namespace {

// StrToFloat of a code typed in the dialog: empty is Null, anything else must be a number.
QVariant numeroOuNulo(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return QVariant();
    return format::StrToFloat(texto.trimmed());
}

} // namespace

// Decides the payable and the receivable side separately. A side that doesn't apply gets zeros,
// the server date and no observation, whereas a typed code left empty becomes Null. With only
// coligada set, the payable side takes the typed data and the receivable side the neutral values;
// with terceiros it is the other way round.
ParametrosGeraNota parametrosGeraNota(const DecisaoTitulos& d, const DadosTitulos& dados, const QDateTime& dataServidor)
{
    ParametrosGeraNota p;
    if ((d.configuracao || d.coligada) && !d.terceiros) {
        p.objeto_custo_pagar = numeroOuNulo(dados.objeto_custo);
        p.empenho_pagar = numeroOuNulo(dados.empenho_pagar);
        // The typed due date counts only with configuracao; a coligada alone falls due on the
        // server date.
        p.vencimento_pagar = d.configuracao ? dados.vencimento_pagar : dataServidor;
        p.observacao = dados.observacao;
    } else {
        p.objeto_custo_pagar = 0;
        p.empenho_pagar = 0;
        p.vencimento_pagar = dataServidor;
        p.observacao = QString();
    }
    if ((d.coligada && d.configuracao) || d.terceiros) {
        p.objeto_custo_receber = numeroOuNulo(dados.objeto_custo_receber);
        p.vencimento_receber = dados.vencimento_receber;
        p.especie_cobranca_receber = dados.especie_cobranca_receber;
        p.observacao_receber = dados.observacao_receber;
        p.empenho_receber = dados.empenho_receber;
    } else {
        p.objeto_custo_receber = 0;
        p.vencimento_receber = dataServidor;
        p.especie_cobranca_receber = 0;
        p.observacao_receber = QString();
        p.empenho_receber = 0;
    }
    return p;
}

// Names the first missing piece of title data, or returns an empty string when printing may go on.
// A coligada without configuracao needs no receivable data, and its cost object is required only
// when a payable title is included.
QString faltaDadosTitulos(const DecisaoTitulos& d, const DadosTitulos& dados, bool incluiTituloPagar)
{
    const QString fim = QStringLiteral("\rO frete não será impresso.");
    if (d.coligada && dados.objeto_custo.isEmpty() && incluiTituloPagar)
        return QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!") + fim;
    if ((!d.coligada || d.configuracao) && dados.especie_cobranca_receber.isEmpty())
        return QStringLiteral("Dados para o Titulo a Receber não informados!") + fim;
    return {};
}

double subtotalFrete(double pesoKg, double valorTonelada)
{
    // The price is per tonne, hence the division by 1000. Rounding goes to three places and then
    // to two: 12345 kg at 87.53 gives 1080.55785, then 1080.558, then 1080.56. The middle step can
    // affect the cents, as 10.0046 becomes 10.005 before the last rounding.
    return format::RoundTo(format::RoundTo(pesoKg / 1000.0 * valorTonelada, -3), -2);
}

double baseCalculoFrete(double subtotal, double secCat, double despesas, double pedagio, double outros)
{
    return subtotal + secCat + despesas + pedagio + outros;
}

double totalFrete(double base, double icms, bool icmsPagoTomador)
{
    // With a base of 1000 and an ICMS of 120 the total is 1120 when the flag is set, otherwise
    // 1000.
    return icmsPagoTomador ? base + icms : base;
}

// Replaces each carriage return and line feed by a space, so the length stays the same and a CR LF
// pair leaves two spaces.
QString RemoveChar(const QString& Line)
{
    QString s = Line;
    for (QChar& c : s)
        if (c == QChar(13) || c == QChar(10))
            c = QChar(' ');
    return s;
}

} // namespace talvo::invoicing
