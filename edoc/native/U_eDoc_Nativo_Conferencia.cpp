#include "edoc/native/U_eDoc_Nativo_Conferencia.h"

#include "platform/report/Band.h"
#include "platform/report/Components.h"

#include <QUrl>

namespace talvo::edoc::nativo {

namespace {

const QString kNotasChave5 = QStringLiteral("(SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)");

} // namespace

QStringList ConsultaConferenciaNotas()
{
    return {QStringLiteral("SELECT /*PRG #8120*/ N.ID_NOTA_FISCAL, N.ID_NOTA, N.NNF, N.SERIE, N.CHAVE_ACESSO,"),
            QStringLiteral("       DECODE(N.TIPO_DOCUMENTO, 0, 2, 1) TIPO_NOTA,"),
            QStringLiteral("       N.EMIT_XNOME, N.EMIT_IE, TALVO.FORMATA_CNPJ(N.EMIT_CNPJ) CNPJ_EMITENTE,"),
            QStringLiteral("       N.EMIT_XLGR || ', ' || N.EMIT_NRO || ' - ' || N.EMIT_XBAIRRO ENDERECO_REMETENTE,"),
            QStringLiteral("       N.EMIT_CEP || ' - ' || N.EMIT_XMUN || ' - ' || N.EMIT_UF ENDERECO_MUNICIPIO,"),
            QStringLiteral("       'FONE: ' || N.EMIT_FONE FONE_EMITENTE,"),
            QStringLiteral("       N.DEST_XNOME, N.DEST_IE, TALVO.FORMATA_CNPJ(N.DEST_CNPJ) CNPJ_DESTINATARIO,"),
            QStringLiteral("       N.DEST_XLGR || ',' || N.DEST_NRO ENDERECO_DESTINATARIO, N.DEST_XBAIRRO, N.DEST_CEP, N.DEST_XMUN,"),
            QStringLiteral("       N.DEST_FONE, N.DEST_UF,"),
            QStringLiteral("       TO_DATE(N.DEMI, 'YYYY-MM-DD') DATA_EMISSAO, TO_DATE(N.DSAIENT, 'YYYY-MM-DD') DATA_SAIDA,"),
            QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,"),
            QStringLiteral("       DECODE(N.FORMA_PAGAMENTO, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 2, 'OUTROS') DESCRICAO_FATURAMENTO,"),
            QStringLiteral("       NVL(N.VBC, 0) VBC, NVL(N.VICMS, 0) VICMS, NVL(N.VBCST, 0) VBCST, NVL(N.VST, 0) VST,"),
            QStringLiteral("       NVL(N.VPROD, 0) VPROD, NVL(N.VFRETE, 0) VFRETE, NVL(N.VSEG, 0) VSEG, NVL(N.VDESC, 0) VDESC,"),
            QStringLiteral("       NVL(N.VOUTRO, 0) VOUTRO, NVL(N.VIPI, 0) VIPI, NVL(N.VNF, 0) VNF,"),
            QStringLiteral("       N.TRANSP_XNOME, DECODE(N.MODALIDADE_FRETE, 0, '0-Emitente', 1, '1-Dest/Rem', 2, '2-Terceiros', 9, '9-Sem Frete') MODALIDADE_FRETES,"),
            QStringLiteral("       N.PLACA, N.UF_PLACA, TALVO.FORMATA_CNPJ(N.TRANSP_CNPJ) CNPJ_TRANSPORTADORA, N.TRANSP_XENDER,"),
            QStringLiteral("       N.TRANSP_XMUN, N.TRANSP_UF, N.TRANSP_IE,"),
            QStringLiteral("       N.QVOL, N.NVOL, N.ESP, N.MARCA, N.PESOL, N.PESOB, N.INFCPL, N.INFADFISCO"),
            QStringLiteral("  FROM TALVO_NFE.VW_NFE2 N"),
            QStringLiteral(" WHERE N.ID_NOTA IN ") + kNotasChave5,
            QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL")};
}

QStringList ConsultaConferenciaItens()
{
    // One statement for the notes under key 5, linked to the note by ID_NOTA_FISCAL.
    return {QStringLiteral("SELECT /*PRG #8120*/ I.ID_NOTA_FISCAL, I.NITEM, I.CPROD, I.XPROD, I.NCM, I.CST, I.CFOP,"),
            QStringLiteral("       NVL(I.UCOM, I.UTRIB) UCOM, NVL(I.QCOM, 0) QCOM,"),
            QStringLiteral("       TO_NUMBER(I.VUNCOM, '999999999990D0000', 'NLS_NUMERIC_CHARACTERS=''.,''') VALOR_UNITARIO,"),
            QStringLiteral("       I.VPROD, I.VBC, I.VICMS, I.VIPI, I.PICMS, I.PIPI"),
            QStringLiteral("  FROM TALVO_NFE.VW_ITEM_NFE2 I"),
            QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN ") + kNotasChave5,
            QStringLiteral(" ORDER BY I.ID_NOTA_FISCAL, I.NITEM")};
}

QStringList ConsultaConferenciaFaturas()
{
    return {QStringLiteral("SELECT /*PRG #8120*/ F.ID_NOTA_FISCAL, F.NDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DVENC, F.VDUP"),
            QStringLiteral("  FROM TALVO_NFE.VW_FATURA2 F"),
            QStringLiteral(" WHERE F.ID_NOTA_FISCAL IN ") + kNotasChave5,
            QStringLiteral("   AND F.VDUP > 0"),
            QStringLiteral(" ORDER BY F.ID_NOTA_FISCAL, F.DVENC")};
}

bool notaDeConferencia(const QString& situacao, int formaEmissao)
{
    return situacao != QLatin1String("A") && formaEmissao == 1;
}

QString recusaConferenciaCancelada(int tarjaCancelada, const QString& situacaoUltima)
{
    if (tarjaCancelada == 0 && situacaoUltima == QLatin1String("C"))
        return QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    return {};
}

std::unique_ptr<report::Report> RelatorioConferencia(DadosDanfeNFe& dados, const QImage& logo,
                                                     const QString& situacaoUltima)
{
    auto r = RelatorioDanfeConferencia(dados, logo);
    report::Band* cab = r->findBand(QStringLiteral("ppHeaderBand1"));
    const bool cancelada = situacaoUltima == QLatin1String("C");
    const QString textos[] = {QStringLiteral("Documento"), cancelada ? QStringLiteral(" ") : QStringLiteral("para"),
                              cancelada ? QStringLiteral("Cancelado") : QStringLiteral("Conferência")};
    const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
    const double x = r->page.printableWidth() - 84;
    for (int i = 0; i < 3; ++i) {
        auto& l = cab->add<report::Label>(QLatin1String(nomes[i]), QRectF(x, 3 + 5 * i, 21, 4.5));
        l.text = textos[i];
        QFont f = report::TextComponent::defaultFont();
        f.setPointSizeF(9);
        f.setBold(true);
        l.font = f;
        l.align = report::HAlign::Center;
    }
    return r;
}

QString parametrosUrl(std::initializer_list<std::pair<const char*, QString>> itens)
{
    QStringList partes;
    for (const auto& [nome, valor] : itens)
        partes << QString::fromLatin1(nome) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    return partes.join(QLatin1Char('&'));
}

QString CaminhoImprimeNFSe(const QString& cidade, const QString& numero, const QString& serie, const QString& chave)
{
    // The values are the note's and the company's, but a city with spaces or "&" must
    // not break the query.
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?")
        + parametrosUrl({{"NomeCidade", cidade}, {"NumRPS", numero}, {"SerieRPS", serie}, {"ChaveNota", chave},
                         {"url", QStringLiteral("1")}});
}

bool enderecoDocumentoAceito(const QString& endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

bool conteudoPdf(const QByteArray& conteudo)
{
    return conteudo.startsWith("%PDF-");
}

QString NomeArquivoMesclado(const QDateTime& quando)
{
    return QStringLiteral("Danfe") + quando.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

} // namespace talvo::edoc::nativo
