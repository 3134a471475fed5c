#include "invoice_maintenance/RotinasImpostoEntrada.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace talvo::invoice_maintenance {

namespace {

std::unique_ptr<db::Query> abre(const QStringList& linhas, const std::function<void(db::Query&)>& parametros)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    for (const auto& l : linhas)
        q->SQL().Add(l);
    parametros(*q);
    q->Open();
    return q;
}

// The criteria of a parameter row: unset (0 or null) matches anything; a set value
// matches the given one, or any when nothing is given.
QString criterioNumerico(const QString& coluna, const QString& parametro)
{
    return QStringLiteral("   AND (NVL(P.%1, 0) = 0 OR NVL(:%2, 0) = 0 OR P.%1 = :%2)").arg(coluna, parametro);
}

} // namespace

void BuscaAdRemICMSCombustivel(const QDateTime& dataEntrada, const QVariant& codigoMaterial, double& adRemIcms,
                               double& indiceMistura)
{
    adRemIcms = 0;
    indiceMistura = 0;
    auto q = abre({"SELECT C.ADREM_ICMS, P.INDICE_MISTURA",
                   "  FROM TALVO_VEN.PRODUTO P",
                   "  JOIN TALVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
                   "   AND M.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA",
                   "  JOIN TALVO_FIS.COMBUSTIVEIS_TRIB_MONOFASIC C ON C.CODIGO_PRODUTO_ANP = P.CODIGO_PRODUTO_ANP",
                   " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL",
                   "   AND (C.INICIO_VIGENCIA IS NULL OR TRUNC(:DATA_ENTRADA) >= TRUNC(C.INICIO_VIGENCIA))",
                   "   AND (C.FIM_VIGENCIA IS NULL OR TRUNC(:DATA_ENTRADA) <= TRUNC(C.FIM_VIGENCIA))"},
                  [&](db::Query& c) {
                      c.ParamByName("CODIGO_MATERIAL")->SetValue(codigoMaterial);
                      c.ParamByName("DATA_ENTRADA")->SetAsDateTime(dataEntrada);
                  });
    if (q->IsEmpty())
        return;
    adRemIcms = q->FieldByName("ADREM_ICMS")->AsFloat();
    indiceMistura = q->FieldByName("INDICE_MISTURA")->AsFloat();
}

void BuscaFormaCalculoDifalEntrada(const QString& situacaoTributaria, const QString& ufOrigem,
                                   const QString& ufDestino, const QDateTime& dataEntrada,
                                   double codigoNaturezaOperacao, double idClassificacaoFiscal,
                                   double enquadramentoEstabelecimento, double naturezaEstabelecimento,
                                   double categoriaEntrada, const QVariant& codigoMaterial,
                                   double codigoFornecedor, QString& formaCalculo)
{
    formaCalculo = QStringLiteral("U");
    QString automatico = QStringLiteral("N");
    {
        auto c = abre({"SELECT ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO FROM TALVO.CONFIG_TALVO"},
                      [](db::Query&) {});
        if (!c->IsEmpty() && !c->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->AsString().trimmed().isEmpty() &&
            c->FieldByName("ATIVA_NOTA_ENTRADA_UNIFICADA")->AsFloat() > 0)
            automatico = QStringLiteral("S");
    }
    QStringList sql{
        "SELECT DIFAL_FORMA_CALCULO FROM (",
        "SELECT P.DIFAL_FORMA_CALCULO,",
        "       CASE WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0",
        "             AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0",
        "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 1",
        "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2",
        "            WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 3",
        "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4",
        "            WHEN NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5",
        "            WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6",
        "            ELSE 7 END ORDEM",
        "  FROM TALVO_FIS.PARAMETRO_IMP_ENT_ICMS P",
        " WHERE :AUTOMATICO = 'S'",
        "   AND P.UF_ORIGEM = :UF_ORIGEM",
        "   AND P.UF_DESTINO = :UF_DESTINO",
        "   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA_ENTRADA",
        "   AND (P.DATA_INICIAL IS NULL OR TRUNC(:DATA_ENTRADA) >= TRUNC(P.DATA_INICIAL))",
        "   AND (P.DATA_FINAL IS NULL OR TRUNC(:DATA_ENTRADA) <= TRUNC(P.DATA_FINAL))",
        criterioNumerico("NATUREZA_ESTABELECIMENTO", "NATUREZA_ESTABELECIMENTO"),
        criterioNumerico("ENQUADRAMENTO_ESTABELECIMENTO", "ENQUADRAMENTO_ESTABELECIMENTO"),
        criterioNumerico("ID_CLASSIFICACAO_FISCAL", "ID_CLASSIFICACAO_FISCAL"),
        criterioNumerico("CODIGO_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO"),
        "   AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR NVL(:SITUACAO_TRIBUTARIA, '0') = '0'",
        "        OR P.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO_TRIBUTARIA)",
        "UNION ALL",
        "SELECT C.FORMA_CALCULO_DIFAL, 9",
        "  FROM TALVO_MAT.MATERIAL M",
        "  JOIN TALVO_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL",
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
        "   AND C.POSSUI_EXCECAO_REGRA_DIFAL = 1",
        "UNION ALL",
        "SELECT F.FORMA_CALCULO_DIFAL, 10",
        "  FROM TALVO_MAT.FORNECEDOR F",
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
        ") ORDER BY ORDEM"};
    auto q = abre(sql, [&](db::Query& c) {
        c.ParamByName("AUTOMATICO")->SetAsString(automatico);
        c.ParamByName("UF_ORIGEM")->SetAsString(ufOrigem);
        c.ParamByName("UF_DESTINO")->SetAsString(ufDestino);
        c.ParamByName("CATEGORIA_ENTRADA")->SetAsFloat(categoriaEntrada);
        c.ParamByName("DATA_ENTRADA")->SetAsDateTime(dataEntrada);
        c.ParamByName("NATUREZA_ESTABELECIMENTO")->SetAsFloat(naturezaEstabelecimento);
        c.ParamByName("ENQUADRAMENTO_ESTABELECIMENTO")->SetAsFloat(enquadramentoEstabelecimento);
        c.ParamByName("ID_CLASSIFICACAO_FISCAL")->SetAsFloat(idClassificacaoFiscal);
        c.ParamByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(codigoNaturezaOperacao);
        c.ParamByName("SITUACAO_TRIBUTARIA")->SetAsString(situacaoTributaria);
        c.ParamByName("CODIGO_MATERIAL")->SetValue(codigoMaterial);
        c.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codigoFornecedor);
    });
    if (!q->IsEmpty())
        formaCalculo = q->FieldByName("DIFAL_FORMA_CALCULO")->AsString();
}

double DiferencialAliquota(const QVariant& aliquotaIcmsOrigem, const QVariant& aliquotaIcms)
{
    auto q = abre({"SELECT ABS(NVL(:ALIQUOTA_ICMS, 0) - NVL(:ALIQUOTA_ICMS_ORIGEM, 0)) DIFERENCIAL_ALIQUOTA FROM DUAL"},
                  [&](db::Query& c) {
                      auto* a = c.ParamByName("ALIQUOTA_ICMS");
                      auto* o = c.ParamByName("ALIQUOTA_ICMS_ORIGEM");
                      if (aliquotaIcms.isNull())
                          a->SetValue(QVariant());
                      else
                          a->SetAsFloat(aliquotaIcms.toDouble());
                      if (aliquotaIcmsOrigem.isNull())
                          o->SetValue(QVariant());
                      else
                          o->SetAsFloat(aliquotaIcmsOrigem.toDouble());
                  });
    return q->FieldByName("DIFERENCIAL_ALIQUOTA")->AsFloat();
}

double CalculaBaseDifAliquota(const QString& forma, double valorMercadoria, double diferencialAliquota,
                              double aliquotaEstadoOrigem, double aliquotaIcmsInterno, double liberaBase,
                              double baseDiferencialAliquota)
{
    auto q = abre({"SELECT TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL,",
                   "       :P_VALOR_MERCADORIA, :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ESTADO_ORIGEM,",
                   "       :P_ALIQUOTA_ICMS_INTERNO, :P_LIBERA_BASE_DIF_ALIQUOTA, :P_BASE_DIFERENCIAL_ALIQUOTA)",
                   "       BASE_DIFERENCIAL_ALIQUOTA FROM DUAL"},
                  [&](db::Query& c) {
                      c.ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(forma);
                      c.ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(valorMercadoria);
                      c.ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(diferencialAliquota);
                      c.ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(aliquotaEstadoOrigem);
                      c.ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(aliquotaIcmsInterno);
                      c.ParamByName("P_LIBERA_BASE_DIF_ALIQUOTA")->SetAsFloat(liberaBase);
                      c.ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(baseDiferencialAliquota);
                  });
    return q->IsEmpty() ? 0.0 : q->FieldByName("BASE_DIFERENCIAL_ALIQUOTA")->AsFloat();
}

double CalculaValorDifAliquota(const QString& forma, double valorMercadoria, double baseDiferencialAliquota,
                               double diferencialAliquota, double aliquotaIcmsInterno, double aliquotaEstadoOrigem)
{
    auto q = abre({"SELECT TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL,",
                   "       :P_VALOR_MERCADORIA, :P_BASE_DIFERENCIAL_ALIQUOTA, :P_DIFERENCIAL_ALIQUOTA,",
                   "       :P_ALIQUOTA_ICMS_INTERNO, :P_ALIQUOTA_ESTADO_ORIGEM)",
                   "       VALOR_DIFERENCIAL_ALIQUOTA FROM DUAL"},
                  [&](db::Query& c) {
                      c.ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(forma);
                      c.ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(valorMercadoria);
                      c.ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(baseDiferencialAliquota);
                      c.ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(diferencialAliquota);
                      c.ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(aliquotaIcmsInterno);
                      c.ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(aliquotaEstadoOrigem);
                  });
    return q->IsEmpty() ? 0.0 : q->FieldByName("VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat();
}

} // namespace talvo::invoice_maintenance
