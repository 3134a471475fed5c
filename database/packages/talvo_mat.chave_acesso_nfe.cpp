// TALVO_MAT.CHAVE_ACESSO_NFE(sequencial, tipo): the 44-digit access key of a note,
// 'S' an outgoing note (TALVO_MAT.NOTA_SAIDA), 'E' or 'EG' an incoming one
// (TALVO_MAT.NOTA_ENTRADA) issued by the company itself. A key already kept on the
// outgoing note is returned as it is; otherwise it is built: UF code, issue
// year-month, the company's tax number (an alphanumeric CNPJ with its letters, a
// number of digits padded to 14), model 55, series, number, emission type 1, the
// sequence as the code of the note and the modulo-11 check digit. Null for a note
// not found.

#include "database/packages/PackageSupport.h"

#include <QDate>

namespace talvo::database {

QString digitoChaveNFe(const QString& chave43)
{
    int soma = 0;
    int peso = 2;
    for (int i = chave43.size() - 1; i >= 0; --i) {
        soma += (chave43[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

namespace {

QVariant chaveAcesso(oracle::Connection& cn, const QVariant& sequencia, const QString& tipo)
{
    const bool saida = tipo.trimmed().toUpper() == u"S";
    if (saida) {
        const QVariant guardada = scalar(cn, "SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1",
                                         {sequencia});
        if (guardada.toString().trimmed().size() == 44)
            return guardada.toString().trimmed();
    }
    const std::string sql = saida
        ? "SELECT E.UF || '|' || TO_CHAR(N.DATA_EMISSAO, 'YYMM') || '|' || NVL(E.CNPJ, E.CGC) || '|' || N.SERIE || '|' || N.NOTA_SAIDA"
          " FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIS.EMPRESA E"
          " WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1 AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
        : "SELECT E.UF || '|' || TO_CHAR(N.DATA_EMISSAO, 'YYMM') || '|' || NVL(E.CNPJ, E.CGC) || '|' || N.SERIE || '|' || N.NOTA_ENTRADA"
          " FROM TALVO_MAT.NOTA_ENTRADA N, TALVO_FIS.EMPRESA E"
          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = ?1 AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA";
    const QVariant linha = scalar(cn, sql, {sequencia});
    if (linha.isNull())
        return {};
    const QStringList p = linha.toString().split(u'|');
    const QVariant uf = scalar(cn, "SELECT CODIGO_IBGE FROM TALVO_MAT.ESTADO WHERE UF = ?1", {p.value(0)});
    const QString serie = soNumero(p.value(3));
    const QString chave43 = QString::number(uf.toLongLong()).rightJustified(2, '0') + p.value(1).rightJustified(4, '0')
        + soAlfanumerico(p.value(2), 14).rightJustified(14, '0') + QStringLiteral("55")
        + (serie.isEmpty() ? QStringLiteral("1") : serie).rightJustified(3, '0') + soNumero(p.value(4)).rightJustified(9, '0')
        + QStringLiteral("1") + QString::number(sequencia.toLongLong() % 100000000).rightJustified(8, '0');
    return chave43 + digitoChaveNFe(chave43);
}

} // namespace

void registerChaveAcessoNfe(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.CHAVE_ACESSO_NFE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        return chaveAcesso(c.connection, a.value(0), a.value(1).toString());
    });
    registry.setParameterNames("TALVO_MAT.CHAVE_ACESSO_NFE", {"P_SEQUENCIAL", "P_TIPO"});
}

} // namespace talvo::database
